#include "MConstructTrianglesGenerator.h"

#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVector.h"
#include "PlaneFigureHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "WideWorkStyle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MConstructTrianglesGenerator, "MConstructionGenerator", 1)

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

const Texts kTexts[MConstructTrianglesOptions::kConstructionCount] = {
    {"Construct a copy of each triangle given.", "Copying a Triangle"},
    {"Construct a triangle whose sides are twice as long as the sides of the given triangle.",
     "Constructing a Triangle Twice as Large"},
    {"Construct a triangle whose sides are half as long as the sides of the given triangle.",
     "Constructing a Triangle Half as Large"},
    {"Construct an equilateral triangle.", "Construction: Equilateral Triangle"},
    {"Construct an isosceles triangle given the length of the base and the length of the sides.",
     "Construct: Isosceles Triangle From Base + Side"},
    {"Construct an isosceles triangle given the length of the base and the length of the "
     "altitude.",
     "Construct: Isosceles Triangle From Base + Altitude"},
    {"Construct a right triangle given the hypotenuse and a leg.",
     "Construction: Right Triangle Given Hypotenuse + Leg (HL)"},
    {"Construct a triangle given the three side lengths.", "Construct a Triangle Given SSS"},
    {"Construct triangle ABC given two sides and the included angle.",
     "Construct a Triangle Given SAS"},
    {"Construct triangle ABC given two angles and the included side.",
     "Construct a Triangle Given ASA"},
    {"Construct a 30-60-90 triangle using the segment given as the hypotenuse.",
     "Constructing a 30-60-90 Triangle Given the Hypotenuse"},
};

// Captions of given segments and letters of given angles: the template's placement (the copy is
// laid along the direction away from the segment), and the placements the copies then take (the
// box ending at, or starting at, the anchor, centred on its y).
constexpr int kTemplatePlacement = MLabel::Centred;
constexpr double kCaptionDistance = 36;
constexpr int kStartCaptionPlacement = 66;
constexpr int kEndCaptionPlacement = 65;
// Vertex letters of the answer triangle in SAS and ASA.
constexpr int kLetterSize = 9;
constexpr int kLetterDistance = 30;
constexpr int kMinimumAngle = 15;
// Rows of captioned segments lie at least this many caption heights apart.
constexpr double kCaptionRoom = 1.5;
// The isosceles triangle stands this far left of the captions, before and after scaling.
constexpr double kCaptionClearance = 100;

MLabel captionTemplate(const char* text)
{
    return MLabel(text, MPoint(0, 0), kTemplatePlacement);
}

// A given segment: unnamed, a caption beyond its start and, when asked, one beyond its end.
MLineSegment* newGivenSegment(const MPoint& from, const MPoint& to, const char* startCaption,
                              const char* endCaption = nullptr)
{
    auto* segment = new MLineSegment(from, to, CString());
    if (MLabel* label = segment->addStartLabel(captionTemplate(startCaption), kCaptionDistance,
                                               MLabel::ModeAlong, CString())) {
        label->setPlacement(kStartCaptionPlacement);
        label->setReferenceToAnchor();
    }
    if (endCaption) {
        if (MLabel* label = segment->addEndLabel(captionTemplate(endCaption), kCaptionDistance,
                                                 MLabel::ModeAlong, CString())) {
            label->setPlacement(kEndCaptionPlacement);
            label->setReferenceToAnchor();
        }
    }
    return segment;
}

// The distance between the rows of two captioned segments: the given one, or more where the
// captions would touch (a figure narrower than the diagram is enlarged, but a wide one may be
// shrunk a little while the captions keep their size).
double rowGap(double wanted, const char* caption)
{
    const double height = captionTemplate(caption).size().height();
    return std::max(wanted, kCaptionRoom * height);
}

MPoint pointToward(const MPoint& from, const MPoint& to, double distance)
{
    return from + MVector(from, to).normalized() * distance;
}

// The dot where a construction starts.
MPointElement* newStartPoint(const MPoint& at)
{
    auto* point = new MPointElement(at, CString());
    point->style() = wideWorkStyle();
    return point;
}

void arc(MShape& shape, const MPoint& centre, const MPoint& through)
{
    shape.addCompassArc(centre, through, CString());
}

double heightOf(const MGeometryElement& element)
{
    const MRect box = element.boundingRect(0, 0);
    return double(box.top) - box.bottom;
}

