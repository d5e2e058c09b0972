/*
 * Measures plane distances from point to point, segment and line.
 */
#include "Distances.h"

#include <algorithm>
#include <cmath>

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    // Clamping puts the nearest point on an end when the projection falls outside: t = 1.4 becomes
    // 1, which is b.
    t = std::max(0.0, std::min(1.0, t));
    return distance(p, MPoint(a.x + t * dx, a.y + t * dy));
}

double distanceToLine(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double length = distance(a, b);
    // Parallelogram area over base length gives the height.
    return length > 0 ? std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length
                      : distance(p, a);
}
