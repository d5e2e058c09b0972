/*
 * Represents a circle by its general conic coefficients and derives centre, radius and squared
 * radius from them on demand. Each derived value is kept with a flag, which const queries may set,
 * so a change of coefficients has to clear the flags. Moving, perturbing and fitting through
 * points all end in setCenterAndRadiusSquared, which rewrites the coefficients and the caches
 * together. Drawing works on the numeric values of the same exact expressions.
 */
#include "MConicCircle.h"

#include "CArchive.h"
#include "ConicAxisCache.h"
#include "MEquation.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MPointElement.h"
#include "MSimpleEllipse.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SimplifiedExpression.h"

M_IMPLEMENT_SERIAL(MConicCircle, "MConicSection", 1)

MConicCircle::MConicCircle()
{
    clearCoefficients();
}

MConicCircle::MConicCircle(const MConicCircle& other) : MConicSection()
{
    assign(other);
}

MConicCircle::~MConicCircle() = default;

MConicCircle& MConicCircle::assign(const MConicCircle& other)
{
    if (this == &other)
        return *this;
    // Flags are copied along with the coefficients, and a value only where its flag is set, since
    // an unflagged value is recomputed before use.
    assignCoefficients(other);
    m_radiusCached = other.m_radiusCached;
    m_radiusSquaredCached = other.m_radiusSquaredCached;
    m_centerCached = other.m_centerCached;
    if (m_radiusCached)
        m_radius = other.m_radius;
    if (m_radiusSquaredCached)
        m_radiusSquared = other.m_radiusSquared;
    if (m_centerCached)
        m_center = other.m_center;
    return *this;
}

void MConicCircle::clearCaches()
{
    // The old expressions remain in place but are not read while their flags are 0.
    m_radiusCached = m_radiusSquaredCached = m_centerCached = 0;
}

void MConicCircle::serialize(CArchive& ar)
{
    MConicSection::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersion();
    // The loaded coefficients replace the ones the cached values came from.
    clearCaches();
}

// A = C, A != 0, r^2 > 0
bool MConicCircle::isValid() const
{
    const MExpression& a = coefficient(CoefA);
    // A = 0 has to be ruled out before the squared radius, whose formula divides by 4 A A.
    if (a.isNotEqual(coefficient(CoefC)) || a.isEqual(MExpression(0)))
        return false;
    double r2 = 0.0;
    // The strict comparison refuses a single point (r^2 = 0) as well as an imaginary circle. An
    // r^2 without a numeric value also fails.
    return radiusSquared().evaluate(r2) && r2 > 0.0;
}

// (-D/(2A), -E/(2A))
MOrderedPair MConicCircle::center() const
{
    if (m_centerCached)
        return m_center;
    // The fallback is not cached, and it looks the same as a real centre at the origin; callers
    // that must tell them apart ask isValid.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression twoA = MExpression(2) * coefficient(CoefA);
    m_center = MOrderedPair(simplified(-coefficient(CoefD) / twoA),
                            simplified(-coefficient(CoefE) / twoA));
    m_centerCached = 1;
    return m_center;
}

// (D D + E E - 4 A F)/(4 A A); a zero A gives a quotient without a value, which isValid refuses.
MExpression MConicCircle::radiusSquared() const
{
    // No validity test may be added here, because isValid calls this method and the two would
    // recurse without end.
    if (m_radiusSquaredCached)
        return m_radiusSquared;
    const MExpression& a = coefficient(CoefA);
    const MExpression& d = coefficient(CoefD);
    const MExpression& e = coefficient(CoefE);
    // x^2 + y^2 - 4x - 6y - 12 = 0 gives (16 + 36 + 48)/4 = 25.
    m_radiusSquared = simplified((d * d + e * e - MExpression(4) * a * coefficient(CoefF)) /
                                 (MExpression(4) * a * a));
    m_radiusSquaredCached = 1;
    return m_radiusSquared;
}

MExpression MConicCircle::radius() const
{
    if (m_radiusCached)
        return m_radius;
    // Validity is not tested here, so area, circumference and the tangent lines check it before
    // they rely on a real radius.
    MExpression root;
    makeSquareRoot(root, radiusSquared());
    m_radius = simplified(root);
    m_radiusCached = 1;
    return m_radius;
}

MEquation MConicCircle::standardFormEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression one(1);
    // A denominator of 1 leaves the squares bare: centre (2, 0) with r^2 = 9 gives (x + -2)^2 +
    // y^2 = 9.
    return MEquation(standardFormPart("x", c.x(), one) + standardFormPart("y", c.y(), one),
                     radiusSquared());
}

MEquation MConicCircle::equation() const
{
    return standardFormEquation();
}

MExpression MConicCircle::eccentricity() const
{
    return MExpression(0);
}

CString MConicCircle::typeName() const
{
    return CString("Circle");
}

MExpression MConicCircle::area() const
{
    if (!isValid())
        return MExpression(0);
    // Using r^2 directly keeps a square root out of the result.
    return simplified(MExpression("pi") * radiusSquared());
}

