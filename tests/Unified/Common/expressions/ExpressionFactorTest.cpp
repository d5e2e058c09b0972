// Factoring: the quadratic factor search, the square and cube patterns, sums and quotients under
// operation 601, ordering and long division of polynomials, rationalising, and dividing out
// under 603. Results are compared as typed text.
#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string typedText(E e)
{
    CString out;
    e.inputText(out);
    return out.text();
}

std::string afterOperation(const char* typed, int operation)
{
    E e(typed);
    e.simplify(operation);
    return typedText(e);
}

// The terms of a sum as typed texts joined by " | ".
std::string termTexts(const E& sum)
{
    std::string out;
    for (const E* t : sum.children)
        out += (out.empty() ? "" : " | ") + typedText(*t);
    return out;
}

E piTerm(int piExponent, char letter, int letterExponent, int coefficient)
{
    MTerm t(int(SymbolPi), piExponent, 1);
    t *= MTerm(letter, letterExponent);
    t.setCoefficient(MNumber(coefficient));
    return E(t);
}

E termOf(int coefficient, char letter, int exponent)
{
    MTerm t(letter, exponent);
    t.setCoefficient(MNumber(coefficient));
    return E(t);
}

struct Case
{
    const char* typed;
    const char* expected;
};

} // namespace

TEST(ExpressionFactor, QuadraticFactorSearch)
{
    MNumber p, q, r, s;
    // x^2 + 5x + 6 = (x + 3)(x + 2) in the order the integer search finds them
    ASSERT_TRUE(factorQuadratic(MNumber(1), MNumber(5), MNumber(6), p, q, r, s));
    EXPECT_TRUE(p.isInteger(1) && r.isInteger(1));
    EXPECT_TRUE(q.multiply(s).isInteger(6));
    EXPECT_TRUE(q.isInteger(3) && s.isInteger(2));

    // 2x^2 + 6x + 4: the content 2 goes into the first factor, the second is monic
    ASSERT_TRUE(factorQuadratic(MNumber(2), MNumber(6), MNumber(4), p, q, r, s));
    EXPECT_EQ(p.integer() % 2, 0);
    EXPECT_EQ(q.integer() % 2, 0);
    EXPECT_TRUE(r.isInteger(1));
    EXPECT_TRUE(p.multiply(r).isInteger(2));
    EXPECT_TRUE(q.multiply(s).isInteger(4));
    EXPECT_EQ(p.integer() * s.integer() + q.integer() * r.integer(), 6);

    EXPECT_FALSE(factorQuadratic(MNumber(1), MNumber(0), MNumber(1), p, q, r, s));
    EXPECT_FALSE(factorQuadratic(MNumber(0), MNumber(2), MNumber(1), p, q, r, s));

    // A fraction or decimal a is tried only as (a, 1)
    ASSERT_TRUE(factorQuadratic(MNumber(0.5), MNumber(1.5), MNumber(1), p, q, r, s));
    EXPECT_DOUBLE_EQ(p.toDouble(), 0.5);
    EXPECT_TRUE(q.isInteger(1) && r.isInteger(1) && s.isInteger(1));
    EXPECT_FALSE(factorQuadratic(MNumber(0.5), MNumber(2), MNumber(1), p, q, r, s));
    // No integer pairs give the middle coefficient 1.5
    EXPECT_FALSE(factorQuadratic(MNumber(2), MNumber(1.5), MNumber(3), p, q, r, s));
    // The pair walk is refused for a huge integer rather than run for long
    EXPECT_FALSE(factorQuadratic(MNumber(2000000000), MNumber(0.5), MNumber(3), p, q, r, s));
    EXPECT_FALSE(
        factorQuadraticOverIntegers(MNumber(2000000000), MNumber(1), MNumber(2000000000), p, q,
                                    r, s));
}

