// Shared parts of the round solids. The leader of a label that does not fit (a, b the half axes
// of the reference ellipse, (w, h) the label's size, f = 0.004 for a radius, 0.0047 for a
// diameter):
//
//   fits  <=>  p^2/a^2 + q^2/b^2 < 1,  radius: p = |S|/2 + w/2 + 25, q = h/2 + 145
//                                      diameter: p = w/2 + 45,        q = h/2 + 150
//   k = max(a, 180) f;  P0 = mid(S) + 25 * dir(S) turned -90;  P1 = P0 + (0, d) k;
//   P2 = P1 + u k;  P3 = P2 + v k
#include "RoundSolids.h"

#include "CArchive.h"
#include "CString.h"
#include "MBezierFigure.h"
#include "MException.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

namespace RoundSolids {

namespace {

const int kDash = 1;

} // namespace

double chosenViewAngle(double viewAngle)
{
    if (almostEqual(viewAngle, 0, 4))
        return randomInt(50, 80);
    return viewAngle;
}

MPoint leftEnd(const MSimpleEllipse& ellipse)
{
    return ellipse.controlPoint(0);
}

MPoint rightEnd(const MSimpleEllipse& ellipse)
{
    return ellipse.controlPoint(6);
}

MPoint centre(const MSimpleEllipse& ellipse)
{
    return ellipse.center();
}

MLineSegment* addDimensionSegment(MShape& solid, const MPoint& start, const MPoint& end,
                                  const CString& name)
{
    auto* segment = new MLineSegment(start, end, name);
    segment->style().setLineStyle(kDash).setColor(MFigureColours::Red, 255);
    segment->propagateStyle();
    solid.addElement(segment);
    return segment;
}

MLabel* placeDimensionLabel(MShape& solid, MLineSegment& segment, const MSimpleEllipse& reference,
                            const MLabel& text, bool isRadius, const Leader& leader)
{
    const QSize box = text.size();
    const double w = box.width();
    const double h = box.height();
    const double a = reference.horizontalDiameter() / 2;
    const double b = reference.verticalDiameter() / 2;
    const double p = isRadius ? segment.length() / 2 + w / 2 + 25 : w / 2 + 45;
    const double q = isRadius ? h / 2 + 145 : h / 2 + 150;
    // A flat or empty ellipse holds no label; the divisions would give inf or NaN.
    const bool fits = a > 0 && b > 0 && p * p / (a * a) + q * q / (b * b) < 1;
    if (fits)
        return segment.addLabel(text, false, 0.5, 0, 40, CString(), false);

    const double k = std::max(a, 180.0) * (isRadius ? 0.004 : 0.0047);
    const MVector dir = segment.direction();
    const MPoint mid = segment.midpoint();
    const MPoint p0(mid.x + dir.y * 25, mid.y - dir.x * 25);
    const MPoint p1(p0.x, p0.y + leader.d * k);
    const MPoint p2(p1.x + leader.u.x * k, p1.y + leader.u.y * k);
    const MPoint p3(p2.x + leader.v.x * k, p2.y + leader.v.y * k);
    auto* curve = new MBezierFigure(CString());
    curve->addCurve(p0, p1, p2, p3);
    curve->addStartArrow(0.75);
    MLabel* label = curve->addEndLabel(text, 30, 40, CString());
    solid.addElement(curve);
    return label;
}

void serializeHeightRadiusAngle(CArchive& ar, double& height, double& radius, double& viewAngle)
{
    if (ar.isStoring()) {
        ar << qint32(1) << height << radius << viewAngle;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersion();
    ar >> height >> radius >> viewAngle;
}

} // namespace RoundSolids
