// Algebra on single monomials for the expression engine: products, exact quotients, common
// factors, powers and roots, derivatives, numeric values and substitution.
#include "MTerm.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

// The imaginary unit as a term leaf.
MExpression imaginaryUnit()
{
    return MExpression(MTerm(MNumber(1, true)));
}

// s^exponent with the factor's subscript, coefficient 1.
MTerm powerOfFactor(const MVariable& factor, int exponent)
{
    MVariable power(factor);
    power.exponent = exponent;
    return MTerm(power);
}

// c *= other. Nearly all coefficients are integers whose product fits: that result is built as
// MNumber::multiply builds it (a nonzero product of an imaginary and a real factor imaginary,
// i * i = -1), without the call and the copies.
void multiplyCoefficient(MNumber& c, const MNumber& other)
{
    if (c.kind() == MNumber::KindInteger && other.kind() == MNumber::KindInteger) {
        qint64 product = qint64(c.integer()) * qint64(other.integer());
        if (c.isImaginary() && other.isImaginary())
            product = -product;
        if (product >= std::numeric_limits<qint32>::min() &&
            product <= std::numeric_limits<qint32>::max()) {
            c = MNumber(qint32(product), c.isImaginary() != other.isImaginary() && product != 0);
            return;
        }
    }
    c.multiplyBy(other);
}

} // namespace

// ---- Products ----

MTerm& MTerm::operator*=(const MTerm& other)
{
    if (m_coefficient.isZero() || other.m_coefficient.isZero()) {
        *this = MTerm();
        return *this;
    }
    multiplyCoefficient(m_coefficient, other.m_coefficient);
    if (other.m_variables.count() > 0) {
        // A number times a combined list without subscripts is that list as it stands: merging
        // would find nothing to merge and no subscript to simplify.
        if (m_variables.count() == 0 && other.m_variables.isCombined() &&
            !other.m_variables.hasSubscripts())
            m_variables = other.m_variables;
        else
            m_variables.multiplyBy(other.m_variables);
    }
    // The usual product: a nonzero integer and a combined list without a plain i, where
    // simplifying would only set the state.
    if (m_coefficient.kind() == MNumber::KindInteger && m_coefficient.integer() != 0 &&
        m_variables.isCombined()) {
        bool plainI = false;
        for (int i = 0; i < m_variables.count() && !plainI; ++i)
            plainI = m_variables.at(i).symbol == 'i' && !m_variables.at(i).subscript();
        if (!plainI) {
            m_state = Simplified;
            m_extentValid = 0;
            return *this;
        }
    }
    markChanged();
    simplify(kSimplifySimplest);
    return *this;
}

MTerm MTerm::operator*(const MTerm& other) const
{
    MTerm product(*this);
    product.m_coefficient.multiplyBy(other.m_coefficient);
    product.m_variables.multiplyBy(other.m_variables);
    product.markChanged();
    product.simplify(kSimplifySimplest);
    return product;
}

// ---- Quotients and common factors ----

// a/b: coefficients to lowest terms as a ratio, common factors cancelled. A term that was
// simplified stays so (both steps keep a reduced coefficient and a combined list).
void reduceTermRatio(MTerm& a, MTerm& b)
{
    reduceRatio(a.m_coefficient, b.m_coefficient);
    cancelCommonFactors(a.m_variables, b.m_variables);
    a.m_extentValid = 0;
    b.m_extentValid = 0;
    a.simplify(kSimplifySimplest);
    b.simplify(kSimplifySimplest);
}

bool variablesDivide(const MTerm& a, const MTerm& b)
{
    MVariableList numerator(a.m_variables);
    MVariableList denominator(b.m_variables);
    cancelCommonFactors(numerator, denominator);
    return denominator.count() == 0;
}

