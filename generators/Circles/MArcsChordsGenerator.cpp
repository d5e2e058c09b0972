/*
 * Makes a question about a circle whose chord is met by the perpendicular from the centre.
 * makeQuestion has buildQuestion draw figures until the labels stand clear, then writes the texts
 * and adds wrong choices, all on one attempt budget. For each figure buildFigure places the named
 * points, lets the builder of the chosen complexity draw and label segments and set answerValue,
 * and turns the circle last. The builders share the points, the segments already drawn and the
 * measures through members, so they work only while buildFigure has figure set. Answers are worked
 * out from the rounded numbers the labels print.
 */
#include "MArcsChordsGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

M_IMPLEMENT_SERIAL(MArcsChordsGenerator, "CObject", 1)

namespace {

const char kDirections[] =
    "Find the length of the segment indicated.  Round your answer to the nearest tenth if "
    "necessary.";
const char* const kDescriptions[4] = {"Arcs and Chords: Zero Steps", "Arcs and Chords: One Step",
                                      "Arcs and Chords: Pythagorean Theorem Required",
                                      "Arcs and Chords: Pythagorean Theorem + One Step"};

// Drawing units (1/1440 inch).
constexpr double kRadius = 1400;
// A label keeps this far from the centre's dot.
constexpr double kCentreClearance = 30;
// Colours are 0x00BBGGRR.
constexpr int kBracketColour = MFigureColours::Red;
constexpr int kLabelPoints = 9;
constexpr bool kCounterClockwise = true;
constexpr bool kClockwise = false;
// Wrong choices: tenths within half the answer either way, strictly between 2 and 100.
constexpr double kTenth = 0.1;
constexpr double kSpread = 0.5;
constexpr double kLowest = 2.0;
constexpr double kHighest = 100.0;
constexpr int kLeastChoices = 4;

// The rows are indexed by SegmentName and must stay in the order of that enum. A row out of place
// would draw and measure another segment under the right name.
const int kSegmentEnds[MArcsChordsGenerator::SegmentCount][2] = {
    {MArcsChordsGenerator::O, MArcsChordsGenerator::A},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::M},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::B},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::T},
    {MArcsChordsGenerator::A, MArcsChordsGenerator::M},
    {MArcsChordsGenerator::A, MArcsChordsGenerator::B},
    {MArcsChordsGenerator::M, MArcsChordsGenerator::B},
    {MArcsChordsGenerator::M, MArcsChordsGenerator::T},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::E},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::D},
    {MArcsChordsGenerator::O, MArcsChordsGenerator::APrime},
    {MArcsChordsGenerator::A, MArcsChordsGenerator::APrime},
};

// Whole tenths divided by ten, so the number prints as its tenths and nothing after them
// (roundToFraction multiplies by 0.1 and can leave 9.800000000000001).
double tenths(double value)
{
    return std::round(value * 10) / 10;
}

// The answer and the wrong choices both pass through here, so they print alike, with at most one
// decimal.
MMathList numberList(double value)
{
    return MMathList(MMathObject(MExpression(MNumber(tenths(value)))));
}

// Degrees run counterclockwise from the positive x axis about the origin: 90 gives the top, (0,
// 1400), and -90 the bottom. The result fits the circle only before it is turned.
MPoint onCircle(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return MPoint(kRadius * std::cos(a), kRadius * std::sin(a));
}

} // namespace

double MArcsChordsGenerator::drawnLength(SegmentName name) const
{
    const MPoint& p = points[kSegmentEnds[name][0]];
    const MPoint& q = points[kSegmentEnds[name][1]];
    return std::hypot(p.x - q.x, p.y - q.y);
}

// scale is drawing units per unit of measure and must not be zero. With a scale of 154 the radius
// of 1400 gives 9.0909, so 9.1.
double MArcsChordsGenerator::measureOf(SegmentName name, double scale) const
{
    return tenths(drawnLength(name) / scale);
}

// Draws a segment the first time it is asked for and hands back the same one afterwards. The
// builders can therefore add and label in any order without drawing a line twice, and a non-null
// entry in segments is what addDistractors takes as already drawn.
MLineSegment* MArcsChordsGenerator::addSegment(SegmentName name)
{
    if (!segments[name]) {
        segments[name] = new MLineSegment(points[kSegmentEnds[name][0]],
                                          points[kSegmentEnds[name][1]], CString());
        figure->addElement(segments[name]);
    }
    return segments[name];
}

