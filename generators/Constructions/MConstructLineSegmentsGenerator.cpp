#include "MConstructLineSegmentsGenerator.h"

#include "ConstructionFigures.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "RandomNumbers.h"

#include <memory>

M_IMPLEMENT_SERIAL(MConstructLineSegmentsGenerator, "MConstructionGenerator", 1)

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

const char kPerpendicularDirections[] =
    "Construct a line segment perpendicular to the segment given through the point given.";

const Texts kTexts[MConstructLineSegmentsOptions::kConstructionCount] = {
    {"Construct a line segment congruent to each given line segment.",
     "Constructing a Congruent Line Segment"},
    {"Construct a line segment whose length is equal to the sum of the lengths of the given line "
     "segments.",
     "Constructing the Sum of Two Line Segments"},
    {"Construct a line segment whose length is equal to the difference of the lengths of the "
     "given line segments.",
     "Constructing the Difference of Two Line Segments"},
    {"Construct a line segment the given number of times longer than the given segment.",
     "Construct a Multiple of a Line Segment"},
    {"Construct a line segment half as long as the given line segment.",
     "Constructing a Line Segment Half as Long"},
    {"Divide each line segment into the number of equal parts specified.",
     "Construction: Dividing a Line Segment into N Equal Parts"},
    {"Construct the perpendicular bisector of each.",
     "Constructing the Perp. Bisector of a Line Segment"},
    {"Locate the midpoint of each.", "Construction: The Midpoint of a Line Segment"},
    {kPerpendicularDirections, "Construction: Perp. Line Through Point On Line"},
    {kPerpendicularDirections, "Construction: Perp. Line Through Point Not On Line"},
    {kPerpendicularDirections, "Construction: Perp. Line Through Endpoint of Segment"},
    {"Construct a line segment through the given point parallel to the given line segment.",
     "Construction: Parallel Segment Through Given Point"},
};

// The white point that makes a figure reach at least this far right, so that the drawing's
// scale does not follow the random lengths alone.
constexpr double kFigureReach = 2880;
// The row of the constructed segment below the given ones.
constexpr double kResultRow = -500;
// Labels beside a given segment ("3 times as long", "4 equal parts").
constexpr int kPlacementFromAnchor = 1;

void addWhitePoint(MShape& shape, double x, double y)
{
    shape.addPointElementXY(x, y, kConstructionWhite);
}

// A segment of the answer: answer style, a start dot when the work shows, and one compass arc
// from its start through its end.
MLineSegment* newCopiedSegment(const MPoint& start, const MPoint& end, bool showWork)
{
    auto* copy = new MLineSegment(start, end, CString());
    copy->setStyle(MElementStyle::answerStyle());
    if (showWork)
        copy->addElement(newStartDot(start));
    copy->addCompassArc(start, end, CString());
    return copy;
}

void addCaption(MShape& shape, const CString& text, const MPoint& at)
{
    const MLabel caption(text, MPoint(0, 0), MLabel::Centred);
    if (MLabel* added =
            shape.addLabelAtPoint(caption, at, MVector(1, 0), 0, MLabel::ModeAlong, CString()))
        added->setPlacement(kPlacementFromAnchor);
}

} // namespace

MConstructLineSegmentsGenerator::MConstructLineSegmentsGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructLineSegmentsOptions(nullptr))
{
}

MConstructLineSegmentsGenerator::~MConstructLineSegmentsGenerator() = default;

void MConstructLineSegmentsGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                                   CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;
    bool removeGiven = true;
    switch (kind) {
    case kCopy:
        removeGiven = buildCopy(work, answer);
        break;
    case kSum:
        removeGiven = buildSum(work, answer);
        break;
    case kDifference:
        removeGiven = buildDifference(work, answer);
        break;
    case kMultiple:
        removeGiven = buildMultiple(work, answer);
        break;
    case kHalf:
        removeGiven = buildHalf(work, answer);
        break;
    case kEqualParts:
        removeGiven = buildEqualParts(work, answer);
        break;
    case kPerpendicularBisector: {
        MLineSegment* segment = newTurnedSegment(10);
        work = new MLineSegment(*segment);
        segment->perpendicularBisector(true)->setStyle(MElementStyle::answerStyle());
        answer = segment;
        break;
    }
    case kMidpoint:
        removeGiven = buildMidpoint(work, answer);
        break;
    default:
        removeGiven = buildPerpendicular(kind, work, answer);
        break;
    }
    if (removeGiven && work && answer)
        answer->removeMatchingElements(*work);
    hideWorkUnlessShown(answer, extra);
}

// 1. L = 100 R(5, 15); the given segment (0, 0)-(L, 0) turned by R(0, 179) degrees.
// 2. The copy runs from (left, lower edge - 200) to (left + L, lower edge - 200).
bool MConstructLineSegmentsGenerator::buildCopy(MShape*& work, MShape*& answer) const
{
    const double length = 100.0 * randomInt(5, 15);
    auto* given = new MLineSegment(0, 0, length, 0, CString());
    given->rotate(MPoint(0, 0), randomInt(0, 179));
    work = given;
    // MRect's bottom holds the least y: the lower edge of the y-up figure.
    const MRect box = given->boundingRect(0, 0);
    const double row = double(box.bottom) - 200;
    MLineSegment* copy =
        newCopiedSegment(MPoint(box.left, row), MPoint(box.left + length, row), workShown());
    addWhitePoint(*copy, kFigureReach, 0);
    answer = copy;
    return false;
}

// Given a at y = 0 and b at y = -200; the sum a + b on the result row, marked off by two arcs.
bool MConstructLineSegmentsGenerator::buildSum(MShape*& work, MShape*& answer) const
{
    const double a = 100.0 * randomInt(5, 15);
    auto* first = new MLineSegment(0, 0, a, 0, CString());
    const double b = 100.0 * randomInt(5, 15);
    first->addElement(new MLineSegment(0, -200, b, -200, CString()));
    work = first;
    auto* sum = new MLineSegment(0, kResultRow, a + b, kResultRow, CString());
    sum->setStyle(MElementStyle::answerStyle());
    if (workShown())
        sum->addElement(newStartDot(MPoint(0, kResultRow)));
    sum->addCompassArc(MPoint(0, kResultRow), MPoint(a, kResultRow), CString());
    sum->addCompassArc(MPoint(a, kResultRow), MPoint(a + b, kResultRow), CString());
    addWhitePoint(*sum, kFigureReach, 0);
    answer = sum;
    return false;
}

// The shorter S from (D/3, 0), the longer S + D from (0, -200), the two rows exchanged half the
// time; the longer is laid on the result row and the shorter measured back from its end, which
// leaves D.
bool MConstructLineSegmentsGenerator::buildDifference(MShape*& work, MShape*& answer) const
{
    const double d = 100.0 * randomInt(5, 14);
    const double s = 100.0 * randomInt(5, 15);
    auto* shorter = new MLineSegment(d / 3, 0, d / 3 + s, 0, CString());
    auto* longer = new MLineSegment(0, -200, s + d, -200, CString());
    if (percentChance(50)) {
        shorter->translateBy(0, -200);
        longer->translateBy(0, 200);
    }
    shorter->addElement(longer);
    work = shorter;

    auto* result = new MShape("");
    if (workShown()) {
        auto* guide = new MLineSegment(0, kResultRow, s + d, kResultRow, CString());
        guide->addElement(newStartDot(MPoint(0, kResultRow)));
        guide->addCompassArc(MPoint(0, kResultRow), MPoint(s + d, kResultRow), CString());
        guide->addCompassArc(MPoint(s + d, kResultRow), MPoint(d, kResultRow), CString());
        result->addElement(guide);
    }
    auto* difference = new MLineSegment(0, kResultRow, d, kResultRow, CString());
    difference->setStyle(MElementStyle::answerStyle());
    result->addElement(difference);
    addWhitePoint(*result, kFigureReach, 0);
    answer = result;
    return false;
}

