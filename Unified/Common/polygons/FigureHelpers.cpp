#include "FigureHelpers.h"

#include "Angles.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MSquare.h"
#include "PlaneFigureHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const double kPi = 3.141592653589793;
const double kTangentStep = 0.002;
const double kTangentTolerance = 0.01;
const int kQuadrilateralAttempts = 100;
// Sets of four lengths randomQuadrilateral tries; lengths that make a quadrilateral at all fail
// 100 attempts only by rare bad luck.
const int kQuadrilateralLengthDraws = 100;

// The remainder of a whole double by a whole modulus, as std::fmod gives it. fmod divides bit by
// bit, which is slow for large numbers; below 2^63 both are exact integers and the integer
// remainder is the same number.
double wholeRemainder(double whole, double m)
{
    const double limit = 9223372036854775808.0; // 2^63
    if (std::fabs(whole) < limit && m >= 1 && m < limit && std::trunc(m) == m && whole != 0)
        return double(qint64(whole) % qint64(m));
    return std::fmod(whole, m);
}

// x mod m for the magnitude of a whole double.
double wholeMod(double x, double m)
{
    return wholeRemainder(std::fabs(std::trunc(x)), m);
}

} // namespace

double regularPolygonInteriorAngle(int n)
{
    return n > 2 ? (n - 2) * 180.0 / n : 0;
}

double polygonAngleSum(int n)
{
    return n > 2 ? (n - 2) * 180.0 : 0;
}

double regularPolygonApothem(int n, double side)
{
    return std::tan((90 - 180.0 / n) * kPi / 180) * side * 0.5;
}

bool isTriangle(double a, double b, double c)
{
    return a < b + c && b < c + a && c < b + a;
}

double normalizeDegreesSigned(double degrees)
{
    const double result = normalizeDegrees(degrees);
    return result > 180 ? result - 360 : result;
}

void orderAngleRange(double& start, double& end)
{
    start = normalizeDegreesSigned(start);
    end = normalizeDegreesSigned(end);
    if (end < start)
        end += 360;
}

void pythagoreanTripleNearRatio(double ratio, int* shortLeg, int* longLeg, int* hypotenuse,
                                int maxHypotenuse)
{
    double d = std::fabs(ratio);
    if (d < 1)
        d = 1 / d;
    int best = 0;
    double bestDistance = std::fabs(4.0 / 3.0 - d);
    for (int i = 0; i < kPythagoreanTripleCount; ++i) {
        const int* row = kPythagoreanTriples[i];
        if (maxHypotenuse >= 5 && row[2] > maxHypotenuse)
            continue;
        const double distance = std::fabs(double(row[1]) / row[0] - d);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const int* row = kPythagoreanTriples[best];
    int factor = 1;
    const int q = maxHypotenuse / row[2];
    if (maxHypotenuse > 5 && q > 1)
        factor = threadRand() % q + 1;
    if (shortLeg)
        *shortLeg = factor * row[0];
    if (longLeg)
        *longLeg = factor * row[1];
    if (hypotenuse)
        *hypotenuse = factor * row[2];
}

MSquare* randomSquare(int minSide, int maxSide, int step, CString name)
{
    step = std::max(step, 1);
    return new MSquare(double(randomSideMultiple(step, minSide / step, maxSide / step)), name);
}

MPolygon* quadrilateralFromSides(double a, double b, double c, double d, CString name)
{
    const double sum = a + b + c + d;
    if (a > sum - a || b > sum - b || c > sum - c || d > sum - d)
        return nullptr;
    auto polygon = std::make_unique<MPolygon>(name);
    for (int attempt = 0; attempt < kQuadrilateralAttempts; ++attempt) {
        polygon->removeAllSides();
        const MPoint first(0, 0);
        const MPoint second(0, a);
        // A clockwise turn of 10 to 170 degrees from the direction of side 1.
        const double turn = threadRand() % 161 - 170;
        const MVector along = MVector(0, a).rotated(turn).normalized() * b;
        const MPoint third = second + along;
        MPoint p1;
        MPoint p2;
        const int count = circleIntersections(third.x, third.y, c, 0, 0, d, &p1, &p2);
        if (count == 0)
            continue;
        MPoint fourth = p1;
        if (count == 2) {
            // Keep the fourth vertex out of the upper left, where it would fold over side 1.
            const bool p1UpperLeft = p1.x < 0 && p1.y > 0;
            const bool p2UpperLeft = p2.x < 0 && p2.y > 0;
            if (p1UpperLeft)
                fourth = p2;
            else if (p2UpperLeft)
                fourth = p1;
            else
                fourth = threadRand() % 100 < 50 ? p1 : p2;
        }
        polygon->addVertex(first);
        polygon->addVertex(second);
        polygon->addVertex(third);
        polygon->addVertex(fourth);
        if (polygon->crossesItself())
            continue;
        if (!polygon->hasExtremeAngle(15, 15))
            return polygon.release();
    }
    return nullptr;
}

MPolygon* randomQuadrilateral(int minSide, int maxSide, int step, CString name)
{
    step = std::max(step, 1);
    const int lo = minSide / step;
    const int hi = maxSide / step;
    for (int draw = 0; draw < kQuadrilateralLengthDraws; ++draw) {
        const int a = randomSideMultiple(step, lo, hi);
        const int b = randomSideMultiple(step, lo, hi);
        const int c = randomSideMultiple(step, lo, hi);
        const int d = randomSideMultiple(step, lo, hi);
        if (MPolygon* polygon = quadrilateralFromSides(a, b, c, d, name))
            return polygon;
    }
    return nullptr;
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

// n = trunc x (32 bits); p = |(17 n) & n| mod 19; q = |(19 n) ^ n| mod 17; r = |trunc 5x^2| mod 13;
// s = |trunc x^3| mod 17; g = min(max(p, q), max(r, s)); h = |trunc x (x + g)| mod 51;
// L = trunc(ln(e^h + |101 x|) (3x + 1559) + g); result (|L| mod 7001) / 7000.
double pseudoRandomFraction(double x)
{
    if (!std::isfinite(x))
        return 0;
    // A truncation beyond 32 bits wraps round, as the 32-bit arithmetic below would.
    const quint32 bits = quint32(qint64(wholeRemainder(std::trunc(x), 4294967296.0)));
    const qint64 p = std::llabs(qint64(qint32((bits * 17u) & bits))) % 19;
    const qint64 q = std::llabs(qint64(qint32((bits * 19u) ^ bits))) % 17;
    const double r = wholeMod(2 * x * x + 3 * x * x, 13);
    const double s = wholeMod(x * x * x, 17);
    const double g = std::min(double(std::max(p, q)), std::max(r, s));
    const double h = wholeMod(x * (x + g), 51);
    const double l = std::trunc(std::log(std::exp(h) + std::fabs(101 * x)) * (3 * x + 1559) + g);
    const double result = wholeMod(l, 7001) / 7000.0;
    return std::isfinite(result) ? result : 0;
}

MMathList makeExpressionWithUnit(MExpression value, CString unit)
{
    MMathList list{MMathObject(value)};
    if (!unit.isEmpty())
        list.append(MMathObject(" " + unit));
    return list;
}

void rotateMathListsLeft(MMathList& p, MMathList& q, MMathList& r)
{
    MMathList old = p;
    p = q;
    q = r;
    r = old;
}

void rotateMathListsRight(MMathList& p, MMathList& q, MMathList& r)
{
    MMathList old = p;
    p = r;
    r = q;
    q = old;
}
