// Sums, products, quotients, ratios and factor pairs of MNumber.
//
// Each operation dispatches on the two kinds: D decimal, F fraction or mixed number (nX / dX),
// I integer. A D operand makes the result a decimal; otherwise the exact result is formed in
// 64 bits and turned back into a 32-bit fraction or integer when it fits, into a decimal when it
// does not. Every result is reduced.

#include "MNumber.h"

#include "MNumberDetail.h"
#include "NumericHelpers.h"

#include <limits>

using namespace MNumberDetail;

namespace {

enum class Shape
{
    Decimal,
    Fraction,
    Integer,
    Invalid
};

Shape shapeOf(const MNumber& x)
{
    switch (x.kind()) {
    case MNumber::KindDecimal:
        return Shape::Decimal;
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        return Shape::Fraction;
    case MNumber::KindInteger:
        return Shape::Integer;
    default:
        return Shape::Invalid;
    }
}

// Numerator and denominator of an exact operand (an integer is v / 1).
qint64 numeratorOf(const MNumber& x)
{
    return x.kind() == MNumber::KindInteger ? qint64(x.integer()) : qint64(x.numerator());
}

qint64 denominatorOf(const MNumber& x)
{
    return x.kind() == MNumber::KindInteger ? 1 : qint64(x.denominator());
}

// Products of two 32-bit values fit 63 bits, but the sum of two of them can reach 2^63 when
// unreduced denominators of -2^31 take part.
bool sumFits(qint64 a, qint64 b)
{
    if (b > 0)
        return a <= std::numeric_limits<qint64>::max() - b;
    return a >= std::numeric_limits<qint64>::min() - b;
}

// A ratio of two decimals (or an integer and a decimal) near a whole number other than 0: 1 : 3e13
// is nearly 0 : 1 by the tolerance, but a nonzero part never becomes 0.
bool isNearlyWholeRatio(double ratio)
{
    return isNearlyInteger(ratio, 400) && roundToInt(ratio) != 0;
}

} // namespace

// a + b:    D + any, any + D -> decimal;  I + I -> integer a + b
//           I + F -> (a dB + nB) / dB;  F + I -> (nA + b dA) / dA;  F + F -> (nA dB + nB dA) / (dA
//           dB)
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& sum)
{
    if (a.isImaginary() != b.isImaginary()) {
        const MNumber& realOne = a.isReal() ? a : b;
        if (!realOne.isEqual(MNumber(0)))
            return false;
    }

    MNumber result;
    result.m_imaginary = (a.isImaginary() || b.isImaginary()) ? 1 : 0;
    const Shape sa = shapeOf(a);
    const Shape sb = shapeOf(b);
    if (sa == Shape::Invalid || sb == Shape::Invalid) {
        result.setInvalid();
    } else if (sa == Shape::Decimal || sb == Shape::Decimal) {
        result.setDecimal(a.toDouble() + b.toDouble());
        result.reduce();
    } else if (sa == Shape::Integer && sb == Shape::Integer) {
        result.setWideInteger(qint64(a.integer()) + qint64(b.integer()));
        result.reduce();
    } else {
        const qint64 nA = numeratorOf(a), dA = denominatorOf(a);
        const qint64 nB = numeratorOf(b), dB = denominatorOf(b);
        const qint64 left = nA * dB;
        const qint64 right = nB * dA;
        if (sumFits(left, right)) {
            result.setRatio(left + right, dA * dB);
        } else {
            result.setDecimal(a.toDouble() + b.toDouble());
            result.reduce();
        }
    }
    sum = result;
    return true;
}

bool addToNumber(MNumber& target, const MNumber& other)
{
    return addNumbers(target, other, target);
}

bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& difference)
{
    return addNumbers(a, b.negated(), difference);
}

// a x b:    D x any, any x D -> decimal;  I x I -> integer;  I x F -> (nB a) / dB;
//           F x I -> (b nA) / dA;  F x F -> (nA nB) / (dA dB)
// i x i = -1: two imaginary factors give a real product with the sign flipped.
MNumber MNumber::multiply(const MNumber& other) const
{
    MNumber result;
    // Most products are of two integers: reducing such a product only clears the flag of a 0.
    if (m_kind == KindInteger && other.m_kind == KindInteger) {
        const bool bothImaginary = isImaginary() && other.isImaginary();
        result.setWideInteger((bothImaginary ? -1 : 1) * qint64(m_integer) *
                              qint64(other.m_integer));
        result.m_imaginary =
            isImaginary() != other.isImaginary() && result.m_integer != 0 ? 1 : 0;
        return result;
    }
    const bool bothImaginary = isImaginary() && other.isImaginary();
    result.m_imaginary = (isImaginary() != other.isImaginary()) ? 1 : 0;
    const qint64 sign = bothImaginary ? -1 : 1;
    const Shape sa = shapeOf(*this);
    const Shape sb = shapeOf(other);
    if (sa == Shape::Invalid || sb == Shape::Invalid) {
        result.setInvalid();
        return result;
    }
    if (sa == Shape::Decimal || sb == Shape::Decimal) {
        double product = 0;
        if (sa == Shape::Decimal && sb == Shape::Fraction)
            product = double(other.m_numerator) * m_value / double(other.m_denominator);
        else if (sa == Shape::Fraction && sb == Shape::Decimal)
            product = other.m_value * double(m_numerator) / double(m_denominator);
        else
            product = other.toDouble() * toDouble();
        result.setDecimal(double(sign) * product);
        result.reduce();
    } else if (sa == Shape::Integer && sb == Shape::Integer) {
        result.setWideInteger(sign * qint64(m_integer) * qint64(other.m_integer));
        result.reduce();
    } else {
        result.setRatio(sign * numeratorOf(*this) * numeratorOf(other),
                        denominatorOf(*this) * denominatorOf(other));
    }
    return result;
}

