// The searches and pieces the equation solver takes from an expression: numerator and
// denominator, the first function of a kind or its power, whether a trigonometric function
// occurs, and the zeros of the expression.
#include "MExpression.h"

#include "MEquation.h"
#include "MSolutionSet.h"

#include <vector>

bool MExpression::numerator(MExpression& out) const
{
    if (kind != Quotient || children.isEmpty())
        return false;
    MExpression top(*children.at(0));
    out = std::move(top);
    return true;
}

bool MExpression::denominator(MExpression& out) const
{
    if (kind != Quotient || children.count() != 2)
        return false;
    MExpression bottom(*children.at(1));
    out = std::move(bottom);
    return true;
}

bool MExpression::findKindOrPowerOfKind(int searchedKind, MExpression& out) const
{
    std::vector<const MExpression*> pending{this};
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        if (node->kind == searchedKind || (node->kind == Power && !node->children.isEmpty() &&
                                           node->children.at(0)->kind == searchedKind)) {
            out = *node;
            return true;
        }
        for (int i = node->children.count(); i-- > 0;)
            pending.push_back(node->children.at(i));
    }
    return false;
}

bool MExpression::containsTrigFunction() const
{
    for (int k = Sine; k <= Cotangent; ++k) {
        if (containsNodeOfKind(k))
            return true;
    }
    return false;
}

bool MExpression::solveEqualToZero(MSolutionSet& out, const MSolveInterval* interval) const
{
    return MEquation(*this, MExpression(0)).solve(out, interval, 1);
}
