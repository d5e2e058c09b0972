/*
 * Flattens a figure into plain records of its segments, arcs, dots, circles and labels, each drawn
 * piece but the labels with its style facts. read collects the leaves, lookOf compares each style
 * with the known ones, and the counting methods then work on the stored flags alone. Arcs are kept
 * as pointers into the shape, so a reading must not outlive the shape it came from.
 */
#include "ConstructionFigureReading.h"

#include "FigureLeaves.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "WideWorkStyle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Limits colour comparisons to the low 24 bits; whatever a stored colour holds above them is
// ignored.
constexpr int kRgb = 0xFFFFFF;
constexpr int kWhite = 0xFFFFFF;

ConstructionFigureReading::Look lookOf(const MElementStyle& style)
{
    const MElementStyle answerStyle = MElementStyle::answerStyle();
    const MElementStyle workStyle = MElementStyle::workStyle();
    const MElementStyle hidden[3] = {MElementStyle::arcStyle(), workStyle, wideWorkStyle()};
    ConstructionFigureReading::Look look;
    look.answer = style.isEqual(answerStyle);
    look.work = style.isEqual(workStyle);
    look.auxiliary = style.isEqual(MElementStyle::auxiliaryStyle());
    // The flags overlap: a piece in the work style is both work and hidden.
    look.hidden = std::any_of(std::begin(hidden), std::end(hidden),
                              [&](const MElementStyle& h) { return style.isEqual(h); });
    look.white = (style.colorRef() & kRgb) == kWhite;
    look.answerColour = look.answer || (style.colorRef() & kRgb) == (answerStyle.colorRef() & kRgb);
    look.colour = style.colorRef();
    return look;
}

template <typename T> int countHidden(const std::vector<T>& pieces)
{
    return int(std::count_if(pieces.begin(), pieces.end(),
                             [](const T& piece) { return piece.look.hidden; }));
}

} // namespace

double ConstructionFigureReading::Label::distanceTo(const MPoint& p) const
{
    // At most one of the two differences is positive. For a box from 10 to 30, x = 4 gives 6, x =
    // 35 gives 5 and x = 20 gives 0.
    const double dx = std::max({left - p.x, 0.0, p.x - right});
    const double dy = std::max({bottom - p.y, 0.0, p.y - top});
    return std::hypot(dx, dy);
}

int ConstructionFigureReading::hiddenStyled() const
{
    return countHidden(segments) + countHidden(arcs) + countHidden(dots);
}

int ConstructionFigureReading::hiddenCircles() const
{
    return countHidden(circles);
}

ConstructionFigureReading ConstructionFigureReading::read(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    ConstructionFigureReading r;
    for (const MSimpleLineSegment* s : leaves.segments)
        r.segments.push_back({s->startPoint(), s->endPoint(), lookOf(s->style())});
    for (const MSimpleArc* arc : leaves.arcs)
        r.arcs.push_back({arc, lookOf(arc->style())});
    for (const MPointElement* p : leaves.points)
        r.dots.push_back({p->location(), lookOf(p->style())});
    for (const MSimpleCircle* c : leaves.circles)
        r.circles.push_back({c->center(), c->radius(), lookOf(c->style())});
    for (const MLabel* label : leaves.labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // A label whose bounds call fails is skipped here but still counted in labelCount, so that
        // count can exceed labels.size().
        if (label->bounds(0, 0, minX, maxX, minY, maxY, false))
            r.labels.push_back({QString::fromUtf8(label->content().plainText().text()).trimmed(),
                                MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0), double(minX),
                                double(maxX), double(minY), double(maxY)});
    }
    r.polygons = int(leaves.polygons.size());
    r.labelCount = int(leaves.labels.size());
    return r;
}
