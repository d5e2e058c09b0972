// Polynomial tests and degrees of typed expressions, and the search for the first node of a kind.
#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MExpression pi()
{
    return MExpression(MTerm(int(SymbolPi), 1, 1));
}

TEST(ExpressionPolynomial, Degrees)
{
    struct Case
    {
        const char* text;
        int degree;
    };
    const Case cases[] = {
        {"5", 0},          {"0", 0},          {"x", 1},
        {"3x^2*y", 3},     {"x^2*y^3", 5},    {"x^2 + x*y^3", 4},
        {"x/(x+1)", -1},   {"(x^2+1)/2", 2},  {"x^3 - 2x + 1", 3},
        {"e^2", 0},        {"e*x^2", 2},      {"sqrt(2)*x", 1},
        {"sqrt(x)", -1},   {"abs(x)", -1},    {"sin(x)", -1},
        {"x^2 + 2^x", -1}, {"log(2, 8)x", 1}, {"(x+1)(x-1)", 2},
        {"norm(x)", -1},   {"1/x", -1},
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.degree(0, 0), c.degree) << c.text;
        EXPECT_EQ(e.isPolynomial(), c.degree >= 0) << c.text;
        // A simplified tree is read as it stands, without a copy; its degree is the same.
        MExpression simplified(e);
        simplified.simplify(kSimplifyExpand);
        ASSERT_EQ(simplified.state, MExpression::Simplified) << c.text;
        EXPECT_EQ(simplified.degree(0, 0), c.degree) << c.text;
    }

    // An imaginary coefficient is no polynomial's.
    MTerm imaginary('x', 1);
    imaginary.setCoefficient(MNumber(2, true));
    EXPECT_FALSE(MExpression(imaginary).isPolynomial());
    EXPECT_EQ(MExpression(imaginary).degree(0, 0), -1);

    // The components of a vector are its own: no term leaf of the tree holds a variable.
    const MExpression vector("vector(x, 1)");
    EXPECT_FALSE(vector.isPolynomial());
    EXPECT_EQ(vector.degree(0, 0), 0);
}

// pi counts as a variable unless asked; the letter e never adds to the degree.
TEST(ExpressionPolynomial, PiAndE)
{
    EXPECT_EQ(pi().degree(0, 0), 1);
    EXPECT_EQ(pi().degree(1, 0), 0);
    MExpression piSquaredX = MExpression(3) * pi() * pi() * MExpression("x");
    EXPECT_EQ(piSquaredX.degree(0, 0), 3);
    EXPECT_EQ(piSquaredX.degree(1, 0), 1);
    EXPECT_EQ(MExpression("e").degree(0, 0), 0);
    EXPECT_EQ(MExpression("e").degree(0, 1), 0);
    EXPECT_EQ(MExpression("e x").degree(0, 1), 1);

    // The tree asked about is left as it was.
    const MExpression sum("x^2 + PI*x");
    const MExpression before(sum);
    EXPECT_EQ(sum.degree(1, 1), 2);
    EXPECT_TRUE(sum.isIdentical(before));
}

// Trees the replacements of pi and e by 1 cannot change skip them; every tree reads the degree
// of its copy with both replaced and simplified, as the replacing way computes it.
TEST(ExpressionPolynomial, IgnoredSymbolsAsIfReplaced)
{
    const char* const texts[] = {
        "3x + 2",       "x^2 - 4x + 4", "(x+1)(x-1)",  "2(3x - 5) + 4x",
        "x/2 + 1",      "(x^2+1)/4",    "x^3*y",       "7",
        "PI*x + 1",     "PI*x^2 - x",   "x/PI",        "e*x^2",
        "e^2 x + 1",    "PI + e",       "sqrt(x) + 1", "sqrt(2)*x",
        "abs(x) + x",   "arccos(-1)*x", "sin(x) + x",  "log(2, 8)x",
        "2^x + x",      "1/x",          "x^(1/2) + x", "(PI x)^2",
        "x^2 + 2^PI x",
    };
    for (const char* text : texts) {
        for (bool simplifiedFirst : {false, true}) {
            MExpression e(text);
            if (simplifiedFirst)
                e.simplify(kSimplifyExpand);
            for (int ignorePi : {0, 1}) {
                for (int ignoreE : {0, 1}) {
                    MExpression replaced(e);
                    if (ignorePi)
                        replaced.replaceAll(pi(), MExpression(1));
                    if (ignoreE)
                        replaced.replaceAll(MExpression(MTerm('e', 1)), MExpression(1));
                    replaced.simplifyNode();
                    EXPECT_EQ(e.degree(ignorePi, ignoreE), replaced.degree(0, 0))
                        << text << " simplified first " << simplifiedFirst << " pi " << ignorePi
                        << " e " << ignoreE;
                }
            }
        }
    }
}

