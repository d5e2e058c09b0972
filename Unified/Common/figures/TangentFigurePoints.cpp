#include "TangentFigurePoints.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "MVector.h"

#include <cmath>

std::array<MPoint, 8> tangentFigurePoints(double r, double theta)
{
    const double half = theta / 2;
    std::array<MPoint, 8> p;
    p[0] = MPoint(r * std::cos(degreesToRadians(90 - half)),
                  r * std::sin(degreesToRadians(90 - half)));
    p[1] = MPoint(r / std::sin(degreesToRadians(half)), 0);
    p[2] = MPoint(p[0].x, -p[0].y);
    p[3] = MPoint(0, 0);
    p[4] = MPoint(r, 0);
    p[5] = MPoint(-p[0].x, -p[0].y);
    p[6] = MPoint(-p[2].x, -p[2].y);
    // The chord from [5] towards the outside point makes equal angles g with the radii at both
    // ends, so turning the radius to [5] by 180 - 2g about the centre lands on its far end.
    const double g = angleAtVertex(p[3], p[5], p[1]);
    p[7] = p[3] + MVector(p[3], p[5]).rotated(180 - 2 * g);
    return p;
}
