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
// The same for the segments a1a2 and b1b2 given by their ends.
bool segmentIntersection(const MPoint& a1, const MPoint& a2, const MPoint& b1, const MPoint& b2,
                         MPoint& out);
// Whether the segment from start to end meets an edge of the box [minX, maxX] x [minY, maxY]
// (segmentIntersection with each edge, a segment wholly inside the box meets none).
bool segmentCrossesBox(const MPoint& start, const MPoint& end, int minX, int maxX, int minY,
                       int maxY);
// Whether any part of the segment from (ax, ay) to (bx, by) lies in the box [left, right] x
// [bottom, top], edges included: a segment wholly inside meets it too (Liang-Barsky clipping). In
// plain numbers, for the inner loops of label placement.
bool segmentMeetsBox(double ax, double ay, double bx, double by, double left, double right,
                     double bottom, double top);
// The crossing, or (0, 0) when the segments do not intersect.
MPoint segmentIntersectionPoint(const MSimpleLineSegment& a, const MSimpleLineSegment& b);
