// Absolute values and the special functions under simplification: |u| by the sign of u, the
// greatest integer, factorials, permutations and combinations as numbers, norms, evaluation bars,
// and nested Leibniz derivatives merged.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MExpVectorBase.h"
#include "MNumber.h"
#include "NumericHelpers.h"

#include <cmath>
#include <vector>

using namespace ExpressionRules;

namespace {

// The node becomes its only child (its content).
void becomeContent(MExpression& node)
{
    node.hoistChild(0);
    node.markChanged();
}

bool isEvenIntegerConstant(const MExpression& node)
{
    int n = 0;
    return node.getInteger(n) && n % 2 == 0;
}

// The two integer operands of a count node.
bool integerOperands(const MExpression& node, int& n, int& k)
{
    return node.children.count() == 2 && node.children.at(0)->getInteger(n) &&
           node.children.at(1)->getInteger(k);
}

} // namespace

// ||u|| -> |u|
bool MExpression::flattenAbsoluteOfAbsolute()
{
    if (kind != AbsoluteValue || children.count() != 1 || children.at(0)->kind != AbsoluteValue)
        return false;
    becomeContent(*this);
    return true;
}

namespace {

// A product whose factors of unknown sign pair off into identical factors: cos z * cos z >= 0,
// as (cos z)^2 is.
bool factorsPairOff(const MExpression& product)
{
    const int count = product.children.count();
    std::vector<bool> used(size_t(count), false);
    for (int i = 0; i < count; ++i) {
        if (used[size_t(i)] || product.children.at(i)->isNonNegative())
            continue;
        bool paired = false;
        for (int j = i + 1; j < count && !paired; ++j) {
            if (!used[size_t(j)] && product.children.at(j)->isIdentical(*product.children.at(i))) {
                used[size_t(j)] = true;
                paired = true;
            }
        }
        if (!paired)
            return false;
    }
    return count > 0;
}

} // namespace

bool MExpression::isNonNegative() const
{
    switch (kind) {
    case Product:
        return factorsPairOff(*this);
    case Sum:
    case Quotient:
        for (const MExpression* child : children) {
            if (!child->isNonNegative())
                return false;
        }
        return !children.isEmpty();
    case Power:
        return children.count() == 2 &&
               (children.at(0)->isNonNegative() || isEvenIntegerConstant(*children.at(1)));
    case AbsoluteValue:
    case Factorial:
    case Permutations:
    case Combinations:
    case Norm:
        return true;
    case TermLeaf: {
        const MNumber c = term.coefficient();
        if (!c.isValid() || !c.isReal())
            return false;
        const double v = c.toDouble();
        if (v < 0 && !almostEqual(v, 0, 4))
            return false;
        int count = 0;
        MVariable* factors = term.factorArray(count, 1);
        bool even = true;
        for (int i = 0; i < count; ++i)
            even = even && factors[i].exponent % 2 == 0;
        delete[] factors;
        return even;
    }
    case Root:
        return children.count() == 2 &&
               (children.at(1)->isNonNegative() || isEvenIntegerConstant(*children.at(0)));
    case Logarithm: {
        double v = 0;
        return evaluate(v) && v >= 0;
    }
    case GreatestInteger:
        return children.count() == 1 && children.at(0)->isNonNegative();
    default:
        return false;
    }
}

int ExpressionRules::knownSign(const MExpression& node)
{
    if (node.isNonNegative())
        return 1;
    // Only a node without letters evaluates with no variable given.
    double v = 0;
    if (!node.evaluate(v))
        return 0;
    return v < 0 ? -1 : 1;
}

// |u| -> u when u >= 0 by structure or by value, -u when u < 0 by value; |-3| -> 3, |2 - 5| -> 3
void MExpression::simplifyAbsoluteValue()
{
    if (kind != AbsoluteValue || children.count() != 1)
        return;
    flattenAbsoluteOfAbsolute();
    MExpression* content = children.at(0);
    if (content->isNonNegative()) {
        becomeContent(*this);
        simplifyNode();
        return;
    }
    content->simplifyNode();
    if (content->kind == Invalid) {
        reset();
        return;
    }
    double value = 0;
    if (!content->evaluate(value)) {
        if (content->isNonNegative())
            becomeContent(*this);
        return;
    }
    if (value < 0) {
        *content *= MExpression(-1);
        content->simplifyNode();
    }
    becomeContent(*this);
}

// |u| at letter = value: u when u >= 0 there, (u)*(-1) otherwise
bool MExpression::resolveAbsoluteValues(char letter, double value)
{
    if (kind == AbsoluteValue && children.count() == 1) {
        double at = 0;
        if (!children.at(0)->evaluate(at, letter, value))
            return false;
        MExpression* content = children.at(0);
        if (at < 0 || std::isnan(at))
            *content *= MExpression(-1);
        becomeContent(*this);
        return true;
    }
    bool changed = false;
    for (MExpression* child : children) {
        if (child->resolveAbsoluteValues(letter, value))
            changed = true;
    }
    if (changed)
        markChanged();
    return changed;
}

