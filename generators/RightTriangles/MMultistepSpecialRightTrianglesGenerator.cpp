/*
 * Makes a question from two special right triangles that share a side: a length is given on the
 * first and x is asked on the second. makeQuestion picks the two kinds and the given length, then
 * repeats three steps until a figure reads clearly: arrangeTriangles chooses the side numbers,
 * solveJoinedTriangles carries the length across the shared side to the answer, and
 * makeJoinedFigure draws and labels the pair. The steps pass their results through the working
 * members, so their order matters. One attempt budget covers both the drawing and the wrong
 * answers, and when it runs out no question is made.
 */
#include "MMultistepSpecialRightTrianglesGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "ScaleBySpecialRatio.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"

#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MMultistepSpecialRightTrianglesGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 10;
constexpr int kBracketColour = MFigureColours::Red; // red
constexpr double kFigureSize = 2000.0;
// A second right-angle bracket nearer than this to the first would draw over it.
constexpr double kSameCorner = 3.0;
const char kDegreeSign[] = "\xC2\xB0";
// Room kept between two labels: the two angle labels at one end of the common side would
// otherwise touch.
constexpr int kLabelGap = 20;

const char kDirections[] =
    "Find the missing side lengths.  Leave your answers as radicals in simplest form.";
const char kPrompt[] =
    "Find the missing side lengths.  Leave your answer as a radical in simplest form: ";

// A side of the triangle other than its shared one, uniformly.
int otherSide(int shared)
{
    // The draw answers an index from 0 to 2, so 1 is added to get a side number. With side 2
    // shared, indices 0 and 2 are enabled and the result is side 1 or 3.
    return 1 + randomEnabledIndex3(shared != 1, shared != 2, shared != 3);
}

// The caller owns the new triangle. The order of the angles matters: 60 at vertex 1 and 30 at
// vertex 2 make side 2 the long leg and side 3 the short one, which completeTriangle relies on.
MTriangle* newSpecialTriangle(int kind)
{
    // Vertex 1 takes the first angle, vertex 2 the second, the right angle is at vertex 3.
    return kind == 0 ? new MTriangle(1000.0, 45.0, 45.0, 0.0, CString())
                     : new MTriangle(800.0, 60.0, 30.0, 0.0, CString());
}

// The kind's angle label inside vertex 1, or null when its box cannot be measured.
const MLabel* labelKindAtVertex1(MTriangle& triangle, int kind)
{
    const MLabel label(formatString("%i%s", kind == 0 ? 45 : 60, kDegreeSign), MPoint(0, 0),
                       MLabel::Centred, CString());
    return triangle.labelAngle(1, label, 0, 20.0, MLabel::ModeInkInAngle, false);
}

// Whether the angle label reads clearly: nearer its own corner than the triangle's two others.
// Wedged into a small triangle it can end up nearer another one, and a reader would take it for
// that angle's.
bool standsByVertex1(const MLabel* label, const MTriangle& triangle)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // A missing or unmeasurable label counts as unclear, so makeJoinedFigure rejects the drawing
    // instead of showing a triangle whose angle is not marked.
    if (!label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    const double own = pointDistance(centre, triangle.vertex(1));
    return own < pointDistance(centre, triangle.vertex(2)) &&
           own < pointDistance(centre, triangle.vertex(3));
}

// Serves both the given length and the x. The label made here is only a pattern for labelSide and
// is freed on return.
void labelSideWith(MTriangle& triangle, int side, const MExpression& value)
{
    const std::unique_ptr<MLabel> label(
        makeExpressionLabel(value, CString(), kLabelPoints, MFigureColours::Black));
    triangle.labelSide(side, *label, 0.0, MLabel::ModeAlong, false);
}

} // namespace

// Applies the dialog's own rule to the generator's values, so that at least one pair of triangles
// is enabled.
void MMultistepSpecialRightTrianglesGenerator::applyConsistencyRules()
{
    keepOnePairOfTriangles(*this);
}

