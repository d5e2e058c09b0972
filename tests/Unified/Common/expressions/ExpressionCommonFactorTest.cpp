// Greatest common factor of two expressions, factor lists, smaller exponents and coefficient
// parts. Expected results are compared in value; random products of linear factors are checked
// against the common factor worked out from their multiplicities.
#include "MExpression.h"

#include "MNodeList.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A text that fails to parse is reported with its wording, but the test goes on with the invalid
// expression. The fatal ASSERT macros cannot be used in a function that returns a value.
MExpression parsed(const char* text)
{
    MExpression e(text);
    EXPECT_NE(e.kind, MExpression::Invalid) << text;
    return e;
}

// The text is taken from a copy, so printing an operand in a failure message cannot alter the
// operand being tested.
std::string typedText(const MExpression& e)
{
    MExpression copy(e);
    CString out;
    copy.inputText(out);
    return out.text();
}

} // namespace

TEST(ExpressionCommonFactor, SharedFactorsTable)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* expected;
    };
    // The numeric part is the greatest common divisor: 6 and 4 give 2, while 3 and 4 give 1, which
    // disappears. Factors that differ only in sign are shared, as x-1 and 1-x. Exponents with
    // letters are reduced part by part: n+3 and 2n+1 share n+1. For a quotient only the numerator
    // takes part, so (x+1)/(x-1) contributes x+1 alone.
    const Case cases[] = {
        {"(x+1)(x-2)", "(x-2)(x+3)", "x-2"},
        {"(x+1)(x+2)", "(x+3)(x+4)", "1"},
        {"6(x+1)", "4(x+1)^2", "2(x+1)"},
        {"3(x+1)", "4(x+1)", "x+1"},
        {"(x+1)^3(x-1)", "(x+1)^2(x+5)", "(x+1)^2"},
        {"(x-1)(x+7)", "(1-x)(x+2)", "x-1"},
        {"x^(n+3)(y+1)", "x^(2n+1)(y+2)", "x^(n+1)"},
        {"(x+1)/(x-1)", "(x+1)(x-1)", "x+1"},
    };
    for (const Case& c : cases) {
        const MExpression first = parsed(c.first);
        const MExpression second = parsed(c.second);
        // This snapshot serves the identity check at the end of the round: the first operand must
        // keep its exact structure, not merely its value.
        const MExpression firstBefore(first);
        const MExpression g = greatestCommonFactor(first, second);
        EXPECT_TRUE(g.isEqual(parsed(c.expected)))
            << c.first << " , " << c.second << " gave " << typedText(g);
        EXPECT_TRUE(first.isIdentical(firstBefore));
    }
}

TEST(ExpressionCommonFactor, TermLeavesGiveTheirTermFactor)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* expected;
    };
    // Each letter keeps its smaller power: 6x^2y and 4xy^3 give 2 from the numbers, x^1 and y^1.
    // The number comes out positive, so -6x and 4 give 2.
    const Case cases[] = {
        {"6*x^2*y", "4*x*y^3", "2xy"},
        {"-6x", "4", "2"},
        {"5x", "7y", "1"},
    };
    for (const Case& c : cases) {
        MExpression first = parsed(c.first);
        MExpression second = parsed(c.second);
        // Parsing may leave several nodes, so both operands are simplified first. The assertions
        // on the kind then make sure that two single terms really reach the common factor.
        first.simplify();
        second.simplify();
        ASSERT_EQ(first.kind, MExpression::TermLeaf) << c.first;
        ASSERT_EQ(second.kind, MExpression::TermLeaf) << c.second;
        const MExpression g = greatestCommonFactor(first, second);
        EXPECT_EQ(g.kind, MExpression::TermLeaf);
        EXPECT_TRUE(g.isEqual(parsed(c.expected))) << c.first << " gave " << typedText(g);
    }
}

