// The topic "Angles in a Quadrilateral": saved options and their normalisation, the texts and
// answers by complexity, its identity values and the options dialog on its real widgets.
#include "MQuadrilateralAnglesGenerator.h"
#include "MQuadrilateralAnglesOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds question sets of one topic, makes seeded questions from them and checks what comes out.
// Sets come either from named options or from a saved integer list, which holds the version, then
// multiple choice, then complexity. Each finished statement is flattened into text lines and
// figure labels, so that the tests compare plain strings and not drawings. The last test drives
// the options dialog from a callback and then reads the set's saved options back.
const char kClass[] = "MQuadrilateralAnglesGenerator";
const int kCode = MQuadrilateralAnglesGenerator::kTopicCode;
const QChar kDegree(0x00B0);

using V = MQuadrilateralAnglesValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// Walks the shape depth first and appends to texts without clearing it, so labels come in drawing
// order, nested shapes included. Elements that are neither a label nor a shape are skipped. The
// trimming matters to the callers: a label drawn as " ? " is later compared with exactly "?".
void collectLabels(const MShape& shape, QStringList& texts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << QString::fromUtf8(label->content().plainText().text()).trimmed();
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, texts);
    }
}

// The statement's lines as text, the figure's labels after them.
QStringList shown(const MExpQuestion& question, QStringList& labels)
{
    QStringList lines;
    // Held in a local because the item, list and line pointers below are reached through it.
    const MMathList statement = question.statement();
    const MMathObject* item = statement.itemAt(0);
    // A statement with no first item gives a null list; the loop then never runs, and both results
    // stay empty.
    const MVerticalList* list = item ? item->verticalList() : nullptr;
    // The figure is the last line.
    for (int i = 0; list && i < list->count(); ++i) {
        const MMathList* line = list->lineAt(i);
        // Stays null unless the line holds exactly one item, so a shape mixed with other items on
        // a line is read as text.
        const MMathObject* only = line && line->count() == 1 ? line->itemAt(0) : nullptr;
        // Only a lone shape on the last line counts as the figure. A statement that is nothing but
        // a figure therefore returns no lines at all.
        if (i == list->count() - 1 && only && only->shape())
            collectLabels(*only->shape(), labels);
        else if (only && only->shape()) {
            // The angle asked for is drawn: its texts in a row.
            QStringList parts;
            collectLabels(*only->shape(), parts);
            lines << parts.join(QString());
        } else if (line) {
            lines << QString::fromUtf8(line->plainText().text()).trimmed();
        }
    }
    return lines;
}

} // namespace

TEST(QuadrilateralAnglesTopic, SavedOptionsAndTheirNormalisation)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0}), set->optionsData());
    // Complexity is brought into 0 to 2: 5 becomes 2 and -1 becomes 0. In the last row the older
    // version 0 is still read, the multiple choice value 3 becomes 1, and the list is written back
    // with version 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 5}, {1, 1, 2}},
        {{1, 0, -1}, {1, 0, 0}},
        {{0, 3, 1}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // Element 1 is the multiple choice option after normalisation: 1 expects question format
        // 8, 0 expects format 9.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*loaded, 3, 4)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    // Version 2 is above the version 1 that the set writes, so loading must throw. The set is made
    // outside the macro, so an exception from making it cannot pass for the expected one.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0}))),
                 MLoadingFutureVersionException);
    // The version and one option only: a list that ends early must throw, not fall back to a
    // default complexity.
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0}))),
                 MArchiveException);
}

