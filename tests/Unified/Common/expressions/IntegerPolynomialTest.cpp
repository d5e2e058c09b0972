// Integer polynomials: reading sums, guarded evaluation, exact divisions and the factor searches.
// Products, quotients and factorisations are checked by multiplying back independently and
// comparing values at integer points.
#include "MIntegerPolynomial.h"

#include "CPtrList.h"
#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Coeffs = std::vector<qint64>; // ascending: index i holds the coefficient of x^i

// An invalid polynomial has degree -1, so the loop does not run and the result is empty. Otherwise
// the vector has degree + 1 entries, zeros between the powers included.
Coeffs coeffsOf(const MIntegerPolynomial& p)
{
    Coeffs out;
    for (int i = 0; i <= p.degree; ++i)
        out.push_back(p.coefficient(i));
    return out;
}

MIntegerPolynomial make(const Coeffs& c)
{
    MIntegerPolynomial p(static_cast<int>(c.size()));
    for (size_t i = 0; i < c.size(); ++i)
        p.setCoefficient(static_cast<int>(i), c[i]);
    return p;
}

// Neither vector may be empty, as the size is a.size() + b.size() - 1. For 2x + 1 times x^2 + 1,
// {1, 2} and {1, 0, 1} give four entries, {1, 2, 1, 2}. The sums are plain qint64 without an
// overflow check, so the inputs have to stay small.
Coeffs multiply(const Coeffs& a, const Coeffs& b)
{
    Coeffs out(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            out[i + j] += a[i] * b[j];
    return out;
}

// Horner's scheme from the highest power down, in 128 bits so that it does not depend on the
// guarded evaluation under test. {5, -2, 3} at x = 2 runs 3, then 3 * 2 - 2 = 4, then 4 * 2 + 5 =
// 13. An empty vector gives 0.
__int128 valueAt(const Coeffs& c, qint64 x)
{
    __int128 v = 0;
    // The index is unsigned, so the test comes before the decrement: the body sees size - 1 down
    // to 0, and an empty vector ends the loop at once.
    for (size_t i = c.size(); i-- > 0;)
        v = v * x + c[i];
    return v;
}

// Takes the factors out of the list (deleting them) as coefficient vectors.
std::vector<Coeffs> drain(CPtrList& list)
{
    std::vector<Coeffs> out;
    while (!list.isEmpty()) {
        // The cast is unchecked, so the list may hold nothing but MIntegerPolynomial objects.
        // Taking from the front keeps the list's order, which the expected factor tables rely on.
        auto* p = static_cast<MIntegerPolynomial*>(list.takeFirst());
        out.push_back(coeffsOf(*p));
        delete p;
    }
    return out;
}

// The factors times the remainder equal the original at every point -6 .. 6.
void expectProductEquals(const Coeffs& original, const std::vector<Coeffs>& factors,
                         const Coeffs& rest)
{
    // Two polynomials of degree 12 or less that agree at 13 points are identical. The originals
    // passed in here reach degree 6 at most, so agreement is more than a spot check.
    for (qint64 x = -6; x <= 6; ++x) {
        // Starting from the remainder covers the case without factors: the remainder alone must
        // then equal the original.
        __int128 product = valueAt(rest, x);
        for (const Coeffs& f : factors)
            product *= valueAt(f, x);
        EXPECT_TRUE(product == valueAt(original, x)) << "at x = " << x;
    }
}

} // namespace

