// The eight points of the standard figure of two tangents drawn to a circle from one outside
// point, shared by the topics that draw tangents and the angles they make with secants.
#pragma once

#include "MPoint.h"

#include <array>

// Circle of radius r centred at the origin; the two tangents meet on the positive x axis at an
// angle of theta degrees (0 < theta < 180). In order:
//   [0] the upper point of tangency, [1] the outside point where the tangents meet,
//   [2] the lower point of tangency, [3] the centre, [4] where the segment from the outside point
//   to the centre crosses the circle, [5] and [6] the far ends of the diameters through [0] and
//   [2], [7] the second point where the line from [5] to the outside point meets the circle.
std::array<MPoint, 8> tangentFigurePoints(double r, double theta);
