/*
 * Makes questions on three or four points of one line, where the length of a whole is the sum of
 * its parts. Random part lengths are registered as measurements, worded as plain numbers or as
 * expressions in x, and, if a diagram is wanted, drawn to scale in place of the worded statement.
 * The builders return false once the attempt budget is spent, but return true with retryProblem
 * set when only this draw was unusable, and buildProblem then starts afresh. Measurements are
 * addressed by segment index, so the order in which they are added must not change.
 */
#include "MSegmentAdditionGenerator.h"

#include "IdentityPacking.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MMeasurementData.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MSegmentAdditionGenerator, "CObject", 1)

namespace {

// The wrap width of a question sharing its row on a new assignment's page (Letter paper, margins
// of half an inch): the generators cannot read the open document's page.
constexpr int kNarrowTextWidth = 4392;
constexpr int kLabelPoints = 9;
// Inline alignment of a figure that stands alone as the statement.
constexpr int kFigureAlignment = 3;
constexpr int kDefaultAlignment = 1;
// The figures are drawn to scale; a part shorter than this share of the whole would crowd its
// dots and letters together, so such lengths are drawn again.
constexpr double kSmallestDrawnShare = 0.1;

// One way to tie four segments together: three given ones, the asked one, and an expression that
// is zero for their true lengths.
struct FourPointRelation
{
    int given[3];
    int asked;
    const char* relation;
};

// Segment indices: AB 0, BC 1, CD 2, AC 3, BD 4, AD 5. The relation's A, B, C stand for the
// givens and D for the asked segment; each is 0 for the lengths.
const FourPointRelation kFourPointRelations[8] = {
    {{5, 1, 2}, 0, "A - B - C - D"}, {{5, 0, 2}, 1, "A - B - C - D"},
    {{5, 0, 1}, 2, "A - B - C - D"}, {{3, 4, 1}, 5, "A + B - C - D"},
    {{2, 3, 0}, 4, "A + B - C - D"}, {{1, 5, 3}, 4, "A + B - C - D"},
    {{5, 1, 4}, 3, "A + B - C - D"}, {{3, 4, 5}, 1, "A + B - C - D"},
};

std::unique_ptr<MLabel> letterLabel(const CString& names, int i)
{
    return std::unique_ptr<MLabel>(
        makeItalicLabel(names.mid(i, 1), kLabelPoints, MFigureColours::Black));
}

std::unique_ptr<MLabel> measureLabel(const MExpression& value)
{
    return std::unique_ptr<MLabel>(
        makeExpressionLabel(value, CString(), kLabelPoints, MFigureColours::Black));
}

MLabel askedMark()
{
    const QString mark = QCoreApplication::translate("MSegmentAdditionGenerator", "?");
    return MLabel(CString(mark), MPoint(0, 0), MLabel::Centred, CString());
}

} // namespace

int MSegmentAdditionGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 20, 25, 50, 100});
}

CString MSegmentAdditionGenerator::segmentName(const CString& pointNames, int index)
{
    static const int ends[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}, {0, 3}};
    if (index < 0 || index > 5 || pointNames.length() < 4)
        return CString("??");
    return pointNames.mid(ends[index][0], 1) + pointNames.mid(ends[index][1], 1);
}

CString MSegmentAdditionGenerator::pointPair(int i, int j) const
{
    return pointNames.mid(i, 1) + pointNames.mid(j, 1);
}

// Draws problems until one is usable. Each round spends one attempt and clears the statement,
// answer and identity first, so nothing of a rejected draw is left in the next.
bool MSegmentAdditionGenerator::buildProblem(MAttemptBudget& budget)
{
    const MSegmentAdditionOptions& o = *options;
    while (budget.spend()) {
        retryProblem = 0;
        resetQuestionState();
        statement = MMathList();
        answer = MMathList();
        for (qint32& value : identityValues)
            value = 0;
        pointNames = randomLetterRun(o.complexity == 1 ? 5 : 3, CString("X"));
        // With a worded description the letters are fixed, because the directions name the points
        // A, B, C and D; three-point problems use just the first three.
        if (o.givenMode == 1)
            pointNames = CString("ABCD");
        const bool built =
            o.complexity == 1 ? buildFourPointProblem(budget) : buildThreePointProblem(budget);
        // A false result means the budget ran out inside the builder, so another round would be
        // pointless.
        if (!built)
            return false;
        if (!retryProblem)
            return true;
    }
    return false;
}

