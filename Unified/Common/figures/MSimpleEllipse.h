// An ellipse stored as four cubic Bezier quarters, so that it stays exact under every turn, tilt
// and change of basis.
#pragma once

#include "MGeometryElement.h"

// The faces of cylinders and cones and the tilted circles of solids. Thirteen control points
// P0..P12 form the pieces P0-P1-P2-P3, P3-P4-P5-P6, P6-P7-P8-P9 and P9-P10-P11-P12, built with
// P0 the left end, P3 the top, P6 the right end and P9 the bottom of the axes, and P12 = P0. It is
// stroked as a path and never filled; while an assignment is exported for the online service a
// circle or an axis-parallel ellipse is drawn as such, which the exported pictures carry better.
// Saved after the element part as int32 schema 1 and the thirteen points in MPoint form.
class MSimpleEllipse : public MGeometryElement
{
    M_DECLARE_SERIAL(MSimpleEllipse)

public:
    static const int kPointCount = 13;

    explicit MSimpleEllipse(const CString& name = CString());
    // Full height and full width about the centre, axes parallel to the page.
    MSimpleEllipse(MPoint centre, double height, double width, const CString& name = CString());
    MSimpleEllipse(const MSimpleEllipse& other);
    MSimpleEllipse& operator=(const MSimpleEllipse& other);
    ~MSimpleEllipse() override;

    void serialize(CArchive& ar) override;
    MSimpleEllipse* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Ellipse, false}; }

    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    // Each piece sampled at 100 steps; withPen widens by half the style width.
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    int positionSignature() override;

    // P0..P12; (0, 0) for an index outside them.
    MPoint controlPoint(int index) const;

    // |P0 P6| and |P3 P9|.
    double horizontalDiameter() const;
    double verticalDiameter() const;
    // The mean of P0, P3, P6 and P9.
    MPoint center() const;
    MPoint rightEnd() const { return m_points[6]; }
    MPoint topEnd() const { return m_points[3]; }

    // The point of one quarter (1 upper right P6..P3, 2 upper left P3..P0, 3 lower left
    // P12..P9, 4 lower right P9..P6) where a tangent from `from` touches (bezierTangentPoint).
    // False for another quarter value or when no point fits; miss and touch then hold the
    // nearest candidate, if there was one.
    bool tangentPointFrom(int quarter, MPoint from, MPoint& touch, double& miss) const;
    // All thirteen points equal in order under MVector::isEqual.
    bool isSameEllipse(const MSimpleEllipse& other) const;

private:
    MPoint m_points[kPointCount];
};
