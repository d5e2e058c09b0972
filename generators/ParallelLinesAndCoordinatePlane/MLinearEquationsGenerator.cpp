/*
 * Makes questions that describe a line in one of ten ways and ask for its equation in one of three
 * forms. makeQuestion settles a permitted pair of given type and form, and buildQuestion then
 * draws the line and writes the statement, prompt and directions. The point chosen there is
 * carried on into the answer and the wrong choices, where the point-slope form needs it. One
 * attempt budget covers both the redrawing of unsuitable lines and the search for wrong choices,
 * so attempts used by the first are gone for the second.
 */
#include "MLinearEquationsGenerator.h"

#include "CString.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <vector>

M_IMPLEMENT_SERIAL(MLinearEquationsGenerator, "CObject", 1)

namespace {

constexpr int kSpecialLinePercent = 10;
// Equal to the range passed to randomLine for the graph case; the two should change together.
constexpr int kGraphRange = 5;
constexpr double kGraphSize = 2160;

// The order is shared with kDescriptionEndings, which is indexed by the given type, and the value
// also becomes ids[0] of the question.
enum GivenType
{
    GivenGraph,
    GivenSlopeAndIntercept,
    GivenStandardForm,
    GivenSlopeInterceptForm,
    GivenPointSlopeForm,
    GivenAnyEquation,
    GivenPointAndSlope,
    GivenTwoPoints,
    GivenPointAndParallel,
    GivenPointAndPerpendicular
};

// Indexed by the answer form, as is kDescriptionBeginnings, so both must keep the order of the
// form constants in MLinearEquationsOptions.
const char* const kFormWords[3] = {"standard form", "slope-intercept form", "point-slope form"};
const char* const kDescriptionBeginnings[3] = {"Writing Standard Form Given ",
                                               "Writing Slope-Intercept Form Given ",
                                               "Writing Point-Slope Form Given "};
const char* const kDescriptionEndings[MLinearEquationsOptions::kGivenTypes] = {
    "a Graph",
    "Slope And Y-Intercept",
    "Standard Form",
    "Slope-Intercept Form",
    "Point-Slope Form",
    "Any Equation",
    "a Point & Slope",
    "Two Points",
    "a Point & Parallel Line",
    "a Point & Perpendicular Line"};

MMathObject text(const char* words)
{
    return MMathObject(words);
}

// The line a point-slope equation through point with the slope of line describes.
MLinearEquation lineThrough(const MOrderedPair& point, const MLinearEquation& slopeOf)
{
    // A vertical line has no slope to compute with, so it is built directly as x = the point's x.
    if (slopeOf.b() == 0) {
        MLinearEquation vertical;
        vertical.setFromExpressions(MExpression(1), MExpression(0), point.x());
        return vertical;
    }
    const MExpression m = slopeOf.slope();
    // The intercept is y - mx: slope 3 through (2, 5) gives 5 - 6 = -1, the line y = 3x - 1.
    return MLinearEquation(m, point.y() - m * point.x());
}

} // namespace

void swapOrderedPairs(MOrderedPair& p, MOrderedPair& q)
{
    const MOrderedPair copy(p);
    p = q;
    q = copy;
}

MLinearEquationsGenerator::MLinearEquationsGenerator()
{
    // Both texts are replaced as questions are made: buildQuestion sets the directions and
    // makeQuestion the description, since they depend on the given type and the form.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Writing Linear Equations");
}

// Corrects the generator's own answer form to one permitted for its given type. makeQuestion
// applies the same rule to the dialog's values, which are a separate copy.
void MLinearEquationsGenerator::applyConsistencyRules()
{
    answerForm = MLinearEquationsOptions::allowedForm(givenType, answerForm);
}

// The point matters only for the point-slope form, where it must lie on the line for the equation
// to describe that line. A form that is neither of the two tested gives slope-intercept form.
MEquation MLinearEquationsGenerator::equationInForm(const MLinearEquation& line, int form,
                                                    const MOrderedPair& point)
{
    if (form == MLinearEquationsOptions::kStandardForm)
        return line.standardFormEquation();
    if (form == MLinearEquationsOptions::kPointSlopeForm)
        return line.pointSlopeEquation(point);
    return line.toSlopeInterceptEquation();
}