// Draws AB and BC, registers the three lengths, words the question and then, if wanted, draws it.
// Returning true does not yet mean success: the caller must look at retryProblem as well.
bool MSegmentAdditionGenerator::buildThreePointProblem(MAttemptBudget& budget)
{
    const MSegmentAdditionOptions& o = *options;
    const int largest = largestNumber;
    int a = 0, b = 0;
    do {
        if (!budget.spend())
            return false;
        a = randomInt(1, largest);
        // Draws again while both parts are below half the limit, so the numbers suit the chosen
        // size: with a limit of 10, 3 and 4 are refused, 5 and 2 are kept.
        b = randomInt(1, largest);
    } while (a < largest / 2 && b < largest / 2);
    int low = a, high = b;
    // The identity holds the parts in sorted order, so 3 and 7 count as the same lengths as 7 and
    // 3.
    orderPair(low, high);
    identityValues[0] = low;
    identityValues[1] = high;

    // The order AB, BC, AC gives the segments the indices 0, 1 and 2 that asked, given and the
    // figure builder use.
    addMeasurement(pointPair(0, 1), MExpression(a), MMeasurementData::SegmentLength, CString());
    addMeasurement(pointPair(1, 2), MExpression(b), MMeasurementData::SegmentLength, CString());
    addMeasurement(pointPair(0, 2), MExpression(a + b), MMeasurementData::SegmentLength, CString());

    // asked, first given, second given
    static const int picks[3][3] = {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}};
    const int pick = weightedPick3(33, 34);
    const int asked = picks[pick][0];
    const int given[2] = {picks[pick][1], picks[pick][2]};
    // Asking for the whole is told apart from asking for a part, but the two parts share one
    // value. The solve-for-x kind replaces this with 5.
    identityValues[5] = asked == 2 ? 2 : 1;

    MMeasurementData records[3];
    const MExpression x("x");
    const MExpression relation("A + B - C");
    if (o.questionKind == 0) {
        phraseFind(statement, answer, asked, given[0], given[1], records, kNarrowTextWidth);
    } else {
        // The value of x is drawn from both signs and may be zero.
        variableValue = randomInt(-largest, largest);
        identityValues[4] = variableValue;
        const MExpression value(variableValue);
        bool made = false;
        if (o.questionKind == 1) {
            identityValues[5] = 5;
            const int p = randomInt(1, 3);
            made = phraseFindVariable(statement, answer, x, value, largest, 0, 1, 2, records,
                                      kNarrowTextWidth, relation, p);
        } else {
            int p = 0;
            do {
                if (!budget.spend())
                    return false;
                // asked counts from 0 and p from 1, so the loop keeps p off the asked segment:
                // asked = 2 leaves 1 or 2 for p.
                p = randomInt(1, 3);
            } while (p == asked + 1);
            made = phraseAlgebraicFind(statement, answer, asked, x, value, largest, 0, 1, 2,
                                       records, kNarrowTextWidth, relation, p);
        }
        // Expressions that could not be made are no final failure; the flag sends buildProblem
        // back for new lengths.
        if (!made) {
            retryProblem = 1;
            return true;
        }
        identityValues[2] = records[0].value.hashValue();
        identityValues[3] = records[1].value.hashValue();
    }
    // The figure comes last because it shows the values in records and replaces the statement
    // worded above.
    if (o.givenMode == 0)
        buildThreePointFigure(a, b, records, asked, given);
    return true;
}

// Chooses which three of the six segments are given and which is asked, and returns the number
// that stands for this choice in the question's identity.
int MSegmentAdditionGenerator::pickFourPointRelation(int given[3], int& asked,
                                                     const char*& relation) const
{
    int pick = 0;
    int identity = 0;
    if (options->questionKind == 1) {
        const int group = randomInt(1, 3);
        identity = group;
        // The first three rows all say that the whole is the sum of its three parts, so when
        // solving for x they share the identity 1. The other question kinds use the row number
        // itself, since there it matters which segment is asked.
        if (group == 1)
            pick = randomInt(1, 3);
        else if (group == 2)
            pick = 5;
        else
            pick = 5 + randomInt(-1, 3, true);
    } else {
        pick = randomInt(1, 8);
        identity = pick;
    }
    // pick counts from 1. Pick 4 reads AC + BD - BC - AD: for parts 2, 3 and 4 that is 5 + 7 - 3 -
    // 9 = 0.
    const FourPointRelation& row = kFourPointRelations[qBound(1, pick, 8) - 1];
    for (int i = 0; i < 3; ++i)
        given[i] = row.given[i];
    asked = row.asked;
    relation = row.relation;
    return identity;
}

