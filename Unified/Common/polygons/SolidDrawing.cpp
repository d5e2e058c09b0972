// Styles, measure lines, leaders and index ranges shared by the solids and their nets.
#include "SolidDrawing.h"

#include "CString.h"
#include "MBezierFigure.h"
#include "MElementStyle.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"

#include <cmath>

namespace {

constexpr int kDash = 1;
constexpr int kHiddenGrey = 0x646464;

// Both public styles end here and differ in colour alone. The style goes on the element first and
// is then handed down, because a shape's parts would otherwise keep the colours and line style
// they had.
void applyLineStyle(MGeometryElement* element, int rgb)
{
    if (!element)
        return;
    element->style().setLineStyle(kDash);
    element->style().setColor(rgb, 255);
    if (auto* shape = dynamic_cast<MShape*>(element))
        shape->propagateStyle();
}

} // namespace

void applyHiddenLineStyle(MGeometryElement* element)
{
    applyLineStyle(element, kHiddenGrey);
}

void applyMeasureStyle(MGeometryElement* element)
{
    applyLineStyle(element, MFigureColours::Red);
}

MLineSegment* newMeasureLine(const MPoint& from, const MPoint& to, const MPoint& armA,
                             const MPoint& corner, const MPoint& armB)
{
    auto* line = new MLineSegment(from, to, CString());
    applyMeasureStyle(line);
    // The bracket gets its red as an argument, next to the red already set on the segment itself.
    line->addRightAngleBracket(armA, corner, armB, 0.7, MFigureColours::Red, CString());
    return line;
}

MPointElement* newCentreDot(const MPoint& at, double widthFactor)
{
    auto* dot = new MPointElement(at, CString());
    dot->style().setColor(MFigureColours::Red, 255);
    dot->style().scaleWidth(widthFactor);
    return dot;
}

MLabel* addMeasureLeader(MShape* owner, const MPoint& q1, const MPoint& q2, const MPoint& q3,
                         const MPoint& q4, const MLabel& text, double labelDistance)
{
    auto* leader = new MBezierFigure(CString());
    leader->addCurve(q1, q2, q3, q4);
    leader->addStartArrow(0.75);
    MLabel* label = leader->addEndLabel(text, labelDistance, MLabel::ModeAlong, CString());
    owner->addElement(leader);
    return label;
}

bool labelHasText(const MLabel& text)
{
    return text.content().count() > 0;
}

MLabel* labelSegmentIfText(MLineSegment* segment, const MLabel& text, bool left, double t)
{
    if (!segment || !labelHasText(text))
        return nullptr;
    return segment->addLabel(text, left, t, 0, MLabel::ModeAlong, CString(), false);
}

// With from 2 and to 5 the indices 2, 3 and 4 are inside. With from 5 and to 2 on a six-point
// outline they are 5, 6 and 1. The outline's size is not needed, so i must already be a valid
// index.
bool inCyclicHalfOpenRange(int i, int from, int to)
{
    if (from < to)
        return from <= i && i < to;
    if (from > to)
        return i < to || i >= from;
    return false;
}

// Leaves out from as well: 5 to 2 on six points gives 6 and 1, and neighbours such as 3 and 4 have
// nothing between them.
bool inCyclicOpenRange(int i, int from, int to)
{
    if (from < to)
        return from < i && i < to;
    if (from > to)
        return i < to || i > from;
    return false;
}

// h = whole part * 7919 + thousandths of the fraction * 104729, wrapping in 32 bits unsigned,
// then folded to h mod 7000. A value without a finite whole part gives 0.
double hashUnit(double x)
{
    // The bound also keeps the conversion to qint64 below within its range.
    if (!std::isfinite(x) || std::fabs(x) > 2e9)
        return 0;
    const double whole = std::floor(x);
    // Converting a negative double straight to an unsigned type is undefined; through qint64 it
    // wraps, so -1 becomes 4294967295.
    const quint32 w = quint32(qint64(whole));
    // floor keeps the fraction non-negative: 2.5 gives w = 2 and f = 500, while -0.25 gives whole
    // = -1 and f = 750. Inputs that round to the same thousandth share a result.
    const quint32 f = quint32(std::llround((x - whole) * 1000));
    quint32 h = w * 7919u + f * 104729u;
    h ^= h >> 13;
    h *= 2654435761u;
    h ^= h >> 16;
    // The largest remainder is 6999, so the result stays below 1.
    return double(h % 7000u) / 7000.0;
}
