#include "MAttemptBudget.h"
#include "MAttemptWatch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Withdrawn from the given draw on (0: never), counting how often it was asked.
class CountingWatch final : public MAttemptWatch
{
public:
    explicit CountingWatch(int withdrawnFrom) : m_withdrawnFrom(withdrawnFrom) {}
    bool withdrawn() override
    {
        ++asked;
        return m_withdrawnFrom > 0 && asked >= m_withdrawnFrom;
    }
    int asked = 0;

private:
    int m_withdrawnFrom;
};

// The draws a budget of five allows, and what it says afterwards.
struct Spent
{
    int draws;
    bool exhausted;
};

Spent spendAll()
{
    MAttemptBudget budget(5);
    int draws = 0;
    while (budget.spend())
        ++draws;
    return {draws, budget.exhausted()};
}

} // namespace

TEST(AttemptWatch, AWithdrawnAttemptSpendsItsBudgetAtTheNextDraw)
{
    struct Case
    {
        const char* name;
        int withdrawnFrom;
        int draws;
    };
    const Case cases[] = {
        {"a watch that never withdraws: every draw of the budget", 0, 5},
        {"withdrawn at the third draw: two draws, then none", 3, 2},
        {"withdrawn before the first draw: none", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingWatch watch(c.withdrawnFrom);
        MAttemptWatch::Scope watching(&watch);
        const Spent spent = spendAll();
        EXPECT_EQ(spent.draws, c.draws);
        EXPECT_TRUE(spent.exhausted);
        // Asked once per draw and once more for the draw refused; never once the budget is out.
        EXPECT_EQ(watch.asked, c.withdrawnFrom == 0 ? 5 : c.draws + 1);
    }
}

TEST(AttemptWatch, AWatchCountsOnlyOnItsOwnThreadAndWithinItsScope)
{
    CountingWatch outer(1);
    {
        MAttemptWatch::Scope watching(&outer);
        {
            CountingWatch inner(0);
            MAttemptWatch::Scope nested(&inner);
            EXPECT_EQ(spendAll().draws, 5);
            // Another thread has no watch of its own.
            int otherDraws = -1;
            std::thread([&otherDraws] { otherDraws = spendAll().draws; }).join();
            EXPECT_EQ(otherDraws, 5);
            EXPECT_EQ(outer.asked, 0);
        }
        // The outer watch is back once the nested scope ends.
        EXPECT_EQ(spendAll().draws, 0);
        EXPECT_EQ(outer.asked, 1);
    }
    EXPECT_EQ(spendAll().draws, 5);
    EXPECT_EQ(outer.asked, 1);
}
