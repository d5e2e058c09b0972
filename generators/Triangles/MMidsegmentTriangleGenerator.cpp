/*
 * Builds questions on the segment joining the midpoints of two triangle sides, which is parallel
 * to the third side and half as long. makeQuestion sets the number limit and lets makeProblem draw
 * triangles until one gives a readable figure, then adds the directions, the answer and the wrong
 * choices. Complexity selects the builder: 0 names parallel segments, 1 uses plain numbers, 2
 * solves for x and 3 finds a length by way of x. The builders leave their results in members,
 * which makeProblem assembles into the statement and answer, so each attempt must start by
 * clearing them. One attempt budget covers both the drawing and the wrong answers.
 */
#include "MMidsegmentTriangleGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "PointToSegmentDistance.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomTriangles.h"
#include "RelationNotation.h"
#include "TopicQuestions.h"

#include <QString>

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MMidsegmentTriangleGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 9;
constexpr int kTickColour = MFigureColours::Red; // red
constexpr int kLetterDistance = 30;
constexpr double kLabelDistance = 40.0;
const MVector kAcrossSegment(0, 0);

std::unique_ptr<MLabel> letterLabel(const CString& letters, int i)
{
    return std::unique_ptr<MLabel>(
        makeItalicLabel(letters.mid(i, 1), kLabelPoints, MFigureColours::Black));
}

std::unique_ptr<MLabel> valueLabel(const MExpression& value)
{
    return std::unique_ptr<MLabel>(
        makeExpressionLabel(value, CString(), kLabelPoints, MFigureColours::Black));
}

// Indexes count from 0, so letters "MNP" with 0 and 2 give "MP".
CString pair(const CString& letters, int i, int j)
{
    return letters.mid(i, 1) + letters.mid(j, 1);
}

// How much nearer its own segment a length stands than any other line.
constexpr double kClearlyNearer = 40.0;

qint32 angleFingerprint(const MTriangle& triangle)
{
    return roundToMultiple(roundToInt(triangle.angle(1)), 5);
}

} // namespace

int MMidsegmentTriangleGenerator::largestNumber(int position)
{
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 20, 25, 50, 100});
}

// Each pass of the loop is one complete attempt, and a rejected one leaves nothing for the next.
// Returns false once the budget is spent; on success the statement, answer and identity values all
// belong to the same triangle.
bool MMidsegmentTriangleGenerator::makeProblem(MAttemptBudget& budget)
{
    const MMidsegmentTriangleOptions& o = *options;
    while (budget.spend()) {
        resetQuestionState();
        redo = false;
        statement.clear();
        answer.clear();
        findList.clear();
        for (qint32& value : identityValues)
            value = 0;
        placedLengths.clear();
        extraExpressions[0] = MExpression();
        extraExpressions[1] = MExpression();
        std::unique_ptr<MPolygon> drawn(randomTriangle(1, largest, 1, CString(), 15.0));
        if (!drawn || drawn->sideCount() != 3)
            continue;
        triangle.removeAllSides();
        triangle.assign(*drawn);
        // The lengths must be read before the triangle is scaled for display below. The numeric
        // and x problems treat them as half lengths: a drawn side of 7 stands for a side of 14,
        // which keeps every half a whole number.
        sides[0] = roundToInt(triangle.side1Length());
        sides[1] = roundToInt(triangle.side2Length());
        sides[2] = roundToInt(triangle.side3Length());
        triangle.alignRandomSide(30);
        triangle.scaleToHeight(2000.0);
        triangle.shrinkToFit(0.0, 2000.0, 2000.0);

        if (o.complexity == 0) {
            // The directions for this mode name M, N and P as the midpoints, so these letters are
            // fixed and only the vertex letters are drawn.
            midpointLetters = CString("MNP");
            vertexLetters = randomLetterRun(3, midpointLetters);
            triangle.labelVerticesWithLetters(vertexLetters, "", kLabelPoints, kLetterDistance);
            buildParallelSegmentProblem();
        } else {
            randomLetterRuns(3, midpointLetters, 3, vertexLetters, CString());
            triangle.labelVerticesWithLetters(vertexLetters, "", kLabelPoints, kLetterDistance);
            if (o.complexity == 1)
                buildNumericMidsegmentProblem();
            else
                buildSolveMidsegmentProblem();
        }
        // Short sides can crowd the letters together: such a triangle is drawn again, in every
        // mode, so no label overlaps another or crosses a line. Both checks only look, so the
        // cheaper one, which refuses many draws, goes first.
        if (redo || !lengthsReadClearly() || triangle.crosses(0, false))
            continue;

        // Parallel questions put the figure above the statement, solving for x shows the figure
        // alone, and the length questions start with a "Find" line.
        MVerticalList lines;
        MMathObject figure(static_cast<const MShape&>(triangle));
        if (o.complexity == 0) {
            lines.addLine(figure);
            lines.addLine(MMathObject(" "));
            lines.addLine(statement);
        } else if (o.complexity == 2) {
            lines.addLine(figure);
        } else {
            MMathList find(MMathObject("Find "));
            find.append(findList);
            lines.addLine(find);
            lines.addLine(MMathObject(" "));
            lines.addLine(figure);
        }
        // The parallel statement has already gone into the lines, so it can be replaced here. That
        // mode's answer was set by its builder; the others take theirs from answerValue.
        statement = MMathList(MMathObject(std::move(lines)));
        if (o.complexity != 0)
            answer = MMathList(MMathObject(answerValue));
        return true;
    }
    return false;
}