namespace {

// t simplified: t itself when it already is (simplifying a copy would change nothing), else a
// simplified copy kept in storage.
const MTerm& simplifiedForm(const MTerm& t, MTerm& storage)
{
    if (t.isSimplified())
        return t;
    storage = t;
    storage.simplify(kSimplifySimplest);
    return storage;
}

// out = a / b: coefficient quotient (a zero divisor gives the invalid kind) and a's factors with
// b's cancelled; simplified.
MTerm quotientOf(const MTerm& a, const MTerm& b)
{
    MTerm copyOfA;
    MTerm copyOfB;
    const MTerm& numerator = simplifiedForm(a, copyOfA);
    const MTerm& denominator = simplifiedForm(b, copyOfB);
    MTerm quotient(numerator.coefficient().divide(denominator.coefficient()));
    MVariableList factors(numerator.variables());
    MVariableList divisor(denominator.variables());
    cancelCommonFactors(factors, divisor);
    for (int i = 0; i < factors.count(); ++i)
        quotient.setFactor(factors.factorAt(i));
    quotient.setSimplified(0);
    quotient.simplify(kSimplifySimplest);
    return quotient;
}

} // namespace

bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!variablesDivide(a, b))
        return false;
    out = quotientOf(a, b);
    return true;
}

namespace {

// t == MTerm(1) || t == MTerm(-1). The callers' denominators are simplified with combined
// factors, and those are read in place instead of being compared with two new terms.
bool isUnitOrMinusUnit(const MTerm& t)
{
    if (!t.isSimplified() || !t.variables().isCombined())
        return t == MTerm(1) || t == MTerm(-1);
    if (t.variables().count() != 0)
        return false;
    const MNumber& c = t.coefficient();
    if (c.kind() == MNumber::KindInteger)
        return c.isReal() && (c.integer() == 1 || c.integer() == -1);
    return c.isEqual(MNumber(1)) || c.isEqual(MNumber(-1));
}

// Whether the ratio numerator / denominator, reduced and simplified, is a term: the denominator
// is 1 or -1, or a number beside a decimal.
bool isReducedRatioTerm(const MTerm& numerator, const MTerm& denominator)
{
    if (isUnitOrMinusUnit(denominator))
        return true;
    const bool anyDecimal = numerator.coefficient().kind() == MNumber::KindDecimal ||
                            denominator.coefficient().kind() == MNumber::KindDecimal;
    return anyDecimal && denominator.variables().count() == 0;
}

} // namespace

bool quotientIsTerm(const MTerm& a, const MTerm& b)
{
    MTerm numerator(a);
    MTerm denominator(b);
    reduceRatio(numerator.m_coefficient, denominator.m_coefficient);
    cancelCommonFactors(numerator.m_variables, denominator.m_variables);
    numerator.simplify(kSimplifySimplest);
    denominator.simplify(kSimplifySimplest);
    return isReducedRatioTerm(numerator, denominator);
}

bool divideIfTerm(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!a.isSimplified() || !b.isSimplified()) {
        if (!quotientIsTerm(a, b))
            return false;
        out = quotientOf(a, b);
        return true;
    }
    // Both simplified: the test and the quotient cancel the same two lists, so the test's
    // cancelled factors are the quotient's (and simplifying either term changes nothing). Only
    // the coefficients and lists are worked on; cancelling leaves both lists combined.
    MNumber numeratorNumber(a.m_coefficient);
    MNumber denominatorNumber(b.m_coefficient);
    MVariableList factors(a.m_variables);
    MVariableList divisor(b.m_variables);
    reduceRatio(numeratorNumber, denominatorNumber);
    cancelCommonFactors(factors, divisor);
    if (divisor.count() != 0)
        return false;
    const bool unit =
        denominatorNumber.kind() == MNumber::KindInteger
            ? denominatorNumber.isReal() &&
                  (denominatorNumber.integer() == 1 || denominatorNumber.integer() == -1)
            : denominatorNumber.isEqual(MNumber(1)) || denominatorNumber.isEqual(MNumber(-1));
    if (!unit && numeratorNumber.kind() != MNumber::KindDecimal &&
        denominatorNumber.kind() != MNumber::KindDecimal)
        return false;
    MTerm quotient(a.m_coefficient.divide(b.m_coefficient));
    if (factors.hasSubscripts()) {
        // Setting a factor combines the list, which simplifies the subscripts of the new copies.
        for (int i = 0; i < factors.count(); ++i)
            quotient.setFactor(factors.factorAt(i));
    } else {
        // Cancelling left distinct factors with nonzero exponents: setting them one by one
        // would append each in turn.
        quotient.m_variables = std::move(factors);
    }
    quotient.setSimplified(0);
    quotient.simplify(kSimplifySimplest);
    out = std::move(quotient);
    return true;
}

