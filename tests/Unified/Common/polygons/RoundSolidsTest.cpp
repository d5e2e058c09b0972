// Spheres, cylinders and cones: their children in order, the dashed ring, the silhouette lines
// checked against an independent tangency test, dimensions and labels with their leaders, the
// rejection tests of generators, and copies and saved forms that keep class and values.
#include "PrimitivesTestSupport.h"

#include "MBezierFigure.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSphere.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace PrimitivesTesting;

namespace {

// Turns degrees into radians for std::cos and std::sin, so std::cos(60 * kDegree) is 0.5.
const double kDegree = M_PI / 180;

// Reads only the direct children, in stored order; a side group contributes its own name here, not
// that of the base segment inside it. Both the order test and the copy test compare these lists
// whole, so a missing, extra or swapped child fails them.
std::vector<std::string> childNames(const MShape& shape)
{
    std::vector<std::string> names;
    for (int i = 0; i < shape.count(); ++i)
        names.push_back(shape.elementAt(i)->name().text());
    return names;
}

// The cast gives null when child i is of another class, so a changed child order shows up as a
// null pointer here. Tests that take the result by pointer assert it before use.
MSimpleEllipse* ellipseAt(const MShape& shape, int i)
{
    return dynamic_cast<MSimpleEllipse*>(shape.elementAt(i));
}

// Like ellipseAt, null when child i is no line segment. The positions used with it are 2 and 3 for
// a cylinder's sides, 1 and 2 for a cone's; added measure lines follow from 4 and 3.
MLineSegment* segmentAt(const MShape& shape, int i)
{
    return dynamic_cast<MLineSegment*>(shape.elementAt(i));
}

// The point at t of one of the ellipse's four cubic pieces.
MPoint ellipsePoint(const MSimpleEllipse& e, int piece, double t)
{
    // Neighbouring pieces share their end point: piece 0 reads control points 0 to 3, piece 1
    // reads 3 to 6, and piece 3 reads 9 to 12. The piece must therefore stay in 0 to 3.
    double x = 0, y = 0;
    bezierPoint(e.controlPoint(3 * piece), e.controlPoint(3 * piece + 1),
                e.controlPoint(3 * piece + 2), e.controlPoint(3 * piece + 3), t, &x, &y);
    return MPoint(x, y);
}

// Independent of the tangent search: the line through a and b leaves every sampled point of
// the ellipse on one side (within tol), i.e. it is a supporting line, as a silhouette must be.
bool isSupportingLine(const MSimpleEllipse& e, MPoint a, MPoint b, double tol)
{
    // The extremes start far beyond any drawing coordinate on the wrong side, so the first sample
    // replaces both.
    double minSide = 1e300, maxSide = -1e300;
    // The points a and b must differ, since the side values below are divided by this length.
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    for (int piece = 0; piece < 4; ++piece) {
        // Both ends of the piece are included, which gives 4 * 401 = 1604 samples with the joints
        // counted twice.
        for (int k = 0; k <= 400; ++k) {
            const MPoint p = ellipsePoint(e, piece, k / 400.0);
            // The cross product divided by the length is the signed distance from the line,
            // positive to the left of the direction from a to b. For a = (0, 0), b = (10, 0) and p
            // = (3, 4) it is (10 * 4 - 0 * 3) / 10 = 4. Being a true distance, it can be compared
            // with tol in drawing units.
            const double side = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
            minSide = std::min(minSide, side);
            maxSide = std::max(maxSide, side);
        }
    }
    // One extreme may go past zero by no more than tol. A line that cuts through the ellipse has
    // samples well to both sides, so both comparisons fail. Which side the ellipse lies on does
    // not matter, so the order of a and b is free.
    return minSide > -tol || maxSide < tol;
}

// Packs red into the lowest byte, the order colorRef() uses: rgb(100, 100, 100) is 0x646464 and
// pure red is 0xFF. The components are not masked, so each must lie in 0 to 255.
int rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

} // namespace

