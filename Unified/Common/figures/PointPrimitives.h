// Free functions on plane points shared by figures, solids, Bezier curves and coordinate planes.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class MExpression;
class MOrderedPair;

// All work in the figure model's y-up layout units; angles are degrees, counter-clockwise
// positive. Results are new points.

MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees);
// a*u + b*v
MPoint pointFromBasis(const double& a, const double& b, const MVector& u, const MVector& v);

// Three-dimensional figures are drawn in a simple perspective: the eye stands on the z axis,
// 9000 layout units (6.25 inches) in front of the drawing plane z = 0, positive z towards it.
MPoint perspectivePoint(double x, double y, double z);
// The point (p, z) turned by angleX about the x axis, then by angleY about the y axis, then seen
// in perspective.
MPoint projectRotatedPoint(MPoint p, double z, double angleX, double angleY);
MPoint projectRotatedXYZ(double x, double y, double z, double zShift, double angleX, double angleY);

// The nearest grid point, ties going up. A zero (or not finite) step leaves that coordinate as
// it is; a negative step is the same grid as its magnitude.
MPoint snapToGrid(MPoint p, double stepX, double stepY);
MPoint midpoint(MPoint a, MPoint b);

// Cubic Bezier curve p0 (c1, c2) p3 at t; null outputs are skipped.
void bezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                 const double& t, double* x, double* y);
void bezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      const double& t, double* dx, double* dy);
void bezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const double& t, double* ddx, double* ddy);
// The box of the curve sampled at t = 1/steps, 2/steps, ... (while t <= 1) and its two end
// points. A step count that is not positive (or NaN) samples the ends alone; more than a million
// steps sample a million.
void bezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                  double* minX, double* maxX, double* minY, double* maxY, double steps);

// Half the length of (dx, dy).
double halfLength(int dx, int dy);

// The 1-based index `offset` places on from `index`, wrapping within 1..count; 0 when count < 2.
int cycleIndex(int index, int offset, int count);

// Makes both axis ranges contain 0 strictly and widens the narrower one symmetrically until the
// widths differ by less than 2; returns the difference left (0 or 1).
int balanceAxisRanges(int* min1, int* max1, int* min2, int* max2);

// The distance formula under its root, for a question to show with the coordinates in place:
// (b.x - a.x)(b.x - a.x) + (b.y - a.y)(b.y - a.y) built from copies of the coordinates, not
// simplified.
MExpression squaredDistanceExpression(const MOrderedPair& a, const MOrderedPair& b);
