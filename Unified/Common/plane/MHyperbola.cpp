/*
 * Turns the coefficients of A x^2 + C y^2 + D x + E y + F = 0 into the geometry of a hyperbola and
 * draws it. The exact side works in expressions: the sign of one numerator settles the
 * orientation, and denominators, axes and focal distance build on it. These results sit in a
 * mutable cache that const methods fill, so a change of coefficients must clear it before the next
 * query. The drawing side takes plain numbers from numericShape, cuts each branch where it leaves
 * the plane and halves it into pieces fitted with cubics.
 */
#include "MHyperbola.h"

#include "CArchive.h"
#include "ConicCurveHelpers.h"
#include "ExpressionNumericHelpers.h"
#include "MBezierFigure.h"
#include "MEquation.h"
#include "MGeometryGraph.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MHyperbola, "MConicSection", 1)

namespace {
// 1024 pieces to a half branch is far finer than any plane shows.
const int kMaxPieceLimit = 1024;
} // namespace

MHyperbola::MHyperbola()
{
    clearCoefficients();
}

MHyperbola::~MHyperbola() = default;

void MHyperbola::serialize(CArchive& ar)
{
    serializeCentredConic(*this, m_cache, ar);
}

// A != 0, C != 0, A and C of opposite signs, N (or the cached P, 0 exactly when N is) a number
// not almost 0.
bool MHyperbola::isValid() const
{
    const MExpression zero(0);
    const MExpression& a = coefficient(CoefA);
    const MExpression& c = coefficient(CoefC);
    if (a.isEqual(zero) || c.isEqual(zero))
        return false;
    if (sameSignOfExpressions(a, c))
        return false;
    // Reads the cached field directly. Calling xDenominator() with nothing cached would go round
    // in a circle, because it asks isHorizontal(), which asks isValid(). N = 0 has to be refused
    // because the curve is then two crossing lines.
    const MExpression n = m_cache.has(ConicAxisCache::XDenominator) ? m_cache.xDenominator
                                                                    : centredConicNumerator(*this);
    double value = 0.0;
    return n.evaluate(value) && !almostEqual(value, 0.0, 4);
}

bool MHyperbola::isHorizontal() const
{
    if (!isValid())
        return false;
    const MExpression& a = coefficient(CoefA);
    // 4 A A is positive, so the sign is that of N/C. For 4x^2 - 9y^2 - 36 = 0, N is -5184 and the
    // quotient -5184 / -576 = 9, so the branches open sideways; with +36 as the constant it is -9
    // and they open up and down.
    MExpression x = centredConicNumerator(*this) / (MExpression(4) * a * a * coefficient(CoefC));
    double value = 0.0;
    return x.evaluate(value) && value > 0.0;
}

