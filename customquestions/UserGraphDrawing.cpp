/*
 * Draws elements on a new plane made from the settings, and stacks a figure with text in a
 * two-line vertical list.
 */
#include "UserGraphDrawing.h"

#include "MGeometryGraph.h"
#include "MGraphSettings.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MUserGraphElementList.h"
#include "MVerticalList.h"

#include <memory>

MGeometryGraph* drawUserGraph(const MGraphSettings& settings, const MUserGraphElementList& elements)
{
    std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
    // Drawing runs on a copy so the caller's const list is not written to.
    MUserGraphElementList drawn(elements);
    drawn.applyToPlane(*graph);
    return graph.release();
}

MMathList stackWithGraph(const MMathList& text, MShape* graph, bool graphBelow)
{
    // Ownership is taken at once, so the figure is freed if building the stack throws.
    std::unique_ptr<MShape> owned(graph);
    auto stack = std::make_unique<MVerticalList>();
    stack->ensureLineCount(2);
    const int textLine = graphBelow ? 0 : 1;
    *stack->line(textLine, true) = text;
    stack->line(1 - textLine, true)->appendShape(owned.release());
    MMathList out;
    out.appendOwned(new MMathObject(stack.release()));
    return out;
}
