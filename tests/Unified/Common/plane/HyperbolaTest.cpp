#include "ConicTestSupport.h"

#include "MEquation.h"
#include "MException.h"
#include "MHyperbola.h"
#include "MOrderedPair.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace conictest;

namespace {

std::unique_ptr<MHyperbola> hyperbolaOf(const Quadric& q)
{
    auto h = std::make_unique<MHyperbola>();
    setQuadric(*h, q);
    return h;
}

// The branch figures of a drawn hyperbola group.
std::vector<MBezierFigure*> branchesOf(MShape* group)
{
    std::vector<MBezierFigure*> out;
    for (int i = 0; group && i < group->count(); ++i) {
        if (auto* b = dynamic_cast<MBezierFigure*>(group->elementAt(i)))
            out.push_back(b);
    }
    return out;
}

// Every anchor of both branches lies on the curve within 1e-6 of the coefficient scale, every
// point between anchors within 0.01 graph units of it, all inside the plane, and the two ends of
// each branch on the plane's border.
void expectBranchesOnCurve(MShape* group, const MGeometryGraph& g, const Quadric& q)
{
    const std::vector<MBezierFigure*> branches = branchesOf(group);
    ASSERT_EQ(branches.size(), 2u);
    int xMin, xMax, yMin, yMax;
    g.getRanges(xMin, xMax, yMin, yMax);
    for (MBezierFigure* branch : branches) {
        EXPECT_EQ(branch->curveCount(), 32);
        const std::vector<CurveSample> samples = sampleCurve(*branch, g);
        ASSERT_FALSE(samples.empty());
        for (const CurveSample& s : samples) {
            const double value = q.at(s.p.x, s.p.y);
            if (s.anchor)
                EXPECT_NEAR(value, 0.0, 1e-6 * q.scale()) << s.p.x << "," << s.p.y;
            else
                EXPECT_LT(std::fabs(value) / q.gradientLength(s.p.x, s.p.y), 0.01)
                    << s.p.x << "," << s.p.y;
            EXPECT_GE(s.p.x, xMin - 1e-6);
            EXPECT_LE(s.p.x, xMax + 1e-6);
            EXPECT_GE(s.p.y, yMin - 1e-6);
            EXPECT_LE(s.p.y, yMax + 1e-6);
        }
        for (const MPoint& end : {samples.front().p, samples.back().p}) {
            const bool onBorder = std::fabs(end.x - xMin) < 1e-6 ||
                                  std::fabs(end.x - xMax) < 1e-6 ||
                                  std::fabs(end.y - yMin) < 1e-6 || std::fabs(end.y - yMax) < 1e-6;
            EXPECT_TRUE(onBorder) << end.x << "," << end.y;
        }
    }
}

} // namespace