// n = R(2, 5) and L = R(8, 15) (180 / n), so n L is a multiple of 180 from 1440 to 2700; n arcs
// lay L off n times along the result row.
bool MConstructLineSegmentsGenerator::buildMultiple(MShape*& work, MShape*& answer) const
{
    const int n = randomInt(2, 5);
    const double length = randomInt(8, 15) * (180 / n);
    auto* given = new MLineSegment(0, -200, length, -200, CString());
    CString caption;
    caption.format("%i times as long", n);
    addCaption(*given, caption, MPoint(0, 0));
    work = given;

    auto* multiple = new MLineSegment(0, kResultRow, n * length, kResultRow, CString());
    multiple->setStyle(MElementStyle::answerStyle());
    if (workShown()) {
        multiple->addElement(newStartDot(MPoint(0, kResultRow)));
        for (int i = 1; i <= n; ++i)
            multiple->addCompassArc(MPoint((i - 1) * length, kResultRow),
                                    MPoint(i * length, kResultRow), CString());
    }
    addWhitePoint(*multiple, kFigureReach, n);
    answer = multiple;
    return false;
}

// The perpendicular bisector halves L = 25 R(60, 100); the half is copied to the row below,
// from (L/2 + 200, -300).
bool MConstructLineSegmentsGenerator::buildHalf(MShape*& work, MShape*& answer) const
{
    const double length = 25.0 * randomInt(60, 100);
    auto* segment = new MLineSegment(0, 0, length, 0, CString());
    auto* given = new MLineSegment(*segment);
    addWhitePoint(*given, kFigureReach, 0);
    work = given;
    segment->perpendicularBisector(true);
    segment->removeMatchingElements(*given);
    segment->addElement(
        newCopiedSegment(MPoint(length / 2 + 200, -300), MPoint(length + 200, -300), workShown()));
    answer = segment;
    return false;
}

// Two parallel rays, A from the start and B from the end (B made parallel by two arcs), each
// marked off n times by the step s (about L / n); the segment joining the (i+1)-th mark on A
// to the (n-1-i)-th mark on B crosses the given segment at (i+1) L / n. With the work hidden,
// red ticks show the division instead.
bool MConstructLineSegmentsGenerator::buildEqualParts(MShape*& work, MShape*& answer) const
{
    const int n = randomInt(3, 6);
    const double length = 100.0 * randomInt(18, 28);
    auto* given = new MLineSegment(0, 0, length, 0, CString());
    addWhitePoint(*given, kFigureReach, 0);
    work = given;

    const int r = randomInt(7, 15);
    const MVector v = MVector(length + length / r, 0).rotated(randomInt(20, 30));
    const MVector u = v.normalized();
    const MPoint origin(0, 0);
    const MPoint end(length, 0);
    auto* rayA = new MLineSegment(origin, origin + v, CString());
    rayA->setStyle(MElementStyle::workStyle());
    auto* rayB = new MLineSegment(end, end - v, CString());
    rayB->setStyle(MElementStyle::workStyle());
    const MPoint p1 = end - u * length;
    rayB->addCompassArc(end, p1, CString());
    rayB->addCompassArc(origin, p1, CString());

    CString caption;
    caption.format("%i equal parts", n);
    addCaption(*given, caption, MPoint(0, v.y));

    const MVector step = u * (length / n) * (randomInt(90, 106) / 100.0);
    for (int i = 0; i < n; ++i) {
        rayA->addCompassArc(origin + step * i, origin + step * (i + 1), CString());
        if (i >= n - 1)
            continue;
        rayB->addCompassArc(end - step * i, end - step * (i + 1), CString());
        auto* joining =
            new MSimpleLineSegment(origin + step * (i + 1), end - step * (n - 1 - i), CString());
        joining->style() = MElementStyle::workStyle();
        rayA->addElement(joining);
    }
    rayA->addElement(rayB);
    if (!workShown()) {
        for (int k = 1; k < n; ++k) {
            const double x = k * length / n;
            auto* tick = new MSimpleLineSegment(x, 80, x, -80, CString());
            tick->style() = MElementStyle::answerStyle();
            rayA->addElement(tick);
        }
    }
    answer = rayA;
    return false;
}

