// The numeric factor divided out of an expression, so that a quadratic's leading coefficient can
// be judged after a common whole-number factor is gone.
#include "ExtractConstantFactor.h"

#include "MExpression.h"

MExpression& extractConstantFactor(MExpression& expression, MExpression& out)
{
    MExpression factored(expression);
    factored.transform(kSimplifyFactor);
    if (factored.kind == MExpression::Product && factored.children.count() >= 2) {
        for (int i = 0; i < factored.children.count(); ++i) {
            MExpression* child = factored.children.at(i);
            if (child->kind != MExpression::TermLeaf)
                continue;
            MTerm number(child->term);
            number.dropVariables();
            const MExpression factor(number);
            if (factor.equalsInteger(1))
                continue;
            if (child->term.isConstant() && factor.isEqual(*child)) {
                // A plain number: the factor goes as a whole.
                factored.children.deleteAt(i);
                if (factored.children.count() == 1)
                    factored.hoistChild(0);
            } else {
                // 3x or 3 pi x: the term stays with a unit coefficient (an imaginary flag stays
                // with it too, since out only takes the real part).
                child->term.setUnitCoefficient();
                child->markChanged();
            }
            factored.markChanged();
            out = factor;
            out.simplify(kSimplifyExpand);
            expression.takeOver(factored);
            return out;
        }
    }
    out = MExpression(1);
    return out;
}
