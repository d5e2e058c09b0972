#include "ConstructionFigures.h"

#include "MElementStyle.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MSimpleCircle.h"
#include "MTriangle.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"

#include <memory>

namespace {

constexpr int kGivenPointWidth = 80;
constexpr double kStartDotScale = 0.85;
constexpr int kLocatedPointWidth = 100;

} // namespace

MTriangle* newGivenTriangle()
{
    std::unique_ptr<MPolygon> drawn(randomTriangle(100, 1000, 1, CString(), 15));
    if (!drawn)
        return nullptr;
    auto* triangle = new MTriangle(*drawn);
    triangle->alignRandomSide(30);
    return triangle;
}

MPointElement* newGivenPoint(const MPoint& at)
{
    auto* point = new MPointElement(at, CString());
    point->style().setWidth(kGivenPointWidth);
    return point;
}

MPointElement* newStartDot(const MPoint& at)
{
    auto* dot = new MPointElement(at, CString());
    dot->style().scaleWidth(kStartDotScale);
    dot->style().setColor(kConstructionBlue, 255);
    return dot;
}

MPointElement* newLocatedPoint(const MPoint& at, const MElementStyle& style)
{
    auto* point = new MPointElement(at, CString());
    point->style() = style;
    point->style().setWidth(kLocatedPointWidth);
    return point;
}

double randomTurnOfFive()
{
    return 5.0 * randomInt(0, 71);
}

MLineSegment* newTurnedSegment(double length)
{
    auto* segment = new MLineSegment(0, 0, length, 0, CString());
    segment->rotate(MPoint(0, 0), randomTurnOfFive());
    return segment;
}

void addCircumscribedCircle(MTriangle& triangle, double pastCentre)
{
    const MPoint centre = triangle.circumcenter();
    for (int side = 1; side <= 3; ++side) {
        MLineSegment* bisector = triangle.side(side)->perpendicularBisector(true);
        bisector->extendToward(centre, pastCentre, false);
        bisector->setStyle(MElementStyle::workStyle());
    }
    auto* circle = new MSimpleCircle(centre, triangle.circumradius(), CString());
    circle->style() = MElementStyle::answerStyle();
    triangle.addElement(circle);
}

void addInscribedCircle(MTriangle& triangle)
{
    for (int vertex = 1; vertex <= 3; ++vertex) {
        if (MShape* bisector = triangle.addAngleBisectorConstruction(vertex, true))
            bisector->setStyle(MElementStyle::workStyle());
    }
    auto* circle = new MSimpleCircle(triangle.incenter(), triangle.inradius(), CString());
    circle->style() = MElementStyle::answerStyle();
    triangle.addElement(circle);
}