void moveTopLeftToOrigin(MGeometryElement& element)
{
    const MRect box = element.boundingRect(0, 0);
    element.translateBy(-double(box.left), -double(box.top));
}

// A random triangle: sides multiples of 1 from minSide to 1000, every angle at least 15 degrees.
MTriangle* newRandomTriangle(int minSide)
{
    std::unique_ptr<MPolygon> drawn(randomTriangle(minSide, 1000, 1, CString(), kMinimumAngle));
    return drawn ? new MTriangle(*drawn) : nullptr;
}

// A given angle: two rays of the given length from the origin, the first turned by turn degrees,
// the second by the angle further; its letter on the bisector beyond the vertex, pinned.
// start and end are the rays' unit directions.
MShape* newGivenAngle(double degrees, double rayLength, double turn, const char* letter,
                      MVector& start, MVector& end)
{
    auto* angle = new MShape(makeAngleShape(degrees, rayLength, CString()));
    angle->rotate(MPoint(0, 0), turn);
    start = MVector(turn);
    end = MVector(turn + degrees);
    const MPoint vertex(0, 0);
    angle->addAngleLabel(captionTemplate(letter), vertex + start * rayLength, vertex,
                         vertex + end * rayLength, 0, MLabel::ModeAlong, CString(), 0);
    angle->pinLabels();
    return angle;
}

// The arcs a copied angle leaves on the given one: about its vertex through each ray at radius.
void copyAngleArcs(MShape& triangle, const MPoint& givenVertex, const MVector& start,
                   const MVector& end, double radius)
{
    arc(triangle, givenVertex, givenVertex + start * radius);
    arc(triangle, givenVertex, givenVertex + end * radius);
}

// Two lengths, multiples of 50 from 500 to 1500, drawn first then second until fits(first,
// second) holds; false when the attempt budget runs out first.
template <typename Fits> bool drawLengthPair(double& first, double& second, Fits fits)
{
    MAttemptBudget budget;
    while (budget.spend()) {
        first = 50.0 * randomInt(10, 30);
        second = 50.0 * randomInt(10, 30);
        if (fits(first, second))
            return true;
    }
    return false;
}

} // namespace

MConstructTrianglesGenerator::MConstructTrianglesGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructTrianglesOptions(nullptr))
{
}

MConstructTrianglesGenerator::~MConstructTrianglesGenerator() = default;

MTriangle* MConstructTrianglesGenerator::newTriangleFromSides(double a, double b, double c)
{
    // The engine's constructor lays the same three points with vertices 2 and 3 exchanged.
    const MTriangle laid(a, b, c, 1, CString());
    return new MTriangle(laid.vertex1(), laid.vertex3(), laid.vertex2(), CString());
}

void MConstructTrianglesGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                                CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;
    bool built = false;
    switch (kind) {
    case kCopy:
    case kTwiceAsLarge:
    case kHalfAsLarge:
        built = buildFromGivenTriangle(kind, work, answer);
        break;
    case kEquilateral:
        built = buildEquilateral(work, answer);
        break;
    case kIsoscelesBaseSide:
    case kIsoscelesBaseAltitude:
        built = buildIsosceles(kind, work, answer);
        break;
    case kRightHypotenuseLeg:
        built = buildRightTriangle(work, answer);
        break;
    case kSideSideSide:
        built = buildSideSideSide(work, answer);
        break;
    case kSideAngleSide:
        built = buildSideAngleSide(work, answer);
        break;
    case kAngleSideAngle:
        built = buildAngleSideAngle(work, answer);
        break;
    default:
        built = buildThirtySixtyNinety(work, answer);
        break;
    }
    if (!built) {
        delete work;
        delete answer;
        work = nullptr;
        answer = nullptr;
        return;
    }
    hideWorkUnlessShown(answer, extra);
}

