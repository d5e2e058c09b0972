// Nets of cylinders and cones, checked geometrically: faces found by class in the net, their
// areas recomputed from the drawn geometry against the surface area from the solid's own
// measurements, faces that touch but do not overlap, the placement of each mode, the labels
// and the unlabelled copy, and the modes that make no net.
#include "PrimitivesTestSupport.h"

#include "CPtrList.h"
#include "MArc.h"
#include "MCircle.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MRectangle.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace PrimitivesTesting;

namespace {

struct Faces
{
    MRectangle* rectangle = nullptr;
    MArc* sector = nullptr;
    std::vector<MCircle*> circles;
};

Faces facesOf(const MShape& net)
{
    Faces faces;
    for (int i = 0; i < net.count(); ++i) {
        MGeometryElement* e = net.elementAt(i);
        if (auto* r = dynamic_cast<MRectangle*>(e))
            faces.rectangle = r;
        else if (auto* a = dynamic_cast<MArc*>(e))
            faces.sector = a;
        else if (auto* c = dynamic_cast<MCircle*>(e))
            faces.circles.push_back(c);
    }
    return faces;
}

double shoelace(const MPolygon& p)
{
    double twice = 0;
    for (int i = 1; i <= p.sideCount(); ++i) {
        const MPoint a = p.vertex(i);
        const MPoint b = p.vertex(i % p.sideCount() + 1);
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Distance from p to the segment ab.
double distanceToSegment(MPoint p, MPoint a, MPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool insideConvex(const MPolygon& p, MPoint q)
{
    int sign = 0;
    for (int i = 1; i <= p.sideCount(); ++i) {
        const MPoint a = p.vertex(i);
        const MPoint b = p.vertex(i % p.sideCount() + 1);
        const double cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        const int s = cross > 1e-9 ? 1 : cross < -1e-9 ? -1 : 0;
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    return true;
}

// A circle and a convex polygon overlap in area only when the centre is inside or nearer to
// the outline than the radius.
void expectCircleOutsidePolygon(const MCircle& c, const MPolygon& p)
{
    EXPECT_FALSE(insideConvex(p, c.center()));
    double nearest = 1e300;
    for (int i = 1; i <= p.sideCount(); ++i)
        nearest = std::min(
            nearest, distanceToSegment(c.center(), p.vertex(i), p.vertex(i % p.sideCount() + 1)));
    EXPECT_GE(nearest, c.radius() - 1e-6);
}

int labelCount(const MShape& shape)
{
    CPtrList labels;
    shape.collectLabels(labels);
    return labels.count();
}

int segmentsIn(const MCircle& c)
{
    int n = 0;
    for (int i = 0; i < c.count(); ++i)
        n += dynamic_cast<MLineSegment*>(c.elementAt(i)) != nullptr;
    return n;
}

const MLabel kRadius("r", MPoint(0, 0), 0x44);
const MLabel kDiameter("d", MPoint(0, 0), 0x44);
const MLabel kLength("h", MPoint(0, 0), 0x44);
const MLabel kEmpty(MPoint(0, 0), 0x44);

} // namespace

TEST(RoundSolidNetsTest, CylinderNetAreasAndPlacement)
{
    struct Case
    {
        double h, r;
        int mode;
    } cases[] = {{900, 300, 0}, {250, 700, 0}, {1200, 150, 1}, {400, 400, 1}};
    threadSrand(41);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.r) + " mode " +
                     std::to_string(c.mode));
        MCylinder cylinder(c.h, c.r, 60, CString("C"));
        std::unique_ptr<MShape> net(cylinder.makeNet(kRadius, kDiameter, kLength, c.mode, nullptr));
        ASSERT_NE(net, nullptr);
        EXPECT_TRUE(net->name().isEmpty());
        const Faces faces = facesOf(*net);
        ASSERT_NE(faces.rectangle, nullptr);
        ASSERT_EQ(faces.circles.size(), 2u);

        // Surface area from the measurements: 2 pi r^2 + 2 pi r h.
        const double expected = 2 * M_PI * c.r * c.r + 2 * M_PI * c.r * c.h;
        const double drawn = shoelace(*faces.rectangle) +
                             M_PI * faces.circles[0]->radius() * faces.circles[0]->radius() +
                             M_PI * faces.circles[1]->radius() * faces.circles[1]->radius();
        EXPECT_NEAR(drawn, expected, 1e-6);

        // Turned by 90 degrees: the long side 2 pi r runs along x, the short side h along y.
        const MRectangle& rect = *faces.rectangle;
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (int i = 1; i <= 4; ++i) {
            minX = std::min(minX, rect.vertex(i).x);
            maxX = std::max(maxX, rect.vertex(i).x);
            minY = std::min(minY, rect.vertex(i).y);
            maxY = std::max(maxY, rect.vertex(i).y);
        }
        EXPECT_NEAR(maxX - minX, 2 * M_PI * c.r, 1e-6);
        EXPECT_NEAR(maxY - minY, c.h, 1e-6);

        // Each circle touches one long edge from outside, along the edge's extent.
        for (const MCircle* circle : faces.circles) {
            expectCircleOutsidePolygon(*circle, rect);
            const MPoint o = circle->center();
            const double gap = std::min(std::fabs(o.y - minY), std::fabs(o.y - maxY));
            EXPECT_NEAR(gap, c.r, 1e-6);
            EXPECT_GE(o.x, minX - 1e-6);
            EXPECT_LE(o.x, maxX + 1e-6);
        }
        const MPoint a = faces.circles[0]->center();
        const MPoint b = faces.circles[1]->center();
        EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 2 * c.r - 1e-6);
        EXPECT_LT((a.y - minY - c.r) * (b.y - minY - c.r), 0); // opposite sides
        if (c.mode == 0) {
            // The same place along the long side, a quarter of the way (after the turn the
            // long side runs from x = 0 down to x = -2 pi r).
            EXPECT_NEAR(a.x, b.x, 1e-6);
            EXPECT_NEAR(a.x, -2 * M_PI * c.r * 0.25, 1e-6);
        }
    }
}

