// Where the marks of an angle go: the radius of its arc, the way its bisector points and the spot
// where a label box fits between its arms.
// Part of the object base library's plane figure and angle helpers; only what angle marks need is here.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class MThreePointAngle;

// Degrees throughout, counter-clockwise positive in the y-up drawing space. Stateless, safe on any
// thread. The figure decorations (MShape's angle arcs and labels) and the generators that place
// their own angle labels share these, so every figure marks its angles alike.

// 36000 / (pi * degrees): the radius at which the arc of the angle is 200 units long, kept within
// 170 .. 600 so that tiny angles get no huge arcs and wide ones no cramped arcs. A zero angle
// gives 600; a negative or NaN one 170.
double angleArcRadius(double degrees);

// The unit vector along the bisector: into the sweep of at most 180 degrees between the arms, or
// the opposite way when the angle's reflex flag is set. A straight angle (a sweep of exactly 180)
// keeps the counter-clockwise order of its arms.
MVector angleBisectorDirection(const MThreePointAngle& angle);

// The centre of an axis-parallel width x height box wedged into the angle with one corner on each
// arm (which corners, by the quadrants of the two arm directions; how far out, by the law of
// sines). With outside set the box sits against the vertex on the far side of the arms: the arms
// are first replaced by rays 100 long, 89 degrees either side of the reflex bisector. The arms may
// come in either order. An angle of 0 or 180 degrees has no such wedge; there the corner on the
// second arm is put on the vertex. Callers pass the label's ink size plus 20 each way as the box.
MPoint fitBoxInAngle(MPoint armA, MPoint vertex, MPoint armB, int width, int height, bool outside);
