/*
 * Plots expressions with plotFunction and checks both the returned curve shape and what the plot
 * leaves in the graph. The curve is held in drawing units, so piecesOf reads it back into graph
 * units and expectOnGraph compares those points with the expression itself. Asymptotes, holes and
 * jump dots are not part of the returned curve; the tests look for them among the graph's own
 * elements. A null result means the expression or interval was refused.
 */
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSolveInterval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// -10..10 both ways at 100 drawing units per graph unit, no axes.
MGeometryGraph plane10()
{
    MGeometryGraph g;
    g.setExtents(-10, 10, -10, 10, 2000, 2000);
    return g;
}

struct Piece
{
    std::vector<MPoint> points; // graph units
};

// The pieces of a curve group, read back in graph units; single dots become one-point pieces.
std::vector<Piece> piecesOf(const MGeometryGraph& g, const MShape& curve)
{
    // One entry is pushed per child of the curve, in child order, so out[i] describes
    // curve.elementAt(i). A child that is neither a dot nor a polyline still gets an entry, with
    // no points, which keeps the indexes aligned.
    std::vector<Piece> out;
    for (int i = 0; i < curve.count(); ++i) {
        Piece piece;
        if (auto* dot = dynamic_cast<MPointElement*>(curve.elementAt(i))) {
            MPoint p = dot->location();
            piece.points.push_back(g.pointToGraphUnits(p));
        } else if (auto* line = dynamic_cast<MPolyLine*>(curve.elementAt(i))) {
            const MSimplePolyLine* base = line->baseLine();
            // A polyline without a base line yields an empty piece instead of a null dereference.
            for (int k = 0; base && k < base->pointCount(); ++k) {
                MPoint p;
                base->pointAt(k, p);
                piece.points.push_back(g.pointToGraphUnits(p));
            }
        }
        out.push_back(piece);
    }
    return out;
}

// Every point on the plane and, where f is defined, within half a drawing unit of the graph.
void expectOnGraph(const MGeometryGraph& g, const std::vector<Piece>& pieces,
                   const MExpression& f, char letter)
{
    for (const Piece& piece : pieces)
        for (const MPoint& p : piece.points) {
            // Clipped ends lie on the border itself, for example x = -10, so containsXY has to
            // accept the border as well as the interior.
            EXPECT_TRUE(g.containsXY(p.x, p.y)) << p.x << ", " << p.y;
            double v = 0;
            // Values beyond 10 are skipped because the curve is cut at the edge there and a point
            // cannot follow the function any further. Points where the function has no value, such
            // as x = 0 for 1/x, are checked only for being on the plane.
            if (f.evaluateAt(p.x, v, letter) && std::abs(v) <= 10) {
                EXPECT_NEAR(p.y, v, 0.005) << p.x; // half a drawing unit at 100 per unit
            }
        }
}

} // namespace

TEST(GeometryGraphPlotTest, ConstantIsOneLineWithArrowsAndNoAsymptote)
{
    MGeometryGraph g = plane10();
    const MExpression f(3);
    MShape* curve = g.plotFunction(f, 0x0000FF, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), CString("Curve"));
    const auto pieces = piecesOf(g, *curve);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].points.front().x, -10, 1e-9);
    EXPECT_NEAR(pieces[0].points.back().x, 10, 1e-9);
    for (const MPoint& p : pieces[0].points)
        EXPECT_NEAR(p.y, 3, 1e-9);
    EXPECT_EQ(curve->elementAt(0)->style().colorRef(), 0x0000FF);
    EXPECT_EQ(dynamic_cast<MShape*>(curve->elementAt(0))->count(), 3); // line and two arrowheads
    // A constant is its own limit at both ends, so an asymptote would lie exactly on the curve.
    // The count of 1 below confirms that the plot added nothing but the curve.
    EXPECT_EQ(g.findElement("Horizontal Asymptote Group", false), nullptr);
    EXPECT_EQ(g.count(), 1);
}

