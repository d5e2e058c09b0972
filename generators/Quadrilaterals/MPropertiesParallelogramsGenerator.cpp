/*
 * Makes one parallelogram question from a random figure and random values. makeQuestion calls
 * makeProblem, which redraws through buildFigure until the labels sit clear, then turns the kept
 * figure into a statement and adds the answer and the wrong choices. buildFigure hands over to the
 * question makers, which label the figure or fill the given lines and, where a measure is asked
 * for, set answerValue; a maker that fails sets reject. The steps share these members, so their
 * order matters: makeStatement gives up the figure, and whatever needs its angles must run before.
 */
#include "MPropertiesParallelogramsGenerator.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MThreePointAngle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomExpressions.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomQuadrilaterals.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

M_IMPLEMENT_SERIAL(MPropertiesParallelogramsGenerator, "CObject", 1)

namespace {

constexpr int kLetterPoints = 9;
constexpr int kLetterDistance = 30;
constexpr double kInAngleRadius = 50.0;
// The angles the figure's labels go in lie between 0 and 180 degrees.
constexpr int kInside = 0;
// A figure whose labels, each widened by this margin, overlap, or cross a line, is drawn again.
constexpr int kCrowdingMargin = 20;
// How far every label's printed ink keeps off the lines' ink: the margin above widens nominal
// boxes, and an italic V's stroke reaches past its box onto a side.
constexpr double kInkClearance = 5;
constexpr int kAnswerPoints = 12;
// A new value of x every this many attempts.
constexpr int kAttemptsPerXValue = 10;
// Positions of the letters A, B, C, D and E in the letter string.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4;

MLabel questionMark()
{
    return MLabel(" ? ", MPoint(0, 0), MLabel::Centred);
}

// The drawn angle at the vertex, 0 to 180 degrees.
double interiorAngle(const MPolygon& polygon, int i)
{
    MThreePointAngle at;
    return polygon.angleAt(i, at) ? at.measure() : 0;
}

MExpression decimal(double value)
{
    return MExpression(MNumber(value));
}

} // namespace

// Pairs elements with corners by position: the vertices must be listed in the order the labels
// were added. The stored pointers lead into the figure and are of use only while it lives.
void MPropertiesParallelogramsGenerator::noteMarks(int from, std::initializer_list<int> vertices)
{
    int element = from;
    for (int vertex : vertices) {
        if (const MGeometryElement* mark = figure->elementAt(element++))
            angleMarks.push_back({mark, vertex});
    }
}

// A measure wedged into a narrow part of an angle can stand far out along the diagonal, nearer
// another corner than its own: the reader would take it for that corner's angle.
bool MPropertiesParallelogramsGenerator::marksStandByTheirCorners() const
{
    for (const AngleMark& mark : angleMarks) {
        const auto* label = dynamic_cast<const MLabel*>(mark.element);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // Marks that are not labels, or have no bounds, are passed over, so a figure with no
        // marks, such as one for a segment question, passes.
        if (!label || !label->bounds(0, 0, minX, maxX, minY, maxY, false))
            continue;
        const MPoint centre((double(minX) + maxX) / 2, (double(minY) + maxY) / 2);
        const double own = MVector(centre, figure->vertex(mark.vertex)).length();
        for (int i = 1; i <= 4; ++i) {
            if (i != mark.vertex && MVector(centre, figure->vertex(i)).length() <= own)
                return false;
        }
    }
    return true;
}

// Positions here count from 0 while figure vertices count from 1, so B is position 1 but vertex 2.
// For letters PQRST, segmentName(B, E) is QT.
CString MPropertiesParallelogramsGenerator::segmentName(int i, int j) const
{
    return letters.mid(i, 1) + letters.mid(j, 1);
}

CString MPropertiesParallelogramsGenerator::angleName(int i, int j, int k) const
{
    return letters.mid(i, 1) + letters.mid(j, 1) + letters.mid(k, 1);
}

double MPropertiesParallelogramsGenerator::randomSegmentValue() const
{
    // With range 12 this gives a whole number from 6 to 24, or tenths from 6.0 to 24.0. Tenths
    // appear only in numeric questions: the other modes build expressions on the rounded value,
    // which must equal the true one.
    if (options->solveMode != 0 || percentChance(50))
        return randomInt(range / 2, 2 * range);
    return randomInt(5 * range, 20 * range) / 10.0;
}