namespace {

// A simplified term with a real nonzero integer coefficient (not -2^31) and combined letters
// without subscripts at positive powers, the imaginary unit's letter not among them.
bool isPlainIntegerTerm(const MTerm& t)
{
    if (!t.isSimplified())
        return false;
    const MNumber& c = t.coefficient();
    if (c.kind() != MNumber::KindInteger || c.isImaginary() || c.integer() == 0 ||
        c.integer() == std::numeric_limits<qint32>::min())
        return false;
    const MVariableList& letters = t.variables();
    if (!letters.isCombined())
        return false;
    for (int i = 0; i < letters.count(); ++i) {
        const MVariable& factor = letters.at(i);
        if (factor.subscript() || factor.exponent <= 0 || factor.symbol == 'i')
            return false;
    }
    return true;
}

} // namespace

// What reducing a against b cancels from a: 6x^2y, 4xz -> 2x; -6x, 4 -> 2; 5, 7 -> 1.
MTerm commonFactor(const MTerm& a, const MTerm& b)
{
    MTerm result(1);
    if (isPlainIntegerTerm(a) && isPlainIntegerTerm(b)) {
        // Reducing two such terms leaves a / g : b / g (the sign on a when b / g < 0) and each
        // shared letter at its larger power less the smaller. Dividing a by that reduced a is
        // then always a term: a's coefficient over the reduced one, and a's shared letters, in
        // a's order, at the smaller of the two powers. Built the way that quotient is built.
        const qint32 ai = a.m_coefficient.integer();
        const qint32 bi = b.m_coefficient.integer();
        const int common = greatestCommonDivisor(ai, bi);
        const qint32 reducedA = bi / common < 0 ? -(ai / common) : ai / common;
        MTerm quotient(a.m_coefficient.divide(MNumber(reducedA)));
        MVariableList factors(a.m_variables);
        for (int i = factors.count() - 1; i >= 0; --i) {
            const MVariable& factor = factors.at(i);
            int exponentInB = 0;
            for (int j = 0; j < b.m_variables.count(); ++j) {
                if (b.m_variables.at(j).symbol == factor.symbol) {
                    exponentInB = b.m_variables.at(j).exponent;
                    break;
                }
            }
            if (exponentInB < factor.exponent)
                factors.setExponent(factor.symbol, exponentInB);
        }
        quotient.m_variables = std::move(factors);
        quotient.setSimplified(0);
        quotient.simplify(kSimplifySimplest);
        result = std::move(quotient);
    } else {
        MTerm reducedA(a);
        MTerm reducedB(b);
        reduceTermRatio(reducedA, reducedB);
        divideIfTerm(a, reducedA, result);
    }
    if (result.coefficient().isLess(MNumber(0))) {
        MNumber positive = result.coefficient();
        positive.multiplyBy(MNumber(-1));
        const bool wasSimplified = result.isSimplified();
        result.setCoefficient(positive);
        result.setSimplified(wasSimplified ? 1 : 0);
    }
    return result;
}

