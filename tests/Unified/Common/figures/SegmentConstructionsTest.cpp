/*
 * Checks the figures a line segment builds on itself: altitudes, perpendiculars, bisectors,
 * extensions and parallels. Nearly all of it runs on one segment from (0, 0) to (1000, 0), so
 * expected points can be worked out by hand. The base is child 0 and new parts are appended in
 * drawing order, so child counts and indexes are part of what is tested. Compass arcs have a
 * random sweep, so tests that inspect them call threadSrand first and then check ranges, not exact
 * angles. Returned pointers are compared with elementAt, which shows that the segment holds the
 * part it returns.
 */
#include "PrimitivesTestSupport.h"

#include "FigureHelpers.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>

using namespace PrimitivesTesting;

namespace {

// A fresh segment starts with one child, its base, so each expected count below is 1 plus the
// parts the construction adds.
MLineSegment axisSegment()
{
    return MLineSegment(0, 0, 1000, 0, CString("AB"));
}

// Gives null when the child has another class. It records no failure itself, so a caller that goes
// on to use the result checks it first.
template <typename T> T* childAs(const MShape& shape, int index)
{
    return dynamic_cast<T*>(shape.elementAt(index));
}

// The corner of a right-angle bracket: the common end of its two halves.
MPoint bracketCorner(const MShape& bracket)
{
    // Reads the first half's end, so this relies on the bracket drawing that half toward the
    // corner.
    const auto* part = dynamic_cast<const MSimpleLineSegment*>(bracket.elementAt(0));
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. The line after it
    // handles the null that may still be there.
    EXPECT_NE(part, nullptr);
    return part ? part->endPoint() : MPoint();
}

// A compass arc centred on centre whose sweep contains the direction toward point.
void expectCompassArc(const MGeometryElement* element, const MPoint& centre, const MPoint& point)
{
    // Takes the base class so that callers can pass elementAt directly. A failed ASSERT leaves
    // this helper alone; the calling test carries on.
    const auto* arc = dynamic_cast<const MSimpleArc*>(element);
    ASSERT_NE(arc, nullptr);
    expectPoint(arc->center(), centre.x, centre.y, 1e-9);
    // With the radius equal to the distance to the point, the arc passes through the point as soon
    // as its sweep covers that direction.
    EXPECT_NEAR(arc->radius(), pointDistance(centre, point), 1e-9);
    const double sweep = arc->endAngle() - arc->startAngle();
    // The sweep is 6 to 8 degrees on either side of the marked direction, hence 12 to 16 in total.
    EXPECT_GE(sweep, 12 - 1e-9);
    EXPECT_LE(sweep, 16 + 1e-9);
    double from = arc->startAngle();
    double toward = MVector(centre, point).angle();
    // The two angles may lie on different sides of the wrap at a full turn, so they are put in
    // order before subtracting. For centre (0, 0) and point (500, 331.66) the direction is about
    // 33.6 degrees; an arc starting at 27 gives a distance of 6.6, within its sweep.
    orderAngleRange(from, toward);
    EXPECT_LE(toward - from, sweep + 1e-9) << "the arc misses the point it marks";
}

bool isHeightStyle(const MElementStyle& style)
{
    return style.colorRef() == 255 && style.lineStyle() == 0x1101;
}

} // namespace

