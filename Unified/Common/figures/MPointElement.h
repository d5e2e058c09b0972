// A dot: a filled disc at one location, as wide as its style's width.
#pragma once

#include "MGeometryElement.h"

// Marks points of figures and plotted pairs. The dot is filled with the style's brush and has no
// outline; its diameter is the style width in layout units (the thickness factor does not apply),
// 72 by default. Saved after the element part as int32 schema 1 and the location in MPoint form.
class MPointElement : public MGeometryElement
{
    M_DECLARE_SERIAL(MPointElement)

public:
    explicit MPointElement(const CString& name = CString());
    MPointElement(double x, double y, const CString& name = CString());
    MPointElement(const MPoint& location, const CString& name = CString());
    MPointElement(const MPointElement& other);
    MPointElement& operator=(const MPointElement& other);
    ~MPointElement() override;

    void serialize(CArchive& ar) override;
    MPointElement* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Point, false}; }

    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;
    // Size (2e + 1, 2e + 1) with e = (width - 1) / 2.
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    // The disc's square, whatever withPen says.
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    int positionSignature() override;

    MPoint location() const { return m_location; }
    void setLocation(const MPoint& location) { m_location = location; }
    // Locations equal under MVector::isEqual.
    bool isSamePoint(const MPointElement& other) const;

private:
    MPoint m_location;
};