TEST(RoundSolidNetsTest, ConeNetAreasAndPlacement)
{
    struct Case
    {
        double h, r;
        int mode;
        bool major;
    } cases[] = {
        {400, 300, 0, true},   // s = 500, theta = 216
        {3, 4, 0, true},       // s = 5, theta = 288
        {1200, 500, 0, false}, // s = 1300, theta = 138.5
        {1200, 500, 1, false}, {400, 300, 1, true},
    };
    threadSrand(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.r) + " mode " +
                     std::to_string(c.mode));
        MCone cone(c.h, c.r, 60, CString("K"));
        std::unique_ptr<MShape> net(cone.makeNet(kRadius, kDiameter, kLength, c.mode, nullptr));
        ASSERT_NE(net, nullptr);
        const Faces faces = facesOf(*net);
        ASSERT_NE(faces.sector, nullptr);
        ASSERT_EQ(faces.circles.size(), 1u);
        const MSimpleArc& arc = *faces.sector->baseArc();
        const double s = std::sqrt(c.h * c.h + c.r * c.r);
        EXPECT_NEAR(arc.radius(), s, 1e-9);

        // Sweep of the drawn arc from its stored angles.
        double sweep = std::fmod(arc.endAngle() - arc.startAngle() + 720, 360);
        EXPECT_EQ(sweep > 180, c.major);
        const double sector = 0.5 * s * s * sweep * M_PI / 180;
        const double circle = M_PI * faces.circles[0]->radius() * faces.circles[0]->radius();
        EXPECT_NEAR(sector + circle, M_PI * c.r * c.r + M_PI * c.r * s, 1e-6);
        // The arc passes through (0, 0) and has the base's circumference as its length.
        EXPECT_NEAR(s * sweep * M_PI / 180, 2 * M_PI * c.r, 1e-6);

        // The circle touches the arc from outside: its centre is s + r from the sector's.
        const MPoint o = faces.circles[0]->center();
        const MPoint apex = arc.center();
        EXPECT_NEAR(std::hypot(o.x - apex.x, o.y - apex.y), s + c.r, 1e-6);
        // Where it touches: a whole number of degrees from the arc's middle, within the arc.
        const double offset = std::atan2(o.y - apex.y, o.x - apex.x) * 180 / M_PI;
        const double fromMiddle = std::remainder(offset - 180, 360);
        EXPECT_NEAR(fromMiddle, std::round(fromMiddle), 1e-6);
        EXPECT_LE(std::fabs(fromMiddle), sweep / 2 + 1e-9);
        if (c.mode == 0) {
            expectPoint(o, -c.r, 0, 1e-6);
        }
    }
}

