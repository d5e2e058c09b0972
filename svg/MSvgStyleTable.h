// The SVG style properties the clean-up knows (default value, whether children inherit it) and
// the questions the clean-up asks about a document: inherited values, whether a stroke or fill
// is drawn, equal attribute sets, text below a node.
#pragma once

#include "MSvgDocument.h"

#include <QString>

#include <vector>

// One row of the table.
struct SvgStyleProperty
{
    QString name;
    QString defaultValue;
    bool inherited;
};

// Shared by every optimiser on every thread. The rows and the lookup by name are built once,
// on first use (a function-local static, so the first users on several threads wait for one
// initialisation), and only read afterwards: a lookup never inserts.
class MSvgStyleTable
{
public:
    // Builds the table and its lookup now rather than at the first clean-up.
    static void registerSvgStyleProperties();

    // The rows in table order.
    static const std::vector<SvgStyleProperty>& properties();
    // The row of a name, or null when the table has none.
    static const SvgStyleProperty* find(const QString& name);
    static bool contains(const QString& name) { return find(name) != nullptr; }
    // The row of a name the table is known to hold (stroke, fill, names from the table itself).
    static const SvgStyleProperty& row(const QString& name);

    // The value of the nearest ancestor (the node itself not counted) that sets the property,
    // else the property's default.
    static QString inheritedValue(const MSvgNode& node, const SvgStyleProperty& property);
    static bool strokeIsNone(const MSvgElement& element);
    static bool fillIsNone(const MSvgElement& element);
    // Equal attribute counts, and every attribute of a but the ignored one equal on b.
    static bool sameAttributes(const MSvgElement& a, const MSvgElement& b,
                               const QString& ignoredName);
    static bool isTextElement(const MSvgNode& node);
    // Some descendant (not the node itself) is a text element.
    static bool containsText(const MSvgNode& node);
    // Element children of the element's parent, minus one.
    static int elementSiblingCount(const MSvgElement& element);
    // The text starts with white space or holds two adjacent white-space characters (space,
    // tab, line feed, no-break space; a carriage return does not count).
    static bool needsSpacePreserve(const QString& text);
};
