// Factoring keeps the value: seeded polynomials and rational expressions in x and y with integer
// coefficients and degree at most 4 are factored with 601; the result must equal the input at
// random points, where the input's value is computed from its coefficients (not by the engine),
// and multiplying the factors out again with 600 must give the same values. The forms factoring
// is known to split must come out as a product (or power) of factors of lower degree.
//
// The ctest run checks 1000 cases; ONDREL_FACTOR_CASES=20000 checks more (each case its own seed,
// printed on failure).
#include "ExpressionFactorCorpus.h"
#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using E = MExpression;
using namespace ExpressionFactorCorpus;

int caseCount()
{
    const char* setting = std::getenv("ONDREL_FACTOR_CASES");
    const int count = setting ? std::atoi(setting) : 0;
    return count > 0 ? count : 1000;
}

bool engineValue(const E& e, double x, double y, double& out)
{
    E copy(e);
    copy.substitute('x', E(x), 0);
    copy.substitute('y', E(y), 0);
    return copy.evaluate(out) && std::isfinite(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-8 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

std::string typedText(E e)
{
    CString out;
    e.inputText(out);
    return out.text();
}

// A whole power (k >= 2) of a base of lower degree than the input's.
bool isPowerOfLower(const E& e, int inputDegree)
{
    int k = 0;
    return e.kind == E::Power && e.children.count() == 2 && e.children.at(1)->getInteger(k) &&
           k >= 2 && e.children.at(0)->degree(0, 0) >= 0 &&
           e.children.at(0)->degree(0, 0) < inputDegree;
}

// A product or power whose every factor (or base) has a degree below the input's.
bool isSplit(const E& e, int inputDegree)
{
    if (isPowerOfLower(e, inputDegree))
        return true;
    if (e.kind != E::Product || e.children.count() < 2)
        return false;
    for (const E* factor : e.children) {
        const int d = factor->degree(0, 0);
        if (!isPowerOfLower(*factor, inputDegree) && (d < 0 || d >= inputDegree))
            return false;
    }
    return true;
}

} // namespace

TEST(ExpressionFactorValue, FactoringKeepsTheValueAndSplitsKnownForms)
{
    const int count = caseCount();
    int compared = 0;
    for (int index = 0; index < count; ++index) {
        const quint32 seed = quint32(5000 + index);
        threadSrand(seed);
        const Case c = makeCase(index % FormCount);
        const std::string text = c.text();
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + formName(c.form) + ": " + text);
        const E input(text.c_str());
        ASSERT_TRUE(input.isValid());
        E factored(input);
        factored.simplify(kSimplifyFactor);
        ASSERT_TRUE(factored.isValid()) << "factoring made it invalid";
        E expanded(factored);
        expanded.simplify(kSimplifyExpand);
        ASSERT_TRUE(expanded.isValid());

        for (int p = 0; p < 4; ++p) {
            const double x = randomInt(-3000, 3000) / 1000.0 + 0.0007;
            const double y = randomInt(-3000, 3000) / 1000.0 + 0.0003;
            double expected = 0;
            if (!c.value(x, y, expected))
                continue;
            double got = 0;
            ASSERT_TRUE(engineValue(factored, x, y, got)) << typedText(factored);
            EXPECT_TRUE(close(expected, got))
                << "at (" << x << ", " << y << "): " << expected << " became " << got << " as "
                << typedText(factored);
            ASSERT_TRUE(engineValue(expanded, x, y, got)) << typedText(expanded);
            EXPECT_TRUE(close(expected, got))
                << "multiplied out: " << expected << " became " << got << " as "
                << typedText(expanded);
            ++compared;
        }
        if (isKnownFactorable(c.form)) {
            EXPECT_TRUE(isSplit(factored, c.numerator.degree()))
                << "not factored: " << typedText(factored);
        }
    }
    EXPECT_GT(compared, count * 2);
}