MOrderedPair MHyperbola::center() const
{
    if (m_cache.has(ConicAxisCache::Centre))
        return m_cache.centre;
    // The (0, 0) given for an invalid hyperbola is not cached, so it cannot pass for a real centre
    // later.
    if (!isValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    m_cache.centre = centredConicCentre(*this);
    m_cache.cached[ConicAxisCache::Centre] = 1;
    return m_cache.centre;
}

// P = N/(4 A A C), negated for a vertical hyperbola so that P > 0.
MExpression MHyperbola::xDenominator() const
{
    if (m_cache.has(ConicAxisCache::XDenominator))
        return m_cache.xDenominator;
    // Divides by A and C, so the hyperbola has to be valid on entry.
    const MExpression& a = coefficient(CoefA);
    MExpression p = centredConicNumerator(*this) / (MExpression(4) * a * a * coefficient(CoefC));
    if (!isHorizontal())
        p = -p;
    return m_cache.store(ConicAxisCache::XDenominator, p);
}

// Q = N/(4 A C C), negated for a horizontal hyperbola so that Q > 0.
MExpression MHyperbola::yDenominator() const
{
    if (m_cache.has(ConicAxisCache::YDenominator))
        return m_cache.yDenominator;
    const MExpression& c = coefficient(CoefC);
    // For 4x^2 - 9y^2 - 36 = 0 this is -5184 / 1296 = -4, negated to 4 because that curve is
    // horizontal.
    MExpression q = centredConicNumerator(*this) / (MExpression(4) * coefficient(CoefA) * c * c);
    if (isHorizontal())
        q = -q;
    return m_cache.store(ConicAxisCache::YDenominator, q);
}

MExpression MHyperbola::xSemiAxis() const
{
    if (m_cache.has(ConicAxisCache::XSemiAxis))
        return m_cache.xSemiAxis;
    MExpression root;
    makeSquareRoot(root, xDenominator());
    return m_cache.store(ConicAxisCache::XSemiAxis, root);
}

MExpression MHyperbola::ySemiAxis() const
{
    if (m_cache.has(ConicAxisCache::YSemiAxis))
        return m_cache.ySemiAxis;
    MExpression root;
    makeSquareRoot(root, yDenominator());
    return m_cache.store(ConicAxisCache::YSemiAxis, root);
}

// c = sqrt(P + Q)
MExpression MHyperbola::focalDistance() const
{
    if (m_cache.has(ConicAxisCache::FocalDistance))
        return m_cache.focalDistance;
    MExpression root;
    // P and Q are both positive, so the sum serves both orientations: 9 and 4 give sqrt(13).
    makeSquareRoot(root, xDenominator() + yDenominator());
    return m_cache.store(ConicAxisCache::FocalDistance, root);
}

// (x - h)^2/P - (y - k)^2/Q = 1, or (y - k)^2/Q - (x - h)^2/P = 1 for a vertical one.
MEquation MHyperbola::standardFormEquation() const
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = center();
    const MExpression xPart = standardFormPart("x", c.x(), xDenominator());
    const MExpression yPart = standardFormPart("y", c.y(), yDenominator());
    // The part whose axis carries the vertices comes first, which keeps the right side at +1.
    return MEquation(isHorizontal() ? xPart - yPart : yPart - xPart, MExpression(1));
}

MEquation MHyperbola::equation() const
{
    return standardFormEquation();
}

MExpression MHyperbola::eccentricity() const
{
    // A hyperbola's eccentricity is above 1, so -1 can mark an invalid one. Otherwise the focal
    // distance is divided by the semi-axis that ends at the vertices: sqrt(13)/3 for P = 9, Q = 4.
    if (!isValid())
        return -MExpression(1);
    MExpression e = focalDistance() / (isHorizontal() ? xSemiAxis() : ySemiAxis());
    e.simplify(kSimplifyExpand);
    return e;
}

CString MHyperbola::typeName() const
{
    return CString("Hyperbola");
}

// Horizontal: (h + a, k), (h - a, k); vertical: (h, k + b), (h, k - b).
void MHyperbola::vertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!isValid())
        return;
    const MOrderedPair c = center();
    if (isHorizontal()) {
        const MExpression a = xSemiAxis();
        MExpression x1 = c.x() + a, x2 = c.x() - a;
        x1.simplify(kSimplifyExpand);
        x2.simplify(kSimplifyExpand);
        first = MOrderedPair(x1, c.y());
        second = MOrderedPair(x2, c.y());
    } else {
        const MExpression b = ySemiAxis();
        MExpression y1 = c.y() + b, y2 = c.y() - b;
        y1.simplify(kSimplifyExpand);
        y2.simplify(kSimplifyExpand);
        first = MOrderedPair(c.x(), y1);
        second = MOrderedPair(c.x(), y2);
    }
}

int MHyperbola::solveForY(double x, double& y1, double& y2) const
{
    // With x fixed, its terms fold into the constant. On 4x^2 - 9y^2 - 36 = 0, x = 6 makes it 108
    // and y is -3.46 or 3.46; x = 0 makes it -36 and there is no real root, since that x lies in
    // the gap between the branches.
    return solveQuadraticTolerant(numericCoefficient(CoefC), numericCoefficient(CoefE),
                                  numericCoefficient(CoefA) * x * x +
                                      numericCoefficient(CoefD) * x + numericCoefficient(CoefF),
                                  y1, y2);
}