bool MSegmentAdditionGenerator::buildFourPointProblem(MAttemptBudget& budget)
{
    const MSegmentAdditionOptions& o = *options;
    const int largest = largestNumber;
    int a = 0, b = 0, c = 0;
    // At least one part must exceed half the limit: with a limit of 10, 5, 5, 5 is drawn again and
    // 6, 1, 1 is kept.
    do {
        if (!budget.spend())
            return false;
        a = randomInt(1, largest);
        b = randomInt(1, largest);
        c = randomInt(1, largest);
    } while (a <= largest / 2 && b <= largest / 2 && c <= largest / 2);
    // The outer parts a and c have the same weight, so a problem and its mirror image are not told
    // apart here.
    identityValues[0] = packIdentity({{1000, b}, {1, a}, {1, c}});
    identityValues[1] = packIdentity({{100, o.questionKind}, {10, o.complexity}});

    int given[3] = {};
    int asked = 0;
    const char* relationText = nullptr;
    identityValues[2] = pickFourPointRelation(given, asked, relationText);

    // In the order of the segment indices: parts 2, 3 and 4 give 2, 3, 4, 5, 7, 9. The loop
    // registers them in this order, on which measurementAt(asked) relies.
    const int lengths[6] = {a, b, c, a + b, b + c, a + b + c};
    for (int i = 0; i < 6; ++i)
        addMeasurement(segmentName(pointNames, i), MExpression(lengths[i]),
                       MMeasurementData::SegmentLength, CString());

    MMeasurementData records[4];
    // The asked segment is last. A numeric question labels only the first three, so its answer
    // does not appear on the figure; with expressions in x all four are labelled.
    const int indices[4] = {given[0], given[1], given[2], asked};
    int labelled = 3;
    if (o.questionKind == 0) {
        phraseFind(statement, answer, asked, given, 3, records, kNarrowTextWidth);
    } else {
        labelled = 4;
        variableValue = randomInt(-largest, largest);
        const MExpression x("x");
        const MExpression value(variableValue);
        const MExpression relation(relationText);
        int p = 0, q = -1;
        bool made = false;
        if (o.questionKind == 1) {
            do {
                if (!budget.spend())
                    return false;
                // p and q count the four segments from 1 and must differ.
                p = randomInt(1, 4);
                q = randomInt(1, 4);
            } while (p == q);
            made = phraseFindVariable(statement, answer, x, value, largest, indices, 4, records,
                                      kNarrowTextWidth, relation, p, q);
        } else {
            // Limited to 3 so that p stays on a given segment; the fourth is the asked one.
            p = randomInt(1, 3);
            made = phraseAlgebraicFind(statement, answer, asked, x, value, largest, indices, 4,
                                       records, kNarrowTextWidth, relation, p, q);
        }
        if (!made) {
            retryProblem = 1;
            return true;
        }
        identityValues[5] = packIdentity({{1000, variableValue}, {10, p}, {1, q}});
    }
    if (o.givenMode == 0)
        buildFourPointFigure(a, b, c, records, indices, labelled);
    return true;
}

// Makes the figure the whole statement, or puts it on a line under the text in before. Either way
// the earlier statement is replaced, not extended.
void MSegmentAdditionGenerator::placeFigure(MLineSegment& figure, int alignment,
                                            const MMathList& before)
{
    figure.setInlineAlignment(alignment);
    const MMathObject drawn(static_cast<const MShape&>(figure));
    if (before.count() == 0) {
        statement = MMathList(drawn);
        return;
    }
    MVerticalList lines;
    lines.addLine(before);
    lines.addLine(drawn);
    statement = MMathList(MMathObject(std::move(lines)));
}

