// The exact number at the leaves of every math value: integer, fraction, mixed number or decimal,
// optionally a multiple of the imaginary unit i.
#pragma once

#include "MPrintable.h"

#include <QtGlobal>

class CArchive;
class QFont;

// The coefficient of every term, and through terms every number an expression, answer or label
// shows. Integers and fractions stay exact in 32-bit fields reduced by their greatest common
// divisor; a decimal (a double) enters only with a decimal operand, or when an exact result would
// no longer fit 32 bits. Division by zero and any arithmetic with an invalid operand give the
// invalid kind, which propagates. A plain value: copied freely, owns nothing, shares nothing, so
// generation threads combine numbers concurrently on their own objects. Written and read inside
// terms through CArchive (operator<< and operator>> below).
class MNumber : public MPrintable
{
public:
    enum Kind : qint32
    {
        KindDecimal = 1,
        KindFraction = 2,
        KindInteger = 3,
        // A fraction shown as a whole part and a proper fraction.
        KindMixed = 4,
        KindInvalid = -99
    };

    // The real integer 1.
    MNumber() = default;
    MNumber(const MNumber& other) = default;
    MNumber& operator=(const MNumber& other) = default;
    // A mixed number when allowMixed and |denominator| < |numerator|, else a fraction; invalid
    // for a zero denominator. Not reduced: 6/4 stays 6/4 until reduce().
    MNumber(qint32 numerator, qint32 denominator, bool allowMixed, bool imaginary);
    // An integer, not normalised: an imaginary 0 stays imaginary until reduce().
    MNumber(qint32 value, bool imaginary = false)
        : m_kind(KindInteger), m_integer(value), m_imaginary(imaginary ? 1 : 0)
    {
    }
    // MNumber(3, 4) reads like the fraction 3/4 but would be the integer 3i; refused so that
    // the imaginary flag is always spelt as a bool.
    MNumber(qint32 value, int imaginary) = delete;
    // A decimal, normalised at once: 2.0 becomes the integer 2; NaN and the infinities are
    // invalid.
    MNumber(double value, bool imaginary = false);

    // MPrintable
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // Always true: a number has both text forms.
    bool hasText(int format) const override;
    CString text(int format) const override;

    // Raw fields; only those of the current kind mean anything.
    Kind kind() const { return Kind(m_kind); }
    double value() const { return m_value; }
    qint32 numerator() const { return m_numerator; }
    qint32 denominator() const { return m_denominator; }
    qint32 integer() const { return m_integer; }
    bool isValid() const { return m_kind != KindInvalid; }

    // Queries
    // The value as a double; an invalid number gives 1.0.
    double toDouble() const;
    // Truncated toward zero; held at the int bounds; 1 for an invalid number.
    qint32 integerPart() const;
    bool isImaginary() const { return m_imaginary != 0; }
    bool isReal() const { return m_imaginary == 0; }
    bool isZero() const { return m_kind == KindInteger ? m_integer == 0 : isZeroOtherKind(); }
    bool isNegativeReal() const;
    bool isInteger(qint32 n) const;
    bool isImaginaryUnit() const;
    bool isMinusImaginaryUnit() const;
    // Reduces in place first; true and out set when the number is then a real integer.
    bool getInteger(qint32& out);
    // Real integers holding the numerator / denominator of a fraction or mixed number, else 0.
    MNumber numeratorNumber() const;
    MNumber denominatorNumber() const;

    // Comparisons. Integers with the same imaginary flag compare exactly, otherwise values are
    // equal within almostEqual factor 4 and numbers with different imaginary flags differ.
    // Ordering compares the values strictly and ignores the imaginary flags. An invalid number
    // equals only another invalid number and is neither greater nor less than anything.
    bool isEqual(const MNumber& other) const;
    bool isNotEqual(const MNumber& other) const { return !isEqual(other); }
    bool isGreater(const MNumber& other) const;
    bool isLess(const MNumber& other) const;
    bool isGreaterOrEqual(const MNumber& other) const;

    // A fingerprint that tells answers apart; the term and expression hashes build on it.
    quint32 hashValue() const;
    // Whether the n-th root of this number can be partly taken out of the radical.
    bool canExtractRoot(int n) const;
    // The digits shown (a decimal without its leading "0" and point; the largest part of a
    // fraction or mixed number; 1 for invalid), and the digits after the decimal point.
    int digitCount() const;
    int decimalPlaces() const;