TEST(ExpressionFactor, SquarePatternsKeepPi)
{
    E sumOfSquares = E("x^2 + y^2");
    sumOfSquares.simplify(kSimplifyExpand);
    EXPECT_FALSE(sumOfSquares.factorBinomialOfSquares());
    EXPECT_EQ(typedText(sumOfSquares), "xx + yy");

    E difference("x^2 - y^2");
    difference.simplify(kSimplifyExpand);
    ASSERT_TRUE(difference.factorBinomialOfSquares());
    EXPECT_EQ(typedText(difference), "(x - y) (x + y)");

    // pi x^2 - 9y^2: the variable part pi x^2 has no square root, so the pattern is refused
    E piOnce(E::Sum, new E(piTerm(1, 'x', 2, 1)), new E(termOf(-9, 'y', 2)));
    EXPECT_FALSE(piOnce.factorBinomialOfSquares());
    E piOnceFactored(piOnce);
    piOnceFactored.simplify(kSimplifyFactor);
    EXPECT_EQ(typedText(piOnceFactored), "PI*xx - 9yy");
    // pi^2 x^2 - 9y^2: pi stays in the factors
    E piTwice(E::Sum, new E(piTerm(2, 'x', 2, 1)), new E(termOf(-9, 'y', 2)));
    piTwice.simplify(kSimplifyFactor);
    EXPECT_EQ(typedText(piTwice), "(PI*x - 3y) (PI*x + 3y)");

    E trinomial("x^2 + 5x*y + 6y^2");
    trinomial.simplify(kSimplifyExpand);
    ASSERT_TRUE(trinomial.factorTrinomialOfSquares());
    EXPECT_EQ(typedText(trinomial), "(x + 3y) (x + 2y)");
}

TEST(ExpressionFactor, OverIntegers)
{
    E twoLetters("x^2 + 2x*y");
    twoLetters.simplify(kSimplifyExpand);
    EXPECT_FALSE(twoLetters.factorOverIntegers(10000));

    E square("x^2 - 1");
    square.simplify(kSimplifyExpand);
    ASSERT_TRUE(square.factorOverIntegers(10000));
    EXPECT_EQ(typedText(square), "(x - 1) (x + 1)");

    // Read as a polynomial but irreducible: true, unchanged
    E irreducible("x^2 + 1");
    irreducible.simplify(kSimplifyExpand);
    EXPECT_TRUE(irreducible.factorOverIntegers(10000));
    EXPECT_EQ(typedText(irreducible), "xx + 1");

    // A subscripted letter is kept in the factors
    E subscripted("x_1^2 - 4");
    subscripted.simplify(kSimplifyFactor);
    EXPECT_EQ(typedText(subscripted), "(x1 - 2) (x1 + 2)");
    EXPECT_TRUE(subscripted.isEqual(E("(x_1 - 2)(x_1 + 2)")));
    EXPECT_FALSE(subscripted.isEqual(E("(x - 2)(x + 2)")));
}

