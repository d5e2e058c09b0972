#include "MConstructCirclesGenerator.h"

#include "ConstructionFigures.h"
#include "MCircle.h"
#include "MElementStyle.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MRectangle.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"

#include <memory>

M_IMPLEMENT_SERIAL(MConstructCirclesGenerator, "MConstructionGenerator", 1)

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

const Texts kTexts[MConstructCirclesOptions::kConstructionCount] = {
    {"Locate the center of each circle.", "Construction: Find the Center of a Circle"},
    {"Construct a line segment tangent to the circle through the point given.",
     "Construction: Tangent to Circle Through Point on Circle"},
    {"Construct a line segment tangent to the circle through the point given.",
     "Construction: Tangent to Circle Through Point Not on Circle"},
    {"Circumscribe a circle about each rectangle.", "Circumscribe a Circle About a Rectangle"},
    {"Construct a circle that passes through the points given.",
     "Construction: Circle Through Three Points"},
    {"Circumscribe a circle about each triangle.",
     "Construction: Circumscribing a Circle About a Triangle"},
    {"Inscribe a circle in each triangle.", "Construction: Inscribing a Circle in a Triangle"},
};

// Beyond the centre, the bisectors of chords and guide sides reach this far (those of a
// triangle's sides reach kPastTriangleCentre).
constexpr double kPastCentre = 100;
constexpr double kPastTriangleCentre = 120;
// How far a tangent runs on past its point.
constexpr double kTangentReach = 400;
// The radius through the point on the circle continues past it by this share of its length.
constexpr double kRadiusOvershoot = 0.7;
// An invisible white dot this far right of the given circle (rectangle) sets how large it prints.
constexpr double kCircleSpacer = 1000;
constexpr double kRectangleSpacer = 1500;
constexpr int kCentreDotWidth = 80;

MElementStyle givenPointStyle()
{
    return MElementStyle(0x000000, 60, 1);
}

MPointElement* newDot(const MPoint& at, const MElementStyle& style)
{
    auto* dot = new MPointElement(at, CString());
    dot->style() = style;
    return dot;
}

// The given circle: radius 400 to 800 about the origin, with its spacer.
MCircle* newGivenCircle()
{
    auto* circle = new MCircle(MPoint(0, 0), 50.0 * randomInt(8, 16), CString());
    circle->addPointElement(MPoint(kCircleSpacer, 0), kConstructionWhite);
    return circle;
}

// A dashed segment with its perpendicular bisector and arcs, the bisector reaching past the
// centre.
MLineSegment* newBisectedGuide(const MPoint& from, const MPoint& to, const MPoint& centre)
{
    auto* guide = new MLineSegment(from, to, CString());
    guide->setStyle(MElementStyle::workStyle());
    MLineSegment* bisector = guide->perpendicularBisector(true);
    if (MLineSegment* extension = bisector->extendToward(centre, kPastCentre, false))
        extension->setStyle(MElementStyle::workStyle());
    return guide;
}

MSimpleCircle* newAnswerCircle(const MPoint& centre, double radius)
{
    auto* circle = new MSimpleCircle(centre, radius, CString());
    circle->style() = MElementStyle::answerStyle();
    return circle;
}

// Two chords, each with its perpendicular bisector through the centre, the pair turned about the
// centre; the centre dot.
void buildCentre(MShape*& work, MShape*& answer)
{
    std::unique_ptr<MCircle> circle(newGivenCircle());
    const int d = 5 * randomInt(-1, 7);
    const MPoint centre = circle->center();
    auto construction = std::make_unique<MShape>("");
    construction->addElement(
        newBisectedGuide(circle->pointAtAngle(-40), circle->pointAtAngle(40), centre));
    construction->addElement(
        newBisectedGuide(circle->pointAtAngle(d + 50), circle->pointAtAngle(d + 130), centre));
    construction->rotate(MPoint(0, 0), 5.0 * randomInt(-10, 10));
    MElementStyle centreStyle = MElementStyle::answerStyle();
    centreStyle.setWidth(kCentreDotWidth);
    construction->addElement(newDot(centre, centreStyle));
    work = circle.release();
    answer = construction.release();
}

// The radius to the point, continued past it, and the perpendicular to it there.
void buildTangentAtPoint(MShape*& work, MShape*& answer)
{
    std::unique_ptr<MCircle> circle(newGivenCircle());
    const MPoint centre = circle->center();
    circle->addElement(newDot(centre, givenPointStyle()));
    const MPoint p = circle->pointAtAngle(10.0 * randomInt(0, 35));
    circle->addElement(newDot(p, givenPointStyle()));
    auto radius = std::make_unique<MLineSegment>(centre, p, CString());
    radius->extendEnd(kRadiusOvershoot * radius->length());
    radius->setStyle(MElementStyle::workStyle());
    MLineSegment* tangent = radius->addPerpendicularThrough(p, true);
    tangent->extendStart(kTangentReach);
    tangent->extendEnd(kTangentReach);
    tangent->setStyle(MElementStyle::answerStyle());
    work = circle.release();
    answer = radius.release();
}

