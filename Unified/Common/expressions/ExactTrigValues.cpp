#include "ExactTrigValues.h"

#include "Angles.h"
#include "MExpression.h"
#include "NumericHelpers.h"

#include <cmath>

namespace {

// Angles are "equal" strictly within this distance after normalising.
const double kTolerance = 1e-12;

bool near(double a, double b)
{
    return equalWithin(a, b, kTolerance);
}

// Columns sin .. cot at 0, 90, 180 and 270 degrees: 2 stands for the undefined "1/0".
const int kQuadrantValues[4][6] = {
    {0, 1, 0, 2, 1, 2},
    {1, 0, 2, 1, 2, 0},
    {0, -1, 0, 2, -1, 2},
    {-1, 0, 2, -1, 2, 0},
};

MExpression quadrantValue(int code)
{
    if (code == 2)
        return MExpression("1/0");
    if (code < 0)
        return -MExpression(-code);
    return MExpression(code);
}

// sqrt(k) / 2 as a quotient whose numerator is a root node.
MExpression rootOverTwo(int k)
{
    MExpression root;
    makeRoot(root, MExpression(2), MExpression(k));
    return root / MExpression(2);
}

// sin or cos of a normalised angle that is no quadrant angle, before simplifying:
//   r = reference angle in {30, 45, 60}; sin r, cos r from the table; the sign by quadrant.
bool sineOrCosine(int function, double a, MExpression& result)
{
    const double r = referenceAngle(a);
    // 30: (1/2, r3/2); 45: (r2/2, r2/2); 60: (r3/2, 1/2)
    const bool sine = function == 0;
    if (near(r, 30))
        result = sine ? MExpression(1) / MExpression(2) : rootOverTwo(3);
    else if (near(r, 45))
        result = rootOverTwo(2);
    else if (near(r, 60))
        result = sine ? rootOverTwo(3) : MExpression(1) / MExpression(2);
    else
        return false;
    const int quadrant = quadrantOfAngle(a);
    const bool negative = sine ? quadrant >= 3 : (quadrant == 2 || quadrant == 3);
    if (negative)
        result = -result;
    return true;
}

} // namespace

bool exactTrigValue(int function, MExpression& result, double angle, bool degrees)
{
    if (function < 0 || function > 5)
        return false;
    const double inDegrees = degrees ? angle : radiansToDegrees(angle);
    if (!std::isfinite(inDegrees))
        return false;
    // The two families come back as their tables build them.
    if (exactTrigPiOver12(function, inDegrees, result))
        return true;
    if (exactTrigPiOver8(function, inDegrees, result))
        return true;

    const double a = normalizeDegrees(inDegrees);
    const double quadrantAngles[4] = {0, 90, 180, 270};
    bool found = false;
    for (int q = 0; q < 4 && !found; ++q) {
        if (near(a, quadrantAngles[q])) {
            result = quadrantValue(kQuadrantValues[q][function]);
            found = true;
        }
    }
    if (!found) {
        if (function >= 3) {
            // csc = 1/sin, sec = 1/cos, cot = 1/tan; one level of recursion at most (cot -> tan
            // -> sin and cos).
            if (!exactTrigValue(function - 3, result, a, true))
                return false;
            result = MExpression(1) / result;
        } else if (function == 2) {
            MExpression sine;
            MExpression cosine;
            if (!exactTrigValue(0, sine, a, true) || !exactTrigValue(1, cosine, a, true))
                return false;
            result = sine / cosine;
        } else if (!sineOrCosine(function, a, result)) {
            return false;
        }
    }
    result.simplify(kSimplifyExpand);
    return true;
}
