// Random simple polygons for figure questions (convex, or concave with one or two dents) and the
// widest free angle around a point where several rays meet.
#pragma once

#include "CString.h"
#include "MThreePointAngle.h"

#include <vector>

class MPoint;
class MPolygon;

// The polygons come from the calling thread's generator, so a seed gives the same figure on any
// thread. They are returned on the heap and the caller owns them. Each maker restarts its
// construction when a draw goes wrong, a bounded number of times; a polygon always has exactly
// the vertices asked for, and null is returned when the input admits none (fewer than 3 sides,
// no positive side length on the grid, more sides than turns of at least 15 degrees allow) or the
// restarts run out.

// Side lengths are non-zero multiples of step (step below 1 counts as 1) between minSide and
// maxSide; the turn at each vertex lies within 60 % .. 140 % of the regular polygon's. The
// result runs clockwise (y up), no two sides cross and every angle lies in [15, 165] degrees.
MPolygon* randomPolygon(int sides, int minSide, int maxSide, int step, const CString& name);
// randomPolygon drawn again until it is convex.
MPolygon* randomConvexPolygon(int sides, int minSide, int maxSide, int step, const CString& name);
// A random convex polygon with one vertex (with 5 or more sides, at a 50 % chance, a second one
// not next to it) reflected inward across the line through its neighbours; accepted when its
// sides do not cross, it is concave and no vertex lies closer than minSide / 4 to the line of a
// side not ending at it. Needs at least 4 sides: a triangle never becomes concave.
MPolygon* randomConcavePolygon(int sides, int minSide, int maxSide, int step, const CString& names);

// The widest angle between neighbouring rays from vertex to the points (ordered by direction),
// the angle from the first ray round to the last one included; the first wins ties. Fewer than
// two points give the default angle.
MThreePointAngle widestAngleAround(const MPoint& vertex, const MPoint* points, int count);
// Every one of those angles, widest first; equally wide ones keep their order by direction with the
// closing angle last, so the first is widestAngleAround's. For a label that the widest angle
// cannot hold clear of the rest of the figure. Fewer than two points give none.
std::vector<MThreePointAngle> anglesAroundWidestFirst(const MPoint& vertex, const MPoint* points,
                                                      int count);

// Restart bounds. A polygon of up to 8 sides with sensible lengths needs a few restarts at most;
// a vertex gets 11 placement attempts before the construction starts again.
constexpr int kMaxPolygonRestarts = 500;
constexpr int kPolygonVertexAttempts = 11;
constexpr int kMaxConvexPolygonDraws = 100;
constexpr int kMaxConcavePolygonDraws = 200;
