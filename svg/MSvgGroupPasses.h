// Clean-up passes that change the group structure: equal neighbouring groups merged, open
// neighbouring paths joined, shared attributes moved up to their group, groups dissolved; and
// the three tests that tell whether every group may be dissolved without changing the drawing.
#pragma once

#include "MSvgDocument.h"

// Used by MSvgOptimizer on its document; compares with MSvgStyleTable. A missing (null) start
// means the element each pass names.
class MSvgGroupPasses
{
public:
    // Runs of equal sibling groups from the start (missing: the drawing group) collapse into
    // their first, then the same below every element child of the start.
    static void mergeEqualGroups(MSvgDocument& document, const MSvgElement& start);
    // Neighbouring open paths equal but for "d" (missing: the root's first child element).
    static void mergeAdjacentPaths(MSvgDocument& document, const MSvgElement& start);
    // Inherited attributes every child shares move to the group (missing: the drawing group).
    static void hoistCommonAttributes(MSvgDocument& document, const MSvgElement& group);
    static void dissolveSingleChildGroups(MSvgDocument& document);
    // Every group at or below the element (missing: the root) dissolved, innermost first; a
    // child's own value wins over the group's.
    static void flattenGroups(MSvgDocument& document, const MSvgElement& element);

    static bool groupsHaveOnlyInheritableAttributes(const MSvgDocument& document);
    // No element carrying a transform has a descendant carrying one.
    static bool hasNoNestedTransforms(const MSvgElement& element, bool allowed);
    static bool groupsHoldOnlyElements(const MSvgDocument& document);
};
