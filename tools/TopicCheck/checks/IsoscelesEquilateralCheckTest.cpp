// The isosceles check reads tick marks, arcs and labels off a figure as a reader does, works the
// answer out of the stated measure and the marks, and bites on figures whose marks, measures or
// labels do not agree.
#include "IsoscelesEquilateralCheck.h"
#include "TopicChecks.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The UTF-8 bytes of the degree sign: a plain char string added to a QString is decoded as UTF-8,
// so the two bytes become one character.
const char kDegree[] = "\xC2\xB0";

MLabel textLabel(const QString& text)
{
    return MLabel(CString(text.toUtf8().constData()), MPoint(0, 0), MLabel::Centred);
}

// An isosceles triangle of apex 40 (base angles 70) standing on side 3, vertex 2 the apex.
std::unique_ptr<MShape> isosceles(double apex = 40)
{
    auto figure = std::make_unique<MShape>("");
    // Each base angle is (180 - apex) / 2: 70 for an apex of 40, but 69.25 for 41.5, which gives a
    // figure off whole degrees.
    auto* triangle = new MTriangle(1000, (180 - apex) / 2, apex, 0.0, CString());
    triangle->scale(1.5);
    figure->addElement(triangle);
    return figure;
}

MTriangle* triangleOf(MShape& figure)
{
    // The cast is unchecked and holds only while element 0 of the figure is an MTriangle, so a
    // test adds its triangle before anything else.
    return static_cast<MTriangle*>(figure.elementAt(0));
}

struct Reading
{
    bool read;
    int answer;
    std::string fault;
};

Reading readOf(const MShape& figure, const QString& equation = QString())
{
    IsoscelesEquilateralCheck check;
    QString fault;
    const bool read = check.readFigure(figure, equation, fault);
    // A failed reading reports 0 as its answer, so the answer means something only where read is
    // true.
    return {read, read ? check.answer() : 0, fault.toStdString()};
}

} // namespace

TEST(IsoscelesEquilateralCheck, AnglesFollowFromTheTicksAndTheAngleSum)
{
    // The triangle is the same in each case and only the labelled corners change. From the apex,
    // (180 - 40) / 2 = 70; from a base angle, 180 - 2 * 70 = 40; and the two base angles equal
    // each other.
    const struct
    {
        const char* what;
        int knownVertex;
        const char* known;
        int unknownVertex;
        int answer;
    } cases[] = {
        {"apex given, a base angle asked", 2, "40", 1, 70},
        {"a base angle given, the apex asked", 3, "70", 2, 40},
        {"a base angle given, the other asked", 1, "70", 3, 70},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MShape> figure = isosceles();
        MTriangle* t = triangleOf(*figure);
        // One tick each on sides 1 and 2, the legs that meet at the apex, which makes the angles
        // at vertices 1 and 3 equal.
        t->addSideTicks(1, 1, 2, 1.0, 255);
        t->labelAngle(c.knownVertex, textLabel(QString::fromLatin1(c.known) + kDegree), 0, 80,
                      MLabel::ModeInAngle, false);
        t->labelAngle(c.unknownVertex, textLabel(QStringLiteral("x")), 0, 80, MLabel::ModeInAngle,
                      false);
        const Reading r = readOf(*figure);
        EXPECT_TRUE(r.read) << c.what << ": " << r.fault;
        EXPECT_EQ(c.answer, r.answer) << c.what;
    }
}

TEST(IsoscelesEquilateralCheck, AnOutsideAngleIsTheLinearPairOfTheInsideOne)
{
    // Equilateral: the outside angle at vertex 3 is 120, so x is 60 at vertex 1.
    auto figure = std::make_unique<MShape>("");
    auto* t = new MTriangle(1500, 1500, 1500, 0, CString());
    figure->addElement(t);
    // With all three sides ticked alike the marks alone make each inside angle 60, and the 120
    // stated outside agrees, since 180 - 120 = 60.
    t->addSideTicks(1, 1, 2, 3, 0, 1.0, 255);
    const MPoint v3 = t->vertex(3);
    // The outside angle lies between side 2 and side 3 carried on beyond vertex 3: its third point
    // is 100 units from that vertex, against the side's direction.
    const MThreePointAngle outside(t->vertex(2), v3, v3 - t->side(3)->direction() * 100.0, 0);
    t->addAngleLabelFor(textLabel(QStringLiteral("120") + kDegree), outside, 80,
                        MLabel::ModeInAngle, CString(), 0);
    t->labelAngle(1, textLabel(QStringLiteral("x")), 0, 80, MLabel::ModeInAngle, false);
    // Draws the far arm of the outside angle, which would otherwise have no line along it.
    t->side(3)->extendStart(600);
    const Reading r = readOf(*figure);
    EXPECT_TRUE(r.read) << r.fault;
    EXPECT_EQ(60, r.answer);
}

