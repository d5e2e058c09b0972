#include "TrigEquations.h"

#include "Angles.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MSolutionSet.h"
#include "MTerm.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const double kPi = 3.141592653589793;

bool usableIntegerVariable(char letter)
{
    return ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) && letter != 'i';
}

// A base angle in degrees: whole degrees exactly (30, or pi/6), else a decimal rounded to the
// given places.
MExpression baseAngle(double theta, bool degrees, int decimals)
{
    const bool whole = isNearlyInteger(theta, 400);
    MExpression angle;
    if (degrees) {
        angle = whole ? MExpression(roundToInt(theta)) : MExpression(MNumber(theta));
    } else {
        if (whole)
            return degreesToRadiansExpression(roundToInt(theta));
        angle = MExpression(MNumber(theta * kPi / 180));
    }
    // roundValue of this engine takes a denominator; decimal places are a step of 10^-decimals.
    if (!whole && decimals >= 1)
        angle.roundValueToMultiple(std::pow(10.0, -std::min(decimals, 15)));
    return angle;
}

// multiple * 180 k in degrees, multiple * pi k in radians, simplified.
MExpression periodTerm(int multiple, bool degrees, char integerVariable)
{
    const MExpression k(MTerm(integerVariable, 1));
    MExpression period = degrees ? MExpression(180 * multiple) * k
                                 : MExpression(multiple) * MExpression(MTerm(SymbolPi, 1, 1)) * k;
    period.simplify(kSimplifyExpand);
    return period;
}

// A + P, or P alone for an angle of 0.
void addSolution(MSolutionSet& solutions, double theta, const MExpression& angle,
                 const MExpression& period)
{
    if (almostEqual(theta, 0, 4))
        solutions.addSolution(period, 1);
    else
        solutions.addSolution(angle + period, 1);
}

} // namespace

bool trigEquationSolutions(int function, const MExpression& value, MSolutionSet& solutions,
                           bool degrees, int decimals, char integerVariable, bool* failed)
{
    if (failed)
        *failed = false;
    if (!usableIntegerVariable(integerVariable)) {
        if (failed)
            *failed = true;
        return false;
    }
    double theta = 0;
    bool bad = false;
    if (!exactInverseTrig(function, &theta, value, &bad)) {
        if (bad || !inverseTrigDegreesOfExpression(function, &theta, value, &bad)) {
            if (bad && failed)
                *failed = true;
            return false;
        }
    }

    solutions.clear();
    double second = theta;
    if (function == 0 || function == 3)
        second = 180 - theta;
    else if (function == 1 || function == 4)
        second = -theta;
    double theta1 = normalizeDegrees(theta);
    double theta2 = normalizeDegrees(second);
    if (theta2 < theta1)
        std::swap(theta1, theta2);

    const MExpression a1 = baseAngle(theta1, degrees, decimals);
    const MExpression a2 = baseAngle(theta2, degrees, decimals);
    const MExpression half = periodTerm(1, degrees, integerVariable);
    const MExpression full = periodTerm(2, degrees, integerVariable);

    // tan, cot: A1 + H; the others: A1 + F when the angles agree, A1 + H when they lie 180
    // apart, else A1 + F and A2 + F.
    if (function == 2 || function == 5) {
        addSolution(solutions, theta1, a1, half);
    } else if (almostEqual(theta1, theta2, 4)) {
        addSolution(solutions, theta1, a1, full);
    } else if (almostEqual(theta2 - theta1, 180, 4)) {
        addSolution(solutions, theta1, a1, half);
    } else {
        addSolution(solutions, theta1, a1, full);
        addSolution(solutions, theta2, a2, full);
    }
    return true;
}
