// Building cones, their dimensions, labels and altitude, and the archive form (the cylinder's):
//
//   MShape form, int32 version 1, double height, double radius, double view angle
//
// The apex is the point at depth height above the base centre turned by the view angle and seen
// in perspective; the sides touch the base where a tangent from the apex does, searched in the
// upper-right quarter and, failing an exact point there, in the lower-right one too (the smaller
// miss wins, the upper one on a tie).
#include "MCone.h"

#include "CArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleEllipse.h"
#include "PointPrimitives.h"
#include "RoundSolids.h"

M_IMPLEMENT_SERIAL(MCone, "MShape", 1)

namespace {

const RoundSolids::Leader kRadiusLeader{-200, MPoint(50, -100), MPoint(100, 0)};
const RoundSolids::Leader kDiameterLeader{-250, MPoint(50, -100), MPoint(100, 0)};

} // namespace

MCone::MCone() : MShape("") {}

MCone::MCone(double height, double radius, double viewAngle, const CString& name)
    : MShape(name.text()), m_height(height), m_radius(radius),
      m_viewAngle(RoundSolids::chosenViewAngle(viewAngle))
{
    auto* base = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, name + " Base");
    const MPoint apex = projectRotatedPoint(MPoint(0, 0), height, m_viewAngle, 0);
    base->rotate3D(0, m_viewAngle, 0);

    MPoint t = base->controlPoint(6);
    double miss = 1e300;
    if (!base->tangentPointFrom(1, apex, t, miss)) {
        MPoint lower = t;
        double lowerMiss = 1e300;
        const bool lowerFound = base->tangentPointFrom(4, apex, lower, lowerMiss);
        if (lowerFound || lowerMiss < miss) {
            t = lower;
            miss = lowerMiss;
        }
    }

    addElement(base);
    addElement(new MLineSegment(MPoint(-t.x, t.y), apex, name + " Left Side"));
    addElement(new MLineSegment(apex, t, name + " Right Side"));
}

MCone::MCone(const MCone& other) : MShape("")
{
    *this = other;
}

MCone& MCone::operator=(const MCone& other)
{
    if (this != &other) {
        assign(other);
        m_height = other.m_height;
        m_radius = other.m_radius;
        m_viewAngle = other.m_viewAngle;
    }
    return *this;
}

MCone::~MCone() = default;

MCone* MCone::clone() const
{
    return new MCone(*this);
}

void MCone::serialize(CArchive& ar)
{
    if (!ar.isStoring()) {
        // The shape's loader appends to the list, so what the object held goes first.
        while (count() > 0)
            deleteElementAt(0);
    }
    MShape::serialize(ar);
    RoundSolids::serializeHeightRadiusAngle(ar, m_height, m_radius, m_viewAngle);
}

MSimpleEllipse* MCone::base() const
{
    return dynamic_cast<MSimpleEllipse*>(elementAt(0));
}

MLineSegment* MCone::side(int index) const
{
    return dynamic_cast<MLineSegment*>(elementAt(index));
}

MPoint MCone::apex() const
{
    const MLineSegment* left = side(1);
    return left ? left->endPoint() : MPoint(0, 0);
}

MPoint MCone::baseCenter() const
{
    const MSimpleEllipse* b = base();
    return b ? RoundSolids::centre(*b) : MPoint(0, 0);
}

MLineSegment* MCone::addRadius(CString name)
{
    const MSimpleEllipse* b = base();
    if (!b)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::centre(*b),
                                            RoundSolids::rightEnd(*b),
                                            name.isEmpty() ? this->name() + " Radius" : name);
}

MLineSegment* MCone::addDiameter(CString name)
{
    const MSimpleEllipse* b = base();
    if (!b)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::leftEnd(*b),
                                            RoundSolids::rightEnd(*b),
                                            name.isEmpty() ? this->name() + " Diameter" : name);
}

MLabel* MCone::labelRadius(const MLabel& text)
{
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    return RoundSolids::placeDimensionLabel(*this, *segment, *base(), text, true, kRadiusLeader);
}

MLabel* MCone::labelDiameter(const MLabel& text)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    return RoundSolids::placeDimensionLabel(*this, *segment, *base(), text, false, kDiameterLeader);
}

MLabel* MCone::labelSlantHeight(const MLabel& text)
{
    MLineSegment* left = side(1);
    if (!left)
        return nullptr;
    return left->addLabel(text, true, 0.4, 0, 40, CString(), false);
}

MLineSegment* MCone::addAltitude(bool bracket, double bracketScale, CString name)
{
    if (!side(1))
        return nullptr;
    const CString altitudeName = name.isEmpty() ? this->name() + " Altitude" : name;
    MLineSegment* altitude =
        RoundSolids::addDimensionSegment(*this, apex(), baseCenter(), altitudeName);
    if (bracket) {
        MShape* brackets =
            addRightAngleBracket(MPoint(0, m_height), baseCenter(), MPoint(m_radius, 0),
                                 bracketScale, 0xFF, altitudeName + " Bracket");
        if (brackets)
            brackets->rotate3D(0, m_viewAngle - 90, 0);
    }
    return altitude;
}

bool MCone::isApexInBaseBox() const
{
    const MSimpleEllipse* b = base();
    if (!b)
        return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!b->bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const MPoint a = apex();
    return a.x >= minX && a.x <= maxX && a.y >= minY && a.y <= maxY;
}