// Draws all three midsegments and asks for the partner of one segment. With v = 1 the pair is
// names 1 and 4, the second side and the midsegment "MP"; swap decides which of the two is given.
void MMidsegmentTriangleGenerator::buildParallelSegmentProblem()
{
    const MPoint p[3] = {triangle.side(1)->midpoint(), triangle.side(2)->midpoint(),
                         triangle.side(3)->midpoint()};
    for (int k = 0; k < 3; ++k)
        triangle.addElement(new MLineSegment(p[k], p[(k + 1) % 3], CString()));
    for (int k = 1; k <= 3; ++k)
        triangle.side(k)->addLabel(*letterLabel(midpointLetters, k - 1), true, 0.5, kLabelDistance,
                                   0, CString(), false);

    // Name i and name i + 3 are parallel: each side and the midsegment joining the other two
    // sides' midpoints.
    const CString names[6] = {pair(vertexLetters, 0, 1),   pair(vertexLetters, 1, 2),
                              pair(vertexLetters, 0, 2),   pair(midpointLetters, 1, 2),
                              pair(midpointLetters, 0, 2), pair(midpointLetters, 0, 1)};
    const int v = randomInt(0, 2);
    int given = v;
    int asked = v + 3;
    const int swap = randomInt(1, 2);
    if (swap == 1)
        std::swap(given, asked);
    statement =
        makeParallelNotation(makeSegmentNotation(names[given]), MMathList(MMathObject("___")));
    answer = makeSegmentNotation(names[asked]);
    // Six names less the given and the asked one leave four wrong choices, all of them segments in
    // the figure.
    for (int i = 0; i < 6; ++i) {
        if (i != given && i != asked)
            addDeferredChoice(makeSegmentNotation(names[i]));
    }
    identityValues[0] = v;
    identityValues[1] = swap;
    identityValues[2] = angleFingerprint(triangle);
}

// Joins the midpoints of sides 1 and 2, so side 3 is the parallel side in every length problem.
// Nothing else may be added to the triangle's elements before midsegmentOf fetches the new
// segment, since it takes the last one.
void MMidsegmentTriangleGenerator::addMidsegmentAndMarks()
{
    MLineSegment* side1 = triangle.side(1);
    MLineSegment* side2 = triangle.side(2);
    triangle.addElement(new MLineSegment(side1->midpoint(), side2->midpoint(), CString()));
    // Each half of a bisected side carries the same mark.
    for (double t : {0.25, 0.75}) {
        side1->addTicks(1, t, 1.0, kTickColour, kAcrossSegment);
        side2->addTicks(2, t, 1.0, kTickColour, kAcrossSegment);
    }
    triangle.labelSide(1, *letterLabel(midpointLetters, 0), 0.0, MLabel::ModeAlong, false);
    triangle.labelSide(2, *letterLabel(midpointLetters, 1), 0.0, MLabel::ModeAlong, false);
}

// Records a length label with the segment it measures, for lengthsReadClearly to check later. A
// null label is skipped.
void MMidsegmentTriangleGenerator::placedLength(MLabel* label, const MPoint& from, const MPoint& to)
{
    if (label)
        placedLengths.push_back({label, from, to});
}

// Accepts the figure only if each recorded length is nearer to its own segment than to any other
// line by at least kClearlyNearer. A label 60 from its own segment must be at least 100 from the
// rest. With no recorded lengths, as in the parallel mode, the result is true.
bool MMidsegmentTriangleGenerator::lengthsReadClearly() const
{
    std::vector<std::pair<MPoint, MPoint>> lines;
    for (int k = 1; k <= 3; ++k)
        lines.push_back({triangle.side(k)->startPoint(), triangle.side(k)->endPoint()});
    if (options->complexity != 0) {
        lines.push_back({triangle.side(1)->midpoint(), triangle.side(2)->midpoint()});
    }
    for (const PlacedLength& placed : placedLengths) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!placed.label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const double own = pointToSegmentDistance(centre, placed.from, placed.to);
        for (const auto& line : lines) {
            // The label's own segment is also in the list and must not count as a rival. Both ends
            // have to match: the midsegment touches sides 1 and 2 with one end each, so it stays
            // distinct from them.
            const bool same = pointToSegmentDistance(line.first, placed.from, placed.to) < 1.0 &&
                              pointToSegmentDistance(line.second, placed.from, placed.to) < 1.0;
            if (!same &&
                pointToSegmentDistance(centre, line.first, line.second) < own + kClearlyNearer)
                return false;
        }
    }
    return true;
}

