/*
 * Makes questions that rank the angles of a triangle from its sides, or its sides from its angles,
 * using the fact that the larger angle faces the longer side. Index i stands for the vertex i + 1
 * and equally for the side facing it, so a single ranking of the given values answers both kinds.
 * makeQuestion has buildQuestion choose letters and draw the triangle, and the statement and
 * answer are then read from the members that buildTriangle filled. Wrong choices go through the
 * same orderAnswerFor with invented ranks, so they are worded just like the right answer.
 */
#include "MInequalitiesOneTriangleGenerator.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomTriangles.h"
#include "RoundAnglesToStep.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"
#include "TriangleSideValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

M_IMPLEMENT_SERIAL(MInequalitiesOneTriangleGenerator, "CObject", 1)

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const int kLetterPoints = 9;
const int kValuePoints = 8;
// Every angle of the drawn triangle lies within this many degrees of 0 and of 180.
const double kSmallestAngle = 25;
const double kFigureWidth = 2000;
const double kFigureRoom = 1440;
// The longest side when the drawing is only scaled afterwards.
const int kFreeLongestSide = 1000;

// Angle measures are whole numbers, so this is equality for them; side values compare as the
// page prints them.
bool equalValues(double a, double b)
{
    return almostEqual(a, b, 4);
}

double distanceBetween(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

} // namespace

MInequalitiesOneTriangleGenerator::MInequalitiesOneTriangleGenerator() = default;

MInequalitiesOneTriangleGenerator::~MInequalitiesOneTriangleGenerator() = default;

int MInequalitiesOneTriangleGenerator::maxNumber(int position)
{
    return sizeOfNumbers(position, {10, 14, 18, 25, 35, 50, 75, 100, 200, 500});
}

void MInequalitiesOneTriangleGenerator::applyConsistencyRules()
{
    keepFormatForSides();
}

// Writes the answer from three values and the names that go with them. For values 5, 3, 4 named A,
// B, C the ascending order is B, C, A: ordering 0 gives "A, B", the largest and then the smallest,
// and any other ordering gives "B, C, A".
MMathList MInequalitiesOneTriangleGenerator::makeOrderAnswer(const double values[3],
                                                             const MMathList names[3], int ordering,
                                                             const char* allEqualText)
{
    const auto same = equalValues;
    // Settled first, because the branches below handle one tied pair at most.
    if (same(values[0], values[1]) && same(values[1], values[2]))
        return MMathList(MMathObject(allEqualText));
    // Equal values keep their index order.
    int order[3] = {0, 1, 2};
    sortedOrder(order, values, 3);
    const MMathList& s = names[order[0]];
    const MMathList& m = names[order[1]];
    const MMathList& l = names[order[2]];
    const bool smallestTwoEqual = same(values[order[0]], values[order[1]]);
    // Looked at only when the smaller two differ, so at most one of the flags is set even if the
    // tolerance would accept both pairs.
    const bool largestTwoEqual = !smallestTwoEqual && same(values[order[1]], values[order[2]]);
    MMathList answer;
    const auto add = [&answer](const MMathList& name) { answer.append(name); };
    const auto text = [&answer](const char* piece) { answer.append(MMathObject(piece)); };
    if (ordering == 0) {
        // Tied names are joined by "and" and set off by a semicolon. Values 1, 1, 2 for A, B, C
        // read "C; A and B" here and "A and B; C" in ascending order. Without a tie this ordering
        // leaves out the middle name.
        if (smallestTwoEqual) {
            add(l), text("; "), add(s), text(" and "), add(m);
        } else if (largestTwoEqual) {
            add(m), text(" and "), add(l), text("; "), add(s);
        } else {
            add(l), text(", "), add(s);
        }
    } else {
        if (smallestTwoEqual) {
            add(s), text(" and "), add(m), text("; "), add(l);
        } else if (largestTwoEqual) {
            add(s), text("; "), add(m), text(" and "), add(l);
        } else {
            add(s), text(", "), add(m), text(", "), add(l);
        }
    }
    return answer;
}

// Needs letters and sideNames to be set already. The values may be real measures or mere ranks,
// since only their order and their ties matter.
MMathList MInequalitiesOneTriangleGenerator::orderAnswerFor(const double values[3]) const
{
    const bool anglesExamined = options->complexity == 0;
    MMathList names[3];
    for (int i = 0; i < 3; ++i) {
        names[i] = anglesExamined ? makeAngleNotation(letters.charAt(i), false)
                                  : makeSegmentNotation(sideNames[i]);
    }
    return makeOrderAnswer(values, names, options->ordering,
                           anglesExamined ? "All angles are equal" : "All sides are equal");
}

