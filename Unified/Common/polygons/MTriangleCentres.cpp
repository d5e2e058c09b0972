// A triangle's measures and classic centres, and the segments drawn from its vertices: altitudes,
// medians, angle bisectors and their compass constructions.
#include "MFigureColours.h"
#include "MTriangle.h"

#include "Angles.h"
#include "AngleHelpers.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"

#include <cmath>

namespace {

const int kBracketColour = MFigureColours::Red;
const double kBracketSize = 1.0;
const double kAltitudeScale = 1.0;
// Compass openings for the angle bisector construction: 1.2 times what just reaches the foot.
const double kCompassWidening = 1.2;

// Where the line through p along u crosses the line through q along v: p + s u = q + t v, solved
// for s. Computed from the lines themselves rather than from short segments' slopes, which lose
// their precision as a line turns vertical. False for parallel lines.
bool crossingOfLines(const MPoint& p, const MVector& u, const MPoint& q, const MVector& v,
                     MPoint& out)
{
    const double uColumn[2] = {u.x, u.y};
    const double vColumn[2] = {-v.x, -v.y};
    const double rhs[2] = {q.x - p.x, q.y - p.y};
    double s = 0;
    double t = 0;
    if (!solveLinear2x2(uColumn, vColumn, rhs, &s, &t))
        return false;
    out = p + u * s;
    return true;
}

MPoint crossingOrOrigin(const MPoint& p, const MVector& u, const MPoint& q, const MVector& v)
{
    MPoint out;
    crossingOfLines(p, u, q, v, out);
    return out;
}

} // namespace

// ---- Measures ----

double MTriangle::area() const
{
    const MLineSegment* base = oppositeSide(2);
    if (!isTriangle() || !base)
        return 0;
    return base->length() * base->distanceTo(vertex2()) / 2;
}

MVector MTriangle::bisectorDirection(int i) const
{
    MPoint previous, at, next;
    if (!isTriangle() || !angleVertices(i, previous, at, next))
        return MVector();
    return angleBisectorDirection(MThreePointAngle(previous, at, next, 0));
}

// ---- Centres ----

MPoint MTriangle::incenter() const
{
    if (!isTriangle())
        return MPoint();
    return crossingOrOrigin(vertex1(), bisectorDirection(1), vertex2(), bisectorDirection(2));
}

MPoint MTriangle::orthocenter() const
{
    if (!isTriangle())
        return MPoint();
    return crossingOrOrigin(vertex1(), oppositeSide(1)->direction().rotated(90), vertex2(),
                            oppositeSide(2)->direction().rotated(90));
}

MPoint MTriangle::circumcenter() const
{
    if (!isTriangle())
        return MPoint();
    const MLineSegment* first = side1();
    const MLineSegment* second = side2();
    return crossingOrOrigin(first->midpoint(), first->direction().rotated(90), second->midpoint(),
                            second->direction().rotated(90));
}

double MTriangle::circumradius() const
{
    return pointDistance(circumcenter(), vertex1());
}

double MTriangle::inradius() const
{
    const MLineSegment* first = side1();
    return first ? first->distanceTo(incenter()) : 0;
}

// The bisector's line crossed with the opposite side's line, accepted when the crossing lies on
// the side (a hair of slack for rounding at its ends) and ahead of the vertex.
MPoint MTriangle::bisectorFoot(int i) const
{
    const MLineSegment* opposite = oppositeSide(i);
    if (!isTriangle() || !opposite || i < 1 || i > 3)
        return MPoint();
    const MPoint from = vertex(i);
    const MVector along = bisectorDirection(i);
    MPoint foot;
    if (!crossingOfLines(from, along, opposite->startPoint(),
                         MVector(opposite->startPoint(), opposite->endPoint()), foot))
        return MPoint();
    const double length = opposite->length();
    const double slack = 1e-9 * (length + 1);
    const double fromStart = pointDistance(foot, opposite->startPoint());
    const double fromEnd = pointDistance(foot, opposite->endPoint());
    const MVector reach(from, foot);
    if (fromStart + fromEnd > length + slack || reach.x * along.x + reach.y * along.y < 0)
        return MPoint();
    return foot;
}

