#include "SolidsCheck.h"
#include "OptionSweep.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MPrism.h"
#include "MRectangularPrism.h"
#include "MRectangularPyramid.h"
#include "MShape.h"
#include "MTerm.h"
#include "MTriangle.h"
#include "MVariable.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"
#include "SolidDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const kTenths = "Find it.  Round your answers to the nearest tenth, if necessary.";
const char* const kWholeKeepPi =
    "Find it.  Round your answers to the nearest whole, if necessary.  Leave your answers in "
    "terms of [pi] for answers that contain [pi].";

MMathList text(const QString& shown)
{
    return MMathList(MMathObject(CString(shown.toUtf8().constData())));
}

MLabel dimension(const char* shown)
{
    return MLabel(MMathObject(CString(shown)), MPoint(0, 0), MLabel::Centred);
}

// n times pi, not simplified, then the unit text: 30π " cm²".
MMathList timesPi(int n, const char* unit)
{
    MMathList list{MMathObject(MExpression(n) * MExpression(MTerm(int(SymbolPi), 1, 1)))};
    list.append(MMathObject(unit));
    return list;
}

MMathList figureOf(std::unique_ptr<MShape> shape)
{
    return MMathList(MMathObject(static_cast<const MShape&>(*shape)));
}

MMathList described(const char* sentence)
{
    MVerticalList column;
    column.addLine(text(QString::fromUtf8(sentence)));
    return MMathList(MMathObject(column));
}

// A box labelled as the topic draws it: its corners marked square, every base side labelled,
// and the height.
std::unique_ptr<MShape> box(const char* a, const char* b, const char* h)
{
    threadSrand(3);
    auto solid =
        std::make_unique<MRectangularPrism>(300, 400, 500, 20, 40, 0, CString("Box"), false);
    for (int corner = 1; corner <= 4; ++corner)
        solid->drawnBase()->addRightAngleMark(corner, 0.75, 0xFF);
    for (int side : {1, 3})
        solid->labelBaseSide(side, dimension(a), 0, 2005);
    for (int side : {2, 4})
        solid->labelBaseSide(side, dimension(b), 0, 2005);
    solid->labelHeight(dimension(h), 0.5, 0, true);
    return solid;
}

// A square pyramid with its base sides 3 and 4 labelled and the slant height to side 3 on a
// red line from the apex with a leader.
std::unique_ptr<MShape> squarePyramid(const char* side, const char* slant)
{
    threadSrand(4);
    auto solid = std::make_unique<MRectangularPyramid>(400, 400, 600, -30, 60, CString("Pyramid"));
    MPolygon* base = solid->drawnBase();
    base->labelSide(3, dimension(side), 0, MLabel::ModeAlong, false);
    base->labelSide(4, dimension(side), 0, MLabel::ModeAlong, false);
    const MPoint apex = solid->apex();
    const MPoint foot = base->side(3)->midpoint();
    solid->addElement(newMeasureLine(apex, foot, apex, foot, base->vertex(4)));
    const MPoint at(apex.x + 0.4 * (foot.x - apex.x), apex.y + 0.4 * (foot.y - apex.y));
    auto* leader = new MLineSegment(MPoint(at.x + 400, at.y + 200), at, CString("Arrow"));
    leader->addStartLabel(dimension(slant), 0, MLabel::ModeAlong, CString());
    solid->addElement(leader);
    return solid;
}

