/*
 * Checks MTerm as a value: how it is built, edited, simplified, compared, written as text, drawn
 * and archived. The state runs through all of it: 40 means simplified and is trusted without
 * another look, 45 means that simplify still has work to do. Drawing fills a cached extent inside
 * the term, and the typesetting tests check when that cache is used, copied and dropped. The
 * archive tests assemble their records from 32-bit words and single bytes, so the stored layout is
 * pinned down independently of the writing code.
 */
#include "MTerm.h"

#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "MException.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The coefficient comes last and defaults to 1. The term is made by the number-and-factor
// constructor, so a negative power starts at state 45 and a positive one with a nonzero integer at
// 40.
MTerm letterTerm(char letter, int exponent = 1, qint32 coefficient = 1)
{
    return MTerm(MNumber(coefficient), MVariable(letter, exponent));
}

// A term read from its typed form and simplified.
MTerm simplified(const char* text)
{
    // A term read from text starts at state 45 with its letters as typed, so the simplification is
    // what combines repeated letters and moves i into the coefficient.
    MTerm term(text);
    term.simplify(kSimplifySimplest);
    return term;
}

// "coefficient|x^2 y^1": the coefficient's typed form and the factors in list order.
std::string describe(const MTerm& term)
{
    std::string out = term.coefficient().inputText().text();
    // The typed form of an imaginary coefficient can be empty, so "i" is put in. A unit in the
    // coefficient then reads "i|", whereas a letter i still in the list reads "1|i^1".
    if (term.coefficient().isImaginary() && out.empty())
        out = "i";
    out += "|";
    for (int i = 0; i < term.variables().count(); ++i) {
        const MVariable factor = term.variables().factorAt(i);
        if (i > 0)
            out += " ";
        out += factor.isNamedSymbol() ? namedSymbolWord(factor.symbol).text()
                                      : std::string(1, factor.symbol);
        // The power is written even when it is 1, so each listed factor shows its exact exponent.
        out += "^" + std::to_string(factor.exponent);
    }
    return out;
}

// The fingerprint computed independently of the term: c^(rotr(v, 5)) mod 2^32 - 5.
quint32 expectedHash(quint32 c, quint32 v)
{
    const quint64 prime = 4294967291ull;
    // Rotates right by 5 bits. For v = 53 the low bits 10101 move to the top and 1 remains at the
    // bottom, giving 2818572289, which is above the signed 32-bit range.
    quint32 r = (v >> 5) | (v << 27);
    quint64 base = c % prime;
    // 0 and 1 are returned as they are, without going through the loop.
    if (base <= 1)
        return quint32(base);
    quint64 result = 1;
    // Square-and-multiply over the bits of r. Both operands stay below 2^32 after each reduction,
    // so their product fits in 64 bits.
    while (r) {
        if (r & 1)
            result = result * base % prime;
        base = base * base % prime;
        r >>= 1;
    }
    return quint32(result);
}

// Four 32-bit words, 16 bytes in all: kind, version, imaginary flag and integer value.
QByteArray numberRecord(qint32 kind, qint32 version, qint32 imaginary, qint32 integer)
{
    return le32(quint32(kind)) + le32(quint32(version)) + le32(quint32(imaginary)) +
           le32(quint32(integer));
}

// Starts with the factor's own version, 1, followed by one byte for the symbol, the exponent, and
// a last word that is 0 for these plain factors: 13 bytes in all.
QByteArray factorRecord(char symbol, qint32 exponent)
{
    return le32(1) + QByteArray(1, symbol) + le32(quint32(exponent)) + le32(0);
}

MTerm loadTerm(const QByteArray& bytes)
{
    // Nothing is caught here, so an exception from the archive reaches the test that expects it.
    LoadingArchive load(bytes);
    MTerm term;
    load.archive >> term;
    return term;
}

} // namespace

// ---- Construction ----

