// The topic "Angle Addition": its saved options and dialog, the identity values of each question
// kind, and choices read as a student reads them.
#include "MAngleAdditionGenerator.h"
#include "MAngleAdditionOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The same name goes to makeTopicSet and savedTopicWith, so the set being built and the saved
// bytes loaded into it agree on the class.
const char* const kClass = "MAngleAdditionGenerator";

MAngleAdditionGenerator* typed(MGenerator& set)
{
    // The cast gives null for a set of another class. Callers dereference the result unchecked, so
    // pass only sets made from kClass.
    return dynamic_cast<MAngleAdditionGenerator*>(&set);
}

// The number a choice shows (its first expression) and whether a degree sign follows it.
bool choiceValue(const MExpQuestion& question, int index, double& value, bool& degrees)
{
    // Returns false when no expression in the choice evaluates, so callers assert on the result
    // before they use the value.
    MMathList choice;
    question.getChoice(index, choice);
    bool found = false;
    degrees = false;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* item = choice.itemAt(i);
        // Once a number is found, later expressions are skipped and cannot overwrite it. If
        // evaluating one fails, found stays false and the next expression is tried.
        if (item->expression() && !found)
            found = item->expression()->evaluate(value);
        else if (!item->expression() && QString::fromUtf8(item->inputText().text()).contains("°"))
            degrees = true;
    }
    return found;
}

TEST(AngleAdditionTopic, SavesVersionOneAndTheTwoOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_TRUE(set);
    // The saved numbers are the version, the answer format and the question kind, in that order.
    // The other tests build their damaged and expected lists on this layout.
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 0}));

    // The presets choose the kind and leave the answer format alone.
    const int kinds[3] = {0, 1, 2};
    const TopicStart presets[3] = {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard};
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<MGenerator> preset = makeTopicSet(kClass, presets[i], 8);
        EXPECT_EQ(preset->optionsData(), topicInts({1, 1, kinds[i]})) << i;
        // Passing the preset through a round trip shows that reading takes the numbers in the
        // order in which writing puts them.
        std::unique_ptr<MAngleAdditionGenerator> loaded = roundTripped(*typed(*preset));
        EXPECT_EQ(loaded->optionsData(), topicInts({1, 1, kinds[i]})) << i;
    }

    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Version 2 is one above the version this set writes, so loading must throw rather than read
    // the numbers that follow.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0}))),
                 MLoadingFutureVersionException);
}

TEST(AngleAdditionTopic, DamagedKindLoadsAsAKindThatExists)
{
    struct Case
    {
        qint32 kind;
        qint32 loaded;
    };
    // A kind outside 0 to 2 moves to the nearer end: 7 becomes 2 and -3 becomes 0. The 1 is in
    // range and must come through unchanged.
    for (const Case c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        // The 5 stands in the answer format's place and must load as 1, whatever happens to the
        // kind beside it.
        loadBytes(*set, savedTopicWith(kClass, topicInts({1, 5, c.kind})));
        EXPECT_EQ(set->optionsData(), topicInts({1, 1, c.loaded})) << c.kind;
        // The dialog shows what was loaded, and questions of that kind come out.
        EXPECT_EQ(typed(*set)->typedOptions()->questionKind, c.loaded);
        std::vector<std::unique_ptr<MExpQuestion>> made = makeTopicQuestions(*set, 2, 5);
        for (const auto& question : made) {
            ASSERT_TRUE(question);
            // The fifth identity value is the question's kind, so this proves that question making
            // uses the corrected kind and not the stored one.
            EXPECT_EQ(question->idConst(4), c.loaded);
        }
    }
}

TEST(AngleAdditionTopic, DialogHasTheKindGroupAndExchangesIt)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Angle Addition"));
    // Widgets are found by object name, so renaming one in the dialog fails here even if its
    // caption stays the same.
    auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title(), QStringLiteral("Complexity"));
    // The layout pointer is tested first in the same expression, so a group without a layout fails
    // the test instead of crashing it.
    EXPECT_TRUE(group->layout() &&
                group->layout()->objectName() == QStringLiteral("verticalLayout"));
    const char* const names[3] = {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"};
    const char* const captions[3] = {"Find measurement", "Solve for x",
                                     "Find measurement by first solving for x"};
    QRadioButton* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = group->findChild<QRadioButton*>(QString::fromLatin1(names[i]));
        // This has to be an assertion that ends the test, because the next lines dereference the
        // button.
        ASSERT_TRUE(buttons[i]) << names[i];
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(captions[i]));
        ASSERT_TRUE(buttons[i]->group());
        EXPECT_EQ(buttons[i]->group()->objectName(), QStringLiteral("buttonGroup6"));
    }
    // A new set has kind 0, which is the first button; a button's index equals the kind it stands
    // for.
    EXPECT_TRUE(buttons[0]->isChecked());
    buttons[2]->click();
    set->optionsFromDialog();
    // Clicking the third button changes the kind to 2 once the dialog is read back, while the
    // format stays 0.
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 2}));
}