// T random, side r along or against the x axis; A, B, C the vertices r, r + 1, r - 1 and P the
// left end of AB, Q the other. Copy: T moved below itself. Twice: T doubled below, each side laid
// off twice. Half: the given triangle's sides CA and BC bisected, T halved below it.
bool MConstructTrianglesGenerator::buildFromGivenTriangle(int kind, MShape*& work,
                                                          MShape*& answer) const
{
    std::unique_ptr<MTriangle> t(newRandomTriangle(100));
    if (!t)
        return false;
    const int r = randomInt(1, 3);
    if (percentChance(35))
        t->alignSideWithXAxis(r);
    else
        t->alignSideAgainstXAxis(r);
    const int rNext = cycleIndex(r, 1, 3);
    const int rPrevious = cycleIndex(r, -1, 3);

    std::unique_ptr<MTriangle> halving;
    if (kind == kCopy) {
        work = new MShape(*t);
        t->translateBy(0, -(heightOf(*t) + 120));
    } else {
        t->moveCentroidToOrigin();
        work = new MShape(*t);
        if (kind == kTwiceAsLarge) {
            t->scale(2);
            t->translateBy(0, -(heightOf(*t) + 140));
        } else {
            halving = std::make_unique<MTriangle>(*t);
            halving->addPerpendicularBisector(rPrevious, true, CString());
            halving->addPerpendicularBisector(rNext, true, CString());
            t->scale(0.5);
            const double lower = halving->boundingRect(0, 0).bottom;
            t->translateBy(0, lower - heightOf(*t) - 20);
        }
    }
    t->setStyle(MElementStyle::answerStyle());

    const MPoint a = t->vertex(r);
    const MPoint b = t->vertex(rNext);
    const MPoint c = t->vertex(rPrevious);
    const MPoint p = b.x > a.x ? a : b;
    const MPoint q = b.x > a.x ? b : a;
    switch (kind) {
    case kCopy:
        arc(*t, p, q);
        t->addElement(newStartPoint(p));
        arc(*t, a, c);
        arc(*t, b, c);
        break;
    case kTwiceAsLarge: {
        const MPoint m = midpoint(a, b);
        arc(*t, p, m);
        arc(*t, m, q);
        t->addElement(newStartPoint(p));
        const MPoint n = midpoint(b, c);
        arc(*t, b, n);
        arc(*t, n, c);
        arc(*t, t->side(r)->midpoint(), t->side(rNext)->midpoint());
        break;
    }
    default:
        halving->removeMatchingElements(*work);
        arc(*t, c, a);
        arc(*t, c, b);
        arc(*t, a, b);
        t->addElement(newStartPoint(c));
        t->addElement(halving.release());
        break;
    }
    answer = t.release();
    return true;
}

// Nothing given; the triangle of three sides of 1000 with its two arcs.
bool MConstructTrianglesGenerator::buildEquilateral(MShape*& work, MShape*& answer) const
{
    work = new MShape("");
    std::unique_ptr<MTriangle> t(newTriangleFromSides(1000, 1000, 1000));
    t->setStyle(MElementStyle::answerStyle());
    arc(*t, t->vertex(1), t->vertex(2));
    arc(*t, t->vertex(3), t->vertex(2));
    answer = t.release();
    return true;
}

// Base b and side s multiples of 50 from 500 to 1500 with b < 2s. Base and side: the apex is
// vertex 2. Base and altitude: side 1 is the base, vertex 3 the apex, found on the base's
// perpendicular bisector.
bool MConstructTrianglesGenerator::buildIsosceles(int kind, MShape*& work, MShape*& answer) const
{
    double base = 0, side = 0;
    if (!drawLengthPair(base, side, [](double b, double s) { return b < 2 * s; }))
        return false;

    auto* given = new MShape("");
    std::unique_ptr<MTriangle> t;
    const double row = -rowGap(80, "Base: ");
    if (kind == kIsoscelesBaseSide) {
        given->addElement(newGivenSegment(MPoint(0, row), MPoint(side, row), "Side: "));
        given->addElement(newGivenSegment(MPoint(0, 0), MPoint(base, 0), "Base: "));
        t.reset(newTriangleFromSides(side, base, side));
    } else {
        const double altitude = std::sqrt(side * side - base * base / 4);
        given->addElement(newGivenSegment(MPoint(0, row), MPoint(altitude, row), "Altitude: "));
        given->addElement(newGivenSegment(MPoint(0, 0), MPoint(base, 0), "Base: "));
        t.reset(newTriangleFromSides(base, side, side));
    }
    work = given;
    t->moveVertexToOrigin(2);
    t->rotate(t->vertex(2), 90 - t->angle(1));
    t->translateBy(0, -200);
    // The triangle would lie across the captions left of the given segments: it goes left of them.
    const double clear = double(given->boundingRect(0, 0).left) - kCaptionClearance;
    const double right = t->boundingRect(0, 0).right;
    if (right > clear)
        t->translateBy(clear - right, 0);
    t->setStyle(MElementStyle::answerStyle());

    t->addElement(newStartPoint(t->vertex(2)));
    arc(*t, t->vertex(2), t->vertex(1));
    if (kind == kIsoscelesBaseSide) {
        arc(*t, t->vertex(2), t->vertex(3));
        arc(*t, t->vertex(1), t->vertex(3));
    } else {
        MLineSegment* baseSide = t->side(1);
        if (MLineSegment* bisector = baseSide->perpendicularBisector(true))
            bisector->extendToward(t->vertex(3), 150, true);
        arc(*t, baseSide->midpoint(), t->vertex(3));
    }
    answer = t.release();
    return true;
}