    // Changes
    void setInteger(qint32 v);
    void setImaginary() { m_imaginary = 1; }
    void clearImaginary() { m_imaginary = 0; }
    // Flips the sign in place without reducing; false (and nothing changed) for an invalid
    // number.
    bool negate();
    // Integer-valued decimals become integers, whole fractions integers, proper mixed numbers
    // fractions, and the integer 0 is made real.
    void normalize();
    // normalize(), then a fraction or mixed number gets a positive denominator coprime to its
    // numerator. Every arithmetic result passes through it.
    void reduce();
    void multiplyBy(const MNumber& other) { *this = multiply(other); }

    // Arithmetic; the results are reduced.
    MNumber multiply(const MNumber& other) const;
    // Invalid for a zero divisor.
    MNumber divide(const MNumber& divisor) const;
    MNumber negated() const;
    // Splits the n-th root into the factor taken out (outside) and the radicand left (inside):
    // 72 with n = 2 gives 6 and 2.
    void extractRoot(int n, MNumber& outside, MNumber& inside) const;

    // Text
    // LaTeX for format 0, AsciiMath for any other. noSign: the caller writes the sign. hideOne:
    // an integer of magnitude 1 writes no digit (a variable follows).
    void formatText(CString& out, int format, bool noSign, bool hideOne) const;
    // |value| in "%.12g" without trailing zeros; never signed.
    CString decimalText() const;
    // The typed input form the expression parser reads back.
    CString inputText() const;

    // Draws (unless measureOnly) at the pen in drawing units, y up, advancing the pen by what is
    // drawn; a null font means baseFont. Returns out.
    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont* font, bool noSign,
                     bool hideOne, bool measureOnly) const;

private:
    // Fills this number (whose imaginary flag is already set) with the exact ratio n/d, or with
    // its decimal value when the reduced ratio does not fit 32 bits, then reduces.
    void setRatio(qint64 n, qint64 d);
    // A 64-bit integer result: an integer when it fits, else a decimal.
    void setWideInteger(qint64 v);
    void setDecimal(double v);
    void setInvalid() { m_kind = KindInvalid; }
    bool isFractionKind() const { return m_kind == KindFraction || m_kind == KindMixed; }
    // isZero for the kinds other than the integer.
    bool isZeroOtherKind() const;

    friend bool addNumbers(const MNumber& a, const MNumber& b, MNumber& sum);
    friend CArchive& operator>>(CArchive& ar, MNumber& number);

    qint32 m_kind = KindInteger;
    double m_value = 1.0;
    qint32 m_numerator = 1;
    qint32 m_denominator = 1;
    qint32 m_integer = 1;
    qint32 m_imaginary = 0;
};

bool haveSameImaginaryFlag(const MNumber& a, const MNumber& b);

// sum = a + b. False, and sum untouched, when a nonzero real meets an imaginary number: the
// caller keeps such a sum as an expression. A sum is never a mixed number.
bool addNumbers(const MNumber& a, const MNumber& b, MNumber& sum);
bool addToNumber(MNumber& target, const MNumber& other);
bool subtractNumbers(const MNumber& a, const MNumber& b, MNumber& difference);

// Brings the ratio a : b to lowest integer terms in place: 1/2 : 3/4 becomes 2 : 3, 4 : -6
// becomes -2 : 3.
void reduceRatio(MNumber& a, MNumber& b);

// The factor-pair walk of factoring, for integers a and b: from (1, p) through (|p|, ±1), then
// with a negative, imaginary, and imaginary negative. False when the walk is done or the numbers
// are not two integers with a nonzero product.
bool nextNumberFactorPair(MNumber& a, MNumber& b);

// base^exponent by square-and-multiply; 0 when the power does not fit an int (and for base 0
// with a positive exponent); exponent 0 gives 1.
int integerPower(int base, unsigned exponent);

// The digits of v, without the minus sign.
int integerDigitCount(qint32 v);

// int32 kind + 1000 (901 invalid), int32 version 2, int32 imaginary flag, then by kind: double
// value | int32 numerator, int32 denominator | int32 integer | nothing.
CArchive& operator<<(CArchive& ar, const MNumber& number);
// Also reads version 1 (no flag) and the oldest records (the kind alone, at most 100, real).
// A newer version throws MLoadingFutureVersionException; an unknown kind or version, a zero
// denominator or a decimal that is not finite throws MArchiveInvalidSchema.
CArchive& operator>>(CArchive& ar, MNumber& number);