bool MPropertiesParallelogramsGenerator::makeProblem(MAttemptBudget& budget)
{
    const MPropertiesParallelogramsOptions& o = *options;
    answerValue = -99;
    range = 12;
    xValue = 0;
    CString first, second;
    randomLetterRuns(4, first, 1, second, CString("OI"));
    letters = first + second;
    mode = o.solveMode;
    // About 15 in 100 solve-for-x questions are laid out like mode 2, with expressions in more
    // than one place. options->solveMode still says 1, so the statement asks for no measure and
    // the answer is x.
    if (mode == 1 && percentChance(15))
        mode = 2;
    findSegment = o.findWhat == 2 ? randomInt(0, 1) : (o.findWhat == 1 ? 1 : 0);

    for (int attempt = 0;; ++attempt) {
        if (!budget.spend())
            return false;
        // Everything an attempt may have filled is cleared first, so a rejected figure leaves no
        // given line or target behind.
        figure.reset();
        findTarget.clear();
        givenLine1.clear();
        givenLine2.clear();
        reject = false;
        // Attempts 0, 10, 20 and so on draw a new x from 0 to 12, so a value that fits no
        // expressions does not use up the whole budget.
        if (attempt % kAttemptsPerXValue == 0)
            xValue = randomInt(0, range);
        buildFigure();
        if (!reject && figure && marksStandByTheirCorners() &&
            !figure->crosses(kCrowdingMargin, false) && labelsClearOfInk(*figure, kInkClearance))
            break;
    }

    // Taken here because makeStatement gives up the figure. The answer is kept in hundredths, 12.5
    // as 1250, and as 0 when x is the answer, since the next slot then holds x.
    identityValues[0] = mode;
    identityValues[1] = findSegment;
    identityValues[2] = o.solveMode == 1 ? 0 : roundToInt(100 * answerValue);
    identityValues[3] = o.solveMode == 1 || o.solveMode == 2 ? xValue : 0;
    // Angles in tenths of a degree, put in order so that a parallelogram whose first corner is 70
    // and one whose first corner is 110 give the same pair, 700 and 1100.
    int angle1 = roundToInt(10 * interiorAngle(*figure, 1));
    int angle2 = roundToInt(10 * interiorAngle(*figure, 2));
    orderPair(angle1, angle2);
    identityValues[4] = angle1;
    identityValues[5] = angle2;
    return true;
}

void MPropertiesParallelogramsGenerator::buildFigure()
{
    figure.reset(randomParallelogram(30, 150, 800, 2000));
    diagonal1 = nullptr;
    diagonal2 = nullptr;
    angleMarks.clear();
    if (!figure || figure->sideCount() != 4) {
        reject = true;
        return;
    }
    figure->labelVerticesWithLetters(letters, "", kLetterPoints, kLetterDistance);
    const bool withDiagonals = options->diagonals == 1;
    if (withDiagonals) {
        diagonal1 = new MLineSegment(figure->vertex(1), figure->vertex(3), CString());
        figure->addElement(diagonal1);
    }
    // AC is drawn for both kinds of question with diagonals; BD joins it only for segment
    // questions, where E names the crossing.
    if (findSegment == 1 && withDiagonals) {
        diagonal2 = new MLineSegment(figure->vertex(2), figure->vertex(4), CString());
        figure->addElement(diagonal2);
        // E goes into the wider of the two angles at the crossing, clear of both diagonals.
        const MPoint centre = figure->centroid();
        // The centroid of a parallelogram is where its diagonals cross. The two angles there add
        // up to 180, so the wider is at least 90: of 65 and 115, E goes into the 115.
        const MThreePointAngle left(figure->vertex(2), centre, figure->vertex(1), kInside);
        const MThreePointAngle lower(figure->vertex(1), centre, figure->vertex(4), kInside);
        std::unique_ptr<MLabel> letter(
            makeItalicLabel(letters.mid(E, 1), kLetterPoints, MFigureColours::Black));
        figure->addAngleLabelFor(*letter, left.measure() > lower.measure() ? left : lower,
                                 kInAngleRadius, MLabel::ModeInAngle, CString(), 0);
    }
    // Size and direction are settled before the question's own labels are added, so those are
    // placed against the final sides. Scaling and turning leave the angles as they were.
    figure->scaleToWidth(2500);
    figure->shrinkToFit(0, 1600, 2500);
    figure->alignRandomSide(30);
    if (findSegment == 0)
        makeAngleQuestion();
    else
        makeSegmentQuestion();
}