// Fills all the output parameters and returns true, or returns false when the budget runs out or
// the line has a = b = 0. After false the outputs may be partly written, but the topic directions
// are untouched. The form indexes kFormWords unchecked, so the caller must have clamped it to 0 ..
// 2.
bool MLinearEquationsGenerator::buildQuestion(int givenType, int form, MMathList& statement,
                                              MLinearEquation& line, MOrderedPair& point,
                                              MOrderedPair& otherPoint, CString& prompt,
                                              qint32 ids[6], MAttemptBudget& budget)
{
    const CString formWord = kFormWords[form];
    // These defaults give, for standard form, "Write the standard form of the equation of: ";
    // cases whose statement needs other wording replace one or both tails.
    const char* promptTail = " of the equation of: ";
    const char* directionsTail = " of the equation of each line.";
    statement.clear();
    ids[0] = givenType;
    // The point of every line is one of its own, so whatever form is asked the answer goes
    // through the line.
    switch (givenType) {
    case GivenGraph: {
        line = randomLine(point, otherPoint, kSpecialLinePercent, true, 5);
        MGeometryGraph* graph =
            line.makeGraph(-kGraphRange, kGraphRange, -kGraphRange, kGraphRange, kGraphSize,
                           kGraphSize, true, true, true, true, MFigureColours::Blue);
        statement.append(MMathObject(static_cast<MShape*>(graph)));
        promptTail = " equation of: ";
        break;
    }
    case GivenSlopeAndIntercept:
        // A vertical line has neither a slope nor a y-intercept to state, so it is drawn again,
        // each draw costing one attempt.
        do {
            if (!budget.spend())
                return false;
            line = randomLine(point, otherPoint, kSpecialLinePercent, true, 5);
        } while (line.b() == 0);
        statement.append(text("Slope = "));
        statement.append(MMathObject(line.slope()));
        statement.append(text(",   y-intercept = "));
        statement.append(MMathObject(line.intercept()));
        promptTail = " equation when: ";
        directionsTail = " of the equation of each line given the slope and y-intercept.";
        break;
    case GivenStandardForm:
        line = randomLine(point, otherPoint, kSpecialLinePercent, percentChance(80), 8);
        statement.append(MMathObject(line.standardFormEquation()));
        break;
    case GivenSlopeInterceptForm:
        line = randomLine(point, otherPoint, kSpecialLinePercent, true, 6);
        statement.append(MMathObject(line.toSlopeInterceptEquation()));
        break;
    case GivenPointSlopeForm:
        line = randomLine(otherPoint, point, kSpecialLinePercent, percentChance(70), 5);
        statement.append(MMathObject(line.pointSlopeEquation(point)));
        break;
    case GivenAnyEquation: {
        MEquation given;
        for (;;) {
            if (!budget.spend())
                return false;
            line = randomLine(point, otherPoint, kSpecialLinePercent, percentChance(80), 5);
            given = line.equivalentEquation();
            // The given equation may come out exactly as the requested answer, which would leave
            // nothing to do; such a draw is discarded and another line is tried.
            const MEquation answer = equationInForm(line, form, point);
            if (!equalExpressionPair(given.leftSide(), given.rightSide(), answer.leftSide(),
                                     answer.rightSide()))
                break;
        }
        statement.append(MMathObject(given));
        break;
    }
    case GivenPointAndSlope: {
        line = randomLine(otherPoint, point, kSpecialLinePercent, percentChance(70), 5);
        statement.append(text("through: "));
        statement.append(MMathObject(point));
        statement.append(text(",   slope = "));
        const MExpression m = line.slope();
        // The slope of a vertical line is not a legal expression, so the word is shown in its
        // place.
        statement.append(m.isLegal() ? MMathObject(m) : text("undefined"));
        directionsTail = " of the equation of the line through the given point with the given "
                         "slope.";
        break;
    }
    case GivenTwoPoints:
        line = randomLine(point, otherPoint, kSpecialLinePercent, percentChance(40), 5);
        // Either point may come first. The one in point afterwards is also the one the point-slope
        // answer uses; the other is kept for the check on the wrong choices.
        if (percentChance(50))
            swapOrderedPairs(point, otherPoint);
        statement.append(text("through: "));
        statement.append(MMathObject(point));
        statement.append(text(" and "));
        statement.append(MMathObject(otherPoint));
        promptTail = " of the equation of the line through: ";
        directionsTail = " of the equation of the line through the given points.";
        break;
    case GivenPointAndParallel: {
        MLinearEquation parallel;
        do {
            if (!budget.spend())
                return false;
            line = randomLine(otherPoint, point, kSpecialLinePercent, percentChance(70), 5);
            const int n = randomInt(-5, 5);
            // The slope is shared and only the intercept is random, so the result can be the
            // answer line itself: for y = 2x + 3 this happens when n is 3, and the loop then draws
            // both again.
            parallel = MLinearEquation(line.slope(), MExpression(n));
        } while (parallel == line);
        statement.append(text("through: "));
        statement.append(MMathObject(point));
        statement.append(text(",  parallel to "));
        statement.append(MMathObject(parallel.toSlopeInterceptEquation()));
        promptTail = " of the equation of the line: ";
        directionsTail = " of the equation of the line described.";
        break;
    }
    // Also takes any value without a case of its own. No redraw is needed here, since a
    // perpendicular line can never coincide with the answer whatever its intercept.
    default: {
        line = randomLine(otherPoint, point, kSpecialLinePercent, percentChance(70), 5);
        const int n = randomInt(-5, 5);
        MLinearEquation perpendicular;
        // The two axis-parallel cases are split off because -1 / slope works for neither: a
        // vertical line gets a horizontal one at height n, a horizontal line gets the y-axis, x =
        // 0. Otherwise slope 2 gives slope -1/2.
        if (line.b() == 0)
            perpendicular = MLinearEquation(0, 1, n);
        else if (line.a() == 0)
            perpendicular = MLinearEquation(1, 0, 0);
        else
            perpendicular = MLinearEquation(MExpression(-1) / line.slope(), MExpression(n));
        perpendicular.normalize();
        statement.append(text("through: "));
        statement.append(MMathObject(point));
        statement.append(text(",  perp. to "));
        statement.append(MMathObject(perpendicular.toSlopeInterceptEquation()));
        promptTail = " of the equation of the line: ";
        directionsTail = " of the equation of the line described.";
        break;
    }
    }
    // A range of 5 or more always gives two points; a line of no points is never shown.
    if (line.a() == 0 && line.b() == 0)
        return false;
    // Together with the given type these coefficients identify the question. Neither the answer
    // form nor the chosen point is included, so the same line asked in another form has the same
    // values.
    ids[1] = line.a();
    ids[2] = line.b();
    ids[3] = line.c();
    prompt = CString("Write the ") + formWord + promptTail;
    setTopicDirections(CString("Write the ") + formWord + directionsTail);
    return true;
}