// Zero marks an unknown side, so exactly one entry should be nonzero on entry. The hypotenuse is
// tested first and would win over any other entry. For kind 1 with side 2 equal to 6, side 3
// becomes 6/√3 = 2√3 and side 1 becomes 4√3.
void MMultistepSpecialRightTrianglesGenerator::completeTriangle(int kind, MExpression sides[4])
{
    double value = 0;
    const auto known = [&](int i) { return sides[i].evaluate(value) && value != 0; };
    const MExpression two(2);
    if (kind == 0) {
        if (known(1)) {
            sides[2] = simplified(sides[1] / squareRootOf(2));
            sides[3] = sides[2];
        } else {
            const MExpression leg = known(2) ? sides[2] : sides[3];
            sides[2] = sides[3] = leg;
            sides[1] = simplified(leg * squareRootOf(2));
        }
        return;
    }
    if (known(1)) {
        sides[3] = simplified(sides[1] / two);
        sides[2] = simplified(sides[3] * squareRootOf(3));
    } else if (known(3)) {
        sides[2] = simplified(sides[3] * squareRootOf(3));
        sides[1] = simplified(two * sides[3]);
    } else {
        sides[3] = simplified(sides[2] / squareRootOf(3));
        sides[1] = simplified(two * sides[3]);
    }
}

// The whole part is drawn from the upper half of the range: a largest number of 10 draws from 5 to
// 10 before the rounding. A square root comes on top of that, so the length itself can exceed the
// largest number, as 10√6 does at about 24.5.
MExpression MMultistepSpecialRightTrianglesGenerator::makeGivenValue() const
{
    MExpression value(roundNumberRandomly(randomInt(largestNumber / 2, largestNumber), 57));
    if (options->radicalsInGiven && percentChance(40)) {
        int radicand = 0;
        // Nine times in ten the radicand is 2, 3 or 6, about a third each: 33% for 2, then half of
        // the remaining 67% for each of the others.
        if (percentChance(90))
            radicand = percentChance(33) ? 2 : percentChance(50) ? 3 : 6;
        else
            radicand = randomSquareFreeInt(2, 10);
        // The square-free draw answers 0 when it gives up; a length is never 0.
        if (radicand >= 2)
            value *= squareRootOf(radicand);
    }
    return simplified(value);
}

// Each branch sets up one direction of working, and the exchange at the end turns it round,
// swapping the shared sides and the given and asked sides together so that each pair still belongs
// to one triangle.
void MMultistepSpecialRightTrianglesGenerator::arrangeTriangles()
{
    bool exchange = false;
    // One triangle's leg is the other's hypotenuse. A given hypotenuse of 8 leads to a shared leg
    // of 4√2 and an x of 4; exchanged, a given leg of 8 leads to a shared 8√2 and an x of 16.
    if (firstKind == 0 && secondKind == 0) {
        firstShared = 2;
        secondShared = 1;
        givenSide = 1;
        askedSide = randomInt(2, 3);
        exchange = percentChance(50);
    } else if (firstKind == 1 && secondKind == 1) {
        // The three pairs never join equal side numbers, which would make the two triangles the
        // same size. The exchange adds the three reversed pairs.
        switch (randomInt(1, 3)) {
        case 1:
            firstShared = 3;
            secondShared = 2;
            break;
        case 2:
            firstShared = 3;
            secondShared = 1;
            break;
        default:
            firstShared = 1;
            secondShared = 2;
            break;
        }
        givenSide = otherSide(firstShared);
        askedSide = otherSide(secondShared);
        exchange = percentChance(50);
    } else {
        firstShared = percentChance(50) ? 1 : randomInt(2, 3);
        secondShared = randomInt(1, 3);
        givenSide = otherSide(firstShared);
        askedSide = otherSide(secondShared);
        // A 45-45-90 triangle that shares a leg is worked from its hypotenuse, never from its
        // other leg, which would be the same number.
        if (firstShared != 1)
            givenSide = 1;
        // The choices above treat the first triangle as the 45-45-90 one. When it is the 30-60-90
        // one, the swap hands them to the second triangle, so the rule about its hypotenuse then
        // fixes the asked side.
        exchange = firstKind == 1;
    }
    if (exchange) {
        std::swap(firstShared, secondShared);
        std::swap(givenSide, askedSide);
    }
}