TEST(TermTest, ConstructorsGiveValueAndState)
{
    struct Case
    {
        const char* name;
        MTerm term;
        const char* expected;
        int state;
    };
    // A constructor reports 40 only for forms it takes as finished. Decimals, fractions, powers of
    // 0 and a letter i start at 45. A character that cannot be a variable, a code without a
    // symbol, and text that does not parse all give the plain zero term at 40. For a symbol code
    // only the low eight bits count: 256 + 27 is read as 27.
    const Case cases[] = {
        {"default", MTerm(), "0|", 40},
        {"int", MTerm(-7), "-7|", 40},
        {"integer number", MTerm(MNumber(3)), "3|", 40},
        {"decimal number", MTerm(MNumber(2.5)), "2.5|", 45},
        {"fraction number", MTerm(MNumber(3, 4, false, false)), "3/4|", 45},
        {"factor", MTerm(MVariable('x', 2)), "1|x^2", 45},
        {"number and factor", MTerm(MNumber(3), MVariable('x', 2)), "3|x^2", 40},
        {"number and i", MTerm(MNumber(3), MVariable('i', 1)), "3|i^1", 45},
        {"number and negative power", MTerm(MNumber(3), MVariable('x', -1)), "3|x^-1", 45},
        {"decimal and factor", MTerm(MNumber(2.5), MVariable('x', 1)), "2.5|x^1", 45},
        {"zero and factor", MTerm(MNumber(0), MVariable('x', 1)), "0|x^1", 45},
        {"letter", MTerm('x', 3), "1|x^3", 40},
        {"capital letter", MTerm('Q', -2), "1|Q^-2", 40},
        {"letter to the power 0", MTerm('x', 0), "1|x^0", 45},
        {"letter i", MTerm('i', 2), "0|", 40},
        {"digit", MTerm('7', 1), "0|", 40},
        {"named symbol", MTerm(1, 2, 3), "3|PI^2", 40},
        {"named symbol, high bits", MTerm(256 + 27, 1, 1), "1|DEGREES^1", 40},
        {"code 40", MTerm(40, 1, 5), "0|", 40},
        {"code 0", MTerm(0, 1, 5), "0|", 40},
        {"text", MTerm("-3x"), "-3|x^1", 45},
        {"text that does not parse", MTerm("3+x"), "0|", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(c.term), c.expected);
        EXPECT_EQ(c.term.state(), c.state);
        EXPECT_FALSE(c.term.hasCachedExtent());
    }
}

TEST(TermTest, ZeroCoefficientWithFactorEqualsZeroOnceSimplified)
{
    // A zero coefficient must not be trusted as simplified while it still carries a factor.
    EXPECT_TRUE(MTerm(MNumber(0), MVariable('x', 1)) == MTerm());
    // Code 0 names no symbol, so this is the zero term; x^0 on the next line equals 1 once the
    // factor is removed for the comparison.
    EXPECT_TRUE(MTerm(0, 1, 0) == MTerm());
    EXPECT_TRUE(MTerm('x', 0) == MTerm(1));
}

TEST(TermTest, CopyIsDeepAndMoveTakesTheFactors)
{
    MTerm original(MNumber(3), MVariable('x', 2));
    MTerm copy(original);
    // Changing the copy must not reach the original, which would happen if both shared one factor
    // list.
    copy.setExponent('x', 5);
    EXPECT_EQ(original.exponentOf('x'), 2);
    EXPECT_EQ(copy.exponentOf('x'), 5);

    MTerm moved(std::move(copy));
    EXPECT_EQ(describe(moved), "3|x^5");
    // The move hands the list over, leaving the source with no factors.
    EXPECT_EQ(copy.variables().count(), 0); // NOLINT(bugprone-use-after-move)

    MTerm assigned;
    assigned = std::move(moved);
    EXPECT_EQ(describe(assigned), "3|x^5");
    assigned = assigned; // self-assignment keeps the term
    EXPECT_EQ(describe(assigned), "3|x^5");
}

// ---- Queries and small edits ----

TEST(TermTest, CoefficientEdits)
{
    MTerm term("3ix");
    term.simplify(kSimplifySimplest);
    // Simplifying has moved the i into the coefficient, so setting the unit keeps its imaginary
    // side: the result is i and not 1.
    term.setUnitCoefficient();
    EXPECT_TRUE(term.coefficient().isImaginaryUnit());
    EXPECT_EQ(term.exponentOf('x'), 1);

    MTerm fraction(MNumber(3, 4, false, false), MVariable('x', 1));
    fraction.negate();
    EXPECT_TRUE(fraction.coefficient().isEqual(MNumber(-3, 4, false, false)));

    MTerm imaginary("3ixx");
    imaginary.simplify(kSimplifySimplest);
    // Drops the imaginary unit along with the letters, so 3ix^2 becomes the real number 3. The
    // term is back at state 45 afterwards.
    imaginary.dropVariables();
    EXPECT_EQ(describe(imaginary), "3|");
    EXPECT_TRUE(imaginary.coefficient().isReal());
    EXPECT_EQ(imaginary.state(), 45);

    MTerm replaced('x', 1);
    // The term was at 40 before. The new number resets it to 45, since simplify would otherwise
    // trust the state and never look at the new coefficient.
    replaced.setCoefficient(MNumber(5));
    EXPECT_EQ(replaced.state(), 45);
    EXPECT_EQ(describe(replaced), "5|x^1");
}

