// Regression: factoring read a power as that many copies of its base, so its time grew with about
// the cube of the exponent (e^30000 + e^29999 took half a minute, k^823543 in a common
// denominator never ended, and the plotter, which factors every typed function, froze). Powers are
// now matched as base and exponent, and a typed exponent keeps the bound of a stored one. The
// expected forms are worked out by hand: x^30000 - x^29999 = x^29999 (x - 1), and so on.
#include "MExpression.h"
#include "MExpressionParser.h"
#include "MSolutionSet.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string latex(const E& e)
{
    return e.text(0).text();
}

} // namespace

TEST(ExpressionLargePowerFactoringTest, EveryOperationKeepsPowersAsBaseAndExponent)
{
    const int operations[] = {kSimplifyExpand,   kSimplifyFactor,  kSimplifyDivideOut,
                              kSimplifySimplest, kSimplifyFlatten, kSimplifyTidy};
    const struct
    {
        const char* typed;
        // The LaTeX of the result under 600, 601, 603, 604, 605 and 610.
        const char* expected[6];
    } cases[] = {
        {"x - e^30000",
         {"x-e^{30000}", "x-e^{30000}", "x-e^{30000}", "x-e^{30000}", "x-e^{30000}",
          "x-e^{30000}"}},
        {"e^30000 + e^29999",
         {"e^{30000}+e^{29999}", "e^{29999}(e+1)", "e^{30000}+e^{29999}", "e^{30000}+e^{29999}",
          "e^{30000}+e^{29999}", "e^{30000}+e^{29999}"}},
        {"x^30000 - x^29999",
         {"x^{30000}-x^{29999}", "x^{29999}(x-1)", "x^{30000}-x^{29999}", "x^{29999}(x-1)",
          "x^{30000}-x^{29999}", "x^{30000}-x^{29999}"}},
        {"(x+1)^40000 - (x+1)^39999",
         {"(x+1)^{40000}-(x+1)^{39999}", "x(x+1)^{39999}", "(x+1)^{40000}-(x+1)^{39999}",
          "x(x+1)^{39999}", "(x+1)^{40000}-(x+1)^{39999}", "(x+1)^{40000}-(x+1)^{39999}"}},
        {"sin(x)^40000 - sin(x)^39999",
         {"\\sin^{40000}x-\\sin^{39999}x", "\\sin^{39999}x(\\sin x-1)",
          "\\sin^{40000}x-\\sin^{39999}x", "\\sin^{39999}x(\\sin x-1)",
          "\\sin^{40000}x-\\sin^{39999}x", "\\sin^{40000}x-\\sin^{39999}x"}},
        // The common denominator of 1/x^40000 and 1/x^39999 is x^40000.
        {"1/x^40000 + 1/x^39999",
         {"\\frac{1+x}{x^{40000}}", "\\frac{1+x}{x^{40000}}", "\\frac{1+x}{x^{40000}}",
          "\\frac{1+x}{x^{40000}}", "\\frac1{x^{40000}}+\\frac1{x^{39999}}",
          "\\frac1{x^{40000}}+\\frac1{x^{39999}}"}},
        // 7^7 = 823543: an exponent the algebra works out rather than one typed as a number.
        {"e^ec-v/k^7^7",
         {"\\frac{e^{ec}k^{823543}-v}{k^{823543}}", "\\frac{e^{ec}k^{823543}-v}{k^{823543}}",
          "\\frac{e^{ec}k^{823543}-v}{k^{823543}}", "\\frac{e^{ec}k^{823543}-v}{k^{823543}}",
          "e^{ec}-\\frac v{k^{7^7}}", "e^{ec}-\\frac v{k^{7^7}}"}},
        {"e^(7^7) + e^(7^7-1)",
         {"e^{823543}+e^{823542}", "e^{823542}(e+1)", "e^{823543}+e^{823542}",
          "e^{823543}+e^{823542}", "e^{7^7}+e^{7^7-1}", "e^{7^7}+e^{7^7-1}"}},
    };
    for (const auto& c : cases) {
        const E typed(c.typed);
        ASSERT_TRUE(typed.isValid()) << c.typed;
        for (int k = 0; k < 6; ++k) {
            E e(typed);
            e.simplify(operations[k]);
            EXPECT_EQ(latex(e), c.expected[k]) << c.typed << " under " << operations[k];
        }
    }
}

TEST(ExpressionLargePowerFactoringTest, CommonFactorOfPowersIsAPower)
{
    // (x+1)^40000 (x-2) and (x+1)^30000 (x+3) share (x+1)^30000, one power node.
    const E shared = greatestCommonFactor(E("(x+1)^40000(x-2)"), E("(x+1)^30000(x+3)"));
    ASSERT_EQ(shared.kind, E::Power);
    EXPECT_TRUE(shared.children.at(0)->isEqual(E("x+1")));
    EXPECT_TRUE(shared.children.at(1)->equalsInteger(30000));

    // Small powers give the same factor as their copies did: x^2 (x+1)^3.
    const E small = greatestCommonFactor(E("x^5(x+1)^3(x-1)"), E("x^2(x+1)^7"));
    EXPECT_TRUE(small.isEqual(E("x^2(x+1)^3")));
    // Opposite bases count as shared: (x-1)^2 and (1-x)^5 share (x-1)^2 up to sign.
    const E opposite = greatestCommonFactor(E("(x-1)^2(x+4)"), E("(1-x)^5"));
    E squared("(x-1)^2");
    EXPECT_TRUE(opposite.isEqual(squared));
}

TEST(ExpressionLargePowerFactoringTest, PlotterReadsPolynomialsWithLargePowers)
{
    // The plotter factors every typed function for its holes and asymptotes; a polynomial has
    // neither.
    for (const char* typed : {"x - e^30000", "x^30000 - x^29999", "e^30000 + e^29999"}) {
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(E(typed).findDiscontinuities(holes, asymptotes, nullptr)) << typed;
        EXPECT_EQ(holes.count(), 0) << typed;
        EXPECT_EQ(asymptotes.count(), 0) << typed;
    }
}

// Regression: a typed exponent had no bound, while a stored one is bounded by kMaxStoredExponent.
TEST(ExpressionTypedExponentBoundTest, WrittenExponentsBeyondTheStoredBoundAreRefused)
{
    const struct
    {
        const char* typed;
        bool valid;
    } cases[] = {
        {"x^46340", true},
        {"x^-46340", true},
        {"x^46341", false},
        {"x^-46341", false},
        {"x^(-46341)", false},
        {"x - e^100000", false},
        {"2^100000", false},
        {"x^2^100000", false},
        {"(x+1)^100000.5", false},
        {"sin(x^100000)", false},
        // Exponents that are no written number are the algebra's to keep as powers.
        {"k^7^7", true},
        {"x^n", true},
        {"x^(46341n)", true},
    };
    static_assert(kMaxStoredExponent == 46340, "the table is written for this bound");
    for (const auto& c : cases) {
        EXPECT_EQ(E(c.typed).isValid(), c.valid) << c.typed;
        // The reason is kept for the caller to tell, until the next text is read.
        EXPECT_EQ(ExpressionParser::lastTextHadExponentBeyondBound(), !c.valid) << c.typed;
    }
    EXPECT_FALSE(E("x^(").isValid());
    EXPECT_FALSE(ExpressionParser::lastTextHadExponentBeyondBound());
}
