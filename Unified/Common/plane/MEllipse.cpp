/*
 * Derives the shape of an axis-parallel ellipse from the conic coefficients and draws it. The
 * centre, denominators, semi-axes and focal distance are computed on first request and kept in
 * m_cache, each building on the earlier ones. isValid has to hold before the derived lengths mean
 * anything; the equation, eccentricity and numericShape check it themselves. Fitting and drawing
 * work on the doubles from numericShape.
 */
#include "MEllipse.h"

#include "CArchive.h"
#include "ExpressionNumericHelpers.h"
#include "MEquation.h"
#include "MGeometryGraph.h"
#include "MOrderedPair.h"
#include "MSimpleEllipse.h"

M_IMPLEMENT_SERIAL(MEllipse, "MConicSection", 1)

MEllipse::MEllipse()
{
    clearCoefficients();
}

MEllipse::~MEllipse() = default;

void MEllipse::serialize(CArchive& ar)
{
    serializeCentredConic(*this, m_cache, ar);
}

// The zero test comes first because xDenominator divides by A A C. With A and C of the same sign,
// P and Q have the same sign too, as P/Q = C/A, so testing P alone is enough. A = C passes, so a
// circle counts as valid.
bool MEllipse::isValid() const
{
    const MExpression zero(0);
    const MExpression& a = coefficient(CoefA);
    const MExpression& c = coefficient(CoefC);
    if (a.isEqual(zero) || c.isEqual(zero))
        return false;
    double av = 0.0, cv = 0.0;
    if (!a.evaluate(av) || !c.evaluate(cv) || !sameSignOfExpressions(a, c))
        return false;
    double p = 0.0;
    return xDenominator().evaluate(p) && p > 0.0;
}

// Strictly wider than high: equal denominators give false, and the y-axis formulas are then used.
// A and C must not be 0, as both denominators divide by them.
bool MEllipse::isHorizontal() const
{
    double p = 0.0, q = 0.0;
    return xDenominator().evaluate(p) && yDenominator().evaluate(q) && q < p;
}

MOrderedPair MEllipse::center() const
{
    if (m_cache.has(ConicAxisCache::Centre))
        return m_cache.centre;
    // The origin returned here is not cached and looks like a real centre, so callers have to ask
    // isValid to tell the two apart.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    m_cache.centre = centredConicCentre(*this);
    m_cache.cached[ConicAxisCache::Centre] = 1;
    return m_cache.centre;
}

// P = N/(4 A A C)
MExpression MEllipse::xDenominator() const
{
    if (m_cache.has(ConicAxisCache::XDenominator))
        return m_cache.xDenominator;
    const MExpression& a = coefficient(CoefA);
    return m_cache.store(ConicAxisCache::XDenominator,
                         centredConicNumerator(*this) /
                             (MExpression(4) * a * a * coefficient(CoefC)));
}

// Q = N/(4 A C C)
MExpression MEllipse::yDenominator() const
{
    if (m_cache.has(ConicAxisCache::YDenominator))
        return m_cache.yDenominator;
    const MExpression& c = coefficient(CoefC);
    return m_cache.store(ConicAxisCache::YDenominator,
                         centredConicNumerator(*this) /
                             (MExpression(4) * coefficient(CoefA) * c * c));
}

// Does not check validity itself; only for a valid ellipse is P known to be positive under the
// root.
MExpression MEllipse::xSemiAxis() const
{
    if (m_cache.has(ConicAxisCache::XSemiAxis))
        return m_cache.xSemiAxis;
    MExpression root;
    makeSquareRoot(root, xDenominator());
    return m_cache.store(ConicAxisCache::XSemiAxis, root);
}

MExpression MEllipse::ySemiAxis() const
{
    if (m_cache.has(ConicAxisCache::YSemiAxis))
        return m_cache.ySemiAxis;
    MExpression root;
    makeSquareRoot(root, yDenominator());
    return m_cache.store(ConicAxisCache::YSemiAxis, root);
}

MExpression MEllipse::focalDistance() const
{
    if (m_cache.has(ConicAxisCache::FocalDistance))
        return m_cache.focalDistance;
    MExpression root;
    // Subtracting the smaller denominator from the larger keeps the radicand from going negative:
    // 9 and 4 give the square root of 5, and a circle gives 0.
    makeSquareRoot(root, isHorizontal() ? xDenominator() - yDenominator()
                                        : yDenominator() - xDenominator());
    return m_cache.store(ConicAxisCache::FocalDistance, root);
}

// (x - h)^2/P + (y - k)^2/Q = 1
MEquation MEllipse::standardFormEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    return MEquation(standardFormPart("x", c.x(), xDenominator()) +
                         standardFormPart("y", c.y(), yDenominator()),
                     MExpression(1));
}

MEquation MEllipse::equation() const
{
    return standardFormEquation();
}

MExpression MEllipse::eccentricity() const
{
    // A real ellipse has an eccentricity from 0 up to but not including 1, so -1 cannot be
    // mistaken for one. With denominators 9 and 4 the result is the square root of 5 over 3.
    if (!isValid())
        return -MExpression(1);
    MExpression e = focalDistance() / (isHorizontal() ? xSemiAxis() : ySemiAxis());
    e.simplify(kSimplifyExpand);
    return e;
}

CString MEllipse::typeName() const
{
    return CString("Ellipse");
}

// The outputs may be used only after true: an invalid ellipse returns before setting any of them,
// and the chain stops at the first value that is not a number.
bool MEllipse::numericShape(double& h, double& k, double& a, double& b) const
{
    if (!isValid())
        return false;
    const MOrderedPair c = center();
    return c.x().evaluate(h) && c.y().evaluate(k) && xSemiAxis().evaluate(a) &&
           ySemiAxis().evaluate(b);
}

// The ellipse with a margin of 1 inside -n..n, ends inclusive.
bool MEllipse::fitsOnSquareGraph(int n) const
{
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return false;
    // With centre 0 and semi-axes 3 and 2, n = 4 fits exactly, while n = 3 fails for lack of the
    // margin.
    const double a1 = a + 1, b1 = b + 1;
    return h - a1 >= -n && h + a1 <= n && k - b1 >= -n && k + b1 <= n;
}

MGeometryGraph* MEllipse::makeFittingGraph(double size)
{
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return nullptr;
    // Uses the same margin of 1 as fitsOnSquareGraph; semi-axes 3 and 2 around the origin ask for
    // -4..4 by -3..3.
    return makeGraphAround(h - (a + 1), h + a + 1, k - (b + 1), k + b + 1, size);
}

MShape* MEllipse::drawOnGraph(MGeometryGraph* graph)
{
    if (!graph)
        return nullptr;
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    // No margin is needed here, so the curve may touch the edge. The test precedes the
    // allocations, so a refusal leaves the graph unchanged and makes makeGraph return null.
    if (!(xMax >= h + a && xMin <= h - a && yMax >= k + b && yMin <= k - b))
        return nullptr;
    // The full height 2b is passed before the full width 2a.
    MSimpleEllipse* ellipse = new MSimpleEllipse(MPoint(h, k), 2.0 * b, 2.0 * a, CString());
    ellipse->style().setColor(0xff0000, 255);
    ellipse->style().setWidth(20);
    MShape* group = new MShape(ellipse, nullptr);
    graph->addGraphElement(group);
    return group;
}
