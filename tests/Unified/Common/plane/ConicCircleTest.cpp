/*
 * Checks circles kept as the coefficients of A x^2 + D x + C y^2 + E y + F = 0. A circle is set
 * from coefficients, from a centre and radius squared, from three points, from stored bytes or by
 * a random maker; the helpers then read the coefficients back and work out the geometry from them,
 * so the circle's own measures are not used to confirm themselves. Drawn circles are converted
 * back to graph units and put into the same equation. The random makers draw from the thread's
 * generator, so threadSrand has to run before them for a failure to be repeatable.
 */
#include "ConicTestSupport.h"

#include "MConicCircle.h"
#include "MEquation.h"
#include "MException.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MSimpleEllipse.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace conictest;

namespace {

MOrderedPair pairOf(const MExpression& x, const MExpression& y)
{
    return MOrderedPair(x, y);
}

MConicCircle circleAt(const MExpression& h, const MExpression& k, const MExpression& r2)
{
    MConicCircle c;
    c.setCenterAndRadiusSquared(pairOf(h, k), r2);
    return c;
}

// The circle's own coefficients as numbers, read independently of its caches.
Quadric quadricOf(const MConicCircle& c)
{
    // The values go in by position, in the order A, D, C, E, F that setCoefficients also takes:
    // both x terms, both y terms, then the constant.
    return {
        valueOf(c.coefficient(MConicSection::CoefA)), valueOf(c.coefficient(MConicSection::CoefD)),
        valueOf(c.coefficient(MConicSection::CoefC)), valueOf(c.coefficient(MConicSection::CoefE)),
        valueOf(c.coefficient(MConicSection::CoefF))};
}

// Tells a circle that was cleared after a failure from one that is merely invalid, such as one
// with A and C unequal.
bool allCoefficientsZero(const MConicCircle& c)
{
    for (int i = 0; i < MConicSection::CoefCount; ++i) {
        if (valueOf(c.coefficient(i)) != 0)
            return false;
    }
    return true;
}

// The centre and radius recomputed from the coefficients: A x^2 + A y^2 + D x + E y + F = 0.
void expectCircleOf(const MConicCircle& c, double h, double k, double r2)
{
    const Quadric q = quadricOf(c);
    // The lines below divide by A. The assertion leaves only this helper, and the calling test
    // goes on.
    ASSERT_NE(q.a, 0);
    EXPECT_DOUBLE_EQ(q.a, q.c);
    EXPECT_NEAR(-q.d / (2 * q.a), h, 1e-9);
    EXPECT_NEAR(-q.e / (2 * q.a), k, 1e-9);
    // Completing the square gives r^2 = (D^2 + E^2 - 4AF) / 4A^2. For 1, -4, 1, 6, -12 that is (16
    // + 36 + 48) / 4 = 25. The tolerance grows with the radius squared.
    EXPECT_NEAR((q.d * q.d + q.e * q.e - 4 * q.a * q.f) / (4 * q.a * q.a), r2, 1e-9 * (1 + r2));
}

bool onCircle(const MConicCircle& c, const MOrderedPair& p)
{
    const Quadric q = quadricOf(c);
    // Multiplying an equation through changes what is left over at a point but not the circle, so
    // the bound is relative to the scale and not a fixed number.
    return std::fabs(q.at(valueOf(p.x()), valueOf(p.y()))) < 1e-6 * q.scale();
}

// The circle drawn on its fitting plane: the four anchors of the drawn figure satisfy the
// general form, the standard form and the stated coefficients.
void expectDrawnOnItsEquation(MConicCircle& c)
{
    // The caller owns the fitting graph. An invalid circle gets null, so callers pass valid ones.
    std::unique_ptr<MGeometryGraph> g(c.makeFittingGraph(2880));
    ASSERT_NE(g, nullptr);
    MSimpleEllipse* drawn = nullptr;
    // The graph holds other elements as well, so the search takes the first shape whose single
    // element is an ellipse.
    for (int i = 0; i < g->count() && !drawn; ++i) {
        auto* shape = dynamic_cast<MShape*>(g->elementAt(i));
        if (shape && shape->count() == 1)
            drawn = dynamic_cast<MSimpleEllipse*>(shape->elementAt(0));
    }
    ASSERT_NE(drawn, nullptr);
    const Quadric q = quadricOf(c);
    const MEquation general = c.generalFormEquation(), standard = c.standardFormEquation();
    // The outline has twelve control points. Numbers 0, 3, 6 and 9 lie on the curve, while the two
    // between each pair only steer it and would not satisfy the equation.
    for (int anchor = 0; anchor < 12; anchor += 3) {
        // A copy, because pointToGraphUnits converts the point in place and the drawn figure must
        // not change.
        MPoint p = drawn->controlPoint(anchor);
        g->pointToGraphUnits(p);
        // A small error in a coordinate is multiplied by the coordinate in the square terms, so
        // the tolerance grows with x^2 + y^2.
        EXPECT_NEAR(q.at(p.x, p.y), 0.0, 1e-6 * q.scale() * (1 + p.x * p.x + p.y * p.y));
        // Compares values and not just zeros, so a general form multiplied by some other factor
        // would fail.
        EXPECT_NEAR(valueAt(general.leftSide(), p.x, p.y), q.at(p.x, p.y), 1e-6 * q.scale());
        EXPECT_NEAR(valueAt(standard.leftSide(), p.x, p.y), valueOf(standard.rightSide()),
                    1e-6 * (1 + valueOf(standard.rightSide())));
    }
}

} // namespace

