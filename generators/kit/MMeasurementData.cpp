/*
 * Turns a measurement record into text: notation names the quantity, equation sets it equal to the
 * value, and answerText words the value alone. The kind picks the builder in both switches, while
 * answerText decides on a degree sign or unit by itself. wrongAnswerNear words a changed copy
 * through answerText, so a wrong choice is worded like the right one.
 */
#include "MMeasurementData.h"

#include "Fonts.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NotationBuilders.h"
#include "RandomLettersAndValues.h"

#include <cmath>
#include <cstdlib>

namespace {

const char* const kDegreeSign = "\xC2\xB0";
// The placement code of an answer label: centred on its anchor.
constexpr int kAnswerLabelPlacement = MLabel::Centred;

bool degreesFollowAnswer(int kind)
{
    return kind == MMeasurementData::AngleDegrees || kind == MMeasurementData::ArcDegrees;
}

} // namespace

MMeasurementData::MMeasurementData(const CString& pointNames, const MExpression& value, int kind,
                                   const CString& unit)
    : pointNames(pointNames), value(value), kind(kind), unit(unit)
{
}

MMathList MMeasurementData::notation() const
{
    switch (kind) {
    // Kinds that differ only in their degree sign share a case, since the notation carries no
    // value.
    case AngleDegrees:
    case Angle:
        return makeAngleNotation(pointNames, true);
    case SegmentLength:
        return MMathList(makeSegmentMeasureNotation(pointNames));
    case ArcDegrees:
    case Arc:
        return makeArcMeasureNotation(pointNames);
    case ArcLength:
        return makeArcLengthNotation(pointNames);
    default:
        return MMathList(MMathObject("Error 22831.1"));
    }
}

MMathList MMeasurementData::equation() const
{
    switch (kind) {
    case AngleDegrees: {
        MMathList list = makeAngleMeasureEquation(pointNames, value, true);
        if (value.isRealConstant())
            list.append(MMathObject(kDegreeSign));
        return list;
    }
    case Angle:
        return makeAngleMeasureEquation(pointNames, value, true);
    case SegmentLength:
        return makeSegmentMeasureEquation(pointNames, value, CString());
    case ArcDegrees:
        return makeArcMeasureEquation(pointNames, value, kDegreeSign);
    case Arc:
        return makeArcMeasureEquation(pointNames, value, CString());
    case ArcLength:
        return makeArcLengthEquation(pointNames, value, unit);
    default:
        return MMathList(MMathObject("Error 22831.3"));
    }
}

MMathList MMeasurementData::answerText() const
{
    // Braces matter: in parentheses this would declare a function with a parameter named value.
    MMathList list{MMathObject(value)};
    // A degree kind holding an expression falls through to the unit: 40 reads 40°, but 3x gets the
    // unit, if there is one.
    if (degreesFollowAnswer(kind) && value.isRealConstant())
        list.append(MMathObject(kDegreeSign));
    else if (!unit.isEmpty())
        list.append(MMathObject(" " + unit));
    return list;
}

MLabel MMeasurementData::answerLabel(int points) const
{
    // 12 and -12 points both give -240; 64-bit arithmetic keeps the smallest int from overflowing
    // in the absolute value or the product.
    MMathList text = answerText();
    // Negative on purpose: the holders keep the size; kept within what can be drawn.
    const qint64 size = -20 * std::llabs(qint64(points));
    text.setFontSize(int(qMax<qint64>(-kMaxDrawnPixelSize, size)));
    return MLabel(text, MPoint(0, 0), kAnswerLabelPlacement, CString());
}

// out := answerText of a copy whose value is a number near this one
bool MMeasurementData::wrongAnswerNear(MMathList& out, double step, double spread, double lower,
                                       double upper, int roundFivesTens, double floor,
                                       int minChoices) const
{
    double number = 0;
    if (!value.evaluate(number))
        return false;
    const double near =
        randomValueNear(number, step, spread, lower, upper, roundFivesTens != 0, floor, minChoices);
    // No near value comes back as NaN, which makes no number at all.
    if (!std::isfinite(near))
        return false;
    MMeasurementData wrong(*this);
    wrong.value = MExpression(near);
    int whole = 0;
    // A quotient is simplified first so that it can pass as an integer; whatever is still neither
    // a decimal nor an integer is refused before out is written.
    if (wrong.value.isQuotientOfRealConstants())
        wrong.value.simplify();
    if (!wrong.value.isDecimalLeaf() && !wrong.value.getInteger(whole))
        return false;
    out = wrong.answerText();
    return true;
}
