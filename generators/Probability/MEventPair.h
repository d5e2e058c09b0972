// Two events A and B with matching probabilities, drawn for the two-event probability topics, and
// the statement lines that give or ask one of their probabilities.
#pragma once

#include "MExpression.h"

class MAttemptBudget;
class MMathList;

// Holds P(A), P(B) and P(A and B) as exact simplified expressions (multiples of 1/20, products of
// two of them), the names of the two events, and how values and events are printed. The derived
// probabilities (conditional, complement, union) are worked out from the three on request. A
// record is made per problem and dropped with it; nothing is shared between threads.
class MEventPair
{
public:
    enum Relation
    {
        Independent = 0,
        Dependent = 1,
        MutuallyExclusive = 2,
        // Independent or dependent with equal chance, drawn anew on every attempt.
        IndependentOrDependent = 3
    };
    // How formatProbability joins the events of a line.
    enum Form
    {
        Single = 0,
        Intersection = 1,
        Conditional = 2,
        Complement = 3,
        Union = 4
    };
    enum Notation
    {
        Words = 0,
        Symbols = 1
    };

    // Draws until the pair passes its tests, every attempt spent from the budget; once the
    // budget is spent the record is left invalid. A relation outside the list draws dependent
    // events.
    MEventPair(int relation, int decimals, int notation, MExpression nameA, MExpression nameB,
               MAttemptBudget& budget);

    bool isValid() const { return m_valid; }

    MExpression probabilityA() const;
    MExpression probabilityB() const;
    MExpression probabilityAandB() const;
    // P(A and B) / P(B)
    MExpression probabilityAgivenB() const;
    // P(A and B) / P(A)
    MExpression probabilityBgivenA() const;
    // 1 - P(A)
    MExpression probabilityNotA() const;
    // 1 - P(B)
    MExpression probabilityNotB() const;
    // P(A) + P(B) - P(A and B)
    MExpression probabilityAorB() const;

    // One statement line each, its value or, when asked, "?".
    MMathList printA(bool asked) const;
    MMathList printB(bool asked) const;
    MMathList printAandB(bool asked) const;
    MMathList printAgivenB(bool asked) const;
    MMathList printBgivenA(bool asked) const;
    MMathList printNotA(bool asked) const;
    MMathList printNotB(bool asked) const;
    MMathList printAorB(bool asked) const;

    // P ( events ) = value, then two blanks that part it from the next line:
    //   Single       first
    //   Intersection first " and " / " ∩ " second
    //   Conditional  first "|" second
    //   Complement   "not " first / first^c
    //   Union        first " or " / " ∪ " second
    // The value is "?" when it is the asked marker u, else the exact value or, with the decimals
    // flag, its decimal.
    MMathList formatProbability(int form, int notation, MExpression value, MExpression first,
                                MExpression second) const;

    // The value as a line shows it: the expression itself, or with decimals the decimal number
    // of its evaluation.
    static MExpression shownValue(const MExpression& value, int decimals);

private:
    bool draw(int relation);
    MMathList printLine(int form, const MExpression& value, bool asked, bool swapped = false) const;

    MExpression m_probabilityA;
    MExpression m_probabilityB;
    MExpression m_probabilityAandB;
    MExpression m_nameA;
    MExpression m_nameB;
    int m_decimals;
    int m_notation;
    bool m_valid = false;
};
