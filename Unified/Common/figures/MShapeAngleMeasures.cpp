// MShape's angle measures: a number with its degree sign wedged into the angle, a bracket for a
// right angle, and the linear expressions in a variable of "solve for x" figures.

#include "MFigureColours.h"
#include "MShape.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "NumericHelpers.h"
#include "RandomLinearForms.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
// Measures and expressions are set in 9-point black text, 50 units out from the wedge they fit in.
const int kMeasurePointSize = 9;
const double kMeasureDistance = 50;
const int kBracketColour = MFigureColours::Red;

// The measure an expression label stands for: the given value rounded to the step, or, when no
// value is given, the angle's own measure rounded to it.
int targetMeasure(const MThreePointAngle& angle, int value, int roundTo)
{
    if (value > 0)
        return roundToMultiple(value, roundTo);
    return roundToInt(roundToMultiple(angle.measure(), double(roundTo)));
}

// target / (|variable value| + 1), kept within 5 .. 25: coefficients near the ideal one without
// running far from it.
int spreadFor(int largestTarget, int variableValue)
{
    const qint64 divisor = std::llabs(qint64(variableValue)) + 1;
    return int(qBound<qint64>(5, qint64(largestTarget) / divisor, 25));
}

} // namespace

MLabel* MShape::addAngleMeasure(const MThreePointAngle& angle, double measure, double roundTo,
                                int bracketForRight)
{
    double value = measure > 0 ? measure : angle.measure();
    if (roundTo > 0)
        value = roundToMultiple(value, roundTo);

    if (bracketForRight && almostEqual(value, 90, 4)) {
        addRightAngleBracket(angle, 1.0, kBracketColour, CString());
        return nullptr;
    }

    std::unique_ptr<MLabel> label(makeNumberLabel(value, kDegreeSign, kMeasurePointSize, 0));
    return addAngleLabelFor(*label, angle, kMeasureDistance, MLabel::ModeInAngle, CString(), 0);
}

MLabel* MShape::addAngleExpressionLabel(const MThreePointAngle& angle, const MExpression& variable,
                                        int variableValue, int spread, int positiveCoefficient,
                                        int value, int roundTo)
{
    roundTo = std::max(1, roundTo);
    const int target = targetMeasure(angle, value, roundTo);
    if (spread < 1)
        spread = spreadFor(target, variableValue);

    const MExpression expression =
        randomLinearExpression(variable, variableValue, target, spread, positiveCoefficient != 0);
    std::unique_ptr<MLabel> label(makeExpressionLabel(expression, CString(), kMeasurePointSize, 0));
    return addAngleLabelFor(*label, angle, kMeasureDistance, MLabel::ModeInAngle, CString(), 0);
}

namespace {

// Labels each angle with its form: a plain number as a measure (a bracket for 90), anything else
// as an expression wedged into the angle.
void labelAnglesWithForms(MShape& shape, const MThreePointAngle* const* angles,
                          const MExpression* forms, const int* targets, int count, int roundTo)
{
    for (int i = 0; i < count; ++i) {
        // A form without a variable (e and pi are numbers) is a measure kept as a number.
        if (forms[i].countVariables(1, 1) == 0) {
            shape.addAngleMeasure(*angles[i], targets[i], roundTo, 1);
        } else {
            std::unique_ptr<MLabel> label(
                makeExpressionLabel(forms[i], CString(), kMeasurePointSize, 0));
            shape.addAngleLabelFor(*label, *angles[i], kMeasureDistance, MLabel::ModeInAngle,
                                   CString(), 0);
        }
    }
}

// The targets of the angles and, when no spread is given, one worked out from the largest.
void prepareTargets(const MThreePointAngle* const* angles, const int* values, int count,
                    int& roundTo, int& spread, int variableValue, int* targets)
{
    roundTo = std::max(1, roundTo);
    int largest = INT_MIN;
    for (int i = 0; i < count; ++i) {
        targets[i] = targetMeasure(*angles[i], values[i], roundTo);
        largest = std::max(largest, targets[i]);
    }
    if (spread < 1)
        spread = spreadFor(largest, variableValue);
}

} // namespace

bool MShape::addAngleExpressionLabels(const MThreePointAngle& angle1,
                                      const MThreePointAngle& angle2, const MExpression& variable,
                                      int variableValue, int spread,
                                      const MExpression& secondExpression, int value1, int value2,
                                      int roundTo, int mode1)
{
    const MThreePointAngle* angles[] = {&angle1, &angle2};
    const int values[] = {value1, value2};
    int targets[2];
    prepareTargets(angles, values, 2, roundTo, spread, variableValue, targets);

    MExpression forms[2];
    if (!randomLinearForms(variable, MExpression(variableValue), MExpression(targets[0]),
                           MExpression(targets[1]), &forms[0], &forms[1], spread, secondExpression,
                           mode1))
        return false;
    labelAnglesWithForms(*this, angles, forms, targets, 2, roundTo);
    return true;
}

bool MShape::addAngleExpressionLabels(const MThreePointAngle& angle1,
                                      const MThreePointAngle& angle2,
                                      const MThreePointAngle& angle3, const MExpression& variable,
                                      int variableValue, int spread,
                                      const MExpression& secondExpression, int value1, int value2,
                                      int value3, int roundTo, int mode1, int mode2)
{
    const MThreePointAngle* angles[] = {&angle1, &angle2, &angle3};
    const int values[] = {value1, value2, value3};
    int targets[3];
    prepareTargets(angles, values, 3, roundTo, spread, variableValue, targets);

    MExpression forms[3];
    if (!randomLinearForms(variable, MExpression(variableValue), MExpression(targets[0]),
                           MExpression(targets[1]), MExpression(targets[2]), &forms[0], &forms[1],
                           &forms[2], spread, secondExpression, mode1, mode2))
        return false;
    labelAnglesWithForms(*this, angles, forms, targets, 3, roundTo);
    return true;
}

bool MShape::addAngleExpressionLabels(
    const MThreePointAngle& angle1, const MThreePointAngle& angle2, const MThreePointAngle& angle3,
    const MThreePointAngle& angle4, const MExpression& variable, int variableValue, int spread,
    const MExpression& secondExpression, int value1, int value2, int value3, int value4,
    int roundTo, int mode1, int mode2, int mode3)
{
    const MThreePointAngle* angles[] = {&angle1, &angle2, &angle3, &angle4};
    const int values[] = {value1, value2, value3, value4};
    int targets[4];
    prepareTargets(angles, values, 4, roundTo, spread, variableValue, targets);

    MExpression forms[4];
    if (!randomLinearForms(variable, MExpression(variableValue), MExpression(targets[0]),
                           MExpression(targets[1]), MExpression(targets[2]),
                           MExpression(targets[3]), &forms[0], &forms[1], &forms[2], &forms[3],
                           spread, secondExpression, mode1, mode2, mode3))
        return false;
    labelAnglesWithForms(*this, angles, forms, targets, 4, roundTo);
    return true;
}
