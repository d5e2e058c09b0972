/*
 * Exercises the arithmetic of MTerm: products, common factors, quotients, powers, roots,
 * derivatives, evaluation and substitution. Most tests build terms with small helpers, run one
 * operation and compare the result as text, through leaf() for a single term and shape() for an
 * expression tree, so the exact form is checked and not just the value. A state of 40 marks a term
 * as simplified and 45 as not yet simplified, and many tests check it next to the text. Operations
 * that can refuse are handed an output holding a marker value, which must still be there after the
 * refusal. Tests that draw random numbers seed the generator first, so that a run can be repeated.
 */
#include "MTerm.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Letter 0 asks for a plain number, and the exponent is then ignored. With a letter, a negative
// exponent gives a term that starts at state 45, so term(3, 'x', -2) is a not yet simplified
// operand.
MTerm term(qint32 coefficient, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return MTerm(coefficient);
    return MTerm(MNumber(coefficient), MVariable(letter, exponent));
}

// The imaginary unit sits in the coefficient's flag here, not as a letter i among the factors:
// imaginaryTerm(2, 'x') has the coefficient 2i and the single factor x.
MTerm imaginaryTerm(qint32 coefficient, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return MTerm(MNumber(coefficient, true));
    return MTerm(MNumber(coefficient, true), MVariable(letter, exponent));
}

// "3x^2y": the coefficient's typed form (nothing for 1 and "-" for -1 before factors), then the
// factors in list order with their powers.
std::string leaf(const MTerm& t)
{
    std::string out;
    // The coefficient is shortened only when factors follow; a lone 1 must print as "1", since an
    // empty string would hide the term.
    const bool factors = t.variables().count() > 0;
    if (factors && t.coefficient().isEqual(MNumber(1)))
        out = "";
    else if (factors && t.coefficient().isEqual(MNumber(-1)))
        out = "-";
    else
        out = t.coefficient().inputText().text();
    for (int i = 0; i < t.variables().count(); ++i) {
        const MVariable factor = t.variables().factorAt(i);
        // Named symbols hold a code and not a printable letter, so they are written as their word,
        // which gives forms such as "3PI^2e".
        out += factor.isNamedSymbol() ? namedSymbolWord(factor.symbol).text()
                                      : std::string(1, factor.symbol);
        // A subscript shows only as a mark, not by its content: "x_[1]" prints as "x_".
        if (factor.subscript())
            out += "_";
        // Only the power 1 is left out, so zero and negative powers stay visible as "x^0" and
        // "x^-2".
        if (factor.exponent != 1)
            out += "^" + std::to_string(factor.exponent);
    }
    return out;
}

// The tree's shape: products "(a*b)", sums "{a+b}", powers "[base]^exponent", absolute values
// "|a|", term leaves as leaf().
std::string shape(const MExpression& e)
{
    // A missing child is printed as "null", so a hole in the tree fails as a text mismatch instead
    // of stopping the run with a null dereference.
    auto child = [&](int i) { return e.children.at(i) ? shape(*e.children.at(i)) : "null"; };
    // The separator goes before every child except the first, so a product with a single child
    // prints as "(a)" and can still be told from the bare leaf "a".
    auto joined = [&](const char* separator) {
        std::string out;
        for (int i = 0; i < e.children.count(); ++i)
            out += (i ? separator : "") + child(i);
        return out;
    };
    switch (e.kind) {
    case MExpression::TermLeaf:
        return leaf(e.term);
    case MExpression::Product:
        return "(" + joined("*") + ")";
    case MExpression::Sum:
        return "{" + joined("+") + "}";
    // The children are read by position: 0 is the base and 1 the exponent. Only the base gets
    // brackets; parentheses in an exponent, as in "[x]^(2*2)", mean that it is itself a product.
    case MExpression::Power:
        return "[" + child(0) + "]^" + child(1);
    case MExpression::AbsoluteValue:
        return "|" + child(0) + "|";
    // An unexpected kind prints its number, so the failure message tells which node turned up.
    default:
        return "?" + std::to_string(e.kind);
    }
}

} // namespace

// ---- Products ----

