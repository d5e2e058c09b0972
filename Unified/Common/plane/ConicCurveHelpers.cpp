#include "ConicCurveHelpers.h"

#include "MPoint.h"

#include <cmath>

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
    if (d < 0.0 || !std::isfinite(d))
        return 0;
    const double root = std::sqrt(d);
    r1 = (root - b) / (2.0 * a);
    r2 = (-root - b) / (2.0 * a);
    return 2;
}

// Bernstein weights at t1 and t2 give two linear equations in c1 and c2; Cramer's rule.
bool cubicThroughFourPoints(const MPoint& p0, const MPoint& pa, const MPoint& pb,
                            const MPoint& p3, double t1, double t2, MPoint& c1, MPoint& c2)
{
    const double a1 = 3.0 * (1 - t1) * (1 - t1) * t1, b1 = 3.0 * (1 - t1) * t1 * t1;
    const double a2 = 3.0 * (1 - t2) * (1 - t2) * t2, b2 = 3.0 * (1 - t2) * t2 * t2;
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < kNearlyZero)
        return false;
    const double e1 = (1 - t1) * (1 - t1) * (1 - t1), f1 = t1 * t1 * t1;
    const double e2 = (1 - t2) * (1 - t2) * (1 - t2), f2 = t2 * t2 * t2;
    const double rx1 = pa.x - e1 * p0.x - f1 * p3.x, ry1 = pa.y - e1 * p0.y - f1 * p3.y;
    const double rx2 = pb.x - e2 * p0.x - f2 * p3.x, ry2 = pb.y - e2 * p0.y - f2 * p3.y;
    c1 = MPoint((rx1 * b2 - rx2 * b1) / det, (ry1 * b2 - ry2 * b1) / det);
    c2 = MPoint((a1 * rx2 - a2 * rx1) / det, (a1 * ry2 - a2 * ry1) / det);
    return true;
}

void balanceGraphRanges(int& xMin, int& xMax, int& yMin, int& yMax)
{
    if (xMin > -1)
        xMin = -1;
    if (xMax < 1)
        xMax = 1;
    if (yMin > -1)
        yMin = -1;
    if (yMax < 1)
        yMax = 1;
    // Each pass narrows the difference by 2, so the loop ends.
    while (true) {
        const long xSpan = long(xMax) - xMin, ySpan = long(yMax) - yMin;
        if (std::labs(xSpan - ySpan) < 2)
            break;
        if (xSpan < ySpan) {
            --xMin;
            ++xMax;
        } else {
            --yMin;
            ++yMax;
        }
    }
}
