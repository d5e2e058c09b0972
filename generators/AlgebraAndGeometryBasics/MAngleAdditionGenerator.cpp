/*
 * Makes questions about an angle that an inner ray splits in two, asking for a measure, for x, or
 * for x and then a measure. buildQuestionContent draws the letters and measures, builds the figure
 * and the wording, and leaves the asked measure in answerMeasure, around which makeWrongChoice
 * later draws. Choices set aside during the wording are dealt first, and a loop fills the
 * remaining places. One attempt budget runs through all of this, so unlucky draws end in a null
 * question and not in an endless loop.
 */
#include "MAngleAdditionGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NarrowTextWidth.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MAngleAdditionGenerator, "CObject", 1)

namespace {

const int kIntegerKind = 3;
const double kRayLength = 800;
const double kLetterDistance = 60;
const int kLetterPoints = 9;
const int kWrongChoicePoints = 12;

} // namespace

void MAngleAdditionGenerator::updateTexts(MExpQuestion& question)
{
    static const char* const descriptions[3] = {"Angle Addition: Calculate Angle",
                                                "Angle Addition: Solve for x",
                                                "Angle Addition: Solve for x, Then for Angle"};
    setTopicDirections(CString());
    // The clamp matches the one in buildQuestionContent, so a kind outside 0 to 2 gets the
    // description that belongs to the question actually built.
    setDescription(descriptions[qBound(0, int(options->questionKind), 2)]);
    // The directions without their closing stops and blanks, then ": ".
    CString prompt = topicDirections();
    while (prompt.endsWith(".") || prompt.endsWith(" "))
        prompt = prompt.left(prompt.length() - 1);
    prompt += ": ";
    question.setPrompt(prompt.text());
}

void MAngleAdditionGenerator::buildFigure()
{
    const int a = firstPartMeasure;
    const int b = secondPartMeasure;
    figure = std::make_unique<MShape>();
    MVector v(kRayLength, 0);
    MLineSegment* rays[3];
    // The direction turns by the first measure and then by the second: parts of 30 and 50 put the
    // rays at 0, 30 and 80 degrees. The figure takes over each released ray, and the array only
    // borrows them for the labels below.
    for (int i = 0; i < 3; ++i) {
        auto ray = std::make_unique<MLineSegment>(MPoint(0, 0), MPoint(v.x, v.y), CString());
        ray->addEndArrow(1, false);
        rays[i] = ray.get();
        figure->addElement(ray.release());
        v = v.rotated(i == 0 ? a : b);
    }
    std::unique_ptr<MLabel> label;
    const auto letterAt = [&](MLineSegment* ray, const MPoint& at, char letter, MVector direction) {
        label.reset(makeItalicLabel(letter, kLetterPoints, 0));
        ray->addLabelAtPoint(*label, at, direction, kLetterDistance, MLabel::ModeAlong, CString());
    };
    for (MLineSegment* ray : rays)
        ray->addPoint(ray->pointAt(0.7));
    // The letters of the two outer rays go on the side facing away from the angle, which leaves
    // the inside to the inner ray's letter.
    letterAt(rays[0], rays[0]->pointAt(0.7), pointNames.charAt(2), MVector(0, -1));
    // The inner letter goes into the wider part, where there is more room. With parts of 100 and
    // 40 its direction is 10 degrees, back towards the first ray; with 40 and 100 it is 130,
    // towards the last.
    letterAt(rays[1], rays[1]->pointAt(0.7), interiorPointName.charAt(0),
             MVector(double(a > b ? a - 90 : a + 90)));
    letterAt(rays[2], rays[2]->pointAt(0.7), pointNames.charAt(0), MVector(double(a + b + 90)));
    // The vertex letter lies opposite the middle of the whole angle: parts of 30 and 50 give 40 +
    // 180 = 220 degrees, clear of all three rays.
    letterAt(rays[2], rays[2]->startPoint(), pointNames.charAt(1),
             MVector(double((a + b) / 2 + 180)));

    // A quarter turn brings the first ray onto an axis. Taking off the whole angle as well brings
    // the last ray there instead, so one side of the angle is always level or upright.
    const int r = 90 * randomInt(0, 3);
    figure->rotate(MPoint(0, 0), percentChance(50) ? r : r - a - b);
}

