// Degree arithmetic, the inverse functions in degrees and the exact values at the special angles,
// checked against the library's own trigonometric functions.
#include "Angles.h"

#include "MExpression.h"
#include "MTerm.h"
#include "MVariable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const double kPi = 3.141592653589793;

// Codes 0 to 5 stand for sin, cos, tan, csc, sec and cot, the order the names test also expects;
// any other code falls through to cot. Poles are not filtered here: csc at 0 divides by zero and
// tan at 90 gives a huge finite number, so a caller that passes such angles has to skip the
// results itself.
double trigValue(int function, double degrees)
{
    const double r = degrees * kPi / 180;
    switch (function) {
    case 0:
        return std::sin(r);
    case 1:
        return std::cos(r);
    case 2:
        return std::tan(r);
    case 3:
        return 1 / std::sin(r);
    case 4:
        return 1 / std::cos(r);
    default:
        return 1 / std::tan(r);
    }
}

double valueOf(const MExpression& e)
{
    // Starting from NAN makes a failed evaluation show up twice: a v left unwritten also fails the
    // caller's EXPECT_NEAR, since no comparison with NaN holds.
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v));
    return v;
}

MExpression root(int n)
{
    MExpression r;
    makeSquareRoot(r, MExpression(n));
    return r;
}

} // namespace

TEST(AnglesTest, NormalisingReferenceAndQuadrant)
{
    struct Case
    {
        double angle, normalized, reference;
        int quadrant;
    };
    // An angle on an axis belongs to the quadrant it closes: 90 is in 1, 180 in 2, 270 in 3, while
    // 0 and 360 count as 1. For -405, adding 720 gives 315, in quadrant 4, with reference 360 -
    // 315 = 45. The entry -1e-20 is there because adding 360 to it rounds to exactly 360, which
    // must still come out as 0.
    const Case cases[] = {
        {720, 0, 0, 1},    {-30, 330, 30, 4},  {-720, 0, 0, 1},   {359.5, 359.5, 0.5, 4},
        {200, 200, 20, 3}, {300, 300, 60, 4},  {90, 90, 90, 1},   {180, 180, 0, 2},
        {0, 0, 0, 1},      {360, 0, 0, 1},     {270, 270, 90, 3}, {-1e-20, 0, 0, 1},
        {405, 45, 45, 1},  {-405, 315, 45, 4}, {135, 135, 45, 2}, {1e10, 280, 80, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const double n = normalizeDegrees(c.angle);
        EXPECT_NEAR(n, c.normalized, 1e-6);
        // The range is half open, [0, 360). The tolerance above would let a tiny negative such as
        // -1e-20 pass for 0, so the bounds are tested separately.
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 360);
        EXPECT_NEAR(referenceAngle(c.angle), c.reference, 1e-6);
        EXPECT_EQ(quadrantOfAngle(c.angle), c.quadrant);
    }
    EXPECT_DOUBLE_EQ(degreesToRadians(180), kPi);
    EXPECT_DOUBLE_EQ(radiansToDegrees(kPi / 2), 90);
}

TEST(AnglesTest, FunctionNames)
{
    const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(trigFunctionName(f), CString(names[f]));
    EXPECT_EQ(trigFunctionName(6), CString("Error 5722"));
    EXPECT_EQ(trigFunctionName(-1), CString("Error 5722"));
}

