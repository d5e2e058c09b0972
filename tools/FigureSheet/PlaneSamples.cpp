// Sample coordinate planes: axes with and without the grid, degree and radian axes, and points,
// open points and an asymptote plotted on a plane, and plotted functions with their holes,
// asymptotes and jumps, shaded inequalities, a system and the region between two curves, the
// conic sections on their fitting planes and piecewise graphs, built as generators build them.
#include "PlaneSamples.h"

#include "MConicCircle.h"
#include "MEllipse.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MHyperbola.h"
#include "MInequality.h"
#include "MLineSegment.h"
#include "MOrderedPair.h"
#include "MParabola.h"
#include "MPiecewiseFunction.h"

namespace {

// The drawing size left for the plotted area once the axes' overshoot and labels fit the cell.
double plotSize(double size)
{
    return 0.8 * size;
}

std::unique_ptr<MShape> squarePlane(double size)
{
    return std::make_unique<MGeometryGraph>(-5, 5, -5, 5, plotSize(size), plotSize(size), true,
                                            true, true, true, CString("Square"), 1, 1, false);
}

std::unique_ptr<MShape> degreePlane(double size)
{
    auto plane = std::make_unique<MGeometryGraph>(CString("Degrees"));
    plane->setExtents(0, 360, -2, 2, 0.5 * size, plotSize(size));
    plane->setYAxisName("y");
    plane->setXAxisName("θ");
    plane->buildAxes(true, true, false, true, 2, 1, false);
    return plane;
}

std::unique_ptr<MShape> radianPlane(double size)
{
    return std::make_unique<MGeometryGraph>(-7, 7, -2, 2, 0.4 * size, plotSize(size), true, true,
                                            false, true, CString("Radians"), 3, 1, false);
}

// No grid: two points, an open point and the asymptote y = 2 of (2x + 1)/(x - 1).
std::unique_ptr<MShape> pointsPlane(double size)
{
    auto plane = std::make_unique<MGeometryGraph>(-4, 4, -4, 4, plotSize(size), plotSize(size),
                                                  true, false, true, true, CString("Points"), 1,
                                                  1, false);
    plane->plotOrderedPair(MOrderedPair(MExpression(-3), MExpression("1/2")));
    plane->plotOrderedPair(MOrderedPair(MExpression(2), MExpression(3)));
    plane->addOpenPoint(MPoint(1, -2), MFigureColours::Red);
    if (MLineSegment* line = plane->makeHorizontalAsymptote(MExpression("(2x + 1)/(x - 1)"),
                                                            MFigureColours::Blue, true))
        plane->addElement(line);
    return plane;
}

// A plane -6..6 with its grid and the graph of f in blue, the marks in red.
std::unique_ptr<MShape> plotted(double size, const char* f)
{
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plotSize(size), plotSize(size),
                                                  true, true, true, true, CString("Plot"), 1, 1,
                                                  false);
    plane->plotFunction(MExpression(f), MFigureColours::Blue, MFigureColours::Red, 1, 1, 1, 1, 0.01,
                        nullptr);
    return plane;
}

// A plane -6..6 with the inequality's boundary in blue and its region shaded red.
std::unique_ptr<MShape> inequality(double size, const char* text)
{
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plotSize(size), plotSize(size),
                                                  true, true, true, true, CString("Inequality"),
                                                  1, 1, false);
    const MInequality relation(text);
    plane->plotInequality(&relation, MFigureColours::Blue, MFigureColours::Red, MFigureColours::Red,
                          50, 1, 1, 1, 0.01);
    return plane;
}

// y > x - 2, y <= 4 - x^2/2 and x > -1 shaded together.
std::unique_ptr<MShape> systemPlane(double size)
{
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plotSize(size), plotSize(size),
                                                  true, true, true, true, CString("System"), 1, 1,
                                                  false);
    const MInequality relations[] = {MInequality("y > x - 2"), MInequality("y <= 4 - x^2/2"),
                                     MInequality("x > -1")};
    plane->plotSystemOfInequalities(relations, 3, MFigureColours::Blue, MFigureColours::Red,
                                    MFigureColours::Red, 50, 1, 1, 1, 0.01, 1);
    return plane;
}

// The region between x^2/2 - 3 and x + 1, both curves drawn.
std::unique_ptr<MShape> between(double size)
{
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plotSize(size), plotSize(size),
                                                  true, true, true, true, CString("Between"), 1,
                                                  1, false);
    plane->plotFunction(MExpression("x^2/2 - 3"), MFigureColours::Blue, MFigureColours::Red, 1, 1,
                        1, 1, 0.01, nullptr);
    plane->plotFunction(MExpression("x + 1"), MFigureColours::Blue, MFigureColours::Red, 1, 1, 1, 1,
                        0.01, nullptr);
    plane->shadeBetweenOver(MExpression("x^2/2 - 3"), MExpression("x + 1"), -2, 4, 1,
                            MFigureColours::Red, 64);
    return plane;
}

