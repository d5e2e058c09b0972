/*
 * Walks a shape tree depth first and gathers its leaves, either sorted by kind or in one list. The
 * other functions build on the sorted collection, picking out one kind, a single circle or the
 * parts of a circle figure. The pointers refer to elements of the shape and are usable only as
 * long as those elements exist.
 */
#include "FigureLeaves.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

void collectLeaves(const MShape& shape, FigureLeaves& leaves)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        // The first matching type wins, so a class derived from another in this chain would have
        // to be tested before it. A null element fails every cast, and a leaf of no listed kind is
        // dropped. Results are appended, so lists that already hold leaves keep them.
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            leaves.segments.push_back(segment);
        else if (auto* arc = dynamic_cast<const MSimpleArc*>(element))
            leaves.arcs.push_back(arc);
        else if (auto* polygon = dynamic_cast<const MSimplePolygon*>(element))
            leaves.polygons.push_back(polygon);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            leaves.labels.push_back(label);
        else if (auto* point = dynamic_cast<const MPointElement*>(element))
            leaves.points.push_back(point);
        else if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            leaves.circles.push_back(circle);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, leaves);
    }
}

void collectLeaves(const MShape& shape, std::vector<const MGeometryElement*>& leaves)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        // Unlike the sorted version, this one keeps leaves of any kind and needs its own null
        // test.
        if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, leaves);
        else if (element)
            leaves.push_back(element);
    }
}

std::vector<const MLabel*> labelsOf(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    return leaves.labels;
}

std::vector<const MSimpleLineSegment*> segmentsOf(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    return leaves.segments;
}

const MSimpleCircle* firstCircle(const FigureLeaves& leaves)
{
    return leaves.circles.empty() ? nullptr : leaves.circles.front();
}

const MSimpleCircle* largestCircle(const FigureLeaves& leaves)
{
    const MSimpleCircle* largest = nullptr;
    for (const MSimpleCircle* circle : leaves.circles) {
        // The strict comparison keeps the first of equal circles: radii 3, 5, 5 give the second
        // circle.
        if (!largest || circle->radius() > largest->radius())
            largest = circle;
    }
    return largest;
}

std::vector<MPoint> dotsOf(const FigureLeaves& leaves)
{
    std::vector<MPoint> dots;
    for (const MPointElement* point : leaves.points)
        dots.push_back(point->location());
    return dots;
}

CircleFigure circleFigureOf(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    CircleFigure parts;
    // Further circles in the figure are not carried over, and the circle stays null when there is
    // none, so callers have to test it.
    parts.circle = firstCircle(leaves);
    parts.segments = leaves.segments;
    parts.arcs = leaves.arcs;
    parts.dots = dotsOf(leaves);
    parts.labels = leaves.labels;
    return parts;
}
