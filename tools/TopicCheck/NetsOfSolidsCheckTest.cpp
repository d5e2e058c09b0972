/*
 * Builds solids and nets of known size and checks what NetsOfSolidsCheck reads back from the
 * shapes: kinds, label proportions, label roles and base sides. Most tests set a right drawing
 * beside one with its labels or sizes exchanged, so a check that accepted everything would fail
 * here too. Where labels carry numbers, 100 drawn units stand for one labelled unit.
 */
#include "NetsOfSolidsCheck.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MShape.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MLabel measure(const char* shown)
{
    return MLabel(MMathObject(CString(shown)), MPoint(0, 0), MLabel::Centred);
}

// Passed to makeNet where a test gives no measure, so the numbers on the net are just those under
// test.
const MLabel kBlank(MPoint(0, 0), MLabel::Centred);

} // namespace

// The faces of each solid's own net name it; the drawn solid names its family.
TEST(NetsOfSolidsCheck, NetsAndSolidsReadAsTheirKinds)
{
    // Fixes the thread's random sequence, so anything drawn from it repeats from run to run.
    threadSrand(3);
    const MTriangularPrismEx prism(300, 400, 500, 600, CString());
    const MRectangularPrismEx cube(500, 500, 500, CString());
    const MRectangularPrismEx box(300, 500, 700, CString());
    const MTriangularPyramidEx tetra(500, 500, 500, 600, CString());
    const MRectangularPyramidEx squarePyramid(400, 400, 600, CString());
    const MPolygonPyramidEx hexPyramid(6, 300, 600, CString());
    const MCylinder cylinder(600, 200, 0, CString());
    const MCone cone(600, 200, 0, CString());
    const struct
    {
        // Borrowed from the locals above, while the net beside it is owned by its row.
        const MShape* solid;
        std::unique_ptr<MShape> net;
        // A net tells squares from rectangles where a drawn solid does not: the cube's net reads 2
        // and the square pyramid's 8, but their solids read as the families 3 and 9.
        int netKind;
        int solidKind;
    } cases[] = {
        {&prism,
         std::unique_ptr<MShape>(prism.makeNet(kBlank, kBlank, kBlank, kBlank, kBlank, 0, nullptr)),
         1, 1},
        {&cube, std::unique_ptr<MShape>(cube.makeNet(kBlank, kBlank, kBlank, 1, nullptr)), 2, 3},
        {&box, std::unique_ptr<MShape>(box.makeNet(kBlank, kBlank, kBlank, 0, nullptr)), 3, 3},
        {&tetra,
         std::unique_ptr<MShape>(
             tetra.makeNet(kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, 0, nullptr)),
         7, 7},
        {&squarePyramid,
         std::unique_ptr<MShape>(squarePyramid.makeNet(kBlank, kBlank, kBlank, kBlank, 0, nullptr)),
         8, 9},
        {&hexPyramid,
         std::unique_ptr<MShape>(hexPyramid.makeNet(kBlank, kBlank, kBlank, 1, nullptr)), 11, 11},
        {&cylinder, std::unique_ptr<MShape>(cylinder.makeNet(kBlank, kBlank, kBlank, 0, nullptr)),
         12, 12},
        {&cone, std::unique_ptr<MShape>(cone.makeNet(kBlank, kBlank, kBlank, 0, nullptr)), 13, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.netKind);
        // Stops the test before a missing net is dereferenced below.
        ASSERT_NE(nullptr, c.net);
        EXPECT_EQ(c.netKind, NetsOfSolidsCheck::netKind(*c.net));
        EXPECT_EQ(c.solidKind, NetsOfSolidsCheck::solidKind(*c.solid));
    }
    // A net with a face missing folds into nothing.
    std::unique_ptr<MShape> broken(box.makeNet(kBlank, kBlank, kBlank, 0, nullptr));
    // The element taken out no longer belongs to the net, so it is deleted here. Kind 0 is the
    // reading for a shape that is no known net.
    delete broken->takeElementAt(0);
    EXPECT_EQ(0, NetsOfSolidsCheck::netKind(*broken));
}

