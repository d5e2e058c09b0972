// The angles figures mark and label: the angle between two directions or at a vertex, the way
// its bisector points and the spot where a label box fits between its arms.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class MThreePointAngle;

// Degrees throughout, counter-clockwise positive in the y-up drawing space. Stateless, safe on
// any thread. The figure decorations (MShape's angle arcs and labels) and the generators that
// place their own angle labels share these, so every figure marks its angles alike.

// The smaller angle between two directions, in [0, 180]; the order of the arguments does not
// matter.
double angleBetweenDirections(double start, double end);

// The angle at the vertex between the rays towards armA and armB, in [0, 180].
double angleAtVertex(const MPoint& armA, const MPoint& vertex, const MPoint& armB);

// The unit vector along the bisector: into the sweep of at most 180 degrees between the arms, or
// the opposite way when the angle's reflex flag is set. A straight angle (a sweep of exactly 180)
// keeps the counter-clockwise order of its arms.
MVector angleBisectorDirection(MThreePointAngle angle);

// The centre of an axis-parallel width x height box wedged into the angle with one corner on each
// arm (which corners, by the quadrants of the two arm directions; how far out, by the law of
// sines). With outside set the box sits against the vertex on the far side of the arms: the arms
// are first replaced by rays 100 long, 89 degrees either side of the reflex bisector. The arms may
// come in either order. An angle of 0 or 180 degrees has no such wedge; there the corner on the
// second arm is put on the vertex. Callers pass the label's ink size plus 20 each way as the box.
MPoint angleLabelCentre(MPoint armA, MPoint vertex, MPoint armB, int boxWidth, int boxHeight,
                        bool outside);