TEST(IntegerPolynomial, ReadsSumsOfIntegerTermsOnly)
{
    struct Case
    {
        const char* text;
        // The least number of terms the sum must have: 4x^3 is read with 1 and refused with 2, and
        // x+1 is refused with 3.
        int minTerms;
        bool valid;
        Coeffs coeffs;
    };
    const Case cases[] = {
        {"3x^2-2x+5", 2, true, {5, -2, 3}},
        {"x^3-x", 2, true, {0, -1, 0, 1}},
        {"x^9-2x^8+x", 2, true, {0, 1, 0, 0, 0, 0, 0, 0, -2, 1}},
        {"4x^3", 1, true, {0, 0, 0, 4}},
        {"4x^3", 2, false, {}},
        {"7", 1, true, {7}},
        {"x+1", 3, false, {}},
        {"x+y", 2, false, {}},
        {"x+pi", 2, false, {}},
        {"1/2x+1", 2, false, {}},
        {"2.5x+1", 2, false, {}},
        {"2ix+1", 2, false, {}},
        {"sqrt(x)+1", 1, false, {}},
        {"x^2+x^-1", 2, false, {}},
    };
    for (const Case& c : cases) {
        MExpression e(c.text);
        // The text itself has to parse, so that a refusal below comes from the polynomial reader
        // and not from the expression parser.
        ASSERT_TRUE(e.kind != MExpression::Invalid) << c.text;
        e.simplify();
        MIntegerPolynomial p(e, c.minTerms);
        EXPECT_EQ(p.isValid(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(coeffsOf(p), c.coeffs) << c.text;
        } else {
            EXPECT_EQ(p.degree, -1) << c.text;
        }
    }
}

TEST(IntegerPolynomial, QueriesAndGuardedEvaluation)
{
    // This constructor takes the highest power first, the reverse of the ascending order in
    // Coeffs.
    MIntegerPolynomial p(-2, 0, 3); // -2x^2 + 3
    EXPECT_EQ(p.degree, 2);
    EXPECT_EQ(p.coefficient(7), 0);
    EXPECT_EQ(p.nonZeroCount(), 2);
    EXPECT_TRUE(p.isLeadingNegative());
    EXPECT_FALSE(p.isConstantNegative());
    // The bound is strict: the coefficient 3 passes a bound of 4 but not one of 3.
    EXPECT_TRUE(p.coefficientsBelow(4));
    EXPECT_FALSE(p.coefficientsBelow(3));
    p.negate();
    EXPECT_EQ(coeffsOf(p), (Coeffs{-3, 0, 2}));

    // Leading zeros do not count towards the degree, so 0x^2 + 0x + 5 is a constant.
    EXPECT_EQ(MIntegerPolynomial(0, 0, 5).degree, 0);
    EXPECT_FALSE(MIntegerPolynomial(0).isValid());

    // Copies between a low degree and a high one, whose coefficients no longer fit the object.
    const Coeffs high = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4};
    MIntegerPolynomial wide = make(high);
    MIntegerPolynomial copy(wide);
    EXPECT_EQ(coeffsOf(copy), high);
    // The assignments go from high degree to low, then low to high. Overwriting wide last shows
    // that copy has coefficients of its own: if the two shared them, copy would change as well.
    copy = p;
    EXPECT_EQ(coeffsOf(copy), (Coeffs{-3, 0, 2}));
    copy = wide;
    wide = p;
    EXPECT_EQ(coeffsOf(copy), high);
    EXPECT_EQ(coeffsOf(wide), (Coeffs{-3, 0, 2}));

    struct Case
    {
        Coeffs c;
        qint64 x;
        bool ok;
        qint64 value;
    };
    // The limit applies to the sum: 2147483644 + 1 = 2147483645 is accepted, while 2147483645 + 1
    // is refused, and likewise on the negative side. The last case checks signs under odd powers:
    // 1 - 3 + 9 - 27 = -20.
    const Case cases[] = {
        {{0, 0, 100000}, 10000, false, 0},       // 10^13 would wrap a 32-bit int
        {{0, 0, 100000}, 100, true, 1000000000},
        {{2147483645}, 5, true, 2147483645},
        {{2147483644, 1}, 1, true, 2147483645},
        {{2147483645, 1}, 1, false, 0},          // the last values before the limit count as overflow
        {{-2147483645, -1}, 1, false, 0},
        {{1, 1, 1, 1}, -3, true, -20},
    };
    for (const Case& c : cases) {
        qint64 out = 0;
        EXPECT_EQ(make(c.c).evaluate(c.x, out), c.ok) << c.x;
        if (c.ok) {
            EXPECT_EQ(out, c.value);
        }
    }
}