TEST(TermAlgebraTest, Products)
{
    // Multiplying by zero must remove the factor as well: the result is "0" and not "0x", and it
    // counts as simplified.
    MTerm zero = term(3, 'x');
    zero *= MTerm(0);
    EXPECT_EQ(leaf(zero), "0");
    EXPECT_EQ(zero.state(), 40);

    // 2i x times 3i x is 6 i^2 x^2; the two imaginary flags turn into a minus sign, giving the
    // real term -6x^2.
    MTerm imaginary = imaginaryTerm(2, 'x');
    imaginary *= imaginaryTerm(3, 'x');
    EXPECT_EQ(leaf(imaginary), "-6x^2");
    EXPECT_EQ(imaginary.state(), 40);

    // The powers add to 2 - 2 = 0, and a factor at power 0 has to leave the list, so just 2 * 3 =
    // 6 remains.
    MTerm cancelling = term(2, 'x', 2);
    cancelling *= term(3, 'x', -2);
    EXPECT_EQ(leaf(cancelling), "6");

    // A letter i met in a product still turns into the coefficient's unit: 3 * i^k x.
    const struct
    {
        int exponent;
        const char* expected;
    } powersOfI[] = {{1, "3ix"}, {2, "-3x"}, {3, "-3ix"}, {4, "3x"}};
    for (const auto& c : powersOfI) {
        // The factor constructor keeps i as a letter in the list. MTerm('i', k) would not do here,
        // as it gives the zero term.
        MTerm withI(MVariable('i', c.exponent));
        withI *= MTerm('x', 1);
        MTerm product(3);
        product *= withI;
        EXPECT_EQ(leaf(product), c.expected) << "i^" << c.exponent;
        EXPECT_EQ(product.state(), 40);
    }

    EXPECT_EQ(leaf(term(2, 'x') * term(3, 'y')), "6xy");
    EXPECT_EQ(leaf(term(2, 'x') * MTerm(0)), "0");
    // With no factors on either side, the sign still has to come from i * i = -1.
    EXPECT_EQ(leaf(imaginaryTerm(1) * imaginaryTerm(1)), "-1");
    EXPECT_EQ((term(2, 'x') * term(3, 'y')).state(), 40);
}

// ---- Quotients and common factors ----