// A box 3 by 5 by 7 drawn 100 units per unit: the right labels agree with the lengths, the same
// labels exchanged do not.
TEST(NetsOfSolidsCheck, LabelsMustMatchTheLinesTheyStandOn)
{
    threadSrand(4);
    const MRectangularPrismEx box(300, 500, 700, CString());
    std::unique_ptr<MShape> right(
        box.makeNet(measure("3"), measure("5"), measure("7"), 0, nullptr));
    std::unique_ptr<MShape> exchanged(
        box.makeNet(measure("5"), measure("3"), measure("7"), 0, nullptr));
    // An empty string means no fault: 3/300, 5/500 and 7/700 all give 0.01 per drawn unit. The
    // exchanged labels give 5/300 and 3/500, which no single scale explains.
    EXPECT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*right));
    EXPECT_NE(QString(), NetsOfSolidsCheck::proportionFault(*exchanged));
    EXPECT_EQ((std::vector<double>{3, 5, 7}), NetsOfSolidsCheck::labelValues(*right));
    // Scaling the drawing keeps the proportions.
    right->scale(0.37);
    // The edges now measure 111, 185 and 259 units, so the check may compare only ratios and must
    // not count on 100 units per labelled unit.
    EXPECT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*right));

    // The cone's slant height is the sector's radius: sqrt(4^2 + 3^2) = 5 for height 4, radius 3.
    const MCone cone(400, 300, 0, CString());
    std::unique_ptr<MShape> coneNet(cone.makeNet(measure("3"), kBlank, measure("5"), 0, nullptr));
    // A 6 on the sector's radius of 500 units gives 0.012 per unit, against 0.01 from the 3 on the
    // base radius of 300.
    std::unique_ptr<MShape> wrongCone(cone.makeNet(measure("3"), kBlank, measure("6"), 0, nullptr));
    EXPECT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*coneNet));
    EXPECT_NE(QString(), NetsOfSolidsCheck::proportionFault(*wrongCone));
}

// A pyramid drawn and its net agree on which label is the slant height, which the apothem and
// which base edge the slant height stands on; exchanging labels shows.
TEST(NetsOfSolidsCheck, SlantHeightsApothemsAndTheirEdgesAreToldApart)
{
    threadSrand(5);
    using Roles = NetsOfSolidsCheck::Roles;
    // The solid's geometry stays the same and only its labels vary. With edge 300 and height 600
    // the apothem is 300 * sqrt(3) / 2, about 260, and the slant height sqrt(600^2 + 260^2), about
    // 654, hence the labels 2.6 and 6.5.
    const auto hexagonal = [](const char* edge, const char* slant, const char* apothem) {
        auto solid = std::make_unique<MPolygonPyramidEx>(6, 300, 600, CString());
        solid->labelBaseEdge(measure(edge));
        solid->addSlantHeight(measure(slant));
        solid->addApothem(measure(apothem));
        return solid;
    };
    const auto right = hexagonal("3", "6.5", "2.6");
    const auto exchanged = hexagonal("3", "2.6", "6.5");
    // makeNet takes the apothem before the slant height, the reverse of the lambda's order.
    std::unique_ptr<MShape> hexNet(
        right->makeNet(measure("3"), measure("2.6"), measure("6.5"), 0, nullptr));
    // The roles are read for a given kind; 11 is what the first test expects of a hexagonal
    // pyramid.
    const Roles hexRoles = NetsOfSolidsCheck::netRoles(*hexNet, 11);
    EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::solidRoles(*right, 11), hexRoles));
    EXPECT_FALSE(
        NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::solidRoles(*exchanged, 11), hexRoles));

    // The slant height of a rectangular pyramid belongs to the faces on one pair of edges.
    const auto rectangular = [](const char* a, const char* b) {
        // For a base of 4 by 6 and height 5, the slant height on an edge of 6 is sqrt(5^2 + 2^2),
        // about 5.4; on an edge of 4 it would be sqrt(5^2 + 3^2), about 5.8.
        auto solid = std::make_unique<MRectangularPyramidEx>(400, 600, 500, CString());
        solid->labelSideA(measure(a), false);
        solid->labelSideB(measure(b), false);
        solid->addSlantHeight(measure("5.4"));
        return solid;
    };
    const auto box = rectangular("4", "6");
    std::unique_ptr<MShape> boxNet(
        box->makeNet(measure("4"), measure("6"), kBlank, measure("5.4"), 0, nullptr));
    const Roles boxRoles = NetsOfSolidsCheck::netRoles(*boxNet, 9);
    EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::solidRoles(*box, 9), boxRoles));
    // The same three numbers appear, but 5.4 now goes with the edge of the other length, so
    // comparing the bare values would not tell the two apart.
    EXPECT_FALSE(NetsOfSolidsCheck::sameRoles(
        NetsOfSolidsCheck::solidRoles(*rectangular("6", "4"), 9), boxRoles));

    // A cylinder 5 high with radius 4 has no net with radius 5 and height 4.
    MCylinder cylinder(500, 400, 0, CString());
    cylinder.labelRadius(measure("4"));
    cylinder.labelHeight(measure("5"), true, 0.0, 40);
    const Roles drawn = NetsOfSolidsCheck::solidRoles(cylinder, 12);
    std::unique_ptr<MShape> own(cylinder.makeNet(measure("4"), kBlank, measure("5"), 0, nullptr));
    const MCylinder other(400, 500, 0, CString());
    // This net's labels fit its own lines, so its proportions hold; only the comparison with the
    // drawn solid shows that radius and height have changed places.
    std::unique_ptr<MShape> swapped(other.makeNet(measure("5"), kBlank, measure("4"), 0, nullptr));
    EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::netRoles(*own, 12), drawn));
    EXPECT_FALSE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::netRoles(*swapped, 12), drawn));
}

