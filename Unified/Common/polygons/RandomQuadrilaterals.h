// Random quadrilaterals of each kind for the quadrilateral and area topics: angles and sides drawn
// within bounds, the shape built and kept when it is well shaped.
#pragma once

#include "CString.h"

class MKite;
class MParallelogram;
class MPolygon;
class MRhombus;
class MTrapezoid;

// Bounds are (minAngle, maxAngle) in degrees and (minSide, maxSide) in drawing units. Every maker
// draws at most kQuadrilateralAttempts times and then returns null, which a topic counts as a
// refused question; bounds that no shape can meet (angles that cannot sum to 360, a side range
// that holds no usable pair) return null before any drawing. A result is a new object owned by
// the caller. Draws use the calling thread's generator only.
constexpr int kQuadrilateralAttempts = 1000;

// Three angles within the bounds, each rounded to a multiple of 5 or 2 most of the time, and the
// fourth making 360 within the bounds too; four sides that are multiples of 50. False (the arrays
// then hold the last draw) when the bounds cannot close or no draw closes within the attempts.
bool randomQuadrilateralMeasures(int angles[4], int sides[4], int minAngle, int maxAngle,
                                 int minSide, int maxSide);
// The MQuadrilateral of these measures is convex with 5 degrees to spare at both ends of the
// diagonal from vertex 2 to vertex 4.
bool quadrilateralIsDrawable(double base, double side1, double angle1, double angle2,
                             double angle4);
MPolygon* randomQuadrilateral(int minAngle, int maxAngle, int minSide, int maxSide);

// The angle form of MTrapezoid puts vertex 4 right of the origin.
bool trapezoidIsValid(double top, double angle1, double angle4, double height);
// Base angles of 30 to 90 degrees, not both right.
MPolygon* randomTrapezoid(int minAngle, int maxAngle, int minSide, int maxSide);
// Equal base angles below 90 degrees.
MPolygon* randomIsoscelesTrapezoid(int minAngle, int maxAngle, int minSide, int maxSide);
// Bases and leg multiples of step, the longer base at the bottom.
MTrapezoid* randomTrapezoidFromSides(int minSide, int maxSide, int step, CString name);

MParallelogram* randomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide);
// Sides multiples of sideStep, the angle a multiple of angleStep (each step at least 1).
MParallelogram* randomParallelogramInSteps(int minSide, int maxSide, int sideStep, int minAngle,
                                           int maxAngle, int angleStep, CString name);
MRhombus* randomRhombus(int minAngle, int maxAngle, int minSide, int maxSide);

MKite* randomKite(int minAngle, int maxAngle, int minSide, int maxSide);
// Top sides longer than the bottom sides, both multiples of step.
MKite* randomKiteFromSides(int minSide, int maxSide, int step, CString name);
