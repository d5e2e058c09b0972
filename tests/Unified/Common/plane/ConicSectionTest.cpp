/*
 * Checks the code shared by conics, using parabolas as the concrete class, then the parabola's own
 * forms and its drawing. Coefficients enter through parabolaOf as plain integers, and results come
 * back as text, as numbers through valueOf and valueAt, or as stored bytes through storedConic.
 * Expected values are written out in tables or worked out from the implicit equation in plain
 * doubles, so the expression code is compared with arithmetic that does not use it. Tests that
 * draw random numbers seed the thread's generator first, which makes a run repeatable.
 */
#include "ArchiveTestSupport.h"

#include "ConicCurveHelpers.h"
#include "MBezierFigure.h"
#include "MEquation.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MOrderedPair.h"
#include "MParabola.h"
#include "MSimpleBezierFigure.h"
#include "RandomNumbers.h"

#include <QColor>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

std::string textOf(const MExpression& e)
{
    return e.toString().text();
}

double valueOf(const MExpression& e)
{
    // NaN compares unequal to every number, so if evaluate leaves v untouched the caller's numeric
    // expectation fails. The result of evaluate itself is not looked at.
    double v = std::nan("");
    e.evaluate(v);
    return v;
}

// The value of an expression in x and y at (x, y), by substitution.
double valueAt(const MExpression& e, double x, double y)
{
    MExpression copy = e;
    copy.substitute('x', MExpression(x), 0);
    copy.substitute('y', MExpression(y), 0);
    return valueOf(copy);
}

// The arguments run in the order of setCoefficients: x squared, x, y squared, y, constant. For
// example parabolaOf(1, -4, 0, -1, 3) is x^2 - 4x - y + 3 = 0, that is y = x^2 - 4x + 3.
std::unique_ptr<MParabola> parabolaOf(int a, int d, int c, int e, int f)
{
    auto p = std::make_unique<MParabola>();
    p->setCoefficients(MExpression(a), MExpression(d), MExpression(c), MExpression(e),
                       MExpression(f));
    return p;
}

QByteArray storedConic(MConicSection& conic)
{
    return storedBytes([&](CArchive& ar) { conic.serialize(ar); });
}

void loadConic(MConicSection& conic, const QByteArray& data)
{
    LoadingArchive loading(data);
    conic.serialize(loading.archive);
}

} // namespace

