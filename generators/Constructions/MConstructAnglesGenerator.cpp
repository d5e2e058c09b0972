#include "MConstructAnglesGenerator.h"

#include "ConstructionFigures.h"
#include "MArc.h"
#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "RandomNumbers.h"
#include "WideWorkStyle.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MConstructAnglesGenerator, "MConstructionGenerator", 1)

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

const Texts kTexts[MConstructAnglesOptions::kConstructionCount] = {
    {"Construct a copy of each angle given.", "Constructing a Congruent Angle"},
    {"Construct the bisector of each angle.", "Constructing the Bisector of an Angle"},
    {"Construct an angle whose measure is twice that of the angle given.",
     "Constructing Twice an Angle"},
    {"Construct an angle whose measure is equal to the sum of the measures of the angles given.",
     "Constructing the Sum of Two Angles"},
    {"Construct an angle whose measure is equal to the difference of the measures of the angles "
     "given.",
     "Constructing the Difference of Two Angles"},
    {"Construct a 30° angle.", "Constructing a 30° Angle"},
    {"Construct a 45° angle.", "Constructing a 45° Angle"},
    {"Construct a 60° angle.", "Constructing a 60° Angle"},
    {"Construct a 90° angle.", "Constructing a 90° Angle"},
};

// The given angles' rays and the gap that keeps the constructed angle below them.
constexpr double kRay = 600;
constexpr double kCopyGap = 100;
constexpr double kTwoAngleGap = 150;
// The second given angle's vertex beside the first.
constexpr double kSecondVertexX = 800;
// Measure arcs: radius, and how far they reach past each ray.
constexpr double kMeasureRadius = 450;
constexpr double kMeasureOverhang = 10;
// Where the copy's spacer point widens the answer.
const MPoint kSpacer(1200, -100);
// The fixed angles: the base of the 30 and 60 degree angles, the half base of the 45 degree
// angle and the radius of the 90 degree angle's semicircle.
constexpr double kBaseLength = 2000;
constexpr double kHalfBase = 1000;
constexpr double kPastPerpendicular = 400;
constexpr double kThirtyOpening = 1500;
constexpr double kFortyFiveOpening = 900;
constexpr double kSemicircleRadius = 900;
// The measure label is centred on its anchor and wedged between the arms.
constexpr int kMeasurePlacement = MLabel::Centred;

MVector unit(double degrees)
{
    return MVector(degrees);
}

// Two rays from the vertex: along +x and at the angle, both length long.
void addRayPair(MShape& shape, const MPoint& vertex, double degrees, double length)
{
    shape.addElement(new MSimpleLineSegment(vertex, vertex + MVector(length, 0), CString()));
    shape.addElement(new MSimpleLineSegment(vertex, vertex + unit(degrees) * length, CString()));
}

// The arc marking the angle at the vertex, counter-clockwise from -10 to degrees + 10. Only an
// arc of less than 180 degrees may be taken as the shorter way round, which then changes
// nothing; a wider one must keep its direction, so the flag is clear for it.
MArc* newMeasureArc(const MPoint& vertex, double degrees)
{
    const double sweep = degrees + 2 * kMeasureOverhang;
    auto* arc = new MArc(vertex, kMeasureRadius, -kMeasureOverhang, degrees + kMeasureOverhang,
                         sweep < 180, CString());
    arc->setStyle(MElementStyle::arcStyle());
    return arc;
}

// Lowest the constructed angle stands below the given figure: the gap plus the height its
// measure arc or its second ray reaches.
double rowBelow(double gap, double degrees)
{
    return -gap - std::max(kMeasureRadius, kRay * std::sin(degrees * M_PI / 180));
}

MSimpleLineSegment* newSegment(const MPoint& from, const MPoint& to, const MElementStyle& style)
{
    auto* segment = new MSimpleLineSegment(from, to, CString());
    segment->style() = style;
    return segment;
}

// The label "text" wedged in the angle armA, vertex, armB, following its anchor when scaled.
void addMeasureLabel(MShape& shape, const char* text, const MPoint& armA, const MPoint& vertex,
                     const MPoint& armB)
{
    const MLabel measure(CString(text), MPoint(0, 0), kMeasurePlacement, CString());
    MLabel* placed =
        shape.addAngleLabelAt(measure, armA, vertex, armB, 0, MLabel::ModeInAngle, CString(), 0, 1);
    if (placed)
        placed->setReferenceToAnchor();
}