// The perpendicular bisector of a segment of 800 turned at random, drawn dashed; the midpoint
// is the red dot where it crosses.
bool MConstructLineSegmentsGenerator::buildMidpoint(MShape*& work, MShape*& answer) const
{
    MLineSegment* segment = newTurnedSegment(800);
    work = new MLineSegment(*segment);
    segment->perpendicularBisector(true)->setStyle(MElementStyle::workStyle());
    auto* midpoint = new MPointElement(segment->midpoint(), CString());
    midpoint->style().setColor(kConstructionRed, 255);
    midpoint->style().setWidth(100);
    segment->addElement(midpoint);
    answer = segment;
    return true;
}

// The segment of 800 with its given point: on it (a perpendicular through it), off it (a
// perpendicular from it), at an end (a perpendicular there) or off it (a parallel through it).
bool MConstructLineSegmentsGenerator::buildPerpendicular(int kind, MShape*& work,
                                                         MShape*& answer) const
{
    const MPoint origin(0, 0);
    std::unique_ptr<MLineSegment> segment;
    MPointElement* point = nullptr;
    int endpoint = 1;
    switch (kind) {
    case kPerpendicularOnLine: {
        segment.reset(newTurnedSegment(800));
        point = newGivenPoint(segment->pointAt(randomInt(20, 80) / 100.0));
        break;
    }
    case kPerpendicularFromPoint: {
        segment = std::make_unique<MLineSegment>(0, 0, 800, 0, CString());
        const double k = 100.0 * randomInt(3, 6) * randomInt(-1, 1, true);
        const double t = randomInt(20, 80) / 100.0;
        point = newGivenPoint(segment->pointAt(t) + segment->direction().rotated(90) * k);
        segment->addElement(point);
        segment->rotate(origin, randomTurnOfFive());
        break;
    }
    case kPerpendicularAtEndpoint: {
        segment = std::make_unique<MLineSegment>(0, 0, 800, 0, CString());
        endpoint = randomInt(1, 2);
        point = newGivenPoint(endpoint == 1 ? segment->startPoint() : segment->endPoint());
        segment->addElement(point);
        segment->rotate(origin, randomTurnOfFive());
        break;
    }
    default: {
        segment = std::make_unique<MLineSegment>(0, 0, 800, 0, CString());
        const double k = 100.0 * randomInt(2, 4);
        const double t = randomInt(20, 80) / 100.0;
        point = newGivenPoint(segment->pointAt(t) + segment->direction().rotated(90) * k);
        segment->addElement(point);
        segment->rotate(origin, 90.0 * randomInt(0, 3));
        break;
    }
    }

    auto* given = new MLineSegment(*segment);
    if (kind == kPerpendicularOnLine)
        given->addElement(point);
    work = given;
    const MPoint at = point->location();
    MLineSegment* drawn = nullptr;
    if (kind == kPerpendicularOnLine)
        drawn = segment->addPerpendicularThrough(at, true);
    else if (kind == kPerpendicularFromPoint)
        drawn = segment->addPerpendicularFrom(at, true);
    else if (kind == kPerpendicularAtEndpoint)
        drawn = segment->addPerpendicularAtEnd(endpoint, true);
    else
        drawn = segment->addParallelThrough(at, true);
    if (drawn)
        drawn->setStyle(MElementStyle::answerStyle());
    answer = segment.release();
    return true;
}
