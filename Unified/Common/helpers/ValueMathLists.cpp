/*
 * Turns numbers, angles and evaluated expressions into math lists ready to be shown. Values that
 * are whole, or nearly so, take the integer form and others a decimal one. Angles are converted
 * between degrees and radians as needed, and an expression is set beside its decimal value with an
 * equation or an approximation sign.
 */
#include "ValueMathLists.h"

#include "Angles.h"
#include "Fonts.h"
#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"

#include <QtGlobal>

#include <cmath>

namespace {

const char* const kDegreeSign = "\xC2\xB0";
const double kPi = 3.141592653589793;

// A decimal term leaf; a whole value becomes an integer one.
MExpression decimalExpression(double value)
{
    return MExpression(MNumber(value));
}

// n rounded half away from zero; 0 for a value beyond the int range (no whole number there).
int roundedHalfAway(double value)
{
    // Written as a negation so that NaN, for which the comparison is false, also gives 0 and never
    // reaches the conversion to int.
    if (!(std::fabs(value) < 2147483647.0))
        return 0;
    // 2.5 becomes floor(3.0) = 3 and -2.5 becomes ceil(-3.0) = -3.
    return int(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

} // namespace

MMathList makeNumberMathList(double value, bool degrees, int pointSize)
{
    const int n = roundedHalfAway(value);
    if (almostEqual(value, n, 4000))
        return makeIntegerMathList(n, degrees, pointSize);
    // The size set below is -20 per point, -240 for 12 points; it is computed in 64 bits and
    // bounded before it is narrowed to int.
    MMathList list;
    list.append(MMathObject(decimalExpression(value)));
    if (degrees)
        list.append(MMathObject(kDegreeSign));
    // Negative on purpose: the holders keep the absolute value.
    list.setFontSize(
        int(qBound<qint64>(-kMaxDrawnPixelSize, -20 * qint64(pointSize), kMaxDrawnPixelSize)));
    return list;
}

MMathList makeIntegerMathList(int value, bool degrees)
{
    return makeIntegerMathList(value, degrees, 12);
}

MMathList makeSegmentMeasureEquation(const CString& pointNames, double value)
{
    return makeSegmentMeasureEquation(pointNames, decimalExpression(value), CString());
}

MMathList makeAngleMathList(int value, int inDegrees, int showDegrees)
{
    if (inDegrees && showDegrees)
        return makeIntegerMathList(value, true, 12);
    if (inDegrees)
        return MMathList(MMathObject(degreesToRadiansExpression(value)));
    // The value is in radians here: 1 shows as about 57.3 degrees. Multiplying by 180.0 makes the
    // product a double, so a large int cannot overflow.
    if (showDegrees)
        return makeNumberMathList(value * 180.0 / kPi, true, 12);
    return MMathList(MMathObject(MExpression(value)));
}

MMathList makeDecimalValueMathList(const MExpression& value, int denominator, int percent)
{
    if (!percent && value.isIntegerConstant())
        return MMathList(MMathObject(value));
    double v = 0;
    if (!value.evaluate(v))
        return MMathList(MMathObject("Expression not numeric"));
    // Scaling comes before rounding, so the denominator applies to the percentage. The expression
    // itself is not scaled: 1/4 reads 1/4 = 25%.
    if (percent)
        v *= 100;
    const double r = roundToFraction(v, denominator);
    MMathList list;
    // With denominator 100 the value 1/4 equals its rounding 0.25 and gets an equation, while 1/3
    // gets an approximation.
    if (almostEqual(v, r, 4)) {
        list.append(MMathObject(MEquation(value, decimalExpression(v))));
    } else {
        list.append(MMathObject(MApproximation(value, decimalExpression(r))));
    }
    if (percent)
        list.append(MMathObject("%"));
    return list;
}
