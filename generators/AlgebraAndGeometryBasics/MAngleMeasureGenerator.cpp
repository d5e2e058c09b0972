/*
 * Makes one protractor question per call. makeQuestion has buildAngleFigure draw a measure into
 * currentAngle and derive statement, answer and two figures from it, and then fills the choices
 * with wrong measures. The order matters, because offerWrongChoices compares its candidates with
 * currentAngle. Complexity 0 states a measure and wants a drawing; another value shows the drawing
 * and wants the measure, so text and figure trade places. A null result means there were no
 * options or the attempt budget ran out.
 */
#include "MAngleMeasureGenerator.h"

#include "Angles.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFancyText.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "PlaneFigureHelpers.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <cstdlib>

M_IMPLEMENT_SERIAL(MAngleMeasureGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MAngleMeasureGenerator, MAngleMeasureOptions::presetClasses())

namespace {

const int kChoiceRay = 1000;  // the rays of a drawing offered as a choice
const int kNearestWrong = 10; // a wrong measure differs from the answer by more than this
const int kNoRaySpace = 1000; // room to draw an angle from nothing

const char* const kDegreeSign = "\xC2\xB0";

CString measureText(int degrees)
{
    CString text;
    text.format("%i%s", degrees, kDegreeSign);
    return text;
}

// Texts of the two kinds: prompt, directions, description.
struct KindTexts
{
    const char* prompt;
    const char* directions;
    const char* description;
};

const KindTexts kKindTexts[2] = {
    {"Draw an angle with the given measurement: ", "Draw an angle with the given measurement.",
     "Drawing Angles"},
    {"Measure: ", "Find the measure of each angle to the nearest degree.", "Measuring Angles"},
};

} // namespace

MAngleMeasureGenerator::MAngleMeasureGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Drawing and Measuring Angles");
}

int MAngleMeasureGenerator::stepOf(int angleStep)
{
    // An index of 7, for example, takes the default index 2 and so a step of 5. The result is
    // never zero, which pickAngle relies on when it divides by it.
    static const int steps[4] = {1, 2, 5, 10};
    return angleStep >= 0 && angleStep < 4 ? steps[angleStep]
                                           : steps[MAngleMeasureValues().angleStep];
}

void MAngleMeasureGenerator::applyConsistencyRules()
{
    const int highest = MAngleMeasureOptions::highestRayIndex(complexity);
    if (rayIndex > highest)
        rayIndex = highest;
}

void MAngleMeasureGenerator::pickAngle()
{
    const int step = stepOf(options->angleStep);
    int low = 15, high = 180;
    if (options->angleTypes == 0)
        high = 90;
    else if (options->angleTypes == 1)
        low = 90;
    // Both bounds are divided with truncation, so the result is a multiple of the step: step 10
    // draws from 1 to 18 and gives 10 to 180, step 2 starts at 14. The acute and the obtuse range
    // both contain 90.
    currentAngle = step * randomInt(low / step, high / step);
}

MMathList MAngleMeasureGenerator::makeAngleChoice(int measure) const
{
    if (options->complexity != 0)
        return MMathList(MMathObject(measureText(measure)));
    // The right answer is drawn with the same kChoiceRay in buildAngleFigure, so the length of its
    // rays does not set it apart from the wrong drawings.
    return MMathList(MMathObject(makeAngleShape(measure, kChoiceRay, CString())));
}

