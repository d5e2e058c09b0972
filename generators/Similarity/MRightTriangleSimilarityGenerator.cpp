/*
 * Makes a question about a right triangle split by the altitude to its hypotenuse. buildQuestion
 * repeats one cycle until the figure is readable: chooseLengths picks exact lengths,
 * drawRightTriangle draws them to scale, and the label methods show some lengths and mark one as
 * x. The label methods also record which lengths are used and, through lengthLabel, the answer, so
 * the triangle must be drawn and the old records cleared before they run. makeQuestion then takes
 * wrong answers from the unused lengths of the same figure and after that from newly chosen
 * triangles.
 */
#include "MRightTriangleSimilarityGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "LargestNumberForSize.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "PointToSegmentDistance.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MRightTriangleSimilarityGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 9;
constexpr int kBracketColour = MFigureColours::Red; // red
constexpr double kLongestSide = 2000.0;
// The hypotenuse's own label stands beyond a dimension line this much farther off the
// hypotenuse than addSideLabel keeps it by itself, clear of the labels of its two parts.
constexpr double kHypotenuseDistance = 250.0;
// The altitude's label stands at this fraction of the altitude from the right angle.
constexpr double kAltitudeLabelAt = 0.55;
// How much nearer its own piece a label stands than any other piece.
constexpr double kClearlyNearer = 20.0;
// Legs whose ratio lies outside this range make a triangle too thin to label.
constexpr double kLeastLegRatio = 0.342;
// The tested ratio is g / h, a leg over the hypotenuse, so the two bounds keep the angle opposite
// that leg between about 20 and 70 degrees.
constexpr double kGreatestLegRatio = 0.939;

const char kDirections[] =
    "Find the missing length indicated.  Leave your answer in simplest radical form.";

} // namespace

// Derived from the two segments rather than stored, so it cannot disagree with them.
MExpression MRightTriangleSimilarityGenerator::Lengths::hypotenuse() const
{
    return simplified(segmentA + segmentB);
}

// Starts from a small right triangle with legs p and r and hypotenuse q, and enlarges it by q. The
// legs become pq and rq, the hypotenuse q squared, the segments p squared and r squared, and the
// altitude pr, so no fractions arise.
bool MRightTriangleSimilarityGenerator::chooseLengths(bool integersOnly, int largest, Lengths& out,
                                                      MAttemptBudget& budget)
{
    if (integersOnly) {
        // The triple 3, 4, 5 gives legs 15 and 20, segments 9 and 16, altitude 12 and hypotenuse
        // 25. This branch spends no budget and cannot fail.
        int a = 3, b = 4, c = 5;
        randomScaledPythagoreanTriple(&a, &b, &c, largest);
        out.legA = MExpression(a * c);
        out.legB = MExpression(b * c);
        out.segmentA = MExpression(a * a);
        out.segmentB = MExpression(b * b);
        out.altitude = MExpression(a * b);
        return true;
    }
    while (budget.spend()) {
        // The inner std::max calls keep both ranges from being empty when largest is very small,
        // and h starts above g because a hypotenuse must be longer than a leg.
        const int g = randomInt(1, std::max(1, largest / 2));
        const int h = randomInt(g + 1, std::max(g + 1, largest));
        // For example, 1 and 3 give 0.333 and are drawn again, while 2 and 4 give 0.5 and pass.
        if (g > kGreatestLegRatio * h || g < kLeastLegRatio * h)
            continue;
        const MExpression p(g);
        const MExpression q(h);
        MExpression r;
        // With g = 2 and h = 4 the other leg is 2√3. Without the swap below, leg A is 8, leg B
        // 8√3, the segments 4 and 12, and the altitude 4√3.
        makeSquareRoot(r, MExpression(h * h - g * g));
        r.simplify(kSimplifyExpand);
        if (p.isEqual(r))
            continue;
        MExpression legP = p;
        MExpression legR = r;
        // The root goes to leg A in 65 percent of the draws, since leg A is the leg that gets
        // labelled.
        if (percentChance(65))
            std::swap(legP, legR);
        out.legA = simplified(legP * q);
        out.legB = simplified(legR * q);
        out.segmentA = simplified(legP * legP);
        out.segmentB = simplified(legR * legR);
        out.altitude = simplified(legP * legR);
        return true;
    }
    return false;
}