TEST(ConicSectionTest, NormalisingClearsDenominatorsThenTheCommonFactor)
{
    struct Case
    {
        MExpression in[6];
        double out[6];
    };
    // In the first row the denominators 2, 2, 4 and 4 need a factor of 4, giving 2, 0, 2, -3, 1, 0
    // with nothing left to divide out. In the second row 4 divides all the coefficients.
    const Case cases[] = {
        {{MExpression(1) / MExpression(2), MExpression(0), MExpression(1) / MExpression(2),
          MExpression(-3) / MExpression(4), MExpression(1) / MExpression(4), MExpression(0)},
         {2, 0, 2, -3, 1, 0}},
        {{MExpression(4), MExpression(8), MExpression(4), MExpression(12), MExpression(16),
          MExpression(0)},
         {1, 2, 1, 3, 4, 0}},
        // a leading 0 keeps the common factor
        {{MExpression(0), MExpression(8), MExpression(4), MExpression(12), MExpression(16),
          MExpression(0)},
         {0, 8, 4, 12, 16, 0}},
    };
    for (const Case& c : cases) {
        MExpression v[6] = {c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]};
        normalizeConicCoefficients(v[0], v[1], v[2], v[3], v[4], v[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(valueOf(v[i]), c.out[i]) << i << " " << textOf(v[i]);
    }
}

TEST(ConicSectionTest, GeneralFormSignatureAndScatteredForm)
{
    // x^2 + y^2 - 4x + 6y - 3 = 0 (a circle's coefficients on the parabola's base)
    auto owned = parabolaOf(1, -4, 1, 6, -3);
    MParabola& conic = *owned;
    const MEquation general = conic.generalFormEquation();
    EXPECT_EQ(textOf(general.rightSide()), "0");
    int first = 0, second = 0, third = 0;
    conic.coefficientSignature(first, second, third);
    // The first two numbers each pack a squared coefficient times 100000 plus the linear one times
    // 100: for x, 1 and -4 give 99600, and for y, 1 and 6 give 100600. The third is the constant
    // times 1000.
    EXPECT_EQ(first, 100000 - 400);
    EXPECT_EQ(second, 100000 + 600);
    EXPECT_EQ(third, -3000);
    EXPECT_DOUBLE_EQ(conic.largestCoefficient(), 6.0);

    const double probes[][2] = {{0, 0}, {1.5, -2}, {-3, 0.25}, {2, 7}};
    for (const auto& p : probes) {
        const double expected = p[0] * p[0] + p[1] * p[1] - 4 * p[0] + 6 * p[1] - 3;
        EXPECT_NEAR(valueAt(general.leftSide(), p[0], p[1]), expected, 1e-9);
    }
    threadSrand(17);
    // Left minus right must equal the polynomial itself, so scattering may move terms across the
    // equals sign but may not multiply the equation by a factor or swap its sign.
    for (int round = 0; round < 20; ++round) {
        const MEquation scattered = conic.scrambledGeneralFormEquation();
        for (const auto& p : probes) {
            const double expected = p[0] * p[0] + p[1] * p[1] - 4 * p[0] + 6 * p[1] - 3;
            EXPECT_NEAR(valueAt(scattered.leftSide(), p[0], p[1]) -
                            valueAt(scattered.rightSide(), p[0], p[1]),
                        expected, 1e-9)
                << scattered.toString().text();
        }
    }
    // The scattering draws from the thread's generator: a seed gives the same equation again.
    const auto scatteredFrom = [&conic](quint32 seed) {
        threadSrand(seed);
        return std::string(conic.scrambledGeneralFormEquation().toString().text());
    };
    for (quint32 seed : {3u, 4u, 5u})
        EXPECT_EQ(scatteredFrom(seed), scatteredFrom(seed)) << "seed " << seed;
}

TEST(ConicSectionTest, StoringLoadingAndDamagedData)
{
    auto ownedP = parabolaOf(1, -4, 0, -1, 3);
    MParabola& p = *ownedP;
    const QByteArray own = storedConic(p);
    MParabola back;
    loadConic(back, own);
    EXPECT_EQ(storedConic(back), own);
    EXPECT_TRUE(back.isVertical());

    // version 1: five coefficients, B reads as 0; storing again writes version 2
    auto ownedB = parabolaOf(1, -4, 0, -1, 3);
    MParabola& withB = *ownedB;
    // B is set through the reference from coefficient because setCoefficients takes just the other
    // five.
    withB.coefficient(MConicSection::CoefB) = MExpression(5);
    const QByteArray full = storedConic(withB);
    QByteArray old = storedBytes([&](CArchive& ar) {
        ar << qint32(1);
        for (int i = 0; i < 5; ++i)
            writeExpression(ar, withB.coefficient(i));
        ar << qint32(1);
    });
    MParabola loadedOld;
    // Starting from 9 shows that loading resets B; a B that was already 0 would pass even if the
    // load left it alone.
    loadedOld.coefficient(MConicSection::CoefB) = MExpression(9);
    loadConic(loadedOld, old);
    EXPECT_EQ(textOf(loadedOld.coefficient(MConicSection::CoefB)), "0");
    EXPECT_EQ(storedConic(loadedOld), own);
    EXPECT_NE(full, own);

    QByteArray newerBase = own;
    // The record starts with the base version and ends with the parabola's own, four bytes each.
    // The current values are 2 and 1, so 3 and 2 are each one step too new.
    newerBase.replace(0, 4, le32(3));
    QByteArray newerOwn = own;
    newerOwn.replace(own.size() - 4, 4, le32(2));
    for (const QByteArray& newer : {newerBase, newerOwn}) {
        MParabola target;
        EXPECT_THROW(loadConic(target, newer), MLoadingFutureVersionException);
    }
    for (int cut = 0; cut < own.size(); cut += 3) {
        MParabola target;
        EXPECT_THROW(loadConic(target, own.left(cut)), MArchiveException) << cut;
    }

    // by class name, as an archive holding one is read
    CRuntimeClass* named = findRuntimeClass(CString("MParabola"));
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->baseClassName().text(), "MConicSection");
    const CRuntimeClass* record = back.runtimeClass();
    std::unique_ptr<CObject> made(record->createObject());
    ASSERT_NE(dynamic_cast<MParabola*>(made.get()), nullptr);
}

