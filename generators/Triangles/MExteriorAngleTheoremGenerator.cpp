/*
 * Draws a triangle with a side extended past vertex 1 and asks about the exterior angle there and
 * the interior angles at vertices 2 and 3. makeQuestion has buildQuestion redraw until a figure
 * passes its checks, then adds the deferred wrong choices collected on the way and tops them up
 * through makeWrongChoice. One attempt budget serves both the drawing and the topping up, so
 * rejected figures use up attempts that the choices could have had. buildQuestion also leaves
 * state in members: labelMeasure needs extensionEnd, and makeWrongChoice needs askedMeasure, so
 * both must be set before those calls.
 */
#include "MExteriorAngleTheoremGenerator.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MVerticalList.h"
#include "NarrowTextWidth.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomTriangles.h"
#include "RoundAnglesToStep.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MExteriorAngleTheoremGenerator, "CObject", 1)

namespace {

const int kLetterPoints = 9;
const int kValuePoints = 8;
const double kSmallestAngle = 15;
const double kFigureWidth = 2000;
const double kFigureRoom = 1440;
const double kExteriorExtension = 720;
const double kExtraExtension = 480;
const int kSpread = 10;
// The largest coefficient or constant a shown expression may have.
const double kLargestMagnitude = 29;
const int kIntegerKind = 3;
// A printer's dot at 300 dpi: the least room left between a label's ink and any other ink.
const double kInkClearance = 1440.0 / 300;

// Callers write *letterLabel(p1) inside a call; the temporary owner lives until that full
// expression ends and then frees the label.
std::unique_ptr<MLabel> letterLabel(char letter)
{
    return std::unique_ptr<MLabel>(makeItalicLabel(letter, kLetterPoints, 0));
}

// An expression for which maxMagnitude reports nothing counts as small enough, and a magnitude of
// exactly 29 still passes.
bool tooLarge(const MExpression& shown)
{
    double magnitude = 0;
    return shown.maxMagnitude(magnitude) && magnitude > kLargestMagnitude;
}

} // namespace

MExteriorAngleTheoremGenerator::MExteriorAngleTheoremGenerator() = default;

MExteriorAngleTheoremGenerator::~MExteriorAngleTheoremGenerator() = default;

// The index is a position in the measurement list, so an interior angle stands at vertex index +
// 1. Index 0 reads extensionEnd, which has to belong to the current triangle.
MLabel* MExteriorAngleTheoremGenerator::labelMeasure(MPolygon& triangle, int index,
                                                     const MMeasurementData& shown)
{
    const MLabel label = shown.answerLabel(kValuePoints);
    if (index == 0)
        return triangle.addAngleLabelAt(label, triangle.vertex(2), triangle.vertex(1), extensionEnd,
                                        10, 60, CString(), 0, 0);
    // Only interior angles reach this test; an exterior angle of 90 has already been given a
    // written label. The null returned here makes labelsNearTheirVertices skip the entry.
    if (shown.value.isEqual(MExpression(90))) {
        triangle.addRightAngleMark(index + 1, 1.0, 255);
        return nullptr;
    }
    return triangle.labelAngle(index + 1, label, 0, 10.0, 60, false);
}

// Distances run from the middle of the label's box to the corners as first drawn. A label equally
// far from two vertices fails, since it would not show which angle it measures, and so does one
// whose bounds cannot be found.
bool MExteriorAngleTheoremGenerator::labelsNearTheirVertices(const MPoint corners[3],
                                                             MLabel* const labels[3])
{
    for (int own = 0; own < 3; ++own) {
        if (!labels[own])
            continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!labels[own]->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const auto distanceTo = [&centre, corners](int vertex) {
            const MPoint& v = corners[vertex - 1];
            return std::hypot(centre.x - v.x, centre.y - v.y);
        };
        for (int other = 1; other <= 3; ++other) {
            if (other != own + 1 && distanceTo(other) <= distanceTo(own + 1))
                return false;
        }
    }
    return true;
}

