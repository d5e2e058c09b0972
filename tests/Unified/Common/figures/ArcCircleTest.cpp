// Arcs and circles: their bases and group names, the points, sides, radii, diameters, tangent
// points and labels, and the saved form that keeps exactly the saved children.
#include "PrimitivesTestSupport.h"

#include "MArc.h"
#include "MCircle.h"
#include "MException.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace PrimitivesTesting;

TEST(ArcCircleTest, CircleNamesPointsRadiiAndDiameters)
{
    // The group name comes from the base name, so "C" gives "C Group". A centre point added
    // without a name extends the group name again, to "C Group Center", while a name that is
    // passed in is used as it stands.
    MCircle circle(MPoint(0, 0), 500, CString("C"));
    EXPECT_STREQ(circle.name().text(), "C Group");
    ASSERT_NE(circle.baseCircle(), nullptr);
    EXPECT_STREQ(circle.baseCircle()->name().text(), "C");
    // These two checks compare exactly. A plain 500 * cos(pi / 2) leaves about 3e-14 in x, so they
    // hold only while a quarter turn gives a true zero.
    EXPECT_EQ(circle.pointAtAngle(90).x, 0);
    EXPECT_EQ(circle.pointAtAngle(90).y, 500);
    // The offset is added to the centre: 3 - 10 = -7, with y staying at 4.
    expectPoint(MCircle(3, 4, 10, CString()).pointAtAngle(180), -7, 4, 1e-12);

    // A diameter starts opposite the given angle and ends at it, so 0 degrees runs from (-500, 0)
    // to (500, 0). A radius starts at the centre.
    MLineSegment* diameter = circle.addDiameter(0, CString("D"));
    expectPoint(diameter->startPoint(), -500, 0, 1e-9);
    expectPoint(diameter->endPoint(), 500, 0, 1e-9);
    MLineSegment* radius = circle.addRadius(90, CString("R"));
    expectPoint(radius->startPoint(), 0, 0);
    expectPoint(radius->endPoint(), 0, 500);

    MPointElement* centre = circle.addCenterPoint(CString());
    EXPECT_STREQ(centre->name().text(), "C Group Center");
    EXPECT_STREQ(circle.addCenterPoint(CString("O"))->name().text(), "O");
    MPointElement* onCircle = circle.addPointAtAngle(180, CString("P"));
    EXPECT_STREQ(onCircle->name().text(), "P");

    // The default base of the name-only form is the zero circle; its points are the centre.
    const MCircle empty(CString("E"));
    ASSERT_TRUE(empty.hasBase());
    EXPECT_EQ(empty.radius(), 0);
    expectPoint(empty.pointAtAngle(45), 0, 0);
}

TEST(ArcCircleTest, TangentPoints)
{
    const MCircle circle(MPoint(0, 0), 500, CString("C"));
    struct Case
    {
        MPoint from;
        bool clockwise;
        bool found;
        double x, y;
    };
    // From (1000, 0) the cosine of the angle at the centre is 500 / 1000, so the tangent touches
    // at 60 degrees: (250, 433.0127), or its mirror image when clockwise. A point inside the
    // circle has no tangent, and one exactly on it counts as not found too.
    const Case cases[] = {
        {MPoint(1000, 0), false, true, 250, 433.0127},
        {MPoint(1000, 0), true, true, 250, -433.0127},
        {MPoint(300, 0), false, false, 7, 7},
        {MPoint(500, 0), false, false, 7, 7},
    };
    for (const Case& c : cases) {
        // The 7, 7 marks an untouched output: the cases that find nothing expect it back
        // unchanged.
        MPoint out(7, 7);
        EXPECT_EQ(circle.tangentPoint(c.from, out, c.clockwise), c.found) << c.from.x;
        expectPoint(out, c.x, c.y, 1e-4);
        if (c.found) {
            // The radius to the touching point is perpendicular to the tangent.
            const MVector r(circle.center(), out), t(out, c.from);
            EXPECT_NEAR(r.x * t.x + r.y * t.y, 0, 1e-6);
        }
    }
}

