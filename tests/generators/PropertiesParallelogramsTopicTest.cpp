// The parallelogram properties topic: its options and dialog, its texts and the ranges of its
// answers and wrong choices. Its answers are checked from what each question shows by the topic
// checker (TopicCheck).
#include "MPropertiesParallelogramsGenerator.h"
#include "MPropertiesParallelogramsOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using V = MPropertiesParallelogramsValues;

std::vector<int> dialogValues(const MPropertiesParallelogramsOptions& d)
{
    return {d.multipleChoice, d.diagonals, d.spare, d.findWhat, d.solveMode};
}

double choiceValue(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    for (int i = 0; i < choice.count(); ++i) {
        double value = NAN;
        if (choice.itemAt(i)->expression() && choice.itemAt(i)->expression()->evaluate(value))
            return value;
    }
    return NAN;
}

bool whole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

TEST(PropertiesParallelogramsTopic, DefaultsPresetsAndTheSavedForm)
{
    MPropertiesParallelogramsGenerator set;
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 1}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MPropertiesParallelogramsGenerator", topicInts({1, 0, 0, 0, 0, 1})),
              savedBytes(set));

    MPropertiesParallelogramsOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    dialog.spare = 7;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 0, 7, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 7, 0, 1}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 7, 2, 2}), dialogValues(dialog));
    dialog.updateData(false);
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("IDC_DIAGONALS"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(QStringLiteral("Involve the diagonals"), box->text());
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>(QStringLiteral("IDC_EITHER"))->isChecked());
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>(QStringLiteral("IDC_TWOSTEP"))->isChecked());
    EXPECT_EQ(QStringLiteral("Properties of Parallelograms"), dialog.windowTitle());
}

// Enumerations out of range are brought into range; the spare value is kept as it was saved.
TEST(PropertiesParallelogramsTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    const Row rows[] = {
        {{7, 5, 123456, 9, 3}, {1, 1, 123456, 2, 2}},
        {{-1, -3, -5, -4, -2}, {0, 0, -5, 0, 0}},
    };
    for (const Row& row : rows) {
        MPropertiesParallelogramsGenerator set;
        loadBytes(set, savedTopicWith("MPropertiesParallelogramsGenerator",
                                      topicInts({1, row.stored[0], row.stored[1], row.stored[2],
                                                 row.stored[3], row.stored[4]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 1, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 462, question->answerFormat()).isEmpty());
        }
    }
}

TEST(PropertiesParallelogramsTopic, DirectionsDescriptionAndPromptByMode)
{
    struct Row
    {
        int findWhat, solveMode;
        const char* directions;
        const char* description;
        const char* prompt;
    };
    const Row rows[] = {
        {0, 0, "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find Angle, Numeric",
         "Find the measurement indicated in each parallelogram: "},
        {1, 1, "Solve for [x].  Each figure is a parallelogram.",
         "Properties of Parallelograms: Find Segment, Solve for x",
         "Solve for [x].  Each figure is a parallelogram: "},
        {2, 2, "Find the measurement indicated in each parallelogram.",
         "Properties of Parallelograms: Find Angle or Segment, Find Measure After Solving for x",
         "Find the measurement indicated in each parallelogram: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        MPropertiesParallelogramsGenerator set;
        setTopicOptions<V>(set, {{&V::diagonals, 0},
                                 {&V::findWhat, row.findWhat},
                                 {&V::solveMode, row.solveMode},
                                 {&V::multipleChoice, 0}});
        auto made = makeTopicQuestions(set, 1, 3);
        ASSERT_TRUE(made.front());
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ(row.prompt, made.front()->prompt().text());
    }
}

// Solve for x: the answer and every wrong choice are whole numbers from 0 to 12. Numeric
// segments without diagonals run from 6.0 to 24.0 in tenths; in the x modes they are whole.
// Angles are whole degrees between 30 and 150.
TEST(PropertiesParallelogramsTopic, AnswersAndWrongChoicesStayInTheirRanges)
{
    struct Row
    {
        int diagonals, findWhat, solveMode;
        double low, high;
        bool wholeOnly;
    };
    const Row rows[] = {
        {0, 0, 1, 0, 12, true}, {1, 1, 1, 0, 12, true},   {0, 1, 0, 6, 24, false},
        {0, 1, 2, 6, 24, true}, {0, 0, 0, 30, 150, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.diagonals * 100 + row.findWhat * 10 + row.solveMode);
        MPropertiesParallelogramsGenerator set;
        setTopicOptions<V>(set, {{&V::diagonals, row.diagonals},
                                 {&V::findWhat, row.findWhat},
                                 {&V::solveMode, row.solveMode},
                                 {&V::multipleChoice, 1}});
        bool tenths = false;
        for (auto& question : makeTopicQuestions(set, 6, 17)) {
            ASSERT_TRUE(question);
            const double answer = choiceValue(*question, question->answerIndex());
            EXPECT_GE(answer, row.low);
            EXPECT_LE(answer, row.high);
            tenths = tenths || !whole(answer);
            if (row.wholeOnly) {
                EXPECT_TRUE(whole(answer)) << answer;
            }
            if (row.solveMode == 1) {
                for (int i = 0; i < 5; ++i) {
                    const double v = choiceValue(*question, i);
                    EXPECT_TRUE(whole(v) && v >= 0 && v <= 12) << v;
                }
            }
        }
        if (!row.wholeOnly) {
            EXPECT_TRUE(tenths);
        }
    }
}

// Both parts of the angle at C carry a label in the x modes and in most numeric questions. The
// parallelogram is always drawn the same way round, on which the order of the arms names each
// part at C a reflex angle: both labels then stood behind C, one on the other, and the question
// was never made.
TEST(PropertiesParallelogramsTopic, AngleQuestionsWithTheDiagonalAreMadeInEveryMode)
{
    for (int solveMode : {0, 1, 2}) {
        SCOPED_TRACE(solveMode);
        MPropertiesParallelogramsGenerator set;
        setTopicOptions<V>(set, {{&V::diagonals, 1},
                                 {&V::findWhat, 0},
                                 {&V::solveMode, solveMode},
                                 {&V::multipleChoice, 0}});
        for (auto& question : makeTopicQuestions(set, 4, 3)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 462, question->answerFormat()).isEmpty());
        }
    }
}

// A seed gives the same questions every time: in the x modes the angle kept as an expression is
// drawn from the question's own generator, not from the clock-seeded shared shuffle.
TEST(PropertiesParallelogramsTopic, ASeedMakesTheSameQuestionsAgain)
{
    MPropertiesParallelogramsGenerator set;
    setTopicOptions<V>(
        set, {{&V::diagonals, 1}, {&V::findWhat, 0}, {&V::solveMode, 1}, {&V::multipleChoice, 0}});
    const auto first = makeTopicQuestions(set, 8, 5);
    const auto second = makeTopicQuestions(set, 8, 5);
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(first[i] && second[i]);
        EXPECT_EQ(savedBytes(*first[i]), savedBytes(*second[i])) << i;
    }
}

} // namespace
