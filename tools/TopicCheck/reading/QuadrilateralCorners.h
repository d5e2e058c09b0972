// Reading a quadrilateral off a figure's lines as a reader does: its corners are where two or
// more drawn lines end, and a side or diagonal is drawn when a line joins two of them.
#pragma once

#include "MPoint.h"

#include <utility>
#include <vector>

namespace QuadrilateralCorners {

using Lines = std::vector<std::pair<MPoint, MPoint>>;

// The distinct ends of the lines (within onPoint of each other) and how many lines end at each.
void lineEnds(const Lines& lines, double onPoint, std::vector<MPoint>& ends,
              std::vector<int>& counts);
// The four points where two or more lines end, counter-clockwise around their centre; false when
// there are not four.
bool readCorners(const Lines& lines, double onPoint, MPoint corners[4]);
// A line runs from p to q (either way round).
bool joined(const Lines& lines, const MPoint& p, const MPoint& q, double onPoint);

} // namespace QuadrilateralCorners
