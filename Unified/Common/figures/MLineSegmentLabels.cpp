// The labels and measures placed along a line segment: labels beside it and beyond its ends,
// labelled extensions, dimension lines beside it, and its length as a number or an expression.

#include "MFigureColours.h"
#include "MLineSegment.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "NumericHelpers.h"
#include "RandomLinearForms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// A label beside a segment stands kSideGap off it (plus the caller's distance); a label beyond an
// end stands kEndGap past the end.
const double kSideGap = MLineSegment::kLabelSideGap;
const double kEndGap = 10;

// Dimension lines drawn by addSideLabel: kept this far inside the chosen part at each end and
// this far (plus the caller's offset) off the segment, in blue.
const double kDimensionInset = 10;
const double kDimensionOffset = 100;
const int kDimensionColor = MFigureColours::Blue;

// Length and expression labels: 9-point black text.
const int kMeasurePointSize = 9;

double halfDiagonal(const MLabel& label)
{
    const QSize s = label.size();
    return std::sqrt(double(s.width()) * s.width() + double(s.height()) * s.height()) / 2;
}

// The base's length in the figure's units, or that length divided by the drawing scale.
double scaledLength(double length, double scale)
{
    return almostEqual(scale, 0, 4) ? length : length / scale;
}

} // namespace

MLabel* MLineSegment::addLabel(const MLabel& templateLabel, bool side, double t, double distance,
                               int mode, const CString& name, bool addPoint)
{
    const MPoint at = pointAt(t);
    if (addPoint)
        addElement(new MPointElement(at, CString()));
    const MVector n = sideNormal(side);

    auto* label = new MLabel(templateLabel);
    label->setName(name.isEmpty() ? partName(" Label") : name);
    if (mode == MLabel::ModeCentred) {
        label->setPlacement(MLabel::Centred);
        label->setAnchor(at + n * (halfDiagonal(*label) + distance));
    } else if (mode == MLabel::ModeBySide) {
        label->setAnchor(at + n * (distance + kSideGap));
        label->setDirection(n);
    } else {
        label->setPlacement(128);
        label->setAnchor(at + n * (distance + kSideGap));
        label->setDirection(n);
    }
    addElement(label);
    return label;
}

namespace {

// The end point and the unit vector pointing away from the segment there.
MLabel* placeBeyondEnd(MShape& group, const MLabel& templateLabel, const MPoint& end,
                       const MVector& away, int mode, const CString& name)
{
    auto* label = new MLabel(templateLabel);
    label->setName(name);
    if (mode == MLabel::ModeCentred) {
        label->setPlacement(MLabel::Centred);
        label->setAnchor(end + away * (halfDiagonal(*label) + kEndGap));
    } else if (mode == MLabel::ModeBySide) {
        label->setAnchor(end + away * (halfDiagonal(*label) + kEndGap));
        label->setDirection(away);
    } else {
        label->setPlacement(128);
        label->setAnchor(end + away * kEndGap);
        label->setDirection(away);
    }
    group.addElement(label);
    return label;
}

} // namespace

MLabel* MLineSegment::addStartLabel(const MLabel& templateLabel, double /*distance*/, int mode,
                                    const CString& name)
{
    return placeBeyondEnd(*this, templateLabel, startPoint(), -direction(), mode, name);
}

MLabel* MLineSegment::addEndLabel(const MLabel& templateLabel, double /*distance*/, int mode,
                                  const CString& name)
{
    return placeBeyondEnd(*this, templateLabel, endPoint(), direction(), mode, name);
}

MLabel* MLineSegment::extendStartWithLabel(double extension, const MLabel& templateLabel, bool side,
                                           bool arrow, double distance, int mode,
                                           const CString& name)
{
    const double oldLength = length();
    extendStart(extension);
    // The old start's parameter on the longer segment. A segment extended to length 0 has every
    // parameter at the same point; 0 avoids dividing by zero.
    const double newLength = extension + oldLength;
    const double t = almostEqual(newLength, 0, 4) ? 0 : extension / newLength;
    if (arrow)
        addStartArrow(1.0, false);
    return addLabel(templateLabel, side, t, distance, mode, name, false);
}

