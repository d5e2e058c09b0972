/*
 * Derives the vertex, vertex form and opening direction of an axis-parallel parabola from its
 * coefficients, and draws it on a plane. isVertical chooses between twin formulas in which x and
 * y, A and C, and D and E change places. The vertex is worked out afresh on each call, first as
 * expressions and then through numericVertex as finite numbers, which the fitting and drawing
 * methods require before going on. Drawing finds where the curve meets the edge it opens towards,
 * clips that range to the plane and fits a single cubic to it.
 */
#include "MParabola.h"

#include "CArchive.h"
#include "ConicCurveHelpers.h"
#include "MBezierFigure.h"
#include "MEquation.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MOrderedPair.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MParabola, "MConicSection", 1)

MParabola::MParabola()
{
    clearCoefficients();
}

MParabola::~MParabola() = default;

void MParabola::serialize(CArchive& ar)
{
    // The base data comes first and the version after it, in both directions; reading in another
    // order would misplace everything that follows.
    MConicSection::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1);
    } else {
        qint32 version = 0;
        ar >> version;
        if (version > 1)
            throwLoadingFutureVersion();
    }
}

bool MParabola::isValid() const
{
    const MExpression zero(0);
    // Looks at the squared terms only. A zero E or D, which the formulas below divide by, is left
    // to the numeric checks in numericVertex and the isfinite tests.
    return coefficient(CoefA).isNotEqual(zero) || coefficient(CoefC).isNotEqual(zero);
}

bool MParabola::isVertical() const
{
    const MExpression zero(0);
    return coefficient(CoefC).isEqual(zero) && coefficient(CoefA).isNotEqual(zero);
}

namespace {
// -p/q > 0, with false for p = 0, q = 0 or no numeric value.
bool negatedQuotientPositive(const MExpression& p, const MExpression& q)
{
    const MExpression zero(0);
    if (p.isEqual(zero) || q.isEqual(zero))
        return false;
    MExpression ratio = -p / q;
    double value = 0.0;
    return ratio.evaluate(value) && value > 0.0;
}
} // namespace

bool MParabola::opensUp() const
{
    // -A/E is the leading factor of y = a(x - h)^2 + k. For x^2 - 4x - 2y + 10 = 0 it is -1 / -2 =
    // 1/2, so the curve opens up. False covers a horizontal parabola too, so callers ask
    // isVertical() first.
    return negatedQuotientPositive(coefficient(CoefA), coefficient(CoefE));
}

bool MParabola::opensRight() const
{
    return negatedQuotientPositive(coefficient(CoefC), coefficient(CoefD));
}

// vertical: h = -D/(2A), k = -F/E + D D/(4 A E); horizontal: h = -F/D + E E/(4 D C),
// k = -E/(2C)
MOrderedPair MParabola::vertex() const
{
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression& a = coefficient(CoefA);
    const MExpression& c = coefficient(CoefC);
    const MExpression& d = coefficient(CoefD);
    const MExpression& e = coefficient(CoefE);
    const MExpression& f = coefficient(CoefF);
    MExpression h, k;
    if (isVertical()) {
        // For x^2 - 4x - 2y + 10 = 0, h = 4/2 = 2 and k = 5 + 16 / -8 = 3.
        h = -d / (MExpression(2) * a);
        k = -f / e + d * d / (MExpression(4) * a * e);
    } else {
        h = -f / d + e * e / (MExpression(4) * d * c);
        k = -e / (MExpression(2) * c);
    }
    h.simplify(kSimplifyExpand);
    k.simplify(kSimplifyExpand);
    return MOrderedPair(h, k);
}

bool MParabola::numericVertex(double& vx, double& vy) const
{
    const MOrderedPair v = vertex();
    return v.x().evaluate(vx) && v.y().evaluate(vy) && std::isfinite(vx) && std::isfinite(vy);
}

