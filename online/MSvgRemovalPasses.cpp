#include "MSvgRemovalPasses.h"

#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"

#include <QDomNamedNodeMap>
#include <QVector>

namespace {

const char* const kFontAttributes[] = {"font-family", "font-size", "font-style", "font-variant",
                                       "font-weight"};
// What a stroke of "none" makes meaningless; "stroke" itself stays.
const char* const kStrokeDetails[] = {"stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
                                      "stroke-linejoin",  "stroke-miterlimit", "stroke-opacity",
                                      "stroke-width"};
const char* const kFillDetails[] = {"fill-rule", "fill-opacity"};

template <size_t N> void removeAll(QDomElement& element, const char* const (&names)[N])
{
    for (const char* name : names)
        element.removeAttribute(QLatin1String(name));
}

// The text of every descendant, joined.
QString wholeText(const QDomNode& node)
{
    QString text;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText())
            text += child.nodeValue();
        else
            text += wholeText(child);
    }
    return text;
}

QVector<QDomAttr> attributesOf(const QDomElement& element)
{
    const QDomNamedNodeMap map = element.attributes();
    QVector<QDomAttr> attributes;
    attributes.reserve(map.count());
    for (int i = 0; i < map.count(); ++i)
        attributes.append(map.item(i).toAttr());
    return attributes;
}

} // namespace

void MSvgRemovalPasses::removeEmptyGroups(QDomDocument& document)
{
    for (QDomElement group :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("g"))) {
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

void MSvgRemovalPasses::removeMetadata(QDomDocument& document)
{
    QDomElement root = document.documentElement();
    if (root.isNull())
        return;
    root.removeAttribute(QStringLiteral("xmlns:xlink"));
    for (const char* tag : {"title", "desc", "defs"}) {
        const QDomElement found = root.firstChildElement(QLatin1String(tag));
        if (!found.isNull())
            root.removeChild(found);
    }
}

void MSvgRemovalPasses::removeNeedlessSpacePreserve(QDomDocument& document)
{
    static const QString space = QStringLiteral("xml:space");
    for (QDomElement text :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("text"))) {
        if (text.hasAttribute(space) && !MSvgStyleTable::needsSpacePreserve(wholeText(text)))
            text.removeAttribute(space);
    }
}

void MSvgRemovalPasses::removeRedundantAttributes(QDomDocument& document, const QDomElement& start)
{
    const QDomElement from =
        start.isNull() ? document.documentElement().firstChildElement(QStringLiteral("g")) : start;
    // Parents before children: a child compares with what its ancestors keep.
    for (QDomElement e : MSvgDomWalk::elements(from)) {
        // Each decision looks only at ancestors, so the attributes are judged from a copy:
        // the element's own map reorders as it shrinks.
        for (const QDomAttr& attr : attributesOf(e)) {
            const SvgStyleProperty* property = MSvgStyleTable::find(attr.name());
            if (!property)
                continue;
            const QString compared = property->inherited
                                         ? MSvgStyleTable::inheritedValue(e, *property)
                                         : property->defaultValue;
            if (attr.value() == compared)
                e.removeAttribute(attr.name());
        }
    }
}

void MSvgRemovalPasses::removeGroupFontAttributes(QDomDocument& document)
{
    for (QDomElement group :
         MSvgDomWalk::elements(document.documentElement(), QStringLiteral("g"))) {
        if (!MSvgStyleTable::containsText(group))
            removeAll(group, kFontAttributes);
    }
}

void MSvgRemovalPasses::cleanTopLevelElements(QDomDocument& document)
{
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (!MSvgStyleTable::isTextElement(e))
            removeAll(e, kFontAttributes);
        if (MSvgStyleTable::strokeIsNone(e))
            removeAll(e, kStrokeDetails);
        if (MSvgStyleTable::fillIsNone(e))
            removeAll(e, kFillDetails);
        for (const QDomAttr& attr : attributesOf(e)) {
            const SvgStyleProperty* property = MSvgStyleTable::find(attr.name());
            if (property && attr.value() == property->defaultValue)
                e.removeAttribute(attr.name());
        }
    }
}