// The conic A x^2 + D x + C y^2 + E y + F = 0 on the plane that fits it; an empty figure when it
// cannot be drawn, which the sheet's test reports as an empty cell.
std::unique_ptr<MShape> conicPlane(MConicSection&& conic, double size, int a, int d, int c, int e,
                                   int f)
{
    conic.setCoefficients(MExpression(a), MExpression(d), MExpression(c), MExpression(e),
                          MExpression(f));
    if (MGeometryGraph* plane = conic.makeFittingGraph(plotSize(size)))
        return std::unique_ptr<MShape>(plane);
    return std::make_unique<MShape>();
}

std::unique_ptr<MShape> circlePlane(double size)
{
    MConicCircle circle;
    circle.setCenterAndRadiusSquared(MOrderedPair(MExpression(-1), MExpression(2)), MExpression(9));
    if (MGeometryGraph* plane = circle.makeFittingGraph(plotSize(size))) {
        circle.plotCenter(plane, MFigureColours::Red);
        return std::unique_ptr<MShape>(plane);
    }
    return std::make_unique<MShape>();
}

// A piecewise function as typed, graphed in blue on the plane -6..6.
std::unique_ptr<MShape> piecewisePlane(double size, const char* text)
{
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plotSize(size), plotSize(size),
                                                  true, true, true, true, CString("Piecewise"), 1,
                                                  1, false);
    MPiecewiseFunction function;
    if (function.parse(text))
        function.plot(plane.get(), MFigureColours::Blue);
    return plane;
}

} // namespace

std::vector<SampleFigure> planeSamples()
{
    return {
        {"Plane: axes, grid, labels", squarePlane},
        {"Plane: degree axis", degreePlane},
        {"Plane: radian axis", radianPlane},
        {"Plane: points, asymptote", pointsPlane},
        {"Graph: (2x + 1)/(x - 1)", [](double size) { return plotted(size, "(2x + 1)/(x - 1)"); }},
        {"Graph: hole at x = 2", [](double size) { return plotted(size, "(x^2 - 4)/(x - 2)"); }},
        {"Graph: sqrt(x + 4)", [](double size) { return plotted(size, "sqrt(x + 4)"); }},
        {"Graph: floor(x/2)", [](double size) { return plotted(size, "floor(x/2)"); }},
        {"Shading: y < 2x + 1", [](double size) { return inequality(size, "y < 2x + 1"); }},
        {"Shading: y >= x^2 - 3", [](double size) { return inequality(size, "y >= x^2 - 3"); }},
        {"Shading: a system", systemPlane},
        {"Shading: between two curves", between},
        // x^2/4 - y^2/9 = 1 stored with A < 0 and C > 0
        {"Hyperbola: x^2/4 - y^2/9 = 1",
         [](double size) { return conicPlane(MHyperbola(), size, -9, 0, 4, 0, 36); }},
        // (y - 1)^2/4 - (x + 1)^2 = 1
        {"Hyperbola: opening up and down",
         [](double size) { return conicPlane(MHyperbola(), size, -4, -8, 1, -2, -7); }},
        {"Ellipse: x^2/9 + y^2/4 = 1",
         [](double size) { return conicPlane(MEllipse(), size, 4, 0, 9, 0, -36); }},
        // (x - 1)^2/4 + (y + 2)^2/9 = 1
        {"Ellipse: centre (1, -2)",
         [](double size) { return conicPlane(MEllipse(), size, 9, -18, 4, 16, -11); }},
        {"Circle: centre (-1, 2), r = 3", circlePlane},
        // y = x^2 - 4x + 3
        {"Parabola: y = x^2 - 4x + 3",
         [](double size) { return conicPlane(MParabola(), size, 1, -4, 0, -1, 3); }},
        {"Piecewise: a jump at 0",
         [](double size) {
             return piecewisePlane(size, "[piecewise function [x+1] if [x < 0], [xx/2] if "
                                         "[0 <= x and x < 3], [6-x] if [x >= 3]]");
         }},
        {"Piecewise: steps, a point, a hole",
         [](double size) {
             return piecewisePlane(size, "[piecewise function [-2] if [x < -2], [3] if [x = -2], "
                                         "[(xx-1)/(x-1)] if [-2 < x and x <= 4]]");
         }},
    };
}