int MHyperbola::solveForX(double y, double& x1, double& x2) const
{
    return solveQuadraticTolerant(numericCoefficient(CoefA), numericCoefficient(CoefD),
                                  numericCoefficient(CoefC) * y * y +
                                      numericCoefficient(CoefE) * y + numericCoefficient(CoefF),
                                  x1, x2);
}

MVector MHyperbola::tangentDirection(double x, double y) const
{
    // The length is not normalised, and the sense depends on the overall sign of the coefficients.
    // At (3, 0) on 4x^2 - 9y^2 - 36 = 0 it is (0, -24), downwards; the same curve with its signs
    // reversed gives (0, 24). A tangent therefore has to be turned along the direction of travel
    // before it is used in a fit.
    return MVector(2.0 * numericCoefficient(CoefC) * y + numericCoefficient(CoefE),
                   -(2.0 * numericCoefficient(CoefA) * x + numericCoefficient(CoefD)));
}

MVector MHyperbola::tangentAt(const MPoint& p) const
{
    return tangentDirection(p.x, p.y);
}

void MHyperbola::coefficientSignature(int& first, int& second, int& third) const
{
    double h = 0.0, k = 0.0, p = 0.0, q = 0.0;
    if (!isValid() || !xDenominator().evaluate(p) || !yDenominator().evaluate(q)) {
        first = second = third = 0;
        return;
    }
    const MOrderedPair c = center();
    if (!c.x().evaluate(h) || !c.y().evaluate(k)) {
        first = second = third = 0;
        return;
    }
    // P = 9, Q = 4 and centre (0, 0) give 90040, 0 and 1. Values that cannot be evaluated have
    // already led to three zeros, as for an invalid curve.
    first = roundToInt(1e4 * p + 10.0 * q);
    second = roundToInt(1e3 * h + 10.0 * k);
    third = isHorizontal() ? 1 : 0;
}

bool MHyperbola::numericShape(double& h, double& k, double& a, double& b) const
{
    if (!isValid())
        return false;
    const MOrderedPair c = center();
    // Evaluation stops at the first value without a number, so some outputs may be unset on false;
    // callers read them after true only.
    return c.x().evaluate(h) && c.y().evaluate(k) && xSemiAxis().evaluate(a) &&
           ySemiAxis().evaluate(b);
}

// h - (a + 2) > -n, h + a + 2 < n and the same for k and b, all strict.
bool MHyperbola::fitsOnSquareGraph(int n) const
{
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return false;
    // For a = 3, b = 2 at the origin the reach is 5 and 4, so n = 6 fits and n = 5 does not.
    const double a2 = a + 2, b2 = b + 2;
    return h - a2 > -n && h + a2 < n && k - b2 > -n && k + b2 < n;
}

MGeometryGraph* MHyperbola::makeFittingGraph(double size)
{
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return nullptr;
    // The margin of 3 is one more than fitsOnSquareGraph asks for: a = 3, b = 2 at the origin give
    // x from -6 to 6 and y from -5 to 5.
    return makeGraphAround(h - (a + 3), h + a + 3, k - (b + 3), k + b + 3, size);
}

bool MHyperbola::branchPoint(double t, bool alongY, bool firstSide, MPoint& p) const
{
    double r1 = 0.0, r2 = 0.0;
    // A horizontal hyperbola is walked by y because each height meets each branch exactly once; a
    // vertical one is walked by x for the same reason. The choice of branch below relies on the
    // roots coming back in ascending order.
    const int roots = alongY ? solveForX(t, r1, r2) : solveForY(t, r1, r2);
    if (roots == 0)
        return false;
    // firstSide: the left branch (smaller x) or the upper one (larger y).
    const double r = alongY ? (firstSide ? r1 : r2) : (firstSide ? r2 : r1);
    p = alongY ? MPoint(r, t) : MPoint(t, r);
    return std::isfinite(r);
}