// Only the proportions of the lengths reach the drawing, because the longest side is scaled to a
// fixed size; the labels take their text from lengths. altitudeShape is null if no line segment
// comes back, and buildQuestion then draws again.
void MRightTriangleSimilarityGenerator::drawRightTriangle()
{
    const double p = valueOf(lengths.legA);
    const double q = valueOf(lengths.legB);
    triangle = MTriangle(std::sqrt(p * p + q * q), p, q, 0, CString());
    triangle.alignRandomSide(30);
    triangle.scaleLongestSideTo(kLongestSide);
    triangle.addRightAngleMark(2, 1.0, kBracketColour);
    altitudeShape = dynamic_cast<MLineSegment*>(triangle.addAltitudeFromVertex2(1));
}

// Each question must pass unknown as true for exactly one length, because a second call would
// overwrite answerValue. The caller owns the returned label.
MLabel* MRightTriangleSimilarityGenerator::lengthLabel(const MExpression& length, bool unknown)
{
    if (unknown)
        answerValue = length;
    return makeExpressionLabel(unknown ? MExpression("x") : length, CString(), kLabelPoints,
                               MFigureColours::Black);
}

void MRightTriangleSimilarityGenerator::labelLegA(bool unknown)
{
    shownLegA = true;
    const std::unique_ptr<MLabel> label(lengthLabel(lengths.legA, unknown));
    // The label that labelSide returns is the one recorded, as the local one is destroyed when
    // this method ends.
    placed(triangle.labelSide(1, *label, 0.0, MLabel::ModeAlong, false), LegAPiece);
}

void MRightTriangleSimilarityGenerator::labelSegmentA(bool unknown)
{
    shownSegmentA = true;
    // The label belongs at the middle of segment A, given as a fraction of the whole side. With
    // segments 9 and 16 that is (16 + 4.5) / 25 = 0.82, and segment B's label goes to 8 / 25 =
    // 0.32.
    const double a = valueOf(lengths.segmentA);
    const double b = valueOf(lengths.segmentB);
    const std::unique_ptr<MLabel> label(lengthLabel(lengths.segmentA, unknown));
    // Side 3 starts at vertex 3, beside segment B.
    placed(triangle.side(3)->addLabel(*label, true, (b + a / 2) / (a + b), 0.0, MLabel::ModeAlong,
                                      CString(), false),
           SegmentAPiece);
}

void MRightTriangleSimilarityGenerator::labelSegmentB(bool unknown)
{
    shownSegmentB = true;
    const double a = valueOf(lengths.segmentA);
    const double b = valueOf(lengths.segmentB);
    const std::unique_ptr<MLabel> label(lengthLabel(lengths.segmentB, unknown));
    placed(triangle.side(3)->addLabel(*label, true, (b / 2) / (a + b), 0.0, MLabel::ModeAlong,
                                      CString(), false),
           SegmentBPiece);
}

void MRightTriangleSimilarityGenerator::labelAltitude(bool unknown)
{
    shownAltitude = true;
    const std::unique_ptr<MLabel> label(lengthLabel(lengths.altitude, unknown));
    if (!altitudeShape)
        return;
    // The label goes into the wider of the two angles the altitude makes at the right angle.
    const MPoint v2 = triangle.vertex(2);
    // The two angles add up to 90 degrees, so 45 decides which is wider. For legs 15 and 20 the
    // angle towards side 2 is about 53 degrees, and the label goes to the side of vertex 3.
    const double toSide2 = angleBetweenVectors(MVector(v2, altitudeShape->endPoint()),
                                               MVector(v2, triangle.vertex(3)));
    const MPoint wider = toSide2 >= 45.0 ? triangle.vertex(3) : triangle.vertex(1);
    placed(altitudeShape->addLabel(*label, altitudeShape->sideOf(wider) == 1, kAltitudeLabelAt, 0.0,
                                   MLabel::ModeAlong, CString(), false),
           AltitudePiece);
}

