#include "MSvgRemovalPasses.h"

#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"

#include <QVector>

#include <vector>

namespace {

// The names are strings made once: a name made from Latin-1 text on every call would cost an
// allocation for each element and name.
using Names = std::vector<QString>;

const Names& fontAttributes()
{
    static const Names names = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                QStringLiteral("font-style"), QStringLiteral("font-variant"),
                                QStringLiteral("font-weight")};
    return names;
}

// What a stroke of "none" makes meaningless; "stroke" itself stays.
const Names& strokeDetails()
{
    static const Names names = {
        QStringLiteral("stroke-dasharray"),  QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-linecap"),    QStringLiteral("stroke-linejoin"),
        QStringLiteral("stroke-miterlimit"), QStringLiteral("stroke-opacity"),
        QStringLiteral("stroke-width")};
    return names;
}

const Names& fillDetails()
{
    static const Names names = {QStringLiteral("fill-rule"), QStringLiteral("fill-opacity")};
    return names;
}

void removeAll(MSvgElement& element, const Names& names)
{
    for (const QString& name : names)
        element.removeAttribute(name);
}

// The text of every descendant, joined.
QString wholeText(const MSvgNode& node)
{
    QString text;
    for (MSvgNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText())
            text += child.nodeValue();
        else
            text += wholeText(child);
    }
    return text;
}

std::vector<MSvgAttribute> attributesOf(const MSvgElement& element)
{
    return element.attributes();
}

} // namespace

void MSvgRemovalPasses::removeEmptyGroups(MSvgDocument& document)
{
    for (MSvgElement group :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("g"))) {
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

namespace {

// Whether an element at or below the given one, or one of its attributes, is named with the
// prefix.
bool usesPrefix(const MSvgElement& top, const QString& prefix)
{
    for (const MSvgElement& e : MSvgDomWalk::elements(top)) {
        if (e.tagName().startsWith(prefix))
            return true;
        for (const MSvgAttribute& a : e.attributes()) {
            if (a.name.startsWith(prefix))
                return true;
        }
    }
    return false;
}

} // namespace

void MSvgRemovalPasses::removeMetadata(MSvgDocument& document)
{
    MSvgElement root = document.documentElement();
    if (root.isNull())
        return;
    // A drawn image names its data with the link prefix; without the declaration the prefix is
    // unbound and no namespace-aware reader takes the file.
    if (!usesPrefix(root, QStringLiteral("xlink:")))
        root.removeAttribute(QStringLiteral("xmlns:xlink"));
    for (const char* tag : {"title", "desc", "defs"}) {
        const MSvgElement found = root.firstChildElement(QLatin1String(tag));
        if (!found.isNull())
            root.removeChild(found);
    }
}

void MSvgRemovalPasses::removeNeedlessSpacePreserve(MSvgDocument& document)
{
    static const QString space = QStringLiteral("xml:space");
    for (MSvgElement text :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("text"))) {
        if (text.hasAttribute(space) && !MSvgStyleTable::needsSpacePreserve(wholeText(text)))
            text.removeAttribute(space);
    }
}

void MSvgRemovalPasses::removeRedundantAttributes(MSvgDocument& document, const MSvgElement& start)
{
    const MSvgElement from =
        start.isNull() ? document.documentElement().firstChildElement(QStringLiteral("g")) : start;
    // Parents before children: a child compares with what its ancestors keep.
    for (MSvgElement e : MSvgDomWalk::elements(from)) {
        // Each decision looks only at ancestors, so the attributes are judged from a copy:
        // the element's own map reorders as it shrinks.
        for (const MSvgAttribute& attr : attributesOf(e)) {
            const SvgStyleProperty* property = MSvgStyleTable::find(attr.name);
            if (!property)
                continue;
            const QString compared = property->inherited
                                         ? MSvgStyleTable::inheritedValue(e, *property)
                                         : property->defaultValue;
            if (attr.value == compared)
                e.removeAttribute(attr.name);
        }
    }
}

void MSvgRemovalPasses::removeGroupFontAttributes(MSvgDocument& document)
{
    for (MSvgElement group :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("g"))) {
        if (!MSvgStyleTable::containsText(group))
            removeAll(group, fontAttributes());
    }
}

void MSvgRemovalPasses::cleanTopLevelElements(MSvgDocument& document)
{
    for (MSvgElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (!MSvgStyleTable::isTextElement(e))
            removeAll(e, fontAttributes());
        if (MSvgStyleTable::strokeIsNone(e))
            removeAll(e, strokeDetails());
        if (MSvgStyleTable::fillIsNone(e))
            removeAll(e, fillDetails());
        // Each attribute is judged by itself, so the element's own list is walked from its
        // end, without a copy: a removal moves only attributes already judged.
        const std::vector<MSvgAttribute>& attributes = e.attributes();
        for (size_t i = attributes.size(); i-- > 0;) {
            const SvgStyleProperty* property = MSvgStyleTable::find(attributes[i].name);
            if (property && attributes[i].value == property->defaultValue)
                e.removeAttribute(QString(attributes[i].name));
        }
    }
}