TEST(HyperbolaTest, FormsAxesAndEccentricity)
{
    struct Case
    {
        Quadric q;
        bool horizontal;
        double h, k, p, qq;
        const char* form;
    };
    // equations as typed text
    const Case cases[] = {
        {{9, 0, -4, 0, -36}, true, 0, 0, 4, 9, "x^2/4-y^2/9=1"},
        // the same points with every sign turned
        {{-9, 0, 4, 0, 36}, true, 0, 0, 4, 9, "x^2/4-y^2/9=1"},
        {{-1, 0, 4, 0, -4}, false, 0, 0, 4, 1, "y^2-x^2/4=1"},
        // (x - 1)^2/4 - (y + 2)^2/9 = 1: 9x^2 - 4y^2 - 18x - 16y - 43 = 0
        {{9, -18, -4, -16, -43}, true, 1, -2, 4, 9, "(x-1)^2/4-(y+2)^2/9=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto owned = hyperbolaOf(c.q);
        MHyperbola& h = *owned;
        ASSERT_TRUE(h.isValid());
        EXPECT_EQ(h.isHorizontal(), c.horizontal);
        EXPECT_DOUBLE_EQ(valueOf(h.center().x()), c.h);
        EXPECT_DOUBLE_EQ(valueOf(h.center().y()), c.k);
        EXPECT_DOUBLE_EQ(valueOf(h.xDenominator()), c.p);
        EXPECT_DOUBLE_EQ(valueOf(h.yDenominator()), c.qq);
        EXPECT_DOUBLE_EQ(valueOf(h.xSemiAxis()), std::sqrt(c.p));
        EXPECT_DOUBLE_EQ(valueOf(h.ySemiAxis()), std::sqrt(c.qq));
        EXPECT_DOUBLE_EQ(valueOf(h.focalDistance()), std::sqrt(c.p + c.qq));
        EXPECT_DOUBLE_EQ(valueOf(h.eccentricity()),
                         std::sqrt(c.p + c.qq) / std::sqrt(c.horizontal ? c.p : c.qq));
        EXPECT_EQ(h.standardFormEquation().text(1).text(), std::string(c.form));
        EXPECT_STREQ(h.typeName().text(), "Hyperbola");
    }

    auto owned = hyperbolaOf({9, 0, -4, 0, -36});
    EXPECT_EQ(textOf(owned->focalDistance()), textOf(MExpression("sqrt(13)")));
    MOrderedPair v1, v2;
    owned->vertices(v1, v2);
    EXPECT_EQ(v1.toString().text(), std::string("(2, 0)"));
    EXPECT_EQ(v2.toString().text(), std::string("(-2, 0)"));
    // the gradient (18x, -8y) turned a quarter turn clockwise
    const MVector atVertex = owned->tangentDirection(2, 0);
    EXPECT_DOUBLE_EQ(atVertex.x, 0);
    EXPECT_DOUBLE_EQ(atVertex.y, -36);
    const MVector elsewhere = owned->tangentAt(MPoint(4, 3 * std::sqrt(3.0)));
    EXPECT_DOUBLE_EQ(elsewhere.x, -8 * 3 * std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(elsewhere.y, -72);
    int s1, s2, s3;
    owned->coefficientSignature(s1, s2, s3);
    EXPECT_EQ(s1, 40090);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(s3, 1);
}

TEST(HyperbolaTest, InvalidCoefficients)
{
    const Quadric invalid[] = {
        {1, 0, 1, 0, -4}, // A and C of the same sign
        {0, 1, -1, 0, 2}, // no x^2 term
        {1, 0, -1, 0, 0}, // N = 0: two crossing lines
        {4, 0, -1, 0, 0}, // N = 0
    };
    for (const Quadric& q : invalid) {
        auto owned = hyperbolaOf(q);
        MHyperbola& h = *owned;
        EXPECT_FALSE(h.isValid());
        EXPECT_EQ(h.center().toString().text(), std::string("(0, 0)"));
        EXPECT_EQ(h.standardFormEquation().toString().text(), std::string("0 = 0"));
        EXPECT_DOUBLE_EQ(valueOf(h.eccentricity()), -1);
        EXPECT_FALSE(h.fitsOnSquareGraph(100));
        EXPECT_EQ(h.makeFittingGraph(2880), nullptr);
        EXPECT_EQ(h.makeSquareGraph(10, 2880), nullptr);
        MOrderedPair v1(MExpression(7), MExpression(7)), v2 = v1;
        h.vertices(v1, v2);
        EXPECT_EQ(v1.toString().text(), std::string("(7, 7)"));
    }
}

// Both orientations with each sign of A and C, centred and shifted: each draws two branches of
// 32 pieces on the curve, ending on the border.
TEST(HyperbolaTest, EveryOrientationAndSignDraws)
{
    const Quadric cases[] = {
        {9, 0, -4, 0, -36},                          // x^2/4 - y^2/9 = 1, A > 0
        {-9, 0, 4, 0, 36},                           // the same, A < 0 and C > 0
        {-1, 0, 4, 0, -4},                           // y^2 - x^2/4 = 1
        {1, 0, -4, 0, 4},                            // the same, A > 0 and C < 0
        {9, -18, -4, -16, -43},                      // shifted to (1, -2)
        {-9, 18, 4, 16, 43},    {-4, -8, 1, -2, -7}, // (y - 1)^2/4 - (x + 1)^2 = 1
        {4, 8, -1, 2, 7},
    };
    for (const Quadric& q : cases) {
        SCOPED_TRACE(::testing::Message()
                     << q.a << " " << q.d << " " << q.c << " " << q.e << " " << q.f);
        auto owned = hyperbolaOf(q);
        std::unique_ptr<MGeometryGraph> g(new MGeometryGraph(
            -10, 10, -10, 10, 2880, 2880, true, true, true, true, CString(), 1, 1, false));
        const int before = g->count();
        MShape* group = owned->drawOnGraph(g.get());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(g->count(), before + 1);
        expectBranchesOnCurve(group, *g, q);
        for (MBezierFigure* branch : branchesOf(group)) {
            EXPECT_EQ(branch->style().width(), 20);
            EXPECT_GE(branch->count(), 3); // the curve and two arrowheads
        }
    }
}

TEST(HyperbolaTest, VerticesOnTheBorderDrawNothing)
{
    auto owned = hyperbolaOf({9, 0, -4, 0, -36});
    std::unique_ptr<MGeometryGraph> g(new MGeometryGraph(-2, 2, -2, 2, 2880, 2880, true, true, true,
                                                         true, CString(), 1, 1, false));
    const int before = g->count();
    EXPECT_EQ(owned->drawOnGraph(g.get()), nullptr);
    EXPECT_EQ(g->count(), before);
    EXPECT_EQ(owned->drawOnGraph(nullptr), nullptr);
    EXPECT_EQ(owned->makeSquareGraph(2, 2880), nullptr);
    // strict margins of 2 around the semi-axes 2 and 3
    EXPECT_TRUE(owned->fitsOnSquareGraph(6));
    EXPECT_FALSE(owned->fitsOnSquareGraph(5));
}

TEST(HyperbolaTest, StoringLoadingAndDamagedData)
{
    auto owned = hyperbolaOf({9, -18, -4, -16, -43});
    MHyperbola& h = *owned;
    EXPECT_DOUBLE_EQ(valueOf(h.center().x()), 1); // fills the cache
    const QByteArray own = storedConic(h);

    MHyperbola back;
    // a cache filled before loading must not survive it
    EXPECT_EQ(back.center().toString().text(), std::string("(0, 0)"));
    setQuadric(back, {1, 0, -1, 0, -1});
    EXPECT_DOUBLE_EQ(valueOf(back.xDenominator()), 1);
    loadConic(back, own);
    EXPECT_EQ(storedConic(back), own);
    EXPECT_DOUBLE_EQ(valueOf(back.center().x()), 1);
    EXPECT_DOUBLE_EQ(valueOf(back.center().y()), -2);
    EXPECT_DOUBLE_EQ(valueOf(back.xDenominator()), 4);

    QByteArray newer = own;
    newer.replace(own.size() - 4, 4, le32(2));
    // new coefficients drop what was derived from the old ones
    setQuadric(back, {-1, 0, 4, 0, -4});
    EXPECT_FALSE(back.isHorizontal());
    EXPECT_EQ(back.center().toString().text(), std::string("(0, 0)"));
    EXPECT_DOUBLE_EQ(valueOf(back.xDenominator()), 4);
    EXPECT_DOUBLE_EQ(valueOf(back.yDenominator()), 1);

    MHyperbola target;
    EXPECT_THROW(loadConic(target, newer), MLoadingFutureVersionException);
    for (int cut = 0; cut < own.size(); ++cut) {
        MHyperbola t;
        EXPECT_THROW(loadConic(t, own.left(cut)), MArchiveException) << cut;
    }
    CRuntimeClass* named = findRuntimeClass(CString("MHyperbola"));
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->baseClassName().text(), "MConicSection");
    std::unique_ptr<CObject> made(named->createObject());
    EXPECT_NE(dynamic_cast<MHyperbola*>(made.get()), nullptr);
}

// Random hyperbolas stated as (x - h)^2/P - (y - k)^2/Q = 1 (or the vertical twin) times a random
// non-zero factor: the centre, denominators, vertices and eccentricity come back, the general
// and standard forms vanish on the drawn points, and the fitting plane draws both branches.
TEST(HyperbolaTest, SeededRandomHyperbolasAgreeInEveryForm)
{
    for (quint32 seed : conicSeeds()) {
        threadSrand(seed);
        for (int round = 0; round < 12; ++round) {
            const bool horizontal = percentChance(50);
            const int h = randomInt(-4, 4), k = randomInt(-4, 4);
            const int p = randomInt(1, 9), qd = randomInt(1, 9);
            const int s = randomInt(-3, 3, true);
            // horizontal: s Q (x - h)^2 - s P (y - k)^2 - s P Q = 0; vertical: the sides turned
            const int sign = horizontal ? 1 : -1;
            const Quadric q{double(sign * s * qd), double(-2 * sign * s * qd * h),
                            double(-sign * s * p), double(2 * sign * s * p * k),
                            double(sign * s * (qd * h * h - p * k * k) - s * p * qd)};
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << " round " << round << ": " << q.a << " " << q.d
                         << " " << q.c << " " << q.e << " " << q.f);
            auto owned = hyperbolaOf(q);
            MHyperbola& hyp = *owned;
            ASSERT_TRUE(hyp.isValid());
            EXPECT_EQ(hyp.isHorizontal(), horizontal);
            EXPECT_NEAR(valueOf(hyp.center().x()), h, 1e-9);
            EXPECT_NEAR(valueOf(hyp.center().y()), k, 1e-9);
            EXPECT_NEAR(valueOf(hyp.xDenominator()), p, 1e-9);
            EXPECT_NEAR(valueOf(hyp.yDenominator()), qd, 1e-9);
            const double transverse = std::sqrt(horizontal ? p : qd);
            EXPECT_NEAR(valueOf(hyp.eccentricity()), std::sqrt(p + qd) / transverse, 1e-9);
            MOrderedPair v1, v2;
            hyp.vertices(v1, v2);
            for (const MOrderedPair* v : {&v1, &v2})
                EXPECT_NEAR(q.at(valueOf(v->x()), valueOf(v->y())), 0.0, 1e-6 * q.scale());
            // the foci lie at distance c from the centre along the transverse axis: the
            // difference of distances to them is 2a at a vertex
            const double c = valueOf(hyp.focalDistance());
            EXPECT_NEAR(c * c, p + qd, 1e-9);

            std::unique_ptr<MGeometryGraph> g(hyp.makeFittingGraph(2880));
            ASSERT_NE(g, nullptr);
            MShape* group = nullptr;
            for (int i = 0; i < g->count() && !group; ++i) {
                auto* shape = dynamic_cast<MShape*>(g->elementAt(i));
                if (shape && branchesOf(shape).size() == 2)
                    group = shape;
            }
            ASSERT_NE(group, nullptr);
            expectBranchesOnCurve(group, *g, q);
            const MEquation general = hyp.generalFormEquation();
            const MEquation standard = hyp.standardFormEquation();
            for (MBezierFigure* branch : branchesOf(group)) {
                for (const CurveSample& sample : sampleCurve(*branch, *g)) {
                    if (!sample.anchor)
                        continue;
                    const double x = sample.p.x, y = sample.p.y;
                    EXPECT_NEAR(valueAt(general.leftSide(), x, y), q.at(x, y), 1e-6 * q.scale());
                    EXPECT_NEAR(valueAt(standard.leftSide(), x, y), 1.0,
                                1e-6 * (1 + std::fabs(x) + std::fabs(y)) * (x * x + y * y + 1));
                }
            }
        }
    }
}

