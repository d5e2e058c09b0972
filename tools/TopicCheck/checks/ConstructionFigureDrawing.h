// Hand-drawn segments for the construction check tests' given and answer figures.
#pragma once

#include "MElementStyle.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

namespace ConstructionFigureDrawing {

// A segment from (x1, y1) to (x2, y2) in the style.
inline void line(MShape& shape, double x1, double y1, double x2, double y2,
                 const MElementStyle& style = MElementStyle())
{
    auto* segment = new MSimpleLineSegment(x1, y1, x2, y2, CString());
    segment->style() = style;
    shape.addElement(segment);
}

// A segment in the answer's red.
inline void red(MShape& shape, double x1, double y1, double x2, double y2)
{
    line(shape, x1, y1, x2, y2, MElementStyle::answerStyle());
}

// A segment in the dashed work style.
inline void dashed(MShape& shape, double x1, double y1, double x2, double y2)
{
    line(shape, x1, y1, x2, y2, MElementStyle::workStyle());
}

} // namespace ConstructionFigureDrawing