TEST(ArcCircleTest, ArcsMinorAndSides)
{
    const MArc major(MPoint(0, 0), 100, 0, 270, false, CString("A"));
    EXPECT_STREQ(major.name().text(), "A Group");
    EXPECT_DOUBLE_EQ(major.baseArc()->startAngle(), 0);
    EXPECT_DOUBLE_EQ(major.baseArc()->endAngle(), 270);
    const MArc minor(MPoint(0, 0), 100, 0, 270, true, CString("A"));
    // Drawn from 270 (kept as -90) round to 0: the 90-degree arc.
    EXPECT_DOUBLE_EQ(std::fmod(minor.baseArc()->startAngle() + 360, 360), 270);
    EXPECT_DOUBLE_EQ(minor.baseArc()->endAngle(), 0);
    // Pins how the start is kept: 0 - (-90) = 90, where a start stored as 270 would give -270. The
    // fmod check above accepts both.
    EXPECT_DOUBLE_EQ(minor.baseArc()->endAngle() - minor.baseArc()->startAngle(), 90);

    // Both sides run from the centre outward: at 30 degrees to (86.6025, 50), at 120 degrees to
    // (-50, 86.6025).
    MArc arc(MPoint(0, 0), 100, 30, 120, false, CString("Arc"));
    MLineSegment* start = arc.addStartSide();
    ASSERT_NE(start, nullptr);
    expectPoint(start->startPoint(), 0, 0);
    expectPoint(start->endPoint(), 86.6025, 50, 1e-4);
    // The side is a group as well, so its name ends in a second " Group".
    EXPECT_STREQ(start->name().text(), "Arc Group Start Side Group");
    MLineSegment* end = arc.addEndSide();
    expectPoint(end->endPoint(), -50, 86.6025, 1e-4);
}

// The bounds sample the arc in one-degree steps, each turning the last point again.
TEST(ArcCircleTest, BoundsFollowTheArcInOneDegreeSteps)
{
    struct Case
    {
        double x, y, radius, start, end;
    };
    // Includes an arc of a single sample (30 to 30), one that crosses 0 degrees (350 to 20), and
    // one whose end is no whole step from its start: 359.5 is never sampled, the last sample being
    // 359.
    const Case cases[] = {{0, 0, 500, 0, 90},
                          {0, 0, 500, 30, 30},
                          {17, -4, 1000, 350, 20},
                          {-3, 8, 2500, 0, 359.5},
                          {0, 0, 123.4, 91, 269},
                          {5, 5, 60000, 200, 340},
                          // extremes on halves, which round away from zero on both sides
                          {-0.5, 2.5, 1, 0, 180},
                          {0.5, -0.5, 2, 90, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " r " << c.radius);
        const MSimpleArc arc(MPoint(c.x, c.y), c.radius, c.start, c.end, CString(), false);
        // The same samples worked out one rotation at a time.
        MVector v = MVector(arc.startAngle()) * c.radius;
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        // The angles are read back from the arc, not from the case, because the loop needs a start
        // no greater than the end. With 350 and 20 taken as given it would take no sample and
        // leave INT_MAX and INT_MIN in place.
        for (int k = 0; k <= 360 && arc.startAngle() + k <= arc.endAngle(); ++k) {
            if (k > 0)
                v = v.rotated(1);
            const MPoint p = MPoint(c.x, c.y) + v;
            // The coordinate is rounded before the offset is added, and the order matters for
            // halves: -1.5 gives -2 + 7 = 5, while rounding the sum 5.5 would give 6.
            minX = std::min(minX, 7 + int(std::lround(p.x)));
            maxX = std::max(maxX, 7 + int(std::lround(p.x)));
            minY = std::min(minY, -2 + int(std::lround(p.y)));
            maxY = std::max(maxY, -2 + int(std::lround(p.y)));
        }
        int bounds[4] = {};
        // The outputs come in the order minX, maxX, minY, maxY, not as two corners.
        ASSERT_TRUE(arc.bounds(7, -2, bounds[0], bounds[1], bounds[2], bounds[3], false));
        EXPECT_EQ(bounds[0], minX);
        EXPECT_EQ(bounds[1], maxX);
        EXPECT_EQ(bounds[2], minY);
        EXPECT_EQ(bounds[3], maxY);
    }

    // Samples that are not numbers round to 0, as each of them always has.
    const MSimpleArc broken(MPoint(0, 0), std::nan(""), 0, 90, CString(), false);
    int bounds[4] = {};
    ASSERT_TRUE(broken.bounds(7, -2, bounds[0], bounds[1], bounds[2], bounds[3], false));
    EXPECT_EQ(bounds[0], 7);
    EXPECT_EQ(bounds[1], 7);
    EXPECT_EQ(bounds[2], -2);
    EXPECT_EQ(bounds[3], -2);
}