MQuestion* MLinearEquationsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MLinearEquationsOptions& o = *options;
    // The given type is clamped first because the permitted forms depend on it. Both results index
    // the text tables above, so they have to be in range before use.
    const int given = qBound(0, int(o.givenType), MLinearEquationsOptions::kGivenTypes - 1);
    const int form = MLinearEquationsOptions::allowedForm(given, qBound(0, int(o.answerForm), 2));
    MAttemptBudget budget;
    MMathList statement;
    MLinearEquation line;
    MOrderedPair point;
    MOrderedPair otherPoint;
    CString prompt;
    qint32 ids[6] = {};
    if (!buildQuestion(given, form, statement, line, point, otherPoint, prompt, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt.text());
    setDescription(CString(kDescriptionBeginnings[form]) + kDescriptionEndings[given]);
    setStatementAndAnswer(*question, statement,
                          MMathList(MMathObject(equationInForm(line, form, point))));

    // Each wrong line derives from the one before; a point-slope choice also moves its point.
    // A choice that describes a line already shown, the answer's above all, is drawn again.
    MLinearEquation wrongLine = line;
    MOrderedPair workingPoint = point;
    std::vector<MLinearEquation> shown{line};
    const bool pointSlope = form == MLinearEquationsOptions::kPointSlopeForm;
    // wrongLine and workingPoint are captured by reference and keep their changes even when a
    // candidate is refused, so the next call moves on from there instead of repeating the same
    // start.
    const auto wrongChoice = [&](MMathList& candidate) {
        wrongLine = wrongLine.relatedEquation(form == MLinearEquationsOptions::kSlopeInterceptForm);
        if (pointSlope) {
            // The changes build on each other: (2, -3) swapped is (-3, 2), with x negated (3, 2),
            // and with y negated as well (3, -2).
            if (percentChance(40))
                workingPoint = MOrderedPair(workingPoint.y(), workingPoint.x());
            if (percentChance(30))
                workingPoint.setX(-workingPoint.x());
            if (percentChance(30))
                workingPoint.setY(-workingPoint.y());
            // The second point of the line must not serve as a wrong point, so the walk goes back
            // to the answer's point.
            if (workingPoint == otherPoint)
                workingPoint = point;
        }
        // A point-slope choice takes only its slope from wrongLine, so the line it really
        // describes has to be worked out before comparing. Slope 2 through (1, 4) and through (2,
        // 6) are both y = 2x + 2 and count as one choice.
        const MLinearEquation described =
            pointSlope ? lineThrough(workingPoint, wrongLine) : wrongLine;
        if (std::find(shown.begin(), shown.end(), described) != shown.end())
            return false;
        shown.push_back(described);
        candidate = MMathList(MMathObject(equationInForm(wrongLine, form, workingPoint)));
        return true;
    };
    int next = 1;
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
