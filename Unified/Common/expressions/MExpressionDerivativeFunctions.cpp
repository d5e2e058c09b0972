// The derivative rules of powers, roots, logarithms, the trigonometric and inverse trigonometric
// functions and Leibniz derivatives, and the builders of the function nodes they write. The chain
// rule multiplies by u', the derivative of a copy of the inner expression u taken through the
// entry (MExpressionDerivative.cpp). Results are left not simplified.

#include "MExpression.h"
#include "MExpressionDerivativeSupport.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"

using namespace DerivativeSupport;

namespace {

bool isLetterE(const MExpression& node)
{
    return node.isEqual(MExpression("e"));
}

// A logarithm's part varies when it holds a variable other than e and pi.
bool varies(const MExpression& node)
{
    return !node.variableLetters().isEmpty();
}

MExpression naturalLog(const MExpression& argument)
{
    MExpression out;
    makeNaturalLogarithm(out, argument);
    return out;
}

MExpression function(int kind, const MExpression& argument)
{
    MExpression out;
    makeFunctionNode(out, kind, argument);
    return out;
}

MExpression squareRoot(const MExpression& radicand)
{
    MExpression out;
    makeSquareRoot(out, radicand);
    return out;
}

bool isOddInteger(const MExpression& node)
{
    int n = 0;
    return node.getInteger(n) && n % 2 != 0;
}

// root(n, r^p) = r^(p/n) for every r where the root has a value when n is odd or p is a rational
// m/q with m odd (r^p then has the sign of r, or needs r >= 0). An even m breaks it:
// root(2, x^2) = |x|, while x^(2/2) = x.
bool splitKeepsValue(const MExpression& index, const MExpression& p)
{
    if (isOddInteger(index))
        return true;
    MExpression rational(p);
    rational.simplify(kSimplifyExpand);
    if (!rational.toRationalNumber())
        return false;
    return isOddInteger(rational.kind == MExpression::Quotient ? *rational.children.at(0)
                                                               : rational);
}

} // namespace

// ---- Builders ----

MExpression& makeSine(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Sine, argument);
}

MExpression& makeCosine(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Cosine, argument);
}

MExpression& makeTangent(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Tangent, argument);
}

MExpression& makeSecant(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Secant, argument);
}

MExpression& makeCosecant(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Cosecant, argument);
}

MExpression& makeCotangent(MExpression& out, const MExpression& argument)
{
    return makeFunctionNode(out, MExpression::Cotangent, argument);
}

MExpression& makeLogarithm(MExpression& out, const MExpression& base, const MExpression& argument)
{
    MExpression node(MExpression::Logarithm, new MExpression(base), new MExpression(argument));
    node.markChanged();
    out = std::move(node);
    return out;
}

MExpression& makeNaturalLogarithm(MExpression& out, const MExpression& argument)
{
    return makeLogarithm(out, MExpression("e"), argument);
}

// ---- Powers and roots ----

// (u^v)' -> v u^(v-1) u'           constant v
//        -> u^v ln(u) v'           constant u (u^v v' for u = e)
//        -> u^v (v' ln(u) + v u'/u) otherwise
void MExpression::differentiatePower(char letter)
{
    if (kind != Power)
        return;
    if (children.count() != 2) {
        reset();
        return;
    }
    const MExpression base(*children.at(0));
    const MExpression exponent(*children.at(1));
    // A constant power: its derivative is 0 even where v u^(v-1) has no value (0^(1/2)).
    if (!containsLetter(base, letter) && !containsLetter(exponent, letter)) {
        ExpressionRules::becomeInteger(*this, 0);
        return;
    }
    MExpression basePrime(base);
    basePrime.derivative(letter);
    MExpression exponentPrime(exponent);
    exponentPrime.derivative(letter);

    MExpression result;
    const bool constantBase = equalsNumber(basePrime, 0);
    if (constantBase && (equalsNumber(exponentPrime, 0) || equalsNumber(base, 0))) {
        // A constant, or 0^v, which is 0 wherever it has a value; ln(0) would make it undefined.
        ExpressionRules::becomeInteger(*this, 0);
        return;
    }
    if (equalsNumber(exponentPrime, 0)) {
        MExpression lowered = exponent - MExpression(1);
        lowered.simplifyNode();
        MExpression power;
        powerTidy(power, base, lowered);
        MExpression scaled;
        multiplyTidy(scaled, exponent, power);
        multiplyTidy(result, scaled, basePrime);
    } else if (constantBase) {
        result = *this;
        if (!isLetterE(base))
            result *= naturalLog(base);
        result *= exponentPrime;
    } else {
        const MExpression second =
            equalsNumber(basePrime, 1) ? exponent / base : (exponent * basePrime) / base;
        result = MExpression(*this) * (exponentPrime * naturalLog(base) + second);
    }
    takeOver(result);
    markChanged();
}

// root(n, r^p)' -> (r^(p/n))', through the power rule
void MExpression::differentiateRoot(char letter)
{
    if (kind != Root)
        return;
    if (children.count() != 2) {
        reset();
        return;
    }
    const MExpression index(*children.at(0));
    const MExpression radicand(*children.at(1));
    if (!containsLetter(index, letter) && !containsLetter(radicand, letter)) {
        ExpressionRules::becomeInteger(*this, 0);
        return;
    }
    MExpression base(radicand);
    MExpression p;
    if (!base.splitBaseAndExponent(p)) {
        p = MExpression(1);
    } else if (!splitKeepsValue(index, p)) {
        base = radicand;
        p = MExpression(1);
    }
    MExpression exponent = p / index;
    exponent.flattenTree();
    MExpression power = base ^ exponent;
    power.flattenTree();
    takeOver(power);
    markChanged();
    if (kind == Power)
        differentiatePower(letter);
    else
        derivative(letter);
}

