// The congruent triangle pairs: two congruent triangles in every figure, letters once per drawn
// point, joins that lay corresponding vertices where their arrangement says.
#include "TrianglePairFigures.h"

#include "CPtrList.h"
#include "MAttemptBudget.h"
#include "MLabel.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MVector.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Triangle = TrianglePairFigures::Triangle;

// The figure keeps the triangle, so callers must not delete the result or use it once the figure
// is gone. An element of another type gives null.
MTriangle* triangleAt(const MShape& figure, int index)
{
    return dynamic_cast<MTriangle*>(figure.elementAt(index));
}

// Sorting drops the vertex order, so congruent triangles compare equal even when one is mirrored
// or numbered differently.
std::array<double, 3> sortedSides(const MTriangle& t)
{
    std::array<double, 3> sides = {t.side1Length(), t.side2Length(), t.side3Length()};
    std::sort(sides.begin(), sides.end());
    return sides;
}

// Corners laid by separate computations need not match to the last bit, so points 0.4 apart count
// as one, while exactly 0.5 apart they are two.
bool samePoint(const MPoint& a, const MPoint& b)
{
    return MVector(a, b).length() < 0.5;
}

std::vector<MLabel*> labelsOf(const MShape& shape)
{
    // The list holds untyped pointers, and the static_cast below relies on collectLabels putting
    // nothing but labels in it. The labels still belong to the shape.
    CPtrList found;
    shape.collectLabels(found);
    std::vector<MLabel*> labels;
    CPtrList::Position pos = found.headPosition();
    while (pos)
        labels.push_back(static_cast<MLabel*>(found.next(pos)));
    return labels;
}

// The drawn corners, each point once.
std::vector<MPoint> distinctVertices(const MTriangle& a, const MTriangle& b)
{
    std::vector<MPoint> points;
    for (const MTriangle* t : {&a, &b}) {
        for (int i = 1; i <= 3; ++i) {
            const MPoint p = t->vertex(i);
            // Six corners go in: triangles sharing a side leave four points, sharing one vertex
            // five, and standing apart six.
            if (std::none_of(points.begin(), points.end(),
                             [&](const MPoint& q) { return samePoint(p, q); }))
                points.push_back(p);
        }
    }
    return points;
}

// The vertex of t lying on the point; 0 when none does.
int vertexOn(const MTriangle& t, const MPoint& p)
{
    // Vertices are numbered from 1, which leaves 0 free to mean that none lies there.
    for (int i = 1; i <= 3; ++i) {
        if (samePoint(t.vertex(i), p))
            return i;
    }
    return 0;
}

double directionOf(const MPoint& from, const MPoint& to)
{
    return MVector(from, to).angle();
}

// Folds the difference into 0 to 180 degrees, so directions on either side of zero come out close:
// 350 and 10 differ by 340, the remainder is -20 and the gap 20.
double gapBetween(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// At a point where both triangles meet: how far the label's direction stays from every drawn
// side there, and the widest gap between those sides (the room outside both triangles).
void clearanceAt(const MTriangle& one, const MTriangle& two, const MPoint& at, const MLabel& label,
                 double& clearance, double& widestGap)
{
    std::vector<double> rays;
    for (const MTriangle* t : {&one, &two}) {
        // Both triangles must have a vertex at the point. A 0 here would still pick vertices 1 and
        // 2 below and measure the wrong rays.
        const int i = vertexOn(*t, at);
        // The two other vertices in cyclic order: i = 1 gives 2 and 3, i = 2 gives 3 and 1, i = 3
        // gives 1 and 2.
        rays.push_back(directionOf(at, t->vertex(i % 3 + 1)));
        rays.push_back(directionOf(at, t->vertex((i + 1) % 3 + 1)));
    }
    const double toLabel = directionOf(at, label.anchor());
    clearance = 360;
    for (double ray : rays)
        clearance = std::min(clearance, gapBetween(toLabel, ray));
    // Directions are brought into 0 to 360 before sorting, so that neighbours in the list are
    // neighbours around the point; -90 becomes 270.
    std::vector<double> sorted;
    for (double ray : rays)
        sorted.push_back(std::fmod(ray + 720.0, 360.0));
    std::sort(sorted.begin(), sorted.end());
    // The gap across zero has no neighbouring pair in the sorted list, so it seeds the maximum.
    // Rays at 10, 60, 200 and 300 give 70 here, then 50, 140 and 100 in the loop, so 140 is kept.
    // A shared side appears twice and only adds a gap of 0.
    widestGap = 360 - sorted.back() + sorted.front();
    for (size_t k = 1; k < sorted.size(); ++k)
        widestGap = std::max(widestGap, sorted[k] - sorted[k - 1]);
}

// Gives null for an empty list, so callers check the label count before dereferencing. On a tie
// the earlier label stays.
const MLabel* labelNearest(const std::vector<MLabel*>& labels, const MPoint& at)
{
    const MLabel* best = nullptr;
    for (const MLabel* label : labels) {
        if (!best || MVector(at, label->anchor()).length() < MVector(at, best->anchor()).length())
            best = label;
    }
    return best;
}

// Three different sides mean three different angles, which lets the join tests recognise a vertex
// by its angle alone.
Triangle scalene()
{
    return Triangle(new MTriangle(1500.0, 1000.0, 1300.0, 0, CString()));
}

} // namespace

