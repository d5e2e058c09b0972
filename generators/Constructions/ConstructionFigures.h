// Figure pieces that several construction topics draw: the given triangle, the given point, the
// dot where a construction starts, a bisected segment, a bisected angle, the circles about and in
// a triangle.
#pragma once

#include "MFigureColours.h"
#include "MPoint.h"

class MElementStyle;
class MLineSegment;
class MPointElement;
class MShape;
class MTriangle;

// Colours as 0x00BBGGRR.
constexpr int kConstructionWhite = MFigureColours::White;
constexpr int kConstructionBlue = 0xFF3232; // (50, 50, 255)
constexpr int kConstructionRed = 0x0000C8;  // (200, 0, 0)

// A random triangle with sides from 100 to 1000 and every angle from 15 to 165 degrees, a random
// side laid along the x axis (along +x with a 30 % chance, else along -x). Null when the draw
// found none (the caller's attempt then fails).
MTriangle* newGivenTriangle();

// The point the student is given: an unnamed dot 80 wide.
MPointElement* newGivenPoint(const MPoint& at);
// Where a copied segment starts: a blue dot, 0.85 times the default width.
MPointElement* newStartDot(const MPoint& at);
// A located point of the answer (a centre, a midpoint): 100 wide in the given style.
MPointElement* newLocatedPoint(const MPoint& at, const MElementStyle& style);

// The segment from (0, 0) to (length, 0) turned about the origin by a random multiple of 5
// degrees (0 to 355).
MLineSegment* newTurnedSegment(double length);
// The angle a random multiple of 5 degrees, 0 to 355.
double randomTurnOfFive();

// Added to the triangle: the perpendicular bisector of each side with its arcs, reaching
// pastCentre beyond the circumcenter, dashed; then the circumscribed circle in the answer style.
void addCircumscribedCircle(MTriangle& triangle, double pastCentre);
// Added to the triangle: the bisector of each angle with its arcs, dashed; then the inscribed
// circle in the answer style.
void addInscribedCircle(MTriangle& triangle);
// A random angle of 15 to 170 degrees (a multiple of 5) whose two rays, 1000 long, start at the
// origin, turned back by a third of itself (25 %) or by itself (30 %) and then by a random
// quarter turn; work gets the angle and answer its bisector construction (arcs 600 from the
// vertex, the bisector in the answer style) without the rays.
void makeBisectedAngle(MShape*& work, MShape*& answer);