// y = a(x - h)^2 + k with a = -A/E, or x = a(y - k)^2 + h with a = -C/D
MEquation MParabola::vertexFormEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = isVertical();
    const MOrderedPair v = vertex();
    const MExpression zero(0);
    const MExpression left(vertical ? "y" : "x");
    const MExpression variable(vertical ? "x" : "y");
    // shift goes inside the square and offset is added outside it, so the two coordinates of the
    // vertex trade roles with the orientation.
    const MExpression& shift = vertical ? v.x() : v.y();
    const MExpression& offset = vertical ? v.y() : v.x();
    MExpression a = vertical ? -coefficient(CoefA) / coefficient(CoefE)
                             : -coefficient(CoefC) / coefficient(CoefD);
    a.simplify(kSimplifyExpand);
    MExpression u = variable - shift;
    u.simplify(kSimplifyDivideOut);
    // The power is built by hand so that it stays a square and is not multiplied out: the example
    // above reads y = 1/2 (x - 2)^2 + 3.
    MExpression square(MExpression::Power, new MExpression(u), new MExpression(2));
    MExpression right = a.isNotEqual(MExpression(1)) ? a * square : square;
    // With no shift the square is that of a bare variable, so the term can be tidied without
    // losing the vertex form.
    if (shift.isEqual(zero)) {
        right.simplify(kSimplifyDivideOut);
        right.separateCoefficients(0);
    }
    if (offset.isNotEqual(zero))
        right = right + offset;
    return MEquation(left, right);
}

MEquation MParabola::equation() const
{
    return vertexFormEquation();
}

MExpression MParabola::eccentricity() const
{
    return MExpression(1);
}

CString MParabola::typeName() const
{
    return CString("Parabola");
}

double MParabola::yAtX(double x) const
{
    // Solves the equation for y with C taken as 0, so it suits a vertical parabola. A zero E gives
    // a result that is not finite, which callers test for.
    return -(numericCoefficient(CoefA) * x * x + numericCoefficient(CoefD) * x +
             numericCoefficient(CoefF)) /
           numericCoefficient(CoefE);
}

double MParabola::xAtY(double y) const
{
    return -(numericCoefficient(CoefC) * y * y + numericCoefficient(CoefE) * y +
             numericCoefficient(CoefF)) /
           numericCoefficient(CoefD);
}

int MParabola::solveForX(double y, double& x1, double& x2) const
{
    if (!isValid())
        return 0;
    // y folds into the constant: at y = 5, x^2 - 4x - 2y + 10 = 0 becomes x^2 - 4x = 0, with roots
    // 0 and 4.
    return solveQuadraticReal(numericCoefficient(CoefA), numericCoefficient(CoefD),
                              numericCoefficient(CoefE) * y + numericCoefficient(CoefF), x1, x2);
}

int MParabola::solveForY(double x, double& y1, double& y2) const
{
    if (!isValid())
        return 0;
    return solveQuadraticReal(numericCoefficient(CoefC), numericCoefficient(CoefE),
                              numericCoefficient(CoefD) * x + numericCoefficient(CoefF), y1, y2);
}

// p: the coordinate along the axis of the curve points 2 units either side of it (a 2^2 = 4a).
bool MParabola::fitsOnSquareGraph(int n) const
{
    double vx = 0.0, vy = 0.0;
    if (!isValid() || !numericVertex(vx, vy))
        return false;
    // A vertex on the border is accepted here.
    if (vx < -n || vx > n || vy < -n || vy > n)
        return false;
    double p = 0.0;
    if (isVertical()) {
        if (vx + 2 > n || vx - 2 < -n)
            return false;
        // With vertex (2, 3) and a = 1/2, p is 3 + 2 = 5, so n = 5 fits and n = 4 does not. A NaN
        // fails the final comparison.
        p = vy + 4.0 * (-numericCoefficient(CoefA) / numericCoefficient(CoefE));
    } else {
        if (vy + 2 > n || vy - 2 < -n)
            return false;
        p = vx + 4.0 * (-numericCoefficient(CoefC) / numericCoefficient(CoefD));
    }
    return p >= -n && p <= n;
}

