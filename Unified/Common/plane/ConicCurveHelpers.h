// Numeric helpers of the conic sections: real quadratic roots, the cubic through four points
// and the widening of plane ranges around a curve.
#pragma once

#include "MPoint.h"
#include "MVector.h"

// a x^2 + b x + c = 0: 0 roots for |a| almost 0 or d < 0, 1 for d almost 0 (both outputs the
// same), else 2 with r1 = (sqrt d - b)/(2a), r2 = (-sqrt d - b)/(2a).
int solveQuadraticReal(double a, double b, double c, double& r1, double& r2);

// The cubic Bezier B with B(0) = p0, B(t1) = pa, B(t2) = pb, B(1) = p3 (0 < t1 < t2 < 1); false
// when the parameters leave the control points undetermined.
bool cubicThroughFourPoints(const MPoint& p0, const MPoint& pa, const MPoint& pb, const MPoint& p3,
                            double t1, double t2, MPoint& c1, MPoint& c2);

// Each range grows to hold -1..1; then the narrower span grows by 1 at both ends until the two
// spans differ by less than 2.
void balanceGraphRanges(int& xMin, int& xMax, int& yMin, int& yMax);

// The real roots of a x^2 + b x + c = 0 where a negative discriminant within rounding of 0 (as at
// a vertex computed from rounded coefficients) counts as 0: the number of roots, r1 <= r2.
int solveQuadraticTolerant(double a, double b, double c, double& r1, double& r2);

// One cubic from p0 to p3 through m at parameter 0.5 with its handles along the tangents, each
// tangent first turned to point along the chord p0 -> p3; the straight chord as a cubic when no
// such cubic exists. c1 and c2 are the control points.
void fitPieceAlongChord(const MPoint& p0, MVector t0, const MPoint& m, MVector t1, const MPoint& p3,
                        MPoint& c1, MPoint& c2);