TEST(RoundSolidNetsTest, ConeNetInModeOneNeverLeavesTheArc)
{
    threadSrand(77);
    MCone cone(1800, 200, 60, CString("K")); // theta about 39.6 degrees
    const double s = std::sqrt(1800.0 * 1800 + 200 * 200);
    const int spread = int(std::floor(200 * 360 / s / 2));
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MShape> net(cone.makeNet(kEmpty, kEmpty, kEmpty, 1, nullptr));
        const MPoint o = facesOf(*net).circles[0]->center();
        const double angle = std::remainder(std::atan2(o.y, o.x - s) * 180 / M_PI - 180, 360);
        const int whole = int(std::lround(angle));
        EXPECT_NEAR(angle, whole, 1e-6);
        EXPECT_LE(std::abs(whole), spread);
        seen.push_back(whole);
    }
    EXPECT_GT(std::set<int>(seen.begin(), seen.end()).size(), 3u);
}

TEST(RoundSolidNetsTest, LabelsAndUnlabelledCopy)
{
    struct Case
    {
        const char* what;
        const MLabel& radius;
        const MLabel& diameter;
        const MLabel& length;
        int labels;
        int circleSegments;
    } cases[] = {
        {"all three", kRadius, kDiameter, kLength, 2, 1},
        {"diameter only", kEmpty, kDiameter, kLength, 2, 1},
        {"length only", kEmpty, kEmpty, kLength, 1, 0},
        {"none", kEmpty, kEmpty, kEmpty, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCylinder cylinder(900, 300, 60, CString("C"));
        MShape* plain = nullptr;
        std::unique_ptr<MShape> net(cylinder.makeNet(c.radius, c.diameter, c.length, 0, &plain));
        std::unique_ptr<MShape> plainOwner(plain);
        ASSERT_NE(net, nullptr);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(labelCount(*net), c.labels);
        EXPECT_EQ(labelCount(*plain), 0);
        const Faces faces = facesOf(*net);
        EXPECT_EQ(segmentsIn(*faces.circles[0]), c.circleSegments);
        EXPECT_EQ(segmentsIn(*faces.circles[1]), 0);
        // The copy holds the same faces at the same places.
        const Faces plainFaces = facesOf(*plain);
        ASSERT_NE(plainFaces.rectangle, nullptr);
        ASSERT_EQ(plainFaces.circles.size(), 2u);
        for (int i = 1; i <= 4; ++i) {
            expectPoint(plainFaces.rectangle->vertex(i), faces.rectangle->vertex(i).x,
                        faces.rectangle->vertex(i).y, 1e-9);
        }
        for (int i = 0; i < 2; ++i) {
            expectPoint(plainFaces.circles[i]->center(), faces.circles[i]->center().x,
                        faces.circles[i]->center().y, 1e-9);
            EXPECT_EQ(segmentsIn(*plainFaces.circles[i]), 0);
        }

        MCone cone(900, 300, 60, CString("K"));
        MShape* conePlain = nullptr;
        std::unique_ptr<MShape> coneNet(
            cone.makeNet(c.radius, c.diameter, c.length, 0, &conePlain));
        std::unique_ptr<MShape> conePlainOwner(conePlain);
        ASSERT_NE(coneNet, nullptr);
        ASSERT_NE(conePlain, nullptr);
        EXPECT_EQ(labelCount(*coneNet), c.labels);
        EXPECT_EQ(labelCount(*conePlain), 0);
        EXPECT_EQ(segmentsIn(*facesOf(*coneNet).circles[0]), c.circleSegments);
        ASSERT_NE(facesOf(*conePlain).sector, nullptr);
        EXPECT_EQ(facesOf(*conePlain).circles.size(), 1u);
    }
    // With both templates the radius is drawn: from the centre to the circle.
    MCylinder cylinder(900, 300, 60, CString("C"));
    std::unique_ptr<MShape> net(cylinder.makeNet(kRadius, kDiameter, kEmpty, 0, nullptr));
    const MCircle& circle = *facesOf(*net).circles[0];
    auto* radius = dynamic_cast<MLineSegment*>(circle.elementAt(1));
    ASSERT_NE(radius, nullptr);
    expectPoint(radius->startPoint(), circle.center().x, circle.center().y, 1e-9);
    EXPECT_NEAR(radius->length(), 300, 1e-9);
}

TEST(RoundSolidNetsTest, ModesOutsideTheRangeMakeNoNet)
{
    MCylinder cylinder(900, 300, 60, CString("C"));
    MCone cone(900, 300, 60, CString("K"));
    for (int mode : {-1, 2, 3, 100}) {
        SCOPED_TRACE(mode);
        MShape* plain = reinterpret_cast<MShape*>(0x1);
        EXPECT_EQ(cylinder.makeNet(kRadius, kDiameter, kLength, mode, &plain), nullptr);
        EXPECT_EQ(plain, reinterpret_cast<MShape*>(0x1));
        EXPECT_EQ(cone.makeNet(kRadius, kDiameter, kLength, mode, &plain), nullptr);
        EXPECT_EQ(plain, reinterpret_cast<MShape*>(0x1));
    }
    // A solid without extent (a loaded empty record) unfolds into nothing.
    EXPECT_EQ(MCylinder().makeNet(kRadius, kDiameter, kLength, 0, nullptr), nullptr);
    EXPECT_EQ(MCone().makeNet(kRadius, kDiameter, kLength, 0, nullptr), nullptr);
    // The solids are not changed by unfolding.
    const int before = cylinder.count();
    std::unique_ptr<MShape> net(cylinder.makeNet(kRadius, kDiameter, kLength, 0, nullptr));
    EXPECT_EQ(cylinder.count(), before);
}

// Whether the outline of a circle runs through a label's box: some of the box lies inside the
// circle and some outside.
bool boxMeetsCircle(const MLabel& label, const MCircle& circle)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const MPoint c = circle.center();
    const double nearX = std::max(double(minX), std::min(c.x, double(maxX)));
    const double nearY = std::max(double(minY), std::min(c.y, double(maxY)));
    double farthest = 0;
    for (double x : {double(minX), double(maxX)})
        for (double y : {double(minY), double(maxY)})
            farthest = std::max(farthest, std::hypot(x - c.x, y - c.y));
    return std::hypot(nearX - c.x, nearY - c.y) < circle.radius() && farthest > circle.radius();
}

