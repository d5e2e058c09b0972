// The holes and vertical asymptotes of a function of one variable, for the graphs of the
// coordinate plane.
#include "MExpression.h"

#include "MSolutionSet.h"
#include "MSolveInterval.h"

namespace {

bool isListed(const MSolutionSet& set)
{
    return set.mode() == MSolutionSet::Listed;
}

} // namespace

// F = factored tree = N/D; Z = zeros of D; U = excluded values of the tree; C = zeros of N
// (else the values of Z u U where N vanishes). asymptotes = (Z n U) - C, holes = U - asymptotes.
bool MExpression::findDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes,
                                      const MSolveInterval* interval) const
{
    double constant = 0;
    if (evaluate(constant))
        return true;
    MExpression factored(*this);
    factored.simplify(kSimplifyFactor);
    MExpression n;
    MExpression d;
    factored.splitFraction(n, d);

    MSolutionSet zerosOfD;
    if (d.countVariables(1, 1) == 1)
        d.solveEqualToZero(zerosOfD, interval);
    if (!isListed(zerosOfD))
        return false;
    MSolutionSet excluded;
    excludedValues(excluded, interval);
    if (!isListed(excluded))
        return false;
    if (zerosOfD.count() == 0 && excluded.count() == 0)
        return true;

    MSolutionSet zerosOfN;
    if (!n.evaluate(constant)) {
        if (!n.solveEqualToZero(zerosOfN, interval)) {
            zerosOfN.clear();
            const MSolutionSet candidates = zerosOfD.unionWith(excluded);
            for (int i = 0; i < candidates.count(); ++i) {
                MExpression value;
                candidates.getSolution(i, value);
                MExpression atValue;
                if (n.substituteSingleVariable(atValue, value).isEqual(MExpression(0)))
                    zerosOfN.addSolution(value, 1);
            }
        }
        if (!isListed(zerosOfN))
            return false;
    }
    zerosOfN.removeImaginarySolutions();
    zerosOfD.removeImaginarySolutions();
    excluded.removeImaginarySolutions();

    asymptotes = intersectSolutionSets(zerosOfD, excluded).difference(zerosOfN);
    holes = excluded.difference(asymptotes);
    holes.setEmptySetText("None");
    asymptotes.setEmptySetText("None");
    return true;
}
