/*
 * Checks the labels, measures, tick marks, arcs, brackets, dots and extra segments that an
 * MPolygon can be given. The tests build a small clockwise polygon, decorate it, then read the
 * result back through the returned pointer, an element's name or its position among the children.
 * Side decorations become children of the side and come after its base line, while angle and
 * vertex decorations become children of the polygon and come after its sides. Child counts and
 * indices depend on that order. Calls with a side or vertex number the polygon lacks are expected
 * to give null or false and add nothing.
 */
#include "PrimitivesTestSupport.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "RandomNumbers.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace PrimitivesTesting;

namespace {

MPolygon polygonThrough(std::initializer_list<MPoint> points, const char* name = "P")
{
    // The name matters to the tests: elements added later carry it as a prefix, as in "S Side 1
    // Group Label" or "T Angle 2 Arc 1".
    MPolygon polygon{CString(name)};
    for (const MPoint& p : points)
        polygon.addVertex(p);
    return polygon;
}

// Clockwise from the origin, so side 1 is the left edge going up, side 2 the top, side 3 the right
// edge going down and side 4 the bottom. The inside lies to the right of each side; the expected
// anchors rely on this.
MPolygon square()
{
    return polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "S");
}

// Vertex 4 at (50, 30) is pushed up into the figure, which makes its inner angle reflex and leaves
// an opening below it.
MPolygon dart()
{
    return polygonThrough({{0, 0}, {50, 100}, {100, 0}, {50, 30}}, "D");
}

// Gives null both when no element has the name and when the one found is of another class, so a
// null check on the result covers either case.
template <typename T> T* found(const MShape& shape, const char* name)
{
    return dynamic_cast<T*>(shape.findElement(CString(name), false));
}

// Children of the shape (not nested) of the class whose names start with the prefix.
template <typename T> int countNamed(const MShape& shape, const CString& prefix)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        // The class is tested as well as the name, so a label whose name happens to share the
        // prefix is not counted.
        if (dynamic_cast<const T*>(e) && e->name().left(prefix.length()) == prefix)
            ++n;
    }
    return n;
}

std::vector<int> ticksPerSide(const MPolygon& polygon)
{
    std::vector<int> ticks;
    // Sides are numbered from 1, but the vector from 0: entry 0 holds the ticks of side 1. The
    // ticks are looked for in the side, not in the polygon.
    for (int i = 1; i <= polygon.sideCount(); ++i)
        ticks.push_back(
            countNamed<MSimpleLineSegment>(*polygon.side(i), polygon.side(i)->name() + " Tick"));
    return ticks;
}

std::vector<int> arcsPerVertex(const MPolygon& polygon)
{
    std::vector<int> arcs;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        CString prefix;
        // The prefix stops at "Arc" so that it matches both a lone "Arc" and the numbered "Arc 1"
        // and "Arc 2". The text after the number also keeps angle 1 from matching angle 10.
        prefix.format("%s Angle %i Arc", polygon.name().text(), i);
        arcs.push_back(countNamed<MSimpleArc>(polygon, prefix));
    }
    return arcs;
}

double distance(const MPoint& a, const MPoint& b)
{
    return pointDistance(a, b);
}

// The value of the label's expression with x set to the value.
double labelValueAt(const MLabel& label, double x)
{
    const MExpression* expression = label.content().singleExpression();
    // NAN makes a later EXPECT_NEAR fail if nothing is evaluated. The checks below are EXPECT, not
    // ASSERT, because a gtest ASSERT cannot be used in a function that returns a value.
    double value = NAN;
    EXPECT_NE(expression, nullptr);
    if (expression) {
        EXPECT_TRUE(expression->evaluate(value, 'x', x));
    }
    return value;
}

} // namespace

