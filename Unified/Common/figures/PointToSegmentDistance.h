// How far a point stands from a drawn segment, as a reader judges which line a label belongs to.
#pragma once

class MPoint;

// The distance from p to the nearest point of the segment from a to b, its ends included; the
// distance to a when the segment has length 0.
double pointToSegmentDistance(const MPoint& p, const MPoint& a, const MPoint& b);
