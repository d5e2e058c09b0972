// Scaling, side labels and the altitude and slant-height overlays of the pyramids built from
// measurements.
#include "MPyramidEx.h"

#include "MLabel.h"

namespace {

constexpr bool kOutside = true;
// Dimension lines stand this far outside the side and stop this far short of its ends.
constexpr double kDimensionOffset = 80;
constexpr double kDimensionInset = 30;

} // namespace

void MPyramidEx::scale(double factor)
{
    scaleHeight(factor);
    MShape::scale(factor);
}

MLabel* MPyramidEx::labelDrawnBaseSide(int k, const MLabel& text, bool dimensionLine)
{
    MPolygon* base = drawnBase();
    MLineSegment* side = base ? base->side(k) : nullptr;
    if (!side)
        return nullptr;
    if (!dimensionLine)
        return side->addLabel(text, kOutside, 0.5, 0, MLabel::ModeAlong, CString(), false);
    const MVector out = side->direction().rotated(90) * kDimensionOffset;
    auto* line = new MLineSegment(side->startPoint() + out, side->endPoint() + out, CString());
    line->extendStart(-kDimensionInset);
    line->extendEnd(-kDimensionInset);
    line->addArrows(0.8, false);
    base->addElement(line);
    return line->addLabel(text, kOutside, 0.5, 0, MLabel::ModeAlong, CString(), false);
}

// q1 = P + rot(u, 90 s) 25, q2 = P + rot(u, 95 s) 0.2 L, q3 = P + rot(u, 135 s) 0.3 L,
// q4 = P + rot(u, 170 s) 0.5 L with P at 0.4 of the altitude: the leader curls away from the
// altitude and back up to about the apex's height.
MLabel* MPyramidEx::addAltitudeOverlay(const MLabel& text, const MPoint& armPoint, bool leftward)
{
    MPolygon* base = drawnBase();
    if (!base)
        return nullptr;
    const MPoint top = apex();
    const MPoint foot = base->centroid();
    MLineSegment* altitude = newMeasureLine(top, foot, top, foot, armPoint);
    addElement(altitude);
    const MVector u = altitude->direction();
    const double length = altitude->length();
    const MPoint p = altitude->pointAt(0.4);
    const double s = leftward ? -1 : 1;
    return addMeasureLeader(
        base, p + u.rotated(90 * s) * 25, p + u.rotated(95 * s) * (0.2 * length),
        p + u.rotated(135 * s) * (0.3 * length), p + u.rotated(170 * s) * (0.5 * length), text, 0);
}

MLabel* MPyramidEx::addSlantHeightOverlay(int k, const MLabel& text, double t, const MVector& step1,
                                          const MVector& step2, double step3, bool toTheRight)
{
    MPolygon* base = drawnBase();
    MLineSegment* side = base ? base->side(k) : nullptr;
    if (!side)
        return nullptr;
    const MPoint top = apex();
    const MPoint middle = side->midpoint();
    MLineSegment* slant = newMeasureLine(top, middle, top, middle, base->vertex(k));
    addElement(slant);
    const MVector u = slant->direction();
    const double sx = toTheRight ? 1 : -1;
    const MPoint q1 = slant->pointAt(t) + u.rotated(toTheRight ? 90 : -90) * 25;
    const MPoint q2 = q1 + MVector(sx * step1.x, step1.y);
    const MPoint q3 = q2 + MVector(sx * step2.x, step2.y);
    const MPoint q4 = q3 + MVector(sx * step3, 0);
    return addMeasureLeader(base, q1, q2, q3, q4, text, 30);
}
