/*
 * Builds one proportion question by choosing random lengths, drawing a figure from them and
 * starting again until its labels read clearly. makeQuestion hands one MAttemptBudget to
 * makeProblem and then to the wrong choices, so their retries share one limit. Within makeProblem,
 * chooseNumbers fills numbers, makeFigure turns them into figure and labels and picks the missing
 * length, and figureFailed reports back whether to try again. Parts and labels are tied together
 * by a piece index from 0 to 3, which pieces, placedParts and the markers share.
 */
#include "MProportionalPartsGenerator.h"

#include "FigureHelpers.h"
#include "IdentityPacking.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "LargestNumberForSize.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "MVector.h"
#include "PointToSegmentDistance.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MProportionalPartsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MProportionalPartsGenerator, MProportionalPartsOptions::presetClasses())

namespace {

constexpr int kLabelPoints = 9;
constexpr int kMarkColour = MFigureColours::Red; // red
// Triangles are scaled to this longest side before anything is placed, so the distances below are
// in the same units: a part offset of 50 is a fortieth of the longest side.
constexpr double kLongestSide = 2000.0;
// Part labels of the parallel figures stand this far off their side.
constexpr double kPartOffset = 50.0;
// Whole-side labels stand beyond a dimension line this much farther off the side than
// addSideLabel keeps it by itself, clear of the part labels.
constexpr double kWholeDistanceSegment = 250.0;
constexpr double kWholeDistanceLines = 300.0;
constexpr double kWholeDistanceBisector = 250.0;
// Angles below these make a figure too thin to label.
constexpr double kLeastParallelAngle = 23.0;
constexpr double kLeastBisectorAngle = 20.0;
// How much nearer its own part a label stands than any other part.
constexpr double kClearlyNearer = 20.0;
// Label ink keeps this far off every stroke: the collision test sees the nominal boxes and the
// lines, not the arrowheads the extended lines end in.
constexpr double kInkClearance = 5.0;

// The values are the argument positions of randomEnabledIndex3 in makeProblem, so reordering one
// means reordering the other.
enum DiagramKind
{
    ParallelSegment = 0,
    ParallelLines = 1,
    AngleBisector = 2
};

std::unique_ptr<MLabel> numberLabel(const MExpression& value)
{
    return std::unique_ptr<MLabel>(
        makeExpressionLabel(value, CString(), kLabelPoints, MFigureColours::Black));
}

} // namespace

// Draws a reduced ratio p:q with p < q ≤ 4p and two different multipliers a and b, then multiplies
// out. For p = 1, q = 2, a = 2, b = 3 the lengths are shortA 2, longA 4, shortB 3 and longB 6. The
// argument largest limits the ratio terms and the multipliers, not the products. out is written
// only on success.
bool MProportionalPartsGenerator::chooseNumbers(int largest, Numbers& out, MAttemptBudget& budget)
{
    // At least 6 keeps the ranges below from being empty: with n = 2 the upper end for p would be
    // 0.
    const int n = std::max(6, largest);
    int p = 1, q = 2;
    bool found = false;
    while (!found && budget.spend()) {
        p = randomInt(1, n / 2 - 1);
        q = randomInt(p + 1, n);
        // A draw of 4 and 6 becomes 2:3 and passes; 1 and 5 is drawn again because the long part
        // would be more than four times the short one.
        reduceByGcd(p, q);
        found = q <= 4 * p;
    }
    if (!found)
        return false;
    int a = 1, b = 1;
    // Equal multipliers would make the two pairs identical, and the missing length could be read
    // off the other pair.
    while (a == b) {
        if (!budget.spend())
            return false;
        a = randomInt(1, n / 2);
        b = randomInt(1, n / 2);
    }
    out.ratioShort = p;
    out.ratioLong = q;
    out.shortA = p * a;
    out.longA = q * a;
    out.shortB = p * b;
    out.longB = q * b;
    return true;
}

// Replaces the label that held the plain number, so it has to run before that label is placed. In
// numeric mode missingValue becomes the answer; in the other mode it stays 0 and the answer is
// xValue, at which the linear form takes the given value.
void MProportionalPartsGenerator::markMissingLength(int value, std::unique_ptr<MLabel>& label)
{
    if (options->complexity == 0) {
        label.reset(new MLabel("?", MPoint(0, 0), MLabel::Centred, CString()));
        missingValue = value;
        return;
    }
    label = numberLabel(
        randomLinearExpression(xVariable, xValue, value, largestNumber, percentChance(20)));
}

