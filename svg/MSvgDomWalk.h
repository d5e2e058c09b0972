// Document-order lists of the elements of an SVG document, for the clean-up passes that edit
// the elements they walk.
#pragma once

#include "MSvgDocument.h"

#include <QString>
#include <QVector>

// The passes remove and move elements while they walk; a list taken before the walk keeps
// the walk's order (an element before its children) whatever the edits do to the tree. Every
// pass that uses it edits only elements that stay valid handles after a removal.
class MSvgDomWalk
{
public:
    // The node (when an element) and every element below it, in document order; with a tag,
    // only elements of that name.
    static QVector<MSvgElement> elements(const MSvgNode& start, const QString& tag = QString(),
                                         bool includeStart = true);
};
