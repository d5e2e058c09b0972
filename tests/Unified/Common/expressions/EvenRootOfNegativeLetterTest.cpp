// Regression: sqrt(-y) was rewritten as i*sqrt(y), true only for y >= 0, so (sqrt(-y))^2 came out
// as -|y|, which is y rather than -y for y < 0. Every form below is simplified by each operation
// and its value compared with the input's at points on both sides of 0, wherever the input has a
// real value; the result must have one there too.
#include "MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

bool valueAt(const MExpression& e, double y, double& out)
{
    MExpression copy(e);
    copy.substitute('y', MExpression(y), 0);
    return copy.evaluate(out);
}

std::string typedText(const MExpression& e)
{
    MExpression copy(e);
    CString out;
    copy.inputText(out);
    return out.text();
}

// Each input has a real value on one side of 0 at least; wherever it has one, every operation's
// result has the same.
void expectValuesKept(std::initializer_list<const char*> inputs)
{
    const double points[] = {-3.7, -2, -0.5, 0.25, 1.3, 4};
    for (const char* text : inputs) {
        const MExpression original(text);
        ASSERT_TRUE(original.isValid()) << text;
        int defined = 0;
        for (int operation :
             {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut, kSimplifySimplest}) {
            MExpression result(original);
            result.simplify(operation);
            SCOPED_TRACE(std::string(text) + " -> " + typedText(result) + " under " +
                         std::to_string(operation));
            ASSERT_TRUE(result.isValid());
            for (double y : points) {
                double before = 0;
                if (!valueAt(original, y, before))
                    continue;
                ++defined;
                double after = 0;
                ASSERT_TRUE(valueAt(result, y, after)) << "no value at y = " << y;
                EXPECT_NEAR(after, before, 1e-9 * std::max(1.0, std::fabs(before)))
                    << "at y = " << y;
            }
        }
        EXPECT_GT(defined, 0) << text;
    }
}

} // namespace

TEST(EvenRootOfNegativeLetterTest, ValueKeptOnBothSidesOfZero)
{
    expectValuesKept({
        "(sqrt(-y))^2",
        "(sqrt(-2y))^2",
        "(sqrt(-8y))^2",
        "sqrt(-y)*sqrt(-y)",
        "sqrt(-2y)*sqrt(-2y)",
        "(root(4, -y))^4",
        "(root(4, -16y))^4",
        "(sqrt(-y^3))^2",
        "(sqrt(-8y^3))^2",
        "sqrt(-y)",
        "sqrt(-9y)",
        "sqrt(-8y^3)",
        "(sqrt(y))^2",
        "(sqrt(-3*y*(y+1)))^2",
        "(sqrt((-2)*y))^2",
        "(sqrt(-(2*y)))^2",
    });
}

// Radicands that the root worker splits into factors or into numerator and denominator:
// sqrt(-(y+1)) came out as i*sqrt(y+1), wrong for y < -1, and sqrt(-1/y^3) as sqrt(-1)/sqrt(y^3),
// which has no real value for y < 0.
TEST(EvenRootOfNegativeLetterTest, SplitRadicandsKeepTheSign)
{
    expectValuesKept({"(sqrt(-(y+1)))^2", "(sqrt(-2*(y+1)))^2", "sqrt(-2*(y+1)^3)",
                      "(sqrt(-2*(y+1)^3))^2", "sqrt(-2*(y+1))*sqrt(-2*(y+1))", "(sqrt(-y^(-3)))^2",
                      "(sqrt(-2/y))^2"});
}

TEST(EvenRootOfNegativeLetterTest, SquareOfTheRootIsTheRadicand)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    // Checked by value above; here the forms a reader sees.
    const Case cases[] = {
        {"(sqrt(-y))^2", "-y"},
        {"(sqrt(-2y))^2", "-2y"},
        {"(root(4, -y))^4", "-y"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(kSimplifyExpand);
        MExpression expected(c.expected);
        expected.simplify(kSimplifyExpand);
        EXPECT_EQ(typedText(e), typedText(expected)) << c.input;
    }
}

// A negative constant factor gives i to the outside only while everything left inside has a
// known sign; odd roots take -1 out whatever stays inside.
TEST(EvenRootOfNegativeLetterTest, NegativeFactorGivesIOnlyBesideAKnownSign)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"sqrt(-8)", "2i * root(2, 2)"},
        {"sqrt(-8x^2)", "2i * abs(x) * root(2, 2)"},
        {"sqrt(-2*(y+1)^2)", "i * abs((y + 1)) * root(2, 2)"},
        {"sqrt(-3*abs(y))", "i * root(2, (3 * abs(y)))"},
        {"sqrt(-8*(y^2+1))", "2i * root(2, (2yy + 2))"},
        {"sqrt(-2*(y+1)^3)", "abs((y + 1)) * root(2, (-2y - 2))"},
        {"sqrt(-2*y^2*(y+1))", "abs(y) * root(2, (-2y - 2))"},
        {"root(4,-16*(y+1))", "2 * root(4, (-y - 1))"},
        {"root(3,-8*(y+1))", "-2 * root(3, (y + 1))"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(kSimplifyExpand);
        EXPECT_EQ(typedText(e), c.expected) << c.input;
    }
    expectValuesKept(
        {"sqrt(-2*y^2*(y+1))", "root(4,-16*(y+1))", "root(3,-8*(y+1))", "(sqrt(-2*y^2*(y+1)))^2"});
}