// Records the placed label with its piece index, by which partsReadClearly later finds the part it
// belongs to. A label on the bisected side runs along it; in the parallel figures labels of side 1
// are directed left and those of side 2 right.
void MProportionalPartsGenerator::placePartLabel(MLineSegment& side, const MLabel& label, double t,
                                                 double distance, int sideIndex, int piece)
{
    if (diagramKind == AngleBisector) {
        placedParts.push_back(
            {side.addLabel(label, true, t, distance, MLabel::ModeAlong, CString(), false), piece});
        return;
    }
    MLabel* placed = side.addLabel(label, true, t, distance, MLabel::ModeBySide, CString(), false);
    placed->setDirection(sideIndex == 1 ? MVector(-1, 0) : MVector(1, 0));
    placedParts.push_back({placed, piece});
}

// The markers of piece k stand at positions 2k and 2k + 1, the order piecesReadClearly relies on.
// The returned pointers are meant for use only until that method takes the markers out of the
// figure.
std::vector<MPointElement*> MProportionalPartsGenerator::markPieces()
{
    std::vector<MPointElement*> markers;
    for (const auto& piece : pieces) {
        for (const MPoint& end : {piece.first, piece.second}) {
            auto* marker = new MPointElement(end);
            figure->addElement(marker);
            markers.push_back(marker);
        }
    }
    return markers;
}

// Must follow the last flip or turn, since it overwrites pieces with the markers' current
// positions.
bool MProportionalPartsGenerator::piecesReadClearly(const std::vector<MPointElement*>& markers)
{
    for (int k = 0; k < 4; ++k)
        pieces[k] = {markers[2 * k]->location(), markers[2 * k + 1]->location()};
    for (MPointElement* marker : markers)
        figure->deleteElement(marker);
    return partsReadClearly();
}

// Compares the distances from the centre of each label's box to the four parts. A label 60 from
// its own part passes only if the other three are at least 80 away. A null label, or one whose
// bounds cannot be found, fails the figure.
bool MProportionalPartsGenerator::partsReadClearly() const
{
    for (const auto& part : placedParts) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!part.first || !part.first->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const double own =
            pointToSegmentDistance(centre, pieces[part.second].first, pieces[part.second].second);
        for (int k = 0; k < 4; ++k) {
            if (k != part.second && pointToSegmentDistance(centre, pieces[k].first,
                                                           pieces[k].second) < own + kClearlyNearer)
                return false;
        }
    }
    return true;
}

void MProportionalPartsGenerator::placeWholeLabel(MLineSegment& side, const MLabel& label,
                                                  double distance)
{
    side.addSideLabel(label, 0.0, 1.0, true, 0.5, distance, 0.0, MLabel::ModeAlong);
}

// Each attempt starts from four plain number labels, because the previous attempt may have turned
// one into the missing length. placedParts is emptied because its pointers refer to labels of the
// previous figure.
void MProportionalPartsGenerator::makeFigure()
{
    placedParts.clear();
    longALabel = numberLabel(MExpression(numbers.longA));
    shortALabel = numberLabel(MExpression(numbers.shortA));
    longBLabel = numberLabel(MExpression(numbers.longB));
    shortBLabel = numberLabel(MExpression(numbers.shortB));
    if (diagramKind == AngleBisector)
        makeBisectorFigure();
    else
        makeParallelFigure();
}