// term / base^k for the largest k: the factor bound min(term exp / base exp), the coefficient
// bound (how often |base| divides |term|, or log|term| / log|base| for decimals), then k fitted
// to the powers of i.
int extractPower(MTerm& term, MTerm base)
{
    term.simplify(kSimplifySimplest);
    base.simplify(kSimplifySimplest);
    const MVariableList& termFactors = term.m_variables;
    const MVariableList& baseFactors = base.m_variables;

    int factorBound = -1;
    if (termFactors.count() == 0) {
        if (baseFactors.count() > 0)
            return 0;
    } else if (baseFactors.count() > 0) {
        for (int i = 0; i < baseFactors.count(); ++i) {
            const MVariable baseFactor = baseFactors.factorAt(i);
            int index = -1;
            if (!termFactors.indexOf(baseFactor, index))
                return 0;
            const int termExponent = termFactors.factorAt(index).exponent;
            // A base power that is not positive cannot be divided out a whole number of times.
            if (baseFactor.exponent <= 0 || termExponent <= 0)
                return 0;
            const int t = termExponent / baseFactor.exponent;
            if (t < 1)
                return 0;
            if (factorBound < 0 || t < factorBound)
                factorBound = t;
        }
    }

    int coefficientBound = -1;
    const MNumber& termNumber = term.m_coefficient;
    const MNumber& baseNumber = base.m_coefficient;
    if (termNumber.kind() == MNumber::KindInteger && baseNumber.kind() == MNumber::KindInteger) {
        const qint64 a = std::llabs(qint64(baseNumber.integer()));
        qint64 b = std::llabs(qint64(termNumber.integer()));
        if (b < a)
            return 0;
        if (a >= 2) {
            if (b % a != 0)
                return 0;
            int count = 0;
            while (b != 0 && b % a == 0 && (factorBound < 0 || count < factorBound)) {
                b /= a;
                ++count;
            }
            if (count == 0)
                return 0;
            coefficientBound = count;
        }
    } else if (termNumber.kind() == MNumber::KindDecimal &&
               baseNumber.kind() == MNumber::KindDecimal) {
        const double x = std::fabs(baseNumber.toDouble());
        const double y = std::fabs(termNumber.toDouble());
        if (almostEqual(y, x, 4))
            coefficientBound = 1;
        else if (almostEqual(y, x * x, 4))
            coefficientBound = 2;
        else if (almostEqual(y, x * x * x, 4))
            coefficientBound = 3;
        else {
            const double ratio = std::log(y) / std::log(x);
            if (!std::isfinite(ratio) || !isNearlyInteger(ratio, 400))
                return 0;
            coefficientBound = roundToInt(ratio);
            // A term smaller than the base holds no positive power of it.
            if (coefficientBound < 1)
                return 0;
        }
    }

    int k;
    if (factorBound < 0 && coefficientBound < 0)
        return 0;
    if (factorBound < 0)
        k = coefficientBound;
    else if (coefficientBound < 0)
        k = factorBound;
    else
        k = qMin(factorBound, coefficientBound);

    bool imaginaryRest = termNumber.isImaginary();
    if (baseNumber.isImaginary() && termNumber.isReal()) {
        k -= k % 4;
        if (k < 1)
            return 0;
    } else if (baseNumber.isImaginary() && termNumber.isImaginary()) {
        // i^k with k = 1 (mod 4) is i, which cancels the term's own i.
        k -= (k - 1) % 4;
        imaginaryRest = false;
    }

    for (int i = 0; i < baseFactors.count(); ++i) {
        MVariable factor = baseFactors.factorAt(i);
        int index = -1;
        if (!termFactors.indexOf(factor, index))
            continue;
        factor.exponent = termFactors.factorAt(index).exponent - factor.exponent * k;
        term.m_variables.setFactor(factor);
    }

    const double quotient = termNumber.toDouble() / std::pow(baseNumber.toDouble(), k);
    term.m_coefficient = MNumber(quotient, imaginaryRest);
    term.markChanged();
    term.simplify(kSimplifySimplest);
    return k;
}

// ---- Powers ----