TEST(ConicCircleTest, MeasuresFormsAndLocation)
{
    MConicCircle c;
    // x^2 - 4x + y^2 + 6y - 12 = 0 becomes (x-2)^2 + (y+3)^2 = 12 + 4 + 9 = 25, so the centre is
    // (2, -3) and the radius 5.
    c.setCoefficients(MExpression(1), MExpression(-4), MExpression(1), MExpression(6),
                      MExpression(-12));
    ASSERT_TRUE(c.isValid());
    EXPECT_EQ(c.center().toString().text(), std::string("(2, -3)"));
    EXPECT_EQ(textOf(c.radiusSquared()), "25");
    EXPECT_EQ(textOf(c.radius()), "5");
    EXPECT_EQ(c.standardFormEquation().text(1).text(), std::string("(x-2)^2+(y+3)^2=25"));
    EXPECT_STREQ(c.centerLocationText().text(), "in the fourth quadrant");
    EXPECT_NEAR(valueOf(c.area()), 25 * M_PI, 1e-9);
    EXPECT_NEAR(valueOf(c.circumference()), 10 * M_PI, 1e-9);
    EXPECT_EQ(textOf(c.eccentricity()), "0");
    EXPECT_STREQ(c.typeName().text(), "Circle");
    // True asks for the left tangent, x = 2 - 5 = -3, and false for the right one, x = 7. For the
    // horizontal lines true is the upper one, y = -3 + 5 = 2, and false the lower one, y = -8.
    EXPECT_EQ(c.verticalTangentLine(true).text(1).text(), std::string("x=-3"));
    EXPECT_EQ(c.verticalTangentLine(false).text(1).text(), std::string("x=7"));
    EXPECT_EQ(c.horizontalTangentLine(true).text(1).text(), std::string("y=2"));
    EXPECT_EQ(c.horizontalTangentLine(false).text(1).text(), std::string("y=-8"));

    MConicCircle uneven;
    // A = 1 and C = 2 make an ellipse. The getters must still answer, with zeros, an error text or
    // a null graph, and not throw.
    uneven.setCoefficients(MExpression(1), MExpression(0), MExpression(2), MExpression(0),
                           MExpression(-4));
    EXPECT_FALSE(uneven.isValid());
    EXPECT_EQ(uneven.center().toString().text(), std::string("(0, 0)"));
    EXPECT_EQ(uneven.standardFormEquation().toString().text(), std::string("0 = 0"));
    EXPECT_STREQ(uneven.centerLocationText().text(), "Error 1771");
    EXPECT_EQ(textOf(uneven.area()), "0");
    EXPECT_EQ(uneven.makeFittingGraph(2880), nullptr);

    struct Where
    {
        int h, k;
        const char* text;
    };
    const Where places[] = {
        {0, 0, "at the origin"},           {0, 5, "on the y-axis"},
        {5, 0, "on the x-axis"},           {1, 2, "in the first quadrant"},
        {-1, 2, "in the second quadrant"}, {-1, -2, "in the third quadrant"},
        {1, -2, "in the fourth quadrant"},
    };
    for (const Where& w : places) {
        const MConicCircle at = circleAt(MExpression(w.h), MExpression(w.k), MExpression(4));
        EXPECT_STREQ(at.centerLocationText().text(), w.text) << w.h << "," << w.k;
    }
}

