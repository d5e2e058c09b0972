// MShape's marks on lines and at points: arrowheads, the triangles and ticks that segments carry,
// and dots.

#include "MShape.h"

#include "MPointElement.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include <memory>
#include <utility>

namespace {

// Filled marks keep sharp corners: solid, square cap, miter join.
const int kSharpLineStyle = 0x2100;

template <class T> T* adopt(MShape& shape, std::unique_ptr<T> element)
{
    if (!shape.addElement(element.get()))
        return nullptr;
    return element.release();
}

std::unique_ptr<MSimplePolygon> filledMark(const CString& name)
{
    std::unique_ptr<MSimplePolygon> mark(new MSimplePolygon(true, name));
    mark->style().setWidth(10).setLineStyle(kSharpLineStyle).setColor(0, 255);
    return mark;
}

} // namespace

// A swept-back head with a notch, tip first and round the outline:
//   tip, Q1, Q2, B, P2, P1   with P1 = tip + 55s v(164), P2 = P1 + 38s v(156),
//                            Q1, Q2 the mirror images (-164, -156), B = tip - 64s v.
// The barb ends lie about 87.6s behind the tip and 61.2s apart, the notch 64s behind it.
MSimplePolygon* MShape::addArrowhead(MPoint tip, MVector direction, double scale,
                                     const CString& name)
{
    const MVector v = direction.normalized();
    const MPoint p1 = tip + v.rotated(164) * (55 * scale);
    const MPoint p2 = p1 + v.rotated(156) * (38 * scale);
    const MPoint q1 = tip + v.rotated(-164) * (55 * scale);
    const MPoint q2 = q1 + v.rotated(-156) * (38 * scale);
    const MPoint notch = tip - v * (64 * scale);

    std::unique_ptr<MSimplePolygon> head = filledMark(name);
    for (const MPoint& p : {tip, q1, q2, notch, p2, p1})
        head->addPoint(p);
    return adopt(*this, std::move(head));
}

// A triangle with its tip at the point, pointing along the direction: sides 70s long at 35
// degrees either side of the backward direction (about 57.3s deep, 80.3s wide).
MSimplePolygon* MShape::addMarkTriangle(MPoint point, MVector direction, double scale,
                                        const CString& name)
{
    const MVector v = direction.normalized();
    const MPoint a = point + v.rotated(145) * (70 * scale);
    const MPoint c = point + v.rotated(215) * (70 * scale);

    std::unique_ptr<MSimplePolygon> mark = filledMark(name);
    for (const MPoint& p : {point, c, a})
        mark->addPoint(p);
    return adopt(*this, std::move(mark));
}

// 130 * scale across the direction, centred on the point.
MSimpleLineSegment* MShape::addTick(MPoint point, MVector direction, double scale,
                                    const CString& name)
{
    const MVector t = direction.rotated(90).normalized() * (65 * scale);
    return adopt(*this, std::unique_ptr<MSimpleLineSegment>(
                            new MSimpleLineSegment(point + t, point - t, name)));
}

// A dot of width 1 (the default 72 scaled by 0.01) in the colour: the smallest visible point.
MPointElement* MShape::addPointElement(MPoint at, int rgb)
{
    std::unique_ptr<MPointElement> dot(new MPointElement(at, CString()));
    dot->style().scaleWidth(0.01).setColor(rgb, 255);
    return adopt(*this, std::move(dot));
}

MPointElement* MShape::addPointElementXY(double x, double y, int rgb)
{
    return addPointElement(MPoint(x, y), rgb);
}

// A black dot 60 wide.
MPointElement* MShape::addPoint(const MPoint& at)
{
    std::unique_ptr<MPointElement> dot(new MPointElement(at, CString()));
    dot->style().setWidth(60);
    return adopt(*this, std::move(dot));
}
