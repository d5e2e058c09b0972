#include "MSvgRemovalPasses.h"

#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"

#include <QVector>

namespace {

const char* const kFontAttributes[] = {"font-family", "font-size", "font-style", "font-variant",
                                       "font-weight"};
// What a stroke of "none" makes meaningless; "stroke" itself stays.
const char* const kStrokeDetails[] = {"stroke-dasharray", "stroke-dashoffset", "stroke-linecap",
                                      "stroke-linejoin",  "stroke-miterlimit", "stroke-opacity",
                                      "stroke-width"};
const char* const kFillDetails[] = {"fill-rule", "fill-opacity"};

template <size_t N> void removeAll(MSvgElement& element, const char* const (&names)[N])
{
    for (const char* name : names)
        element.removeAttribute(QLatin1String(name));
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

void MSvgRemovalPasses::removeMetadata(MSvgDocument& document)
{
    MSvgElement root = document.documentElement();
    if (root.isNull())
        return;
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
            removeAll(group, kFontAttributes);
    }
}

void MSvgRemovalPasses::cleanTopLevelElements(MSvgDocument& document)
{
    for (MSvgElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (!MSvgStyleTable::isTextElement(e))
            removeAll(e, kFontAttributes);
        if (MSvgStyleTable::strokeIsNone(e))
            removeAll(e, kStrokeDetails);
        if (MSvgStyleTable::fillIsNone(e))
            removeAll(e, kFillDetails);
        for (const MSvgAttribute& attr : attributesOf(e)) {
            const SvgStyleProperty* property = MSvgStyleTable::find(attr.name);
            if (property && attr.value == property->defaultValue)
                e.removeAttribute(attr.name);
        }
    }
}
