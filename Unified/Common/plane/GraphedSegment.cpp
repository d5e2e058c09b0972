/*
 * Builds a new square plane and adds two dots and their joining segment, converting both points
 * from graph units to drawing units first because the elements added here are placed in drawing
 * units.
 */
#include "GraphedSegment.h"

#include "MPointElement.h"
#include "MSimpleLineSegment.h"

MGeometryGraph graphedSegment(int x1, int y1, int x2, int y2)
{
    const int r = kGraphedSegmentRange;
    MGeometryGraph graph(-r, r, -r, r, 1800.0, 1800.0, true, true, true, true, CString(), 1, 1,
                         false);
    MVector first(x1, y1);
    MVector second(x2, y2);
    const MPoint a = graph.vectorToDrawingPoint(first);
    const MPoint b = graph.vectorToDrawingPoint(second);
    graph.addElement(new MPointElement(a));
    graph.addElement(new MPointElement(b));
    auto* segment = new MSimpleLineSegment(a, b);
    segment->style().setWidth(24);
    graph.addElement(segment);
    return graph;
}