bool MExpression::isIntegerValued() const
{
    switch (kind) {
    case Power:
        // An integer to a negative integer power is a fraction: 2^-1.
        if (children.count() != 2 || !children.at(1)->isNonNegative())
            return false;
        // fall through
    case Sum:
    case Product:
    case AbsoluteValue:
        for (const MExpression* child : children) {
            if (!child->isIntegerValued())
                return false;
        }
        return !children.isEmpty();
    case GreatestInteger:
    case Factorial:
    case Permutations:
    case Combinations:
        return true;
    case TermLeaf: {
        if (term.variableCount(0, 0) > 0 || term.isImaginary())
            return false;
        const MNumber c = term.coefficient();
        return c.isValid() && c.kind() == MNumber::KindInteger;
    }
    default: {
        double v = 0;
        return evaluate(v) && isNearlyInteger(v, 400);
    }
    }
}

// [3.7] -> 3, [-3.7] -> -4
bool MExpression::greatestIntegerToNumber()
{
    double v = 0;
    if (kind != GreatestInteger || !evaluate(v) || !(std::fabs(v) < 2147483647.0))
        return false;
    becomeInteger(*this, roundToInt(v));
    return true;
}

// [u] -> u for an integer-valued u
void MExpression::simplifyGreatestInteger()
{
    simplifyChildren();
    if (greatestIntegerToNumber())
        return;
    if (kind == GreatestInteger && children.count() == 1 && children.at(0)->isIntegerValued())
        becomeContent(*this);
}

void MExpression::factorGreatestInteger()
{
    factorChildren();
    if (greatestIntegerToNumber())
        return;
    if (kind == GreatestInteger && children.count() == 1 && children.at(0)->isIntegerValued())
        becomeContent(*this);
}

// 5! -> 120; 13! and (-1)! stay
bool MExpression::factorialToNumber()
{
    int n = 0;
    if (kind != Factorial || children.count() != 1 || !children.at(0)->getInteger(n))
        return false;
    const int value = factorial(n);
    if (value <= 0)
        return false;
    becomeInteger(*this, value);
    return true;
}

// P(5, 2) -> 20
bool MExpression::permutationsToNumber()
{
    int n = 0;
    int k = 0;
    if (kind != Permutations || !integerOperands(*this, n, k))
        return false;
    const int value = permutationCount(n, k);
    if (value <= 0)
        return false;
    becomeInteger(*this, value);
    return true;
}

// C(5, 2) -> 10; C(2, 5) stays
bool MExpression::combinationsToNumber()
{
    int n = 0;
    int k = 0;
    if (kind != Combinations || !integerOperands(*this, n, k))
        return false;
    const int value = combinationCount(n, k);
    if (value <= 0)
        return false;
    becomeInteger(*this, value);
    return true;
}

// The counting workers try the number once more after their children are simplified, so that
// (2 + 3)! becomes 120 in one run and a second run finds nothing left to do.
void MExpression::simplifyFactorial()
{
    if (!factorialToNumber()) {
        simplifyChildren();
        factorialToNumber();
    }
}

void MExpression::simplifyPermutations()
{
    if (!permutationsToNumber()) {
        simplifyChildren();
        permutationsToNumber();
    }
}

void MExpression::simplifyCombinations()
{
    if (!combinationsToNumber()) {
        simplifyChildren();
        combinationsToNumber();
    }
}

void MExpression::factorFactorial()
{
    if (!factorialToNumber()) {
        factorChildren();
        factorialToNumber();
    }
}

void MExpression::factorPermutations()
{
    if (!permutationsToNumber()) {
        factorChildren();
        permutationsToNumber();
    }
}

void MExpression::factorCombinations()
{
    if (!combinationsToNumber()) {
        factorChildren();
        combinationsToNumber();
    }
}

// ||<a, b>|| -> sqrt(a^2 + b^2), ||<a, b, c>|| -> sqrt((a^2 + b^2) + c^2): the entries in order,
// each squared and added on; nothing simplified.
bool MExpression::normToRoot()
{
    if (kind != Norm || children.count() != 1)
        return false;
    const MExpVectorBase* vector = children.at(0)->componentVector();
    if (!vector || vector->componentCount() < 1)
        return false;
    MExpression sum = vector->component(1) ^ MExpression(2);
    for (int i = 2; i <= vector->componentCount(); ++i)
        sum += vector->component(i) ^ MExpression(2);
    MExpression root;
    makeSquareRoot(root, sum);
    takeOver(root);
    markChanged();
    return true;
}

// The new root goes through the whole operation again, as a computed evaluation bar does: the
// sum of three squares is nested ((a^2 + b^2) + c^2), and only the operation's own passes
// flatten it before 601 factors.
void MExpression::simplifyNorm()
{
    if (kind != Norm)
        return;
    bool done = normToRoot();
    if (!done) {
        simplifyChildren();
        done = normToRoot();
    }
    if (done)
        simplify(kSimplifyExpand);
}

void MExpression::factorNorm()
{
    if (kind != Norm)
        return;
    if (normToRoot())
        simplify(kSimplifyFactor);
    else
        factorChildren();
}

// d^n/dv^n (d^m/dw^m g) -> d^(n+m)/dv^(n+m) g when w = v
bool MExpression::mergeNestedLeibniz()
{
    if (kind != LeibnizDerivative || children.count() != 3)
        return false;
    MExpression* inner = children.at(1);
    if (inner->kind != LeibnizDerivative || inner->children.count() != 3 ||
        !inner->children.at(2)->isEqual(*children.at(2)))
        return false;
    *children.at(0) += *inner->children.at(0);
    MExpression* function = inner->children.at(1);
    inner->children.removeAt(1);
    children.replaceAt(1, function);
    delete inner;
    markChanged();
    return true;
}