MGeometryGraph* MParabola::makeFittingGraph(double size)
{
    double vx = 0.0, vy = 0.0;
    if (!isValid() || !numericVertex(vx, vy))
        return nullptr;
    double xMin, xMax, yMin, yMax;
    if (isVertical()) {
        // Vertex (2, 3) with a = 1/2 gives x from 0 to 4; the curve is at 5 there, so y runs from
        // 2 to 6, one unit spare at each end.
        xMin = floorToInt(vx - 2);
        xMax = ceilToInt(vx + 2);
        const double edge = yAtX(xMin);
        // Tested before the rounding below, because a value that is not finite has no int to
        // become.
        if (!std::isfinite(edge))
            return nullptr;
        if (opensUp()) {
            yMax = ceilToInt(edge) + 1;
            yMin = floorToInt(vy - 1);
        } else {
            yMin = floorToInt(edge) - 1;
            yMax = ceilToInt(vy + 1);
        }
    } else {
        yMin = floorToInt(vy - 2);
        yMax = ceilToInt(vy + 2);
        const double edge = xAtY(yMax);
        if (!std::isfinite(edge))
            return nullptr;
        if (opensRight()) {
            xMax = ceilToInt(edge) + 1;
            xMin = floorToInt(vx - 1);
        } else {
            xMin = floorToInt(edge) - 1;
            xMax = ceilToInt(vx + 1);
        }
    }
    return makeGraphAround(xMin, xMax, yMin, yMax, size);
}

// One cubic through the points at 0, 0.35, 0.65 and 1 of the parameter range is the exact arc,
// the parabola being quadratic in its parameter.
MShape* MParabola::drawOnGraph(MGeometryGraph* graph)
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    double vx = 0.0, vy = 0.0;
    if (!numericVertex(vx, vy))
        return nullptr;
    if (vx < xMin || vx > xMax || vy < yMin || vy > yMax)
        return nullptr;
    const bool vertical = isVertical();
    double q1 = 0.0, q2 = 0.0;
    int roots = 0;
    if (vertical)
        roots = solveForX(opensUp() ? yMax : yMin, q1, q2);
    else
        roots = solveForY(opensRight() ? xMax : xMin, q1, q2);
    // A valid parabola with its vertex on the plane meets the edge it opens towards; rounding
    // alone can lose the touching root.
    if (roots == 0)
        q1 = q2 = vertical ? vx : vy;
    // The clipping below takes q1 as the lower end, so the pair is put in order first.
    if (q1 > q2)
        std::swap(q1, q2);
    // A curve that leaves through a side before reaching the far edge is cut at that side.
    q1 = std::max(q1, double(vertical ? xMin : yMin));
    q2 = std::min(q2, double(vertical ? xMax : yMax));
    // The weights must match the 0.35 and 0.65 given to cubicThroughFourPoints: a range from 0 to
    // 10 is sampled at 0, 3.5, 6.5 and 10.
    const double params[4] = {q1, 0.65 * q1 + 0.35 * q2, 0.35 * q1 + 0.65 * q2, q2};
    MPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] =
            vertical ? MPoint(params[i], yAtX(params[i])) : MPoint(xAtY(params[i]), params[i]);
    for (const MPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return nullptr;
    }
    MPoint c1, c2;
    if (!cubicThroughFourPoints(points[0], points[1], points[2], points[3], 0.35, 0.65, c1, c2))
        return nullptr;
    // Allocated after the last early return, so the plain pointer cannot leak on a refusal.
    MBezierFigure* figure = new MBezierFigure(CString("Parabola"));
    figure->addCurve(points[0], c1, c2, points[3]);
    // The curve is in graph units up to here; arrows and style are applied to the converted
    // figure.
    graph->scaleToDrawingUnits(*figure);
    figure->addArrows(1.0);
    figure->style().setColor(0xff0000, 255);
    figure->style().setWidth(20);
    figure->propagateStyle();
    graph->addElement(figure);
    return figure;
}
