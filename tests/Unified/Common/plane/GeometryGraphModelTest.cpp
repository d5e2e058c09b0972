/*
 * Checks the plane as a data model: unit conversion, ranges, containment, ownership of added
 * shapes, copying and archiving. Most tests set only the extents, so that no axes get in the way,
 * and the copy and archive tests build full planes because they need children. Conversions are run
 * there and back on the same object, which makes the order of the calls matter.
 */
#include "ArchiveTestSupport.h"
#include "PrimitivesTestSupport.h"

#include "CRuntimeClass.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace PrimitivesTesting;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Sets the extents without building axes, so the plane has no children. Height comes before width,
// as in setExtents.
MGeometryGraph emptyPlane(int xMin, int xMax, int yMin, int yMax, double height, double width)
{
    MGeometryGraph plane;
    plane.setExtents(xMin, xMax, yMin, yMax, height, width);
    return plane;
}

} // namespace

TEST(GeometryGraphModelTest, ConvertsBetweenGraphAndDrawingUnits)
{
    struct Case
    {
        int xMin, xMax, yMin, yMax;
        double height, width;
        double gx, gy, dx, dy;
    };
    // Each axis has its own scale, its size divided by its range. In the second row 2880 / 16 =
    // 180 across and 5760 / 8 = 720 upwards, so (1, 1) lands at (180, 720).
    const Case cases[] = {
        {-5, 5, -5, 5, 1800, 1800, 2, -3, 360, -540},
        {-8, 8, 0, 8, 5760, 2880, 1, 1, 180, 720},
        {0, 360, -2, 2, 1440, 2880, 90, -1, 720, -360},
        {-10, 10, -10, 10, 2000, 1000, 0.5, 0.25, 25, 25},
    };
    for (const Case& c : cases) {
        const MGeometryGraph plane = emptyPlane(c.xMin, c.xMax, c.yMin, c.yMax, c.height, c.width);
        SCOPED_TRACE(c.gx);
        expectPoint(plane.graphToDrawingPoint(MPoint(c.gx, c.gy)), c.dx, c.dy, 1e-9);
        MPoint p(c.gx, c.gy);
        // The conversion changes p and also returns it, so both are checked. The step back to
        // graph units relies on p now holding drawing units.
        expectPoint(plane.pointToDrawingUnits(p), c.dx, c.dy, 1e-9);
        expectPoint(p, c.dx, c.dy, 1e-9);
        expectPoint(plane.pointToGraphUnits(p), c.gx, c.gy, 1e-9);
        expectPoint(p, c.gx, c.gy, 1e-9);
        EXPECT_NEAR(plane.xLengthToDrawing(c.gx), c.dx, 1e-9);
        EXPECT_NEAR(plane.yLengthToDrawing(c.gy), c.dy, 1e-9);

        MVector v(c.gx, c.gy);
        expectPoint(plane.vectorToDrawingPoint(v), c.dx, c.dy, 1e-9);
        EXPECT_NEAR(v.x, c.dx, 1e-9); // converted in place as well
        EXPECT_NEAR(v.y, c.dy, 1e-9);
        expectPoint(plane.vectorToGraphPoint(v), c.gx, c.gy, 1e-9);
        EXPECT_NEAR(v.x, c.gx, 1e-9);
    }
}

TEST(GeometryGraphModelTest, HeightComesBeforeWidth)
{
    MGeometryGraph plane = emptyPlane(-8, 8, 0, 8, 5760, 2880);
    EXPECT_DOUBLE_EQ(plane.plotWidth(), 2880);
    EXPECT_DOUBLE_EQ(plane.plotHeight(), 5760);
    EXPECT_DOUBLE_EQ(plane.xScale(), 180);
    int xMin, xMax, yMin, yMax;
    plane.getRanges(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -8);
    EXPECT_EQ(xMax, 8);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(yMax, 8);
    EXPECT_EQ(plane.xAxisName(), CString("x"));
    EXPECT_EQ(plane.yAxisName(), CString("y"));
    EXPECT_EQ(plane.xTickMode(), 1);

    // The third flag asks for equal scales. The width is kept and fixes 2880 / 16 = 180 per unit,
    // and the height shrinks from 5760 to 8 * 180 = 1440.
    const MGeometryGraph equal(-8, 8, 0, 8, 5760, 2880, false, false, true, false, "", 1, 1,
                               false);
    EXPECT_DOUBLE_EQ(equal.plotWidth(), 2880);
    EXPECT_DOUBLE_EQ(equal.plotHeight(), 1440);
}