TEST(IsoscelesEquilateralCheck, SidesFacingEqualArcsAreEqualAndSolveForX)
{
    std::unique_ptr<MShape> figure = isosceles();
    MTriangle* t = triangleOf(*figure);
    // The arcs sit at vertices 1 and 3, which face sides 2 and 1, so those sides are equal: 2x - 5
    // = 7 gives x = 6.
    t->addAngleArc(1, 1, 1.0, 255);
    t->addAngleArc(3, 1, 1.0, 255);
    t->labelSide(1, textLabel(QStringLiteral("7")), 0, MLabel::ModeAlong, false);
    t->labelSide(2, textLabel(QStringLiteral("2x - 5")), 0, MLabel::ModeAlong, false);
    const Reading r = readOf(*figure);
    EXPECT_TRUE(r.read) << r.fault;
    EXPECT_EQ(6, r.answer);
}

TEST(IsoscelesEquilateralCheck, AngleTwoTakesItsMeasureFromTheEquation)
{
    std::unique_ptr<MShape> figure = isosceles();
    MTriangle* t = triangleOf(*figure);
    t->addSideTicks(1, 1, 2, 1.0, 255);
    t->labelAngle(2, textLabel(QStringLiteral("40") + kDegree), 0, 80, MLabel::ModeInAngle, false);
    // The bold 2 without a degree sign is the angle's name, not its measure. It stands at vertex
    // 1, a base angle of 70, so 3x + 10 = 70 gives x = 20.
    MMathList two(MMathObject(CString("2")));
    two.setFontWeight(700);
    t->labelAngle(1, MLabel(two, MPoint(0, 0), MLabel::Centred), 0, 80, MLabel::ModeInAngle, false);
    const Reading r = readOf(*figure, QStringLiteral("3x + 10"));
    EXPECT_TRUE(r.read) << r.fault;
    EXPECT_EQ(20, r.answer);
}

// Each figure is wrong in one way a faulty generator could make it.
TEST(IsoscelesEquilateralCheck, FiguresWhoseMarksOrMeasuresDisagreeAreFaults)
{
    // The last column is a piece of the expected fault text, so a figure refused for some other
    // reason still fails the test. Rewording a fault in the check means changing it here too.
    const struct
    {
        const char* what;
        double apex;
        int tickA;
        int tickB;
        const char* known;
        int knownVertex;
        int unknownVertex;
        const char* fault;
    } cases[] = {
        {"ticks on the base and a leg", 40, 1, 3, "40", 2, 1, "sides of 1 ticks drawn"},
        {"a stated measure off the drawing", 40, 1, 2, "50", 2, 1, "the angle stated 50"},
        {"an angle off whole degrees", 41.5, 1, 2, "41", 2, 1, "drawn at"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MShape> figure = isosceles(c.apex);
        MTriangle* t = triangleOf(*figure);
        t->addSideTicks(1, c.tickA, c.tickB, 1.0, 255);
        t->labelAngle(c.knownVertex, textLabel(QString::fromLatin1(c.known) + kDegree), 0, 80,
                      MLabel::ModeInAngle, false);
        t->labelAngle(c.unknownVertex, textLabel(QStringLiteral("x")), 0, 80, MLabel::ModeInAngle,
                      false);
        const Reading r = readOf(*figure);
        EXPECT_FALSE(r.read) << c.what;
        EXPECT_NE(std::string::npos, r.fault.find(c.fault)) << c.what << ": " << r.fault;
    }
    // A right-angle bracket on an angle that is not right.
    {
        std::unique_ptr<MShape> bracketed = isosceles();
        MTriangle* t = triangleOf(*bracketed);
        // Ticks and labels are those of a figure that reads well, which leaves the bracket on the
        // 40 degree apex as the one thing to refuse.
        t->addSideTicks(1, 1, 2, 1.0, 255);
        t->labelAngle(2, textLabel(QStringLiteral("40") + kDegree), 0, 80, MLabel::ModeInAngle,
                      false);
        t->labelAngle(1, textLabel(QStringLiteral("x")), 0, 80, MLabel::ModeInAngle, false);
        bracketed->addRightAngleBracket(t->vertex(2), t->vertex(1), t->vertex(3), 1.0, 255,
                                        CString());
        const Reading r = readOf(*bracketed);
        EXPECT_FALSE(r.read);
        EXPECT_NE(std::string::npos, r.fault.find("right-angle bracket")) << r.fault;
    }
    // Sides facing no equal arcs say nothing about each other.
    std::unique_ptr<MShape> figure = isosceles();
    MTriangle* t = triangleOf(*figure);
    t->addAngleArc(1, 1, 1.0, 255);
    t->addAngleArc(3, 1, 1.0, 255);
    t->labelSide(1, textLabel(QStringLiteral("7")), 0, MLabel::ModeAlong, false);
    // Side 3 is the base and faces the apex, which has no arc, so the 7 on side 1 gives no value
    // for x.
    t->labelSide(3, textLabel(QStringLiteral("x")), 0, MLabel::ModeAlong, false);
    const Reading r = readOf(*figure);
    EXPECT_FALSE(r.read);
    EXPECT_FALSE(r.fault.empty());
}

// Over these seeds the generator once set labels deep into narrow angles, nearer to another
// corner, and a reader took them for that corner's angle.
TEST(IsoscelesEquilateralCheck, GeneratedQuestionsCheckOutOverManySeeds)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MIsoscelesEquilateralTrianglesGenerator"), 60);
    // Six questions for each of the 60 seeds; without this count a run that made no questions
    // would pass with no faults.
    EXPECT_EQ(360, report.questions);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
