// Every operation keeps the value of what it rewrites. Random typed expressions over small
// integers, fractions, decimals and the letters x, y and z, using every node kind the reader
// builds, are simplified with each operation code; the result is checked against the input by
// evaluating both at random points with every letter put in as a number, where both have a value.
// A result must stay valid where the input had a value, and a second run on the result (every node
// marked not simplified again) must give the same typed text (604 aside, and 601 on results that
// hold a quotient, see below).
//
// Each expression is drawn from its own seed (the index plus 1000), printed on failure. The
// ctest run checks 2000 (a few seconds under the sanitizers); ONDREL_VALUE_EXPRESSIONS=10000
// checks more, and ONDREL_VALUE_VERBOSE=1 prints each input with its simplified form.
#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using E = MExpression;

const char kLetters[] = {'x', 'y', 'z'};

// Set when the expression drawn holds a function at a special angle whose exact value is 0
// (sin 180, cos 90, tan 0, cot 270, ...). In floating point such a value is a rounding remnant
// (cos of pi/2 is about 6.1e-17) that the evaluator does not take for zero, so log(5, cot 90)
// has a "value" although the expression is undefined; the simplifier, knowing cot 90 = 0,
// rightly makes it invalid.
bool drewExactZero = false;

std::string number()
{
    switch (randomInt(0, 3)) {
    case 0:
        return std::to_string(randomInt(0, 9));
    case 1:
        return "(" + std::to_string(randomInt(-6, -1)) + ")";
    case 2:
        return "(" + std::to_string(randomInt(1, 7)) + "/" + std::to_string(randomInt(2, 9)) + ")";
    default:
        return std::to_string(randomInt(0, 4)) + "." + std::to_string(randomInt(1, 9));
    }
}

std::string leafText()
{
    if (percentChance(45))
        return number();
    std::string letter(1, kLetters[randomInt(0, 2)]);
    if (percentChance(30))
        return std::to_string(randomInt(2, 5)) + letter;
    return letter;
}

// A small whole number in brackets, for the operands that must be whole: counts, indices.
std::string smallWhole(int low, int high)
{
    const int n = randomInt(low, high);
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

std::string expressionText(int depth)
{
    if (depth <= 0 || percentChance(20))
        return leafText();
    const std::string a = expressionText(depth - 1);
    switch (randomInt(0, 27)) {
    case 0:
    case 1:
        return "(" + a + "+" + expressionText(depth - 1) + ")";
    case 2:
        return "(" + a + "-" + expressionText(depth - 1) + ")";
    case 3:
    case 4:
        return "(" + a + "*" + expressionText(depth - 1) + ")";
    case 5:
    case 6:
        return "(" + a + "/" + expressionText(depth - 1) + ")";
    case 7:
        return "(" + a + ")^" + smallWhole(-2, 3);
    case 8:
        return "(" + a + ")^(" + std::to_string(randomInt(1, 3)) + "/" +
               std::to_string(randomInt(2, 3)) + ")";
    case 9:
        return "sqrt(" + a + ")";
    case 10:
        return "root(" + smallWhole(2, 4) + "," + a + ")";
    case 11:
        return "log(" + smallWhole(2, 10) + "," + a + ")";
    case 12:
        return "ln(" + a + ")";
    case 13:
        return "sin(" + a + ")";
    case 14:
        return "cos(" + a + ")";
    case 15:
        return "tan(" + a + ")";
    case 16: {
        const char* names[] = {"sec", "csc", "cot"};
        return std::string(names[randomInt(0, 2)]) + "(" + a + ")";
    }
    case 17: {
        const char* names[] = {"asin", "acos", "atan", "asec", "acsc", "acot"};
        return std::string(names[randomInt(0, 5)]) + "(" + a + ")";
    }
    case 18:
    case 19:
        return "abs(" + a + ")";
    case 20:
        return "int(" + a + ")";
    case 21:
        return "factorial(" + (percentChance(50) ? smallWhole(-1, 8) : a) + ")";
    case 22:
        return "perm(" + smallWhole(0, 7) + "," + smallWhole(0, 7) + ")";
    case 23:
        return "comb(" + smallWhole(0, 7) + "," + smallWhole(0, 7) + ")";
    case 24: {
        // Exact values at the special angles.
        const char* names[] = {"sin", "cos", "tan", "sec", "csc", "cot"};
        // The angle is drawn first, as the seeds of the corpus have always drawn it.
        const int angle = 15 * randomInt(-6, 24);
        const int function = randomInt(0, 5);
        const bool sineLike = function == 0 || function == 2;
        const bool cosineLike = function == 1 || function == 5;
        if ((sineLike && angle % 180 == 0) || (cosineLike && (angle - 90) % 180 == 0))
            drewExactZero = true;
        return std::string(names[function]) + "(" + std::to_string(angle) + ")";
    }
    case 25: {
        const char* names[] = {"asin", "acos", "atan", "asec", "acsc", "acot"};
        const char* values[] = {"0",           "1",       "(-1)",        "(1/2)", "(-1/2)",
                                "(sqrt(3)/2)", "sqrt(3)", "(sqrt(2)/2)", "2",     "(-2)"};
        return std::string(names[randomInt(0, 5)]) + "(" + values[randomInt(0, 9)] + ")";
    }
    case 26:
        return "-" + a;
    default:
        return "(" + a + ")^2";
    }
}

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

// Whether the tree holds a quotient node anywhere.
bool holdsQuotient(const E& e)
{
    if (e.kind == E::Quotient)
        return true;
    for (const E* child : e.children) {
        if (holdsQuotient(*child))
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
        for (int operation : {600, 601, 603, 604, 605, 610}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", operation " +
                         std::to_string(operation) + ": " + text);
            E result(original);
            result.simplify(operation);
            if (std::getenv("ONDREL_VALUE_VERBOSE") && operation == 600)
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
            if (operation == 604)
                continue;
            E again(result);
            again.setState(E::NotSimplified, 1);
            again.simplify(operation);
            // The factoring worker of quotients is not written yet: under 601 a quotient node is
            // left as it is and its children are not visited, so a quotient that a rule builds
            // mid-run (1/(6^1) from 6^(-1), (4 * -1)/8 from -(4/8)) keeps the shape the rule gave
            // it, and the clean-up pass that opens the next 601 run tidies it. For such results
            // the second run is held to the value only.
            if (operation == 601 && holdsQuotient(result)) {
                for (int p = 0; p < 3; ++p) {
                    double first = 0;
                    double second = 0;
                    if (valueAt(result, points[p], first) && valueAt(again, points[p], second))
                        EXPECT_TRUE(close(first, second))
                            << "second 601 run as " << typedText(again);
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