// Returns the values that are given, not those that are asked for: side lengths when angles are to
// be ranked, angles when sides are. If the sides facing A, B and C measure 5, 3 and 4, then A is
// the largest angle and B the smallest.
void MInequalitiesOneTriangleGenerator::comparedValues(double values[3]) const
{
    for (int i = 0; i < 3; ++i)
        values[i] = options->complexity == 0 ? sideNumbers[i] : double(angles[i]);
}

// All three pairs are compared because the values are not sorted.
bool MInequalitiesOneTriangleGenerator::valuesTie(const double values[3]) const
{
    return equalValues(values[0], values[1]) || equalValues(values[1], values[2]) ||
           equalValues(values[0], values[2]);
}

// Rounding the measures can reverse two close angles. Drawn angles of 62.6 and 62.4 labelled 60
// and 65 would show the larger number in the smaller corner, so such a figure is refused. Equal
// labels pass even if the drawn angles differ a little.
bool MInequalitiesOneTriangleGenerator::anglesAgreeWithDrawing() const
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (angles[i] < angles[j] && figure->angle(i + 1) > figure->angle(j + 1))
                return false;
        }
    }
    return true;
}

// Entries are null for an angle left unmarked or shown by a right-angle bracket, and these are
// skipped. A label as close to another vertex as to its own fails.
bool MInequalitiesOneTriangleGenerator::angleLabelsNearTheirVertices() const
{
    for (int own = 0; own < 3; ++own) {
        const MLabel* label = angleLabels[own];
        if (!label)
            continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const double ownDistance = distanceBetween(centre, figure->vertex(own + 1));
        for (int other = 0; other < 3; ++other) {
            if (other != own && distanceBetween(centre, figure->vertex(other + 1)) <= ownDistance)
                return false;
        }
    }
    return true;
}