// From the point to the segment between its ends.
double distanceToSegment(const MLineSegment& segment, const MPoint& p)
{
    const MPoint a = segment.startPoint(), b = segment.endPoint();
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The square pyramid of side 4 with its slant height 5 on a red line from the apex, labelled by
// a leader that comes square to the slant line from the one side or the other and aims at the
// point at t along it, its arrow end drawn short by the given amount (as a page draws it, so
// that the head does not cover the line). Near the apex a lateral edge runs close beside the
// slant line, and the shortened tip lies nearer that edge than the line it points at.
struct AimedPyramid
{
    std::unique_ptr<MRectangularPyramid> solid;
    MPoint tip;
    double toSlant = 0;
    double toNearestEdge = 0;
};

AimedPyramid slantLeaderPyramid(double t, bool fromLeft, double shorten)
{
    threadSrand(4);
    AimedPyramid drawn;
    drawn.solid = std::make_unique<MRectangularPyramid>(400, 400, 600, -30, 60, CString("Pyramid"));
    MRectangularPyramid& solid = *drawn.solid;
    MPolygon* base = solid.drawnBase();
    base->labelSide(3, dimension("4 m"), 0, MLabel::ModeAlong, false);
    base->labelSide(4, dimension("4 m"), 0, MLabel::ModeAlong, false);
    const MPoint apex = solid.apex();
    const MPoint foot = base->side(3)->midpoint();
    MLineSegment* slant = newMeasureLine(apex, foot, apex, foot, base->vertex(4));
    solid.addElement(slant);
    const MPoint at(apex.x + t * (foot.x - apex.x), apex.y + t * (foot.y - apex.y));
    const double length = std::hypot(foot.x - apex.x, foot.y - apex.y);
    const double sign = fromLeft ? 1 : -1;
    const MPoint from(at.x - sign * 500 * (foot.y - apex.y) / length,
                      at.y + sign * 500 * (foot.x - apex.x) / length);
    auto* leader = new MLineSegment(from, at, CString("Arrow"));
    leader->extendEnd(-shorten);
    leader->addEndArrow(0.7, false);
    leader->addStartLabel(dimension("5 m"), 0, MLabel::ModeAlong, CString());
    drawn.tip = leader->endPoint();
    solid.addElement(leader);
    drawn.toSlant = distanceToSegment(*slant, drawn.tip);
    drawn.toNearestEdge = 1e9;
    for (int i = 1; i <= 4; ++i)
        drawn.toNearestEdge =
            std::min(drawn.toNearestEdge, distanceToSegment(*solid.lateralEdge(i), drawn.tip));
    return drawn;
}

// A cylinder of height 5 with its radius 3 or its diameter 6 on the red line across the base.
std::unique_ptr<MShape> cylinder(bool diameter)
{
    threadSrand(5);
    auto solid = std::make_unique<MCylinder>(500, 300, 60, CString("Cylinder"));
    solid->labelHeight(dimension("5 ft"), true, 0, MLabel::ModeAlong);
    MLineSegment* line = diameter ? solid->addDiameter(CString()) : solid->addRadius(CString());
    line->addLabel(dimension(diameter ? "6 ft" : "3 ft"), false, diameter ? 0.5 : 0.35, 0,
                   MLabel::ModeAlong, CString(), false);
    return solid;
}

// A prism 10 tall over a triangle of sides 5, 6, 7 (sides 1, 2, 3) whose base altitude 4.5 runs
// from vertex 1 to the side of 6, or, when misdrawn, from vertex 3 to the side of 5.
std::unique_ptr<MShape> triangularPrism(bool toSideOfSix)
{
    threadSrand(6);
    const MTriangle triangle(700, 500, 600, 1, CString("Triangle")); // sides 1, 2, 3: 5, 6, 7
    auto solid = std::make_unique<MPrism>(&triangle, 1000, 30, 0, CString("Prism"));
    MPolygon* base = solid->drawnBase();
    const char* const sides[] = {"5 cm", "6 cm", "7 cm"};
    for (int side = 1; side <= 3; ++side)
        solid->labelBaseSide(side, dimension(sides[side - 1]), 0, 2005);
    solid->labelHeight(dimension("10 cm"), 0.5, 0, true);
    const MPoint from = base->vertex(toSideOfSix ? 1 : 3);
    const MPoint foot = base->side(toSideOfSix ? 2 : 1)->pointAt(0.4);
    MLineSegment* altitude = newMeasureLine(from, foot, from, foot, base->vertex(2));
    altitude->addLabel(dimension("4.5 cm"), true, 0.5, 0, MLabel::ModeAlong, CString(), false);
    base->addElement(altitude);
    return solid;
}

// A cone of height 4 (on a leader to its altitude) and diameter 6.
std::unique_ptr<MShape> cone()
{
    threadSrand(7);
    auto solid = std::make_unique<MCone>(800, 300, 60, CString("Cone"));
    MLineSegment* altitude = solid->addAltitude(true, 0.7, CString());
    const MPoint at = altitude->pointAt(0.65);
    auto* leader = new MLineSegment(MPoint(at.x + 400, at.y + 200), at, CString("Arrow"));
    leader->addStartLabel(dimension("4 cm"), 0, MLabel::ModeAlong, CString());
    solid->addElement(leader);
    solid->addDiameter(CString())->addLabel(dimension("6 cm"), false, 0.5, 0, MLabel::ModeAlong,
                                            CString(), false);
    return solid;
}

// A pentagonal prism of edge 4 and height 6 whose apothem 2.8 hangs on a curved leader.
std::unique_ptr<MShape> pentagonalPrism()
{
    threadSrand(8);
    const MPolygon pentagon(5, 400, CString("Pentagon"));
    auto solid = std::make_unique<MPrism>(&pentagon, 600, 50, 0, CString("Prism"));
    MPolygon* base = solid->drawnBase();
    const MPoint centre = base->centroid();
    const MPoint foot = base->side(5)->midpoint();
    base->addElement(newMeasureLine(centre, foot, centre, foot, base->vertex(5)));
    addMeasureLeader(solid.get(), midpoint(centre, foot), centre,
                     solid->lateralEdge(1)->startPoint(), MPoint(foot.x + 300, foot.y - 300),
                     dimension("2.8 in"), 30);
    solid->drawnTop()->side(3)->addLabel(dimension("4 in"), true, 0.5, 30, MLabel::ModeAlong,
                                         CString(), false);
    solid->silhouetteEdge()->addLabel(dimension("6 in"), true, 0.5, 30, MLabel::ModeAlong,
                                      CString(), false);
    return solid;
}

// An unlabelled box whose base sides carry one tick each, or two on sides 2 and 4.
std::unique_ptr<MShape> tickedBox(bool square)
{
    threadSrand(9);
    auto solid =
        std::make_unique<MRectangularPrism>(300, 400, 500, 20, 40, 0, CString("Box"), false);
    for (int corner = 1; corner <= 4; ++corner)
        solid->drawnBase()->addRightAngleMark(corner, 0.75, 0xFF);
    for (int side = 1; side <= 4; ++side)
        solid->drawnBase()->side(side)->addTicks(square || side % 2 ? 1 : 2, 0.5, 1.0, 0xFF,
                                                 MVector(0, 0));
    return solid;
}

} // namespace

