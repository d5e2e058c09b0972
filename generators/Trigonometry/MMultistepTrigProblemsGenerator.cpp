/*
 * Makes a problem on an oblique triangle in which each step uses the rounded result of the step
 * before. makeQuestion has makeMultistepProblem draw two base angles and a length,
 * solveMultistepProblem works out the answer and fills the label templates, and
 * makeMultistepFigure draws the triangle from those same members. A draw whose roundings disagree
 * or whose labels would mislead is thrown away and made again. One attempt budget covers these
 * redraws and the wrong choices, so a run of bad luck ends in a null question instead of an
 * endless loop.
 */
#include "MMultistepTrigProblemsGenerator.h"

#include "IdentityPacking.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TenthsValueList.h"
#include "TopicQuestions.h"

#include <cmath>
#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MMultistepTrigProblemsGenerator, "CObject", 1)

namespace {

using V = MMultistepTrigProblemsValues;

constexpr double kDegrees = M_PI / 180;
constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr int kLabelPoints = 10;
constexpr int kDash = 1;
// The figure is drawn at this size whatever length the problem gives, so only the angles shape it
// and the labels are not to scale with it.
constexpr double kBaseLength = 2400;
constexpr double kAngleDistance = 80;
// The apex may not be near a right angle, nor the base angles near each other.
constexpr int kAngleGap = 5;

// Rounds to one decimal, as the directions ask the student to do: 14.004 becomes 14.0.
// Intermediate lengths must pass through here before they are used again, or the answer drifts
// from the one worked by hand.
double tenth(double value)
{
    return roundToFraction(value, 10);
}

double tangent(int degrees)
{
    return std::tan(degrees * kDegrees);
}

double sine(int degrees)
{
    return std::sin(degrees * kDegrees);
}

MLabel numberLabel(double value)
{
    // The maker hands over a heap label; the unique_ptr frees it once its value has been copied
    // out.
    std::unique_ptr<MLabel> made(
        makeNumberLabel(value, CString(), kLabelPoints, MFigureColours::Black));
    return *made;
}

MLabel angleLabel(int degrees)
{
    CString text;
    text.format("%i%s", degrees, kDegreeSign);
    return MLabel(text, MPoint(0, 0), MLabel::Centred);
}

} // namespace

MMultistepTrigProblemsGenerator::MMultistepTrigProblemsGenerator() = default;

// Defined here, where MTriangle is a complete type, because the header only declares it and the
// unique_ptr member needs the full type to delete it.
MMultistepTrigProblemsGenerator::~MMultistepTrigProblemsGenerator() = default;

const char* MMultistepTrigProblemsGenerator::directionsFor(int questionKind)
{
    return questionKind == V::SideInTwoSteps
               ? "Find the length of the side labeled [x].  Round intermediate values to the "
                 "nearest tenth.  Use the rounded values to calculate the next value.  Round "
                 "your final answer to the nearest tenth."
               : "Find the area of each triangle.  Round intermediate values to the nearest "
                 "tenth.  Use the rounded values to calculate the next value.  Round your final "
                 "answer to the nearest tenth.";
}

const char* MMultistepTrigProblemsGenerator::descriptionFor(int questionKind)
{
    switch (questionKind) {
    case V::SideInTwoSteps:
        return "Two-step Trig Problems, Find Missing Side";
    case V::AreaInThreeSteps:
        return "Three-Step Trig Problems, Find Area of Triangle";
    default:
        return "Four-Step Trig Problems, Find Area of Triangle";
    }
}

void MMultistepTrigProblemsGenerator::setLength(Place place, double value)
{
    templates[place] = numberLabel(value);
}

void MMultistepTrigProblemsGenerator::setUnknown(Place place)
{
    std::unique_ptr<MLabel> made(
        makeExpressionLabel(MExpression("x"), CString(), kLabelPoints, MFigureColours::Black));
    templates[place] = *made;
}

