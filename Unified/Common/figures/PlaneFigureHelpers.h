// Small plane-geometry helpers that figures and generators share: the radius of an angle's arc,
// the overlap of two elements' boxes, where two circles meet, a two-ray angle figure, the name of
// an angle's kind, the distance formula and the display form of a point's coordinates.
#pragma once

#include "CString.h"
#include "MShape.h"

class MExpression;
class MGeometryElement;
class MOrderedPair;
class MPoint;

// Drawing units (1440 per inch, y up) and degrees. Stateless, safe on any thread.

// 36000 / (pi * degrees): the radius at which the arc marking the angle is 200 units long, kept
// within 170 .. 600 so that tiny angles get no huge arcs and wide ones no cramped arcs. A zero
// angle gives 600; a negative or NaN one 170.
double angleArcRadius(double degrees);

// Whether the two elements' boxes at the origin, each grown by margin on every side, share a
// point (touching edges count). A null element or one without bounds overlaps nothing.
bool boundsOverlap(const MGeometryElement* a, const MGeometryElement* b, int margin, bool withPen);

// The points where the circle about (ax, ay) of radius r1 meets the one about (bx, by) of radius
// r2: 2 (p1 counter-clockwise of the line of centres seen from A, then p2), 1 for tangent
// circles (both points written, equal; also a point circle of radius r1 lying on the other), 0
// when they do not meet or are the same circle (points left alone). Null outputs are skipped.
int circleIntersections(double ax, double ay, double r1, double bx, double by, double r2,
                        MPoint* p1, MPoint* p2);

// A shape named name with two rays from the origin: "<name> Angle Start Ray" to (rayLength, 0)
// and "<name> Angle End Ray" turned counter-clockwise from it by degrees.
MShape makeAngleShape(double degrees, double rayLength, CString name);

// "acute" (1..89), "right" (90), "obtuse" (91..179), "straight" (180), else "Error 773".
CString angleKindName(int degrees);

// sqrt((x2 - x1)^2 + (y2 - y1)^2) from copies of the coordinates, left unsimplified so that a
// question can show the substituted formula.
MExpression distanceExpression(const MOrderedPair& p, const MOrderedPair& q);

// Simplifies both coordinates; with approximateAlways, or with approximateRootX and a root in x,
// each coordinate with a numeric value becomes that value to the nearest thousandth as a
// decimal; with mixedNumbers every quotient of integers is written as a mixed number.
void prepareCoordinatePair(MExpression& x, MExpression& y, bool approximateRootX,
                           bool approximateAlways, bool mixedNumbers);
