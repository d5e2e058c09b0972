// The drawn pieces of a figure by kind, as the checks read marks, sides and labels off it.
#pragma once

#include <vector>

class MLabel;
class MPointElement;
class MShape;
class MSimpleArc;
class MSimpleCircle;
class MSimpleLineSegment;
class MSimplePolygon;

struct FigureLeaves
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MSimpleArc*> arcs;
    std::vector<const MSimplePolygon*> polygons;
    std::vector<const MLabel*> labels;
    std::vector<const MPointElement*> points;
    std::vector<const MSimpleCircle*> circles;
};

// Adds every leaf of the shape, nested shapes included, in drawing order.
void collectLeaves(const MShape& shape, FigureLeaves& leaves);
