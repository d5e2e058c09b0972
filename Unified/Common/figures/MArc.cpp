// Building arcs and their sides, and the archive form:
//
//   MShape form (element part, shape schema, children, mode), then int32 schema 1
#include "MArc.h"

#include "CArchive.h"
#include "MLineSegment.h"
#include "MSimpleArc.h"

// Wraps an arc primitive in a named group and adds the segments that join its centre to its ends.
// The constructors put the base in as the first child, and baseArc() looks it up there on each
// call, so the class keeps no pointer to it. m_hasBase must follow the children through copying
// and loading, because the lookup trusts it before it checks the child's type.
M_IMPLEMENT_SERIAL(MArc, "MShape", 1)

namespace {

CString groupNameFor(const CString& name)
{
    return name + " Group";
}

} // namespace

MArc::MArc(const CString& name) : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleArc(name));
    m_hasBase = true;
}

MArc::MArc(const MPoint& center, double radius, double startAngle, double endAngle, bool minor,
           const CString& name)
    : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleArc(center, radius, startAngle, endAngle, name, minor));
    m_hasBase = true;
}

MArc::MArc(const MArc& other) : MShape("")
{
    assign(other);
    // Copied by hand: assign comes from MShape, which does not know this member.
    m_hasBase = other.m_hasBase;
}

MArc& MArc::operator=(const MArc& other)
{
    if (this != &other) {
        assign(other);
        m_hasBase = other.m_hasBase;
    }
    return *this;
}

MArc::~MArc() = default;

MArc* MArc::clone() const
{
    return new MArc(*this);
}

void MArc::serialize(CArchive& ar)
{
    // Dropped before reading, so that a load ending in an exception leaves no claim to a base.
    if (ar.isLoading())
        m_hasBase = false;
    serializeShapeWithSchema(ar, 1);
    if (ar.isLoading())
        m_hasBase = dynamic_cast<MSimpleArc*>(elementAt(0)) != nullptr;
}

MSimpleArc* MArc::baseArc() const
{
    if (!m_hasBase)
        return nullptr;
    return dynamic_cast<MSimpleArc*>(elementAt(0));
}

MLineSegment* MArc::addStartSide()
{
    const MSimpleArc* base = baseArc();
    if (!base)
        return nullptr;
    MPoint start, end;
    base->endPoints(start, end);
    // Drawn from the centre outwards, so the centre is the first point of either side.
    auto* side = new MLineSegment(base->center(), start, name() + " Start Side");
    addElement(side);
    return side;
}

MLineSegment* MArc::addEndSide()
{
    const MSimpleArc* base = baseArc();
    if (!base)
        return nullptr;
    MPoint start, end;
    base->endPoints(start, end);
    auto* side = new MLineSegment(base->center(), end, name() + " End Side");
    addElement(side);
    return side;
}
