// The polynomial queries of the solver: factor lists with powers written out, term counts,
// coefficients of a degree and the two-term equation c x^n + b = 0.
#include "SolveTestSupport.h"

#include "MExpression.h"
#include "MSolutionSet.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using E = MExpression;
using SolveTestSupport::typed;
using SolveTestSupport::valuesText;

TEST(ExpressionFactorListTest, PowersAreWrittenOutAsRepeatedFactors)
{
    struct Case
    {
        const char* text;
        std::vector<const char*> factors;
    };
    const Case cases[] = {
        {"(x-1)^2(x+2)", {"x-1", "x-1", "x+2"}}, {"x+2", {"x+2"}},         {"3(x+1)", {"3", "x+1"}},
        {"(x+1)^3", {"x+1", "x+1", "x+1"}},      {"sqrt(x)", {"sqrt(x)"}},
    };
    for (const Case& c : cases) {
        E e = typed(c.text);
        const int count = e.factorCount();
        // The count must match before going on, because the loop below uses it to index c.factors.
        ASSERT_EQ(count, int(c.factors.size())) << c.text;
        // copyFactorsInto receives only a pointer, so the caller must provide factorCount()
        // elements. They start as 7, which is no expected factor, so a slot left unwritten fails
        // the comparison.
        std::vector<E> out(size_t(count), E(7));
        e.copyFactorsInto(out.data());
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(out[size_t(i)].isEqual(typed(c.factors[size_t(i)])))
                << c.text << " factor " << i << ": " << out[size_t(i)].toString().text();
    }
}

TEST(ExpressionTermCountTest, CountsTermsOfPolynomialsOnly)
{
    struct Case
    {
        const char* text;
        int count;
    };
    // A power of a sum counts as if multiplied out: (x+1)^2 is x^2+2x+1, so 3. A numeric divisor
    // changes nothing, while a root of x or a division by x gives -1.
    const Case cases[] = {
        {"3x^2-5", 2},         {"(x^2+1)/3", 2}, {"sqrt(x)", -1}, {"x", 1},
        {"x^3-6x^2+11x-6", 4}, {"(x+1)^2", 3},   {"2x*y", 1},     {"1/x", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.text).termCount(), c.count) << c.text;
}

TEST(ExpressionCoefficientTest, CoefficientOfEachDegree)
{
    struct Case
    {
        const char* text;
        int degree;
        const char* coefficient;
    };
    // A degree that does not occur, even 5 or -1, has the coefficient 0. Like terms are added, 1 +
    // 3 = 4 for x^2+3x^2-x, and outer factors are carried in: 4/2 = 2 for (x^2+4x)/2 and 2*3 = 6
    // for 2(x+3).
    const Case cases[] = {
        {"3x^2-2x+7", 2, "3"},  {"3x^2-2x+7", 0, "7"},  {"3x^2-2x+7", 5, "0"},
        {"3x^2-2x+7", 1, "-2"}, {"3x^2-2x+7", -1, "0"}, {"5x", 1, "5"},
        {"5x", 0, "0"},         {"x^2+3x^2-x", 2, "4"}, {"(x^2+4x)/2", 1, "2"},
        {"pi*x+2", 1, "pi"},    {"2(x+3)", 0, "6"},     {"-x^3", 3, "-1"},
    };
    for (const Case& c : cases) {
        // No row expects 99, so a call that leaves the output unwritten fails, including in the
        // rows that expect 0.
        E out(99);
        typed(c.text).coefficientOfPower(out, c.degree, 1, 1);
        EXPECT_TRUE(out.isEqual(typed(c.coefficient)))
            << c.text << " degree " << c.degree << ": " << out.toString().text();
    }
}

// Real solutions only: an even root of a negative number adds nothing.
TEST(ExpressionPurePowerTest, SolvesTwoTermFactors)
{
    struct Case
    {
        const char* text;
        bool handled;
        const char* values;
    };
    // Handled with no values differs from not handled: x^2+4 has the right form but no real root,
    // whereas x^3+x has two terms and no constant. In 2x^3-16, x^3 = 16/2 = 8 gives 2; an even
    // power such as x^4 = 81 gives both signs, the smaller first.
    const Case cases[] = {
        {"2x^3-16", true, "2"},  {"x^4-81", true, "-3 3"},
        {"x^3+x", false, ""},    {"x^2+4", true, ""},
        {"x^4+16", true, ""},    {"x^3+8", true, "-2"},
        {"3x^5-96", true, "2"},  {"x^6-2", true, "-1.12246 1.12246"},
        {"x^3-6x+1", false, ""},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        EXPECT_EQ(typed(c.text).solvePurePower(set), c.handled) << c.text;
        EXPECT_EQ(valuesText(set), c.values) << c.text;
    }
}

// The table above compares roots as decimal numbers, such as 1.12246, so it does not show how a
// solution is built. Here the stored solution must be identical to the integer 2.
TEST(ExpressionPurePowerTest, CubeRootOfEightIsSimplifiedToTwo)
{
    MSolutionSet set;
    ASSERT_TRUE(typed("2x^3-16").solvePurePower(set));
    ASSERT_EQ(set.count(), 1);
    E value;
    set.getSolution(0, value);
    EXPECT_TRUE(value.isIdentical(E(2))) << value.toString().text();
}

} // namespace