bool MConstructTrianglesGenerator::keepRoomAfterScaling(MShape& work, MShape& answer,
                                                        MShape* extra) const
{
    const int kind = chosenConstruction();
    if (kind != kIsoscelesBaseSide && kind != kIsoscelesBaseAltitude)
        return false;
    // The given figure: the lower row, then the base; the white dots of hidden work.
    std::vector<MGeometryElement*> rows;
    std::vector<MGeometryElement*> dots;
    for (int i = 0; i < work.count(); ++i) {
        MGeometryElement* element = work.elementAt(i);
        if (dynamic_cast<MLineSegment*>(element))
            rows.push_back(element);
        else if (dynamic_cast<MPointElement*>(element))
            dots.push_back(element);
    }
    if (rows.size() != 2)
        return false;
    // The nominal boxes of rows a caption room apart leave this much between them.
    const double rowGap = (kCaptionRoom - 1) * captionTemplate("Base: ").size().height();
    const MVector lowered = keepInkApart(*rows[1], *rows[0], InkSide::Below, rowGap);

    MShape captions("");
    for (const MGeometryElement* row : rows)
        captions.addElement(row->clone());
    MShape moving(answer);
    if (extra)
        moving.appendCopies(*extra);
    for (const MGeometryElement* dot : dots)
        moving.addElement(dot->clone());
    const MVector shift = keepInkApart(captions, moving, InkSide::Left, kCaptionClearance);
    if (shift.x != 0 || shift.y != 0) {
        answer.translate(shift);
        if (extra)
            extra->translate(shift);
        for (MGeometryElement* dot : dots)
            dot->translate(shift);
    }
    return lowered.y != 0 || shift.x != 0 || shift.y != 0;
}

// Hypotenuse x and a leg y, multiples of 50 from 500 to 1500 with y < 0.95 x; the shorter of the
// two legs, when much shorter, is the one given. The right angle at vertex 1 is made by the
// perpendicular to the given leg's line.
bool MConstructTrianglesGenerator::buildRightTriangle(MShape*& work, MShape*& answer) const
{
    double hypotenuse = 0, leg = 0;
    if (!drawLengthPair(hypotenuse, leg, [](double x, double y) { return y < 0.95 * x; }))
        return false;
    double otherLeg = std::sqrt(hypotenuse * hypotenuse - leg * leg);
    double givenLeg = leg;
    if (otherLeg < 0.75 * leg)
        std::swap(givenLeg, otherLeg);

    auto* given = new MShape("");
    given->addElement(newGivenSegment(MPoint(0, 0), MPoint(hypotenuse, 0), "Hypotenuse: "));
    const double row = -rowGap(100, "Leg: ");
    given->addElement(newGivenSegment(MPoint(0, row), MPoint(givenLeg, row), "Leg: "));
    work = given;

    std::unique_ptr<MTriangle> t(newTriangleFromSides(otherLeg, givenLeg, hypotenuse));
    t->moveVertexToOrigin(2);
    t->translateBy(0, -250);
    t->setStyle(MElementStyle::answerStyle());

    auto line = std::make_unique<MLineSegment>(*t->side(3));
    line->extendEnd(500);
    line->extendStart(150);
    line->setStyle(MElementStyle::workStyle());
    line->addPerpendicularThrough(t->vertex(1), true);
    arc(*t, t->vertex(1), t->vertex(2));
    arc(*t, t->vertex(2), t->vertex(3));
    line->addElement(t.release());
    const MRect box = line->boundingRect(0, 0);
    line->translateBy(0, std::min(-250.0, row - 150) - double(box.top));
    answer = line.release();
    return true;
}

