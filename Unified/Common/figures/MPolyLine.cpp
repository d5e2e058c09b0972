// Building broken lines and their arrowheads, and the archive form:
//
//   MShape form (element part, shape schema, children, mode), then int32 schema 1
#include "MPolyLine.h"

#include "CArchive.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

M_IMPLEMENT_SERIAL(MPolyLine, "MShape", 1)

namespace {

// A search tests a shape's own name before its children's, so the group must not share its base's
// name: for "AB" the group is "AB Group", and findElement("AB") passes over it and reaches the
// polyline.
CString groupNameFor(const CString& name)
{
    return name + " Group";
}

// As for segments: the tip stands 1.75 line widths beyond the end so the line's square end
// stays hidden under the arrowhead.
const double kArrowTipOffset = 1.75;

} // namespace

MPolyLine::MPolyLine(const CString& name) : MShape(groupNameFor(name).text())
{
    addElement(new MSimplePolyLine(name));
    m_hasBase = true;
}

MPolyLine::MPolyLine(const MPolyLine& other) : MShape("")
{
    assign(other);
    // assign copies what MShape knows and leaves m_hasBase false; without this line the copy would
    // hold a base and still answer as if it had none.
    m_hasBase = other.m_hasBase;
}

MPolyLine& MPolyLine::operator=(const MPolyLine& other)
{
    if (this != &other) {
        assign(other);
        m_hasBase = other.m_hasBase;
    }
    return *this;
}

MPolyLine::~MPolyLine() = default;

MPolyLine* MPolyLine::clone() const
{
    return new MPolyLine(*this);
}

void MPolyLine::serialize(CArchive& ar)
{
    // Cleared before the children are replaced and set again from what was read, so saved children
    // that do not start with a polyline leave a group without a base.
    if (ar.isLoading())
        m_hasBase = false;
    serializeShapeWithSchema(ar, 1);
    if (ar.isLoading())
        m_hasBase = dynamic_cast<MSimplePolyLine*>(elementAt(0)) != nullptr;
}

MSimplePolyLine* MPolyLine::baseLine() const
{
    if (!m_hasBase)
        return nullptr;
    // Looked up and cast on each call, because the inherited list operations can remove child 0 or
    // put another element before it; the result is then null or whichever polyline stands first.
    return dynamic_cast<MSimplePolyLine*>(elementAt(0));
}

void MPolyLine::addPoint(const MPoint& p)
{
    if (MSimplePolyLine* base = baseLine())
        base->addPoint(p);
}

void MPolyLine::appendOwnedPoint(MPoint* p)
{
    if (MSimplePolyLine* base = baseLine())
        base->appendOwnedPoint(p);
    else
        delete p;
}

int MPolyLine::pointCount() const
{
    const MSimplePolyLine* base = baseLine();
    return base ? base->pointCount() : 0;
}

bool MPolyLine::firstPoint(MPoint& out) const
{
    const MSimplePolyLine* base = baseLine();
    return base && base->firstPoint(out);
}

bool MPolyLine::lastPoint(MPoint& out) const
{
    const MSimplePolyLine* base = baseLine();
    return base && base->lastPoint(out);
}

void MPolyLine::removeNearlyStraightPoints(double angle)
{
    if (MSimplePolyLine* base = baseLine())
        base->removeNearlyStraightPoints(angle);
}

MSimplePolygon* MPolyLine::addStartArrow(double size)
{
    const MSimplePolyLine* base = baseLine();
    if (!base || base->pointCount() < 2)
        return nullptr;
    MPoint p0, p1;
    base->pointAt(0, p0);
    base->pointAt(1, p1);
    // Runs from the second point to the first, so it points out of the line, against the drawing
    // order.
    const MVector v(p1, p0);
    const MPoint tip = p0 + v.normalized() * (kArrowTipOffset * base->style().width());
    return addArrowhead(tip, v, size, CString());
}

MSimplePolygon* MPolyLine::addEndArrow(double size)
{
    const MSimplePolyLine* base = baseLine();
    const int count = base ? base->pointCount() : 0;
    if (count < 2)
        return nullptr;
    MPoint before, last;
    base->pointAt(count - 2, before);
    base->pointAt(count - 1, last);
    const MVector v(before, last);
    // With a line width of 2 and an end piece from (0, 0) to (10, 0) the offset is 3.5, which puts
    // the tip at (13.5, 0).
    const MPoint tip = last + v.normalized() * (kArrowTipOffset * base->style().width());
    return addArrowhead(tip, v, size, CString());
}
