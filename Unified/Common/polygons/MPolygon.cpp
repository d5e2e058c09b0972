// The polygon's structure: construction, the chain of sides, vertex access, reflection and the
// archive form.
//
//   MShape form (element part, children with every side and decoration, inline-alignment mode)
//   int32 version 1
//   int32 side count n; children 0 .. n-1 are the sides
#include "MPolygon.h"

#include "CArchive.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "PointPrimitives.h"

#include <memory>

M_IMPLEMENT_SERIAL(MPolygon, "MShape", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MPolygon::MPolygon(const CString& name) : MShape(name.text()) {}

// Side i points at 180 - i * 360 / n degrees: up the left, across the top, down the right, so the
// figure stands above the x axis between (0, 0) and (sideLength, 0), clockwise.
MPolygon::MPolygon(int n, double sideLength, const CString& name) : MShape(name.text())
{
    const MSimplePolygon outline(n, sideLength, false, CString("Assisting MPolygon::MPolygon"));
    buildSidesFrom(outline);
}

MPolygon::MPolygon(const MPolygon& other) : MShape("")
{
    assign(other);
}

MPolygon::~MPolygon() = default;

MPolygon& MPolygon::assign(const MPolygon& other)
{
    if (this == &other)
        return *this;
    MShape::assign(other);
    m_sideCount = other.m_sideCount;
    return *this;
}

MPolygon* MPolygon::clone() const
{
    return new MPolygon(*this);
}

void MPolygon::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // A side whose drawn segment was taken away (MShape::removeMatchingElements) is a side no
        // more: the saved count names only the intact sides before it, so the form loads back.
        qint32 intact = 0;
        while (intact < m_sideCount) {
            const auto* segment = dynamic_cast<const MLineSegment*>(elementAt(intact));
            if (!segment || !segment->hasBase())
                break;
            ++intact;
        }
        MShape::serialize(ar);
        ar << kVersion << intact;
        return;
    }
    // The shape's loader appends, so whatever this polygon held would stay in front of the saved
    // sides.
    while (count() > 0)
        deleteElementAt(0);
    m_sideCount = 0;
    MShape::serialize(ar);
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    qint32 sides = 0;
    ar >> sides;
    // The count must name sides that were actually stored, each a segment with its base, or
    // every later vertex operation would read past the list or into a decoration.
    if (sides < 0 || sides > count())
        MArchiveEndOfStream().raise();
    for (int i = 0; i < sides; ++i) {
        const auto* segment = dynamic_cast<const MLineSegment*>(elementAt(i));
        if (!segment || !segment->hasBase())
            MArchiveUnexpectedTagType().raise();
    }
    m_sideCount = sides;
}

CString MPolygon::sideName(int i) const
{
    CString text;
    text.format("%s Side %i", name().text(), i);
    return text;
}

// ---- Building the sides ----

void MPolygon::removeAllSides()
{
    for (int i = 0; i < m_sideCount && count() > 0; ++i)
        deleteElementAt(0);
    m_sideCount = 0;
}

void MPolygon::buildSidesFrom(const MSimplePolygon& vertices)
{
    removeAllSides();
    const int k = vertices.pointCount();
    if (k == 0)
        return;
    MPoint first;
    vertices.pointAt(0, first);
    if (k == 1) {
        insertElement(0, new MLineSegment(first, first, name() + " Side 1"));
        m_sideCount = 1;
        return;
    }
    MPoint from = first;
    for (int i = 1; i < k; ++i) {
        MPoint to;
        vertices.pointAt(i, to);
        insertElement(i - 1, new MLineSegment(from, to, sideName(i)));
        from = to;
    }
    insertElement(k - 1, new MLineSegment(from, first, sideName(k)));
    m_sideCount = k;
}

