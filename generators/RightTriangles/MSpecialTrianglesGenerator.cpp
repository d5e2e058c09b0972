/*
 * Makes questions on 45-45-90 and 30-60-90 triangles in which one side is given and the other two
 * are letters. makeQuestion scales a base triangle of exact ratios by a random multiplier, picks
 * the shown side and the letters, and only then draws the figure, which depends on all of them.
 * The two hidden sides become the answers in the same side order in which the figure hands out the
 * letters. Wrong choices rescale those answers by special ratios, within one attempt budget.
 */
#include "MSpecialTrianglesGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MMathSet.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "ScaleBySpecialRatio.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"

#include <memory>

M_IMPLEMENT_SERIAL(MSpecialTrianglesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MSpecialTrianglesGenerator, MSpecialTrianglesOptions::presetClasses())

namespace {

constexpr int kIntegers = 3;
constexpr int kLabelPoints = 9;
constexpr int kBracketColour = MFigureColours::Red; // red
// The 30° corner is too narrow for a box pushed out along its bisector, whose sides then cross
// the arms: its measure has its printed ink wedged between them instead.
constexpr double kInkInAngleDistance = 20;
const char kDegreeSign[] = "\xC2\xB0";

const char kDirections[] =
    "Find the missing side lengths.  Leave your answers as radicals in simplest form.";
const char kPrompt[] = "Find the missing side lengths: ";

// Turns the drawn expression into a plain int and falls back to low if it cannot be evaluated.
int drawnInt(int low, int high)
{
    double value = 0;
    return randomNumber(low, high, kIntegers, true, 0, 0, 0).evaluate(value) ? int(value) : low;
}

// The common multiplier of the base triangle: mostly a whole number, sometimes a whole number
// times or over a square root.
MExpression randomMultiplier(int largest)
{
    // The rest splits into about 12 percent products and 8 percent quotients with a root. The
    // radicand may be 4, so even these can come out whole.
    if (percentChance(80))
        return MExpression(drawnInt(2, largest));
    const bool times = percentChance(60);
    const MExpression root = squareRootOf(drawnInt(2, 6));
    // The factor stops at half the largest number since the root enlarges it: for 10 the products
    // reach 5√6, about 12.2.
    if (times)
        return MExpression(drawnInt(1, largest / 2)) * root;
    return MExpression(drawnInt(1, largest)) / root;
}

MLabel angleLabel(int degrees)
{
    return MLabel(formatString("%i%s", degrees, kDegreeSign), MPoint(0, 0), MLabel::Centred,
                  CString());
}

} // namespace

// Returns the hypotenuse, then the legs; in kind 1 second is the longer leg, facing 60°, and third
// the shorter, facing 30°. Another kind gives equal legs. The base triangles of one kind have the
// same shape and differ in which side is free of roots or fractions, which varies the look of the
// numbers.
MSpecialTrianglesGenerator::Sides MSpecialTrianglesGenerator::makeSides(int kind, int largest)
{
    Sides s;
    if (kind == 1) {
        switch (weightedPick3(40, 30)) {
        case 0:
            s = {MExpression(1), squareRootOf(3) / MExpression(2), MExpression(1) / MExpression(2)};
            break;
        case 1:
            s = {MExpression(2), squareRootOf(3), MExpression(1)};
            break;
        default:
            // The base with longer leg 1: times 6 it gives 4√3, 6 and 2√3, and 36 + 12 = 48
            // confirms the right angle.
            s = {MExpression(2) * squareRootOf(3) / MExpression(3), MExpression(1),
                 squareRootOf(3) / MExpression(3)};
            break;
        }
    } else if (percentChance(50)) {
        // Times 6 this base gives 6, 3√2 and 3√2.
        const MExpression leg = squareRootOf(2) / MExpression(2);
        s = {MExpression(1), leg, leg};
    } else {
        s = {squareRootOf(2), MExpression(1), MExpression(1)};
    }
    const MExpression multiplier = randomMultiplier(largest);
    for (MExpression* side : {&s.hypotenuse, &s.second, &s.third}) {
        *side *= multiplier;
        // The directions ask for simplest form, and these expressions serve as labels and answers
        // unchanged.
        side->simplify(kSimplifyExpand);
    }
    return s;
}

// The drawing has a fixed size for each kind and takes nothing but labels from the sides; similar
// triangles look alike whatever the multiplier.
void MSpecialTrianglesGenerator::makeFigure()
{
    // Vertex 1 at the origin, the right angle at vertex 3 on the x axis: side 1 is the
    // hypotenuse, side 2 faces vertex 1 and side 3 faces vertex 2.
    std::unique_ptr<MTriangle> triangle;
    if (kind == 1) {
        triangle = std::make_unique<MTriangle>(800.0, 60.0, 30.0, 0.0, CString());
        // With the right angle marked, one acute angle is enough to fix the triangle, so only one
        // of the two is labelled.
        if (percentChance(65))
            triangle->labelAngle(1, angleLabel(60), 1, 0.0, MLabel::ModeAlong, false);
        else
            triangle->labelAngle(2, angleLabel(30), 0, kInkInAngleDistance, MLabel::ModeInkInAngle,
                                 false);
    } else {
        triangle = std::make_unique<MTriangle>(1000.0, 45.0, 45.0, 0.0, CString());
        triangle->labelAngle(1, angleLabel(45), 1, 0.0, MLabel::ModeAlong, false);
    }
    // Side 1, the hypotenuse, faces vertex 3.
    triangle->addRightAngleMark(3, 1.0, kBracketColour);
    triangle->alignRandomSide(30);
    const MExpression* values[3] = {&sides.hypotenuse, &sides.second, &sides.third};
    const MExpression* letters[2] = {&firstLetter, &secondLetter};
    // Letters go to the hidden sides in rising side order: with side 2 shown, side 1 gets the
    // first letter and side 3 the second. The switch in makeQuestion must assign the answers in
    // the same order. One side is always shown, so the index never passes the second letter.
    int nextLetter = 0;
    for (int side = 1; side <= 3; ++side) {
        const MExpression& shown = side == shownSide ? *values[side - 1] : *letters[nextLetter++];
        const std::unique_ptr<MLabel> label(
            makeExpressionLabel(shown, CString(), kLabelPoints, MFigureColours::Black));
        triangle->labelSide(side, *label, 0.0, MLabel::ModeAlong, false);
    }
    statement = MMathList(MMathObject(static_cast<const MShape&>(*triangle)));
}

