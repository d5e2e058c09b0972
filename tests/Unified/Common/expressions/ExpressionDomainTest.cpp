// The domain and graphing helpers: excluded values, absolute-value equations, splitting by a
// variable, division by a term, the root test, jump marks of plotted graphs, and the holes and
// asymptotes of a function.
#include "SolveTestSupport.h"

#include "MExpression.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using E = MExpression;
using SolveTestSupport::typed;
using SolveTestSupport::valuesText;

// Parses the text and expands it in place, so the split and divide tests start from a tree that
// 600 has already worked on, while their refusal cases mostly use typed.
E simplifiedText(const char* text)
{
    E e(text);
    e.simplify(kSimplifyExpand);
    return e;
}

TEST(ExpressionExcludedValuesTest, ZeroDenominatorsAndZeroToTheZero)
{
    struct Case
    {
        const char* text;
        const char* values;
    };
    // A nested quotient gathers values from both levels: (1/x)/(x-1) gives 0 from the inner
    // denominator and 1 from the outer one. x^2+1 has no real zero, and x-x+2 comes to 2, so
    // neither adds a value.
    const Case cases[] = {
        {"x+1", ""},
        {"1/(x-3)", "3"},
        {"(1/x)/(x-1)", "0 1"},
        {"x/(x^2-4)", "-2 2"},
        {"sqrt(x)/(x^2+1)", ""},
        {"x^(x-1)", ""},
        {"x^(x)", "0"},
        {"(x-2)^-1", "2"},
        {"5/(x-x+2)", ""},
        {"1/(x+1) + 1/(2x)", "-1 0"},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        // The planted 42 must be gone afterwards, so each case also shows that excludedValues
        // replaces the old contents: x+1 expects an empty list, not 42.
        out.addSolution(E(42), 1);
        typed(c.text).excludedValues(out);
        EXPECT_EQ(valuesText(out), c.values) << c.text;
    }
}

// Sums and products of term leaves exclude only the 0 of a leaf with a negative power of its one
// letter, wherever the leaf sits; the set keeps its counting flag and is listed.
TEST(ExpressionExcludedValuesTest, SumsAndProductsOfTermLeaves)
{
    const E x("x");
    const E inverse(MTerm('x', -1));
    MTerm mixed('x', 1);
    // Makes one leaf with two letters, x times y^-2. Its negative power excludes nothing here,
    // unlike the one-letter leaf x^-2 in the cases below.
    mixed *= MTerm('y', -2);
    // x * inverse would cancel to 1, yet 0 stays excluded, because the tree is examined as it was
    // built. In the last case the 3 comes from a real denominator inside the sum, not from a
    // negative power.
    const struct
    {
        E tree;
        const char* values;
    } cases[] = {
        {E(3) * (x + E(1)) * (E(2) * x - E(5)), ""},
        {E(MTerm('x', 2)) + E(7), ""},
        {x + E(MTerm('x', -2)), "0"},
        {E(4) * (x + E(1)) * inverse, "0"},
        {x * inverse, "0"},
        {E(mixed) + E(1), ""},
        {E(2) * (x + E(1) / (x - E(3))), "3"},
    };
    for (const auto& c : cases) {
        // Both flag values are run because a flag reset to a fixed value would still pass with one
        // of them.
        for (bool counting : {false, true}) {
            MSolutionSet out;
            out.setCountMultiplicities(counting ? 1 : 0);
            out.addSolution(E(42), 1);
            c.tree.excludedValues(out);
            EXPECT_EQ(valuesText(out), c.values) << c.tree.toString().text();
            EXPECT_EQ(out.mode(), MSolutionSet::Listed) << c.tree.toString().text();
            EXPECT_EQ(out.countsMultiplicities(), counting) << c.tree.toString().text();
        }
    }
}

