// The shape operations that draw a labelled line segment into any figure: a callout pointing into
// an angle and a dimension line with its end bars.

#include "MShape.h"

#include "PlaneFigureHelpers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"
#include "MThreePointAngle.h"

namespace {

// A dimension line's arrows stop this far inside its two end points, where bars this long on each
// side cross the line.
const double kDimensionArrowInset = 40;
const double kDimensionBarHalf = 60;

} // namespace

MLabel* MShape::addAngleCallout(const MLabel& templateLabel, int arcCount,
                                const MThreePointAngle& angle, MVector direction, double length,
                                double labelDistance, int mode, int rgb, const CString& name)
{
    if (arcCount > 0)
        addAngleArcsFor(arcCount, angle, 0, 1.0, CString(), rgb);
    // The arrow points at a spot inside the angle, halfway out to where its arc would stand.
    const MPoint target = angle.vertex + angle.bisector() * (angleArcRadius(angle.measure()) * 0.5);
    const MVector reach = direction.normalized() * length;
    auto* callout = new MLineSegment(target + reach, target, CString());
    callout->addEndArrow(1.0, true);
    addElement(callout);
    return callout->addStartLabel(templateLabel, labelDistance, mode, name);
}

MLabel* MShape::addAngleCallout(const MLabel& templateLabel, int arcCount, MPoint armA,
                                MPoint vertex, MPoint armB, MVector direction, double length,
                                double labelDistance, int mode, int rgb, const CString& name,
                                int reflex)
{
    return addAngleCallout(templateLabel, arcCount, MThreePointAngle(armA, vertex, armB, reflex),
                           direction, length, labelDistance, mode, rgb, name);
}

MLabel* MShape::addDimensionLine(const MLabel& templateLabel, MPoint from, MPoint to, int rgb,
                                 int side, double position, double distance, int mode)
{
    const MVector u = MVector(from, to).normalized();
    auto* dimension =
        new MLineSegment(from + u * kDimensionArrowInset, to - u * kDimensionArrowInset, CString());
    dimension->addArrows(1.0, false);
    const MVector n = dimension->direction().rotated(90);
    dimension->addElement(new MSimpleLineSegment(from + n * kDimensionBarHalf,
                                                 from - n * kDimensionBarHalf, CString()));
    dimension->addElement(
        new MSimpleLineSegment(to + n * kDimensionBarHalf, to - n * kDimensionBarHalf, CString()));
    dimension->setColor(rgb, nullptr, true);
    addElement(dimension);
    return dimension->addLabel(templateLabel, side != 0, position, distance, mode, CString(),
                               false);
}