// Builds a triangle whose sides 1 and 2 are both cut in the ratio a : b from the apex, asks for a
// length on side 1, and for ParallelLines pulls the two sides apart into transversals. If an angle
// is too small it returns early with figureFailed set and no labels placed.
void MProportionalPartsGenerator::makeParallelFigure()
{
    const Numbers& n = numbers;
    const int sumLong = n.longA + n.longB;
    const int sumShort = n.shortA + n.shortB;
    const int d = std::abs(sumLong - sumShort);
    // Keeps the third side at least t inside both limits of the triangle inequality. With sums 10
    // and 5, d is 5 and t is 2, so the side is drawn from 7 to 13 rather than from just above 5 to
    // just below 15.
    const int t = std::max(1, (sumLong + sumShort - d) / 4);
    const int third = randomInt(d + t, std::max(d + t, sumLong + sumShort - t));
    // The constructor takes the lengths in the order side 3, side 1, side 2.
    figure.reset(new MTriangle(third, sumLong, sumShort, 0, CString()));
    figure->scaleLongestSideTo(kLongestSide);
    if (figure->hasExtremeAngle(kLeastParallelAngle, kLeastParallelAngle)) {
        figureFailed = true;
        return;
    }
    MLineSegment* side1 = figure->side(1);
    MLineSegment* side2 = figure->side(2);
    MLineSegment* side3 = figure->side(3);
    // Side 1 runs towards the apex and side 2 away from it, hence longB in one fraction and shortA
    // in the other. With longB 6 of 10 and shortA 2 of 5 the cuts are at 0.6 and 0.4, both two
    // fifths of the side from the apex, which makes the segment parallel to side 3.
    auto* parallel = new MLineSegment(side1->pointAt(double(n.longB) / sumLong),
                                      side2->pointAt(double(n.shortA) / sumShort), CString());
    figure->addElement(parallel);
    // Middles of the parts as fractions of their side: longB 6 and longA 4 give 0.3 and 0.8.
    const double longBAt = (n.longB / 2.0) / sumLong;
    const double longAAt = (n.longB + n.longA / 2.0) / sumLong;
    const double shortAAt = (n.shortA / 2.0) / sumShort;
    const double shortBAt = (n.shortA + n.shortB / 2.0) / sumShort;
    const double whole =
        diagramKind == ParallelSegment ? kWholeDistanceSegment : kWholeDistanceLines;

    // Patterns 0 and 1 label both parts of side 1; patterns 2 and 3 label its whole length and one
    // part. Side 2 shows both parts for 0 and 3, otherwise the whole and one part. Either way two
    // known lengths on side 2 fix the ratio, and one known length on side 1 then gives the missing
    // one.
    const int pattern = weightedPick4(30, 25, 20);
    if (pattern <= 1) {
        if (percentChance(50))
            markMissingLength(n.longA, longALabel);
        else
            markMissingLength(n.longB, longBLabel);
        placePartLabel(*side1, *longBLabel, longBAt, kPartOffset, 1, 0);
        placePartLabel(*side1, *longALabel, longAAt, kPartOffset, 1, 1);
    } else {
        std::unique_ptr<MLabel> wholeLabel = numberLabel(MExpression(sumLong));
        const int m = randomInt(1, 3);
        if (m == 1) {
            markMissingLength(n.longA, longALabel);
            placePartLabel(*side1, *longALabel, longAAt, kPartOffset, 1, 1);
        } else if (m == 2) {
            markMissingLength(n.longB, longBLabel);
            placePartLabel(*side1, *longBLabel, longBAt, kPartOffset, 1, 0);
        } else {
            // With the whole missing, one part has to be shown: longA 4 beside shortA 2 and shortB
            // 3 gives 4 · 5 / 2 = 10.
            markMissingLength(sumLong, wholeLabel);
            if (percentChance(50))
                placePartLabel(*side1, *longALabel, longAAt, kPartOffset, 1, 1);
            else
                placePartLabel(*side1, *longBLabel, longBAt, kPartOffset, 1, 0);
        }
        placeWholeLabel(*side1, *wholeLabel, whole);
    }
    if (pattern == 0 || pattern == 3) {
        placePartLabel(*side2, *shortALabel, shortAAt, kPartOffset, 2, 2);
        placePartLabel(*side2, *shortBLabel, shortBAt, kPartOffset, 2, 3);
    } else {
        if (percentChance(50))
            placePartLabel(*side2, *shortALabel, shortAAt, kPartOffset, 2, 2);
        else
            placePartLabel(*side2, *shortBLabel, shortBAt, kPartOffset, 2, 3);
        placeWholeLabel(*side2, *numberLabel(MExpression(sumShort)), whole);
    }

    const MVector across(1, 0);
    MLineSegment* top = nullptr;
    // Sliding side 2 sideways leaves its cut ratio unchanged. The apex opens into the top line,
    // and parallel and side 3 are lengthened by the same r to reach the moved side. The shift is
    // horizontal, so it has to come before the figure is flipped or turned.
    if (diagramKind == ParallelLines) {
        const double r = 100.0 * randomInt(4, 7);
        side2->translateBy(r, 0);
        top = new MLineSegment(side1->endPoint(), side2->startPoint(), CString());
        figure->addElement(top);
        parallel->setEndPoint(parallel->endPoint() + MVector(r, 0));
        side3->setStartPoint(side3->startPoint() + MVector(r, 0));
    }
    // The four parts between the lines that cut the two sides, before the lines are extended;
    // marked so that they turn with the figure.
    pieces[0] = {side1->startPoint(), parallel->startPoint()};
    pieces[1] = {parallel->startPoint(), side1->endPoint()};
    pieces[2] = {side2->startPoint(), parallel->endPoint()};
    pieces[3] = {parallel->endPoint(), side2->endPoint()};
    const std::vector<MPointElement*> markers = markPieces();
    if (diagramKind == ParallelLines) {
        for (MLineSegment* line : {top, parallel, side3})
            line->addMarks(1, 0.5, 1.0, across, kMarkColour);
        side1->extendStart(375);
        side1->extendEnd(300);
        side2->extendStart(300);
        side2->extendEnd(375);
        for (MLineSegment* line : {side3, parallel, top}) {
            line->extendStart(300);
            line->extendEnd(300);
        }
        // Arrows come after the extensions so that they sit at the final line ends.
        for (MLineSegment* line : {side1, side2, side3, parallel, top})
            line->addArrows(1.0, false);
    } else {
        parallel->addMarks(1, 0.6, 1.0, across, kMarkColour);
        side3->addMarks(1, 0.4, 1.0, across, kMarkColour);
    }
    if (percentChance(40))
        figure->flipHorizontally();
    figure->alignRandomSide(30);
    figureFailed = !piecesReadClearly(markers);
}

