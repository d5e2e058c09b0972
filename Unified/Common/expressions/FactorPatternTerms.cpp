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
    v.simplify(604);
    return v;
}

bool variableRootOf(const MTerm& variablePart, int index, MTerm& out)
{
    if (!variablePart.variableRoot(index, out))
        return false;
    out.simplify(604);
    return true;
}

MExpression* scaledLeaf(const MNumber& number, const MTerm& monomial)
{
    return new MExpression(MTerm(number) * monomial);
}
