/*
 * Produces one question about a pair of polygons, with its answer and choices. makeQuestion sets
 * the largest number, has makeProblem draw the scale numbers and a usable figure, then wraps
 * statement and answer in a question and fills in the choices. The working members carry the data
 * between these steps, so their order matters. One attempt budget covers both the figures and the
 * wrong choices, and a null result means that no question could be made.
 */
#include "MSimilarPolygonsGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MSimilarPolygonsGenerator, "CObject", 1)

namespace {

struct KindTexts
{
    const char* description;
    const char* directions;
};

// By complexity.
const KindTexts kTexts[4] = {
    {"Are Two Polygons Similar?", "State if the polygons are similar."},
    {"Similar Polygons: Find the Scale Factor",
     "The polygons in each pair are similar.  Find the scale factor of the smaller figure to the "
     "larger figure."},
    {"Similar Polygons: Find Missing Side",
     "The polygons in each pair are similar.  Find the missing side length."},
    {"Similar Polygons:  Solve for x", "Solve for [x].  The polygons in each pair are similar."},
};

// The given scale factor, the right answer and the wrong choices all go through here, so they are
// printed alike.
MMathList ratioList(int a, int b)
{
    MMathList list{MMathObject(MExpression(a))};
    list.append(MMathObject(" : "));
    list.append(MMathObject(MExpression(b)));
    return list;
}

} // namespace

int MSimilarPolygonsGenerator::largestNumber(int position)
{
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 20, 50, 75, 100});
}

bool MSimilarPolygonsGenerator::makeProblem(MAttemptBudget& budget)
{
    const MSimilarPolygonsOptions& o = *options;
    polygonA = nullptr;
    polygonB = nullptr;
    figure.reset();
    variable = MExpression("x");
    xValue = randomInt(largest / 2, largest);
    missingSide = 0;
    // Leaves room for a larger scaleB: for largest 12, scaleA is 1 to 5 and scaleB runs from
    // scaleA + 1 to 6.
    scaleA = randomInt(1, largest / 2 - 1);
    scaleB = randomInt(scaleA + 1, largest / 2);
    // Lowest terms are needed because the pair is printed as the answer: 4 and 6 become 2 and 3.
    // Reducing keeps scaleA below scaleB.
    reduceByGcd(scaleA, scaleB);

    bool built = false;
    // Each pass draws a new figure for the same scale numbers and x. The helpers spend from the
    // same budget, so a hard figure leaves fewer passes.
    while (!built && budget.spend()) {
        figure.reset();
        polygonA = nullptr;
        polygonB = nullptr;
        failed = false;
        makeFigure(budget);
        built = !failed && figure && !figure->crosses(0, false);
    }
    if (!built)
        return false;

    identityValues[0] = scaleA;
    identityValues[1] = scaleB;
    // Puts both extreme angles in one number: 120 and 60 give 12060. It must be computed while
    // polygonA still points into the figure.
    identityValues[2] = roundToInt(100 * polygonA->largestAngle() + polygonA->smallestAngle());
    identityValues[3] = o.complexity == 2 ? missingSide : 0;
    identityValues[4] = o.complexity == 3 ? xValue : 0;
    identityValues[5] = 0;
    makeStatementAndAnswer();
    // The statement holds its own copy of the figure.
    polygonA = nullptr;
    polygonB = nullptr;
    figure.reset();
    return true;
}

void MSimilarPolygonsGenerator::makeStatementAndAnswer()
{
    const MSimilarPolygonsOptions& o = *options;
    const MMathObject shown(static_cast<const MShape&>(*figure));
    if (o.giveScaleFactor) {
        MVerticalList lines;
        lines.addLine(shown);
        lines.addLine(MMathObject(" "));
        MMathList scale(MMathObject("scale factor from A to B = "));
        scale.append(ratioList(scaleA, scaleB));
        lines.addLine(scale);
        statement = MMathList(MMathObject(std::move(lines)));
    } else {
        statement = MMathList(shown);
    }
    switch (o.complexity) {
    case 0:
        answer = textList(isSimilar ? "similar" : "not similar");
        break;
    case 1:
        answer = ratioList(scaleA, scaleB);
        break;
    case 2:
        answer = MMathList(MMathObject(MExpression(missingSide)));
        break;
    default:
        answer = MMathList(MMathObject(MExpression(xValue)));
        break;
    }
}

bool MSimilarPolygonsGenerator::makeWrongChoice(MMathList& candidate) const
{
    const int n = largest;
    switch (options->complexity) {
    case 1: {
        // Wrong ratios also have the smaller number first, so the order does not give them away.
        // For largest 12, p is 1 to 8 and q at most 10.
        int p = randomInt(1, n / 2 + 2);
        int q = randomInt(p + 1, n / 2 + 4);
        reduceByGcd(p, q);
        candidate = ratioList(p, q);
        return true;
    }
    case 2: {
        const double near = randomValueNear(missingSide, 1, 0.8, 1, 999999, false, 1, 4);
        // A result that is not finite cannot be rounded to a whole number, so no candidate is
        // offered.
        if (!std::isfinite(near))
            return false;
        candidate = MMathList(MMathObject(MExpression(roundToInt(near))));
        return true;
    }
    default:
        // Reaches one past each end of the range of xValue: 5 to 13 when x itself is 6 to 12.
        candidate = MMathList(MMathObject(MExpression(randomInt(n / 2 - 1, n + 1))));
        return true;
    }
}

void MSimilarPolygonsGenerator::setTexts(MExpQuestion& question)
{
    // The bound keeps the index inside the four entries whatever value the option holds.
    const KindTexts& texts = kTexts[qBound(0, int(options->complexity), 3)];
    setTopicDirections(CString(texts.directions));
    setDescription(CString(texts.description));
    // Reads back the directions set above, so those must be set first.
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

MQuestion* MSimilarPolygonsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSimilarPolygonsOptions& o = *options;
    largest = largestNumber(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    // Comes after makeProblem, which fills identityValues.
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    // Judging a pair has just two possible answers, so they are offered as fixed choices and
    // makeWrongChoice is not used.
    if (o.complexity == 0) {
        offerTwoChoices(*question, textList("similar"), textList("not similar"));
    } else {
        const auto wrongChoice = [this](MMathList& candidate) {
            return makeWrongChoice(candidate);
        };
        if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question));
}
