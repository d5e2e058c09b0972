// A right prism over any polygon, drawn as a flat figure in a tilted or turned view with the
// edges behind it dashed.
#pragma once

#include "MPolygon.h"
#include "SolidDrawing.h"

class MLabel;

// The solid-figure generators draw prisms and label them; the prisms built from measurements
// derive from this class and reuse its build. Owns its drawn parts as children, in this order:
//
//   0          the drawn base, an MPolygon named "<name> Base"
//   1          the drawn top, an MPolygon named "<name> Top"
//   1 + i      lateral edge i (i = 1..n), an MLineSegment "<name> Edge <i>", base vertex i to
//              top vertex i
//
// Beside the children it keeps the measurements the drawing was made from: the height, the view
// (angleX != 0: tilted about x; else turned about y by angleY and then by 8 degrees in the page)
// and an untilted copy of the base polygon, which is not a child. Moving the figure through the
// MShape operations leaves those fields alone.
//
// Hidden lines: with b, c the vertices of the drawn base where the outline turns from front to
// back (tilted: leftmost, rightmost; turned: lowest, highest) and a clockwise base,
//   base side i hidden   <=> i in the cyclic range [b, c)
//   lateral edge i hidden <=> i in the cyclic range (b, c)
// Hidden lines are dashed grey (100, 100, 100); the top is never hidden.
//
// Saved as the MShape form, int32 version 1, doubles height, angleX, angleY, then the base
// polygon's own form in place (no class tag).
class MPrism : public MShape
{
    M_DECLARE_SERIAL(MPrism)

public:
    explicit MPrism(const CString& name = CString());
    // Builds the drawing from a copy of base; angleX = angleY = 0 picks a view at random.
    MPrism(const MPolygon* base, double height, double angleX, double angleY, const CString& name);
    MPrism(const MPrism& other);
    MPrism& operator=(const MPrism& other) { return assign(other); }
    ~MPrism() override;

    // Children, height, angles and base polygon.
    MPrism& assign(const MPrism& other);

    void serialize(CArchive& ar) override;
    MPrism* clone() const override;

    double height() const { return m_height; }
    double angleX() const { return m_angleX; }
    double angleY() const { return m_angleY; }
    const MPolygon& basePolygon() const { return m_basePolygon; }

    // Child 0 and child 1 when they are polygons; null otherwise.
    MPolygon* drawnBase() const;
    MPolygon* drawnTop() const;
    // Child i + 1: the edge at base vertex i; null when there is none.
    MLineSegment* lateralEdge(int i) const;

    bool isBaseSideHidden(int i) const;
    bool isEdgeHidden(int i) const;

    // Label mode 40, not centred. where 2007: the drawn base; 2005: the base unless that side is
    // hidden, then the top; anything else: the top. Null for a side that does not exist.
    MLabel* labelBaseSide(int side, const MLabel& text, double offset, int where);
    // On the edge at the leftmost (otherSide: rightmost) base vertex in the tilted view, at the
    // lowest (highest) in the turned view; left of the edge, or right with otherSide.
    MLabel* labelHeight(const MLabel& text, double t, double distance, bool otherSide);
    // Some side of the drawn base points within tolerance degrees (strictly) of the lateral
    // edges: tilted, angle folded into [0, 180] against 90; turned, folded into (-90, 90] against
    // 8.
    bool hasSideParallelToEdges(double tolerance) const;

    // Every lateral edge (1..n, n = the base polygon's side count) runs the other way.
    void reverseEdges();
    // The edge whose start has the least y, the first on ties; edge 1 for fewer than 2 sides.
    MLineSegment* lowestEdge() const;
    // A visible edge beside a hidden one, the first such change from edge 1 on; else lowestEdge.
    MLineSegment* silhouetteEdge() const;

protected:
    // Replaces the drawing and the fields by those of base seen in the chosen view.
    // The faces are named name + " Base" and name + " Top", the edges "<edgeName> Edge <i>".
    void build(const MPolygon& base, double height, double angleX, double angleY,
               const CString& name, const CString& edgeName);
    // Moves the drawing and the view of other into this prism, keeping this prism's name;
    // other is left empty.
    void adoptDrawing(MPrism& other);

private:
    // Vertices b and c of the hidden range of the drawn base; false without a base.
    bool hiddenRange(int& b, int& c) const;

    double m_height = 0;
    double m_angleX = 0;
    double m_angleY = 0;
    MPolygon m_basePolygon;
};