// This label is not passed to placed: Piece has no value for the whole hypotenuse, so
// lengthsReadClearly does not test it.
void MRightTriangleSimilarityGenerator::labelHypotenuse(bool unknown)
{
    shownHypotenuse = true;
    const std::unique_ptr<MLabel> label(lengthLabel(lengths.hypotenuse(), unknown));
    triangle.side(3)->addSideLabel(*label, 0.0, 1.0, true, 0.5, kHypotenuseDistance, 0.0,
                                   MLabel::ModeAlong);
}

// Null labels are left out, so lengthsReadClearly can use every recorded pointer.
void MRightTriangleSimilarityGenerator::placed(MLabel* label, Piece piece)
{
    if (label)
        placedLabels.push_back({label, piece});
}

// Measures from the centre of each label's bounding box to all five pieces. A label 60 from its
// own piece fails if any other piece is nearer than 80. A label whose bounds cannot be found also
// fails.
bool MRightTriangleSimilarityGenerator::lengthsReadClearly() const
{
    if (!altitudeShape)
        return false;
    const MPoint v1 = triangle.vertex(1), v2 = triangle.vertex(2), v3 = triangle.vertex(3);
    const MPoint foot = altitudeShape->endPoint();
    // The order must follow the Piece enum, whose values index this array.
    const std::pair<MPoint, MPoint> pieces[PieceCount] = {
        {v1, v2}, {v2, v3}, {v1, foot}, {foot, v3}, {v2, foot}};
    for (const auto& label : placedLabels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label.first->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const double own =
            pointToSegmentDistance(centre, pieces[label.second].first, pieces[label.second].second);
        for (int k = 0; k < PieceCount; ++k) {
            if (k != label.second &&
                pointToSegmentDistance(centre, pieces[k].first, pieces[k].second) <
                    own + kClearlyNearer)
                return false;
        }
    }
    return true;
}

bool MRightTriangleSimilarityGenerator::buildQuestion(MAttemptBudget& budget)
{
    const MRightTriangleSimilarityOptions& o = *options;
    answerValue = MExpression(0);
    while (budget.spend()) {
        answerValue = MExpression(0);
        // The recorded pointers refer to labels on the previous triangle, which drawRightTriangle
        // is about to replace, so they go first.
        placedLabels.clear();
        shownLegA = shownLegB = shownSegmentA = shownSegmentB = shownAltitude = shownHypotenuse =
            false;
        if (!chooseLengths(o.integersOnly != 0, largestNumber, lengths, budget))
            return false;
        drawRightTriangle();
        const int r = randomInt(1, 2);
        // One step: two of the hypotenuse lengths are given. With segments 9 and 16 and hypotenuse
        // 25, the altitude is the root of 9 * 16, which is 12, and leg A the root of 9 * 25, which
        // is 15.
        if (o.steps == 0) {
            if (r == 1)
                labelAltitude(true);
            else
                labelLegA(true);
            switch (randomInt(1, 3)) {
            case 1:
                labelSegmentA(false);
                labelHypotenuse(false);
                break;
            case 2:
                labelSegmentA(false);
                labelSegmentB(false);
                break;
            default:
                labelSegmentB(false);
                labelHypotenuse(false);
                break;
            }
        } else if (o.steps == 1) {
            // Two steps: the unknown sits inside the geometric mean. Altitude 12 and segment 9
            // give 144 / 9 = 16, or leg 15 and segment 9 give the hypotenuse 225 / 9 = 25.
            const int s = randomInt(1, 2);
            if (r == 1) {
                labelAltitude(false);
                labelSegmentA(s == 1);
                labelSegmentB(s == 2);
            } else {
                labelLegA(false);
                labelSegmentA(false);
                labelHypotenuse(true);
            }
        } else if (r == 1) {
            // Three steps: a sum or difference follows. Leg 15 and segment 9 give 25 and then 25 -
            // 9 = 16; altitude 12 and segment 9 give 16 and then 9 + 16 = 25.
            labelLegA(false);
            labelSegmentA(false);
            labelSegmentB(true);
        } else {
            labelAltitude(false);
            if (percentChance(50))
                labelSegmentA(false);
            else
                labelSegmentB(false);
            labelHypotenuse(true);
        }
        // An unreadable figure is dropped whole, and the next pass chooses new lengths as well as
        // a new drawing.
        if (!altitudeShape || triangle.crosses(0, false) || !lengthsReadClearly())
            continue;

        for (qint32& value : identityValues)
            value = 0;
        // These values are handed to startTopicQuestion as the question's identity; the entries
        // after the third stay 0.
        identityValues[0] = answerValue.hashValue();
        identityValues[1] = roundToInt(triangle.angle(1) * 100);
        // The smallest sizes leave only a triangle or two, so the figure's turn on the page
        // tells questions apart as well: a set can hold more than the few labellings.
        identityValues[2] = roundToInt(triangle.side(3)->direction().angle());
        statement = MMathList(MMathObject(static_cast<const MShape&>(triangle)));
        answer = MMathList(MMathObject(answerValue));
        return true;
    }
    return false;
}

