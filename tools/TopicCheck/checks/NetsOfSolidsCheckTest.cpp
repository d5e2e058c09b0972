#include "NetsOfSolidsCheck.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNetsOfSolidsGenerator.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MShape.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "RandomNumbers.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>

namespace {

MLabel measure(const char* shown)
{
    return MLabel(MMathObject(CString(shown)), MPoint(0, 0), MLabel::Centred);
}

const MLabel kBlank(MPoint(0, 0), MLabel::Centred);

// The prompts of complexities 2 (a solid shown, its net sketched) and 3 (a net shown).
const char* const kSketchTheNet = "Sketch the net of each solid.  Label the same measurements: ";
const char* const kSketchTheSolid = "Sketch the solid.  Label the same measurements: ";

MMathList figureList(const MShape& figure)
{
    return MMathList(MMathObject(figure));
}

// A question as the topic writes it: the prompt and one figure as the statement.
std::unique_ptr<MExpQuestion> questionShowing(const char* prompt, const MShape& figure)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setPrompt(prompt);
    question->setStatement(figureList(figure));
    return question;
}

// A triangular prism drawn 50 units per unit with its base sides and length labelled.
std::unique_ptr<MTriangularPrismEx> labelledPrism(double a, double b, double c, double h)
{
    auto prism = std::make_unique<MTriangularPrismEx>(50 * a, 50 * b, 50 * c, 50 * h, CString());
    const auto text = [](double v) { return measure(QByteArray::number(v).constData()); };
    prism->labelSide(1, text(a));
    prism->labelSide(2, text(b));
    prism->labelSide(3, text(c));
    prism->labelHeight(text(h));
    return prism;
}

std::unique_ptr<MShape> labelledNet(const MTriangularPrismEx& prism, double a, double b, double c,
                                    double h)
{
    const auto text = [](double v) { return measure(QByteArray::number(v).constData()); };
    return std::unique_ptr<MShape>(
        prism.makeNet(text(a), text(b), text(c), text(h), kBlank, 0, nullptr));
}

} // namespace

// The faces of each solid's own net name it; the drawn solid names its family.
TEST(NetsOfSolidsCheck, NetsAndSolidsReadAsTheirKinds)
{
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
        const MShape* solid;
        std::unique_ptr<MShape> net;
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
        ASSERT_NE(nullptr, c.net);
        EXPECT_EQ(c.netKind, NetsOfSolidsCheck::netKind(*c.net));
        EXPECT_EQ(c.solidKind, NetsOfSolidsCheck::solidKind(*c.solid));
    }
    // A net with a face missing folds into nothing.
    std::unique_ptr<MShape> broken(box.makeNet(kBlank, kBlank, kBlank, 0, nullptr));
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
    EXPECT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*right));
    EXPECT_NE(QString(), NetsOfSolidsCheck::proportionFault(*exchanged));
    EXPECT_EQ((std::vector<double>{3, 5, 7}), NetsOfSolidsCheck::labelValues(*right));
    // Scaling the drawing keeps the proportions.
    right->scale(0.37);
    EXPECT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*right));

    // The cone's slant height is the sector's radius: sqrt(4^2 + 3^2) = 5 for height 4, radius 3.
    const MCone cone(400, 300, 0, CString());
    std::unique_ptr<MShape> coneNet(cone.makeNet(measure("3"), kBlank, measure("5"), 0, nullptr));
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
    const auto hexagonal = [](const char* edge, const char* slant, const char* apothem) {
        auto solid = std::make_unique<MPolygonPyramidEx>(6, 300, 600, CString());
        solid->labelBaseEdge(measure(edge));
        solid->addSlantHeight(measure(slant));
        solid->addApothem(measure(apothem));
        return solid;
    };
    const auto right = hexagonal("3", "6.5", "2.6");
    const auto exchanged = hexagonal("3", "2.6", "6.5");
    std::unique_ptr<MShape> hexNet(
        right->makeNet(measure("3"), measure("2.6"), measure("6.5"), 0, nullptr));
    const Roles hexRoles = NetsOfSolidsCheck::netRoles(*hexNet, 11);
    EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::solidRoles(*right, 11), hexRoles));
    EXPECT_FALSE(
        NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::solidRoles(*exchanged, 11), hexRoles));

    // The slant height of a rectangular pyramid belongs to the faces on one pair of edges.
    const auto rectangular = [](const char* a, const char* b) {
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
    EXPECT_FALSE(NetsOfSolidsCheck::sameRoles(
        NetsOfSolidsCheck::solidRoles(*rectangular("6", "4"), 9), boxRoles));

    // A cylinder 5 high with radius 4 has no net with radius 5 and height 4.
    MCylinder cylinder(500, 400, 0, CString());
    cylinder.labelRadius(measure("4"));
    cylinder.labelHeight(measure("5"), true, 0.0, MLabel::ModeAlong);
    const Roles drawn = NetsOfSolidsCheck::solidRoles(cylinder, 12);
    std::unique_ptr<MShape> own(cylinder.makeNet(measure("4"), kBlank, measure("5"), 0, nullptr));
    const MCylinder other(400, 500, 0, CString());
    std::unique_ptr<MShape> swapped(other.makeNet(measure("5"), kBlank, measure("4"), 0, nullptr));
    EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::netRoles(*own, 12), drawn));
    EXPECT_FALSE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::netRoles(*swapped, 12), drawn));
}