TEST(ExpressionCommonFactor, ResultShapes)
{
    // Identical operands: a copy of the first, as it is.
    const MExpression same = parsed("(x+1)(x+2)");
    EXPECT_TRUE(greatestCommonFactor(same, same).isIdentical(same));
    // A single shared factor comes back as that factor, copied from the operand with fewer
    // factors.
    const MExpression g = greatestCommonFactor(parsed("(x+1)(x-2)"), parsed("(x-2)(x+3)"));
    // The result is the sum x-2 itself, not a product holding one child.
    EXPECT_EQ(g.kind, MExpression::Sum);
    // Nothing shared: the simplified number 1.
    const MExpression one = greatestCommonFactor(parsed("x+1"), parsed("x+2"));
    EXPECT_EQ(one.kind, MExpression::TermLeaf);
    EXPECT_EQ(one.state, MExpression::Simplified);
    EXPECT_TRUE(one.isEqual(MExpression(1)));
    // Two shared factors: an unsimplified product.
    const MExpression two = greatestCommonFactor(parsed("6(x+1)(x+5)"), parsed("4(x+1)(x+9)"));
    EXPECT_EQ(two.kind, MExpression::Product);
    EXPECT_EQ(two.state, MExpression::NotSimplified);
    // The children are 2, the common divisor of 6 and 4, and x+1. The factors x+5 and x+9 are not
    // shared.
    EXPECT_EQ(two.children.count(), 2);
}

TEST(ExpressionCommonFactor, FactorLists)
{
    struct Case
    {
        const char* text;
        int count;
    };
    // A whole-number power counts once per repetition, so (x+1)^3(x-1) gives 3 + 1 = 4. A
    // denominator adds nothing, and a power with a letter as exponent stays one factor.
    const Case cases[] = {
        {"x+1", 1}, {"(x+1)^3", 3}, {"(x+1)^3(x-1)", 4}, {"(x+1)/(x-1)^2", 1},
        {"(x+1)^n", 1}, {"sin(x)", 1},
    };
    for (const Case& c : cases) {
        MNodeList list;
        // The parsed expression is a temporary that is gone after this statement, so the nodes in
        // the list must stand on their own. They are used below and then released by deleteAll,
        // which has to come last. The checks in between are non-fatal, so a mismatch does not skip
        // the release.
        parsed(c.text).factorList(list);
        EXPECT_EQ(list.count(), c.count) << c.text;
        // The factors multiply back to the expression (a quotient to its numerator).
        MExpression product(1);
        for (const MExpression* f : list)
            product = product * *f;
        MExpression whole = parsed(c.text);
        if (whole.kind == MExpression::Quotient) {
            // The numerator is copied out first, because it lies inside the tree that the
            // assignment to whole replaces.
            MExpression numerator(*whole.children.at(0));
            whole = numerator;
        }
        EXPECT_TRUE(product.isEqual(whole)) << c.text << " gave " << typedText(product);
        list.deleteAll();
    }
}

TEST(ExpressionCommonFactor, MinimumExponentAndCoefficients)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool found;
        const char* expected;
    };
    // Letter parts and numbers are compared separately: n+3 and 2n+1 give n from n and 2n, and 1
    // from 3 and 1. Neither of n and 3 can be called the smaller, so that pair reports false, and
    // the output is then not looked at.
    const Case cases[] = {
        {"n+3", "2n+1", true, "n+1"},
        {"n", "3", false, ""},
        {"5", "2", true, "2"},
        {"3n", "n", true, "n"},
    };
    for (const Case& c : cases) {
        MExpression out;
        EXPECT_EQ(minimumExponent(parsed(c.first), parsed(c.second), out), c.found) << c.first;
        if (c.found) {
            EXPECT_TRUE(out.isEqual(parsed(c.expected))) << c.first << " gave " << typedText(out);
        }
    }

    struct Kept
    {
        const char* text;
        double value;
    };
    // Letters and functions drop out and the numbers stay: -2xy/(5z) becomes -2/5 = -0.4. A sum
    // such as x+1 has no coefficient of its own and becomes 1. The evaluation below is given no
    // values for letters, so one left behind would show up.
    const Kept kept[] = {{"3x^2", 3.0}, {"-2xy/(5z)", -0.4}, {"4sin(x)", 4.0}, {"x+1", 1.0}};
    for (const Kept& k : kept) {
        MExpression e = parsed(k.text);
        e.keepCoefficients();
        double v = 0.0;
        ASSERT_TRUE(e.evaluate(v)) << k.text;
        EXPECT_NEAR(v, k.value, 1e-12) << k.text;
    }
}

