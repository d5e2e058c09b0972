// Expressions in one variable: naming that variable, putting a value in for it, evaluating at a
// number, and the small builders graphs and generators use beside them (least common multiple,
// Lagrange derivative nodes).

#include "MExpression.h"

#include "MVariableList.h"

#include <memory>
#include <utility>

namespace {

bool isPlainPi(const MVariable& factor)
{
    return factor.symbol == SymbolPi && !factor.subscript();
}

bool isPlainE(const MVariable& factor)
{
    return factor.symbol == 'e' && !factor.subscript();
}

// The tree's variables in list order, e and pi (without subscripts) left out.
MVariableList variablesWithoutConstants(const MExpression& tree)
{
    MVariableList all;
    tree.collectVariables(all);
    MVariableList kept;
    for (int i = 0; i < all.count(); ++i) {
        const MVariable factor = all.factorAt(i);
        if (!isPlainE(factor) && !isPlainPi(factor))
            kept.append(factor);
    }
    return kept;
}

} // namespace

CString& MExpression::variableLetterText(CString& out, int excludeE) const
{
    MVariableList variables;
    collectVariables(variables);
    out = CString();
    for (int i = 0; i < variables.count(); ++i) {
        const MVariable factor = variables.factorAt(i);
        if (isPlainPi(factor) || (excludeE && isPlainE(factor)))
            continue;
        out += CString(factor.symbol);
    }
    return out;
}

char MExpression::singleVariableLetter(char fallback) const
{
    const MVariableList variables = variablesWithoutConstants(*this);
    if (variables.count() == 0)
        return fallback;
    return variables.count() == 1 ? variables.factorAt(0).symbol : 0;
}

MExpression& MExpression::variableAsExpression(MExpression& out, const MVariable& fallback) const
{
    const MVariableList variables = variablesWithoutConstants(*this);
    // A factor with exponent 0 is still listed by a term that was not combined; prefer one that
    // really occurs.
    int chosen = variables.count() > 0 ? 0 : -1;
    for (int i = 0; i < variables.count(); ++i) {
        if (variables.factorAt(i).exponent != 0) {
            chosen = i;
            break;
        }
    }
    MVariable variable = chosen >= 0 ? variables.factorAt(chosen) : fallback;
    variable.exponent = 1;
    out = MExpression(MTerm(variable));
    return out;
}

MExpression& MExpression::substituteSingleVariable(MExpression& out, const MExpression& value) const
{
    const MVariableList variables = variablesWithoutConstants(*this);
    if (variables.count() > 1) {
        out = MExpression(0);
        return out;
    }
    MExpression copy(*this);
    if (variables.count() == 1)
        copy.substitute(variables.factorAt(0).symbol, value, 1);
    out = std::move(copy);
    return out;
}

bool MExpression::evaluateAt(double x, double& out, char variable) const
{
    if (variable == 0) {
        const MVariableList variables = variablesWithoutConstants(*this);
        if (variables.count() > 1)
            return false;
        if (variables.count() == 1) {
            variable = variables.factorAt(0).symbol;
            if (variable == 0)
                return false;
        }
    }
    return evaluate(out, variable, x);
}

// lcm(a, b) = a*b / gcf(a, b)
MExpression& leastCommonMultiple(MExpression& out, const MExpression& a, const MExpression& b)
{
    MExpression product = a * b;
    MExpression result = product / greatestCommonFactor(a, b);
    result.simplify(kSimplifyExpand);
    out = std::move(result);
    return out;
}

MExpression& makeLagrangeDerivative(MExpression& out, const MExpression& function,
                                    const MExpression& variable, const MExpression& order)
{
    MExpression node;
    node.kind = MExpression::LagrangeDerivative;
    node.children.append(new MExpression(order));
    node.children.append(new MExpression(function));
    // A variable of 0 means "not named": f'(x) rather than the derivative in x.
    if (!variable.equalsInteger(0))
        node.children.append(new MExpression(variable));
    node.markChanged();
    out = std::move(node);
    return out;
}

MExpression& makeLagrangeDerivative(MExpression& out, const MExpression& function,
                                    const MExpression& variable, int order)
{
    return makeLagrangeDerivative(out, function, variable, MExpression(order));
}
