// Helpers that figure classes and topics share: polygon angle formulas, a triangle test, signed
// angles and counter-clockwise sweeps, random squares and quadrilaterals, a Pythagorean triple
// near a wanted leg ratio, the tangent point of a Bezier piece, a repeatable jitter value and
// small math-list builders.
#pragma once

#include "CString.h"
#include "MMathList.h"
#include "MPoint.h"
#include "MVector.h"

class MExpression;
class MPolygon;
class MSquare;

// Degrees; lengths in the caller's unit. Random draws use threadRand() of the calling thread;
// the makers that draw until a figure fits give up after a fixed number of tries and return null.

// (n - 2) 180 / n and (n - 2) 180 for n > 2, else 0.
double regularPolygonInteriorAngle(int n);
double polygonAngleSum(int n);
// tan(90 - 180 / n) side / 2: the distance from the centre to a side.
double regularPolygonApothem(int n, double side);
// The strict triangle inequality: a degenerate triangle is no triangle.
bool isTriangle(double a, double b, double c);

// The direction brought into (-180, 180].
double normalizeDegreesSigned(double degrees);
// Both directions brought into (-180, 180], then end raised by 360 when it lies below start, so
// the counter-clockwise sweep from start to end is end - start, in [0, 360).
void orderAngleRange(double& start, double& end);

// The triple of the table in RandomTriangles.h whose long leg / short leg is nearest to |ratio|
// (or its inverse, whichever is at least 1), among those with hypotenuse <= maxHypotenuse (all
// when maxHypotenuse < 5; the first row wins ties and an infinite ratio), times a random whole
// factor that keeps the hypotenuse within maxHypotenuse.
void pythagoreanTripleNearRatio(double ratio, int* shortLeg, int* longLeg, int* hypotenuse,
                                int maxHypotenuse);
// A new square (owned by the caller) whose side is a random multiple of step in minSide .. maxSide.
MSquare* randomSquare(int minSide, int maxSide, int step, CString name);
// A new convex-looking quadrilateral (owned by the caller) with sides a, b, c, d in order: side 1
// up the y axis from the origin, then clockwise turns, every interior angle within 15 .. 165
// degrees and no sides crossing. Null when one length exceeds the sum of the others or 100
// random attempts found no such shape.
MPolygon* quadrilateralFromSides(double a, double b, double c, double d, CString name);
// quadrilateralFromSides with four random multiples of step in minSide .. maxSide, drawn again
// while it fails; null when no lengths tried gave a quadrilateral.
MPolygon* randomQuadrilateral(int minSide, int maxSide, int step, CString name);

// Searches the cubic p0 (p1, p2) p3 for the point whose tangent line passes through q, scanning t
// from 0 to 1 in steps of 0.002 and accepting a slope difference below 0.01 (or a vertical tangent
// straight above or below q). On success point is that curve point, error 0 and the result true.
// Otherwise the result is false, error the smallest slope difference seen (100000 when none) and
// point its curve point (left alone when none). Null outputs are skipped.
bool bezierTangentPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MVector* point,
                        double* error);

// A random-looking value in [0, 1] that depends on x alone: the same on every call and thread.
double pseudoRandomFraction(double x);

// The expression as one item, then " unit" as plain text when unit is not empty.
MMathList makeExpressionWithUnit(MExpression value, CString unit);
// p takes q's items, q takes r's and r takes p's old ones (Left); or p takes r's, r takes q's and
// q takes p's old ones (Right).
void rotateMathListsLeft(MMathList& p, MMathList& q, MMathList& r);
void rotateMathListsRight(MMathList& p, MMathList& q, MMathList& r);