TEST(TermTest, ExponentsAndSymbols)
{
    MTerm term("xxyx");
    EXPECT_EQ(term.exponentOf('x'), 3); // combines first
    EXPECT_EQ(term.exponentOf('z'), 0);
    EXPECT_TRUE(term.containsSymbol('y'));
    EXPECT_FALSE(term.containsSymbol('z'));

    // The return value tells whether the term changed.
    EXPECT_FALSE(term.setExponent('z', 0)); // absent and 0: nothing changes
    EXPECT_TRUE(term.setExponent('z', 2));
    EXPECT_EQ(term.exponentOf('z'), 2);
    // Setting the power to 0 removes the factor from the list instead of keeping x^0.
    EXPECT_TRUE(term.setExponent('x', 0));
    EXPECT_FALSE(term.containsSymbol('x'));

    // The result is a null-terminated string, so the buffer needs one place more than there are
    // distinct symbols; "xyx" has two and takes three.
    char symbols[8];
    int count = 0;
    MTerm("xyx").symbols(count, symbols);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(symbols, "xy");

    int arrayCount = 0;
    // With 0 each symbol is listed once with power 1; with 1, as below, the total power is given.
    // The array belongs to the caller, who frees it with delete[].
    MVariable* factors = MTerm("xxy").factorArray(arrayCount, 0);
    ASSERT_EQ(arrayCount, 2);
    EXPECT_EQ(factors[0].symbol, 'x');
    EXPECT_EQ(factors[0].exponent, 1);
    delete[] factors;
    factors = MTerm("xxy").factorArray(arrayCount, 1);
    ASSERT_EQ(arrayCount, 2);
    EXPECT_EQ(factors[0].exponent, 2);
    delete[] factors;
    // A term without factors gives a null pointer and the count 0, so there is nothing to free.
    EXPECT_EQ(MTerm(4).factorArray(arrayCount, 1), nullptr);
    EXPECT_EQ(arrayCount, 0);
}

TEST(TermTest, DegreeCountsAndLeadingFactor)
{
    const MTerm term("xxye");
    // The flag decides whether e counts as a variable: the powers 2 + 1 + 1 add to 4 with it and
    // to 3 without it.
    EXPECT_EQ(term.degree(0), 4);
    EXPECT_EQ(term.degree(1), 3);

    // The term is 2 PI e x. Each flag takes one of the two constants out of the count, so both
    // together leave only x.
    const MTerm piEx = MTerm(1, 1, 2) * MTerm('e', 1) * MTerm('x', 1);
    EXPECT_EQ(piEx.variableCount(0, 0), 3);
    EXPECT_EQ(piEx.variableCount(1, 0), 2);
    EXPECT_EQ(piEx.variableCount(0, 1), 2);
    EXPECT_EQ(piEx.variableCount(1, 1), 1);
    EXPECT_FALSE(piEx.isConstant(1, 1));
    EXPECT_TRUE((MTerm(1, 1, 2) * MTerm('e', 1)).isConstant(1, 1));
    // With one flag off, one of the constants still counts as a variable, and the term is no
    // longer constant.
    EXPECT_FALSE((MTerm(1, 1, 2) * MTerm('e', 1)).isConstant(0, 1));

    // The highest power leads, and the first factor wins a tie: y^3 comes before z^3. With the
    // flag set e is skipped, so x leads even against e^2.
    EXPECT_EQ((MTerm('x', 1) * MTerm('y', 3) * MTerm('z', 3)).leadingSymbol(0), 'y');
    EXPECT_EQ((MTerm('e', 2) * MTerm('x', 1)).leadingSymbol(0), 'e');
    EXPECT_EQ((MTerm('e', 2) * MTerm('x', 1)).leadingSymbol(1), 'x');
    // Starts as q^7 to show that a failed search clears the symbol to 0. A negative power does not
    // qualify as leading.
    MVariable lead('q', 7);
    EXPECT_FALSE(MTerm('x', -1).leadingFactor(lead, 0));
    EXPECT_EQ(lead.symbol, 0);
    EXPECT_TRUE(MTerm('x', 2).leadingFactor(lead, 0));
    EXPECT_EQ(lead.exponent, 2);
}