void MAngleMeasureGenerator::buildAngleFigure(MMathList& statement, MMathList& answer,
                                              MShape& workShape, MShape& answerShape, qint32 ids[6])
{
    pickAngle();
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    // Kind and measure are what tell one question from another here; the other four slots stay
    // zero.
    ids[0] = options->complexity;
    ids[1] = currentAngle;
    const CString text = measureText(currentAngle);
    const int ray = MAngleMeasureOptions::rayLength(options->rayIndex);

    if (options->complexity == 0) {
        statement = MMathList(MMathObject(text));
        answer = MMathList(MMathObject(makeAngleShape(currentAngle, kChoiceRay, "Answer")));
        // With "None" the length is 0 and both shapes stay empty; statement and answer are
        // complete by now, and makeQuestion attaches no shapes for that index.
        if (ray <= 0)
            return;
        workShape.addElement(
            new MSimpleLineSegment(MPoint(0, 0), MPoint(ray, 0), CString("Angle Start Ray")));
        auto* origin = new MPointElement(0, 0, CString("Origin"));
        workShape.addElement(origin);
        origin->style().setWidth(50);
        // Keeps the room up and to the left of the vertex free for the student's second ray.
        auto* phantom = new MPointElement(-ray, ray, CString("Phantom Point"));
        phantom->style().setWidth(4);
        phantom->style().setColor(MFigureColours::White, 255);
        workShape.addElement(phantom);
        // The answer shape receives the second ray alone, in red; the given ray and the vertex
        // belong to the work shape.
        const MVector end = MVector(ray, 0).rotated(currentAngle);
        auto* endRay =
            new MSimpleLineSegment(MPoint(0, 0), MPoint(end.x, end.y), CString("Angle End Ray"));
        endRay->style().setColor(MFigureColours::Red, 255);
        answerShape.addElement(endRay);
        return;
    }

    answer = MMathList(MMathObject(text));
    // The statement is a blank because the drawn angle itself is the question: makeQuestion
    // attaches the work shape and keeps it always shown.
    statement = MMathList(MMathObject(" "));
    workShape = makeAngleShape(currentAngle, ray, CString());
    const MPoint p1(ray, 0);
    const MPoint vertex(0, 0);
    // The second ray of the angle shape is its end ray.
    const auto* endRay = workShape.count() == 2
                             ? dynamic_cast<const MSimpleLineSegment*>(workShape.elementAt(1))
                             : nullptr;
    // Without an end ray there is no third point for the arc and the label, so the answer shape
    // stays empty.
    if (!endRay)
        return;
    const MPoint p3 = endRay->endPoint();
    answerShape.addAngleArcs(1, p1, vertex, p3, 0, 0, 1.0, "Answer Arc", 0);
    if (MGeometryElement* arc = answerShape.findElement("Answer Arc", false))
        arc->style().setColor(MFigureColours::Red, 255);
    const MFancyText run(text, 0, 10, "Arial", MFigureColours::Red);
    const MLabel label(MMathObject(run), MPoint(0, 0), MLabel::Centred, CString());
    MLabel* placed = answerShape.addAngleLabelAt(label, p1, vertex, p3, 10.0, MLabel::ModeAlong,
                                                 CString(), 0, 1);
    // In a narrow angle the measure does not fit beside the arc: it moves out along the
    // bisector, where the arms stand further apart, until it is clear of both; never past the
    // rays' ends.
    const MSimpleLineSegment arms[2] = {MSimpleLineSegment(vertex, p1),
                                        MSimpleLineSegment(vertex, p3)};
    const int step = 20;
    // A ray of 1440 allows at most 72 moves of 20. If no label was placed, the loop does not
    // start.
    for (int moved = 0; placed && moved < ray; moved += step) {
        if (!placed->boundsCrossSegment(arms[0], false) &&
            !placed->boundsCrossSegment(arms[1], false))
            break;
        placed->moveAlongDirection(step);
    }
}

bool MAngleMeasureGenerator::offerWrongChoices(MExpQuestion& question, MAttemptBudget& budget) const
{
    int next = 1;
    const auto offer = [&](int c) {
        // The distance must exceed 10: for an answer of 85 the supplement 95 is exactly 10 away
        // and is dropped.
        if (std::abs(c - currentAngle) > kNearestWrong)
            offerChoice(question, next, makeAngleChoice(c));
    };
    if (percentChance(90)) {
        // The supplement, 130 for 50. For 180 it would be 0, which becomes 180 and is then dropped
        // as equal to the answer.
        const int c = 180 - currentAngle;
        offer(c == 0 ? 180 : c);
    }
    if (percentChance(70)) {
        // The complement, 50 for 40. An angle of 90 or more gives zero or less, and 180 is added:
        // 120 gives -30 and so 150.
        const int c = 90 - currentAngle;
        offer(c <= 0 ? c + 180 : c);
    }
    if (percentChance(70)) {
        // A quarter turn further, wrapped at 180: 120 gives 30, while 90 gives 0 and is offered as
        // 180.
        const int c = (currentAngle + 90) % 180;
        offer(c == 0 ? 180 : c);
    }
    // n carries one pass's result into the next, starting from the right measure: from 50 the
    // supplement branch gives 130, and the following pass works from 130.
    int n = currentAngle;
    while (next < MExpQuestion::kChoiceCount) {
        // A pass costs one attempt even when its candidate is too near the answer, which bounds
        // the loop.
        if (!budget.spend())
            return false;
        int c;
        if (percentChance(33))
            c = 180 - n;
        else if (percentChance(50))
            c = (n + 5 * randomInt(2, 6)) % 180;
        else
            c = 5 * randomInt(3, 34);
        n = int(normalizeDegrees(c));
        if (n > 180)
            n -= 180;
        if (n == 0)
            n = 180;
        offer(c);
    }
    return true;
}

MQuestion* MAngleMeasureGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MAngleMeasureOptions& o = *options;
    MAttemptBudget budget;
    MShape workShape, answerShape;
    MMathList statement, answer;
    qint32 ids[6];
    buildAngleFigure(statement, answer, workShape, answerShape, ids);

    const KindTexts& texts = kKindTexts[o.complexity == 0 ? 0 : 1];
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, texts.prompt);
    // The constructor's placeholder is replaced with each question, since directions and
    // description depend on the kind.
    setTopicDirections(texts.directions);
    setDescription(texts.description);
    if (o.rayIndex != 4) {
        question->setWorkShape(workShape);
        question->setAnswerShape(answerShape);
        if (o.complexity != 0)
            question->setAlwaysShowWorkShape(1);
    }
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (!offerWrongChoices(*question, budget))
        return nullptr;
    // Extra room is needed just where the student draws the whole angle from nothing: a drawing
    // question with no ray given and no choices to pick from.
    if (o.complexity == 0 && o.rayIndex == 4 && !o.multipleChoice) {
        storeSpaceTrailing(kNoRaySpace);
        question->setSpaceTrailing(kNoRaySpace);
    }
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
