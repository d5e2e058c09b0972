/*
 * Recognises the measure lines of a drawn solid by their style, and finds its widest ellipse and
 * its labels. widestEllipse walks nested shapes itself; labelsIn leaves that walk to
 * collectLeaves.
 */
#include "SolidMarks.h"

#include "FigureLeaves.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleEllipse.h"

#include <algorithm>

namespace {

constexpr int kDashedLine = 1;
constexpr int kRed = 0xFF;

} // namespace

bool isDashedRedLine(const MGeometryElement& element)
{
    const MElementStyle& style = element.style();
    // Only the low four bits of the line style are compared, so 0x11 still counts as dashed. The
    // colour must match exactly: another shade of red fails.
    return (style.lineStyle() & 0xF) == kDashedLine && style.colorRef() == kRed;
}

double widestEllipse(const MShape& shape)
{
    double widest = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(element))
            widest = std::max(widest, ellipse->horizontalDiameter());
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            widest = std::max(widest, widestEllipse(*inner));
    }
    return widest;
}

std::vector<const MLabel*> labelsIn(const MGeometryElement& element)
{
    if (auto* label = dynamic_cast<const MLabel*>(&element))
        return {label};
    // An element that is neither label nor shape leaves this empty.
    FigureLeaves leaves;
    if (auto* shape = dynamic_cast<const MShape*>(&element))
        collectLeaves(*shape, leaves);
    return leaves.labels;
}