TEST(ConicCircleTest, SettingFromCentreOrThreePoints)
{
    // (1/2, 0) and radius squared 1: F = -3/4 before normalising, 4x^2 + 4y^2 - 4x - 3 = 0 after
    const MConicCircle half =
        circleAt(MExpression(1) / MExpression(2), MExpression(0), MExpression(1));
    // Exact coefficients are compared here because every multiple of the equation has the same
    // centre and radius, which would hide a missing normalisation.
    const Quadric q = quadricOf(half);
    EXPECT_EQ(q.a, 4);
    EXPECT_EQ(q.d, -4);
    EXPECT_EQ(q.c, 4);
    EXPECT_EQ(q.e, 0);
    EXPECT_EQ(q.f, -3);
    EXPECT_EQ(textOf(half.radiusSquared()), "1");

    MConicCircle three;
    ASSERT_TRUE(three.setFromThreePoints(pairOf(0, 5), pairOf(5, 0), pairOf(-5, 0)));
    expectCircleOf(three, 0, 0, 25);
    EXPECT_EQ(three.center().toString().text(), std::string("(0, 0)"));

    // Starts as a valid circle, so the zeros below show that a failed call clears the old
    // coefficients and does not leave them in place.
    MConicCircle collinear = circleAt(MExpression(1), MExpression(1), MExpression(4));
    EXPECT_FALSE(collinear.setFromThreePoints(pairOf(0, 0), pairOf(1, 1), pairOf(3, 3)));
    EXPECT_TRUE(allCoefficientsZero(collinear));
    EXPECT_FALSE(collinear.isValid());

    MConicCircle moved = circleAt(MExpression(2), MExpression(-3), MExpression(25));
    // The centre moves to (2 - 1, -3 + 4) = (1, 1) and the radius stays as it was.
    moved.translateBy(MExpression(-1), MExpression(4));
    expectCircleOf(moved, 1, 1, 25);
}

TEST(ConicCircleTest, DrawingAndPlanes)
{
    MConicCircle five = circleAt(MExpression(0), MExpression(0), MExpression(25));
    std::unique_ptr<MGeometryGraph> g(new MGeometryGraph(-5, 5, -5, 5, 2880, 2880, true, true, true,
                                                         true, CString(), 1, 1, false));
    MShape* drawn = five.drawOnGraph(g.get()); // touching every border
    ASSERT_NE(drawn, nullptr);
    auto* circle = dynamic_cast<MSimpleEllipse*>(drawn->elementAt(0));
    ASSERT_NE(circle, nullptr);
    // The diameter is in drawing units; divided by the axis scale it is in graph units, twice the
    // radius of 5.
    EXPECT_NEAR(circle->horizontalDiameter() / g->xScale(), 10, 1e-9);
    EXPECT_NEAR(circle->verticalDiameter() / g->yScale(), 10, 1e-9);
    EXPECT_EQ(circle->style().width(), 20);

    // Radius squared 25.01 reaches just past the borders at 5. The circle must then be refused
    // whole, with no element left behind in the graph.
    MConicCircle wider =
        circleAt(MExpression(0), MExpression(0), MExpression(2501) / MExpression(100));
    const int before = g->count();
    EXPECT_EQ(wider.drawOnGraph(g.get()), nullptr);
    EXPECT_EQ(g->count(), before);

    MConicCircle c = circleAt(MExpression(2), MExpression(-3), MExpression(25));
    std::unique_ptr<MGeometryGraph> fitting(c.makeFittingGraph(2880));
    ASSERT_NE(fitting, nullptr);
    int xMin, xMax, yMin, yMax;
    fitting->getRanges(xMin, xMax, yMin, yMax);
    // The circle spans -3 to 7 across and -8 to 2 upwards; the fitting plane adds one unit on each
    // side.
    EXPECT_EQ(xMin, -4);
    EXPECT_EQ(xMax, 8);
    EXPECT_EQ(yMin, -9);
    EXPECT_EQ(yMax, 3);
    // The farthest reach from the axes is 8, at y = -8. A graph to 9 holds it, while one to 8
    // would only touch it, and that does not count as fitting.
    EXPECT_TRUE(c.fitsOnSquareGraph(9));
    EXPECT_FALSE(c.fitsOnSquareGraph(8));
    MPointElement* dot = c.plotCenter(fitting.get(), 0x0000ff);
    ASSERT_NE(dot, nullptr);
}

