/*
 * Tests the circle check bottom up: first the static readers on tables of equations, texts and
 * tangent lines, then whole statements, choices and graphs, and last the questions a generator
 * makes. The small helpers build statements item by item, with the headings and separators the
 * check compares to the letter. Most tests loop over a table whose rows hold an input and the
 * circle or verdict expected. The final test counts its questions, so a kind that drops out of the
 * loops is noticed.
 */
#include "EquationsCircleCheck.h"

#include "MEquationsCircleGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MConicCircle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MVerticalList.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using Check = EquationsCircleCheck;

// Coordinates are given as expression text, so fractions such as "1/2" can be used as well as
// whole numbers.
MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// One line of plain texts and math items, in order.
MMathList lineOf(std::initializer_list<MMathObject> items)
{
    // The position of the items matters: the check looks for a heading at 0 and its value at 1.
    MMathList line;
    for (const MMathObject& item : items)
        line.append(item);
    return line;
}

// Wraps the lines in one MVerticalList inside a list of one item, the only written form of
// statement that readStatement takes.
MMathList column(std::initializer_list<MMathList> lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    return MMathList(MMathObject(list));
}

MMathObject text(const char* t)
{
    return MMathObject(t);
}

MMathObject equation(const char* e)
{
    return MMathObject(MEquation(e));
}

// A list with the equation as its single item, which is what isRight and answerFormFault require.
MMathList choice(const char* e)
{
    return MMathList(equation(e));
}

