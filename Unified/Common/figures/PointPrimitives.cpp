/*
 * Computes plane and perspective geometry from its arguments alone, keeping no state between
 * calls. A point of a solid can enter through projectRotatedXYZ, which shifts its depth, then goes
 * through projectRotatedPoint, which turns it, and ends in perspectivePoint, which scales it onto
 * the drawing plane. The Bezier functions weight four control points by powers of t, and
 * bezierBounds steps bezierPoint along the curve to grow a box. balanceAxisRanges instead rewrites
 * the caller's ranges in place.
 */
#include "PointPrimitives.h"

#include "MExpression.h"
#include "MOrderedPair.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kPi = 3.141592653589793;
const double kEyeDistance = 9000.0;

// A million samples is far finer than any drawing needs; beyond that the accumulated t would
// stop advancing long before it reached 1.
const double kMaxBezierSteps = 1000000.0;

double toRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Finds the grid lines on both sides of v and returns the nearer. With step 10, v = 25 lies
// between 20 and 30, and -25 between -30 and -20; the strict comparison sends both ties upwards,
// to 30 and -20.
double snapCoordinate(double v, double step)
{
    if (step == 0 || !std::isfinite(step))
        return v;
    const double s = std::fabs(step);
    // trunc cuts towards zero, so c * s is the lower line for a positive v but the upper one
    // otherwise.
    const double c = std::trunc(v / s);
    double lower;
    double upper;
    if (v > 0) {
        lower = c * s;
        upper = c * s + s;
    } else {
        lower = c * s - s;
        upper = c * s;
    }
    return (v - lower < upper - v) ? lower : upper;
}

void widen(double* minX, double* maxX, double* minY, double* maxY, double x, double y)
{
    *minX = std::min(*minX, x);
    *maxX = std::max(*maxX, x);
    *minY = std::min(*minY, y);
    *maxY = std::max(*maxY, y);
}

int saturateToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees)
{
    const double theta = toRadians(degrees);
    const double k = std::cos(theta);
    const double s = std::sin(theta);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    // A quarter turn of (2, 0) about (1, 0) has dx = 1 and dy = 0, and gives (1, 1).
    return MPoint(centre.x + dx * k - s * dy, centre.y + dy * k + s * dx);
}

MPoint pointFromBasis(const double& a, const double& b, const MVector& u, const MVector& v)
{
    return MPoint(a * u.x + b * v.x, a * u.y + b * v.y);
}

MPoint perspectivePoint(double x, double y, double z)
{
    // The scale is 1 at z = 0, 2 at z = 4500 and one half at z = -9000; it applies to points in
    // front of the eye, where depth is positive.
    const double depth = kEyeDistance - z;
    return MPoint(x * kEyeDistance / depth, y * kEyeDistance / depth);
}

MPoint projectRotatedPoint(MPoint p, double z, double angleX, double angleY)
{
    const double x = p.x;
    const double y = p.y;
    z = z + 0.0; // -0 becomes +0

    double y1 = y;
    double z1 = z;
    // The turn about x comes first because the turn about y takes its z1; swapping them would draw
    // another view. An angle that counts as 0 skips its turn, so the coordinates pass through
    // without rounding.
    if (!almostEqual(angleX, 0, 4)) {
        const double theta = toRadians(angleX);
        y1 = y * std::cos(theta) + z * std::sin(theta);
        z1 = z * std::cos(theta) - y * std::sin(theta);
    }

    double x2 = x;
    double z2 = z1;
    if (!almostEqual(angleY, 0, 4)) {
        const double phi = toRadians(angleY);
        x2 = x * std::cos(phi) + z1 * std::sin(phi);
        z2 = z1 * std::cos(phi) - x * std::sin(phi);
    }
    return perspectivePoint(x2, y1, z2);
}

MPoint projectRotatedXYZ(double x, double y, double z, double zShift, double angleX, double angleY)
{
    // The shift is added before turning, so it moves the point relative to the axes of rotation.
    return projectRotatedPoint(MPoint(x, y), z + zShift, angleX, angleY);
}

MPoint snapToGrid(MPoint p, double stepX, double stepY)
{
    return MPoint(snapCoordinate(p.x, stepX), snapCoordinate(p.y, stepY));
}

