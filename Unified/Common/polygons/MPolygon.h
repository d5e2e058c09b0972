// The closed polygon of figures: a named shape whose first children are its sides, each a full
// line segment that carries its own decorations.
#pragma once

#include "MLineSegment.h"
#include "MShape.h"
#include "MThreePointAngle.h"

class MExpression;
class MLabel;
class MMathList;
class MPointElement;
class MSimplePolygon;

// Triangles, quadrilaterals, regular polygons and the bases of prisms and pyramids are polygons.
// Generators build one from side lengths, angles or vertices, measure it, test its shape, place
// it on the page and then decorate it (MPolygonLabels.cpp).
//
// Children 0 .. n-1 are the sides 1 .. n, each an MLineSegment named "<polygon> Side <i>"; side i
// runs from vertex i to vertex i+1 and side n closes the figure. Vertex i is by definition the
// start of side i: no separate vertex list is kept, so moving a vertex moves the two side ends
// that meet there. Children after the sides are decorations (labels, marks, altitudes, ...) and
// never count as sides. Constructors that compute their own vertices lay them out clockwise in
// the y-up drawing space, so the interior lies right of every directed side and "left of a side"
// is the outside; vertices given by the caller keep the caller's order.
//
// A reflection mirrors every child and then turns every side round, so that the interior is again
// on the right; afterwards vertex i is the image of the former vertex i+1 and the chain of sides
// runs backwards (the end of each side is the start of the side before it). isMirrored tells the
// two states apart, and every operation that needs the side between two vertices asks the chain
// which way it runs, so a mirrored polygon measures, moves and decorates like any other.
//
// Indices of sides and vertices are 1-based; an index outside 1..n gives null, (0, 0), 0 or false,
// or does nothing. Saved as the MShape form, int32 version 1, int32 side count.
class MPolygon : public MShape
{
    M_DECLARE_SERIAL(MPolygon)

public:
    // No sides.
    explicit MPolygon(const CString& name = CString());
    // The regular polygon with n sides of the given length, standing on the x axis between
    // (0, 0) and (sideLength, 0), above it, clockwise.
    MPolygon(int n, double sideLength, const CString& name);
    MPolygon(const MPolygon& other);
    MPolygon& operator=(const MPolygon& other) { return assign(other); }
    ~MPolygon() override;

    // Deep copy of every child, then the side count.
    virtual MPolygon& assign(const MPolygon& other);

    void serialize(CArchive& ar) override;
    MPolygon* clone() const override;

    // ---- Structure (MPolygon.cpp) ----