// this = base^(g/f) with one ratio g/f shared by every factor and, for coefficients other than
// 1, log(this) / log(base) equal to it.
bool MTerm::isPowerOf(const MTerm& base, MExpression& exponent) const
{
    if (isImaginary() || base.isImaginary())
        return false;
    MTerm self(*this);
    MTerm root(base);
    self.simplify(kSimplifySimplest);
    root.simplify(kSimplifySimplest);
    if (self.m_variables.count() != root.m_variables.count())
        return false;

    MNumber ratio(1);
    for (int i = 0; i < root.m_variables.count(); ++i) {
        MVariable factor = root.m_variables.factorAt(i);
        const int f = factor.exponent;
        const int g = self.m_variables.exponentOf(factor);
        if (f == 0 || g == 0)
            return false;
        MNumber thisRatio(qint32(g), qint32(f), false, false);
        thisRatio.reduce();
        if (i == 0)
            ratio = thisRatio;
        else if (!ratio.isEqual(thisRatio))
            return false;
    }

    const bool selfOne = self.m_coefficient.isEqual(MNumber(1));
    const bool baseOne = root.m_coefficient.isEqual(MNumber(1));
    if (selfOne != baseOne)
        return false;
    if (!selfOne) {
        const double logRatio =
            std::log(self.m_coefficient.toDouble()) / std::log(root.m_coefficient.toDouble());
        if (!almostEqual(logRatio, ratio.toDouble(), 4))
            return false;
    }
    ratio.reduce();
    exponent = MExpression(ratio);
    exponent.simplify(kSimplifyExpand);
    return true;
}

// c^n * i^n * s1^(k1 n) * ... as an unsimplified product.
MExpression MTerm::raisedTo(const MExpression& exponent) const
{
    MExpression result(1);
    if (!m_coefficient.isEqual(MNumber(1))) {
        MNumber real(m_coefficient);
        real.clearImaginary();
        result = MExpression(MTerm(real)) ^ exponent;
    }
    if (isImaginary())
        result *= imaginaryUnit() ^ exponent;
    const MVariableList& factors = combined();
    for (int i = 0; i < factors.count(); ++i) {
        const MVariable factor = factors.factorAt(i);
        result *=
            MExpression(powerOfFactor(factor, 1)) ^ (MExpression(int(factor.exponent)) * exponent);
    }
    return result;
}

bool MTerm::takeExponent(MExpression& out)
{
    if (!m_coefficient.isEqual(MNumber(1)) || combined().count() != 1)
        return false;
    MVariable factor = m_variables.factorAt(0);
    if (factor.exponent == 1)
        return false;
    out = MExpression(int(factor.exponent));
    factor.exponent = 1;
    m_variables.setFactor(factor);
    m_extentValid = 0;
    return true;
}

// ---- Roots ----

bool MTerm::variableRoot(int n, MTerm& out) const
{
    out = MTerm(1);
    const bool whole = combined().rootOf(n, out.m_variables);
    out.markChanged();
    return whole;
}

bool MTerm::canExtractRoot(int n) const
{
    return m_coefficient.canExtractRoot(n) || combined().canExtractRoot(n);
}

