// Clean-up passes that change the group structure: equal neighbouring groups merged, open
// neighbouring paths joined, shared attributes moved up to their group, groups dissolved; and
// the three tests that tell whether every group may be dissolved without changing the drawing.
#pragma once

#include <QDomDocument>
#include <QDomElement>

// Used by MSvgOptimizer on its document; compares with MSvgStyleTable. A missing (null) start
// means the element each pass names.
class MSvgGroupPasses
{
public:
    // Runs of equal sibling groups from the start (missing: the drawing group) collapse into
    // their first, then the same below every element child of the start.
    static void mergeEqualGroups(QDomDocument& document, const QDomElement& start);
    // Neighbouring open paths equal but for "d" (missing: the root's first child element).
    static void mergeAdjacentPaths(QDomDocument& document, const QDomElement& start);
    // Inherited attributes every child shares move to the group (missing: the drawing group).
    static void hoistCommonAttributes(QDomDocument& document, const QDomElement& group);
    static void dissolveSingleChildGroups(QDomDocument& document);
    // Every group at or below the element (missing: the root) dissolved, innermost first; a
    // child's own value wins over the group's.
    static void flattenGroups(QDomDocument& document, const QDomElement& element);

    static bool groupsHaveOnlyInheritableAttributes(const QDomDocument& document);
    // No element carrying a transform has a descendant carrying one.
    static bool hasNoNestedTransforms(const QDomElement& element, bool allowed);
    static bool groupsHoldOnlyElements(const QDomDocument& document);
};