TEST(PolygonLabelsTest, SideLabelsSitOutsideAtTheMiddle)
{
    MPolygon s = square();
    const MLabel text("a", MPoint(0, 0), 0x44);
    MLabel* label = s.labelSide(1, text, 0, '(', true);
    ASSERT_NE(label, nullptr);
    // Side 1 runs up the left edge; its left is outside.
    expectPoint(label->anchor(), -50, 50);
    EXPECT_EQ(label->placement(), 128);
    EXPECT_TRUE(label->hasReferencePosition());
    // The reference position is the middle of the side itself, 50 away from the anchor that stands
    // outside.
    expectPoint(label->referencePosition(), 0, 50);
    EXPECT_EQ(label->name(), CString("S Side 1 Group Label"));
    // Index 0 is the side's base line, so the first label added to a side is at index 1.
    EXPECT_EQ(s.side(1)->elementAt(1), label);
    EXPECT_EQ(s.labelSide(5, text, 0, '(', false), nullptr);

    MLabel* measure = s.labelSideMeasure(2, 0, 1, 0);
    ASSERT_NE(measure, nullptr);
    // Side 2 is the top edge, with its middle at (50, 100); outside is up, so the label stands 50
    // above, at (50, 150).
    expectPoint(measure->anchor(), 50, 150);
    EXPECT_EQ(measure->content().plainText(), CString("100"));

    MPolygon scaled = square();
    // The length is divided by 30 and rounded to a step of 0.1: 100 / 30 = 3.33, shown as 3.3.
    scaled.labelSideMeasures(0.1, 30);
    for (int i = 1; i <= 4; ++i) {
        const auto* shown = dynamic_cast<const MLabel*>(scaled.side(i)->elementAt(1));
        ASSERT_NE(shown, nullptr) << i;
        EXPECT_EQ(shown->content().plainText(), CString("3.3")) << i;
    }
}

TEST(PolygonLabelsTest, VertexAndAngleLabelsFaceTheRightWay)
{
    MPolygon s = square();
    const MLabel text("A", MPoint(0, 0), 0x44);
    MLabel* corner = s.labelVertex(1, text, 30, '(', true);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->name(), CString("S Point 1 Label"));
    // Behind the corner, on the bisector, distance + 10 out.
    expectPoint(corner->anchor(), -40 / std::sqrt(2.0), -40 / std::sqrt(2.0), 1e-9);
    expectPoint(corner->referencePosition(), 0, 0);

    MLabel* inside = s.labelAngle(3, text, 0, 20, '(', false);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->name(), CString("S Angle 3 Label"));
    EXPECT_TRUE(s.containsPoint(inside->anchor()));
    // 70 along the diagonal from (100, 100) is about 49.5 on each axis, so the anchor is near
    // (50.5, 50.5), well inside the square.
    EXPECT_NEAR(distance(inside->anchor(), s.vertex(3)), 40 + 10 + 20, 1e-9);
    EXPECT_FALSE(inside->hasReferencePosition());

    // A reflex corner's label stands 60 further out, in the opening outside the dart.
    MPolygon d = dart();
    MLabel* convex = d.labelVertex(2, text, 30, '(', false);
    MLabel* reflex = d.labelVertex(4, text, 30, '(', false);
    ASSERT_NE(convex, nullptr);
    ASSERT_NE(reflex, nullptr);
    EXPECT_NEAR(distance(convex->anchor(), d.vertex(2)), 40, 1e-9);
    EXPECT_NEAR(distance(reflex->anchor(), d.vertex(4)), 100, 1e-9);
    // The dart is symmetric about x = 50, so the label goes straight down from (50, 30) by 40 + 60
    // = 100, to (50, -70).
    EXPECT_LT(reflex->anchor().y, 30);
    EXPECT_FALSE(d.containsPoint(reflex->anchor()));

    // Two vertices make no corner with a bisector to stand on, so the label is refused.
    EXPECT_EQ(polygonThrough({{0, 0}, {10, 0}}).labelVertex(1, text, 30, '(', false), nullptr);
}

