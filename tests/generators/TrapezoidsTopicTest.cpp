// The topic "Trapezoids": saved options and their normalisation, the texts and layout of each
// kind and answer form, the shown values of the bases and the median, the identity values and
// the options dialog on its real widgets.
#include "MTrapezoidsGenerator.h"
#include "MTrapezoidsOptions.h"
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

const char kClass[] = "MTrapezoidsGenerator";
const int kCode = MTrapezoidsGenerator::kTopicCode;

using V = MTrapezoidsValues;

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

// How the statement is laid out: the text lines, whether they stand left of the figure, and the
// figure's labels.
struct Layout
{
    QStringList lines;
    bool textBeside = false;
    QStringList labels;
    bool hasFigure = false;
};

Layout layoutOf(const MExpQuestion& question)
{
    Layout layout;
    const MMathList statement = question.statement();
    const MVerticalList* list = statement.count() > 0 && statement.itemAt(0)
                                    ? statement.itemAt(0)->verticalList()
                                    : nullptr;
    if (statement.count() == 3 && statement.itemAt(2)->shape()) {
        layout.textBeside = true;
        layout.hasFigure = true;
        collectLabels(*statement.itemAt(2)->shape(), layout.labels);
    }
    for (int i = 0; list && i < list->count(); ++i) {
        const MMathList* line = list->lineAt(i);
        const MMathObject* only = line && line->count() == 1 ? line->itemAt(0) : nullptr;
        if (only && only->shape()) {
            layout.hasFigure = true;
            collectLabels(*only->shape(), layout.labels);
        } else if (line) {
            const QString text = QString::fromUtf8(line->plainText().text()).trimmed();
            if (!text.isEmpty())
                layout.lines << text;
        }
    }
    return layout;
}

} // namespace

TEST(TrapezoidsTopic, SavedOptionsAndTheirNormalisation)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0}), set->optionsData());
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 2, 7, -1}, {1, 1, 1, 4, 0}},
        {{0, 0, -3, -1, 3}, {1, 0, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*loaded, 3, 4)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 0}))),
                 MLoadingFutureVersionException);
}

// Each kind in each answer form: its directions, description and prompt; x alone in form 1 with
// no "Find" line; a diagonal's measure and a "Find" line left of the figure; the figure alone
// where nothing is named.
TEST(TrapezoidsTopic, TextsAndLayoutFollowTheKindAndForm)
{
    const struct
    {
        int find;
        int form;
        const char* directions;
        const char* description;
        int lines;
        bool beside;
    } cases[] = {
        {0, 0, "Find the length of the median of each trapezoid.", "Trapezoids: Length of median",
         0, false},
        {1, 0, "Find the length of the base indicated for each trapezoid.",
         "Trapezoids: Length of base", 0, false},
        {2, 0, "Find the measurement of the angle indicated for each trapezoid.",
         "Isosceles Trapezoids: Angles", 0, false},
        {3, 0, "Find the measurement of the angle indicated for each trapezoid.",
         "Trapezoids: Angles", 0, false},
        {4, 0, "Find the length of the diagonal indicated for each trapezoid.",
         "Isosceles Trapezoids: Diagonals", 2, true},
        {0, 1, "Solve for [x].  Each figure is a trapezoid.",
         "Trapezoids: Solve for x, median unknown", 0, false},
        {1, 1, "Solve for [x].  Each figure is a trapezoid.",
         "Trapezoids: Solve for x, base unknown", 0, false},
        {2, 1, "Solve for [x].  Each figure is a trapezoid.",
         "Isosceles trapezoid: Solve for x, angles", 0, false},
        {3, 1, "Solve for [x].  Each figure is a trapezoid.",
         "Trapezoids: Solve for x in angle measurement", 0, false},
        {4, 1, "Solve for [x].  Each figure is a trapezoid.",
         "Isosceles trapezoid: Solve for x, diagonals", 2, true},
        {0, 2, "Find the length of the median of each trapezoid.",
         "Trapezoids: Length of median, find measure after solving for x", 0, false},
        {1, 2, "Find the length of the base indicated for each trapezoid.",
         "Trapezoids: Length of base, find measure after solving for x", 1, false},
        {3, 2, "Find the measurement of the angle indicated for each trapezoid.",
         "Trapezoids: Angles, find measure after solving for x", 1, false},
        {4, 2, "Find the length of the diagonal indicated for each trapezoid.",
         "Isosceles Trapezoids: Diagonals, find measure after solving for x", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "find " << c.find << " form " << c.form);
        std::unique_ptr<MGenerator> set = setWith({{&V::find, c.find}, {&V::answerForm, c.form}});
        for (const auto& question : makeTopicQuestions(*set, 6, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 9).isEmpty());
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            // The set shows its description in title case.
            EXPECT_EQ(QString::fromLatin1(c.description).toLower(),
                      QString::fromUtf8(set->description().text()).toLower());
            CString prompt(c.directions);
            prompt.stripTrailing(". ");
            EXPECT_EQ(prompt + ": ", CString(question->prompt()));
            const Layout layout = layoutOf(*question);
            EXPECT_TRUE(layout.hasFigure);
            EXPECT_EQ(c.beside, layout.textBeside);
            // The blank line between a "Find" line and the figure below it is not counted.
            EXPECT_EQ(c.lines, layout.lines.size()) << qPrintable(layout.lines.join(" | "));
            int finds = 0;
            for (const QString& line : layout.lines)
                finds += line.startsWith(QLatin1String("Find ")) ? 1 : 0;
            EXPECT_EQ(c.form == 1 ? 0 : (c.lines == 0 ? 0 : 1), finds);
            const int unknowns = int(layout.labels.count(QStringLiteral("?")));
            EXPECT_EQ(c.form == 0 && c.find != 4 ? 1 : 0, unknowns);
            if (c.form == 1) {
                bool ok = false;
                const int x = topicChoiceText(*question, question->answerIndex()).toInt(&ok);
                EXPECT_TRUE(ok && x >= 0 && x <= 12)
                    << qPrintable(topicChoiceText(*question, question->answerIndex()));
            }
            // Vertex letters, and the midpoint letters with the median.
            int letters = 0;
            for (const QString& label : layout.labels)
                letters += label.size() == 1 && label[0].isUpper() ? 1 : 0;
            EXPECT_EQ(c.find <= 1 ? 6 : 4, letters);
        }
    }
}

