// The searches the solver uses: numerator and denominator, the first function of a kind or a
// power of it, trigonometric functions anywhere, and the zeros of an expression.
#include "SolveTestSupport.h"

#include "MExpression.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <gtest/gtest.h>

namespace {

using E = MExpression;
using SolveTestSupport::typed;
using SolveTestSupport::valuesText;

// Each search reports success by its return value and hands its find back through an output
// argument. The tests plant a 7 in that output beforehand, a value that no successful row expects.
// Where a failure is checked for its output, the 7 must still be there, so callers can rely on
// their old value after a false result.
TEST(ExpressionSolveSearchTest, NumeratorAndDenominator)
{
    E out(7);
    ASSERT_TRUE(typed("(x+1)/(x-2)").numerator(out));
    EXPECT_TRUE(out.isEqual(typed("x+1")));
    ASSERT_TRUE(typed("(x+1)/(x-2)").denominator(out));
    EXPECT_TRUE(out.isEqual(typed("x-2")));
    out = E(7);
    EXPECT_FALSE(typed("x+1").numerator(out));
    EXPECT_FALSE(typed("x+1").denominator(out));
    EXPECT_TRUE(out.isIdentical(E(7)));
}

TEST(ExpressionSolveSearchTest, FirstFunctionOfAKindOrItsPower)
{
    struct Case
    {
        const char* text;
        int kind;
        bool found;
        // The node returned is the whole power when the function is raised to one: sin(x)^2, not
        // the sin(x) inside it.
        const char* node;
    };
    const Case cases[] = {
        {"2sin(x)^2-1", E::Sine, true, "sin(x)^2"},
        {"cos(x)+sin(2x)", E::Sine, true, "sin(2x)"},
        {"tan(x)", E::Tangent, true, "tan(x)"},
        {"x^2+1", E::Sine, false, ""},
    };
    for (const Case& c : cases) {
        E out(7);
        EXPECT_EQ(typed(c.text).findKindOrPowerOfKind(c.kind, out), c.found) << c.text;
        if (c.found) {
            EXPECT_TRUE(out.isEqual(typed(c.node))) << c.text << ": " << out.toString().text();
        }
    }
}

TEST(ExpressionSolveSearchTest, TrigonometricFunctionsAnywhere)
{
    struct Case
    {
        const char* text;
        bool contains;
    };
    // The search goes below the top node, finding sec(x) under a root, but inverse functions such
    // as asin do not count.
    const Case cases[] = {
        {"sin(x)", true},   {"2+cot(x)", true}, {"sqrt(sec(x))", true}, {"csc(x)/3", true},
        {"asin(x)", false}, {"x^2", false},     {"log(2,x)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.text).containsTrigFunction(), c.contains) << c.text;
}

TEST(ExpressionSolveSearchTest, ZerosLeaveOutExcludedValues)
{
    struct Case
    {
        const char* text;
        bool solved;
        const char* values;
    };
    // Zeros of the numerator that also make the denominator 0 are dropped: x^2-1 gives -1 and 1,
    // and x-1 excludes 1. For x/x nothing remains, which still counts as solved. With two
    // variables the call fails and the planted 7 survives.
    const Case cases[] = {
        {"x^2-9", true, "-3 3"},
        {"(x^2-1)/(x-1)", true, "-1"},
        {"x/x", true, ""},
        {"x+y", false, "7"},
    };
    for (const Case& c : cases) {
        MSolutionSet out;
        out.addSolution(E(7), 1);
        EXPECT_EQ(typed(c.text).solveEqualToZero(out), c.solved) << c.text;
        EXPECT_EQ(valuesText(out), c.values) << c.text;
    }
}

} // namespace
