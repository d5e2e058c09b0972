/*
 * Picks one of four factors, then multiplies or divides by it, which gives eight combinations.
 */
#include "ScaleBySpecialRatio.h"

#include "ExpressionShortcuts.h"
#include "MExpression.h"
#include "RandomNumbers.h"

MExpression scaleBySpecialRatio(const MExpression& value)
{
    MExpression factor;
    switch (randomInt(1, 4)) {
    case 1:
        factor = squareRootOf(2);
        break;
    case 2:
        factor = MExpression(2);
        break;
    case 3:
        factor = squareRootOf(3);
        break;
    default:
        factor = squareRootOf(3) / MExpression(2);
        break;
    }
    // For 6 and √3/2 the product is 3√3 and the quotient 4√3.
    MExpression result = percentChance(50) ? value * factor : value / factor;
    result.simplify(kSimplifyExpand);
    return result;
}