TEST(SegmentConstructionsTest, AltitudeFootExtensionAndBracket)
{
    struct Case
    {
        MPoint p;
        bool extended;
        MPoint extensionStart;
        MPoint extensionEnd;
        MPoint corner; // of the bracket: foot + 140 toward p + 140 toward armB
    };
    // The foot is p dropped onto the x axis. For p = (400, -300) it is (400, 0); 140 toward p and
    // 140 toward the farther end give the corner (540, -140). For p = (1100, -300) the extension
    // runs 210 past the foot, to 1310, and the corner moves out along it to 1240.
    const Case cases[] = {
        // inside, the start nearer: the bracket leans toward the end
        {{400, -300}, false, {}, {}, {540, -140}},
        // inside, the end nearer: toward the start
        {{800, 300}, false, {}, {}, {660, 140}},
        // past the end, close: the extension passes the foot by 210, the bracket leans on it
        {{1100, -300}, true, {1000, 0}, {1310, 0}, {1240, -140}},
        // past the end, far: the bracket leans on the end itself
        {{1500, -300}, true, {1000, 0}, {1710, 0}, {1360, -140}},
        // before the start
        {{-300, 200}, true, {0, 0}, {-510, 0}, {-160, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
        MLineSegment ab = axisSegment();
        MLineSegment* height = ab.addAltitude(c.p, true, CString("H"), 1.0);
        ASSERT_NE(height, nullptr);
        // Drawing order is base, height, bracket, extension, so the height is child 1 whether or
        // not the foot lies on the segment.
        EXPECT_EQ(ab.elementAt(1), height);
        EXPECT_EQ(height->name(), CString("H Group"));
        expectPoint(height->startPoint(), c.p.x, c.p.y);
        expectPoint(height->endPoint(), c.p.x, 0);
        EXPECT_TRUE(isHeightStyle(height->baseSegment()->style()));

        // The extension is the fourth child, present when the foot falls outside the segment.
        ASSERT_EQ(ab.count(), c.extended ? 4 : 3);
        auto* bracket = childAs<MShape>(ab, 2);
        ASSERT_NE(bracket, nullptr);
        EXPECT_EQ(bracket->name(), CString("H Right Angle Bracket"));
        expectPoint(bracketCorner(*bracket), c.corner.x, c.corner.y, 1e-9);
        EXPECT_EQ(bracket->elementAt(0)->style().colorRef(), 255);
        if (c.extended) {
            auto* extension = childAs<MLineSegment>(ab, 3);
            ASSERT_NE(extension, nullptr);
            EXPECT_EQ(extension->baseSegment()->name(), CString("H Base Extension"));
            expectPoint(extension->startPoint(), c.extensionStart.x, c.extensionStart.y, 1e-9);
            expectPoint(extension->endPoint(), c.extensionEnd.x, c.extensionEnd.y, 1e-9);
            EXPECT_TRUE(isHeightStyle(extension->baseSegment()->style()));
        }
    }

    // Without a bracket the extension follows the height; without a base nothing is drawn.
    MLineSegment ab = axisSegment();
    // The same foot as in the third case, but with the bracket turned off the extension moves up
    // from index 3 to index 2.
    ab.addAltitude(MPoint(1100, -300), false, CString("H"), 1.0);
    ASSERT_EQ(ab.count(), 3);
    EXPECT_NE(childAs<MLineSegment>(ab, 2), nullptr);
    // Built from a name alone, this segment has no base. Both constructions must return null and
    // leave it empty, not draw from undefined ends.
    MLineSegment none{CString("N")};
    EXPECT_EQ(none.addAltitude(MPoint(1, 1), true, CString("H"), 1.0), nullptr);
    EXPECT_EQ(none.addPerpendicularAt(300, 300, 0.5, true, CString("P")), nullptr);
    EXPECT_EQ(none.count(), 0);
}

TEST(SegmentConstructionsTest, PerpendicularAtAPoint)
{
    struct Case
    {
        double left;
        double right;
        double t;
        bool bracket;
        MPoint corner;
    };
    // The foot is at 1000 * t. In the first case that is 250, the bracket leans toward the farther
    // end (250 + 140 = 390) and onto the longer part, the left one, at y = +140. A part must be
    // longer than 210 to carry a bracket: 200 gets none, 211 does. At t = 0.5 the ends are equally
    // far and the bracket leans toward the start, 500 - 140 = 360.
    const Case cases[] = {
        {300, 200, 0.25, true, {390, 140}},  // armA the end, armB the longer left part
        {100, 400, 0.75, true, {610, -140}}, // armA the start, armB the right part
        {200, 200, 0.5, false, {}},          // neither part longer than 210
        {211, 211, 0.5, true, {360, 140}},   // equal parts: the left one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " " << c.right);
        MLineSegment ab = axisSegment();
        MLineSegment* perpendicular =
            ab.addPerpendicularAt(c.left, c.right, c.t, true, CString("P"));
        ASSERT_NE(perpendicular, nullptr);
        const double x = 1000 * c.t;
        // Left of the direction from start to end is +y here. The perpendicular runs from the
        // right side to the left, so its start has the negative y.
        expectPoint(perpendicular->startPoint(), x, -c.right, 1e-9);
        expectPoint(perpendicular->endPoint(), x, c.left, 1e-9);
        ASSERT_EQ(ab.count(), c.bracket ? 3 : 2);
        if (c.bracket) {
            const auto* bracket = childAs<MShape>(ab, 2);
            EXPECT_EQ(bracket->name(), CString("P Right Angle Bracket"));
            expectPoint(bracketCorner(*bracket), c.corner.x, c.corner.y, 1e-9);
        }
    }
}

TEST(SegmentConstructionsTest, PerpendicularBisector)
{
    // Fixes the random arc sweeps, so a failure can be repeated.
    threadSrand(11);
    MLineSegment ab = axisSegment();
    MLineSegment* bisector = ab.perpendicularBisector(true);
    // The compass opening is 0.6 of the length, 600, and half the segment is 500, so the arcs
    // cross sqrt(600² - 500²) = 331.66 above and below the midpoint.
    const double h = std::sqrt(600.0 * 600.0 - 500.0 * 500.0);
    // The base, two arcs about the start, two about the end, then the bisector last.
    ASSERT_EQ(ab.count(), 6);
    EXPECT_EQ(ab.elementAt(5), bisector);
    expectCompassArc(ab.elementAt(1), MPoint(0, 0), MPoint(500, h));
    expectCompassArc(ab.elementAt(2), MPoint(0, 0), MPoint(500, -h));
    expectCompassArc(ab.elementAt(3), MPoint(1000, 0), MPoint(500, h));
    expectCompassArc(ab.elementAt(4), MPoint(1000, 0), MPoint(500, -h));
    // The bisector overruns each crossing by a fifth of h, about 66.33, and so ends near y = 398
    // and y = -398.
    expectPoint(bisector->startPoint(), 500, h * 1.2, 1e-9);
    expectPoint(bisector->endPoint(), 500, -h * 1.2, 1e-9);
    EXPECT_NEAR(h * 0.2, 66.33, 0.01);
    EXPECT_TRUE(bisector->baseSegment()->style().isEqual(MElementStyle::workStyle()));

    MLineSegment plain = axisSegment();
    plain.perpendicularBisector(false);
    EXPECT_EQ(plain.count(), 2);

    // A segment of zero length has no direction to be perpendicular to. The result is still a
    // segment, collapsed onto the point, and not null.
    MLineSegment point(MPoint(5, 5), MPoint(5, 5), CString("P"));
    MLineSegment* degenerate = point.perpendicularBisector(false);
    expectPoint(degenerate->startPoint(), 5, 5);
    EXPECT_EQ(degenerate->length(), 0);
}

TEST(SegmentConstructionsTest, ExtendTowardAPoint)
{
    MLineSegment ab = axisSegment();
    // The extension starts at the nearer end and passes the point by the given overrun: 1200 + 50
    // = 1250.
    MLineSegment* beyondEnd = ab.extendToward(MPoint(1200, 0), 50, false);
    ASSERT_NE(beyondEnd, nullptr);
    expectPoint(beyondEnd->startPoint(), 1000, 0);
    expectPoint(beyondEnd->endPoint(), 1250, 0);
    MLineSegment* beforeStart = ab.extendToward(MPoint(-100, 0), 30, false);
    expectPoint(beforeStart->startPoint(), 0, 0);
    expectPoint(beforeStart->endPoint(), -130, 0);
    // A point between the ends needs no extension, so the result is null and the count stays at
    // the base plus the two extensions above.
    EXPECT_EQ(ab.extendToward(MPoint(500, 0), 50, false), nullptr);
    EXPECT_EQ(ab.count(), 3);

    // Moving the base itself returns nothing and adds nothing.
    MLineSegment cd = axisSegment();
    // With the last argument true the base's own end moves, so there is no new part to return. The
    // start goes to -300 - 20 = -320, and the second call then moves the other end to 1100 with no
    // overrun.
    EXPECT_EQ(cd.extendToward(MPoint(-300, 0), 20, true), nullptr);
    EXPECT_EQ(cd.extendToward(MPoint(1100, 0), 0, true), nullptr);
    expectPoint(cd.startPoint(), -320, 0, 1e-9);
    expectPoint(cd.endPoint(), 1100, 0, 1e-9);
    EXPECT_EQ(cd.count(), 1);
}

TEST(SegmentConstructionsTest, PerpendicularFromAPoint)
{
    // An arc of radius 1.15 * 300 = 345 about p cuts the line sqrt(345² - 300²), about 170.4, to
    // either side of the foot. Every case keeps p 300 from the line, so one value serves them all.
    const double e300 = 300 * std::sqrt(1.15 * 1.15 - 1);
    struct Case
    {
        MPoint p;
        bool tight;
        // extensions added, each from an end of the segment to the given x on the line
        std::vector<std::pair<double, double>> extensions;
    };
    // For x = 1100 the loose form extends to 1280, 180 past the foot, while the tight form goes
    // 1.2 * 170.4 past it, to about 1304.4. For x = 50 the left cut is near -120, off the segment:
    // the tight form extends to about -154.4, the loose one adds nothing because the foot is on
    // the segment.
    const Case cases[] = {
        {{400, 300}, false, {}},
        {{1100, 300}, false, {{1000, 1280}}},
        {{1100, 300}, true, {{1000, 1100 + 1.2 * e300}}},
        {{50, -300}, true, {{0, 50 - 1.2 * e300}}},
        {{50, -300}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y << (c.tight ? " tight" : ""));
        threadSrand(3);
        MLineSegment ab = axisSegment();
        MLineSegment* perpendicular = ab.addPerpendicularFrom(c.p, c.tight);
        const int extensions = int(c.extensions.size());
        // The base, the extensions, four arcs, the perpendicular. The arcs' indexes therefore
        // shift with the number of extensions.
        ASSERT_EQ(ab.count(), 1 + extensions + 4 + 1);
        for (int i = 0; i < extensions; ++i) {
            const auto* extension = childAs<MLineSegment>(ab, 1 + i);
            ASSERT_NE(extension, nullptr);
            expectPoint(extension->startPoint(), c.extensions[size_t(i)].first, 0, 1e-9);
            expectPoint(extension->endPoint(), c.extensions[size_t(i)].second, 0, 1e-9);
            EXPECT_TRUE(extension->baseSegment()->style().isEqual(MElementStyle::auxiliaryStyle()));
        }
        const MPoint foot(c.p.x, 0);
        const MPoint mirror(c.p.x, -c.p.y);
        const int arcs = 1 + extensions;
        // The offset from the foot to a cut point. Its sign matters, since the arc at foot + w is
        // expected before the one at foot - w.
        const MVector w = MVector(c.p, foot).rotated(90).normalized() * e300;
        expectCompassArc(ab.elementAt(arcs), c.p, foot + w);
        expectCompassArc(ab.elementAt(arcs + 1), c.p, foot - w);
        // The crossing arcs below the line are centred on where the first arcs cut it.
        const auto* third = dynamic_cast<const MSimpleArc*>(ab.elementAt(arcs + 2));
        const auto* fourth = dynamic_cast<const MSimpleArc*>(ab.elementAt(arcs + 3));
        ASSERT_NE(third, nullptr);
        ASSERT_NE(fourth, nullptr);
        // The two centres are the cut points, about 340.7 apart. The absolute value leaves open
        // which comes first.
        EXPECT_NEAR(std::fabs(third->center().x - fourth->center().x), 2 * e300, 1e-9);
        // The mirror image of p is as far from the cut points as p is, so these arcs cross on the
        // perpendicular.
        expectCompassArc(third, third->center(), mirror);
        expectCompassArc(fourth, fourth->center(), mirror);

        EXPECT_EQ(ab.elementAt(arcs + 4), perpendicular);
        expectPoint(perpendicular->startPoint(), c.p.x, c.p.y, 1e-9);
        expectPoint(perpendicular->endPoint(), foot.x, 0, 1e-9);
        EXPECT_TRUE(perpendicular->baseSegment()->style().isEqual(MElementStyle::workStyle()));
    }
}

TEST(SegmentConstructionsTest, PerpendicularAtAnEndByThalesCircle)
{
    for (int end : {1, 2}) {
        // The circle's centre is random, so several seeds are tried and the checks below hold for
        // any centre that gives a valid construction.
        for (quint32 seed : {1u, 2u, 99u, 31337u}) {
            SCOPED_TRACE(::testing::Message() << "end " << end << " seed " << seed);
            threadSrand(seed);
            MLineSegment ab = axisSegment();
            MLineSegment* perpendicular = ab.addPerpendicularAtEnd(end, true);
            // The base, the centre dot, the circle, the diameter, the perpendicular.
            ASSERT_EQ(ab.count(), 5);
            const MPoint a = end == 1 ? MPoint(0, 0) : MPoint(1000, 0);
            const auto* dot = childAs<MPointElement>(ab, 1);
            const auto* circle = childAs<MSimpleCircle>(ab, 2);
            const auto* diameter = childAs<MSimpleLineSegment>(ab, 3);
            ASSERT_NE(dot, nullptr);
            ASSERT_NE(circle, nullptr);
            ASSERT_NE(diameter, nullptr);
            EXPECT_EQ(dot->style().width(), 60);
            EXPECT_TRUE(circle->style().isEqual(MElementStyle::workStyle()));
            expectPoint(circle->center(), dot->location().x, dot->location().y);
            // The circle passes through the end, its radius a fifth to a half of the segment.
            const double h = circle->radius();
            EXPECT_NEAR(pointDistance(circle->center(), a), h, 1e-9);
            EXPECT_GE(h, 200);
            EXPECT_LE(h, 500);

            // The perpendicular stands at the end, upward, reaching the circle, then a tenth on.
            EXPECT_EQ(ab.elementAt(4), perpendicular);
            expectPoint(perpendicular->startPoint(), a.x, a.y, 1e-9);
            EXPECT_NEAR(perpendicular->endPoint().x, a.x, 1e-9);
            // The overrun is a tenth of 1000, so taking 100 off the end gives the point where the
            // perpendicular meets the circle.
            const MPoint top(a.x, perpendicular->endPoint().y - 100);
            EXPECT_GT(top.y, 0);
            EXPECT_NEAR(pointDistance(circle->center(), top), h, 1e-6);
            // The drawn diameter runs from the line through the centre to that point.
            EXPECT_NEAR(diameter->startPoint().y, 0, 1e-9);
            // The centre halves the line from the diameter's foot to top, so it is a true diameter
            // and the angle it subtends at the segment's end is a right angle.
            expectPoint(midpoint(diameter->startPoint(), top), circle->center().x,
                        circle->center().y, 1e-6);
        }
    }
    MLineSegment ab = axisSegment();
    ab.addPerpendicularAtEnd(1, false);
    EXPECT_EQ(ab.count(), 2);
}

TEST(SegmentConstructionsTest, PerpendicularThroughAPointOfTheSegment)
{
    threadSrand(5);
    MLineSegment ab = axisSegment();
    MLineSegment* perpendicular = ab.addPerpendicularThrough(MPoint(300, 0), true);
    // The base, two arcs at the point, the four arcs of the bisector, the bisector; the chord
    // the bisector was built on is not left behind.
    ASSERT_EQ(ab.count(), 8);
    EXPECT_EQ(ab.elementAt(7), perpendicular);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(childAs<MSimpleArc>(ab, i), nullptr) << i;
    // The first arc is drawn about the chosen point with 0.9 to 1 times the shorter part, here
    // 300, so its mark stays on the segment.
    const auto* first = childAs<MSimpleArc>(ab, 1);
    expectPoint(first->center(), 300, 0);
    EXPECT_GE(first->radius(), 270 - 1e-9);
    EXPECT_LE(first->radius(), 300 + 1e-9);
    EXPECT_NEAR(perpendicular->startPoint().x, 300, 1e-9);
    EXPECT_NEAR(perpendicular->endPoint().x, 300, 1e-9);
    // A negative product means that the ends lie on opposite sides of the line, so the
    // perpendicular really passes through it.
    EXPECT_LT(perpendicular->startPoint().y * perpendicular->endPoint().y, 0);

    MLineSegment plain = axisSegment();
    plain.addPerpendicularThrough(MPoint(700, 0), false);
    ASSERT_EQ(plain.count(), 2);
    EXPECT_NEAR(childAs<MLineSegment>(plain, 1)->midpoint().x, 700, 1e-9);
}

TEST(SegmentConstructionsTest, ParallelThroughAPoint)
{
    struct Case
    {
        MPoint p;
        MPoint g; // where the transversal meets the line
    };
    const Case cases[] = {
        {{200, 300}, {400, 0}},
        {{800, -200}, {600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
        threadSrand(8);
        MLineSegment ab = axisSegment();
        MLineSegment* parallel = ab.addParallelThrough(c.p, true);
        // The parallel is the base shifted to the height of p, with the same length and direction.
        expectPoint(parallel->startPoint(), 0, c.p.y, 1e-9);
        expectPoint(parallel->endPoint(), 1000, c.p.y, 1e-9);
        EXPECT_TRUE(parallel->baseSegment()->style().isEqual(MElementStyle::workStyle()));
        // The base, the transversal, three arcs, the parallel.
        ASSERT_EQ(ab.count(), 6);
        EXPECT_EQ(ab.elementAt(5), parallel);

        const auto* transversal = childAs<MSimpleLineSegment>(ab, 1);
        ASSERT_NE(transversal, nullptr);
        expectPoint(transversal->startPoint(), c.g.x, c.g.y, 1e-9);
        // The transversal starts at G and goes 0.6 of the distance beyond p. For the first case
        // that distance is about 360.6, giving a length of about 576.9.
        EXPECT_NEAR(transversal->length(), 1.6 * pointDistance(c.g, c.p), 1e-9);
        // Equal arcs at G and at p copy the angle.
        const auto* atG = childAs<MSimpleArc>(ab, 2);
        const auto* atP = childAs<MSimpleArc>(ab, 3);
        ASSERT_NE(atG, nullptr);
        ASSERT_NE(atP, nullptr);
        expectPoint(atG->center(), c.g.x, c.g.y);
        expectPoint(atP->center(), c.p.x, c.p.y);
        // Exact equality is meant: both arcs must use one random opening, or the copied angle
        // would be wrong. For the first case it lies between about 162 and 198.
        EXPECT_EQ(atG->radius(), atP->radius());
        EXPECT_GE(atG->radius(), 0.45 * pointDistance(c.g, c.p) - 1e-9);
        EXPECT_LE(atG->radius(), 0.55 * pointDistance(c.g, c.p) + 1e-9);
        EXPECT_TRUE(atG->style().isEqual(MElementStyle::arcStyle()));
        EXPECT_NE(childAs<MSimpleArc>(ab, 4), nullptr);
    }
    MLineSegment plain = axisSegment();
    plain.addParallelThrough(MPoint(200, 300), false);
    EXPECT_EQ(plain.count(), 2);
}