// t = 5 R(4, 32); the copy below the given angle, its measure arc over both and the chord
// carried over by one compass arc.
void buildCopy(MShape*& work, MShape*& answer)
{
    const double t = 5 * randomInt(4, 32);
    const MPoint origin(0, 0);
    auto given = std::make_unique<MShape>("");
    addRayPair(*given, origin, t, kRay);
    const double off = rowBelow(kCopyGap, t);
    auto copy = std::make_unique<MShape>(*given);
    copy->translateBy(0, off);
    copy->setStyle(MElementStyle::answerStyle());
    copy->addPointElement(kSpacer, kConstructionWhite);
    // t is at most 160, so the arc spans at most 180 degrees and runs the same way with the
    // shorter-arc flag set or clear.
    std::unique_ptr<MArc> arc(newMeasureArc(origin, t));
    copy->addCopy(*arc);
    arc->translateBy(0, off);
    copy->addElement(arc.release());
    const MPoint copyVertex(0, off);
    copy->addCompassArc(MPoint(kMeasureRadius, off), copyVertex + unit(t) * kMeasureRadius,
                        CString());
    work = given.release();
    answer = copy.release();
}

// t = 5 R(3, 30); the angle 2t below the given one, the chord stepped off twice.
void buildDouble(MShape*& work, MShape*& answer)
{
    const double t = 5 * randomInt(3, 30);
    const MPoint origin(0, 0);
    auto given = std::make_unique<MShape>("");
    addRayPair(*given, origin, t, kRay);
    const double off = rowBelow(kCopyGap, 2 * t);
    auto doubled = std::make_unique<MShape>("");
    addRayPair(*doubled, origin, 2 * t, kRay);
    doubled->translateBy(0, off);
    doubled->setStyle(MElementStyle::answerStyle());
    doubled->addPointElement(kSpacer, kConstructionWhite);
    doubled->addElement(newMeasureArc(origin, t));
    MArc* wide = newMeasureArc(origin, 2 * t);
    wide->translateBy(0, off);
    doubled->addElement(wide);
    const MPoint vertex(0, off);
    const MPoint p1 = vertex + unit(t) * kMeasureRadius;
    const MPoint p2 = vertex + unit(2 * t) * kMeasureRadius;
    doubled->addCompassArc(MPoint(kMeasureRadius, off), p1, CString());
    doubled->addCompassArc(p1, p2, CString());
    work = given.release();
    answer = doubled.release();
}

// Sum: a, b = 5 R(3, 30), exchanged when b > 90 and a < 90 (the wider one first).
// Difference: b = 5 R(3, 22), g = 5 R(3, 18), a = b + g, drawn again until a < 180.
// The given angles a at the origin and b at (800, 0); the result a + b or a - b below their
// middle, reached by stepping the chord of b on from (or back from) the chord of a.
void buildSumOrDifference(bool sum, MShape*& work, MShape*& answer)
{
    double a = 0, b = 0;
    if (sum) {
        a = 5 * randomInt(3, 30);
        b = 5 * randomInt(3, 30);
        if (b > 90 && a < 90)
            std::swap(a, b);
    } else {
        MAttemptBudget budget;
        bool drawn = false;
        while (!drawn && budget.spend()) {
            b = 5 * randomInt(3, 22);
            a = b + 5 * randomInt(3, 18);
            drawn = a < 180;
        }
        if (!drawn)
            return;
    }
    const MPoint origin(0, 0);
    const MPoint second(kSecondVertexX, 0);
    auto given = std::make_unique<MShape>("");
    addRayPair(*given, origin, a, kRay);
    addRayPair(*given, second, b, kRay);
    const double cx = given->center().x;
    const double result = sum ? a + b : a - b;
    const double off = rowBelow(kTwoAngleGap, result);
    const MPoint vertex(cx, off);
    auto made = std::make_unique<MShape>("");
    addRayPair(*made, vertex, result, kRay);
    made->setStyle(MElementStyle::answerStyle());
    made->addElement(newMeasureArc(origin, a));
    made->addElement(newMeasureArc(second, b));
    // The difference is found inside the arc of a, which is the one drawn there.
    made->addElement(newMeasureArc(vertex, sum ? result : a));
    const MPoint qa = vertex + unit(a) * kMeasureRadius;
    const MPoint q = vertex + unit(result) * kMeasureRadius;
    made->addCompassArc(MPoint(cx + kMeasureRadius, off), qa, CString());
    made->addCompassArc(qa, q, CString());
    work = given.release();
    answer = made.release();
}

