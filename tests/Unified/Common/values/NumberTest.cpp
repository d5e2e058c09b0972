/*
 * Checks the arithmetic, comparison, text, storage and typesetting of MNumber, largely through
 * tables of operands with expected results. Small helpers build a number of a wanted kind, and
 * describe() folds kind and input text into one string, so a value that is right but held in the
 * wrong kind still fails. Results that leave the 32-bit integer range are expected as decimals,
 * and undefined ones as the invalid kind. Where a table would prove too little, results are
 * compared with a second route to the same answer: integers against fractions n/1, roots against
 * plain divisibility, the hash against a recomputation. The tests share only constants and
 * helpers, so they can run in any order.
 */
#include "MNumber.h"

#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "MException.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The two ends of the range are not symmetric: kIntMin has no positive counterpart in 32 bits.
// Rows that negate it or divide it by -1 therefore expect the decimal 2147483648.
const qint32 kIntMax = std::numeric_limits<qint32>::max();
const qint32 kIntMin = std::numeric_limits<qint32>::min();

MNumber integer(qint32 v, bool imaginary = false)
{
    return MNumber(v, imaginary);
}

// Keeps the terms exactly as given, neither reduced nor split into a whole part: fraction(-3, -4)
// still holds -3 and -4. Tests that need unreduced operands rely on this.
MNumber fraction(qint32 n, qint32 d, bool imaginary = false)
{
    return MNumber(n, d, false, imaginary);
}

// A reduced mixed number.
MNumber mixed(qint32 n, qint32 d)
{
    // The third argument allows a mixed result, and reduce() then brings the fractional part to
    // lowest terms: 6/4 becomes 1 2/4 and then 1 1/2. A proper ratio such as -7/123 comes out as a
    // plain fraction.
    MNumber m(n, d, true, false);
    m.reduce();
    return m;
}

// The result is not necessarily of the decimal kind. A whole value within 32 bits becomes an
// integer, so decimal(2.0) is "I 2", while 2.5 and 1e20 stay decimals.
MNumber decimal(double v, bool imaginary = false)
{
    return MNumber(v, imaginary);
}

MNumber invalid()
{
    return MNumber(1, 0, false, false);
}

// Kind and input text together describe a number unambiguously in the tables below.
std::string describe(const MNumber& x)
{
    // Stays in place if kind() returns something the switch does not list, so such a number
    // matches no expected string.
    const char* kind = "?";
    switch (x.kind()) {
    case MNumber::KindDecimal:
        kind = "D";
        break;
    case MNumber::KindFraction:
        kind = "F";
        break;
    case MNumber::KindInteger:
        kind = "I";
        break;
    case MNumber::KindMixed:
        kind = "M";
        break;
    case MNumber::KindInvalid:
        kind = "X";
        break;
    }
    return std::string(kind) + " " + x.inputText().text();
}

// Mode 0 of formatText. The text put in beforehand shows that the call replaces the contents: an
// invalid number must give an empty string, which would fail if the old text were kept or appended
// to.
std::string latex(const MNumber& x, bool noSign = false, bool hideOne = false)
{
    CString out("stale");
    x.formatText(out, 0, noSign, hideOne);
    return out.text();
}

// Mode 1 of formatText, with the same filled string beforehand as in latex().
std::string ascii(const MNumber& x, bool noSign = false, bool hideOne = false)
{
    CString out("stale");
    x.formatText(out, 1, noSign, hideOne);
    return out.text();
}

QByteArray stored(const MNumber& x)
{
    return storedBytes([&](CArchive& ar) { ar << x; });
}

// The target starts as 77, so a load that left it untouched would show up as "I 77" and not pass
// for a default number.
MNumber loaded(const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    MNumber x(77);
    in.archive >> x;
    return x;
}

// Builds the eight stored bytes of a double, the low 32 bits first and then the high ones, each
// half in little-endian order.
QByteArray leDouble(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return le32(quint32(bits)) + le32(quint32(bits >> 32));
}

} // namespace