void MPropertiesParallelogramsGenerator::makeAngleQuestion()
{
    if (options->diagonals == 1) {
        makeAngleQuestionWithDiagonal();
        return;
    }
    const int a = roundToInt(interiorAngle(*figure, 1));
    // Neighbouring angles of a parallelogram add up to 180. Taking the second from the rounded
    // first keeps the printed numbers exact: 67.6 gives 68 and 112.
    const int aSupplement = 180 - a;
    if (mode == 0 || mode == 1) {
        int from = figure->count();
        figure->addAngleMeasure(1, a, 1.0, true);
        noteMarks(from, {1});
        // Vertex 2 is a neighbour of vertex 1 and has the supplement; vertex 3 is opposite and has
        // the same angle. With a at 70 the values are 110 and 70.
        const int k = percentChance(60) ? 2 : 3;
        const int value = k == 2 ? aSupplement : a;
        from = figure->count();
        if (mode == 0) {
            figure->labelAngle(k, questionMark(), 0, kInAngleRadius, MLabel::ModeInAngle, false);
            answerValue = value;
        } else {
            // The expression takes the wanted angle at xValue. answerValue is not set, because
            // mode 1 occurs only when x itself is the answer.
            figure->addAngleExpressionLabel(k, x, xValue, range, percentChance(50), value, 1);
        }
        noteMarks(from, {k});
        return;
    }
    const bool neighbours = percentChance(50);
    const int second = neighbours ? 2 : 3;
    // The relation is zero for the two true angles: 70 + 110 - 180 for neighbours, 70 - 70 for
    // opposite corners.
    const MExpression relation = neighbours ? MExpression("A+B-180") : MExpression("A-B");
    const int from = figure->count();
    if (!figure->addAngleExpressionLabels(1, second, x, xValue, range, relation, a,
                                          neighbours ? aSupplement : a, 1, -1)) {
        reject = true;
        return;
    }
    noteMarks(from, {1, second});
    const int asked = randomInt(1, 4);
    findTarget = makeAngleNotation(letters.charAt(asked - 1), true);
    answerValue = asked % 2 == 1 ? a : aSupplement;
}

void MPropertiesParallelogramsGenerator::makeAngleQuestionWithDiagonal()
{
    const MPoint pa = figure->vertex(1), pb = figure->vertex(2), pc = figure->vertex(3),
                 pd = figure->vertex(4);
    // Every angle here is inside the convex figure: named as such, never by the order of its
    // arms, which calls each one reflex on a figure drawn the other way round.
    const MThreePointAngle angleB(pa, pb, pc, kInside);
    const MThreePointAngle angleBCA(pb, pc, pa, kInside);
    const MThreePointAngle angleACD(pa, pc, pd, kInside);
    const MThreePointAngle angleCAD(pc, pa, pd, kInside);
    const int b = roundToInt(angleB.measure());
    const int d = roundToInt(angleACD.measure());
    // By alternate angles ACD equals CAB, so b, c and d are the angles of triangle ABC. c is what
    // the two rounded ones leave, which makes the printed numbers add up to 180: 70.4 and 48.3
    // give 70, 48 and 62, though the drawn angle is 61.3.
    const int c = 180 - b - d;
    const MLabel mark = questionMark();

    const int from = figure->count();
    if (mode == 0) {
        if (percentChance(65)) {
            figure->addAngleMeasure(2, 0.0, 1.0, true);
            if (percentChance(50)) {
                figure->MShape::addAngleMeasure(angleBCA, c, 1.0, 1);
                figure->addAngleLabelFor(mark, angleACD, kInAngleRadius, MLabel::ModeInAngle,
                                         CString(), 0);
                answerValue = d;
            } else {
                figure->MShape::addAngleMeasure(angleACD, d, 1.0, 1);
                figure->addAngleLabelFor(mark, angleBCA, kInAngleRadius, MLabel::ModeInAngle,
                                         CString(), 0);
                answerValue = c;
            }
            noteMarks(from, {2, 3, 3});
        } else {
            // BC and AD are parallel, so CAD equals BCA; the one number given is the answer.
            figure->MShape::addAngleMeasure(angleCAD, c, 1.0, 1);
            figure->addAngleLabelFor(mark, angleBCA, kInAngleRadius, MLabel::ModeInAngle, CString(),
                                     0);
            answerValue = c;
            noteMarks(from, {1, 3});
        }
        return;
    }

    const MExpression relation("A+B+C-180");
    int keep1 = 0, keep2 = 0;
    int kept = 1;
    if (mode == 1) {
        int order[3] = {1, 2, 3};
        // From the question's own generator: the clock-seeded shuffle would make a seeded set
        // differ from one run to the next.
        shuffleIntsOnThread(order, 3);
        // Two of the three angles stay numbers and the third gets the expression, so the angle sum
        // gives one equation in x.
        keep1 = order[0];
        keep2 = order[1];
    } else {
        if (percentChance(70))
            kept = randomInt(1, 3);
        keep1 = kept;
    }
    // The order of the angles fixes their numbers, 1 for BCA, 2 for ACD and 3 for B; keep1, keep2
    // and the first three cases of asked below use the same numbers.
    if (!figure->MShape::addAngleExpressionLabels(angleBCA, angleACD, angleB, x, xValue, range,
                                                  relation, c, d, b, 1, keep1, keep2)) {
        reject = true;
        return;
    }
    noteMarks(from, {3, 3, 2});
    if (mode == 1)
        return;

    // The angle left as a number is never the one asked for.
    int asked = randomInt(1, 6);
    while (asked == kept)
        asked = randomInt(1, 6);
    // B and D are not cut by AC, so one letter names them; at A and C three letters are needed.
    // BAD is opposite BCD, so both measure c + d, and D equals B.
    switch (asked) {
    case 1:
        findTarget = makeAngleNotation(angleName(B, C, A), true);
        answerValue = c;
        break;
    case 2:
        findTarget = makeAngleNotation(angleName(A, C, D), true);
        answerValue = d;
        break;
    case 3:
        findTarget = makeAngleNotation(letters.charAt(B), true);
        answerValue = b;
        break;
    case 4:
        findTarget = makeAngleNotation(angleName(B, C, D), true);
        answerValue = c + d;
        break;
    case 5:
        findTarget = makeAngleNotation(angleName(B, A, D), true);
        answerValue = c + d;
        break;
    default:
        findTarget = makeAngleNotation(letters.charAt(D), true);
        answerValue = b;
        break;
    }
}

