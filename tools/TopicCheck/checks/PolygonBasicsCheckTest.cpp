/*
 * Tests the polygon check on drawn figures with known corners and on polygons named in text. Small
 * helpers wrap either one as the single-item statement that readQuestion demands, and the prompt
 * constants choose the question kind. Right answers are paired with wrong ones, so a check that
 * accepted everything would fail too. Refusals must return false and also leave a message in the
 * fault.
 */
#include "PolygonBasicsCheck.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "ValueMathLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Serves for statements and choices alike, since both are read as the text of a list.
MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

// The corners must come in order round the outline, because the expected turns and side lengths
// depend on it.
MPolygon polygonThrough(std::initializer_list<std::pair<double, double>> corners)
{
    MPolygon polygon;
    for (const auto& corner : corners)
        polygon.addVertexXY(corner.first, corner.second);
    return polygon;
}

MMathList drawn(const MPolygon& polygon)
{
    return MMathList(MMathObject(polygon));
}

// These prompts run on past the beginnings that kindOfPrompt knows, so they also show that the
// rest of the text is ignored.
const QString kName = QStringLiteral("Write the name of each polygon: ");
const QString kConvex = QStringLiteral("State if each polygon is concave or convex: ");
const QString kRegular = QStringLiteral("State if each polygon is regular or not: ");
const QString kInterior = QStringLiteral("Find the measure of one interior angle in each regular "
                                         "polygon.  Round your answer to the nearest tenth if "
                                         "necessary: ");
const QString kExterior = QStringLiteral("Find the measure of one exterior angle in each regular "
                                         "polygon.  Round your answer to the nearest tenth if "
                                         "necessary: ");
const QString kSum = QStringLiteral("Find the interior angle sum for each polygon.  Round your "
                                    "answer to the nearest tenth if necessary: ");

} // namespace