TEST(GeometryGraphPlotTest, ReciprocalHasTwoPiecesAndBothAsymptotes)
{
    MGeometryGraph g = plane10();
    const MExpression f("1/x");
    MShape* curve = g.plotFunction(f, 0, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    const auto pieces = piecesOf(g, *curve);
    ASSERT_EQ(pieces.size(), 2u);
    expectOnGraph(g, pieces, f, 'x');
    for (const Piece& piece : pieces) {
        ASSERT_GE(piece.points.size(), 2u);
        // The address difference is the index of the piece in the vector, and piecesOf keeps that
        // equal to the child index in the curve. The count of 3 is the line plus an arrowhead at
        // both ends.
        EXPECT_EQ(dynamic_cast<MShape*>(curve->elementAt(&piece - &pieces[0]))->count(), 3);
    }
    // Outer ends on the left and right edges, inner ends on the bottom and top edges.
    EXPECT_NEAR(pieces[0].points.front().x, -10, 1e-9);
    // The left branch falls towards x = 0 and reaches y = -10 at x = -0.1; the right branch enters
    // at y = 10, x = 0.1. These crossings are computed, hence the looser 1e-6, while the outer
    // ends are the plane's own limits.
    EXPECT_NEAR(pieces[0].points.back().y, -10, 1e-6);
    EXPECT_NEAR(pieces[1].points.front().y, 10, 1e-6);
    EXPECT_NEAR(pieces[1].points.back().x, 10, 1e-9);

    auto* marks = dynamic_cast<MShape*>(g.findElement("Discontinuities", false));
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->count(), 1);
    auto* vertical = dynamic_cast<MLineSegment*>(marks->elementAt(0));
    ASSERT_NE(vertical, nullptr);
    const auto* base = dynamic_cast<MSimpleLineSegment*>(vertical->elementAt(0));
    // The line is in drawing units, but x = 0 is the middle of a symmetric plane and so is 0 in
    // both systems.
    EXPECT_NEAR(base->startPoint().x, 0, 1e-9);
    EXPECT_EQ(vertical->style().lineStyle() & 0xFF, 1);
    EXPECT_NE(g.findElement("Horizontal Asymptote Group", false), nullptr);
    // No jump marks at x = 0: the function is steep there.
    for (int i = 0; i < g.count(); ++i)
        EXPECT_EQ(dynamic_cast<MPointElement*>(g.elementAt(i)), nullptr);
    // The curve keeps index 0, so the marks and asymptotes come after it in the graph.
    EXPECT_EQ(g.elementAt(0), curve);
}

TEST(GeometryGraphPlotTest, HoleIsAnOpenPointInTheDiscontinuities)
{
    MGeometryGraph g = plane10();
    const MExpression f("(x^2 - 4)/(x - 2)");
    MShape* curve = g.plotFunction(f, 0, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    const auto pieces = piecesOf(g, *curve);
    EXPECT_EQ(pieces.size(), 2u);
    expectOnGraph(g, pieces, f, 'x');
    auto* marks = dynamic_cast<MShape*>(g.findElement("Discontinuities", false));
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->count(), 2); // the white dot and the ring of one open point
    auto* dot = dynamic_cast<MPointElement*>(marks->elementAt(0));
    ASSERT_NE(dot, nullptr);
    // The quotient equals x + 2 except at x = 2, where it has no value. The gap is therefore at
    // (2, 4), which is (200, 400) at 100 drawing units per graph unit.
    EXPECT_NEAR(dot->location().x, 200, 1e-6);
    EXPECT_NEAR(dot->location().y, 400, 1e-6);
}