TEST(PolygonLabelsTest, VertexLetters)
{
    MPolygon triangle = polygonThrough({{0, 0}, {0, 400}, {300, 0}}, "T");
    triangle.labelVerticesWithLetters(CString("ABC"), "'", 12, 30);
    const char* expected[] = {"A'", "B'", "C'"};
    for (int i = 1; i <= 3; ++i) {
        CString name;
        name.format("T Point %i Label", i);
        const auto* letter = found<MLabel>(triangle, name.text());
        ASSERT_NE(letter, nullptr) << i;
        const MMathObject* item = letter->content().itemAt(0);
        ASSERT_NE(item->fancyText(), nullptr);
        // The suffix is joined to the letter in a single italic text run, so the whole of "A'" is
        // compared at once.
        EXPECT_TRUE(item->fancyText()->isEqual(
            MFancyText(expected[i - 1], MFancyText::Italic, 12, "Times New Roman", 0)));
        // Outside the triangle, 40 from its vertex.
        EXPECT_FALSE(triangle.containsPoint(letter->anchor()));
        EXPECT_NEAR(distance(letter->anchor(), triangle.vertex(i)), 40, 1e-9);
    }

    // Letters run out: the fourth vertex gets none.
    MPolygon s = square();
    s.labelVerticesWithLetters(CString("PQR"), "", 9, 30);
    // Four sides and three labels; vertex labels are children of the polygon, so they show up in
    // its own count.
    EXPECT_EQ(s.count(), 4 + 3);

    MPolygon single{CString("One")};
    single.addVertexXY(300, 400);
    single.labelVerticesWithLetters(CString("A"), "'", 12, 30);
    const auto* alone = found<MLabel>(single, "One Single Point Label");
    ASSERT_NE(alone, nullptr);
    // A lone point has no bisector, so its letter is pushed away from the origin. (300, 400) is
    // 500 long, which gives the direction (0.6, 0.8), and 40 along it adds (24, 32).
    expectPoint(alone->anchor(), 324, 432, 1e-9);
    expectPoint(alone->direction(), 0.6, 0.8, 1e-12);

    // At the origin the letter stands up and right, off both axes.
    MPolygon origin{CString("O")};
    origin.addVertexXY(0, 0);
    origin.labelVerticesWithLetters(CString("A"), "", 9, 30);
    const auto* atOrigin = found<MLabel>(origin, "O Single Point Label");
    ASSERT_NE(atOrigin, nullptr);
    expectPoint(atOrigin->anchor(), 40 / std::sqrt(2.0), 40 / std::sqrt(2.0), 1e-9);

    MPolygon pair = polygonThrough({{0, 0}, {100, 0}});
    pair.labelVerticesWithLetters(CString("AB"), "", 12, 30);
    // A pair of points is neither a single point nor a polygon with corners, so it gets no
    // letters.
    EXPECT_EQ(pair.count(), 2);
}

TEST(PolygonLabelsTest, AngleMeasuresAndRightAngleMarks)
{
    MPolygon s = square();
    s.addAngleMeasures(1, true);
    // Four right angles: four brackets, no numbers.
    EXPECT_EQ(s.count(), 4 + 4);
    // The first four children are the sides; what follows them was added by the call above.
    for (int i = 4; i < s.count(); ++i)
        EXPECT_EQ(dynamic_cast<MLabel*>(s.elementAt(i)), nullptr) << i;

    MPolygon triangle = polygonThrough({{0, 0}, {0, 400}, {300, 0}}, "T");
    MLabel* measure = triangle.addAngleMeasure(2, 0, 1, true);
    ASSERT_NE(measure, nullptr);
    // The angle at (0, 400) has tangent 300 / 400, which is 36.87 degrees and rounds to 37. The
    // two escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(measure->content().plainText(), CString("37\xC2\xB0"));
    EXPECT_EQ(triangle.addAngleMeasure(4, 0, 1, true), nullptr);

    // Only the corner at the origin is square, so only angle 1 gets a bracket. The other two,
    // about 37 and 53 degrees, are passed over.
    triangle.markRightAngles(1.0, 255, 0.5);
    auto* bracket = found<MShape>(triangle, "T Angle 1 Right Angle Bracket");
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->style().colorRef(), 255);
    EXPECT_EQ(found<MShape>(triangle, "T Angle 2 Right Angle Bracket"), nullptr);
    EXPECT_EQ(triangle.addRightAngleMark(0, 1.0, 0), nullptr);
}

