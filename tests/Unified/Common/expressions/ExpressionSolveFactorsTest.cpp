// The solvers of one factor by its form, the isolation step they share and the combining of
// logarithms. Candidates come back unchecked; the driver drops the extraneous ones.
#include "SolveTestSupport.h"

#include "MExpression.h"
#include "MSolutionSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using E = MExpression;
using SolveTestSupport::typed;
using SolveTestSupport::valuesText;

// Each test runs a table of typed expressions through one solving step and compares both the
// returned flag or code and the resulting value or set. An expression given to a solver stands for
// an equation with 0 on the other side. The flag tells whether the form was recognised, which is
// separate from whether solutions exist: a recognised equation can leave an empty set. Isolation
// instead takes the other side as an argument and rewrites it in place.
TEST(ExpressionIsolateTest, UndoesSumsProductsAndQuotients)
{
    struct Case
    {
        const char* text;
        const char* target;
        // The other side of the equation on entry; the call turns it into the value of the target.
        // For 2sqrt(x+1)+3 = 0, taking away 3 and dividing by 2 leaves -3/2.
        const char* value;
        bool found;
        const char* result;
    };
    const Case cases[] = {
        {"2sqrt(x+1)+3", "sqrt(x+1)", "0", true, "-3/2"},
        {"sqrt(x+1)-3", "sqrt(x+1)", "0", true, "3"},
        {"5*2^x", "2^x", "10", true, "2"},
        {"2^x/4", "2^x", "2", true, "8"},
        {"6/2^x", "2^x", "3", true, "2"},
        {"sin(x)", "sin(x)", "1/2", true, "1/2"},
        {"sin(x)", "cos(x)", "1/2", false, "1/2"},
        {"3+cos(x)", "sin(x)", "0", false, ""},
        {"2x+1", "x", "7", true, "3"},
    };
    for (const Case& c : cases) {
        E value = typed(c.value);
        EXPECT_EQ(typed(c.text).isolate(typed(c.target), value), c.found) << c.text;
        // A failed search is checked only where the row gives a result: sin(x) searched for cos(x)
        // must leave 1/2 as it was, while the row with an empty result promises nothing about the
        // value.
        if (c.found || *c.result) {
            EXPECT_TRUE(value.isEqual(typed(c.result)))
                << c.text << " -> " << value.toString().text();
        }
    }
}

TEST(ExpressionSolveLinearTest, SolutionAndSignOfTheCoefficient)
{
    struct Case
    {
        const char* text;
        // 0 means not linear, 1 a positive coefficient of the variable and 2 a negative one. Thus
        // 2x-6 and -2x+6 share the root 3 but return 1 and 2.
        int result;
        const char* values;
    };
    const Case cases[] = {
        {"2x-6", 1, "3"},         {"-2x+6", 2, "3"}, {"x", 1, "0"},
        {"3x+1", 1, "-0.333333"}, {"x^2+1", 0, ""},  {"(x-4)/2", 1, "4"},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        EXPECT_EQ(typed(c.text).solveLinear(set), c.result) << c.text;
        EXPECT_EQ(valuesText(set), c.values) << c.text;
    }
}

// A negative discriminant gives no real solution.
TEST(ExpressionSolveQuadraticTest, RealRootsOfTheFormula)
{
    struct Case
    {
        const char* text;
        // True for any quadratic, even x^2+1 with its empty set; false means that the degree does
        // not fit, as for x+1 and x^3-1.
        bool handled;
        const char* values;
    };
    const Case cases[] = {
        {"x^2-5x+6", true, "2 3"},
        {"x^2+1", true, ""},
        {"x^2-2x+1", true, "1"},
        {"2x^2-3x-2", true, "-0.5 2"},
        {"x^2-2", true, "-1.41421 1.41421"},
        {"x+1", false, ""},
        {"x^3-1", false, ""},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        EXPECT_EQ(typed(c.text).solveQuadratic(set), c.handled) << c.text;
        EXPECT_EQ(valuesText(set), c.values) << c.text;
    }
    MSolutionSet counted;
    // Counting has to be on before the solve, since the solver records the multiplicity as it adds
    // the root. The double root 1 then counts 2, though the set lists it once in the table above.
    counted.setCountMultiplicities(1);
    ASSERT_TRUE(typed("x^2-2x+1").solveQuadratic(counted));
    int multiplicity = 0;
    ASSERT_TRUE(counted.multiplicityOf(E(1), multiplicity));
    EXPECT_EQ(multiplicity, 2);
}