// A labelled box: 3 x 4 x 5 has volume 60, lateral area 70 and surface area 94; a near value,
// the wrong power or another unit is wrong.
TEST(SolidsCheck, BoxMeasuresFromItsLabels)
{
    SolidsCheck check;
    QString fault;
    const MMathList statement = figureOf(box("3 cm", "4 cm", "5 cm"));
    ASSERT_TRUE(check.read("Find the volume: ", kTenths, statement, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("60 cm³")));
    EXPECT_FALSE(check.isRight(text("61 cm³")));
    EXPECT_FALSE(check.isRight(text("60 cm²")));
    EXPECT_FALSE(check.isRight(text("60 in³")));
    ASSERT_TRUE(check.read("Find the lateral area (if applicable) and surface area: ", kTenths,
                           statement, fault));
    EXPECT_TRUE(check.isRight(text("70 cm²; 94 cm²")));
    EXPECT_FALSE(check.isRight(text("94 cm²; 70 cm²")));
    EXPECT_FALSE(check.isRight(text("70 cm²; 82 cm²"))); // one base left out
    ASSERT_TRUE(check.read("Name: ", "Name each figure.", statement, fault));
    EXPECT_TRUE(check.isRight(text("rectangular prism")));
    EXPECT_FALSE(check.isRight(text("square prism")));
    ASSERT_TRUE(check.read("Name: ", "", figureOf(box("4 cm", "4 cm", "5 cm")), fault));
    EXPECT_TRUE(check.isRight(text("square prism")));
}

// A slant height read from its leader: a square pyramid of side 4 and slant height 5 has lateral
// area 40 and surface area 56; it has no height to give a volume.
TEST(SolidsCheck, PyramidSlantHeightOnALeader)
{
    SolidsCheck check;
    QString fault;
    const MMathList statement = figureOf(squarePyramid("4 m", "5 m"));
    ASSERT_TRUE(check.read("Find the lateral area: ", kTenths, statement, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("40 m²")));
    EXPECT_FALSE(check.isRight(text("56 m²")));
    ASSERT_TRUE(check.read("Find the surface area: ", kTenths, statement, fault));
    EXPECT_TRUE(check.isRight(text("56 m²")));
    EXPECT_FALSE(check.read("Find the volume: ", kTenths, statement, fault));
    ASSERT_TRUE(check.read("Name: ", "", statement, fault));
    EXPECT_TRUE(check.isRight(text("square pyramid")));
}

