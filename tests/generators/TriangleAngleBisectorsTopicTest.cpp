// The angle bisectors topic: its options and dialog, its texts and choices. Its answers are
// checked from what each question shows by the topic checker (TopicCheck).
#include "MTriangleAngleBisectorsGenerator.h"
#include "MTriangleAngleBisectorsOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using V = MTriangleAngleBisectorsValues;

// Looks the widget up by object name in the set's own options dialog. W selects the widget class
// as well, so a name that belongs to another class yields null, just as an unknown name does.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// Lists the options in the order they are saved, without the leading version number, so a result
// can be compared directly with a stored row such as {0, 2, 0, 1, 2}.
std::vector<int> dialogValues(const MTriangleAngleBisectorsOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.findLength, d.complexity, d.accuracy};
}

// Reads the text of the correct choice in its input form, where the value stands in brackets with
// a space on each side, as in "[ 12 ]". The patterns in AnswerForms depend on that spacing.
QString answerText(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    return QString::fromUtf8(answer.inputText().text());
}

TEST(TriangleAngleBisectorsTopic, SizeTableAndItsFallback)
{
    // The slider positions 0 to 9 in order; the steps are uneven, so a position cannot be turned
    // into its number by arithmetic.
    const int expected[] = {6, 8, 10, 12, 14, 16, 20, 50, 100, 250};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position], MTriangleAngleBisectorsGenerator::largestNumber(position));
    // Positions just past either end give 13, a number that is not in the table, so the fallback
    // cannot be mistaken for clamping to the first or last entry.
    EXPECT_EQ(13, MTriangleAngleBisectorsGenerator::largestNumber(10));
    EXPECT_EQ(13, MTriangleAngleBisectorsGenerator::largestNumber(-1));
}

TEST(TriangleAngleBisectorsTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    MTriangleAngleBisectorsGenerator set;
    EXPECT_EQ((std::vector<int>{0, 2, 0, 1, 2}), dialogValues(*set.typedOptions()));
    // The saved list starts with the table's version, 1, followed by the same five values that
    // dialogValues returned above.
    EXPECT_EQ(savedTopicWith("MTriangleAngleBisectorsGenerator", topicInts({1, 0, 2, 0, 1, 2})),
              savedBytes(set));
}

// The presets leave the question type and the accuracy alone.
TEST(TriangleAngleBisectorsTopic, PresetsSetTheirColumns)
{
    MTriangleAngleBisectorsGenerator set;
    MTriangleAngleBisectorsOptions& dialog = *set.typedOptions();
    // Both values differ from the defaults of 0 and 2, so a preset that reset either one would
    // show up in the first or last place of the lists below.
    dialog.multipleChoice = 1;
    dialog.accuracy = 0;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 2, 0, 1, 0}), dialogValues(dialog));
    dialog.setHardOptions();
    // Hard is the only preset that switches to length questions, and it stops at complexity 1
    // because those questions have no third complexity.
    EXPECT_EQ((std::vector<int>{1, 4, 1, 1, 0}), dialogValues(dialog));
}