// The midsegment is the triangle's last child once addMidsegmentAndMarks ran.
static MLineSegment* midsegmentOf(MTriangle& triangle)
{
    return dynamic_cast<MLineSegment*>(triangle.elementAt(triangle.count() - 1));
}

// Labels side 1 (e is 0), side 2 (e is 2) or both (e is 1) with lengths the problem does not need.
// Each shows either the whole side or one of its halves, as a number or as an expression in x that
// has that value at xValue.
int MMidsegmentTriangleGenerator::addExtraInformation(bool variable)
{
    const int e = weightedPick3(40, 20);
    const MExpression x("x");
    for (int k = 1; k <= 2; ++k) {
        if ((k == 1 && e == 2) || (k == 2 && e == 0))
            continue;
        const int half = sides[k - 1];
        MLineSegment* side = triangle.side(k);
        MExpression shown;
        if (percentChance(50)) {
            shown = variable ? randomLinearExpression(x, xValue, 2 * half, largest, false)
                             : MExpression(2 * half);
            placedLength(side->addSideLabel(*valueLabel(shown), 0.0, 1.0, true, 0.5, 180.0, 0.0,
                                            MLabel::ModeAlong),
                         side->startPoint(), side->endPoint());
        } else {
            shown = variable ? randomLinearExpression(x, xValue, half, largest, false)
                             : MExpression(half);
            placedLength(side->addLabel(*valueLabel(shown), true, percentChance(50) ? 0.25 : 0.75,
                                        kLabelDistance, MLabel::ModeBySide, CString(), false),
                         side->startPoint(), side->endPoint());
        }
        if (variable)
            extraExpressions[k - 1] = shown;
        // The whole length is the tempting wrong answer even if only the half is shown: a half of
        // 7 offers 14. It is left out when the question asks for x itself.
        if (!variable || options->complexity == 3)
            addDeferredChoice(MMathObject(MExpression(2 * half)));
    }
    return e;
}

// Shows one of the two parallel lengths and asks for the other. With s3 = 8, either the midsegment
// reads 8 and side 3 is 16, or side 3 reads 16 and the midsegment is 8.
void MMidsegmentTriangleGenerator::buildNumericMidsegmentProblem()
{
    addMidsegmentAndMarks();
    MLineSegment* midsegment = midsegmentOf(triangle);
    const int s3 = sides[2];
    if (percentChance(50)) {
        placedLength(midsegment->addLabel(*valueLabel(MExpression(s3)), false, 0.5, 0.0,
                                          MLabel::ModeAlong, CString(), false),
                     midsegment->startPoint(), midsegment->endPoint());
        givenValue = MExpression(s3);
        answerValue = MExpression(2 * s3);
        findList = MMathList(makeSegmentMeasureNotation(pair(vertexLetters, 0, 2)));
    } else {
        placedLength(
            triangle.labelSide(3, *valueLabel(MExpression(2 * s3)), 0.0, MLabel::ModeAlong, false),
            triangle.side(3)->startPoint(), triangle.side(3)->endPoint());
        givenValue = MExpression(2 * s3);
        answerValue = MExpression(s3);
        findList = MMathList(makeSegmentMeasureNotation(pair(midpointLetters, 0, 1)));
    }
    // The -1 keeps a figure without extra lengths apart from one where e is 0.
    const int e = options->extraInfo == 1 ? addExtraInformation(false) : -1;
    identityValues[0] = givenValue.hashValue();
    identityValues[1] = answerValue.hashValue();
    identityValues[2] = e;
    identityValues[3] = angleFingerprint(triangle);
}

