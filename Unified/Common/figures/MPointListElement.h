// The common part of the figure elements that hold a list of points: Bezier chains, polygons and
// polylines.
#pragma once

#include "CObList.h"
#include "MGeometryElement.h"

// Owns every point of its list (heap MPoint objects); the destructor deletes them and copies are
// deep. Applies every transformation to each point in order, and gives the subclasses their list
// operations, the integer bounds of polygons and polylines and the saved form of the list:
// CObList form (item count, then each point as an object tagged by its class). A point list read
// from a file holds new MPoint objects only: a reference to an object read earlier, a null item
// or another class throws the archive fault, so no point can end up owned twice.
class MPointListElement : public MGeometryElement
{
public:
    ~MPointListElement() override;

    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;

    int pointCount() const { return m_points.count(); }
    // Appends a heap copy.
    void addPoint(const MPoint& point);
    void addPointXY(double x, double y);
    // Takes ownership of a heap point; null is ignored.
    void appendOwnedPoint(MPoint* point);
    // The point at the zero-based index; false, out left alone, outside the list.
    bool pointAt(int index, MPoint& out) const;
    // Head and tail; false on an empty list.
    bool firstPoint(MPoint& out) const;
    bool lastPoint(MPoint& out) const;
    // Removes every point, head first, and deletes it.
    void deleteElements();

protected:
    explicit MPointListElement(const CString& name);
    MPointListElement(const MPointListElement& other);
    // Deletes this element's points, then copies the other's (the element part is the caller's).
    void assignPoints(const MPointListElement& other);

    // The list in CObList form; loading replaces the points.
    void serializePoints(CArchive& ar);
    // The element part, int32 schema 1 and the points: the whole saved form of an outline
    // without fields of its own, and the start of one with more.
    void serializeElementAndPoints(CArchive& ar);
    // Smallest and largest trunc(x + p.x) and trunc(y + p.y); false for an empty list.
    bool pointBounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY) const;

    static MPoint* pointOf(void* item) { return static_cast<MPoint*>(static_cast<CObject*>(item)); }
    static const MPoint* pointOf(const void* item)
    {
        return static_cast<const MPoint*>(static_cast<const CObject*>(item));
    }

    CObList m_points;
};
