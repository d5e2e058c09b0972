#include "MNumber.h"

#include "CArchive.h"
#include "MException.h"
#include "MNumberDetail.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"

#include <cmath>
#include <cstring>

using namespace MNumberDetail;

// Construction

MNumber::MNumber(qint32 numerator, qint32 denominator, bool allowMixed, bool imaginary)
    : m_kind(KindFraction), m_value(0.0), m_numerator(numerator), m_denominator(denominator),
      m_integer(0), m_imaginary(imaginary ? 1 : 0)
{
    if (denominator == 0)
        m_kind = KindInvalid;
    else if (allowMixed && absolute(denominator) < absolute(numerator))
        m_kind = KindMixed;
}

MNumber::MNumber(double value, bool imaginary)
    : m_kind(KindDecimal), m_value(value), m_imaginary(imaginary ? 1 : 0)
{
    normalize();
}

void MNumber::setInteger(qint32 v)
{
    m_kind = KindInteger;
    m_integer = v;
    m_imaginary = 0;
}

void MNumber::setWideInteger(qint64 v)
{
    if (fitsInt32(v)) {
        m_kind = KindInteger;
        m_integer = qint32(v);
    } else {
        setDecimal(double(v));
    }
}

void MNumber::setDecimal(double v)
{
    m_kind = KindDecimal;
    m_value = v;
}

