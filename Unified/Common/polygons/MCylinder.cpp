// Building cylinders, their dimensions and labels, and the archive form:
//
//   MShape form, int32 version 1, double height, double radius, double view angle
//
// The silhouette point T is where a tangent from (xl + 200, -2000), xl the base's left bound,
// touches the base's lower-left quarter: far below and a little right of the base, so the sides
// leave the base just below its widest point, as the eye sees them.
#include "MCylinder.h"

#include "CArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleEllipse.h"
#include "RoundSolids.h"

// Builds a cylinder drawing as child shapes in a fixed order, which the later methods rely on to
// find the base, top and sides again by position. The constructor tilts two equal ellipses, finds
// where the silhouette leaves the base and mirrors that point for the other side. Dimension
// segments are appended behind these four children, so the positions hold. Loading empties the
// object, reads the children and then the three stored measures.
M_IMPLEMENT_SERIAL(MCylinder, "MShape", 1)

namespace {

const RoundSolids::Leader kRadiusLeader{-200, MPoint(50, -100), MPoint(100, 0)};
const RoundSolids::Leader kDiameterLeader{-250, MPoint(50, -100), MPoint(100, 0)};

// The face is centred on (0, 0) when tilted, so the constructor can get the right silhouette point
// by negating x.
MSimpleEllipse* tiltedFace(double radius, double viewAngle, const CString& name)
{
    auto* face = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, name);
    face->rotate3D(0, viewAngle, 0);
    return face;
}

} // namespace

MCylinder::MCylinder() : MShape("") {}

MCylinder::MCylinder(double height, double radius, double viewAngle, const CString& name)
    : MShape(name.text()), m_height(height), m_radius(radius),
      m_viewAngle(RoundSolids::chosenViewAngle(viewAngle))
{
    // Use m_viewAngle here, not the parameter: a 0 passed in has already been replaced by a random
    // angle, and both faces must share that one.
    MSimpleEllipse* base = tiltedFace(radius, m_viewAngle, name + " Base");
    MSimpleEllipse* top = tiltedFace(radius, m_viewAngle, name + " Top");
    // Lifting after the tilt leaves the top an exact copy of the base, higher by the full height.
    top->translateBy(0, height);

    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    base->bounds(0, 0, minX, maxX, minY, maxY, false);
    MPoint t = base->controlPoint(0);
    double miss = 0;
    base->tangentPointFrom(3, MPoint(minX + 200, -2000), t, miss);

    // The order is fixed: ellipseAt takes 0 and 1, side takes 2 and 3. With t = (-99, -10) and
    // height 300, the left side runs from (-99, -10) to (-99, 290) and the right from (99, 290) to
    // (99, -10).
    addElement(base);
    addElement(top);
    addElement(new MLineSegment(t, MPoint(t.x, t.y + height), name + " Left Side"));
    addElement(
        new MLineSegment(MPoint(-t.x, t.y + height), MPoint(-t.x, t.y), name + " Right Side"));
}

MCylinder::MCylinder(const MCylinder& other) : MShape("")
{
    *this = other;
}

MCylinder& MCylinder::operator=(const MCylinder& other)
{
    if (this != &other) {
        // assign covers the shape part; the three measures belong to this class and are copied
        // separately.
        assign(other);
        m_height = other.m_height;
        m_radius = other.m_radius;
        m_viewAngle = other.m_viewAngle;
    }
    return *this;
}

MCylinder::~MCylinder() = default;

MCylinder* MCylinder::clone() const
{
    return new MCylinder(*this);
}

void MCylinder::serialize(CArchive& ar)
{
    if (!ar.isStoring()) {
        // The shape's loader appends to the list, so what the object held goes first.
        while (count() > 0)
            deleteElementAt(0);
    }
    MShape::serialize(ar);
    RoundSolids::serializeHeightRadiusAngle(ar, m_height, m_radius, m_viewAngle);
}

MSimpleEllipse* MCylinder::ellipseAt(int index) const
{
    // The cast gives null when the child at this position is of another type, which callers must
    // check.
    return dynamic_cast<MSimpleEllipse*>(elementAt(index));
}

MLineSegment* MCylinder::side(bool right) const
{
    return dynamic_cast<MLineSegment*>(elementAt(right ? 3 : 2));
}

MLineSegment* MCylinder::addRadius(CString name)
{
    const MSimpleEllipse* base = ellipseAt(0);
    if (!base)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::centre(*base),
                                            RoundSolids::rightEnd(*base),
                                            name.isEmpty() ? this->name() + " Radius" : name);
}

MLineSegment* MCylinder::addDiameter(CString name)
{
    const MSimpleEllipse* base = ellipseAt(0);
    if (!base)
        return nullptr;
    return RoundSolids::addDimensionSegment(*this, RoundSolids::leftEnd(*base),
                                            RoundSolids::rightEnd(*base),
                                            name.isEmpty() ? this->name() + " Diameter" : name);
}

MLabel* MCylinder::labelRadius(const MLabel& text)
{
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    // The base can be dereferenced because addRadius returns null without one.
    return RoundSolids::placeDimensionLabel(*this, *segment, *ellipseAt(0), text, true,
                                            kRadiusLeader);
}

MLabel* MCylinder::labelDiameter(const MLabel& text)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    return RoundSolids::placeDimensionLabel(*this, *segment, *ellipseAt(0), text, false,
                                            kDiameterLeader);
}

MLabel* MCylinder::labelHeight(const MLabel& text, bool rightSide, double distance, int mode)
{
    MLineSegment* s = side(rightSide);
    if (!s)
        return nullptr;
    return s->addLabel(text, true, 0.5, distance, mode, name() + " Height Label", false);
}

bool MCylinder::isTooFlat() const
{
    const MSimpleEllipse* base = ellipseAt(0);
    const MSimpleEllipse* top = ellipseAt(1);
    if (!base || !top)
        return false;
    // If the far end is at height 60 and the near end straight above it at 130, the gap is 70 and
    // the result true; a gap of exactly 80 gives false.
    const MPoint farEnd = base->controlPoint(3);
    const MPoint nearEnd = top->controlPoint(9);
    return MVector(farEnd, nearEnd).length() < 80;
}
