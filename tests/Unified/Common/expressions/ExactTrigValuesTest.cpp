// Exact trigonometric values: the special angles as LaTeX and AsciiMath texts, every multiple of
// 15 and 22.5 degrees against the library's sine and cosine, and the refusals.
#include "ExactTrigValues.h"

#include "MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The same constant turns degrees into radians in libraryValue and in the tests that pass radians,
// so the expected value and the angle under test carry the same rounding.
const double kPi = 3.141592653589793;

// The tests compare format 0 with the LaTeX column and format 1 with the AsciiMath column. The
// return value is a std::string, so the characters outlive the local CString they come from.
std::string textOf(const MExpression& e, int format)
{
    CString out;
    e.formatText(out, format);
    return out.text();
}

// The function at an angle in degrees from the library; NaN where its divisor is 0.
double libraryValue(int function, double degrees)
{
    const double r = degrees * kPi / 180;
    const double s = std::sin(r);
    const double c = std::cos(r);
    // The codes follow the order of the table below: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4
    // secant, 5 cotangent. Codes 2 and 4 must be tested first, because the later function >= 3
    // would also catch 4 and pick the sine as its divisor.
    const double divisor = function == 2 || function == 4 ? c : function >= 3 ? s : 1;
    // An exact comparison with 0 would miss poles: the library's cosine of 90 degrees is about
    // 6e-17, not 0. The angles tested are multiples of 15 or 22.5 degrees, where the smallest
    // divisor that is not a zero is sin 15 = 0.2588, far above the limit.
    if (std::fabs(divisor) < 1e-9)
        return NAN;
    // Every quotient is computed whichever one is asked for, and only the chosen entry is
    // returned. The code must lie in 0 to 5, as nothing here checks the index.
    const double values[] = {s, c, s / c, 1 / s, 1 / c, c / s};
    return values[function];
}

TEST(ExactTrigValues, SpecialAnglesAsTexts)
{
    const struct
    {
        int function;
        double angle;
        bool degrees;
        const char* latex;
        const char* ascii;
    } cases[] = {
        {0, 30, true, "\\frac12", "1/2"},
        {0, 150, true, "\\frac12", "1/2"},
        {0, 210, true, "-\\frac12", "-1/2"},
        {0, 330, true, "-\\frac12", "-1/2"},
        {0, 60, true, "\\frac{\\sqrt3}2", "sqrt(3)/2"},
        {1, 30, true, "\\frac{\\sqrt3}2", "sqrt(3)/2"},
        {1, 120, true, "-\\frac12", "-1/2"},
        {1, 300, true, "\\frac12", "1/2"},
        {1, 135, true, "-\\frac{\\sqrt2}2", "-sqrt(2)/2"},
        {2, 45, true, "1", "1"}, // (sqrt2/2) / (sqrt2/2) simplified
        {2, 135, true, "-1", "-1"},
        {2, 60, true, "\\sqrt3", "sqrt(3)"},
        {3, 30, true, "2", "2"}, // 1 / (1/2) simplified
        {4, 120, true, "-2", "-2"},
        {5, 30, true, "\\sqrt3", "sqrt(3)"},
        {0, 0, true, "0", "0"},
        {1, 180, true, "-1", "-1"},
        {0, 270, true, "-1", "-1"},
        {0, kPi / 6, false, "\\frac12", "1/2"},
        {0, 390, true, "\\frac12", "1/2"},
        {0, -30, true, "-\\frac12", "-1/2"},
        // The two families come as their tables build them.
        {0, 15, true, "\\frac{\\sqrt6-\\sqrt2}4", "(sqrt(6)-sqrt(2))/4"},
        {1, 22.5, true, "\\frac{\\sqrt{2+\\sqrt2}}2", "sqrt(2+sqrt(2))/2"},
    };
    for (const auto& c : cases) {
        MExpression result;
        ASSERT_TRUE(exactTrigValue(c.function, result, c.angle, c.degrees))
            << c.function << " at " << c.angle;
        EXPECT_EQ(textOf(result, 0), c.latex) << c.function << " at " << c.angle;
        EXPECT_EQ(textOf(result, 1), c.ascii) << c.function << " at " << c.angle;
    }
}

