// The regular prism's drawing, labels and archive form:
//
//   MPrism form, int32 version 1, int32 sideCount, double sideLength, double prismHeight
#include "MPolygonPrismEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MPolygonPrismEx, "MPrism", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MPolygonPrismEx::MPolygonPrismEx(const CString& name) : MPrismEx(name + " Ex") {}

MPolygonPrismEx::MPolygonPrismEx(int sideCount, double sideLength, double prismHeight,
                                 const CString& name)
    : MPrismEx(name), m_sideCount(sideCount), m_sideLength(sideLength), m_prismHeight(prismHeight)
{
    buildDrawing();
}

MPolygonPrismEx::MPolygonPrismEx(const MPolygonPrismEx& other)
    : MPrismEx(other), m_sideCount(other.m_sideCount), m_sideLength(other.m_sideLength),
      m_prismHeight(other.m_prismHeight)
{
}

MPolygonPrismEx::~MPolygonPrismEx() = default;

MPolygonPrismEx* MPolygonPrismEx::clone() const
{
    return new MPolygonPrismEx(*this);
}

// Random draws in this order: turn 5..10, tilt 40..65, mirror image 50 %.
void MPolygonPrismEx::buildDrawing()
{
    MPolygon base(m_sideCount, m_sideLength, CString());
    base.rotate(MPoint(0, 0), randomInt(5, 10));
    build(base, m_prismHeight, randomInt(40, 65), 0, CString(), name());
    if (percentChance(50))
        flipHorizontally();
}

MLabel* MPolygonPrismEx::labelHeight(const MLabel& text)
{
    return labelOn(lateralEdge(2), text, true);
}

// P0 = middle of the apothem + rot(d, -90) 20, P1 = S(0.75) - 150 d, P2 = S(0.9) + 50 d,
// P3 = S(0.9) + 0.4 |S| d, with S side n and d the apothem's direction.
MLabel* MPolygonPrismEx::labelApothem(const MLabel& text)
{
    MPolygon* base = drawnBase();
    MLineSegment* side = base ? base->side(m_sideCount) : nullptr;
    if (!side)
        return nullptr;
    const MPoint centre = base->centroid();
    const MPoint middle = side->midpoint();
    MLineSegment* apothem = newMeasureLine(centre, middle, side->startPoint(), middle, centre);
    base->addElement(apothem);
    base->addElement(newCentreDot(centre, 0.8));
    const MVector d = apothem->direction();
    return addMeasureLeader(base, apothem->midpoint() + d.rotated(-90) * 20,
                            side->pointAt(0.75) - d * 150, side->pointAt(0.9) + d * 50,
                            side->pointAt(0.9) + d * (0.4 * side->length()), text, 0);
}

void MPolygonPrismEx::serialize(CArchive& ar)
{
    MPrism::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_sideCount << m_sideLength << m_prismHeight;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_sideCount >> m_sideLength >> m_prismHeight;
}
