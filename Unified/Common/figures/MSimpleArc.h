// A circular arc: centre, radius and a counter-clockwise sweep from a start to an end angle.
#pragma once

#include "MGeometryElement.h"

// The base of MArc, angle marks and compass arcs. The angles are kept ordered: start in
// (-180, 180], end at least start and below start + 360. Bounds sample the arc degree by degree
// and ignore the pen. Saved after the element part as int32 schema 1, radius, start angle and end
// angle (doubles) and the centre in MPoint form.
class MSimpleArc : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleArc)

public:
    explicit MSimpleArc(const CString& name = CString());
    // The angles are ordered; with minor set an arc of more than 180 degrees becomes the shorter
    // arc between the same two directions (exactly 180 stays).
    MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
               const CString& name, bool minor);
    MSimpleArc(const MSimpleArc& other);
    MSimpleArc& operator=(const MSimpleArc& other);
    ~MSimpleArc() override;

    void serialize(CArchive& ar) override;
    MSimpleArc* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Arc, false}; }

    // A negative factor turns the arc through the origin: radius by the size of the factor,
    // angles turned by 180 degrees.
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    // A mirror image runs the other way round, so the angles are exchanged.
    void reflect(const MSimpleLineSegment& mirror) override;
    // Centre and end points are mapped and the radius kept; the angles are read from the mapped
    // centre to the mapped end points, in the order that keeps the arc's middle inside the sweep.
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    int positionSignature() override;

    MPoint center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }

    // centre + radius * the unit vector at each angle.
    void endPoints(MPoint& startPoint, MPoint& endPoint) const;
    // Exchanges the angles and orders them again: the complementary arc.
    void swapAngles();
    // Angles exactly equal, centres equal under MVector::isEqual; the radius does not count.
    bool isSameArc(const MSimpleArc& other) const;

private:
    // The bounds of the samples, each rounded before it is compared.
    bool roundedSampleBounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY) const;
    // Sets the angles from the images of the centre, the end points and the arc's middle.
    void takeAnglesFromImages(const MPoint& centre, const MPoint& start, const MPoint& end,
                              const MPoint& middle);
    MPoint middlePoint() const;

    MPoint m_center;
    double m_radius = 0;
    double m_startAngle = 0;
    double m_endAngle = 0;
};