// The kind letter matters most for the values next to 3. The double just above 3 truncates to 3
// and lies close enough to become an integer. The one just below truncates to 2, almost a whole
// unit away, so it stays a decimal even though its text also reads 3.
TEST(NumberTest, ConstructionAndNormalisation)
{
    struct Case
    {
        MNumber number;
        const char* expected;
    } cases[] = {
        {MNumber(), "I 1"},
        {MNumber(6, 4, true, false), "M 1 2/4"}, // mixed, not reduced yet
        {MNumber(1, 3, true, false), "F 1/3"},   // proper: a fraction even when mixed allowed
        {MNumber(6, 4, false, false), "F 6/4"},
        {MNumber(3, 0, false, false), "X ERROR 011.4"},
        {MNumber(0, true), "I 0i"}, // an imaginary 0 stays until reduced
        {decimal(2.0), "I 2"},
        {decimal(-2.0), "I -2"},
        {decimal(2.5), "D 2.5"},
        {decimal(0.1 + 0.2), "D 0.3"},
        {decimal(3.0000000000000004), "I 3"}, // truncation, not rounding
        {decimal(2.9999999999999996), "D 3"},
        {decimal(1e-20), "I 0"},
        {decimal(0.0, true), "I 0"}, // and 0 is made real
        {decimal(1e20), "D 100000000000000000000"},
        {decimal(-3e9), "D -3000000000"}, // whole but beyond 32 bits: stays a decimal
        {decimal(std::nan("")), "X ERROR 011.4"},
        {decimal(HUGE_VAL), "X ERROR 011.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.number), c.expected);
}

// Reducing divides out the common factor, moves the sign to the numerator and turns a whole ratio
// into an integer: -6/-8 gives 3/4 and 8/4 gives 2. Rows with kIntMin either cancel down into
// range, as -2^31 / -2 gives 2^30, or fall back to a decimal, as -2^31 / -3 does.
TEST(NumberTest, Reduction)
{
    struct Case
    {
        MNumber number;
        const char* expected;
    } cases[] = {
        {MNumber(6, 4, true, false), "M 1 1/2"},
        {MNumber(-6, 4, true, false), "M -1 1/2"},
        {MNumber(2, 6, true, false), "F 1/3"},
        {MNumber(3, -4, false, false), "F -3/4"},
        {MNumber(-6, -8, false, false), "F 3/4"},
        {MNumber(8, 4, false, false), "I 2"},
        {MNumber(0, 5, false, true), "I 0"},
        {MNumber(0, true), "I 0"},
        {MNumber(kIntMin, -2, false, false), "I 1073741824"},
        {MNumber(kIntMin, -1, false, false), "D 2147483648"}, // -2^31 / -1 does not fit
        {MNumber(kIntMin, -3, false, false), "D 715827882.6666666"},
        // 2^31 does not fit either
        {MNumber(5, kIntMin, false, false), "D -0.000000002328306436538696"},
        {invalid(), "X ERROR 011.4"},
    };
    for (const Case& c : cases) {
        // reduce() works in place, so it gets a copy and the table row stays as written.
        MNumber x = c.number;
        x.reduce();
        EXPECT_EQ(describe(x), c.expected);
        // A positive denominator is a promise of reduce() alone; a freshly built 3/-4 still has a
        // negative one.
        if (x.kind() == MNumber::KindFraction || x.kind() == MNumber::KindMixed) {
            EXPECT_GT(x.denominator(), 0) << c.expected;
        }
    }
}

// Fractions go over a common denominator and the sum is reduced, so 1/2 + 1/2 is the integer 1.
// When the exact result needs more than 32 bits the sum becomes a decimal: the denominators
// kIntMax and kIntMax - 1 share no factor, and their product is near 2^62. The row kIntMin/kIntMin
// twice must still give exactly 2.
TEST(NumberTest, Addition)
{
    struct Case
    {
        MNumber a, b;
        const char* expected;
    } cases[] = {
        {integer(2), integer(3), "I 5"},
        {integer(1), fraction(1, 2), "F 3/2"},
        {fraction(1, 2), integer(1), "F 3/2"},
        {fraction(1, 2), fraction(1, 3), "F 5/6"},
        {fraction(1, 2), fraction(1, 2), "I 1"},
        {mixed(3, 2), integer(1), "F 5/2"}, // a sum is never mixed
        {decimal(0.5), fraction(1, 4), "D 0.75"},
        {fraction(1, 4), decimal(0.5), "D 0.75"},
        {integer(1), decimal(0.5), "D 1.5"},
        {decimal(0.25), decimal(0.75), "I 1"},
        {integer(0), integer(3, true), "I 3i"},
        {integer(2, true), integer(3, true), "I 5i"},
        {integer(2, true), integer(-2, true), "I 0"},
        {invalid(), integer(2), "X ERROR 011.4"},
        {integer(2), invalid(), "X ERROR 011.4"},
        {integer(kIntMax), integer(1), "D 2147483648"},
        {integer(kIntMin), integer(-1), "D -2147483649"},
        // Typed as the page prints it: twelve digits hold the sum to its last place.
        {fraction(1, kIntMax), fraction(1, kIntMax - 1), "D 0.000000000931322575266"},
        {fraction(kIntMin, kIntMin), fraction(kIntMin, kIntMin), "I 2"},
    };
    for (const Case& c : cases) {
        // A value that no row expects, so a call that returned true without storing a sum would be
        // noticed.
        MNumber sum(99);
        EXPECT_TRUE(addNumbers(c.a, c.b, sum)) << c.expected;
        EXPECT_EQ(describe(sum), c.expected);
        // addToNumber overwrites its first operand. Running it on a copy of the same row holds
        // both forms of addition to one result.
        MNumber target = c.a;
        EXPECT_TRUE(addToNumber(target, c.b));
        EXPECT_EQ(describe(target), describe(sum));
    }
}

// A number is either real or imaginary, so 2 + 3i has no representation. The functions then return
// false and must leave the output or target as it was, which the untouched 99 and 2 confirm.
TEST(NumberTest, AddingRealToImaginaryFailsUnlessZero)
{
    MNumber sum(99);
    EXPECT_FALSE(addNumbers(integer(2), integer(3, true), sum));
    EXPECT_FALSE(addNumbers(integer(3, true), decimal(0.5), sum));
    EXPECT_EQ(describe(sum), "I 99");
    MNumber target(2);
    EXPECT_FALSE(addToNumber(target, integer(1, true)));
    EXPECT_EQ(describe(target), "I 2");
    // Zero is the exception, even as an unreduced 0/4: it adds to an imaginary number without
    // changing it.
    EXPECT_TRUE(addNumbers(integer(3, true), fraction(0, 4), sum));
    EXPECT_EQ(describe(sum), "I 3i");
}

// The last two rows sit on either side of the range limit. 0 - kIntMin is 2^31 and turns into a
// decimal, while -1 - kIntMax is exactly -2^31 and must remain an integer.
TEST(NumberTest, Subtraction)
{
    struct Case
    {
        MNumber a, b;
        const char* expected;
    } cases[] = {
        {integer(2), integer(5), "I -3"},
        {fraction(1, 2), fraction(1, 3), "F 1/6"},
        {decimal(0.5), integer(2), "D -1.5"},
        {integer(0), integer(kIntMin), "D 2147483648"},
        {integer(-1), integer(kIntMax), "I -2147483648"},
    };
    for (const Case& c : cases) {
        MNumber difference;
        EXPECT_TRUE(subtractNumbers(c.a, c.b, difference));
        EXPECT_EQ(describe(difference), c.expected);
    }
}

// Two imaginary factors give a real product with the sign reversed; one imaginary factor makes the
// product imaginary. Overflow is judged on the terms, not on the value: 65536/3 times 65536 is
// about 1.4e9, well within range, but its numerator 2^32 is not, so a decimal results. An invalid
// factor wins even over 0.
TEST(NumberTest, Multiplication)
{
    struct Case
    {
        MNumber a, b;
        const char* expected;
    } cases[] = {
        {integer(3), integer(4), "I 12"},
        {integer(2), fraction(3, 4), "F 3/2"},
        {fraction(3, 4), integer(4), "I 3"},
        {fraction(2, 3), fraction(3, 4), "F 1/2"},
        {mixed(3, 2), mixed(5, 3), "F 5/2"},
        {decimal(0.5), fraction(1, 2), "D 0.25"},
        {fraction(1, 2), decimal(0.5), "D 0.25"},
        {decimal(1.5), integer(2), "I 3"},
        {integer(1, true), integer(1, true), "I -1"}, // i x i = -1
        {integer(2, true), integer(3), "I 6i"},
        {integer(3), integer(2, true), "I 6i"},
        {fraction(1, 2, true), fraction(1, 3, true), "F -1/6"},
        {decimal(0.5, true), decimal(0.5, true), "D -0.25"},
        {invalid(), integer(0), "X ERROR 011.4"},
        {integer(kIntMax), integer(2), "D 4294967294"},
        {integer(kIntMin, true), integer(1, true), "D 2147483648"},
        {fraction(1, 65536), fraction(1, 65536), "D 0.0000000002328306436538696"},
        {fraction(65536, 3), integer(65536), "D 1431655765.333333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.a.multiply(c.b)), c.expected);
        // multiplyBy changes its own object, so it runs on a copy and must agree with multiply.
        MNumber target = c.a;
        target.multiplyBy(c.b);
        EXPECT_EQ(describe(target), c.expected);
    }
}

// A zero divisor gives the invalid number whether it arrives as an integer, as a decimal or as
// 0/5. Dividing a real by an imaginary number flips the sign, since 1/i is -i, and two imaginary
// operands cancel to a real quotient. As with products, terms too large for 32 bits lead to a
// decimal: 1/65536 divided by 65536 would need the denominator 2^32.
TEST(NumberTest, Division)
{
    struct Case
    {
        MNumber a, b;
        const char* expected;
    } cases[] = {
        {integer(1), integer(3), "F 1/3"},
        {integer(6), integer(3), "I 2"},
        {integer(4), integer(6), "F 2/3"},
        {integer(3), integer(-4), "F -3/4"},
        {integer(2), fraction(4, 3), "F 3/2"},
        {fraction(3, 4), integer(3), "F 1/4"},
        {fraction(1, 2), fraction(1, 4), "I 2"},
        {decimal(1.5), fraction(1, 2), "I 3"},
        {fraction(1, 2), decimal(0.25), "I 2"},
        {decimal(1.0 / 3), decimal(2.0 / 3), "D 0.5"},
        {integer(1), integer(1, true), "I -i"}, // 1 / i = -i
        {integer(2, true), integer(1, true), "I 2"},
        {integer(3, true), integer(2), "F 3/2i"},
        {integer(1), integer(0), "X ERROR 011.4"},
        {integer(1), decimal(0.0), "X ERROR 011.4"},
        {integer(1), fraction(0, 5), "X ERROR 011.4"},
        {invalid(), integer(2), "X ERROR 011.4"},
        {integer(2), invalid(), "X ERROR 011.4"},
        {integer(kIntMin), integer(-1), "D 2147483648"},
        {fraction(1, 65536), integer(65536), "D 0.0000000002328306436538696"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.a.divide(c.b)), c.expected);
}

namespace {

// Two integers, each real or imaginary, for the tests of the integer paths.
struct IntegerPair
{
    qint32 a;
    bool aImaginary;
    qint32 b;
    bool bImaginary;
};

} // namespace

// Integer operands divide on a path of their own; the same values held as fractions n/1 take
// the ratio path. Every field must come out the same, including those of other kinds.
TEST(NumberTest, IntegerQuotientsMatchTheRatioPath)
{
    // The rows pair zeros, negative divisors and imaginary flags with both ends of the range,
    // where the two paths could most easily drift apart. kIntMin / -1 is among them because its
    // quotient does not fit in 32 bits.
    const IntegerPair rows[] = {
        {6, false, 3, false},        {-6, false, 3, false},
        {6, false, -3, false},       {0, false, 7, false},
        {0, false, -7, false},       {0, true, 5, false},
        {0, false, 4, true},         {4, false, 6, false},
        {7, false, 1, false},        {12, true, 4, false},
        {12, false, 4, true},        {12, true, -4, true},
        {kIntMin, false, -1, false}, {kIntMin, false, 1, false},
        {kIntMax, false, -1, false}, {kIntMin, false, kIntMin, false},
        {0, false, kIntMin, false},  {5, false, kIntMin, false},
        {kIntMin, true, -1, true},
    };
    for (const auto& row : rows) {
        // Puts the operands of the current row into every failure message below; the checks
        // themselves print only the differing fields.
        SCOPED_TRACE(std::to_string(row.a) + (row.aImaginary ? "i" : "") + " / " +
                     std::to_string(row.b) + (row.bImaginary ? "i" : ""));
        const MNumber fast = integer(row.a, row.aImaginary).divide(integer(row.b, row.bImaginary));
        const MNumber ratio =
            fraction(row.a, 1, row.aImaginary).divide(fraction(row.b, 1, row.bImaginary));
        EXPECT_EQ(describe(fast), describe(ratio));
        EXPECT_EQ(fast.kind(), ratio.kind());
        // Compared field by field because the text hides what the current kind does not use: a
        // quotient such as 2/3 prints the same whatever its integer() holds.
        EXPECT_EQ(fast.integer(), ratio.integer());
        EXPECT_EQ(fast.numerator(), ratio.numerator());
        EXPECT_EQ(fast.denominator(), ratio.denominator());
        EXPECT_EQ(fast.value(), ratio.value());
        EXPECT_EQ(fast.isImaginary(), ratio.isImaginary());
    }
}

// negated() returns a reduced copy, so 6/-4 with mixed form allowed becomes 1 1/2. Negating
// kIntMin leaves the integer range and gives a decimal, also when it is a numerator: 2^31 / 3 is
// 715827882.67.
TEST(NumberTest, Negation)
{
    struct Case
    {
        MNumber number;
        const char* negated;
    } cases[] = {
        {integer(5), "I -5"},
        {decimal(-2.5), "D 2.5"},
        {fraction(-3, 4), "F 3/4"},
        {MNumber(6, -4, true, false), "M 1 1/2"}, // reduced afterwards
        {integer(2, true), "I -2i"},
        {integer(kIntMin), "D 2147483648"},
        {fraction(kIntMin, 3), "D 715827882.6666666"},
        {invalid(), "X ERROR 011.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.number.negated()), c.negated);

    // negate() differs from negated(): it only changes the sign of the numerator in place and does
    // not reduce, so 6/-4 becomes -6/-4.
    MNumber unreduced(6, -4, false, false);
    EXPECT_TRUE(unreduced.negate());
    EXPECT_EQ(describe(unreduced), "F -6/-4");
    // An invalid number cannot be negated in place and reports this by returning false, whereas
    // negated() simply hands back an invalid number.
    MNumber bad = invalid();
    EXPECT_FALSE(bad.negate());
}

// Equality allows a tolerance, but isGreater and isLess do not. So 0.3333333333333337 is both
// equal to 1/3 and greater than it, and 1e15 equals 1e15 + 0.25 while being less. The order
// ignores the imaginary flag, which equality respects: 2 and 2i are not equal, yet
// isGreaterOrEqual holds. That function can therefore be derived neither from isLess nor from
// isEqual and isGreater together. An invalid number compares false with a valid one throughout.
TEST(NumberTest, Comparisons)
{
    struct Case
    {
        MNumber a, b;
        bool equal, greater, less, greaterOrEqual;
    } cases[] = {
        {decimal(0.5), fraction(1, 2), true, false, false, true},
        {integer(2), integer(2, true), false, false, false, true},
        {decimal(0.3333333333333337), fraction(1, 3), true, true, false, true},
        {fraction(1, 3), decimal(0.3333333333333337), true, false, true, true},
        {integer(3), integer(2), false, true, false, true},
        {integer(2), integer(3), false, false, true, false},
        {integer(-1), mixed(-3, 2), false, true, false, true},
        {decimal(1e15), decimal(1e15 + 0.25), true, false, true, true},
        {integer(1), invalid(), false, false, false, false},
        {invalid(), integer(1), false, false, false, false},
        {invalid(), invalid(), true, false, false, true},
    };
    for (const Case& c : cases) {
        // Built once because five checks share it and any of them may need to name the row.
        const std::string label = describe(c.a) + " vs " + describe(c.b);
        EXPECT_EQ(c.a.isEqual(c.b), c.equal) << label;
        EXPECT_EQ(c.a.isNotEqual(c.b), !c.equal) << label;
        EXPECT_EQ(c.a.isGreater(c.b), c.greater) << label;
        EXPECT_EQ(c.a.isLess(c.b), c.less) << label;
        EXPECT_EQ(c.a.isGreaterOrEqual(c.b), c.greaterOrEqual) << label;
    }
}

// The undefined quotient 1/0 must not pass for the number 1.
TEST(NumberTest, InvalidNumberEqualsOnlyInvalid)
{
    const MNumber undefined = integer(1).divide(integer(0));
    EXPECT_FALSE(undefined.isEqual(integer(1)));
    EXPECT_FALSE(integer(1).isEqual(undefined));
    EXPECT_TRUE(undefined.isEqual(invalid()));
    // As a double the invalid quotient is indistinguishable from 1, so code that must tell them
    // apart has to look at the kind or use isEqual.
    EXPECT_DOUBLE_EQ(undefined.toDouble(), 1.0);
}

// integerPart() cuts towards zero, so -2.7 gives -2 and -7/2 gives -3. Values above the range are
// held at kIntMax, both for the decimal 1e20 and for kIntMin / -1.
TEST(NumberTest, Queries)
{
    EXPECT_EQ(decimal(-2.7).integerPart(), -2);
    EXPECT_EQ(decimal(1e20).integerPart(), kIntMax);
    EXPECT_EQ(fraction(-7, 2).integerPart(), -3);
    EXPECT_EQ(fraction(kIntMin, -1).integerPart(), kIntMax);
    EXPECT_EQ(invalid().integerPart(), 1);
    EXPECT_DOUBLE_EQ(mixed(7, 2).toDouble(), 3.5);

    EXPECT_TRUE(decimal(-0.5).isNegativeReal());
    // Imaginary numbers do not count as negative, whatever the sign of their coefficient, and
    // neither does the invalid number.
    EXPECT_FALSE(integer(-2, true).isNegativeReal());
    EXPECT_FALSE(invalid().isNegativeReal());
    EXPECT_TRUE(integer(3).isInteger(3));
    EXPECT_FALSE(integer(3, true).isInteger(3));
    EXPECT_TRUE(integer(1, true).isImaginaryUnit());
    EXPECT_TRUE(integer(-1, true).isMinusImaginaryUnit());
    EXPECT_TRUE(fraction(0, 3).isZero());
    EXPECT_FALSE(invalid().isZero());

    // getInteger accepts a fraction that works out whole without it being reduced first: 8/4
    // yields 2.
    MNumber whole(8, 4, false, false);
    qint32 out = -5;
    EXPECT_TRUE(whole.getInteger(out));
    EXPECT_EQ(out, 2);
    MNumber imaginary(2, true);
    // Reset so that the refusal below can be seen to leave the output alone; an imaginary number
    // has no integer value, even with the whole coefficient 2.
    out = -5;
    EXPECT_FALSE(imaginary.getInteger(out));
    EXPECT_EQ(out, -5);

    // The terms of a mixed number are those of the improper fraction: 3 1/2 gives 7 and 2, not 1
    // and 2. A decimal has no terms and reports the numerator 0.
    EXPECT_EQ(describe(mixed(7, 2).numeratorNumber()), "I 7");
    EXPECT_EQ(describe(mixed(7, 2).denominatorNumber()), "I 2");
    EXPECT_EQ(describe(decimal(2.5).numeratorNumber()), "I 0");
    EXPECT_TRUE(haveSameImaginaryFlag(integer(1, true), fraction(1, 2, true)));
    EXPECT_FALSE(haveSameImaginaryFlag(integer(1, true), integer(1)));
}

// In LaTeX a one-digit term goes without braces, while longer or negative terms need them, hence
// \frac34 but \frac{12}{35}. The sign is drawn in front of the fraction only if the denominator is
// positive; the unreduced -3/-4 keeps both signs inside. hideOne drops the digit of a real 1 or
// -1, as for a coefficient, and leaves the minus unless noSign is set too. An invalid number
// prints nothing but its "i", if it is imaginary.
TEST(NumberTest, LatexAndAsciiMath)
{
    struct Case
    {
        MNumber number;
        bool noSign, hideOne;
        const char* latex;
        const char* ascii;
    } cases[] = {
        {fraction(3, 4), false, false, "\\frac34", "3/4"},
        {fraction(-10, 3), false, false, "-\\frac{10}3", "-10/3"},
        {fraction(12, 35), false, false, "\\frac{12}{35}", "12/35"},
        {fraction(-3, 4), true, false, "\\frac34", "3/4"},
        {fraction(-3, -4), false, false, "\\frac{-3}{-4}", "(-3)/-4"},
        {mixed(7, 2), false, false, "3\\frac12", "3 1/2"},
        {mixed(6, 4), false, false, "1\\frac12", "1 1/2"},
        {mixed(-7, 2), false, false, "-3\\frac12", "-3 1/2"},
        {mixed(-7, 2), true, false, "3\\frac12", "3 1/2"},
        {mixed(47, 12), false, false, "3\\frac{11}{12}", "3 11/12"},
        {integer(0), false, false, "0", "0"},
        {integer(-5), false, false, "-5", "-5"},
        {integer(-5), true, false, "5", "5"},
        {integer(1), false, true, "", ""},
        {integer(-1), false, true, "-", "-"},
        {integer(-1), true, true, "", ""},
        {integer(1), false, false, "1", "1"},
        {integer(1, true), false, false, "i", "i"},
        {integer(-1, true), false, false, "-i", "-i"},
        {integer(-1, true), true, false, "i", "i"},
        {integer(3, true), false, true, "3i", "3i"},
        {fraction(3, 4, true), false, false, "\\frac34i", "3/4i"},
        {decimal(-2.5), false, false, "-2.5", "-2.5"},
        {decimal(-2.5), true, false, "2.5", "2.5"},
        {decimal(2.5, true), false, false, "2.5i", "2.5i"},
        {integer(kIntMin), false, false, "-2147483648", "-2147483648"},
        {invalid(), false, false, "", ""},
        {MNumber(1, 0, false, true), false, false, "i", "i"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(latex(c.number, c.noSign, c.hideOne), c.latex) << c.latex;
        EXPECT_EQ(ascii(c.number, c.noSign, c.hideOne), c.ascii) << c.ascii;
    }
    EXPECT_STREQ(fraction(3, 4).text(0).text(), "\\frac34");
    EXPECT_STREQ(fraction(3, 4).text(1).text(), "3/4");
    // Any mode other than 0 shown here, even 7, gives the plain text form.
    EXPECT_STREQ(fraction(3, 4).text(7).text(), "3/4");
    EXPECT_STREQ(fraction(3, 4).delimitedText(2).text(), "`3/4`");
    // hasText answers true for the invalid number although its LaTeX text is empty, so it cannot
    // be used to test for an empty string.
    EXPECT_TRUE(invalid().hasText(0));
}

// Input text writes digits out in full and uses no exponent: 1e20 has all its zeros and 1e-7 is
// 0.0000001. It keeps the sign, unlike decimalText.
TEST(NumberTest, InputAndDecimalText)
{
    struct Case
    {
        MNumber number;
        const char* input;
    } cases[] = {
        {decimal(-2.5), "-2.5"},         {decimal(1.0 / 3), "0.3333333333333333"},
        {decimal(123456.5), "123456.5"}, {decimal(1e20), "100000000000000000000"},
        {fraction(3, 4), "3/4"},         {fraction(-3, 4), "-3/4"},
        {mixed(7, 2), "3 1/2"},          {mixed(-7, 2), "-3 1/2"},
        {integer(-12), "-12"},           {integer(1, true), "i"},
        {integer(-1, true), "-i"},       {integer(5, true), "5i"},
        {invalid(), "ERROR 011.4"},
    };
    // A sum's last-place noise types as the page prints it; a value twelve digits do not hold
    // keeps sixteen.
    const Case noisy[] = {
        {decimal(0.1 * 0.7), "0.07"},         {decimal(-2.9 + 1e-15), "-2.9"},
        {decimal(0.1 + 0.2), "0.3"},          {decimal(2.0 / 3), "0.6666666666666666"},
        {decimal(1e-7 + 1e-23), "0.0000001"},
    };
    // In the first row 0.1 * 0.7 is slightly below 0.07 as a double. Twelve digits round this to
    // 0.07 and lie close enough to the value to be used. For 2/3 twelve digits lose too much, so
    // sixteen are written.
    for (const Case& c : noisy)
        EXPECT_STREQ(c.number.inputText().text(), c.input);
    for (const Case& c : cases)
        EXPECT_STREQ(c.number.inputText().text(), c.input);
    // decimalText gives the magnitude only; a caller that wants the minus sign has to add it.
    EXPECT_STREQ(decimal(-0.25).decimalText().text(), "0.25");
}

// Signs, the decimal point and a leading zero do not count: -12.5 has three digits and 0.25 has
// two. A fraction counts its longer term, so 12/345 gives 3. A mixed number counts its whole part:
// 105/4 is 26 1/4 and gives 2. -7/123 is proper, so it is counted as a fraction.
TEST(NumberTest, DigitCounts)
{
    struct Case
    {
        MNumber number;
        int digits, places;
    } cases[] = {
        {decimal(0.25), 2, 2},     {decimal(-12.5), 3, 1}, {decimal(100.125), 6, 3},
        {fraction(12, 345), 3, 0}, {integer(-1234), 4, 0}, {integer(kIntMin), 10, 0},
        {mixed(23, 4), 1, 0},      {mixed(105, 4), 2, 0},  {mixed(-7, 123), 3, 0},
        {invalid(), 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.digitCount(), c.digits) << describe(c.number);
        EXPECT_EQ(c.number.decimalPlaces(), c.places) << describe(c.number);
        // Terms ask directly; the printable slots look at children, and a number has none.
        EXPECT_EQ(c.number.maxDigits(), 0);
    }
    EXPECT_EQ(integerDigitCount(0), 1);
    EXPECT_EQ(integerDigitCount(-5), 1);
    EXPECT_EQ(integerDigitCount(kIntMax), 10);
}

// The number equals outside^n times inside, as 72 = 6^2 * 2. A fraction whose denominator is no
// full power is extended first: 3/8 is (1/2)^2 * 3/2. With n = 1 everything moves outside; with n
// = 0 or below nothing does. A positive decimal gives its root directly, a negative one an invalid
// outside. 2147395600 is 46340^2, the largest square within 32 bits.
TEST(NumberTest, ExtractRoot)
{
    struct Case
    {
        MNumber number;
        int n;
        const char* outside;
        const char* inside;
    } cases[] = {
        {integer(72), 2, "I 6", "I 2"},
        {fraction(1, 8), 3, "F 1/2", "I 1"},
        {fraction(8, 27), 3, "F 2/3", "I 1"},
        {fraction(3, 8), 2, "F 1/2", "F 3/2"},
        {integer(-8), 2, "I 1", "I -8"},
        {integer(7), 2, "I 1", "I 7"},
        {integer(0), 2, "I 1", "I 0"},
        {integer(1024), 5, "I 4", "I 1"},
        {integer(2147395600), 2, "I 46340", "I 1"},
        {integer(kIntMax), 2, "I 1", "I 2147483647"},
        {integer(12), 1, "I 12", "I 1"},
        {integer(12), 0, "I 1", "I 12"},
        {integer(12), -2, "I 1", "I 12"},
        {decimal(2.25), 2, "D 1.5", "I 1"},
        {decimal(-2.25), 2, "X ERROR 011.4", "I 1"},
        {invalid(), 2, "X ERROR 011.4", "X ERROR 011.4"},
    };
    for (const Case& c : cases) {
        // Neither output may keep its 99, which shows that both are written in every case, also
        // when nothing can be extracted.
        MNumber outside(99), inside(99);
        c.number.extractRoot(c.n, outside, inside);
        EXPECT_EQ(describe(outside), c.outside) << describe(c.number) << " n=" << c.n;
        EXPECT_EQ(describe(inside), c.inside) << describe(c.number) << " n=" << c.n;
    }
}

// Every radicand up to 20000 and a band below the int limit, against the definition: v is
// outside^n times inside, and inside keeps no n-th power above 1.
TEST(NumberTest, ExtractRootSweep)
{
    // Works in 64 bits because the loop below goes one base past the radicand: near the int limit
    // that power already exceeds 32 bits.
    const auto power = [](qint64 base, int n) {
        qint64 p = 1;
        for (int i = 0; i < n; ++i)
            p *= base;
        return p;
    };
    std::vector<qint32> radicands;
    for (qint32 v = 1; v <= 20000; ++v)
        radicands.push_back(v);
    // Stops short of kIntMax, which is added separately below. A condition v <= kIntMax would hold
    // for every qint32, and the increment past the limit would overflow.
    for (qint32 v = kIntMax - 2000; v < kIntMax; ++v)
        radicands.push_back(v);
    radicands.push_back(kIntMax);
    for (int n = 2; n <= 3; ++n) {
        for (const qint32 v : radicands) {
            MNumber outside, inside;
            integer(v).extractRoot(n, outside, inside);
            // Widened before multiplying, so a wrong result shows as a mismatch and not as an
            // overflow in the check itself.
            const qint64 out = outside.integer();
            const qint64 in = inside.integer();
            ASSERT_EQ(power(out, n) * in, v) << "v=" << v << " n=" << n;
            // Tests every base r whose power still fits into inside. For v = 72 and n = 2 inside
            // is 2, and since 2^2 is already larger the loop ends at once; an inside of 18 would
            // fail at r = 3.
            for (qint64 r = 2; power(r, n) <= in; ++r)
                ASSERT_NE(in % power(r, n), 0) << "v=" << v << " n=" << n << " r=" << r;
        }
    }
}

// An integer qualifies when an n-th power above 1 divides it: -8 does for n = 3 through 2^3, but
// not for n = 4, as 2^4 is larger than 8. Fractions, decimals and the invalid number answer true
// here without such a divisor. A true answer does not promise that extractRoot moves anything out:
// the table above leaves -8 with n = 2 and 12 with n = 0 whole.
TEST(NumberTest, CanExtractRoot)
{
    struct Case
    {
        MNumber number;
        int n;
        bool expected;
    } cases[] = {
        {integer(-8), 2, true},   {integer(-8), 3, true},        {integer(-8), 4, false},
        {integer(-8), -3, false}, {integer(-8, true), 2, false}, {integer(7), 2, false},
        {integer(12), 2, true},   {integer(16), 4, true},        {integer(15), 4, false},
        {integer(1), 2, false},   {integer(0), 2, false},        {integer(kIntMax), 2, false},
        {integer(12), 1, true},   {integer(1), 1, false},        {integer(12), 0, true},
        {integer(12), -2, false}, {fraction(1, 3), 2, true},     {decimal(2.5), 2, true},
        {invalid(), 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number.canExtractRoot(c.n), c.expected) << describe(c.number) << " n=" << c.n;
}

// Both numbers are brought to whole terms and divided by their common factor: 1/2 : 3/4 becomes 2
// : 3. A minus sign ends up on the first term, and an imaginary unit in both cancels. Decimals are
// reduced only if one is a whole multiple of the other, so 1.5 : 1.1 stays. With mixed kinds the
// order matters: 3 : 1.5 becomes 2 : 1, but 1.5 : 3 is left alone. A zero or invalid term also
// leaves the pair unchanged.
TEST(NumberTest, ReduceRatio)
{
    struct Case
    {
        MNumber a, b;
        const char* expectedA;
        const char* expectedB;
    } cases[] = {
        {fraction(1, 2), fraction(3, 4), "I 2", "I 3"},
        {integer(4), integer(-6), "I -2", "I 3"},
        {fraction(2, 3), fraction(4, 9), "I 3", "I 2"},
        {decimal(1.5), decimal(0.5), "I 3", "I 1"},
        {decimal(0.5), decimal(1.5), "I 1", "I 3"},
        {decimal(1.5), decimal(1.1), "D 1.5", "D 1.1"},
        {integer(3), decimal(1.5), "I 2", "I 1"},
        {decimal(1.5), integer(3), "D 1.5", "I 3"},
        {integer(2, true), integer(4, true), "I 1", "I 2"},
        {integer(0), integer(5), "I 0", "I 5"},
        {mixed(3, 2), integer(3), "I 1", "I 2"},
        {invalid(), integer(3), "X ERROR 011.4", "I 3"},
        // A ratio within the tolerance of 0 is no whole ratio: the nonzero part stays.
        {integer(-1), decimal(-25639324008588.0), "I -1", "D -25639324008588"},
        {decimal(2.5), decimal(-4e15), "D 2.5", "D -4000000000000000"},
        {decimal(-4e15), decimal(2.5), "D -4000000000000000", "D 2.5"},
    };
    for (const Case& c : cases) {
        // reduceRatio rewrites both arguments, so it works on copies and the messages can still
        // show the original pair.
        MNumber a = c.a, b = c.b;
        reduceRatio(a, b);
        EXPECT_EQ(describe(a), c.expectedA) << describe(c.a) << " : " << describe(c.b);
        EXPECT_EQ(describe(b), c.expectedB) << describe(c.a) << " : " << describe(c.b);
    }
}

// Two integers settle sign and shared unit on a path of their own; the same values as fractions
// n/1 are scaled and reduced first.
TEST(NumberTest, IntegerRatiosMatchTheScaledPath)
{
    // Besides signs and one-sided imaginary units, the rows include zero on either side and on
    // both, and kIntMin, whose sign cannot be moved to the other term within 32 bits.
    const IntegerPair rows[] = {
        {4, false, -6, false},      {-4, false, -6, false},     {9, true, 6, true},
        {9, true, -6, true},        {-9, false, 6, true},       {0, true, -5, false},
        {7, false, 0, true},        {0, false, 0, false},       {kIntMin, false, -1, false},
        {kIntMin, false, 2, false}, {3, false, kIntMin, false}, {kIntMin, true, kIntMin, true},
        {kIntMax, false, -1, true}, {-12, true, -18, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.a) + (row.aImaginary ? "i" : "") + " : " +
                     std::to_string(row.b) + (row.bImaginary ? "i" : ""));
        MNumber a = integer(row.a, row.aImaginary);
        MNumber b = integer(row.b, row.bImaginary);
        MNumber scaledA = fraction(row.a, 1, row.aImaginary);
        MNumber scaledB = fraction(row.b, 1, row.bImaginary);
        reduceRatio(a, b);
        reduceRatio(scaledA, scaledB);
        EXPECT_EQ(describe(a), describe(scaledA));
        EXPECT_EQ(describe(b), describe(scaledB));
        EXPECT_EQ(a.isImaginary(), scaledA.isImaginary());
        EXPECT_EQ(b.isImaginary(), scaledB.isImaginary());
    }
}

// The walk starts at 1 and 6 and goes through the positive divisors, then the negative ones, and
// then the same divisors times i and times -i. The imaginary pairs belong because i * -6i is 6 as
// well. After -6i and i the function returns false, which ends the loop with 16 pairs.
TEST(NumberTest, FactorPairWalk)
{
    MNumber a(1), b(6);
    std::vector<std::string> pairs{describe(a) + " " + describe(b)};
    int steps = 0;
    // The step limit only keeps the test from hanging if the walk never reported its end; the list
    // comparison below would then fail.
    while (nextNumberFactorPair(a, b) && ++steps < 100) {
        pairs.push_back(describe(a) + " " + describe(b));
        EXPECT_TRUE(a.multiply(b).isEqual(integer(6))) << pairs.back();
    }
    const std::vector<std::string> expected = {
        "I 1 I 6",   "I 2 I 3",    "I 3 I 2",    "I 6 I 1",    "I -1 I -6",  "I -2 I -3",
        "I -3 I -2", "I -6 I -1",  "I i I -6i",  "I 2i I -3i", "I 3i I -2i", "I 6i I -i",
        "I -i I 6i", "I -2i I 3i", "I -3i I 2i", "I -6i I i",
    };
    EXPECT_EQ(pairs, expected);

    // Only integers with a nonzero product can be walked, so a fraction or a zero in the first
    // place is refused at the start.
    MNumber half(1, 2, false, false), two(2);
    EXPECT_FALSE(nextNumberFactorPair(half, two));
    MNumber zero(0), seven(7);
    EXPECT_FALSE(nextNumberFactorPair(zero, seven));
}

// A result outside the int range is reported as 0, so for a nonzero base 0 means overflow. The
// limit is exact: (-2)^31 fits and 2^31 does not, and 46341 is the smallest base whose square is
// too large. Exponents beyond the signed range must work too, with their parity deciding the sign
// for base -1.
TEST(NumberTest, IntegerPower)
{
    struct Case
    {
        int base;
        unsigned exponent;
        int expected;
    } cases[] = {
        {2, 10, 1024},       {3, 0, 1},           {0, 0, 1},           {-2, 3, -8},
        {0, 5, 0},           {10, 9, 1000000000}, {2, 30, 1073741824}, {-2, 31, kIntMin},
        {2, 31, 0}, // beyond the int range: 0, never a wrapped value
        {10, 10, 0},         {46341, 2, 0},       {1, 4000000000u, 1}, {-1, 4000000001u, -1},
        {7, 4000000000u, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(integerPower(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
}

// Recomputes the fingerprint from the double's bits with an independent modular power.
TEST(NumberTest, HashValue)
{
    // Mixes the two halves of the double into a 32-bit exponent and raises a fixed base to it. The
    // additions are unsigned and wrap around on purpose of the arithmetic, and the imaginary flag
    // only changes the amount added.
    auto expectedHash = [](double x, bool imaginary) {
        quint64 bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        quint32 e = quint32(bits >> 32) ^ (quint32(bits) + 10u);
        e += imaginary ? 2979u : 165u;
        const quint64 modulus = 4294967291ull;
        quint64 result = 1, base = 472891731ull % modulus;
        // Goes through the exponent from its lowest bit, squaring the base each time: for 5,
        // binary 101, the factors taken are base^1 and base^4. Both operands stay below the
        // modulus, which is under 2^32, so each product fits into 64 bits.
        for (quint32 k = e; k; k >>= 1) {
            if (k & 1)
                result = result * base % modulus;
            base = base * base % modulus;
        }
        return quint32(result);
    };
    const MNumber samples[] = {integer(0),     integer(1),       integer(-7), fraction(1, 3),
                               decimal(0.125), integer(3, true), mixed(7, 2), decimal(-1e10)};
    for (const MNumber& x : samples)
        EXPECT_EQ(x.hashValue(), expectedHash(x.toDouble(), x.isImaginary())) << describe(x);
    // The hash follows the value and not the kind, so numbers written differently but equal as
    // doubles agree. The imaginary flag must keep 2 and 2i apart.
    EXPECT_EQ(decimal(0.5).hashValue(), fraction(1, 2).hashValue());
    EXPECT_NE(integer(2).hashValue(), integer(2, true).hashValue());
}

// One number of each kind goes through storing and loading, along with imaginary values and both
// ends of the integer range.
TEST(NumberTest, ArchiveRoundTrip)
{
    const MNumber samples[] = {integer(5),  integer(-5, true),  fraction(-3, 4),
                               mixed(7, 2), decimal(0.1 + 0.2), decimal(-2.5, true),
                               invalid(),   integer(kIntMin),   fraction(kIntMax, 2)};
    for (const MNumber& x : samples) {
        const MNumber back = loaded(stored(x));
        EXPECT_EQ(back.kind(), x.kind());
        EXPECT_EQ(back.isImaginary(), x.isImaginary());
        EXPECT_EQ(describe(back), describe(x));
        // The text alone would not do: 0.1 + 0.2 prints as 0.3, so lost low bits would go
        // unnoticed. The doubles must be identical.
        EXPECT_EQ(back.toDouble(), x.toDouble());
    }
    // Fixes the byte layout, which a round trip cannot do, as writer and reader could change
    // together. A record is the kind plus 1000, the version 2, the imaginary flag and then the
    // value; the invalid number is marked 901 and ends after the flag.
    EXPECT_EQ(hexOf(stored(integer(5, true))), hexOf(le32(1003) + le32(2) + le32(1) + le32(5)));
    EXPECT_EQ(hexOf(stored(invalid())), hexOf(le32(901) + le32(2) + le32(0)));
    EXPECT_EQ(hexOf(stored(fraction(-3, 4))),
              hexOf(le32(1002) + le32(2) + le32(0) + le32(quint32(-3)) + le32(4)));
}

// Older records hold less. Version 1 has no imaginary flag, and the oldest form has neither flag
// nor version, just the bare kind followed by the value. Such numbers are read as real.
TEST(NumberTest, ArchiveReadsOlderLayouts)
{
    struct Case
    {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {le32(1003) + le32(2) + le32(1) + le32(5), "I 5i"},
        {le32(3) + le32(5), "I 5"}, // oldest: the kind alone
        {le32(2) + le32(3) + le32(4), "F 3/4"},
        {le32(1) + leDouble(2.5), "D 2.5"},
        {le32(quint32(-99)), "X ERROR 011.4"},
        {le32(1004) + le32(1) + le32(7) + le32(2), "M 3 1/2"}, // version 1: no flag
        {le32(1001) + le32(1) + leDouble(-0.5), "D -0.5"},
        {le32(901) + le32(1), "X ERROR 011.4"},
    };
    for (const Case& c : cases) {
        const MNumber x = loaded(c.bytes);
        EXPECT_EQ(describe(x), c.expected) << hexOf(c.bytes);
        // A missing flag must not leave the number imaginary. The check relies on the expected
        // strings containing a small "i" only for imaginary values; the error text has none.
        EXPECT_TRUE(x.isReal() || std::string(c.expected).find('i') != std::string::npos);
    }
}

// A version above the current one has an exception of its own, so it can be told apart from
// damage. Unknown kinds, version 0, a zero denominator and a stored NaN are refused as an invalid
// schema, so no such value can enter through a file.
TEST(NumberTest, ArchiveRefusesFutureAndDamagedRecords)
{
    EXPECT_THROW(loaded(le32(1003) + le32(3) + le32(0) + le32(5)), MLoadingFutureVersionException);
    const QByteArray damaged[] = {
        le32(1007) + le32(2) + le32(0) + le32(5), // unknown kind
        le32(7) + le32(5),
        le32(1003) + le32(0) + le32(5),                     // version 0
        le32(1002) + le32(2) + le32(0) + le32(3) + le32(0), // zero denominator
        le32(1001) + le32(2) + le32(0) + leDouble(std::nan("")),
    };
    for (const QByteArray& bytes : damaged)
        EXPECT_THROW(loaded(bytes), MArchiveInvalidSchema) << hexOf(bytes);
    // Records that break off after the version, after the flag or in the middle of a double, and
    // one with no bytes at all. Reading past the end must throw and not deliver a half-filled
    // number.
    const QByteArray truncated[] = {
        le32(1003) + le32(2),
        le32(1003) + le32(2) + le32(0),
        le32(1001) + le32(2) + le32(0) + le32(0),
        QByteArray(),
    };
    for (const QByteArray& bytes : truncated)
        EXPECT_THROW(loaded(bytes), MArchiveException) << hexOf(bytes);
}

// Heights and descents come from the pixel sizes alone: digits and signs in the symbol font
// (ascent s, descent s * 53 / 240), "i" in the italic text font and the error text in the given
// font (ascent s * 9 / 10, descent s * 29 / 120).
TEST(NumberTest, TypesetExtents)
{
    // At the base pixel size of 240 the symbol font has ascent 240 and descent 53, together 293.
    // The text font has 216 and 58, together 274. For 3i the larger of each counts, 240 + 58 =
    // 298.
    struct Case
    {
        MNumber number;
        bool noSign, hideOne;
        int height, descent;
    } cases[] = {
        {integer(42), false, false, 293, 53},      {integer(-42), false, false, 293, 53},
        {decimal(-2.5), false, false, 293, 53},    {integer(3, true), false, false, 298, 58},
        {integer(1, true), false, false, 274, 58}, // "i" alone
        {integer(1), false, true, 0, 0},           // nothing at all
        {invalid(), false, false, 274, 58},
    };
    for (const Case& c : cases) {
        MExtent e;
        QPoint pen(0, 0);
        // The last argument asks for measuring only, which works without a painter; the null font
        // stands for the base font.
        c.number.typeset(e, nullptr, pen, nullptr, c.noSign, c.hideOne, true);
        EXPECT_EQ(e.height(), c.height) << describe(c.number);
        EXPECT_EQ(e.descent(), c.descent) << describe(c.number);
        // A hidden 1 must take no room at all, so width and height are zero together.
        EXPECT_EQ(e.width() > 0, c.height > 0) << describe(c.number);
        EXPECT_EQ(pen, QPoint(0, 0)) << "measuring moves nothing";
    }

    // Scaled with the font: pixel size 120.
    QFont small = *baseFont();
    small.setPixelSize(120);
    MExtent e;
    QPoint pen(0, 0);
    integer(7).typeset(e, nullptr, pen, &small, false, false, true);
    // The descent is an integer division: 120 * 53 / 240 is 26, giving a height of 146.
    EXPECT_EQ(e.height(), 120 + 120 * 53 / 240);
}

// The width of the minus sign must show up in the extent and vanish again with noSign, so that a
// caller drawing the sign itself does not reserve room twice.
TEST(NumberTest, TypesetSignsAndPen)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);

    MExtent positive, negative, unsigned_;
    QPoint pen(0, 0);
    integer(42).typeset(positive, &painter, pen, nullptr, false, false, true);
    integer(-42).typeset(negative, &painter, pen, nullptr, false, false, true);
    integer(-42).typeset(unsigned_, &painter, pen, nullptr, true, false, true);
    EXPECT_GT(negative.width(), positive.width());
    EXPECT_EQ(unsigned_.width(), positive.width());

    MExtent drawn;
    // A start away from the origin shows that drawing moves the pen relative to where it was: x
    // grows by the drawn width and y stays.
    pen = QPoint(100, -500);
    integer(-42).draw(drawn, &painter, pen, false);
    EXPECT_EQ(drawn.width(), negative.width());
    EXPECT_EQ(pen, QPoint(100 + drawn.width(), -500));
}

// Fractions are stacked by the expression typesetter; a mixed number is its whole part, half a
// space, and the proper fraction.
TEST(NumberTest, TypesetFractionsAndMixedNumbers)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);

    // The parts are measured separately with the same painter and font: 7/2 is shown as 3 and 1/2,
    // so its extent can be put together from those two.
    MExtent whole, half, mixedExtent, single;
    QPoint pen(0, 0);
    integer(3).typeset(whole, &painter, pen, nullptr, false, false, true);
    fraction(1, 2).typeset(half, &painter, pen, nullptr, false, false, true);
    mixed(7, 2).typeset(mixedExtent, &painter, pen, nullptr, false, false, true);
    integer(1).typeset(single, &painter, pen, nullptr, false, false, true);

    EXPECT_GT(half.height(), single.height()) << "numerator stacked over denominator";
    // The halving is an integer division, as in the expected layout; rounding it differently would
    // shift the fraction by a pixel.
    EXPECT_EQ(mixedExtent.width(),
              whole.width() + spaceWidth(&painter, *baseFont()) / 2 + half.width());
    EXPECT_EQ(mixedExtent.ascent(), std::max(whole.ascent(), half.ascent()));
    EXPECT_EQ(mixedExtent.descent(), std::max(whole.descent(), half.descent()));

    // Drawing advances the pen by exactly the measured width.
    MExtent drawn;
    // Measuring and drawing take the same call with only the last flag changed. Their widths must
    // agree, or whatever follows the number would overlap it or leave a gap.
    pen = QPoint(50, -400);
    mixed(7, 2).typeset(drawn, &painter, pen, nullptr, false, false, false);
    EXPECT_EQ(pen.x(), 50 + mixedExtent.width());
    EXPECT_EQ(drawn.width(), mixedExtent.width());
}