// Captions and enabled states follow the kind of question; a length question never keeps the
// third complexity.
TEST(TriangleAngleBisectorsTopic, ControlsFollowTheKindOfQuestion)
{
    MTriangleAngleBisectorsGenerator set;
    // Starts from an angle question with the third complexity, the one state that a change to
    // length questions cannot keep.
    setTopicOptions<V>(set, {{&V::numberSize, 9},
                             {&V::findLength, 0},
                             {&V::complexity, 2},
                             {&V::accuracy, 2},
                             {&V::multipleChoice, 0}});
    MTriangleAngleBisectorsOptions& dialog = *set.typedOptions();
    // The options were set as values, not through the widgets, so the widgets are brought into
    // line before the captions and enabled states are read.
    dialog.updateData(false);
    dialog.optionsChanged();
    auto* numeric = child<QAbstractButton>(set, "IDC_NUMERIC");
    auto* algebraic = child<QAbstractButton>(set, "IDC_ALGEBRAIC");
    auto* twoStep = child<QAbstractButton>(set, "IDC_TWOSTEP");
    auto* slider = child<QSlider>(set, "numRange");
    auto* accuracy = child<QAbstractButton>(set, "IDC_RADIO1");
    // Stops the test here if a lookup failed, since the pointers are dereferenced from now on.
    ASSERT_TRUE(numeric && algebraic && twoStep && slider && accuracy);
    EXPECT_EQ(QStringLiteral("250"), child<QLabel>(set, "rangeLabel")->text());
    EXPECT_TRUE(twoStep->isChecked());
    EXPECT_FALSE(accuracy->isEnabled());

    // The checked two-step button disappears for length questions, so the choice has to move:
    // complexity goes from 2 to 1 and the algebraic button takes the check.
    child<QAbstractButton>(set, "IDC_LENGTH")->click();
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("Pythagorean Theorem not required"), numeric->text());
    EXPECT_EQ(QStringLiteral("Pythagorean Theorem required"), algebraic->text());
    EXPECT_TRUE(twoStep->isHidden());
    EXPECT_TRUE(algebraic->isChecked());
    EXPECT_EQ(1, dialog.complexity);
    EXPECT_TRUE(accuracy->isEnabled());
    EXPECT_TRUE(slider->isEnabled());

    // Going back to angles shows the two-step button again but does not restore the earlier
    // choice; the algebraic button stays checked.
    child<QAbstractButton>(set, "IDC_ANGLE")->click();
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("Completely numeric"), numeric->text());
    EXPECT_EQ(QStringLiteral("Solve for x"), algebraic->text());
    EXPECT_FALSE(twoStep->isHidden());
    EXPECT_TRUE(algebraic->isChecked());

    // Easy gives a completely numeric angle question, for which neither the number range nor the
    // accuracy can be changed.
    dialog.setEasyOptions();
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(accuracy->isEnabled());
    // A disabled slider still accepts setValue, because Qt blocks only user input, and the label
    // must show the number for position 0.
    slider->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("6"), child<QLabel>(set, "rangeLabel")->text());
}

// Only the two kinds of question have a builder: a damaged kind loads as one of them, and a
// stored third complexity of length questions as the Pythagorean one the dialog shows.
TEST(TriangleAngleBisectorsTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    // In saved order: kind 7 becomes 1 and kind -5 becomes 0, while complexity 9 and accuracy 4
    // both drop to 2. In the last row complexity 2 is valid in itself but becomes 1 because the
    // kind is length. Size 42 is kept as stored, unlike the other options.
    const Row rows[] = {
        {{0, 2, 7, 1, 2}, {0, 2, 1, 1, 2}},
        {{1, 3, -5, 9, 4}, {1, 3, 0, 2, 2}},
        {{0, 42, 1, 2, 0}, {0, 42, 1, 1, 0}},
    };
    for (const Row& row : rows) {
        MTriangleAngleBisectorsGenerator set;
        loadBytes(set, savedTopicWith("MTriangleAngleBisectorsGenerator",
                                      topicInts({1, row.stored[0], row.stored[1], row.stored[2],
                                                 row.stored[3], row.stored[4]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        // The loaded values must also be usable: questions are built from each row, including the
        // one whose size lies beyond the table.
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 406, question->answerFormat()).isEmpty());
        }
    }
}

struct TextsRow
{
    int findLength, complexity;
    const char* directions;
    const char* description;
    const char* prompt;
};

// Angle questions have three complexities and length questions two, hence five rows. The length
// prompts end with a space after the colon and the angle prompts do not; the comparison is exact,
// so that space counts.
const TextsRow kTexts[] = {
    {0, 0, "Each figure shows a triangle with one of its angle bisectors.",
     "Angle Bisectors of a Triangle: Finding Angle Measures",
     "The angle bisector of the triangle has been drawn:"},
    {0, 1, "Each figure shows a triangle with one of its angle bisectors.",
     "Angle Bisectors of a Triangle: Angle Measures, Solve for x",
     "The angle bisector of the triangle has been drawn:"},
    {0, 2, "Each figure shows a triangle with one of its angle bisectors.",
     "Angle Bisectors of a Triangle: Angle Measures, Solve for x, Then Angle",
     "The angle bisector of the triangle has been drawn:"},
    {1, 0, "Each figure shows a triangle with its three angle bisectors intersecting at point P.",
     "Angle Bisectors of a Triangle: Find Missing Segment, Easy",
     "The angle bisectors intersect at point P: "},
    {1, 1, "Each figure shows a triangle with its three angle bisectors intersecting at point P.",
     "Angle Bisectors of a Triangle: Find Missing Segment, Hard",
     "The angle bisectors intersect at point P: "},
};

TEST(TriangleAngleBisectorsTopic, DirectionsDescriptionAndPrompt)
{
    for (const TextsRow& row : kTexts) {
        SCOPED_TRACE(row.description);
        MTriangleAngleBisectorsGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 2},
                                 {&V::findLength, row.findLength},
                                 {&V::complexity, row.complexity},
                                 {&V::accuracy, 2},
                                 {&V::multipleChoice, 0}});
        auto made = makeTopicQuestions(set, 1, 3);
        ASSERT_TRUE(made.front());
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ(row.prompt, made.front()->prompt().text());
    }
}

