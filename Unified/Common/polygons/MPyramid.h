// A right pyramid over any polygon, drawn as a flat figure in a tilted view with the edges
// behind it dashed.
#pragma once

#include "MPolygon.h"
#include "SolidDrawing.h"

// The solid-figure generators draw pyramids and label them; the pyramids built from
// measurements derive from this class and reuse its build. Children, in this order:
//
//   0      the drawn base, an MPolygon named "<name> Base"
//   i      lateral edge i (i = 1..n), an MLineSegment "<name> Edge <i>", base vertex i to apex
//
// The apex stands over the centroid (mean of the vertices) of the untilted base. Beside the
// children it keeps the height, the tilt about x and an untilted copy of the base polygon (not a
// child).
//
// Hidden lines, for a clockwise base and the apex T of the drawing:
//   base side h hidden    <=> T strictly left of side h
//   lateral edge i hidden <=> T strictly left of side i - 1 and of side i (side n before side 1)
//
// Saved as the MShape form, int32 version 1, doubles height and angleX, then the base polygon's
// own form in place (no class tag).
class MPyramid : public MShape
{
    M_DECLARE_SERIAL(MPyramid)

public:
    explicit MPyramid(const CString& name = CString());
    // Builds the drawing from a copy of base; an angleX of 0 picks a tilt of 20..65 degrees.
    MPyramid(const MPolygon* base, double height, double angleX, const CString& name);
    MPyramid(const MPyramid& other);
    MPyramid& operator=(const MPyramid& other) { return assign(other); }
    ~MPyramid() override;

    // Children, height, angle and base polygon.
    MPyramid& assign(const MPyramid& other);

    void serialize(CArchive& ar) override;
    MPyramid* clone() const override;

    // The end of edge 1; (0, 0) without it.
    virtual MPoint apex() const;

    double height() const { return m_height; }
    double angleX() const { return m_angleX; }
    const MPolygon& basePolygon() const { return m_basePolygon; }

    // Child 0 when it is a polygon.
    MPolygon* drawnBase() const;
    // Child i: the edge at base vertex i; null when there is none.
    MLineSegment* lateralEdge(int i) const;

    // Some angle of a lateral face at a base vertex (0..180 degrees) is at most maxAngle.
    bool hasNarrowFaceAngle(double maxAngle) const;
    // The apex lies inside or on the outline of the (clockwise) drawn base.
    bool isApexOverBase() const;

protected:
    // The base is named name + " Base" and the edges "<edgeName> Edge <i>".
    void build(const MPolygon& base, double height, double angleX, const CString& name,
               const CString& edgeName);
    // Moves the drawing and the fields of other into this pyramid, keeping this one's name.
    void adoptDrawing(MPyramid& other);
    // For the pyramids built from measurements, whose scale also scales the height.
    void scaleHeight(double factor) { m_height *= factor; }

private:
    double m_height = 0;
    double m_angleX = 0;
    MPolygon m_basePolygon;
};
