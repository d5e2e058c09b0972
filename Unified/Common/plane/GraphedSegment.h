// A line segment between two whole-number points, drawn with its end points on a small
// coordinate plane: the figure of the coordinate topics that give a segment by a graph.
#pragma once

#include "MGeometryGraph.h"

// The plane runs from -5 to 5 on both axes over 1800 drawing units (1.25 inch) each way, with
// axis names, grid, equal units and numbered ticks; the two points (graph units) are dots and the
// segment between them is drawn with width 24, in this order, after the axes.
MGeometryGraph graphedSegment(int x1, int y1, int x2, int y2);

// The plane's range on either axis.
constexpr int kGraphedSegmentRange = 5;
