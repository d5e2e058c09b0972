#include "MSvgDomWalk.h"

QVector<QDomElement> MSvgDomWalk::elements(const QDomNode& start, const QString& tag,
                                           bool includeStart)
{
    QVector<QDomElement> found;
    if (start.isNull())
        return found;
    // Iterative, so that the walk's depth costs no stack.
    QDomNode node = start;
    while (!node.isNull()) {
        if (node.isElement() && (includeStart || node != start) &&
            (tag.isEmpty() || node.toElement().tagName() == tag))
            found.append(node.toElement());
        QDomNode next = node.firstChild();
        if (next.isNull()) {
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