// root(n, c s^g) = co * s^(g div n) * root(n, ci * s^(g mod n)); a negative radicand moves i
// (square root with no odd power of a letter left inside) or -1 (odd root) outside, or keeps -1
// inside (other even roots, and square roots that keep an odd power of a letter). Odd powers
// taken out of an even root get an absolute value while the ninth option asks for it.
void MTerm::extractRoot(int n, MExpression& outside, MExpression& inside,
                        MSimplifyOptions* options) const
{
    if (n < 1) {
        outside = MExpression(1);
        inside = MExpression(*this);
        return;
    }
    MTerm self(*this);
    self.simplify(kSimplifySimplest);

    MNumber c(self.m_coefficient);
    c.clearImaginary();
    const bool negative = c.isLess(MNumber(0));
    if (negative)
        c.negate();
    MNumber co;
    MNumber ci;
    c.extractRoot(n, co, ci);
    if (self.m_coefficient.isImaginary())
        ci.setImaginary();
    outside = MExpression(MTerm(co));
    inside = MExpression(MTerm(ci));

    const MVariableList& factors = self.m_variables;
    // sqrt(-c s^2k) = i sqrt(c) |s^k| holds for every real s, but sqrt(-c s) = i sqrt(c s) only for
    // s >= 0 (s = -4: sqrt(4) = 2, i sqrt(-4) = -2): while an odd power of a letter stays under
    // the root the sign there is unknown, so the -1 stays with it, as for the other even roots.
    bool signUnknownInside = false;
    for (int i = 0; i < factors.count(); ++i) {
        const int g = factors.factorAt(i).exponent;
        if ((g > 0 ? g % n : g) % 2 != 0)
            signUnknownInside = true;
    }
    if (negative) {
        if (n == 2 && !signUnknownInside)
            outside *= imaginaryUnit();
        else if (n % 2 == 0)
            inside *= MExpression(-1);
        else
            outside *= MExpression(-1);
    }

    const bool absoluteValues = options == nullptr || options->option(8) != 0;
    for (int i = 0; i < factors.count(); ++i) {
        const MVariable factor = factors.factorAt(i);
        const int g = factor.exponent;
        // A negative power stays whole under the root: truncating division would lose part of it.
        const int h = g > 0 ? g / n : 0;
        const int r = g > 0 ? g % n : g;
        if (h > 0) {
            const MExpression front(powerOfFactor(factor, h));
            if (h % 2 == 1 && n % 2 == 0 && absoluteValues) {
                MExpression absolute;
                makeAbsoluteValue(absolute, front);
                outside *= absolute;
            } else {
                outside *= front;
            }
        }
        if (r != 0)
            inside *= MExpression(powerOfFactor(factor, r));
    }
}

// The radicand m * completed factors with m the product of p^(n - e mod n) over the prime powers
// p^e of |c|; terms without an integer coefficient complete by their own (n-1)-th power.
MExpression MTerm::rootCompletion(int n) const
{
    const MExpression fallback = MExpression(*this) ^ MExpression(n - 1);
    if (m_coefficient.kind() != MNumber::KindInteger || isImaginary())
        return fallback;
    if (n < 1)
        return MExpression(1);

    qint64 rest = std::llabs(qint64(m_coefficient.integer()));
    qint64 m = 1;
    const qint64 limit = std::numeric_limits<qint32>::max();
    bool fits = true;
    auto multiplyPower = [&](qint64 prime, int times) {
        for (int j = 0; j < times && fits; ++j) {
            m *= prime;
            if (m > limit)
                fits = false;
        }
    };
    // Trial division up to the square root: what is left above 1 is one more prime.
    for (int p = 2; fits && rest > 1 && qint64(p) * p <= rest; p = nextPrime(p)) {
        int e = 0;
        while (rest % p == 0) {
            rest /= p;
            ++e;
        }
        if (e > 0)
            multiplyPower(p, n - e % n);
    }
    if (fits && rest > 1)
        multiplyPower(rest, n - (1 % n));
    // A completion beyond 32 bits cannot be a coefficient; the term's own power completes too.
    if (!fits)
        return fallback;

    MTerm completion(static_cast<int>(m));
    const MVariableList factors = combined().rootCompletion(n);
    for (int i = 0; i < factors.count(); ++i)
        completion.m_variables.append(factors.factorAt(i));
    completion.markChanged();
    return MExpression(completion);
}

// ---- Calculus, values, substitution ----

void MTerm::differentiate(char symbol, int mode)
{
    m_extentValid = 0;
    const int p = plainExponent(symbol);
    if (p == 0) {
        if (mode < 301 || mode >= 400) {
            *this = MTerm();
        } else {
            const int value = randomInt(-10, 10, true);
            *this = MTerm(MNumber(double(value)));
            m_state = Simplified;
        }
        m_extentValid = 0;
        return;
    }

    int newExponent = p - 1;
    if (mode == 301 || (mode >= 305 && mode < 400))
        newExponent = p;
    else if (mode == 302)
        newExponent = 1;

    if (mode >= 305 && mode < 400)
        m_coefficient = MNumber(double(randomInt(-10, 10, true)));
    else if (mode == 304)
        m_coefficient.multiplyBy(MNumber(qint32(p - 1)));
    else if (mode != 303)
        m_coefficient.multiplyBy(MNumber(qint32(p)));

    m_variables.setExponent(symbol, newExponent);
    markChanged();
    if (mode == 304)
        simplify(kSimplifyExpand);
}

