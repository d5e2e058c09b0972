// General solutions of f(x) = v: the texts of the usual cases, every solution put back into the
// function, and the refusals that leave the set alone.
#include "TrigEquations.h"

#include "MExpression.h"
#include "MSolutionSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPi = 3.141592653589793;

// Each solution as "LaTeX | AsciiMath".
std::vector<std::string> texts(const MSolutionSet& set)
{
    // The two forms are joined in one string so that a mismatch shows both; format 0 is LaTeX and
    // 1 is AsciiMath.
    std::vector<std::string> out;
    for (int i = 0; i < set.count(); ++i) {
        MExpression e;
        set.getSolution(i, e);
        CString latex;
        CString ascii;
        e.formatText(latex, 0);
        e.formatText(ascii, 1);
        out.push_back(std::string(latex.text()) + " | " + ascii.text());
    }
    return out;
}

// The index runs over sine, cosine, tangent, cosecant, secant and cotangent. It must be 0 to 5, as
// the array access does not check it.
double functionAt(int function, double radians)
{
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    // All six values are computed although one is returned, so a quotient with a zero divisor may
    // arise; it has no effect unless it is the one selected.
    const double values[] = {s, c, s / c, 1 / s, 1 / c, c / s};
    return values[function];
}

TEST(TrigEquations, GeneralSolutionTexts)
{
    // Two solutions half a turn apart merge into one with half the period: cosine 0 has 90 and
    // 270, written 90+180n. An offset of zero is dropped, giving 180n. Tangent -1 is reported as
    // 315, not 135, although its period is 180. The decimals matter where the angle has no exact
    // form: sine 0.3 gives 17.46 and 180 - 17.46 = 162.54.
    const struct
    {
        int function;
        const char* value;
        bool degrees;
        int decimals;
        std::vector<std::string> solutions;
    } cases[] = {
        {0, "1/2", true, 2, {"30+360n | 30+360n", "150+360n | 150+360n"}},
        {0,
         "1/2",
         false,
         2,
         {"\\frac\\pi6+2\\pi n | pi/6+2pi n", "\\frac{5\\pi}6+2\\pi n | (5pi)/6+2pi n"}},
        {1, "0", true, 2, {"90+180n | 90+180n"}},
        {0, "0", true, 2, {"180n | 180n"}},
        {1, "1", true, 2, {"360n | 360n"}},
        {1, "-1", true, 2, {"180+360n | 180+360n"}},
        {2, "1", true, 2, {"45+180n | 45+180n"}},
        {2, "-1", true, 2, {"315+180n | 315+180n"}},
        {5, "1", false, 2, {"\\frac\\pi4+\\pi n | pi/4+pi n"}},
        {3, "2", true, 2, {"30+360n | 30+360n", "150+360n | 150+360n"}},
        {4,
         "2",
         false,
         2,
         {"\\frac\\pi3+2\\pi n | pi/3+2pi n", "\\frac{5\\pi}3+2\\pi n | (5pi)/3+2pi n"}},
        {0, "-1", false, 2, {"\\frac{3\\pi}2+2\\pi n | (3pi)/2+2pi n"}},
        {0, "0.3", true, 2, {"17.46+360n | 17.46+360n", "162.54+360n | 162.54+360n"}},
        {0, "0.3", false, 3, {"0.305+2\\pi n | 0.305+2pi n", "2.837+2\\pi n | 2.837+2pi n"}},
    };
    for (const auto& c : cases) {
        MSolutionSet set;
        // The flag starts out as true so that the check below proves the call cleared it.
        bool failed = true;
        ASSERT_TRUE(trigEquationSolutions(c.function, MExpression(c.value), set, c.degrees,
                                          c.decimals, 'n', &failed))
            << c.function << " = " << c.value;
        EXPECT_FALSE(failed);
        EXPECT_EQ(texts(set), c.solutions) << c.function << " = " << c.value;
    }
}

