// The classifying-triangles check on hand-made drawings: it reads the type from the coordinates,
// and refuses measures or marks that disagree with them.
#include "ClassifyingTrianglesCheck.h"
#include "OptionSweep.h"

#include "MLabel.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<MTriangle> triangleAt(MPoint a, MPoint b, MPoint c)
{
    return std::make_unique<MTriangle>(a, b, c, CString());
}

// Side k of the triangle labelled with sides[k], angle k with angles[k] ("" leaves it bare).
void label(MTriangle& triangle, const char* const sides[3], const char* const angles[3])
{
    for (int k = 0; k < 3; ++k) {
        triangle.labelSide(k + 1, MLabel(sides[k], MPoint(0, 0), 0x44), 0.0, MLabel::ModeAlong,
                           false);
        if (*angles[k])
            triangle.labelAngle(k + 1, MLabel(angles[k], MPoint(0, 0), 68), 0, 90.0,
                                MLabel::ModeInAngle, false);
    }
}

} // namespace

TEST(ClassifyingTrianglesCheck, NamesArePossibleExactlyWhenOneSideAndOneAngleClassFit)
{
    const struct
    {
        const char* name;
        bool possible;
    } cases[] = {
        {"equilateral", true},
        {"acute scalene", true},
        {"right isosceles", true},
        {"obtuse isosceles", true},
        {"acute equilateral", true},
        {"right equilateral", false},
        {"obtuse equilateral", false},
        {"acute obtuse", false},
        {"right obtuse", false},
        {"acute right", false},
        {"scalene isosceles", false},
        {"", false},
        {"square", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.possible, namedTypeIsPossible(QString::fromLatin1(c.name))) << c.name;
}

TEST(ClassifyingTrianglesCheck, ReadsTheTypeFromTheCoordinatesAndNamesItInEachKind)
{
    const struct
    {
        MPoint a, b, c;
        const char* sides;
        const char* angles;
        const char* both;
    } cases[] = {
        {{0, 0}, {1000, 0}, {0, 1000}, "isosceles", "right", "right isosceles"},
        {{0, 0}, {1500, 0}, {750, 1299.0381056766580}, "equilateral", "equiangular", "equilateral"},
        {{0, 0}, {2000, 0}, {300, 500}, "scalene", "obtuse", "obtuse scalene"},
        {{0, 0}, {1200, 0}, {500, 900}, "scalene", "acute", "acute scalene"},
    };
    for (const auto& c : cases) {
        auto triangle = triangleAt(c.a, c.b, c.c);
        ReadTriangle read;
        QString fault;
        ASSERT_TRUE(readClassifiedTriangle(*triangle, TriangleMarks::None, read, fault)) << fault.toStdString();
        EXPECT_EQ(QString::fromLatin1(c.sides), ClassifyingTrianglesCheck::nameOf(read, "sides"));
        EXPECT_EQ(QString::fromLatin1(c.angles), ClassifyingTrianglesCheck::nameOf(read, "angles"));
        EXPECT_EQ(QString::fromLatin1(c.both), ClassifyingTrianglesCheck::nameOf(read, "both"));
    }
}

// Measures must cover every side and angle, add to 180 and give the drawn type.
TEST(ClassifyingTrianglesCheck, MeasuresThatDisagreeWithTheDrawingAreFaults)
{
    const char* const equalLegs[3] = {"5", "7.1", "5"};
    const char* const unequalLegs[3] = {"5", "7.1", "5.2"};
    const char* const rightAngles[3] = {"90\u00b0", "45\u00b0", "45\u00b0"};
    const char* const wrongSum[3] = {"90\u00b0", "46\u00b0", "45\u00b0"};
    const char* const missing[3] = {"90\u00b0", "", "45\u00b0"};
    const struct
    {
        const char* const* sides;
        const char* const* angles;
        const char* fault; // empty: read without fault
    } cases[] = {
        {equalLegs, rightAngles, ""},
        {unequalLegs, rightAngles, "the measures show"},
        {equalLegs, wrongSum, "add to"},
        {equalLegs, missing, "carries 0 measures"},
    };
    for (const auto& c : cases) {
        // Vertex 1 at the right angle: sides 1 and 3 are the legs.
        auto triangle = triangleAt({0, 0}, {0, 1000}, {1000, 0});
        label(*triangle, c.sides, c.angles);
        ReadTriangle read;
        QString fault;
        const bool ok = readClassifiedTriangle(*triangle, TriangleMarks::None, read, fault);
        if (!*c.fault) {
            EXPECT_TRUE(ok) << fault.toStdString();
            EXPECT_EQ(QStringLiteral("right isosceles"),
                      ClassifyingTrianglesCheck::nameOf(read, "both"));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(fault.contains(QString::fromLatin1(c.fault))) << fault.toStdString();
        }
    }
}

// Where marks are promised, or drawn under directions silent about them, they tie exactly the
// equal parts and bracket exactly the right angle; where the directions say to go by the actual
// measures, no marks are drawn.
TEST(ClassifyingTrianglesCheck, MarksMustShowExactlyTheEqualPartsAndTheRightAngle)
{
    auto marked = triangleAt({0, 0}, {0, 1000}, {1000, 0});
    marked->markEqualAngles(1.0, 255, 1e-6);
    marked->markEqualSides(1.0, 255, 1e-6);
    marked->markRightAngles(1.0, 255, 1e-6);
    ReadTriangle read;
    QString fault;
    for (TriangleMarks marks : {TriangleMarks::Promised, TriangleMarks::AsDrawn})
        EXPECT_TRUE(readClassifiedTriangle(*marked, marks, read, fault)) << fault.toStdString();
    EXPECT_FALSE(readClassifiedTriangle(*marked, TriangleMarks::None, read, fault));

    auto noBracket = triangleAt({0, 0}, {0, 1000}, {1000, 0});
    noBracket->markEqualAngles(1.0, 255, 1e-6);
    noBracket->markEqualSides(1.0, 255, 1e-6);
    auto noTicks = triangleAt({0, 0}, {0, 1000}, {1000, 0});
    noTicks->markEqualAngles(1.0, 255, 1e-6);
    noTicks->markRightAngles(1.0, 255, 1e-6);
    for (TriangleMarks marks : {TriangleMarks::Promised, TriangleMarks::AsDrawn}) {
        EXPECT_FALSE(readClassifiedTriangle(*noBracket, marks, read, fault));
        EXPECT_TRUE(fault.contains(QStringLiteral("bracket"))) << fault.toStdString();
        EXPECT_FALSE(readClassifiedTriangle(*noTicks, marks, read, fault));
        EXPECT_TRUE(fault.contains(QStringLiteral("ticks"))) << fault.toStdString();
    }

    // Promised marks must be there; unmarked under silent directions is a plain drawing.
    auto bare = triangleAt({0, 0}, {0, 1000}, {1000, 0});
    EXPECT_FALSE(readClassifiedTriangle(*bare, TriangleMarks::Promised, read, fault));
    EXPECT_TRUE(readClassifiedTriangle(*bare, TriangleMarks::AsDrawn, read, fault))
        << fault.toStdString();
}

// Classifying by the angles from diagram markings: the directions say nothing of marks, the
// figures carry them. The topic's questions as a file holding these options makes them check
// out.
TEST(ClassifyingTrianglesCheck, MarkedTrianglesClassifiedByTheirAnglesCheckOut)
{
    // version, multiple choice, based on (2: markings), impossible ones, classify by (1: angles)
    for (const char* options : {"1,0,2,0,1", "1,1,2,1,1"}) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(options), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MClassifyingTrianglesGenerator"), list,
                            {1, 2, 3, 4, 5, 6, 7, 8});
        EXPECT_EQ(8, result.questions) << options;
        EXPECT_TRUE(result.faults.isEmpty())
            << options << "\n"
            << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}
