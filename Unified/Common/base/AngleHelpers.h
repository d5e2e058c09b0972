// Degree arithmetic shared by figures: conversions, normalising directions, ordering two
// directions into a counter-clockwise sweep and measuring the angle between directions.
// Part of the object base library's angle helpers; only the functions figures call so far are here.
#pragma once

#include "MPoint.h"

// Angles are degrees, counter-clockwise positive in the y-up drawing space; pi is
// 3.141592653589793. Stateless, safe on any thread. NaN stays NaN.

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

// The direction brought into [0, 360).
double normalizeDegrees(double degrees);
// The direction brought into (-180, 180].
double normalizeDegreesSigned(double degrees);

// Both directions brought into (-180, 180], then end raised by 360 when it lies below start, so
// the counter-clockwise sweep from start to end is end - start, in [0, 360).
void orderAngleRange(double& start, double& end);

// The smaller angle between two directions, in [0, 180]; the order of the arguments does not
// matter.
double angleBetweenDirections(double start, double end);

// The angle at the vertex between the rays towards armA and armB, in [0, 180].
double angleAtVertex(const MPoint& armA, const MPoint& vertex, const MPoint& armB);