// Labels the midsegment a and side 3 b, two expressions in x worth s3 and 2 * s3 at xValue, so
// that 2a = b leads back to x. For xValue 5 and s3 8, x + 3 and 3x + 1 would fit: twice 8 is 16.
void MMidsegmentTriangleGenerator::buildSolveMidsegmentProblem()
{
    addMidsegmentAndMarks();
    MLineSegment* midsegment = midsegmentOf(triangle);
    const int s3 = sides[2];
    xValue = randomInt(largest / 2, largest);
    if (percentChance(50))
        xValue = -xValue;
    const MExpression x("x");
    MExpression a, b;
    if (!randomLinearForms(x, MExpression(xValue), MExpression(s3), MExpression(2 * s3), &a, &b,
                           largest, MExpression("2A - B"), -1)) {
        // No labels have been placed yet; makeProblem sees the flag and draws a new triangle.
        redo = true;
        return;
    }
    placedLength(
        midsegment->addLabel(*valueLabel(a), false, 0.5, 0.0, MLabel::ModeAlong, CString(), false),
        midsegment->startPoint(), midsegment->endPoint());
    placedLength(triangle.labelSide(3, *valueLabel(b), 0.0, MLabel::ModeAlong, false),
                 triangle.side(3)->startPoint(), triangle.side(3)->endPoint());
    // Complexity 2 asks for x and needs no "Find" line. Complexity 3 asks for either parallel
    // length, so x is only a step on the way.
    if (options->complexity == 2) {
        answerValue = MExpression(xValue);
        findList.clear();
    } else if (percentChance(50)) {
        answerValue = MExpression(s3);
        findList = MMathList(makeSegmentMeasureNotation(pair(midpointLetters, 0, 1)));
    } else {
        answerValue = MExpression(2 * s3);
        findList = MMathList(makeSegmentMeasureNotation(pair(vertexLetters, 0, 2)));
    }
    // This has to run before the identity values are taken, because it fills the extra expressions
    // hashed below. Those it does not fill keep the empty expression set by makeProblem.
    if (options->extraInfo == 1)
        addExtraInformation(true);
    identityValues[0] = xValue;
    identityValues[1] = a.hashValue();
    identityValues[2] = b.hashValue();
    identityValues[3] = findList.hashValue();
    identityValues[4] = extraExpressions[0].hashValue();
    identityValues[5] = extraExpressions[1].hashValue();
}

// Draws a number that looks like a possible answer. Lengths come from 1 to n or from the even
// numbers up to 2n, as the answer may be a half or a whole; values for x may be negative. The
// result is not compared here with the answer or other choices.
bool MMidsegmentTriangleGenerator::makeWrongAnswer(MMathList& candidate) const
{
    const int n = largest;
    int value = 0;
    if (options->complexity == 1 || options->complexity == 3) {
        value = percentChance(50) ? randomInt(1, n) : 2 * randomInt(1, n);
    } else {
        // Matches the range of xValue for larger limits: n = 20 gives 10 to 20. A limit of 7 or
        // less uses 4 to 8, which leaves more values to draw from.
        const int low = n > 7 ? n / 2 : 4;
        const int high = n > 7 ? n : 8;
        value = randomInt(low, high);
        if (percentChance(50))
            value = -value;
    }
    candidate = MMathList(MMathObject(MExpression(value)));
    return true;
}

void MMidsegmentTriangleGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const MMidsegmentTriangleOptions& o = *options;
    CString directions;
    CString description;
    switch (o.complexity) {
    case 0:
        directions = "In each triangle, M, N, and P are the midpoints of the sides.  Name a "
                     "segment parallel to the one given.";
        description = "Midsegment of a Triangle: Name parallel segment";
        break;
    case 1:
        directions = "Find the missing length indicated.";
        description = "Midsegment of a Triangle: Numeric";
        break;
    case 2:
        directions = "Solve for [x].";
        description = "Midsegment of a Triangle: Solve for x";
        break;
    default:
        directions = "Find the missing length indicated.";
        description = "Midsegment of a Triangle: Find measure after solving for x";
        break;
    }
    if (o.complexity != 0 && o.extraInfo == 1)
        description = description + " w/ extra info";
    setTopicDirections(directions);
    setDescription(description);
    // The prompt reuses the directions with the closing full stop turned into a colon, so "Solve
    // for [x]." becomes "Solve for [x]: ".
    QString prompt = directions.toQString();
    while (prompt.endsWith(QLatin1Char('.')) || prompt.endsWith(QLatin1Char(' ')))
        prompt.chop(1);
    question.setPrompt(CString(prompt + QStringLiteral(": ")).text());
}

// Returns null without options, or when the budget runs out in the drawing or in the wrong
// answers. makeProblem has to come first, because starting the question needs the identity values
// it fills.
MQuestion* MMidsegmentTriangleGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMidsegmentTriangleOptions& o = *options;
    largest = largestNumber(o.numberSize);
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, statement, answer);
    // The choices collected by the builders are dealt first; random wrong answers are then asked
    // for from next onwards.
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongAnswer = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    // Naming a segment and the numeric lengths need little room to answer in.
    if (o.complexity == 0 || o.complexity == 1) {
        storeSpaceTrailing(kMultipleChoiceSpaceTrailing);
        return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
    }
    return finishTopicQuestion(*this, std::move(question));
}
