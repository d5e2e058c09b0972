#include "LineCalculations.h"

#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <algorithm>
#include <cmath>

namespace {

const double kVerticalTolerance = 1e-11;
const double kTangentStep = 0.002;
const double kTangentTolerance = 0.01;

} // namespace

bool segmentIntersection(const MSimpleLineSegment& a, const MSimpleLineSegment& b, MPoint& out)
{
    const double ax1 = a.startPoint().x;
    const double ay1 = a.startPoint().y;
    const double ax2 = a.endPoint().x;
    const double ay2 = a.endPoint().y;
    const double bx1 = b.startPoint().x;
    const double by1 = b.startPoint().y;
    const double bx2 = b.endPoint().x;
    const double by2 = b.endPoint().y;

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
        const bool withinA = std::min(ay1, ay2) <= out.y && out.y <= std::max(ay1, ay2);
        const bool withinB = std::min(by1, by2) <= out.y && out.y <= std::max(by1, by2);
        if (!withinA || !withinB || !(std::min(ax1, ax2) <= out.x))
            return false;
    } else {
        const double m1 = (ay1 - ay2) / (ax1 - ax2);
        const double m2 = (by1 - by2) / (bx1 - bx2);
        if (almostEqual(m1, m2, 4))
            return false;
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

bool bezierTangentPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MVector* point,
                        double* error)
{
    double best = 100000;
    if (error)
        *error = best;
    // t accumulates, so rounding ends the scan just short of t = 1 (500 samples); the end point
    // is the start of the neighbouring piece anyway.
    for (double t = 0; t <= 1; t += kTangentStep) {
        double bx = 0;
        double by = 0;
        double dx = 0;
        double dy = 0;
        bezierPoint(p0, p1, p2, p3, t, &bx, &by);
        bezierDerivative(p0, p1, p2, p3, t, &dx, &dy);
        if (std::fabs(q.x - bx) < kTangentTolerance) {
            if (std::fabs(dx) < kTangentTolerance) {
                if (point)
                    point->setXY(bx, by);
                if (error)
                    *error = 0;
                return true;
            }
            continue;
        }
        if (std::fabs(dx) < kTangentTolerance)
            continue;
        const double m = std::fabs(dy / dx - (q.y - by) / (q.x - bx));
        if (m < kTangentTolerance) {
            if (point)
                point->setXY(bx, by);
            if (error)
                *error = 0;
            return true;
        }
        if (m < best) {
            best = m;
            if (point)
                point->setXY(bx, by);
            if (error)
                *error = best;
        }
    }
    return false;
}