// Fixes the child positions on which the rest of these tests depend when they call ellipseAt and
// segmentAt with plain numbers. Changing the order a solid is built in means changing those
// numbers too.
TEST(RoundSolidsTest, ChildrenInOrder)
{
    // The unique_ptr makes a case movable but not copyable, so the table is filled by assignment
    // and walked by const reference.
    struct Case
    {
        const char* what;
        std::unique_ptr<MShape> solid;
        std::vector<std::string> names;
    };
    Case cases[3];
    cases[0] = {
        "sphere", std::make_unique<MSphere>(500, 60, CString("S")), {"S Outline", "S Ring"}};
    cases[1] = {"cylinder",
                std::make_unique<MCylinder>(800, 400, 60, CString("C")),
                {"C Base", "C Top", "C Left Side Group", "C Right Side Group"}};
    cases[2] = {"cone",
                std::make_unique<MCone>(800, 400, 60, CString("K")),
                {"K Base", "K Left Side Group", "K Right Side Group"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(childNames(*c.solid), c.names);
        // The solid itself keeps the bare name it was given, while its parts add a suffix. Taking
        // one character works because the names in the table are single letters: "S Outline" gives
        // "S".
        EXPECT_EQ(c.solid->name().text(), c.names[0].substr(0, 1));
    }
    // The side groups carry their names on the base segments.
    MCylinder cylinder(800, 400, 60, CString("C"));
    EXPECT_STREQ(segmentAt(cylinder, 2)->baseSegment()->name().text(), "C Left Side");
    EXPECT_STREQ(segmentAt(cylinder, 3)->baseSegment()->name().text(), "C Right Side");
}

TEST(RoundSolidsTest, SphereOutlineAndDashedGreyRing)
{
    // A radius of 500 gives an outline 1000 wide and high. The ring keeps the full width, but its
    // height shrinks by the cosine of the view angle: 1000 * cos 60 = 500.
    MSphere sphere(500, 60, CString("S"));
    MSimpleEllipse* outline = ellipseAt(sphere, 0);
    MSimpleEllipse* ring = ellipseAt(sphere, 1);
    ASSERT_TRUE(outline && ring);
    EXPECT_NEAR(outline->horizontalDiameter(), 1000, 1e-9);
    EXPECT_NEAR(outline->verticalDiameter(), 1000, 1e-9);
    EXPECT_NEAR(ring->horizontalDiameter(), 1000, 1e-9);
    EXPECT_NEAR(ring->verticalDiameter(), 1000 * std::cos(60 * kDegree), 1e-9);
    expectPoint(ring->center(), 0, 0, 1e-9);
    // Dashed grey along its whole length: one style for the one element.
    EXPECT_EQ(ring->style().lineStyle() & 0xF, 1);
    EXPECT_EQ(ring->style().colorRef(), rgb(100, 100, 100));
    EXPECT_EQ(ring->style().color().alpha(), 255);
    EXPECT_EQ(outline->style().lineStyle() & 0xF, 0);
}

// A view angle of exactly 0 asks the constructor to pick one at random, a whole number of degrees
// from 50 to 80 with both ends allowed. Zero can therefore not be used as a real view angle.
TEST(RoundSolidsTest, ZeroViewAngleIsDrawnElseKept)
{
    for (quint32 seed : {1u, 7u, 99u, 12345u}) {
        // Seeding the thread's generator makes the drawn angles repeatable, so a failure can be
        // reproduced from the seed in the trace.
        threadSrand(seed);
        SCOPED_TRACE(seed);
        for (int i = 0; i < 20; ++i) {
            const double a = MSphere(100, 0, CString()).viewAngle();
            EXPECT_GE(a, 50);
            EXPECT_LE(a, 80);
            // Equal to its own floor only if the drawn angle has no fraction.
            EXPECT_EQ(a, std::floor(a));
            const double b = MCylinder(100, 50, 0, CString()).viewAngle();
            EXPECT_TRUE(b >= 50 && b <= 80);
            const double c = MCone(100, 50, 0, CString()).viewAngle();
            EXPECT_TRUE(c >= 50 && c <= 80);
        }
    }
    // These lie outside the range of the random choice, and one has a fraction. They must come
    // back exactly as given, with no rounding, no clamping to 50 to 80 and no folding of negative
    // angles or angles above 90.
    const double kept[] = {1, 30, 49.5, 85, 95, -20};
    for (double a : kept) {
        EXPECT_EQ(MSphere(100, a, CString()).viewAngle(), a);
        EXPECT_EQ(MCylinder(100, 50, a, CString()).viewAngle(), a);
        EXPECT_EQ(MCone(100, 50, a, CString()).viewAngle(), a);
    }
}

// The cylinder's top is the base shifted straight up by the full height, with no foreshortening:
// 900 stays 900, where a projection at 65 degrees would start from 900 * sin 65, about 816. The
// cone treats its height differently, as the next test shows.
TEST(RoundSolidsTest, CylinderTopMovedByPlainHeightAndSidesVertical)
{
    MCylinder cylinder(900, 400, 65, CString("C"));
    MSimpleEllipse* base = ellipseAt(cylinder, 0);
    MSimpleEllipse* top = ellipseAt(cylinder, 1);
    ASSERT_TRUE(base && top);
    // Comparing each control point, not just the centre, proves that the top has the same shape as
    // the base and is not drawn smaller for being further off.
    for (int i = 0; i < MSimpleEllipse::kPointCount; ++i) {
        expectPoint(top->controlPoint(i), base->controlPoint(i).x, base->controlPoint(i).y + 900,
                    1e-9);
    }
    MLineSegment* left = segmentAt(cylinder, 2);
    MLineSegment* right = segmentAt(cylinder, 3);
    ASSERT_TRUE(left && right);
    // The two sides run in opposite directions: the left one up from the base to the top, the
    // right one down from the top to the base. That is why the right side's end point, not its
    // start, is compared with t at the base. The x values mirror each other because the base is
    // centred on x = 0.
    const MPoint t = left->startPoint();
    expectPoint(left->endPoint(), t.x, t.y + 900, 1e-9);
    expectPoint(right->startPoint(), -t.x, t.y + 900, 1e-9);
    expectPoint(right->endPoint(), -t.x, t.y, 1e-9);
    // T is on the lower-left of the base, near its widest point.
    EXPECT_LT(t.x, 0);
    EXPECT_LE(t.y, 1e-9);
    // Control point 0 is the left end of the base's horizontal axis. The side starts near it
    // rather than exactly on it, so the allowance is a tenth of the radius, 40 units.
    EXPECT_NEAR(t.x, base->controlPoint(0).x, 0.1 * 400);
}

TEST(RoundSolidsTest, ConeApexIsProjectedNotPlain)
{
    const double h = 900, r = 400, a = 65;
    MCone cone(h, r, a, CString("K"));
    MLineSegment* left = segmentAt(cone, 1);
    MLineSegment* right = segmentAt(cone, 2);
    ASSERT_TRUE(left && right);
    // Independent perspective: y = h sin a, depth h cos a, eye 9000 units out.
    const double depth = h * std::cos(a * kDegree);
    // For these values the depth is about 380 and the plain height about 816, so the factor 9000 /
    // 8620 lifts the apex to about 852.
    const double apexY = h * std::sin(a * kDegree) * 9000 / (9000 - depth);
    expectPoint(left->endPoint(), 0, apexY, 1e-6);
    expectPoint(right->startPoint(), 0, apexY, 1e-6);
    // Guards the test itself: perspective moves the apex by about 36 units here, so a cone drawn
    // without it could not pass the checks above.
    EXPECT_GT(std::fabs(apexY - h * std::sin(a * kDegree)), 1);
    // The left side runs from the base to the apex and the right side from the apex to the base,
    // so the two points on the base are the left start and the right end.
    expectPoint(left->startPoint(), -right->endPoint().x, right->endPoint().y, 1e-9);
    EXPECT_GT(right->endPoint().x, 0);
    // The base centre is the mean of the tilted ellipse's axis ends, which perspective moves.
    const MSimpleEllipse& base = *ellipseAt(cone, 0);
    // Control points 0, 3, 6 and 9 are the joints of the four cubic pieces, which are the ends of
    // the two axes; the points between them are handles that do not lie on the outline.
    const MPoint mean((base.controlPoint(0).x + base.controlPoint(3).x + base.controlPoint(6).x +
                       base.controlPoint(9).x) /
                          4,
                      (base.controlPoint(0).y + base.controlPoint(3).y + base.controlPoint(6).y +
                       base.controlPoint(9).y) /
                          4);
    expectPoint(cone.baseCenter(), mean.x, mean.y, 1e-9);
    // The near half of the base lies below the origin and is enlarged by perspective, while the
    // far half above it shrinks, so the mean drops below 0.
    EXPECT_LT(cone.baseCenter().y, -1);
    EXPECT_EQ(MCone().baseCenter().x, 0);
    EXPECT_EQ(MCone().baseCenter().y, 0);
}

// Silhouettes against the independent supporting-line test, for seeded view angles and sizes.
TEST(RoundSolidsTest, SilhouettesTouchTheFacesForSeededViews)
{
    for (quint32 seed : {3u, 17u, 2024u}) {
        threadSrand(seed);
        SCOPED_TRACE(seed);
        for (int i = 0; i < 8; ++i) {
            // The draws are whole numbers, and their order, angle then radius then height, decides
            // which solids a seed gives. Reordering these lines changes the cases covered.
            const double angle = randomInt(20, 85);
            const double radius = randomInt(200, 1500);
            const double height = randomInt(300, 2500);
            SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(radius) + " " +
                         std::to_string(height));

            MCone cone(height, radius, angle, CString("K"));
            const MSimpleEllipse& base = *ellipseAt(cone, 0);
            const MLineSegment& left = *segmentAt(cone, 1);
            const MLineSegment& right = *segmentAt(cone, 2);
            // The tolerance grows with the solid: 0.4 units for a radius of 200, 3 units for 1500.
            const double tol = 2e-3 * radius;
            // No tangent can be drawn to an ellipse from a point inside it, so cones whose apex
            // falls within the base's box are left out. The cylinder below is checked for each
            // draw.
            if (!cone.isApexInBaseBox()) {
                EXPECT_TRUE(isSupportingLine(base, right.startPoint(), right.endPoint(), tol));
                EXPECT_TRUE(isSupportingLine(base, left.startPoint(), left.endPoint(), tol));
            }

            MCylinder cylinder(height, radius, angle, CString("C"));
            const MSimpleEllipse& cbase = *ellipseAt(cylinder, 0);
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            cbase.bounds(0, 0, minX, maxX, minY, maxY, false);
            const MPoint t = segmentAt(cylinder, 2)->startPoint();
            // The left side's base point is where the line from (minX + 200, -2000), a point far
            // below the base, touches the ellipse. This puts it on the lower left, a little away
            // from the widest point. The right side is not tested because it mirrors the left.
            EXPECT_TRUE(isSupportingLine(cbase, t, MPoint(minX + 200, -2000), tol));
        }
    }
}

