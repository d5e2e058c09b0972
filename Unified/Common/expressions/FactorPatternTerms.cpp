/*
 * Splits a term into number and monomial, takes roots of the monomial and builds leaves from such
 * parts; a cheap exponent test can rule a root out beforehand.
 */
#include "FactorPatternTerms.h"

#include "MExpression.h"
#include "MNumber.h"

bool isRealIntegerNumber(const MNumber& n)
{
    return n.kind() == MNumber::KindInteger && n.isReal();
}

MTerm variablePartOf(const MTerm& t)
{
    MTerm v = t.variablePart(0, 0);
    v.simplify(kSimplifySimplest);
    return v;
}

bool variableRootOf(const MTerm& variablePart, int index, MTerm& out)
{
    if (!variablePart.variableRoot(index, out))
        return false;
    out.simplify(kSimplifySimplest);
    return true;
}

bool isPlainlyNoPower(const MTerm& t, int index)
{
    // Such a term's variable part is its own list, which simplifying and combining leave alone.
    const MVariableList& factors = t.variables();
    // Turning away an index below 1 also keeps the remainder below from dividing by zero.
    if (!t.isSimplified() || !factors.isCombined() || index < 1)
        return false;
    for (int i = 0; i < factors.count(); ++i) {
        // For x^4 y^3 and index 2, 4 passes but 3 leaves 1.
        if (factors.factorAt(i).exponent % index != 0)
            return true;
    }
    return false;
}

// The caller owns the new node.
MExpression* scaledLeaf(const MNumber& number, const MTerm& monomial)
{
    return new MExpression(MTerm(number) * monomial);
}
