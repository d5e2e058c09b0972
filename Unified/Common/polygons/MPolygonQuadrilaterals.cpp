// The two quadrilateral layouts that several quadrilateral classes and the random makers share.
#include "MPolygon.h"

#include "Angles.h"
#include "PointPrimitives.h"

#include <cmath>

// d = 360 - top - 2 side angles; the law of sines in the triangle (v1, v2, v3 over the axis of
// symmetry) gives the bottom sides L = side sin(top/2) / sin(d/2).
void MPolygon::buildKite(double topAngle, double side, double sideAngle)
{
    const double d = 360 - topAngle - 2 * sideAngle;
    if (!std::isfinite(d) || !std::isfinite(side) || !(d > 0) || !(d < 180))
        return;
    const MPoint v1(0, 0);
    const MPoint v2 = rotatePointAbout(MPoint(side, 0), v1, topAngle);
    const double bottom =
        side * std::sin(degreesToRadians(topAngle / 2)) / std::sin(degreesToRadians(d / 2));
    const MVector toV3 = MVector(v2).rotated(sideAngle - 180).normalized();
    addVertex(v1);
    addVertex(v2);
    addVertex(v2 + toV3 * bottom);
    addVertex(MPoint(side, 0));
}

void MPolygon::buildTrapezoid(double bottom, double angle1, double leg, double top)
{
    const MPoint v2 = MPoint(0, 0) + MVector(angle1) * leg;
    addVertex(MPoint(0, 0));
    addVertex(v2);
    addVertex(v2 + MVector(top, 0));
    addVertex(MPoint(bottom, 0));
}