TEST(ArcCircleTest, LabelsOutsideAndInside)
{
    MCircle circle(MPoint(0, 0), 500, CString("C"));
    const MLabel labelTemplate(MMathObject("r"), MPoint(0, 0), MLabel::Centred);
    MLabel* outer = circle.addOuterLabel(labelTemplate, 0, 20, 0, CString("Out"));
    MLabel* inner = circle.addInnerLabel(labelTemplate, 0, 20, 0, CString("In"));
    // Only the direction of (0, 900) from the centre matters: the label belongs just outside (0,
    // 500), not near the point itself.
    MLabel* toward = circle.addLabelToward(labelTemplate, MPoint(0, 900), 20, 0, CString("Up"));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(toward, nullptr);
    EXPECT_GT(outer->anchor().x, 500);
    EXPECT_LT(inner->anchor().x, 500);
    EXPECT_GT(toward->anchor().y, 500);
    EXPECT_NEAR(toward->anchor().x, 0, 1e-9);
}

TEST(ArcCircleTest, LoadedFiguresHoldExactlyTheSavedChildren)
{
    MCircle circle(MPoint(10, 20), 300, CString("C"));
    circle.addRadius(45, CString("R"));
    MArc arc(MPoint(0, 0), 100, 30, 120, false, CString("A"));
    arc.addStartSide();
    MGeometryElement* figures[] = {&circle, &arc};
    for (MGeometryElement* figure : figures) {
        const QByteArray stored = storeTagged(*figure);
        std::unique_ptr<CObject> object = loadTagged(stored);
        auto* loaded = dynamic_cast<MShape*>(object.get());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), figure->runtimeClass());
        // The base and the one added child. A base left over from constructing the object would
        // make it 3.
        EXPECT_EQ(loaded->count(), 2);
        EXPECT_EQ(storeTagged(*loaded), stored);

        const QByteArray own = figure->serializedBytes(false, -1);
        QByteArray newer = own;
        // The last four bytes hold the schema number of the figure's own class, so writing 2 there
        // makes the data look newer than the class can read.
        newer.replace(own.size() - 4, 4, le32(2));
        std::unique_ptr<CObject> fresh(figure->runtimeClass()->createObject());
        auto* target = dynamic_cast<MShape*>(fresh.get());
        EXPECT_THROW(loadInto(*target, newer), MLoadingFutureVersionException);
        // Each cut is shorter than the full data, starting with no bytes at all, and must throw. A
        // new object is made each time so that a failed load cannot affect the next.
        for (int cut = 0; cut < own.size(); cut += 9) {
            std::unique_ptr<CObject> damaged(figure->runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(damaged.get()), own.left(cut)),
                         MArchiveException)
                << cut;
        }
    }
    MCircle loadedCircle;
    loadInto(loadedCircle, circle.serializedBytes(false, -1));
    ASSERT_TRUE(loadedCircle.hasBase());
    EXPECT_DOUBLE_EQ(loadedCircle.radius(), 300);
    expectPoint(loadedCircle.center(), 10, 20);
    MArc loadedArc;
    loadInto(loadedArc, arc.serializedBytes(false, -1));
    ASSERT_TRUE(loadedArc.hasBase());
    EXPECT_DOUBLE_EQ(loadedArc.baseArc()->endAngle(), 120);

    // Copies keep the class and the base.
    const std::unique_ptr<MCircle> copy(circle.clone());
    ASSERT_TRUE(copy->hasBase());
    // The copy must own a base of its own, since both circles are destroyed separately.
    EXPECT_NE(copy->baseCircle(), circle.baseCircle());
    EXPECT_DOUBLE_EQ(copy->radius(), 300);
}
