// Every operation keeps the value of what it rewrites. Random typed expressions over small
// integers, fractions, decimals and the letters x, y and z, using every node kind the reader
// builds, are simplified with each operation code; the result is checked against the input by
// evaluating both at random points with every letter put in as a number, where both have a value.
// A result must stay valid where the input had a value, and a second run on the result (every node
// marked not simplified again) must give the same typed text (604 aside, and 601 on results that
// hold a root, see below).
//
// Each expression is drawn from its own seed (the index plus 1000), printed on failure. The
// ctest run checks 2000 (a few seconds under the sanitizers); ONDREL_VALUE_EXPRESSIONS=10000
// checks more, and ONDREL_VALUE_VERBOSE=1 prints each input with its simplified form.
#include "MExpression.h"
#include "RandomExpressionText.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using E = MExpression;
using namespace RandomExpressionText;

// The value with x, y and z set; false where the expression has none.
bool valueAt(const E& e, const double point[3], double& out)
{
    E copy(e);
    for (int i = 0; i < 3; ++i)
        copy.substitute(kLetters[i], E(point[i]), 0);
    return copy.evaluate(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

std::string typedText(const E& e)
{
    E copy(e);
    CString out;
    copy.inputText(out);
    return out.text();
}

int expressionCount()
{
    const char* setting = std::getenv("ONDREL_VALUE_EXPRESSIONS");
    const int count = setting ? std::atoi(setting) : 0;
    return count > 0 ? count : 2000;
}

// Whether the tree holds a root node anywhere.
bool holdsRoot(const E& e)
{
    if (e.kind == E::Root)
        return true;
    for (const E* child : e.children) {
        if (holdsRoot(*child))
            return true;
    }
    return false;
}

} // namespace

TEST(ExpressionValuePreservationTest, EveryOperationKeepsTheValue)
{
    const int count = expressionCount();
    int checkedValues = 0;
    for (int index = 0; index < count; ++index) {
        const quint32 seed = quint32(1000 + index);
        threadSrand(seed);
        drewExactZero = false;
        const std::string text = expressionText(3);
        const E original(text.c_str());
        if (!original.isValid())
            continue;
        double points[3][3];
        for (auto& point : points) {
            for (double& coordinate : point)
                coordinate = randomInt(-2500, 2500) / 1000.0 + 0.0001;
        }
        double before[3];
        bool defined[3];
        bool anyDefined = false;
        for (int p = 0; p < 3; ++p) {
            defined[p] = valueAt(original, points[p], before[p]);
            anyDefined = anyDefined || defined[p];
        }
        for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut,
                              kSimplifySimplest, kSimplifyFlatten, kSimplifyTidy}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", operation " +
                         std::to_string(operation) + ": " + text);
            E result(original);
            result.simplify(operation);
            if (std::getenv("ONDREL_VALUE_VERBOSE") && operation == kSimplifyExpand)
                printf("%s  =>  %s\n", text.c_str(), typedText(result).c_str());
            if (!result.isValid()) {
                EXPECT_FALSE(anyDefined && !drewExactZero) << "a defined input became invalid";
                continue;
            }
            for (int p = 0; p < 3; ++p) {
                double after = 0;
                if (defined[p] && valueAt(result, points[p], after)) {
                    ++checkedValues;
                    EXPECT_TRUE(close(before[p], after))
                        << "at point " << p << ": " << before[p] << " became " << after << " as "
                        << typedText(result);
                }
            }
            // 604 keeps the lowest-scoring of the 600, 603 and 601 results; its own result is the
            // factored form at times, which 600 then takes further, so a second run may choose
            // another route. Every other operation must be finished after one run.
            if (operation == kSimplifySimplest)
                continue;
            E again(result);
            again.setState(E::NotSimplified, 1);
            again.simplify(operation);
            // Under 601 a root keeps its radicand as the rule that built it left it (sqrt(-z) *
            // sqrt(3) gives root(2, -z * 3), sqrt(4) taken apart leaves 2 root(2, 1)); the
            // clean-up pass that opens the next 601 run tidies it. For such results the second
            // run is held to the value only.
            if (operation == kSimplifyFactor && holdsRoot(result)) {
                for (int p = 0; p < 3; ++p) {
                    double first = 0;
                    double second = 0;
                    if (valueAt(result, points[p], first) && valueAt(again, points[p], second)) {
                        EXPECT_TRUE(close(first, second))
                            << "second 601 run as " << typedText(again);
                    }
                }
                continue;
            }
            EXPECT_EQ(typedText(again), typedText(result));
        }
    }
    // The sample is only worth its name when most inputs are defined somewhere.
    EXPECT_GT(checkedValues, count);
    if (std::getenv("ONDREL_VALUE_VERBOSE"))
        printf("%d expressions, %d values compared\n", count, checkedValues);
}
