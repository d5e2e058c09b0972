// What the checks of the solid-figure topics read off a drawn solid: its measure lines, the
// width of its round parts and the labels a part carries.
#pragma once

#include <vector>

class MGeometryElement;
class MLabel;
class MShape;

// A measure drawn over a solid (radius, diameter, altitude, apothem, slant height): a red
// dashed line.
bool isDashedRedLine(const MGeometryElement& element);

// The widest horizontal diameter of the ellipses in the shape, nested shapes included; 0 without
// one.
double widestEllipse(const MShape& shape);

// The element itself when it is a label, else the labels of its nested parts in drawing order.
std::vector<const MLabel*> labelsIn(const MGeometryElement& element);