void MSegmentAdditionGenerator::buildThreePointFigure(int a, int b, const MMeasurementData* records,
                                                      int asked, const int given[2])
{
    // The share of AB in the whole: parts 1 and 10 give about 0.09, which is under the limit, so
    // new lengths are drawn.
    const double share = double(a) / (a + b);
    if (share < kSmallestDrawnShare || share > 1 - kSmallestDrawnShare) {
        retryProblem = 1;
        return;
    }
    MLineSegment figure(0.0, 0.0, 2000.0, 0.0, CString());
    figure.addEndPoints(0);
    // To scale: B divides AC as AB divides the whole.
    const double t = share;
    figure.addPointAt(t, 0, CString());
    figure.addStartLabel(*letterLabel(pointNames, 0), 0.0, MLabel::ModeBySide, CString());
    figure.addEndLabel(*letterLabel(pointNames, 2), 0.0, MLabel::ModeBySide, CString());
    figure.addLabel(*letterLabel(pointNames, 1), false, t, 25.0, MLabel::ModeAlong, CString(),
                    false);

    // Each segment's label: a number, an expression in x or the asked mark.
    const auto place = [&](int segment, const MLabel& label) {
        // Each part's label sits at the middle of that part: with t = 0.3 the labels stand at 0.15
        // and 0.65 of the line.
        if (segment == 0)
            figure.addLabel(label, true, t / 2, 0.0, MLabel::ModeAlong, CString(), false);
        else if (segment == 1)
            figure.addLabel(label, true, (t + 1) / 2, 0.0, MLabel::ModeAlong, CString(), false);
        // The whole's mark stands where its length would: a dimension line 100 below the line
        // would run through the middle point's letter and refuse every such figure.
        else
            figure.addSideLabel(label, 0.0, 1.0, false, 0.5, 250.0, -30.0, MLabel::ModeAlong);
    };
    const MMathList find;
    if (options->questionKind == 0) {
        // In a numeric question records follow the order of given, so they are matched through it,
        // and the asked segment gets the question mark instead of its length.
        place(given[0], *measureLabel(records[0].value));
        place(given[1], *measureLabel(records[1].value));
        place(asked, askedMark());
    } else {
        // Here the wording was asked for segments 0, 1 and 2 in turn, so records and segments
        // share one index.
        for (int segment = 0; segment < 3; ++segment)
            place(segment, *measureLabel(records[segment].value));
    }
    // Checked once all labels are on; a collision discards the lengths too, not just the drawing.
    if (figure.crosses(0, true)) {
        retryProblem = 1;
        return;
    }
    // All three segments carry expressions in this kind, so nothing on the drawing shows which
    // length is wanted and a line of text above has to name it.
    if (options->questionKind == 2) {
        MVerticalList lines;
        MMathList findLine(MMathObject("Find "));
        findLine.append(measurementAt(asked).notation());
        lines.addLine(findLine);
        lines.addLine(MMathObject(" "));
        figure.setInlineAlignment(kFigureAlignment);
        lines.addLine(MMathObject(static_cast<const MShape&>(figure)));
        statement = MMathList(MMathObject(std::move(lines)));
        return;
    }
    placeFigure(figure, kFigureAlignment, find);
}

void MSegmentAdditionGenerator::buildFourPointFigure(int a, int b, int c,
                                                     const MMeasurementData* records,
                                                     const int indices[4], int labelled)
{
    const double whole = a + b + c;
    // The places of the inner points as shares of the whole: parts 2, 3 and 5 give 0.2 and 0.5.
    // The division is not cut to an integer because whole is a double.
    const double t1 = a / whole;
    const double t2 = (a + b) / whole;
    if (t1 < kSmallestDrawnShare || t2 - t1 < kSmallestDrawnShare || 1 - t2 < kSmallestDrawnShare) {
        retryProblem = 1;
        return;
    }
    MLineSegment figure(0.0, 0.0, 3000.0, 0.0, CString());
    figure.addPointAt(t1, 0, CString());
    figure.addPointAt(t2, 0, CString());
    figure.addStartLabel(*letterLabel(pointNames, 0), 0.0, MLabel::ModeBySide, CString());
    figure.addEndLabel(*letterLabel(pointNames, 3), 0.0, MLabel::ModeBySide, CString());
    figure.addLabel(*letterLabel(pointNames, 1), false, t1, 25.0, MLabel::ModeAlong, CString(),
                    false);
    figure.addLabel(*letterLabel(pointNames, 2), false, t2, 25.0, MLabel::ModeAlong, CString(),
                    false);

    int order[4] = {0, 1, 2, 3};
    // The order decides which of the overlapping segments gets the label nearest the line, so the
    // shuffle varies the layout between questions.
    shuffleIntsOnThread(order, 4);
    double sideDistance = 250.0;
    for (int slot : order) {
        // Passes over the asked segment of a numeric question, whose length must not be shown.
        if (slot >= labelled)
            continue;
        const std::unique_ptr<MLabel> label = measureLabel(records[slot].value);
        switch (indices[slot]) {
        case 0:
            figure.addLabel(*label, true, t1 / 2, 0.0, MLabel::ModeAlong, CString(), false);
            break;
        case 1:
            figure.addLabel(*label, true, (t1 + t2) / 2, 0.0, MLabel::ModeAlong, CString(), false);
            break;
        case 2:
            figure.addLabel(*label, true, (t2 + 1) / 2, 0.0, MLabel::ModeAlong, CString(), false);
            break;
        default: {
            // AC, BD and AD overlap, so their labels go beside the line with the span they
            // measure: AC from 0 to t2, BD from t1 to 1, AD from 0 to 1.
            const double from = indices[slot] == 4 ? t1 : 0.0;
            const double to = indices[slot] == 3 ? t2 : 1.0;
            figure.addSideLabel(*label, from, to, false, 0.5, sideDistance, -20.0,
                                MLabel::ModeAlong);
            // Each further side label moves out to keep off the one before: 250, then 580, then
            // 910.
            sideDistance += 330.0;
            break;
        }
        }
    }
    if (figure.crosses(0, true)) {
        retryProblem = 1;
        return;
    }
    // The first three entries are givens, so the last one names the segment in the "Find" line.
    // Solving for x needs no such line.
    const int asked = indices[3];
    if (options->questionKind == 1) {
        placeFigure(figure, kFigureAlignment, MMathList());
        return;
    }
    MMathList findLine(MMathObject("Find "));
    findLine.append(measurementAt(asked).notation());
    placeFigure(figure, kDefaultAlignment, findLine);
}