// Three given segments, from the top the lengths of sides 3, 2 and 1 of a random triangle,
// captioned "Side 1: ", "Side 2: " and "Side 3: " from the top; the triangle laid below them.
bool MConstructTrianglesGenerator::buildSideSideSide(MShape*& work, MShape*& answer) const
{
    std::unique_ptr<MTriangle> t(newRandomTriangle(100));
    if (!t)
        return false;
    moveTopLeftToOrigin(*t);
    auto* given = new MShape("");
    given->addElement(newGivenSegment(MPoint(0, 0), MPoint(t->side(1)->length(), 0), "Side 3: "));
    given->addElement(
        newGivenSegment(MPoint(0, 100), MPoint(t->side(2)->length(), 100), "Side 2: "));
    given->addElement(
        newGivenSegment(MPoint(0, 200), MPoint(t->side(3)->length(), 200), "Side 1: "));
    work = given;

    t->translateBy(0, -150);
    t->setStyle(MElementStyle::answerStyle());
    const MPoint a = t->vertex(1);
    const MPoint b = t->vertex(2);
    const MPoint c = t->vertex(3);
    t->addElement(newStartPoint(a));
    arc(*t, a, c);
    arc(*t, a, b);
    arc(*t, c, b);
    answer = t.release();
    return true;
}

// Given CA and AB (captioned with their end letters) and the angle A above them; the triangle is
// built below: AB laid off from A, the angle copied at A, AC laid off along its ray.
bool MConstructTrianglesGenerator::buildSideAngleSide(MShape*& work, MShape*& answer) const
{
    std::unique_ptr<MTriangle> t(newRandomTriangle(150));
    if (!t)
        return false;
    moveTopLeftToOrigin(*t);
    const double ab = t->side(1)->length();
    const double ca = t->side(3)->length();
    const double opening = t->perimeter() / 3;

    auto* given = new MShape("");
    MLineSegment* first = newGivenSegment(MPoint(0, 120), MPoint(ca, 120), "A", "C");
    first->pinLabels();
    given->addElement(first);
    MLineSegment* second = newGivenSegment(MPoint(0, 0), MPoint(ab, 0), "A", "B");
    second->pinLabels();
    given->addElement(second);
    const double segmentsTop = given->boundingRect(0, 0).top;
    MVector start, end;
    MShape* angle = newGivenAngle(t->angle(1), opening, 0, "A", start, end);
    const MPoint angleVertex(0, segmentsTop + 70);
    angle->translateBy(0, angleVertex.y);
    angle->pinLabels();
    given->addElement(angle);
    work = given;

    t->translateBy(0, -150);
    t->setStyle(MElementStyle::answerStyle());
    const MPoint a = t->vertex(1);
    const MPoint b = t->vertex(2);
    const MPoint c = t->vertex(3);
    if (MPointElement* startPoint = t->addVertexPoint(1))
        startPoint->style() = wideWorkStyle();
    arc(*t, a, c);
    arc(*t, a, b);
    const double radius = 0.8 * std::min({opening, ab, ca});
    copyAngleArcs(*t, angleVertex, start, end, radius);
    const MPoint u = pointToward(a, c, radius);
    const MPoint v = pointToward(a, b, radius);
    arc(*t, a, u);
    arc(*t, a, v);
    arc(*t, u, v);
    t->labelVerticesWithLetters("ABC", "", kLetterSize, kLetterDistance);
    t->pinLabels();
    answer = t.release();
    return true;
}