// Fills the templates, the working lengths, answerValue and caseCode from given and the two
// angles. It may swap the angles, so the figure has to be made after it.
bool MMultistepTrigProblemsGenerator::solveMultistepProblem()
{
    // The templates outlive a single attempt; without clearing them, a label from a rejected draw
    // would appear in the next figure.
    for (MLabel& label : templates)
        label = MLabel(MPoint(0, 0), MLabel::Centred);
    const MMultistepTrigProblemsOptions& o = *options;
    const double g = given;
    switch (qBound(0, int(o.questionKind), 2)) {
    case V::SideInTwoSteps:
        if (o.drawAltitude && percentChance(50)) {
            nearPart = g;
            setLength(NearPart, g);
            height = g * tangent(angleA);
            // The units digit of caseCode tells which length is given, the tens digit added below
            // which one is asked for: 21 is the near part given and the far part wanted.
            caseCode = 1;
        } else {
            setLength(Side1, g);
            height = g * sine(angleA);
            caseCode = 2;
        }
        // Rounded before the second step. With 20 as the near part and angles 35 and 65, the
        // height is 14.004, taken as 14.0; side 2 is then 14.0 / sin 65 = 15.4, or the far part
        // 14.0 / tan 65 = 6.5.
        height = tenth(height);
        if (!o.drawAltitude || percentChance(50)) {
            setUnknown(Side2);
            answerValue = tenth(height / sine(angleB));
            caseCode += 10;
        } else {
            setUnknown(FarPart);
            answerValue = tenth(height / tangent(angleB));
            caseCode += 20;
        }
        return true;
    // Given 20 with angles 35 and 65, the height is 14.0, the far part 6.5 and the area 26.5 *
    // 14.0 / 2 = 185.5.
    case V::AreaInThreeSteps:
        nearPart = g;
        setLength(NearPart, g);
        height = tenth(g * tangent(angleA));
        farPart = tenth(height / tangent(angleB));
        // Mirrors the triangle half of the time so that the given part is not tied to one side.
        // Lengths, labels and angles must swap together; the height and the area stay the same.
        if (percentChance(50)) {
            std::swap(nearPart, farPart);
            std::swap(templates[NearPart], templates[FarPart]);
            std::swap(angleA, angleB);
        }
        answerValue = tenth((nearPart + farPart) * height / 2);
        caseCode = 1;
        return true;
    default: {
        setLength(Side1, g);
        height = tenth(g * sine(angleA));
        farPart = tenth(height / tangent(angleB));
        const double byCosine = tenth(g * std::cos(angleA * kDegrees));
        const double byTangent = tenth(height / tangent(angleA));
        const double byRoot = tenth(std::sqrt(g * g - height * height));
        // A student may reach the near part by cosine, tangent or Pythagoras, and all three must
        // round alike. Side 20 at 30 degrees gives 17.3 each way and is kept; side 10 at 25
        // degrees has height 4.2 and gives 9.1 by cosine but 9.0 by tangent, so it is refused.
        if (byCosine != byTangent || byTangent != byRoot)
            return false;
        nearPart = byRoot;
        answerValue = tenth((nearPart + farPart) * height / 2);
        caseCode = 1;
        return true;
    }
    }
}

void MMultistepTrigProblemsGenerator::makeMultistepFigure()
{
    const MMultistepTrigProblemsOptions& o = *options;
    // The third argument is the apex angle, what the base angles leave of 180: 80 for 35 and 65.
    figure = std::make_unique<MTriangle>(kBaseLength, double(angleA), double(180 - angleA - angleB),
                                         0.0, CString());
    if (o.drawAltitude) {
        if (MShape* altitude = figure->addAltitudeFromVertex2(1)) {
            altitude->style().setColor(MFigureColours::Blue, 255);
            altitude->style().setLineStyle(kDash);
            altitude->propagateStyle();
        }
    }
    // Side 3 runs from vertex 3 (t = 0) to vertex 1 (t = 1).
    const double t = figure->altitudeFootPosition(2);
    MLineSegment* base = figure->side3();
    const MPoint foot = base->pointAt(t);
    // Only places filled by solveMultistepProblem get a label. The near part lies between the foot
    // and vertex 1, so its middle is (t + 1) / 2, and the far part's is t / 2: a foot at 0.4 puts
    // them at 0.7 and 0.2.
    if (templates[NearPart].content().count() > 0)
        base->addLabel(templates[NearPart], true, (t + 1) / 2, 0.0, MLabel::ModeAlong, CString(),
                       false);
    if (templates[Side1].content().count() > 0)
        figure->labelSide(1, templates[Side1], 0.0, MLabel::ModeAlong, false);
    if (templates[Side2].content().count() > 0)
        figure->labelSide(2, templates[Side2], 0.0, MLabel::ModeAlong, false);
    if (templates[FarPart].content().count() > 0)
        base->addLabel(templates[FarPart], true, t / 2, 0.0, MLabel::ModeAlong, CString(), false);

    const MPoint v1 = figure->vertex1(), v2 = figure->vertex2(), v3 = figure->vertex3();
    const int apex = 180 - angleA - angleB;
    angleLabelsAt[0] = angleLabelsAt[1] = {nullptr, MPoint()};
    // Angle A is shown directly or has to be deduced. For 35 and 65, the altitude lets 55 stand
    // beside it at the apex; without the altitude the whole apex, 80, may be given instead.
    if (o.drawAltitude && percentChance(50))
        angleLabelsAt[0] = {figure->addAngleLabelAt(angleLabel(90 - angleA), v1, v2, foot,
                                                    kAngleDistance, MLabel::ModeInAngle, CString(),
                                                    0, 1),
                            v2};
    else if (!o.drawAltitude && percentChance(50))
        angleLabelsAt[0] = {
            figure->labelAngle2(angleLabel(apex), 0, kAngleDistance, MLabel::ModeInAngle, false),
            v2};
    else
        angleLabelsAt[0] = {
            figure->labelAngle1(angleLabel(angleA), 0, kAngleDistance, MLabel::ModeInAngle, false),
            v1};
    // Without the altitude, B is written at its own corner, so A can still be found when the first
    // label gave the apex: 180 - 80 - 65 = 35.
    if (o.drawAltitude && percentChance(50))
        angleLabelsAt[1] = {figure->addAngleLabelAt(angleLabel(90 - angleB), v3, v2, foot,
                                                    kAngleDistance, MLabel::ModeInAngle, CString(),
                                                    0, 1),
                            v2};
    else
        angleLabelsAt[1] = {
            figure->labelAngle3(angleLabel(angleB), 0, kAngleDistance, MLabel::ModeInAngle, false),
            v3};
}