TEST(TrianglePairFigures, EveryMethodAndKindDrawsTwoCongruentTrianglesLetteredOncePerPoint)
{
    for (int method = 0; method <= 8; ++method) {
        for (bool second : {false, true}) {
            // Method 0 makes no figure of the second kind; the next test covers that refusal.
            if (method == 0 && second)
                continue;
            for (quint32 seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "method " << method << " second " << second << " seed " << seed);
                // Reseeding before every figure makes each case independent of the ones before it,
                // so the seed in the trace is enough to repeat a failure.
                threadSrand(seed);
                TrianglePairFigures figures;
                TrianglePairFigures::Request request;
                request.method = method;
                request.secondKind = second;
                request.name1 = "ABC";
                request.name2 = "DEF";
                MAttemptBudget budget;
                ASSERT_TRUE(figures.makeFigure(request, budget));
                ASSERT_TRUE(figures.figure);
                const MTriangle* a = triangleAt(*figures.figure, 0);
                const MTriangle* b = triangleAt(*figures.figure, 1);
                ASSERT_TRUE(a && b);
                const auto sa = sortedSides(*a);
                const auto sb = sortedSides(*b);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(sa[size_t(k)], sb[size_t(k)], 0.01);
                const std::vector<MLabel*> labels = labelsOf(*figures.figure);
                // The first kind carries no letters and asks for no parts, so the checks after
                // this block apply to the second kind alone.
                if (!second) {
                    EXPECT_TRUE(labels.empty());
                    EXPECT_EQ(figures.alternatives, 0);
                    continue;
                }
                EXPECT_EQ(labels.size(), distinctVertices(*a, *b).size());
                EXPECT_TRUE(figures.alternatives == 1 || figures.alternatives == 2);
                // Only the first entries of needed, as many as alternatives says, are read. Each
                // index is a 1-based part number of a triangle.
                for (int k = 0; k < figures.alternatives; ++k) {
                    EXPECT_GE(figures.needed[k].index, 1);
                    EXPECT_LE(figures.needed[k].index, 3);
                }
                // Only the first name is compared, since a join may rewrite the second one to
                // share letters, as the labelled join tests below show.
                EXPECT_EQ(figures.name1, CString("ABC"));
            }
        }
    }
}

TEST(TrianglePairFigures, NoSecondKindWithoutAMethodAndNoFigureOnceTheBudgetIsSpent)
{
    TrianglePairFigures figures;
    TrianglePairFigures::Request request;
    // The method is left at the request's default, which is what must be refused here.
    request.secondKind = true;
    MAttemptBudget budget;
    EXPECT_FALSE(figures.makeFigure(request, budget));
    EXPECT_FALSE(figures.figure);
    for (int method = 0; method <= 8; ++method) {
        request.method = method;
        request.secondKind = false;
        // The same figures object serves every round, so a failed call must also leave its figure
        // empty. A budget of 0 permits no attempt at all.
        MAttemptBudget spent(0);
        EXPECT_FALSE(figures.makeFigure(request, spent)) << method;
        EXPECT_FALSE(figures.figure) << method;
    }
}

TEST(TrianglePairFigures, RightPairsHaveTheRightAngleAtVertexOneAndLegsOfAtLeast620)
{
    for (quint32 seed = 1; seed <= 50; ++seed) {
        threadSrand(seed);
        Triangle a, b;
        MAttemptBudget budget;
        ASSERT_TRUE(TrianglePairFigures::makeRightTrianglePair(a, b, budget));
        EXPECT_NEAR(a->angle(1), 90, 1e-6);
        EXPECT_NEAR(a->longestSideLength(), 1500, 1e-6);
        // Side s runs from vertex s to the next one, so side 2 lies opposite the right angle at
        // vertex 1. With a hypotenuse of 1500 and one leg at 620, the other is about 1366, the
        // longest a leg can be.
        EXPECT_NEAR(a->side2Length(), 1500, 1e-6) << "side 2 is the hypotenuse";
        EXPECT_GE(a->shortestSideLength(), 620);
        EXPECT_NEAR(b->angle(2), a->angle(2), 1e-9);
    }
}