// c x^k -> x with exponent k (for c = 1, one variable, k != 1); u^v -> u with exponent v
bool MExpression::splitBaseAndExponent(MExpression& exponent)
{
    if (kind == TermLeaf) {
        if (term.variableCount(0, 0) != 1 || !term.takeExponent(exponent))
            return false;
        markChanged();
        return true;
    }
    if (kind == Power && children.count() == 2) {
        MExpression power(*children.at(1));
        exponent = std::move(power);
        hoistChild(0);
        markChanged();
        return true;
    }
    return false;
}

// ---- Logarithms ----

// (log_b a)' -> a'/(a ln b)                       constant b (a'/a for b = e)
//            -> (-b') ln a / (b (ln b)^2)         constant a
//            -> (a' ln b / a - b' ln a / b)/(ln b)^2 otherwise
void MExpression::differentiateLogarithm(char letter)
{
    if (kind != Logarithm)
        return;
    if (children.count() != 2) {
        reset();
        return;
    }
    const MExpression base(*children.at(0));
    const MExpression argument(*children.at(1));
    MExpression basePrime(base);
    basePrime.derivative(letter);
    MExpression argumentPrime(argument);
    argumentPrime.derivative(letter);

    const bool baseVaries = varies(base);
    const bool argumentVaries = varies(argument);
    MExpression result;
    if (!baseVaries && argumentVaries) {
        const MExpression denominator = isLetterE(base) ? argument : argument * naturalLog(base);
        result = (MExpression(1) / denominator) * argumentPrime;
    } else if (baseVaries && !argumentVaries) {
        result =
            ((-basePrime) * naturalLog(argument)) / (base * (naturalLog(base) ^ MExpression(2)));
    } else {
        result = ((argumentPrime * naturalLog(base)) / argument -
                  (basePrime * naturalLog(argument)) / base) /
                 (naturalLog(base) ^ MExpression(2));
    }
    takeOver(result);
    markChanged();
}

// ---- Trigonometric functions ----

// f(u)' -> f'(u) u' with the factors f' of the table below
void MExpression::differentiateTrigFunction(char letter)
{
    if (children.count() != 1) {
        reset();
        return;
    }
    const MExpression u(*children.at(0));
    // A constant argument makes a constant; the chain rule's factor would be undefined where the
    // argument sits on the edge of the domain (arccos 1: -1/sqrt(0) * 0).
    if (!containsLetter(u, letter)) {
        ExpressionRules::becomeInteger(*this, 0);
        return;
    }
    MExpression uPrime(u);
    uPrime.derivative(letter);
    // An argument that only looks variable (arccos(x/x)) is constant too. Only the inverse
    // functions ask: their factor has no value on the edge of their domain, where the others'
    // factors are defined wherever the function is.
    if (kind >= ArcSine && equalsNumber(uPrime, 0)) {
        ExpressionRules::becomeInteger(*this, 0);
        return;
    }
    const MExpression square = u ^ MExpression(2);

    MExpression factor;
    switch (kind) {
    case Sine: // cos u
        factor = function(Cosine, u);
        break;
    case Cosine: // -sin u
        factor = -function(Sine, u);
        break;
    case Tangent: // sec^2 u
        factor = function(Secant, u) ^ MExpression(2);
        break;
    case Secant: // sec u tan u
        factor = MExpression(*this) * function(Tangent, u);
        break;
    case Cosecant: // -csc u cot u
        factor = (-MExpression(*this)) * function(Cotangent, u);
        break;
    case Cotangent: // -csc^2 u
        factor = -(function(Cosecant, u) ^ MExpression(2));
        break;
    case ArcSine: // 1/sqrt(1 - u^2)
        factor = MExpression(1) / squareRoot(MExpression(1) - square);
        break;
    case ArcCosine: // -1/sqrt(1 - u^2)
        factor = MExpression(-1) / squareRoot(MExpression(1) - square);
        break;
    case ArcTangent: // 1/(u^2 + 1)
        factor = MExpression(1) / (square + MExpression(1));
        break;
    case ArcSecant:   // 1/(|u| sqrt(u^2 - 1))
    case ArcCosecant: // -1/(|u| sqrt(u^2 - 1))
    {
        MExpression bars;
        makeAbsoluteValue(bars, u);
        factor =
            MExpression(kind == ArcSecant ? 1 : -1) / (bars * squareRoot(square - MExpression(1)));
        break;
    }
    case ArcCotangent: // -1/(u^2 + 1)
        factor = MExpression(-1) / (square + MExpression(1));
        break;
    default:
        reset();
        return;
    }
    MExpression result = factor * uPrime;
    // The new function nodes measure angles as the node they came from does.
    result.setDisplayOption(angleUnit);
    takeOver(result);
    markChanged();
}

// ---- Leibniz derivatives ----

// d/dx (d^n/dx^n f) -> d^(n+1)/dx^(n+1) f; with respect to another letter it stays as it is
void MExpression::differentiateLeibniz(char letter)
{
    if (kind != LeibnizDerivative || children.count() != 3)
        return;
    if (!children.at(2)->isEqual(MExpression(MTerm(letter, 1))))
        return;
    *children.at(0) += MExpression(1);
    markChanged();
}