// Numeric: three measures and " ? "; solve for x: one or two expressions and the answer x from 0
// to 12 without a degree sign, as are the wrong ones; then angle: two to four expressions and the
// angle asked for over the figure.
TEST(QuadrilateralAnglesTopic, TextsAndAnswersFollowTheComplexity)
{
    const struct
    {
        int complexity;
        const char* directions;
        const char* description;
        const char* prompt;
        int fewestExpressions;
        int mostExpressions;
    } cases[] = {
        {0, "Find the measure of each angle indicated.", "Quadrilateral Angles: Numeric",
         "Find the measure of each angle indicated: ", 0, 0},
        {1, "Solve for [x].", "Quadrilateral Angles: Solve for x", "Solve for [x]: ", 1, 2},
        {2, "Find the measure of each angle indicated.",
         "Quadrilateral Angles: Solve for x, Then Angle",
         "Find the measure of each angle indicated: ", 2, 4},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::complexity, c.complexity}});
        // Fifteen questions from seed 8, so a failure can be repeated with the same questions.
        for (const auto& question : makeTopicQuestions(*set, 15, 8)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            EXPECT_EQ(CString(c.prompt), CString(question->prompt()));
            QStringList labels;
            const QStringList lines = shown(*question, labels);
            // Three counts over the figure's labels. The match on a lower-case x is
            // case-sensitive, so a corner named X would count as a letter and not as an
            // expression.
            int expressions = 0, unknowns = 0, letters = 0;
            for (const QString& label : labels) {
                expressions += label.contains(QLatin1Char('x')) ? 1 : 0;
                unknowns += label == QLatin1String("?") ? 1 : 0;
                letters += label.size() == 1 && label[0].isUpper() ? 1 : 0;
            }
            EXPECT_EQ(4, letters);
            EXPECT_EQ(c.complexity == 0 ? 1 : 0, unknowns);
            EXPECT_GE(expressions, c.fewestExpressions);
            EXPECT_LE(expressions, c.mostExpressions);
            // Only complexity 2 has lines besides the figure, and the first of them names the
            // angle.
            EXPECT_EQ(c.complexity == 2 ? 2 : 0, lines.size()) << lines.join('|').toStdString();
            // m∠ and the letter of a corner.
            if (c.complexity == 2) {
                // With a drawn line that reads "mB", removing the m leaves "B", which must be one
                // of the figure's labels. The removal works on a copy because lines is const.
                EXPECT_TRUE(lines[0].contains(QLatin1Char('m')) &&
                            labels.contains(QString(lines[0]).remove(QLatin1Char('m'))))
                    << lines[0].toStdString();
            }
            for (int i = 0; i < 5; ++i) {
                const QString text = topicChoiceText(*question, i);
                EXPECT_EQ(c.complexity != 1, text.endsWith(kDegree)) << text.toStdString();
                if (c.complexity == 1) {
                    EXPECT_GE(text.toInt(), 0);
                    EXPECT_LE(text.toInt(), 12);
                }
            }
            EXPECT_EQ(c.complexity, question->idConst(1));
            // The second identity value holds the right answer. For x it is the number itself, so
            // "7" gives 7; for an angle the degree sign is cut off and the measure is multiplied
            // by ten, so "85°" gives 850.
            if (c.complexity == 1)
                EXPECT_EQ(topicChoiceText(*question, question->answerIndex()).toInt(),
                          question->idConst(2));
            else
                EXPECT_EQ(
                    10 * topicChoiceText(*question, question->answerIndex()).chopped(1).toInt(),
                    question->idConst(2));
            // Identity values 3 to 5 must be in ascending order, with ties allowed.
            EXPECT_LE(question->idConst(3), question->idConst(4));
            EXPECT_LE(question->idConst(4), question->idConst(5));
            EXPECT_EQ(0, question->idConst(6));
        }
    }
}

TEST(QuadrilateralAnglesTopic, DialogStartsAtTheSetsValueAndPresetsCheckOneButton)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    bool numericAtStart = false;
    QList<bool> checkedByPreset;
    // The callback is registered before the dialog runs and writes to the locals above, which are
    // checked only afterwards. If it never ran, the flag would stay false and the list empty, and
    // both checks would fail.
    whenSamplesShown(dialog, [&] {
        const QStringList buttons = {"IDC_NUMERIC", "IDC_SOLVEX", "IDC_TWOSTEP"};
        numericAtStart = dialog->findChild<QAbstractButton*>(buttons[0])->isChecked();
        // Three presets with three buttons each give nine values, in the order of the expected
        // list: the first, second and third button in turn.
        for (const char* preset : {"easy", "medium", "hard"}) {
            dialog->findChild<QPushButton*>(QLatin1String(preset))->click();
            for (const QString& name : buttons)
                checkedByPreset << dialog->findChild<QAbstractButton*>(name)->isChecked();
        }
        // The hard preset has left the third button checked. Choosing the second gives complexity
        // 1, which differs from both the default 0 and the last preset's 2, so the final check
        // shows that this click was saved.
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_SOLVEX"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(numericAtStart);
    EXPECT_EQ((QList<bool>{true, false, false, false, true, false, false, false, true}),
              checkedByPreset);
    EXPECT_EQ(topicInts({1, 0, 1}), set->optionsData());
}
