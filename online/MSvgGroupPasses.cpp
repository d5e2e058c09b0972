#include "MSvgGroupPasses.h"

#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"

#include <QDomNamedNodeMap>
#include <QVector>

#include <utility>

namespace {

const QString& groupTag()
{
    static const QString tag = QStringLiteral("g");
    return tag;
}

bool isGroup(const QDomNode& node)
{
    return node.isElement() && node.toElement().tagName() == groupTag();
}

QDomElement drawingGroup(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(groupTag());
}

QVector<std::pair<QString, QString>> attributePairs(const QDomElement& element)
{
    const QDomNamedNodeMap map = element.attributes();
    QVector<std::pair<QString, QString>> pairs;
    pairs.reserve(map.count());
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attr = map.item(i).toAttr();
        pairs.append({attr.name(), attr.value()});
    }
    return pairs;
}

bool hasCloseCommand(const QString& d)
{
    return d.contains(QLatin1Char('z')) || d.contains(QLatin1Char('Z'));
}

} // namespace

void MSvgGroupPasses::mergeEqualGroups(QDomDocument& document, const QDomElement& start)
{
    const QDomElement first = start.isNull() ? drawingGroup(document) : start;
    if (first.isNull())
        return;
    QDomElement current = first;
    QDomElement next = current.nextSiblingElement();
    while (!next.isNull()) {
        if (isGroup(current) && isGroup(next) &&
            MSvgStyleTable::sameAttributes(current, next, QString())) {
            while (next.hasChildNodes())
                current.appendChild(next.firstChild());
            next.parentNode().removeChild(next);
            next = current.nextSiblingElement();
        } else {
            current = next;
            next = current.nextSiblingElement();
        }
    }
    for (QDomElement child = first.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        mergeEqualGroups(document, child);
}

void MSvgGroupPasses::mergeAdjacentPaths(QDomDocument& document, const QDomElement& start)
{
    static const QString d = QStringLiteral("d");
    static const QString path = QStringLiteral("path");
    const QDomElement first =
        start.isNull() ? document.documentElement().firstChildElement() : start;
    if (first.isNull())
        return;
    QDomElement current = first;
    QDomElement next = current.nextSiblingElement();
    while (!next.isNull()) {
        const bool merge =
            next.tagName() == path && next.hasAttribute(d) && current.tagName() == path &&
            current.hasAttribute(d) && MSvgStyleTable::sameAttributes(current, next, d) &&
            !hasCloseCommand(current.attribute(d)) && !hasCloseCommand(next.attribute(d)) &&
            (next.attribute(d).startsWith(QLatin1Char('M')) ||
             next.attribute(d).startsWith(QLatin1Char('m')));
        if (merge) {
            current.setAttribute(d, current.attribute(d) + next.attribute(d));
            next.parentNode().removeChild(next);
            next = current.nextSiblingElement();
        } else {
            current = next;
            next = current.nextSiblingElement();
        }
    }
    for (QDomElement group = first.parentNode().firstChildElement(groupTag()); !group.isNull();
         group = group.nextSiblingElement(groupTag())) {
        const QDomElement inner = group.firstChildElement();
        if (!inner.isNull())
            mergeAdjacentPaths(document, inner);
    }
}

void MSvgGroupPasses::hoistCommonAttributes(QDomDocument& document, const QDomElement& group)
{
    QDomElement target = group.isNull() ? drawingGroup(document) : group;
    if (target.isNull())
        return;
    const QDomNodeList children = target.childNodes();
    const int n = children.count();
    // Children first, so that what they share has already reached them.
    for (QDomElement child = target.firstChildElement(groupTag()); !child.isNull();
         child = child.nextSiblingElement(groupTag()))
        hoistCommonAttributes(document, child);
    if (n <= 1)
        return;
    QVector<std::pair<QString, QString>> common;
    const QDomNode firstChild = target.firstChild();
    if (firstChild.isElement()) {
        for (const auto& pair : attributePairs(firstChild.toElement())) {
            const SvgStyleProperty* property = MSvgStyleTable::find(pair.first);
            if (property && property->inherited)
                common.append(pair);
        }
    }
    int position = 1;
    for (QDomNode child = firstChild.nextSibling();
         !child.isNull() && position < n && !common.isEmpty();
         child = child.nextSibling(), ++position) {
        const QDomElement element = child.toElement();
        for (int i = 0; i < common.size();) {
            const auto& pair = common.at(i);
            if (!element.isNull() && element.hasAttribute(pair.first) &&
                element.attribute(pair.first) == pair.second)
                ++i;
            else
                common.remove(i);
        }
    }
    for (const auto& pair : common) {
        target.setAttribute(pair.first, pair.second);
        for (QDomElement child = target.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            child.removeAttribute(pair.first);
    }
}

void MSvgGroupPasses::dissolveSingleChildGroups(QDomDocument& document)
{
    // A group dissolved in the walk gives its place to its child; the list keeps the order the
    // walk would have met the others in.
    for (const QDomElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        if (group.parentNode().isNull())
            continue;
        if (group.childNodes().count() == 1)
            flattenGroups(document, group);
    }
}

void MSvgGroupPasses::flattenGroups(QDomDocument& document, const QDomElement& element)
{
    QDomElement target = element.isNull() ? document.documentElement() : element;
    if (target.isNull())
        return;
    // Flattening a child group leaves no group in its place (its own groups went first), so
    // the child groups known now are all there will be at this level.
    QVector<QDomElement> groups;
    for (QDomElement child = target.firstChildElement(groupTag()); !child.isNull();
         child = child.nextSiblingElement(groupTag()))
        groups.append(child);
    for (const QDomElement& child : groups)
        flattenGroups(document, child);
    if (target.tagName() != groupTag())
        return;
    QDomNode parent = target.parentNode();
    if (parent.isNull())
        return;
    static const QString transform = QStringLiteral("transform");
    const auto pairs = attributePairs(target);
    for (QDomElement child = target.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        for (const auto& pair : pairs) {
            if (!child.hasAttribute(pair.first))
                child.setAttribute(pair.first, pair.second);
            // Transforms compose: the group's applies after the child's own, and a transform
            // list applies from the right, so the group's is written first.
            else if (pair.first == transform && pair.second != QLatin1String("none") &&
                     child.attribute(transform) != QLatin1String("none"))
                child.setAttribute(transform,
                                   pair.second + QLatin1Char(' ') + child.attribute(transform));
        }
    }
    while (target.hasChildNodes())
        parent.insertBefore(target.firstChild(), target);
    parent.removeChild(target);
}

bool MSvgGroupPasses::groupsHaveOnlyInheritableAttributes(const QDomDocument& document)
{
    for (const QDomElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        for (const auto& pair : attributePairs(group)) {
            if (pair.first == QLatin1String("transform"))
                continue;
            const SvgStyleProperty* property = MSvgStyleTable::find(pair.first);
            if (!property || !property->inherited)
                return false;
        }
    }
    return true;
}

bool MSvgGroupPasses::hasNoNestedTransforms(const QDomElement& element, bool allowed)
{
    if (element.isNull())
        return true;
    const QString transform =
        element.attribute(QStringLiteral("transform"), QStringLiteral("none"));
    bool childAllowed = allowed;
    if (transform != QLatin1String("none")) {
        if (!allowed)
            return false;
        childAllowed = false;
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!hasNoNestedTransforms(child, childAllowed))
            return false;
    }
    return true;
}

bool MSvgGroupPasses::groupsHoldOnlyElements(const QDomDocument& document)
{
    for (const QDomElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                return false;
        }
    }
    return true;
}
