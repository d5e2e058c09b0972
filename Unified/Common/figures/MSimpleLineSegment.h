// A straight segment between two points: the leaf of every drawn line, and the carrier of the
// mirror, foot, distance and side calculations of the figure model.
#pragma once

#include "MGeometryElement.h"

// Named segments (MLineSegment) hold one as their base; polygons, constructions and labels use its
// calculations. Bounds ignore the pen. Saved after the element part as int32 schema 1, start and
// end in MPoint form.
class MSimpleLineSegment : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleLineSegment)

public:
    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name = CString());
    MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name = CString());
    // end = start + direction
    MSimpleLineSegment(const MPoint& start, const MVector& direction,
                       const CString& name = CString());
    MSimpleLineSegment(const MSimpleLineSegment& other);
    MSimpleLineSegment& operator=(const MSimpleLineSegment& other);
    ~MSimpleLineSegment() override;

    void serialize(CArchive& ar) override;
    MSimpleLineSegment* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Segment, false}; }

    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;
    // One line between the truncated end points; the size is the truncated extent plus one.
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    int positionSignature() override;

    MPoint startPoint() const { return m_start; }
    MPoint endPoint() const { return m_end; }
    void setStartPoint(const MPoint& start) { m_start = start; }
    void setEndPoint(const MPoint& end) { m_end = end; }
    void swapEnds();

    MPoint midpoint() const;
    double length() const;
    // start + t (end - start)
    MPoint pointAt(double t) const;
    // Unit vector from start to end; (0, 0) for a segment of length 0.
    MVector direction() const;
    // Moves the start back by d along the direction / the end on by d.
    void extendStart(double d);
    void extendEnd(double d);

    // The mirror image of p across the segment's line; a segment of length 0 mirrors across the
    // horizontal line through its start.
    MPoint reflectPoint(const MPoint& p) const;
    // The foot of the perpendicular from p on the segment's line, inside the segment or not;
    // (0, 0) for a segment of length 0.
    MPoint footOf(const MPoint& p) const;
    // Distance from p to the segment's line; to the start for a segment of length 0.
    double distanceToLine(MPoint p) const;
    // p on the line (within 1e-11) and neither end farther from p than the segment is long.
    bool containsPoint(MPoint p) const;
    // p strictly left of the directed line from start to end.
    bool isOnLeftSide(MPoint p) const;
    // Same end points (MVector::isEqual) in either order.
    bool isSameSegment(const MSimpleLineSegment& other) const;

private:
    MPoint m_start;
    MPoint m_end;
};