TEST(TrapezoidsTopic, MidsegmentTerminologyNamesTheMedian)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::terminology, 1}});
    const auto questions = makeTopicQuestions(*set, 1, 5);
    ASSERT_NE(nullptr, questions[0]);
    EXPECT_EQ(CString("Find the length of the midsegment of each trapezoid."),
              set->topicDirections());
    EXPECT_EQ(CString("Trapezoids: Length of Midsegment"), set->description());
}

// The median is half the sum of the bases; a whole median equal to the shorter base, and a tenth
// one as well, moves one step up so the two bases never show equal.
TEST(TrapezoidsTopic, BaseAndMedianValues)
{
    const struct
    {
        double shortLength;
        double longLength;
        double shorter;
        bool decimals;
        double median;
        double longer;
    } cases[] = {
        {530, 890, 5.3, true, 7.1, 8.9}, {600, 1000, 6, false, 8, 10},
        {1000, 1040, 10, false, 11, 12}, {1000, 1004, 5, true, 5.1, 5.2},
        {1040, 1000, 10, false, 11, 12},
    };
    for (const auto& c : cases) {
        const MTrapezoidsGenerator::BaseAndMedian v = MTrapezoidsGenerator::baseAndMedianFor(
            c.shortLength, c.longLength, c.shorter, c.decimals);
        EXPECT_DOUBLE_EQ(c.shorter, v.shorter);
        EXPECT_DOUBLE_EQ(c.median, v.median);
        EXPECT_DOUBLE_EQ(c.longer, v.longer);
    }
}

TEST(TrapezoidsTopic, IdentityValues)
{
    for (int form = 0; form <= 2; ++form) {
        std::unique_ptr<MGenerator> set = setWith({{&V::find, 3}, {&V::answerForm, form}});
        for (const auto& question : makeTopicQuestions(*set, 5, 21)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(kCode, question->idConst(0));
            EXPECT_EQ(form, question->idConst(1));
            EXPECT_EQ(3, question->idConst(2));
            const int x = question->idConst(4);
            if (form == 1) {
                EXPECT_EQ(0, question->idConst(3));
                EXPECT_EQ(QString::number(x), topicChoiceText(*question, question->answerIndex()));
            } else {
                // The answer in hundredths: an angle of 30 to 150 degrees.
                EXPECT_EQ(0, question->idConst(3) % 100);
                EXPECT_GE(question->idConst(3), 3000);
                EXPECT_LE(question->idConst(3), 15000);
                if (form == 0) {
                    EXPECT_EQ(0, x);
                }
            }
            // The angles at vertices 1 and 2 in tenths, the smaller first, adding to 1800.
            EXPECT_LE(question->idConst(5), question->idConst(6));
            EXPECT_EQ(1800, question->idConst(5) + question->idConst(6));
        }
    }
}

TEST(TrapezoidsTopic, DialogRenamesTheMedianKindAndPresetsKeepTheTerminology)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    QStringList captions;
    QList<bool> midsegmentChecked;
    whenSamplesShown(dialog, [&] {
        auto* median = dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_MEDIAN"));
        captions << median->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->click();
        captions << median->text();
        for (const char* preset : {"easy", "medium", "hard"}) {
            dialog->findChild<QPushButton*>(QLatin1String(preset))->click();
            midsegmentChecked
                << dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->isChecked();
        }
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO1"))->click();
        captions << median->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ((QStringList{"Find the length of the median", "Find the length of the midsegment",
                           "Find the length of the median"}),
              captions);
    EXPECT_EQ((QList<bool>{true, true, true}), midsegmentChecked);
    // Hard: a base, found after solving for x; the terminology kept.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 2}), set->optionsData());
}