TEST(TermAlgebraTest, CommonFactor)
{
    struct Case
    {
        MTerm a;
        MTerm b;
        const char* expected;
    };
    // The coefficient is the greatest common divisor without sign, and each shared letter takes
    // its smaller power. For 12a^3b^2 and 18a^2b^5 that is 6, a^2 and b^2; in the first row y and
    // z each occur on one side only and drop out, leaving 2x.
    const Case cases[] = {
        {term(6, 'x', 2) * MTerm('y', 1), term(4, 'x') * MTerm('z', 1), "2x"},
        {term(-6, 'x'), MTerm(4), "2"},
        {MTerm(5), MTerm(7), "1"},
        {MTerm('x', 2), MTerm('x', 3), "x^2"},
        {term(-4, 'x'), term(-6, 'x'), "2x"},
        {term(12, 'a', 3) * MTerm('b', 2), term(18, 'a', 2) * MTerm('b', 5), "6a^2b^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.a) + ", " + leaf(c.b));
        EXPECT_EQ(leaf(commonFactor(c.a, c.b)), c.expected);
        // Swapping the arguments must not change the answer, not even its sign.
        EXPECT_EQ(leaf(commonFactor(c.b, c.a)), c.expected);
    }
}

// Reducing a against b and dividing a by the reduced a, with the sign dropped: the way any
// common factor can be found. Every field must come out the same, stale ones included.
MTerm commonFactorByReducing(const MTerm& a, const MTerm& b)
{
    // Starts at 1 because divideIfTerm leaves its output alone when it refuses, so a refusal
    // yields the factor 1.
    MTerm result(1);
    // reduceTermRatio changes both arguments in place, and the untouched a is needed afterwards
    // for the division.
    MTerm reducedA(a);
    MTerm reducedB(b);
    // For 6x^2y and 4xz this leaves 3xy and 2z; dividing 6x^2y by 3xy then gives the common factor
    // 2x.
    reduceTermRatio(reducedA, reducedB);
    divideIfTerm(a, reducedA, result);
    if (result.coefficient().isLess(MNumber(0))) {
        MNumber positive = result.coefficient();
        positive.multiplyBy(MNumber(-1));
        // Has to be read before setCoefficient, which puts the term back to state 45; the earlier
        // state is restored after the sign change.
        const bool wasSimplified = result.isSimplified();
        result.setCoefficient(positive);
        result.setSimplified(wasSimplified ? 1 : 0);
    }
    return result;
}

// Compares the stored fields one by one, because operator== treats "xx" and x^2 as equal and would
// miss differences in state, list capacity or the cached extent.
void expectSameTermFields(const MTerm& actual, const MTerm& expected)
{
    const MNumber& x = actual.coefficient();
    const MNumber& y = expected.coefficient();
    EXPECT_EQ(x.kind(), y.kind());
    // EXPECT_EQ allows no rounding tolerance, so both ways must arrive at the identical stored
    // value.
    EXPECT_EQ(x.value(), y.value());
    EXPECT_EQ(x.numerator(), y.numerator());
    EXPECT_EQ(x.denominator(), y.denominator());
    EXPECT_EQ(x.integer(), y.integer());
    EXPECT_EQ(x.isImaginary(), y.isImaginary());
    EXPECT_EQ(actual.state(), expected.state());
    EXPECT_EQ(actual.hasCachedExtent(), expected.hasCachedExtent());
    const MVariableList& p = actual.variables();
    const MVariableList& q = expected.variables();
    EXPECT_EQ(p.isCombined(), q.isCombined());
    EXPECT_EQ(p.capacity(), q.capacity());
    // The loop below uses one count to index both lists, so a difference ends this helper here;
    // the calling test goes on with its next pair.
    ASSERT_EQ(p.count(), q.count());
    for (int i = 0; i < p.count(); ++i) {
        EXPECT_EQ(p.at(i).symbol, q.at(i).symbol);
        EXPECT_EQ(p.at(i).exponent, q.at(i).exponent);
        // Checks that a subscript is present on both sides or on neither, not what it contains.
        EXPECT_EQ(p.at(i).subscript() != nullptr, q.at(i).subscript() != nullptr);
    }
}

TEST(TermAlgebraTest, CommonFactorMatchesReducing)
{
    // The fixed terms bring in the awkward inputs: zero, both ends of the 32-bit range, fractions,
    // decimals, imaginary numbers, zero and negative powers, and typed text such as "6xxy" whose
    // repeated letters are not yet combined. The lowest 32-bit value is special because its
    // magnitude, 2147483648, does not fit in the same type.
    std::vector<MTerm> terms = {
        MTerm(1), MTerm(-1), MTerm(0), MTerm(12), MTerm(-18), MTerm(7),
        MTerm(std::numeric_limits<qint32>::min()), MTerm(std::numeric_limits<qint32>::max()),
        term(6, 'x', 2) * MTerm('y', 1), term(-4, 'x') * MTerm('z', 1), term(9, 'y', 3),
        term(-15, 'z', 2) * term(1, 'x', 4) * MTerm('y', 2), MTerm('x', 2), MTerm('e', 1),
        MTerm(MNumber(3, 4, false, false)), MTerm(MNumber(-5, 2, true, false)),
        MTerm(MNumber(2.5)), MTerm(MNumber(-0.75)), imaginaryTerm(6, 'x'), imaginaryTerm(-4),
        term(8, 'x', -2), term(10, 'y', 0), MTerm('x', 0), MTerm(MVariable('x', 3)),
        MTerm("x1*y"), MTerm("6xxy"), MTerm("4x^2y^3"), MTerm("3/4xy"), MTerm("2.5x^2"),
    };
    // Products of a few letters at small powers with small coefficients, seeded.
    threadSrand(2718);
    for (int k = 0; k < 150; ++k) {
        MTerm t(randomInt(-72, 72));
        const int letters = randomInt(0, 3);
        // A letter can be drawn more than once; the multiplication then adds its powers, so a
        // drawn term may hold fewer factors than the number of rounds.
        for (int n = 0; n < letters; ++n)
            t *= MTerm("xyzae"[randomInt(0, 4)], randomInt(1, 4));
        terms.push_back(t);
    }
    // The 29 fixed and 150 drawn terms make 179 * 179 = 32041 ordered pairs, each term against
    // itself included.
    for (const MTerm& a : terms) {
        for (const MTerm& b : terms) {
            SCOPED_TRACE(a.inputText().text() + std::string(", ") + b.inputText().text());
            expectSameTermFields(commonFactor(a, b), commonFactorByReducing(a, b));
        }
    }
}

TEST(TermAlgebraTest, ReduceRatioAndDivisibility)
{
    MTerm a = term(6, 'x', 2) * MTerm('y', 1);
    MTerm b = term(4, 'x') * MTerm('z', 1);
    // Both arguments are divided by the common factor 2x: 6x^2y becomes 3xy and 4xz becomes 2z.
    reduceTermRatio(a, b);
    EXPECT_EQ(leaf(a), "3xy");
    EXPECT_EQ(leaf(b), "2z");

    // The imaginary unit is common to both and cancels along with the 2, so 4ix over 6i leaves the
    // real terms 2x and 3.
    MTerm c = imaginaryTerm(4, 'x');
    MTerm d = imaginaryTerm(6);
    reduceTermRatio(c, d);
    EXPECT_EQ(leaf(c), "2x");
    EXPECT_EQ(leaf(d), "3");

    // The second term is the divisor, and only the factors count: each of its powers must be
    // covered by the first term. The last check passes although 5 does not divide the coefficient
    // 1, because a number brings no letters.
    EXPECT_TRUE(variablesDivide(MTerm('x', 2) * MTerm('y', 1), MTerm('x', 1) * MTerm('y', 1)));
    EXPECT_FALSE(variablesDivide(MTerm('x', 1), MTerm('x', 2)));
    EXPECT_TRUE(variablesDivide(MTerm('x', 1), MTerm(5)));
}

TEST(TermAlgebraTest, Division)
{
    MTerm out = MTerm(99);
    EXPECT_TRUE(divideTerms(term(6, 'x', 2) * MTerm('y', 1), term(2, 'x'), out));
    EXPECT_EQ(leaf(out), "3xy");
    EXPECT_EQ(out.state(), 40);

    out = MTerm(99);
    // 6x has no y to give up, so the division is refused and the 99 must survive.
    EXPECT_FALSE(divideTerms(term(6, 'x'), term(2, 'y'), out));
    EXPECT_EQ(leaf(out), "99");

    // divideTerms accepts a fraction as coefficient, here 3/2, while divideIfTerm further down
    // refuses the same pair.
    EXPECT_TRUE(divideTerms(term(3, 'x'), term(2, 'x'), out));
    EXPECT_TRUE(out.coefficient().isEqual(MNumber(3, 2, false, false)));
    EXPECT_TRUE(out.isConstant());

    // A zero divisor gives the invalid number, for the caller to see.
    EXPECT_TRUE(divideTerms(term(6, 'x'), MTerm(0), out));
    // The call above still returns true, so the return value alone does not reveal a zero divisor;
    // isValid() has to be asked.
    EXPECT_FALSE(out.coefficient().isValid());

    out = MTerm(99);
    EXPECT_FALSE(divideIfTerm(term(3, 'x'), term(2, 'x'), out));
    EXPECT_EQ(leaf(out), "99");
    EXPECT_TRUE(divideIfTerm(term(6, 'x'), term(2, 'x'), out));
    EXPECT_EQ(leaf(out), "3");
    EXPECT_TRUE(divideIfTerm(term(-6, 'x'), term(6, 'x'), out));
    EXPECT_EQ(leaf(out), "-1");
    // The demand for a whole quotient applies to integer coefficients only; with a decimal, 2.5 /
    // 2 = 1.25 is accepted.
    EXPECT_TRUE(divideIfTerm(MTerm(MNumber(2.5), MVariable('x', 1)), MTerm(2), out));
    EXPECT_EQ(leaf(out), "1.25x");
    EXPECT_FALSE(divideIfTerm(term(6, 'x'), term(2, 'y'), out));

    // Asks the question of divideIfTerm without producing the quotient: 6x^3 / -3x^2 is -2x, 5 / 3
    // is not whole, and 0.5 / 3 passes because a decimal is involved.
    EXPECT_TRUE(quotientIsTerm(term(6, 'x', 3), term(-3, 'x', 2)));
    EXPECT_FALSE(quotientIsTerm(MTerm(5), MTerm(3)));
    EXPECT_TRUE(quotientIsTerm(MTerm(MNumber(0.5)), MTerm(3)));
}

TEST(TermAlgebraTest, ExtractPower)
{
    // k is how many times the base can be divided out, and rest is what the term holds afterwards.
    struct Case
    {
        const char* name;
        MTerm term;
        MTerm base;
        int k;
        const char* rest;
    };
    // The smaller of the two limits, coefficient and letters, decides. In 48x^5 by 2x^2 the number
    // would allow four divisions but x^5 only two, so k is 2 and 48 / 4 = 12 is left with one x.
    // For decimals, 1.5^4 = 5.0625 gives 4. With an imaginary base, (ix)^4 = x^4, so 16x^4 gives 4
    // and leaves 16.
    const Case cases[] = {
        {"48x^5 / (2x^2)^2", term(48, 'x', 5), term(2, 'x', 2), 2, "12x"},
        {"5 by x", MTerm(5), MTerm('x', 1), 0, "5"},
        {"8 by 2", MTerm(8), MTerm(2), 3, "1"},
        {"-8 by 2", MTerm(-8), MTerm(2), 3, "-1"},
        {"x^5 by x^2", MTerm('x', 5), MTerm('x', 2), 2, "x"},
        {"8x by 2", term(8, 'x'), MTerm(2), 3, "x"},
        {"8x^2 by 2x: factor bound", term(8, 'x', 2), term(2, 'x'), 2, "2"},
        {"12 by 5", MTerm(12), MTerm(5), 0, "12"},
        {"3 by 5", MTerm(3), MTerm(5), 0, "3"},
        {"decimal square", MTerm(MNumber(2.25)), MTerm(MNumber(1.5)), 2, "1"},
        {"decimal by log", MTerm(MNumber(5.0625)), MTerm(MNumber(1.5)), 4, "1"},
        {"decimal below the base", MTerm(MNumber(0.4)), MTerm(MNumber(2.5)), 0, "0.4"},
        {"8i by 2i", imaginaryTerm(8), imaginaryTerm(2), 1, "4"},
        {"16x^4 by ix", term(16, 'x', 4), imaginaryTerm(1, 'x'), 4, "16"},
        {"x^3 by ix", MTerm('x', 3), imaginaryTerm(1, 'x'), 0, "x^3"},
        {"16 by i", MTerm(16), imaginaryTerm(1), 0, "16"},
        {"x^2y by xy^2", MTerm('x', 2) * MTerm('y', 1), MTerm('x', 1) * MTerm('y', 2), 0, "x^2y"},
        {"x by z", MTerm('x', 1), MTerm('z', 1), 0, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // extractPower divides its argument in place, so it works on a copy of the constant table
        // entry.
        MTerm t(c.term);
        EXPECT_EQ(extractPower(t, c.base), c.k);
        EXPECT_EQ(leaf(t), c.rest);
        // The term must end up simplified even when nothing could be taken out.
        EXPECT_EQ(t.state(), 40);
    }
}

// ---- Powers ----

TEST(TermAlgebraTest, IsPowerOf)
{
    struct Case
    {
        MTerm self;
        MTerm base;
        bool power;
        double exponent;
    };
    // One exponent has to fit the coefficient and every letter. 8x^6 is (2x^2)^3 since 2^3 = 8 and
    // 6 / 2 = 3, while x^2y against xy would need 2 for x and 1 for y. The exponent may be a
    // fraction, as in x^3 = (x^2)^1.5.
    const Case cases[] = {
        {term(8, 'x', 6), term(2, 'x', 2), true, 3.0},
        {MTerm('x', 4) * MTerm('y', 2), MTerm('x', 2) * MTerm('y', 1), true, 2.0},
        {MTerm('x', 2) * MTerm('y', 1), MTerm('x', 1) * MTerm('y', 1), false, 0},
        {MTerm('x', 3), MTerm('x', 2), true, 1.5},
        {MTerm('x', 1), MTerm('x', 1), true, 1.0},
        {term(4, 'x', 2), MTerm('x', 1), false, 0},
        {MTerm('x', 2), MTerm('y', 1), false, 0},
        {MTerm('x', 2) * MTerm('y', 1), MTerm('x', 1), false, 0},
        {imaginaryTerm(2, 'x'), MTerm('x', 1), false, 0},
        {term(9, 'x', 4), term(3, 'x', 3), false, 0},
        {MTerm(5), MTerm(5), true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.self) + " of " + leaf(c.base));
        // Holds -5 beforehand, a value no row expects as an exponent, so a refused call that wrote
        // something would show.
        MExpression exponent(-5);
        EXPECT_EQ(c.self.isPowerOf(c.base, exponent), c.power);
        double value = 0;
        ASSERT_TRUE(exponent.evaluate(value, 0, 0.0));
        EXPECT_DOUBLE_EQ(value, c.power ? c.exponent : -5.0);
    }
}

TEST(TermAlgebraTest, RaisedToBuildsAProductOfPowers)
{
    const MExpression n(MTerm('n', 1));
    // The coefficient 2i is split into its number and i, and each gets the exponent separately.
    EXPECT_EQ(shape(imaginaryTerm(2).raisedTo(n)), "([2]^n*[i]^n)");
    // The exponents are multiplied only symbolically: the new one is the product (2*2) and not 4.
    // Working it out is left to a later simplification.
    EXPECT_EQ(shape(term(3, 'x', 2).raisedTo(MExpression(2))), "([3]^2*[x]^(2*2))");
    // With factors present a unit coefficient stays as a plain 1 without an exponent, and the
    // power of each factor is multiplied by n.
    EXPECT_EQ(shape((MTerm('x', 1) * MTerm('y', 3)).raisedTo(n)), "(1*[x]^(1*n)*[y]^(3*n))");
    // A number without factors becomes a bare power, with no product around it.
    EXPECT_EQ(shape(MTerm(7).raisedTo(n)), "[7]^n");
}

TEST(TermAlgebraTest, RaisedToKeepsTheValue)
{
    double value = 0;
    // At x = 2 the term 3x^2 is 12, and 12^2 = 144.
    ASSERT_TRUE(term(3, 'x', 2).raisedTo(MExpression(2)).evaluate(value, 'x', 2.0));
    EXPECT_DOUBLE_EQ(value, 144.0);
}

TEST(TermAlgebraTest, TakeExponent)
{
    MTerm cube('x', 3);
    MExpression out(-1);
    // The power moves out of the term: out receives 3 and the term is left as x.
    EXPECT_TRUE(cube.takeExponent(out));
    EXPECT_EQ(shape(out), "3");
    EXPECT_EQ(leaf(cube), "x");

    // One expression goes through all three refusals: a coefficient other than 1, a power of 1,
    // and two different factors. It must still hold -1 at the end.
    MExpression untouched(-1);
    MTerm scaled = term(2, 'x', 3);
    EXPECT_FALSE(scaled.takeExponent(untouched));
    EXPECT_EQ(leaf(scaled), "2x^3");
    MTerm plain('x', 1);
    EXPECT_FALSE(plain.takeExponent(untouched));
    MTerm two = MTerm('x', 1) * MTerm('y', 2);
    EXPECT_FALSE(two.takeExponent(untouched));
    EXPECT_EQ(shape(untouched), "-1");

    // Written as x x: combined first.
    MTerm repeated("xx");
    EXPECT_TRUE(repeated.takeExponent(out));
    EXPECT_EQ(shape(out), "2");
    EXPECT_EQ(leaf(repeated), "x");
}

TEST(TermAlgebraTest, TakeExponentOfASubscriptedFactor)
{
    // The factor keeps its subscript and gives its own power.
    MExpression out(-1);
    MTerm subscripted("x_[1]x_[1]");
    // Both factors carry the same subscript, so they combine to power 2 before the power is taken.
    EXPECT_TRUE(subscripted.takeExponent(out));
    EXPECT_EQ(shape(out), "2");
    EXPECT_EQ(leaf(subscripted), "x_");
}

// ---- Roots ----

TEST(TermAlgebraTest, VariableRootAndRootTest)
{
    MTerm out(99);
    // The coefficient plays no part: 5 has no whole square root, yet x^4y^2 gives x^2y. The next
    // lines show refusals for an odd power and for the root index 0.
    EXPECT_TRUE((term(5, 'x', 4) * MTerm('y', 2)).variableRoot(2, out));
    EXPECT_EQ(leaf(out), "x^2y");
    EXPECT_FALSE(MTerm('x', 3).variableRoot(2, out));
    EXPECT_FALSE(MTerm('x', 2).variableRoot(0, out));

    // It is enough that some part can come out: 12 contains the square 4, and 7x^2 contains x^2
    // although 7 contributes nothing.
    EXPECT_TRUE(MTerm(12).canExtractRoot(2));
    EXPECT_FALSE(term(7, 'x').canExtractRoot(2));
    EXPECT_TRUE(term(7, 'x', 2).canExtractRoot(2));
    EXPECT_FALSE(term(7, 'x', 2).canExtractRoot(3));
}

TEST(TermAlgebraTest, ExtractRoot)
{
    MSimplifyOptions noAbsolute;
    // With option 8 cleared, an odd power leaving an even root is written without absolute value
    // bars.
    noAbsolute.setOption(8, 0);
    struct Case
    {
        const char* name;
        MTerm term;
        int n;
        MSimplifyOptions* options;
        const char* outside;
        const char* inside;
    };
    // In the first row 12x^3 splits into 4x^2 and 3x, so 2|x| goes outside and 3x stays inside.
    // The bars appear for even roots when the letter leaves with an odd power; x^4 leaves as x^2,
    // which needs none. A cube root takes the minus sign out as -1, whereas a square root takes
    // out i when what remains under it cannot be negative.
    const Case cases[] = {
        {"12x^3", term(12, 'x', 3), 2, nullptr, "(2*|x|)", "(3*x)"},
        {"12x^3, ninth option clear", term(12, 'x', 3), 2, &noAbsolute, "(2*x)", "(3*x)"},
        {"-8x^2", term(-8, 'x', 2), 2, nullptr, "(2*i*|x|)", "2"},
        {"-8x^4, cube root", term(-8, 'x', 4), 3, nullptr, "(2*-1*x)", "(1*x)"},
        {"-16x^4, fourth root", term(-16, 'x', 4), 4, nullptr, "(2*|x|)", "(1*-1)"},
        {"x^4, even power", MTerm('x', 4), 2, nullptr, "(1*x^2)", "1"},
        {"72", MTerm(72), 2, nullptr, "6", "2"},
        {"3i", imaginaryTerm(3), 2, nullptr, "1", "3i"},
        {"x^-3 stays inside", MTerm('x', -3), 2, nullptr, "1", "(1*x^-3)"},
        // sqrt(-y) is not i sqrt(y) for y < 0: the -1 stays with the letter.
        {"-y", term(-1, 'y'), 2, nullptr, "1", "(1*-1*y)"},
        {"-8y^3", term(-8, 'y', 3), 2, nullptr, "(2*|y|)", "(2*-1*y)"},
        {"-x^-2 is negative for every x", term(-1, 'x', -2), 2, nullptr, "(1*i)", "(1*x^-2)"},
        {"-x^-3", term(-1, 'x', -3), 2, nullptr, "1", "(1*-1*x^-3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExpression outside;
        MExpression inside;
        c.term.extractRoot(c.n, outside, inside, c.options);
        EXPECT_EQ(shape(outside), c.outside);
        EXPECT_EQ(shape(inside), c.inside);
    }
    MSimplifyOptions defaults;
    MExpression outside;
    MExpression inside;
    // Passing a default options object must give the same result as passing a null pointer.
    term(12, 'x', 3).extractRoot(2, outside, inside, &defaults);
    EXPECT_EQ(shape(outside), "(2*|x|)");
}

TEST(TermAlgebraTest, RootCompletion)
{
    struct Case
    {
        MTerm term;
        int n;
        const char* expected;
    };
    // The term times its completion is a perfect n-th power: 12x * 12x = 144x^2, 8 * 8 = 64 = 4^3
    // and 18x^3 * 18x = (18x^2)^2. The completion need not be the smallest one. Decimal and
    // imaginary coefficients are completed by the term itself to the power n - 1, which is 1 for a
    // square root.
    const Case cases[] = {
        {term(12, 'x'), 2, "12x"},
        {MTerm(MNumber(2.5), MVariable('x', 1)), 2, "[2.5x]^1"},
        {imaginaryTerm(3), 2, "[3i]^1"},
        {MTerm(8), 3, "8"},
        {MTerm(-1), 2, "1"},
        {MTerm(0), 2, "1"},
        {MTerm('x', 1) * MTerm('y', 2), 3, "x^2y"},
        {term(18, 'x', 3), 2, "18x"},
        {MTerm(2147483647), 2, "2147483647"},
        // A large prime's cube completion p^2 has no 32-bit coefficient: the term's own power
        // completes it instead.
        {MTerm(2147483647), 3, "[2147483647]^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.term));
        EXPECT_EQ(shape(c.term.rootCompletion(c.n)), c.expected);
    }
}

// ---- Calculus, values, substitution ----

TEST(TermAlgebraTest, DifferentiateModes)
{
    struct Case
    {
        MTerm term;
        int mode;
        const char* expected;
    };
    // Mode 0 is the true derivative. For 5x^3 the modes from 301 on each spoil one step: 301 keeps
    // the power, 302 lowers it by two, 303 does not multiply the coefficient, and 304 multiplies
    // by the lowered power, 5 * 2 = 10. Mode 400 gives the true derivative again.
    const Case cases[] = {
        {term(5, 'x', 3), 0, "15x^2"},   {MTerm(7), 0, "0"},
        {term(5, 'x', 3), 301, "15x^3"}, {term(5, 'x', 3), 302, "15x"},
        {term(5, 'x', 3), 303, "5x^2"},  {term(5, 'x', 3), 304, "10x^2"},
        {term(5, 'x', 3), 400, "15x^2"}, {term(4, 'x'), 0, "4"},
        {term(4, 'x'), 304, "0"},        {term(2, 'x', -1), 0, "-2x^-2"},
        {term(3, 'y', 2), 0, "0"},       {MTerm('x', 2) * MTerm('y', 1), 0, "2xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.term) + " mode " + std::to_string(c.mode));
        MTerm t(c.term);
        t.differentiate('x', c.mode);
        // differentiate can leave a term at state 45, so it is simplified before its text is
        // compared.
        t.simplify(kSimplifySimplest);
        EXPECT_EQ(leaf(t), c.expected);
    }
}

TEST(TermAlgebraTest, DifferentiateWrongAnswersDrawFromTheSeededGenerator)
{
    threadSrand(2024);
    for (int round = 0; round < 50; ++round) {
        MTerm absent(7);
        // Runs through the modes 301 to 350. A term without x would have the derivative 0, so
        // these modes put a nonzero random integer in its place.
        absent.differentiate('x', 301 + round % 99);
        int value = 0;
        ASSERT_TRUE(absent.getInteger(value));
        EXPECT_NE(value, 0);
        EXPECT_GE(value, -10);
        EXPECT_LE(value, 10);
        EXPECT_EQ(absent.state(), 40);

        MTerm present = term(5, 'x', 3);
        // Runs through the modes 305 to 354, which keep the power of x and replace the coefficient
        // by a random one.
        present.differentiate('x', 305 + round % 95);
        EXPECT_EQ(present.exponentOf('x'), 3);
        EXPECT_EQ(present.state(), 45);
        const qint32 c = present.coefficient().integer();
        EXPECT_NE(c, 0);
        EXPECT_GE(c, -10);
        EXPECT_LE(c, 10);
    }
    // The same seed gives the same distractor.
    threadSrand(99);
    MTerm first(7);
    first.differentiate('x', 350);
    // Reseeding puts the generator back to the same position; without it the second call would
    // draw the next number of the sequence.
    threadSrand(99);
    MTerm second(7);
    second.differentiate('x', 350);
    EXPECT_TRUE(first == second);
}

TEST(TermAlgebraTest, Evaluate)
{
    struct Case
    {
        MTerm term;
        char variable;
        double value;
        bool ok;
        double expected;
    };
    // A variable of 0 means that no letter has a value. PI and e are known constants, so they need
    // none: MTerm(1, 1, 2) is 2 PI, its arguments being symbol code, power and coefficient. Any
    // other letter without a value makes the call fail, as y does in 3xy, and so does the number
    // 1/0.
    const Case cases[] = {
        {term(3, 'x', 2), 'x', 2.0, true, 12.0},
        {MTerm(1, 1, 2), 0, 0.0, true, 6.283185307179586},
        {term(3, 'y'), 0, 0.0, false, 0},
        {imaginaryTerm(2), 0, 0.0, false, 0},
        {term(2, 'e', 2), 0, 0.0, true, 2.0 * std::exp(2.0)},
        {MTerm("ii"), 0, 0.0, true, -1.0},
        {term(3, 'x') * MTerm('y', 1), 'x', 2.0, false, 0},
        {term(3, 'y'), 'x', 2.0, false, 0},
        {MTerm(5), 'x', 2.0, true, 5.0},
        {term(2, 'x', -1), 'x', 4.0, true, 0.5},
        {MTerm(MNumber(1, 0, false, false)), 0, 0.0, false, 0},
        {MTerm(1, -1, 1), 0, 0.0, true, 1.0 / 3.141592653589793},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.term));
        double out = -123.0;
        EXPECT_EQ(c.term.evaluate(out, c.variable, c.value), c.ok);
        // A failed evaluation must leave the output untouched.
        EXPECT_DOUBLE_EQ(out, c.ok ? c.expected : -123.0);
    }
}

// A finished number without factors is read as its coefficient; the same term marked not
// simplified takes the general way through a simplified copy, and both give the same answer.
TEST(TermAlgebraTest, EvaluateFinishedNumberAsTheGeneralWay)
{
    const MNumber numbers[] = {
        MNumber(7),
        MNumber(-12),
        MNumber(0),
        MNumber(3, 4, false, false),
        MNumber(-7, 3, true, false),
        MNumber(2.375),
        MNumber(-0.1),
        MNumber(1e300),
        MNumber(5, true),
        MNumber(1, 0, false, false),
    };
    for (const MNumber& number : numbers) {
        MTerm finished(number);
        finished.simplify(kSimplifySimplest);
        SCOPED_TRACE(leaf(finished));
        // The short way applies only to a simplified term without factors, so both conditions are
        // confirmed before the two ways are compared.
        ASSERT_TRUE(finished.isSimplified());
        ASSERT_EQ(finished.variables().count(), 0);
        MTerm general(finished);
        general.setSimplified(0);
        for (char variable : {char(0), 'x'}) {
            // The two outputs start with different values, so they cannot agree by accident if
            // neither call writes.
            double fast = -123.0;
            double slow = -456.0;
            const bool fastOk = finished.evaluate(fast, variable, 2.5);
            EXPECT_EQ(fastOk, general.evaluate(slow, variable, 2.5));
            if (fastOk)
                EXPECT_EQ(fast, slow);
            else
                EXPECT_EQ(fast, -123.0);
        }
    }
}

TEST(TermAlgebraTest, Substitute)
{
    const MExpression value = MExpression(MTerm('y', 1)) + MExpression(1);
    struct Case
    {
        MTerm term;
        char symbol;
        int dropUnit;
        const char* expected;
    };
    // The symbol is replaced by y+1 and its power goes around the sum, while the other factors
    // stay together in one leaf, as in 3z. dropUnit decides whether a leading 1 is kept. The
    // symbol i also matches the imaginary flag of the coefficient, so 2i becomes 2 times the sum.
    const Case cases[] = {
        {MTerm('x', 1), 'x', 1, "{y+1}"},
        {MTerm('x', 1), 'x', 0, "(1*{y+1})"},
        {term(3, 'x', 2), 'x', 1, "(3*[{y+1}]^2)"},
        {MTerm('x', 2), 'x', 1, "[{y+1}]^2"},
        {MTerm('x', -2), 'x', 1, "[{y+1}]^-2"},
        {term(3, 'x') * MTerm('z', 1), 'x', 1, "(3z*{y+1})"},
        {term(3, 'z'), 'x', 1, "3z"},
        {imaginaryTerm(2), 'i', 1, "(2*{y+1})"},
        {imaginaryTerm(1), 'i', 1, "{y+1}"},
        {imaginaryTerm(1), 'i', 0, "(1*{y+1})"},
        {MTerm(3), 'i', 1, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(leaf(c.term));
        EXPECT_EQ(shape(c.term.substitute(c.symbol, value, c.dropUnit)), c.expected);
    }
}

TEST(TermAlgebraTest, ConstantAndVariableParts)
{
    const MTerm t = term(3, 'x') * MTerm(1, 2, 1) * MTerm('e', 1);
    EXPECT_EQ(leaf(t.constantPart(0, 0)), "3PI^2e");
    // The first flag leaves out PI and the second leaves out e. variablePart below uses the
    // opposite order: there the first flag alone removes e and keeps PI.
    EXPECT_EQ(leaf(t.constantPart(1, 0)), "3e");
    EXPECT_EQ(leaf(t.constantPart(1, 1)), "3");
    EXPECT_EQ(t.constantPart(0, 0).state(), t.state());
    // The imaginary unit belongs to the constant part; the last check confirms that the variable
    // part has a real coefficient.
    EXPECT_EQ(leaf(imaginaryTerm(2, 'x').constantPart(1, 1)), "2i");

    EXPECT_EQ(leaf(t.variablePart(0, 0)), "xPI^2e");
    EXPECT_EQ(leaf(t.variablePart(1, 1)), "x");
    EXPECT_EQ(leaf(t.variablePart(1, 0)), "xPI^2");
    EXPECT_TRUE(imaginaryTerm(2, 'x').variablePart(0, 0).coefficient().isReal());
}