// The candidates come back unchecked: |x| + 2 = 0 gives -2 and 2, which the solver drops.
TEST(ExpressionAbsoluteValueEquationTest, BothSignsOfTheContent)
{
    struct Case
    {
        const char* text;
        bool handled;
        const char* values;
    };
    // With abs(2x-1)-3 the content is set to 3 and to -3, which gives x = 2 and x = -1. Without an
    // absolute value the call returns false and the set stays empty.
    const Case cases[] = {
        {"abs(x)-2", true, "-2 2"},
        {"abs(x)+2", true, "-2 2"},
        {"abs(2x-1)-3", true, "-1 2"},
        {"x-2", false, ""},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        EXPECT_EQ(typed(c.text).solveAbsoluteValueEquation(out), c.handled) << c.text;
        EXPECT_EQ(valuesText(out), c.values) << c.text;
    }
}

TEST(ExpressionSplitByVariableTest, TermsWithAndWithoutTheLetter)
{
    E with;
    E without;
    // The second part comes back with its sign turned, as the other side of an equation: 3x^2-5+y
    // = 0 is split into 3x^2 = 5-y.
    ASSERT_TRUE(simplifiedText("3x^2-5+y").splitByVariable('x', with, without));
    EXPECT_TRUE(with.isEqual(simplifiedText("3x^2"))) << with.toString().text();
    EXPECT_TRUE(without.isEqual(simplifiedText("5-y"))) << without.toString().text();

    // The outputs still hold the parts of the previous split, so the 0 must be written explicitly
    // when no term lacks the letter.
    ASSERT_TRUE(simplifiedText("4x").splitByVariable('x', with, without));
    EXPECT_TRUE(with.isEqual(E("4x")));
    EXPECT_TRUE(without.isEqual(E(0)));

    // The split is refused when the letter sits inside a factor such as x+1 or under a root.
    EXPECT_FALSE(typed("2(x+1)").splitByVariable('x', with, without));
    EXPECT_FALSE(simplifiedText("x+sqrt(x)").splitByVariable('x', with, without));
}

TEST(ExpressionDivideByTermTest, EveryTermMustDivide)
{
    E out(7);
    ASSERT_TRUE(simplifiedText("x^3+2x").divideByTerm(MTerm('x', 1), out));
    EXPECT_TRUE(out.isEqual(simplifiedText("x^2+2"))) << out.toString().text();
    ASSERT_TRUE(simplifiedText("6y*x^2+y").divideByTerm(MTerm('y', 1), out));
    EXPECT_TRUE(out.isEqual(simplifiedText("6x^2+1"))) << out.toString().text();

    // Puts back a known value, so the check below proves that a refused division writes nothing,
    // not even the x^2 that the first term alone would give.
    out = E(7);
    EXPECT_FALSE(simplifiedText("x^3+2").divideByTerm(MTerm('x', 1), out));
    EXPECT_TRUE(out.isIdentical(E(7)));
    EXPECT_FALSE(typed("sqrt(x)").divideByTerm(MTerm('x', 1), out));
}