// Returns false when the letters cannot be drawn or the budget runs out. On success the figure has
// been moved into the statement, and the answer is the one phrased in the last pass of the loop.
bool MExteriorAngleTheoremGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                   qint32 ids[6], MAttemptBudget& budget)
{
    const MExteriorAngleTheoremOptions& o = *options;
    CString vertexLetters, extensionLetter;
    randomLetterRuns(3, vertexLetters, 1, extensionLetter, "LOIX");
    if (vertexLetters.length() != 3 || extensionLetter.length() != 1)
        return false;
    const char p1 = vertexLetters.charAt(0);
    const char p2 = vertexLetters.charAt(1);
    const char p3 = vertexLetters.charAt(2);
    const char q = extensionLetter.charAt(0);

    // These are measurement indexes: 0 is the exterior angle, 1 and 2 the interior angles at
    // vertices 2 and 3. A and B in the relation stand for given1 and given2, so for "A-B" the
    // exterior angle has to come first. With interior angles 50 and 60 at vertices 2 and 3, the
    // default asks for 50 + 60 = 110, case 1 for 110 - 50 = 60 and case 2 for 110 - 60 = 50.
    int target = 0, given1 = 1, given2 = 2;
    const char* relationText = "A+B";
    switch (weightedPick3(30, 35)) {
    case 1:
        // The angle at vertex 3 is the exterior angle less the one at vertex 2.
        target = 2;
        given1 = 0;
        given2 = 1;
        relationText = "A-B";
        break;
    case 2:
        target = 1;
        given1 = 0;
        given2 = 2;
        relationText = "A-B";
        break;
    default:
        break;
    }
    const MExpression relation(relationText);
    const MExpression x("x");
    const int width = narrowTextWidth();

    std::unique_ptr<MPolygon> triangle;
    int extended = 0;
    int asked = target;
    // Each rejected pass comes back to spend(), which is what ends the loop when no figure fits.
    for (;;) {
        if (!budget.spend())
            return false;
        const int xValue = randomInt(1, largestX);
        // A pass adds its three measurements and its wrong choices afresh. Leftovers from a
        // rejected pass would shift the indexes that measurementAt relies on and offer numbers
        // from another triangle.
        clearMeasurements();
        clearDeferredChoices();
        triangle.reset(randomTriangle(1, 1000, 1, CString(), kSmallestAngle));
        if (!triangle)
            continue;
        triangle->scaleToWidth(kFigureWidth);
        triangle->shrinkToFit(0, kFigureRoom, kFigureRoom);
        triangle->alignRandomSide(40);
        // An extension past vertex 3 moves the start of side 3, which the polygon calls vertex 3:
        // the corners as drawn are kept here.
        const MPoint corners[3] = {triangle->vertex(1), triangle->vertex(2), triangle->vertex(3)};

        // The exterior angle at vertex 1: side 3 (vertex 3 to vertex 1) goes on past vertex 1.
        triangle->extendSideWithLabel(1, 3, kExteriorExtension, *letterLabel(p1), 10, 1, 40, false);
        MLineSegment* side3 = triangle->side(3);
        // Read after the extension, so this is the far end beyond vertex 1 and no longer the
        // vertex itself. It gives the exterior angle its second arm.
        extensionEnd = side3->endPoint();
        // The fraction is taken along the lengthened side, which puts the dot and its letter on
        // the part beyond vertex 1, near the end.
        const MPoint qAt = side3->pointAt(0.9);
        side3->addElement(new MPointElement(qAt));
        side3->addLabel(*letterLabel(q), true, 0.9, 10, 40, CString(), false);

        angles[0] = roundToInt(triangle->angle(1));
        angles[1] = roundToInt(triangle->angle(2));
        // The third angle is what remains of 180, because rounding all three could miss the total:
        // 59.6, 60.7 and 59.7 would round to 60, 61 and 60, which make 181, while this gives 59.
        angles[2] = 180 - angles[0] - angles[1];
        roundAnglesToStep(angles[0], angles[1], angles[2]);
        // The vertex that gets a second extension, or 0 for none.
        extended = o.extraLines != 0 ? randomInt(2, 3) : 0;

        // An extension at a vertex creates further angles there, so one letter no longer names the
        // angle and three are used with the vertex in the middle. With vertices A, B, C and the
        // dot D, the exterior angle is DAB, and the angle at vertex 2 is B, or ABC once a side
        // runs on past it.
        CString names[3];
        names[0] = CString(q) + CString(p1) + CString(p2);
        names[1] = extended == 2 ? CString(p1) + CString(p2) + CString(p3) : CString(p2);
        names[2] = extended == 3 ? CString(p2) + CString(p3) + CString(p1) : CString(p3);
        // The exterior value is added up from the two interior ones, so the relation holds exactly
        // for the numbers shown, whatever the stepping did to angles[0].
        const int values[3] = {angles[1] + angles[2], angles[1], angles[2]};
        for (int i = 0; i < 3; ++i)
            addMeasurement(names[i], MExpression(values[i]), MMeasurementData::AngleDegrees,
                           CString());

        MMeasurementData shown[2];
        bool made = true;
        asked = target;
        if (o.complexity == 0) {
            phraseFind(statement, answer, target, given1, given2, shown, width);
            // The interior angle next to the exterior one makes a tempting wrong choice: when the
            // exterior angle of 110 is asked, this offers its supplement, 70.
            addDeferredChoice(makeIntegerMathList(angles[0], true, 12));
            askedMeasure = measurementAt(target);
        } else if (o.complexity == 1) {
            // The answer is x itself, so askedMeasure is left alone; makeWrongChoice does not read
            // it for this kind.
            made = phraseFindVariable(statement, answer, x, MExpression(xValue), kSpread, given1,
                                      given2, shown, width, relation, 0);
        } else {
            // The question is about one of the two given angles, so after solving for x the reader
            // must put it back into that angle's expression.
            asked = randomInt(0, 1) == 0 ? given1 : given2;
            made = phraseAlgebraicFind(statement, answer, asked, x, MExpression(xValue), kSpread,
                                       given1, given2, shown, width, relation, 0);
            for (int i = 0; i < 3; ++i) {
                if (i != target)
                    addDeferredChoice(makeIntegerMathList(values[i], true, 12));
            }
            askedMeasure = measurementAt(asked);
        }
        if (!made)
            continue;

        // The label of each measurement by the vertex it stands at.
        MLabel* labels[3] = {nullptr, nullptr, nullptr};
        // shown[0] belongs to given1 and shown[1] to given2, while labels is indexed by
        // measurement, the order in which the vertex check expects it.
        labels[given1] = labelMeasure(*triangle, given1, shown[0]);
        labels[given2] = labelMeasure(*triangle, given2, shown[1]);
        if (o.complexity == 0) {
            const MLabel mark("?", MPoint(0, 0), MLabel::Centred, CString());
            if (target == 0)
                labels[0] =
                    triangle->addAngleLabelAt(mark, triangle->vertex(2), triangle->vertex(1),
                                              extensionEnd, 80, 60, CString(), 0, 0);
            else
                labels[target] = triangle->labelAngle(target + 1, mark, 0, 80.0, 60, false);
        } else {
            labels[target] = labelMeasure(*triangle, target, measurementAt(target));
        }

        // The second extension comes after the angle labels, while the polygon's vertex 3 is still
        // the real corner. Either side meeting at the vertex may be extended: sides 1 and 2 at
        // vertex 2, sides 2 and 3 at vertex 3.
        if (extended == 2)
            triangle->extendSideWithLabel(2, randomInt(1, 2), kExtraExtension, *letterLabel(p2), 10,
                                          1, 40, false);
        else
            triangle->labelVertex(2, *letterLabel(p2), 30, 40, false);
        if (extended == 3)
            triangle->extendSideWithLabel(3, randomInt(2, 3), kExtraExtension, *letterLabel(p3), 10,
                                          1, 40, false);
        else
            triangle->labelVertex(3, *letterLabel(p3), 30, 40, false);

        // The shape's own crossing test sees nominal boxes and straight lines only: a measure set
        // along the extended side could still print on the extension's dot or its arrowhead.
        if (triangle->crosses(0, false) || !labelsNearTheirVertices(corners, labels) ||
            !labelsClearOfInk(*triangle, kInkClearance))
            continue;
        // The numeric kind is exempt because plain measures such as 110 go past the limit as a
        // matter of course.
        if (o.complexity != 0 && (tooLarge(shown[0].value) || tooLarge(shown[1].value)))
            continue;
        break;
    }

    // The wording that the phrasing calls put into the statement is dropped; only their answer is
    // kept. The two-step kind has to name its angle above the figure, as its prompt does not say
    // which one is meant.
    statement = MMathList();
    if (o.complexity == 2) {
        MVerticalList lines;
        MMathList find(MMathObject("Find "));
        find.append(measurementAt(asked).notation());
        find.append(MMathObject("."));
        lines.addLine(find);
        lines.addLine(MMathObject(" "));
        lines.addLine(MMathObject(" "));
        lines.addLine(MMathObject(static_cast<const MShape&>(*triangle)));
        statement = MMathList(MMathObject(std::move(lines)));
    } else {
        statement = MMathList(MMathObject(static_cast<const MShape&>(*triangle)));
    }
    triangle.reset();

    // Sorting makes the identifiers independent of which vertex got which angle: 50, 60, 70 and
    // 70, 50, 60 give the same three entries. The first entry records the given pair: 12 for the
    // sum, 1 or 2 for the differences.
    int sorted[3] = {angles[0], angles[1], angles[2]};
    std::sort(sorted, sorted + 3);
    ids[0] = 10 * given1 + given2;
    ids[1] = answer.hashValue();
    ids[2] = sorted[0];
    ids[3] = sorted[1];
    ids[4] = sorted[2];
    return true;
}