// Fills figure, angles and, for the kind that shows sides, the side values. It returns false with
// figure empty once the budget is spent.
bool MInequalitiesOneTriangleGenerator::buildTriangle(MAttemptBudget& budget)
{
    const MInequalitiesOneTriangleOptions& o = *options;
    // Decided once, before the loop: choosing again on every pass would favour whichever outcome
    // is easier to draw.
    const bool wantTie = percentChance(kTiePercent);
    // When plain-format side lengths are printed, the triangle is drawn with its longest side
    // bounded by the number limit itself; otherwise the drawn size is arbitrary and only the shape
    // counts.
    const int longestSide = o.complexity == 0 && o.numberFormat == 0 ? largest : kFreeLongestSide;
    int passes = 0;
    for (;;) {
        figure.reset();
        if (!budget.spend())
            return false;
        // Passes that are rejected later, or that yield no triangle, count towards kTiePasses as
        // well.
        ++passes;
        MPolygon* drawn = randomTriangle(1, longestSide, 1, CString(), kSmallestAngle);
        if (!drawn)
            continue;
        figure.reset(drawn);
        figure->scaleToWidth(kFigureWidth);
        figure->shrinkToFit(0, kFigureRoom, kFigureRoom);
        figure->alignRandomSide(40);
        figure->labelVerticesWithLetters(letters, "", kLetterPoints, 30);

        angles[0] = roundToInt(figure->angle(1));
        angles[1] = roundToInt(figure->angle(2));
        // Taking the third angle as the remainder keeps the total at 180, which three separate
        // roundings might miss by one.
        angles[2] = 180 - angles[0] - angles[1];
        roundAnglesToStep(angles[0], angles[1], angles[2]);

        if (o.complexity == 0) {
            const MPoint v1 = figure->vertex(1), v2 = figure->vertex(2), v3 = figure->vertex(3);
            // The distances are passed by facing vertex: the side between vertices 2 and 3 comes
            // first and fills sideValues[0], which faces vertex 1. This matches the angle order
            // and sideNames.
            makeProportionalSideValues(distanceBetween(v2, v3), distanceBetween(v1, v3),
                                       distanceBetween(v1, v2), largest, o.numberFormat,
                                       sideValues[0], sideValues[1], sideValues[2]);
            for (int i = 0; i < 3; ++i) {
                // A value that cannot be evaluated takes part in the comparisons as 0.
                if (!sideValues[i].evaluate(sideNumbers[i]))
                    sideNumbers[i] = 0;
            }
            // Side k runs from vertex k to vertex k + 1 and faces the third vertex.
            static const int facing[3] = {2, 0, 1};
            for (int side = 1; side <= 3; ++side) {
                MLabel label;
                // The index converts from side number to facing vertex: side 1 joins vertices 1
                // and 2, so it shows sideValues[2], the value facing vertex 3.
                sideValues[facing[side - 1]].makeUnitLabel(label, unit, kValuePoints);
                figure->labelSide(side, label, 0, 40, false);
            }
        } else {
            // The pointers of an earlier pass belonged to a figure that has since been deleted,
            // and angles without a label must read as null.
            std::fill(angleLabels, angleLabels + 3, nullptr);
            // 0 matches no vertex, so every angle is marked. One may be left out because the
            // reader can find it from the other two: 50 and 60 leave 70.
            int unmarked = 0;
            if (o.omitAngle != 0 && percentChance(40))
                unmarked = randomInt(1, 3);
            for (int vertex = 1; vertex <= 3; ++vertex) {
                if (vertex == unmarked)
                    continue;
                const int measure = angles[vertex - 1];
                if (measure == 90) {
                    figure->addRightAngleMark(vertex, 1.0, 255);
                    continue;
                }
                CString text;
                text.format("%i", measure);
                text += kDegreeSign;
                const MLabel label(text, MPoint(0, 0), MLabel::Centred, CString());
                // The printed ink is wedged between the arms: a nominal box lets the digits
                // sit on an arm below the degree sign.
                angleLabels[vertex - 1] =
                    figure->labelAngle(vertex, label, 0, 50, MLabel::ModeInkInAngle, false);
            }
        }

        if (figure->crosses(0, false))
            continue;
        // Only the kind that shows angles needs these tests; the side values were derived from the
        // drawn lengths.
        if (o.complexity != 0 && (!anglesAgreeWithDrawing() || !angleLabelsNearTheirVertices()))
            continue;
        double values[3];
        comparedValues(values);
        // A figure is kept if its tie matches the wish made at the start. After kTiePasses passes
        // the wish is dropped and any figure that got this far will do, so a rare tie cannot use
        // up the whole budget.
        if (passes >= kTiePasses || valuesTie(values) == wantTie)
            return true;
    }
}

// Letters, side names and unit come before the drawing, because buildTriangle prints the letters
// and the unit on it.
bool MInequalitiesOneTriangleGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                      qint32 ids[6], MAttemptBudget& budget)
{
    const MInequalitiesOneTriangleOptions& o = *options;
    letters = randomLetterRun(3, "IO");
    if (letters.length() != 3)
        return false;
    // Side name i leaves out letter i, which makes it the facing side: letters A, B, C give BC, AC
    // and AB.
    sideNames[0].format("%c%c", letters.charAt(1), letters.charAt(2));
    sideNames[1].format("%c%c", letters.charAt(0), letters.charAt(2));
    sideNames[2].format("%c%c", letters.charAt(0), letters.charAt(1));
    unit = o.useUnits != 0 ? randomLengthUnit() : CString();
    if (!buildTriangle(budget))
        return false;
    // A question given in words still needs the triangle as the source of its measures; only the
    // drawing is dropped, and makeStatement then writes the lines of text.
    if (o.givenAs == 1)
        figure.reset();
    statement = makeStatement();
    double values[3];
    comparedValues(values);
    answer = orderAnswerFor(values);
    ids[0] = o.complexity * 10 + o.ordering;
    // The angles are packed two decimal places apart: 50, 60 and 70 give 506070.
    ids[1] = (angles[0] * 100 + angles[1]) * 100 + angles[2];
    return true;
}