// Measures from the middle of each label's bounding box to the three corners. A label that is
// missing or has no bounds counts as a failure; a tie between corners passes.
bool MMultistepTrigProblemsGenerator::angleLabelsReadAtTheirCorners() const
{
    const MPoint corners[3] = {figure->vertex1(), figure->vertex2(), figure->vertex3()};
    for (const auto& [label, corner] : angleLabelsAt) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const double own = std::hypot(centre.x - corner.x, centre.y - corner.y);
        for (const MPoint& other : corners) {
            if (std::hypot(centre.x - other.x, centre.y - other.y) < own)
                return false;
        }
    }
    return true;
}

bool MMultistepTrigProblemsGenerator::makeMultistepProblem(MMathList& statement, MMathList& answer,
                                                           qint32 ids[6], MAttemptBudget& budget)
{
    for (;;) {
        if (!budget.spend())
            return false;
        figure.reset();
        // Sums from 85 to 95 and differences up to 5 are drawn again: 40 and 52 fail on the sum,
        // 30 and 35 on the difference. Each try spends budget, so this inner loop ends too.
        do {
            if (!budget.spend())
                return false;
            angleA = roundNumberRandomly(randomInt(20, 70), 50);
            angleB = roundNumberRandomly(randomInt(20, 70), 50);
        } while (std::abs(angleA + angleB - 90) <= kAngleGap ||
                 std::abs(angleA - angleB) <= kAngleGap);
        given = randomInt(5, 50);
        nearPart = farPart = height = answerValue = 0;
        // A refusal starts over with new angles and a new length, not just a new length.
        if (!solveMultistepProblem())
            continue;
        makeMultistepFigure();
        // A narrow angle pushes its measure away from its corner, where a reader takes it for
        // the angle of another corner: drawn again.
        if (!figure->crosses(0, false) && angleLabelsReadAtTheirCorners())
            break;
    }
    statement = MMathList(MMathObject(static_cast<const MShape&>(*figure)));
    // The pointers in angleLabelsAt came from this figure and must not be read from here on; the
    // next makeMultistepFigure sets them anew.
    figure.reset();
    answer = tenthsValueList(answerValue);
    const MMultistepTrigProblemsOptions& o = *options;
    ids[0] = angleA + angleB;
    ids[1] = roundToInt(10 * given);
    ids[2] = o.questionKind;
    ids[3] = o.drawAltitude;
    ids[4] = caseCode;
    ids[5] = 0;
    return true;
}

// Returns null without options, or when the budget runs out while the problem or its wrong choices
// are being made.
MQuestion* MMultistepTrigProblemsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMultistepTrigProblemsOptions& o = *options;
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!makeMultistepProblem(statement, answer, ids, budget))
        return nullptr;
    const int type = qBound(0, int(o.questionKind), 2);
    // Set before the prompt is built, since the prompt is made from topicDirections().
    setTopicDirections(directionsFor(type));
    setDescription(descriptionFor(type));
    const CString prompt = promptFromDirections(topicDirections());
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt.text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    const double right = answerValue;
    // Wrong choices are drawn around the final answer alone, not from mistaken working, and take
    // the same tenths format so that their form does not give them away.
    const auto wrong = [right](MMathList& candidate) {
        candidate = tenthsValueList(randomSpacedValueNear(right, 0.2, 0.1, 0.4, 0, 1000000, 0, 4));
        return true;
    };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}