// Used for the right answer and the wrong ones, so the choices share one layout.
MMathList MSpecialTrianglesGenerator::answerList(const MExpression& a1, const MExpression& a2) const
{
    MMathList list(MMathObject(MEquation(firstLetter, a1)));
    list.append(MMathObject(",  "));
    list.append(MMathObject(MEquation(secondLetter, a2)));
    return list;
}

// Needs firstAnswer and secondAnswer to be set. Returns false when the budget runs out before
// there are enough choices.
bool MSpecialTrianglesGenerator::addWrongChoices(MExpQuestion& question, MAttemptBudget& budget)
{
    int next = 1;
    // Equal answers occur when a 45° triangle shows its hypotenuse. Most wrong pairs are then
    // equal too, since otherwise the only equal pair would stand out as the right one.
    if (firstAnswer.isEqual(secondAnswer)) {
        const auto equalPair = [this](MMathList& candidate) {
            if (percentChance(90)) {
                const MExpression v = scaleBySpecialRatio(firstAnswer);
                candidate = answerList(v, v);
            } else {
                const MExpression v = scaleBySpecialRatio(firstAnswer);
                candidate = answerList(v, scaleBySpecialRatio(secondAnswer));
            }
            return true;
        };
        return fillChoicesByLoop(question, next, equalPair, budget);
    }
    MMathSet firsts;
    MMathSet seconds;
    firsts.insert(MMathObject(firstAnswer));
    seconds.insert(MMathObject(secondAnswer));
    // Scaling can repeat a value already held, so the loop runs until the set made from both has
    // three members, each round costing one attempt.
    while (MMathSet(firsts, seconds).count() < 3) {
        if (!budget.spend())
            return false;
        firsts.insert(MMathObject(scaleBySpecialRatio(firstAnswer)));
        seconds.insert(MMathObject(scaleBySpecialRatio(secondAnswer)));
    }
    const auto mixedPair = [&](MMathList& candidate) {
        // The sets also hold the right values, so a candidate may be right for one letter and
        // wrong for the other. The pointers refer to elements of the sets, which do not change
        // while choices are being filled.
        const MMathObject* d = firsts.randomElement();
        const MMathObject* c = seconds.randomElement();
        // Now and then each letter gets a value meant for the other, as when two sides are mixed
        // up.
        if (percentChance(15))
            std::swap(d, c);
        candidate = answerList(*d->expression(), *c->expression());
        return true;
    };
    return fillChoicesByLoop(question, next, mixedPair, budget);
}

// Returns null without options or when the wrong choices cannot be completed.
MQuestion* MSpecialTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSpecialTrianglesOptions& o = *options;
    largestNumber = MSpecialTrianglesOptions::largestNumberFor(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    // Any setting other than 0 or 1 picks one of the two kinds at random for each question.
    kind = o.triangleKind == 0 || o.triangleKind == 1 ? o.triangleKind : randomInt(0, 1);
    sides = makeSides(kind, largestNumber);
    shownSide = randomInt(1, 3);
    pickVariablePair(firstLetter, secondLetter, nullptr);
    makeFigure();
    // Skips the shown side and keeps the others in the order hypotenuse, second, third, as
    // makeFigure does with the letters.
    switch (shownSide) {
    case 1:
        firstAnswer = sides.second;
        secondAnswer = sides.third;
        break;
    case 2:
        firstAnswer = sides.hypotenuse;
        secondAnswer = sides.third;
        break;
    default:
        firstAnswer = sides.hypotenuse;
        secondAnswer = sides.second;
        break;
    }
    // Showing either leg of a 45°-45°-90° triangle is the same question.
    const int shownCode = kind == 0 && shownSide == 3 ? 2 : shownSide;
    // The letters and the labelled angle are left out, so the same triangle with the same side
    // shown counts as one question however it is lettered.
    const qint32 ids[6] = {sides.hypotenuse.hashValue(),
                           sides.second.hashValue(),
                           sides.third.hashValue(),
                           shownCode,
                           0,
                           0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, kPrompt);
    static const char* const descriptions[] = {"45-45-90 Triangles", "30-60-90 Triangles",
                                               "Special Triangles"};
    setTopicDirections(kDirections);
    // Indexed by the option and not by the kind drawn, so a mixed set keeps one description for
    // both kinds of triangle.
    setDescription(descriptions[qBound(0, int(o.triangleKind), 2)]);
    setStatementAndAnswer(*question, statement, answerList(firstAnswer, secondAnswer));
    if (!addWrongChoices(*question, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
