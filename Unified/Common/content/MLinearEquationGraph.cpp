// The plane a linear equation is graphed on.

#include "MLinearEquation.h"

#include "MGeometryGraph.h"
#include "MShape.h"

// Builds the plane first, then has the plane plot this equation and recolours the curve if one
// comes back.
MGeometryGraph* MLinearEquation::makeGraph(int xMin, int xMax, int yMin, int yMax,
                                           double plotHeight, double plotWidth, bool showAxisNames,
                                           bool showGrid, bool equalScales, bool showTickLabels,
                                           int colour) const
{
    auto* graph = new MGeometryGraph(xMin, xMax, yMin, yMax, plotHeight, plotWidth, showAxisNames,
                                     showGrid, equalScales, showTickLabels, CString(), 1, 1, false);
    // A null result means there is no curve to colour; otherwise the colour given here is replaced
    // at once by the caller's.
    if (MShape* line = graph->graphLinearEquation(*this, 0xAA0000, 0.01, nullptr))
        line->setColor(colour, nullptr, true);
    return graph;
}
