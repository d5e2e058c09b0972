// The curve of figures: a named group whose first child, its base, is a chain of cubic Bezier
// pieces, with the arrowheads, control-point aids and labels drawn beside it.
#pragma once

#include "MShape.h"

class MLabel;
class MSimpleBezierFigure;
class MSimplePolygon;

// The round solids, the conic sections and the arc sign over arc names draw their curved lines
// with it. The group is named name + " Group" and its base name. The name-only constructor makes
// an empty base, which loading removes before it reads the saved children; after loading the base
// is the first child when that is a Bezier chain, else there is none and every operation does
// nothing or answers null or 0. Saved as the MShape form, then int32 schema 1.
class MBezierFigure : public MShape
{
    M_DECLARE_SERIAL(MBezierFigure)

public:
    explicit MBezierFigure(const CString& name = CString());
    MBezierFigure(const MBezierFigure& other);
    MBezierFigure& operator=(const MBezierFigure& other);
    ~MBezierFigure() override;

    void serialize(CArchive& ar) override;
    MBezierFigure* clone() const override;

    MSimpleBezierFigure* baseCurve() const;
    bool hasBase() const { return baseCurve() != nullptr; }

    // On an empty figure all four points are stored; otherwise the piece starts at the last
    // point and only c1, c2, p1 are appended.
    void addCurve(MPoint p0, MPoint c1, MPoint c2, MPoint p1);
    // Nothing on an empty figure.
    void continueCurve(MPoint c1, MPoint c2, MPoint p1);
    void clear();
    int curveCount() const;

    // Arrowheads at the first (last) point pointing away from the curve, named with the group's
    // name + " Start Arrow" (" End Arrow"); null without a base or a piece to point along.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);
    // Both; the end one is returned.
    MSimplePolygon* addArrows(double size);
    // A drawing aid: dots on the anchors, green dots on the control points and dashed green
    // handles joining them; nothing below four points.
    void showControlPoints();

    // A copy of the template beside anchor number anchor (0-based), pointing out of a corner or
    // across a smooth anchor. Null when there is no such anchor or no base.
    MLabel* addAnchorLabel(int anchor, const MLabel& labelTemplate, double distance, int mode,
                           const CString& name);
    MLabel* addEndLabel(const MLabel& labelTemplate, double distance, int mode,
                        const CString& name);
    // A copy of the template beside piece number piece at the parameter t (0..1), on the outer
    // side of the bend (right of a straight piece). Null for t outside 0..1 or no such piece.
    MLabel* addCurveLabel(int piece, double t, const MLabel& labelTemplate, double distance,
                          int mode, const CString& name);

private:
    bool m_hasBase = false;
};