TEST(TermTest, FactorCountAndPredicates)
{
    struct Case
    {
        const char* text;
        int factorCount;
        bool imaginary;
        bool rational;
        bool nonNegative;
        bool integerConstant;
    };
    // The coefficient counts as a factor unless it is a 1 in front of letters, and i counts too:
    // 3x^2y has three factors, ix has two, and a lone 1 has one. 3x^2y^4 is non-negative for every
    // real x and y because both powers are even and 3 is positive.
    const Case cases[] = {
        {"3xxy", 3, false, true, false, false}, {"x", 1, false, true, false, false},
        {"5", 1, false, true, true, true},      {"1", 1, false, true, true, true},
        {"0", 1, false, true, true, true},      {"-2", 1, false, true, false, true},
        {"2.5", 1, false, true, true, false},   {"3xxyyyy", 3, false, true, true, false},
        {"2i", 1, true, false, false, false},   {"ix", 2, true, false, false, false},
        {"ii", 1, false, true, false, true}, // -1 once simplified
        {"2PI", 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MTerm term(c.text);
        EXPECT_EQ(term.isImaginary(), c.imaginary);
        EXPECT_EQ(term.isRational(0), c.rational);
        // With the flag set, PI and e no longer make a term irrational, so only the imaginary rows
        // fail.
        EXPECT_EQ(term.isRational(1), !c.imaginary);
        // A second term is simplified for the counts, so that the first one stays as typed until
        // isNonNegative is called on it.
        MTerm simple(simplified(c.text));
        EXPECT_EQ(simple.factorCount(), c.factorCount);
        EXPECT_EQ(simple.isIntegerConstant(), c.integerConstant);
        EXPECT_EQ(term.isNonNegative(), c.nonNegative);
        EXPECT_EQ(term.state(), 40); // isNonNegative simplifies
    }
    EXPECT_FALSE(MTerm("2e").isRational(0));
    EXPECT_TRUE(MTerm("2e").isRational(1));
}

TEST(TermTest, IntegerTests)
{
    // The term must be a real number without factors and equal the given integer; 5x, 5i and 3/4
    // all fail.
    EXPECT_TRUE(MTerm(5).isInteger(5));
    EXPECT_FALSE(MTerm(5).isInteger(4));
    EXPECT_FALSE(letterTerm('x', 1, 5).isInteger(5));
    EXPECT_FALSE(MTerm(MNumber(5, true)).isInteger(5));
    EXPECT_FALSE(MTerm(MNumber(3, 4, false, false)).isInteger(3));

    int value = -1;
    EXPECT_TRUE(MTerm(MNumber(6, 3, false, false)).getInteger(value)); // reduced first
    EXPECT_EQ(value, 2);
    value = -1;
    // Each refusal leaves the output alone, which the final check for -1 confirms after three of
    // them in a row.
    EXPECT_FALSE(MTerm(MNumber(2.5)).getInteger(value));
    EXPECT_FALSE(letterTerm('x', 1, 4).getInteger(value));
    EXPECT_FALSE(MTerm(MNumber(4, true)).getInteger(value));
    EXPECT_EQ(value, -1);
}

TEST(TermTest, DigitsDecimalPlacesAndMagnitude)
{
    struct Case
    {
        MTerm term;
        int digits;
        int places;
        double magnitude;
    };
    // The digits are the larger count of coefficient and exponent, so 5x^12 has 2. A unit that is
    // not written as a digit counts none: -x and i have 0, while a lone 1 has 1. The magnitude is
    // the larger of the unsigned coefficient and the power, 12 for 5x^12; for x^-5 the negative
    // power does not raise it above 1.
    const Case cases[] = {
        {letterTerm('x', 1, 123), 3, 0, 123.0},
        {letterTerm('x', 1, -1), 0, 0, 1.0},
        {MTerm(1), 1, 0, 1.0},
        {MTerm(-1), 1, 0, 1.0},
        {MTerm(MNumber(1, true)), 0, 0, 1.0},
        {MTerm(MNumber(-1, true)), 0, 0, 1.0},
        {MTerm(MNumber(7, true)), 1, 0, 7.0},
        {letterTerm('x', 12, 5), 2, 0, 12.0},
        {letterTerm('x', 9, 2), 1, 0, 9.0},
        {letterTerm('x', -5, 1), 1, 0, 1.0},
        {MTerm(MNumber(2.125), MVariable('x', 1)), 4, 3, 2.125},
        {letterTerm('x', 3, -7), 1, 0, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.term));
        EXPECT_EQ(c.term.maxDigits(), c.digits);
        EXPECT_EQ(c.term.maxDecimalPlaces(), c.places);
        double magnitude = -1.0;
        c.term.maxMagnitude(magnitude);
        EXPECT_DOUBLE_EQ(magnitude, c.magnitude);
    }
}

TEST(TermTest, HashDependsOnCoefficientAndExponentsOnly)
{
    // The letters do not enter the hash, so equal hashes do not prove equal terms and a comparison
    // must still follow.
    EXPECT_EQ(MTerm('x', 2).hashValue(), MTerm('y', 2).hashValue());
    EXPECT_NE(MTerm('x', 1).hashValue(), MTerm('x', 2).hashValue());
    EXPECT_NE(letterTerm('x', 1, 2).hashValue(), letterTerm('x', 1, 3).hashValue());

    const MNumber three(3);
    // Without factors the product over the factors is empty, hence the 1.
    EXPECT_EQ(MTerm(3).hashValue(), expectedHash(three.hashValue(), 1));
    // x has the product 53: rotated right by 5 its top bit is set, which a signed exponent
    // would have refused.
    EXPECT_EQ(letterTerm('x', 1, 3).hashValue(), expectedHash(three.hashValue(), 53));
    EXPECT_NE(letterTerm('x', 1, 3).hashValue(), 0u);
    // A factor contributes 53 at power 1 and 55 at power 2, and the contributions are multiplied,
    // so the order of the factors does not matter.
    EXPECT_EQ((MTerm('x', 2) * MTerm('y', 1)).hashValue(),
              expectedHash(MNumber(1).hashValue(), 55u * 53u));
}

TEST(TermTest, SetSimplifiedReportsSubscripts)
{
    MTerm term("xy");
    // Returns false because neither factor has a subscript; the state is set to 40 all the same.
    EXPECT_FALSE(term.setSimplified(1));
    EXPECT_EQ(term.state(), 40);
    term.setSimplified(0);
    EXPECT_EQ(term.state(), 45);
}

// ---- Simplification and comparison ----