bool MHyperbola::addBranchPieces(const MPoint& start, const MVector& startTangent,
                                 const MVector& endTangent, const MPoint& end,
                                 MBezierFigure& figure, int count, int limit, bool alongY,
                                 bool firstSide) const
{
    // count doubles towards the limit, so the depth is log2(limit); a limit past the cap (or a
    // count that would not grow) could otherwise recurse without end.
    limit = std::min(limit, kMaxPieceLimit);
    count = std::max(count, 1);
    // The middle is taken by parameter, not by length along the curve. It is found before the
    // depth test because a final piece needs it for its fit as well.
    const double t = 0.5 * (alongY ? start.y + end.y : start.x + end.x);
    MPoint middle;
    if (!branchPoint(t, alongY, firstSide, middle))
        return false;
    if (count < limit) {
        // Both halves get this same tangent, so that neighbouring pieces can meet without a
        // corner.
        const MVector middleTangent = tangentAt(middle);
        // The start half goes first, so curves are appended in the order of travel. A failure
        // skips the rest and leaves the figure partly filled; makeBranch then discards it.
        return addBranchPieces(start, startTangent, middleTangent, middle, figure, count * 2, limit,
                               alongY, firstSide) &&
               addBranchPieces(middle, middleTangent, endTangent, end, figure, count * 2, limit,
                               alongY, firstSide);
    }
    MPoint c1, c2;
    fitPieceAlongChord(start, startTangent, middle, endTangent, end, c1, c2);
    figure.addCurve(start, c1, c2, end);
    return true;
}

bool MHyperbola::addBranchPiecesAlongY(const MPoint& start, const MVector& startTangent,
                                       const MVector& endTangent, const MPoint& end,
                                       MBezierFigure& figure, int count, int limit,
                                       bool leftBranch) const
{
    return addBranchPieces(start, startTangent, endTangent, end, figure, std::max(count, 1), limit,
                           true, leftBranch);
}

bool MHyperbola::addBranchPiecesAlongX(const MPoint& start, const MVector& startTangent,
                                       const MVector& endTangent, const MPoint& end,
                                       MBezierFigure& figure, int count, int limit,
                                       bool upperBranch) const
{
    return addBranchPieces(start, startTangent, endTangent, end, figure, std::max(count, 1), limit,
                           false, upperBranch);
}

// t0, t1, t2 in the order of travel (clockwise around the centre).
MBezierFigure* MHyperbola::makeBranch(double t0, double t1, double t2, bool alongY, bool firstSide,
                                      int pieceLimit) const
{
    MPoint p[3];
    const double ts[3] = {t0, t1, t2};
    for (int i = 0; i < 3; ++i) {
        if (!branchPoint(ts[i], alongY, firstSide, p[i]))
            return nullptr;
    }
    auto figure = std::make_unique<MBezierFigure>(CString());
    const MVector tangents[3] = {tangentAt(p[0]), tangentAt(p[1]), tangentAt(p[2])};
    // Splitting at t1 makes the vertex a joint between pieces, so the curve passes through it.
    // From 2 to a limit of 32 the count doubles four times, which gives 16 cubics for each half
    // and 32 for the branch.
    if (!addBranchPieces(p[0], tangents[0], tangents[1], p[1], *figure, 2, pieceLimit, alongY,
                         firstSide) ||
        !addBranchPieces(p[1], tangents[1], tangents[2], p[2], *figure, 2, pieceLimit, alongY,
                         firstSide))
        return nullptr;
    return figure.release();
}

// Left branch: lower end, vertex, upper end; right branch: upper end, vertex, lower end.
MBezierFigure* MHyperbola::makeBranchAlongY(double upperY, double vertexY, double lowerY,
                                            bool leftBranch, int pieceLimit) const
{
    // The order of the heights sets the clockwise trace; the last flag picks the root, true
    // meaning the smaller x.
    if (leftBranch)
        return makeBranch(lowerY, vertexY, upperY, true, true, pieceLimit);
    return makeBranch(upperY, vertexY, lowerY, true, false, pieceLimit);
}