// Given the angles A and C side by side (C on the left) and AC below them; the triangle is built
// below: AC laid off, both angles copied at its ends, and sides AB and CB drawn on until they
// meet at B.
bool MConstructTrianglesGenerator::buildAngleSideAngle(MShape*& work, MShape*& answer) const
{
    std::unique_ptr<MTriangle> t(newRandomTriangle(100));
    if (!t)
        return false;
    moveTopLeftToOrigin(*t);
    const double opening = t->perimeter() / 4;
    const double ac = t->side(3)->length();

    MVector startA, endA, startC, endC;
    std::unique_ptr<MShape> angleA(newGivenAngle(t->angle(1), opening, 0, "A", startA, endA));
    const MRect boxA = angleA->boundingRect(0, 0);
    angleA->translateBy(-double(boxA.left), 170);
    const MPoint vertexA(-double(boxA.left), 170);
    std::unique_ptr<MShape> angleC(
        newGivenAngle(t->angle(3), opening, 180 - t->angle(3), "C", startC, endC));
    const double leftOfA = angleA->boundingRect(0, 0).left;
    const MRect boxC = angleC->boundingRect(0, 0);
    angleC->translateBy(leftOfA - boxC.right, 170);
    const MPoint vertexC(leftOfA - boxC.right, 170);

    auto* given = new MShape("");
    given->addElement(angleA.release());
    given->addElement(angleC.release());
    const double anglesBottom = given->boundingRect(0, 0).bottom;
    std::unique_ptr<MLineSegment> segment(newGivenSegment(MPoint(0, 0), MPoint(ac, 0), "A", "C"));
    segment->pinLabels();
    centerHorizontallyOn(*given, *segment);
    segment->translateBy(0, anglesBottom - 50 - segment->boundingRect(0, 0).top);
    given->addElement(segment.release());
    work = given;

    t->translateBy(0, given->boundingRect(0, 0).bottom - 170 - t->boundingRect(0, 0).top);
    centerHorizontallyOn(*given, *t);
    t->setStyle(MElementStyle::answerStyle());
    const MPoint a = t->vertex(1);
    const MPoint b = t->vertex(2);
    const MPoint c = t->vertex(3);
    if (MPointElement* startPoint = t->addVertexPoint(1))
        startPoint->style() = wideWorkStyle();
    arc(*t, a, c);
    const double radius = std::min(0.4 * ac, 0.225 * t->perimeter());
    copyAngleArcs(*t, vertexA, startA, endA, radius);
    copyAngleArcs(*t, vertexC, startC, endC, radius);
    const MPoint u = pointToward(a, c, radius);
    const MPoint v = pointToward(a, b, radius);
    arc(*t, a, u);
    arc(*t, a, v);
    arc(*t, u, v);
    const MPoint w = pointToward(c, b, radius);
    const MPoint x = pointToward(c, a, radius);
    arc(*t, c, w);
    arc(*t, c, x);
    arc(*t, x, w);
    t->labelVerticesWithLetters("ABC", "", kLetterSize, kLetterDistance);
    t->pinLabels();

    auto* drawn = new MShape("");
    auto beyondB = [radius](double length) {
        return radius < length ? 200.0 : radius - length + 200;
    };
    auto* towardB = new MLineSegment(*t->side(1));
    towardB->extendEnd(beyondB(towardB->length()));
    towardB->setStyle(MElementStyle::workStyle());
    drawn->addElement(towardB);
    auto* fromB = new MLineSegment(*t->side(2));
    fromB->extendStart(beyondB(fromB->length()));
    fromB->setStyle(MElementStyle::workStyle());
    drawn->addElement(fromB);
    drawn->addElement(t.release());
    answer = drawn;
    return true;
}

// The hypotenuse H, a multiple of 100 from 1500 to 2500, turned by a multiple of 15 degrees; the
// right-angle vertex lies H / 2 from the start at 60 degrees to it, found with the midpoint
// (perpendicular bisector) and two arcs of radius H / 2.
bool MConstructTrianglesGenerator::buildThirtySixtyNinety(MShape*& work, MShape*& answer) const
{
    const double h = 100.0 * randomInt(15, 25);
    auto s = std::make_unique<MLineSegment>(0, 0, h, 0, CString());
    s->rotate(MPoint(0, 0), 15.0 * randomInt(0, 23));
    work = new MShape(*s);

    const MPoint start = s->startPoint();
    const MPoint vertex = start + s->direction().rotated(60) * (h / 2);
    s->perpendicularBisector(true);
    arc(*s, s->midpoint(), vertex);
    arc(*s, start, vertex);
    for (const MPoint& end : {start, s->endPoint()}) {
        auto* leg = new MSimpleLineSegment(end, vertex, CString());
        leg->style() = MElementStyle::answerStyle();
        s->addElement(leg);
    }
    s->removeMatchingElements(*work);
    answer = s.release();
    return true;
}
