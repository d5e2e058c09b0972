/*
 * Checks ellipses through their standard form, their drawing and their stored bytes. Each test
 * ellipse with set coefficients is built from a Quadric, plain numbers that also serve as an
 * independent yardstick: its at function tells whether a drawn point lies on the curve. Fixed
 * tables cover the known forms and invalid input. The random test goes the whole way, from a
 * chosen centre and denominators to coefficients, to the conic, to the drawn figure and back to
 * graph units.
 */
#include "ConicTestSupport.h"

#include "MEllipse.h"
#include "MEquation.h"
#include "MException.h"
#include "MOrderedPair.h"
#include "MSimpleEllipse.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace conictest;

namespace {

std::unique_ptr<MEllipse> ellipseOf(const Quadric& q)
{
    auto e = std::make_unique<MEllipse>();
    setQuadric(*e, q);
    return e;
}

// Gives null for a null group, for a group without exactly one element and for an element of
// another type, so the random test can try it on the elements of a plane in turn.
MSimpleEllipse* drawnEllipse(MShape* group)
{
    return group && group->count() == 1 ? dynamic_cast<MSimpleEllipse*>(group->elementAt(0))
                                        : nullptr;
}

} // namespace

TEST(EllipseTest, FormsAxesAndEccentricity)
{
    struct Case
    {
        Quadric q;
        bool horizontal;
        double h, k, p, qq;
        const char* form; // as typed text
    };
    // Dividing 4x^2 + 9y^2 = 36 by 36 gives the denominators 9 and 4; the second row has all signs
    // turned and must give the same form. Equal denominators count as not horizontal.
    const Case cases[] = {
        {{4, 0, 9, 0, -36}, true, 0, 0, 9, 4, "x^2/9+y^2/4=1"},
        {{-4, 0, -9, 0, 36}, true, 0, 0, 9, 4, "x^2/9+y^2/4=1"},
        // (x - 1)^2/4 + (y + 2)^2/9 = 1: 9x^2 + 4y^2 - 18x + 16y - 11 = 0
        {{9, -18, 4, 16, -11}, false, 1, -2, 4, 9, "(x-1)^2/4+(y+2)^2/9=1"},
        // a circle stored as an ellipse
        {{1, 0, 1, 0, -4}, false, 0, 0, 4, 4, "x^2/4+y^2/4=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto owned = ellipseOf(c.q);
        MEllipse& e = *owned;
        ASSERT_TRUE(e.isValid());
        EXPECT_EQ(e.isHorizontal(), c.horizontal);
        EXPECT_DOUBLE_EQ(valueOf(e.center().x()), c.h);
        EXPECT_DOUBLE_EQ(valueOf(e.center().y()), c.k);
        EXPECT_DOUBLE_EQ(valueOf(e.xDenominator()), c.p);
        EXPECT_DOUBLE_EQ(valueOf(e.yDenominator()), c.qq);
        EXPECT_DOUBLE_EQ(valueOf(e.xSemiAxis()), std::sqrt(c.p));
        EXPECT_DOUBLE_EQ(valueOf(e.ySemiAxis()), std::sqrt(c.qq));
        const double focal = std::sqrt(std::fabs(c.p - c.qq));
        EXPECT_NEAR(valueOf(e.focalDistance()), focal, 1e-12);
        EXPECT_NEAR(valueOf(e.eccentricity()), focal / std::sqrt(std::max(c.p, c.qq)), 1e-12);
        EXPECT_EQ(e.standardFormEquation().text(1).text(), std::string(c.form));
        EXPECT_STREQ(e.typeName().text(), "Ellipse");
    }
    auto owned = ellipseOf({4, 0, 9, 0, -36});
    // Comparing text rather than a number checks that the eccentricity stays the exact sqrt(5)/3.
    // The reference is simplified first so that its text is in reduced form too.
    EXPECT_EQ(textOf(owned->eccentricity()), textOf([] {
                  MExpression e("sqrt(5)/3");
                  e.simplify(kSimplifyExpand);
                  return e;
              }()));
    int s1, s2, s3;
    owned->coefficientSignature(s1, s2, s3);
    EXPECT_EQ(s1, 400000);
    EXPECT_EQ(s2, 900000);
    EXPECT_EQ(s3, -36000);
}

TEST(EllipseTest, InvalidCoefficients)
{
    const Quadric invalid[] = {
        {1, 0, -1, 0, -4}, // opposite signs
        {0, 1, 1, 0, -4},  // no x^2 term
        {1, 0, 1, 0, 4},   // no real points
        {1, 0, 1, 0, 0},   // a single point
    };
    for (const Quadric& q : invalid) {
        auto owned = ellipseOf(q);
        MEllipse& e = *owned;
        EXPECT_FALSE(e.isValid());
        EXPECT_EQ(e.center().toString().text(), std::string("(0, 0)"));
        EXPECT_EQ(e.standardFormEquation().toString().text(), std::string("0 = 0"));
        // An eccentricity of -1 cannot belong to an ellipse, whose values run from 0 to below 1,
        // so the fallback can be told apart from a real result.
        EXPECT_DOUBLE_EQ(valueOf(e.eccentricity()), -1);
        EXPECT_FALSE(e.fitsOnSquareGraph(100));
        EXPECT_EQ(e.makeFittingGraph(2880), nullptr);
        EXPECT_EQ(e.makeSquareGraph(10, 2880), nullptr);
    }
}

TEST(EllipseTest, DrawingFitsTheWholeEllipse)
{
    auto owned = ellipseOf({4, 0, 9, 0, -36}); // x^2/9 + y^2/4 = 1
    MEllipse& e = *owned;
    // The semi-axes are 3 and 2. The fit test wants room to spare, so size 3 fails it, while
    // makeSquareGraph accepts the ellipse touching the border at size 3 and refuses it at size 2.
    EXPECT_TRUE(e.fitsOnSquareGraph(4));
    EXPECT_FALSE(e.fitsOnSquareGraph(3));
    // touching the left and right borders still draws
    std::unique_ptr<MGeometryGraph> g(e.makeSquareGraph(3, 2880));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(e.makeSquareGraph(2, 2880), nullptr);
    std::unique_ptr<MGeometryGraph> plane(new MGeometryGraph(-2, 2, -2, 2, 2880, 2880, true, true,
                                                             true, true, CString(), 1, 1, false));
    // A refused drawing must leave the plane as it was, so the element count is compared as well
    // as the result.
    const int before = plane->count();
    EXPECT_EQ(e.drawOnGraph(plane.get()), nullptr);
    EXPECT_EQ(plane->count(), before);
    EXPECT_EQ(e.drawOnGraph(nullptr), nullptr);
}

TEST(EllipseTest, StoringLoadingAndDamagedData)
{
    auto owned = ellipseOf({9, -18, 4, 16, -11});
    MEllipse& e = *owned;
    const QByteArray own = storedConic(e);
    MEllipse back;
    // back first becomes a circle of radius 1 and its denominator is read, so a load that kept old
    // derived values would still report 1 instead of 4.
    setQuadric(back, {1, 0, 1, 0, -1});
    EXPECT_DOUBLE_EQ(valueOf(back.xDenominator()), 1); // cached before the load
    loadConic(back, own);
    EXPECT_EQ(storedConic(back), own);
    EXPECT_DOUBLE_EQ(valueOf(back.xDenominator()), 4);
    EXPECT_DOUBLE_EQ(valueOf(back.center().y()), -2);
    QByteArray newer = own;
    newer.replace(own.size() - 4, 4, le32(2));
    MEllipse target;
    EXPECT_THROW(loadConic(target, newer), MLoadingFutureVersionException);
    for (int cut = 0; cut < own.size(); ++cut) {
        MEllipse t;
        EXPECT_THROW(loadConic(t, own.left(cut)), MArchiveException) << cut;
    }
    CRuntimeClass* named = findRuntimeClass(CString("MEllipse"));
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->baseClassName().text(), "MConicSection");
    std::unique_ptr<CObject> made(named->createObject());
    EXPECT_NE(dynamic_cast<MEllipse*>(made.get()), nullptr);
}