// No label of the net crosses a straight edge, another label or a circle's outline.
void expectLabelsClearOfEdges(const MShape& net, const char* what)
{
    EXPECT_FALSE(net.crosses(0, false)) << what;
    CPtrList labels;
    net.collectLabels(labels);
    EXPECT_GT(labels.count(), 0) << what;
    for (MCircle* circle : facesOf(net).circles) {
        for (CPtrList::Position p = labels.headPosition(); p;) {
            const auto* label = static_cast<const MLabel*>(labels.next(p));
            EXPECT_FALSE(boxMeetsCircle(*label, *circle)) << what;
        }
    }
}

// Printed nets: the labels of the radius, the diameter and the height or slant height keep off
// every edge of the net, the outline of the circle they name included, at the label size the nets
// print, for circles that hold the text and circles too small for it.
TEST(RoundSolidNetsTest, LabelsKeepOffTheEdges)
{
    const auto measure = [](const char* text) {
        MMathObject content(text);
        content.setFontSize(200);
        return MLabel(content, MPoint(0, 0), MLabel::Centred);
    };
    const MLabel none(MPoint(0, 0), MLabel::Centred);
    for (double r : {150.0, 250.0, 400.0, 900.0}) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE("radius " + std::to_string(r) + ", mode " + std::to_string(mode));
            threadSrand(7);
            const MCylinder cylinder(1800, r, 65, CString("C"));
            std::unique_ptr<MShape> net(
                cylinder.makeNet(measure("2 cm"), none, measure("7 cm"), mode, nullptr));
            ASSERT_NE(net, nullptr);
            expectLabelsClearOfEdges(*net, "cylinder, radius");
            net.reset(cylinder.makeNet(none, measure("d = 4 cm"), measure("7 cm"), mode, nullptr));
            expectLabelsClearOfEdges(*net, "cylinder, diameter");

            const MCone cone(1800, r, 65, CString("K"));
            net.reset(cone.makeNet(measure("2 cm"), none, measure("13 cm"), mode, nullptr));
            ASSERT_NE(net, nullptr);
            expectLabelsClearOfEdges(*net, "cone, radius");
            net.reset(cone.makeNet(none, measure("d = 5 cm"), measure("13 cm"), mode, nullptr));
            expectLabelsClearOfEdges(*net, "cone, diameter");
        }
    }
}
