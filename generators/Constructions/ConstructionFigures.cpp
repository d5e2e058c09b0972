/*
 * Makes the shared pieces of construction figures from random draws and the geometry of MTriangle
 * and MShape. The functions that return a pointer hand over a newly allocated object and keep no
 * hold on it, while the two circle functions extend the triangle they are given. makeBisectedAngle
 * returns two separate shapes, the given angle and the construction without it. Helper lines get
 * the work style and results the answer style, which lets callers tell them apart.
 */
#include "ConstructionFigures.h"

#include "MElementStyle.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MTriangle.h"
#include "MVector.h"
#include "PlaneFigureHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"

#include <memory>

namespace {

constexpr int kGivenPointWidth = 80;
constexpr double kStartDotScale = 0.85;
constexpr int kLocatedPointWidth = 100;
// The rays of a bisected angle and the compass opening on them.
constexpr double kBisectedRay = 1000;
// Shorter than kBisectedRay, so the compass opening falls on the drawn rays and not beyond their
// ends.
constexpr double kBisectedOpening = 600;

} // namespace

MTriangle* newGivenTriangle()
{
    // The polygon is only the source for the MTriangle below; the unique_ptr frees it on either
    // return.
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
    // The whole style is assigned first, because doing it after setWidth would overwrite the width
    // of 100.
    point->style() = style;
    point->style().setWidth(kLocatedPointWidth);
    return point;
}

double randomTurnOfFive()
{
    // 71 is the last step: 72 would give 360 degrees, the same turn as 0, and make that position
    // twice as likely.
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
    // All three perpendicular bisectors pass through this point, so it is the common target of the
    // extensions below. In an obtuse triangle it lies outside.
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
    // The incenter is equally far from all three sides, so a circle with the inradius touches each
    // of them.
    auto* circle = new MSimpleCircle(triangle.incenter(), triangle.inradius(), CString());
    circle->style() = MElementStyle::answerStyle();
    triangle.addElement(circle);
}

// a = 5 R(3, 34) degrees; turned back by a/3 (25 %), else by a (40 %), then by a quarter turn
// R(0, 3) times.
void makeBisectedAngle(MShape*& work, MShape*& answer)
{
    const int degrees = 5 * randomInt(3, 34);
    auto* angle = new MShape(makeAngleShape(degrees, kBisectedRay, CString()));
    MVector first(kBisectedRay, 0);
    MVector second = first.rotated(degrees);
    // With 60 degrees the rays start at 0 and 60; a turn of -20 puts them at -20 and 40, a turn of
    // -60 at -60 and 0. The second chance applies to the 75 % left over, hence 30 % overall, and
    // 45 % keep the first ray at 0 before the quarter turns.
    double turn = 0;
    if (percentChance(25))
        turn = -degrees / 3.0;
    else if (percentChance(40))
        turn = -degrees;
    turn += 90.0 * randomInt(0, 3);
    angle->rotate(MPoint(0, 0), turn);
    // The vectors must follow the turn of the shape, because the bisector construction below gets
    // its arm points from them.
    first = first.rotated(turn);
    second = second.rotated(turn);
    work = angle;
    // The construction goes into a copy, so work keeps the bare angle. The copied rays are needed
    // only until removeMatchingElements takes them out again.
    auto* bisected = new MShape(*angle);
    const MPoint vertex(0, 0);
    MLineSegment* bisector = bisected->addAngleBisectorConstruction(
        vertex + first, vertex, vertex + second, kBisectedOpening, 1, CString());
    bisector->setStyle(MElementStyle::answerStyle());
    bisected->removeMatchingElements(*work);
    answer = bisected;
}
