// Drawing helpers shared by the solids and their nets: the styles of hidden lines and measures,
// the measure line with its bracket, the curved leader to a measure's label, and cyclic index
// ranges of an outline.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class CString;
class MGeometryElement;
class MLabel;
class MLineSegment;
class MPointElement;
class MShape;

// Dashed grey (100, 100, 100), opaque: every line behind a solid. A shape's parts take it too.
void applyHiddenLineStyle(MGeometryElement* element);
// Dashed red (0xFF), opaque: radius, diameter, altitude, apothem and slant height drawn on solids
// and nets. A shape's parts take it too.
void applyMeasureStyle(MGeometryElement* element);

// A new unnamed segment from -> to in the measure style with a red bracket (scale 0.7) at the
// corner, its arms toward armA and armB; the caller appends it.
MLineSegment* newMeasureLine(const MPoint& from, const MPoint& to, const MPoint& armA,
                             const MPoint& corner, const MPoint& armB);
// The red centre dot: an unnamed point, opaque 0xFF, pen width times widthFactor.
MPointElement* newCentreDot(const MPoint& at, double widthFactor);
// The measure leader: one cubic piece q1 (q2, q3) q4 with an arrowhead of size 0.75 at q1 and a
// copy of text placed at q4 (label mode 40, the given distance), appended to owner. Returns the
// label.
MLabel* addMeasureLeader(MShape* owner, const MPoint& q1, const MPoint& q2, const MPoint& q3,
                         const MPoint& q4, const MLabel& text, double labelDistance);

// Nets: a label template places a label only when its text holds an item.
bool labelHasText(const MLabel& text);
// A copy of text beside the point at t of the segment (distance 0, mode 40), on the left of its
// direction or the right; nothing (null) for a template without text or a missing segment.
MLabel* labelSegmentIfText(MLineSegment* segment, const MLabel& text, bool left, double t);

// i in the cyclic ranges of the 1-based indices of a closed outline: [from, to) and (from, to).
// Both are empty when from == to; when from > to they wrap past the last index.
bool inCyclicHalfOpenRange(int i, int from, int to);
bool inCyclicOpenRange(int i, int from, int to);

// A deterministic value in [0, 1), a multiple of 1/7000, mixed from x and its whole part: chooses
// between two label positions without drawing a random number.
double hashUnit(double x);
