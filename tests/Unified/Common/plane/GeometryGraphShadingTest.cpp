/*
 * Checks how inequalities become drawings: finding the boundary curve and the side to shade,
 * building the boundary and shading groups, and intersecting the regions of a system. The shading
 * is judged by its effect: sample points are tested against the polygons and compared with a
 * margin function written by hand from the inequality. The result therefore does not depend on how
 * the polygons were cut up or how many vertices they have. Other tests cover the group structure,
 * refused input and the rule that a refused plot leaves the graph unchanged.
 */
#include "MElementStyle.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MPointElement.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kShadeColour = 0x0000FF;

// A plane from -10 to 10 on both axes, 100 drawing units per graph unit.
void setUp(MGeometryGraph& plane)
{
    plane.setExtents(-10, 10, -10, 10, 2000, 2000);
}

std::vector<MSimplePolygon*> polygonsOf(const MShape* shading)
{
    std::vector<MSimplePolygon*> out;
    // A null shape gives an empty list, so a missing shading group shows up as a wrong polygon
    // count and not as a crash.
    for (int i = 0; shading && i < shading->count(); ++i)
        if (auto* p = dynamic_cast<MSimplePolygon*>(shading->elementAt(i)))
            out.push_back(p);
    return out;
}

// Even-odd ray casting; a point on an edge may go either way, so callers keep away from edges.
bool inside(const MSimplePolygon& polygon, MPoint q)
{
    bool in = false;
    const int n = polygon.pointCount();
    // j trails i by one and starts at the last vertex, so the closing edge is included without
    // repeating the first point.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        MPoint a, b;
        polygon.pointAt(i, a);
        polygon.pointAt(j, b);
        // The two y comparisons differ only if the edge spans the height of q, which also rules
        // out a horizontal edge and with it a division by zero. Counting a vertex on one side only
        // keeps a ray through it from being counted twice.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

bool shaded(const MGeometryGraph& plane, const MShape* shading, double x, double y)
{
    // Polygons are stored in drawing units, so the sample point is converted first. Being inside
    // one polygon is enough, since a region may be split into several.
    const MPoint q = plane.graphToDrawingPoint(MPoint(x, y));
    for (MSimplePolygon* p : polygonsOf(shading))
        if (inside(*p, q))
            return true;
    return false;
}

// Positive inside the region, negative outside; points with |margin| below 0.2 are not asked.
using Margin = std::function<double(double, double)>;

// Samples a grid strictly inside the plane: shaded exactly where the margin is positive.
void expectRegion(const MGeometryGraph& plane, const MShape* shading, const Margin& margin,
                  const char* label)
{
    int checked = 0;
    // Steps of 0.7 from -9.85 end at 9.75, giving 29 values per axis and 841 sample points, none
    // of them on the border.
    for (double x = -9.85; x < 9.9; x += 0.7)
        for (double y = -9.85; y < 9.9; y += 0.7) {
            const double m = margin(x, y);
            // Points near the boundary are left out because thinning and sampling can move an edge
            // slightly. A margin may also return NAN to exclude a place where the boundary has no
            // value.
            if (!std::isfinite(m) || std::abs(m) < 0.2)
                continue;
            ++checked;
            EXPECT_EQ(shaded(plane, shading, x, y), m > 0) << label << " at (" << x << ", " << y << ")";
        }
    // Without this floor a margin that excluded nearly every point would let the test pass with
    // nothing compared.
    EXPECT_GT(checked, 100) << label;
}

MShape* child(const MShape* shape, const char* name)
{
    // A null shape returns null, so lookups can be chained as in child(child(graph, "Boundary"),
    // "Curve Group"). Only direct children are searched, and the first with the name decides.
    for (int i = 0; shape && i < shape->count(); ++i)
        if (shape->elementAt(i)->name() == CString(name))
            return dynamic_cast<MShape*>(shape->elementAt(i));
    return nullptr;
}

} // namespace

