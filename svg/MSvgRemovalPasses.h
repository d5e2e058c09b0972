// Clean-up passes that remove what does not change the drawing: empty groups, metadata, needless
// space preservation, attributes that repeat a default or inherited value, and font, stroke and
// fill attributes on elements that cannot use them.
#pragma once

#include "MSvgDocument.h"

// Used by MSvgOptimizer on its document; decides with MSvgStyleTable.
class MSvgRemovalPasses
{
public:
    // One walk in document order: a group left empty by the walk stays.
    static void removeEmptyGroups(MSvgDocument& document);
    // xmlns:xlink on the root (unless a name in the document has the prefix) and the root's
    // first title, desc and defs children.
    static void removeMetadata(MSvgDocument& document);
    static void removeNeedlessSpacePreserve(MSvgDocument& document);
    // From the start (missing: the drawing group) down, depth first.
    static void removeRedundantAttributes(MSvgDocument& document, const MSvgElement& start);
    // Font attributes of groups with no text below them.
    static void removeGroupFontAttributes(MSvgDocument& document);
    // The root's children once every group is dissolved.
    static void cleanTopLevelElements(MSvgDocument& document);
};