TEST(ConicSectionTest, UndrawableConicMakesNoPlane)
{
    // No coefficients are set, so each call has to take its fallback: null planes, an equation
    // equal to a default one, a vertex with x at 0, and a root count of 0 from the solvers.
    MParabola empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.makeSquareGraph(5, 2880), nullptr);
    EXPECT_EQ(empty.makeFittingGraph(2880), nullptr);
    EXPECT_EQ(empty.vertexFormEquation().toString(), MEquation().toString());
    EXPECT_EQ(textOf(empty.vertex().x()), "0");
    double r1 = 0, r2 = 0;
    EXPECT_EQ(empty.solveForX(1, r1, r2), 0);
    EXPECT_EQ(empty.solveForY(1, r1, r2), 0);
    EXPECT_FALSE(empty.fitsOnSquareGraph(10));
}

// Valid by its squared coefficient but without the matching linear one (x^2 = 4, y^2 = 1): no
// vertex to evaluate, so nothing is drawn and no plane is made.
TEST(ConicSectionTest, DegenerateParabolasDrawNothing)
{
    for (auto& p : {parabolaOf(1, 0, 0, 0, -4), parabolaOf(0, 0, 1, 0, -1)}) {
        EXPECT_TRUE(p->isValid());
        EXPECT_FALSE(p->fitsOnSquareGraph(10));
        EXPECT_EQ(p->makeFittingGraph(2880), nullptr);
        EXPECT_EQ(p->makeSquareGraph(10, 2880), nullptr);
        p->vertexFormEquation();
    }
}