// Products of finished factors, flattened and not multiplied out as generators build them: the
// degree read off the factors is the degree of the product multiplied out and simplified.
TEST(ExpressionPolynomial, ProductOfFinishedFactorsAsIfMultipliedOut)
{
    const std::vector<std::vector<const char*>> products = {
        {"3", "2x + 5"},
        {"x^2 + 1", "x - 1"},
        {"-4", "x", "x + 1"},
        {"x + 1", "y - 1"},
        {"x", "y"},
        {"0", "x + 1"},
        {"x + 1", "x - 1"},
        {"x^2 - x", "x + 1"},
        {"PI", "x + 1"},
        {"e x", "x"},
        {"x + y", "x"},
        {"2.5", "x + 1"},
        {"1/2", "x + 1"},
        {"x y", "x"},
        {"i x", "i x"},
        {"x^3 + x + 1", "7"},
        {"x + 1", "x + 1", "x + 1"},
        {"sqrt(2)", "x - 3"},
        {"x + 2", "1/x"},
    };
    for (const auto& factors : products) {
        std::string text;
        MExpression product(1);
        for (size_t i = 0; i < factors.size(); ++i) {
            MExpression factor(factors[i]);
            factor.simplify(kSimplifyExpand);
            product = i == 0 ? factor : product * factor;
            text += std::string(i == 0 ? "" : " * ") + "(" + factors[i] + ")";
        }
        product.simplify(kSimplifyFlatten);
        ASSERT_EQ(product.kind, MExpression::Product) << text;
        ASSERT_NE(product.state, MExpression::Simplified) << text;
        MExpression multipliedOut(product);
        multipliedOut.simplifyNode();
        EXPECT_EQ(product.degree(0, 0), multipliedOut.degree(0, 0)) << text;
    }
}

TEST(ExpressionPolynomial, QuickAcceptance)
{
    struct Case
    {
        const char* text;
        bool constantDenominators;
        bool polynomial;
    };
    const Case cases[] = {
        {"(x+1)^2", true, true},   {"(1/x)/2", true, true},   {"x^(1/2)", true, true},
        {"x/(x+1)", false, false}, {"2^x", false, false},     {"x/PI", false, true},
        {"x/e", false, true},      {"sqrt(2)*x", true, true}, {"x + 1/2", true, true},
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.hasConstantDenominators(), c.constantDenominators) << c.text;
        EXPECT_EQ(e.isPolynomial(), c.polynomial) << c.text;
    }
    // An invalid node has no children and no term: it passes and has degree 0.
    MExpression invalid;
    invalid.reset();
    EXPECT_TRUE(invalid.isPolynomial());
    EXPECT_EQ(invalid.degree(0, 0), 0);
}

TEST(ExpressionPolynomial, FindKind)
{
    struct Case
    {
        const char* text;
        int kind;
        bool withVariable;
        const char* found; // null: not found
    };
    const Case cases[] = {
        {"2 + sqrt(3)", MExpression::Root, false, "root(2, 3)"},
        {"sqrt(3) + root(3, x)", MExpression::Root, false, "root(2, 3)"},
        {"sqrt(3) + root(3, x)", MExpression::Root, true, "root(3, x)"},
        {"sqrt(3) + root(3, PI)", MExpression::Root, true, nullptr},
        {"x + sin(sqrt(x))", MExpression::Root, true, "root(2, x)"},
        {"x^2 + 1", MExpression::Root, false, nullptr},
        {"abs(x - abs(y))", MExpression::AbsoluteValue, false, "abs(x - abs(y))"},
        {"1 + vector(1, x)", MExpression::Vector2D, true, nullptr},
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        MExpression out(7);
        const bool found = e.findKind(c.kind, out, c.withVariable);
        EXPECT_EQ(found, c.found != nullptr) << c.text;
        if (!c.found)
            continue;
        EXPECT_EQ(out.kind, c.kind) << c.text;
        EXPECT_TRUE(out.isIdentical(MExpression(c.found))) << c.text;
    }
}

} // namespace
