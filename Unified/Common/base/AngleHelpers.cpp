/*
 * Reduces directions to fixed degree ranges and measures the angles between them. The functions
 * form a chain: signed normalising rests on normalizeDegrees, orderAngleRange on the signed form,
 * and both angle measurements on orderAngleRange. A change to the first therefore reaches all the
 * others.
 */
#include "AngleHelpers.h"

#include "MVector.h"

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

} // namespace

double degreesToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

double radiansToDegrees(double radians)
{
    return radians * 180.0 / kPi;
}

double normalizeDegrees(double degrees)
{
    double result = degrees;
    if (degrees >= 360) {
        // Drops whole turns: 725 / 360 truncates to 2, leaving 5.
        result = degrees - 360.0 * std::trunc(degrees / 360.0);
    } else if (degrees < 0) {
        if (std::trunc(degrees / 360.0) == degrees / 360.0)
            return 0;
        // For -725 this is -725 + 720 + 360 = 355.
        result = degrees + 360.0 * std::trunc(-degrees / 360.0) + 360.0;
    }
    // Rounding can land a hair outside the range (-1e-20 + 360 is 360; a quotient rounded up
    // leaves a tiny negative rest); the range is what every caller relies on.
    if (result >= 360)
        result -= 360;
    if (result < 0)
        result += 360;
    if (result >= 360)
        result = 0;
    return result;
}

double normalizeDegreesSigned(double degrees)
{
    const double result = normalizeDegrees(degrees);
    return result > 180 ? result - 360 : result;
}

void orderAngleRange(double& start, double& end)
{
    start = normalizeDegreesSigned(start);
    end = normalizeDegreesSigned(end);
    // 170 and -170 become 170 and 190, a sweep of 20.
    if (end < start)
        end += 360;
}

double angleBetweenDirections(double start, double end)
{
    orderAngleRange(start, end);
    const double sweep = end - start;
    // From 0 to -90 the sweep is 270, so the result is 90.
    return sweep > 180 ? 360 - sweep : sweep;
}

double angleAtVertex(const MPoint& armA, const MPoint& vertex, const MPoint& armB)
{
    return angleBetweenDirections(MVector(vertex, armA).angle(), MVector(vertex, armB).angle());
}