TEST(IntegerPolynomial, FactorExamples)
{
    struct Case
    {
        const char* name;
        Coeffs p;
        qint64 bound;
        int allowMiddleTerm;
        std::vector<Coeffs> factors;
        Coeffs rest;
    };
    // The last factor found stays in the polynomial as the rest: 2x^2+4x+2 lists 2 and x+1 and
    // keeps x+1, while x^4-1 splits completely and keeps 1. The bound is strict where it is set:
    // 6x^2-x-2 is split with 7 but not with 6, its largest coefficient. With 0, even a coefficient
    // of 20003 does not stop the search. The middle-term flag decides whether x^4+4 may become
    // (x^2+2x+2)(x^2-2x+2).
    const Case cases[] = {
        {"2x^2+4x+2", {2, 4, 2}, 0, 1, {{2}, {1, 1}}, {1, 1}},
        {"x^3-x", {0, -1, 0, 1}, 0, 1, {{0, 1}, {-1, 1}}, {1, 1}},
        {"x^2+x+1", {1, 1, 1}, 0, 1, {}, {1, 1, 1}},
        {"x^4+5x^2+4", {4, 0, 5, 0, 1}, 0, 1, {{4, 0, 1}, {1, 0, 1}}, {1}},
        {"x^4+4 middle", {4, 0, 0, 0, 1}, 0, 1, {{2, 2, 1}}, {2, -2, 1}},
        {"x^4+4 no middle", {4, 0, 0, 0, 1}, 0, 0, {}, {4, 0, 0, 0, 1}},
        {"6x^2-x-2 bound 7", {-2, -1, 6}, 7, 1, {{-2, 3}}, {1, 2}},
        {"6x^2-x-2 bound 6", {-2, -1, 6}, 6, 1, {}, {-2, -1, 6}},
        {"x^4-1", {-1, 0, 0, 0, 1}, 0, 1, {{-1, 1}, {1, 1}, {1, 0, 1}}, {1}},
        // cubics: a rational root splits off, none leaves the cubic whole
        {"2x^3+x^2+x-1", {-1, 1, 1, 2}, 10000, 1, {{-1, 2}}, {1, 1, 1}},
        {"x^3+x+1", {1, 1, 0, 1}, 10000, 1, {}, {1, 1, 0, 1}},
        {"x^3-2", {-2, 0, 0, 1}, 0, 1, {}, {-2, 0, 0, 1}},
        {"x^3+x+10007", {10007, 1, 0, 1}, 0, 1, {}, {10007, 1, 0, 1}},
        {"x^3-4x^2+x*20003-20000", {-20000, 20003, -4, 1}, 0, 1, {{-1, 1}}, {20000, -3, 1}},
    };
    for (const Case& c : cases) {
        MIntegerPolynomial p = make(c.p);
        CPtrList list;
        // The result is true even for the cases that find no factor, so it says nothing about
        // whether the polynomial was split.
        EXPECT_TRUE(p.factor(list, c.bound, c.allowMiddleTerm));
        const std::vector<Coeffs> factors = drain(list);
        EXPECT_EQ(factors, c.factors) << c.name;
        EXPECT_EQ(coeffsOf(p), c.rest) << c.name;
        expectProductEquals(c.p, factors, coeffsOf(p));
    }

    // Split directly, a content of the quadratic in x^2 stays as the polynomial's value rather
    // than being dropped with the other factors found for it.
    const Coeffs withContent{8, 0, 10, 0, 2};
    // The value is 2(x^2 + 4)(x^2 + 1), so after both quadratics are listed the constant 2 must be
    // what remains.
    MIntegerPolynomial split = make(withContent);
    CPtrList splitList;
    EXPECT_TRUE(split.splitBiquadratic(splitList, 0, 1));
    const std::vector<Coeffs> splitFactors = drain(splitList);
    EXPECT_EQ(splitFactors, (std::vector<Coeffs>{{4, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(coeffsOf(split), (Coeffs{2}));
    expectProductEquals(withContent, splitFactors, coeffsOf(split));

    MIntegerPolynomial noRoots(1, 1, 1);
    CPtrList list;
    // Unlike factor, this search reports by its result whether it found anything: x^2 + x + 1 has
    // no rational root.
    EXPECT_FALSE(noRoots.findLinearFactors(list));
    EXPECT_TRUE(list.isEmpty());
}

TEST(IntegerPolynomial, FactorSignsAreNegatedInPairs)
{
    struct Case
    {
        const char* name;
        std::vector<Coeffs> factors; // ascending coefficients
        int byConstant;
        std::vector<Coeffs> expected;
    };
    // Negating two factors leaves the product unchanged: (-x + 1)(-3x + 2) equals (x - 1)(3x - 2).
    // With one or three negative leads the factors stay as they are. When constants are judged,
    // {5, 1} keeps its sign because its constant is positive.
    const Case cases[] = {
        {"two negative leads", {{1, -1}, {2, -3}}, 0, {{-1, 1}, {-2, 3}}},
        {"one negative lead", {{1, -1}, {2, 3}}, 0, {{1, -1}, {2, 3}}},
        {"three negative leads", {{1, -1}, {2, -3}, {1, -1}}, 0, {{1, -1}, {2, -3}, {1, -1}}},
        {"two negative constants", {{-1, 1}, {-2, 3}, {5, 1}}, 1, {{1, -1}, {2, -3}, {5, 1}}},
        {"leads judged, constants not", {{-1, 1}, {-2, 3}}, 0, {{-1, 1}, {-2, 3}}},
        // A constant factor is no polynomial factor and keeps its sign.
        {"constants left", {{-2}, {-3}}, 0, {{-2}, {-3}}},
    };
    for (const Case& c : cases) {
        CPtrList list;
        for (const Coeffs& f : c.factors)
            list.append(new MIntegerPolynomial(make(f)));
        normaliseFactorSigns(list, c.byConstant);
        EXPECT_EQ(drain(list), c.expected) << c.name;
    }

    CPtrList owned;
    owned.append(new MIntegerPolynomial(make({1, 1})));
    owned.append(new MIntegerPolynomial(make({2})));
    // The list's polynomials belong to the caller, and this both frees them and empties the list.
    freePolynomials(owned);
    EXPECT_TRUE(owned.isEmpty());
}

TEST(IntegerPolynomial, SplitsOffOneLinearFactor)
{
    struct Case
    {
        const char* name;
        Coeffs p;
        int restDegree;
        bool found;
        Coeffs linear; // constant, then coefficient of x
        Coeffs rest;
    };
    // A content goes into the linear factor: 3(2x+1)(x^2+1) yields 6x + 3 and leaves x^2 + 1. The
    // cubic with three rational roots and the one with root 0 are refused, although a linear
    // factor exists in both.
    const Case cases[] = {
        {"(2x+1)(x^2+1)", multiply({1, 2}, {1, 0, 1}), 2, true, {1, 2}, {1, 0, 1}},
        {"3(2x+1)(x^2+1)", multiply({3, 6}, {1, 0, 1}), 2, true, {3, 6}, {1, 0, 1}},
        {"(x-2)(3x+5)", multiply({-2, 1}, {5, 3}), 1, true, {}, {}},
        {"(x-1)(x-2)(x-3)", multiply(multiply({-1, 1}, {-2, 1}), {-3, 1}), 2, false, {}, {}},
        {"x(x^2+1)", {0, 1, 0, 1}, 2, false, {}, {}},
        {"x^3+x+1", {1, 1, 0, 1}, 2, false, {}, {}},
    };
    for (const Case& c : cases) {
        MIntegerPolynomial p = make(c.p);
        qint64 linear[2] = {0, 0};
        ASSERT_EQ(splitOffLinearFactor(p, c.restDegree, linear), c.found) << c.name;
        if (!c.found)
            continue;
        const Coeffs found{linear[0], linear[1]};
        // An empty expectation means that either factor of (x-2)(3x+5) may be the one split off.
        // The degree and the product below still have to be right.
        if (!c.linear.empty()) {
            EXPECT_EQ(found, c.linear) << c.name;
            EXPECT_EQ(coeffsOf(p), c.rest) << c.name;
        }
        EXPECT_EQ(p.degree, c.restDegree) << c.name;
        expectProductEquals(c.p, {found}, coeffsOf(p));
    }
}

TEST(IntegerPolynomial, RefusedDivisionsChangeNothing)
{
    MIntegerPolynomial p(1, 0, 1); // x^2 + 1
    // A refused division returns null. Here x^2 + 1 has the value 2 at x = 1, so 1 is no root.
    EXPECT_EQ(p.divideByRoot(1), nullptr);
    // A leading coefficient of 0 makes the divisor a constant and not a linear polynomial, so it
    // is refused.
    EXPECT_EQ(p.divideByLinear(0, 1), nullptr);
    EXPECT_EQ(p.divideByLinear(2, 1), nullptr);
    EXPECT_EQ(p.divideByQuadratic(1, 1, 1), nullptr);
    EXPECT_EQ(coeffsOf(p), (Coeffs{1, 0, 1}));
    MIntegerPolynomial constant(0, 0, 5);
    EXPECT_EQ(constant.divideByRoot(0), nullptr);
    // The quotient's coefficients would leave the guarded range: refused, not wrapped.
    MIntegerPolynomial big(1, 0, 0, 0);
    // Dividing x^3 by x - 100000 produces the quotient coefficients 1, 100000 and 10^10, the last
    // of them far above the 2147483645 that evaluation accepts.
    EXPECT_FALSE(big.dividesByLinear(1, 100000));
    EXPECT_EQ(big.divideByLinear(1, 100000), nullptr);
    EXPECT_EQ(coeffsOf(big), (Coeffs{0, 0, 0, 1}));
}

TEST(IntegerPolynomial, RandomProductsDivideBackExactly)
{
    for (quint32 seed : {3u, 17u, 2024u}) {
        threadSrand(seed);
        for (int round = 0; round < 200; ++round) {
            Coeffs q;
            const int qDegree = randomInt(0, 4);
            for (int i = 0; i <= qDegree; ++i)
                q.push_back(randomInt(-9, 9));
            // The top coefficient must not be zero, or the quotient's degree would drop and
            // coeffsOf(p) would come out shorter than q.
            q[static_cast<size_t>(qDegree)] = randomInt(-9, 9, true);
            const bool quadratic = percentChance(50);
            const qint64 a = randomInt(-6, 6, true), b = randomInt(-6, 6), c = randomInt(-6, 6);
            // The linear divisor is a*x - b, hence the negated constant, while the quadratic one
            // is a*x^2 + b*x + c with all signs as given.
            const Coeffs divisor = quadratic ? Coeffs{c, b, a} : Coeffs{-b, a};
            const Coeffs product = multiply(q, divisor);

            MIntegerPolynomial p = make(product);
            // On success p itself becomes the quotient and the divisor comes back as a new object,
            // which the caller deletes.
            MIntegerPolynomial* d = quadratic ? p.divideByQuadratic(a, b, c) : p.divideByLinear(a, b);
            ASSERT_NE(d, nullptr) << seed << " " << round;
            EXPECT_EQ(coeffsOf(*d), divisor);
            delete d;
            EXPECT_EQ(coeffsOf(p), q) << seed << " " << round;

            // Off by a nonzero constant, the same divisor no longer divides.
            Coeffs shifted = product;
            // The divisor has degree 1 or 2, so adding a constant of 1 to 5 to an exact multiple
            // leaves just that constant as the remainder.
            shifted[0] += randomInt(1, 5);
            const MIntegerPolynomial s = make(shifted);
            EXPECT_FALSE(quadratic ? s.dividesByQuadratic(a, b, c) : s.dividesByLinear(a, b));
        }
    }
}

TEST(IntegerPolynomial, RandomFactorisationsMultiplyBack)
{
    for (quint32 seed : {5u, 99u, 4242u}) {
        threadSrand(seed);
        for (int round = 0; round < 150; ++round) {
            Coeffs product{randomInt(1, 4)};
            const int parts = randomInt(1, 3);
            for (int k = 0; k < parts; ++k) {
                // A linear part may have the constant 0, which puts the root 0 into the mix. The
                // quadratic parts may split further, so the parts drawn are no reliable list of
                // expected factors and just the product is compared.
                const Coeffs part = percentChance(50)
                                        ? Coeffs{randomInt(-7, 7), randomInt(1, 4)}
                                        : Coeffs{randomInt(-7, 7, true), randomInt(-5, 5), randomInt(1, 3)};
                product = multiply(product, part);
            }
            MIntegerPolynomial p = make(product);
            CPtrList list;
            ASSERT_TRUE(p.factor(list, 0, percentChance(50) ? 1 : 0));
            const std::vector<Coeffs> factors = drain(list);
            expectProductEquals(product, factors, coeffsOf(p));
            for (const Coeffs& f : factors) {
                // Only the content may be a constant, and it is never 1.
                if (f.size() == 1) {
                    EXPECT_GT(f[0], 1);
                }
            }
        }
    }
}

TEST(IntegerPolynomial, SearchesEndOnHopelessInput)
{
    // Coefficients at the top of the guarded range with no factor: every search gives up and
    // nothing is lost.
    const Coeffs c{2147483629, 1, 0, 0, 0, 2147483629};
    MIntegerPolynomial p = make(c);
    CPtrList list;
    EXPECT_TRUE(p.factor(list, 0, 1));
    const std::vector<Coeffs> factors = drain(list);
    expectProductEquals(c, factors, coeffsOf(p));

    // An invalid polynomial passes through factor with a true result and adds nothing. The list
    // was emptied by drain above, so the check sees this call alone.
    MIntegerPolynomial invalid(MExpression("x+y"), 2);
    EXPECT_TRUE(invalid.factor(list, 0, 1));
    EXPECT_TRUE(list.isEmpty());
}

TEST(IntegerPolynomial, DivisorCountBound)
{
    // Apart from 0, these are exact divisor counts, so the bound is tight here: 2835 = 3^4 * 5 * 7
    // has 5 * 2 * 2 = 20 divisors. The sign does not matter, as -12 gives the 6 of 12.
    const std::pair<qint64, int> records[] = {
        {0, 1},   {1, 1},   {2, 2},    {3, 2},    {4, 3},     {6, 4},     {9, 3},
        {12, 6},  {15, 4},  {24, 8},   {36, 9},   {45, 6},    {48, 10},   {60, 12},
        {105, 8}, {120, 16}, {225, 9}, {315, 12}, {945, 16},  {1575, 18}, {2835, 20},
        {3465, 24}, {-12, 6}};
    for (const auto& r : records)
        EXPECT_EQ(maxDivisorCount(r.first), r.second) << r.first;

    // Against divisor counts from a sieve.
    const int limit = 60000;
    std::vector<int> counts(limit + 1, 0);
    // Every d adds one to each of its multiples, so counts[m] ends as the number of divisors of m.
    for (int d = 1; d <= limit; ++d)
        for (int m = d; m <= limit; m += d)
            ++counts[static_cast<size_t>(m)];
    // The function promises an upper bound, so a larger value is fine. The assertion stops at the
    // first n that fails instead of reporting thousands.
    for (int n = 1; n <= limit; ++n)
        ASSERT_GE(maxDivisorCount(n), counts[static_cast<size_t>(n)]) << n;
    // 2095133040 = 2^4 * 3^4 * 5 * 7 * 11 * 13 * 17 * 19 has 5 * 5 * 2^6 = 1600 divisors. The
    // extremes of qint64 must not fall below that, and the minimum has no positive counterpart in
    // the type.
    EXPECT_GE(maxDivisorCount(2095133040), 1600);
    EXPECT_GE(maxDivisorCount(std::numeric_limits<qint64>::max()), 1600);
    EXPECT_GE(maxDivisorCount(std::numeric_limits<qint64>::min()), 1600);
}

TEST(IntegerPolynomial, BuildsExpressionBack)
{
    struct Case
    {
        Coeffs c;
        int ascending;
        int kind;
        int children;
        qint64 firstCoefficient;
    };
    // The flag sets the order of the terms: 5 - 3x^2 starts with -3 when it is 0 and with 5 when
    // it is 1. Zero coefficients produce no child, and a polynomial with at most one term becomes
    // a bare leaf.
    const Case cases[] = {
        {{0, 0}, 0, MExpression::TermLeaf, 0, 0},
        {{0, 0, -3}, 0, MExpression::TermLeaf, 0, -3},
        {{5}, 0, MExpression::TermLeaf, 0, 5},
        {{5, 0, -3}, 0, MExpression::Sum, 2, -3},
        {{5, 0, -3}, 1, MExpression::Sum, 2, 5},
        {{1, 2, 3, 4}, 1, MExpression::Sum, 4, 1},
    };
    for (const Case& c : cases) {
        const MIntegerPolynomial p = make(c.c);
        const MExpression e(p, 'x', c.ascending);
        ASSERT_EQ(e.kind, c.kind);
        ASSERT_EQ(e.children.count(), c.children);
        // A leaf has no children, so its coefficient is read from the node itself.
        const MTerm& first = c.children ? e.children.at(0)->term : e.term;
        EXPECT_EQ(first.coefficient().integer(), c.firstCoefficient);
        // Read back, the same polynomial.
        MIntegerPolynomial back(e, 1);
        MIntegerPolynomial expected = make(c.c);
        EXPECT_EQ(coeffsOf(back), coeffsOf(expected));
    }
}