TEST(GeometryGraphShadingTest, BoundaryBringsTheLoneVariableLeft)
{
    struct Case
    {
        const char* text;
        // Side 1 means the region holds the smaller values, below or left of the boundary, and
        // side 0 the larger ones. Orientation 1 is a boundary y = f(x), 0 a boundary x = f(y).
        int result, side, orientation;
        double at, value; // the boundary's value at one point of its variable
    };
    const Case cases[] = {
        {"y < 2x + 1", 1, 1, 1, 2, 5},
        {"y >= x^2", 1, 0, 1, 3, 9},
        {"3 > y", 1, 1, 1, 0, 3},          // as y < 3
        {"2x + 1 < y", 1, 0, 1, 1, 3},     // as y > 2x + 1
        {"x > 2", 1, 0, 0, 5, 2},
        {"y^2 > x", 1, 1, 0, 3, 9},        // as x < y^2
        {"Y <= 4X", 1, 1, 1, 2, 8},
        {"y <> 3", 0, 0, 0, 0, 0},
        {"y < y + x", 0, 0, 0, 0, 0},      // both sides hold y
        {"z < 3", 0, 0, 0, 0, 0},
        {"x + y < 3", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MExpression boundary;
        int side = -1, orientation = -1;
        ASSERT_EQ(inequalityBoundary(MInequality(c.text), &boundary, &side, &orientation), c.result)
            << c.text;
        // For a refused inequality only the result is compared; boundary, side and orientation are
        // not looked at.
        if (!c.result)
            continue;
        EXPECT_EQ(side, c.side) << c.text;
        EXPECT_EQ(orientation, c.orientation) << c.text;
        double v = 0;
        CString letters;
        boundary.variableLetterText(letters, 1);
        // A constant boundary such as 3 holds no letter, so any name will do for evaluating it.
        // Otherwise the letter is read from the expression itself, which also copes with the
        // capital X of one case.
        const char letter = letters.isEmpty() ? 'x' : letters.charAt(0);
        ASSERT_TRUE(boundary.evaluateAt(c.at, v, letter)) << c.text;
        EXPECT_NEAR(v, c.value, 1e-9) << c.text;
    }
}

TEST(GeometryGraphShadingTest, StrictInequalityIsDashedAndShadedBelow)
{
    MGeometryGraph plane;
    setUp(plane);
    const MInequality inequality("y < 2x + 1");
    MShape* graph = plane.plotInequality(&inequality, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->name(), CString("Inequality"));
    EXPECT_TRUE(plane.containsElement(graph));
    // The plot is a nested tree: the boundary with its curve, arrowhead and point groups first,
    // then the shading.
    ASSERT_EQ(graph->count(), 2);
    MShape* boundary = child(graph, "Boundary");
    MShape* shading = child(graph, "Shading");
    ASSERT_NE(boundary, nullptr);
    ASSERT_NE(shading, nullptr);
    EXPECT_EQ(graph->elementAt(0), boundary);
    ASSERT_EQ(boundary->count(), 3);
    MShape* curves = child(boundary, "Curve Group");
    MShape* heads = child(boundary, "Arrowhead Group");
    ASSERT_NE(child(boundary, "Point Elements Group"), nullptr);
    ASSERT_NE(curves, nullptr);
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(curves->count(), 1);
    EXPECT_NE(dynamic_cast<MSimplePolyLine*>(curves->elementAt(0)), nullptr);
    EXPECT_EQ(curves->elementAt(0)->style().width(), 30);
    EXPECT_EQ(curves->elementAt(0)->style().lineStyle() & 0xF, 7);
    // The line leaves the plane at the bottom at x = -5.5 and at the top at x = 4.5.
    ASSERT_EQ(heads->count(), 2); // both ends run off the plane
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(heads->elementAt(i)->style().width(), 25);

    const std::vector<MSimplePolygon*> polygons = polygonsOf(shading);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(polygons[0]->isFilled());
    // The fill has no outline of its own, so the region's rim does not draw over the dashed
    // boundary.
    EXPECT_EQ(polygons[0]->style().width(), 0);
    EXPECT_EQ(polygons[0]->style().colorRef(), kShadeColour);
    EXPECT_EQ(polygons[0]->style().color().alpha(), 50);
    EXPECT_LT(polygons[0]->pointCount(), 10); // straight edges thinned
    expectRegion(plane, shading, [](double x, double y) { return 2 * x + 1 - y; }, "y < 2x + 1");
}

TEST(GeometryGraphShadingTest, InclusiveBoundaryIsSolid)
{
    MGeometryGraph plane;
    setUp(plane);
    const MInequality inequality("y >= x^2");
    MShape* graph = plane.plotInequality(&inequality, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01);
    ASSERT_NE(graph, nullptr);
    MShape* curves = child(child(graph, "Boundary"), "Curve Group");
    ASSERT_NE(curves, nullptr);
    ASSERT_GE(curves->count(), 1);
    // The low bits of the line style separate the two kinds of boundary: 0 here for an inclusive
    // one, 7 for a strict one.
    EXPECT_EQ(curves->elementAt(0)->style().lineStyle() & 0xF, 0);
    EXPECT_EQ(polygonsOf(child(graph, "Shading")).size(), 1u);
}

TEST(GeometryGraphShadingTest, ShadedPointsSatisfyTheInequality)
{
    struct Case
    {
        const char* text;
        // Written out by hand and not taken from inequalityBoundary, so a side chosen wrongly
        // there shows up as shading in the wrong place.
        Margin margin; // from the inequality's text
        size_t polygons;
    };
    const Case cases[] = {
        {"y < 2x + 1", [](double x, double y) { return 2 * x + 1 - y; }, 1},
        {"y >= x^2", [](double x, double y) { return y - x * x; }, 1},
        {"3 > y", [](double, double y) { return 3 - y; }, 1},
        {"2x + 1 < y", [](double x, double y) { return y - 2 * x - 1; }, 1},
        {"x > 2", [](double x, double) { return x - 2; }, 1},
        {"y^2 > x", [](double x, double y) { return y * y - x; }, 1},
        {"y < 1/x", [](double x, double y) { return std::abs(x) < 0.2 ? NAN : 1 / x - y; }, 2},
    };
    for (const Case& c : cases) {
        MGeometryGraph plane;
        setUp(plane);
        const MInequality inequality(c.text);
        MShape* graph = plane.plotInequality(&inequality, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01);
        ASSERT_NE(graph, nullptr) << c.text;
        MShape* shading = child(graph, "Shading");
        EXPECT_EQ(polygonsOf(shading).size(), c.polygons) << c.text;
        expectRegion(plane, shading, c.margin, c.text);
    }
}

TEST(GeometryGraphShadingTest, BoundaryOffThePlaneDrawsNothing)
{
    MGeometryGraph plane;
    setUp(plane);
    const int before = plane.count();
    for (const char* text : {"y > 20", "y <> 2", "y < y"}) {
        const MInequality inequality(text);
        EXPECT_EQ(plane.plotInequality(&inequality, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01),
                  nullptr) << text;
        // A refused plot must not leave a boundary or an empty group behind in the graph.
        EXPECT_EQ(plane.count(), before) << text;
    }
    EXPECT_EQ(plane.plotInequality(nullptr, 0, 0, 0, 50, 1, 1, 1, 0.01), nullptr);

    // On the edge: drawn, and the region is a strip of height 0.
    const MInequality edge("y > 10");
    MShape* graph = plane.plotInequality(&edge, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01);
    ASSERT_NE(graph, nullptr);
    const std::vector<MSimplePolygon*> polygons = polygonsOf(child(graph, "Shading"));
    ASSERT_EQ(polygons.size(), 1u);
    for (int i = 0; i < polygons[0]->pointCount(); ++i) {
        MPoint p;
        polygons[0]->pointAt(i, p);
        // The strip between y = 10 and the top edge has no height, so its vertices all share one
        // y, 1000 in drawing units.
        EXPECT_NEAR(p.y, plane.graphToDrawingPoint(MPoint(0, 10)).y, 1e-6);
    }
}

TEST(GeometryGraphShadingTest, SystemShadesTheIntersection)
{
    struct Case
    {
        std::vector<const char*> texts;
        Margin margin;
        int boundaries;
    };
    // A point is in the intersection only if it satisfies every inequality, so the smallest margin
    // decides. At (1, 3) in the first system the margins are 2, 1 and 1, giving 1.
    const auto all = [](std::initializer_list<double> ms) {
        double m = INFINITY;
        for (double v : ms)
            m = std::min(m, v);
        return m;
    };
    const Case cases[] = {
        {{"y > x", "y < 4", "x > 0"},
         [&](double x, double y) { return all({y - x, 4 - y, x}); }, 3},
        {{"x > 1", "x < 3"}, [&](double x, double) { return all({x - 1, 3 - x}); }, 2},
        {{"y >= x^2 - 4", "y <= 2 - x"},
         [&](double x, double y) { return all({y - (x * x - 4), 2 - x - y}); }, 2},
    };
    for (const Case& c : cases) {
        std::vector<MInequality> inequalities;
        for (const char* t : c.texts)
            inequalities.emplace_back(t);
        MGeometryGraph plane;
        setUp(plane);
        MShape* system = plane.plotSystemOfInequalities(inequalities.data(), int(inequalities.size()),
                                                        0, 0, kShadeColour, 50, 1, 1, 1, 0.01, 1);
        ASSERT_NE(system, nullptr) << c.texts[0];
        EXPECT_EQ(system->name(), CString("System of Inequalities"));
        ASSERT_EQ(system->count(), 3);
        MShape* curves = child(system, "Curve Group");
        MShape* heads = child(system, "Arrowhead Group");
        ASSERT_NE(curves, nullptr);
        ASSERT_NE(heads, nullptr);
        EXPECT_EQ(curves->count(), c.boundaries) << c.texts[0];
        for (int i = 0; i < curves->count(); ++i) {
            const CString name = curves->elementAt(i)->name();
            // The names count from 1 while the children count from 0, so child 0 is "Boundary 1
            // Curve".
            EXPECT_EQ(name, CString(qPrintable(QString("Boundary %1 Curve").arg(i + 1))));
        }
        // The group has one entry per boundary. For a single inequality it holds the arrowheads
        // themselves, two for one line.
        EXPECT_EQ(heads->count(), c.boundaries);
        expectRegion(plane, child(system, "Shading"), c.margin, c.texts[0]);
    }
}

TEST(GeometryGraphShadingTest, SystemWithAnXBoundOfYIsRefused)
{
    MGeometryGraph plane;
    setUp(plane);
    const int before = plane.count();
    // The first boundary is x = y^2, which varies with y. A system accepts a bound on x only as a
    // constant, like x > 1 in the test before, and one unsuitable member refuses the whole system.
    const MInequality inequalities[] = {MInequality("y^2 > x"), MInequality("y < 4")};
    EXPECT_EQ(plane.plotSystemOfInequalities(inequalities, 2, 0, 0, 0, 50, 1, 1, 1, 0.01, 1),
              nullptr);
    EXPECT_EQ(plane.count(), before);
}

TEST(GeometryGraphShadingTest, ShadeBetweenAndBadSides)
{
    MGeometryGraph plane;
    setUp(plane);
    // The two curves cross at x = -1 and x = 2, so neither is the upper one throughout and the
    // shading has to change over at the crossings. At x = 3 it lies between 5 and 9, with x^2 on
    // top.
    MShape* between = plane.shadeBetweenOver(MExpression("x^2"), MExpression("x + 2"), -5, 5, 1,
                                             kShadeColour, 64);
    ASSERT_NE(between, nullptr);
    EXPECT_TRUE(plane.containsElement(between));
    expectRegion(plane, between,
                 [](double x, double y) {
                     if (x < -5 || x > 5)
                         return -1.0;
                     const double a = x * x, b = x + 2;
                     return std::min(y - std::min(a, b), std::max(a, b) - y);
                 },
                 "between");
    ASSERT_FALSE(polygonsOf(between).empty());
    EXPECT_EQ(polygonsOf(between)[0]->style().color().alpha(), 64);

    MExpression boundaries[] = {MExpression("x")};
    // Sides are 0 or 1; another value makes the whole region refused.
    const int badSide[] = {2};
    EXPECT_EQ(plane.shadeSystemRegion(boundaries, badSide, 1, -10, 10, 1, 0, 50), nullptr);
    EXPECT_EQ(plane.shadeSide(MExpression("x"), 1, 3, 3, 1, 0, 50), nullptr); // empty interval
    // The second letter leaves the boundary without a value for a given x, so there is nothing to
    // shade.
    EXPECT_EQ(plane.shadeSide(MExpression("x + z"), 1, -10, 10, 1, 0, 50), nullptr);
}

TEST(GeometryGraphShadingTest, MovingPartsOfAKindReachesNestedShapes)
{
    MShape source("");
    auto* nested = new MShape("inner");
    nested->addElement(new MSimplePolyLine());
    nested->addElement(new MPointElement(MPoint(1, 1)));
    source.addElement(new MSimplePolyLine());
    source.addElement(nested);
    MShape target("");
    movePolyLinesTo(source, &target);
    // One polyline came from the top level and one from the nested shape, which keeps its dot for
    // now.
    EXPECT_EQ(target.count(), 2);
    EXPECT_EQ(nested->count(), 1);
    movePointElementsTo(source, nullptr); // deleted
    EXPECT_EQ(nested->count(), 0);
    // Only the nested shape is left. It stays in place although it is now empty, because just the
    // elements of the requested kind are taken out.
    EXPECT_EQ(source.count(), 1);
}

TEST(GeometryGraphShadingTest, RegionBreaksWhereTheBoundaryIsUndefined)
{
    MGeometryGraph plane;
    setUp(plane);
    const MInequality inequality("y < 1/x");
    MShape* graph = plane.plotInequality(&inequality, 0, 0, kShadeColour, 50, 1, 1, 1, 0.01);
    ASSERT_NE(graph, nullptr);
    const std::vector<MSimplePolygon*> polygons = polygonsOf(child(graph, "Shading"));
    ASSERT_EQ(polygons.size(), 2u);
    // The pole in drawing units, against which the polygon vertices are compared.
    const double zero = plane.graphToDrawingPoint(MPoint(0, 0)).x;
    for (MSimplePolygon* polygon : polygons) {
        MPoint first;
        ASSERT_TRUE(polygon->pointAt(0, first));
        for (int i = 0; i < polygon->pointCount(); ++i) {
            MPoint p;
            polygon->pointAt(i, p);
            // At 100 drawing units per graph unit 0.5 is 0.005, half of a 0.01 step, so the
            // closest samples on either side still pass.
            EXPECT_GT(std::abs(p.x - zero), 0.5); // no sample at x = 0 itself
            // The first vertex fixes the side for its polygon. A single vertex across the pole
            // would mean that the fill bridges the gap where 1/x has no value.
            EXPECT_EQ(p.x < zero, first.x < zero); // each polygon on one side
        }
    }
}

TEST(GeometryGraphShadingTest, SamplingRefusesRangesTooLongToSample)
{
    // 0.01 steps over 2e8 units: far past the bound, so nothing is sampled or shaded.
    MGeometryGraph plane;
    plane.setExtents(-100000000, 100000000, -10, 10, 2000, 2000);
    const int before = plane.count();
    // 2e8 / 0.01 is 2e10 samples, far too many to hold or compute. The three shading calls must
    // refuse such a range up front and add nothing to the graph.
    EXPECT_EQ(plane.shadeSide(MExpression("x"), 1, -100000000, 100000000, 1, 0, 50), nullptr);
    EXPECT_EQ(plane.shadeBetweenOver(MExpression("x"), MExpression("1"), -100000000, 100000000,
                                     1, 0, 50),
              nullptr);
    MExpression boundaries[] = {MExpression("x")};
    const int sides[] = {0};
    EXPECT_EQ(plane.shadeSystemRegion(boundaries, sides, 1, -100000000, 100000000, 1, 0, 50),
              nullptr);
    EXPECT_EQ(plane.count(), before);
}