MExpression MConicCircle::circumference() const
{
    if (!isValid())
        return MExpression(0);
    return simplified(MExpression(2) * MExpression("pi") * radius());
}

// x = h - r (left) or x = h + r
MEquation MConicCircle::verticalTangentLine(bool left) const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression h = center().x();
    // Centre (2, 3) with radius 5 has the vertical tangents x = -3 and x = 7.
    return MEquation(MExpression("x"), simplified(left ? h - radius() : h + radius()));
}

// y = k + r (top) or y = k - r
MEquation MConicCircle::horizontalTangentLine(bool top) const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression k = center().y();
    // The same circle has y = 8 at the top and y = -2 at the bottom.
    return MEquation(MExpression("y"), simplified(top ? k + radius() : k - radius()));
}

CString MConicCircle::centerLocationText() const
{
    if (!isValid())
        return CString("Error 1771");
    const MOrderedPair c = center();
    double h = 0.0, k = 0.0;
    if (!c.x().evaluate(h) || !c.y().evaluate(k))
        return CString("Error 1772");
    // The axis tests come before the signs, so a coordinate that is only rounding away from 0
    // counts as on the axis and not in a quadrant.
    const bool hZero = almostEqual(h, 0.0, 4), kZero = almostEqual(k, 0.0, 4);
    if (hZero && kZero)
        return CString("at the origin");
    if (hZero)
        return CString("on the y-axis");
    if (kZero)
        return CString("on the x-axis");
    if (h > 0 && k > 0)
        return CString("in the first quadrant");
    if (h < 0 && k > 0)
        return CString("in the second quadrant");
    if (h < 0 && k < 0)
        return CString("in the third quadrant");
    // With both axes excluded, h > 0 and k < 0 is the one combination left.
    return CString("in the fourth quadrant");
}

// A = 1, D = -2h, C = 1, E = -2k, F = h h + k k - r^2, then normalised; normalising keeps the
// circle, so the caches stay.
void MConicCircle::setCenterAndRadiusSquared(const MOrderedPair& center,
                                             const MExpression& radiusSquared)
{
    clearCaches();
    const MExpression h = simplified(center.x()), k = simplified(center.y());
    m_center = MOrderedPair(h, k);
    m_radiusSquared = simplified(radiusSquared);
    // The radius flag stays clear, so the next radius() takes the root of the new r^2.
    m_centerCached = m_radiusSquaredCached = 1;
    coefficient(CoefA) = MExpression(1);
    coefficient(CoefD) = simplified(MExpression(-2) * h);
    coefficient(CoefC) = MExpression(1);
    coefficient(CoefE) = simplified(MExpression(-2) * k);
    // Centre (2, 3) and r^2 = 25 give D = -4, E = -6 and F = 4 + 9 - 25 = -12.
    coefficient(CoefF) = simplified(h * h + k * k - m_radiusSquared);
    normalizeCoefficients();
}

// a1 h + b1 k = c1 and a2 h + b2 k = c2 from equal distances to p1 and p2, p1 and p3.
bool MConicCircle::setFromThreePoints(const MOrderedPair& p1, const MOrderedPair& p2,
                                      const MOrderedPair& p3)
{
    // Clearing comes first, so a false return leaves the circle cleared and not with its former
    // shape.
    clearCoefficients();
    clearCaches();
    const MExpression x1 = simplified(p1.x()), y1 = simplified(p1.y());
    const MExpression x2 = simplified(p2.x()), y2 = simplified(p2.y());
    const MExpression x3 = simplified(p3.x()), y3 = simplified(p3.y());
    const MExpression two(2);
    // Subtracting two squared distances cancels h^2 and k^2, which makes the equations linear.
    const MExpression a1 = simplified(two * (x1 - x2)), b1 = simplified(two * (y1 - y2));
    const MExpression c1 = simplified(x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2);
    const MExpression a2 = simplified(two * (x1 - x3)), b2 = simplified(two * (y1 - y3));
    const MExpression c2 = simplified(x1 * x1 + y1 * y1 - x3 * x3 - y3 * y3);
    const MExpression det = simplified(a1 * b2 - a2 * b1);
    // Three points on one line, or two equal points, determine no circle.
    if (det.isEqual(MExpression(0)))
        return false;
    // (0, 0), (2, 0), (0, 2) give det = 16, h = 1, k = 1 and r^2 = 2.
    const MExpression h = simplified((c1 * b2 - c2 * b1) / det);
    const MExpression k = simplified((a1 * c2 - a2 * c1) / det);
    const MExpression r2 = simplified((h - x1) * (h - x1) + (k - y1) * (k - y1));
    setCenterAndRadiusSquared(MOrderedPair(h, k), r2);
    return true;
}

void MConicCircle::translateBy(const MExpression& dx, const MExpression& dy)
{
    // Centre and squared radius are returned by value, so they survive the clearing inside the
    // setter.
    const MOrderedPair c = center();
    setCenterAndRadiusSquared(MOrderedPair(c.x() + dx, c.y() + dy), radiusSquared());
}