// A leader counts for the part its arrow aims at, not the part nearest its shortened tip: near
// the apex, where a lateral edge lies between the tip and the slant line, the label is still the
// slant height (lateral area 40); an arrow that aims at nothing is a fault.
TEST(SolidsCheck, LeaderCountsForThePartItAimsAt)
{
    int edgeNearer = 0;
    for (double t : {0.08, 0.15, 0.4}) {
        for (bool fromLeft : {false, true}) {
            SCOPED_TRACE(testing::Message() << "t " << t << (fromLeft ? " left" : " right"));
            AimedPyramid drawn = slantLeaderPyramid(t, fromLeft, 40);
            edgeNearer += drawn.toNearestEdge < drawn.toSlant;
            SolidsCheck check;
            QString fault;
            ASSERT_TRUE(check.read("Find the lateral area: ", kTenths,
                                   figureOf(std::move(drawn.solid)), fault))
                << fault.toStdString();
            EXPECT_TRUE(check.isRight(text("40 m²")));
        }
    }
    // The fixture shows the hazard: some tip lies nearer an edge than the slant line.
    EXPECT_GT(edgeNearer, 0);

    // Drawn 200 short, the arrow ends far from every part and aims at none within reach.
    SolidsCheck check;
    QString fault;
    EXPECT_FALSE(check.read("Find the lateral area: ", kTenths,
                            figureOf(std::move(slantLeaderPyramid(0.4, true, 200).solid)), fault));
    EXPECT_EQ(QStringLiteral("a leader points at no part of the solid"), fault);
}

// A cylinder of radius 3 (or diameter 6) and height 5: with pi kept the areas are 30π and 48π;
// rounded to tenths the volume 45π is 141.4. Taking the diameter for the radius is wrong.
TEST(SolidsCheck, CylinderKeepsPiOrRounds)
{
    for (bool diameter : {false, true}) {
        SCOPED_TRACE(diameter ? "diameter" : "radius");
        SolidsCheck check;
        QString fault;
        const MMathList statement = figureOf(cylinder(diameter));
        ASSERT_TRUE(check.read("Find the lateral area (if applicable) and surface area: ",
                               kWholeKeepPi, statement, fault))
            << fault.toStdString();
        MMathList both = timesPi(30, " ft²; ");
        both.append(timesPi(48, " ft²"));
        EXPECT_TRUE(check.isRight(both));
        MMathList doubled = timesPi(60, " ft²; ");
        doubled.append(timesPi(132, " ft²"));
        EXPECT_FALSE(check.isRight(doubled));
        EXPECT_FALSE(check.isRight(text("94 ft²; 151 ft²")));
        ASSERT_TRUE(check.read("Find the volume: ", kTenths, statement, fault));
        EXPECT_TRUE(check.isRight(text("141.4 ft³")));
        EXPECT_FALSE(check.isRight(text("141.3 ft³")));
        EXPECT_FALSE(check.isRight(timesPi(45, " ft³")));
        EXPECT_EQ(QString(), check.answerFormFault(text("141.4 ft³")));
        EXPECT_NE(QString(), check.answerFormFault(text("141.37 ft³")));
    }
}