// c * e^a * pi^b * value^k. A factor other than e, pi and the given variable has no value, so the
// term has none either.
bool MTerm::evaluate(double& out, char variable, double value) const
{
    // A finished number without factors, the drawn numbers the generators ask about, is its
    // coefficient: every factor below would be 1.
    if (m_variables.count() == 0 && m_state == Simplified && m_variables.isCombined()) {
        if (!m_coefficient.isValid() || m_coefficient.isImaginary())
            return false;
        out = m_coefficient.toDouble();
        return true;
    }
    // Simplifying a simplified term whose factors are combined changes nothing, and combining
    // them again neither: such a term, nearly every one asked, is read in place.
    std::optional<MTerm> simplifiedCopy;
    if (m_state != Simplified || !m_variables.isCombined()) {
        simplifiedCopy.emplace(*this);
        simplifiedCopy->simplify(kSimplifySimplest);
    }
    const MTerm& self = simplifiedCopy ? *simplifiedCopy : *this;
    if (!self.m_coefficient.isValid() || self.m_coefficient.isImaginary())
        return false;
    const int eExponent = self.plainExponent('e');
    const int piExponent = self.plainExponent(SymbolPi);
    const double eValue = eExponent != 0 ? std::exp(double(eExponent)) : 1.0;
    const double piValue = piExponent != 0 ? std::pow(kPi, piExponent) : 1.0;
    const int others = self.m_variables.variableCount(1, 1);
    double variableValue = 1.0;
    if (variable != 0) {
        const int k = self.plainExponent(variable);
        if (others > 1 || (others == 1 && k == 0))
            return false;
        if (k != 0)
            variableValue = std::pow(value, k);
    } else if (others > 0) {
        return false;
    }
    out = self.m_coefficient.toDouble() * eValue * piValue * variableValue;
    return true;
}

// rest * value^d with rest the term without the symbol; the value alone (or its power) when the
// rest is 1 and dropUnit is set. For 'i', an imaginary term gives up its i to the value.
MExpression MTerm::substitute(char symbol, const MExpression& value, int dropUnit) const
{
    MTerm copy(*this);
    if (copy.m_variables.hasSubscripts())
        copy.m_variables.substituteInSubscripts(symbol, value, 1);
    const int d = plainExponent(symbol);
    if (d != 0) {
        copy.m_variables.setExponent(symbol, 0);
        copy.markChanged();
        const bool one = copy == MTerm(1);
        if (d == 1)
            return one && dropUnit ? value : MExpression(copy) * value;
        // Powers other than 1, negative ones included, keep their exponent on the value.
        const MExpression power = value ^ MExpression(d);
        return one && dropUnit ? power : MExpression(copy) * power;
    }
    if (symbol == 'i') {
        copy.simplify(kSimplifySimplest);
        if (copy.m_coefficient.isImaginary()) {
            copy.m_coefficient.clearImaginary();
            copy.markChanged();
            if (dropUnit && copy == MTerm(1))
                return value;
            return MExpression(copy) * value;
        }
    }
    return MExpression(copy);
}

MTerm MTerm::constantPart(int dropPi, int dropE) const
{
    MTerm part(*this);
    const int piExponent = plainExponent(SymbolPi);
    const int eExponent = plainExponent('e');
    part.m_variables.clear();
    if (!dropPi && piExponent > 0)
        part.m_variables.append(MVariable(SymbolPi, piExponent));
    if (!dropE && eExponent > 0)
        part.m_variables.append(MVariable('e', eExponent));
    part.m_extentValid = 0;
    return part;
}

MTerm MTerm::variablePart(int dropE, int dropPi) const
{
    MTerm part(*this);
    part.m_coefficient = MNumber(1);
    if (dropE)
        part.m_variables.setExponent('e', 0);
    if (dropPi)
        part.m_variables.setExponent(SymbolPi, 0);
    part.m_extentValid = 0;
    return part;
}
