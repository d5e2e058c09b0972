// The midsegment topic: its options and dialog, its texts, trailing space and choices. Its
// answers are checked from what each question shows by the topic checker (TopicCheck).
#include "MMidsegmentTriangleGenerator.h"
#include "MMidsegmentTriangleOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using V = MMidsegmentTriangleValues;

// Looks the widget up by type and object name among the descendants of the set's own options
// dialog. The result is null when no widget of that type has the name, so tests that use several
// widgets assert the pointers first.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The order matters: it is the order in which the four options follow the leading 1 in the stored
// lists, so one row of numbers can be compared with the dialog, the set and the saved data.
std::vector<int> dialogValues(const MMidsegmentTriangleOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.complexity, d.extraInfo};
}

// Fetches the choice at the answer's index and evaluates it. The value starts as NaN and stays so
// unless the choice is exactly one expression; since comparisons with NaN are false, a range check
// on such an answer fails instead of passing by chance.
double answerValue(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    double value = NAN;
    if (answer.count() == 1 && answer.itemAt(0)->expression())
        answer.itemAt(0)->expression()->evaluate(value);
    return value;
}

// Slider positions 0 to 9 index the table. One step past either end gives 13, which is not in the
// table, so the fallback can't be mistaken for a real position.
TEST(MidsegmentTriangleTopic, SizeTableAndItsFallback)
{
    const int expected[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position], MMidsegmentTriangleGenerator::largestNumber(position));
    EXPECT_EQ(13, MMidsegmentTriangleGenerator::largestNumber(10));
    EXPECT_EQ(13, MMidsegmentTriangleGenerator::largestNumber(-1));
}

TEST(MidsegmentTriangleTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    MMidsegmentTriangleGenerator set;
    EXPECT_EQ((std::vector<int>{0, 3, 2, 0}), dialogValues(*set.typedOptions()));
    // The first 1 is not one of the options; 0, 3, 2, 0 after it are the same defaults the line
    // above reads from the dialog. The whole saved byte sequence is compared, so a change in order
    // or count fails too.
    EXPECT_EQ(savedTopicWith("MMidsegmentTriangleGenerator", topicInts({1, 0, 3, 2, 0})),
              savedBytes(set));
}

TEST(MidsegmentTriangleTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    MMidsegmentTriangleGenerator set;
    MMidsegmentTriangleOptions& dialog = *set.typedOptions();
    // Set away from its default of 0, so a preset that reset the question type would show in the
    // first number of each row below.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 2, 0}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 9, 3, 1}), dialogValues(dialog));
    // Passes the fields on to the widgets; the presets are checked through the fields above, and
    // only after this call do the button and the check box have to agree with them.
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_TWO_STEP")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_EXTRA")->isChecked());
}

