#include "RandomPolygons.h"

#include "MPoint.h"
#include "MPolygon.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "PlaneFigureHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The grid and turn ranges of one polygon, fixed by its arguments.
struct PolygonDraws
{
    int lo = 0;
    int hi = 0;
    int step = 1;
    int turnLow = 0;
    int turnHigh = 0;

    PolygonDraws(int sides, int minSide, int maxSide, int stepIn)
    {
        step = stepIn < 1 ? 1 : stepIn;
        lo = minSide / step;
        hi = maxSide / step;
        const double e = 360.0 / sides;
        turnLow = static_cast<int>(e * 0.6);
        turnHigh = static_cast<int>(e * 1.4);
    }

    // k = lo + rand % (hi - lo + 1), again while 0 (bounded in randomInt); k = lo when lo >= hi.
    double length() const { return static_cast<double>(step) * randomInt(lo, hi, true); }

    int turn() const
    {
        if (turnLow < turnHigh)
            return turnLow + threadRand() % (turnHigh - turnLow + 1);
        return turnLow;
    }

    // No non-zero length on the grid, or every turn below 15 degrees, which leaves an angle
    // above 165 at every inner vertex: no restart could succeed.
    bool admitsPolygon() const
    {
        const int longest = std::max(lo, hi);
        return longest > 0 && std::max(turnLow, turnHigh) >= 15;
    }
};

// One construction from vertex 1 at the origin heading along -x; false when it has to restart.
bool buildPolygonOnce(MPolygon& polygon, int sides, const PolygonDraws& draws)
{
    polygon.removeAllSides();
    MPoint current(0, 0);
    MVector direction(-1, 0);
    polygon.addVertex(current);
    for (int i = 2; i <= sides - 1; ++i) {
        bool placed = false;
        MVector v;
        for (int attempt = 0; attempt < kPolygonVertexAttempts && !placed; ++attempt) {
            const double length = draws.length();
            const int turn = draws.turn();
            v = direction.rotated(-turn) * length;
            if (attempt == 0)
                polygon.addVertex(current + v);
            else
                polygon.setVertex(i, current + v);
            placed = !polygon.crossesItself();
        }
        // A vertex that fits nowhere would leave the polygon short of vertices: start again.
        if (!placed)
            return false;
        current = current + v;
        direction = v.normalized();
    }

    const double l1 = draws.length();
    const double l2 = draws.length();
    MPoint first;
    MPoint second;
    const int meetings = circleIntersections(current.x, current.y, l1, 0, 0, l2, &first, &second);
    if (meetings == 0)
        return false;
    polygon.addVertex(first);
    if (polygon.crossesItself()) {
        if (meetings < 2)
            return false;
        polygon.setVertex(sides, second);
        if (polygon.crossesItself())
            return false;
    }
    return polygon.sideCount() == sides && !polygon.hasExtremeAngle(15, 15);
}

// Twice the signed area: negative when the vertices run clockwise (y up).
double doubleSignedArea(const MPolygon& polygon)
{
    double sum = 0;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const MPoint a = polygon.vertex(i);
        const MPoint b = polygon.vertex(i % polygon.sideCount() + 1);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

} // namespace

MPolygon* randomPolygon(int sides, int minSide, int maxSide, int step, const CString& name)
{
    if (sides < 3)
        return nullptr;
    const PolygonDraws draws(sides, minSide, maxSide, step);
    if (!draws.admitsPolygon())
        return nullptr;
    auto polygon = std::make_unique<MPolygon>(name);
    for (int restart = 0; restart < kMaxPolygonRestarts; ++restart) {
        if (buildPolygonOnce(*polygon, sides, draws))
            return polygon.release();
    }
    return nullptr;
}

MPolygon* randomConvexPolygon(int sides, int minSide, int maxSide, int step, const CString& name)
{
    for (int draw = 0; draw < kMaxConvexPolygonDraws; ++draw) {
        std::unique_ptr<MPolygon> polygon(randomPolygon(sides, minSide, maxSide, step, name));
        if (!polygon)
            return nullptr;
        if (!polygon->isConcave())
            return polygon.release();
    }
    return nullptr;
}

MPolygon* randomConcavePolygon(int sides, int minSide, int maxSide, int step, const CString& names)
{
    for (int draw = 0; draw < kMaxConcavePolygonDraws; ++draw) {
        std::unique_ptr<MPolygon> polygon(
            randomConvexPolygon(sides, minSide, maxSide, step, names));
        if (!polygon)
            return nullptr;
        const int e = sides > 1 ? 1 + threadRand() % sides : 1;
        const int f = sides > 4 ? 2 + threadRand() % (sides - 3) : 2;
        // f in 2 .. sides - 2 keeps the second dent off e and its neighbours.
        const int second = ((e - 1 + f) % sides) + 1;
        polygon->reflectVertex(e);
        if (sides > 4 && percentChance(50))
            polygon->reflectVertex(second);
        // A dent deeper than the polygon is wide turns the figure round; a polygon running
        // counter-clockwise would read its convex corners as the reflex ones.
        if (!polygon->crossesItself() && doubleSignedArea(*polygon) < 0 && polygon->isConcave() &&
            polygon->smallestVertexSideDistance() >= minSide / 4)
            return polygon.release();
    }
    return nullptr;
}

std::vector<MThreePointAngle> anglesAroundWidestFirst(const MPoint& vertex, const MPoint* points,
                                                      int count)
{
    std::vector<MThreePointAngle> angles;
    if (count < 2 || !points)
        return angles;
    std::vector<int> order(static_cast<size_t>(count));
    std::vector<double> direction(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        order[static_cast<size_t>(i)] = i;
        direction[static_cast<size_t>(i)] = MVector(vertex, points[i]).angle();
    }
    // Smallest direction first; equal directions keep their order in the array.
    std::stable_sort(order.begin(), order.end(),
                     [&direction](int a, int b) { return direction[a] < direction[b]; });

    double sum = 0;
    for (int k = 0; k + 1 < count; ++k) {
        const int a = order[static_cast<size_t>(k)];
        const int b = order[static_cast<size_t>(k + 1)];
        const int reflex = direction[b] - direction[a] >= 180 ? 1 : 0;
        angles.emplace_back(points[a], vertex, points[b], reflex);
        sum += angles.back().measure();
    }
    angles.emplace_back(points[order.front()], vertex, points[order.back()], sum < 180 ? 1 : 0);
    std::stable_sort(angles.begin(), angles.end(),
                     [](const MThreePointAngle& a, const MThreePointAngle& b) {
                         return a.measure() > b.measure();
                     });
    return angles;
}

MThreePointAngle widestAngleAround(const MPoint& vertex, const MPoint* points, int count)
{
    const std::vector<MThreePointAngle> angles = anglesAroundWidestFirst(vertex, points, count);
    return angles.empty() ? MThreePointAngle() : angles.front();
}
