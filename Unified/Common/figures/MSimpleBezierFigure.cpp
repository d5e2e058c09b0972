/*
 * Keeps a chain of cubic pieces in the inherited point list, where neighbouring pieces share an
 * anchor, and builds, draws, measures and compares it. The counts derived from the list length
 * decide how far the other methods read, so leftover points at the end of an unfinished chain are
 * neither drawn nor measured. Drawing and bounds both go piece by piece from the start point. The
 * two free functions at the end are independent of the class: they find the inner control points
 * of a single cubic by solving 2 x 2 linear systems built from the Bernstein weights.
 */
#include "MSimpleBezierFigure.h"

#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleBezierFigure, "CObject", 1)

namespace {

const double kBoundSteps = 100;

// The four cubic Bernstein weights at t.
void bernstein(double t, double& b0, double& b1, double& b2, double& b3)
{
    // The weights add up to 1, so the curve point is a weighted mean of the four control points; t
    // = 0.5 gives 1/8, 3/8, 3/8, 1/8.
    const double u = 1 - t;
    b0 = u * u * u;
    b1 = 3 * u * u * t;
    b2 = 3 * u * t * t;
    b3 = t * t * t;
}

bool strictlyInsideUnit(double t)
{
    // NaN fails both comparisons and so counts as outside; fitCubicThroughPoint relies on this
    // when its ratio is 0 / 0.
    return t > 0 && t < 1;
}

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name) : MPointListElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other)
    : MPointListElement(other)
{
}

MSimpleBezierFigure& MSimpleBezierFigure::operator=(const MSimpleBezierFigure& other)
{
    assignElement(other);
    assignPoints(other);
    return *this;
}

MSimpleBezierFigure::~MSimpleBezierFigure() = default;

// element part, int32 schema 1, points (CObList form)
void MSimpleBezierFigure::serialize(CArchive& ar)
{
    serializeElementAndPoints(ar);
}

MSimpleBezierFigure* MSimpleBezierFigure::clone() const
{
    return new MSimpleBezierFigure(*this);
}

int MSimpleBezierFigure::usableCount() const
{
    const int count = m_points.count();
    // A single point after an anchor is dropped, so 5 points count as 4. With 6 points both
    // trailing controls stay in the count, although they belong to no complete piece.
    return count % 3 == 2 ? count - 1 : count;
}

int MSimpleBezierFigure::anchorCount() const
{
    return (usableCount() + 2) / 3;
}

int MSimpleBezierFigure::curveCount() const
{
    // Integer division truncates toward zero, so an empty chain gives -1 / 3 = 0 pieces; 6 usable
    // points give 5 / 3 = 1 and 7 give 2.
    return (usableCount() - 1) / 3;
}

MPoint MSimpleBezierFigure::controlPoint(int index) const
{
    MPoint point(0, 0);
    if (index >= 0 && index <= usableCount())
        pointAt(index, point);
    return point;
}

