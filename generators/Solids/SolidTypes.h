// The solid kinds the surface-area and volume topics draw, by type number, and the small pieces
// every solid figure of them shares: the dimension label and the tick marks on the base.
#pragma once

#include "CString.h"

class MAttemptBudget;
class MLabel;
class MShape;

// Type numbers of the drawn solids; 2, 4 and 8 are no type. Types 12 and above are round (their
// surface areas and volumes carry pi).
enum SolidType
{
    kNoSolid = 0,
    kTriangularPrism = 1,
    kRectangularPrism = 3,
    kPentagonalPrism = 5,
    kHexagonalPrism = 6,
    kTriangularPyramid = 7,
    kRectangularPyramid = 9,
    kPentagonalPyramid = 10,
    kHexagonalPyramid = 11,
    kCylinder = 12,
    kCone = 13,
    kSphere = 14
};

// A type from 1 .. 14, drawn again while it is no type, so the eleven types are equally likely;
// every draw spends from the budget, and kNoSolid comes back once it is spent.
int randomSolidType(MAttemptBudget& budget);
// How many linear dimensions fix a solid of the type up to similarity: its base side or sides and
// its height or length (2 or 3), a sphere's radius (1); 0 for no type.
int solidDimensionCount(int type);
// Cylinders, cones and spheres.
bool isRoundSolid(int type);
// The name of a solid type of the solid-figure topics, 1 .. 14 ("triangular prism" .. "sphere",
// the square prism 2, the trapezoidal prism 4 and the square pyramid 8 included); "Error Q52"
// for any other number.
CString solidName(int type);

// A measure label: the text at (0, 0), centred on its anchor, with an empty name.
MLabel solidDimensionLabel(const CString& text);
// A number as "%g" writes it, but never in exponent form and with every decimal it has up to
// the hundred-thousandth: 1000000 reads "1000000", not "1e+06".
CString measureNumberText(double x);
// count ticks in red at the middle of sides 1 .. sides of the solid's drawn base (its first
// child), each 70 x size long; nothing when the solid has no base polygon there.
void markSolidBaseSides(MShape& solid, int sides, int count, double size);