// Parallelogram: the corners at either end of the shared side are not corresponding ones; kite:
// they are. Told by the angles that meet there.
TEST(TrianglePairFigures, SideJoinsLayCorrespondingVerticesAsTheirArrangementSays)
{
    for (int s = 1; s <= 3; ++s) {
        for (bool kite : {false, true}) {
            SCOPED_TRACE(testing::Message() << "side " << s << " kite " << kite);
            Triangle a = scalene();
            // The copy has to be taken before a is moved into the join. It keeps the numbering of
            // a, so equal vertex numbers correspond.
            Triangle b(new MTriangle(*a));
            const std::unique_ptr<MShape> joined =
                TrianglePairFigures::joinAtSide(std::move(a), std::move(b), s, kite);
            const MTriangle* one = triangleAt(*joined, 0);
            const MTriangle* two = triangleAt(*joined, 1);
            // The shared side joins vertices s and p, and s = 3 wraps round to p = 1.
            const int p = s % 3 + 1;
            const int atS = vertexOn(*two, one->vertex(s));
            const int atP = vertexOn(*two, one->vertex(p));
            ASSERT_NE(atS, 0);
            ASSERT_NE(atP, 0);
            // For s = 1 the shared ends are vertices 1 and 2. In the parallelogram the second
            // triangle brings its angle 2 to vertex 1 of the first; in the kite it brings its
            // angle 1.
            EXPECT_NEAR(two->angle(atS), one->angle(kite ? s : p), 1e-6);
            EXPECT_NEAR(two->angle(atP), one->angle(kite ? p : s), 1e-6);
            EXPECT_EQ(two->isMirrored(), kite);
        }
    }
}

TEST(TrianglePairFigures, LabelledSideJoinNamesSharedPointsOnceOutsideBothTriangles)
{
    for (int s = 1; s <= 3; ++s) {
        for (quint32 seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "side " << s << " seed " << seed);
            threadSrand(seed);
            Triangle a = scalene();
            Triangle b(new MTriangle(*a));
            CString name1("ABC");
            CString name2("XYZ");
            int code = 5;
            const std::unique_ptr<MShape> joined = TrianglePairFigures::joinAtSideLabelled(
                std::move(a), std::move(b), s, name1, name2, &code);
            const MTriangle* one = triangleAt(*joined, 0);
            const MTriangle* two = triangleAt(*joined, 1);
            const int p = s % 3 + 1;
            const int q = p % 3 + 1;
            // The labelled join takes no arrangement argument, so the one it chose is read from
            // the mirroring, which the previous test ties to the kite.
            const bool kite = two->isMirrored();
            // The kite replaces the caller's code, while the parallelogram must leave the starting
            // 5 untouched.
            EXPECT_EQ(code, kite ? -785 : 5);
            EXPECT_EQ(name1, CString("ABC"));
            // The letter of triangle 2 at each of its corners is the one its own vertex names.
            const char* n1 = name1.text();
            const char* n2 = name2.text();
            // For s = 1 the second name turns from XYZ into BAZ in the parallelogram and ABZ in
            // the kite. The corner off the shared side keeps its own letter.
            EXPECT_EQ(n2[s - 1], kite ? n1[s - 1] : n1[p - 1]);
            EXPECT_EQ(n2[p - 1], kite ? n1[p - 1] : n1[s - 1]);
            EXPECT_EQ(n2[q - 1], 'X' + (q - 1));
            const std::vector<MLabel*> labels = labelsOf(*joined);
            ASSERT_EQ(labels.size(), 4u);
            // Each shared point's letter stands in the middle of the room outside both.
            for (int shared : {s, p}) {
                const MPoint at = one->vertex(shared);
                double clearance = 0;
                double widest = 0;
                clearanceAt(*one, *two, at, *labelNearest(labels, at), clearance, widest);
                // A letter midway in the widest gap is half that gap from its nearest side: a gap
                // of 200 degrees needs a clearance of 100. Any other direction in the gap comes
                // closer to a side.
                EXPECT_NEAR(clearance, widest / 2, 0.5) << "at vertex " << shared;
            }
        }
    }
}

TEST(TrianglePairFigures, LabelledVertexJoinSharesTheLetterAndNamesThePointOnce)
{
    for (int v = 1; v <= 3; ++v) {
        for (quint32 seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "vertex " << v << " seed " << seed);
            threadSrand(seed);
            Triangle a = scalene();
            Triangle b(new MTriangle(*a));
            CString name1("ABC");
            CString name2("XYZ");
            int code = 7;
            const std::unique_ptr<MShape> joined = TrianglePairFigures::joinAtVertexLabelled(
                std::move(a), std::move(b), v, name1, name2, &code);
            const MTriangle* one = triangleAt(*joined, 0);
            const MTriangle* two = triangleAt(*joined, 1);
            // The triangles meet at the same vertex number, so one letter is copied across at its
            // own place: for v = 2, XYZ becomes XBZ.
            EXPECT_EQ(name2.text()[v - 1], name1.text()[v - 1]);
            EXPECT_EQ(code, two->isMirrored() ? -1099 : 7);
            // This must hold before the next line, because 0 is not a vertex number that angle
            // could take.
            ASSERT_NE(vertexOn(*two, one->vertex(v)), 0);
            EXPECT_NEAR(two->angle(vertexOn(*two, one->vertex(v))), one->angle(v), 1e-6);
            const std::vector<MLabel*> labels = labelsOf(*joined);
            // Six corners less the one shared leave five letters.
            ASSERT_EQ(labels.size(), 5u);
            for (const MLabel* label : labels) {
                EXPECT_FALSE(one->containsPoint(label->anchor()));
                EXPECT_FALSE(two->containsPoint(label->anchor()));
            }
        }
    }
}