TEST(TermTest, SimplifyTable)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // The letters i are folded by their number: "iii" gives -i and "iiiii" gives i again. In
    // "-2ixi" the two i around x meet, so -2 * -1 = 2. A zero coefficient drops the letters, and a
    // decimal with a whole value such as 2.0 becomes the integer 2.
    const Case cases[] = {
        {"2xx", "2|x^2"},
        {"3i", "3i|"},
        {"ii", "-1|"},
        {"iii", "-i|"},
        {"iiii", "1|"},
        {"iiiii", "i|"},
        {"0x", "0|"},
        {"0", "0|"},
        {"xyx", "1|x^2 y^1"},
        {"-2ixi", "2|x^1"},
        {"2.0x", "2|x^1"},
        {"0.0y", "0|"},
        {"-0.5ab", "-0.5|a^1 b^1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MTerm term(c.text);
        EXPECT_EQ(term.state(), 45);
        term.simplify(kSimplifySimplest);
        EXPECT_EQ(term.state(), 40);
        EXPECT_EQ(describe(term), c.expected);
    }
}

TEST(TermTest, SimplifyTrustsASimplifiedTerm)
{
    MTerm term(MNumber(3), MVariable('i', 1));
    // Setting the flag is a promise by the caller; no check is made that the term really is
    // simplified.
    term.setSimplified(1);
    term.simplify(kSimplifySimplest);
    EXPECT_EQ(describe(term), "3|i^1"); // state 40 is not checked again
    term.setSimplified(0);
    term.simplify(kSimplifyExpand);
    EXPECT_EQ(describe(term), "3i|");
}

TEST(TermTest, SimplifyReducesFractionsAndNegativeDenominators)
{
    // 6/-4 is reduced by 2 and the sign moves to the numerator, giving -3/2.
    MTerm term(MNumber(6, -4, false, false), MVariable('x', 1));
    term.simplify(kSimplifySimplest);
    EXPECT_TRUE(term.coefficient().isEqual(MNumber(-3, 2, false, false)));
    // The denominator is checked separately, because equality of value alone would not show where
    // the sign is kept.
    EXPECT_EQ(term.coefficient().denominator(), 2);
}

