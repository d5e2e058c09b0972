// The wrong counts the counting topics offer beside a whole-number answer: a value near it,
// usually rounded like it, or a small multiple or fraction of it.
#pragma once

#include "CString.h"
#include "MMathList.h"

class MAttemptBudget;
class MExpQuestion;

namespace CountingWrongCounts {

// How a topic's maker draws: near values of an answer that is a multiple of 10 are rounded to a
// multiple of roundStep with roundPercent chance; multiples and fractions use 2 .. largestFactor,
// the small ones likelier (2 the likeliest, the weights falling by one per step).
struct Family
{
    int roundStep;
    int roundPercent;
    int largestFactor;
};

// One wrong count: with 40 % chance the answer plus a non-zero offset of up to half of it (at
// least 5, at most 1,000,000), never below 1 for a positive answer nor below -1,000,000; else the
// answer divided or multiplied by the factor, a product beyond 31 bits being drawn again. False
// once the budget is spent.
bool drawWrongCount(int answer, const Family& family, int& value, MAttemptBudget& budget);

// The count as a choice shows it: digits with a comma between groups of three (5,040).
CString countText(int value);
// The same as a one-item choice.
MMathList countChoice(int value);

// Fills the question's choices from next on with wrong counts of the family. False once the
// budget is spent with positions left.
bool fillWrongCounts(MExpQuestion& question, int& next, int answer, const Family& family,
                     MAttemptBudget& budget);

} // namespace CountingWrongCounts