bool MExteriorAngleTheoremGenerator::makeWrongChoice(MMathList& choice) const
{
    // The true x lies between 1 and largestX, which is 12, so integers drawn with the bounds 1 and
    // 15 look plausible beside it. The other kinds ask for an angle and start from its measure.
    if (options->complexity == 1) {
        choice = MMathList(
            MMathObject(randomNumberWithValue(1, 15, kIntegerKind, nullptr, false, 0, 0, 0)));
        return true;
    }
    return askedMeasure.wrongAnswerNear(choice, 1, 0.25, 20, 160, 0, 0, 4);
}

const char* MExteriorAngleTheoremGenerator::prompt() const
{
    switch (options->complexity) {
    case 0:
        return "Find the measure of the missing angle: ";
    case 1:
        return "Solve for x: ";
    default:
        return "Find the measure of the angle indicated: ";
    }
}

void MExteriorAngleTheoremGenerator::setDirections(MExpQuestion& question)
{
    static const char* const directions[3] = {"Find the measure of each angle indicated.",
                                              "Solve for [x].",
                                              "Find the measure of the angle indicated."};
    static const char* const descriptions[3] = {
        "Exterior Angle Theorem: Missing Angles", "Exterior Angle Theorem: Solve for x",
        "Exterior Angle Theorem: Solve for x, Then for Angle"};
    // The clamp keeps the index inside the three-entry tables.
    const int complexity = qBound(0, int(options->complexity), 2);
    setTopicDirections(directions[complexity]);
    setDescription(descriptions[complexity]);
    question.setPrompt(prompt());
}

// Returns null without options, when no figure passes, or when the choices cannot be filled; a
// question already started is then freed by its unique_ptr.
MQuestion* MExteriorAngleTheoremGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MExteriorAngleTheoremOptions& o = *options;
    clearDeferredChoices();
    clearMeasurements();
    largestX = 12;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt());
    setDirections(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    // The counter is handed on from the deferred choices to the loop, so random choices fill just
    // the places that the collected ones left open.
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrong = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