bool MAngleAdditionGenerator::buildQuestionContent(MMathList& statement, MMathList& answer,
                                                   qint32 ids[6], MAttemptBudget& budget)
{
    const int kind = qBound(0, int(options->questionKind), 2);
    figure.reset();
    variable = MExpression("x");
    variableRange = 12;
    randomLetterRuns(3, pointNames, 1, interiorPointName, CString("OX"));
    if (pointNames.length() != 3 || interiorPointName.length() != 1)
        return false;
    // The vertex has to be the middle letter of each name. With the letters PQR and the inner
    // point S, the first part is SQR, the second PQS and the whole PQR.
    firstPartName = interiorPointName + pointNames.mid(1, 2);
    secondPartName = pointNames.left(2) + interiorPointName;
    wholeAngleName = pointNames;

    const int width = narrowTextWidth();
    // Zero when the two parts make up the whole, as in 30 + 50 - 80.
    const MExpression relation("A + B - C");
    MMathList text;
    bool built = false;
    while (!built) {
        if (!budget.spend())
            return false;
        // A figure still present means that an earlier pass failed at the wording. The question
        // state is reset so that the measurements added below start afresh.
        if (figure) {
            resetQuestionState();
            figure.reset();
        }
        askedMeasure = randomInt(0, 2);
        // Picks the two indices that are not asked for: asking for 0 gives 1 and 2, asking for 1
        // gives 0 and 2, and asking for 2 gives 0 and 1.
        const int given1 = askedMeasure == 0 ? 1 : 0;
        const int given2 = askedMeasure == 2 ? 1 : 2;
        variableValue = randomNumber(-variableRange, variableRange, kIntegerKind, false, 0, 0, 0);

        // Parts of 20 and more that make a whole of 45 to 180, drawn again while a letter
        // collides with another or with a ray.
        for (;;) {
            // The limits of the whole are tested on the rounded parts, since those are the numbers
            // the question uses.
            do {
                if (!budget.spend())
                    return false;
                firstPartMeasure = roundNumberRandomly(randomInt(20, 165), 40);
                secondPartMeasure = roundNumberRandomly(randomInt(20, 180 - firstPartMeasure), 40);
            } while (firstPartMeasure + secondPartMeasure < 45 ||
                     firstPartMeasure + secondPartMeasure > 180);
            buildFigure();
            if (!figure->crosses(0, false))
                break;
        }

        // The order sets the numbering used by askedMeasure, the given indices and the measures
        // array: 0 is the first part, 1 the second and 2 the whole.
        addMeasurement(firstPartName, MExpression(firstPartMeasure), 1, CString());
        addMeasurement(secondPartName, MExpression(secondPartMeasure), 1, CString());
        addMeasurement(wholeAngleName, MExpression(firstPartMeasure + secondPartMeasure), 1,
                       CString());
        const int measures[3] = {firstPartMeasure, secondPartMeasure,
                                 firstPartMeasure + secondPartMeasure};

        if (kind == 0) {
            plainPosition = 0;
            phraseFind(text, answer, askedMeasure, given1, given2, nullptr, width);
            answerMeasure = measures[askedMeasure];
            built = true;
            // Leaves before the choices set aside below, which are built around the value of x.
            break;
        }
        if (kind == 1) {
            plainPosition = randomInt(1, 3);
            // A false result sends the outer loop round again with new letters' measures and a new
            // x, at the cost of another attempt.
            built = phraseFindVariable(text, answer, variable, variableValue, variableRange, 0, 1,
                                       2, nullptr, width, relation, plainPosition);
        } else {
            // The measure that keeps its number is never the one asked for.
            do {
                if (!budget.spend())
                    return false;
                // Positions count from 1 and askedMeasure from 0, hence the subtraction. When the
                // whole is asked for, askedMeasure is 2 and position 3 is refused.
                plainPosition = randomInt(1, 3);
            } while (plainPosition - 1 == askedMeasure);
            built = phraseAlgebraicFind(text, answer, askedMeasure, variable, variableValue,
                                        variableRange, 0, 1, 2, nullptr, width, relation,
                                        plainPosition);
        }
        if (built) {
            // When x itself is asked, a candidate of x's value with a degree sign would be a
            // second right choice: it is drawn but left out. A value of x carries no degree sign,
            // so there the other candidate is a bare number like the rest of the wrong choices,
            // which then never repeats one of them in value with a sign added.
            double x = 0;
            variableValue.evaluate(x);
            if (percentChance(75)) {
                if (percentChance(50) && kind == 2)
                    addDeferredChoice(makeExpressionMathList(variableValue, true));
                if (percentChance(50)) {
                    const int wrong = randomInt(-10, 10, true);
                    // When x alone is asked for and is 4, a drawn 4 is dropped, while -7 is kept
                    // as a wrong choice.
                    if (kind == 2 || wrong != roundToInt(x))
                        addDeferredChoice(makeIntegerMathList(wrong, kind == 2));
                }
            }
            answerMeasure = measures[askedMeasure];
        }
    }

    MVerticalList lines;
    lines.addLine(text);
    lines.addLine(MMathObject(" "));
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    statement = MMathList(MMathObject(std::move(lines)));
    figure.reset();

    // A number the wording does not use is stored as 0, the asked measure for kind 1 and x for
    // kind 0, so a leftover draw does not make two equal questions look different.
    ids[0] = kind == 1 ? 0 : askedMeasure;
    ids[1] = firstPartMeasure;
    ids[2] = secondPartMeasure;
    ids[3] = kind;
    ids[4] = kind == 0 ? 0 : variableValue.hashValue();
    ids[5] = plainPosition;
    return true;
}

bool MAngleAdditionGenerator::makeWrongChoice(MMathList& choice) const
{
    // Here the answer is x itself, so the wrong choices are plain numbers; the other kinds need
    // angles close to answerMeasure.
    if (options->questionKind == 1) {
        choice = MMathList(MMathObject(randomNumber(-10, 10, kIntegerKind, false, 0, 0, 0)));
        return true;
    }
    const double near = randomValueNear(answerMeasure, 1, 0.4, 20, 165, false, 0, 4);
    // NaN cannot be rounded to a whole number of degrees, so it is reported as a failed draw.
    if (std::isnan(near))
        return false;
    choice = makeIntegerMathList(roundToInt(near), true, kWrongChoicePoints);
    return true;
}

MQuestion* MAngleAdditionGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MAngleAdditionOptions& o = *options;
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!buildQuestionContent(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    // Has to follow startTopicQuestion, so that the prompt set here is the one the question keeps.
    updateTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);

    // Both steps share this counter: the loop goes on filling from the place where the dealt
    // choices stopped.
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}