// Random products c (x+1)^m1 (x+2)^m2 (x+3)^m3: the common factor has the value of
// gcd(c, c') (x+1)^min(m1, m1') ... at sample points.
TEST(ExpressionCommonFactor, RandomProductsOfLinearFactors)
{
    // Writes a product in typed syntax: c = 6 with multiplicities 1, 0, 2 becomes "6(x+1)(x+3)^2".
    // A coefficient of 1 is left out, so 1 with all multiplicities 0 would be an empty text and is
    // written as "1" instead.
    const auto build = [](int c, const int (&m)[3]) {
        std::string text = c == 1 ? "" : std::to_string(c);
        for (int k = 0; k < 3; ++k) {
            if (m[k] == 0)
                continue;
            text += "(x+" + std::to_string(k + 1) + ")";
            if (m[k] > 1)
                text += "^" + std::to_string(m[k]);
        }
        return text.empty() ? std::string("1") : text;
    };
    for (quint32 seed : {7u, 31u, 555u}) {
        // Seeding before each group of 40 rounds makes the drawn products repeatable and
        // independent of tests that ran earlier.
        threadSrand(seed);
        for (int round = 0; round < 40; ++round) {
            const int ca = randomInt(1, 12), cb = randomInt(1, 12);
            int ma[3], mb[3];
            for (int k = 0; k < 3; ++k) {
                ma[k] = randomInt(0, 2);
                mb[k] = randomInt(0, 2);
            }
            const std::string ta = build(ca, ma), tb = build(cb, mb);
            const MExpression g = greatestCommonFactor(parsed(ta.c_str()), parsed(tb.c_str()));
            int common = 1;
            // Counting upward leaves the largest common divisor in place: 12 and 8 pass through 1
            // and 2 and end at 4. The limit 12 must not be lower than the largest coefficient
            // drawn above.
            for (int d = 1; d <= 12; ++d) {
                if (ca % d == 0 && cb % d == 0)
                    common = d;
            }
            // None of these points is a root of x+1, x+2 or x+3; the smallest factor is 0.75, at
            // -0.25. A zero would make both sides vanish and hide a wrong multiplicity.
            for (double x : {0.5, 1.75, -0.25}) {
                double expected = common;
                for (int k = 0; k < 3; ++k)
                    expected *= std::pow(x + k + 1, std::min(ma[k], mb[k]));
                double value = 0.0;
                ASSERT_TRUE(g.evaluate(value, 'x', x)) << ta << " , " << tb;
                // The tolerance grows with the expected value, since products can reach tens of
                // thousands at x = 1.75, and it never falls below 1e-9 for small ones.
                EXPECT_NEAR(value, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                    << ta << " , " << tb << " gave " << typedText(g);
            }
        }
    }
}

// Operands already factored have their factors read in place; the common factor must be the
// one the same operands give before factoring, and the operands must stay as they were.
TEST(ExpressionCommonFactor, FactoredOperandsMatchUnfactoredOnes)
{
    const char* const pairs[][2] = {
        {"(x+1)(x-2)", "(x-2)(x+3)"},      {"6(x+1)", "4(x+1)^2"},
        {"(x+1)^3(x-1)", "(x+1)^2(x+5)"},  {"(x-1)(x+7)", "(1-x)(x+2)"},
        {"x^(n+3)(y+1)", "x^(2n+1)(y+2)"}, {"x^(n+3)", "x^(2n+1)(y+2)"},
        {"(x+1)/(x-1)", "(x+1)(x-1)"},     {"(1/2)(x+1)", "(3/4)(x+1)^2"},
        {"0.5(y+2)(x+1)", "1.5(y+2)"},     {"-3i(x+i)", "6i(x+i)^2"},
        {"x_2(a_1+b)", "4x_2(a_1+b)^3"},   {"(x+1)^4", "(x+1)^2(x-1)^2"},
        {"(a+b)(a-b)", "(a+b)^2 c"},       {"2x^2(y+1)", "6x(y+1)(y-1)"},
        {"(x+1)(x+2)", "(x+3)(x+4)"},      {"sin(x)(x+1)", "sin(x)^2"},
    };
    for (const auto& pair : pairs) {
        const MExpression first = parsed(pair[0]);
        const MExpression second = parsed(pair[1]);
        MExpression firstFactored(first);
        MExpression secondFactored(second);
        // Only the copies are factored, so first and second remain as parsed for the comparison
        // call. The assertions on the state matter: without them a copy that was not marked as
        // factored would make both calls take the same input form.
        firstFactored.factorNode();
        secondFactored.factorNode();
        ASSERT_EQ(firstFactored.state, MExpression::Factored) << pair[0];
        ASSERT_EQ(secondFactored.state, MExpression::Factored) << pair[1];
        // Taken after factoring, because it is the factored form that the common factor must leave
        // unchanged.
        const MExpression firstBefore(firstFactored);
        const MExpression secondBefore(secondFactored);
        const MExpression expected = greatestCommonFactor(first, second);
        const MExpression g = greatestCommonFactor(firstFactored, secondFactored);
        // Identity is stricter than equality in value: both routes must build the same tree, with
        // the same factors in the same form.
        EXPECT_TRUE(g.isIdentical(expected)) << pair[0] << " , " << pair[1] << " gave "
                                             << typedText(g) << " , not " << typedText(expected);
        EXPECT_TRUE(firstFactored.isIdentical(firstBefore)) << pair[0];
        EXPECT_TRUE(secondFactored.isIdentical(secondBefore)) << pair[1];
    }
}

namespace {

// The index comes before the radicand, as in the typed form: rootNode(3, 8) prints as "root(3,
// 8)".
MExpression* rootNode(int index, int radicand)
{
    return new MExpression(MExpression::Root, new MExpression(index), new MExpression(radicand));
}

// A product of the factors as factoring leaves one, read in place by the common factor.
MExpression factoredProduct(std::initializer_list<MExpression*> factors)
{
    MExpression product(MExpression::Product, nullptr, nullptr);
    for (MExpression* f : factors)
        product.children.append(f);
    // The state is set by hand instead of by factoring, so the factors stay exactly as listed,
    // with root(2, 4) still a root. The common factor relies on this mark, so callers must pass
    // factors that need no further splitting.
    product.state = MExpression::Factored;
    return product;
}

} // namespace

// Numbers and roots of numbers left on both sides are matched by value: a root equal to an
// integer, to its opposite or to a root written otherwise is shared; roots that differ in value
// share nothing.
TEST(ExpressionCommonFactor, NumbersAndRootsMatchedByValue)
{
    // The shared factor keeps the spelling of the first operand: root(2, 4) against 2 gives
    // root(2, 4), and root(3, 8) against root(2, 4), both equal to 2, gives root(3, 8). By
    // contrast root(2, 8), about 2.83, equals neither 2 nor root(2, 2), so the result is 1
    // although 8 is 4 times 2.
    const struct
    {
        MExpression first;
        MExpression second;
        // The last two rows show that a number is used up once. With 6 against 4 the result is 2,
        // and nothing is left to match root(2, 4). With an extra 2 in the second operand the root
        // finds its partner as well, giving "2 * root(2, 4)".
        const char* expected;
    } cases[] = {
        {factoredProduct({rootNode(2, 4), rootNode(2, 3)}),
         factoredProduct({new MExpression(2), rootNode(2, 5)}), "root(2, 4)"},
        {factoredProduct({rootNode(2, 4), rootNode(2, 3)}),
         factoredProduct({new MExpression(-2), rootNode(2, 5)}), "root(2, 4)"},
        {factoredProduct({rootNode(3, 8), rootNode(2, 3)}),
         factoredProduct({rootNode(2, 4), rootNode(2, 7)}), "root(3, 8)"},
        {factoredProduct({rootNode(2, 9), rootNode(2, 2)}),
         factoredProduct({new MExpression(3), rootNode(2, 7)}), "root(2, 9)"},
        {factoredProduct({rootNode(2, 8), rootNode(2, 3)}),
         factoredProduct({new MExpression(2), rootNode(2, 2)}), "1"},
        {factoredProduct({rootNode(2, 2), rootNode(2, 3)}),
         factoredProduct({new MExpression(5), rootNode(2, 7)}), "1"},
        {factoredProduct({rootNode(2, 2), rootNode(2, 3)}),
         factoredProduct({rootNode(2, 3), rootNode(2, 5)}), "root(2, 3)"},
        {factoredProduct({new MExpression(6), rootNode(2, 4), rootNode(2, 3)}),
         factoredProduct({new MExpression(4), rootNode(2, 5)}), "2"},
        {factoredProduct({new MExpression(6), rootNode(2, 4), rootNode(2, 3)}),
         factoredProduct({new MExpression(4), new MExpression(2), rootNode(2, 5)}),
         "2 * root(2, 4)"},
    };
    for (const auto& c : cases) {
        const MExpression g = greatestCommonFactor(c.first, c.second);
        // The texts are compared because a comparison by value could not tell root(2, 4) from the
        // number 2.
        EXPECT_EQ(typedText(g), c.expected) << typedText(c.first) << " , " << typedText(c.second);
    }
}
