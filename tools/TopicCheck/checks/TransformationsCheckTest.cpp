/*
 * Tests TransformationsCheck in two layers with GoogleTest: first the static steps readRule and
 * apply on tables of cases, then read followed by isRight on whole questions put together by hand.
 * The small builders at the top turn strings into the MMathObject and MMathList pieces that the
 * rule table and the questions are made of. isRight answers from what read stored in the same
 * object, so a question test asserts that read succeeded before it tries the choices.
 */
#include "TransformationsCheck.h"

#include "MTransformationsGenerator.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolygon.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using Check = TransformationsCheck;
using Rule = TransformationsCheck::Rule;

MMathObject text(const char* t)
{
    return MMathObject(t);
}

MMathObject pair(const char* x, const char* y)
{
    return MMathObject(MOrderedPair(MExpression(x), MExpression(y)));
}

MMathObject letter(const char* name)
{
    return MMathObject(MFancyText(name, MFancyText::Italic, 12, "Times New Roman", 0));
}

// The items keep their order, which matters because a rule cut into words, pair, arrow and pair
// has to read as one line.
MMathList lineOf(std::initializer_list<MMathObject> items)
{
    MMathList line;
    for (const MMathObject& item : items)
        line.append(item);
    return line;
}

// The result holds a single item, the vertical list, so a statement built this way makes the
// reader look inside a column for its rule and its vertices.
MMathList column(std::initializer_list<MMathList> lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    return MMathList(MMathObject(list));
}

// Unlike text(), this puts the words in a vertical list, so worded rules are tried as a column as
// well as a flat line.
MMathList wrapped(const char* words)
{
    return MMathList(MMathObject(MVerticalList(words, 4320)));
}

// Many refused rows stand beside a near twin that must read: "1 unit up" is a translation but "1
// units up" is not, and "the y-axis" is accepted where the equation x = 0 is refused.
TEST(TransformationsCheck, RulesReadOnlyAsTheTopicWritesThem)
{
    const MMathObject arrow(MFancyText(" \xE2\x86\x92 ", MFancyText::Bold | MFancyText::Italic, 12,
                                       "Times New Roman", 0));
    const struct
    {
        MMathList shown;
        Rule::Kind kind; // None: refused
        // A translation keeps dx and dy here, so 1 unit down is b = -1. A reflection keeps its
        // Line value in a and t in b. A rotation keeps its degrees in a, negative for clockwise,
        // and a dilation its factor in a.
        double a, b;     // shift, or line value, degrees, factor
    } cases[] = {
        {wrapped("translation: 3 units right and 1 unit down"), Rule::Translation, 3, -1},
        {wrapped("translation: 2 units left"), Rule::Translation, -2, 0},
        {wrapped("translation: 1 unit up"), Rule::Translation, 0, 1},
        {wrapped("translation: 1 units up"), Rule::None, 0, 0},
        {wrapped("translation: 3 units right and"), Rule::None, 0, 0},
        {lineOf({text("translation: 3 units right ")}), Rule::None, 0, 0},
        {lineOf({text("translation: "), pair("x", "y"), arrow, pair("x - 2", "y + 5")}),
         Rule::Translation, -2, 5},
        {lineOf({text("translation: "), pair("x", "y"), arrow, pair("x", "y + 3")}),
         Rule::Translation, 0, 3},
        {lineOf({text("translation: "), pair("x", "y"), arrow, pair("2x", "y")}), Rule::None, 0, 0},
        {lineOf({text("translation: "), pair("3", "-1")}), Rule::Translation, 3, -1},
        {lineOf({text("reflection across "), text("the y-axis")}), Rule::Reflection, 0, 0},
        {lineOf({text("reflection across "),
                 MMathObject(MEquation(MExpression("x"), MExpression(0)))}),
         Rule::None, 0, 0},
        {lineOf({text("reflection across "),
                 MMathObject(MEquation(MExpression("y"), MExpression(-2)))}),
         Rule::Reflection, Rule::Horizontal, -2},
        {lineOf({text("reflection across "),
                 MMathObject(MEquation(MExpression("y"), MExpression("-x")))}),
         Rule::Reflection, Rule::AntiDiagonal, 0},
        {wrapped("rotation 90\xC2\xB0 clockwise about the origin"), Rule::Rotation, -90, 0},
        {wrapped("rotation 90\xC2\xB0 about the origin"), Rule::None, 0, 0},
        {lineOf({text("dilation of "), MMathObject(MExpression("1/4")), text(" about the origin")}),
         Rule::Dilation, 0.25, 0},
    };
    for (const auto& c : cases) {
        Rule rule;
        QString fault;
        const bool read = Check::readRule(c.shown, rule, fault);
        // This is an assertion because the fields of rule mean nothing after a mismatch; the test
        // stops and prints the reader's fault.
        ASSERT_EQ(c.kind != Rule::None, read) << fault.toStdString();
        if (!read)
            continue;
        EXPECT_EQ(c.kind, rule.kind);
        if (c.kind == Rule::Translation) {
            EXPECT_EQ(c.a, rule.dx);
            EXPECT_EQ(c.b, rule.dy);
        } else if (c.kind == Rule::Reflection && c.a != 0) {
            // Vertical is 0 in the enum, so the y-axis row, with a = 0, is compared by kind alone;
            // the rows with another line reach these two comparisons.
            EXPECT_EQ(int(c.a), int(rule.line));
            EXPECT_EQ(c.b, rule.t);
        } else if (c.kind == Rule::Rotation) {
            EXPECT_EQ(int(c.a), rule.degrees);
        } else if (c.kind == Rule::Dilation) {
            EXPECT_DOUBLE_EQ(c.a, rule.factor);
        }
    }
}