TEST(PolygonLabelsTest, TicksAndArcs)
{
    MPolygon s = square();
    // Two ticks for sides 1 and 3. Side 1 is given twice and still ends with two ticks, not four,
    // and the 0 marks no side.
    s.addSideTicks(2, 1, 1, 3, 0, 1.0, 0);
    EXPECT_EQ(ticksPerSide(s), (std::vector<int>{2, 0, 2, 0}));
    // Neither this call, with a tick count of 0, nor the next one may change the ticks already
    // there.
    s.addSideTicks(0, 2, 4, 1.0, 0);
    s.addTicksToSide(3, 9, 1.0, 0);
    EXPECT_EQ(ticksPerSide(s), (std::vector<int>{2, 0, 2, 0}));
    // One tick on sides 2 and 4 joins the earlier marks without disturbing the pairs on sides 1
    // and 3.
    s.addSideTicks(1, 2, 4, 1.0, 0);
    EXPECT_EQ(ticksPerSide(s), (std::vector<int>{2, 1, 2, 1}));

    MPolygon t = polygonThrough({{0, 0}, {0, 400}, {300, 0}}, "T");
    t.addAngleArc(2, 2, 1.0, 0);
    EXPECT_NE(found<MSimpleArc>(t, "T Angle 2 Arc 1"), nullptr);
    EXPECT_NE(found<MSimpleArc>(t, "T Angle 2 Arc 2"), nullptr);
    t.addAngleArc(3, 1, 1.0, 0);
    // A single arc is named without a number; numbers appear only when the angle has more than
    // one.
    EXPECT_NE(found<MSimpleArc>(t, "T Angle 3 Arc"), nullptr);
    t.addAngleArc(4, 1, 1.0, 0);
    EXPECT_EQ(arcsPerVertex(t), (std::vector<int>{0, 2, 1}));
}