bool MSimpleBezierFigure::curve(int i, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const
{
    if (i < 0 || i >= curveCount())
        return false;
    // The range test guarantees four points from index 3i on, so the list can be walked without
    // checking the position.
    CPtrList::Position position = m_points.positionAt(3 * i);
    p0 = *pointOf(m_points.next(position));
    c1 = *pointOf(m_points.next(position));
    c2 = *pointOf(m_points.next(position));
    p1 = *pointOf(m_points.next(position));
    return true;
}

void MSimpleBezierFigure::appendCurve(MPoint p0, MPoint c1, MPoint c2, MPoint p1)
{
    if (m_points.isEmpty())
        addPoint(p0);
    // Adding three points keeps count % 3 as it was: a well-formed chain grows 4, 7, 10. On a
    // non-empty chain p0 is not compared with the last point, so a different p0 is silently
    // ignored.
    addPoint(c1);
    addPoint(c2);
    addPoint(p1);
}

void MSimpleBezierFigure::continueCurve(MPoint c1, MPoint c2, MPoint p1)
{
    // Without a first anchor c1 would land at index 0 and be read as the start point.
    if (m_points.isEmpty())
        return;
    addPoint(c1);
    addPoint(c2);
    addPoint(p1);
}

void MSimpleBezierFigure::toPointArray(MPoint*& points, int& count) const
{
    count = usableCount();
    if (count <= 0) {
        points = nullptr;
        count = 0;
        return;
    }
    points = new MPoint[count];
    CPtrList::Position position = m_points.headPosition();
    for (int i = 0; i < count && position; ++i)
        points[i] = *pointOf(m_points.next(position));
}

bool MSimpleBezierFigure::isSameCurve(const MSimpleBezierFigure& other) const
{
    const int count = usableCount();
    if (count != other.usableCount())
        return false;
    bool forward = true;
    bool backward = true;
    // One pass tests both directions and stops once neither can match. Backwards, point i meets
    // point count - 1 - i: in a chain of 4, 0 meets 3 and 1 meets 2, so the controls change places
    // along with the ends. Two empty chains are equal.
    for (int i = 0; i < count && (forward || backward); ++i) {
        const MVector mine(controlPoint(i));
        forward = forward && mine.isEqual(other.controlPoint(i));
        backward = backward && mine.isEqual(other.controlPoint(count - 1 - i));
    }
    return forward || backward;
}

QSize MSimpleBezierFigure::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (measureOnly || !painter)
        return size();
    if (usableCount() == 0)
        return QSize(0, 0);

    const MVector shift(origin.x(), origin.y());
    QPainterPath path;
    path.moveTo((startPoint() + shift).toQPointF());
    const int pieces = curveCount();
    // The start point went into moveTo, so reading begins at the first control point and takes
    // three points a round; the path's current point is the first point of the next piece.
    CPtrList::Position position = m_points.positionAt(1);
    for (int i = 0; i < pieces && position; ++i) {
        const MPoint c1 = *pointOf(m_points.next(position)) + shift;
        const MPoint c2 = *pointOf(m_points.next(position)) + shift;
        const MPoint p = *pointOf(m_points.next(position)) + shift;
        path.cubicTo(c1.toQPointF(), c2.toQPointF(), p.toQPointF());
    }
    painter->strokePath(path, style().pen(0));
    return size();
}

bool MSimpleBezierFigure::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                                 bool) const
{
    if (usableCount() == 0)
        return false;
    const MPoint start = startPoint();
    // The box starts as the start point alone, which is the whole result for a chain without a
    // complete piece. Sums are kept in 64 bits so that a large offset cannot overflow before the
    // final saturation.
    qint64 lowX = qint64(x) + roundToInt(start.x);
    qint64 highX = lowX;
    qint64 lowY = qint64(y) + roundToInt(start.y);
    qint64 highY = lowY;
    const int pieces = curveCount();
    for (int i = 0; i < pieces; ++i) {
        MPoint p0;
        MPoint c1;
        MPoint c2;
        MPoint p1;
        curve(i, p0, c1, c2, p1);
        double pieceMinX = 0;
        double pieceMaxX = 0;
        double pieceMinY = 0;
        double pieceMaxY = 0;
        bezierBounds(p0, c1, c2, p1, &pieceMinX, &pieceMaxX, &pieceMinY, &pieceMaxY, kBoundSteps);
        lowX = std::min(lowX, qint64(x) + roundToInt(pieceMinX));
        highX = std::max(highX, qint64(x) + roundToInt(pieceMaxX));
        lowY = std::min(lowY, qint64(y) + roundToInt(pieceMinY));
        highY = std::max(highY, qint64(y) + roundToInt(pieceMaxY));
    }
    minX = saturateToInt(lowX);
    maxX = saturateToInt(highX);
    minY = saturateToInt(lowY);
    maxY = saturateToInt(highY);
    return true;
}

int MSimpleBezierFigure::positionSignature()
{
    const quint32 base = quint32(MGeometryElement::positionSignature());
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be. With 7
    // usable points and a base of 10 the result is 27.
    return int(quint32(usableCount()) + 2u * base);
}

