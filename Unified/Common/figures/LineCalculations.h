// The line calculations the whole figure model shares: where two segments cross, and where a
// tangent from an outside point touches a cubic Bezier piece.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class MSimpleLineSegment;

// Whether segments a and b intersect, ends included (segments touching at an end intersect). A
// segment counts as vertical when its x values differ by less than 1e-11; two vertical segments,
// and two with equal slopes (almostEqual, factor 4), never intersect and leave out alone. In every
// other case out receives the crossing of the two lines, even when it lies outside a segment and
// the result is false.
bool segmentIntersection(const MSimpleLineSegment& a, const MSimpleLineSegment& b, MPoint& out);
// The crossing, or (0, 0) when the segments do not intersect.
MPoint segmentIntersectionPoint(const MSimpleLineSegment& a, const MSimpleLineSegment& b);

// Searches the cubic p0 (p1, p2) p3 for the point whose tangent line passes through q, scanning t
// from 0 to 1 in steps of 0.002 and accepting a slope difference below 0.01 (or a vertical tangent
// straight above or below q). On success point is that curve point, error 0 and the result true.
// Otherwise the result is false, error the smallest slope difference seen (100000 when none) and
// point its curve point (left alone when none). Null outputs are skipped.
bool bezierTangentPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint q, MVector* point,
                        double* error);
