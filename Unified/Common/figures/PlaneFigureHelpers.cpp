#include "PlaneFigureHelpers.h"

#include "MExpression.h"
#include "MGeometryElement.h"
#include "MNumber.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "NumericHelpers.h"

#include <QtGlobal>

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

// The value to the nearest thousandth as a decimal leaf; kept as it is without a value.
void approximateToThousandths(MExpression& x)
{
    double value = 0;
    if (!x.evaluate(value))
        return;
    x = MExpression(MNumber(roundToFraction(value, 1000)));
}

} // namespace

double angleArcRadius(double degrees)
{
    const double radius = 36000.0 / (kPi * degrees);
    if (!(radius >= 170))
        return 170; // also NaN and the negative radius of a negative angle
    if (radius > 600)
        return 600;
    return radius;
}

bool boundsOverlap(const MGeometryElement* a, const MGeometryElement* b, int margin, bool withPen)
{
    if (!a || !b)
        return false;
    int aMinX = 0, aMaxX = 0, aMinY = 0, aMaxY = 0;
    int bMinX = 0, bMaxX = 0, bMinY = 0, bMaxY = 0;
    if (!a->bounds(0, 0, aMinX, aMaxX, aMinY, aMaxY, withPen) ||
        !b->bounds(0, 0, bMinX, bMaxX, bMinY, bMaxY, withPen))
        return false;
    // 64-bit, so a margin near the int limits cannot wrap.
    const qint64 m = margin;
    return qint64(aMinX) - m <= qint64(bMaxX) + m && qint64(bMinX) - m <= qint64(aMaxX) + m &&
           qint64(aMinY) - m <= qint64(bMaxY) + m && qint64(bMinY) - m <= qint64(aMaxY) + m;
}

// theta = direction of B - A, g = acos((d^2 + r1^2 - r2^2) / (2 d r1)); the points lie at
// A + r1 (unit at theta + g) and A + r1 (unit at theta - g).
int circleIntersections(double ax, double ay, double r1, double bx, double by, double r2,
                        MPoint* p1, MPoint* p2)
{
    if (!std::isfinite(ax + ay + r1 + bx + by + r2))
        return 0; // the clamp below would turn a NaN into a tangent
    const MVector between(bx - ax, by - ay);
    const double d = between.length();
    if (d < std::fabs(r1 - r2) || d > r1 + r2)
        return 0;
    if (MVector(ax, ay).isEqual(MVector(bx, by)) && almostEqual(r1, r2, 4))
        return 0;
    if (r1 == 0) {
        // A's point circle lies on the other circle (d = r2): the angle g is undefined, the
        // meeting point is A itself.
        if (p1)
            *p1 = MPoint(ax, ay);
        if (p2)
            *p2 = MPoint(ax, ay);
        return 1;
    }
    const double theta = between.angle();
    // Tangent circles can put the cosine a rounding error past 1.
    const double cosine = qBound(-1.0, (d * d + r1 * r1 - r2 * r2) / (2 * d * r1), 1.0);
    const double g = std::acos(cosine) * 180.0 / kPi;
    const MVector first = MVector(theta + g) * r1;
    const MVector second = first.rotated(-2 * g);
    const MPoint a(ax, ay);
    const MPoint q1 = a + first;
    const MPoint q2 = a + second;
    if (p1)
        *p1 = q1;
    if (p2)
        *p2 = q2;
    return MVector(q1.x, q1.y).isEqual(MVector(q2.x, q2.y)) ? 1 : 2;
}

MShape makeAngleShape(double degrees, double rayLength, CString name)
{
    MShape shape(name.text());
    const MPoint origin(0, 0);
    const MVector start(rayLength, 0);
    shape.addElement(
        new MSimpleLineSegment(origin, MPoint(start.x, start.y), name + " Angle Start Ray"));
    const MVector end = start.rotated(degrees);
    shape.addElement(new MSimpleLineSegment(origin, MPoint(end.x, end.y), name + " Angle End Ray"));
    return shape;
}

CString angleKindName(int degrees)
{
    if (degrees >= 1 && degrees <= 89)
        return CString("acute");
    if (degrees == 90)
        return CString("right");
    if (degrees >= 91 && degrees <= 179)
        return CString("obtuse");
    if (degrees == 180)
        return CString("straight");
    return CString("Error 773");
}

MExpression distanceExpression(const MOrderedPair& p, const MOrderedPair& q)
{
    const MExpression dx = q.x() - p.x();
    const MExpression dy = q.y() - p.y();
    MExpression root;
    makeSquareRoot(root, (dx ^ MExpression(2)) + (dy ^ MExpression(2)));
    return root;
}

void prepareCoordinatePair(MExpression& x, MExpression& y, bool approximateRootX,
                           bool approximateAlways, bool mixedNumbers)
{
    x.simplify(kSimplifyExpand);
    y.simplify(kSimplifyExpand);
    MExpression root;
    if (approximateAlways || (approximateRootX && x.findKind(MExpression::Root, root, false))) {
        approximateToThousandths(x);
        approximateToThousandths(y);
    }
    if (mixedNumbers) {
        x.randomMixedNumbers(100);
        y.randomMixedNumbers(100);
    }
}
