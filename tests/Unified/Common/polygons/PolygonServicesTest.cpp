// The polygon operations the random polygon makers rely on: crossing sides, the vertex clearance,
// mirroring one vertex and the anchor point, each checked against a computation of its own.
#include "PrimitivesTestSupport.h"

#include "MLineSegment.h"
#include "MPolygon.h"
#include "MSimpleLineSegment.h"

#include <cmath>
#include <vector>

using namespace PrimitivesTesting;

namespace {

MPolygon polygonThrough(const std::vector<MPoint>& points)
{
    MPolygon polygon{CString("P")};
    for (const MPoint& p : points)
        polygon.addVertex(p);
    return polygon;
}

// The mirror image of p across the line through a and b, from the foot of the perpendicular.
MPoint mirrorAcross(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    const double fx = a.x + t * dx;
    const double fy = a.y + t * dy;
    return MPoint(2 * fx - p.x, 2 * fy - p.y);
}

bool samePoint(const MPoint& a, const MPoint& b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

const std::vector<MPoint> kSquare = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
const std::vector<MPoint> kDart = {{0, 0}, {50, 100}, {100, 0}, {50, 30}};
const std::vector<MPoint> kTrapezoid = {{0, 0}, {40, 30}, {60, 30}, {100, 0}};

} // namespace

TEST(PolygonServicesTest, CrossingSides)
{
    struct Case
    {
        const char* label;
        std::vector<MPoint> points;
        bool crosses;
    };
    const double c = std::cos(3.141592653589793 * 0.4);
    const double s = std::sin(3.141592653589793 * 0.4);
    const std::vector<Case> cases = {
        {"square", kSquare, false},
        {"dart", kDart, false},
        {"trapezoid", kTrapezoid, false},
        {"bow-tie", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, true},
        // Vertex 5 lies on side 2: the sides 2 and 4 touch there.
        {"touching", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 100}}, true},
        {"dent just short of side 2", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 99}}, false},
        // The five corners of a regular pentagon taken every second one: a star.
        {"pentagram",
         {{1, 0},
          {std::cos(2 * 3.141592653589793 * 0.4), std::sin(2 * 3.141592653589793 * 0.4)},
          {c, -s},
          {c, s},
          {std::cos(2 * 3.141592653589793 * 0.4), -std::sin(2 * 3.141592653589793 * 0.4)}},
         true},
        // Three sides are all neighbours of each other.
        {"triangle", {{0, 0}, {0, 40}, {30, 0}}, false},
        {"flat triangle", {{0, 0}, {50, 0}, {100, 0}}, false},
        {"no sides", {}, false},
    };
    for (const Case& k : cases) {
        const MPolygon polygon = polygonThrough(k.points);
        EXPECT_EQ(polygon.crossesItself(), k.crosses) << k.label;
        // A mirror image crosses itself exactly when the original does (mirrored in the y axis,
        // exact in floating point, so that the touching case still touches).
        MPolygon mirrored(polygon);
        mirrored.reflect(MSimpleLineSegment(MPoint(0, -10), MPoint(0, 30)));
        EXPECT_EQ(mirrored.crossesItself(), k.crosses) << k.label << " mirrored";
    }
}

TEST(PolygonServicesTest, SmallestVertexSideDistance)
{
    struct Case
    {
        const char* label;
        std::vector<MPoint> points;
        double distance;
    };
    const std::vector<Case> cases = {
        {"square", kSquare, 100},
        {"rectangle", {{0, 0}, {0, 30}, {80, 30}, {80, 0}}, 30},
        // Vertex 4 to the lines 2x - y = 0 and 2x + y = 200.
        {"dart", kDart, 70 / std::sqrt(5.0)},
        // Vertex 2 to the line 3x + 4y = 300 of side 3, whose foot lies beyond the side itself:
        // the distance is to the line (12), not to the segment (20).
        {"trapezoid", kTrapezoid, 12},
        {"right triangle", {{0, 0}, {0, 40}, {30, 0}}, 24},
        {"no sides", {}, 0},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(polygonThrough(k.points).smallestVertexSideDistance(), k.distance, 1e-9)
            << k.label;
}

TEST(PolygonServicesTest, ReflectVertexMirrorsAcrossTheNeighbours)
{
    struct Case
    {
        const char* label;
        std::vector<MPoint> points;
        int vertex;
    };
    const std::vector<Case> cases = {
        {"quadrilateral corner", {{0, 0}, {10, 90}, {120, 100}, {100, 0}}, 2},
        {"quadrilateral first corner", {{0, 0}, {10, 90}, {120, 100}, {100, 0}}, 1},
        {"dart reflex corner", kDart, 4},
        {"trapezoid last corner", kTrapezoid, 4},
        {"pentagon", {{0, 0}, {-20, 60}, {40, 110}, {110, 70}, {90, 0}}, 3},
    };
    for (const Case& k : cases) {
        MPolygon polygon = polygonThrough(k.points);
        const int n = polygon.sideCount();
        const MPoint before = polygon.vertex(k.vertex == 1 ? n : k.vertex - 1);
        const MPoint after = polygon.vertex(k.vertex == n ? 1 : k.vertex + 1);
        const MPoint expected = mirrorAcross(polygon.vertex(k.vertex), before, after);
        polygon.reflectVertex(k.vertex);
        expectPoint(polygon.vertex(k.vertex), expected.x, expected.y, 1e-9);
        // The other vertices stay, and the two sides at the vertex follow it.
        int starts = 0;
        int ends = 0;
        for (int i = 1; i <= n; ++i) {
            if (i != k.vertex)
                expectPoint(polygon.vertex(i), k.points[size_t(i - 1)].x,
                            k.points[size_t(i - 1)].y);
            starts += samePoint(polygon.side(i)->startPoint(), expected) ? 1 : 0;
            ends += samePoint(polygon.side(i)->endPoint(), expected) ? 1 : 0;
        }
        EXPECT_EQ(starts, 1) << k.label;
        EXPECT_EQ(ends, 1) << k.label;
        // Twice is the identity.
        polygon.reflectVertex(k.vertex);
        expectPoint(polygon.vertex(k.vertex), k.points[size_t(k.vertex - 1)].x,
                    k.points[size_t(k.vertex - 1)].y, 1e-9);
    }

    // A triangle's vertex lies on the far side of nothing: it stays, as does a bad index.
    MPolygon triangle = polygonThrough({{0, 0}, {0, 40}, {30, 0}});
    triangle.reflectVertex(2);
    expectPoint(triangle.vertex(2), 0, 40);
    MPolygon square = polygonThrough(kSquare);
    square.reflectVertex(0);
    square.reflectVertex(5);
    for (int i = 1; i <= 4; ++i)
        expectPoint(square.vertex(i), kSquare[size_t(i - 1)].x, kSquare[size_t(i - 1)].y);
}

TEST(PolygonServicesTest, PointMemberCopyIsVertexOneByValue)
{
    const MPolygon dart = polygonThrough({{7, -3}, {50, 100}, {100, 0}, {50, 30}});
    MPoint copy = dart.pointMemberCopy();
    expectPoint(copy, 7, -3);
    copy.x = 1000;
    expectPoint(dart.vertex(1), 7, -3);
    expectPoint(dart.pointMemberCopy(), 7, -3);
    expectPoint(MPolygon(CString("empty")).pointMemberCopy(), 0, 0);
}
