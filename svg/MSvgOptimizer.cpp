/*
 * Shrinks an SVG held as one tree: the constructor parses it, the other members edit it in place,
 * and toXml turns it back into bytes. The optimising step tests the groups, then takes one of two
 * routes that begin with the same steps: one dissolves the groups and regroups by style, the other
 * keeps them and merges equal neighbours. Without a root element the editing methods do nothing.
 * Writing tries the compact writer here first and falls back on the document's own serialisation
 * when that fails.
 */
#include "MSvgOptimizer.h"

#include "MLogFile.h"
#include "MSvgGroupPasses.h"
#include "MSvgPathData.h"
#include "MSvgRemovalPasses.h"
#include "MSvgStyleGrouping.h"
#include "MSvgValuePasses.h"

#include <algorithm>
#include <vector>

namespace {

// Looked up afresh before each pass, since an earlier pass may have removed the group a kept
// handle names.
MSvgElement firstGroup(const MSvgDocument& document)
{
    return document.documentElement().firstChildElement(QStringLiteral("g"));
}

// & -> &amp;  < -> &lt;  and, in attribute values, " -> &quot;; in text, > -> &gt; where it
// would close "]]>", which character data may not hold. What was written last counts, so a
// "]]" at the end of a text node before a dropped comment is seen too.
void appendEscaped(QString& out, const QString& text, bool attribute)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (attribute && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (!attribute && c == QLatin1Char('>') && out.endsWith(QLatin1String("]]")))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
}

// The prefix goes before each tag and grows by step per level: with an indent of 2, the root gets
// a line break, its child a break and two spaces. False means some node below could not be
// written.
bool writeNode(QString& out, const MSvgNode& node, const QString& prefix, const QString& step)
{
    if (node.isElement()) {
        const MSvgElement element = node.toElement();
        const QString& tag = element.tagName();
        out += prefix;
        out += QLatin1Char('<');
        out += tag;
        // Sorted by name through pointers: the strings themselves are not copied.
        const std::vector<MSvgAttribute>& map = element.attributes();
        std::vector<const MSvgAttribute*> attributes;
        attributes.reserve(map.size());
        for (const MSvgAttribute& attr : map)
            attributes.push_back(&attr);
        // Sorting makes the output independent of the order in which attributes were read or set.
        std::sort(attributes.begin(), attributes.end(),
                  [](const MSvgAttribute* a, const MSvgAttribute* b) { return a->name < b->name; });
        for (const MSvgAttribute* attr : attributes) {
            out += QLatin1Char(' ');
            out += attr->name;
            out += QLatin1String("=\"");
            appendEscaped(out, attr->value, true);
            out += QLatin1Char('"');
        }
        if (!element.hasChildNodes()) {
            out += QLatin1String("/>");
            return true;
        }
        out += QLatin1Char('>');
        const QString inner = prefix + step;
        bool ok = true;
        // The call stands before "&& ok" so that siblings after a failed node are still visited
        // and logged.
        for (MSvgNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            ok = writeNode(out, child, inner, step) && ok;
        // White space inside a text element is character data and could be drawn, so its closing
        // tag follows the content directly.
        if (tag != QLatin1String("text"))
            out += prefix;
        out += QLatin1String("</");
        out += tag;
        out += QLatin1Char('>');
        return ok;
    }
    if (node.isText()) {
        appendEscaped(out, node.nodeValue(), false);
        return true;
    }
    // A dropped comment counts as success, so it does not force toXml into its fallback.
    if (node.isComment())
        return true;
    if (MLogFile* log = MLogFile::applicationLog()) {
        log->addFormatted(MLogFile::Warning,
                          "Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'",
                          int(node.nodeType()), node.nodeName().toLocal8Bit().constData(),
                          node.nodeValue().toLocal8Bit().constData());
    }
    return false;
}

} // namespace

// The parsed tree is thrown away; only the verdict of setContent is kept.
bool MSvgOptimizer::withinBounds(const QByteArray& svg)
{
    MSvgDocument document;
    return document.setContent(svg);
}

MSvgOptimizer::MSvgOptimizer(const QByteArray& svg)
{
    m_document.setContent(svg);
}

// Not called by optimize, so a caller who wants these value changes must ask for them.
void MSvgOptimizer::prepare()
{
    if (m_document.documentElement().isNull())
        return;
    MSvgValuePasses::fixTextSpaces(m_document);
    MSvgValuePasses::setMiterLimit(m_document, MSvgNode());
}

void MSvgOptimizer::optimize()
{
    if (m_document.documentElement().isNull())
        return;
    // Flattening copies a group's attributes to its children, which suits inherited ones; opacity,
    // by contrast, acts on the group as a whole, and copied to overlapping children it would let
    // one show through another. The argument true means that no transform has been met above the
    // root.
    if (MSvgGroupPasses::groupsHaveOnlyInheritableAttributes(m_document) &&
        MSvgGroupPasses::hasNoNestedTransforms(m_document.documentElement(), true) &&
        MSvgGroupPasses::groupsHoldOnlyElements(m_document))
        optimizeByRegrouping();
    else
        optimizeConservatively();
}

namespace {

// Runs ahead of the merging passes because they compare values as text and join a path only if its
// data starts with M or m.
void runCommonSteps(MSvgDocument& document)
{
    MSvgRemovalPasses::removeEmptyGroups(document);
    MSvgRemovalPasses::removeMetadata(document);
    MSvgValuePasses::normalizeColors(document, MSvgNode());
    MSvgPathData::compactPaths(document);
    MSvgPathData::convertPolylines(document);
    MSvgValuePasses::simplifyTransforms(document, MSvgNode());
    MSvgRemovalPasses::removeNeedlessSpacePreserve(document);
}

} // namespace

void MSvgOptimizer::optimizeConservatively()
{
    if (m_document.documentElement().isNull())
        return;
    runCommonSteps(m_document);
    MSvgRemovalPasses::removeRedundantAttributes(m_document, firstGroup(m_document));
    MSvgRemovalPasses::removeGroupFontAttributes(m_document);
    // Equal groups merge first, so that paths from both become neighbours under one parent and can
    // be joined next.
    MSvgGroupPasses::mergeEqualGroups(m_document, firstGroup(m_document));
    MSvgGroupPasses::mergeAdjacentPaths(m_document,
                                        m_document.documentElement().firstChildElement());
    MSvgGroupPasses::hoistCommonAttributes(m_document, firstGroup(m_document));
    // Comes last because joining can leave a group with a single child: two paths made one bring
    // its child count from 2 to 1.
    MSvgGroupPasses::dissolveSingleChildGroups(m_document);
}

void MSvgOptimizer::optimizeByRegrouping()
{
    if (m_document.documentElement().isNull())
        return;
    runCommonSteps(m_document);
    MSvgGroupPasses::flattenGroups(m_document, m_document.documentElement());
    MSvgRemovalPasses::cleanTopLevelElements(m_document);
    // Joins paths while those from dissolved groups are still siblings, before the style grouping
    // below.
    MSvgGroupPasses::mergeAdjacentPaths(m_document,
                                        m_document.documentElement().firstChildElement());
    MSvgStyleGrouping::groupCommonStyle(m_document, MSvgElement(), 0, false);
    MSvgStyleGrouping::groupRuns(m_document, MSvgElement());
}

void MSvgOptimizer::setSize(const QSize& size)
{
    MSvgElement root = m_document.documentElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("width"), QString::number(size.width()));
    root.setAttribute(QStringLiteral("height"), QString::number(size.height()));
}