// Each figure is judged twice, first by the static functions on its corners and then through
// readQuestion and isRight.
TEST(PolygonBasicsCheck, ReadsTheFigureOffItsSides)
{
    struct Case
    {
        const char* what;
        MPolygon polygon;
        int sides;
        bool convex;
        bool regular;
    };
    MPolygon turned(7, 300, CString());
    // The turn takes the sides off the axes, so lengths and angles carry rounding and the
    // tolerances of isRegular come into play.
    turned.rotate(MPoint(0, 0), 37);
    // The rhombus has four sides of 500, since (300, 400) is 500 long, but angles of about 53 and
    // 127 degrees. The arrow head turns one way at three corners and the other way at (400, 300),
    // and the dented pentagon does the same at (500, 500), which makes both concave.
    const Case cases[] = {
        {"regular hexagon", MPolygon(6, 200, CString()), 6, true, true},
        {"turned regular heptagon", turned, 7, true, true},
        {"square", polygonThrough({{0, 0}, {0, 500}, {500, 500}, {500, 0}}), 4, true, true},
        // Equal sides alone do not make it regular.
        {"rhombus", polygonThrough({{0, 0}, {300, 400}, {800, 400}, {500, 0}}), 4, true, false},
        // Equal angles alone neither.
        {"rectangle", polygonThrough({{0, 0}, {0, 300}, {800, 300}, {800, 0}}), 4, true, false},
        {"arrow head", polygonThrough({{0, 0}, {400, 1000}, {800, 0}, {400, 300}}), 4, false,
         false},
        {"dented pentagon", polygonThrough({{0, 0}, {0, 800}, {500, 500}, {1000, 800}, {1000, 0}}),
         5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString fault;
        const auto corners = PolygonBasicsCheck::corners(c.polygon, fault);
        // The fault is printed with a wrong count because an empty corner list comes with its
        // reason there.
        ASSERT_EQ(int(corners.size()), c.sides) << fault.toStdString();
        EXPECT_EQ(PolygonBasicsCheck::isConvex(corners), c.convex);
        EXPECT_EQ(PolygonBasicsCheck::isRegular(corners), c.regular);

        // One check object answers three questions in a row. That works because a successful
        // readQuestion sets the kind, the side count and both flags afresh.
        PolygonBasicsCheck check;
        ASSERT_TRUE(check.readQuestion(kConvex, drawn(c.polygon), fault));
        EXPECT_TRUE(check.isRight(text(c.convex ? "convex" : "concave")));
        // The opposite word has to fail, which shows that the flag decides the answer.
        EXPECT_FALSE(check.isRight(text(c.convex ? "concave" : "convex")));
        ASSERT_TRUE(check.readQuestion(kRegular, drawn(c.polygon), fault));
        EXPECT_TRUE(check.isRight(text(c.regular ? "regular" : "not regular")));
        EXPECT_FALSE(check.isRight(text(c.regular ? "not regular" : "regular")));
        ASSERT_TRUE(check.readQuestion(kName, drawn(c.polygon), fault));
        // The table holds figures of 4, 5, 6 and 7 sides, so the last branch stands for 7, and
        // "octagon" below is wrong for all of them.
        EXPECT_TRUE(check.isRight(text(c.sides == 4   ? "quadrilateral"
                                       : c.sides == 5 ? "pentagon"
                                       : c.sides == 6 ? "hexagon"
                                                      : "heptagon")));
        EXPECT_FALSE(check.isRight(text("octagon")));
    }
}

TEST(PolygonBasicsCheck, RefusesSidesThatDoNotCloseIntoOnePolygon)
{
    MPolygon two = polygonThrough({{0, 0}, {0, 500}, {500, 500}, {500, 0}});
    // Two squares apart: eight segments, four of them close the first.
    MPolygon other = polygonThrough({{900, 0}, {900, 500}, {1400, 500}, {1400, 0}});
    // Both squares go into one shape, so their segments reach the corner walk as a single list.
    MShape both;
    both.addElement(two.clone());
    both.addElement(other.clone());
    QString fault;
    // The walk closes round one square after four corners, and 4 against 8 segments is the fault.
    EXPECT_TRUE(PolygonBasicsCheck::corners(both, fault).empty());
    EXPECT_FALSE(fault.isEmpty());

    PolygonBasicsCheck check;
    // Without this, the message left by the call above would satisfy the last expectation even if
    // readQuestion wrote none.
    fault.clear();
    EXPECT_FALSE(check.readQuestion(kName, MMathList(MMathObject(both)), fault));
    EXPECT_FALSE(fault.isEmpty());
}

TEST(PolygonBasicsCheck, NamesBySideCount)
{
    struct Case
    {
        int sides;
        QStringList names;
    };
    // 11 is the gap inside the table of Greek names and 13 is the first count past its end; both
    // must fall back to the number form.
    const Case cases[] = {
        {3, {"triangle"}},          {4, {"quadrilateral"}},
        {5, {"pentagon"}},          {6, {"hexagon"}},
        {7, {"heptagon", "7-gon"}}, {8, {"octagon"}},
        {9, {"nonagon"}},           {10, {"decagon"}},
        {11, {"11-gon"}},           {12, {"dodecagon", "12-gon"}},
        {13, {"13-gon"}},           {20, {"20-gon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        // The lists are compared in order, so the Greek name has to come before the number form.
        EXPECT_EQ(PolygonBasicsCheck::namesOf(c.sides), c.names);
        for (const QString& name : c.names)
            EXPECT_EQ(PolygonBasicsCheck::sidesOfName(name), c.sides);
    }
    EXPECT_EQ(PolygonBasicsCheck::sidesOfName(QStringLiteral("circle")), 0);
    // The word "regular" is taken off by readQuestion, so sidesOfName itself must not accept it.
    EXPECT_EQ(PolygonBasicsCheck::sidesOfName(QStringLiteral("regular hexagon")), 0);
}

TEST(PolygonBasicsCheck, AngleAnswersOfANamedRegularPolygon)
{
    struct Case
    {
        // A reference is enough, as the prompts are constants of this file and outlive the table.
        const QString& prompt;
        const char* statement;
        const char* right;
        const char* wrong;
    };
    // (n - 2) 180 / n, 360 / n and (n - 2) 180, to the tenth.
    const Case cases[] = {
        {kInterior, "regular hexagon", "120°", "60°"},
        {kInterior, "regular heptagon", "128.6°", "128.5°"},
        {kInterior, "regular 7-gon", "128.6°", "128.57°"},
        {kInterior, "regular 11-gon", "147.3°", "147.2°"},
        {kExterior, "regular 7-gon", "51.4°", "51.5°"},
        {kExterior, "regular dodecagon", "30°", "150°"},
        {kExterior, "regular 25-gon", "14.4°", "14°"},
        {kSum, "regular 25-gon", "4140°", "4500°"},
        {kSum, "regular pentagon", "540°", "108°"},
    };
    // For 11 sides 1620 / 11 = 147.27 gives 147.3°, and for 25 sides the sum is 23 * 180 = 4140°.
    // Several wrong values are likely slips: 150° is the interior angle of the dodecagon instead
    // of the exterior one, 4500° is 25 * 180 without taking off two, and 108° is one angle of the
    // pentagon instead of the sum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        PolygonBasicsCheck check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(c.prompt, text(c.statement), fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(text(c.right)));
        EXPECT_FALSE(check.isRight(text(c.wrong)));
        // A right answer must also be written in the accepted form, which isRight does not look
        // at.
        EXPECT_TRUE(check.answerFormFault(text(c.right)).isEmpty());
    }
    // The engine's own way of showing a measure passes the form check.
    PolygonBasicsCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kExterior, text("regular 7-gon"), fault));
    EXPECT_TRUE(check.isRight(makeNumberMathList(51.4, true, 12)));
    EXPECT_TRUE(check.answerFormFault(makeNumberMathList(51.4, true, 12)).isEmpty())
        << check.answerFormFault(makeNumberMathList(51.4, true, 12)).toStdString();
    // Three forms are refused: two decimals, a tenth of 0, and a missing degree sign. The last has
    // the right value and would pass isRight, which shows that the two checks are separate.
    EXPECT_FALSE(check.answerFormFault(text("51.43°")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("120.0°")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("51.4")).isEmpty());
}

TEST(PolygonBasicsCheck, RefusesQuestionsItCannotAnswer)
{
    struct Case
    {
        const char* what;
        QString prompt;
        MMathList statement;
    };
    // Its angles are all 90 degrees but its sides are 300 and 800, so it is drawn well and still
    // not regular.
    const MPolygon rectangle = polygonThrough({{0, 0}, {0, 300}, {800, 300}, {800, 0}});
    // The rows reach different refusals of readQuestion: no known kind, no side count, one angle
    // of something not regular (once drawn, once named), and a question about corners that a name
    // cannot show.
    const Case cases[] = {
        {"unknown prompt", QStringLiteral("Find x: "), text("regular hexagon")},
        {"no polygon name", kSum, text("regular circle")},
        {"interior angle of an irregular figure", kInterior, drawn(rectangle)},
        {"exterior angle of a polygon not named regular", kExterior, text("hexagon")},
        {"convexity of a named polygon", kConvex, text("hexagon")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolygonBasicsCheck check;
        // A new fault for each row keeps an earlier message from hiding a missing one.
        QString fault;
        EXPECT_FALSE(check.readQuestion(c.prompt, c.statement, fault));
        EXPECT_FALSE(fault.isEmpty());
    }
}