TEST(ConicCircleTest, StoringLoadingAndDamagedData)
{
    MConicCircle c = circleAt(MExpression(2), MExpression(-3), MExpression(25));
    const QByteArray own = storedConic(c);
    MConicCircle back = circleAt(MExpression(7), MExpression(7), MExpression(1));
    EXPECT_EQ(textOf(back.radius()), "1"); // cached before the load
    loadConic(back, own);
    EXPECT_EQ(storedConic(back), own);
    // The radius of 1 was worked out before loading, so this fails if the load keeps the earlier
    // cached value.
    EXPECT_EQ(textOf(back.radius()), "5");
    EXPECT_EQ(back.center().toString().text(), std::string("(2, -3)"));
    MConicCircle copy(back);
    EXPECT_EQ(storedConic(copy), own);
    EXPECT_EQ(copy.center().toString().text(), std::string("(2, -3)"));

    QByteArray newer = own;
    // The last four bytes hold a version number. Raising it to 2 while all else stays the same
    // must be reported as a future version and not as damaged data.
    newer.replace(own.size() - 4, 4, le32(2));
    MConicCircle target;
    EXPECT_THROW(loadConic(target, newer), MLoadingFutureVersionException);
    // Tries every shorter length, from no bytes to one byte missing, with a new circle each time
    // so that nothing from a partial load carries over.
    for (int cut = 0; cut < own.size(); ++cut) {
        MConicCircle t;
        EXPECT_THROW(loadConic(t, own.left(cut)), MArchiveException) << cut;
    }
    CRuntimeClass* named = findRuntimeClass(CString("MConicCircle"));
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->baseClassName().text(), "MConicSection");
    // The object made from the class name belongs to the caller, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<CObject> made(named->createObject());
    EXPECT_NE(dynamic_cast<MConicCircle*>(made.get()), nullptr);
}