TEST(AnglesTest, InverseFunctionsInDegrees)
{
    struct Case
    {
        int function;
        double value;
        // Two kinds of failure are kept apart: ok false with bad false means the value has no
        // inverse, while bad true means the function code is unknown.
        bool ok, bad;
        double degrees;
    };
    // The reciprocal functions go through their partners: csc 2 is the angle whose sine is 1/2,
    // hence 30, and sec -0.99 is refused because 1/-0.99 lies below -1. For cot, 1e-14 is refused
    // just like 0, and -1 gives -45, whereas exactInverseTrig answers negative cot values in the
    // second quadrant.
    const Case cases[] = {
        {0, 0.5, true, false, 30},   {0, 1.5, false, false, 0},   {0, -1, true, false, -90},
        {1, 0.5, true, false, 60},   {1, -1.01, false, false, 0}, {2, 1, true, false, 45},
        {3, 2, true, false, 30},     {3, 0.5, false, false, 0},   {4, 2, true, false, 60},
        {4, -0.99, false, false, 0}, {5, -1, true, false, -45},   {5, 0, false, false, 0},
        {5, 1e-14, false, false, 0}, {7, 0.5, false, true, 0},    {0, NAN, false, false, 0},
        {2, NAN, false, false, 0},   {-1, 0.5, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " " << c.value);
        double degrees = -999;
        // Preset to the opposite of the expected flag, so the call must write it on success and on
        // failure alike.
        bool bad = !c.bad;
        EXPECT_EQ(inverseTrigDegrees(c.function, &degrees, c.value, &bad), c.ok);
        EXPECT_EQ(bad, c.bad);
        if (c.ok)
            EXPECT_NEAR(degrees, c.degrees, 1e-9);
        else
            EXPECT_EQ(degrees, -999);
    }
    EXPECT_TRUE(inverseTrigDegrees(0, nullptr, 0.5, nullptr));

    double degrees = 0;
    bool bad = true;
    EXPECT_TRUE(inverseTrigDegreesOfExpression(0, &degrees, root(3) / MExpression(2), &bad));
    EXPECT_FALSE(bad);
    EXPECT_NEAR(degrees, 60, 1e-9);
    // An expression with an unknown letter counts as bad input, while 3, a proper number outside
    // the sine's range, is merely refused.
    EXPECT_FALSE(inverseTrigDegreesOfExpression(0, &degrees, MExpression("x"), &bad));
    EXPECT_TRUE(bad);
    EXPECT_FALSE(inverseTrigDegreesOfExpression(0, &degrees, MExpression(3), &bad));
    EXPECT_FALSE(bad);
    EXPECT_FALSE(inverseTrigDegreesOfExpression(9, &degrees, MExpression(0), &bad));
    EXPECT_TRUE(bad);
}

TEST(AnglesTest, ExactInverseOfSpecialValues)
{
    const MExpression half = MExpression(1) / MExpression(2);
    const MExpression root3over3 = root(3) / MExpression(3);
    const MExpression root2over2 = root(2) / MExpression(2);
    struct Case
    {
        int function;
        MExpression value;
        bool ok;
        double degrees;
    };
    // Expected angles follow the principal ranges: -90 to 90 for sin, tan and csc, 0 to 180 for
    // cos, sec and cot. So cos -1/2 gives 120 and cot 0 gives 90. tan 5 matches no special angle
    // and is refused without raising the flag.
    const Case cases[] = {
        {1, -half, true, 120},         {2, root3over3, true, 30},
        {0, MExpression(2), false, 0}, {0, MExpression(0), true, 0},
        {0, -root2over2, true, -45},   {1, MExpression(-1), true, 180},
        {2, -root(3), true, -60},      {3, MExpression(2), true, 30},
        {3, -root(2), true, -45},      {4, MExpression(2), true, 60},
        {4, -root(2), true, 135},      {5, MExpression(0), true, 90},
        {5, -root3over3, true, 120},   {5, root(3), true, 30},
        {1, MExpression(1), true, 0},  {2, MExpression(5), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.function << " " << c.degrees);
        double degrees = -999;
        bool bad = true;
        EXPECT_EQ(exactInverseTrig(c.function, &degrees, c.value, &bad), c.ok);
        EXPECT_FALSE(bad);
        if (c.ok) {
            EXPECT_EQ(degrees, c.degrees);
        }
    }
    bool bad = false;
    double degrees = 0;
    EXPECT_FALSE(exactInverseTrig(6, &degrees, half, &bad));
    EXPECT_TRUE(bad);

    // Every table entry agrees with the library's functions at its angle.
    for (int f = 0; f < 6; ++f) {
        for (int a = -90; a <= 180; a += 15) {
            const double exact = trigValue(f, a);
            // Skips the poles: csc 0 is infinite, and tan 90 is finite only through rounding, at
            // about 1.6e16.
            if (!std::isfinite(exact) || std::fabs(exact) > 1e6)
                continue;
            double found = 0;
            if (exactInverseTrig(f, &found, MExpression(std::round(exact * 1e6) / 1e6), nullptr)) {
                // Function values are compared, not angles, because the inverse may return another
                // angle: sin 120 comes back as 60. Values the table doesn't match are passed over.
                EXPECT_NEAR(trigValue(f, found), exact, 1e-6) << f << " " << a;
            }
        }
    }
}

