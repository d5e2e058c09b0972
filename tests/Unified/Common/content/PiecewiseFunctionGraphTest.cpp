// Piecewise functions graphed on a coordinate plane: each piece over its condition's domain, open
// and closed dots at the ends of the pieces, none where the function joins up continuously.
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathSet.h"
#include "MPiecewiseFunction.h"
#include "MPoint.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSimpleCircle.h"
#include "MSimplePolyLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Span
{
    double from, to;
};

// What the plot added, in graph units: the x extent of each curve, the open and the closed dots.
struct Drawn
{
    std::vector<Span> curves;
    std::vector<std::vector<MPoint>> curvePoints;
    std::vector<MPoint> open;
    std::vector<MPoint> closed;
};

Drawn drawnOn(const MGeometryGraph& g)
{
    Drawn out;
    const auto graphPoint = [&](MPoint p) { return g.pointToGraphUnits(p); };
    for (int i = 0; i < g.count(); ++i) {
        MGeometryElement* element = g.elementAt(i);
        if (auto* dot = dynamic_cast<MPointElement*>(element)) {
            out.closed.push_back(graphPoint(dot->location()));
            continue;
        }
        auto* shape = dynamic_cast<MShape*>(element);
        if (!shape)
            continue;
        if (shape->name() == CString("Curve")) {
            std::vector<MPoint> points;
            for (int k = 0; k < shape->count(); ++k) {
                auto* line = dynamic_cast<MPolyLine*>(shape->elementAt(k));
                const MSimplePolyLine* base = line ? line->baseLine() : nullptr;
                for (int j = 0; base && j < base->pointCount(); ++j) {
                    MPoint p;
                    base->pointAt(j, p);
                    points.push_back(graphPoint(p));
                }
            }
            if (points.empty())
                continue;
            Span span{points.front().x, points.front().x};
            for (const MPoint& p : points) {
                span.from = std::min(span.from, p.x);
                span.to = std::max(span.to, p.x);
            }
            out.curves.push_back(span);
            out.curvePoints.push_back(points);
        } else if (shape->name().isEmpty() && shape->count() == 2 &&
                   dynamic_cast<MSimpleCircle*>(shape->elementAt(1))) {
            if (auto* centre = dynamic_cast<MPointElement*>(shape->elementAt(0)))
                out.open.push_back(graphPoint(centre->location()));
        }
    }
    return out;
}

std::string pointsText(std::vector<MPoint> points)
{
    std::sort(points.begin(), points.end(), [](const MPoint& a, const MPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::string text;
    for (const MPoint& p : points) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "(%g, %g)", std::round(p.x * 1000) / 1000 + 0.0,
                      std::round(p.y * 1000) / 1000 + 0.0);
        text += buffer;
    }
    return text;
}

// The drawn curves against the pieces' domains: each starts where its domain starts (or at the
// first sample after an open start) and ends at its domain's end, up to one sampling step (0.14
// at 100 drawing units a unit) past it, as the plotter ends a range.
void expectSpans(std::vector<Span> drawn, const std::vector<Span>& domains)
{
    std::sort(drawn.begin(), drawn.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    ASSERT_EQ(drawn.size(), domains.size());
    const double step = 0.14 + 1e-9;
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_GE(drawn[i].from, domains[i].from - 1e-9) << i;
        EXPECT_LE(drawn[i].from, domains[i].from + step) << i;
        EXPECT_GE(drawn[i].to, domains[i].to - step) << i;
        EXPECT_LE(drawn[i].to, domains[i].to + step) << i;
    }
}

} // namespace