// Needs the points but no segments, so a builder may call it before it draws any line.
void MArcsChordsGenerator::addRightAngle()
{
    figure->addRightAngleBracket(points[O], points[M], points[A], 1.0, kBracketColour, CString());
}

// Labelling a segment also draws it. The value is rounded here once more, so a doubled or
// otherwise computed number still prints in tenths.
void MArcsChordsGenerator::labelNumber(SegmentName name, double value, bool side)
{
    const std::unique_ptr<MLabel> label(makeNumberLabel(tenths(value), CString(), kLabelPoints, 0));
    addSegment(name)->addLabel(*label, side, 0.5, 0, MLabel::ModeAlong, CString(), false);
}

// Draws the segment too if it is not there yet. The builder that calls this must itself set
// answerValue to the matching length.
void MArcsChordsGenerator::labelX(SegmentName name, bool side)
{
    const std::unique_ptr<MLabel> label(
        makeExpressionLabel(MExpression("x"), CString(), kLabelPoints, 0));
    addSegment(name)->addLabel(*label, side, 0.5, 0, MLabel::ModeAlong, CString(), false);
}

// The radius is aimed at 10 to 20 and then shifted through the scale by up to ten percent, so it
// need not be whole. Each measure is rounded on its own, so they need not add up: r = 10 with 110
// percent gives a scale of 154, and at a half angle of 60 the radius is 9.1 while OM and MT are
// both 4.5.
void MArcsChordsGenerator::drawMeasures()
{
    const int r = randomInt(largestLength / 2, largestLength);
    measureScale = drawnLength(OA) / r * randomInt(90, 110) / 100.0;
    radiusMeasure = measureOf(OA, measureScale);
    topMeasure = measureOf(MT, measureScale);
    halfChordMeasure = measureOf(AM, measureScale);
    distanceMeasure = measureOf(OM, measureScale);
}

void MArcsChordsGenerator::addDistractors(double scale, int labelPercent)
{
    // AB and OT are not offered, as they would lie on top of AM, MB and OM, MT. Segments already
    // drawn are passed over below, so the one marked x cannot receive its number here.
    static const SegmentName offered[] = {OA, OM, OB, AM, MB, MT, OD, OAPrime};
    for (SegmentName name : offered) {
        if (segments[name] || !percentChance(50))
            continue;
        addSegment(name);
        if (scale > 0 && percentChance(labelPercent))
            labelNumber(name, measureOf(name, scale),
                        name == OB || name == OM ? kClockwise : kCounterClockwise);
    }
}

// No calculation is asked for: x is the other half of the chord or another radius, equal to the
// number given. The scale is taken from the labelled length so that distractors agree with it.
// With AM = 12 and a half angle of 60 it is 101.04, and a radius would read 13.9.
void MArcsChordsGenerator::buildZeroSteps()
{
    addSegment(AM);
    addSegment(MB);
    addSegment(OM);
    addRightAngle();
    const int v = randomInt(2, largestLength);
    answerValue = v;
    double scale = 0;
    if (randomInt(1, 2) == 1) {
        scale = drawnLength(AM) / v;
        if (percentChance(50)) {
            labelNumber(AM, v, kCounterClockwise);
            labelX(MB, kCounterClockwise);
        } else {
            labelNumber(MB, v, kCounterClockwise);
            labelX(AM, kCounterClockwise);
        }
    } else {
        addSegment(OA);
        addSegment(OB);
        scale = drawnLength(OA) / v;
        if (percentChance(50)) {
            labelNumber(OA, v, kCounterClockwise);
            labelX(OB, kClockwise);
        } else {
            labelNumber(OB, v, kClockwise);
            labelX(OA, kCounterClockwise);
        }
    }
    addDistractors(scale, 50);
}