TEST(RoundSolidsTest, DimensionSegmentsAreDashedRedOnTheFace)
{
    MCylinder cylinder(900, 400, 60, CString("C"));
    // A copy by value, so the expected end points stay independent of what is added to the
    // cylinder afterwards.
    const MSimpleEllipse base = *ellipseAt(cylinder, 0);
    MLineSegment* radius = cylinder.addRadius(CString());
    MLineSegment* diameter = cylinder.addDiameter(CString("D"));
    MSphere sphere(500, 60, CString("S"));
    MLineSegment* sphereRadius = sphere.addRadius(CString());
    MCone cone(900, 400, 60, CString("K"));
    MLineSegment* coneDiameter = cone.addDiameter(CString());
    ASSERT_TRUE(radius && diameter && sphereRadius && coneDiameter);

    struct Case
    {
        // Here base is the expected name of the base segment. Without a given name it is the
        // solid's name and the kind of measure, "C Radius"; a given name such as "D" is used
        // unchanged. A radius runs from the centre to control point 6, a diameter from control
        // point 0 to control point 6.
        MLineSegment* segment;
        const char* base;
        MPoint start, end;
    } cases[] = {
        {radius, "C Radius", base.center(), base.controlPoint(6)},
        {diameter, "D", base.controlPoint(0), base.controlPoint(6)},
        {sphereRadius, "S Radius", MPoint(0, 0), MPoint(500, 0)},
        {coneDiameter, "K Diameter", base.controlPoint(0), base.controlPoint(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_STREQ(c.segment->baseSegment()->name().text(), c.base);
        expectPoint(c.segment->startPoint(), c.start.x, c.start.y, 1e-9);
        expectPoint(c.segment->endPoint(), c.end.x, c.end.y, 1e-9);
        // The style is expected on the outer segment and on the base segment inside it, since each
        // element carries its own. The casts give the braced list a single element type.
        for (const MGeometryElement* part :
             {static_cast<const MGeometryElement*>(c.segment),
              static_cast<const MGeometryElement*>(c.segment->baseSegment())}) {
            EXPECT_EQ(part->style().lineStyle() & 0xF, 1);
            EXPECT_EQ(part->style().colorRef(), 0xFF);
            EXPECT_EQ(part->style().color().alpha(), 255);
        }
    }
    // A new measure line goes to the end of the children, so the indexes of the solid's own parts
    // stay valid.
    EXPECT_EQ(cylinder.elementAt(cylinder.count() - 1), diameter);
}

TEST(RoundSolidsTest, LabelsFitOnTheSegmentOrTakeACurvedLeader)
{
    const MLabel shortText("r", MPoint(0, 0), 0x44);
    const MLabel longText("radius = 12345678 cm", MPoint(0, 0), 0x44);
    // The decision depends on text width against segment length: "r" fits on a radius of 3000 but
    // not on 150, and the long text does not fit on 300. Where it does not fit, leader is true and
    // the label hangs on a curved arrow instead.
    struct Case
    {
        const char* what;
        double radius;
        const MLabel* text;
        bool leader;
    } cases[] = {
        {"short label, large base", 3000, &shortText, false},
        {"long label, small base", 300, &longText, true},
        {"short label, small base", 150, &shortText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCylinder cylinder(900, c.radius, 60, CString("C"));
        MLabel* label = cylinder.labelRadius(*c.text);
        ASSERT_NE(label, nullptr);
        // The cylinder's own four children come first, so the radius line that labelRadius adds is
        // child 4.
        MLineSegment* segment = segmentAt(cylinder, 4);
        ASSERT_NE(segment, nullptr);
        auto* curve = dynamic_cast<MBezierFigure*>(cylinder.elementAt(cylinder.count() - 1));
        EXPECT_EQ(curve != nullptr, c.leader);
        // Four parts and the radius line make 5; a leader adds the curve as a sixth and last
        // child. The label is never a direct child, as it belongs to the segment or to the curve.
        EXPECT_EQ(cylinder.count(), c.leader ? 6 : 5);
        if (curve) {
            ASSERT_TRUE(curve->hasBase());
            EXPECT_TRUE(curve->containsElement(label));
            // The arrow starts 25 units beside the radius's middle, to the right of it.
            MPoint start;
            ASSERT_TRUE(curve->baseCurve()->pointAt(0, start));
            const MPoint mid = segment->midpoint();
            EXPECT_NEAR(std::hypot(start.x - mid.x, start.y - mid.y), 25, 1e-9);
            EXPECT_EQ(segment->sideOf(start), 0);
        } else {
            EXPECT_TRUE(segment->containsElement(label));
        }
    }
    // Spheres and cones take the same decision against their reference ellipse.
    MSphere sphere(150, 60, CString("S"));
    sphere.labelDiameter(longText);
    EXPECT_NE(dynamic_cast<MBezierFigure*>(sphere.elementAt(sphere.count() - 1)), nullptr);
    // A cone has three parts of its own, so its diameter line is child 3.
    MCone cone(900, 3000, 60, CString("K"));
    MLabel* coneLabel = cone.labelDiameter(shortText);
    EXPECT_TRUE(segmentAt(cone, 3)->containsElement(coneLabel));
}

TEST(RoundSolidsTest, HeightSlantHeightAndAltitude)
{
    MCylinder cylinder(900, 400, 60, CString("C"));
    const MLabel text("h", MPoint(0, 0), 0x44);
    // With true as the second argument the label goes on the right side, child 3, and no separate
    // height line is needed.
    MLabel* height = cylinder.labelHeight(text, true, 20, 40);
    ASSERT_NE(height, nullptr);
    EXPECT_STREQ(height->name().text(), "C Height Label");
    EXPECT_TRUE(segmentAt(cylinder, 3)->containsElement(height));

    MCone cone(900, 400, 60, CString("K"));
    EXPECT_TRUE(segmentAt(cone, 1)->containsElement(cone.labelSlantHeight(text)));

    MLineSegment* altitude = cone.addAltitude(true, 1, CString());
    ASSERT_NE(altitude, nullptr);
    EXPECT_STREQ(altitude->baseSegment()->name().text(), "K Altitude");
    // The altitude starts at the apex, read here from the end of the left side, and runs down to
    // the projected base centre, which is not the origin.
    expectPoint(altitude->startPoint(), 0, segmentAt(cone, 1)->endPoint().y, 1e-9);
    expectPoint(altitude->endPoint(), cone.baseCenter().x, cone.baseCenter().y, 1e-9);
    EXPECT_EQ(altitude->style().colorRef(), 0xFF);
    MGeometryElement* bracket = cone.findElement(CString("K Altitude Bracket"), false);
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(cone.elementAt(cone.count() - 1), bracket);

    MCone plain(900, 400, 60, CString("P"));
    plain.addAltitude(false, 1, CString("A"));
    // Three parts and the altitude make 4, so passing false adds no bracket.
    EXPECT_EQ(plain.count(), 4);
    // A default cone has no faces to measure, so there is nothing to add and the result is null.
    EXPECT_EQ(MCone().addAltitude(true, 1, CString()), nullptr);
}

TEST(RoundSolidsTest, GeneratorRejectionTests)
{
    // With r cos a as half the base's drawn height, {900, 400, 60} leaves the far end of the base
    // at 200 and the near end of the top at 700. For {60, 300, 85} the two are about 26 and 34;
    // they do not quite meet, yet so narrow a gap already counts as too flat.
    struct Case
    {
        double height, radius, angle;
        bool tooFlat;
    } cylinders[] = {
        {900, 400, 60, false},
        // Far end of the base (about r cos a up) and near end of the top (h - r cos a) meet.
        {400, 400, 60, true},
        {60, 300, 85, true},
        {300, 100, 30, false},
    };
    for (const Case& c : cylinders) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.angle));
        EXPECT_EQ(MCylinder(c.height, c.radius, c.angle, CString()).isTooFlat(), c.tooFlat);
    }
    // Compares the apex height, about h sin a before perspective, with half the base's height, r
    // cos a. For {900, 400, 60} that is 779 against 200, outside; for {900, 400, 5} it is 78
    // against 398, inside; for {200, 800, 70} 188 against 274, inside.
    struct ConeCase
    {
        double height, radius, angle;
        bool apexInBox;
    } cones[] = {
        {900, 400, 60, false},
        {900, 400, 5, true},
        {200, 800, 70, true},
        {2000, 300, 40, false},
    };
    for (const ConeCase& c : cones) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.angle));
        EXPECT_EQ(MCone(c.height, c.radius, c.angle, CString()).isApexInBaseBox(), c.apexInBox);
    }
    EXPECT_FALSE(MCylinder().isTooFlat());
    EXPECT_FALSE(MCone().isApexInBaseBox());
}

