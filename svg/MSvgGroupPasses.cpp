#include "MSvgGroupPasses.h"

#include "MSvgDomWalk.h"
#include "MSvgPaintExtent.h"
#include "MSvgStyleTable.h"

#include <QVector>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString& groupTag()
{
    static const QString tag = QStringLiteral("g");
    return tag;
}

bool isGroup(const MSvgNode& node)
{
    return node.isElement() && node.toElement().tagName() == groupTag();
}

MSvgElement drawingGroup(const MSvgDocument& document)
{
    return document.documentElement().firstChildElement(groupTag());
}

QVector<std::pair<QString, QString>> attributePairs(const MSvgElement& element)
{
    const std::vector<MSvgAttribute>& attributes = element.attributes();
    QVector<std::pair<QString, QString>> pairs;
    pairs.reserve(int(attributes.size()));
    for (const MSvgAttribute& attr : attributes)
        pairs.append({attr.name, attr.value});
    return pairs;
}

bool hasCloseCommand(const QString& d)
{
    return d.contains(QLatin1Char('z')) || d.contains(QLatin1Char('Z'));
}

// The box on which a path can leave paint, once asked for.
struct PaintBox
{
    bool asked = false;
    bool found = false;
    QRectF box;
    MSvgPaintExtent::Shape shape;

    bool find(const MSvgElement& path)
    {
        if (!asked) {
            asked = true;
            found = MSvgPaintExtent::paintBox(path, box, &shape);
        }
        return found;
    }
    // The renderer strokes a path of single straight segments by another route than one with
    // joins or curves, a few grey levels apart on smoothed edges; joining the two kinds would
    // move the plain one to the other route.
    bool outlined() const { return shape.joins || shape.curves; }
};

// Two paths equal but for their data (so under the same transform, stroke and fill). As one
// path their paint covers a shared smoothed pixel once, where as two it blended there twice
// and came out darker (touching round caps, touching fills): they join only when their paint
// cannot meet on the device, or when the renderer draws their stroke a line at a time, which
// blends every line on its own, joined or not.
// lineByLine: whether current's stroke is drawn a line at a time, -1 until asked; it holds for
// every path with current's attributes under its parent.
bool joinKeepsPixels(const MSvgElement& current, PaintBox& currentPaint, const MSvgElement& next,
                     PaintBox& nextPaint, int& lineByLine)
{
    if (lineByLine < 0)
        lineByLine = MSvgPaintExtent::strokedLineByLine(current) ? 1 : 0;
    if (lineByLine == 1)
        return true;
    if (!currentPaint.find(current) || !nextPaint.find(next) ||
        currentPaint.box.intersects(nextPaint.box))
        return false;
    return MSvgStyleTable::strokeIsNone(current) || currentPaint.outlined() == nextPaint.outlined();
}

} // namespace