TEST(MidsegmentTriangleTopic, RangeLabelShowsTheLargestNumber)
{
    MMidsegmentTriangleGenerator set;
    MMidsegmentTriangleOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(9, slider->maximum());
    // Only the first row spells out the pair type; the braced rows after it take the same type.
    // Each row moves the slider to a new position, from the default 3 to 9, 0 and back to 3, so a
    // label that was not refreshed would fail.
    for (const auto& row : {std::pair<int, const char*>{9, "100"}, {0, "6"}, {3, "12"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
}

// Naming a parallel segment shows no lengths: the check box is cleared and, with the size row,
// disabled; another mode enables them again and leaves the box unchecked.
TEST(MidsegmentTriangleTopic, NamingDisablesTheLengthControls)
{
    MMidsegmentTriangleGenerator set;
    // Starts from a mode that allows extra information, with the box on, so that clearing it later
    // is a visible change.
    setTopicOptions<V>(
        set,
        {{&V::numberSize, 3}, {&V::complexity, 3}, {&V::extraInfo, 1}, {&V::multipleChoice, 0}});
    MMidsegmentTriangleOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* extra = child<QCheckBox>(set, "IDC_EXTRA");
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(extra && slider && label);
    // Must hold before the click: without it, the unchecked box below would prove nothing.
    ASSERT_TRUE(extra->isChecked());

    child<QAbstractButton>(set, "IDC_PARALLEL")->click();
    dialog.optionsChanged();
    EXPECT_FALSE(extra->isChecked());
    EXPECT_FALSE(extra->isEnabled());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    // The size keeps its 3 although its slider is disabled; only the mode and the extra
    // information drop to 0.
    EXPECT_EQ((std::vector<int>{0, 3, 0, 0}), dialogValues(dialog));

    child<QAbstractButton>(set, "IDC_NUMERIC")->click();
    dialog.optionsChanged();
    EXPECT_FALSE(extra->isChecked());
    EXPECT_TRUE(extra->isEnabled());
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(1, dialog.complexity);
}

// Stored values outside their ranges come back to ones a builder handles; a stored naming mode
// drops the extra information the dialog would never keep with it; a size outside the slider is
// kept and means 13.
TEST(MidsegmentTriangleTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    // Both lists use the dialogValues order. In the first row 7, 9 and 5 come down to the upper
    // ends 1, 3 and 1 while size 42 stays. In the second each value is in range by itself, yet
    // extra information falls to 0 because the mode is 0.
    const Row rows[] = {
        {{7, 42, 9, 5}, {1, 42, 3, 1}},
        {{0, 2, 0, 1}, {0, 2, 0, 0}},
        {{-1, 0, -4, -2}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        MMidsegmentTriangleGenerator set;
        loadBytes(set, savedTopicWith("MMidsegmentTriangleGenerator",
                                      topicInts({1, row.stored[0], row.stored[1], row.stored[2],
                                                 row.stored[3]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        // The set and its dialog each expose the four values, so both are compared: loading has to
        // leave them in agreement.
        EXPECT_EQ(row.loaded, (std::vector<int>{set.multipleChoice, set.numberSize,
                                                set.complexity, set.extraInfo}));
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            // The format is taken from the question itself because the rows differ: the first
            // loads as multiple choice, the others as free response.
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 475, question->answerFormat()).isEmpty());
        }
    }
}

// One mode with the texts it must give. The trailing space is expected of both the question and
// the set.
struct TextsRow
{
    int complexity, extra;
    const char* directions;
    const char* description;
    const char* prompt;
    int freeResponseSpace;
};

// Each prompt is its directions with the final full stop replaced by a colon and a space. The two
// rows of mode 1 differ only in the description, which alone reflects the extra information.
const TextsRow kTexts[] = {
    {0, 0,
     "In each triangle, M, N, and P are the midpoints of the sides.  Name a segment parallel to "
     "the one given.",
     "Midsegment of a Triangle: Name Parallel Segment",
     "In each triangle, M, N, and P are the midpoints of the sides.  Name a segment parallel to "
     "the one given: ",
     400},
    {1, 0, "Find the missing length indicated.", "Midsegment of a Triangle: Numeric",
     "Find the missing length indicated: ", 400},
    {1, 1, "Find the missing length indicated.", "Midsegment of a Triangle: Numeric w/ Extra Info",
     "Find the missing length indicated: ", 400},
    {2, 0, "Solve for [x].", "Midsegment of a Triangle: Solve for x", "Solve for [x]: ", 480},
    {3, 1, "Find the missing length indicated.",
     "Midsegment of a Triangle: Find Measure After Solving for x w/ Extra Info",
     "Find the missing length indicated: ", 480},
};

// Directions, description and prompt by mode; naming and numeric questions leave 400 of
// trailing space in free response too, the x modes the set's own.
TEST(MidsegmentTriangleTopic, TextsAndTrailingSpaceByMode)
{
    for (const TextsRow& row : kTexts) {
        SCOPED_TRACE(row.description);
        MMidsegmentTriangleGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::complexity, row.complexity},
                                 {&V::extraInfo, row.extra},
                                 {&V::multipleChoice, 0}});
        auto made = makeTopicQuestions(set, 1, 3);
        ASSERT_TRUE(made.front());
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ(row.prompt, made.front()->prompt().text());
        EXPECT_EQ(MQuestion::FreeResponse, made.front()->answerFormat());
        EXPECT_EQ(row.freeResponseSpace, made.front()->spaceTrailing());
        EXPECT_EQ(row.freeResponseSpace, set.spaceTrailing());
    }
}

// Naming: the choices are the five segment names of the figure other than the given one, and
// the midpoints' letters M, N, P never name a vertex.
TEST(MidsegmentTriangleTopic, NamingChoicesAreTheFiguresOtherSegments)
{
    MMidsegmentTriangleGenerator set;
    setTopicOptions<V>(
        set,
        {{&V::numberSize, 3}, {&V::complexity, 0}, {&V::extraInfo, 0}, {&V::multipleChoice, 1}});
    // Captures the two capital letters of a segment's name from its markup: "[segment AB]" gives
    // "AB".
    static const QRegularExpression named(QStringLiteral("\\[segment ([A-Z]{2})\\]"));
    for (auto& question : makeTopicQuestions(set, 20, 11)) {
        ASSERT_TRUE(question);
        ASSERT_EQ(MQuestion::MultipleChoice, question->answerFormat());
        const QString statement = QString::fromUtf8(question->statement().inputText().text());
        const QRegularExpressionMatch given = named.match(statement);
        ASSERT_TRUE(given.hasMatch()) << statement.toStdString();
        // The given segment goes in first and the five choices join it, which should make up the
        // three sides and three midsegments of the figure.
        QStringList names{given.captured(1)};
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            const QRegularExpressionMatch match =
                named.match(QString::fromUtf8(choice.inputText().text()));
            ASSERT_TRUE(match.hasMatch());
            names << match.captured(1);
        }
        // A choice that repeats another, or the given segment, shortens the list and fails the
        // count of six.
        names.removeDuplicates();
        ASSERT_EQ(6, names.size());
        QString vertices;
        int midsegments = 0;
        for (const QString& name : names) {
            // Both letters must be midpoints. A name that mixes them, such as "AM", counts as a
            // side, and its M is then caught by the vertex check below.
            const bool mid = QStringLiteral("MNP").contains(name[0]) &&
                             QStringLiteral("MNP").contains(name[1]);
            midsegments += mid ? 1 : 0;
            if (!mid)
                vertices += name;
        }
        EXPECT_EQ(3, midsegments);
        for (QChar letter : vertices)
            EXPECT_FALSE(QStringLiteral("MNP").contains(letter));
    }
}

// The answers' ranges: numeric answers are s3 or 2 s3 for sides up to N; solve for x gives x
// between N / 2 and N in size, either sign.
TEST(MidsegmentTriangleTopic, AnswersStayInTheirRanges)
{
    struct Row
    {
        int size, complexity;
        double low, high;
    };
    // Position 0 means N = 6 and position 9 means N = 100. Numeric answers therefore reach 2 * 6 =
    // 12 or 2 * 100 = 200, while x lies within 3 to 6 or 50 to 100.
    const Row rows[] = {{0, 1, 1, 12}, {9, 1, 1, 200}, {0, 2, 3, 6}, {9, 2, 50, 100}};
    for (const Row& row : rows) {
        // Packs the row into one number for failure messages: mode 2 at position 9 shows as 209.
        SCOPED_TRACE(row.complexity * 100 + row.size);
        MMidsegmentTriangleGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, row.size},
                                 {&V::complexity, row.complexity},
                                 {&V::extraInfo, 1},
                                 {&V::multipleChoice, 0}});
        // Collected over all of a row's questions, since a single x may have either sign.
        bool negative = false;
        for (auto& question : makeTopicQuestions(set, 30, 21)) {
            ASSERT_TRUE(question);
            const double value = answerValue(*question);
            EXPECT_GE(std::fabs(value), row.low);
            EXPECT_LE(std::fabs(value), row.high);
            negative = negative || value < 0;
            if (row.complexity == 1) {
                // With extra information on, the lengths shown must still be plain numbers. The
                // search is case-sensitive, so a vertex named X does not trip it.
                EXPECT_FALSE(QString::fromUtf8(question->statement().plainText().text())
                                 .contains(QLatin1Char('x')));
            }
        }
        // Checks two things at once: solving for x must have given at least one negative answer,
        // and numeric questions none.
        EXPECT_EQ(row.complexity == 2, negative);
    }
}

} // namespace
