// The drawn pieces of a figure by kind, as the checks read marks, sides and labels off it.
#pragma once

#include "MPoint.h"

#include <vector>

class MGeometryElement;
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
// The same, every kind in one list, for checks that look at what stands where whatever it is.
void collectLeaves(const MShape& shape, std::vector<const MGeometryElement*>& leaves);

// The figure's labels and its straight segments, nested shapes included, in drawing order.
std::vector<const MLabel*> labelsOf(const MShape& shape);
std::vector<const MSimpleLineSegment*> segmentsOf(const MShape& shape);

// The first circle the figure draws, null when it draws none.
const MSimpleCircle* firstCircle(const FigureLeaves& leaves);
// The largest circle the figure draws (the first of equal ones), null when it draws none.
const MSimpleCircle* largestCircle(const FigureLeaves& leaves);
// Where the figure's dots stand, in drawing order.
std::vector<MPoint> dotsOf(const FigureLeaves& leaves);

// A circle figure as the circle checks read it: its circle (the first drawn), the chords, radii
// and tangents, the arcs, the dots and the labels, each in drawing order.
struct CircleFigure
{
    const MSimpleCircle* circle = nullptr;
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MSimpleArc*> arcs;
    std::vector<MPoint> dots;
    std::vector<const MLabel*> labels;
};
CircleFigure circleFigureOf(const MShape& shape);