// Kinds 1 and 2 ask for OM or MT as the radius less the other part; kinds 3 and 4 ask for a radius
// or the diameter from the sum of the two parts. Half the chord is labelled as well, although no
// answer here uses it.
void MArcsChordsGenerator::buildOneStep()
{
    addRightAngle();
    drawMeasures();
    const double a = radiusMeasure, b = topMeasure, c = halfChordMeasure, d = distanceMeasure;
    const int kind = randomInt(1, 4);
    if (kind == 1 || kind == 2) {
        for (SegmentName name : {AM, MB, OM, MT})
            addSegment(name);
        labelNumber(MB, c, kCounterClockwise);
        if (kind == 1) {
            addSegment(OA);
            labelNumber(OA, a, kCounterClockwise);
        } else {
            // Twice the rounded radius, so that halving the label gives back exactly the a used in
            // the answer: 18.2 for 9.1.
            labelNumber(AAPrime, 2 * a, kClockwise);
        }
        if (percentChance(50)) {
            labelNumber(MT, b, kCounterClockwise);
            labelX(OM, kClockwise);
            answerValue = a - b;
        } else {
            labelNumber(OM, d, kClockwise);
            labelX(MT, kCounterClockwise);
            answerValue = a - d;
        }
        // With the diameter drawn, OA and OA' would lie on top of it, so extra lines are added
        // only when the radius itself is given.
        if (kind == 1)
            addDistractors(measureScale, 50);
        return;
    }
    for (SegmentName name : {AM, MB, OM, MT})
        addSegment(name);
    labelNumber(MB, c, kCounterClockwise);
    labelNumber(MT, b, kCounterClockwise);
    labelNumber(OM, d, kClockwise);
    if (kind == 3) {
        // The sum takes the printed parts, so 4.5 and 4.5 give 9 even where the radius was
        // measured as 9.1. No distractors follow for kinds 3 and 4, because a numbered radius
        // would give the answer away.
        answerValue = d + b;
        static const struct
        {
            SegmentName name;
            bool side;
        } radii[5] = {{OA, kCounterClockwise},
                      {OB, kClockwise},
                      {OE, kCounterClockwise},
                      {OD, kCounterClockwise},
                      {OAPrime, kCounterClockwise}};
        const auto& radius = radii[randomInt(1, 5) - 1];
        labelX(radius.name, radius.side);
    } else {
        labelX(AAPrime, kClockwise);
        answerValue = 2 * (d + b);
    }
}

void MArcsChordsGenerator::buildPythagorean()
{
    drawMeasures();
    const double a = radiusMeasure, c = halfChordMeasure, d = distanceMeasure;
    // 1 asks for half the chord, 2 for OM and 3 for the radius. The other two sides of the right
    // triangle get their numbers.
    const int unknown = randomInt(1, 3);
    for (SegmentName name : {AM, MB, OM, OA})
        addSegment(name);
    addRightAngle();
    if (unknown == 3)
        labelX(OA, kCounterClockwise);
    else
        labelNumber(OA, a, kCounterClockwise);
    if (unknown == 2)
        labelX(OM, kClockwise);
    else
        labelNumber(OM, d, kClockwise);
    // The perpendicular halves the chord, so either half serves as the third side of the triangle.
    const SegmentName halfChord = percentChance(50) ? AM : MB;
    if (unknown == 1)
        labelX(halfChord, kCounterClockwise);
    else
        labelNumber(halfChord, c, kCounterClockwise);
    // The first two radicands stay positive: half angles of 50 to 70 keep OM and the half chord
    // below about 0.94 of the radius, a gap that rounding to tenths cannot close.
    answerValue = unknown == 1   ? tenths(std::sqrt(a * a - d * d))
                  : unknown == 2 ? tenths(std::sqrt(a * a - c * c))
                                 : tenths(std::sqrt(d * d + c * c));
    // Bare lines only: a number on another radius would be the answer whenever the radius is
    // asked.
    addDistractors(measureScale, 0);
}