TEST(GeometryGraphPlotTest, SquareRootStartsAtTheOriginWithoutArrow)
{
    MGeometryGraph g = plane10();
    const MExpression f("sqrt(x)");
    MShape* curve = g.plotFunction(f, 0, 0, 1, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    const auto pieces = piecesOf(g, *curve);
    ASSERT_EQ(pieces.size(), 1u);
    expectOnGraph(g, pieces, f, 'x');
    EXPECT_NEAR(pieces[0].points.front().x, 0, 1e-3);
    // The tolerance in y follows from the one in x: a start at x = 0.001 already has y =
    // sqrt(0.001), about 0.032, which is inside 0.05 but far outside 0.001.
    EXPECT_NEAR(pieces[0].points.front().y, 0, 0.05);
    EXPECT_NEAR(pieces[0].points.back().x, 10, 1e-9);
    EXPECT_EQ(dynamic_cast<MShape*>(curve->elementAt(0))->count(), 2); // end arrowhead only
}

TEST(GeometryGraphPlotTest, RangeAndMinimumStep)
{
    // Zero and negative minimum steps must still give a finished plot with the same ends as an
    // ordinary one.
    for (const double minStep : {0.0, -1.0, 0.01}) {
        MGeometryGraph g = plane10();
        MSolveInterval range;
        range.lower = 1;
        range.upper = 3;
        const MExpression f("x/2");
        MShape* curve = g.plotFunction(f, 0, 0, 1, 1, 1, 1, minStep, &range);
        ASSERT_NE(curve, nullptr);
        const auto pieces = piecesOf(g, *curve);
        ASSERT_EQ(pieces.size(), 1u);
        expectOnGraph(g, pieces, f, 'x');
        // On 1..3 the line x/2 stays well inside the plane, so these ends come from the range and
        // not from clipping. Sampling begins exactly at the lower limit but may overshoot the
        // upper one.
        EXPECT_NEAR(pieces[0].points.front().x, 1, 1e-9);
        EXPECT_GE(pieces[0].points.back().x, 3 - 1e-9);
        EXPECT_LE(pieces[0].points.back().x, 3.1 + 1e-9); // at most one step past
    }
}

TEST(GeometryGraphPlotTest, RefusedExpressionsAndIntervals)
{
    MGeometryGraph g = plane10();
    // The refusals in order: two variables, a lower limit above the upper one, a function with no
    // real value anywhere, and a plane whose x range has zero width.
    EXPECT_EQ(g.plotFunction(MExpression("x + y"), 0, 0, 1, 1, 1, 1, 0.01, nullptr), nullptr);
    MSolveInterval empty;
    empty.lower = 4;
    empty.upper = 2;
    EXPECT_EQ(g.plotFunction(MExpression("x"), 0, 0, 1, 1, 1, 1, 0.01, &empty), nullptr);
    EXPECT_EQ(g.plotFunction(MExpression("sqrt(-1 - x^2)"), 0, 0, 1, 1, 1, 1, 0.01, nullptr),
              nullptr);
    MGeometryGraph flat;
    flat.setExtents(3, 3, -5, 5, 1000, 1000);
    EXPECT_EQ(flat.plotFunction(MExpression("x"), 0, 0, 1, 1, 1, 1, 0.01, nullptr), nullptr);
}

TEST(GeometryGraphPlotTest, CurveOfYIsDrawnWithAxesExchanged)
{
    MGeometryGraph g = plane10();
    const MExpression f("y/2 + 1"); // x = y/2 + 1
    // The fourth argument is 0 here and 1 in the other tests; with 0 the expression gives x for a
    // value of y.
    MShape* curve = g.plotFunction(f, 0, 0, 0, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    for (const Piece& piece : piecesOf(g, *curve))
        for (const MPoint& p : piece.points)
            EXPECT_NEAR(p.x, p.y / 2 + 1, 0.005);
}

TEST(GeometryGraphPlotTest, GreatestIntegerStepsHaveDotsAndNoArrowheads)
{
    MGeometryGraph g = plane10();
    const MExpression f("floor(x)");
    MShape* curve = g.plotFunction(f, 0, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    ASSERT_NE(curve, nullptr);
    const auto pieces = piecesOf(g, *curve);
    EXPECT_GE(pieces.size(), 19u);
    for (int i = 0; i < curve->count(); ++i) {
        if (auto* piece = dynamic_cast<MShape*>(curve->elementAt(i))) {
            EXPECT_EQ(piece->count(), 1) << i; // no arrowheads
        }
    }
    for (const Piece& piece : pieces)
        for (const MPoint& p : piece.points)
            EXPECT_NEAR(p.y, std::floor(p.x + 1e-9), 1e-9) << p.x;
    int dots = 0, opens = 0;
    for (int i = 0; i < g.count(); ++i) {
        if (dynamic_cast<MPointElement*>(g.elementAt(i)))
            ++dots;
        else if (g.elementAt(i) != curve && dynamic_cast<MShape*>(g.elementAt(i)))
            ++opens;
    }
    EXPECT_GE(dots, 18);
    EXPECT_GE(opens, 18);
}