TEST(TermTest, Equality)
{
    struct Case
    {
        MTerm a;
        MTerm b;
        bool equal;
    };
    // Letter order, repeated letters, and decimal against fraction make no difference once both
    // sides are simplified. 2 and 2i differ through the imaginary flag alone, and the symbol with
    // code 1 is PI, not the letter P.
    const Case cases[] = {
        {MTerm("xy"), MTerm("yx"), true},
        {MTerm("xxy"), MTerm("yxx"), true},
        {MTerm("xy"), MTerm("xyy"), false},
        {MTerm("2x"), MTerm("2y"), false},
        {MTerm("0.5x"), MTerm(MNumber(1, 2, false, false), MVariable('x', 1)), true},
        {MTerm(2), MTerm(MNumber(2, true)), false},
        {MTerm("ii"), MTerm(-1), true},
        {MTerm("0x"), MTerm(), true},
        {MTerm('x', 2), MTerm("xx"), true},
        {MTerm(1, 1, 1), MTerm("PI"), true},
        {MTerm(1, 1, 1), MTerm('P', 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.a) + " vs " + describe(c.b));
        EXPECT_EQ(c.a == c.b, c.equal);
        // Both orders and operator!= are tested, so the three answers have to agree with each
        // other.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // Comparing does not simplify the operands.
    const MTerm unsimplified("xx");
    EXPECT_TRUE(unsimplified == MTerm('x', 2));
    EXPECT_EQ(unsimplified.state(), 45);
}

TEST(TermTest, LikeTermsAndAddingThem)
{
    // Like terms share their letters and powers, in any order, and are either both real or both
    // imaginary.
    EXPECT_TRUE(likeTerms(MTerm("2x"), MTerm("3x")));
    EXPECT_TRUE(likeTerms(MTerm("2xy"), MTerm("-yx")));
    EXPECT_FALSE(likeTerms(MTerm("2x"), MTerm("3ix")));
    EXPECT_FALSE(likeTerms(MTerm("2x"), MTerm("3xx")));
    EXPECT_TRUE(likeTerms(MTerm("2i"), MTerm("5i")));

    MTerm a("2x");
    MTerm b("3x");
    // The sum goes into the first term, 2x + 3x = 5x, which ends up simplified.
    EXPECT_TRUE(addLikeTerm(a, b));
    EXPECT_EQ(describe(a), "5|x^1");
    EXPECT_EQ(a.state(), 40);

    MTerm real("2x");
    MTerm imaginary("3ix");
    // A refusal returns false and leaves the first term as it was, so the caller can keep the two
    // terms apart.
    EXPECT_FALSE(addLikeTerm(real, imaginary));
    EXPECT_EQ(describe(real), "2|x^1");

    MTerm c("2x");
    MTerm d("-2x");
    // When the coefficients cancel the letters go as well, leaving a plain 0 and not 0x.
    EXPECT_TRUE(addLikeTerm(c, d));
    EXPECT_EQ(describe(c), "0|");

    MTerm half(MNumber(1, 2, false, false), MVariable('x', 1));
    MTerm third(MNumber(1, 3, false, false), MVariable('x', 1));
    // Fractions are added exactly: 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
    EXPECT_TRUE(addLikeTerm(half, third));
    EXPECT_TRUE(half.coefficient().isEqual(MNumber(5, 6, false, false)));
}

// ---- Text ----

TEST(TermTest, TextForms)
{
    struct Case
    {
        MTerm term;
        int noSign;
        int hideOne;
        const char* latex;
        const char* asciiMath;
    };
    const MTerm degree(27, 1, 1);
    // A unit coefficient is left out before a letter but kept before a lone degree sign, which
    // gives 1 followed by the sign in UTF-8. hideOne turns a lone 1 into empty text, and noSign
    // drops the minus. LaTeX needs braces around a power of more than one digit, hence ^{12},
    // while the other form writes ^12.
    const Case cases[] = {
        {MTerm('x', 1), 0, 0, "x", "x"},
        {letterTerm('x', 1, -1), 0, 0, "-x", "-x"},
        {MTerm(1), 0, 0, "1", "1"},
        {MTerm(-1), 0, 0, "-1", "-1"},
        {MTerm(1), 0, 1, "", ""},
        {degree, 0, 0, "1\xC2\xB0", "1\xC2\xB0"},
        {MTerm(27, 1, 45), 0, 0, "45\xC2\xB0", "45\xC2\xB0"},
        {letterTerm('x', 2, 3), 0, 0, "3x^2", "3x^2"},
        {letterTerm('x', 1, -3), 1, 0, "3x", "3x"},
        {letterTerm('x', 12, 2), 0, 0, "2x^{12}", "2x^12"},
        {MTerm(MNumber(3, 4, false, false), MVariable('x', 1)), 0, 0, "\\frac34x", "3/4x"},
        {MTerm(MNumber(2.5), MVariable('a', 1)), 0, 0, "2.5a", "2.5a"},
        {MTerm(MNumber(1, true)), 0, 0, "i", "i"},
        {MTerm(MNumber(-1, true)), 0, 0, "-i", "-i"},
        {MTerm(2, 1, -1), 0, 0, "-\\theta", "-theta"},
        {MTerm(MNumber(-3), MVariable(SymbolPi, 1)), 0, 0, "-3\\pi", "-3pi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.term));
        // The string starts with other content to show that formatText replaces it instead of
        // appending to it.
        CString out("junk");
        EXPECT_STREQ(c.term.formatText(out, 0, c.noSign, c.hideOne).text(), c.latex);
        EXPECT_STREQ(c.term.formatText(out, 1, c.noSign, c.hideOne).text(), c.asciiMath);
        // text() takes no flags, so it can be compared only with the rows where both are 0.
        if (!c.noSign && !c.hideOne) {
            EXPECT_STREQ(c.term.text(0).text(), c.latex);
            EXPECT_STREQ(c.term.text(1).text(), c.asciiMath);
        }
    }
}

TEST(TermTest, PlainTermsHaveBothTextForms)
{
    EXPECT_TRUE(MTerm("3xy").hasText(0));
    EXPECT_TRUE(MTerm("3xy").hasText(1));
    EXPECT_TRUE(MTerm("3xy").children().empty());
}

// ---- Typesetting ----

class TermTypesetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
    void TearDown() override { painter.end(); }

    // The image is declared before the painter, so it is destroyed after it; a paint device must
    // outlive the painter working on it.
    QImage image;
    QPainter painter;
};

TEST_F(TermTypesetTest, MeasuringFillsTheCacheOnce)
{
    const MTerm term = letterTerm('x', 2, 3);
    QPoint pen(0, 0);
    MExtent first;
    // The last argument 1 asks for a measurement only: the extent is returned and the pen stays
    // where it is. The term is const, yet its cache is filled.
    term.typeset(first, &painter, pen, baseFont(), 0, 0, 1);
    EXPECT_TRUE(term.hasCachedExtent());
    EXPECT_GT(first.width(), 0);
    EXPECT_EQ(pen, QPoint(0, 0));

    // A second measuring call answers from the cache even with another font.
    QFont big(*baseFont());
    big.setPixelSize(fontPixelSize(*baseFont()) * 3);
    MExtent second;
    term.typeset(second, &painter, pen, &big, 0, 0, 1);
    EXPECT_EQ(second.width(), first.width());
    EXPECT_EQ(second.height(), first.height());

    // The cache does not notice a change of font, so whoever changes the font has to invalidate
    // the extent before measuring again.
    term.invalidateExtent();
    term.typeset(second, &painter, pen, &big, 0, 0, 1);
    EXPECT_GT(second.width(), first.width());
}

TEST_F(TermTypesetTest, CopiesCarryTheCacheAndChangesDropIt)
{
    MTerm term = letterTerm('x', 1, 3);
    QPoint pen(0, 0);
    MExtent extent;
    term.typeset(extent, &painter, pen, baseFont(), 0, 0, 1);
    const MTerm copy(term);
    EXPECT_TRUE(copy.hasCachedExtent());

    struct Edit
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*apply)(MTerm&);
    };
    // Each entry is an edit after which the cached extent may no longer fit. The simplify row
    // clears the state first, because a term at 40 would be left as it is.
    const Edit edits[] = {
        {"simplify", [](MTerm& t) { t.setSimplified(0), t.simplify(kSimplifySimplest); }},
        {"setCoefficient", [](MTerm& t) { t.setCoefficient(MNumber(7)); }},
        {"setExponent", [](MTerm& t) { t.setExponent('x', 2); }},
        {"setFactor", [](MTerm& t) { t.setFactor(MVariable('y', 1)); }},
        {"dropVariables", [](MTerm& t) { t.dropVariables(); }},
        {"negate", [](MTerm& t) { t.negate(); }},
        {"setUnitCoefficient", [](MTerm& t) { t.setUnitCoefficient(); }},
        {"multiply", [](MTerm& t) { t *= MTerm('y', 1); }},
        {"differentiate", [](MTerm& t) { t.differentiate('x', 0); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Every edit starts from a fresh copy with a filled cache; without that, the first edit
        // would empty the cache and the later ones would pass for no reason.
        MTerm changed(copy);
        ASSERT_TRUE(changed.hasCachedExtent());
        edit.apply(changed);
        EXPECT_FALSE(changed.hasCachedExtent());
    }
}

TEST_F(TermTypesetTest, CoefficientExtentJoinsTheFactors)
{
    QPoint pen(0, 0);
    MExtent number;
    MNumber(3).typeset(number, &painter, pen, baseFont(), false, false, true);
    MExtent factors;
    MTerm('x', 2).variables().typeset(factors, &painter, pen, baseFont(), 1);
    MExtent term;
    letterTerm('x', 2, 3).typeset(term, &painter, pen, baseFont(), 0, 0, 1);
    // The parts stand side by side on one baseline, so the widths add up while ascent and descent
    // take the larger value.
    EXPECT_EQ(term.width(), number.width() + factors.width());
    EXPECT_EQ(term.ascent(), qMax(number.ascent(), factors.ascent()));
    EXPECT_EQ(term.descent(), qMax(number.descent(), factors.descent()));

    // 1 before a factor is not drawn, -1 is a minus sign, and -1 with noSign nothing at all.
    MExtent unit;
    MTerm('x', 2).typeset(unit, &painter, pen, baseFont(), 0, 0, 1);
    EXPECT_EQ(unit.width(), factors.width());
    // The minus sign is measured on its own in the symbol font, to give the width that must be
    // added to that of the factors.
    MExtent minusSign =
        drawTextRun(&painter, toSymbolFont(*baseFont(), false), symbolText(12), pen, true);
    MExtent minus;
    letterTerm('x', 2, -1).typeset(minus, &painter, pen, baseFont(), 0, 0, 1);
    EXPECT_EQ(minus.width(), minusSign.width() + factors.width());
    MExtent unsigned_;
    letterTerm('x', 2, -1).typeset(unsigned_, &painter, pen, baseFont(), 1, 0, 1);
    EXPECT_EQ(unsigned_.width(), factors.width());

    // A lone degree sign keeps its unit coefficient.
    MExtent degreeSign;
    // The list is measured directly, without a term around it, so the width of the sign is known
    // apart from the coefficient.
    MVariableList degreeList;
    degreeList.append(MVariable(SymbolDegrees, 1));
    degreeList.typeset(degreeSign, &painter, pen, baseFont(), 1);
    MExtent one;
    MNumber(1).typeset(one, &painter, pen, baseFont(), false, false, true);
    MExtent degrees;
    MTerm(27, 1, 1).typeset(degrees, &painter, pen, baseFont(), 0, 0, 1);
    EXPECT_EQ(degrees.width(), one.width() + degreeSign.width());
}

TEST(TermTypesetRecordingTest, DrawingWithoutSignDrawsOnlyTheFactor)
{
    RecordingPaintDevice device(96);
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    const MTerm term = letterTerm('x', 1, -1);
    QPoint pen(0, 0);
    MExtent extent;
    // The last argument 0 makes this a drawing call, so the device records the text and the pen
    // moves on. With noSign set, the coefficient -1 leaves no trace and x is the only text.
    term.typeset(extent, &painter, pen, baseFont(), 1, 0, 0);
    ASSERT_EQ(device.texts().size(), 1);
    EXPECT_EQ(device.texts().first().text, QString("x"));
    EXPECT_GT(pen.x(), 0);

    // With the cache filled a drawing call still draws, and answers the cached extent.
    device.clear();
    const QPoint before(0, 0);
    QPoint pen2 = before;
    MExtent again;
    term.typeset(again, &painter, pen2, baseFont(), 1, 0, 0);
    EXPECT_EQ(device.texts().size(), 1);
    EXPECT_EQ(again.width(), extent.width());

    device.clear();
    QPoint pen3(0, 0);
    MExtent signedExtent;
    // A separate term is used, so the extent cached while drawing without the sign plays no part
    // here.
    MTerm signedTerm = letterTerm('x', 1, -1);
    signedTerm.typeset(signedExtent, &painter, pen3, baseFont(), 0, 0, 0);
    EXPECT_EQ(device.texts().size(), 2); // the minus sign, then x
    painter.end();
}

// ---- Archive form ----

TEST(TermTest, ArchiveLayoutOfAnInteger)
{
    // The record consists of the number (16 bytes), the list header with the marker -100, version
    // 2 and count 0 (12 bytes), and the state (4 bytes): 32 bytes in all.
    const QByteArray bytes = storedBytes([](CArchive& ar) { ar << MTerm(5); });
    const QByteArray expected =
        numberRecord(1003, 2, 0, 5) + le32(quint32(-100)) + le32(2) + le32(0) + le32(40);
    EXPECT_EQ(hexOf(bytes), hexOf(expected));
}

TEST(TermTest, ArchiveRoundTrips)
{
    const MTerm cases[] = {
        MTerm(),
        MTerm(-17),
        letterTerm('x', 2, 3) * MTerm('y', -1),
        MTerm(MNumber(3, 4, false, false), MVariable('x', 1)),
        MTerm(MNumber(-2.75, true), MVariable('z', 3)),
        MTerm("xxy"), // not simplified: the state comes back as stored
        MTerm(1, 2, 4) * MTerm(27, 1, 1),
    };
    for (const MTerm& term : cases) {
        SCOPED_TRACE(describe(term));
        const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << term; });
        LoadingArchive load(bytes);
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        // The target already holds a value and a filled cache, so reading has to replace the one
        // and drop the other.
        MTerm read(7);
        QPoint pen(0, 0);
        MExtent extent;
        read.typeset(extent, &painter, pen, baseFont(), 0, 0, 1);
        ASSERT_TRUE(read.hasCachedExtent());
        load.archive >> read;
        // Reading must use up exactly the bytes that were written; otherwise whatever follows the
        // term in an archive would be read from the wrong place.
        EXPECT_EQ(load.archive.bytesLeft(), 0);
        EXPECT_EQ(describe(read), describe(term));
        EXPECT_EQ(read.state(), term.state());
        EXPECT_FALSE(read.hasCachedExtent());
        // Compares the values as well, since the text of describe() does not show everything a
        // coefficient or a factor holds.
        EXPECT_TRUE(read == term);
    }
}