// The triangles of a prism's net give its base's sides; the solid must label the same three.
TEST(NetsOfSolidsCheck, TriangularPrismBaseSidesComeFromTheNet)
{
    threadSrand(6);
    const auto prism = [](const char* a, const char* b, const char* c) {
        auto solid = std::make_unique<MTriangularPrismEx>(300, 400, 300, 600, CString());
        solid->labelSide(1, measure(a));
        solid->labelSide(2, measure(b));
        solid->labelSide(3, measure(c));
        solid->labelHeight(measure("6"));
        return solid;
    };
    const auto right = prism("3", "4", "3");
    std::unique_ptr<MShape> net(
        right->makeNet(measure("3"), measure("4"), measure("3"), measure("6"), kBlank, 0, nullptr));
    // The lengths come back in ascending order and in the labels' units: sides drawn 300, 400 and
    // 300 give 3, 3, 4.
    const std::vector<double> sides = NetsOfSolidsCheck::triangleSides(*net);
    ASSERT_EQ(3u, sides.size());
    // These values are measured from the drawing and need a tolerance, while the label values
    // below are compared exactly.
    EXPECT_NEAR(3, sides[0], 0.05);
    EXPECT_NEAR(3, sides[1], 0.05);
    EXPECT_NEAR(4, sides[2], 0.05);
    EXPECT_EQ((std::vector<double>{3, 3, 4}), NetsOfSolidsCheck::baseEdgeLabels(*right, 1));
    // Labels are sorted too and repeats are kept, so 4, 3, 4 becomes 3, 4, 4 and differs from the
    // net's 3, 3, 4 although both hold just threes and fours.
    EXPECT_EQ((std::vector<double>{3, 4, 4}),
              NetsOfSolidsCheck::baseEdgeLabels(*prism("4", "3", "4"), 1));
}

// Kinds from a net and from a drawn solid can be compared once both are reduced to a family: 2
// joins 3 and 8 joins 9, while 1 and 13 stay themselves.
TEST(NetsOfSolidsCheck, FamiliesJoinSquaresAndRectangles)
{
    EXPECT_EQ(3, NetsOfSolidsCheck::family(2));
    EXPECT_EQ(9, NetsOfSolidsCheck::family(8));
    EXPECT_EQ(1, NetsOfSolidsCheck::family(1));
    EXPECT_EQ(13, NetsOfSolidsCheck::family(13));
}
