// A closed polygon through a list of vertices, outlined and optionally filled.
#pragma once

#include "MPointListElement.h"

// The outline of polygon figures, arrowheads, mark triangles and solid faces. Edges join
// consecutive vertices and the last to the first; fewer than three vertices draw nothing. A filled
// polygon uses the style's brush with the odd-even rule. Bounds ignore the pen. Saved after the
// element part as int32 schema 1, the vertices in CObList form and int32 filled.
class MSimplePolygon : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolygon)

public:
    // Empty, not filled, no name: the form loading starts from.
    MSimplePolygon();
    MSimplePolygon(bool filled, const CString& name);
    // A regular polygon with n sides of the given length: from (0, 0), the first edge along
    // (-sideLength, 0) turned by -360/n, vertices following clockwise (n = 4 gives (0, 0), (0, L),
    // (L, L), (L, 0)). No vertices for n <= 0.
    MSimplePolygon(int sides, double sideLength, bool filled, const CString& name = CString());
    MSimplePolygon(const MSimplePolygon& other);
    MSimplePolygon& operator=(const MSimplePolygon& other);
    ~MSimplePolygon() override;

    void serialize(CArchive& ar) override;
    MSimplePolygon* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Polygon, false}; }

    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    // Snaps every vertex to whole units in place, then mixes them: h = count * 110117, then
    // h ^= round(x * 214700 + y) per vertex; inverted when filled.
    int positionSignature() override;

    bool isFilled() const { return m_filled; }
    void setFilled(bool filled) { m_filled = filled; }

    // Same vertex count and every vertex of this polygon equal (MVector::isEqual) to some vertex
    // of the other, in any order.
    bool isSamePolygon(const MSimplePolygon& other) const;

private:
    bool m_filled = false;
};
