// A chain of cubic Bezier pieces: the curves, spiral arms, arrows and conic plots of figures.
#pragma once

#include "MPointListElement.h"

// Points P0, then for each piece two control points and its end point: P0, C1, C2, P1, C1, C2,
// P2, ... A well-formed chain has 3k + 1 points for k pieces. The usable count is the point count,
// less one when count % 3 is 2; the chain has (usable + 2) / 3 anchors and (usable - 1) / 3
// complete pieces, and only complete pieces are drawn and measured. Stroked, never filled; bounds
// ignore the pen. Saved after the element part as int32 schema 1 and the points in CObList form.
class MSimpleBezierFigure : public MPointListElement
{
    M_DECLARE_SERIAL(MSimpleBezierFigure)

public:
    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    MSimpleBezierFigure& operator=(const MSimpleBezierFigure& other);
    ~MSimpleBezierFigure() override;

    void serialize(CArchive& ar) override;
    MSimpleBezierFigure* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Curve, false}; }

    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    // usable count + 2 * the element signature, wrapping in 32 bits
    int positionSignature() override;

    int usableCount() const;
    int anchorCount() const;
    int curveCount() const;

    // The point at the index when 0 <= index <= usable count and the list has one there (so the
    // dangling point of a count % 3 == 2 chain is still reachable); else (0, 0).
    MPoint controlPoint(int index) const;
    MPoint startPoint() const { return controlPoint(0); }
    // Points 3i .. 3i + 3 of piece i; false when there is no such complete piece.
    bool curve(int i, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const;

    // On an empty chain appends all four points; otherwise p0 is taken to be the current last
    // point and only c1, c2, p1 are appended.
    void appendCurve(MPoint p0, MPoint c1, MPoint c2, MPoint p1);
    // Appends c1, c2, p1 to a non-empty chain; an empty chain stays empty.
    void continueCurve(MPoint c1, MPoint c2, MPoint p1);

    // A new[] array of copies of the usable points, freed by the caller with delete[]; null and 0
    // when there are none.
    void toPointArray(MPoint*& points, int& count) const;

    // Same usable count and the points equal (MVector::isEqual) in order or with the other chain
    // reversed: the same curve drawn backwards.
    bool isSameCurve(const MSimpleBezierFigure& other) const;
};

// One cubic q0 (q1, q2) q3 from p0 to p3 leaving p0 along t0, arriving at p3 along t1 and passing
// through m at the parameter t (the chord-length ratio of m when t is not strictly between 0 and
// 1). False, outputs untouched, when no such cubic exists or it would need a control point behind
// either end (a negative handle).
bool fitCubicThroughPoint(MPoint p0, MVector t0, MPoint m, MVector t1, MPoint p3, MPoint& q0,
                          MPoint& q1, MPoint& q2, MPoint& q3, double t);
// One cubic from p0 to p3 through a at t1 and b at t2 (chord-length ratios by default, as above).
// False, outputs untouched, when the two conditions have no solution.
bool fitCubicThroughTwoPoints(MPoint p0, MPoint a, MPoint b, MPoint p3, MPoint& q0, MPoint& q1,
                              MPoint& q2, MPoint& q3, double t1, double t2);