// The unknown is flagged as shown too, so it is not pooled as a wrong answer. Leg B is never
// labelled and always goes in. If x is the altitude 12 and the segments 9 and 16 are given, the
// pool is 15, 20 and 25.
void MRightTriangleSimilarityGenerator::addPooledChoices()
{
    const std::pair<bool, MExpression> hidden[] = {
        {shownLegA, lengths.legA},         {shownLegB, lengths.legB},
        {shownSegmentA, lengths.segmentA}, {shownSegmentB, lengths.segmentB},
        {shownAltitude, lengths.altitude}, {shownHypotenuse, lengths.hypotenuse()},
    };
    for (const auto& length : hidden) {
        if (!length.first)
            addDeferredChoice(MMathObject(length.second));
    }
}

// Uses the same number options as the question, so the wrong lengths are of the same form. They go
// into a local Lengths, which leaves the figure's own untouched.
bool MRightTriangleSimilarityGenerator::makeWrongChoice(MMathList& candidate,
                                                        MAttemptBudget& budget) const
{
    Lengths other;
    if (!chooseLengths(options->integersOnly != 0, largestNumber, other, budget))
        return false;
    const MExpression picks[] = {other.legA,     other.legB,     other.segmentA,
                                 other.segmentB, other.altitude, other.hypotenuse()};
    candidate = MMathList(MMathObject(picks[randomInt(1, 6) - 1]));
    return true;
}

void MRightTriangleSimilarityGenerator::setDirectionsAndPrompt(MExpQuestion& question)
{
    static const char* const descriptions[] = {"Right Triangle Similarity: One-step",
                                               "Right Triangle Similarity: Two-step",
                                               "Right Triangle Similarity: Three-step"};
    setTopicDirections(kDirections);
    // The clamp keeps the index inside the three descriptions for any saved steps value.
    setDescription(descriptions[qBound(0, int(options->steps), 2)]);
    question.setPrompt(promptFromDirections(CString(kDirections)).text());
}

MQuestion* MRightTriangleSimilarityGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MRightTriangleSimilarityOptions& o = *options;
    // Must be set before buildQuestion and makeWrongChoice, which both pass it to chooseLengths.
    largestNumber = largestNumberForSize(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    if (!buildQuestion(budget))
        return nullptr;
    // Comes after buildQuestion because that is where identityValues are filled.
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndPrompt(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // Lengths from the same figure are dealt first, as they are the likelier mistakes; the loop
    // below fills up from other triangles with what is left of the same budget.
    addPooledChoices();
    dealDeferredChoices(next, question.get(), ShuffledByChance, 35);
    const auto wrongChoice = [this, &budget](MMathList& candidate) {
        return makeWrongChoice(candidate, budget);
    };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