void MPropertiesParallelogramsGenerator::makeSegmentQuestion()
{
    const double v = randomSegmentValue();
    answerValue = v;
    // Outside mode 0 v is already whole, so w and v are equal and the expressions agree with the
    // answer.
    const int w = roundToInt(v);
    if (options->diagonals == 1) {
        makeSegmentQuestionWithDiagonals(w);
        return;
    }
    if (mode == 0) {
        figure->labelSideMeasure(2, v, 0.1, 0.0);
        figure->labelSide(4, questionMark(), 0.0, MLabel::ModeAlong, false);
    } else if (mode == 1) {
        figure->labelSideMeasure(2, v, 0.1, 0.0);
        figure->labelSideExpression(4, x, xValue, range, percentChance(50), w, 1, 0.0);
    } else {
        if (!figure->labelSidesWithExpressions(2, 4, x, xValue, range, MExpression("A-B"), w, w, 1,
                                               0.0, -1)) {
            reject = true;
            return;
        }
        findTarget = MMathList(makeSegmentMeasureNotation(segmentName(B, C)));
    }
}

void MPropertiesParallelogramsGenerator::makeSegmentQuestionWithDiagonals(int w)
{
    const double v = answerValue;
    const CString be = segmentName(B, E), ed = segmentName(E, D), bd = segmentName(B, D);
    const CString none;
    if (mode == 2) {
        MExpression e1, e2;
        // The diagonals bisect each other, so BE and ED are both v and BD is 2v. Either both
        // halves carry expressions, or BE and the whole of BD do: with v at 9, 2 x 9 - 18 is zero.
        const bool halves = percentChance(65);
        const bool made =
            halves ? randomLinearForms(x, MExpression(xValue), MExpression(w), MExpression(w), &e1,
                                       &e2, range, MExpression("A-B"), -1)
                   : randomLinearForms(x, MExpression(xValue), MExpression(w), MExpression(2 * w),
                                       &e1, &e2, range, MExpression("2A-B"), -1);
        if (!made) {
            reject = true;
            return;
        }
        givenLine1 = makeSegmentMeasureEquation(be, e1, none);
        givenLine2 = makeSegmentMeasureEquation(halves ? ed : bd, e2, none);
        if (percentChance(60)) {
            findTarget = MMathList(makeSegmentMeasureNotation(be));
        } else {
            findTarget = MMathList(makeSegmentMeasureNotation(bd));
            answerValue = 2 * v;
        }
        return;
    }

    const int kind = weightedPick3(30, 35);
    if (mode == 0) {
        // With v at 7.5 the cases are: BE 7.5, find ED 7.5; BE 7.5, find BD 15; BD 15, find ED
        // 7.5.
        switch (kind) {
        case 0:
            givenLine1 = makeSegmentMeasureEquation(be, decimal(v), none);
            findTarget = MMathList(makeSegmentMeasureNotation(ed));
            break;
        case 1:
            givenLine1 = makeSegmentMeasureEquation(be, decimal(v), none);
            findTarget = MMathList(makeSegmentMeasureNotation(bd));
            answerValue = 2 * v;
            break;
        default:
            givenLine1 = makeSegmentMeasureEquation(bd, decimal(2 * v), none);
            findTarget = MMathList(makeSegmentMeasureNotation(ed));
            break;
        }
        return;
    }
    // Only kind 1 puts the expression on the whole of BD, so it must be worth 2w there; in the
    // other kinds it stands for ED, worth w.
    const MExpression e =
        randomLinearExpression(x, xValue, kind == 1 ? 2 * w : w, range, percentChance(50));
    switch (kind) {
    case 0:
        givenLine1 = makeSegmentMeasureEquation(be, decimal(v), none);
        givenLine2 = makeSegmentMeasureEquation(ed, e, none);
        break;
    case 1:
        givenLine1 = makeSegmentMeasureEquation(ed, decimal(v), none);
        givenLine2 = makeSegmentMeasureEquation(bd, e, none);
        break;
    default:
        givenLine1 = makeSegmentMeasureEquation(bd, decimal(2 * v), none);
        givenLine2 = makeSegmentMeasureEquation(ed, e, none);
        break;
    }
}