TEST(EquationsCircleCheck, ReadsTheCircleOfAnEquationInAnyForm)
{
    // The accepted rows include expanded and scaled forms. 2x² + 2y² - 8x = 10 is fitted with s =
    // 2, h = 2, c = -5, so r² is 4 + 5 = 9. The last row is a single point, radius zero.
    const struct
    {
        const char* equation;
        bool circle;
        double h, k, radiusSquared;
    } cases[] = {
        {"(x-3)^2+(y+2)^2=25", true, 3, -2, 25},
        {"x^2+y^2=9", true, 0, 0, 9},
        {"(x+1/2)^2+(y-sqrt(3))^2=7/4", true, -0.5, std::sqrt(3.0), 1.75},
        {"x^2+y^2-4x+6y-3=0", true, 2, -3, 16},
        {"2x^2+2y^2-8x=10", true, 2, 0, 9},
        {"x^2+y^2+4=2x", false, 0, 0, 0}, // radius squared -3
        {"x^2+2y^2=9", false, 0, 0, 0},   // an ellipse
        {"x^2-y^2=9", false, 0, 0, 0},    // a hyperbola
        {"3x+4y=12", false, 0, 0, 0},     // a line
        {"(x-1)^2+(y-1)^2=0", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Check::Circle read;
        ASSERT_EQ(c.circle, Check::circleOfEquation(MEquation(c.equation), read)) << c.equation;
        // The numbers in a refused row are only fillers.
        if (!c.circle)
            continue;
        EXPECT_NEAR(c.h, read.h, 1e-9) << c.equation;
        EXPECT_NEAR(c.k, read.k, 1e-9) << c.equation;
        EXPECT_NEAR(c.radiusSquared, read.radiusSquared, 1e-9) << c.equation;
    }
}

TEST(EquationsCircleCheck, TheAnswerMustBeInStandardForm)
{
    // The refused rows break different rules. x² - 6x + 9 + (y + 2)² has the right values and
    // fails only by the way it is written, as does the row with y first; the doubled equation
    // fails by its factor, and "= 0" and "25 + x" by their right sides.
    const struct
    {
        const char* equation;
        bool standard;
    } cases[] = {
        {"(x-3)^2+(y+2)^2=25", true},    {"x^2+y^2=9", true},
        {"x^2+(y-4)^2=7", true},         {"(x+1/2)^2+(y-sqrt(3))^2=7/4", true},
        {"x^2-6x+9+(y+2)^2=25", false},  {"x^2+y^2-6x+4y=12", false},
        {"2(x-3)^2+2(y+2)^2=50", false}, {"(y+2)^2+(x-3)^2=25", false},
        {"(x-3)^2+(y+2)^2-25=0", false}, {"(x-3)^2+(y+2)^2=25+x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.standard, Check::standardFormFault(MEquation(c.equation)).isEmpty())
            << c.equation << ": " << Check::standardFormFault(MEquation(c.equation)).toStdString();
}

TEST(EquationsCircleCheck, ReadsTranslationsAndPlaces)
{
    // The refused texts cover a missing comma, a comma with nothing before it, no part at all, a
    // shift of zero and another opening word.
    const struct
    {
        const char* text;
        bool read;
        int dx, dy;
    } moves[] = {
        {"Translated 3 left, 2 up", true, -3, 2},
        {"Translated 4 down", true, 0, -4},
        {"Translated 5 right", true, 5, 0},
        {"Translated 1 right, 5 down", true, 1, -5},
        {"Translated 3 left 2 up", false, 0, 0},
        {"Translated , 2 up", false, 0, 0},
        {"Translated ", false, 0, 0},
        {"Translated 0 left", false, 0, 0},
        {"Moved 3 left", false, 0, 0},
    };
    for (const auto& m : moves) {
        int dx = 0, dy = 0;
        ASSERT_EQ(m.read, Check::readTranslation(QString::fromUtf8(m.text), dx, dy)) << m.text;
        // The shift is defined only for a text that was read.
        if (m.read) {
            EXPECT_EQ(m.dx, dx) << m.text;
            EXPECT_EQ(m.dy, dy) << m.text;
        }
    }
    // Each call that succeeds overwrites where; the origin has no place text of its own and is
    // refused.
    Check::Location where = Check::AnyWhere;
    EXPECT_TRUE(Check::readLocation(QStringLiteral("in the third quadrant"), where));
    EXPECT_EQ(Check::ThirdQuadrant, where);
    EXPECT_TRUE(Check::readLocation(QStringLiteral("on the y-axis"), where));
    EXPECT_EQ(Check::OnYAxis, where);
    EXPECT_FALSE(Check::readLocation(QStringLiteral("at the origin"), where));
}

// The tangent lines and the centre's place fix one circle, or several, or none.
TEST(EquationsCircleCheck, FindsEveryCircleTheTangentLinesAllow)
{
    using L = Check::Location;
    // For y = 7 and y = 1 with the centre on the y-axis, r is 3 and k could be 4 or 10, but only 4
    // is 3 away from both lines. With x = 3 and y = 7 both 4 and 10 fit, hence two circles. The
    // lines x = 2, x = 8, y = 0 allow centres (5, 3) and (5, -3), and the quadrant picks one or
    // neither.
    const struct
    {
        std::vector<double> verticals;
        std::vector<double> horizontals;
        L where;
        int circles;
        double h, k, radiusSquared; // of the one circle
    } cases[] = {
        {{}, {7, 1}, L::OnYAxis, 1, 0, 4, 9},
        {{3}, {7}, L::OnYAxis, 2, 0, 0, 0}, // above or below y = 7
        {{-1, 5}, {}, L::OnXAxis, 1, 2, 0, 9},
        {{-1}, {12, 6}, L::FirstQuadrant, 1, 2, 9, 9},
        {{2, 8}, {0}, L::FirstQuadrant, 1, 5, 3, 9}, // the x-axis below
        {{2, 8}, {0}, L::FourthQuadrant, 1, 5, -3, 9},
        {{2, 8}, {0}, L::SecondQuadrant, 0, 0, 0, 0},
        {{3}, {4}, L::FirstQuadrant, 0, 0, 0, 0}, // the radius is open
        {{-1}, {12, 6}, L::SecondQuadrant, 1, -4, 9, 9},
    };
    for (const auto& c : cases) {
        const std::vector<Check::Circle> found =
            Check::circlesTangentTo(c.verticals, c.horizontals, c.where);
        // The count is asserted first because found[0] is read below.
        ASSERT_EQ(size_t(c.circles), found.size()) << int(c.where) << " " << c.h << " " << c.k;
        // Rows with no circle or with two carry no centre to compare.
        if (c.circles == 1) {
            EXPECT_NEAR(c.h, found[0].h, 1e-9);
            EXPECT_NEAR(c.k, found[0].k, 1e-9);
            EXPECT_NEAR(c.radiusSquared, found[0].radiusSquared, 1e-9);
        }
    }
}

// Each kind of statement, written as the page shows it: the circle it gives, or the fault.
TEST(EquationsCircleCheck, WorksOutTheCircleFromEachKindOfStatement)
{
    // Each row's numbers can be worked out by hand. In "quadrant", y = 6 and y = 12 give r = 3 and
    // k = 9, and x = -1 puts h at 2. In "axis", x = 2 and x = 8 give r = 3 and h = 5, and the
    // x-axis below puts k at 3. Separators are split as ", " and "and " there, so joints that come
    // in two items are covered too.
    const struct
    {
        const char* name;
        MMathList statement;
        bool read;
        double h, k, radiusSquared;
    } cases[] = {
        {"radius",
         column({lineOf({text("Center: "), MMathObject(pair("2", "-3"))}),
                 lineOf({text("Radius: "), MMathObject(MExpression("2sqrt(3)"))})}),
         true, 2, -3, 12},
        {"area",
         column({lineOf({text("Center: "), MMathObject(pair("1/2", "0"))}),
                 lineOf({text("Area: "), MMathObject(MExpression("25pi"))})}),
         true, 0.5, 0, 25},
        {"circumference",
         column({lineOf({text("Center: "), MMathObject(pair("0", "4"))}),
                 lineOf({text("Circumference: "), MMathObject(MExpression("10pi"))})}),
         true, 0, 4, 25},
        {"point",
         column({lineOf({text("Center: "), MMathObject(pair("-1", "2"))}),
                 lineOf({text("Point on Circle: "), MMathObject(pair("2", "6"))})}),
         true, -1, 2, 25},
        {"tangent",
         column({lineOf({text("Center: "), MMathObject(pair("-1", "2"))}),
                 lineOf({text("Tangent to "), equation("y=-4")})}),
         true, -1, 2, 36},
        {"quadrant",
         column({lineOf({text("Center lies "), text("in the first quadrant")}),
                 lineOf({text("Tangent to "), equation("y=6"), text(", "), equation("x=-1"),
                         text(", "), text("and "), equation("y=12")})}),
         true, 2, 9, 9},
        {"axis",
         column({lineOf({text("Center lies "), text("in the first quadrant")}),
                 lineOf({text("Tangent to "), equation("x=2"), text(", "), text("the "),
                         MMathObject(MExpression("x")), text("-axis"), text(", "), text("and "),
                         equation("x=8")})}),
         true, 5, 3, 9},
        {"diameter",
         column({lineOf({text("Ends of a diameter: "), MMathObject(pair("-5", "8")), text(" and "),
                         MMathObject(pair("-18", "16"))})}),
         true, -11.5, 12, 58.25},
        {"three points",
         column({lineOf({text("Three points on the circle: ")}),
                 lineOf({MMathObject(pair("6", "16")), text(", "), MMathObject(pair("-8", "16")),
                         text(", and "), MMathObject(pair("8", "14"))})}),
         true, -1, 7, 130},
        {"translation",
         column(
             {lineOf({equation("(x-1)^2+(y+1)^2=4")}), lineOf({text("Translated 3 left, 2 up")})}),
         true, -2, 1, 4},
        // Faults of the statement itself.
        {"two circles fit",
         column({lineOf({text("Center lies "), text("on the y-axis")}),
                 lineOf({text("Tangent to "), equation("x=3"), text(" and "), equation("y=7")})}),
         false, 0, 0, 0},
        {"collinear",
         column({lineOf({text("Three points on the circle: ")}),
                 lineOf({MMathObject(pair("0", "0")), text(", "), MMathObject(pair("1", "1")),
                         text(", and "), MMathObject(pair("3", "3"))})}),
         false, 0, 0, 0},
        {"slanted tangent",
         column({lineOf({text("Center: "), MMathObject(pair("0", "0"))}),
                 lineOf({text("Tangent to "), equation("y=x+4")})}),
         false, 0, 0, 0},
        {"tangent through the centre",
         column({lineOf({text("Center: "), MMathObject(pair("3", "0"))}),
                 lineOf({text("Tangent to "), equation("x=3")})}),
         false, 0, 0, 0},
        {"nothing about the radius",
         column({lineOf({text("Center: "), MMathObject(pair("3", "0"))})}), false, 0, 0, 0},
        {"no translation",
         column({lineOf({equation("(x-1)^2+(y+1)^2=4")}), lineOf({text("Translated 0 up")})}),
         false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new check for each row, so a circle left from the row before cannot make a failed
        // reading look right.
        Check check;
        QString fault;
        ASSERT_EQ(c.read, check.readStatement(c.statement, fault))
            << c.name << ": " << fault.toStdString();
        // A refusal has to come with a reason. "tangent through the centre" gets through readLines
        // with r² = 0 and is stopped only by the radius test in readStatement.
        if (!c.read) {
            EXPECT_FALSE(fault.isEmpty()) << c.name;
            continue;
        }
        EXPECT_NEAR(c.h, check.expected().h, 1e-9) << c.name;
        EXPECT_NEAR(c.k, check.expected().k, 1e-9) << c.name;
        EXPECT_NEAR(c.radiusSquared, check.expected().radiusSquared, 1e-9) << c.name;
    }
}

// A choice is right when it is the circle, in whatever form; only the answer must be standard.
TEST(EquationsCircleCheck, JudgesChoicesByTheirCircle)
{
    // Radius 5 around (3, -2), so the check expects r² = 25 for all the choices below.
    Check check;
    QString fault;
    ASSERT_TRUE(
        check.readStatement(column({lineOf({text("Center: "), MMathObject(pair("3", "-2"))}),
                                    lineOf({text("Radius: "), MMathObject(MExpression("5"))})}),
                            fault));
    // The wrong choices are near misses: both signs of the centre turned round, the radius not
    // squared, the coordinates swapped to (2, -3), and the radius squared twice. The last is a
    // line, which gives no circle to compare.
    const struct
    {
        const char* choice;
        bool right;
    } cases[] = {
        {"(x-3)^2+(y+2)^2=25", true}, {"x^2-6x+y^2+4y=12", true},    {"(x+3)^2+(y-2)^2=25", false},
        {"(x-3)^2+(y+2)^2=5", false}, {"(x-2)^2+(y+3)^2=25", false}, {"(x-3)^2+(y+2)^2=625", false},
        {"3x-2y=5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.right, check.isRight(choice(c.choice))) << c.choice;
    // The expanded equation was a right choice above, yet it is refused as an answer for its form.
    // In the last case the characters are those of a good answer, but the item is plain text and
    // holds no equation.
    EXPECT_TRUE(check.answerFormFault(choice("(x-3)^2+(y+2)^2=25")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(choice("x^2-6x+y^2+4y=12")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(MMathList(text("(x-3)^2+(y+2)^2=25"))).isEmpty());
}

// A graphed circle is read off its plane in grid units; one that cannot be read, or that leaves
// the plane, is a fault of the question.
TEST(EquationsCircleCheck, ReadsTheGraphedCircle)
{
    MConicCircle circle;
    // The second argument is the radius squared, so 16 draws a circle of radius 4.
    circle.setCenterAndRadiusSquared(pair("-3", "2"), MExpression(16));
    std::unique_ptr<MGeometryGraph> plane(circle.makeFittingGraph(2880));
    ASSERT_TRUE(plane);
    Check::Circle read;
    QString fault;
    ASSERT_TRUE(Check::readGraphedCircle(*plane, read, fault)) << fault.toStdString();
    EXPECT_NEAR(-3, read.h, 1e-9);
    EXPECT_NEAR(2, read.k, 1e-9);
    EXPECT_NEAR(16, read.radiusSquared, 1e-9);

    // The same figure goes through readStatement as well, to cover the branch that leads from a
    // statement to the graph. The statement gets a clone because plane stays with its unique_ptr
    // and is drawn on again below.
    Check check;
    ASSERT_TRUE(
        check.readStatement(MMathList(MMathObject(static_cast<MShape*>(plane->clone()))), fault));
    EXPECT_TRUE(check.isRight(choice("(x+3)^2+(y-2)^2=16")));
    EXPECT_FALSE(check.isRight(choice("(x-3)^2+(y+2)^2=16")));

    // Half a unit off the grid.
    MConicCircle off;
    // The radius is 2 and whole, so it is the centre's x of 1/2 that makes the reading fail.
    off.setCenterAndRadiusSquared(pair("1/2", "2"), MExpression(4));
    std::unique_ptr<MGeometryGraph> offPlane(off.makeFittingGraph(2880));
    ASSERT_TRUE(offPlane);
    EXPECT_FALSE(Check::readGraphedCircle(*offPlane, read, fault));
    // A second circle on the same plane.
    MConicCircle second;
    // This circle could be read by itself, with its whole centre and radius 1; the refusal comes
    // from finding two.
    second.setCenterAndRadiusSquared(pair("-3", "3"), MExpression(1));
    // Changes plane for good, so the readings that need a single circle have to come before it.
    second.drawOnGraph(plane.get());
    EXPECT_FALSE(Check::readGraphedCircle(*plane, read, fault));
    // A circle drawn past the plane's edge.
    MGeometryGraph small(-2, 2, -2, 2, 2880, 2880, true, true, true, true, CString(), 1, 1, false);
    // The ellipse sits inside an MShape, so it is found only because collectEllipses looks into
    // nested shapes.
    small.addGraphElement(new MShape(new MSimpleEllipse(MPoint(0, 0), 6, 6, CString()), nullptr));
    EXPECT_FALSE(Check::readGraphedCircle(small, read, fault));
    // A bare MShape is no MGeometryGraph and is refused before its contents are searched.
    EXPECT_FALSE(Check::readGraphedCircle(MShape(), read, fault));
}

// Every kind of given information, with and without whole numbers, anywhere or at the origin,
// in both answer formats: each question passes its check and the common ones.
TEST(EquationsCircleCheck, EveryKindOfQuestionPassesItsCheck)
{
    // ONDREL_TOPIC_SEEDS asks for a longer run.
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    // Two seeds for each combination by default. Text that is no number gives 0 from atoi and is
    // raised to 1, so at least one question of each combination is made.
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 2;
    int made = 0;
    // Running up to GivenCount takes in a kind added to the generator without a change to this
    // loop.
    for (int given = 0; given < MEquationsCircleValues::GivenCount; ++given) {
        for (int avoid = 0; avoid < 2; ++avoid) {
            for (int origin = 0; origin < 2; ++origin) {
                for (int answerFormat : {8, 9}) {
                    // A new generator for each combination, so options set for one do not carry
                    // over to the next.
                    MEquationsCircleGenerator set;
                    MEquationsCircleOptions& o = *set.typedOptions();
                    o.given = given;
                    o.avoidFractions = avoid;
                    o.centerAtOrigin = origin;
                    set.optionsFromDialog();
                    set.setAnswerFormat(answerFormat);
                    for (int seed = 1; seed <= seeds; ++seed) {
                        // Names the full combination and the seed, so a failure message says which
                        // question to make again.
                        const QString where = QStringLiteral("given %1 avoid %2 origin %3 "
                                                             "answer %4 seed %5")
                                                  .arg(given)
                                                  .arg(avoid)
                                                  .arg(origin)
                                                  .arg(answerFormat)
                                                  .arg(seed);
                        // Seeding before each question, not once before the loop, ties the
                        // question to the seed named in where.
                        threadSrand(quint32(seed));
                        std::unique_ptr<MQuestion> question(set.generateQuestion());
                        // Within this loop made is the question and hides the counter of the same
                        // name outside. The pointer is borrowed from the unique_ptr; a null from
                        // the cast fails the assertion before it is used.
                        auto* made = dynamic_cast<MExpQuestion*>(question.get());
                        ASSERT_TRUE(made) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(QStringLiteral("MEquationsCircleGenerator"), *made,
                                              set, answerFormat, where);
                        // An expectation, not an assertion, so one faulty question does not keep
                        // the rest from being checked.
                        EXPECT_TRUE(faults.isEmpty())
                            << faults.join(QLatin1Char('\n')).toStdString();
                    }
                    // Counts a whole run of seeds at once, after the loop in which made means the
                    // question.
                    made += seeds;
                }
            }
        }
    }
    // Ten kinds times two values each of avoid, origin and answer format make 80 combinations, or
    // 160 questions with the default two seeds. The 10 is written out and not taken from
    // GivenCount, so adding or removing a kind fails here until the number is changed.
    EXPECT_EQ(10 * 2 * 2 * 2 * seeds, made);
}

} // namespace