// Random ellipses stated as (x - h)^2/P + (y - k)^2/Q = 1 times a random non-zero factor: the
// centre and axes come back, the drawn figure on the fitting plane has the stated centre and
// axes, and points of it satisfy the general and standard forms.
TEST(EllipseTest, SeededRandomEllipsesAgreeInEveryForm)
{
    for (quint32 seed : conicSeeds()) {
        threadSrand(seed);
        for (int round = 0; round < 12; ++round) {
            const int h = randomInt(-4, 4), k = randomInt(-4, 4);
            const int p = randomInt(1, 9), qd = randomInt(1, 9);
            // s multiplies the whole equation, so a negative value turns all signs without
            // changing the curve. With h = 1, k = -2, p = 4, qd = 9 and s = 1 the coefficients are
            // 9, -18, 4, 16 and 9 + 16 - 36 = -11, as in the table of the first test.
            const int s = randomInt(-3, 3, true);
            // s Q (x - h)^2 + s P (y - k)^2 - s P Q = 0
            const Quadric q{double(s * qd), double(-2 * s * qd * h), double(s * p),
                            double(-2 * s * p * k), double(s * (qd * h * h + p * k * k - p * qd))};
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << " round " << round << ": " << q.a << " " << q.d
                         << " " << q.c << " " << q.e << " " << q.f);
            auto owned = ellipseOf(q);
            MEllipse& e = *owned;
            ASSERT_TRUE(e.isValid());
            EXPECT_EQ(e.isHorizontal(), qd < p);
            EXPECT_NEAR(valueOf(e.center().x()), h, 1e-9);
            EXPECT_NEAR(valueOf(e.center().y()), k, 1e-9);
            EXPECT_NEAR(valueOf(e.xDenominator()), p, 1e-9);
            EXPECT_NEAR(valueOf(e.yDenominator()), qd, 1e-9);
            const double c = valueOf(e.focalDistance());
            EXPECT_NEAR(c * c, std::fabs(p - qd), 1e-9);

            std::unique_ptr<MGeometryGraph> g(e.makeFittingGraph(2880));
            ASSERT_NE(g, nullptr);
            MSimpleEllipse* drawn = nullptr;
            for (int i = 0; i < g->count() && !drawn; ++i)
                drawn = drawnEllipse(dynamic_cast<MShape*>(g->elementAt(i)));
            ASSERT_NE(drawn, nullptr);
            MPoint centre = drawn->center();
            g->pointToGraphUnits(centre);
            EXPECT_NEAR(centre.x, h, 1e-6);
            EXPECT_NEAR(centre.y, k, 1e-6);
            // Diameters are lengths in drawing units, so dividing by the scale is enough, without
            // the shift of origin that a point needs.
            const double a = drawn->horizontalDiameter() / 2 / g->xScale();
            const double b = drawn->verticalDiameter() / 2 / g->yScale();
            EXPECT_NEAR(a * a, p, 1e-6 * p);
            EXPECT_NEAR(b * b, qd, 1e-6 * qd);
            // the four quarters: anchors on the ellipse, points between within 0.01 units of it
            const MEquation general = e.generalFormEquation();
            const MEquation standard = e.standardFormEquation();
            for (int piece = 0; piece < 4; ++piece) {
                // Neighbouring pieces share an anchor: piece 0 uses control points 0 to 3, piece 1
                // uses 3 to 6, and piece 3 ends at 12.
                MPoint c[4];
                for (int i = 0; i < 4; ++i)
                    c[i] = drawn->controlPoint(3 * piece + i);
                // t stops at 0.75, since the end of one piece is the start of the next.
                for (int step = 0; step < 4; ++step) {
                    const double t = step / 4.0, u = 1 - t;
                    MPoint pt(u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x +
                                  t * t * t * c[3].x,
                              u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y +
                                  t * t * t * c[3].y);
                    g->pointToGraphUnits(pt);
                    const double x = pt.x, y = pt.y;
                    if (step == 0) {
                        EXPECT_NEAR(q.at(x, y), 0.0, 1e-6 * q.scale() * (1 + x * x + y * y));
                        EXPECT_NEAR(valueAt(general.leftSide(), x, y), q.at(x, y),
                                    1e-6 * q.scale());
                        EXPECT_NEAR(valueAt(standard.leftSide(), x, y), 1.0, 1e-6);
                    } else {
                        // A cubic cannot follow an ellipse exactly, so these points get a distance
                        // limit. Value over gradient length approximates that distance: for x^2 +
                        // y^2 - 4 at (2.01, 0) it is 0.0401 / 4.02, just under 0.01. The gradient
                        // is zero at the centre alone, away from the drawn curve.
                        EXPECT_LT(std::fabs(q.at(x, y)) / q.gradientLength(x, y), 0.01);
                    }
                }
            }
        }
    }
}
