// The pool of wrong answers: dealing modes, refusals, and what a shuffled deal may hold.
#include "MDeferredChoicesGenerator.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Stubs out the question and dialog hooks so that a test drives only the inherited pool.
// makeQuestion gives null, so each test builds its own MExpQuestion to deal into.
class PoolSet : public MDeferredChoicesGenerator
{
public:
    MQuestion* makeQuestion() override { return nullptr; }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
};

// The tests rely on the list's plain text being the bare digits: number(20) reads back as "20".
MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n)));
}

// getChoice writes into the list passed to it, so a choice is compared by its text, not by object.
std::string choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice.plainText().text();
}

// A question with the answer 7 at position 0 and 8 at position 1.
void startQuestion(MExpQuestion& question)
{
    // The last argument is 1 for the answer and 0 for a wrong choice.
    question.setChoice(0, number(7), 1);
    question.setChoice(1, number(8), 0);
}

TEST(ChoicePoolTest, InOrderFillsTheFreePositionsAndStopsAtTheLast)
{
    PoolSet set;
    for (int n : {20, 21, 22, 23})
        set.addDeferredChoice(number(n));
    MExpQuestion question;
    startQuestion(question);
    // Goes in as the first free position and comes back as one past the last dealt, so it must
    // match the number of choices already set.
    int next = 2;
    // Positions 2 to 4 are free, so 20, 21 and 22 are dealt, 23 is left over and next ends at 5.
    // The 0 percent holds nothing back in this mode.
    set.dealDeferredChoices(next, &question, MDeferredChoicesGenerator::InOrder, 0);
    EXPECT_EQ(5, next);
    EXPECT_EQ("20", choiceText(question, 2));
    EXPECT_EQ("21", choiceText(question, 3));
    EXPECT_EQ("22", choiceText(question, 4));
    EXPECT_EQ(4, set.deferredChoiceCount()) << "dealing keeps the pool";
}

TEST(ChoicePoolTest, AnEntryEqualToAnEarlierChoiceIsSkipped)
{
    PoolSet set;
    // 7 and 8 are already in the question. A skipped entry uses up no position, so 30 lands at 2,
    // 31 at 3, and next stops at 4 when the pool runs out.
    for (int n : {7, 30, 8, 31})
        set.addDeferredChoice(number(n));
    MExpQuestion question;
    startQuestion(question);
    int next = 2;
    set.dealDeferredChoices(next, &question, MDeferredChoicesGenerator::InOrder, 0);
    EXPECT_EQ(4, next);
    EXPECT_EQ("30", choiceText(question, 2));
    EXPECT_EQ("31", choiceText(question, 3));
}

TEST(ChoicePoolTest, DealModesByChanceAndUnknownModes)
{
    struct Case
    {
        int mode;
        int percent;
        int expectedNext;
        const char* at1;
    };
    // Dealing starts at position 1. At 0 percent nothing is dealt, next stays 1 and the unset
    // position reads "0"; at 100 percent 40 to 43 fill positions 1 to 4. Modes 0 and 17 also deal
    // from the front, whatever the percent.
    const Case cases[] = {
        {MDeferredChoicesGenerator::InOrderByChance, 0, 1, "0"},
        {MDeferredChoicesGenerator::InOrderByChance, 100, 5, "40"},
        {0, 0, 5, "40"},
        {17, 0, 5, "40"},
    };
    for (const Case& c : cases) {
        PoolSet set;
        for (int n : {40, 41, 42, 43, 44})
            set.addDeferredChoice(number(n));
        MExpQuestion question;
        question.setChoice(0, number(7), 1);
        int next = 1;
        set.dealDeferredChoices(next, &question, c.mode, c.percent);
        EXPECT_EQ(c.expectedNext, next) << "mode " << c.mode;
        EXPECT_EQ(c.at1, choiceText(question, 1)) << "mode " << c.mode;
    }
}

