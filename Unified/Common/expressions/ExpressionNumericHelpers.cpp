/*
 * Evaluates both expressions, stopping at the first without a value, then compares signs.
 */
#include "ExpressionNumericHelpers.h"

#include "MExpression.h"
#include "NumericHelpers.h"

bool sameSignOfExpressions(MExpression a, MExpression b)
{
    double x = 0;
    double y = 0;
    return a.evaluate(x) && b.evaluate(y) && sameSign(x, y);
}