// The foot is the true foot of the perpendicular, so the answer holds for triangles given in
// either orientation.
double MTriangle::altitudeFootPosition(int i) const
{
    const MLineSegment* opposite = oppositeSide(i);
    if (!isTriangle() || !opposite)
        return 0;
    const MPoint foot = opposite->footOf(vertex(i));
    const double b = pointDistance(foot, opposite->startPoint());
    const double d = pointDistance(foot, opposite->endPoint());
    if (!(b + d > 0))
        return 0;
    const double share = b / (b + d);
    return (d >= opposite->length() && b < d) ? -share : share;
}

// ---- Segments from the vertices ----

// At a right angle next to vertex i the height is the side between them: that side is returned
// with a bracket in the corner (from vertex 3 only when asked for). The neighbour before vertex i
// is tested first.
MShape* MTriangle::addAltitude(int i, int markRightAngle)
{
    if (!isTriangle() || i < 1 || i > 3)
        return nullptr;
    const bool bracketAnyway = i != 3;
    const int neighbours[2] = {vertexIndex(i, -1), vertexIndex(i, 1)};
    for (int neighbour : neighbours) {
        if (!almostEqual(angle(neighbour), 90, 4))
            continue;
        if (bracketAnyway || markRightAngle)
            addRightAngleMark(neighbour, kBracketSize, kBracketColour);
        return side(sideJoining(neighbour, i));
    }
    CString altitudeName;
    altitudeName.format("%s Point %i Altitude", name().text(), i);
    return oppositeSide(i)->addAltitude(vertex(i), markRightAngle != 0, altitudeName,
                                        kAltitudeScale);
}

MLineSegment* MTriangle::addMedian(int i)
{
    const MLineSegment* opposite = oppositeSide(i);
    if (!isTriangle() || !opposite)
        return nullptr;
    CString medianName;
    medianName.format("%s Point %i Median", name().text(), i);
    auto* median = new MLineSegment(vertex(i), opposite->midpoint(), medianName);
    addElement(median);
    return median;
}

MLineSegment* MTriangle::addAngleBisector(int i)
{
    if (!isTriangle() || i < 1 || i > 3)
        return nullptr;
    auto* bisector = new MLineSegment(vertex(i), bisectorFoot(i), CString());
    addElement(bisector);
    return bisector;
}

// ---- Constructions ----

MShape* MTriangle::addAltitudeConstruction(int i, int flag)
{
    MLineSegment* opposite = oppositeSide(i);
    if (!isTriangle() || !opposite)
        return nullptr;
    return opposite->addPerpendicularFrom(vertex(i), flag != 0);
}

MLineSegment* MTriangle::addMedianConstruction(int i, bool withBisector)
{
    MLineSegment* opposite = oppositeSide(i);
    if (!isTriangle() || !opposite)
        return nullptr;
    if (withBisector)
        opposite->perpendicularBisector(true);
    return addMedian(i);
}

// The compass opening r makes the two arcs from the arms meet beyond the bisector's foot: the
// rhombus with sides r along the arms has its far corner 2 r cos (A / 2) from the vertex.
MShape* MTriangle::addAngleBisectorConstruction(int i, int withConstruction)
{
    MPoint previous, at, next;
    if (!isTriangle() || !angleVertices(i, previous, at, next))
        return nullptr;
    const double half = degreesToRadians(angle(i) / 2);
    const double reach = pointDistance(at, bisectorFoot(i));
    const double opening = kCompassWidening * reach / (2 * std::cos(half));
    return MShape::addAngleBisectorConstruction(previous, at, next, opening, withConstruction,
                                                name());
}
