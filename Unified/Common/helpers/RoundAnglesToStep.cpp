/*
 * Rounds two angles of a triangle to a random step and gives the third the rest of 180, unless
 * that changes the kind of an angle.
 */
#include "RoundAnglesToStep.h"

#include "NumericHelpers.h"
#include "RandomNumbers.h"

int angleKindOfMeasure(int degrees)
{
    return degrees < 90 ? 0 : degrees == 90 ? 1 : 2;
}

int roundAnglesToStep(int& a, int& b, int& c)
{
    static const int steps[4] = {1, 2, 5, 10};
    const int step = steps[weightedPick4(30, 25, 25)];
    const int roundedA = roundToMultiple(a, step);
    const int roundedB = roundToMultiple(b, step);
    // 180 is a multiple of each step, so c lands on the step as well: 62, 73, 45 at step 10 become
    // 60, 70, 50.
    const int roundedC = 180 - roundedA - roundedB;
    // 88 at step 5 would round to 90 and turn from acute to right, so all three stay unrounded.
    if (angleKindOfMeasure(roundedA) != angleKindOfMeasure(a) ||
        angleKindOfMeasure(roundedB) != angleKindOfMeasure(b) ||
        angleKindOfMeasure(roundedC) != angleKindOfMeasure(c))
        return step;
    a = roundedA;
    b = roundedB;
    c = roundedC;
    return step;
}