// B(t) = m with q1 = p0 + alpha u, q2 = p3 + beta w:
//   alpha b1 u + beta b2 w = m - (b0 + b1) p0 - (b2 + b3) p3
bool fitCubicThroughPoint(MPoint p0, MVector t0, MPoint m, MVector t1, MPoint p3, MPoint& q0,
                          MPoint& q1, MPoint& q2, MPoint& q3, double t)
{
    const MVector u = t0.normalized();
    // t1 is the direction of travel on arrival, so the handle at p3 points the opposite way, back
    // along the curve.
    const MVector w = -t1.normalized();
    if (!strictlyInsideUnit(t)) {
        const double first = pointDistance(p0, m);
        // Distances of 3 to m and 1 from m to p3 give t = 0.75. If m coincides with p0 or p3 the
        // ratio is 0 or 1, which the next test rejects too.
        t = first / (first + pointDistance(m, p3));
    }
    // Coinciding points give no ratio at all.
    if (!strictlyInsideUnit(t))
        return false;
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    double b3 = 0;
    bernstein(t, b0, b1, b2, b3);
    const double colAlpha[2] = {b1 * u.x, b1 * u.y};
    const double colBeta[2] = {b2 * w.x, b2 * w.y};
    // For p0 = (0, 0), p3 = (4, 4), directions (1, 0) and (0, 1), m = (3.125, 0.875) and t = 0.5,
    // the right side is (1.125, -1.125). Both handles come out as 3, giving q1 = (3, 0) and q2 =
    // (4, 1).
    const double rhs[2] = {m.x - (b0 + b1) * p0.x - (b2 + b3) * p3.x,
                           m.y - (b0 + b1) * p0.y - (b2 + b3) * p3.y};
    double alpha = 0;
    double beta = 0;
    if (!solveLinear2x2(colAlpha, colBeta, rhs, &alpha, &beta))
        return false;
    // A negative length would make the curve leave or arrive against the given direction. Zero is
    // accepted and puts the control point on its end.
    if (alpha < 0 || beta < 0 || !std::isfinite(alpha) || !std::isfinite(beta))
        return false;
    q0 = p0;
    q1 = p0 + u * alpha;
    q2 = p3 + w * beta;
    q3 = p3;
    return true;
}

// B(t1) = a and B(t2) = b in q1 and q2, one 2 x 2 system per coordinate:
//   b1(t1) q1 + b2(t1) q2 = a - b0(t1) p0 - b3(t1) p3, and the same at t2 with b
bool fitCubicThroughTwoPoints(MPoint p0, MPoint a, MPoint b, MPoint p3, MPoint& q0, MPoint& q1,
                              MPoint& q2, MPoint& q3, double t1, double t2)
{
    const double d01 = pointDistance(p0, a);
    const double d12 = pointDistance(a, b);
    const double d23 = pointDistance(b, p3);
    const double total = d01 + d12 + d23;
    if (!strictlyInsideUnit(t1))
        t1 = d01 / total;
    if (!strictlyInsideUnit(t2))
        t2 = (d01 + d12) / total;
    // Four coinciding points make the total 0 and the ratios NaN. A ratio of exactly 0 or 1 passes
    // here, and its row of the system is then all zeros.
    if (!std::isfinite(t1) || !std::isfinite(t2))
        return false;

    double a0 = 0;
    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
    double c0 = 0;
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    bernstein(t1, a0, a1, a2, a3);
    bernstein(t2, c0, c1, c2, c3);
    // Both coordinates share these columns and differ in the right side. Equally spaced points
    // give t1 = 1/3 and t2 = 2/3, so the rows are (12/27, 6/27) and (6/27, 12/27).
    const double colQ1[2] = {a1, c1};
    const double colQ2[2] = {a2, c2};
    const double rhsX[2] = {a.x - a0 * p0.x - a3 * p3.x, b.x - c0 * p0.x - c3 * p3.x};
    const double rhsY[2] = {a.y - a0 * p0.y - a3 * p3.y, b.y - c0 * p0.y - c3 * p3.y};
    double q1x = 0;
    double q2x = 0;
    double q1y = 0;
    double q2y = 0;
    if (!solveLinear2x2(colQ1, colQ2, rhsX, &q1x, &q2x))
        return false;
    if (!solveLinear2x2(colQ1, colQ2, rhsY, &q1y, &q2y))
        return false;
    // Outputs are written after both solves have succeeded, so a failure in y cannot leave half a
    // result from x.
    q0 = p0;
    q1 = MPoint(q1x, q1y);
    q2 = MPoint(q2x, q2y);
    q3 = p3;
    return true;
}