// Offers one candidate and does not compare it with the right answer or earlier choices. False
// means that no number could be made from the answer.
bool MSegmentAdditionGenerator::makeWrongChoice(MMathList& choice) const
{
    const int largest = largestNumber;
    // The same range as the true value of x, so its size does not give the answer away.
    if (options->questionKind == 1) {
        choice = MMathList(MMathObject(MExpression(randomInt(-largest, largest))));
        return true;
    }
    if (percentChance(75)) {
        const MExpression* shown =
            answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->expression() : nullptr;
        double value = 0;
        // Only an answer made of a single expression with a numeric value can have neighbours.
        if (!shown || !shown->evaluate(value))
            return false;
        const double near = randomValueNear(value, 1.0, 0.5, 1.0, 3.0 * largest, false, 1.0, 4);
        // An infinite or undefined result has no integer to round to.
        if (!std::isfinite(near))
            return false;
        choice = MMathList(MMathObject(MExpression(roundToInt(near))));
        return true;
    }
    // Three times the limit is the longest whole that four points can give: 30 with a limit of 10.
    choice = MMathList(MMathObject(MExpression(randomInt(1, 3 * largest))));
    return true;
}

void MSegmentAdditionGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const MSegmentAdditionOptions& o = *options;
    const bool four = o.complexity == 1;
    CString directions;
    // Only a worded question needs the order of the points in its directions; a diagram shows it.
    if (o.givenMode == 1)
        directions = four ? "Points A, B, C, and D are collinear and positioned in that order.  "
                          : "Points A, B, and C are collinear.  Point B is between A and C.  ";
    CString description = CString("Segment Addition: ") + (four ? "4+ points, " : "3 points, ");
    if (o.questionKind == 1) {
        directions = directions + "Solve for [x].";
        description = description + "solve for x";
    } else {
        directions = directions + "Find the length indicated.";
        description =
            description + (o.questionKind == 0 ? "numeric" : "find measure after solving for x");
    }
    description = description + (o.givenMode == 1 ? ", description given" : ", diagram given");
    setTopicDirections(directions);
    setDescription(description);
    QString prompt = directions.toQString();
    // Only the end is trimmed, so full stops between sentences stay: "Find the length indicated."
    // ends as "Find the length indicated: ".
    while (prompt.endsWith(QLatin1Char('.')) || prompt.endsWith(QLatin1Char(' ')))
        prompt.chop(1);
    question.setPrompt(CString(prompt + QStringLiteral(": ")).text());
}

MQuestion* MSegmentAdditionGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSegmentAdditionOptions& o = *options;
    // Set before buildProblem, since the builders and later makeWrongChoice take their ranges from
    // it.
    largestNumber = sizeForPosition(o.numberSize);
    // One budget serves the problem and its wrong choices, so a problem that took many draws
    // leaves fewer attempts for the choices.
    MAttemptBudget budget;
    if (!buildProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, statement, answer);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    int next = 1;
    // A question whose choices could not be filled is dropped as a whole, and the unique_ptr frees
    // it.
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
