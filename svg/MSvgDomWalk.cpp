/*
 * Follows child, sibling and parent links through a subtree and returns handles to the matching
 * elements, each parent ahead of its children.
 */
#include "MSvgDomWalk.h"

QVector<MSvgElement> MSvgDomWalk::elements(const MSvgNode& start, const QString& tag,
                                           bool includeStart)
{
    QVector<MSvgElement> found;
    if (start.isNull())
        return found;
    // Iterative, so that the walk's depth costs no stack.
    MSvgNode node = start;
    while (!node.isNull()) {
        if (node.isElement() && (includeStart || node != start) &&
            (tag.isEmpty() || node.toElement().tagName() == tag))
            found.append(node.toElement());
        MSvgNode next = node.firstChild();
        if (next.isNull()) {
            // Climbs to the nearest node that has a next sibling; stopping at start keeps the walk
            // from running on into start's own siblings.
            while (!node.isNull() && node != start && node.nextSibling().isNull())
                node = node.parentNode();
            if (node.isNull() || node == start)
                break;
            next = node.nextSibling();
        }
        node = next;
    }
    return found;
}
