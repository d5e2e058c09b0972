// Building spheres, their radius and diameter with labels, and the archive form:
//
//   MShape form, int32 version 1, double radius, double view angle
#include "MSphere.h"

#include "CArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleEllipse.h"
#include "RoundSolids.h"

#include <cmath>

// Draws a sphere as an outline circle plus a flattened ring, and adds a radius or diameter with
// its label on request. Everything added later is measured from the ring, which is found again by
// its position among the children, so the order of construction matters. Each label method first
// adds its segment and then places the text relative to segment and ring. The radius and view
// angle are stored beside the children and are copied and archived separately.
M_IMPLEMENT_SERIAL(MSphere, "MShape", 1)

namespace {

const double kDegree = M_PI / 180;
const RoundSolids::Leader kRadiusLeader{-50, MPoint(50, -25), MPoint(100, 0)};
const RoundSolids::Leader kDiameterLeader{-50, MPoint(75, -25), MPoint(150, 0)};

} // namespace

MSphere::MSphere() : MShape("") {}

// The view angle goes through chosenViewAngle once and is stored, so the ring and later readers of
// the angle use the same value even when it was picked at random.
MSphere::MSphere(double radius, double viewAngle, const CString& name)
    : MShape(name.text()), m_radius(radius), m_viewAngle(RoundSolids::chosenViewAngle(viewAngle))
{
    addElement(new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, name + " Outline"));
    // One diameter is shortened by the cosine of the view angle: radius 50 at 60 degrees gives 100
    // * 0.5 = 50 against a full 100.
    auto* ring = new MSimpleEllipse(MPoint(0, 0), 2 * radius * std::cos(m_viewAngle * kDegree),
                                    2 * radius, name + " Ring");
    // The same value 100 in all three colour bytes makes a grey.
    ring->style().setLineStyle(1).setColor(100 | (100 << 8) | (100 << 16), 255);
    addElement(ring);
}

MSphere::MSphere(const MSphere& other) : MShape("")
{
    *this = other;
}

MSphere& MSphere::operator=(const MSphere& other)
{
    if (this != &other) {
        // assign handles the shape part; the two numbers belong to this class and have to be
        // copied here.
        assign(other);
        m_radius = other.m_radius;
        m_viewAngle = other.m_viewAngle;
    }
    return *this;
}

MSphere::~MSphere() = default;

MSphere* MSphere::clone() const
{
    return new MSphere(*this);
}

void MSphere::serialize(CArchive& ar)
{
    serializeShapeWithSchema(ar, 1);
    if (ar.isStoring())
        ar << m_radius << m_viewAngle;
    else
        ar >> m_radius >> m_viewAngle;
}

MSimpleEllipse* MSphere::ring() const
{
    // The ring must stay the second child. The cast gives null when the child there is of another
    // type, and the callers test for that.
    return dynamic_cast<MSimpleEllipse*>(elementAt(1));
}

MLineSegment* MSphere::addRadius(CString name)
{
    const MSimpleEllipse* r = ring();
    if (!r)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::centre(*r),
                                            RoundSolids::rightEnd(*r),
                                            name.isEmpty() ? this->name() + " Radius" : name);
}

MLineSegment* MSphere::addDiameter(CString name)
{
    const MSimpleEllipse* r = ring();
    if (!r)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::leftEnd(*r),
                                            RoundSolids::rightEnd(*r),
                                            name.isEmpty() ? this->name() + " Diameter" : name);
}

MLabel* MSphere::labelRadius(const MLabel& text)
{
    // The empty name selects the default one. A null result means the ring was not found, so past
    // the check below ring() can be dereferenced.
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    return RoundSolids::placeDimensionLabel(*this, *segment, *ring(), text, true, kRadiusLeader);
}

MLabel* MSphere::labelDiameter(const MLabel& text)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    return RoundSolids::placeDimensionLabel(*this, *segment, *ring(), text, false, kDiameterLeader);
}