// For corners 10, 0, 109 and 49 the width is 109 - 10 + 1 = 100 and the height 50, giving "10 0
// 100 50".
void MSvgOptimizer::setViewBox(int left, int top, int right, int bottom)
{
    MSvgElement root = m_document.documentElement();
    if (root.isNull())
        return;
    // Widths from inclusive corners; 64-bit so that extreme corners cannot overflow.
    root.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                     .arg(left)
                                                     .arg(top)
                                                     .arg(qint64(right) - left + 1)
                                                     .arg(qint64(bottom) - top + 1));
}

QByteArray MSvgOptimizer::toXml(int indent) const
{
    // A negative indent puts everything on one line, zero gives line breaks alone, and a positive
    // one adds that many spaces per level.
    const QString prefix = indent < 0 ? QString() : QStringLiteral("\n");
    const QString step = indent > 0 ? QString(indent, QLatin1Char(' ')) : QString();
    const MSvgElement root = m_document.documentElement();
    QString out = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");
    bool ok = false;
    if (root.isNull()) {
        writeNode(out, root, prefix, step); // logs the missing root
    } else {
        ok = writeNode(out, root, prefix, step);
    }
    if (ok)
        return out.toUtf8();
    // Replaces the partial text as a whole; unlike the writer above, this one keeps comments and
    // the document's attribute order.
    QByteArray fallback = m_document.toByteArray(indent);
    // The limit confines the cut to the XML declaration: after version='1.0' and encoding='UTF-8'
    // the match starts at 36, while the same words further into the document stay.
    const int cut = fallback.indexOf(" standalone='no'");
    if (cut >= 0 && cut < 40)
        fallback.remove(cut, int(qstrlen(" standalone='no'")));
    return fallback;
}