void MNumber::setRatio(qint64 n, qint64 d)
{
    // Operands are 32-bit, so n and d stay far inside 64 bits and their negation is safe.
    if (d == 0) {
        setInvalid();
        return;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const qint64 common = greatestCommonDivisor64(n, d);
    n /= common;
    d /= common;
    if (fitsInt32(n) && fitsInt32(d)) {
        m_kind = KindFraction;
        m_numerator = qint32(n);
        m_denominator = qint32(d);
    } else {
        setDecimal(double(n) / double(d));
    }
    reduce();
}

// Queries

double MNumber::toDouble() const
{
    switch (m_kind) {
    case KindDecimal:
        return m_value;
    case KindFraction:
    case KindMixed:
        return m_denominator == 0 ? 1.0 : double(m_numerator) / double(m_denominator);
    case KindInteger:
        return m_integer;
    default:
        return 1.0;
    }
}

qint32 MNumber::integerPart() const
{
    switch (m_kind) {
    case KindDecimal:
        return truncateToInt32(m_value);
    case KindFraction:
    case KindMixed:
        // 64-bit: INT_MIN / -1 does not fit.
        return m_denominator == 0 ? 1 : clampToInt32(qint64(m_numerator) / qint64(m_denominator));
    case KindInteger:
        return m_integer;
    default:
        return 1;
    }
}

bool MNumber::isZeroOtherKind() const
{
    switch (m_kind) {
    case KindDecimal:
        return almostEqual(m_value, 0.0, 4);
    case KindFraction:
    case KindMixed:
        return m_numerator == 0;
    case KindInteger:
        return m_integer == 0;
    default:
        return false;
    }
}

bool MNumber::isNegativeReal() const
{
    if (isImaginary() || !isValid())
        return false;
    return toDouble() < 0;
}

bool MNumber::isInteger(qint32 n) const
{
    return m_kind == KindInteger && isReal() && m_integer == n;
}

bool MNumber::isImaginaryUnit() const
{
    return m_kind == KindInteger && m_integer == 1 && isImaginary();
}

bool MNumber::isMinusImaginaryUnit() const
{
    return m_kind == KindInteger && m_integer == -1 && isImaginary();
}

bool MNumber::getInteger(qint32& out)
{
    reduce();
    if (m_kind != KindInteger || isImaginary())
        return false;
    out = m_integer;
    return true;
}

MNumber MNumber::numeratorNumber() const
{
    return MNumber(isFractionKind() ? m_numerator : 0);
}

MNumber MNumber::denominatorNumber() const
{
    return MNumber(isFractionKind() ? m_denominator : 0);
}

bool haveSameImaginaryFlag(const MNumber& a, const MNumber& b)
{
    return a.isImaginary() == b.isImaginary();
}

// Comparisons. An invalid number behaves like NaN against valid ones; letting it stand for 1.0
// would make 1/0 equal to 1.

bool MNumber::isEqual(const MNumber& other) const
{
    // Two integers, the usual pair, are settled first: both are valid.
    if (m_kind == KindInteger && other.m_kind == KindInteger)
        return haveSameImaginaryFlag(*this, other) && m_integer == other.m_integer;
    if (!isValid() || !other.isValid())
        return !isValid() && !other.isValid();
    if (!haveSameImaginaryFlag(*this, other))
        return false;
    return almostEqual(toDouble(), other.toDouble(), 4);
}

bool MNumber::isGreater(const MNumber& other) const
{
    return isValid() && other.isValid() && toDouble() > other.toDouble();
}

bool MNumber::isLess(const MNumber& other) const
{
    return isValid() && other.isValid() && toDouble() < other.toDouble();
}

bool MNumber::isGreaterOrEqual(const MNumber& other) const
{
    if (!isValid() || !other.isValid())
        return !isValid() && !other.isValid();
    const double mine = toDouble();
    const double theirs = other.toDouble();
    return theirs < mine || almostEqual(mine, theirs, 4);
}

// Normalising and reducing

// 1. decimal equal to its truncation t (not rounding: 2.9999999999999996 stays) -> integer t
// 2. mixed with |n| < |d| -> fraction
// 3. fraction or mixed with d | n -> integer n / d
// 4. integer 0 -> real
void MNumber::normalize()
{
    // Nearly every number is an integer, for which only the flag of a 0 can change.
    if (m_kind == KindInteger) {
        if (m_integer == 0)
            m_imaginary = 0;
        return;
    }
    if (m_kind == KindDecimal) {
        if (!std::isfinite(m_value)) {
            setInvalid();
        } else if (m_value > -2147483649.0 && m_value < 2147483648.0) {
            const qint32 t = qint32(m_value); // in range: truncation toward zero
            if (almostEqual(double(t), m_value, 4)) {
                m_kind = KindInteger;
                m_integer = t;
            }
        }
    }
    if (isFractionKind() && m_denominator == 0) {
        setInvalid();
        return;
    }
    if (m_kind == KindMixed && absolute(m_numerator) < absolute(m_denominator))
        m_kind = KindFraction;
    if (isFractionKind() && qint64(m_numerator) % qint64(m_denominator) == 0)
        setWideInteger(qint64(m_numerator) / qint64(m_denominator));
    if (m_kind == KindInteger && m_integer == 0)
        m_imaginary = 0;
}

void MNumber::reduce()
{
    if (m_kind == KindInteger) {
        if (m_integer == 0)
            m_imaginary = 0;
        return;
    }
    normalize();
    if (!isFractionKind())
        return;
    qint64 n = m_numerator;
    qint64 d = m_denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const qint64 common = greatestCommonDivisor64(n, d);
    n /= common;
    d /= common;
    if (fitsInt32(n) && fitsInt32(d)) {
        m_numerator = qint32(n);
        m_denominator = qint32(d);
    } else {
        // Only -2^31 over a negative denominator gets here; its flipped sign needs 33 bits.
        setDecimal(double(n) / double(d));
        normalize();
    }
}

// Roots

namespace {

// Integer v: outside = product of r for every r^n taken out, inside = what is left.
void extractIntegerRoot(qint32 v, int n, qint32& outside, qint32& inside)
{
    outside = 1;
    inside = v;
    if (v <= 0 || n <= 0)
        return; // a negative radicand stays whole; n <= 0 has nothing to take out
    if (n == 1) {
        outside = v;
        inside = 1;
        return;
    }
    // r runs at most to the square root of inside, about 46341 steps. Square roots, nearly all
    // of them, square r in 64 bits: a square beyond the int range is beyond inside as well,
    // where integerPower's 0 for it ended the search just the same.
    for (int r = 2;; ++r) {
        const qint64 power = n == 2 ? qint64(r) * r : qint64(integerPower(r, unsigned(n)));
        if (power <= 0 || inside < power)
            break;
        const qint32 m = qint32(power);
        while (inside % m == 0) {
            inside /= m;
            outside *= r; // r^k divides v, so the product stays below v
        }
    }
}

} // namespace

void MNumber::extractRoot(int n, MNumber& outside, MNumber& inside) const
{
    switch (m_kind) {
    case KindDecimal:
        outside = MNumber(std::pow(m_value, 1.0 / n));
        inside = MNumber(1);
        return;
    case KindInteger: {
        qint32 out = 1;
        qint32 in = 1;
        extractIntegerRoot(m_integer, n, out, in);
        outside = MNumber(out);
        inside = MNumber(in);
        return;
    }
    case KindFraction:
    case KindMixed: {
        qint32 outN = 1, inN = 1, outD = 1, inD = 1;
        extractIntegerRoot(m_numerator, n, outN, inN);
        extractIntegerRoot(m_denominator, n, outD, inD);
        outside = MNumber(outN, outD, false, false);
        inside = MNumber(inN, inD, false, false);
        outside.reduce();
        inside.reduce();
        return;
    }
    default:
        outside = *this;
        inside = *this;
        outside.setInvalid();
        inside.setInvalid();
        return;
    }
}

bool MNumber::canExtractRoot(int n) const
{
    if (m_kind != KindInteger)
        return true; // the root simplification works on numerator and denominator itself
    const qint32 v = m_integer;
    if (v < 0 && isReal() && (n == 2 || (n > 0 && n % 2 == 1)))
        return true;
    if (n == 1)
        return v >= 2; // r = v itself; spares a search through every r up to v
    for (int r = 2;; ++r) {
        const double power = std::pow(double(r), double(n));
        // Beyond v the search is over (this also keeps the int conversion defined).
        if (!(power <= double(v)))
            return false;
        const int m = int(power);
        if (m <= 0)
            return false;
        if (v % m == 0)
            return true;
    }
}


// Fingerprint: 472891731^e mod 4294967291 with e = hi ^ (lo + 10) of the double's bits, plus 2979
// (imaginary) or 165 (real), all wrapping in 32 bits.
quint32 MNumber::hashValue() const
{
    const double x = toDouble();
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const quint32 lo = quint32(bits);
    const quint32 hi = quint32(bits >> 32);
    quint32 e = hi ^ (lo + 10u);
    e += isImaginary() ? 2979u : 165u;
    return powMod(472891731u, e, 4294967291u);
}

// Digits

int integerDigitCount(qint32 v)
{
    CString text;
    text.format("%d", v);
    return text.length() - (v < 0 ? 1 : 0);
}

int MNumber::digitCount() const
{
    switch (m_kind) {
    case KindDecimal: {
        CString text = decimalText();
        if (text.startsWith("0"))
            text.remove(0, 1);
        text.removeChar('.');
        return text.length();
    }
    case KindFraction:
        return qMax(integerDigitCount(m_numerator), integerDigitCount(m_denominator));
    case KindInteger:
        return integerDigitCount(m_integer);
    case KindMixed: {
        if (m_denominator == 0)
            return 1;
        const qint32 whole = clampToInt32(qint64(m_numerator) / qint64(m_denominator));
        const qint32 remainder = qint32(absolute(m_numerator) % absolute(m_denominator));
        return qMax(qMax(integerDigitCount(whole), integerDigitCount(remainder)),
                    integerDigitCount(m_denominator));
    }
    default:
        return 1;
    }
}

int MNumber::decimalPlaces() const
{
    if (m_kind != KindDecimal)
        return 0;
    const CString text = decimalText();
    const int point = text.indexOf('.');
    return point < 0 ? 0 : text.length() - point - 1;
}

// Archive

CArchive& operator<<(CArchive& ar, const MNumber& number)
{
    ar << qint32(number.kind() + 1000) << qint32(2) << qint32(number.isImaginary() ? 1 : 0);
    switch (number.kind()) {
    case MNumber::KindDecimal:
        ar << number.value();
        break;
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        ar << number.numerator() << number.denominator();
        break;
    case MNumber::KindInteger:
        ar << number.integer();
        break;
    default:
        break;
    }
    return ar;
}

// Layouts by the first int32 c:
//   c <= 100: the oldest form, c is the kind, real, fields follow at once
//   c > 100:  kind c - 1000, int32 version; version 2 adds the imaginary flag, 1 has none
CArchive& operator>>(CArchive& ar, MNumber& number)
{
    qint32 code = 0;
    ar >> code;
    qint32 kind = code;
    qint32 imaginary = 0;
    if (code > 100) {
        kind = code - 1000;
        qint32 version = 0;
        ar >> version;
        if (version > 2)
            throwLoadingFutureVersion();
        if (version < 1)
            throw MArchiveInvalidSchema();
        if (version == 2)
            ar >> imaginary;
    }

    MNumber read;
    read.m_kind = kind;
    read.m_imaginary = imaginary != 0 ? 1 : 0;
    switch (kind) {
    case MNumber::KindDecimal:
        ar >> read.m_value;
        // The program never writes such a decimal; a damaged record must not poison arithmetic.
        if (!std::isfinite(read.m_value))
            throw MArchiveInvalidSchema();
        break;
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        ar >> read.m_numerator >> read.m_denominator;
        if (read.m_denominator == 0)
            throw MArchiveInvalidSchema();
        break;
    case MNumber::KindInteger:
        ar >> read.m_integer;
        break;
    case MNumber::KindInvalid:
        break;
    default:
        throw MArchiveInvalidSchema();
    }
    number = read;
    return ar;
}
