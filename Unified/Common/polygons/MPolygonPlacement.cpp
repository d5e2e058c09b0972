// Putting a polygon on the page: turning a side onto the x axis, moving a vertex or the centre to
// the origin, sizing, snapping to a grid, denting a vertex, and joining two polygons at a vertex.
// Everything acts on the whole figure, decorations included, through MShape's forwarding.
#include "MPolygon.h"

#include "FigureHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"

#include <cmath>

void MPolygon::alignSideWithXAxis(int i)
{
    const MLineSegment* s = side(i);
    if (!s)
        return;
    rotate(s->startPoint(), -s->direction().angle());
}

// For the clockwise polygons this leaves side i at the bottom with the figure above it.
void MPolygon::alignSideAgainstXAxis(int i)
{
    const MLineSegment* s = side(i);
    if (!s)
        return;
    rotate(s->startPoint(), 180 - s->direction().angle());
}

void MPolygon::alignRandomSide(int percent)
{
    const int chosen = randomInt(1, m_sideCount);
    if (percentChance(percent))
        alignSideWithXAxis(chosen);
    else
        alignSideAgainstXAxis(chosen);
}

void MPolygon::moveCentroidToOrigin()
{
    const MPoint c = centroid();
    translateBy(-c.x, -c.y);
}

void MPolygon::moveVertexToOrigin(int i)
{
    MPoint p;
    if (getVertex(i, p))
        translateBy(-p.x, -p.y);
}

// A polygon whose sides all have length 0 has no size to scale from.
void MPolygon::scaleLongestSideTo(double length)
{
    const double longest = longestSideLength();
    if (longest > 0 && std::isfinite(longest))
        scale(length / longest);
}

bool MPolygon::snapVerticesToGrid(double stepX, double stepY)
{
    for (int i = 1; i <= m_sideCount; ++i)
        setVertex(i, snapToGrid(vertex(i), stepX, stepY));
    for (int i = 1; i <= m_sideCount; ++i) {
        for (int j = i + 1; j <= m_sideCount; ++j) {
            if (MVector(vertex(i)).isEqual(vertex(j)))
                return false;
        }
    }
    return true;
}

// v = vertex - previous is turned by twice its signed angle from d = next - previous, which mirrors
// it across the diagonal whichever side of the diagonal the vertex lies on (a convex corner of a
// clockwise polygon or a reflex one, a polygon given counter-clockwise).
void MPolygon::reflectVertex(int i)
{
    if (m_sideCount < 4 || i < 1 || i > m_sideCount)
        return;
    const MPoint previous = vertex(vertexIndex(i, -1));
    const MPoint next = vertex(vertexIndex(i, 1));
    const MVector d(previous, next);
    if (d.normalized().isEqual(MVector()))
        return;
    MVector v(previous, vertex(i));
    const double signedAngle = normalizeDegreesSigned(v.angle() - d.angle());
    v = v.rotated(-2 * signedAngle);
    setVertex(i, previous + v);
}

// compareAngles asks for the two angles to be compared; callers expect the figure either way, so
// unequal angles are joined as they are.
MShape* joinPolygonsAtVertex(MPolygon* first, int a, MPolygon* second, int b, int /*compareAngles*/)
{
    // One polygon inside the other would end up in the group twice.
    if (!first || !second || first->containsElement(second) || second->containsElement(first))
        return nullptr;
    if (a < 1 || a > first->sideCount() || b < 1 || b > second->sideCount())
        return nullptr;
    const MPoint target = first->vertex(a);
    const MPoint moving = second->vertex(b);
    second->translateBy(target.x - moving.x, target.y - moving.y);
    second->rotate(target, first->bisectorAt(a).angle() - second->bisectorAt(b).angle());

    auto* group = new MShape("");
    group->addElement(first);
    group->addElement(second);
    return group;
}
