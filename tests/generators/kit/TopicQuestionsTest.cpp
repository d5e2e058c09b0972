// The steps of a topic's makeQuestion that the kit gives: starting a question, offering one
// choice, the loop until five, and where a finished question's trailing space comes from.
#include "TopicQuestions.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

MMathList text(const char* shown)
{
    return MMathList(MMathObject(shown));
}

std::unique_ptr<MExpQuestion> questionWithAnswer(const MGenerator& set, int multipleChoice)
{
    const qint32 ids[6] = {1, 2, 3, 4, 5, 6};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(set, multipleChoice, 4242, ids, "Find: ");
    setStatementAndAnswer(*question, text("x + x"), text("2x"));
    return question;
}

TEST(TopicQuestionsTest, StartedQuestionCarriesTheFormatIdentityAndPrompt)
{
    TestTopicGenerator set;
    for (int multipleChoice : {0, 1}) {
        std::unique_ptr<MExpQuestion> question = questionWithAnswer(set, multipleChoice);
        EXPECT_EQ(multipleChoice ? MQuestion::MultipleChoice : MQuestion::FreeResponse,
                  question->answerFormat());
        const qint32 expected[7] = {4242, 1, 2, 3, 4, 5, 6};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(expected[i], question->idConst(i)) << i;
        EXPECT_EQ(std::string("Find: "), question->prompt().text());
        EXPECT_EQ(QStringLiteral("2x"), topicChoiceText(*question, question->answerIndex()));
    }
}

// A question limited to fewer choices draws its answer's position once, among those it shows, as
// the same draw on a fresh stream gives it.
TEST(TopicQuestionsTest, QuestionShowingAtMostSomeChoicesDrawsTheAnswersPlaceOnceAmongThem)
{
    TestTopicGenerator set;
    const qint32 ids[6] = {1, 2, 3, 4, 5, 6};
    for (int maxChoices : {2, 3, 5}) {
        const int shown = std::min(preferredNumChoices(), maxChoices);
        for (quint32 seed : {7u, 8u, 9u}) {
            threadSrand(seed);
            const int place = randomInt(0, shown - 1);
            const int following = threadRand();
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question =
                startTopicQuestionShowingAtMost(set, 1, 4242, ids, maxChoices);
            EXPECT_EQ(following, threadRand()) << maxChoices << " choices, seed " << seed;
            EXPECT_EQ(maxChoices, question->maxChoices());
            EXPECT_EQ(shown, question->numChoices());
            EXPECT_EQ(place, question->answerIndex()) << maxChoices << " choices, seed " << seed;
            EXPECT_EQ(MQuestion::MultipleChoice, question->answerFormat());
            EXPECT_EQ(4242, question->idConst(0));
            EXPECT_EQ(6, question->idConst(6));
        }
    }
}

// An offered choice moves the next position on only when the question takes it.
TEST(TopicQuestionsTest, OfferedChoicesAdvanceOnlyWhenTaken)
{
    TestTopicGenerator set;
    std::unique_ptr<MExpQuestion> question = questionWithAnswer(set, 1);
    struct Step
    {
        const char* offered;
        bool taken;
        int nextAfter;
    };
    const Step steps[] = {
        {"2x", false, 1}, // the answer itself
        {"x", true, 2},   {"x", false, 2}, {"x^2", true, 3},
        {"4x", true, 4},  {"2", true, 5},  {"3", false, 5}, // every position is full
    };
    int next = 1;
    for (const Step& step : steps) {
        EXPECT_EQ(step.taken, offerChoice(*question, next, text(step.offered))) << step.offered;
        EXPECT_EQ(step.nextAfter, next) << step.offered;
    }
    EXPECT_TRUE(topicQuestionShapeFaults(*question, 4242, MQuestion::MultipleChoice).isEmpty());
}

// Every candidate spends an attempt, whether the maker gave one or not, and whether the
// question took it or not; the positions filled before stay.
TEST(TopicQuestionsTest, TheLoopSpendsOneAttemptPerCandidate)
{
    TestTopicGenerator set;
    struct Case
    {
        int attempts;
        int giveEvery; // the maker gives a new candidate on every n-th call, else none
        bool filled;
        int calls;
    };
    const Case cases[] = {
        {10, 1, true, 4},
        {8, 2, true, 8},
        {7, 2, false, 7},
        {0, 1, false, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MExpQuestion> question = questionWithAnswer(set, 1);
        MAttemptBudget budget(c.attempts);
        int calls = 0;
        int next = 1;
        const bool filled = fillChoicesByLoop(
            *question, next,
            [&](MMathList& candidate) {
                ++calls;
                if (calls % c.giveEvery != 0)
                    return false;
                candidate = MMathList(MMathObject(MExpression(calls)));
                return true;
            },
            budget);
        EXPECT_EQ(c.filled, filled) << c.attempts;
        EXPECT_EQ(c.calls, calls) << c.attempts;
        EXPECT_EQ(c.filled ? 5 : 1 + calls / c.giveEvery, next) << c.attempts;
    }
}

// The three rules for the question's trailing space; the shown choices are shuffled in each.
TEST(TopicQuestionsTest, FinishedQuestionsTakeTheirTrailingSpaceByTheTopicsRule)
{
    struct Case
    {
        TopicTrailingSpace rule;
        int multipleChoice;
        int setAfter;
        int questionAfter;
    };
    const int kSet = 680;
    const int kQuestionOwn = MExpQuestion().spaceTrailing();
    const Case cases[] = {
        {TopicTrailingSpace::RaisedForMultipleChoice, 1, kMultipleChoiceSpaceTrailing,
         kMultipleChoiceSpaceTrailing},
        {TopicTrailingSpace::RaisedForMultipleChoice, 0, kSet, kSet},
        {TopicTrailingSpace::FromSet, 1, kSet, kSet},
        {TopicTrailingSpace::QuestionKeepsItsOwn, 1, kSet, kQuestionOwn},
    };
    for (const Case& c : cases) {
        TestTopicGenerator set;
        set.setSpaceTrailing(kSet);
        std::unique_ptr<MExpQuestion> question = questionWithAnswer(set, c.multipleChoice);
        int next = 1;
        for (const char* wrong : {"x", "3x", "x^2", "2"})
            offerChoice(*question, next, text(wrong));
        threadSrand(3);
        std::unique_ptr<MQuestion> finished(finishTopicQuestion(set, std::move(question), c.rule));
        ASSERT_NE(nullptr, finished);
        EXPECT_EQ(c.setAfter, set.spaceTrailing());
        EXPECT_EQ(c.questionAfter, finished->spaceTrailing());
        auto* typed = dynamic_cast<MExpQuestion*>(finished.get());
        ASSERT_NE(nullptr, typed);
        EXPECT_EQ(QStringLiteral("2x"), topicChoiceText(*typed, typed->answerIndex()));
    }
}

} // namespace