// Each kind's identity values, descriptions and measures over many seeds.
TEST(AngleAdditionTopic, QuestionsOfEachKindCarryTheirIdentity)
{
    const char* const descriptions[3] = {"Angle Addition: Calculate Angle",
                                         "Angle Addition: Solve for x",
                                         "Angle Addition: Solve for x, Then for Angle"};
    const TopicStart presets[3] = {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard};
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, presets[kind], 9);
        // The loop keeps the returned vector alive until it ends, so the questions must not be
        // used after it.
        for (const auto& question : makeTopicQuestions(*set, 30, 11)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 433, 9).isEmpty());
            const int asked = question->idConst(1);
            const int first = question->idConst(2);
            const int second = question->idConst(3);
            EXPECT_GE(first, 20);
            EXPECT_GE(second, 20);
            // The sum has its own lower limit: 20 and 20 pass the two checks above but give 40,
            // while 20 and 25 just pass.
            EXPECT_GE(first + second, 45);
            EXPECT_LE(first + second, 180);
            EXPECT_EQ(question->idConst(4), kind);
            // Positions count from 1, which leaves 0 free to mean that no measure is singled out,
            // as in kind 0.
            const int position = question->idConst(6);
            if (kind == 0) {
                EXPECT_TRUE(asked >= 0 && asked <= 2);
                EXPECT_EQ(question->idConst(5), 0);
                EXPECT_EQ(position, 0);
            } else {
                EXPECT_TRUE(position >= 1 && position <= 3);
            }
            if (kind == 1) {
                EXPECT_EQ(asked, 0);
            }
            // The measure that keeps its number is never the asked one.
            if (kind == 2) {
                // Position counts from 1 and asked from 0, hence the subtraction: position 3 is
                // measure 2, so asked must not be 2.
                EXPECT_NE(position - 1, asked);
            }
            EXPECT_EQ(QString::fromUtf8(question->prompt().text()), QStringLiteral(": "));
        }
        EXPECT_EQ(QString::fromUtf8(set->description().text()),
                  QString::fromUtf8(descriptions[kind]));
    }
}

// A figure of three rays and four letters under the worded text, nothing crossing.
TEST(AngleAdditionTopic, StatementIsTextBlankAndFigure)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Hard, 8);
    for (const auto& question : makeTopicQuestions(*set, 20, 3)) {
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        // The whole statement is one item, a vertical list whose lines are the text, the blank and
        // the figure. The counts are asserted before the fixed indexes below are used.
        ASSERT_EQ(statement.count(), 1);
        const MVerticalList* lines = statement.itemAt(0)->verticalList();
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->count(), 3);
        ASSERT_EQ(lines->lineAt(2)->count(), 1);
        const MShape* figure = lines->lineAt(2)->itemAt(0)->shape();
        ASSERT_TRUE(figure);
        // The three rays make up the whole count; the letters add nothing to it.
        EXPECT_EQ(figure->count(), 3);
        EXPECT_FALSE(figure->crosses(0, false));
    }
}

// x is asked: the wrong choices are bare whole numbers, and none shows x's value, with or without
// a degree sign. A measure is asked: every choice carries the degree sign.
TEST(AngleAdditionTopic, NoWrongChoiceHasTheAnswersValue)
{
    const TopicStart presets[3] = {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard};
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, presets[kind], 8);
        for (quint32 seed : {1u, 10u, 17u, 23u}) {
            for (const auto& question : makeTopicQuestions(*set, 10, seed)) {
                ASSERT_TRUE(question);
                double answer = 0;
                bool answerDegrees = false;
                // The answer is read first because every wrong choice is compared with its value.
                ASSERT_TRUE(choiceValue(*question, question->answerIndex(), answer, answerDegrees));
                // Kind 1 asks for x, a bare number; kinds 0 and 2 ask for a measure in degrees.
                EXPECT_EQ(answerDegrees, kind != 1);
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    // Without this skip the answer would be compared with itself and always fail.
                    if (i == question->answerIndex())
                        continue;
                    double value = 0;
                    bool degrees = false;
                    ASSERT_TRUE(choiceValue(*question, i, value, degrees));
                    EXPECT_NE(value, answer) << "kind " << kind << " seed " << seed;
                    if (kind == 0) {
                        EXPECT_TRUE(degrees);
                    }
                    if (kind == 1) {
                        // Comparing with the rounded value tests for a whole number: 7 equals its
                        // rounding, but 7.5 rounds to 8 and fails.
                        EXPECT_TRUE(value >= -10 && value <= 10 && value == std::round(value));
                    }
                }
            }
        }
        // Multiple choice keeps 400 twips after each question.
        EXPECT_EQ(set->spaceTrailing(), 400);
    }
}

// "Find x" asks for a number: no choice carries a degree sign, and no two choices share a value
// (a "-8°" beside "-8" read as the same choice).
TEST(AngleAdditionTopic, ChoicesForXAreBareNumbersOfDistinctValues)
{
    // The Medium preset gives kind 1, the one that asks for x.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Medium, 8);
    for (quint32 seed = 1; seed <= 100; ++seed) {
        // Seeding before each question lets a failure be repeated from the seed in its message,
        // without making the earlier questions.
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set->generateQuestion());
        // The cast pointer only borrows the question; made still owns it and deletes it at the end
        // of each pass.
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question) << "seed " << seed;
        // The list starts empty for each question, so values may repeat between questions but not
        // within one.
        std::vector<double> values;
        for (int i = 0; i < question->numChoices(); ++i) {
            double value = 0;
            bool degrees = false;
            ASSERT_TRUE(choiceValue(*question, i, value, degrees)) << "seed " << seed;
            EXPECT_FALSE(degrees) << "seed " << seed << " choice " << i;
            for (double earlier : values)
                EXPECT_NE(earlier, value) << "seed " << seed << " choice " << i;
            // The value is added only after the comparison, so it never meets itself and each pair
            // is compared once: choice 3 is checked against 0, 1 and 2.
            values.push_back(value);
        }
    }
}

} // namespace