    int sideCount() const { return m_sideCount; }
    // Replaces the sides by those through the points of the list, in order; one point gives one
    // side of length 0, no points no side.
    void buildSidesFrom(const MSimplePolygon& vertices);
    // p becomes the vertex after the last one: the closing side ends at p and a new closing side
    // runs from p back to vertex 1.
    void addVertex(const MPoint& p);
    void addVertices(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    void addVertexXY(double x, double y);
    // Deletes the sides (children 0 .. n-1), keeping the decorations after them.
    void removeAllSides();

    // ---- Quadrilateral layouts (MPolygonQuadrilaterals.cpp) ----

    // The kite with its top angle at vertex 1 = (0, 0): sides 1 and 4 of the given length,
    // vertex 4 = (side, 0), the angles at vertices 2 and 4 sideAngle. Nothing is added unless
    // the angle left for vertex 3 (360 - topAngle - 2 sideAngle) lies strictly between 0 and 180.
    void buildKite(double topAngle, double side, double sideAngle);
    // (0, 0), leg along angle1 degrees, that point + (top, 0), (bottom, 0).
    void buildTrapezoid(double bottom, double angle1, double leg, double top);

    MLineSegment* side(int i) const;
    bool getVertex(int i, MPoint& out) const;
    MPoint vertex(int i) const;
    // The polygon's anchor point by value: vertex 1, where side 1 starts; (0, 0) without sides.
    // Changing the copy leaves the polygon as it was.
    MPoint pointMemberCopy() const;
    // Moves vertex i together with the two side ends that meet there.
    void setVertex(int i, const MPoint& p);
    // Vertex i and its neighbours; false outside 1..n and for fewer than 3 sides.
    bool angleVertices(int i, MPoint& previous, MPoint& vertexOut, MPoint& next) const;
    // The same as an angle record whose reflex flag is isReflexVertex (i).
    bool angleAt(int i, MThreePointAngle& out) const;
    // After an odd number of reflections: the chain of sides runs backwards. In a polygon without
    // coinciding vertices this is the end of side 1 differing from the start of side 2.
    bool isMirrored() const;

    // Mirrors every child, then turns every side round so its interior is again on its right.
    void reflect(const MSimpleLineSegment& mirror) override;

    // ---- Measures and shape tests (MPolygonMeasures.cpp) ----

    virtual double perimeter() const;
    // The enclosed area of a simple polygon (shoelace formula); 0 with fewer than 3 sides.
    virtual double area() const;
    // The mean of the vertices; (0, 0) without sides.
    virtual MPoint centroid() const;

    // The angle between the two sides at vertex i, 0..180 degrees (at a reflex vertex, 360 minus
    // the interior angle); 0 outside 1..n or with fewer than 3 sides.
    double angle(int i) const;
    // Over the vertices, the first one winning ties; 0 with fewer than 3 sides.
    double smallestAngle() const;
    int largestAngleVertex() const;
    double largestAngle() const;
    // Index of the longest (shortest) side, the first on ties; 0 without sides.
    int longestSide() const;
    int shortestSide() const;
    double longestSideLength() const;
    double shortestSideLength() const;
    // The smallest distance from vertex i to the lines of the sides that do not touch it; 0 when
    // every side touches it (fewer than 3 sides).
    double vertexClearance(int i) const;
    // How close any vertex comes to the line of a side that does not end at it: the smallest
    // vertexClearance; 0 with fewer than 3 sides.
    double smallestVertexSideDistance() const;
    // Of the vertex measures (reflex vertices counting their reflex measure), the one closest to
    // target; the first vertex wins ties. 0 with fewer than 3 sides.
    double angleClosestTo(double target) const;
    // Unit direction of the bisector at vertex i, into the interior; (0, 0) when angleAt fails.
    MVector bisectorAt(int i) const;

    // Some angle below minAngle or above 180 - margin.
    bool hasExtremeAngle(double minAngle, double margin) const;
    bool isWellShaped(double minAngle, double maxAngle, double minSide, double maxSide) const;
    // Sides and vertex measures each within a ratio of 1 + percent / 100.
    bool isNearlyRegular(double percent) const;
    // A vertex whose interior angle exceeds 180 degrees; never for a triangle.
    bool isReflexVertex(int i) const;
    bool isConcave() const;
    // Two sides that are not neighbours cross; only for more than 3 sides.
    bool crossesItself() const;
    // Inside or on the boundary of a convex clockwise polygon: on no side's left. False with
    // fewer than 3 sides.
    bool containsPoint(const MPoint& p) const;

    // Index of the vertex with the least x, greatest x, least y, greatest y; the first wins ties.
    int leftmostVertex() const;
    int rightmostVertex() const;
    int bottommostVertex() const;
    int topmostVertex() const;
    // The whole units around the vertices, widened to include the origin.
    void gridBounds(int& minX, int& maxX, int& minY, int& maxY) const;
    // gridBounds, then every bound that is not 0 one unit further out.
    void gridBoundsWithMargin(int& minX, int& maxX, int& minY, int& maxY) const;
    // For vertices 1 to 3 where present: round(x) * 100 + round(y).
    void vertexCodes(int& code1, int& code2, int& code3) const;

    // ---- Placement (MPolygonPlacement.cpp) ----

    // Turns the whole figure about the start of side i so the side points along +x (-x).
    void alignSideWithXAxis(int i);
    void alignSideAgainstXAxis(int i);
    // A random side, along +x with the given chance, else along -x.
    void alignRandomSide(int percent);
    void moveCentroidToOrigin();
    void moveVertexToOrigin(int i);
    // Scales about the origin; nothing when the longest side has length 0.
    void scaleLongestSideTo(double length);
    // Every vertex to its nearest grid point; false when two vertices then coincide (the
    // snapped positions stay either way).
    bool snapVerticesToGrid(double stepX, double stepY);
    // Mirrors vertex i across the line through its two neighbours; for 4 or more sides.
    void reflectVertex(int i);

    // ---- Labels and marks (MPolygonLabels.cpp) ----

    // Side labels, outside the side, at its middle.
    MLabel* labelSide(int side, const MLabel& labelTemplate, double distance, int mode, bool pin);
    MLabel* labelSideMeasure(int side, double measure, double roundTo, double scale);
    void labelSideMeasures(double roundTo, double scale);
    MLabel* labelSideExpression(int side, const MExpression& variable, int variableValue,
                                int spread, int positiveCoefficient, int value, int roundTo,
                                double scale);
    bool labelSidesWithExpressions(int sideA, int sideB, const MExpression& variable,
                                   int variableValue, int spread,
                                   const MExpression& secondExpression, int valueA, int valueB,
                                   int roundTo, double scale, int mode);

    // Vertex and angle labels.
    MLabel* labelVertex(int i, const MLabel& labelTemplate, double distance, int mode, bool pin);
    MLabel* labelAngle(int i, const MLabel& labelTemplate, int hasArc, double distance, int mode,
                       bool pin);
    void labelVerticesWithLetters(const CString& letters, const char* suffix, int fontSize,
                                  int distance);
    MLabel* addAngleMeasure(int i, double measure, double roundTo, bool bracketForRight);
    void addAngleMeasures(double roundTo, bool bracketForRight);
    MLabel* addAngleExpressionLabel(int i, const MExpression& variable, int variableValue,
                                    int spread, int positiveCoefficient, int value, int roundTo);
    bool addAngleExpressionLabels(int a, int b, const MExpression& variable, int variableValue,
                                  int spread, const MExpression& secondExpression, int valueA,
                                  int valueB, int roundTo, int mode);
    bool addAngleExpressionLabels(int a, int b, int c, int d, const MExpression& variable,
                                  int variableValue, int spread,
                                  const MExpression& secondExpression, int valueA, int valueB,
                                  int valueC, int valueD, int roundTo, int modeA, int modeB,
                                  int modeC);

    // Marks.
    MShape* addRightAngleMark(int i, double size, int rgb);
    void markRightAngles(double size, int rgb, double tolerance);
    void addAngleArc(int i, int arcs, double size, int rgb);
    void addTicksToSide(int ticks, int side, double size, int rgb);
    void addSideTicks(int ticks, int side1, int side2, int side3, int side4, double size, int rgb);
    void addSideTicks(int ticks, int side1, int side2, double size, int rgb);
    void markEqualSides(double size, int rgb, double tolerance);
    void markEqualAngles(double size, int rgb, double tolerance);
    void addVertexPoints(int width);
    MPointElement* addVertexPoint(int i);

    // Constructions on sides.
    MShape* addPerpendicularBisector(int side, bool markHalves, const CString& name);
    MLabel* extendSideWithLabel(int vertexIndex, int side, double length,
                                const MLabel& labelTemplate, double labelDistance, int arrow,
                                int mode, bool pin);
    MLineSegment* addSideExtension(int vertexIndex, int side, double length,
                                   const MLabel& labelTemplate, double labelDistance, int arrow,
                                   int mode);
    MLineSegment* addCentreToSideSegment(int side, bool withPoint);

    // "A(1, 2), B(4, 2), C(4, 6)": italic vertex names and their coordinates.
    MMathList coordinateList(const CString& letters, const char* suffix, bool integers) const;

protected:
    // The side whose ends are the neighbouring vertices a and b; 0 when there is none.
    int sideJoining(int a, int b) const;
    // The vertex at the end of side s: s + 1, or s - 1 once the chain runs backwards.
    int endVertexOf(int s) const;
    // Vertex i moved by offset places, wrapping within 1..n.
    int vertexIndex(int i, int offset) const;

private:
    // Text "<name> Side <i>".
    CString sideName(int i) const;
    // Whether every side's end is the start of the next (forward) or of the previous (backward).
    bool chainHolds(bool backward) const;

    qint32 m_sideCount = 0;
};

// Moves second so its vertex b lies on vertex a of first and turns it there until both bisectors
// point the same way, so the two angles overlap. A new unnamed shape holding first and then second
// is returned and owns both; null (the caller keeping both) when an index is out of range, a
// polygon is missing or both are the same. The angles are joined whether or not they are equal.
MShape* joinPolygonsAtVertex(MPolygon* first, int a, MPolygon* second, int b, int compareAngles);