// Half of the 60 degree angle of an equilateral triangle on the base.
void buildThirty(MShape*& answer)
{
    const MPoint origin(0, 0);
    const MPoint end(kBaseLength, 0);
    const MPoint w60 = origin + unit(60) * kBaseLength;
    const MPoint w30 = origin + unit(30) * kBaseLength;
    auto shape = std::make_unique<MShape>("");
    shape->addElement(newSegment(origin, end, MElementStyle::answerStyle()));
    shape->addCompassArc(origin, w60, CString());
    shape->addCompassArc(end, w60, CString());
    shape->addElement(newSegment(origin, w60, MElementStyle::workStyle()));
    MLineSegment* bisector =
        shape->addAngleBisectorConstruction(end, origin, w60, kThirtyOpening, 1, CString());
    bisector->setStyle(MElementStyle::answerStyle());
    addMeasureLabel(*shape, "30°", end, origin, w30);
    answer = shape.release();
}

// Half of the right angle the perpendicular bisector of the base makes with it. The answer is
// the base line's group with the construction added; with the work hidden its base segment
// leaves it, and the group reads its base only from its children, so nothing refers to it then.
void buildFortyFive(MShape*& answer)
{
    auto base =
        std::make_unique<MLineSegment>(MPoint(-kHalfBase, 0), MPoint(kHalfBase, 0), CString());
    base->setStyle(MElementStyle::workStyle());
    MLineSegment* perpendicular = base->perpendicularBisector(true);
    perpendicular->extendStart(kPastPerpendicular);
    perpendicular->setStyle(MElementStyle::workStyle());
    const MPoint start = base->startPoint();
    const MPoint middle = base->midpoint();
    MLineSegment* bisector = base->addAngleBisectorConstruction(
        start, middle, perpendicular->startPoint(), kFortyFiveOpening, 1, CString());
    bisector->setStyle(MElementStyle::workStyle());
    const MPoint reach = bisector->endPoint();
    base->addElement(newSegment(start, middle, MElementStyle::answerStyle()));
    base->addElement(newSegment(middle, reach, MElementStyle::answerStyle()));
    addMeasureLabel(*base, "45°", start, middle, reach);
    answer = base.release();
}

// The angle of an equilateral triangle on the base.
void buildSixty(MShape*& answer)
{
    const MPoint origin(0, 0);
    const MPoint end(kBaseLength, 0);
    const MPoint w60 = origin + unit(60) * kBaseLength;
    auto shape = std::make_unique<MShape>("");
    shape->addElement(newSegment(origin, end, MElementStyle::answerStyle()));
    shape->addCompassArc(origin, w60, CString());
    shape->addCompassArc(end, w60, CString());
    shape->addElement(newSegment(origin, w60, MElementStyle::answerStyle()));
    addMeasureLabel(*shape, "60°", end, origin, w60);
    answer = shape.release();
}

// The angle in a semicircle: chords from the ends of a diameter to a point V of the arc,
// V at 10 R(4, 14) degrees.
void buildRight(MShape*& answer)
{
    const MPoint centre(0, 0);
    const MPoint right(kSemicircleRadius, 0);
    const MPoint left(-kSemicircleRadius, 0);
    auto shape = std::make_unique<MShape>("");
    shape->addElement(
        newSegment(MPoint(-kHalfBase, 0), MPoint(kHalfBase, 0), MElementStyle::workStyle()));
    auto* dot = new MPointElement(centre, CString());
    dot->style() = wideWorkStyle();
    shape->addElement(dot);
    auto* arc = new MSimpleArc(centre, kSemicircleRadius, -kMeasureOverhang, 180 + kMeasureOverhang,
                               CString(), false);
    arc->style() = MElementStyle::arcStyle();
    shape->addElement(arc);
    const MPoint v = centre + unit(10 * randomInt(4, 14)) * kSemicircleRadius;
    shape->addElement(newSegment(right, v, MElementStyle::answerStyle()));
    shape->addElement(newSegment(left, v, MElementStyle::answerStyle()));
    addMeasureLabel(*shape, "90°", right, v, left);
    answer = shape.release();
}

} // namespace

MConstructAnglesGenerator::MConstructAnglesGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructAnglesOptions(nullptr))
{
}

MConstructAnglesGenerator::~MConstructAnglesGenerator() = default;

void MConstructAnglesGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                             CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;
    switch (kind) {
    case kCopy:
        buildCopy(work, answer);
        break;
    case kBisect:
        makeBisectedAngle(work, answer);
        break;
    case kDouble:
        buildDouble(work, answer);
        break;
    case kSum:
    case kDifference:
        buildSumOrDifference(kind == kSum, work, answer);
        break;
    default:
        // The fixed angles: nothing is given.
        work = new MShape("");
        if (kind == kThirty)
            buildThirty(answer);
        else if (kind == kFortyFive)
            buildFortyFive(answer);
        else if (kind == kSixty)
            buildSixty(answer);
        else
            buildRight(answer);
        break;
    }
    hideWorkUnlessShown(answer, extra);
}