// The root, exponential and logarithmic solvers clear the set and re-solve a rewritten equation.
TEST(ExpressionSolveRewrittenTest, RootsPowersAndLogarithms)
{
    using Solver = std::function<bool(const E&, MSolutionSet&)>;
    // The wrappers give three member functions one signature, so that each row can carry the
    // solver it needs.
    const Solver root = [](const E& e, MSolutionSet& s) { return e.solveWithRoot(s); };
    const Solver power = [](const E& e, MSolutionSet& s) { return e.solveExponential(s); };
    const Solver logarithm = [](const E& e, MSolutionSet& s) { return e.solveLogarithmic(s); };
    struct Case
    {
        const char* text;
        Solver solver;
        bool handled;
        const char* values;
    };
    // Extraneous candidates are expected here. The sum of logarithms becomes x(x-3) = 10 with
    // roots -2 and 5, and -2 stays although log(10,-2) is not real. Likewise 2^x = -8 is handled
    // but has no solution.
    const Case cases[] = {
        {"sqrt(x+1)-3", root, true, "8"},
        {"sqrt(x^2)-2", root, true, "2"},
        {"root(3,x-1)+2", root, true, "-7"},
        {"sqrt(x)-x", root, true, "0 1"},
        {"x-2", root, false, ""},
        {"2^x-8", power, true, "3"},
        {"3^(2x-1)-27", power, true, "2"},
        {"2^x+8", power, true, ""},
        {"x+1", power, false, ""},
        {"log(10,x)+log(10,x-3)-1", logarithm, true, "-2 5"},
        {"ln(x)-2", logarithm, true, "7.38906"},
        {"log(2,x+1)-3", logarithm, true, "7"},
        {"x-3", logarithm, false, ""},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        // No row expects 99, so this planted solution shows that the set is emptied even when the
        // solver returns false.
        set.addSolution(E(99), 1);
        EXPECT_EQ(c.solver(typed(c.text), set), c.handled) << c.text;
        EXPECT_EQ(valuesText(set), c.values) << c.text;
    }
}

TEST(ExpressionCombineLogarithmsTest, ProductsAndSumsOfLogarithms)
{
    struct Case
    {
        const char* text;
        bool changed;
        const char* result;
    };
    // A factor moves into the exponent and a subtracted logarithm enters as a power of -1, while
    // the plain 1 stays outside. Different bases do not combine, and the expression then has to
    // equal its input.
    const Case cases[] = {
        {"log(2,x)+log(2,x-3)", true, "log(2,x(x-3))"},
        {"3log(2,x)", true, "log(2,x^3)"},
        {"log(2,x)+log(3,x)", false, "log(2,x)+log(3,x)"},
        {"log(10,x)-log(10,2)+1", true, "log(10,x*2^-1)+1"},
        {"x+1", false, "x+1"},
    };
    for (const Case& c : cases) {
        E e = typed(c.text);
        EXPECT_EQ(e.combineLogarithms(), c.changed) << c.text;
        EXPECT_TRUE(e.isEqual(typed(c.result))) << c.text << " -> " << e.toString().text();
    }
}

TEST(ExpressionSolveTrigonometricTest, GeneralSolutionsMappedToTheVariable)
{
    struct Case
    {
        const char* text;
        bool handled;
        const char* solutions;
    };
    // Angles are in degrees. From sin(x)^2 = 1/4 come both 1/2 and -1/2, hence four families. When
    // the unknown is itself n, the whole-number parameter becomes m. An unhandled form prints the
    // same text as an equation without solutions, so only the flag tells them apart.
    const Case cases[] = {
        {"sin(x)-1/2", true, "{30 + 360n, 150 + 360n}"},
        {"sin(x)^2-1/4", true, "{30 + 360n, 150 + 360n, 210 + 360n, 330 + 360n}"},
        {"sin(x)^2+1", true, "NO SOLUTIONS"},
        {"cos(x)-2", true, "NO SOLUTIONS"},
        {"tan(n)-1", true, "{45 + 180m}"},
        {"cos(x)^3+1", true, "{180 + 360n}"},
        {"sin(x)^4-1", false, "NO SOLUTIONS"},
        {"sin(x^2)-1", false, "NO SOLUTIONS"},
        {"x-1", false, "NO SOLUTIONS"},
    };
    for (const Case& c : cases) {
        MSolutionSet set;
        EXPECT_EQ(typed(c.text).solveTrigonometric(set, 1), c.handled) << c.text;
        EXPECT_EQ(set.toString(), CString(c.solutions)) << c.text;
    }
}

// Each general solution s of sin u = 1/2 becomes x = s/2; the instances n = 0 and n = 1 show it.
TEST(ExpressionSolveTrigonometricTest, LinearArgumentIsSolvedForTheVariable)
{
    MSolutionSet set;
    ASSERT_TRUE(typed("sin(2x)-1/2").solveTrigonometric(set, 1));
    ASSERT_EQ(set.count(), 2);
    std::vector<double> instances;
    for (int i = 0; i < set.count(); ++i) {
        E s;
        set.getSolution(i, s);
        // From 2x = 30 + 360n comes x = 15 + 180n, giving 15 and 195; from 150 come 75 and 255.
        // The period is halved along with the angle.
        for (int n : {0, 1}) {
            double v = 0;
            ASSERT_TRUE(s.evaluate(v, 'n', n)) << s.toString().text();
            instances.push_back(v);
        }
    }
    // Sorting makes the check independent of the order in which the set holds the two families.
    std::sort(instances.begin(), instances.end());
    EXPECT_EQ(instances, (std::vector<double>{15, 75, 195, 255}));
}

} // namespace
