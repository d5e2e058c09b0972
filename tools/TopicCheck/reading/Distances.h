// Distances between the points and lines of a figure, in drawing units, as every check measures
// them off the drawing.
#pragma once

#include "MPoint.h"

double distance(const MPoint& a, const MPoint& b);
// Distance from p to the segment ab, ends included.
double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b);
// Distance from p to the whole line through a and b; to a where the two are one point.
double distanceToLine(const MPoint& p, const MPoint& a, const MPoint& b);