MLabel* MLineSegment::extendEndWithLabel(double extension, const MLabel& templateLabel, bool side,
                                         bool arrow, double distance, int mode, const CString& name)
{
    const double oldLength = length();
    extendEnd(extension);
    const double newLength = oldLength + extension;
    const double t = almostEqual(newLength, 0, 4) ? 0 : oldLength / newLength;
    if (arrow)
        addEndArrow(1.0, false);
    return addLabel(templateLabel, side, t, distance, mode, name, false);
}

MLineSegment* MLineSegment::addStartExtensionWithLabel(double length, const MLabel& templateLabel,
                                                       bool side, bool arrow, double distance,
                                                       int mode, const CString& name)
{
    MLineSegment* extension = addStartExtension(length);
    if (!extension)
        return nullptr;
    if (arrow)
        extension->addEndArrow(1.0, false);
    MLabel* label = addLabel(templateLabel, side, 0, distance, mode, name, false);
    // A '-' label was centred by addLabel; the side placement puts it off the line as well.
    label->setDirection(sideNormal(side));
    return extension;
}

MLineSegment* MLineSegment::addEndExtensionWithLabel(double length, const MLabel& templateLabel,
                                                     bool side, bool arrow, double distance,
                                                     int mode, const CString& name)
{
    MLineSegment* extension = addEndExtension(length);
    if (!extension)
        return nullptr;
    if (arrow)
        extension->addEndArrow(1.0, false);
    MLabel* label = addLabel(templateLabel, side, 1, distance, mode, name, false);
    label->setDirection(sideNormal(side));
    return extension;
}

MLabel* MLineSegment::addSideLabel(const MLabel& templateLabel, double fromT, double toT, bool side,
                                   double labelT, double offset, double labelDistance, int mode)
{
    const MPoint start = startPoint();
    const MVector d = direction();
    const double fullLength = length();
    const MVector off = sideNormal(side) * (offset + kDimensionOffset);
    const MPoint from = start + d * (fullLength * fromT + kDimensionInset) + off;
    const MPoint to = start + d * (fullLength * toT - kDimensionInset) + off;
    return addDimensionLine(templateLabel, from, to, kDimensionColor, side ? 1 : 0, labelT,
                            labelDistance, mode);
}

MLabel* MLineSegment::addLengthLabel(bool side, double length, double roundTo, double scale)
{
    if (length <= 0)
        length = scaledLength(this->length(), scale);
    const double value = roundToMultiple(length, roundTo);
    const std::unique_ptr<MLabel> number(makeNumberLabel(value, CString(), kMeasurePointSize, 0));
    return addLabel(*number, side, 0.5, 0, MLabel::ModeAlong, CString(), false);
}

MLabel* MLineSegment::addExpressionLabel(const MExpression& variable, int variableValue, bool side,
                                         int spread, bool positiveCoefficient, int length, int step,
                                         double scale)
{
    step = std::max(1, step);
    const double value = length > 0 ? double(length) : scaledLength(this->length(), scale);
    const int target = roundToInt(roundToMultiple(value, double(step)));
    if (spread < 1) {
        // 64-bit so that the magnitude of the most negative int does not overflow.
        const qint64 divisor = std::llabs(qint64(variableValue)) + 1;
        spread = int(std::clamp<qint64>(target / divisor, 5, 25));
    }
    const MExpression expression =
        randomLinearExpression(variable, variableValue, target, spread, positiveCoefficient);
    const std::unique_ptr<MLabel> label(
        makeExpressionLabel(expression, CString(), kMeasurePointSize, 0));
    return addLabel(*label, side, 0.5, 0, MLabel::ModeAlong, CString(), false);
}
