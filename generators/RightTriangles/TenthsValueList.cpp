#include "TenthsValueList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "NumericHelpers.h"

#include <cmath>

double roundedToTenth(double value)
{
    // roundToFraction leaves the integer part plus a rounded fraction, which can sit an ulp off
    // the decimal; the count of tenths is a whole number, and dividing it by 10 lands on the
    // double nearest the decimal.
    return std::round(roundToFraction(value, 10) * 10) / 10;
}

MMathList tenthsValueList(double value)
{
    // The expression of a double already prints a whole value as an integer.
    return MMathList(MMathObject(MExpression(roundedToTenth(value))));
}