// a / b:    zero divisor -> invalid;  D / any, any / D -> decimal;  I / I -> fraction a / b;
//           I / F -> (dB a) / nB;  F / I -> nA / (b dA);  F / F -> (dB nA) / (nB dA)
// Flags: real / real and i / i are real, i / real is imaginary, real / i is imaginary with the
// sign flipped (1 / i = -i).
MNumber MNumber::divide(const MNumber& divisor) const
{
    MNumber result;
    const Shape sa = shapeOf(*this);
    const Shape sb = shapeOf(divisor);
    if (sa == Shape::Invalid || sb == Shape::Invalid || divisor.isZero()) {
        result.setInvalid();
        return result;
    }
    result.m_imaginary = (isImaginary() != divisor.isImaginary()) ? 1 : 0;
    const qint64 sign = (isReal() && divisor.isImaginary()) ? -1 : 1;
    if (sa == Shape::Integer && sb == Shape::Integer) {
        // Most quotients of two integers are whole: n / d with d | n leaves the fields as the
        // ratio and its reduction would (n / gcd over d / gcd, the gcd of 0 and d being 1).
        qint64 n = sign * qint64(m_integer);
        qint64 d = divisor.m_integer;
        if (d < 0) {
            n = -n;
            d = -d;
        }
        if (n % d == 0 && fitsInt32(n / d) && fitsInt32(d)) {
            const qint32 q = qint32(n / d);
            result.m_kind = KindInteger;
            result.m_numerator = q;
            result.m_denominator = n == 0 ? qint32(d) : 1;
            result.m_integer = q;
            if (q == 0)
                result.m_imaginary = 0;
            return result;
        }
    }
    if (sa == Shape::Decimal || sb == Shape::Decimal) {
        double quotient = 0;
        if (sa == Shape::Decimal && sb == Shape::Fraction)
            quotient = m_value * double(divisor.m_denominator) / double(divisor.m_numerator);
        else if (sa == Shape::Fraction && sb == Shape::Decimal)
            quotient = double(m_numerator) / double(m_denominator) / divisor.m_value;
        else
            quotient = toDouble() / divisor.toDouble();
        result.setDecimal(double(sign) * quotient);
        result.reduce();
    } else {
        result.setRatio(sign * numeratorOf(*this) * denominatorOf(divisor),
                        denominatorOf(*this) * numeratorOf(divisor));
    }
    return result;
}

bool MNumber::negate()
{
    switch (m_kind) {
    case KindDecimal:
        m_value = -m_value;
        return true;
    case KindFraction:
    case KindMixed:
        // -(-2^31) needs 33 bits: the value moves to a decimal instead of wrapping.
        if (m_numerator == std::numeric_limits<qint32>::min())
            setDecimal(-toDouble());
        else
            m_numerator = -m_numerator;
        return true;
    case KindInteger:
        setWideInteger(-qint64(m_integer));
        return true;
    default:
        return false;
    }
}

MNumber MNumber::negated() const
{
    MNumber copy(*this);
    if (copy.negate() && copy.isFractionKind())
        copy.reduce();
    return copy;
}