// Upper branch: left end, vertex, right end; lower branch: right end, vertex, left end.
MBezierFigure* MHyperbola::makeBranchAlongX(double leftX, double vertexX, double rightX,
                                            bool upperBranch, int pieceLimit) const
{
    if (upperBranch)
        return makeBranch(leftX, vertexX, rightX, false, true, pieceLimit);
    return makeBranch(rightX, vertexX, leftX, false, false, pieceLimit);
}

MShape* MHyperbola::drawOnGraph(MGeometryGraph* graph)
{
    if (!graph || !isValid())
        return nullptr;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    double h, k, a, b;
    if (!numericShape(h, k, a, b))
        return nullptr;
    const bool horizontal = isHorizontal();
    const double vx[2] = {horizontal ? h + a : h, horizontal ? h - a : h};
    const double vy[2] = {horizontal ? k : k + b, horizontal ? k : k - b};
    for (int i = 0; i < 2; ++i) {
        // Strict, so a vertex on the border is refused. It also puts the edges facing the branches
        // beyond the vertices, so that each of them crosses the curve twice below.
        if (!(xMin < vx[i] && vx[i] < xMax && yMin < vy[i] && vy[i] < yMax))
            return nullptr;
    }
    // Crossings of the four edge lines, each pair ascending.
    double ll, lu, rl, ru, bl, br, tl, tr;
    // The names give the edge, then the end: lu is the upper crossing of the left edge, br the
    // right one of the bottom edge.
    if (solveForY(xMin, ll, lu) != 2 || solveForY(xMax, rl, ru) != 2 ||
        solveForX(yMin, bl, br) != 2 || solveForX(yMax, tl, tr) != 2)
        return nullptr;
    const int limit = 32;
    std::unique_ptr<MBezierFigure> branches[2];
    if (horizontal) {
        // A branch ends on the side edge if it is still within the plane there, otherwise on the
        // top or bottom. For a = 3, b = 2 at the origin and xMin = -10 the crossing is at y =
        // 6.36: kept when yMax is 10, replaced by 5 when yMax is 5.
        const double leftUpper = lu <= yMax ? lu : yMax;
        const double rightUpper = ru <= yMax ? ru : yMax;
        const double leftLower = ll >= yMin ? ll : yMin;
        // The same choice asked from the bottom edge: the branch ends at yMin if it gets there no
        // further right than xMax.
        const double rightLower = br <= xMax ? yMin : rl;
        branches[0].reset(makeBranchAlongY(leftUpper, k, leftLower, true, limit));
        branches[1].reset(makeBranchAlongY(rightUpper, k, rightLower, false, limit));
    } else {
        // Here the ends are abscissae: the upper branch starts at the left edge if it is low
        // enough there, otherwise where it meets the top.
        const double upperLeft = lu <= yMax ? xMin : tl;
        const double lowerLeft = bl >= xMin ? bl : xMin;
        const double upperRight = tr <= xMax ? tr : xMax;
        const double lowerRight = br <= xMax ? br : xMax;
        branches[0].reset(makeBranchAlongX(upperLeft, h, upperRight, true, limit));
        branches[1].reset(makeBranchAlongX(lowerLeft, h, lowerRight, false, limit));
    }
    // Nothing has reached the graph yet, so a failed branch leaves it unchanged and the other one
    // is freed.
    if (!branches[0] || !branches[1])
        return nullptr;
    MShape* group = new MShape();
    for (auto& branch : branches) {
        // The pieces were computed in graph units, so they are converted before the arrows go on.
        // propagateStyle comes after colour and width are both set, so that it passes on the
        // finished style.
        graph->scaleToDrawingUnits(*branch);
        branch->addArrows(1.0);
        branch->style().setColor(0xff0000, 255);
        branch->style().setWidth(20);
        branch->propagateStyle();
        group->addElement(branch.release());
    }
    graph->addElement(group);
    return group;
}