// Relies on the angle bisector theorem: the bisector from vertex 1 divides side 2 in the ratio of
// sides 1 and 3, longB : shortB, which equals longA : shortA because both are q : p. The foot
// therefore falls where the numbers say without being computed from them.
void MProportionalPartsGenerator::makeBisectorFigure()
{
    const Numbers& n = numbers;
    const int divided = n.shortA + n.longA;
    // Not every draw closes into a triangle. The sides are qb, (p + q)a and pb, so a must be
    // smaller than b: p = 1, q = 2, a = 3, b = 1 gives 2, 9 and 1, and the caller draws again.
    if (!isTriangle(n.longB, divided, n.shortB)) {
        figure.reset(new MTriangle(1, 1, 1, 0, CString()));
        figureFailed = true;
        return;
    }
    figure.reset(new MTriangle(n.shortB, n.longB, divided, 0, CString()));
    figure->scaleLongestSideTo(kLongestSide);
    if (figure->hasExtremeAngle(kLeastBisectorAngle, kLeastBisectorAngle)) {
        figureFailed = true;
        return;
    }
    MLineSegment* bisector = figure->addAngleBisector(1);
    if (!bisector) {
        figureFailed = true;
        return;
    }
    const MPoint v1 = figure->vertex(1);
    const MPoint foot = bisector->endPoint();
    figure->addAngleArcs(1, figure->vertex(3), v1, foot, 0, 0, 1.1, CString(), kMarkColour);
    figure->addAngleArcs(1, figure->vertex(2), v1, foot, 0, 0, 0.9, CString(), kMarkColour);

    // k places the missing length: 0 on side 1, 2 on side 3, 1 on the bisected side, where j then
    // picks the long part, the short part or the whole. j stays -1 when side 2 carries only known
    // numbers.
    const int k = weightedPick3(20, 60);
    if (k == 0)
        markMissingLength(n.longB, longBLabel);
    else if (k == 2)
        markMissingLength(n.shortB, shortBLabel);
    placedParts.push_back(
        {figure->side(1)->addLabel(*longBLabel, true, 0.5, 0, MLabel::ModeAlong, CString(), false),
         0});
    placedParts.push_back(
        {figure->side(3)->addLabel(*shortBLabel, true, 0.5, 0, MLabel::ModeAlong, CString(), false),
         3});

    std::unique_ptr<MLabel> wholeLabel = numberLabel(MExpression(divided));
    const double longAAt = (n.longA / 2.0) / divided;
    const double shortAAt = (n.longA + n.shortA / 2.0) / divided;
    int j = -1;
    if (k == 1) {
        j = weightedPick3(35, 35);
        if (j == 0)
            markMissingLength(n.longA, longALabel);
        else if (j == 1)
            markMissingLength(n.shortA, shortALabel);
        else
            markMissingLength(divided, wholeLabel);
    }
    MLineSegment* side2 = figure->side(2);
    // A missing whole has to be visible, so j of 2 forces this form. In the other form both parts
    // are labelled, so a missing part shows there too.
    if (j == 2 || percentChance(50)) {
        // The whole side and one part: the missing part itself, or either one.
        const bool longPart = j == 0 || (j != 1 && percentChance(50));
        if (longPart)
            placePartLabel(*side2, *longALabel, longAAt, 0, 2, 1);
        else
            placePartLabel(*side2, *shortALabel, shortAAt, 0, 2, 2);
        placeWholeLabel(*side2, *wholeLabel, kWholeDistanceBisector);
    } else {
        placePartLabel(*side2, *longALabel, longAAt, 0, 2, 1);
        placePartLabel(*side2, *shortALabel, shortAAt, 0, 2, 2);
    }
    // Same numbering as in the parallel figures, here walking round the triangle from vertex 1.
    pieces[0] = {v1, figure->vertex(2)};
    pieces[1] = {figure->vertex(2), foot};
    pieces[2] = {foot, figure->vertex(3)};
    pieces[3] = {figure->vertex(3), v1};
    const std::vector<MPointElement*> markers = markPieces();
    figure->alignRandomSide(30);
    figureFailed = !piecesReadClearly(markers);
}