// The circle on the diameter from the centre to the point (its centre found by bisecting) crosses
// the given circle at the two points of contact.
void buildTangentFromPoint(MShape*& work, MShape*& answer)
{
    std::unique_ptr<MCircle> circle(newGivenCircle());
    const MPoint centre = circle->center();
    circle->addElement(newDot(centre, givenPointStyle()));
    const int f = randomInt(15, 40);
    const MPoint p = rotatePointAbout(MPoint(f * circle->radius() / 10, 0), MPoint(0, 0),
                                      10.0 * randomInt(0, 35));
    circle->addElement(newDot(p, givenPointStyle()));

    auto toPoint = std::make_unique<MLineSegment>(centre, p, CString());
    toPoint->setStyle(MElementStyle::workStyle());
    toPoint->perpendicularBisector(true);
    const MPoint middle = toPoint->midpoint();
    MPoint touches[2] = {p, p};
    if (!circle->tangentPoint(p, touches[0], true) || !circle->tangentPoint(p, touches[1], false))
        return;
    for (const MPoint& touch : touches)
        toPoint->addCompassArc(middle, touch, CString());

    auto construction = std::make_unique<MShape>("");
    construction->addElement(toPoint.release());
    for (const MPoint& touch : touches) {
        auto* tangent = new MLineSegment(p, touch, CString());
        tangent->extendEnd(kTangentReach);
        tangent->setStyle(MElementStyle::answerStyle());
        construction->addElement(tangent);
    }
    work = circle.release();
    answer = construction.release();
}

// The diagonals meet at the centre; the circle runs through the corners.
void buildAboutRectangle(MShape*& work, MShape*& answer)
{
    const double h = 100.0 * randomInt(5, 15);
    const double w = 100.0 * randomInt(5, 15);
    auto rectangle = std::make_unique<MRectangle>(h, w, CString());
    const MPoint middle = rectangle->centroid();
    rectangle->translateBy(-middle.x, -middle.y);
    rectangle->rotate(MPoint(0, 0), 10.0 * randomInt(0, 17));
    rectangle->addPointElement(MPoint(kRectangleSpacer, 0), kConstructionWhite);

    auto construction = std::make_unique<MShape>("");
    for (int from = 1; from <= 2; ++from) {
        auto* diagonal =
            new MSimpleLineSegment(rectangle->vertex(from), rectangle->vertex(from + 2), CString());
        diagonal->style() = MElementStyle::workStyle();
        construction->addElement(diagonal);
    }
    const MPoint centre = rectangle->centroid();
    construction->addElement(newAnswerCircle(centre, pointDistance(centre, rectangle->vertex(1))));
    work = rectangle.release();
    answer = construction.release();
}

// Two of the sides the three points make, bisected; the bisectors meet at the centre.
void buildThroughThreePoints(MShape*& work, MShape*& answer)
{
    std::unique_ptr<MTriangle> triangle(newGivenTriangle());
    if (!triangle)
        return;
    auto points = std::make_unique<MShape>("");
    for (int i = 1; i <= 3; ++i)
        points->addElement(newDot(triangle->vertex(i), givenPointStyle()));
    const MPoint centre = triangle->circumcenter();
    auto construction = std::make_unique<MShape>("");
    construction->addElement(newBisectedGuide(triangle->vertex(1), triangle->vertex(2), centre));
    construction->addElement(newBisectedGuide(triangle->vertex(2), triangle->vertex(3), centre));
    construction->addElement(newAnswerCircle(centre, triangle->circumradius()));
    work = points.release();
    answer = construction.release();
}

void buildAboutOrInTriangle(bool about, MShape*& work, MShape*& answer)
{
    std::unique_ptr<MTriangle> triangle(newGivenTriangle());
    if (!triangle)
        return;
    auto given = std::make_unique<MShape>(*triangle);
    if (about)
        addCircumscribedCircle(*triangle, kPastTriangleCentre);
    else
        addInscribedCircle(*triangle);
    triangle->removeMatchingElements(*given);
    work = given.release();
    answer = triangle.release();
}

} // namespace

MConstructCirclesGenerator::MConstructCirclesGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructCirclesOptions(nullptr))
{
}

MConstructCirclesGenerator::~MConstructCirclesGenerator() = default;

void MConstructCirclesGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                              CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;

    switch (kind) {
    case kCentre:
        buildCentre(work, answer);
        break;
    case kTangentAtPoint:
        buildTangentAtPoint(work, answer);
        break;
    case kTangentFromPoint:
        buildTangentFromPoint(work, answer);
        break;
    case kAboutRectangle:
        buildAboutRectangle(work, answer);
        break;
    case kThroughThreePoints:
        buildThroughThreePoints(work, answer);
        break;
    default:
        buildAboutOrInTriangle(kind == kAboutTriangle, work, answer);
        break;
    }
    hideWorkUnlessShown(answer, extra);
    // Hidden work takes the radius out of the tangent's group: what remains goes on as a plain
    // group of its own copies, so no segment group is left without the base it was built on.
    if (auto* group = dynamic_cast<MLineSegment*>(answer)) {
        if (!group->hasBase()) {
            answer = new MShape(*group);
            delete group;
        }
    }
}