TEST(ExpressionRootFreeTest, RootsThatStayAndImaginaryNumbers)
{
    struct Case
    {
        const char* text;
        bool rootFree;
    };
    // Roots that come out exactly count as free: sqrt(4) is 2 and root(3,8) is 2.
    const Case cases[] = {
        {"sqrt(4)", true}, {"sqrt(2)", false},  {"x^2", true},        {"2i", false},
        {"pi+e", true},    {"3+sqrt(9)", true}, {"x+sqrt(x)", false}, {"root(3,8)x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.text).isRootFree(1), c.rootFree) << c.text;
    // The argument decides about pi: with 1 the sum pi+e passes above, with 0 pi alone is refused.
    EXPECT_FALSE(typed("pi").isRootFree(0));
}

TEST(ExpressionJumpMarksTest, GreatestIntegerStepsAndHoles)
{
    struct Case
    {
        const char* text;
        double x0;
        double x1;
        bool found;
        int left;
        int right;
    };
    // Swapping x0 and x1 leaves the marks of int(x) unchanged, so they follow the smaller and
    // larger x, not the argument order. For abs(x)/x the 2 falls on the end at x = 0, where the
    // function has no value. 1/x is undefined there too, but it grows without bound and reports no
    // jump.
    const Case cases[] = {
        {"int(x)", 1.9, 2.1, true, 0, 1},  {"int(x)", 2.1, 1.9, true, 0, 1},
        {"int(x)", 2.1, 2.4, false, 9, 9}, {"1/x", -0.5, 0, false, 9, 9},
        {"abs(x)/x", -0.5, 0, true, 0, 2}, {"abs(x)/x", 0, 0.5, true, 2, 0},
        {"x^2", 1, 2, false, 9, 9},        {"2+int(x-0.5)", 1.4, 1.6, true, 0, 1},
    };
    for (const Case& c : cases) {
        // 9 is not a mark that any case expects on success, so finding it afterwards shows that a
        // false result leaves both outputs untouched.
        int left = 9;
        int right = 9;
        EXPECT_EQ(typed(c.text).findJumpMarks(c.x0, c.x1, 'x', left, right), c.found)
            << c.text << " " << c.x0 << " " << c.x1;
        EXPECT_EQ(left, c.left) << c.text;
        EXPECT_EQ(right, c.right) << c.text;
    }
}

TEST(ExpressionDiscontinuitiesTest, HolesAndVerticalAsymptotes)
{
    struct Case
    {
        const char* text;
        const char* holes;
        const char* asymptotes;
    };
    // A zero of the denominator that cancels is a hole, one that remains is an asymptote:
    // (x+3)/((x+2)(x+3)) has its hole at -3 and its asymptote at -2.
    const Case cases[] = {
        {"(x^2-1)/(x-1)", "1", ""},       {"1/(x-2)", "", "2"}, {"x/(x^2-4)", "", "-2 2"},
        {"(x+3)/(x^2+5x+6)", "-3", "-2"}, {"x^2+1", "", ""},
    };
    for (const Case& c : cases) {
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(typed(c.text).findDiscontinuities(holes, asymptotes, nullptr)) << c.text;
        EXPECT_EQ(valuesText(holes), c.holes) << c.text;
        EXPECT_EQ(valuesText(asymptotes), c.asymptotes) << c.text;
    }
    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_TRUE(typed("(x^2-1)/(x-1)").findDiscontinuities(holes, asymptotes, nullptr));
    EXPECT_EQ(asymptotes.emptySetText(), CString("None"));
    ASSERT_TRUE(typed("1/(x-2)").findDiscontinuities(holes, asymptotes, nullptr));
    EXPECT_EQ(holes.emptySetText(), CString("None"));
}

TEST(ExpressionDiscontinuitiesTest, ConstantFunctionLeavesTheSetsAlone)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    // A constant returns true before either set is touched, so the planted 5 and the default
    // empty-set text must both survive.
    holes.addSolution(E(5), 1);
    ASSERT_TRUE(typed("7/2").findDiscontinuities(holes, asymptotes, nullptr));
    EXPECT_EQ(valuesText(holes), "5");
    EXPECT_EQ(holes.emptySetText(), CString("No solution."));
}

TEST(ExpressionDiscontinuitiesTest, IntervalLimitsTheValues)
{
    // Only the trigonometric solutions are restricted by the solver; tan's poles are the zeros
    // of cos inside [0, 2pi].
    MSolutionSet holes;
    MSolutionSet asymptotes;
    E f = typed("1/cos(x)");
    // The unit must be set before the call: the expected poles are pi/2 and 3pi/2 in radians,
    // whereas in degrees 90 and 270 would lie outside the interval.
    f.setDisplayOption(E::AngleRadians);
    const MSolveInterval interval{0, 1, 6.283185307179586, 1};
    ASSERT_TRUE(f.findDiscontinuities(holes, asymptotes, &interval));
    EXPECT_EQ(valuesText(asymptotes), "1.5708 4.71239");
    EXPECT_EQ(valuesText(holes), "");
}

} // namespace