// Every entry of both tables, by value; the results are root expressions, not decimals.
TEST(AnglesTest, ExactValuesAtOddMultiplesOf15And22Point5)
{
    for (int f = 0; f < 6; ++f) {
        for (int n = 15; n < 360; n += 30) {
            if (n % 45 == 0)
                continue; // 45, 135, ...: not odd multiples of 15
            SCOPED_TRACE(testing::Message() << "f " << f << " at " << n);
            MExpression exact;
            ASSERT_TRUE(exactTrigPiOver12(f, n, exact));
            EXPECT_TRUE(exact.containsKind(MExpression::Root));
            EXPECT_NEAR(valueOf(exact), trigValue(f, n), 1e-9);
            MExpression wrapped;
            // Two full turns lower, so 15 becomes -705 and must be wrapped before the lookup.
            ASSERT_TRUE(exactTrigPiOver12(f, n - 720, wrapped));
            EXPECT_NEAR(valueOf(wrapped), trigValue(f, n), 1e-9);
        }
        // 22.5 and 45 are exact in binary, so the double counter lands precisely on each angle.
        for (double n = 22.5; n < 360; n += 45) {
            SCOPED_TRACE(testing::Message() << "f " << f << " at " << n);
            MExpression exact;
            ASSERT_TRUE(exactTrigPiOver8(f, n, exact));
            EXPECT_TRUE(exact.containsKind(MExpression::Root));
            EXPECT_NEAR(valueOf(exact), trigValue(f, n), 1e-9);
        }
    }
}

TEST(AnglesTest, ExactValueAngleMatching)
{
    MExpression out;
    // The two lookups differ in strictness: this one accepts an error of 1e-12 but not 1e-9, while
    // exactTrigPiOver8 refuses even 1e-13.
    EXPECT_TRUE(exactTrigPiOver12(0, 15 + 1e-12, out));
    EXPECT_FALSE(exactTrigPiOver12(0, 15 + 1e-9, out));
    EXPECT_FALSE(exactTrigPiOver12(0, 30, out));
    EXPECT_FALSE(exactTrigPiOver12(0, 45, out));
    EXPECT_FALSE(exactTrigPiOver12(6, 15, out));
    EXPECT_FALSE(exactTrigPiOver12(-1, 15, out));
    EXPECT_FALSE(exactTrigPiOver8(0, 22.5000001, out));
    EXPECT_FALSE(exactTrigPiOver8(0, 45, out));
    EXPECT_FALSE(exactTrigPiOver8(0, 22.5 + 1e-13, out));
    EXPECT_FALSE(exactTrigPiOver8(0, 337.5 + 1e-13, out));
    EXPECT_FALSE(exactTrigPiOver8(6, 22.5, out));
    EXPECT_FALSE(exactTrigPiOver8(0, NAN, out));

    // -337.5 normalises to 22.5: cos is b / 2 = sqrt(2 + sqrt 2) / 2.
    ASSERT_TRUE(exactTrigPiOver8(1, -337.5, out));
    EXPECT_NEAR(valueOf(out), std::sqrt(2 + std::sqrt(2.0)) / 2, 1e-12);
}

// pi k / 180 with a whole k (a hair off a whole degree counts as whole), else with the decimal.
TEST(AnglesTest, DegreesAsMultiplesOfPi)
{
    struct Case
    {
        double degrees;
        bool whole;
    };
    const Case cases[] = {{30, true},    {29.99999999999995, true},
                          {180, true},   {-45, true},
                          {45.5, false}, {0.25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const MExpression radians = degreesToRadiansExpression(c.degrees);
        EXPECT_TRUE(radians.containsSymbol(SymbolPi));
        // Decimal places tell the two forms apart: 45.5 must keep its decimal, while
        // 29.99999999999995 must become 30.
        EXPECT_EQ(radians.maxDecimalPlaces() == 0, c.whole);
        const double exactDegrees = c.whole ? std::round(c.degrees) : c.degrees;
        EXPECT_NEAR(valueOf(radians), exactDegrees * kPi / 180, 1e-15);
    }
}
