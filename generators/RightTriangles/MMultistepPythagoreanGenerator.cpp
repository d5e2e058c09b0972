#include "MMultistepPythagoreanGenerator.h"

#include "Angles.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "PointToSegmentDistance.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TenthsValueList.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MMultistepPythagoreanGenerator, "CObject", 1)

namespace {

using V = MMultistepPythagoreanValues;

constexpr int kRightTriangle = 0;
constexpr int kTwoStepsHarder = 1;
constexpr int kThreeSteps = 2;

// The figure: the base is drawn this long, then the whole shrunk into the page's box.
constexpr double kBaseLength = 2000.0;
constexpr double kLargestArea = 2800000.0;
constexpr double kLargestHeight = 2000.0;
constexpr double kLargestWidth = 2000.0;
constexpr int kLabelPoints = 10;
constexpr int kDashed = 1;
// The height's label stands this far along the altitude from the apex.
constexpr double kHeightLabelAt = 0.55;
// How much nearer its own piece of the figure a label stands than any other.
constexpr double kClearlyNearer = 25.0;

// Drawn angles at the base lie in 20..70 degrees, at least this far from each other and from a
// right angle at the apex, so the figure never looks isosceles or right by accident.
constexpr int kLeastAngle = 20;
constexpr int kGreatestAngle = 70;
constexpr int kAngleSpacing = 5;

// Wrong answers: near the area on the tenths' grid, at least 0.4 away from it.
constexpr double kWrongGap = 0.4;
constexpr double kWrongStep = 0.1;
constexpr double kWrongSpread = 0.4;
constexpr double kWrongUpper = 1000000.0;
constexpr int kWrongCandidates = 4;

const char kDirections[] =
    "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the "
    "rounded values to calculate the next value.  Round your final answer to the nearest tenth.";

// Rounded to the tenth as the double nearest the decimal, so that the label shows exactly the
// number the next step works with.
double tenths(double value)
{
    return roundedToTenth(value);
}

double sinDegrees(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

double cosDegrees(double degrees)
{
    return std::cos(degreesToRadians(degrees));
}

double tanDegrees(double degrees)
{
    return std::tan(degreesToRadians(degrees));
}

} // namespace

bool MMultistepPythagoreanGenerator::drawAngles(MAttemptBudget& budget)
{
    while (budget.spend()) {
        angle1 = roundNumberRandomly(randomInt(kLeastAngle, kGreatestAngle), 50);
        angle2 = roundNumberRandomly(randomInt(kLeastAngle, kGreatestAngle), 50);
        if (std::abs(angle1 + angle2 - 90) > kAngleSpacing &&
            std::abs(angle1 - angle2) > kAngleSpacing)
            return true;
    }
    return false;
}

void MMultistepPythagoreanGenerator::mirror()
{
    std::swap(baseNear1, baseNear3);
    std::swap(side1, side2);
    std::swap(baseNear1Label, baseNear3Label);
    std::swap(side1Label, side2Label);
    std::swap(angle1, angle2);
}

void MMultistepPythagoreanGenerator::pool(double value)
{
    addDeferredChoice(tenthsValueList(value));
}

// Kind 0: a leg and the hypotenuse given; the other leg, then the area.
bool MMultistepPythagoreanGenerator::chooseRightTriangle(MAttemptBudget& budget)
{
    angle1 = 90;
    bool drawn = false;
    while (!drawn && budget.spend()) {
        side1 = randomInt(5, largestNumber);
        side2 = randomInt(5, largestNumber);
        orderPair(side1, side2);
        // Equal draws give 90 degrees and are drawn again.
        angle2 = roundToInt(radiansToDegrees(std::asin(side1 / side2)));
        drawn = angle2 >= kLeastAngle && angle2 <= kGreatestAngle;
    }
    if (!drawn)
        return false;
    side1Label = {true, side1};
    side2Label = {true, side2};
    labelWholeBase = true;
    drawAltitude = false;
    baseNear3 = tenths(std::sqrt(side2 * side2 - side1 * side1));
    if (percentChance(50)) {
        // The given leg lies on the base.
        std::swap(side1, baseNear3);
        std::swap(side1Label, baseNear3Label);
        angle2 = 90 - angle2;
    }
    area = tenths(baseNear3 * side1 / 2);
    // Taking the hypotenuse for a leg, and the product of the two given sides.
    pool(side1 / 2 * tenths(std::sqrt(side2 * side2 + side1 * side1)));
    pool(side1 * side2 / 2);
    return true;
}

// Kind 1: an isosceles triangle with its whole base or half of it given, or a triangle split by
// its altitude with the height given.
bool MMultistepPythagoreanGenerator::chooseTwoStepsHarder(MAttemptBudget& budget)
{
    if (percentChance(60)) {
        // The apex stays clear of a right angle, as in the other kinds: a drawn right angle
        // would invite legs times legs over 2 from sides that are not quite legs.
        angle1 = randomInt(kLeastAngle, kGreatestAngle);
        while (std::abs(2 * angle1 - 90) <= kAngleSpacing) {
            if (!budget.spend())
                return false;
            angle1 = randomInt(kLeastAngle, kGreatestAngle);
        }
        angle2 = angle1;
        side1 = side2 = randomInt(5, largestNumber);
        side1Label = {true, side1};
        side2Label = {true, side2};
        if (percentChance(50)) {
            labelWholeBase = true;
            drawAltitude = false;
            baseNear3 = tenths(roundToMultiple(2 * side1 * cosDegrees(angle1), 0.4));
            baseNear3Label = {true, baseNear3};
            height = tenths(std::sqrt(side1 * side1 - baseNear3 * baseNear3 / 4));
            // Half the base times the height, doubled, must come to the same tenths.
            if (!almostEqual(tenths(height * baseNear3 / 2), 2 * tenths(baseNear3 * height / 4), 4))
                return false;
            area = baseNear3 * height / 2;
            pool(tenths(std::sqrt(baseNear3 * baseNear3 / 4 + side1 * side1)) * baseNear3 / 2);
            pool(2 * area);
        } else {
            baseNear3 = tenths(roundToMultiple(side1 * cosDegrees(angle1), 0.2));
            baseNear3Label = {true, baseNear3};
            if (almostEqual(baseNear3, side2, 4))
                return false;
            height = tenths(std::sqrt(side1 * side1 - baseNear3 * baseNear3));
            area = height * baseNear3;
            if (percentChance(50))
                std::swap(baseNear1Label, baseNear3Label);
            pool(baseNear3 * tenths(std::sqrt(baseNear3 * baseNear3 + side2 * side2)));
            pool(2 * area);
        }
    } else {
        side2 = randomInt(5, largestNumber);
        height = roundToInt(sinDegrees(angle2) * side2);
        if (almostEqual(side2, height, 4))
            return false;
        baseNear1 = roundToInt(height / tanDegrees(angle1));
        baseNear1Label = {true, baseNear1};
        side2Label = {true, side2};
        heightLabel = {true, height};
        baseNear3 = tenths(std::sqrt(side2 * side2 - height * height));
        if (percentChance(50))
            mirror();
        area = (baseNear3 + baseNear1) * height / 2;
    }
    area = tenths(area);
    return true;
}

// Kind 2: the height from the two slanted sides, or the height from one half and then the other
// half of the base from it.
bool MMultistepPythagoreanGenerator::chooseThreeSteps()
{
    labelWholeBase = false;
    drawAltitude = true;
    if (percentChance(50)) {
        side2 = randomInt(5, largestNumber);
        height = roundToInt(sinDegrees(angle2) * side2);
        side1 = roundToInt(height / sinDegrees(angle1));
        if (almostEqual(side1, height, 4) || almostEqual(side2, height, 4))
            return false;
        side2Label = {true, side2};
        heightLabel = {true, height};
        side1Label = {true, side1};
        baseNear1 = tenths(std::sqrt(side1 * side1 - height * height));
        baseNear3 = tenths(std::sqrt(side2 * side2 - height * height));
    } else {
        baseNear1 = randomInt(5, largestNumber);
        side1 = roundToInt(baseNear1 / cosDegrees(angle1));
        if (almostEqual(baseNear1, side1, 4))
            return false;
        height = tenths(std::sqrt(side1 * side1 - baseNear1 * baseNear1));
        side2 = roundToInt(height / sinDegrees(angle2));
        // Rounding may leave the second slanted side no longer than the height (no second right
        // triangle), or equal to the first (the labels would then call the triangle isosceles,
        // and a reader could take the two halves of the base as equal).
        if (!(side2 > height) || almostEqual(side1, side2, 4))
            return false;
        baseNear3 = tenths(std::sqrt(side2 * side2 - height * height));
        baseNear1Label = {true, baseNear1};
        side1Label = {true, side1};
        side2Label = {true, side2};
        if (percentChance(50))
            mirror();
    }
    area = tenths((baseNear3 + baseNear1) * height / 2);
    return true;
}

bool MMultistepPythagoreanGenerator::chooseLengths(MAttemptBudget& budget)
{
    baseNear1Label = side1Label = side2Label = baseNear3Label = heightLabel = LengthLabel();
    baseNear1 = side1 = side2 = baseNear3 = height = area = 0;
    labelWholeBase = false;
    drawAltitude = true;
    bool made = false;
    if (problemKind == kRightTriangle)
        made = chooseRightTriangle(budget);
    else if (problemKind == kTwoStepsHarder)
        made = chooseTwoStepsHarder(budget);
    else
        made = chooseThreeSteps();
    // A square root of a negative number leaves the area not a number, which fails here.
    return made && area > 0 && std::isfinite(area);
}

bool MMultistepPythagoreanGenerator::Figure::readsClearly() const
{
    for (const auto& placed : labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!placed.first->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const Piece& own = pieces[size_t(placed.second)];
        const double distance = pointToSegmentDistance(centre, own.from, own.to);
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (int(k) != placed.second && pieces[k].drawn &&
                pointToSegmentDistance(centre, pieces[k].from, pieces[k].to) <
                    distance + kClearlyNearer)
                return false;
        }
    }
    return true;
}