// Every random maker, checked from the coefficients it produced: valid, within the coefficient
// bound, through the points it returns, fitting where it must; wrong variants stay circles.
TEST(ConicCircleTest, SeededRandomCirclesMeetTheirConstraints)
{
    for (quint32 seed : conicSeeds()) {
        // Seeding again for each seed makes its rounds independent of the seeds before it, so a
        // failing seed can be run alone.
        threadSrand(seed);
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        for (int round = 0; round < 8; ++round) {
            const bool atOrigin = percentChance(20), integerCenter = percentChance(50);
            MConicCircle plain =
                makeRandomCircle(10, atOrigin, integerCenter, percentChance(50), 0, true);
            ASSERT_TRUE(plain.isValid());
            EXPECT_DOUBLE_EQ(quadricOf(plain).a, quadricOf(plain).c);
            expectDrawnOnItsEquation(plain);

            MOrderedPair point;
            // The bound of 200 passed here is the one checked on the largest coefficient below.
            const MConicCircle through =
                makeRandomCircleThroughPoint(point, 8, atOrigin, integerCenter, 200, false);
            ASSERT_TRUE(through.isValid());
            EXPECT_TRUE(onCircle(through, point)) << point.toString().text();
            EXPECT_LE(through.largestCoefficient(), 200);

            MOrderedPair e1, e2;
            const MConicCircle diameter =
                makeRandomCircleFromDiameter(e1, e2, 6, percentChance(50), true, 0);
            ASSERT_TRUE(diameter.isValid());
            EXPECT_TRUE(onCircle(diameter, e1));
            EXPECT_TRUE(onCircle(diameter, e2));
            const Quadric dq = quadricOf(diameter);
            // -D/A is twice the centre's x, so it equals the sum of the end points' x only when
            // the centre is their midpoint.
            EXPECT_NEAR(-dq.d / dq.a, valueOf(e1.x()) + valueOf(e2.x()), 1e-9);
            EXPECT_NEAR(-dq.e / dq.a, valueOf(e1.y()) + valueOf(e2.y()), 1e-9);
            // One more than the limit of 6 given to the maker, since a circle that touches the
            // border does not fit.
            EXPECT_TRUE(diameter.fitsOnSquareGraph(7));
            // asked for a whole-number midpoint
            EXPECT_EQ(std::fmod(valueOf(e1.x()) + valueOf(e2.x()), 2.0), 0.0);
            // An even sum means a whole midpoint: 3 and 5 give 8 and the midpoint 4. For a
            // negative even sum fmod gives -0.0, which still equals 0.0.
            EXPECT_EQ(std::fmod(valueOf(e1.y()) + valueOf(e2.y()), 2.0), 0.0);

            MOrderedPair p1, p2, p3;
            const MConicCircle three = makeRandomCircleThroughThreePoints(
                p1, p2, p3, 12, atOrigin, integerCenter, percentChance(50), 0);
            ASSERT_TRUE(three.isValid());
            for (const MOrderedPair* p : {&p1, &p2, &p3})
                EXPECT_TRUE(onCircle(three, *p)) << p->toString().text();
            // Two equal points would both lie on the circle and pass the loop above, so they are
            // compared separately.
            EXPECT_NE(p1, p2);
            EXPECT_NE(p2, p3);
            EXPECT_NE(p1, p3);
            EXPECT_TRUE(three.fitsOnSquareGraph(13));

            // Works on a copy, so the correct circle stays unchanged.
            MConicCircle wrong(plain);
            wrong.perturb();
            EXPECT_TRUE(wrong.isValid());
        }
    }
}

// Constraints no circle can meet: each maker gives up after its bound with an invalid circle.
TEST(ConicCircleTest, ImpossibleConstraintsGiveNoCircle)
{
    threadSrand(7);
    // The points start at a recognisable value, so the check for (9, 9) below shows that a maker
    // that gives up leaves them alone.
    MOrderedPair p1(MExpression(9), MExpression(9)), p2 = p1, p3 = p1;
    // centred at the origin through Pythagorean offsets: F = -c^2 <= -25, never within 5
    const MConicCircle tooSmall =
        makeRandomCircleThroughThreePoints(p1, p2, p3, 12, true, true, true, 5);
    EXPECT_FALSE(tooSmall.isValid());
    EXPECT_TRUE(allCoefficientsZero(tooSmall));
    EXPECT_EQ(p1.toString().text(), std::string("(9, 9)"));
    // no Pythagorean triple within the limit 2
    EXPECT_FALSE(makeRandomCircleThroughThreePoints(p1, p2, p3, 3, false, true, true, 0).isValid());
    // 5 and 5 give a sum of squares of 50, so values left untouched could not pass for offsets of
    // length 5 further down.
    int x1 = 5, y1 = 5, x2 = 5, y2 = 5;
    // An offset of length zero has no other points at the same distance, so the call fails and
    // leaves its outputs unchanged.
    EXPECT_FALSE(pickTwoOtherOffsets(0, 0, 0, 0, x1, y1, x2, y2));
    EXPECT_EQ(x1, 5);
    // 3 and 4 give 9 + 16 = 25, and both offsets found must lie at that same distance.
    EXPECT_TRUE(pickTwoOtherOffsets(3, 4, 0, 0, x1, y1, x2, y2));
    EXPECT_EQ(x1 * x1 + y1 * y1, 25);
    EXPECT_EQ(x2 * x2 + y2 * y2, 25);
}