TEST(ExpressionFactor, SumsUnderOperation601)
{
    const Case cases[] = {
        {"x^2*y + 0 + x*y", "xy (x + 1)"},
        {"1 + 2x*y", "1 + 2xy"},
        {"6x^2*y + 9x*y^2", "3yx (2x + 3y)"},
        {"3x^2 + 6x", "3x (x + 2)"},
        {"8x^3 - 27y^3", "(2x - 3y) (4xx + 6xy + 9yy)"},
        {"x^3 + 8", "(x + 2) (xx - 2x + 4)"},
        {"x*y + 2x + 3y + 6", "(y + 2) (x + 3)"},
        {"2a*x - 6a + 3b*x - 9b", "(x - 3) (2a + 3b)"},
        // The groups' binomials x + y and x^2 - y^2 share a factor only once both are factored
        {"x^3 + x^2*y - x*y^2 - y^3", "((x + y) ^ 2) (x - y)"},
        {"x^3 - x*y^2 + 2x^2 - 2y^2", "(x - y) (x + y) (x + 2)"},
        // x/1 and y^2/1 point different ways: the groups cannot share a factor
        {"x*y + 2x + 3y^2 + 6", "xy + 2x + 3yy + 6"},
        {"x^3 + x^2 + x + 1", "(x + 1) (xx + 1)"},
        {"x^2 + 6x + 9", "(x + 3) ^ 2"},
        {"4x^2 - 12x*y + 9y^2", "(2x - 3y) ^ 2"},
        {"x^4 - y^4", "(x - y) (x + y) (xx + yy)"},
        {"x^4 + 2x^2*y^2 + y^4", "(xx + yy) ^ 2"},
        {"x^4 + x^3 - 7x^2 - x + 6", "(x - 2) (x - 1) (x + 3) (x + 1)"},
        {"2x^3 - x^2 - 2x + 1", "(x - 1) (2x - 1) (x + 1)"},
        // Coefficients from 10000 on are left to the integer search, which takes the content
        {"10000x^2 + 20000x*y + 10000y^2", "10000 ((x + y) ^ 2)"},
        {"10000x^2 + 20000x*y + 10001y^2", "10000xx + 20000xy + 10001yy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterOperation(c.typed, kSimplifyFactor), c.expected) << c.typed;
}

TEST(ExpressionFactor, GroupingNeedsTwoLetters)
{
    E four("x*y + 2x + 3y + 6");
    four.simplify(kSimplifyExpand);
    ASSERT_TRUE(four.factorByGrouping());
    EXPECT_EQ(typedText(four), "(y + 2) (x + 3)");
    E oneLetter("x^3 + x^2 + x + 1");
    oneLetter.simplify(kSimplifyExpand);
    EXPECT_FALSE(oneLetter.factorByGrouping());
}

// Two groups whose ratios are the same monomial or its inverse are lines in that monomial: they
// share a factor only when their coefficients are proportional, and otherwise only a shared
// number or letter still lets the grouping factor.
TEST(ExpressionFactor, GroupingOfLinesInOneMonomial)
{
    const struct
    {
        const char* typed;
        bool factors;
        const char* expected;
    } cases[] = {
        {"x*y + 2x + 6 + 3y", true, "(y + 2) (x + 3)"},
        {"x*y^2 + 2x*y + 3y + 6", true, "(y + 2) (xy + 3)"},
        {"y^3 + 3y^2*a + 3y*a^2 + a^3", false, "yyy + 3yya + 3yaa + aaa"},
        {"x^2*y - 2x + 3x*y^2 + 5y", false, "xxy - 2x + 3xyy + 5y"},
        {"2x*y + 4x + 6 + 2y", true, "2 (xy + 2x + 3 + y)"},
        {"x^3*y + 2x^2*y^2 + 2x^2 + 4x*y", true, "x (x + 2y) (xy + 2)"},
    };
    for (const auto& c : cases) {
        E sum(c.typed);
        sum.simplify(kSimplifyExpand);
        EXPECT_EQ(sum.factorByGrouping(), c.factors) << c.typed;
        EXPECT_EQ(typedText(sum), c.expected) << c.typed;
    }
}

TEST(ExpressionFactor, GroupingReadsUncombinedTerms)
{
    // Typed with repeated letters, the terms keep their factors uncombined; the grouping reads
    // them as the powers they are and factors as it does the combined terms.
    const char* const cases[][5] = {
        {"xxy", "2xx", "3y", "6", "(y + 2) (xx + 3)"},
        {"xxyy", "xxxy", "yy", "xy", "y (y + x) (xx + 1)"},
    };
    for (const auto& c : cases) {
        for (const bool combine : {false, true}) {
            E sum(E::Sum, nullptr, nullptr);
            for (int i = 0; i < 4; ++i) {
                MTerm t(c[i]);
                if (combine)
                    t.simplify(kSimplifySimplest);
                sum.children.append(new E(t));
            }
            ASSERT_EQ(sum.children.at(0)->term.variables().isCombined(), combine) << c[0];
            ASSERT_TRUE(sum.factorByGrouping()) << c[0];
            EXPECT_EQ(typedText(sum), c[4]) << c[0] << (combine ? " combined" : "");
        }
    }
}

TEST(ExpressionFactor, CubicAndRationalRoots)
{
    MNumber p, q, r, s, t;
    // 8X^3 - 27Y^3 = (2X - 3Y)(4X^2 + 6XY + 9Y^2)
    ASSERT_TRUE(factorCubicCoefficients(MNumber(8), MNumber(0), MNumber(0), MNumber(-27), p, q,
                                        r, s, t));
    EXPECT_TRUE(p.isInteger(2) && q.isInteger(-3));
    EXPECT_TRUE(r.isInteger(4) && s.isInteger(6) && t.isInteger(9));
    EXPECT_FALSE(factorCubicCoefficients(MNumber(1), MNumber(0), MNumber(0), MNumber(2), p, q,
                                         r, s, t));

    E lowDegree("x^3 - x");
    lowDegree.simplify(kSimplifyExpand);
    EXPECT_FALSE(lowDegree.factorByRationalRoots(3));
    // 7560 has 64 divisors: the candidate walk reaches its bound and finds no root
    E manyCandidates("7560x^4 + 7560");
    manyCandidates.simplify(kSimplifyExpand);
    EXPECT_FALSE(manyCandidates.factorByRationalRoots(4));
    EXPECT_EQ(typedText(manyCandidates), "7560xxxx + 7560");

    E quartic("x^4 - 5x^2 + 4");
    quartic.simplify(kSimplifyExpand);
    ASSERT_TRUE(quartic.factorByRationalRoots(4));
    EXPECT_EQ(typedText(quartic), "(x - 1) (x - 2) (x + 1) (x + 2)");
    // The search needs a single letter.
    E twoLetters("x^4 - 5x^2*y + 4");
    twoLetters.simplify(kSimplifyExpand);
    EXPECT_FALSE(twoLetters.factorByRationalRoots(4));
}

TEST(ExpressionFactor, OrderingByDegree)
{
    E first(E::Sum, new E(1), new E(termOf(1, 'x', 3)));
    first.children.append(new E(termOf(1, 'x', 1)));
    first.children.append(new E(termOf(4, 'y', 3)));
    ASSERT_TRUE(first.orderTermsByDegree());
    EXPECT_EQ(termTexts(first), "xxx | 4yyy | x | 1");
    // The first exchange moves x^2 to the end
    E second(E::Sum, new E(termOf(1, 'x', 2)), new E(termOf(1, 'y', 2)));
    second.children.append(new E(termOf(1, 'x', 3)));
    ASSERT_TRUE(second.orderTermsByDegree());
    EXPECT_EQ(termTexts(second), "xxx | yy | xx");
    E notASum("x^2");
    EXPECT_FALSE(notASum.orderTermsByDegree());
}

TEST(ExpressionFactor, LongDivision)
{
    E q("7");
    E r("7");
    ASSERT_TRUE(dividePolynomials(E("x^3 - 1"), E("x - 1"), q, r));
    EXPECT_EQ(typedText(q), "xx + x + 1");
    EXPECT_EQ(typedText(r), "0");

    ASSERT_TRUE(dividePolynomials(E("x^2 + 3x + 5"), E("x + 1"), q, r));
    EXPECT_EQ(typedText(q), "x + 2");
    EXPECT_EQ(typedText(r), "3");

    // Refusals leave the outputs as they were
    const struct
    {
        const char* dividend;
        const char* divisor;
    } refused[] = {
        {"x^2 + 1", "x^3"},        // degree of the divisor too high
        {"x*y + 1", "x + y"},      // a quotient step stops being a polynomial
        {"x^2 + 1", "2x"},         // a single term
        {"x^2 + 1", "5"},          // degree 0
        {"x^2 + 1", "sqrt(x) + 1"}, // no polynomial
        {"x^70 - 1", "x - 1"},     // more steps than the division takes
    };
    for (const auto& c : refused) {
        E quotient("7");
        E remainder("7");
        EXPECT_FALSE(dividePolynomials(E(c.dividend), E(c.divisor), quotient, remainder))
            << c.dividend << " by " << c.divisor;
        EXPECT_EQ(typedText(quotient), "7");
        EXPECT_EQ(typedText(remainder), "7");
    }
    ASSERT_TRUE(dividePolynomials(E("x^20 - 1"), E("x - 1"), q, r));
    EXPECT_EQ(typedText(r), "0");
}

TEST(ExpressionFactor, RootTest)
{
    const E e("x^2 - 4");
    EXPECT_TRUE(e.isRootAt(MNumber(2), CString("x"), 1));
    EXPECT_TRUE(e.isRootAt(MNumber(-2), CString("x"), 1));
    EXPECT_FALSE(e.isRootAt(MNumber(3), CString("x"), 1));
    EXPECT_FALSE(e.isRootAt(MNumber(2), CString("x"), 2));
    EXPECT_FALSE(e.isRootAt(MNumber(2), CString(""), 1));

    // Exact values at fractions, sums with powers of pi (a root only where every power of pi
    // cancels), other letters (no value), decimal coefficients and powers too large for exact
    // integers (both judged numerically).
    struct RootCase
    {
        const char* typed;
        MNumber value;
        bool root;
    };
    const RootCase cases[] = {
        {"2x^2 - 3x - 2", MNumber(2), true},
        {"2x^2 - 3x - 2", MNumber(-1, 2, false, false), true},
        {"2x^2 - 3x - 2", MNumber(1, 2, false, false), false},
        {"6x^3 - 5x^2 - 2x + 1", MNumber(1, 3, false, false), true},
        {"x^3 - PI x^2 - x + PI", MNumber(-1), true},
        {"x^3 - PI x^2 - x + PI", MNumber(2), false},
        {"x^3 - PI x^2", MNumber(0), true},
        {"(x)^5 - 32", MNumber(2), true},
        {"x^2 + y - 1", MNumber(1), false},
        {"0.5x - 1", MNumber(2), true},
        {"x^62 - 1", MNumber(-1), true},
        {"x^62 - 1", MNumber(1000), false},
    };
    for (const RootCase& c : cases) {
        E typed(c.typed);
        typed.simplify(kSimplifyDivideOut);
        EXPECT_EQ(typed.isRootAt(c.value, CString("x"), 1), c.root)
            << c.typed << " at " << c.value.toDouble();
    }
}

TEST(ExpressionFactor, QuotientsUnderOperation601)
{
    const Case cases[] = {
        {"a/(b/c)", "ca / b"},
        {"(x^2 - 1)/(x + 1)", "x - 1"},
        {"(x + 1)/(x^2 - 1)", "1 / (x - 1)"},
        {"(x^2 - 4)/(x^2 + 4x + 4)", "(x - 2) / (x + 2)"},
        {"(x^2 + 5x + 6)/(x^2 - 9)", "(x + 2) / (x - 3)"},
        {"(x*y + 2x + 3y + 6)/(x + 3)", "y + 2"},
        {"(x - y)/(y - x)", "-1"},
        {"1/(3 + sqrt(2))", "(3 + (-1 * root(2, 2))) / 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterOperation(c.typed, kSimplifyFactor), c.expected) << c.typed;
}

TEST(ExpressionFactor, MinusOnesInProducts)
{
    E pair(E::Product, new E(-1), new E(-1));
    pair.children.append(new E("x"));
    ASSERT_TRUE(pair.normaliseMinusOnes());
    EXPECT_EQ(typedText(pair), "x");

    E behind(E::Product, new E("x"), new E(-1));
    ASSERT_TRUE(behind.normaliseMinusOnes());
    ASSERT_EQ(behind.kind, E::Product);
    EXPECT_TRUE(behind.children.at(0)->equalsInteger(-1));

    E ofSum(E::Product, new E(-1), new E("x + 2"));
    ASSERT_TRUE(ofSum.normaliseMinusOnes());
    EXPECT_EQ(typedText(ofSum), "-x - 2");

    E none(E::Product, new E("x"), new E("y"));
    EXPECT_FALSE(none.normaliseMinusOnes());
}

TEST(ExpressionFactor, CancellingQuotientFactors)
{
    // (x - y)^3 / (y - x): the bases are opposites, so -(x - y)^2
    E e("(x - y)^3 / (y - x)");
    e.cancelQuotientFactors(kSimplifyExpand, 1);
    E expected("-(x - y)^2");
    EXPECT_TRUE(e.isEqual(expected)) << typedText(e);
    EXPECT_NE(e.kind, E::Quotient);

    E powers("x^5 / x^2");
    powers.cancelQuotientFactors(kSimplifyExpand, 1);
    EXPECT_EQ(typedText(powers), "xxx");
    E lower("x^2 / x^5");
    lower.cancelQuotientFactors(kSimplifyExpand, 1);
    EXPECT_TRUE(lower.isEqual(E("x^-3"))) << typedText(lower);

    // Numbers and roots of numbers cancel when equal or opposite in value, however written.
    const Case numbers[] = {
        {"(3*sqrt(4))/(2*sqrt(9))", "1"},
        {"(sqrt(4)*sqrt(3))/(-2*sqrt(5))", "(-1 * root(2, 3)) / root(2, 5)"},
        {"(root(3, 8)*sqrt(3))/(sqrt(4)*sqrt(5))", "root(2, 3) / root(2, 5)"},
        {"(sqrt(2)*sqrt(3))/(5*sqrt(7))", "(root(2, 2) * root(2, 3)) / (5 * root(2, 7))"},
        {"(6*sqrt(2))/(-6*sqrt(3))", "(-1 * root(2, 2)) / root(2, 3)"},
    };
    for (const Case& c : numbers) {
        E q(c.typed);
        q.cancelQuotientFactors(kSimplifyExpand, 1);
        EXPECT_EQ(typedText(q), c.expected) << c.typed;
    }
}

// Quotients of numbers of roots: parts equal in value, or opposite, however written, cancel; parts
// that plainly differ are factored and rationalised.
TEST(ExpressionFactor, QuotientsOfRadicals)
{
    const struct
    {
        const char* typed;
        const char* expanded;
        const char* factored;
    } cases[] = {
        {"(2 + sqrt(3))/(4*sqrt(5))", "((2 * root(2, 5)) + root(2, 15)) / 20",
         "((2 * root(2, 5)) + root(2, 15)) / 20"},
        {"(sqrt(8) - 2)/(2*sqrt(2))", "(2 + (-1 * root(2, 2))) / 2",
         "(2 + (-1 * root(2, 2))) / 2"},
        {"(3*sqrt(2) + 3)/(3*sqrt(5))", "(root(2, 10) + root(2, 5)) / 5",
         "(root(2, 10) + root(2, 5)) / 5"},
        {"(sqrt(12) + sqrt(3))/sqrt(3)", "3", "3"},
        {"(4 - 2*sqrt(5))/(2 - sqrt(5))", "2", "2"},
        {"(4 - 2*sqrt(5))/(sqrt(5) - 2)", "-2", "-1 * 2"},
        {"(2*sqrt(3))/(sqrt(12) + 0)", "1", "1"},
        {"(sqrt(4)*sqrt(3))/(2 + sqrt(3))", "(4 * root(2, 3)) - 6", "2 ((2 * root(2, 3)) - 3)"},
        {"(6 + 2*sqrt(7))/(2*sqrt(7)*sqrt(4))", "((3 * root(2, 7)) + 7) / 14",
         "((3 * root(2, 7)) + 7) / 14"},
        {"(5*sqrt(2) - 2*sqrt(5))/(sqrt(10))", "root(2, 5) + (-1 * root(2, 2))",
         "root(2, 5) + (-1 * root(2, 2))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterOperation(c.typed, kSimplifyExpand), c.expanded) << c.typed;
        EXPECT_EQ(afterOperation(c.typed, kSimplifyFactor), c.factored) << c.typed;
    }
}

TEST(ExpressionFactor, Rationalising)
{
    const Case cases[] = {
        {"1/sqrt(2)", "root(2, 2) / 2"},
        {"1/(3 + sqrt(2))", "(3 + (-1 * root(2, 2))) / 7"},
        {"1/(2i)", "-i / 2"},
        {"2/root(3, 2)", "root(3, 4)"},
        {"tan(30)", "root(2, 3) / 3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterOperation(c.typed, kSimplifyExpand), c.expected) << c.typed;

    E f;
    EXPECT_FALSE(rationalizingFactor(E("x + 1"), f));
    ASSERT_TRUE(rationalizingFactor(E("sqrt(3)"), f));
    EXPECT_EQ(typedText(f), "root(2, 3)");

    // A factor that would leave a root below (nested roots) is not applied: the quotient keeps
    // its value instead of becoming invalid.
    E nested("1/(sqrt(sqrt(2) + 1) + 1)");
    double before = 0;
    ASSERT_TRUE(nested.evaluate(before));
    nested.simplify(kSimplifyExpand);
    ASSERT_TRUE(nested.isValid());
    double after = 0;
    ASSERT_TRUE(nested.evaluate(after));
    EXPECT_NEAR(before, after, 1e-12);
}

TEST(ExpressionFactor, DividingOutUnder603)
{
    const Case cases[] = {
        {"(x^2 + 3x + 5)/(x + 1)", "x + 2 + (3 / (x + 1))"},
        {"(x^3 - 1)/(x - 1)", "xx + x + 1"},
        {"(x^2 + 2x)/(2x)", "(x / 2) + 1"},
        {"(x + 1)/(x^2 + 1)", "(x + 1) / (xx + 1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(afterOperation(c.typed, kSimplifyDivideOut), c.expected) << c.typed;
        E again(c.typed);
        again.simplify(kSimplifyDivideOut);
        again.setState(E::NotSimplified, 1);
        again.simplify(kSimplifyDivideOut);
        EXPECT_EQ(typedText(again), c.expected) << c.typed << " again";
    }
}

// Six terms grouped three and three: the groups' polygons (two triangles that are scaled copies,
// or parallel segments) decide which groupings are tried at all; those that can share a factor
// still factor, and the first pair of groups that does gives the result.
TEST(ExpressionFactor, GroupsOfThreeTerms)
{
    const Case cases[] = {
        {"a*x + b*x + c*x + a*y + b*y + c*y", "(a + b + c) (x + y)"},
        {"x^2*y + x*y^2 + x*y + 2x + 2y + 2", "(x + y + 1) (xy + 2)"},
        {"x^3 + x^2*y + x*y^2 + 2x^2 + 2x*y + 2y^2", "(xx + xy + yy) (x + 2)"},
        // (x + y)^2 + (x + y) + 1 and a sum with no factor at all stay as they are
        {"x^2 + 2x*y + y^2 + x + y + 1", "xx + 2xy + yy + x + y + 1"},
        {"x^2*y^2 + x^2 + y^2 + x*y + x + y", "xxyy + xx + yy + xy + x + y"},
        // more letters than the groupings' table holds: every grouping is searched in full
        {"a*d*h*x + b*f*x + c*g*x + a*d*h*y + b*f*y + c*g*y", "(adh + bf + cg) (x + y)"},
        {"a*b*c*d*x + f*g*h*k*x + a*b*c*d*y + f*g*h*k*y + x + y", "(abcd + fghk + 1) (x + y)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterOperation(c.typed, kSimplifyFactor), c.expected) << c.typed;
}

// Sums of term leaves whose common factor is 1 at sight (integer coefficients with divisor 1, no
// letter in every term) stay; a shared number or letter, an imaginary coefficient or a negative
// exponent still goes through the full search.
TEST(ExpressionFactor, CommonTermOfLeaves)
{
    const Case cases[] = {
        {"4x*y + 6y + 9", "4xy + 6y + 9"},
        {"6x + 4y + 3x*y", "6x + 4y + 3xy"},
        {"6x*y + 4y + 2", "2 (3xy + 2y + 1)"},
        {"2i*x + 4y", "2 (ix + 2y)"},
        {"x^-2*y + x^-1", "(y + x) / xx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterOperation(c.typed, kSimplifyFactor), c.expected) << c.typed;
}

// Factoring a sum of term leaves and products of terms as read: the sum is left as it is when it
// has nothing to gather, and otherwise becomes what its simplified copy shows (like terms, a
// zero, a zero factor) or factors further. Each result keeps the value of the sum at seeded
// points wherever x is its only letter.
TEST(ExpressionFactor, SumsOfTermsAndProductsOfTerms)
{
    const Case cases[] = {
        {"y + a", "y + a"},
        {"0.5 - x", "0.5 - x"},
        {"x + x", "2x"},
        {"x + 0", "x"},
        {"x*2 + 1", "2x + 1"},
        {"x*2 + x", "3x"},
        {"x*x + a*y", "xx + ay"},
        {"x*0 + 1", "1"},
        {"x*2 - 2", "2 (x - 1)"},
        {"x*x - 1", "(x - 1) (x + 1)"},
        {"2*3 + x", "6 + x"},
        {"x*2 + 3*x + y", "5x + y"},
        {"a*x + a*y", "a (x + y)"},
    };
    threadSrand(4242);
    int valuesCompared = 0;
    for (const Case& c : cases) {
        const E sum(c.typed);
        E factored(sum);
        factored.factorNode();
        EXPECT_EQ(typedText(factored), c.expected) << c.typed;
        for (int k = 0; k < 3; ++k) {
            const double x = randomInt(-40, 40) / 8.0;
            double before = 0;
            double after = 0;
            if (!sum.evaluate(before, 'x', x))
                break;
            ASSERT_TRUE(factored.evaluate(after, 'x', x)) << c.typed;
            EXPECT_NEAR(before, after, 1e-9) << c.typed << " at x = " << x;
            ++valuesCompared;
        }
    }
    EXPECT_GE(valuesCompared, 3 * 8);
}
