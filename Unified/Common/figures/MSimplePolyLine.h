// An open chain of straight pieces through a list of points.
#pragma once

#include "MPointListElement.h"

#include <QPointF>

#include <memory>

// The base of MPolyLine and of brackets, graph plots and leader lines. Fewer than two points draw
// nothing. Painting reuses a buffer of QPointF that only grows (it is not saved and not copied).
// Bounds ignore the pen. Saved after the element part as int32 schema 1 and the points in CObList
// form.
class MSimplePolyLine : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolyLine)

public:
    explicit MSimplePolyLine(const CString& name = CString());
    MSimplePolyLine(const MSimplePolyLine& other);
    MSimplePolyLine& operator=(const MSimplePolyLine& other);
    ~MSimplePolyLine() override;

    void serialize(CArchive& ar) override;
    MSimplePolyLine* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::PolyLine, false}; }

    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;

    // Same count and the points equal (MVector::isEqual) in order or in reverse order.
    bool isSamePolyLine(const MSimplePolyLine& other) const;
    // Removes every interior point whose angle between its neighbours is above minAngle (nearly
    // straight), looking at the same place again with its new neighbours; the ends always stay.
    void removeNearlyStraightPoints(double minAngle);
    // Hands every point over to the target's tail (tail first when reversed) without copying;
    // this list is left empty. The target may be another polyline or a polygon's vertex list.
    void movePointsTo(MPointListElement& target, bool reversed);

private:
    mutable std::unique_ptr<QPointF[]> m_buffer;
    mutable int m_bufferCapacity = 0;
};
