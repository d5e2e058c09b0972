// The symbolic derivative with respect to one letter: the entry that picks the letter and routes
// each node kind to its rule, the rules of sums, products, quotients and term leaves, and the tidy
// builders that keep factors of 1 and addends of 0 out of a derivative while it is built. The
// rules of powers, roots, logarithms, the trigonometric functions and Leibniz derivatives are in
// MExpressionDerivativeFunctions.cpp.
//
// Every rule works on copies of the parts it needs and leaves its result not simplified; callers
// simplify it. A part without a rule becomes invalid, which makes the simplified whole invalid.

#include "MExpression.h"
#include "MExpressionDerivativeSupport.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "MVariable.h"

#include <memory>

namespace {

// Each rule differentiates its parts through the entry again, so the nesting of calls follows
// the depth of the tree. Trees the parser builds are far shallower; a node met below this depth
// is treated as having no rule.
constexpr int kMaxDerivativeNesting = 400;
thread_local int t_derivativeNesting = 0;

class NestingGuard
{
public:
    NestingGuard() { ++t_derivativeNesting; }
    ~NestingGuard() { --t_derivativeNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool tooDeep() const { return t_derivativeNesting > kMaxDerivativeNesting; }
};

bool isNumberZero(const MExpression& node)
{
    return node.equalsInteger(0);
}

// The base a power may have to be moved out of a denominator by negating its exponent: the
// imaginary unit, or a plain variable (coefficient 1, real, one variable of exponent 1, not pi).
bool isMovableBase(const MExpression& base)
{
    if (base.kind != MExpression::TermLeaf)
        return false;
    const MTerm& term = base.term;
    const MNumber coefficient = term.coefficient();
    if (term.variableCount(0, 0) == 0)
        return coefficient.isImaginaryUnit();
    if (coefficient.isImaginary() || !coefficient.isEqual(MNumber(1)))
        return false;
    int count = 0;
    const std::unique_ptr<MVariable[]> factors(term.factorArray(count, 1));
    return count == 1 && factors[0].symbol != char(SymbolPi) &&
           term.exponentOf(factors[0].symbol) == 1;
}

bool isMovablePower(const MExpression& node)
{
    return node.kind == MExpression::Power && node.children.count() == 2 &&
           isMovableBase(*node.children.at(0)) && node.children.at(1)->kind != MExpression::Sum;
}

// p^k -> p^(-k), the exponent negated by the unary minus.
void negateExponent(MExpression& power)
{
    MExpression negated = -*power.children.at(1);
    power.children.at(1)->takeOver(negated);
    power.markChanged();
}

} // namespace

namespace DerivativeSupport {

bool containsLetter(const MExpression& node, char letter)
{
    if (node.kind == MExpression::TermLeaf)
        return !node.term.coefficient().isZero() && node.term.exponentOf(letter) != 0;
    for (const MExpression* child : node.children) {
        if (containsLetter(*child, letter))
            return true;
    }
    return false;
}

bool isTidyConstant(const MExpression& node)
{
    return !node.containsVariables(0);
}

bool equalsNumber(const MExpression& node, int n)
{
    if (node.kind == MExpression::TermLeaf)
        return node.equalsInteger(n);
    return node.isEqual(MExpression(n));
}

} // namespace DerivativeSupport

using namespace DerivativeSupport;

// ---- Tidy builders ----

// a*b, except: with a constant operand, 0 when it is 0 and the other operand when it is 1
// (constant 1 * constant 1 -> 1)
MExpression& multiplyTidy(MExpression& out, const MExpression& a, const MExpression& b)
{
    const bool aConstant = isTidyConstant(a);
    const bool bConstant = isTidyConstant(b);
    MExpression result;
    if ((aConstant && equalsNumber(a, 0)) || (bConstant && equalsNumber(b, 0)))
        result = MExpression(0);
    else if (aConstant && equalsNumber(a, 1))
        result = b;
    else if (bConstant && equalsNumber(b, 1))
        result = a;
    else
        result = a * b;
    result.markChanged();
    out = std::move(result);
    return out;
}

// a + b, except 0 + b -> b and a + 0 -> a for constant zeros
MExpression& addTidy(MExpression& out, const MExpression& a, const MExpression& b)
{
    const bool aZero = isTidyConstant(a) && equalsNumber(a, 0);
    const bool bZero = isTidyConstant(b) && equalsNumber(b, 0);
    MExpression result;
    if (aZero && bZero)
        result = MExpression(0);
    else if (aZero)
        result = b;
    else if (bZero)
        result = a;
    else
        result = a + b;
    result.markChanged();
    out = std::move(result);
    return out;
}

// a^b, except a^1 -> a for a constant exponent 1
MExpression& powerTidy(MExpression& out, const MExpression& a, const MExpression& b)
{
    MExpression result = isTidyConstant(b) && equalsNumber(b, 1) ? a : (a ^ b);
    result.markChanged();
    out = std::move(result);
    return out;
}

// ---- Entry ----

bool MExpression::derivative(char letter)
{
    if (letter == 0) {
        letter = onlyVariable();
        if (letter == 0)
            return false;
    }
    if (letter == 'i' || letter == 'e')
        return false;

    const NestingGuard guard;
    if (guard.tooDeep()) {
        reset();
        return false;
    }
    // The result measures angles as the node it replaces did.
    const qint32 unit = angleUnit;
    const bool ruled = applyDerivativeRule(letter);
    angleUnit = unit;
    return ruled;
}

bool MExpression::applyDerivativeRule(char letter)
{
    switch (kind) {
    case Sum:
        differentiateSum(letter);
        return true;
    case Product:
        differentiateProduct(letter);
        return true;
    case Quotient:
        differentiateQuotient(letter);
        return true;
    case TermLeaf:
        differentiateTerm(letter);
        return true;
    case Power:
        differentiatePower(letter);
        return true;
    case Root:
        differentiateRoot(letter);
        return true;
    case Logarithm:
        differentiateLogarithm(letter);
        return true;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent:
        differentiateTrigFunction(letter);
        return true;
    case LeibnizDerivative:
        differentiateLeibniz(letter);
        return true;
    default:
        // Absolute values, content objects, limits, compositions, Lagrange derivatives, the
        // counting functions, vectors, norms and invalid nodes have no rule.
        reset();
        return false;
    }
}

bool MExpression::derivativeOf(char letter)
{
    return derivative(letter);
}

// ---- Sums, products, quotients, terms ----

// (c x^n ...)' -> n c x^(n-1) ...; a term without the letter -> 0
void MExpression::differentiateTerm(char letter)
{
    if (kind != TermLeaf)
        return;
    // The power rule reads one factor per symbol, so like factors are merged first.
    term.simplify();
    term.differentiate(letter, 0);
    markChanged();
}

// (a + b + ...)' -> a' + b' + ...; the last zero addend dropped, one addend left stands alone
void MExpression::differentiateSum(char letter)
{
    if (kind != Sum)
        return;
    for (MExpression* addend : children)
        addend->derivative(letter);
    markChanged();
    if (children.count() > 1) {
        for (int i = children.count() - 1; i >= 0; --i) {
            if (isNumberZero(*children.at(i))) {
                children.deleteAt(i);
                break;
            }
        }
    }
    if (children.count() == 1)
        hoistChild(0);
    else if (children.isEmpty())
        ExpressionRules::becomeInteger(*this, 0);
}

// (u*v)' -> u*v' + v*u' with v the rest of the product, so longer products unfold from the left
void MExpression::differentiateProduct(char letter)
{
    if (kind != Product)
        return;
    if (children.count() < 2) {
        // An empty product is 1; a one-factor product is its factor.
        if (children.isEmpty()) {
            ExpressionRules::becomeInteger(*this, 0);
            return;
        }
        hoistChild(0);
        derivative(letter);
        return;
    }
    const MExpression u(*children.at(0));
    MExpression v;
    if (children.count() == 2) {
        v = *children.at(1);
    } else {
        v = *this;
        v.children.deleteAt(0);
        v.markChanged();
    }
    MExpression uPrime(u);
    uPrime.derivative(letter);
    MExpression vPrime(v);
    vPrime.derivative(letter);

    MExpression first;
    MExpression second;
    multiplyTidy(first, u, vPrime);
    multiplyTidy(second, v, uPrime);
    MExpression result;
    addTidy(result, first, second);
    takeOver(result);
    markChanged();
}

// (N/D)' -> (D N' - N D')/D^2 with its short forms; a constant denominator gives N'/D
void MExpression::differentiateQuotient(char letter)
{
    if (kind != Quotient)
        return;
    if (children.count() != 2) {
        reset();
        return;
    }
    const MExpression numerator(*children.at(0));
    const MExpression denominator(*children.at(1));
    const bool numeratorVaries = containsLetter(numerator, letter);

    if (!containsLetter(denominator, letter)) {
        if (numeratorVaries) {
            MExpression numeratorPrime(numerator);
            numeratorPrime.derivative(letter);
            MExpression result = numeratorPrime / denominator;
            takeOver(result);
            markChanged();
        } else if (equalsNumber(denominator, 0)) {
            reset();
        } else {
            ExpressionRules::becomeInteger(*this, 0);
        }
        return;
    }

    if (rewriteQuotientAsPower(letter)) {
        derivative(letter);
        return;
    }

    MExpression numeratorPrime(numerator);
    numeratorPrime.derivative(letter);
    MExpression denominatorPrime(denominator);
    denominatorPrime.derivative(letter);
    const MExpression square = denominator ^ MExpression(2);

    MExpression top;
    if (numeratorVaries) {
        if (equalsNumber(numeratorPrime, 1))
            top = denominator - numerator * denominatorPrime;
        else if (equalsNumber(denominatorPrime, 1))
            top = denominator * numeratorPrime - numerator;
        else if (equalsNumber(denominatorPrime, -1))
            top = denominator * numeratorPrime + numerator;
        else
            top = denominator * numeratorPrime - numerator * denominatorPrime;
    } else {
        if (equalsNumber(numerator, 1))
            top = -denominatorPrime;
        else if (equalsNumber(numerator, -1))
            top = denominatorPrime;
        else if (equalsNumber(denominatorPrime, 1))
            top = -numerator;
        else
            top = (-numerator) * denominatorPrime;
    }
    MExpression result = top / square;
    takeOver(result);
    markChanged();
}

// N/(c x^n) -> (N x^(-n))/c, N/x^k -> N x^(-k), N/(c x^k) -> (N x^(-k))/c, for N without the
// letter: a negative power differentiates more simply than a quotient.
bool MExpression::rewriteQuotientAsPower(char letter)
{
    if (kind != Quotient || children.count() != 2 || containsLetter(*children.at(0), letter))
        return false;
    MExpression& numerator = *children.at(0);
    MExpression& denominator = *children.at(1);

    if (denominator.kind == TermLeaf) {
        const int n = denominator.term.exponentOf(letter);
        if (n == 0)
            return false;
        denominator.term.setExponent(letter, 0);
        denominator.markChanged();
        numerator *= MExpression(MTerm(letter, 1)) ^ MExpression(-n);
        markChanged();
        removeUnitFactor();
        return true;
    }

    if (isMovablePower(denominator)) {
        MExpression power(denominator);
        negateExponent(power);
        MExpression result(numerator);
        result *= power;
        takeOver(result);
        markChanged();
        return true;
    }

    if (denominator.kind == Product) {
        int powerIndex = -1;
        for (int i = 0; i < denominator.children.count(); ++i) {
            const MExpression& factor = *denominator.children.at(i);
            if (factor.isRealConstantLeaf())
                continue;
            if (powerIndex < 0 && isMovablePower(factor) && containsLetter(factor, letter)) {
                powerIndex = i;
                continue;
            }
            return false;
        }
        if (powerIndex < 0)
            return false;
        MExpression power(*denominator.children.at(powerIndex));
        denominator.children.deleteAt(powerIndex);
        if (denominator.children.count() == 1)
            denominator.hoistChild(0);
        denominator.markChanged();
        negateExponent(power);
        numerator *= power;
        markChanged();
        return true;
    }
    return false;
}