TEST(ConicSectionTest, HelpersTable)
{
    struct RangeCase
    {
        int in[4];
        int out[4];
    };
    // Both ranges are first widened to contain -1 to 1, then the shorter grows by 1 at each end
    // while the spans differ by 2 or more. In the second row x spans 10, and y grows from 5
    // through 7 to 9. In the last row x spans 4294967295 and y starts at 2; growth of 2147483646
    // at each end brings y to 4294967294, one less, which is why its lower end is INT_MIN + 1.
    const RangeCase ranges[] = {
        {{2, 5, 3, 4}, {-1, 5, -1, 4}}, // -1..1 added; spans 6 and 5 differ by less than 2
        {{2, 9, 3, 4}, {-1, 9, -3, 6}}, // y grows by 1 at both ends until within 1 of x
        {{-1, 1, -10, 10}, {-10, 10, -10, 10}},
        {{0, 0, 0, 0}, {-1, 1, -1, 1}},
        {{-3, 3, -1, 4}, {-3, 3, -1, 4}},
        {{-3, 3, -1, 8}, {-4, 4, -1, 8}}, // spans 6 and 9: x grows once, to 8
        // a huge span is balanced at once; ends past the int range stay at its limits
        {{-2000000000, 2000000000, 0, 0}, {-2000000000, 2000000000, -2000000000, 2000000000}},
        {{INT_MIN, INT_MAX, 0, 0}, {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX}},
    };
    for (const RangeCase& c : ranges) {
        int r[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        balanceGraphRanges(r[0], r[1], r[2], r[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r[i], c.out[i]) << c.in[0] << "," << c.in[1] << " " << i;
    }
    double r1 = 0, r2 = 0;
    // The return value counts the distinct real roots, and r1 gets the larger here: the
    // discriminant 9 - 8 = 1 gives (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1.
    EXPECT_EQ(solveQuadraticReal(1, -3, 2, r1, r2), 2);
    EXPECT_DOUBLE_EQ(r1, 2);
    EXPECT_DOUBLE_EQ(r2, 1);
    EXPECT_EQ(solveQuadraticReal(1, -2, 1, r1, r2), 1);
    EXPECT_DOUBLE_EQ(r1, 1);
    EXPECT_EQ(solveQuadraticReal(1, 0, 1, r1, r2), 0);
    // A leading 0 is reported as no roots, although x + 1 = 0 has the root -1, so callers cannot
    // use this for linear equations.
    EXPECT_EQ(solveQuadraticReal(0, 1, 1, r1, r2), 0);
}

TEST(ParabolaTest, VertexFormsAndDirections)
{
    struct Case
    {
        int a, d, c, e, f;
        double vx, vy;
        bool vertical, up, right;
        const char* form;
    };
    // The fourth row is y^2 - x + 2y + 3 = 0, so x = (y + 1)^2 + 2 with the vertex at (2, -1). A
    // negative lead alone does not decide the direction: in the third row -x^2 + 2y + 4 = 0 opens
    // up.
    const Case cases[] = {
        {1, -4, 0, -1, 3, 2, -1, true, true, false, "y = ((x - 2) ^ 2) - 1"},  // y = x^2 - 4x + 3
        {2, 0, 0, -1, 0, 0, 0, true, true, false, "y = 2xx"},                  // y = 2x^2
        {-1, 0, 0, 2, 4, 0, -2, true, true, false, "y = ((1 / 2) * xx) - 2"},  // y = x^2/2 - 2
        {0, -1, 1, 2, 3, 2, -1, false, false, true, "x = ((y + 1) ^ 2) + 2"},  // x = y^2 + 2y + 3
        {0, 4, -2, 0, 8, -2, 0, false, false, true, "x = ((1 / 2) * yy) - 2"}, // x = y^2/2 - 2
        {0, 1, 1, 0, 0, 0, 0, false, false, false, "x = -yy"},                 // x = -y^2
    };
    for (const Case& c : cases) {
        const auto owned = parabolaOf(c.a, c.d, c.c, c.e, c.f);
        const MParabola& p = *owned;
        SCOPED_TRACE(::testing::Message()
                     << c.a << " " << c.d << " " << c.c << " " << c.e << " " << c.f);
        ASSERT_TRUE(p.isValid());
        EXPECT_EQ(p.isVertical(), c.vertical);
        EXPECT_EQ(p.opensUp(), c.up);
        EXPECT_EQ(p.opensRight(), c.right);
        const MOrderedPair v = p.vertex();
        EXPECT_DOUBLE_EQ(valueOf(v.x()), c.vx);
        EXPECT_DOUBLE_EQ(valueOf(v.y()), c.vy);
        EXPECT_EQ(textOf(p.eccentricity()), "1");
        EXPECT_STREQ(p.typeName().text(), "Parabola");
        const MEquation form = p.equation();
        EXPECT_STREQ(form.toString().text(), c.form);
        EXPECT_EQ(textOf(form.leftSide()), c.vertical ? "y" : "x");
        // the right side agrees with the curve at a few points
        for (double t : {-3.0, -0.5, 0.0, 1.25, 4.0}) {
            const double expected = c.vertical ? p.yAtX(t) : p.xAtY(t);
            double got = 0.0;
            ASSERT_TRUE(form.rightSide().evaluateAt(t, got, c.vertical ? 'x' : 'y'))
                << form.toString().text();
            EXPECT_NEAR(got, expected, 1e-9) << form.toString().text();
        }
    }
    // a = 1 gives the bare square; a binomial constant 0 gives a plain monomial
    const MEquation monomial = parabolaOf(2, 0, 0, -1, 0)->equation();
    EXPECT_EQ(monomial.rightSide().kind == MExpression::TermLeaf, true)
        << monomial.toString().text();
}

TEST(ParabolaTest, FitTestAndEdgesOfThePlane)
{
    const auto square = parabolaOf(1, 0, 0, -1, 0); // y = x^2
    EXPECT_TRUE(square->fitsOnSquareGraph(4));
    EXPECT_FALSE(square->fitsOnSquareGraph(3));

    // y = x^2 + 1 on planes whose bottom edge is at 1 (vertex on it) or at 2 (vertex below)
    const auto lifted = parabolaOf(1, 0, 0, -1, 1);
    // Returns whether a shape came back and how many elements were added; the count before drawing
    // is subtracted because the plane may hold elements of its own. The plane dies with the call,
    // so the pointer is reduced to a bool.
    auto onPlane = [](MParabola& p, int yMin, int yMax) {
        MGeometryGraph g(-5, 5, yMin, yMax, 2880, 2880, true, true, true, true, CString(), 1, 1,
                         false);
        const int before = g.count();
        MShape* drawn = p.drawOnGraph(&g);
        return std::make_pair(drawn != nullptr, g.count() - before);
    };
    EXPECT_EQ(onPlane(*lifted, 1, 10), std::make_pair(true, 1));
    EXPECT_EQ(onPlane(*lifted, 2, 10), std::make_pair(false, 0));
    // vertex off the square plane: no plane comes back; on it, a blue width-20 curve with arrows
    EXPECT_EQ(parabolaOf(1, -20, 0, -1, 100)->makeSquareGraph(5, 2880), nullptr);
    std::unique_ptr<MGeometryGraph> drawn(square->makeSquareGraph(5, 2880));
    ASSERT_NE(drawn, nullptr);
    MBezierFigure* curve = dynamic_cast<MBezierFigure*>(drawn->elementAt(drawn->count() - 1));
    ASSERT_NE(curve, nullptr);
    EXPECT_STREQ(curve->name().text(), "Parabola Group"); // the figure names its group
    EXPECT_EQ(curve->style().width(), 20);
    EXPECT_EQ(curve->style().color(), QColor(0, 0, 255));
    EXPECT_EQ(curve->count(), 3); // the curve and its two arrowheads
    // the vertex on the edge it opens towards: one point, a curve of zero length
    EXPECT_TRUE(onPlane(*lifted, -5, 1).first);
}

// Random vertical and horizontal parabolas: the general form, the vertex form and the drawn
// cubic all describe the same curve.
TEST(ParabolaTest, SeededRandomParabolasAgreeInEveryForm)
{
    for (quint32 seed : {3u, 41u, 977u}) {
        threadSrand(seed);
        for (int round = 0; round < 25; ++round) {
            const bool vertical = percentChance(50);
            // Neither may be 0: without the squared term there is no parabola, and without the
            // linear term of the other variable there is no vertex.
            const int lead = randomInt(-4, 4, true), linear = randomInt(-5, 5, true);
            const int other = randomInt(-6, 6), f = randomInt(-9, 9);
            // The two shapes mirror each other: lead goes to the squared variable, other to the
            // linear term of that same variable, and linear to the remaining variable.
            const auto owned = vertical ? parabolaOf(lead, other, 0, linear, f)
                                        : parabolaOf(0, linear, lead, other, f);
            MParabola& p = *owned;
            SCOPED_TRACE(::testing::Message() << seed << "/" << round << " " << lead << " "
                                              << linear << " " << other << " " << f);
            const double A = vertical ? lead : 0, C = vertical ? 0 : lead;
            const double D = vertical ? other : linear, E = vertical ? linear : other;
            auto implicit = [&](double x, double y) {
                return A * x * x + C * y * y + D * x + E * y + f;
            };
            // The implicit value grows with the coefficients, so the tolerances do too. lead is a
            // non-zero integer, so scale is at least 1.
            const double scale = std::max(
                {std::fabs(A), std::fabs(C), std::fabs(D), std::fabs(E), std::fabs(double(f))});
            ASSERT_EQ(p.isVertical(), vertical);

            std::unique_ptr<MGeometryGraph> g(p.makeFittingGraph(2880));
            ASSERT_NE(g, nullptr);
            MBezierFigure* curve = nullptr;
            for (int i = 0; i < g->count() && !curve; ++i)
                curve = dynamic_cast<MBezierFigure*>(g->elementAt(i));
            ASSERT_NE(curve, nullptr);
            // A parabola arc can be written exactly as one cubic, so points inside the curve are
            // held to the same small tolerance as its ends.
            ASSERT_EQ(curve->curveCount(), 1);
            MPoint p0, c1, c2, p1;
            ASSERT_TRUE(curve->baseCurve()->curve(0, p0, c1, c2, p1));
            int xMin, xMax, yMin, yMax;
            g->getRanges(xMin, xMax, yMin, yMax);

            const MEquation general = p.generalFormEquation();
            const MEquation vertexForm = p.vertexFormEquation();
            // Eleven points from t = 0 to t = 1 by the cubic Bernstein weights; k = 0 gives p0 and
            // k = 10 gives p1.
            for (int k = 0; k <= 10; ++k) {
                const double t = k / 10.0, s = 1 - t;
                MPoint q(s * s * s * p0.x + 3 * s * s * t * c1.x + 3 * s * t * t * c2.x +
                             t * t * t * p1.x,
                         s * s * s * p0.y + 3 * s * s * t * c1.y + 3 * s * t * t * c2.y +
                             t * t * t * p1.y);
                // The control points are in the plane's drawing units, so q has to be converted in
                // place before it is put into an equation or compared with the ranges.
                g->pointToGraphUnits(q);
                EXPECT_NEAR(implicit(q.x, q.y), 0.0, 1e-6 * scale) << q.x << "," << q.y;
                EXPECT_GE(q.x, xMin - 1e-6);
                EXPECT_LE(q.x, xMax + 1e-6);
                EXPECT_GE(q.y, yMin - 1e-6);
                EXPECT_LE(q.y, yMax + 1e-6);
                EXPECT_NEAR(valueAt(general.leftSide(), q.x, q.y), implicit(q.x, q.y),
                            1e-6 * scale);
                // along is the variable the vertex form is a function of, across the one it
                // yields.
                const double along = vertical ? q.x : q.y, across = vertical ? q.y : q.x;
                double formValue = 0.0;
                ASSERT_TRUE(
                    vertexForm.rightSide().evaluateAt(along, formValue, vertical ? 'x' : 'y'));
                EXPECT_NEAR(formValue, across, 1e-6 * (1 + std::fabs(across)))
                    << vertexForm.toString().text();
            }
        }
    }
}