MMultistepPythagoreanGenerator::Figure MMultistepPythagoreanGenerator::makeFigure() const
{
    // Side 3 runs from vertex 3 to vertex 1 along the x axis, angle1 at vertex 1, angle2 at
    // vertex 3; the constructor takes the apex angle at vertex 2.
    Figure figure;
    figure.triangle = std::make_unique<MTriangle>(kBaseLength, double(angle1),
                                                  double(180 - angle1 - angle2), 0.0, CString());
    MTriangle& triangle = *figure.triangle;
    triangle.shrinkToFit(kLargestArea, kLargestHeight, kLargestWidth);
    if (angle1 == 90)
        triangle.addRightAngleMark(1, 1.0, MFigureColours::Red);
    const MPoint v1 = triangle.vertex(1), v2 = triangle.vertex(2), v3 = triangle.vertex(3);
    enum
    {
        Side1Piece,
        Side2Piece,
        BaseNear1Piece,
        BaseNear3Piece,
        HeightPiece
    };
    // Without the altitude the part by vertex 3 runs to vertex 1: the whole base.
    MPoint foot = v1;
    const auto label = [](const LengthLabel& shown) {
        return std::unique_ptr<MLabel>(
            makeNumberLabel(shown.value, CString(), kLabelPoints, MFigureColours::Black));
    };
    const auto placed = [&figure](const MLabel* label, int piece) {
        if (label)
            figure.labels.push_back({label, piece});
    };
    MLineSegment* altitudeSegment = nullptr;
    if (drawAltitude) {
        if (MShape* altitude = triangle.addAltitudeFromVertex2(1)) {
            MElementStyle style;
            style.setColor(MFigureColours::Blue);
            style.setLineStyle(kDashed);
            altitude->setStyle(style);
            altitude->propagateStyle();
            altitudeSegment = dynamic_cast<MLineSegment*>(altitude);
            if (altitudeSegment)
                foot = altitudeSegment->endPoint();
        }
    }
    const bool split = altitudeSegment != nullptr;
    figure.pieces = {
        {v1, v2, true}, {v2, v3, true}, {v1, foot, split}, {foot, v3, true}, {v2, foot, split}};
    // The height's label leans toward the longer part of the base.
    if (heightLabel.shown && altitudeSegment)
        placed(altitudeSegment->addLabel(*label(heightLabel), baseNear1 < baseNear3, kHeightLabelAt,
                                         0.0, MLabel::ModeAlong, CString(), false),
               HeightPiece);
    // Where the foot of the altitude lies on the base: 0 at vertex 3, 1 at vertex 1.
    const double p = triangle.altitudeFootPosition(2);
    MLineSegment* base = triangle.side(3);
    if (baseNear1Label.shown)
        placed(base->addLabel(*label(baseNear1Label), true, (p + 1) / 2, 0.0, MLabel::ModeAlong,
                              CString(), false),
               BaseNear1Piece);
    if (side1Label.shown)
        placed(triangle.labelSide(1, *label(side1Label), 0.0, MLabel::ModeAlong, false),
               Side1Piece);
    if (side2Label.shown)
        placed(triangle.labelSide(2, *label(side2Label), 0.0, MLabel::ModeAlong, false),
               Side2Piece);
    if (baseNear3Label.shown) {
        placed(base->addLabel(*label(baseNear3Label), true, labelWholeBase ? 0.5 : p / 2, 0.0,
                              MLabel::ModeAlong, CString(), false),
               BaseNear3Piece);
    }
    return figure;
}