// Dealing by chance and shuffled dealing draw from the calling thread's generator: the same seed
// deals the same choices, and the answer in the pool is never dealt.
TEST(ChoicePoolTest, DealsReproduceFromTheSeed)
{
    // Seeding comes first and the pool is new on each call, so neither earlier draws nor an
    // earlier shuffle can affect the result.
    auto deal = [](quint32 seed, int mode) {
        threadSrand(seed);
        PoolSet set;
        for (int n : {7, 70, 71, 72, 73, 74, 75, 76})
            set.addDeferredChoice(number(n));
        MExpQuestion question;
        question.setChoice(0, number(7), 1);
        int next = 1;
        set.dealDeferredChoices(next, &question, mode, 50);
        std::vector<std::string> dealt;
        // Stops at next because positions beyond it were not dealt.
        for (int i = 1; i < next; ++i)
            dealt.push_back(choiceText(question, i));
        return dealt;
    };
    for (int mode : {MDeferredChoicesGenerator::InOrderByChance, MDeferredChoicesGenerator::Shuffled,
                     MDeferredChoicesGenerator::ShuffledByChance}) {
        std::set<std::vector<std::string>> different;
        for (quint32 seed : {5u, 6u, 7u, 8u}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", seed " << seed);
            const std::vector<std::string> dealt = deal(seed, mode);
            EXPECT_EQ(dealt, deal(seed, mode));
            // The set drops repeats, so a smaller size than the deal's shows that a value was
            // dealt twice.
            std::set<std::string> distinct(dealt.begin(), dealt.end());
            EXPECT_EQ(dealt.size(), distinct.size());
            EXPECT_EQ(0u, distinct.count("7"));
            different.insert(dealt);
        }
        // Some seeds may give equal deals, but not all four: that would mean the seed has no
        // effect.
        EXPECT_GT(different.size(), 1u) << "mode " << mode;
    }
}

TEST(ChoicePoolTest, NothingIsDealtPastTheLastPosition)
{
    PoolSet set;
    set.addDeferredChoice(number(50));
    MExpQuestion question;
    // Position 4 is the last, so at 5 there is no room even though the pool holds an entry.
    int next = 5;
    set.dealDeferredChoices(next, &question, MDeferredChoicesGenerator::Shuffled, 0);
    EXPECT_EQ(5, next);
    // With no free position the null question must not be touched.
    set.dealDeferredChoices(next, nullptr, MDeferredChoicesGenerator::InOrder, 0);
    EXPECT_EQ(5, next);
}

// What any shuffled deal may hold: the pool itself stays a permutation of what was added, and the
// choices are distinct pooled values other than the answer.
TEST(ChoicePoolTest, ShuffledDealsHoldDistinctPooledWrongAnswers)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        threadSrand(seed);
        // Both modes deal from this one pool, so the second starts from whatever order the first
        // left.
        PoolSet set;
        // The answer and a repeated value sit in the pool too.
        for (int n : {60, 7, 61, 62, 61, 63, 64})
            set.addDeferredChoice(number(n));
        for (int mode :
             {MDeferredChoicesGenerator::Shuffled, MDeferredChoicesGenerator::ShuffledByChance}) {
            MExpQuestion question;
            question.setChoice(0, number(7), 1);
            int next = 1;
            set.dealDeferredChoices(next, &question, mode, 70);
            // Starting with the answer makes the insert below fail for a dealt 7 as well as for a
            // repeat.
            std::set<std::string> seen{"7"};
            for (int i = 1; i < next; ++i) {
                const std::string text = choiceText(question, i);
                EXPECT_TRUE(seen.insert(text).second) << "seed " << seed << " repeats " << text;
                // Also catches an unset position, which reads "0".
                EXPECT_GE(std::stoi(text), 60) << "seed " << seed;
            }
            // Without 7 and the second 61, five values remain for four positions, so a plain
            // shuffle must fill them all. By chance, fewer may be dealt, so that mode has no fixed
            // count.
            if (mode == MDeferredChoicesGenerator::Shuffled) {
                EXPECT_EQ(5, next) << "seed " << seed;
            }
        }
        // A multiset ignores order but counts both 61s, so a lost or doubled entry shows.
        std::multiset<std::string> pooled;
        for (int i = 0; i < set.deferredChoiceCount(); ++i)
            pooled.insert(set.deferredChoiceAt(i)->plainText().text());
        EXPECT_EQ((std::multiset<std::string>{"60", "7", "61", "62", "61", "63", "64"}), pooled);
    }
}

TEST(ChoicePoolTest, ClearingEmptiesThePool)
{
    PoolSet set;
    set.addDeferredChoice(number(1));
    set.addDeferredChoice(number(2));
    EXPECT_EQ(2, set.deferredChoiceCount());
    set.clearDeferredChoices();
    EXPECT_EQ(0, set.deferredChoiceCount());
    // An index past the end gives null, here already at 0.
    EXPECT_EQ(nullptr, set.deferredChoiceAt(0));
}

} // namespace