// Copies through clone, math-list style shape copies and the saved form keep class and values.
TEST(RoundSolidsTest, CopiesKeepClassAndValues)
{
    MSphere sphere(500, 62, CString("S"));
    // The additions are made before copying, so the copies must also carry children beyond those
    // the constructors build.
    sphere.labelRadius(MLabel("r", MPoint(0, 0), 0x44));
    MCylinder cylinder(900, 400, 63, CString("C"));
    cylinder.labelDiameter(MLabel("d", MPoint(0, 0), 0x44));
    MCone cone(800, 300, 64, CString("K"));
    cone.addAltitude(true, 1, CString());

    // Equal stored bytes cover values, styles and nested children that the names alone would not
    // show. The const_casts are there because storeTagged takes a non-const reference. A failed
    // ASSERT leaves only this lambda, so the loop goes on to the next copy.
    auto check = [](const CObject* copy, const MShape& original) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->runtimeClass(), original.runtimeClass());
        const auto* shape = dynamic_cast<const MShape*>(copy);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(childNames(*shape), childNames(original));
        EXPECT_EQ(hexOf(storeTagged(const_cast<MShape&>(*shape))),
                  hexOf(storeTagged(const_cast<MShape&>(original))));
    };
    MShape holder("holder");
    // The casts hide the derived class from addCopy. A copy made from the static type would be a
    // plain MShape and fail the class check; appendCopies below then repeats the test on copies of
    // copies.
    holder.addCopy(static_cast<const MShape&>(sphere));
    holder.addCopy(static_cast<const MShape&>(cylinder));
    holder.addCopy(static_cast<const MShape&>(cone));
    MShape listCopy("list");
    listCopy.appendCopies(holder);
    const MShape* originals[] = {&sphere, &cylinder, &cone};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<MShape> cloned(originals[i]->clone());
        check(cloned.get(), *originals[i]);
        check(listCopy.elementAt(i), *originals[i]);
        std::unique_ptr<CObject> loaded =
            loadTagged(storeTagged(const_cast<MShape&>(*originals[i])));
        check(loaded.get(), *originals[i]);
    }
    std::unique_ptr<CObject> loaded = loadTagged(storeTagged(cylinder));
    auto* c = dynamic_cast<MCylinder*>(loaded.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->height(), 900);
    EXPECT_EQ(c->radius(), 400);
    EXPECT_EQ(c->viewAngle(), 63);
    // The stored values stay as constructed when the drawing moves.
    c->scale(2);
    // Only the drawing doubles; radius() still reports the 400 given to the constructor, so it
    // must not be used to measure a scaled solid.
    EXPECT_EQ(c->radius(), 400);
    MCone coneCopy(cone);
    EXPECT_EQ(coneCopy.height(), 800);
    EXPECT_EQ(coneCopy.viewAngle(), 64);
    MSphere assigned;
    assigned = sphere;
    EXPECT_EQ(assigned.radius(), 500);
    EXPECT_EQ(assigned.viewAngle(), 62);
}