MPoint midpoint(MPoint a, MPoint b)
{
    return MPoint((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

// u = 1 - t:  u^3 p0 + 3u^2 t p1 + 3u t^2 p2 + t^3 p3
void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                 const double& t, double* x, double* y)
{
    // The four weights add up to 1 for every t; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double u = 1.0 - t;
    const double a = u * u * u;
    const double b = 3.0 * u * u * t;
    const double c = 3.0 * u * t * t;
    const double d = t * t * t;
    if (x)
        *x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
    if (y)
        *y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
}

// 3u^2 (p1 - p0) + 6ut (p2 - p1) + 3t^2 (p3 - p2)
void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      const double& t, double* dx, double* dy)
{
    const double u = 1.0 - t;
    const double a = 3.0 * u * u;
    const double b = 6.0 * u * t;
    const double c = 3.0 * t * t;
    if (dx)
        *dx = a * (p1.x - p0.x) + b * (p2.x - p1.x) + c * (p3.x - p2.x);
    if (dy)
        *dy = a * (p1.y - p0.y) + b * (p2.y - p1.y) + c * (p3.y - p2.y);
}

// 6 (p0 - 2p1 + p2) - 6t (p0 - 3p1 + 3p2 - p3)
void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const double& t, double* ddx, double* ddy)
{
    if (ddx)
        *ddx = 6.0 * (p0.x - 2.0 * p1.x + p2.x) - 6.0 * t * (p0.x - 3.0 * p1.x + 3.0 * p2.x - p3.x);
    if (ddy)
        *ddy = 6.0 * (p0.y - 2.0 * p1.y + p2.y) - 6.0 * t * (p0.y - 3.0 * p1.y + 3.0 * p2.y - p3.y);
}

void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double* minX, double* maxX, double* minY, double* maxY, double steps)
{
    double lowX = p0.x;
    double highX = p0.x;
    double lowY = p0.y;
    double highY = p0.y;

    // A step count that is not positive (or NaN) has no samples between the ends.
    if (steps > 0) {
        const double h = 1.0 / std::min(steps, kMaxBezierSteps);
        for (double t = h; t <= 1.0; t += h) {
            double x = 0;
            double y = 0;
            bezierPoint(p0, p1, p2, p3, t, &x, &y);
            widen(&lowX, &highX, &lowY, &highY, x, y);
        }
    }
    // With 2.5 steps t takes 0.4 and 0.8 and then passes 1, so the end point is added by itself.
    widen(&lowX, &highX, &lowY, &highY, p3.x, p3.y);

    if (minX)
        *minX = lowX;
    if (maxX)
        *maxX = highX;
    if (minY)
        *minY = lowY;
    if (maxY)
        *maxY = highY;
}

double halfLength(int dx, int dy)
{
    // Squaring as doubles keeps large int sides from overflowing.
    const double x = dx;
    const double y = dy;
    return 0.5 * std::sqrt(x * x + y * y);
}

int cycleIndex(int index, int offset, int count)
{
    if (count <= 1)
        return 0;
    // Bringing the offset into 0..count-1 first lets negative ones wrap: index 1, offset -1, count
    // 5 gives r = 4, then k = 4 and the result 5.
    qint64 r = offset % count;
    if (r < 0)
        r += count;
    qint64 k = (qint64(index) + r - 1) % count;
    if (k < 0)
        k += count;
    return int(k + 1);
}

int balanceAxisRanges(int* min1, int* max1, int* min2, int* max2)
{
    if (!min1 || !max1 || !min2 || !max2)
        return 0;
    // Zero is brought inside both ranges before the widths are compared, since this changes the
    // widths. Ranges 2..10 and -3..4 become -1..10 and -3..4, widths 11 and 7; two rounds then
    // turn the second into -5..6, and 0 is returned.
    if (*min1 >= 0)
        *min1 = -1;
    if (*max1 <= 0)
        *max1 = 1;
    if (*min2 >= 0)
        *min2 = -1;
    if (*max2 <= 0)
        *max2 = 1;

    // Widening the narrower range by one at each end closes the gap by 2, so |d| / 2 rounds do it
    // all at once; 64 bits keep the widths of extreme ranges exact.
    const qint64 d = (qint64(*max1) - *min1) - (qint64(*max2) - *min2);
    const qint64 rounds = (d < 0 ? -d : d) / 2;
    int* low = d < 0 ? min1 : min2;
    int* high = d < 0 ? max1 : max2;
    *low = saturateToInt(qint64(*low) - rounds);
    *high = saturateToInt(qint64(*high) + rounds);

    const qint64 left = (qint64(*max1) - *min1) - (qint64(*max2) - *min2);
    return saturateToInt(left < 0 ? -left : left);
}

MExpression squaredDistanceExpression(const MOrderedPair& a, const MOrderedPair& b)
{
    const MExpression dx = b.x() - a.x();
    const MExpression dy = b.y() - a.y();
    return dx * dx + dy * dy;
}
