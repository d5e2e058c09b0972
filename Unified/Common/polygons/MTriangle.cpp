// Building triangles from sides and angles, access by vertex number, the archive form and the two
// ways of joining a pair of triangles.
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MTriangle.h"

#include "Angles.h"
#include "CArchive.h"
#include "MException.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MTriangle, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;

bool allFinite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// An angle a triangle can have: strictly between 0 and 180 degrees.
bool isTriangleAngle(double degrees)
{
    return degrees > 0 && degrees < 180;
}

} // namespace

MTriangle::MTriangle(const CString& name) : MPolygon(name) {}

MTriangle::MTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3, const CString& name)
    : MPolygon(name)
{
    addVertices(p1, p2, p3);
}

// x and y put vertex 2 at distance b from vertex 1 and c from vertex 3 = (a, 0).
MTriangle::MTriangle(double a, double b, double c, int /*tag*/, const CString& name)
    : MPolygon(name)
{
    if (!allFinite(a, b, c) || a >= b + c || b >= a + c || c >= a + b) {
        setFallbackTriangle();
        return;
    }
    const double x = (a * a + b * b - c * c) / (2 * a);
    const double y = std::sqrt(std::fmax(0.0, b * b - x * x));
    setTriangle(MPoint(0, 0), MPoint(x, y), MPoint(a, 0));
}

MTriangle::MTriangle(double side1, double angle, double side2, const CString& name) : MPolygon(name)
{
    if (!allFinite(side1, angle, side2) || !(side1 > 0) || !(side2 > 0) ||
        !isTriangleAngle(angle)) {
        setFallbackTriangle();
        return;
    }
    const double a = degreesToRadians(angle);
    setTriangle(MPoint(0, 0), MPoint(side2 * std::cos(a), side2 * std::sin(a)), MPoint(side1, 0));
}

// The law of sines gives side 1 (vertex 1 to vertex 2) from side 3 and the angles facing them.
MTriangle::MTriangle(double side, double angle1, double angle2, double /*tag*/, const CString& name)
    : MPolygon(name)
{
    const double third = 180 - angle1 - angle2;
    if (!allFinite(side, angle1, angle2) || !(side > 0) || !isTriangleAngle(angle1) ||
        !isTriangleAngle(angle2) || !isTriangleAngle(third)) {
        setFallbackTriangle();
        return;
    }
    const double length =
        side * std::sin(degreesToRadians(third)) / std::sin(degreesToRadians(angle2));
    const double a = degreesToRadians(angle1);
    setTriangle(MPoint(0, 0), MPoint(length * std::cos(a), length * std::sin(a)), MPoint(side, 0));
}

MTriangle::MTriangle(const MTriangle& other) : MPolygon(CString())
{
    assign(other);
}

MTriangle::MTriangle(const MPolygon& other) : MPolygon(CString())
{
    assign(other);
}

MTriangle::~MTriangle() = default;

MTriangle* MTriangle::clone() const
{
    return new MTriangle(*this);
}

void MTriangle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MPolygon::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MPolygon::serialize(ar);
}

void MTriangle::setTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    removeAllSides();
    addVertices(p1, p2, p3);
}

