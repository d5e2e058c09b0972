// Reading a triangle figure as a reader does: its drawn lines and labels, and the triangle that
// its lines close.
#pragma once

#include "Distances.h"
#include "MPoint.h"

#include <utility>
#include <vector>

class MLabel;
class MShape;
class MSimpleLineSegment;

namespace TriangleFigure {

// Every leaf segment and label of the figure, nested shapes included, in drawing order.
void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels);
// The segments at least shortest long, as end points.
std::vector<std::pair<MPoint, MPoint>> longLines(const std::vector<const MSimpleLineSegment*>& all,
                                                 double shortest);
// Of the triangles that three of the lines close (ends meeting within tolerance), the one
// enclosing the most; false when no three lines close one.
bool largestClosedTriangle(const std::vector<std::pair<MPoint, MPoint>>& lines, double tolerance,
                           MPoint corners[3]);
// The distances of Distances.h, which the triangle checks name through this reading.
using ::distance;
using ::distanceToLine;
using ::distanceToSegment;
// The sine of the angle between the directions a -> b and c -> d.
double skew(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d);
// The centre of the label's box; false when it has none.
bool labelCentre(const MLabel& label, MPoint& centre);

} // namespace TriangleFigure
