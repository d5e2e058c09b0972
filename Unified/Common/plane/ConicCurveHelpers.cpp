/*
 * Solves the small numeric problems behind drawing conics: quadratic roots, cubic Bezier pieces
 * and plane ranges. The two root finders differ in their zero test and root order, so they are not
 * interchangeable. Failure is told by the return value, except in the chord fit, which falls back
 * to a straight piece.
 */
#include "ConicCurveHelpers.h"

#include "MPoint.h"
#include "MSimpleBezierFigure.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const double kNearlyZero = 1e-12;
}

int solveQuadraticReal(double a, double b, double c, double& r1, double& r2)
{
    if (std::fabs(a) < kNearlyZero)
        return 0;
    const double d = b * b - 4.0 * a * c;
    if (std::fabs(d) < kNearlyZero) {
        r1 = r2 = -b / (2.0 * a);
        return 1;
    }
    // Overflow and NaN end here too. Both outputs stay unwritten when 0 is returned.
    if (d < 0.0 || !std::isfinite(d))
        return 0;
    const double root = std::sqrt(d);
    r1 = (root - b) / (2.0 * a);
    r2 = (-root - b) / (2.0 * a);
    return 2;
}

// Bernstein weights at t1 and t2 give two linear equations in c1 and c2; Cramer's rule.
bool cubicThroughFourPoints(const MPoint& p0, const MPoint& pa, const MPoint& pb, const MPoint& p3,
                            double t1, double t2, MPoint& c1, MPoint& c2)
{
    // For t1 = 1/3 and t2 = 2/3 the weights are 4/9, 2/9 and 2/9, 4/9, so det = 4/27. Equal
    // parameters, or one at 0 or 1, make det 0.
    const double a1 = 3.0 * (1 - t1) * (1 - t1) * t1, b1 = 3.0 * (1 - t1) * t1 * t1;
    const double a2 = 3.0 * (1 - t2) * (1 - t2) * t2, b2 = 3.0 * (1 - t2) * t2 * t2;
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < kNearlyZero)
        return false;
    const double e1 = (1 - t1) * (1 - t1) * (1 - t1), f1 = t1 * t1 * t1;
    const double e2 = (1 - t2) * (1 - t2) * (1 - t2), f2 = t2 * t2 * t2;
    // What the fixed end points contribute is subtracted first, leaving only the unknown control
    // points.
    const double rx1 = pa.x - e1 * p0.x - f1 * p3.x, ry1 = pa.y - e1 * p0.y - f1 * p3.y;
    const double rx2 = pb.x - e2 * p0.x - f2 * p3.x, ry2 = pb.y - e2 * p0.y - f2 * p3.y;
    c1 = MPoint((rx1 * b2 - rx2 * b1) / det, (ry1 * b2 - ry2 * b1) / det);
    c2 = MPoint((a1 * rx2 - a2 * rx1) / det, (a1 * ry2 - a2 * ry1) / det);
    return true;
}

// The narrower span grows by 1 at both ends d / 2 times, d the difference of the spans: the
// closed form of growing it step by step, so that no range length makes a long loop. Ends past
// the int range stay at its limits.
void balanceGraphRanges(int& xMin, int& xMax, int& yMin, int& yMax)
{
    qint64 x0 = std::min(xMin, -1), x1 = std::max(xMax, 1);
    qint64 y0 = std::min(yMin, -1), y1 = std::max(yMax, 1);
    // Spans are taken in 64 bits because a full int range overflows int. Spans 10 and 3 differ by
    // 7, so 3 steps widen the narrower one to 9.
    const qint64 difference = (x1 - x0) - (y1 - y0);
    const qint64 steps = (difference < 0 ? -difference : difference) / 2;
    if (difference < 0) {
        x0 -= steps;
        x1 += steps;
    } else {
        y0 -= steps;
        y1 += steps;
    }
    const auto clamp = [](qint64 v) {
        return int(std::max<qint64>(std::numeric_limits<int>::min(),
                                    std::min<qint64>(std::numeric_limits<int>::max(), v)));
    };
    xMin = clamp(x0);
    xMax = clamp(x1);
    yMin = clamp(y0);
    yMax = clamp(y1);
}

int solveQuadraticTolerant(double a, double b, double c, double& r1, double& r2)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || std::fabs(a) < kNearlyZero)
        return 0;
    double d = b * b - 4.0 * a * c;
    const double scale = b * b + std::fabs(4.0 * a * c);
    if (!std::isfinite(d))
        return 0;
    // The tolerance scales with the terms that cancel: b^2 = 4 and 4ac = 4.00000000004 give one
    // root. Equality is included so that b = c = 0 yields the root 0.
    if (std::fabs(d) <= 1e-10 * scale) {
        r1 = r2 = -b / (2.0 * a);
        return 1;
    }
    if (d < 0.0)
        return 0;
    const double root = std::sqrt(d);
    r1 = (-b - root) / (2.0 * a);
    r2 = (-b + root) / (2.0 * a);
    // A negative a reverses the order of the two quotients.
    if (r1 > r2)
        std::swap(r1, r2);
    return 2;
}

void fitPieceAlongChord(const MPoint& p0, MVector t0, const MPoint& m, MVector t1, const MPoint& p3,
                        MPoint& c1, MPoint& c2)
{
    const MVector chord(p0, p3);
    const auto dot = [](const MVector& u, const MVector& v) { return u.x * v.x + u.y * v.y; };
    if (dot(t0, chord) < 0)
        t0 = -t0;
    if (dot(t1, chord) < 0)
        t1 = -t1;
    MPoint q0, q3;
    if (fitCubicThroughPoint(p0, t0, m, t1, p3, q0, c1, c2, q3, 0.5))
        return;
    // Control points at the thirds of the chord trace the straight line; m and the tangents no
    // longer count.
    c1 = MPoint(p0.x + chord.x / 3.0, p0.y + chord.y / 3.0);
    c2 = MPoint(p0.x + 2.0 * chord.x / 3.0, p0.y + 2.0 * chord.y / 3.0);
}