void MTriangle::setFallbackTriangle()
{
    setTriangle(MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
}

bool MTriangle::isTriangle() const
{
    return sideCount() == 3 && side(1) && side(2) && side(3);
}

// ---- Access ----

MLineSegment* MTriangle::oppositeSide(int i) const
{
    if (i < 1 || i > 3 || sideCount() != 3)
        return nullptr;
    return side(sideJoining(vertexIndex(i, 1), vertexIndex(i, -1)));
}

double MTriangle::side1Length() const
{
    return isTriangle() ? side(1)->length() : 0;
}

double MTriangle::side2Length() const
{
    return isTriangle() ? side(2)->length() : 0;
}

double MTriangle::side3Length() const
{
    return isTriangle() ? side(3)->length() : 0;
}

double MTriangle::longestSideLength() const
{
    return isTriangle() ? MPolygon::longestSideLength() : 0;
}

MLabel* MTriangle::labelVertex1(const MLabel& labelTemplate, double distance, int mode, bool pin)
{
    return labelVertex(1, labelTemplate, distance, mode, pin);
}

MLabel* MTriangle::labelVertex2(const MLabel& labelTemplate, double distance, int mode, bool pin)
{
    return labelVertex(2, labelTemplate, distance, mode, pin);
}

MLabel* MTriangle::labelVertex3(const MLabel& labelTemplate, double distance, int mode, bool pin)
{
    return labelVertex(3, labelTemplate, distance, mode, pin);
}

MLabel* MTriangle::labelAngle1(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                               bool pin)
{
    return labelAngle(1, labelTemplate, hasArc, distance, mode, pin);
}

MLabel* MTriangle::labelAngle2(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                               bool pin)
{
    return labelAngle(2, labelTemplate, hasArc, distance, mode, pin);
}

MLabel* MTriangle::labelAngle3(const MLabel& labelTemplate, int hasArc, double distance, int mode,
                               bool pin)
{
    return labelAngle(3, labelTemplate, hasArc, distance, mode, pin);
}

// ---- Joining ----

namespace {

// Whether the two polygons can be joined into one new group: both present, neither holding the
// other (or being the other), which would put one object in the group twice.
bool canJoin(const MPolygon* first, const MPolygon* second)
{
    return first && second && !first->containsElement(second) && !second->containsElement(first);
}

// The vertex of the triangle on neither end of the side; false when every vertex is on it.
bool apexOff(const MPolygon& triangle, const MLineSegment& side, MPoint& apex)
{
    for (int i = 1; i <= triangle.sideCount(); ++i) {
        const MVector p(triangle.vertex(i));
        if (p.isNotEqual(side.startPoint()) && p.isNotEqual(side.endPoint())) {
            apex = triangle.vertex(i);
            return true;
        }
    }
    return false;
}

MShape* groupOf(MPolygon* first, MPolygon* second)
{
    auto* group = new MShape("");
    group->addElement(first);
    group->addElement(second);
    return group;
}

} // namespace

// second is scaled to side A's length, its side B laid along side A the other way round, and when
// the two apexes then lie on the same side of side A, turned over about the shared side's middle.
MShape* joinTrianglesAtSide(MPolygon* first, int sideA, MPolygon* second, int sideB)
{
    if (!canJoin(first, second) || sideA < 1 || sideA > 3 || sideB < 1 || sideB > 3)
        return nullptr;
    const MLineSegment* a = first->side(sideA);
    const MLineSegment* b = second->side(sideB);
    if (!a || !b || !(b->length() > 0))
        return nullptr;

    second->scale(a->length() / b->length());
    const MPoint start = a->startPoint();
    const MPoint end = b->endPoint();
    second->translateBy(start.x - end.x, start.y - end.y);
    second->rotate(start, a->direction().angle() - b->direction().angle() + 180);

    MPoint apexFirst, apexSecond;
    if (apexOff(*first, *a, apexFirst) && apexOff(*second, *b, apexSecond) &&
        a->sideOf(apexFirst) == a->sideOf(apexSecond))
        second->rotate(b->midpoint(), 180);
    return groupOf(first, second);
}

// compareAngles asks for the two angles to be compared; callers expect the figure either way, so
// unequal angles are joined as they are.
MShape* joinTrianglesAtVertex(MPolygon* first, int a, MPolygon* second, int b,
                              int /*compareAngles*/)
{
    if (!canJoin(first, second) || a < 1 || a > 3 || b < 1 || b > 3)
        return nullptr;
    if (a > first->sideCount() || b > second->sideCount())
        return nullptr;
    const MPoint target = first->vertex(a);
    const MPoint moving = second->vertex(b);
    second->translateBy(target.x - moving.x, target.y - moving.y);
    second->rotate(target, first->bisectorAt(a).angle() + 180 - second->bisectorAt(b).angle());
    return groupOf(first, second);
}
