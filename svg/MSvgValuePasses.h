// Clean-up passes that rewrite values in place: spaces in text, the miter limit, colours of
// strokes and fills, and transforms that only scale.
#pragma once

#include "MSvgDocument.h"

#include <QString>

// Used by MSvgOptimizer on its document; a missing (null) node means the whole document.
class MSvgValuePasses
{
public:
    // Leading and doubled spaces of every text element become no-break spaces, which survive
    // without xml:space; a text element with no children is removed.
    static void fixTextSpaces(MSvgDocument& document);
    // The drawing group gets stroke-miterlimit 5 and everything inside it loses its own.
    static void setMiterLimit(MSvgDocument& document, const MSvgNode& node);
    static void normalizeColors(MSvgDocument& document, const MSvgNode& node);
    static QString shortColor(const QString& color);
    static void simplifyTransforms(MSvgDocument& document, const MSvgNode& node);
    static QString simplifyTransform(const QString& transform);
};
