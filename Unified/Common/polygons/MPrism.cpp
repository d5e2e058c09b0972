// The prism's build, hidden lines, labels, edge queries and archive form:
//
//   MShape form, int32 version 1, double height, double angleX, double angleY,
//   base polygon form (MShape form, int32 version 1, int32 side count)
#include "MPrism.h"

#include "Angles.h"
#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"

#include <cmath>

// Draws a prism as child shapes and answers questions about that drawing. The build settles the
// view, keeps an untilted copy of the base, then adds both faces and the lateral edges in a fixed
// child order through which the accessors find them again. Hidden-line tests and label placement
// read the drawn base as it currently stands together with the stored angles, so both must be in
// place before they are asked.
M_IMPLEMENT_SERIAL(MPrism, "MShape", 1)

namespace {

constexpr qint32 kVersion = 1;
constexpr int kOnBase = 2007;
constexpr int kOnVisibleFace = 2005;
// The turned view is also turned in the page so the lateral edges lean a little.
constexpr double kSideViewTurn = 8;

} // namespace

MPrism::MPrism(const CString& name) : MShape(name.text()) {}

MPrism::MPrism(const MPolygon* base, double height, double angleX, double angleY,
               const CString& name)
    : MShape(name.text())
{
    // A null base is replaced by an empty polygon, so no lateral edges are made.
    build(base ? *base : MPolygon(), height, angleX, angleY, name, name);
}

MPrism::MPrism(const MPrism& other) : MShape("")
{
    assign(other);
}

MPrism::~MPrism() = default;

MPrism& MPrism::assign(const MPrism& other)
{
    if (this == &other)
        return *this;
    MShape::assign(other);
    m_height = other.m_height;
    m_angleX = other.m_angleX;
    m_angleY = other.m_angleY;
    m_basePolygon.assign(other.m_basePolygon);
    return *this;
}

MPrism* MPrism::clone() const
{
    return new MPrism(*this);
}

// The base passed in must not be one of this prism's own children, because the loop deletes those
// before base is read.
void MPrism::build(const MPolygon& base, double height, double angleX, double angleY,
                   const CString& name, const CString& edgeName)
{
    while (count() > 0)
        deleteElementAt(0);
    m_height = height;

    const bool noAngles = almostEqual(angleX, 0, 4) && almostEqual(angleY, 0, 4);
    // Exactly one stored angle ends up non-zero. Two zero angles leave the view to chance, angleX
    // alone means tilted, and a non-zero angleY means turned and discards angleX: (30, -40) is
    // stored as (0, -40).
    const bool tilted =
        noAngles ? percentChance(50) : (!almostEqual(angleX, 0, 4) && almostEqual(angleY, 0, 4));
    if (tilted) {
        m_angleX = almostEqual(angleX, 0, 4) ? randomInt(20, 65) : angleX;
        m_angleY = 0;
    } else {
        m_angleX = 0;
        m_angleY = almostEqual(angleY, 0, 4) ? randomInt(-50, -20) : angleY;
    }

    m_basePolygon.assign(base);

    auto* drawnBase = new MPolygon(base);
    drawnBase->setName(name + " Base");
    drawnBase->rotate3D(0, m_angleX, m_angleY);

    const MPoint offset = projectRotatedXYZ(0, 0, m_height, 0, m_angleX, m_angleY);
    // Copied after the base is rotated but before its hidden sides are dashed, so the top shares
    // the base's side numbers without taking over the dashes. One shift serves all vertices
    // because the prism is right.
    auto* top = new MPolygon(*drawnBase);
    top->setName(name + " Top");
    top->translateBy(offset.x, offset.y);

    // The faces go in before the edges: isEdgeHidden looks up the base as child 0, and lateralEdge
    // expects edge i at child i + 1.
    addElement(drawnBase);
    addElement(top);

    const int n = drawnBase->sideCount();
    for (int i = 1; i <= n; ++i) {
        CString edgeText;
        edgeText.format("%s Edge %i", edgeName.text(), i);
        auto* edge = new MLineSegment(drawnBase->vertex(i), top->vertex(i), edgeText);
        addElement(edge);
        if (isEdgeHidden(i))
            applyHiddenLineStyle(edge);
    }
    for (int i = 1; i <= n; ++i)
        if (isBaseSideHidden(i))
            applyHiddenLineStyle(drawnBase->side(i));

    // Turning comes last, so the dashes above were chosen from the highest and lowest vertices of
    // the base before the page turn.
    if (!almostEqual(m_angleY, 0, 4))
        rotate(MPoint(0, 0), kSideViewTurn);
}

// The other prism must be a different object, since this one's children are deleted before the
// move.
void MPrism::adoptDrawing(MPrism& other)
{
    while (count() > 0)
        deleteElementAt(0);
    takeElements(other);
    m_height = other.m_height;
    m_angleX = other.m_angleX;
    m_angleY = other.m_angleY;
    m_basePolygon.assign(other.m_basePolygon);
}

MPolygon* MPrism::drawnBase() const
{
    return dynamic_cast<MPolygon*>(elementAt(0));
}