TEST(RoundSolidsTest, DamagedAndFutureStreamsThrow)
{
    MCone cone(800, 300, 64, CString("K"));
    cone.labelRadius(MLabel("r", MPoint(0, 0), 0x44));
    const QByteArray whole = storeTagged(cone);
    // Each proper prefix is tried, from the empty one to the one lacking a single byte, so a
    // loader must notice the end of data at any field.
    for (int cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(loadTagged(whole.left(cut)), MArchiveException);
    }
    // Version field: the three doubles follow it at the very end.
    QByteArray future = whole;
    // Counting back from the end, three doubles of 8 bytes and the 4-byte version put the version
    // 28 bytes before the end. Writing 2 into its first, lowest byte is enough. A field added to
    // the cone's stored form would move this position.
    const int versionAt = whole.size() - 3 * 8 - 4;
    future[versionAt] = 2;
    EXPECT_THROW(loadTagged(future), MLoadingFutureVersionException);

    MSphere sphere(500, 62, CString("S"));
    QByteArray sphereBytes = storeTagged(sphere);
    // A sphere stores two doubles after its version instead of three, so its version starts 20
    // bytes before the end.
    sphereBytes[sphereBytes.size() - 2 * 8 - 4] = 2;
    EXPECT_THROW(loadTagged(sphereBytes), MLoadingFutureVersionException);

    // Loading into an object that already has children replaces them.
    MCylinder target(100, 50, 70, CString("old"));
    MCylinder source(900, 400, 63, CString("C"));
    loadInto(target, storedBytes([&](CArchive& ar) { source.serialize(ar); }));
    EXPECT_EQ(childNames(target), childNames(source));
    EXPECT_EQ(target.height(), 900);
}