// The diagram kind and the value of x are chosen once; numbers and figure are then redrawn
// together until a figure passes. Both this loop and chooseNumbers inside it spend the budget, so
// false can come from either. On success the drawing is in statement and the figure member is
// empty again.
bool MProportionalPartsGenerator::makeProblem(MAttemptBudget& budget)
{
    const MProportionalPartsOptions& o = *options;
    figure.reset();
    numbers = Numbers();
    figureFailed = false;
    missingValue = 0;
    xVariable = MExpression("x");
    xValue = randomInt(largestNumber / 3, largestNumber);
    diagramKind = randomEnabledIndex3(o.useParallelSegment != 0, o.useParallelLines != 0,
                                      o.useAngleBisector != 0);
    bool drawn = false;
    while (!drawn && budget.spend()) {
        figure.reset();
        figureFailed = false;
        missingValue = 0;
        if (!chooseNumbers(largestNumber, numbers, budget))
            return false;
        makeFigure();
        // The order matters: a figure abandoned half way is rejected before its crossings and
        // labels are tested, and the null check comes before the calls that use the figure.
        drawn = !figureFailed && figure && !figure->crosses(0, false) &&
                labelsClearOfInk(*figure, kInkClearance);
    }
    if (!drawn)
        return false;

    for (qint32& value : identityValues)
        value = 0;
    identityValues[0] = packIdentity({{1, numbers.shortB},
                                      {100, numbers.longB},
                                      {10000, numbers.shortA},
                                      {1000000, numbers.longA}});
    identityValues[1] = o.complexity == 1 ? xValue : missingValue;
    statement = MMathList(MMathObject(static_cast<const MShape&>(*figure)));
    figure.reset();
    answer = MMathList(MMathObject(MExpression(o.complexity == 1 ? xValue : missingValue)));
    return true;
}

// Numeric wrong answers come from a second set of lengths drawn by the same rules, so they are of
// a similar size to the right one; in x mode they come from the range xValue was drawn from. On
// false, candidate is left untouched.
bool MProportionalPartsGenerator::makeRandomWrongAnswer(MMathList& candidate,
                                                        MAttemptBudget& budget) const
{
    const int n = largestNumber;
    int value = 0;
    if (options->complexity == 1) {
        value = randomInt(n / 3, n);
    } else {
        Numbers other;
        if (!chooseNumbers(n, other, budget))
            return false;
        // The whole is the bisected side in the bisector figure and side 1 in the others, matching
        // the wholes that can be asked for.
        if (percentChance(18))
            value = diagramKind == AngleBisector ? other.shortA + other.longA
                                                 : other.longB + other.longA;
        else
            value = percentChance(50) ? other.longA : other.longB;
    }
    candidate = MMathList(MMathObject(MExpression(value)));
    return true;
}

void MProportionalPartsGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const bool solve = options->complexity == 1;
    const CString directions(solve ? "Solve for [x]." : "Find the missing length indicated.");
    setTopicDirections(directions);
    setDescription(solve ? "Proportional Parts: Solve for x"
                         : "Proportional Parts: Find missing length");
    question.setPrompt(promptFromDirections(directions).text());
}

// Returns null without options, or when the budget runs out in the problem or in the wrong
// choices. makeProblem has to succeed before startTopicQuestion, which takes the identity values
// it fills, and the choices come after the answer has been set.
MQuestion* MProportionalPartsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MProportionalPartsOptions& o = *options;
    largestNumber = largestNumberForSize(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    const auto wrongAnswer = [this, &budget](MMathList& candidate) {
        return makeRandomWrongAnswer(candidate, budget);
    };
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