// The function, the domains of the drawn curves, the open dots and the closed dots, on the
// plane -5..5 at 100 drawing units a unit.
TEST(PiecewiseFunctionGraphTest, PiecesAndEndDots)
{
    struct Case
    {
        const char* function;
        std::vector<Span> curves;
        const char* open;
        const char* closed;
    };
    const Case cases[] = {
        // a jump at 0: open where the first piece stops, closed where the second starts
        {"[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]",
         {{-5, 0}, {0, 2.24}},
         "(0, 1)",
         "(0, 0)"},
        // meeting continuously at (1, 2): no dot at all
        {"[piecewise function [x+1] if [x < 1], [2x] if [x >= 1]]", {{-5, 1}, {1, 2.5}}, "", ""},
        // off the plane: nothing drawn
        {"[piecewise function [x+1] if [x > 7]]", {}, "", ""},
        // the variable on the right is mirrored: x > 2
        {"[piecewise function [x] if [2 < x]]", {{2, 5}}, "(2, 2)", ""},
        {"[piecewise function [x] if [1 < x and x <= 3]]", {{1, 3}}, "(1, 1)", "(3, 3)"},
        {"[piecewise function [x] if [x <= 3 and 1 < x]]", {{1, 3}}, "(1, 1)", "(3, 3)"},
        {"[piecewise function [x] if [x < -1 or x >= 2]]",
         {{-5, -1}, {2, 5}},
         "(-1, -1)",
         "(2, 2)"},
        // the whole plane, the excluded point covered by its open dot
        {"[piecewise function [x] if [x <> 2]]", {{-5, 5}}, "(2, 2)", ""},
        {"[piecewise function [5] if [x = 2]]", {}, "", "(2, 5)"},
        // a hole of the piece at its closed end is an open dot on the simplified piece
        {"[piecewise function [(xx-1)/(x-1)] if [x <= 1]]", {{-5, 1}}, "(1, 2)", ""},
        // a jump at each boundary: 1 | 3 | x - 4
        {"[piecewise function [1] if [x < 0], [3] if [0 <= x and x < 2], [x-4] if [x >= 2]]",
         {{-5, 0}, {0, 2}, {2, 5}},
         "(0, 1)(2, 3)",
         "(0, 3)(2, -2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        MPiecewiseFunction function;
        ASSERT_TRUE(function.parse(c.function));
        MGeometryGraph g;
        g.setExtents(-5, 5, -5, 5, 1000, 1000);
        function.plot(&g, 0x0000ff);
        const Drawn drawn = drawnOn(g);
        expectSpans(drawn.curves, c.curves);
        EXPECT_EQ(pointsText(drawn.open), c.open);
        EXPECT_EQ(pointsText(drawn.closed), c.closed);
    }
}

// Every drawn point lies on its piece within half a drawing unit.
TEST(PiecewiseFunctionGraphTest, CurvesFollowTheirPieces)
{
    MPiecewiseFunction function;
    ASSERT_TRUE(function.parse(
        "[piecewise function [x+1] if [x < 0], [xx/2] if [0 <= x and x < 2], [4-x] if [x >= 2]]"));
    MGeometryGraph g;
    g.setExtents(-5, 5, -5, 5, 1000, 1000);
    function.plot(&g, 0x0000ff);
    const Drawn drawn = drawnOn(g);
    ASSERT_EQ(drawn.curves.size(), 3u);
    int checked = 0;
    for (const std::vector<MPoint>& points : drawn.curvePoints) {
        // the piece is the one holding in the middle of the curve; every point, those up to one
        // step past the piece's end included, lies on it
        const double middle = 0.5 * (points.front().x + points.back().x);
        const auto piece = [middle](double x) {
            return middle < 0 ? x + 1 : middle < 2 ? x * x / 2 : 4 - x;
        };
        for (const MPoint& p : points) {
            EXPECT_NEAR(p.y, piece(p.x), 0.005 + 1e-6) << p.x;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

TEST(PiecewiseFunctionGraphTest, ConditionsThatCannotBePlotted)
{
    MGeometryGraph g;
    g.setExtents(-5, 5, -5, 5, 1000, 1000);
    MPiecewiseFunction function;
    MMathSet open, closed;
    open.insert(MMathObject("stale"));
    const struct
    {
        const char* condition;
        bool plotted;
    } cases[] = {
        {"[x > 1]", true},   {"[x + y > 1]", false}, {"[x > y]", false},
        {"[2x = 4]", false}, {"[x = 2]", true},      {"[x > 3 and x > 1]", false},
    };
    for (const auto& c : cases) {
        MMathList condition;
        condition.parseMarkup(c.condition);
        ASSERT_EQ(condition.count(), 1) << c.condition;
        EXPECT_EQ(function.plotPiece(&g, MExpression("x"), condition, open, closed, 0), c.plotted)
            << c.condition;
    }
    EXPECT_EQ(open.count(), 0);
    MMathList empty;
    EXPECT_FALSE(function.plotPiece(&g, MExpression("x"), empty, open, closed, 0));
    MMathList condition;
    condition.parseMarkup("[x > 1]");
    EXPECT_FALSE(function.plotPiece(nullptr, MExpression("x"), condition, open, closed, 0));
    function.plot(nullptr, 0); // nothing to draw on: no crash
}
