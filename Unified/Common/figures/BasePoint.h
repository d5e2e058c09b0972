// The point that figure builders read back from a wrapper shape after scaling or turning it, so
// they need not know which wrapper they hold.
#pragma once

#include "MPoint.h"

class MShape;

// The first point of a wrapper shape's base primitive: the centre of a circle or an arc, the start
// of a segment, the first control point of a curve; (0, 0) for a wrapper without its base and for
// any other shape.
MPoint basePoint(const MShape& shape);