TEST(TermTest, ArchiveReadsOlderRecords)
{
    // Oldest number record (the kind alone), version-1 factor list (count, byte, exponent).
    const QByteArray oldest = le32(3) + le32(3) + le32(2) + QByteArray(1, 'x') + le32(1) +
                              QByteArray(1, 'y') + le32(2) + le32(45);
    // The old list starts with its count, where a current one starts with -100; a count cannot be
    // negative, so the first word tells the two apart.
    const MTerm read = loadTerm(oldest);
    EXPECT_EQ(describe(read), "3|x^1 y^2");
    // The stored state is taken over as it is, although this term would pass as simplified.
    EXPECT_EQ(read.state(), 45);

    // Version-1 number (no imaginary flag) with a current list.
    const QByteArray versionOne = le32(1003) + le32(1) + le32(quint32(-4)) + le32(quint32(-100)) +
                                  le32(2) + le32(1) + factorRecord('t', 2) + le32(40);
    EXPECT_EQ(describe(loadTerm(versionOne)), "-4|t^2");
}

TEST(TermTest, ArchiveRefusesNewerRecords)
{
    // The list is valid and empty, so only the number's version 3 can cause the exception. The
    // other two records likewise go one version too high in a single place: the list at 3 and the
    // factor at 2.
    const QByteArray list = le32(quint32(-100)) + le32(2) + le32(0);
    const QByteArray newerNumber = numberRecord(1003, 3, 0, 5) + list + le32(40);
    EXPECT_THROW(loadTerm(newerNumber), MLoadingFutureVersionException);

    const QByteArray newerList =
        numberRecord(1003, 2, 0, 5) + le32(quint32(-100)) + le32(3) + le32(0) + le32(40);
    EXPECT_THROW(loadTerm(newerList), MLoadingFutureVersionException);

    const QByteArray newerFactor = numberRecord(1003, 2, 0, 5) + le32(quint32(-100)) + le32(2) +
                                   le32(1) + le32(2) + QByteArray(1, 'x') + le32(1) + le32(0) +
                                   le32(40);
    EXPECT_THROW(loadTerm(newerFactor), MLoadingFutureVersionException);
}

TEST(TermTest, ArchiveFaultsOnDamagedRecords)
{
    const QByteArray whole = storedBytes([](CArchive& ar) { ar << letterTerm('x', 2, 3); });
    // Every cut of the record, the state included, is a fault rather than a short term.
    for (int cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(loadTerm(whole.left(cut)), MArchiveException);
    }
    // An old list promising far more factors than there are bytes.
    const QByteArray hugeCount =
        le32(3) + le32(3) + le32(0x7FFFFFFF) + QByteArray(1, 'x') + le32(1);
    // The count claims 2147483647 factors while only one of five bytes follows, so reading must
    // end with an archive exception when the bytes run out.
    EXPECT_THROW(loadTerm(hugeCount), MArchiveException);
}
