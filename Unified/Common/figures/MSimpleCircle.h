// A circle: centre and radius, drawn as an outline with the style's pen.
#pragma once

#include "MGeometryElement.h"

// The base of MCircle and the faces of round solids. A radius too small for the pen is drawn at
// half the pen's width so the circle never vanishes, but bounds keep the true radius (widened by
// half the style width with withPen). Saved after the element part as int32 schema 1, the radius
// (double) and the centre in MPoint form.
class MSimpleCircle : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleCircle)

public:
    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(double cx, double cy, double radius, const CString& name = CString());
    MSimpleCircle(const MPoint& centre, double radius, const CString& name = CString());
    MSimpleCircle(const MSimpleCircle& other);
    MSimpleCircle& operator=(const MSimpleCircle& other);
    ~MSimpleCircle() override;

    void serialize(CArchive& ar) override;
    MSimpleCircle* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Circle, false}; }

    // The radius scales by the size of the factor: a negative factor turns the circle through
    // the origin and keeps it a circle.
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    // The centre moves; the radius stays.
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    int positionSignature() override;

    MPoint center() const { return m_center; }
    double radius() const { return m_radius; }
    void setCenter(const MPoint& centre) { m_center = centre; }
    void setRadius(double radius) { m_radius = radius; }

    // Where a tangent from `from` touches the circle, on the counter-clockwise side of the line
    // from the centre to `from` (the clockwise side when clockwise is set). False, touch left
    // alone, when `from` lies inside or on the circle.
    bool tangentPoint(MPoint from, MPoint& touch, bool clockwise) const;
    // Radii exactly equal, centres equal under MVector::isEqual.
    bool isSameCircle(const MSimpleCircle& other) const;

private:
    MPoint m_center;
    double m_radius = 0;
};
