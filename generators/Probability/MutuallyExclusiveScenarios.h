// The word problems of the topic "Probability of mutually exclusive events, word problems": two
// events of one random pick (a die, a spinner, marbles, fruit, coins, kittens ...), told in
// words, with the probability that one or the other happens.
#pragma once

#include "CString.h"
#include "MExpression.h"

#include <QtGlobal>

class MAttemptBudget;

namespace MutuallyExclusiveScenarios {

// One drawn problem: its text (counts in words), the probability as an unsimplified sum or
// quotient of whole numbers, its scenario code and its four numbers (0 where it has fewer).
struct Scenario
{
    CString text;
    MExpression probability;
    qint32 code = 0;
    qint32 numbers[4] = {0, 0, 0, 0};
};

// Events that share at least one outcome. Never fails.
Scenario drawOverlapping();
// Events that share none. False only when the budget ran out while two different numbers were
// drawn.
bool drawExclusive(Scenario& out, MAttemptBudget& budget);

} // namespace MutuallyExclusiveScenarios