// a : b in lowest integer terms:
// 1. D : D  -> (round(a/b) : 1) when a/b is nearly whole, else (1 : round(b/a)) when b/a is
// 2. I : D  -> (round(a/b) : 1) when a/b is nearly whole
//    (nearly whole and not 0: a nonzero part never rounds away)
// 3. exact  -> both times the fractions' denominators, divided by their gcd, b made positive,
//              a shared imaginary unit dropped
// Mixed numbers are cleared of their denominators like fractions.
void reduceRatio(MNumber& a, MNumber& b)
{
    const MNumber::Kind ka = a.kind();
    const MNumber::Kind kb = b.kind();
    if (ka == MNumber::KindDecimal && kb == MNumber::KindDecimal) {
        const double forward = a.toDouble() / b.toDouble();
        const double backward = b.toDouble() / a.toDouble();
        if (isNearlyWholeRatio(forward)) {
            a.setInteger(roundToInt(forward));
            b.setInteger(1);
        } else if (isNearlyWholeRatio(backward)) {
            a.setInteger(1);
            b.setInteger(roundToInt(backward));
        }
        return;
    }
    if (ka == MNumber::KindInteger && kb == MNumber::KindDecimal) {
        const double forward = a.toDouble() / b.toDouble();
        if (isNearlyWholeRatio(forward)) {
            a.setInteger(roundToInt(forward));
            b.setInteger(1);
        }
        return;
    }
    if (ka == MNumber::KindDecimal || kb == MNumber::KindDecimal || !a.isValid() || !b.isValid())
        return;

    if (ka == MNumber::KindInteger && kb == MNumber::KindInteger) {
        // Scaling by 1 would only clear the flag of a 0.
        const qint32 ai = a.integer();
        const qint32 bi = b.integer();
        const int common = greatestCommonDivisor(ai, bi);
        bool aImaginary = a.isImaginary() && ai != 0;
        bool bImaginary = b.isImaginary() && bi != 0;
        qint32 an = ai / common;
        qint32 bn = bi / common;
        // The sign and the shared unit of step 3 settled on the two integers, unless a -2^31 would
        // have to flip (which turns it into a decimal below).
        const qint32 lowest = std::numeric_limits<qint32>::min();
        if (bn >= 0 || (an != lowest && bn != lowest)) {
            if (bn < 0) {
                an = -an;
                bn = -bn;
            }
            if (aImaginary && bImaginary)
                aImaginary = bImaginary = false;
            a = MNumber(an, aImaginary);
            b = MNumber(bn, bImaginary);
            return;
        }
        a = MNumber(an, aImaginary);
        b = MNumber(bn, bImaginary);
    } else {
        MNumber scale(1);
        if (ka == MNumber::KindFraction || ka == MNumber::KindMixed)
            scale.multiplyBy(a.denominatorNumber());
        if (kb == MNumber::KindFraction || kb == MNumber::KindMixed)
            scale.multiplyBy(b.denominatorNumber());
        a.multiplyBy(scale);
        b.multiplyBy(scale);
        if (a.kind() == MNumber::KindInteger && b.kind() == MNumber::KindInteger) {
            const int common = greatestCommonDivisor(a.integer(), b.integer());
            const bool aImaginary = a.isImaginary();
            const bool bImaginary = b.isImaginary();
            a = MNumber(a.integer() / common, aImaginary);
            b = MNumber(b.integer() / common, bImaginary);
        }
    }
    if (b.toDouble() < 0) {
        a = a.negated();
        b = b.negated();
    }
    if (a.isImaginary() && b.isImaginary()) {
        a.clearImaginary();
        b.clearImaginary();
    }
}

// The walk's state is a's sign and flag: 1 positive real, 2 negative real, 3 positive imaginary,
// 4 negative imaginary. Within a state a runs through the divisors of |p|; at |a| = |p| the next
// state starts again from 1. b is always p / a.
bool nextNumberFactorPair(MNumber& a, MNumber& b)
{
    if (a.kind() != MNumber::KindInteger || b.kind() != MNumber::KindInteger)
        return false;
    const MNumber p = a.multiply(b);
    if (p.kind() != MNumber::KindInteger || p.isZero())
        return false;
    const qint64 magnitude = absolute(p.integer());
    const qint64 aValue = a.integer();
    if (aValue == -magnitude && a.isImaginary())
        return false;

    int state = aValue > 0 ? 1 : 2;
    if (a.isImaginary())
        state += 2;
    int first = int(absolute(aValue));
    int second = int(absolute(b.integer()));
    if (absolute(aValue) == magnitude) {
        first = 1;
        ++state;
    } else if (!nextFactorPair(&first, &second)) {
        return false;
    }

    switch (state) {
    case 1:
        a = MNumber(first, false);
        break;
    case 2:
        a = MNumber(-first, false);
        break;
    case 3:
        a = MNumber(first, true);
        break;
    default:
        a = MNumber(-first, true);
        break;
    }
    b = p.divide(a);
    return true;
}

// Square-and-multiply in 64 bits; a power leaving the int range gives 0 instead of wrapping.
// Both factors of every product stay within 32 bits, so the products fit 64.
int integerPower(int base, unsigned exponent)
{
    qint64 result = 1;
    qint64 factor = base;
    bool factorTooBig = false; // once a square leaves the int range, later squares do too
    while (exponent != 0) {
        if (exponent & 1u) {
            if (factorTooBig)
                return 0;
            result *= factor;
            if (!fitsInt32(result))
                return 0;
        }
        exponent >>= 1;
        if (exponent != 0 && !factorTooBig) {
            factor *= factor;
            factorTooBig = !fitsInt32(factor);
        }
    }
    return int(result);
}