// Angle answers carry a degree sign, x does not; exact roots stay roots and rounded ones show at
// most the places asked for.
TEST(TriangleAngleBisectorsTopic, AnswerForms)
{
    struct Row
    {
        int findLength, complexity, accuracy;
        const char* pattern;
    };
    // The degree sign stands outside the brackets. With accuracy 1 an answer such as 12.5 passes
    // and 12.25 fails; with accuracy 2 both pass. Whole numbers pass in every row, and the anchors
    // reject anything left over, such as a root.
    const Row rows[] = {
        {0, 0, 2, "^\\[ \\d+ \\]°$"},
        {0, 1, 2, "^\\[ \\d+ \\]$"},
        {0, 2, 2, "^\\[ \\d+ \\]°$"},
        {1, 1, 1, "^\\[ \\d+(\\.\\d)? \\]$"},
        {1, 1, 2, "^\\[ \\d+(\\.\\d\\d?)? \\]$"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        MTriangleAngleBisectorsGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::findLength, row.findLength},
                                 {&V::complexity, row.complexity},
                                 {&V::accuracy, row.accuracy},
                                 {&V::multipleChoice, 1}});
        for (auto& question : makeTopicQuestions(set, 12, 31)) {
            ASSERT_TRUE(question);
            // The pattern holds a degree sign, which takes two bytes in UTF-8; read as Latin-1 it
            // would become two characters and the angle rows would never match.
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row.pattern))
                            .match(answerText(*question))
                            .hasMatch())
                << answerText(*question).toStdString();
        }
    }
    // Exact: no answer is a decimal, and some keep their root.
    MTriangleAngleBisectorsGenerator set;
    setTopicOptions<V>(set, {{&V::numberSize, 3},
                             {&V::findLength, 1},
                             {&V::complexity, 1},
                             {&V::accuracy, 0},
                             {&V::multipleChoice, 0}});
    bool root = false;
    for (auto& question : makeTopicQuestions(set, 20, 41)) {
        const QString text = answerText(*question);
        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
        // Decimals are already ruled out by the check above, so an answer that is not a plain
        // whole number in brackets counts as a root. One such answer is enough to set the flag for
        // the whole run.
        root = root || !QRegularExpression(QStringLiteral("^\\[ \\d+ \\]$")).match(text).hasMatch();
    }
    // Without this the test would also pass if the answers were all whole numbers and no root had
    // ever been shown.
    EXPECT_TRUE(root);
}

} // namespace
