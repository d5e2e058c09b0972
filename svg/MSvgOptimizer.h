// The clean-up that makes a question figure's SVG small before it is compressed and uploaded:
// it drops what does not change the drawing, shortens values and path data, and regroups
// shared style, then writes the document back as compact XML of its own making.
#pragma once

#include "MSvgDocument.h"

#include <QByteArray>
#include <QSize>

// One object per image, made and used by one thread within one rendering (MPlenartImage):
// made from the bytes, prepared, optimised, sized, serialised, destroyed. It owns the parsed
// document; the passes live in MSvgValuePasses, MSvgRemovalPasses, MSvgPathData,
// MSvgGroupPasses and MSvgStyleGrouping and edit the document in place. The only state shared
// between threads is the read-only MSvgStyleTable.
//
// Input is bounded while it is read (size, nesting depth, element count, attributes on an
// element, no entity declarations or references); input over a bound, or that does not parse,
// leaves the document empty, and every operation on an empty document does nothing.
class MSvgOptimizer
{
public:
    // Input the clean-up accepts; a question figure stays far below each.
    static constexpr int kMaxInputBytes = MSvgDocument::kMaxInputBytes;
    static constexpr int kMaxDepth = MSvgDocument::kMaxDepth;
    static constexpr int kMaxElements = MSvgDocument::kMaxElements;
    static constexpr int kMaxAttributes = MSvgDocument::kMaxAttributes;

    explicit MSvgOptimizer(const QByteArray& svg);

    MSvgDocument& document() { return m_document; }

    // The fixes the rendering asks for first: spaces in text, one miter limit on the drawing.
    void prepare();
    // The regrouping sequence when every group can be dissolved without changing the drawing,
    // else the conservative one.
    void optimize();
    void optimizeConservatively();
    void optimizeByRegrouping();
    void setSize(const QSize& size);
    // right and bottom are inclusive.
    void setViewBox(int left, int top, int right, int bottom);

    // The document as XML: attributes sorted by name, no comments, only the root element after
    // the declaration. A negative indent writes everything on one line. A node the writer does
    // not know is logged and the document's standard serialisation (MSvgDocument::toByteArray) is
    // returned instead.
    QByteArray toXml(int indent) const;

    // Whether the bytes are within the bounds above (well-formed as far as the bounds go).
    static bool withinBounds(const QByteArray& svg);

private:
    MSvgDocument m_document;
};
