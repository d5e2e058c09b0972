#include "MSimilarTrianglesGenerator.h"

#include "IdentityPacking.h"
#include "LargestNumberForSize.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MSimilarTrianglesGenerator, "CObject", 1)

namespace {

const char kTestDirections[] = "State if the triangles in each pair are similar.";
const char kMissingDirections[] =
    "Find the missing length.  The triangles in each pair are similar.";
const char kSolveDirections[] = "Solve for [x].  The triangles in each pair are similar.";

MMathList textItem(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

MSimilarTrianglesGenerator::MSimilarTrianglesGenerator()
{
    setTopicDirections(CString(kTestDirections) +
                       "  If so, state how you know they are similar and complete the "
                       "similarity statement.");
    setDescription("Similar Triangles: Similarity Test, Reason, and Complete Statement");
}

MSimilarTrianglesGenerator::~MSimilarTrianglesGenerator() = default;

CString MSimilarTrianglesGenerator::reasonText(int figureKind, int layoutCode)
{
    switch (figureKind) {
    case AngleFigure:
        return "AA similarity";
    case ThreeSideFigure:
        return layoutCode == 2 ? "SSS and SAS similarity" : "SSS similarity";
    case TwoSideFigure:
        return "SAS similarity";
    default:
        return "Error 21378";
    }
}

MQuestion* MSimilarTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    o = *options;
    o.questionKind = qBound(0, int(o.questionKind), 2);
    largestNumber = largestNumberForSize(o.numberSize);
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndPrompt(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // "not similar" is offered first when the pair is similar.
    if (o.questionKind == 0 && isSimilar) {
        isSimilar = false;
        addDeferredChoice(makeAnswer());
        isSimilar = true;
    }
    dealDeferredChoices(next, question.get(), InOrder, 0);
    if (o.questionKind == 0 && o.completeStatement == 0) {
        // Without the statement only the reasons differ: as many choices as there are.
        isSimilar = true;
        for (int kind = AngleFigure; kind <= TwoSideFigure; ++kind) {
            figureKind = kind;
            offerChoice(*question, next, makeAnswer());
        }
        showOnlyOfferedChoices(*question, next);
    } else {
        const auto wrongChoice = [this](MMathList& candidate) {
            return makeWrongChoice(candidate);
        };
        if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

void MSimilarTrianglesGenerator::setDirectionsAndPrompt(MExpQuestion& question)
{
    switch (o.questionKind) {
    case 0: {
        CString directions(kTestDirections);
        CString description("Similar Triangles: Similarity Test");
        if (o.stateReason && o.completeStatement) {
            directions += "  If so, state how you know they are similar and complete the "
                          "similarity statement.";
            description += ", Reason, and Complete Statement";
        } else if (o.stateReason) {
            directions += "  If so, state how you know they are similar.";
            description += " and Reason";
        } else if (o.completeStatement) {
            directions += "  If so, complete the similarity statement.";
            description += " and Complete Statement";
        }
        setTopicDirections(directions);
        setDescription(description);
        break;
    }
    case 1:
        setTopicDirections(kMissingDirections);
        setDescription("Similar Triangles: Find Missing Side");
        break;
    default:
        setTopicDirections(kSolveDirections);
        setDescription("Similar Triangles: Solve for x");
        break;
    }
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

bool MSimilarTrianglesGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                               qint32 ids[6], MAttemptBudget& budget)
{
    firstNames = CString();
    secondNames = CString();
    randomLetterRuns(3, firstNames, 3, secondNames, CString("OIX"));
    if (firstNames.length() != 3 || secondNames.length() != 3)
        return false;
    // A join renames the shared vertex; a figure drawn again starts from the drawn letters.
    const CString drawnFirstNames = firstNames;
    xValue = randomInt(largestNumber / 4, largestNumber);
    isSimilar = o.questionKind == 0 ? percentChance(60) : true;
    missingValue = 0;
    // A refused draw or colliding labels start again from new numbers.
    for (;;) {
        if (!budget.spend())
            return false;
        clearFigure();
        retryFigure = false;
        firstNames = drawnFirstNames;
        if (!chooseSides(budget))
            return false;
        buildFigure();
        if (!retryFigure && figure && !figure->crosses(0, false))
            break;
    }
    statement = makeStatement();
    answer = makeAnswer();
    answerFirstNames = firstNames;
    answerReason = reasonText(figureKind, layoutCode);
    // Sides reach 100 x 100 at the largest size: the packing wraps as the saved files expect.
    ids[0] = packIdentity({{1000000, secondSides[0]}, {1000, secondSides[1]}, {1, secondSides[2]}});
    ids[1] = packIdentity({{1000000, firstSides[0]}, {1000, firstSides[1]}, {1, firstSides[2]}});
    ids[2] = isSimilar ? 1 : 0;
    ids[3] = o.questionKind == 2 ? xValue : o.questionKind == 1 ? missingValue : 0;
    ids[4] = layoutCode;
    ids[5] = 0;
    return true;
}

MMathList MSimilarTrianglesGenerator::makeStatement()
{
    MMathList statement;
    if (!figure)
        return statement;
    const MMathObject drawn(static_cast<const MShape&>(*figure));
    if (o.questionKind == 0 && o.completeStatement) {
        MVerticalList lines;
        lines.addLine(MMathList(drawn));
        lines.addLine(textItem(" "));
        MMathList blank = makeTriangleNotation(secondNames);
        blank.append(MMathObject(" ~ ______"));
        lines.addLine(blank);
        statement = MMathList(MMathObject(std::move(lines)));
    } else if (o.questionKind == 0 || layoutCode == 2) {
        // A test never states the similarity it asks about.
        statement = MMathList(drawn);
    } else {
        MVerticalList lines;
        MMathList similarity = makeTriangleNotation(secondNames);
        similarity.append(MMathObject(" ~ "));
        similarity.append(makeTriangleNotation(firstNames));
        lines.addLine(similarity);
        lines.addLine(textItem(" "));
        lines.addLine(MMathList(drawn));
        statement = MMathList(MMathObject(std::move(lines)));
    }
    clearFigure();
    return statement;
}

// Vertex i of the second triangle written with the letter names[i - 1] of the first: a
// correspondence of the two exactly when every side joins the vertices whose side in the base
// triangle has its length (side k joins vertices k and k + 1, side 3 vertices 3 and 1).
bool MSimilarTrianglesGenerator::isCorrespondence(const CString& names) const
{
    int vertexOf[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int at = answerFirstNames.indexOf(names.charAt(i));
        if (at < 0 || at > 2)
            return false;
        vertexOf[i] = at;
    }
    // The side between vertices u and v (0-based, u != v).
    const auto sideBetween = [this](int u, int v) { return baseSides[(v == (u + 1) % 3) ? u : v]; };
    for (int k = 0; k < 3; ++k) {
        if (sideBetween(k, (k + 1) % 3) != sideBetween(vertexOf[k], vertexOf[(k + 1) % 3]))
            return false;
    }
    return true;
}

MMathList MSimilarTrianglesGenerator::makeAnswer() const
{
    if (o.questionKind == 1)
        return MMathList(MMathObject(MExpression(missingValue)));
    if (o.questionKind == 2)
        return MMathList(MMathObject(MExpression(xValue)));
    if (!isSimilar)
        return textItem("not similar");
    MMathList answer = textItem("similar");
    if (o.stateReason) {
        answer.append(MMathObject("; "));
        answer.append(MMathObject(reasonText(figureKind, layoutCode)));
    }
    if (o.completeStatement) {
        answer.append(MMathObject("; "));
        answer.append(makeTriangleNotation(firstNames));
    }
    return answer;
}

bool MSimilarTrianglesGenerator::makeWrongChoice(MMathList& choice)
{
    switch (o.questionKind) {
    case 0: {
        // The drawn figure and the answer are made: these changes only shape the wrong choices.
        isSimilar = true;
        const int r = randomInt(1, 3);
        if (r <= 2)
            figureKind = randomInt(0, 2);
        if (r >= 2)
            shuffleCharacters(firstNames);
        if (layoutCode == 2)
            layoutCode = randomInt(2, 3);
        // A pair of isosceles (or equilateral) triangles corresponds in more than one order: a
        // statement in another such order is right too, and with the answer's reason (or none
        // shown) the choice would be a second right one. (The answer's own order is refused as
        // a repeat where it is offered.)
        if (o.completeStatement && !(firstNames == answerFirstNames) &&
            (!o.stateReason || reasonText(figureKind, layoutCode) == answerReason) &&
            isCorrespondence(firstNames))
            return false;
        choice = makeAnswer();
        return true;
    }
    case 1: {
        const int answer = missingValue;
        const double near =
            randomValueNear(answer, 1, 0.5, 2, double(largestNumber) * largestNumber, false, 1, 4);
        if (std::isnan(near))
            return false;
        missingValue = roundToInt(near);
        choice = makeAnswer();
        missingValue = answer;
        return true;
    }
    default: {
        const int answer = xValue;
        xValue = randomInt(largestNumber / 4, largestNumber);
        choice = makeAnswer();
        xValue = answer;
        return true;
    }
    }
}
