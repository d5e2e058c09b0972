/*
 * Answers questions about SVG styling from a fixed list of properties and their defaults. The rows
 * are built inside one function-local static, and the lookups read them from there. The stroke and
 * fill checks take an element's own value first, then climb its ancestors, and end at the default
 * in the row. Values are compared as plain text, so two spellings of one colour count as
 * different. The document is read here, not changed.
 */
#include "MSvgStyleTable.h"

#include <algorithm>

namespace {

// Filled by its constructor and handed out only as const, so pointers to rows stay valid; the
// usage rows of the style grouping hold such pointers.
struct Table
{
    std::vector<SvgStyleProperty> rows;
    int longest = 0;

    Table()
    {
        // name, default, inherited. "<Depends>" makes a font family a default only when it is
        // literally that text; "normal" is not the default weight.
        rows = {
            {QStringLiteral("fill"), QStringLiteral("#000"), true},
            {QStringLiteral("fill-opacity"), QStringLiteral("1"), true},
            {QStringLiteral("fill-rule"), QStringLiteral("nonzero"), true},
            {QStringLiteral("font-family"), QStringLiteral("<Depends>"), true},
            {QStringLiteral("font-size"), QStringLiteral("medium"), true},
            {QStringLiteral("font-style"), QStringLiteral("normal"), true},
            {QStringLiteral("font-variant"), QStringLiteral("normal"), true},
            {QStringLiteral("font-weight"), QStringLiteral("400"), true},
            {QStringLiteral("stroke"), QStringLiteral("none"), true},
            {QStringLiteral("stroke-dasharray"), QStringLiteral("none"), true},
            {QStringLiteral("stroke-dashoffset"), QStringLiteral("0"), true},
            {QStringLiteral("stroke-linecap"), QStringLiteral("butt"), true},
            {QStringLiteral("stroke-linejoin"), QStringLiteral("miter"), true},
            {QStringLiteral("stroke-miterlimit"), QStringLiteral("4"), true},
            {QStringLiteral("stroke-opacity"), QStringLiteral("1"), true},
            {QStringLiteral("stroke-width"), QStringLiteral("1"), true},
            {QStringLiteral("transform"), QStringLiteral("none"), false},
            {QStringLiteral("vector-effect"), QStringLiteral("none"), false},
            {QStringLiteral("xml:space"), QStringLiteral("default"), false},
        };
        // Derived from the rows, so a longer name added to the table is still found. With the
        // present rows it is 17, the length of stroke-dashoffset.
        for (const SvgStyleProperty& row : rows)
            longest = std::max(longest, int(row.name.size()));
    }
};

const Table& table()
{
    static const Table instance;
    return instance;
}

// The no-break space counts too, so text in which fixTextSpaces has put no-break spaces beside
// ordinary ones still asks for its space preservation.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QChar(0x00A0);
}

} // namespace

void MSvgStyleTable::registerSvgStyleProperties()
{
    table();
}

const std::vector<SvgStyleProperty>& MSvgStyleTable::properties()
{
    return table().rows;
}

const SvgStyleProperty* MSvgStyleTable::find(const QString& name)
{
    // Asked for every attribute of every element: length and last character rule out nearly
    // every row before any text is compared, which is cheaper than hashing the name. From the
    // end, so that a later row of a name would replace an earlier one.
    const Table& t = table();
    const int size = name.size();
    if (size == 0 || size > t.longest)
        return nullptr;
    const QChar last = name.at(size - 1);
    for (auto row = t.rows.crbegin(); row != t.rows.crend(); ++row) {
        // Length 9 and a final "e" fit fill-rule, font-size and xml:space alike, so the text has
        // to be compared as well: a search for font-size first meets xml:space, rejects it by its
        // text and goes on up the table.
        if (row->name.size() == size && row->name.at(size - 1) == last && row->name == name)
            return &*row;
    }
    return nullptr;
}

const SvgStyleProperty& MSvgStyleTable::row(const QString& name)
{
    const SvgStyleProperty* found = find(name);
    Q_ASSERT(found);
    // Callers ask only for names the table holds; an unknown one reads as the transform row,
    // which never matches a style query.
    return found ? *found : table().rows[16];
}

QString MSvgStyleTable::inheritedValue(const MSvgNode& node, const SvgStyleProperty& property)
{
    for (MSvgNode n = node.parentNode(); !n.isNull(); n = n.parentNode()) {
        // A parent that is not an element, such as the document itself, has no attributes to ask
        // and is passed over.
        if (!n.isElement())
            continue;
        if (const QString* value = n.toElement().findAttribute(property.name))
            return *value;
    }
    return property.defaultValue;
}

bool MSvgStyleTable::strokeIsNone(const MSvgElement& element)
{
    static const QString stroke = QStringLiteral("stroke");
    if (const QString* value = element.findAttribute(stroke))
        return *value == QLatin1String("none");
    // With no stroke set on any ancestor, the default "none" makes this true. The same case in
    // fillIsNone gives false, since the default fill is "#000".
    return inheritedValue(element, row(stroke)) == QLatin1String("none");
}

bool MSvgStyleTable::fillIsNone(const MSvgElement& element)
{
    static const QString fill = QStringLiteral("fill");
    if (const QString* value = element.findAttribute(fill))
        return *value == QLatin1String("none");
    return inheritedValue(element, row(fill)) == QLatin1String("none");
}

bool MSvgStyleTable::sameAttributes(const MSvgElement& a, const MSvgElement& b,
                                    const QString& ignoredName)
{
    const std::vector<MSvgAttribute>& attrA = a.attributes();
    if (attrA.size() != b.attributes().size())
        return false;
    // When no name is ignored, one direction is enough: with equal counts and no repeated names, b
    // has no room for an attribute that a lacks.
    for (const MSvgAttribute& attr : attrA) {
        if (!ignoredName.isEmpty() && attr.name == ignoredName)
            continue;
        const QString* other = b.findAttribute(attr.name);
        if (!other || *other != attr.value)
            return false;
    }
    return true;
}

bool MSvgStyleTable::isTextElement(const MSvgNode& node)
{
    if (!node.isElement())
        return false;
    const QString& tag = node.nodeName();
    return tag == QLatin1String("text") || tag == QLatin1String("textarea");
}

bool MSvgStyleTable::containsText(const MSvgNode& node)
{
    // Depth first, ending at the first hit. Character data alone does not count; it takes a text
    // or textarea element.
    for (MSvgNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isTextElement(child) || containsText(child))
            return true;
    }
    return false;
}

int MSvgStyleTable::elementSiblingCount(const MSvgElement& element)
{
    // Counts from the parent's first element, so each call costs a pass over all the siblings. An
    // only child gives 0, and groupCommonStyle then wraps nothing.
    int count = 0;
    for (MSvgElement e = element.parentNode().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        ++count;
    return count - 1;
}

bool MSvgStyleTable::needsSpacePreserve(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (isSpace(text.at(0)))
        return true;
    // Starts at 1 because each step looks back one character, and index 0 is already known not to
    // be white space. One space between two words gives false, two give true.
    for (int i = 1; i < text.size(); ++i) {
        if (isSpace(text.at(i)) && isSpace(text.at(i - 1)))
            return true;
    }
    return false;
}