// Each sentence of a description read as its solid's measures.
TEST(SolidsCheck, DescriptionsGiveTheMeasures)
{
    struct Case
    {
        const char* sentence;
        int type;
        double volume, lateral, surface;
    };
    const Case cases[] = {
        {"A prism 10 cm tall with a right triangle for a base with side lengths 3 cm, 4 cm, and "
         "5 cm.",
         1, 60, 120, 132},
        {"A prism measuring 10 cm tall with a triangular base whose sides measure 5 cm, 6 cm, and "
         "7 cm.  In the base, the distance from the 6 cm side to the opposite vertex is 4.5 cm.",
         1, 135, 180, 207},
        {"A trapezoidal prism of height 2 cm.  The parallel sides of the base have lengths 8 cm "
         "and 4 cm.  The other sides of the base are each 3 cm.  The trapezoid's altitude "
         "measures 2.2 cm.",
         4, 26.4, 36, 62.4},
        {"A pentagonal pyramid 6 cm tall with a regular base measuring 4 cm on each side and an "
         "apothem of length 2.8 cm.",
         10, 56, NAN, NAN},
        {"A rectangular pyramid measuring 6 cm and 8 cm along the base, with slant heights of "
         "5 cm and 4.2 cm, respectively.",
         9, NAN, 63.6, 111.6},
        {"A rectangluar pyramid of height 3 cm measuring 6 cm and 8 cm along the base.", 9, 48, NAN,
         NAN},
        {"A pyramid with slant height 5 cm whose triangular base measures 6 cm on each side.  "
         "Each altitude of the base measures 5.2 cm.",
         7, NAN, 45, 60.6},
        {"A cone with diameter 6 cm and a slant height of 5 cm.", 13, NAN, 15, 24},
        {"A sphere with a diameter of 6 cm.", 14, 36, NAN, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        SolidsCheck::Solid solid;
        QString fault;
        ASSERT_TRUE(SolidsCheck::readDescription(QString::fromUtf8(c.sentence), solid, fault))
            << fault.toStdString();
        EXPECT_EQ(c.type, solid.type);
        EXPECT_EQ(QStringLiteral("cm"), solid.unit);
        const SolidsCheck::Measures m = SolidsCheck::measuresOf(solid);
        for (auto [got, want] : {std::pair(m.volume, c.volume), std::pair(m.lateralArea, c.lateral),
                                 std::pair(m.surfaceArea, c.surface)}) {
            if (std::isnan(want))
                continue;
            EXPECT_NEAR(want, got, 1e-9);
        }
    }
    // A base altitude on a side the triangle does not have is no description.
    SolidsCheck::Solid solid;
    QString fault;
    EXPECT_FALSE(SolidsCheck::readDescription(
        "A prism measuring 10 cm tall with a triangular base whose sides measure 5 cm, 6 cm, and "
        "7 cm.  In the base, the distance from the 8 cm side to the opposite vertex is 4.5 cm.",
        solid, fault));
}

// A sphere asked for both areas answers "None" for the lateral area; asked for the lateral area
// alone its answer is 0, pi kept or not.
TEST(SolidsCheck, SphereHasNoLateralArea)
{
    SolidsCheck check;
    QString fault;
    const MMathList statement = described("A sphere with a radius of 3 in.");
    ASSERT_TRUE(check.read("Find the lateral area (if applicable) and surface area: ", kTenths,
                           statement, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("None; 113.1 in²")));
    EXPECT_FALSE(check.isRight(text("0 in²; 113.1 in²")));
    for (const char* directions : {kTenths, kWholeKeepPi}) {
        SCOPED_TRACE(directions);
        ASSERT_TRUE(check.read("Find the lateral area: ", directions, statement, fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(text("0 in²")));
        EXPECT_FALSE(check.isRight(text("113.1 in²")));
        EXPECT_FALSE(check.isRight(timesPi(36, " in²")));
        EXPECT_FALSE(check.isRight(text("0 in³")));
    }
}

// The base altitude counts with the side its foot stands on: 6 x 4.5 / 2 x 10 = 135, where the
// side of 5 would give 112.5.
TEST(SolidsCheck, TriangularPrismAltitudeTakesTheSideItMeets)
{
    SolidsCheck check;
    QString fault;
    ASSERT_TRUE(check.read("Find the volume: ", kTenths, figureOf(triangularPrism(true)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("135 cm³")));
    EXPECT_FALSE(check.isRight(text("112.5 cm³")));
    ASSERT_TRUE(check.read("Find the volume: ", kTenths, figureOf(triangularPrism(false)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("112.5 cm³")));
    ASSERT_TRUE(check.read("Name: ", "", figureOf(triangularPrism(true)), fault));
    EXPECT_TRUE(check.isRight(text("triangular prism")));
}

// A cone's height on a leader to its altitude and its diameter across the base: radius 3,
// height 4, volume 12π, or 38 rounded to whole units.
TEST(SolidsCheck, ConeHeightOnItsAltitude)
{
    SolidsCheck check;
    QString fault;
    const MMathList statement = figureOf(cone());
    ASSERT_TRUE(check.read("Find the volume: ", kWholeKeepPi, statement, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(timesPi(12, " cm³")));
    EXPECT_FALSE(check.isRight(timesPi(48, " cm³")));
    ASSERT_TRUE(check.read("Find the volume: ",
                           "Round your answers to the nearest whole, if "
                           "necessary.",
                           statement, fault));
    EXPECT_TRUE(check.isRight(text("38 cm³")));
    EXPECT_FALSE(check.isRight(text("37.7 cm³")));
    ASSERT_TRUE(check.read("Name: ", "", statement, fault));
    EXPECT_TRUE(check.isRight(text("cone")));
}

// With pi kept, the cone's volume 12π is right as a whole or long decimal coefficient, and
// read right as a fraction before or after pi (36/3), which then stands out among the decimal
// wrong choices.
TEST(SolidsCheck, PiCoefficientIsADecimalLikeTheChoices)
{
    SolidsCheck check;
    QString fault;
    ASSERT_TRUE(check.read("Find the volume: ", kWholeKeepPi, figureOf(cone()), fault))
        << fault.toStdString();
    EXPECT_EQ(QString(), check.answerFormFault(timesPi(12, " cm³")));
    MMathList decimal{MMathObject(MExpression(12.00001) * MExpression(MTerm(int(SymbolPi), 1, 1)))};
    decimal.append(MMathObject(" cm³"));
    EXPECT_TRUE(check.isRight(decimal));
    EXPECT_EQ(QString(), check.answerFormFault(decimal));
    for (const char* shown : {"36/3π cm³", "36π/3 cm³", "36π / 3 cm³"}) {
        SCOPED_TRACE(shown);
        const MMathList fraction = text(QString::fromUtf8(shown));
        EXPECT_TRUE(check.isRight(fraction));
        EXPECT_TRUE(check.answerFormFault(fraction).startsWith(QLatin1String("a fraction")))
            << check.answerFormFault(fraction).toStdString();
    }
    EXPECT_FALSE(check.isRight(text(QString::fromUtf8("36π/4 cm³"))));
}

// A regular prism's base is n triangles of edge and apothem: 5 x 4 x 2.8 / 2 = 28, times 6 is
// 168; one triangle alone gives the wrong 33.6.
TEST(SolidsCheck, RegularPrismApothemOnACurvedLeader)
{
    SolidsCheck check;
    QString fault;
    const MMathList statement = figureOf(pentagonalPrism());
    ASSERT_TRUE(check.read("Find the volume: ", kTenths, statement, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("168 in³")));
    EXPECT_FALSE(check.isRight(text("33.6 in³")));
    ASSERT_TRUE(check.read("Find the surface area: ", kTenths, statement, fault));
    EXPECT_TRUE(check.isRight(text("176 in²"))); // 120 + 2 x 28
    ASSERT_TRUE(check.read("Name: ", "", statement, fault));
    EXPECT_TRUE(check.isRight(text("pentagonal prism")));
}

// Unlabelled boxes are told apart by their ticks: the same on every side marks a square base.
TEST(SolidsCheck, BoxTicksTellSquareFromRectangle)
{
    SolidsCheck check;
    QString fault;
    ASSERT_TRUE(check.read("Name: ", "", figureOf(tickedBox(true)), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("square prism")));
    EXPECT_FALSE(check.isRight(text("rectangular prism")));
    ASSERT_TRUE(check.read("Name: ", "", figureOf(tickedBox(false)), fault));
    EXPECT_TRUE(check.isRight(text("rectangular prism")));
}

// Lists at the largest number size whose questions once failed their check: a cone's volume
// with pi kept came out as a fraction (1825346π/3) among choices in decimals, and a diameter's
// leader that aims at the base centre, where the altitude's foot stands, was read as a second
// height.
TEST(SolidsCheck, LargestSizeListsCheckOut)
{
    const struct
    {
        const char* list;
        int seed;
    } cases[] = {
        {"2,0,9,1,0,0,0,1,1,1,0,0,0,1,0,0,1,0,1,1,1", 47},
        {"2,0,9,0,1,1,0,1,0,0,0,1,1,1,1,0,1,1,1,2,1", 49},
        {"2,0,9,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0", 46},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QLatin1String(c.list), list.values)) << c.list;
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSolidsGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.list;
        EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    }
}