TEST(PolygonLabelsTest, CongruenceMarksGroupEqualSidesAndAngles)
{
    // Kite with sides 5, 5, 8, 8 in order (times 100), clockwise.
    const double far = 300 + std::sqrt(4800.0) * 10;
    struct Case
    {
        const char* label;
        MPolygon polygon;
        std::vector<int> ticks;
    };
    // Each group of equal sides gets its own tick count, in the order the groups are met: the
    // rectangle's 100, 300, 100, 300 give 1, 2, 1, 2. A side equal to no other gets none, so the
    // scalene triangle with 400, 500, 300 stays bare.
    const Case cases[] = {
        {"square", square(), {1, 1, 1, 1}},
        {"rectangle", polygonThrough({{0, 0}, {0, 100}, {300, 100}, {300, 0}}), {1, 2, 1, 2}},
        {"rhombus", polygonThrough({{0, 0}, {300, 400}, {800, 400}, {500, 0}}), {1, 1, 1, 1}},
        {"kite", polygonThrough({{300, -400}, {0, 0}, {300, 400}, {far, 0}}), {1, 1, 2, 2}},
        {"scalene", polygonThrough({{0, 0}, {0, 400}, {300, 0}}), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Marking changes the polygon, and the table is const, so a copy is marked.
        MPolygon marked = c.polygon;
        marked.markEqualSides(1.0, 0, 0.5);
        EXPECT_EQ(ticksPerSide(marked), c.ticks) << c.label;
    }

    // The angles at the long base are about 63.4 degrees and the top ones about 116.6, so the
    // first and last vertices form group one and the middle two form group two.
    MPolygon trapezoid = polygonThrough({{0, 0}, {100, 200}, {300, 200}, {400, 0}}, "Z");
    trapezoid.markEqualAngles(1.0, 0, 0.5);
    EXPECT_EQ(arcsPerVertex(trapezoid), (std::vector<int>{1, 2, 2, 1}));
    MPolygon scalene = polygonThrough({{0, 0}, {0, 400}, {300, 0}}, "T");
    scalene.markEqualAngles(1.0, 0, 0.5);
    // The angles are 90, about 37 and about 53 degrees, with no two equal, so only the three sides
    // remain as children.
    EXPECT_EQ(scalene.count(), 3);
}

TEST(PolygonLabelsTest, VertexPoints)
{
    MPolygon s = square();
    s.addVertexPoints(90);
    auto* third = found<MPointElement>(s, "S Point 3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->style().width(), 90);
    expectPoint(third->location(), 100, 100);

    MPolygon plain = square();
    plain.addVertexPoints(0);
    // A width of 0 asks for the default, which is 72 here, while the dot added singly below has
    // width 60 and no name.
    EXPECT_EQ(found<MPointElement>(plain, "S Point 1")->style().width(), 72);
    MPointElement* dot = plain.addVertexPoint(2);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->name(), CString());
    EXPECT_EQ(dot->style().width(), 60);
    expectPoint(dot->location(), 0, 100);
    EXPECT_EQ(plain.addVertexPoint(5), nullptr);
}

TEST(PolygonLabelsTest, ExpressionLabelsTakeTheirValueAtTheVariable)
{
    const MExpression x("x");
    for (quint32 seed : {3u, 4u, 5u}) {
        // The seed fixes the random choices for each round, and the checks look at the value the
        // expression takes, not at its wording, so they hold for each of the seeds.
        threadSrand(seed);
        MPolygon rectangle = polygonThrough({{0, 0}, {0, 120}, {300, 120}, {300, 0}}, "R");
        MLabel* side = rectangle.labelSideExpression(1, x, 3, 0, 1, 0, 1, 10);
        ASSERT_NE(side, nullptr) << "seed " << seed;
        // Side 1 is 120 long and the last argument divides it by 10, so the expression must come
        // to 12 when x is 3.
        EXPECT_NEAR(labelValueAt(*side, 3), 12, 1e-9) << "seed " << seed;

        ASSERT_TRUE(
            rectangle.labelSidesWithExpressions(2, 3, x, 4, 0, MExpression(0), 0, 0, 1, 10, 0))
            << "seed " << seed;
        // Sides 2 and 3 had no label before this call, so index 1 is the new one; they are 300 and
        // 120 long, giving 30 and 12.
        const auto* second = dynamic_cast<const MLabel*>(rectangle.side(2)->elementAt(1));
        const auto* third = dynamic_cast<const MLabel*>(rectangle.side(3)->elementAt(1));
        ASSERT_NE(second, nullptr);
        ASSERT_NE(third, nullptr);
        EXPECT_NEAR(labelValueAt(*second, 4), 30, 1e-9) << "seed " << seed;
        EXPECT_NEAR(labelValueAt(*third, 4), 12, 1e-9) << "seed " << seed;

        MLabel* angle = rectangle.addAngleExpressionLabel(1, x, 10, 0, 1, 0, 1);
        ASSERT_NE(angle, nullptr);
        EXPECT_NEAR(labelValueAt(*angle, 10), 90, 1e-9) << "seed " << seed;
        EXPECT_TRUE(rectangle.addAngleExpressionLabels(1, 2, x, 10, 0, MExpression(0), 0, 0, 1, 0))
            << "seed " << seed;
        EXPECT_TRUE(rectangle.addAngleExpressionLabels(1, 2, 1, 2, x, 10, 0, MExpression(0), 0, 0,
                                                       0, 0, 1, 0, 0, 0))
            << "seed " << seed;
    }

    MPolygon s = square();
    const int before = s.count();
    // A pair must name two different sides or angles that exist. 1 with 1 fails the first rule and
    // 1 with 5 the second.
    EXPECT_FALSE(s.labelSidesWithExpressions(1, 1, x, 3, 0, MExpression(0), 0, 0, 1, 0, 0));
    EXPECT_FALSE(s.labelSidesWithExpressions(1, 5, x, 3, 0, MExpression(0), 0, 0, 1, 0, 0));
    EXPECT_FALSE(s.addAngleExpressionLabels(2, 2, x, 3, 0, MExpression(0), 0, 0, 1, 0));
    EXPECT_FALSE(s.addAngleExpressionLabels(1, 5, x, 3, 0, MExpression(0), 0, 0, 1, 0));
    EXPECT_FALSE(
        s.addAngleExpressionLabels(1, 2, 3, 3, x, 3, 0, MExpression(0), 0, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_EQ(s.labelSideExpression(0, x, 3, 0, 1, 0, 1, 0), nullptr);
    // A refused call must leave nothing half done: with sides 1 and 5, side 1 must not keep a
    // label. Labels on sides do not alter the polygon's count, so the sides are checked as well,
    // each holding only its base line.
    EXPECT_EQ(s.count(), before);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.side(i)->count(), 1) << i;
}

TEST(PolygonLabelsTest, ConstructionsOnSides)
{
    const MLabel text("A", MPoint(0, 0), 0x44);
    MPolygon s = square();
    MShape* bisector = s.addPerpendicularBisector(2, false, CString("Mid"));
    ASSERT_NE(bisector, nullptr);
    EXPECT_EQ(bisector->name(), CString("Mid"));
    EXPECT_EQ(s.addPerpendicularBisector(7, false, CString()), nullptr);

    // One attempt to lengthen a side by 50 beyond the given vertex. If the vertex is not an end of
    // that side, the call gives null and the side must keep its ends at 0 and 100.
    struct Case
    {
        int vertex;
        int side;
        bool accepted;
        double startX; // where the side's start lies afterwards
        double endX;
    };
    // Side 2 runs from vertex 2 (0, 100) to vertex 3 (100, 100).
    const Case cases[] = {
        {2, 2, true, -50, 100},
        {3, 2, true, 0, 150},
        {1, 2, false, 0, 100},
        {4, 2, false, 0, 100},
    };
    for (const Case& c : cases) {
        MPolygon extended = square();
        MLabel* label = extended.extendSideWithLabel(c.vertex, c.side, 50, text, 20, 0, '(', true);
        EXPECT_EQ(label != nullptr, c.accepted) << c.vertex;
        EXPECT_NEAR(extended.side(2)->startPoint().x, c.startX, 1e-9) << c.vertex;
        EXPECT_NEAR(extended.side(2)->endPoint().x, c.endX, 1e-9) << c.vertex;
        if (label) {
            EXPECT_EQ(label->name(), CString("S"));
            EXPECT_TRUE(label->hasReferencePosition());
            // The label's reference is its own anchor, unlike a side label, whose reference lies
            // on the side.
            expectPoint(label->referencePosition(), label->anchor().x, label->anchor().y);
        }
    }
    // Vertex 1 closes the figure at the end of side 4; vertex 4 is not on side 1.
    MPolygon closing = square();
    EXPECT_NE(closing.extendSideWithLabel(1, 4, 50, text, 20, 0, '(', false), nullptr);
    EXPECT_EQ(closing.extendSideWithLabel(4, 1, 50, text, 20, 0, '(', false), nullptr);

    MPolygon withExtension = square();
    MLineSegment* extension = withExtension.addSideExtension(3, 2, 80, text, 20, 1, '(');
    ASSERT_NE(extension, nullptr);
    // The extension is a segment of its own held by side 2, running from vertex 3 at (100, 100) a
    // further 80 to x = 180. By contrast, extendSideWithLabel moves the end of the side itself.
    EXPECT_TRUE(withExtension.side(2)->containsElement(extension));
    expectPoint(extension->endPoint(), 180, 100, 1e-9);
    EXPECT_EQ(withExtension.addSideExtension(1, 2, 80, text, 20, 1, '('), nullptr);

    MPolygon apothem = square();
    MLineSegment* toSide = apothem.addCentreToSideSegment(3, true);
    ASSERT_NE(toSide, nullptr);
    expectPoint(toSide->startPoint(), 50, 50);
    expectPoint(toSide->endPoint(), 100, 50);
    // The centre dot comes straight after the four sides, at index 4, and with the segment makes
    // the count of 6 checked below. The refused call for side 0 adds nothing.
    auto* centre = dynamic_cast<MPointElement*>(apothem.elementAt(4));
    ASSERT_NE(centre, nullptr);
    expectPoint(centre->location(), 50, 50);
    EXPECT_EQ(apothem.addCentreToSideSegment(0, true), nullptr);
    EXPECT_EQ(apothem.count(), 6);
}

// After a reflection side 1 runs from vertex 1 to vertex n: its end is vertex n, not vertex 2.
TEST(PolygonLabelsTest, ExtensionsFollowTheChainOfAMirroredPolygon)
{
    const MLabel text("A", MPoint(0, 0), 0x44);
    MPolygon s = square();
    s.reflect(MSimpleLineSegment(0, 0, 0, 100, CString()));
    ASSERT_TRUE(s.isMirrored());
    // Taken before the side is extended, since extending moves this end; the last check measures
    // the 50 from here.
    const MPoint end = s.side(1)->endPoint();
    expectPoint(end, s.vertex(4).x, s.vertex(4).y);
    EXPECT_EQ(s.extendSideWithLabel(2, 1, 50, text, 20, 0, '(', false), nullptr);
    ASSERT_NE(s.extendSideWithLabel(4, 1, 50, text, 20, 0, '(', false), nullptr);
    EXPECT_NEAR(distance(s.side(1)->endPoint(), end), 50, 1e-9);
}

TEST(PolygonLabelsTest, CoordinateList)
{
    const MPolygon triangle = polygonThrough({{1.4, 2.6}, {4, 2}, {4, 6}});
    const MMathList integers = triangle.coordinateList(CString("PQR"), "", true);
    EXPECT_EQ(integers.plainText(), CString("P(1, 3), Q(4, 2), R(4, 6)"));
    // Three letters, three coordinate pairs and the two separators between them. A letter and its
    // pair are separate items.
    ASSERT_EQ(integers.count(), 8);
    ASSERT_NE(integers.itemAt(0)->fancyText(), nullptr);
    EXPECT_TRUE(integers.itemAt(0)->fancyText()->isEqual(
        MFancyText("P", MFancyText::Italic, 12, "Times New Roman", 0)));
    EXPECT_EQ(integers.itemAt(1)->kind(), MMathObject::KindOrderedPair);

    const MMathList decimals = triangle.coordinateList(CString("AB"), "'", false);
    // The letters run out at the third vertex, which is still listed, but with neither letter nor
    // prime.
    EXPECT_EQ(decimals.plainText(), CString("A'(1.4, 2.6), B'(4, 2), (4, 6)"));
}

TEST(PolygonLabelsTest, DecoratedPolygonPaintsInsideItsBounds)
{
    MPolygon pentagon(5, 500, CString("F"));
    // Moving the figure away from the origin, and painting with an offset below, lets a shift
    // missed in either the drawing or the bounds show up.
    pentagon.translateBy(600, -1500);
    // Upright numbers: an italic letter's ink may start left of its nominal box.
    pentagon.labelSideMeasures(1, 10);
    pentagon.markEqualSides(1.0, 255, 0.5);
    pentagon.markEqualAngles(1.0, 255, 0.5);
    pentagon.addRightAngleMark(1, 1.0, 0);

    const QPoint origin(40, -60);
    Extent ink;
    ASSERT_TRUE(inkExtent(render(pentagon, origin), ink));
    const Extent box = boundsOf(pentagon, true, origin.x(), origin.y());
    // Ink is read from whole pixels, so its edges are known only to within a pixel or so; two
    // pixels and 5 units are allowed for that.
    const int slack = 5 + 2 * kUnitsPerPixel;
    EXPECT_GE(ink.minX, box.minX - slack);
    EXPECT_LE(ink.maxX, box.maxX + slack);
    EXPECT_GE(ink.minY, box.minY - slack);
    EXPECT_LE(ink.maxY, box.maxY + slack);
    // The measures outside the outline were drawn: ink reaches beyond the vertices.
    const Extent outline =
        boundsOf(*pentagon.side(1)->baseSegment(), false, origin.x(), origin.y());
    EXPECT_LT(ink.minX, outline.minX);
}
