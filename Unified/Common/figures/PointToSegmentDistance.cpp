/*
 * Projects the point onto the segment's line, clamps the position t to 0..1 so it stays between
 * the ends, and measures from there.
 */
#include "PointToSegmentDistance.h"

#include "MPoint.h"

#include <algorithm>
#include <cmath>

double pointToSegmentDistance(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
