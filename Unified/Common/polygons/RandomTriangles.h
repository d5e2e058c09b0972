// Whole-number side lengths for figures that must give whole-number answers: Pythagorean triples
// from a fixed table, plain or scaled, and random triangles and rectangles with whole sides.
#pragma once

#include "CString.h"

class MPolygon;
class MRectangle;

// The 48 primitive triples (a, b, c), a < b < c, ordered by a and then b; shared with the
// near-ratio pick of FigureHelpers.h.
const int kPythagoreanTripleCount = 48;
extern const int kPythagoreanTriples[kPythagoreanTripleCount][3];

// Every draw uses threadRand() of the calling thread; nothing keeps state between calls. The makers
// that draw until a figure fits give up after a fixed number of draws.

// A random table row with every side <= maxSide, each fitting row equally likely; nothing is
// written when none fits (maxSide below 5).
void randomPythagoreanTriple(int* a, int* b, int* c, int maxSide);
// A fitting row times a random whole factor; no side exceeds max(maxSide, 5).
void randomScaledPythagoreanTriple(int* a, int* b, int* c, int maxSide);
// A new triangle (owned by the caller) whose sides are random multiples of step in
// minSide .. maxSide and whose angles all lie within minAngle .. 180 - minAngle. Null when no such
// triangle turned up within the draw limit (a range or angle that admits none).
MPolygon* randomTriangle(int minSide, int maxSide, int step, CString name, double minAngle);
// A new rectangle (owned by the caller) whose height and width are random multiples of step in
// minSide .. maxSide.
MRectangle* randomRectangle(int minSide, int maxSide, int step, CString name);

// step * m for a random whole m in lo .. hi (both ends possible, 0 drawn again), or step * lo when
// lo >= hi. The random side length every maker here and in FigureHelpers.h draws.
int randomSideMultiple(int step, int lo, int hi);