// Works the problem as the student does. For two 30-60-90 triangles with a given hypotenuse of 12,
// shared side 3 is 6; as side 2 of the second triangle it gives a short leg of 2√3 and a
// hypotenuse of 4√3.
void MMultistepSpecialRightTrianglesGenerator::solveJoinedTriangles()
{
    MExpression sides[4] = {MExpression(0), MExpression(0), MExpression(0), MExpression(0)};
    sides[givenSide] = given;
    completeTriangle(firstKind, sides);
    const MExpression shared = sides[firstShared];
    // The first triangle's lengths must be cleared, or completeTriangle would take one of them as
    // the known side of the second.
    for (MExpression& side : sides)
        side = MExpression(0);
    sides[secondShared] = shared;
    completeTriangle(secondKind, sides);
    answer = sides[askedSide];
}

bool MMultistepSpecialRightTrianglesGenerator::makeJoinedFigure()
{
    MTriangle* first = newSpecialTriangle(firstKind);
    MTriangle* second = newSpecialTriangle(secondKind);
    first->alignRandomSide(30);
    std::unique_ptr<MShape> group(joinTrianglesAtSide(first, firstShared, second, secondShared));
    // A failed join leaves both triangles with this function, so they are deleted here. After a
    // successful one they are reached through the group and must not be deleted separately.
    if (!group) {
        delete first;
        delete second;
        return false;
    }
    // The pair gets its final size before labels and brackets are added, and the clearness test
    // comes last, when everything is in place.
    group->shrinkToFit(0.0, kFigureSize, kFigureSize);
    labelSideWith(*first, givenSide, given);
    labelSideWith(*second, askedSide, MExpression("x"));
    first->addRightAngleMark(3, 0.8, kBracketColour);
    if (pointDistance(first->vertex(3), second->vertex(3)) > kSameCorner)
        second->addRightAngleMark(3, 0.8, kBracketColour);
    const MLabel* firstAngle = labelKindAtVertex1(*first, firstKind);
    const MLabel* secondAngle = labelKindAtVertex1(*second, secondKind);
    if (group->crosses(kLabelGap, false) || !standsByVertex1(firstAngle, *first) ||
        !standsByVertex1(secondAngle, *second))
        return false;
    statement = MMathList(MMathObject(static_cast<const MShape&>(*group)));
    return true;
}

bool MMultistepSpecialRightTrianglesGenerator::makeWrongAnswer(MMathList& candidate,
                                                               MAttemptBudget& budget) const
{
    // Scaling the given length twice follows the two steps of the solution. The two scalings can
    // cancel out; such a result is skipped, though it still uses up an attempt.
    while (budget.spend()) {
        const MExpression wrong = scaleBySpecialRatio(scaleBySpecialRatio(given));
        if (wrong.isEqual(given))
            continue;
        candidate = MMathList(MMathObject(wrong));
        return true;
    }
    return false;
}

MQuestion* MMultistepSpecialRightTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMultistepSpecialRightTrianglesOptions& o = *options;
    largestNumber = MMultistepSpecialRightTrianglesOptions::largestNumberFor(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    switch (randomEnabledIndex3(o.useTwo45 != 0, o.useTwo30 != 0, o.useOneOfEach != 0)) {
    case 0:
        firstKind = secondKind = 0;
        break;
    case 1:
        firstKind = secondKind = 1;
        break;
    default:
        // The order is random too, so the given length may lie on either kind of triangle.
        firstKind = randomInt(0, 1);
        secondKind = 1 - firstKind;
        break;
    }
    given = makeGivenValue();
    bool drawn = false;
    // A retry keeps the kinds and the given length, and draws only a new arrangement, with its
    // answer and figure.
    while (!drawn && budget.spend()) {
        resetQuestionState();
        arrangeTriangles();
        solveJoinedTriangles();
        drawn = makeJoinedFigure();
    }
    if (!drawn)
        return nullptr;

    // The first value is 0, 1, 10 or 11, which tells the kinds and their order apart. Which sides
    // are shared, given or asked is not recorded.
    const qint32 ids[6] = {
        10 * firstKind + secondKind, given.hashValue(), answer.hashValue(), 0, 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, kPrompt);
    setTopicDirections(kDirections);
    setDescription("Multi-step Special Right Triangles");
    setStatementAndAnswer(*question, statement, MMathList(MMathObject(answer)));
    int next = 1;
    const auto wrongAnswer = [this, &budget](MMathList& candidate) {
        return makeWrongAnswer(candidate, budget);
    };
    // If the wrong choices cannot be filled, the unfinished question is freed by its unique_ptr
    // and the caller gets null.
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