// The point (2, 1) has two different, nonzero coordinates, so swapped axes or a lost sign show up
// in the result.
TEST(TransformationsCheck, ImagesOfThePointTwoOne)
{
    // The shift (-3, 4) is put into each rule, though only the translation may use it: a
    // reflection, rotation or dilation that added it would miss its expected point.
    const auto rule = [](Rule::Kind kind, Rule::Line line, double t, int degrees, double factor) {
        Rule r;
        r.kind = kind;
        r.dx = -3;
        r.dy = 4;
        r.line = line;
        r.t = t;
        r.degrees = degrees;
        r.factor = factor;
        return r;
    };
    const struct
    {
        Rule rule;
        double x, y;
    } cases[] = {
        {rule(Rule::Translation, Rule::Vertical, 0, 0, 1), -1, 5},
        {rule(Rule::Reflection, Rule::Vertical, 3, 0, 1), 4, 1},
        {rule(Rule::Reflection, Rule::Horizontal, -1, 0, 1), 2, -3},
        {rule(Rule::Reflection, Rule::Diagonal, 0, 0, 1), 1, 2},
        {rule(Rule::Reflection, Rule::AntiDiagonal, 0, 0, 1), -1, -2},
        {rule(Rule::Rotation, Rule::Vertical, 0, 90, 1), -1, 2},
        {rule(Rule::Rotation, Rule::Vertical, 0, -90, 1), 1, -2},
        {rule(Rule::Rotation, Rule::Vertical, 0, 180, 1), -2, -1},
        {rule(Rule::Dilation, Rule::Vertical, 0, 0, 1.5), 3, 1.5},
    };
    for (const auto& c : cases) {
        // Across x = 3 the x becomes 2 * 3 - 2 = 4, and across y = -1 the y becomes 2 * -1 - 1 =
        // -3. A turn of +90 degrees is counterclockwise and takes (x, y) to (-y, x), here (-1, 2).
        const Check::Point p = Check::apply(c.rule, {2, 1});
        EXPECT_DOUBLE_EQ(c.x, p.x);
        EXPECT_DOUBLE_EQ(c.y, p.y);
    }
}

// A question made by hand: the statement, the answer as choice 0 and the other choices after it.
std::unique_ptr<MExpQuestion> questionOf(const MMathList& statement,
                                         std::initializer_list<MMathList> choices)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setStatement(statement);
    int i = 0;
    for (const MMathList& choice : choices) {
        // The flag is true for index 0 alone, so callers must pass the right choice first.
        question->setChoice(i, choice, i == 0);
        ++i;
    }
    return question;
}