TEST(TrigEquations, EverySolutionSatisfiesTheEquation)
{
    // Unrounded solutions for n = -2 .. 2 put back into the library's functions.
    const double values[] = {-2, -1, -0.8, -0.5, -0.3, 0, 0.3, 0.5, 0.8, 1, 1.5, 2, 3};
    for (int function = 0; function < 6; ++function) {
        for (double value : values) {
            for (bool degrees : {true, false}) {
                MSolutionSet set;
                bool failed = true;
                // Zero decimals asks for unrounded angles; angles rounded to a few places could
                // not meet the tolerance of 1e-9 below.
                const bool found = trigEquationSolutions(function, MExpression(value), set, degrees,
                                                         0, 'k', &failed);
                EXPECT_FALSE(failed);
                // Tangent and cotangent reach every value, sine and cosine those from -1 to 1,
                // cosecant and secant those of magnitude 1 or more. A value of 0.8 is therefore
                // solvable for sine but not for cosecant.
                const bool inRange = function == 2 || function == 5 ||
                                     (function < 2 ? std::fabs(value) <= 1 : std::fabs(value) >= 1);
                EXPECT_EQ(found, inRange) << function << " = " << value;
                // A value outside the range has no solutions to put back; the flag was already
                // checked to be false, since this is an answer and not a failure.
                if (!found)
                    continue;
                EXPECT_GE(set.count(), 1);
                for (int i = 0; i < set.count(); ++i) {
                    MExpression solution;
                    set.getSolution(i, solution);
                    // Negative multiples are tried too, so a wrong period shows in both
                    // directions.
                    for (int k = -2; k <= 2; ++k) {
                        double angle = 0;
                        ASSERT_TRUE(solution.evaluate(angle, 'k', k));
                        // The C++ library functions take radians, so an angle in degrees is
                        // converted first.
                        const double radians = degrees ? angle * kPi / 180 : angle;
                        EXPECT_NEAR(functionAt(function, radians), value, 1e-9)
                            << function << " = " << value << ", solution " << i << ", k " << k;
                    }
                }
            }
        }
    }
}

TEST(TrigEquations, RefusalsLeaveTheSetAlone)
{
    // Two refusals are told apart: a value the function cannot reach returns false with the flag
    // cleared, while unusable input returns false with the flag set.
    const struct
    {
        int function;
        const char* value;
        char variable;
        bool failed;
    } cases[] = {
        {0, "2", 'n', false},                          // outside the range
        {4, "1/2", 'n', false}, {0, "x", 'n', true},   // no numeric value
        {7, "1/2", 'n', true},                         // no such function
        {-1, "0", 'n', true},   {0, "1/2", 'i', true}, // no integer variable
        {0, "1/2", '3', true},
    };
    for (const auto& c : cases) {
        MSolutionSet set;
        // The set starts with an unrelated solution, 42, so that clearing or adding to it before
        // the refusal would show.
        set.addSolution(MExpression(42), 1);
        // Starting from the opposite of the expected value makes the call write the flag in both
        // outcomes.
        bool failed = !c.failed;
        EXPECT_FALSE(trigEquationSolutions(c.function, MExpression(c.value), set, true, 2,
                                           c.variable, &failed))
            << c.function << " = " << c.value;
        EXPECT_EQ(failed, c.failed) << c.function << " = " << c.value;
        ASSERT_EQ(set.count(), 1);
        EXPECT_TRUE(set.contains(MExpression(42)));
    }
    // The failure flag is optional.
    MSolutionSet set;
    // The value x would set the flag, so this reaches the case in which a null pointer must not be
    // written through.
    EXPECT_FALSE(trigEquationSolutions(0, MExpression("x"), set, true, 2, 'n', nullptr));
}

TEST(TrigEquations, ASecondCallReplacesTheSolutions)
{
    MSolutionSet set;
    ASSERT_TRUE(trigEquationSolutions(0, MExpression("1/2"), set, true, 2, 'n', nullptr));
    ASSERT_TRUE(trigEquationSolutions(2, MExpression("1"), set, true, 2, 'n', nullptr));
    // The first call left two solutions and the second leaves one, so the set is replaced and not
    // extended.
    EXPECT_EQ(texts(set), std::vector<std::string>{"45+180n | 45+180n"});
}

} // namespace