void MConicCircle::perturb()
{
    const MOrderedPair c = center();
    MExpression h = c.x(), k = c.y();
    MExpression radiusSq = radiusSquared();
    double r = 0.0;
    radius().evaluate(r);
    const MExpression zero(0);
    // Draws 1 and 2 change the centre only, 3 changes centre and radius, and 4 changes the radius
    // only.
    const int d = randomInt(1, 4);
    bool changed = false;
    if (d <= 3) {
        // 1 negates h, 3 negates k and 2 does both; a zero coordinate is passed over because its
        // negation changes nothing.
        const int f = randomInt(1, 3);
        if (f <= 2 && h.isNotEqual(zero)) {
            h = simplified(-h);
            changed = true;
        }
        if (f >= 2 && k.isNotEqual(zero)) {
            k = simplified(-k);
            changed = true;
        }
        if (percentChance(50) && h.isNotEqual(k)) {
            std::swap(h, k);
            changed = true;
        }
        if (!changed || percentChance(40)) {
            // dy is drawn non-zero when dx is 0, so one draw nearly always does; the bound keeps
            // a generator that keeps answering 0 from looping.
            int dx = 0, dy = 0;
            for (int attempt = 0; attempt < 100 && dx == 0 && dy == 0; ++attempt) {
                dx = randomInt(-2, 2);
                dy = randomInt(-2, 2, dx == 0);
            }
            if (dx == 0 && dy == 0)
                dx = 1;
            h = simplified(h + MExpression(dx));
            k = simplified(k + MExpression(dy));
            changed = true;
        }
    }
    if (d >= 3 || !changed) {
        double newRadius = r;
        // Squaring is skipped for a radius near 1, which it would leave as it is.
        if (percentChance(80) && !almostEqual(r, 1.0, 4)) {
            newRadius = r * r;
        } else if (r > 1.5) {
            // The bound keeps the reduction below the rounded radius, but at least 1: r = 5 gives
            // m = 4, so the new radius lies between 1 and 4.
            const int m = roundToInt(r) - 1 > 1 ? roundToInt(r) - 1 : 1;
            newRadius = r - randomInt(1, m);
        } else {
            newRadius = r + randomInt(1, 2);
        }
        // Rounding makes the new radius a whole number, and r^2 its exact square.
        const MExpression rounded(roundToInt(newRadius));
        radiusSq = simplified(rounded * rounded);
    }
    if (d == 4) {
        h = c.x();
        k = c.y();
    }
    setCenterAndRadiusSquared(MOrderedPair(h, k), radiusSq);
}

bool MConicCircle::numericShape(double& h, double& k, double& r) const
{
    const MOrderedPair c = center();
    // Evaluation stops at the first failure, so the outputs hold a full shape only after true.
    // Validity is a separate question that the drawing methods ask first.
    return c.x().evaluate(h) && c.y().evaluate(k) && radius().evaluate(r);
}

bool MConicCircle::fitsOnSquareGraph(int n) const
{
    double h, k, r;
    if (!numericShape(h, k, r))
        return false;
    // One unit of margin is kept around the circle: centre (2, 3) with radius 5 reaches y = 9, so
    // it fits for n = 9 but not for 8.
    const double m = r + 1;
    return h - m >= -n && h + m <= n && k - m >= -n && k + m <= n;
}

MShape* MConicCircle::drawOnGraph(MGeometryGraph* graph)
{
    double h, k, r;
    if (!graph || !isValid() || !numericShape(h, k, r))
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    // The circle may touch the edge but not cross it. Testing the negated whole also refuses NaN,
    // for which every comparison is false.
    if (!(xMin <= h - r && h + r <= xMax && yMin <= k - r && k + r <= yMax))
        return nullptr;
    // The ellipse receives full widths, hence twice the radius.
    MSimpleEllipse* circle = new MSimpleEllipse(MPoint(h, k), 2.0 * r, 2.0 * r, CString());
    circle->style().setColor(0xff0000, 255);
    circle->style().setWidth(20);
    MShape* group = new MShape(circle, nullptr);
    graph->addGraphElement(group);
    return group;
}

MGeometryGraph* MConicCircle::makeFittingGraph(double size)
{
    double h, k, r;
    if (!isValid() || !numericShape(h, k, r))
        return nullptr;
    // Centre (2, 3) with radius 5 asks for x from -4 to 8 and y from -3 to 9.
    return makeGraphAround(h - (r + 1), h + r + 1, k - (r + 1), k + r + 1, size);
}

MPointElement* MConicCircle::plotCenter(MGeometryGraph* graph, int colour)
{
    double h, k, r;
    // The radius is evaluated only as a condition: without a full numeric shape no dot is plotted.
    // Unlike drawOnGraph, the plane's ranges are not consulted here.
    if (!graph || !isValid() || !numericShape(h, k, r))
        return nullptr;
    MPointElement* dot = graph->addPointElement(MPoint(h, k));
    if (dot)
        dot->style().setColor(colour, 255);
    return dot;
}