// On a pyramid of base 10 by 39 and height 13 the slant height 13.9 is short beside the base:
// the right angle marked at its foot comes nearer the label's leader than the slant line does,
// and is still no measure of its own.
TEST(NetsOfSolidsCheck, ShortSlantHeightKeepsItsLabelPastTheRightAngleMark)
{
    const double unit = 1000.0 / 39;
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        MRectangularPyramidEx solid(10 * unit, 39 * unit, 13 * unit, CString());
        solid.labelSideA(measure("10"), false);
        solid.labelSideB(measure("39"), false);
        solid.addSlantHeight(measure("13.9"));
        const NetsOfSolidsCheck::Roles roles = NetsOfSolidsCheck::solidRoles(solid, 9);
        const auto slant =
            std::find_if(roles.begin(), roles.end(), [](const auto& r) { return r.value == 13.9; });
        ASSERT_NE(roles.end(), slant);
        EXPECT_EQ(16, slant->role);
        EXPECT_EQ(39, slant->footEdge);
        std::unique_ptr<MShape> net(
            solid.makeNet(measure("10"), measure("39"), kBlank, measure("13.9"), 0, nullptr));
        EXPECT_TRUE(NetsOfSolidsCheck::sameRoles(NetsOfSolidsCheck::netRoles(*net, 9), roles));
    }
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
    const std::vector<double> sides = NetsOfSolidsCheck::triangleSides(*net);
    ASSERT_EQ(3u, sides.size());
    EXPECT_NEAR(3, sides[0], 0.05);
    EXPECT_NEAR(3, sides[1], 0.05);
    EXPECT_NEAR(4, sides[2], 0.05);
    EXPECT_EQ((std::vector<double>{3, 3, 4}), NetsOfSolidsCheck::baseEdgeLabels(*right, 1));
    EXPECT_EQ((std::vector<double>{3, 4, 4}),
              NetsOfSolidsCheck::baseEdgeLabels(*prism("4", "3", "4"), 1));
}

TEST(NetsOfSolidsCheck, FamiliesJoinSquaresAndRectangles)
{
    EXPECT_EQ(3, NetsOfSolidsCheck::family(2));
    EXPECT_EQ(9, NetsOfSolidsCheck::family(8));
    EXPECT_EQ(1, NetsOfSolidsCheck::family(1));
    EXPECT_EQ(13, NetsOfSolidsCheck::family(13));
}

// An isosceles base of sides 12, 19, 12 and one of 19, 12, 19 carry the same three numbers on
// the same kinds of line: only the net's triangle, measured by the scale of its labelled lines,
// tells the prisms apart, whichever of the two figures the question shows.
TEST(NetsOfSolidsCheck, IsoscelesPrismBasesAreToldApartByTheNetTriangle)
{
    threadSrand(7);
    MNetsOfSolidsGenerator set;
    const auto own = labelledPrism(12, 19, 12, 30);
    const auto other = labelledPrism(19, 12, 19, 30);
    const std::unique_ptr<MShape> ownNet = labelledNet(*own, 12, 19, 12, 30);
    const std::unique_ptr<MShape> otherNet = labelledNet(*other, 19, 12, 19, 30);
    ASSERT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*otherNet));
    const struct
    {
        const char* prompt;
        const MShape* shown;
        const MShape* right;
        const MShape* wrong;
    } cases[] = {
        {kSketchTheNet, own.get(), ownNet.get(), otherNet.get()},
        {kSketchTheSolid, ownNet.get(), own.get(), other.get()},
        {kSketchTheNet, other.get(), otherNet.get(), ownNet.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        const auto question = questionShowing(c.prompt, *c.shown);
        NetsOfSolidsCheck check;
        QString fault;
        ASSERT_TRUE(check.read(*question, set, fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(figureList(*c.right)));
        EXPECT_FALSE(check.isRight(figureList(*c.wrong)));
    }
}

// A cone of radius 5 and slant height 10 rolls out into a half disc whose radius is as long as
// the base's diameter: the slant height is the line that ends at the sector's centre, so the net
// with the diameter 10 and the slant height 10 shows both, and one with only the diameter lacks
// the slant height.
TEST(NetsOfSolidsCheck, ConeSlantHeightEndsAtTheSectorCentre)
{
    threadSrand(8);
    MNetsOfSolidsGenerator set;
    MCone cone(50 * std::sqrt(75.0), 250, 0, CString());
    cone.labelDiameter(measure("10"));
    cone.labelSlantHeight(measure("10"));
    const std::unique_ptr<MShape> right(
        cone.makeNet(kBlank, measure("10"), measure("10"), 0, nullptr));
    const std::unique_ptr<MShape> diameterOnly(
        cone.makeNet(kBlank, measure("10"), kBlank, 0, nullptr));
    ASSERT_EQ(QString(), NetsOfSolidsCheck::proportionFault(*right));
    const auto question = questionShowing(kSketchTheNet, cone);
    NetsOfSolidsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(*question, set, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(figureList(*right)));
    EXPECT_FALSE(check.isRight(figureList(*diameterOnly)));
}