TEST(TransformationsCheck, FindTheCoordinatesQuestionsByHand)
{
    MTransformationsGenerator set;
    set.setTopicDirections("Find the coordinates of the vertices of each figure after the given "
                           "transformation.");
    // The turn takes (x, y) to (-y, x): A (2, 1) goes to (-1, 2), B (4, 1) to (-1, 4) and C (3, 3)
    // to (-3, 3).
    const MMathList statement =
        column({wrapped("rotation 90\xC2\xB0 counterclockwise about the origin"),
                lineOf({letter("A"), pair("2", "1"), text(", "), letter("B"), pair("4", "1"),
                        text(", "), letter("C"), pair("3", "3")})});
    const MMathList right = lineOf({letter("A'"), pair("-1", "2"), text(", "), letter("B'"),
                                    pair("-1", "4"), text(", "), letter("C'"), pair("-3", "3")});
    // The three points are the right ones but A' and B' have changed places, so this choice fails
    // only if letters are compared along with points.
    const MMathList swapped = lineOf({letter("B'"), pair("-1", "2"), text(", "), letter("A'"),
                                      pair("-1", "4"), text(", "), letter("C'"), pair("-3", "3")});
    // These are the images under the opposite turn, (x, y) to (y, -x), with the letters in their
    // right places.
    const MMathList clockwise =
        lineOf({letter("A'"), pair("1", "-2"), text(", "), letter("B'"), pair("1", "-4"),
                text(", "), letter("C'"), pair("3", "-3")});
    const auto question = questionOf(statement, {right, swapped, clockwise});
    TransformationsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(*question, set, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(right));
    EXPECT_FALSE(check.isRight(swapped));
    EXPECT_FALSE(check.isRight(clockwise));

    // An image off the grid is a fault of the question.
    const MMathList farOut =
        column({lineOf({text("translation: "), pair("3", "0")}),
                lineOf({letter("A"), pair("2", "1"), text(", "), letter("B"), pair("4", "1")})});
    // A new object keeps the first question's state out of this one. Moving 3 right takes A to (5,
    // 1), still on the edge of the grid, but B to (7, 1), past 5.
    TransformationsCheck offGrid;
    EXPECT_FALSE(offGrid.read(*questionOf(farOut, {right}), set, fault));
}

TEST(TransformationsCheck, WriteARuleQuestionOnAPlaneByHand)
{
    MTransformationsGenerator set;
    set.setTopicDirections("Write a rule to describe each transformation.");
    MGeometryGraph plane(-5, 5, -5, 5, 2880, 2880, true, true, true, false, "Question Graph", 1, 1,
                         false);
    // Draws one lettered triangle on the plane. The suffix is added to the letters, so the same
    // "ABC" names the figure with an empty suffix and its image with a prime.
    const auto place = [&plane](std::initializer_list<MPoint> points, const char* letters,
                                const char* suffix) {
        auto* polygon = new MPolygon(CString("P"));
        for (const MPoint& p : points)
            polygon->addVertex(p);
        plane.addGraphElement(polygon);
        polygon->labelVerticesWithLetters(CString(letters), suffix, 9, 30);
        polygon->addVertexPoints(0);
    };
    // The two triangles differ by the shift (-4, 1): (1, 1) goes to (-3, 2), (3, 1) to (-1, 2) and
    // (2, 3) to (-2, 4).
    place({{1, 1}, {3, 1}, {2, 3}}, "ABC", "");
    place({{-3, 2}, {-1, 2}, {-2, 4}}, "ABC", "'");
    // The statement is given a clone, made after both triangles are in place; anything drawn on
    // the plane later would be missing from it. The cast picks the MMathObject constructor for
    // shapes.
    const MMathList statement(MMathObject(static_cast<MShape*>(plane.clone())));
    const MMathList right = wrapped("translation: 4 units left and 1 unit up");
    // This names the same shift, but the topic writes the horizontal part first, so the choice is
    // refused for its wording.
    const MMathList reversed = wrapped("translation: 1 unit up and 4 units left");
    // A reflection across x = 1 leaves A (1, 1) where it is, while the image shown has A' at (-3,
    // 2).
    const MMathList reflection = lineOf(
        {text("reflection across "), MMathObject(MEquation(MExpression("x"), MExpression(1)))});
    const auto question = questionOf(statement, {right, reversed, reflection});
    TransformationsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(*question, set, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(right));
    EXPECT_FALSE(check.isRight(reversed));
    EXPECT_FALSE(check.isRight(reflection));
}

} // namespace
