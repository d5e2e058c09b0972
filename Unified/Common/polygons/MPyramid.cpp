// The pyramid's build, hidden lines, face tests and archive form:
//
//   MShape form, int32 version 1, double height, double angleX,
//   base polygon form (MShape form, int32 version 1, int32 side count)
#include "MPyramid.h"

#include "AngleHelpers.h"
#include "CArchive.h"
#include "MException.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"

// Draws a pyramid as a tilted base plus one edge from each base vertex to a common apex, and tests
// the shape of that drawing. The build keeps an untilted base copy and decides hidden lines from
// which side of each base side the projected apex falls. Later queries take the base and apex from
// the children, so they follow the drawing when it is moved, while the stored fields do not.
M_IMPLEMENT_SERIAL(MPyramid, "MShape", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MPyramid::MPyramid(const CString& name) : MShape(name.text()) {}

MPyramid::MPyramid(const MPolygon* base, double height, double angleX, const CString& name)
    : MShape(name.text())
{
    build(base ? *base : MPolygon(), height, angleX, name, name);
}

MPyramid::MPyramid(const MPyramid& other) : MShape("")
{
    assign(other);
}

MPyramid::~MPyramid() = default;

MPyramid& MPyramid::assign(const MPyramid& other)
{
    if (this == &other)
        return *this;
    MShape::assign(other);
    m_height = other.m_height;
    m_angleX = other.m_angleX;
    m_basePolygon.assign(other.m_basePolygon);
    return *this;
}

MPyramid* MPyramid::clone() const
{
    return new MPyramid(*this);
}

void MPyramid::build(const MPolygon& base, double height, double angleX, const CString& name,
                     const CString& edgeName)
{
    while (count() > 0)
        deleteElementAt(0);
    m_height = height;
    // An angle of about 0 would show the base face on with the apex over its centroid, so it is
    // replaced by a random tilt.
    m_angleX = almostEqual(angleX, 0, 4) ? randomInt(20, 65) : angleX;
    m_basePolygon.assign(base);

    auto* drawnBase = new MPolygon(base);
    drawnBase->setName(name + " Base");
    const MPoint centre = m_basePolygon.centroid();
    // The apex is projected from the untilted centroid with the same tilt that the drawn base
    // receives, which keeps the two aligned.
    const MPoint top = projectRotatedXYZ(centre.x, centre.y, m_height, 0, m_angleX, 0);
    drawnBase->rotate3D(0, m_angleX, 0);
    addElement(drawnBase);

    const int n = drawnBase->sideCount();
    for (int i = 1; i <= n; ++i) {
        CString edgeText;
        edgeText.format("%s Edge %i", edgeName.text(), i);
        auto* edge = new MLineSegment(drawnBase->vertex(i), top, edgeText);
        addElement(edge);
        // Side i starts at vertex i and this one ends there; for i = 1 of four it is side 4. The
        // edge is dashed only when both adjoining faces are turned away, so an edge between a
        // hidden and a visible face stays solid.
        const int before = i == 1 ? n : i - 1;
        if (drawnBase->side(i)->sideOf(top) == 1 && drawnBase->side(before)->sideOf(top) == 1)
            applyHiddenLineStyle(edge);
    }
    for (int h = 1; h <= n; ++h)
        if (drawnBase->side(h)->sideOf(top) == 1)
            applyHiddenLineStyle(drawnBase->side(h));
}

// The other pyramid must be a different object, since this one's children are deleted before the
// move.
void MPyramid::adoptDrawing(MPyramid& other)
{
    while (count() > 0)
        deleteElementAt(0);
    takeElements(other);
    m_height = other.m_height;
    m_angleX = other.m_angleX;
    m_basePolygon.assign(other.m_basePolygon);
}

MPoint MPyramid::apex() const
{
    const auto* edge = dynamic_cast<const MLineSegment*>(elementAt(1));
    return edge ? edge->endPoint() : MPoint(0, 0);
}

MPolygon* MPyramid::drawnBase() const
{
    return dynamic_cast<MPolygon*>(elementAt(0));
}

MLineSegment* MPyramid::lateralEdge(int i) const
{
    // Number 0 would address the base, which is no edge.
    if (i < 1)
        return nullptr;
    return dynamic_cast<MLineSegment*>(elementAt(i));
}

bool MPyramid::hasNarrowFaceAngle(double maxAngle) const
{
    const MPolygon* base = drawnBase();
    if (!base)
        return false;
    const MPoint top = apex();
    const int n = base->sideCount();
    for (int i = 1; i <= n; ++i) {
        const MPoint v = base->vertex(i);
        const MPoint next = base->vertex(i == n ? 1 : i + 1);
        const MPoint previous = base->vertex(i == 1 ? n : i - 1);
        // Both base angles at v are measured as drawn in the page; for v = 1 of four the
        // neighbours are vertices 2 and 4. Angles at the apex are not tested, and one equal to
        // maxAngle counts as narrow.
        if (angleAtVertex(top, v, next) <= maxAngle || angleAtVertex(top, v, previous) <= maxAngle)
            return true;
    }
    return false;
}

bool MPyramid::isApexOverBase() const
{
    const MPolygon* base = drawnBase();
    return base && base->containsPoint(apex());
}

void MPyramid::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_height << m_angleX;
        m_basePolygon.serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    // Must come before the field reads, so that a newer layout is not read as this one.
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_height >> m_angleX;
    m_basePolygon.serialize(ar);
}
