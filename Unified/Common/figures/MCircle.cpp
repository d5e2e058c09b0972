// Building circles and what generators add to them, and the archive form:
//
//   MShape form (element part, shape schema, children, mode), then int32 schema 1
#include "MCircle.h"

#include "CArchive.h"
#include "LabelInk.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"

#include <algorithm>
#include <cmath>

// Offers a circle as a group that can be decorated with dots, radii, diameters and labels. Points
// on the outline come from pointAtAngle, which reads centre and radius back from the base child on
// each call, so without a base they all fall on (0, 0). The adding methods compute positions once
// and append ordinary children to the group. labelsClearOfCircle stands apart from the class: it
// takes any shape with a centre and a radius, and needs no MCircle.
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
    // Until the first child is read and proves to be a circle, the figure counts as having no
    // base.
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
    // With centre (100, 50) and radius 20, 180 degrees gives (80, 50).
    return center() + MVector(degrees) * radius();
}

bool MCircle::tangentPoint(const MPoint& from, MPoint& out, bool clockwise) const
{
    const MSimpleCircle* base = baseCircle();
    return base && base->tangentPoint(from, out, clockwise);
}

MPointElement* MCircle::addCenterPoint(const CString& name)
{
    // The parameter hides the method of the same name, so this-> is needed to reach the group's
    // name.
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
    // The opposite point comes first, so the segment runs toward the given angle: radius 10 about
    // (0, 0) at 0 degrees goes from (-10, 0) to (10, 0).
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
    // Only the direction of the target counts: one inside the circle and one far outside on the
    // same ray put the label in the same place.
    return addOuterLabel(labelTemplate, MVector(center(), target).angle(), distance, mode, name);
}

bool labelsClearOfCircle(const MShape& shape, const MPoint& centre, double radius,
                         double outlineClearance, double centreClearance)
{
    // Returning from the lambda ends the visit to one leaf, not the walk; once this is false the
    // remaining leaves are skipped by the test below.
    bool clear = true;
    forEachLeaf(shape, [&](const MGeometryElement& element) {
        const auto* label = dynamic_cast<const MLabel*>(&element);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!clear || !label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return;
        // The box's nearest and farthest points from the centre.
        const double x0 = minX - centre.x, x1 = maxX - centre.x;
        const double y0 = minY - centre.y, y1 = maxY - centre.y;
        // On each axis the gap is 0 when the box spans the centre there, so a box over the centre
        // has nearest 0. For x 30 to 50 and y -10 to 10 from the centre, nearest is 30 and
        // farthest about 51.
        const double nearest = std::hypot(x0 > 0   ? x0
                                          : x1 < 0 ? -x1
                                                   : 0,
                                          y0 > 0   ? y0
                                          : y1 < 0 ? -y1
                                                   : 0);
        const double farthest = std::hypot(std::max(std::fabs(x0), std::fabs(x1)),
                                           std::max(std::fabs(y0), std::fabs(y1)));
        // The outline meets the box when the radius lies between nearest and farthest: for 30 and
        // 51 a radius of 40 fails and 25 passes, but 25 with an outlineClearance of 6 fails, as 30
        // < 31. A box wholly inside passes through the farthest test. The comparisons are strict,
        // so just touching counts as clear, and a centreClearance of 0 switches the first test
        // off.
        if (nearest < centreClearance ||
            (nearest < radius + outlineClearance && farthest > radius - outlineClearance))
            clear = false;
    });
    return clear;
}
