// Building curves, their arrowheads, control-point aids and labels, and the archive form:
//
//   MShape form (element part, shape schema, children, mode), then int32 schema 1
#include "MBezierFigure.h"

#include "AngleHelpers.h"
#include "CArchive.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "PointPrimitives.h"

#include <cmath>

// Keeps a chain of cubic pieces as the first child of a group and computes arrowheads, drawing
// aids and labels from its points. Neighbouring pieces share an anchor, so anchor k is point 3k
// and its handles lead to points 3k - 1 and 3k + 1. The arrow and label methods work out a
// direction from those points or from derivatives and pass it to the group's placing helpers. What
// they add is worked out at the time of the call, so the curve should be complete first: later
// changes to the base do not move it.
M_IMPLEMENT_SERIAL(MBezierFigure, "MShape", 1)

namespace {

CString groupNameFor(const CString& name)
{
    return name + " Group";
}

// B'(t) = 3(1 - t)^2 (q1 - q0) + 6(1 - t) t (q2 - q1) + 3 t^2 (q3 - q2) of piece i.
MVector pieceDerivative(const MSimpleBezierFigure& curve, int i, double t)
{
    MPoint q0, q1, q2, q3;
    // A piece that does not exist gives the same zero vector as a tangent that vanishes, so the
    // caller has to pass a valid index.
    if (!curve.curve(i, q0, q1, q2, q3))
        return MVector(0, 0);
    double dx = 0;
    double dy = 0;
    bezierDerivative(q0, q1, q2, q3, t, &dx, &dy);
    return MVector(dx, dy);
}

bool isZero(const MVector& v)
{
    return v.isEqual(MVector(0, 0));
}

} // namespace

MBezierFigure::MBezierFigure(const CString& name) : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleBezierFigure(name));
    m_hasBase = true;
}

MBezierFigure::MBezierFigure(const MBezierFigure& other) : MShape("")
{
    assign(other);
    m_hasBase = other.m_hasBase;
}

MBezierFigure& MBezierFigure::operator=(const MBezierFigure& other)
{
    if (this != &other) {
        assign(other);
        m_hasBase = other.m_hasBase;
    }
    return *this;
}

MBezierFigure::~MBezierFigure() = default;

MBezierFigure* MBezierFigure::clone() const
{
    return new MBezierFigure(*this);
}

void MBezierFigure::serialize(CArchive& ar)
{
    if (ar.isLoading())
        m_hasBase = false;
    serializeShapeWithSchema(ar, 1);
    // Settled only after the children are read, since it depends on the type of the first one.
    if (ar.isLoading())
        m_hasBase = dynamic_cast<MSimpleBezierFigure*>(elementAt(0)) != nullptr;
}

MSimpleBezierFigure* MBezierFigure::baseCurve() const
{
    if (!m_hasBase)
        return nullptr;
    return dynamic_cast<MSimpleBezierFigure*>(elementAt(0));
}

void MBezierFigure::addCurve(MPoint p0, MPoint c1, MPoint c2, MPoint p1)
{
    if (MSimpleBezierFigure* base = baseCurve())
        base->appendCurve(p0, c1, c2, p1);
}

void MBezierFigure::continueCurve(MPoint c1, MPoint c2, MPoint p1)
{
    if (MSimpleBezierFigure* base = baseCurve())
        base->continueCurve(c1, c2, p1);
}

void MBezierFigure::clear()
{
    // Works on the base alone: it stays the first child, so addCurve can start a new chain, and
    // arrows, dots or labels added earlier stay in the group.
    if (MSimpleBezierFigure* base = baseCurve())
        base->deleteElements();
}

int MBezierFigure::curveCount() const
{
    const MSimpleBezierFigure* base = baseCurve();
    return base ? base->curveCount() : 0;
}

