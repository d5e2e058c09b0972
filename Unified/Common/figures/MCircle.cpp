// Building circles and what generators add to them, and the archive form:
//
//   MShape form (element part, shape schema, children, mode), then int32 schema 1
#include "MCircle.h"

#include "CArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"

M_IMPLEMENT_SERIAL(MCircle, "MShape", 1)

namespace {

CString groupNameFor(const CString& name)
{
    return name + " Group";
}

} // namespace

MCircle::MCircle(const CString& name) : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleCircle(MPoint(0, 0), 0, name));
    m_hasBase = true;
}

MCircle::MCircle(double cx, double cy, double radius, const CString& name)
    : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleCircle(cx, cy, radius, name));
    m_hasBase = true;
}

MCircle::MCircle(const MPoint& center, double radius, const CString& name)
    : MShape(groupNameFor(name).text())
{
    addElement(new MSimpleCircle(center, radius, name));
    m_hasBase = true;
}

MCircle::MCircle(const MCircle& other) : MShape("")
{
    assign(other);
    m_hasBase = other.m_hasBase;
}

MCircle& MCircle::operator=(const MCircle& other)
{
    if (this != &other) {
        assign(other);
        m_hasBase = other.m_hasBase;
    }
    return *this;
}

MCircle::~MCircle() = default;

MCircle* MCircle::clone() const
{
    return new MCircle(*this);
}

void MCircle::serialize(CArchive& ar)
{
    if (ar.isLoading())
        m_hasBase = false;
    serializeShapeWithSchema(ar, 1);
    if (ar.isLoading())
        m_hasBase = dynamic_cast<MSimpleCircle*>(elementAt(0)) != nullptr;
}

MSimpleCircle* MCircle::baseCircle() const
{
    if (!m_hasBase)
        return nullptr;
    return dynamic_cast<MSimpleCircle*>(elementAt(0));
}

MPoint MCircle::center() const
{
    const MSimpleCircle* base = baseCircle();
    return base ? base->center() : MPoint(0, 0);
}

double MCircle::radius() const
{
    const MSimpleCircle* base = baseCircle();
    return base ? base->radius() : 0;
}

MPoint MCircle::pointAtAngle(double degrees) const
{
    return center() + MVector(degrees) * radius();
}

bool MCircle::tangentPoint(const MPoint& from, MPoint& out, bool clockwise) const
{
    const MSimpleCircle* base = baseCircle();
    return base && base->tangentPoint(from, out, clockwise);
}

MPointElement* MCircle::addCenterPoint(const CString& name)
{
    auto* dot = new MPointElement(center(), name.isEmpty() ? this->name() + " Center" : name);
    addElement(dot);
    return dot;
}

MPointElement* MCircle::addPointAtAngle(double degrees, const CString& name)
{
    auto* dot = new MPointElement(pointAtAngle(degrees), name);
    addElement(dot);
    return dot;
}

MLineSegment* MCircle::addRadius(double degrees, const CString& name)
{
    auto* radiusSegment = new MLineSegment(center(), pointAtAngle(degrees), name);
    addElement(radiusSegment);
    return radiusSegment;
}

MLineSegment* MCircle::addDiameter(double degrees, const CString& name)
{
    auto* diameter = new MLineSegment(pointAtAngle(degrees + 180), pointAtAngle(degrees), name);
    addElement(diameter);
    return diameter;
}

MLabel* MCircle::addOuterLabel(const MLabel& labelTemplate, double degrees, double distance,
                               int mode, const CString& name)
{
    const MPoint at = pointAtAngle(degrees);
    return addLabelAtPoint(labelTemplate, at, MVector(center(), at), distance, mode, name);
}

MLabel* MCircle::addInnerLabel(const MLabel& labelTemplate, double degrees, double distance,
                               int mode, const CString& name)
{
    const MPoint at = pointAtAngle(degrees);
    return addLabelAtPoint(labelTemplate, at, MVector(at, center()), distance, mode, name);
}

MLabel* MCircle::addLabelToward(const MLabel& labelTemplate, const MPoint& target, double distance,
                                int mode, const CString& name)
{
    return addOuterLabel(labelTemplate, MVector(center(), target).angle(), distance, mode, name);
}