// At a pole the call still returns true, since "undefined" is a definite answer, and the result is
// an invalid expression. False is kept for angles without an exact form and for bad function
// codes.
TEST(ExactTrigValues, UndefinedValuesAreTheDivisionByZeroForm)
{
    const struct
    {
        int function;
        double angle;
    } cases[] = {{2, 90}, {5, 0}, {3, 0}, {4, 270}, {3, 180}, {5, 180}, {2, -90}};
    for (const auto& c : cases) {
        MExpression result;
        ASSERT_TRUE(exactTrigValue(c.function, result, c.angle, true)) << c.function;
        EXPECT_FALSE(result.isValid()) << c.function << " at " << c.angle;
        EXPECT_EQ(std::string(result.toString().text()), "Illegal expression 62.7");
    }
}

TEST(ExactTrigValues, EveryFifteenAndTwentyTwoAndAHalfMatchesTheLibrary)
{
    for (int function = 0; function < 6; ++function) {
        // Steps of 15 degrees cover -720 to 720 and steps of 22.5 cover -1080 to 1080, so negative
        // angles and several full turns are included. Both products are exact in a double.
        for (int step = -48; step <= 48; ++step) {
            for (double angle : {step * 15.0, step * 22.5}) {
                MExpression result;
                ASSERT_TRUE(exactTrigValue(function, result, angle, true))
                    << function << " at " << angle;
                const double expected = libraryValue(function, angle);
                // NaN marks a pole, where there is no number to evaluate, so the invalid result is
                // checked and the rest of the round is skipped.
                if (std::isnan(expected)) {
                    EXPECT_FALSE(result.isValid()) << function << " at " << angle;
                    continue;
                }
                double v = 0;
                ASSERT_TRUE(result.evaluate(v)) << function << " at " << angle;
                EXPECT_NEAR(v, expected, 1e-12) << function << " at " << angle;
                // The same angle in radians gives the same value; the 22.5-degree family has no
                // tolerance, so only the 15-degree steps survive the round trip through pi.
                if (angle != step * 15.0)
                    continue;
                MExpression inRadians;
                ASSERT_TRUE(exactTrigValue(function, inRadians, angle * kPi / 180, false))
                    << function << " at " << angle << " radians";
                double w = 0;
                ASSERT_TRUE(inRadians.evaluate(w));
                EXPECT_NEAR(w, expected, 1e-12) << function << " at " << angle << " radians";
            }
        }
    }
}

TEST(ExactTrigValues, NoExactFormOrBadFunction)
{
    MExpression result(7);
    // 20 is a multiple of neither 15 nor 22.5. The 30.5 on the next line lies only half a degree
    // from a special angle and must still be refused, not rounded to 30.
    EXPECT_FALSE(exactTrigValue(0, result, 20, true));
    EXPECT_FALSE(exactTrigValue(1, result, 30.5, true));
    EXPECT_FALSE(exactTrigValue(0, result, NAN, true));
    EXPECT_FALSE(exactTrigValue(0, result, INFINITY, false));
    // A bad code answers at once and leaves the result alone.
    MExpression untouched(7);
    // The codes 6 and -1 lie just outside the range 0 to 5. Sine at 30 degrees has an exact form,
    // so the refusal can come only from the code.
    EXPECT_FALSE(exactTrigValue(6, untouched, 30, true));
    EXPECT_FALSE(exactTrigValue(-1, untouched, 30, true));
    EXPECT_TRUE(untouched.isEqual(MExpression(7)));
    EXPECT_EQ(untouched.toString(), CString("7"));
}

} // namespace