MSimplePolygon* MBezierFigure::addStartArrow(double size)
{
    const MSimpleBezierFigure* base = baseCurve();
    if (!base || base->curveCount() < 1)
        return nullptr;
    const MPoint p0 = base->controlPoint(0);
    const MPoint p1 = base->controlPoint(1);
    // Runs from the first control point back to the start, out of the curve: with p0 = (0, 0) and
    // p1 = (30, 0) it is (-30, 0).
    MVector direction(p1, p0);
    // A handle of length 0 gives no direction; the curve's own tangent a little way in does.
    if (MVector(p1).isEqual(p0))
        direction = -pieceDerivative(*base, 0, 0.1);
    return addArrowhead(p0, direction, size, name() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addEndArrow(double size)
{
    const MSimpleBezierFigure* base = baseCurve();
    if (!base || base->usableCount() < 4)
        return nullptr;
    // The last four usable points, whatever piece they start: the tip is the very last point.
    const int n = base->usableCount();
    // With 7 usable points these are points 3 to 6, the whole second piece.
    const MPoint q0 = base->controlPoint(n - 4);
    const MPoint q1 = base->controlPoint(n - 3);
    const MPoint q2 = base->controlPoint(n - 2);
    const MPoint q3 = base->controlPoint(n - 1);
    double dx = 0;
    double dy = 0;
    // Taken at 0.8 because at 1 the derivative is 3(q3 - q2), which vanishes with a last handle of
    // length 0. At 0.8 it is 0.12(q1 - q0) + 0.96(q2 - q1) + 1.92(q3 - q2), so the earlier points
    // still give a direction.
    bezierDerivative(q0, q1, q2, q3, 0.8, &dx, &dy);
    return addArrowhead(q3, MVector(dx, dy), size, name() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addArrows(double size)
{
    // The start arrow is not returned; a caller who needs it calls addStartArrow itself or finds
    // it among the children.
    addStartArrow(size);
    return addEndArrow(size);
}

void MBezierFigure::showControlPoints()
{
    const MSimpleBezierFigure* base = baseCurve();
    if (!base)
        return;
    const int count = base->pointCount();
    if (count < 4)
        return;
    // A point missing from an unfinished last piece counts as (0, 0).
    auto pointOf = [base](int index) {
        MPoint p(0, 0);
        base->pointAt(index, p);
        return p;
    };
    // Goes from anchor to anchor, leaving the final one for after the loop. With 7 points i is 0
    // and 3, and point 6 gets its dot below. With 6 points i is again 0 and 3, and the last handle
    // asks for the missing point 6.
    for (int i = 0; i < count - 1; i += 3) {
        auto* anchor = new MPointElement(pointOf(i));
        anchor->style().setWidth(90);
        addElement(anchor);
        for (int c = i + 1; c <= i + 2; ++c) {
            auto* control = new MPointElement(pointOf(c));
            control->style().setColor(MFigureColours::Green).setWidth(60);
            addElement(control);
        }
        // Joins i to i + 1 and i + 2 to i + 3, each control point to its own anchor; the two
        // control points are not joined to each other.
        for (int from : {i, i + 2}) {
            auto* handle = new MSimpleLineSegment(pointOf(from), pointOf(from + 1));
            handle->style().setColor(MFigureColours::Green).setLineStyle(1);
            addElement(handle);
        }
    }
    MPoint last;
    base->lastPoint(last);
    auto* end = new MPointElement(last);
    end->style().setWidth(90);
    addElement(end);
}

MLabel* MBezierFigure::addAnchorLabel(int anchor, const MLabel& labelTemplate, double distance,
                                      int mode, const CString& name)
{
    const MSimpleBezierFigure* base = baseCurve();
    if (!base || anchor < 0 || anchor >= base->anchorCount())
        return nullptr;
    const int last = base->anchorCount() - 1;
    const int at = 3 * anchor;
    const MPoint p = base->controlPoint(at);
    MVector direction;
    if (anchor == 0) {
        // At either end of the chain the label continues the handle outwards, past the anchor and
        // away from the curve.
        direction = MVector(base->controlPoint(1), p);
    } else if (anchor == last) {
        direction = MVector(base->controlPoint(at - 1), p);
    } else {
        // Both vectors point away from the anchor, in back along the piece before and out along
        // the piece after; hence the minus sign on the substitute tangent for in. On a smooth
        // anchor they are 180 degrees apart.
        MVector in(p, base->controlPoint(at - 1));
        if (isZero(in))
            in = -pieceDerivative(*base, anchor - 1, 0.9);
        MVector out(p, base->controlPoint(at + 1));
        if (isZero(out))
            out = pieceDerivative(*base, anchor, 0.1);
        if (std::fabs(angleBetweenVectors(in, out) - 180) > 1) {
            // A corner: the label goes out of it, away from both handles.
            in = in.normalized() * 20;
            out = out.normalized() * 20;
            direction = -(in + out);
        } else {
            // The two would nearly cancel here, so the label goes square to the curve instead. As
            // in points backwards, its left is the right-hand side of the direction of travel.
            direction = in.rotated(90);
        }
    }
    return addLabelAtPoint(labelTemplate, p, direction, distance, mode, name);
}

MLabel* MBezierFigure::addEndLabel(const MLabel& labelTemplate, double distance, int mode,
                                   const CString& name)
{
    const MSimpleBezierFigure* base = baseCurve();
    if (!base)
        return nullptr;
    // An anchor count of 0 gives the index -1, which addAnchorLabel refuses.
    return addAnchorLabel(base->anchorCount() - 1, labelTemplate, distance, mode, name);
}

MLabel* MBezierFigure::addCurveLabel(int piece, double t, const MLabel& labelTemplate,
                                     double distance, int mode, const CString& name)
{
    const MSimpleBezierFigure* base = baseCurve();
    MPoint q0, q1, q2, q3;
    // Written as a negated range so that a t that is not a number is refused too.
    if (!base || !(t >= 0 && t <= 1) || !base->curve(piece, q0, q1, q2, q3))
        return nullptr;
    double x = 0, y = 0, dx = 0, dy = 0, ddx = 0, ddy = 0;
    bezierPoint(q0, q1, q2, q3, t, &x, &y);
    bezierDerivative(q0, q1, q2, q3, t, &dx, &dy);
    bezierSecondDerivative(q0, q1, q2, q3, t, &ddx, &ddy);
    const MVector d1(dx, dy);
    const MVector d2(ddx, ddy);
    MVector direction;
    // No tangent and no bend, as when all four points coincide: any direction serves, so a fixed
    // one is used.
    if (isZero(d1) && isZero(d2)) {
        direction = MVector(45.0);
    } else if (isZero(d2)) {
        direction = d1.rotated(-90);
    } else if (isZero(d1)) {
        direction = -d2;
    } else {
        // The bend turns toward D2; the label goes on the other, outer side.
        const MVector right = d1.rotated(-90);
        const MVector left = d1.rotated(90);
        const double rightOff = angleBetweenDirections(right.angle(), d2.angle());
        const double leftOff = angleBetweenDirections(left.angle(), d2.angle());
        // With d1 = (30, 0) and d2 = (0, -60) the right normal is 0 degrees from D2 and the left
        // one 180, so the label goes left.
        direction = rightOff > leftOff ? right : left;
    }
    return addLabelAtPoint(labelTemplate, MPoint(x, y), direction, distance, mode, name);
}
