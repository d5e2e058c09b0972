// The angles of a triangle as a worksheet states them: whole degrees rounded to a random step.
#pragma once

// Picks a step of 1 (30 %), 2 (25 %), 5 (25 %) or 10 (20 %) from the calling thread's
// generator, rounds a and b to the nearest multiple (halves away from zero) and makes
// c = 180 - a - b. When that would change the kind of any of the three (acute, right, obtuse)
// all three keep the values they came in with, so a stated measure never contradicts a right
// angle mark or the look of an obtuse corner. Returns the step drawn.
int roundAnglesToStep(int& a, int& b, int& c);

// 0 acute, 1 right, 2 obtuse (180 and above count as obtuse).
int angleKindOfMeasure(int degrees);
