// Solving equations into sets of real solutions: identities, contradictions, multiplicities,
// excluded values, extraneous candidates, refused equations and the interval of periodic
// solutions.
#include "SolveTestSupport.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <gtest/gtest.h>

namespace {

using E = MExpression;
using SolveTestSupport::valuesText;

// One full turn in radians, the upper end of the interval in the periodic test.
constexpr double kTwoPi = 6.283185307179586;

// Keeps the solver's return value beside the set it filled, so that a test can tell a refused
// equation from one that is solved and has no roots; both may leave an empty list.
struct Solved
{
    bool ok;
    MSolutionSet set;
};

// Multiplicity counting is switched on before the solve because the solver fills this same set. By
// default undefined points are excluded, multiplicities are not counted and no interval is given.
Solved solved(const char* text, int excludeUndefined = 1, bool counting = false,
              const MSolveInterval* interval = nullptr)
{
    Solved out{false, MSolutionSet()};
    out.set.setCountMultiplicities(counting);
    out.ok = MEquation(text).solve(out.set, interval, excludeUndefined);
    return out;
}

TEST(EquationSolveTest, SolutionSetsOfTypicalEquations)
{
    struct Case
    {
        const char* equation;
        const char* values;
    };
    // An empty string stands for no real solution and "all" for an identity; other roots are
    // listed in ascending order with six significant digits, so ln 5 reads 1.60944. Some rows have
    // a candidate that must be dropped: squaring sqrt(x+3)=x+1 gives x^2+x-2=0 with roots 1 and
    // -2, but at -2 the sides are 1 and -1. The sum of logarithms likewise leads to 5 and -2,
    // where -2 has no real logarithm.
    const Case cases[] = {
        {"x+1=x+1", "all"},       {"x=x+1", ""},           {"x^2=4", "-2 2"},
        {"x^3=0", "0"},           {"(x-1)^2=0", "1"},      {"1/x=0", ""},
        {"sqrt(x)=-2", ""},       {"x^4+16=0", ""},        {"x^2+1=0", ""},
        {"x^4-81=0", "-3 3"},     {"2x-6=0", "3"},         {"x^2-5x+6=0", "2 3"},
        {"(x-2)(x+3)=0", "-3 2"}, {"sqrt(x+1)-3=0", "8"},  {"sqrt(x+3)=x+1", "1"},
        {"2^x-8=0", "3"},         {"e^x=5", "1.60944"},    {"log(10,x)+log(10,x-3)=1", "5"},
        {"abs(x)-2=0", "-2 2"},   {"abs(x)+2=0", ""},      {"abs(x-1)=abs(2x)", "-1 0.333333"},
        {"(x+1)/(x-2)=3", "3.5"}, {"x/(x-1)=1/(x-1)", ""}, {"x*2^x=0", "0"},
        {"cos(x)=2", ""},
    };
    for (const Case& c : cases) {
        const Solved s = solved(c.equation);
        EXPECT_TRUE(s.ok) << c.equation;
        EXPECT_EQ(valuesText(s.set), c.values) << c.equation;
    }
}

TEST(EquationSolveTest, NoSolutionReadsAsTheEmptySetText)
{
    const Solved s = solved("x=x+1");
    EXPECT_EQ(s.set.delimitedText(1), CString("No solution."));
    EXPECT_EQ(solved("x+1=x+1").set.delimitedText(1), CString("{ All real numbers. }"));
}

TEST(EquationSolveTest, MultiplicitiesWhenCounting)
{
    struct Case
    {
        const char* equation;
        int value;
        int multiplicity;
    };
    // The equation (x-1)^2(x+2)=0 appears twice, once for each of its roots, since a row checks a
    // single value.
    const Case cases[] = {
        {"x^3=0", 0, 3},           {"(x-1)^2=0", 1, 2},  {"(x-1)^2(x+2)=0", 1, 2},
        {"(x-1)^2(x+2)=0", -2, 1}, {"x^2-2x+1=0", 1, 2},
    };
    for (const Case& c : cases) {
        const Solved s = solved(c.equation, 1, true);
        ASSERT_TRUE(s.ok) << c.equation;
        int multiplicity = 0;
        ASSERT_TRUE(s.set.multiplicityOf(E(c.value), multiplicity)) << c.equation;
        EXPECT_EQ(multiplicity, c.multiplicity) << c.equation;
    }
}

TEST(EquationSolveTest, ExcludedValuesOfAnIdentity)
{
    // Without excluding, an identity is every real number; with it, the zero of the denominator
    // is taken out.
    EXPECT_EQ(valuesText(solved("x/(x-1)=x/(x-1)", 1).set), "all except 1");
    EXPECT_EQ(valuesText(solved("x/(x-1)=x/(x-1)", 0).set), "all");
    EXPECT_EQ(valuesText(solved("1/x=0", 1).set), "");
    // The excluded values are gathered from both sides: 0 from the left denominator and 2 from the
    // right one.
    EXPECT_EQ(valuesText(MEquation("1/x=1/(x-2)").excludedValues()), "0 2");
    EXPECT_EQ(valuesText(MEquation("x=3").excludedValues()), "");
}

TEST(EquationSolveTest, RefusedEquationsLeaveTheSetAlone)
{
    for (const char* text : {"x+y=1", "3=4", "2=2"}) {
        MSolutionSet set;
        // The set starts with a 7 so that an untouched set can be told from one that was emptied.
        // Even the true statement 2=2 is refused, as it has no variable to solve for.
        set.addSolution(E(7), 1);
        EXPECT_FALSE(MEquation(text).solve(set, nullptr, 1)) << text;
        EXPECT_EQ(valuesText(set), "7") << text;
    }
}

// Cubics with more than two terms need factoring; a factor no solver takes makes the solve fail.
TEST(EquationSolveTest, UnsolvableFactorFails)
{
    MSolutionSet set;
    EXPECT_FALSE(MEquation("sin(x)=cos(x)").solve(set, nullptr, 1));
}

TEST(EquationCheckSolutionsTest, CandidatesThatDoNotSatisfyTheEquation)
{
    MSolutionSet candidates;
    for (int v : {4, -4})
        candidates.addSolution(E(v), 1);
    MSolutionSet extraneous;
    ASSERT_TRUE(MEquation("sqrt(x)=-2").checkSolutions(candidates, extraneous));
    EXPECT_EQ(valuesText(extraneous), "-4 4");
    // The second argument is replaced by each call, not added to: it still holds -4 and 4 from the
    // call before, and must come back empty because both satisfy x^2=16.
    ASSERT_TRUE(MEquation("x^2=16").checkSolutions(candidates, extraneous));
    EXPECT_EQ(valuesText(extraneous), "");
    ASSERT_TRUE(MEquation("sqrt(x)=2").checkSolutions(candidates, extraneous));
    EXPECT_EQ(valuesText(extraneous), "-4");

    // The 1 put in here shows that a refused check also clears the output set.
    extraneous.addSolution(E(1), 1);
    EXPECT_FALSE(MEquation("x+y=2").checkSolutions(candidates, extraneous));
    EXPECT_EQ(valuesText(extraneous), "");
    MSolutionSet all;
    // A set of all real numbers has no listed candidates to go through, so the check returns
    // false.
    all.setMode(MSolutionSet::AllReals);
    EXPECT_FALSE(MEquation("x=2").checkSolutions(all, extraneous));
}

TEST(EquationSolveTest, PeriodicSolutionsInsideTheInterval)
{
    const MSolveInterval full{0, 1, kTwoPi, 1};
    struct Case
    {
        const char* equation;
        const char* values;
    };
    // For sin(x)=1/2 the values are pi/6 and 5pi/6. The squared equation splits into sin(x)=1/2
    // and sin(x)=-1/2, which adds 7pi/6 and 11pi/6.
    const Case cases[] = {
        {"sin(x)=1/2", "0.523599 2.61799"},
        {"2cos(x)+1=0", "2.0944 4.18879"},
        {"tan(x)=1", "0.785398 3.92699"},
        {"sin(x)^2=1/4", "0.523599 2.61799 3.66519 5.75959"},
        {"sin(x)=2", ""},
    };
    for (const Case& c : cases) {
        MEquation equation(c.equation);
        MExpression left = equation.leftSide();
        MExpression right = equation.rightSide();
        // The angle unit belongs to the expressions, so it is set on both local sides and a new
        // equation is built from them.
        left.setDisplayOption(E::AngleRadians);
        right.setDisplayOption(E::AngleRadians);
        MSolutionSet set;
        ASSERT_TRUE(MEquation(left, right).solve(set, &full, 1)) << c.equation;
        EXPECT_EQ(valuesText(set), c.values) << c.equation;
    }
    // In degrees (the default angle unit) the general solutions are written in degrees.
    MSolutionSet degrees;
    const MSolveInterval circle{0, 1, 360, 0};
    ASSERT_TRUE(MEquation("sin(x)=1/2").solve(degrees, &circle, 1));
    EXPECT_EQ(valuesText(degrees), "30 150");
}

// Each root is squared away by solving the rewritten equation again; the nesting of such solves
// is bounded, so a chain of roots one level too deep is refused (false, nothing listed).
TEST(EquationSolveTest, NestedRewritesStopAtTheBound)
{
    MSolutionSet set;
    ASSERT_TRUE(MEquation("sqrt(sqrt(sqrt(sqrt(sqrt(x+1)+1)+1)+1)+1)=2").solve(set, nullptr, 1));
    // Undoing the roots from the outside gives 3, 8, 63, 3968 and finally 3968^2-1 = 15745023,
    // shown with six significant digits.
    EXPECT_EQ(valuesText(set), "1.5745e+07");
    // This failure comes during the solve, so unlike an equation refused at the start it does not
    // keep earlier contents: the 5 must be gone afterwards.
    set.addSolution(E(5), 1);
    EXPECT_FALSE(
        MEquation("sqrt(sqrt(sqrt(sqrt(sqrt(sqrt(x+1)+1)+1)+1)+1)+1)=2").solve(set, nullptr, 1));
    EXPECT_EQ(set.mode(), MSolutionSet::Listed);
    EXPECT_EQ(set.count(), 0);
}

} // namespace
