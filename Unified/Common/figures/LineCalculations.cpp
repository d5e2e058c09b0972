/*
 * Decides where two segments cross and whether a segment meets a box. The crossing tests all end
 * in the overload taking four points, which intersects the carrying lines in slope form and then
 * checks the result against both segments. segmentMeetsBox stands apart: it clips the segment's
 * parameter range and computes no crossing point.
 */
#include "LineCalculations.h"

#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <algorithm>
#include <cmath>

namespace {

const double kVerticalTolerance = 1e-11;

} // namespace

bool segmentIntersection(const MSimpleLineSegment& a, const MSimpleLineSegment& b, MPoint& out)
{
    return segmentIntersection(a.startPoint(), a.endPoint(), b.startPoint(), b.endPoint(), out);
}

bool segmentCrossesBox(const MPoint& start, const MPoint& end, int minX, int maxX, int minY,
                       int maxY)
{
    // The edges run round the box from (minX, minY), each from the end of the one before.
    const MPoint corners[5] = {MPoint(minX, minY), MPoint(maxX, minY), MPoint(maxX, maxY),
                               MPoint(minX, maxY), MPoint(minX, minY)};
    MPoint crossing;
    for (int i = 0; i < 4; ++i) {
        if (segmentIntersection(start, end, corners[i], corners[i + 1], crossing))
            return true;
    }
    return false;
}

bool segmentMeetsBox(double ax, double ay, double bx, double by, double left, double right,
                     double bottom, double top)
{
    // Points of the segment are a + t(b - a) with t from 0 to 1; low and high bound the part still
    // inside the edges handled so far.
    const double dx = bx - ax;
    const double dy = by - ay;
    double low = 0;
    double high = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - left, right - ax, ay - bottom, top - ay};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: no t changes the side, so a start outside rules out the whole
        // segment. This also keeps the division below from dividing by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // A negative p enters through the edge and raises low, a positive one leaves and lowers
        // high. From (-2, 1) to (2, 1) with left 0, r = -2 / -4 = 0.5, so the inside part starts
        // halfway.
        const double r = q[i] / p[i];
        if (p[i] < 0)
            low = std::max(low, r);
        else
            high = std::min(high, r);
        if (low > high)
            return false;
    }
    return true;
}

bool segmentIntersection(const MPoint& a1, const MPoint& a2, const MPoint& b1, const MPoint& b2,
                         MPoint& out)
{
    const double ax1 = a1.x;
    const double ay1 = a1.y;
    const double ax2 = a2.x;
    const double ay2 = a2.y;
    const double bx1 = b1.x;
    const double by1 = b1.y;
    const double bx2 = b2.x;
    const double by2 = b2.y;

    const bool aVertical = equalWithin(ax1, ax2, kVerticalTolerance);
    const bool bVertical = equalWithin(bx1, bx2, kVerticalTolerance);
    if (aVertical && bVertical)
        return false;

    if (aVertical || bVertical) {
        if (bVertical) {
            const double m = (ay1 - ay2) / (ax1 - ax2);
            out = MPoint(bx1, m * (bx1 - ax1) + ay1);
        } else {
            const double m = (by1 - by2) / (bx1 - bx2);
            out = MPoint(ax1, m * (ax1 - bx1) + by1);
        }
        // A vertical segment has a single x, so its extent can only be checked in y.
        const bool withinA = std::min(ay1, ay2) <= out.y && out.y <= std::max(ay1, ay2);
        const bool withinB = std::min(by1, by2) <= out.y && out.y <= std::max(by1, by2);
        if (!withinA || !withinB || !(std::min(ax1, ax2) <= out.x))
            return false;
    } else {
        const double m1 = (ay1 - ay2) / (ax1 - ax2);
        const double m2 = (by1 - by2) / (bx1 - bx2);
        if (almostEqual(m1, m2, 4))
            return false;
        // Equating m1(x - ax1) + ay1 with m2(x - bx1) + by1 gives x. For (0,0)-(4,4) and
        // (0,4)-(4,0) the slopes are 1 and -1, so x = 4 / 2 = 2.
        const double x = (ax1 * m1 - bx1 * m2 + by1 - ay1) / (m1 - m2);
        out = MPoint(x, m1 * (x - ax1) + ay1);
        if (!(std::min(ax1, ax2) <= out.x))
            return false;
    }
    return out.x <= std::max(ax1, ax2) && std::min(bx1, bx2) <= out.x &&
           out.x <= std::max(bx1, bx2);
}

MPoint segmentIntersectionPoint(const MSimpleLineSegment& a, const MSimpleLineSegment& b)
{
    MPoint crossing;
    if (segmentIntersection(a, b, crossing))
        return crossing;
    return MPoint(0, 0);
}