// Uses up the figure: once the drawing is in the statement the member is released, so a second
// call would produce the worded form. The other branch works from the letters, side values and
// angles alone.
MMathList MInequalitiesOneTriangleGenerator::makeStatement()
{
    const MInequalitiesOneTriangleOptions& o = *options;
    if (o.givenAs != 1 && figure) {
        MMathList statement(MMathObject(static_cast<const MShape&>(*figure)));
        figure.reset();
        return statement;
    }
    MVerticalList lines;
    MMathList first(MMathObject("In "));
    first.append(makeTriangleNotation(letters));
    lines.addLine(first);
    if (o.complexity == 0) {
        for (int i = 0; i < 3; ++i)
            lines.addLine(makeSegmentMeasureEquation(sideNames[i], sideValues[i], unit));
    } else {
        // The angle to leave out is drawn here separately from the choice made while marking the
        // figure. As vertices count from 1, 0 means that all three are listed.
        int omitted = 0;
        if (o.omitAngle != 0 && percentChance(40))
            omitted = randomInt(1, 3);
        for (int vertex = 1; vertex <= 3; ++vertex) {
            if (vertex != omitted)
                lines.addLine(makeAngleValueEquation(letters.charAt(vertex - 1), angles[vertex - 1],
                                                     true, true));
        }
    }
    return MMathList(MMathObject(std::move(lines)));
}

const char* MInequalitiesOneTriangleGenerator::prompt() const
{
    static const char* const prompts[2][2] = {
        {"Name the largest and the smallest angle: ",
         "Order the angles from smallest to largest: "},
        {"Name the longest and shortest side: ", "Order the sides from shortest to longest: "}};
    // The first index is what is asked, 0 for angles and 1 for sides. Comparing with 0 keeps both
    // indexes within the table for any stored value.
    return prompts[options->complexity != 0][options->ordering != 0];
}

void MInequalitiesOneTriangleGenerator::setDirections(MExpQuestion& question)
{
    static const char* const directions[2][2] = {
        {"Name the largest and smallest angle in each triangle.",
         "Order the angles in each triangle from smallest to largest."},
        {"Name the longest and shortest side in each triangle.",
         "Order the sides of each triangle from shortest to longest."}};
    static const char* const descriptions[2][2] = {
        {"Inequalities in One Triangle: Min/Max Angle",
         "Inequalities in One Triangle: Order the Angles"},
        {"Inequalities in One Triangle: Min/Max Side",
         "Inequalities in One Triangle: Order the Sides"}};
    // Reduced to 0 or 1 as in prompt(), so the directions, the description and the prompt describe
    // the same kind of question.
    const int complexity = options->complexity != 0;
    const int ordering = options->ordering != 0;
    setTopicDirections(directions[complexity][ordering]);
    setDescription(descriptions[complexity][ordering]);
    question.setPrompt(prompt());
}

// Collects possible answers from made-up ranks and deals them in random order. The numbers are
// ranks by vertex: {2, 3, 1} makes the second angle or its facing side the largest and the third
// the smallest.
bool MInequalitiesOneTriangleGenerator::dealWrongChoices(int& next, MExpQuestion& question)
{
    double real[3];
    comparedValues(real);
    const bool realTie = valuesTie(real);
    std::vector<MMathList> candidates;
    static const double orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                        {2, 3, 1}, {3, 2, 1}, {3, 1, 2}};
    for (const auto& order : orders)
        candidates.push_back(orderAnswerFor(order));
    static const double ties[3][3] = {{1, 1, 2}, {2, 1, 1}, {1, 2, 1}};
    for (const auto& tie : ties) {
        // When the real answer contains a tie, each tied form is nearly sure to be offered, so
        // that the right choice does not stand out by its wording. Otherwise ties turn up only now
        // and then.
        if (percentChance(realTie ? 99 : 15))
            candidates.push_back(orderAnswerFor(tie));
    }
    static const double allEqual[3] = {1, 1, 1};
    if (percentChance(5))
        candidates.push_back(orderAnswerFor(allEqual));
    // Shuffled with the thread's generator, not the pool's shared shuffle engine, so that a seed
    // always gives the same question.
    std::vector<int> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    shuffleIntsOnThread(order.data(), int(order.size()));
    for (int i : order)
        addDeferredChoice(candidates[size_t(i)]);
    // Dealt in order because the list has been shuffled above.
    dealDeferredChoices(next, &question, InOrder, 0);
    // The counter starts at 1 in makeQuestion, so it must have advanced at least four times;
    // otherwise the whole question is given up.
    return next > 4;
}

MQuestion* MInequalitiesOneTriangleGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MInequalitiesOneTriangleOptions& o = *options;
    clearDeferredChoices();
    // Must come before buildQuestion, since buildTriangle uses this limit for the side lengths.
    largest = maxNumber(o.numberSize);
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt());
    setDirections(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // On failure the unique_ptr frees the question that was started, and the caller gets null.
    if (!dealWrongChoices(next, *question))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