MPolygon* MPrism::drawnTop() const
{
    return dynamic_cast<MPolygon*>(elementAt(1));
}

MLineSegment* MPrism::lateralEdge(int i) const
{
    // Number 0 would otherwise land on child 1, the top face, and lower numbers on the base or a
    // negative index.
    if (i < 1)
        return nullptr;
    return dynamic_cast<MLineSegment*>(elementAt(i + 1));
}

bool MPrism::hiddenRange(int& b, int& c) const
{
    const MPolygon* base = drawnBase();
    if (!base || base->sideCount() == 0)
        return false;
    const bool tilted = !almostEqual(m_angleX, 0, 4);
    b = tilted ? base->leftmostVertex() : base->bottommostVertex();
    c = tilted ? base->rightmostVertex() : base->topmostVertex();
    return true;
}

// The range may wrap past the last side: with four sides, b = 4 and c = 2, sides 4 and 1 are
// hidden.
bool MPrism::isBaseSideHidden(int i) const
{
    int b = 0;
    int c = 0;
    return hiddenRange(b, c) && inCyclicHalfOpenRange(i, b, c);
}

// Both ends are left out because the edges there lie on the outline. With four vertices, b = 4 and
// c = 2, only edge 1 is hidden.
bool MPrism::isEdgeHidden(int i) const
{
    int b = 0;
    int c = 0;
    return hiddenRange(b, c) && inCyclicOpenRange(i, b, c);
}

MLabel* MPrism::labelBaseSide(int side, const MLabel& text, double offset, int where)
{
    MPolygon* face = drawnTop();
    if (where == kOnBase || (where == kOnVisibleFace && !isBaseSideHidden(side)))
        face = drawnBase();
    return face ? face->labelSide(side, text, offset, MLabel::ModeAlong, false) : nullptr;
}

MLabel* MPrism::labelHeight(const MLabel& text, double t, double distance, bool otherSide)
{
    const MPolygon* base = drawnBase();
    if (!base)
        return nullptr;
    // The vertex chosen is an end of the hidden range, which isEdgeHidden excludes, so the label
    // goes to an edge on the outline.
    int vertex = 0;
    if (!almostEqual(m_angleX, 0, 4))
        vertex = otherSide ? base->rightmostVertex() : base->leftmostVertex();
    else
        vertex = otherSide ? base->topmostVertex() : base->bottommostVertex();
    MLineSegment* edge = lateralEdge(vertex);
    return edge ? edge->addLabel(text, !otherSide, t, distance, MLabel::ModeAlong, CString(), false)
                : nullptr;
}

bool MPrism::hasSideParallelToEdges(double tolerance) const
{
    const MPolygon* base = drawnBase();
    if (!base)
        return false;
    const bool tilted = !almostEqual(m_angleX, 0, 4);
    for (int i = 1; i <= base->sideCount(); ++i) {
        double a = base->side(i)->direction().angle();
        double target = 90;
        if (tilted) {
            if (a < 0)
                a += 180;
        } else {
            // Folding makes opposite directions equal: 188 becomes 8 and matches the target, while
            // 350 becomes 170, then -10, which is 18 degrees away.
            a = normalizeDegrees(a);
            if (a > 180)
                a -= 180;
            if (a > 90)
                a -= 180;
            target = kSideViewTurn;
        }
        if (std::fabs(a - target) < tolerance)
            return true;
    }
    return false;
}

void MPrism::reverseEdges()
{
    for (int i = 1; i <= m_basePolygon.sideCount(); ++i)
        if (MLineSegment* edge = lateralEdge(i))
            edge->swapEnds();
}

MLineSegment* MPrism::lowestEdge() const
{
    const int n = m_basePolygon.sideCount();
    if (n < 2)
        return lateralEdge(1);
    MLineSegment* lowest = nullptr;
    for (int i = 1; i <= n; ++i) {
        MLineSegment* edge = lateralEdge(i);
        // Reversed edges start on the top face, but in a built drawing all edges share one offset,
        // so comparing either end gives the same order.
        if (edge && (!lowest || edge->startPoint().y < lowest->startPoint().y))
            lowest = edge;
    }
    return lowest ? lowest : lateralEdge(1);
}

MLineSegment* MPrism::silhouetteEdge() const
{
    const int n = m_basePolygon.sideCount();
    // The pair (n, 1) needs no test: going round the base, changes between hidden and visible come
    // in pairs, so one always shows up here. If only edge 3 of four is hidden, i = 3 returns edge
    // 2.
    for (int i = 2; i <= n; ++i) {
        const bool previousHidden = isEdgeHidden(i - 1);
        if (previousHidden != isEdgeHidden(i))
            return lateralEdge(previousHidden ? i : i - 1);
    }
    return lowestEdge();
}

void MPrism::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_height << m_angleX << m_angleY;
        m_basePolygon.serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    // The check precedes the field reads, so a newer layout is refused before its data is taken
    // for these fields.
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_height >> m_angleX >> m_angleY;
    m_basePolygon.serialize(ar);
}