void MArcsChordsGenerator::buildPythagoreanPlusOneStep()
{
    drawMeasures();
    const double a = radiusMeasure, c = halfChordMeasure;
    // The root is rounded before it is subtracted. With a = 10 and c = 8.7 it is 4.930, so 4.9,
    // and the answer is 5.1, although MT as drawn measures 5.0.
    answerValue = a - tenths(std::sqrt(a * a - c * c));
    for (SegmentName name : {AM, MB, OM, MT})
        addSegment(name);
    addRightAngle();
    if (percentChance(50)) {
        labelX(MT, kClockwise);
        labelNumber(AM, c, kCounterClockwise);
    } else {
        labelX(MT, kCounterClockwise);
        labelNumber(MB, c, kCounterClockwise);
    }
    if (percentChance(40)) {
        labelNumber(AAPrime, 2 * a, kClockwise);
        return;
    }
    static const struct
    {
        SegmentName name;
        bool side;
    } radii[5] = {{OA, kCounterClockwise},
                  {OB, kClockwise},
                  {OE, kCounterClockwise},
                  {OAPrime, kCounterClockwise},
                  {OD, kCounterClockwise}};
    const auto& radius = radii[randomInt(1, 5) - 1];
    labelNumber(radius.name, a, radius.side);
}

void MArcsChordsGenerator::buildFigure(MCircle& circle)
{
    figure = &circle;
    // These pointers come from the previous attempt's figure. Left in place, they would make
    // addSegment believe the lines are drawn and add nothing to the new circle.
    for (MLineSegment*& segment : segments)
        segment = nullptr;
    circle.addCenterPoint(CString());
    // Even degrees from 50 to 70, which puts M between about 0.34 and 0.64 of the radius from the
    // centre.
    halfAngle = 2 * randomInt(25, 35);
    const double h = halfAngle;
    points[O] = MPoint(0, 0);
    points[A] = onCircle(90 + h);
    points[B] = onCircle(90 - h);
    points[M] = MPoint(0, kRadius * std::cos(h * M_PI / 180.0));
    points[T] = onCircle(90);
    points[D] = onCircle(-90);
    // E stands 30 to 70 degrees past A, somewhere from 170 to 230 degrees, and so stays apart from
    // both A and D.
    points[E] = onCircle(90 + h + 5 * randomInt(6, 14));
    points[APrime] = onCircle(h - 90);
    switch (options->complexity) {
    case ZeroSteps:
        buildZeroSteps();
        break;
    case OneStep:
        buildOneStep();
        break;
    case PythagoreanPlusOneStep:
        buildPythagoreanPlusOneStep();
        break;
    default:
        buildPythagorean();
        break;
    }
    // Clears the binary residue left by sums and differences such as 9.1 - 4.5.
    answerValue = tenths(answerValue);
    // The turn follows all drawing because the builders work from unturned points. The points are
    // not turned with the circle, so they no longer match it after this.
    circle.rotate(MPoint(0, 0), 15 * randomInt(0, 24));
    figure = nullptr;
}

bool MArcsChordsGenerator::buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                         MAttemptBudget& budget)
{
    // Labels that collide or stand on a line: everything is drawn again, the half angle and the
    // turn included.
    while (budget.spend()) {
        resetQuestionState();
        MCircle circle(0, 0, kRadius, CString());
        buildFigure(circle);
        if (circle.crosses(0, false) ||
            !labelsClearOfCircle(circle, MPoint(0, 0), kRadius, 0, kCentreClearance))
            continue;
        statement = MMathList(MMathObject(static_cast<const MShape&>(circle)));
        answer = numberList(answerValue);
        // An answer of 5.1 is recorded as 5100. The turn and the choice of labelled segments are
        // not part of the identity.
        const qint32 record[6] = {
            options->complexity, roundToInt(1000 * answerValue), roundToInt(halfAngle), 0, 0, 0};
        std::copy(record, record + 6, ids);
        return true;
    }
    return false;
}

MQuestion* MArcsChordsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    largestLength = 20;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           promptFromDirections(CString(kDirections)).text());
    setTopicDirections(kDirections);
    setDescription(kDescriptions[qBound(0, int(options->complexity), 3)]);
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    const double value = answerValue;
    const auto nearby = [value](MMathList& candidate) {
        // A result that is not finite is taken as no value found, and is passed on as a failed
        // candidate.
        const double wrong =
            randomValueNear(value, kTenth, kSpread, kLowest, kHighest, false, 0.0, kLeastChoices);
        if (!std::isfinite(wrong))
            return false;
        candidate = numberList(wrong);
        return true;
    };
    if (!fillChoicesByLoop(*question, next, nearby, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