bool MMultistepPythagoreanGenerator::makeProblem(MAttemptBudget& budget)
{
    const MMultistepPythagoreanOptions& o = *options;
    problemKind = o.complexity == V::AnyOfTheAbove ? randomInt(0, 2) : int(o.complexity);
    // The pool is emptied once per question: choices pooled by an attempt thrown away below
    // stay, and are dealt before those of the triangle shown.
    while (budget.spend()) {
        if (!drawAngles(budget))
            return false;
        const bool ok = chooseLengths(budget);
        if (!ok)
            continue;
        const Figure figure = makeFigure();
        if (figure.triangle->crosses(0, false) || !figure.readsClearly())
            continue;
        statement = MMathList(MMathObject(static_cast<const MShape&>(*figure.triangle)));
        answer = tenthsValueList(area);
        identityValues[0] = angle1 + angle2;
        identityValues[1] = roundToInt(100 * baseNear1);
        identityValues[2] = roundToInt(100 * side1);
        identityValues[3] = roundToInt(100 * side2);
        identityValues[4] = roundToInt(100 * baseNear3);
        identityValues[5] = problemKind;
        return true;
    }
    return false;
}

void MMultistepPythagoreanGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    static const char* const descriptions[] = {
        "Two-step Pythagorean Theorem", "Two-step (harder) Pythagorean Theorem",
        "Three-step Pythagorean Theorem", "Multi-step Pythagorean Theorem"};
    setTopicDirections(kDirections);
    setDescription(descriptions[qBound(0, int(options->complexity), 3)]);
    question.setPrompt(promptFromDirections(CString(kDirections)).text());
}

bool MMultistepPythagoreanGenerator::makeRandomWrongAnswer(MMathList& candidate) const
{
    candidate = tenthsValueList(randomSpacedValueNear(area, kWrongGap, kWrongStep, kWrongSpread,
                                                      0.0, kWrongUpper, 0.0, kWrongCandidates));
    return true;
}

MQuestion* MMultistepPythagoreanGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    largestNumber = multistepPythagoreanLargestNumber(options->numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongAnswer = [this](MMathList& candidate) {
        return makeRandomWrongAnswer(candidate);
    };
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