TEST(GeometryGraphModelTest, ContainmentIncludesBothEnds)
{
    const MGeometryGraph plane = emptyPlane(-5, 5, -3, 4, 1800, 1800);
    struct Case
    {
        double x, y;
        bool inside;
    };
    // NaN fails every ordered comparison, so a check written as "neither below nor above" would
    // let it in. The bounds have to be tested as an inclusion.
    const Case cases[] = {
        {5, -3, true},      {-5, 4, true},  {0, 0, true},     {5.000001, 0, false},
        {0, -3.000001, false}, {0, 4.5, false}, {kNaN, 0, false}, {0, kNaN, false},
        {kInf, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plane.containsXY(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(plane.containsPoint(MPoint(c.x, c.y)), c.inside) << c.x << ", " << c.y;
    }
}

TEST(GeometryGraphModelTest, UnusableRangesAreRefusedAndNeverDivideByZero)
{
    struct Case
    {
        double low, high;
        const char* message;
    };
    const Case cases[] = {
        {-5, 5, ""},
        {3, 3, "The ends of a range must differ."},
        {5, -5, "The lower end of a range must be less than the upper end."},
        {kNaN, 5, "The ends of a range must be numbers."},
        {-5, kInf, "The ends of a range must be numbers."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MGeometryGraph::rangeProblem(c.low, c.high), CString(c.message)) << c.low;
        // An empty message means the range is usable, and the two functions must agree on that.
        EXPECT_EQ(MGeometryGraph::isUsableRange(c.low, c.high), *c.message == 0);
    }

    // The planes have equal ends, reversed ends and no size at all. The scale must be 0 in each,
    // and converting back to graph units must not divide by it, or the points would become
    // infinite or NaN.
    for (const MGeometryGraph& plane :
         {emptyPlane(2, 2, -5, 5, 1800, 1800), emptyPlane(5, -5, 3, 3, 1800, 1800),
          emptyPlane(0, 0, 0, 0, 0, 0)}) {
        MPoint p(3, 4);
        plane.pointToGraphUnits(p);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        MVector v(3, 4);
        const MPoint q = plane.vectorToGraphPoint(v);
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_TRUE(std::isfinite(plane.xLengthToDrawing(2)));
        EXPECT_EQ(plane.xScale(), 0);
    }
    // Built from an unusable set-up: only the axes, and nothing is infinite.
    const MGeometryGraph flat(4, 4, -5, 5, 1800, 1800, true, true, true, true, "", 1, 1, false);
    EXPECT_EQ(flat.count(), 2);
    const Extent e = boundsOf(flat, false);
    // The sum of the four absolute bounds catches a single runaway edge as well as several.
    EXPECT_LT(std::abs(e.minX) + std::abs(e.maxX) + std::abs(e.minY) + std::abs(e.maxY), 1e6);
}

// The scales are 1800 / 10 = 180 across and 1800 / 20 = 90 upwards, so (1, 2) becomes (180, 180).
TEST(GeometryGraphModelTest, AddGraphElementMapsToDrawingUnits)
{
    MGeometryGraph plane = emptyPlane(-5, 5, -10, 10, 1800, 1800);
    auto* segment = new MSimpleLineSegment(MPoint(1, 2), MPoint(-2, -4));
    // The same pointer comes back and becomes a child of the plane, which is why the test does not
    // delete it. The shape's own points are rewritten in drawing units.
    ASSERT_EQ(plane.addGraphElement(segment), segment);
    EXPECT_EQ(plane.count(), 1);
    expectPoint(segment->startPoint(), 180, 180, 1e-9);
    expectPoint(segment->endPoint(), -360, -360, 1e-9);
    plane.scaleToGraphUnits(*segment);
    expectPoint(segment->startPoint(), 1, 2, 1e-9);
    // Null is passed through instead of being added.
    EXPECT_EQ(plane.addGraphElement(nullptr), nullptr);
}

TEST(GeometryGraphModelTest, CopiesAndArchivesKeepPartsSizesRangesAndNames)
{
    MGeometryGraph plane(-6, 6, -4, 4, 1440, 2160, true, true, false, true, "P", 2, 3, true);
    plane.setXAxisName("t");
    plane.setYAxisName("h(t)");

    const MGeometryGraph copy(plane);
    EXPECT_EQ(copy.count(), plane.count());
    // Copies are deep: the first child is a different object, so changing one plane leaves the
    // other's parts alone.
    EXPECT_NE(copy.elementAt(0), plane.elementAt(0));
    EXPECT_EQ(copy.xTickMode(), 2);
    EXPECT_EQ(copy.yTickMode(), 3);
    EXPECT_EQ(copy.xAxisName(), CString("t"));
    std::unique_ptr<MGeometryGraph> cloned(plane.clone());
    EXPECT_EQ(cloned->name(), CString("P"));

    const QByteArray stored = storeTagged(plane);
    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MGeometryGraph*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->count(), plane.count());
    EXPECT_DOUBLE_EQ(loaded->plotWidth(), 2160);
    EXPECT_DOUBLE_EQ(loaded->plotHeight(), 1440);
    EXPECT_EQ(loaded->xMin(), -6);
    EXPECT_EQ(loaded->yMax(), 4);
    EXPECT_EQ(loaded->xAxisName(), CString("t"));
    EXPECT_EQ(loaded->yAxisName(), CString("h(t)"));
    // The modes were 2 and 3 before saving, and a loaded plane falls back to 1 for both. Its
    // children are stored as drawn, so their number does not depend on this.
    EXPECT_EQ(loaded->xTickMode(), 1); // tick modes are not saved
    EXPECT_EQ(loaded->yTickMode(), 1);
    // Saving the loaded plane must give the same bytes, which also covers fields that are not
    // compared one by one.
    EXPECT_EQ(storeTagged(*loaded), stored);
}

TEST(GeometryGraphModelTest, OlderNewerAndDamagedSavedForms)
{
    // Schema 1: no axis names.
    MGeometryGraph source;
    // The order is the base shape, the schema number, width, height and then the four range ends.
    // 900 over -3..3 gives the scale of 150 checked below.
    const QByteArray schemaOne = storedBytes([&](CArchive& ar) {
        source.MShape::serialize(ar);
        ar << qint32(1) << 900.0 << 600.0 << qint32(-3) << qint32(3) << qint32(-2) << qint32(2);
    });
    MGeometryGraph old;
    // Set to something other than the default, so the test shows that loading the old form resets
    // the name to "x".
    old.setXAxisName("a");
    loadInto(old, schemaOne);
    EXPECT_EQ(old.xAxisName(), CString("x"));
    EXPECT_EQ(old.yAxisName(), CString("y"));
    EXPECT_DOUBLE_EQ(old.xScale(), 150);

    MGeometryGraph plane(-5, 5, -5, 5, 1800, 1800, true, true, true, true, "", 1, 1, false);
    const QByteArray own = plane.serializedBytes(false, -1);
    // Nothing follows the schema number, so the load must refuse it on that number alone, before
    // reading further.
    const QByteArray newer = storedBytes([&](CArchive& ar) {
        source.MShape::serialize(ar);
        ar << qint32(3);
    });
    MGeometryGraph future;
    EXPECT_THROW(loadInto(future, newer), MLoadingFutureVersionException);
    // Each cut is shorter than the full data, from nothing at all upwards, so each load must fail.
    // Steps of 97 bytes reach many different fields without trying every length.
    for (int cut = 0; cut < own.size(); cut += 97) {
        MGeometryGraph damaged;
        EXPECT_THROW(loadInto(damaged, own.left(cut)), MArchiveException) << cut;
    }
}

// Loading finds classes by name, so the lookup must return this very record, and the object it
// creates must start without children or a name.
TEST(GeometryGraphModelTest, ResolvesByClassName)
{
    CRuntimeClass* record = findRuntimeClass("MGeometryGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, &MGeometryGraph::classRecord);
    std::unique_ptr<CObject> made(record->createObject());
    auto* plane = dynamic_cast<MGeometryGraph*>(made.get());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->count(), 0);
    EXPECT_TRUE(plane->name().isEmpty());
}
