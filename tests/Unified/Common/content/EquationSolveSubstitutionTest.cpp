// Solving checked by substitution: seeded equations of every kind, each solution put back into
// both sides computed as plain doubles (not through the expression engine), no excluded value
// reported, and every root the equation was built from found. A few seeds per kind run here;
// ONDREL_SOLVE_CHECKS=<count> runs that many per kind.
#include "EquationSolveCorpus.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using EquationSolveCorpus::Case;

int checksPerKind()
{
    const char* text = std::getenv("ONDREL_SOLVE_CHECKS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 30;
}

bool satisfies(const Case& c, double x)
{
    double l = 0;
    double r = 0;
    if (!c.left(x, l) || !c.right(x, r))
        return false;
    const double scale = std::max({1.0, std::fabs(l), std::fabs(r)});
    return std::fabs(l - r) <= 1e-9 * scale;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(b));
}

// The equation as the solver gets it; trigonometric cases are in radians.
MEquation equationOf(const Case& c)
{
    const MEquation typed(c.text.c_str());
    if (!c.hasInterval)
        return typed;
    MExpression left = typed.leftSide();
    MExpression right = typed.rightSide();
    left.setDisplayOption(MExpression::AngleRadians);
    right.setDisplayOption(MExpression::AngleRadians);
    return MEquation(left, right);
}

// Empty when the solution set passes every check, else what failed.
std::string problemsOf(const Case& c)
{
    const MEquation equation = equationOf(c);
    MSolutionSet set;
    const MSolveInterval interval{c.lower, 1, c.upper, 1};
    if (!equation.solve(set, c.hasInterval ? &interval : nullptr, 1))
        return "not solved";
    if (set.mode() != MSolutionSet::Listed)
        return "not a listed set: " + std::string(set.toString().text());
    std::vector<double> found;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        set.getSolution(i, value);
        double x = 0;
        if (!value.evaluate(x))
            return "solution without a value: " + std::string(value.toString().text());
        if (!satisfies(c, x))
            return "solution does not satisfy the equation: " + std::to_string(x);
        for (double e : c.excluded) {
            if (near(x, e))
                return "excluded value reported: " + std::to_string(x);
        }
        if (c.hasInterval && (x < c.lower - 1e-9 || x > c.upper + 1e-9))
            return "solution outside the interval: " + std::to_string(x);
        found.push_back(x);
    }
    for (double root : c.roots) {
        if (std::none_of(found.begin(), found.end(), [&](double x) { return near(x, root); }))
            return "root not found: " + std::to_string(root) + " in " + set.toString().text();
    }
    return {};
}

class EquationSolveSubstitution : public ::testing::TestWithParam<int>
{
};

TEST_P(EquationSolveSubstitution, SolutionsSatisfyTheEquationAndEveryRootIsFound)
{
    const int kind = GetParam();
    const int count = checksPerKind();
    int failures = 0;
    for (int i = 0; i < count && failures < 10; ++i) {
        const quint32 seed = quint32(50000 + 100000 * kind + i);
        threadSrand(seed);
        const Case c = EquationSolveCorpus::randomCase(kind);
        const std::string problem = problemsOf(c);
        if (!problem.empty()) {
            ++failures;
            ADD_FAILURE() << EquationSolveCorpus::kindName(kind) << " seed " << seed << ": "
                          << c.text << ": " << problem;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EquationSolveSubstitution,
                         ::testing::Range(0, int(EquationSolveCorpus::KindCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = EquationSolveCorpus::kindName(info.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The benchmark corpus is solved as well as the random draws.
TEST(EquationSolveCorpusTest, EveryCorpusEquationPassesTheChecks)
{
    const std::vector<Case> corpus = EquationSolveCorpus::corpus();
    ASSERT_GE(corpus.size(), 300u);
    int failures = 0;
    for (const Case& c : corpus) {
        const std::string problem = problemsOf(c);
        if (!problem.empty() && ++failures <= 10)
            ADD_FAILURE() << c.text << ": " << problem;
    }
}

} // namespace
