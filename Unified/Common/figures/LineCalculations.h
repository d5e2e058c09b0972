// The line calculation the whole figure model shares: where two segments cross.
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
