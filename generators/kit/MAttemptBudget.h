// The one budget of random draws a topic may spend on one question.
#pragma once

#include "MAttemptWatch.h"

// Every draw-until loop of a topic spends from the same budget: while (budget.spend()) { ... }.
// Once it is spent the topic gives up the question (returns null or an invalid question), which
// generateQuestion remakes a few times and then refuses, so no option combination can hang
// generation or the live samples. On a generation worker the budget also counts as spent once
// the attempt is withdrawn (MAttemptWatch).
class MAttemptBudget
{
public:
    static constexpr int kDefaultAttempts = 2000;

    explicit MAttemptBudget(int attempts = kDefaultAttempts) : m_left(attempts > 0 ? attempts : 0)
    {
    }

    // Takes one attempt; false once none is left, or once the thread's attempt is withdrawn,
    // which spends what is left.
    bool spend()
    {
        if (m_left <= 0)
            return false;
        if (MAttemptWatch::currentWithdrawn()) {
            m_left = 0;
            return false;
        }
        --m_left;
        return true;
    }
    bool exhausted() const { return m_left <= 0; }
    int left() const { return m_left; }

private:
    int m_left;
};
