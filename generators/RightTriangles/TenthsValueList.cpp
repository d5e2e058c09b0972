#include "TenthsValueList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "NumericHelpers.h"

MMathList tenthsValueList(double value)
{
    // The expression of a double already prints a whole value as an integer.
    return MMathList(MMathObject(MExpression(roundToFraction(value, 10))));
}