MMathList MPropertiesParallelogramsGenerator::makeStatement()
{
    MVerticalList lines;
    bool hasLine = false;
    for (const MMathList* given : {&givenLine1, &givenLine2}) {
        if (given->count() > 0) {
            lines.addLine(*given);
            hasLine = true;
        }
    }
    // Fixed before the Find line is added: given lines put the text beside the figure, a Find line
    // alone goes above it.
    const bool sideBySide = hasLine;
    if (findTarget.count() > 0 && options->solveMode != 1) {
        MMathList find(MMathObject("Find "));
        find.append(findTarget);
        lines.addLine(find);
        hasLine = true;
    }
    const MMathObject drawn(static_cast<const MShape&>(*figure));
    MMathList statement;
    if (sideBySide) {
        statement.append(MMathObject(std::move(lines)));
        statement.append(MMathObject("     "));
        statement.append(drawn);
    } else {
        if (hasLine)
            lines.addLine(MMathObject(" "));
        lines.addLine(drawn);
        statement.append(MMathObject(std::move(lines)));
    }
    // The statement has been built, so the figure is given up. A second call needs a new problem
    // first.
    figure.reset();
    return statement;
}

MMathList MPropertiesParallelogramsGenerator::answerChoice() const
{
    // Tests the option and not mode, which can be 2 while x is asked for.
    if (options->solveMode == 1)
        return MMathList(MMathObject(MExpression(xValue)));
    if (findSegment == 1)
        return MMathList(MMathObject(decimal(answerValue)));
    return makeNumberMathList(answerValue, true, kAnswerPoints);
}

bool MPropertiesParallelogramsGenerator::makeWrongAnswer(MMathList& candidate) const
{
    // A wrong x comes from the span that xValue is drawn from, and a wrong segment from the same
    // draw as v. A wrong angle lies from 30 to 150, three times in four rounded to a multiple of
    // 5, so that 73 becomes 75.
    if (options->solveMode == 1) {
        candidate = MMathList(MMathObject(randomNumber(0, range, 3, false, 0, 0, 0)));
    } else if (findSegment == 1) {
        candidate = MMathList(MMathObject(decimal(randomSegmentValue())));
    } else {
        int v = randomInt(30, 150);
        if (percentChance(75))
            v = roundToMultiple(v, 5);
        candidate = makeNumberMathList(v, true, kAnswerPoints);
    }
    return true;
}

void MPropertiesParallelogramsGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const MPropertiesParallelogramsOptions& o = *options;
    static const char* const findWords[] = {"Find angle", "Find segment", "Find angle or segment"};
    const CString findWord(findWords[qBound(0, int(o.findWhat), 2)]);
    CString directions;
    CString description("Properties of Parallelograms: ");
    switch (o.solveMode) {
    case 0:
        directions = "Find the measurement indicated in each parallelogram.";
        description = description + findWord + ", numeric";
        break;
    case 1:
        directions = "Solve for [x].  Each figure is a parallelogram.";
        description = description + findWord + ", solve for x";
        break;
    default:
        directions = "Find the measurement indicated in each parallelogram.";
        description = description + findWord + ", find measure after solving for x";
        break;
    }
    setTopicDirections(directions);
    setDescription(description);
    question.setPrompt(promptFromDirections(directions).text());
}

MQuestion* MPropertiesParallelogramsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    // One budget pays for both the figures and the wrong choices, so a hard figure leaves fewer
    // tries for the choices.
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    const MMathList statement = makeStatement();
    const MMathList answer = answerChoice();
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongAnswer = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    // Giving up here frees the half-made question, which the unique_ptr still owns.
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
