// The three-sided polygon behind every triangle figure, with its classic centres, its altitudes,
// medians and angle bisectors and their compass constructions.
#pragma once

#include "MPolygon.h"

// Side 1 runs from vertex 1 to vertex 2, side 2 from vertex 2 to vertex 3, side 3 from vertex 3
// back to vertex 1; vertex i faces side (i mod 3) + 1. The constructors that compute their own
// vertices put vertex 1 at the origin, vertex 3 on the positive x axis and vertex 2 above it
// (clockwise); the three-point constructor keeps the caller's order. Inputs that leave no
// triangle (a length or angle out of range, not a number) give the fixed right triangle
// (0, 0), (0, 100), (100, 0) instead.
//
// The measures and centres answer 0 or (0, 0), and the added segments null, unless the polygon
// has exactly 3 sides. "Opposite vertex i" always means the side between the other two vertices,
// also after a reflection has turned the chain of sides round. Saved as int32 version 1 followed
// by the MPolygon form.
class MTriangle : public MPolygon
{
    M_DECLARE_SERIAL(MTriangle)

public:
    // No sides.
    explicit MTriangle(const CString& name = CString());
    MTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3, const CString& name);
    // Three side lengths (the int tag only picks this form): side 3 on the x axis has length a,
    // side 1 length b, side 2 length c. Lengths breaking the triangle inequality are refused.
    MTriangle(double a, double b, double c, int tag, const CString& name);
    // Two sides and the included angle (degrees) at vertex 1: side 3 has length side1, side 1
    // length side2.
    MTriangle(double side1, double angle, double side2, const CString& name);
    // A side and the two angles at its ends (the double tag only picks this form): angle1 at
    // vertex 1, angle2 at vertex 2, side 3 of the given length.
    MTriangle(double side, double angle1, double angle2, double tag, const CString& name);
    MTriangle(const MTriangle& other);
    // Empty, then assign from other.
    explicit MTriangle(const MPolygon& other);
    MTriangle& operator=(const MTriangle& other)
    {
        assign(other);
        return *this;
    }
    ~MTriangle() override;

    // int32 version 1, then the MPolygon form.
    void serialize(CArchive& ar) override;
    MTriangle* clone() const override;

    // ---- Access (MTriangle.cpp) ----

    MPoint vertex1() const { return vertex(1); }
    MPoint vertex2() const { return vertex(2); }
    MPoint vertex3() const { return vertex(3); }
    void setVertex1(const MPoint& p) { setVertex(1, p); }
    void setVertex2(const MPoint& p) { setVertex(2, p); }
    void setVertex3(const MPoint& p) { setVertex(3, p); }
    MLineSegment* side1() const { return side(1); }
    MLineSegment* side2() const { return side(2); }
    MLineSegment* side3() const { return side(3); }
    // The side between the two vertices other than i; null outside 1..3.
    MLineSegment* oppositeSide(int i) const;
    double side1Length() const;
    double side2Length() const;
    double side3Length() const;
    double longestSideLength() const;
    double angle1() const { return angle(1); }
    double angle2() const { return angle(2); }
    double angle3() const { return angle(3); }

    MLabel* labelVertex1(const MLabel& labelTemplate, double distance, int mode, bool pin);
    MLabel* labelVertex2(const MLabel& labelTemplate, double distance, int mode, bool pin);
    MLabel* labelVertex3(const MLabel& labelTemplate, double distance, int mode, bool pin);
    MLabel* labelAngle1(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                        bool pin);
    MLabel* labelAngle2(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                        bool pin);
    MLabel* labelAngle3(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                        bool pin);
    void alignSide1AgainstXAxis() { alignSideAgainstXAxis(1); }
    void alignSide3AgainstXAxis() { alignSideAgainstXAxis(3); }

    // ---- Measures and centres (MTriangleCentres.cpp) ----

    // Half the side opposite vertex 2 times the distance of vertex 2 from its line.
    double area() const override;
    // Unit direction of the bisector of the interior angle at vertex i; (0, 0) for other i.
    MVector bisectorDirection(int i) const;
    MVector bisectorDirection1() const { return bisectorDirection(1); }
    MVector bisectorDirection2() const { return bisectorDirection(2); }
    MVector bisectorDirection3() const { return bisectorDirection(3); }
    MPoint incenter() const;
    MPoint orthocenter() const;
    MPoint circumcenter() const;
    // Distance from the circumcentre to vertex 1, from the incentre to the line of side 1.
    double circumradius() const;
    double inradius() const;
    // Where the bisector from vertex i meets the opposite side; (0, 0) when it does not.
    MPoint bisectorFoot(int i) const;
    // Where the foot F of the altitude from vertex i lies along the opposite side: b / (b + d),
    // b and d the distances of F from the side's start and end, so 0 at the start and 1 at the
    // end; negated when F lies beyond the start.
    double altitudeFootPosition(int i) const;

    // ---- Segments added to the triangle (MTriangleCentres.cpp) ----

    // The height from vertex i: a side with a bracket when the angle at a neighbour is right,
    // else a new dashed segment onto the opposite side named "<name> Point <i> Altitude".
    MShape* addAltitude(int i, int markRightAngle);
    MShape* addAltitudeFromVertex1(int markRightAngle) { return addAltitude(1, markRightAngle); }
    MShape* addAltitudeFromVertex2(int markRightAngle) { return addAltitude(2, markRightAngle); }
    MShape* addAltitudeFromVertex3(int markRightAngle) { return addAltitude(3, markRightAngle); }
    // Vertex i to the middle of the opposite side, named "<name> Point <i> Median".
    MLineSegment* addMedian(int i);
    MLineSegment* addMedianFromVertex1() { return addMedian(1); }
    MLineSegment* addMedianFromVertex2() { return addMedian(2); }
    MLineSegment* addMedianFromVertex3() { return addMedian(3); }
    // Vertex i to bisectorFoot (i), unnamed.
    MLineSegment* addAngleBisector(int i);
    MLineSegment* addAngleBisector1() { return addAngleBisector(1); }

    // Compass-and-straightedge constructions.
    MShape* addAltitudeConstruction(int i, int flag);
    MLineSegment* addMedianConstruction(int i, bool withBisector);
    MShape* addAngleBisectorConstruction(int i, int withConstruction);

private:
    bool isTriangle() const;
    // Replaces the sides by the triangle through the three points.
    void setTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    void setFallbackTriangle();
};

// Lays second's side B onto first's side A (scaled to its length, running the other way) with the
// two triangles on opposite sides of it. Returns a new unnamed shape holding first and then
// second, which owns both; null (the caller keeping both) when a side index is out of range, a
// triangle is missing, the two are the same or side B has length 0.
MShape* joinTrianglesAtSide(MPolygon* first, int sideA, MPolygon* second, int sideB);
// Puts second's vertex b on first's vertex a with the bisectors pointing opposite ways, so the two
// angles are vertical angles. Ownership and refusals as joinTrianglesAtSide; the angles are joined
// whether or not they are equal.
MShape* joinTrianglesAtVertex(MPolygon* first, int a, MPolygon* second, int b, int compareAngles);