// Forward chain: the closing side n (vertex n -> vertex 1) now ends at p and a new closing side
// runs from p to vertex 1. Backward chain (mirrored): side 1 runs from vertex 1 to vertex n, so it
// is side 1 that now ends at p, and the new side n + 1 runs from p to the old vertex n.
void MPolygon::addVertex(const MPoint& p)
{
    if (m_sideCount == 0) {
        insertElement(0, new MLineSegment(p, p, name() + " Side 1"));
        m_sideCount = 1;
        return;
    }
    if (m_sideCount >= 3 && isMirrored()) {
        MLineSegment* first = side(1);
        if (!first)
            return;
        const MPoint oldLast = vertex(m_sideCount);
        first->setEndPoint(p);
        insertElement(m_sideCount, new MLineSegment(p, oldLast, sideName(m_sideCount + 1)));
        ++m_sideCount;
        return;
    }
    MLineSegment* closing = side(m_sideCount);
    if (!closing)
        return;
    const MPoint firstVertex = closing->endPoint();
    closing->setEndPoint(p);
    ++m_sideCount;
    insertElement(m_sideCount - 1, new MLineSegment(p, firstVertex, sideName(m_sideCount)));
}

void MPolygon::addVertices(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    addVertex(p1);
    addVertex(p2);
    addVertex(p3);
}

void MPolygon::addVertexXY(double x, double y)
{
    addVertex(MPoint(x, y));
}

// ---- Access ----

MLineSegment* MPolygon::side(int i) const
{
    if (i < 1 || i > m_sideCount)
        return nullptr;
    // The child list is public, so a side may have been taken out or replaced behind the
    // polygon's back: a missing side reads as no side rather than as a stray element.
    auto* segment = dynamic_cast<MLineSegment*>(elementAt(i - 1));
    return (segment && segment->hasBase()) ? segment : nullptr;
}

bool MPolygon::getVertex(int i, MPoint& out) const
{
    const MLineSegment* s = side(i);
    if (!s)
        return false;
    out = s->startPoint();
    return true;
}

MPoint MPolygon::vertex(int i) const
{
    MPoint p;
    getVertex(i, p);
    return p;
}

MPoint MPolygon::pointMemberCopy() const
{
    return vertex(1);
}

int MPolygon::vertexIndex(int i, int offset) const
{
    if (m_sideCount <= 1)
        return m_sideCount;
    return cycleIndex(i, offset, m_sideCount);
}

int MPolygon::endVertexOf(int s) const
{
    if (s < 1 || s > m_sideCount)
        return 0;
    return vertexIndex(s, isMirrored() ? -1 : 1);
}

int MPolygon::sideJoining(int a, int b) const
{
    if (a < 1 || a > m_sideCount || b < 1 || b > m_sideCount)
        return 0;
    if (endVertexOf(a) == b)
        return a;
    if (endVertexOf(b) == a)
        return b;
    return 0;
}

void MPolygon::setVertex(int i, const MPoint& p)
{
    MLineSegment* own = side(i);
    if (!own)
        return;
    // The side that ends here: the one before in a forward chain, the one after once mirrored.
    // Found before anything moves, while the chain still tells which way it runs.
    MLineSegment* incoming = side(vertexIndex(i, isMirrored() ? 1 : -1));
    own->setStartPoint(p);
    if (incoming)
        incoming->setEndPoint(p);
}

bool MPolygon::angleVertices(int i, MPoint& previous, MPoint& vertexOut, MPoint& next) const
{
    if (i < 1 || i > m_sideCount || m_sideCount < 3)
        return false;
    previous = vertex(vertexIndex(i, -1));
    vertexOut = vertex(i);
    next = vertex(vertexIndex(i, 1));
    return true;
}

bool MPolygon::angleAt(int i, MThreePointAngle& out) const
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return false;
    out.set(previous, at, next, isReflexVertex(i) ? 1 : 0);
    return true;
}

bool MPolygon::chainHolds(bool backward) const
{
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        const MLineSegment* neighbour = side(vertexIndex(i, backward ? -1 : 1));
        if (!s || !neighbour)
            return false;
        if (MVector(s->endPoint()).isNotEqual(neighbour->startPoint()))
            return false;
    }
    return true;
}

// Judged on the whole chain, not on the one joint between sides 1 and 2: a polygon whose
// vertices 1 and 3 coincide would otherwise look unmirrored after a reflection.
bool MPolygon::isMirrored() const
{
    if (m_sideCount < 3)
        return false;
    return chainHolds(true) && !chainHolds(false);
}

void MPolygon::reflect(const MSimpleLineSegment& mirror)
{
    MShape::reflect(mirror);
    for (int i = 1; i <= m_sideCount; ++i) {
        if (MLineSegment* s = side(i))
            s->swapEnds();
    }
}