// One branch made directly: the piece count follows the limit (16 pieces a half at 32), an
// absurd limit stays bounded, and every anchor lies on the curve whichever way A and C point.
TEST(HyperbolaTest, BranchPieceLimits)
{
    const Quadric q{-9, 0, 4, 0, 36}; // x^2/4 - y^2/9 = 1
    auto owned = hyperbolaOf(q);
    struct Case
    {
        int limit, pieces;
    };
    const Case cases[] = {{32, 32}, {2, 2}, {0, 2}, {-5, 2}, {1 << 30, 1024}};
    for (const Case& c : cases) {
        std::unique_ptr<MBezierFigure> branch(owned->makeBranchAlongY(5, 0, -5, true, c.limit));
        ASSERT_NE(branch, nullptr) << c.limit;
        EXPECT_EQ(branch->curveCount(), c.pieces) << c.limit;
        MPoint p0, c1, c2, p1;
        for (int i = 0; i < branch->curveCount(); ++i) {
            ASSERT_TRUE(branch->baseCurve()->curve(i, p0, c1, c2, p1));
            EXPECT_NEAR(q.at(p0.x, p0.y), 0.0, 1e-6 * q.scale());
            EXPECT_LT(p0.x, 0); // the left branch
        }
        EXPECT_NEAR(p1.y, 5, 1e-12); // traced from the lower end up
    }
    // a height with no point on the branch's side is no branch
    auto vertical = hyperbolaOf({-1, 0, 4, 0, -4}); // y^2 - x^2/4 = 1
    EXPECT_EQ(vertical->makeBranchAlongY(5, 0, -5, true, 32), nullptr);
}