void MSvgGroupPasses::mergeEqualGroups(MSvgDocument& document, const MSvgElement& start)
{
    const MSvgElement first = start.isNull() ? drawingGroup(document) : start;
    if (first.isNull())
        return;
    MSvgElement current = first;
    MSvgElement next = current.nextSiblingElement();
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
    for (MSvgElement child = first.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        mergeEqualGroups(document, child);
}

void MSvgGroupPasses::mergeAdjacentPaths(MSvgDocument& document, const MSvgElement& start)
{
    static const QString d = QStringLiteral("d");
    static const QString path = QStringLiteral("path");
    const MSvgElement first =
        start.isNull() ? document.documentElement().firstChildElement() : start;
    if (first.isNull())
        return;
    MSvgElement current = first;
    MSvgElement next = current.nextSiblingElement();
    // Where current can leave paint; found when first needed, grown as paths join it.
    PaintBox currentPaint;
    int lineByLine = -1;
    while (!next.isNull()) {
        bool merge = next.tagName() == path && next.hasAttribute(d) && current.tagName() == path &&
                     current.hasAttribute(d) && MSvgStyleTable::sameAttributes(current, next, d) &&
                     !hasCloseCommand(current.attribute(d)) &&
                     !hasCloseCommand(next.attribute(d)) &&
                     (next.attribute(d).startsWith(QLatin1Char('M')) ||
                      next.attribute(d).startsWith(QLatin1Char('m')));
        PaintBox nextPaint;
        // Equal attributes under one parent: what holds of current's stroke holds of next's.
        const bool sameStyle = merge;
        if (merge)
            merge = joinKeepsPixels(current, currentPaint, next, nextPaint, lineByLine);
        if (merge) {
            current.setAttribute(d, current.attribute(d) + next.attribute(d));
            next.parentNode().removeChild(next);
            next = current.nextSiblingElement();
            if (currentPaint.found && nextPaint.found) {
                currentPaint.box = currentPaint.box.united(nextPaint.box);
                currentPaint.shape.joins = currentPaint.shape.joins || nextPaint.shape.joins;
                currentPaint.shape.curves = currentPaint.shape.curves || nextPaint.shape.curves;
            } else {
                currentPaint = PaintBox();
            }
        } else {
            current = next;
            next = current.nextSiblingElement();
            currentPaint = nextPaint;
            if (!sameStyle)
                lineByLine = -1;
        }
    }
    for (MSvgElement group = first.parentNode().firstChildElement(groupTag()); !group.isNull();
         group = group.nextSiblingElement(groupTag())) {
        const MSvgElement inner = group.firstChildElement();
        if (!inner.isNull())
            mergeAdjacentPaths(document, inner);
    }
}

void MSvgGroupPasses::hoistCommonAttributes(MSvgDocument& document, const MSvgElement& group)
{
    MSvgElement target = group.isNull() ? drawingGroup(document) : group;
    if (target.isNull())
        return;
    const int n = target.childCount();
    // Children first, so that what they share has already reached them.
    for (MSvgElement child = target.firstChildElement(groupTag()); !child.isNull();
         child = child.nextSiblingElement(groupTag()))
        hoistCommonAttributes(document, child);
    if (n <= 1)
        return;
    QVector<std::pair<QString, QString>> common;
    const MSvgNode firstChild = target.firstChild();
    if (firstChild.isElement()) {
        for (const auto& pair : attributePairs(firstChild.toElement())) {
            const SvgStyleProperty* property = MSvgStyleTable::find(pair.first);
            if (property && property->inherited)
                common.append(pair);
        }
    }
    int position = 1;
    for (MSvgNode child = firstChild.nextSibling();
         !child.isNull() && position < n && !common.isEmpty();
         child = child.nextSibling(), ++position) {
        const MSvgElement element = child.toElement();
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
        for (MSvgElement child = target.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            child.removeAttribute(pair.first);
    }
}

void MSvgGroupPasses::dissolveSingleChildGroups(MSvgDocument& document)
{
    // A group dissolved in the walk gives its place to its child; the list keeps the order the
    // walk would have met the others in.
    for (const MSvgElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        if (group.parentNode().isNull())
            continue;
        if (group.childCount() == 1)
            flattenGroups(document, group);
    }
}

void MSvgGroupPasses::flattenGroups(MSvgDocument& document, const MSvgElement& element)
{
    MSvgElement target = element.isNull() ? document.documentElement() : element;
    if (target.isNull())
        return;
    // Flattening a child group leaves no group in its place (its own groups went first), so
    // the child groups known now are all there will be at this level.
    QVector<MSvgElement> groups;
    for (MSvgElement child = target.firstChildElement(groupTag()); !child.isNull();
         child = child.nextSiblingElement(groupTag()))
        groups.append(child);
    for (const MSvgElement& child : groups)
        flattenGroups(document, child);
    if (target.tagName() != groupTag())
        return;
    MSvgNode parent = target.parentNode();
    if (parent.isNull())
        return;
    static const QString transform = QStringLiteral("transform");
    const auto pairs = attributePairs(target);
    for (MSvgElement child = target.firstChildElement(); !child.isNull();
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

bool MSvgGroupPasses::groupsHaveOnlyInheritableAttributes(const MSvgDocument& document)
{
    // The groups of a figure repeat one set of names, shared among them by the reader: a name
    // once found acceptable is known again by its text's address.
    std::vector<const QChar*> accepted;
    for (const MSvgElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        for (const MSvgAttribute& attribute : group.attributes()) {
            if (std::find(accepted.begin(), accepted.end(), attribute.name.constData()) !=
                accepted.end())
                continue;
            if (attribute.name != QLatin1String("transform")) {
                const SvgStyleProperty* property = MSvgStyleTable::find(attribute.name);
                if (!property || !property->inherited)
                    return false;
            }
            accepted.push_back(attribute.name.constData());
        }
    }
    return true;
}

bool MSvgGroupPasses::hasNoNestedTransforms(const MSvgElement& element, bool allowed)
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
    for (MSvgElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!hasNoNestedTransforms(child, childAllowed))
            return false;
    }
    return true;
}

bool MSvgGroupPasses::groupsHoldOnlyElements(const MSvgDocument& document)
{
    for (const MSvgElement& group : MSvgDomWalk::elements(document.documentElement(), groupTag())) {
        for (MSvgNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                return false;
        }
    }
    return true;
}
