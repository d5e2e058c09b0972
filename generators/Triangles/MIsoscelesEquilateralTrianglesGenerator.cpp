/*
 * Makes questions that ask for an angle or a side in isosceles and equilateral triangles, drawn as
 * one triangle or as two joined ones. makeQuestion copies and clamps the options, has makeProblem
 * choose the numbers and draw the figure, then adds the directions, the answer and the wrong
 * choices. The steps share member state: for side questions m_known and m_answer are fixed before
 * drawing, for angle questions the drawing sets them. A figure is drawn again until nothing
 * crosses and its labels read clearly, and one attempt budget bounds the retries of the whole
 * question. makeStatement uses up the figure and may replace m_answer, so it has to run before the
 * answer is made.
 */
#include "MIsoscelesEquilateralTrianglesGenerator.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TextHelpers.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"

#include <cmath>
#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MIsoscelesEquilateralTrianglesGenerator, "CObject", 1)

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const int kBold = 700;
const int kUnknownPoints = 10;
const int kAngleNamePoints = 9;
// The length that makeIsoscelesTriangle scales the longest side to; an equilateral triangle has it
// on all three sides.
const double kSingleSide = 1500;
// Sides drawn on past a vertex, with an arrowhead at the new end.
const double kExtension = 600;
const double kSideLabelDistance = 0.0;
const double kAngleLabelRadius = 80.0;
// Two printer dots at 300 dots an inch, in figure units: the page shrinks the figure, not its text.
const double kInkClearance = 2 * 1440.0 / 300;
const double kEqualTolerance = 1e-11;
// An angle's label stands at least this much nearer to its own corner than to any other.
const double kOwnCornerMargin = 40;

void extendStartWithArrow(MLineSegment* side)
{
    // A null side is ignored, so callers pass the result of side() straight in.
    if (!side)
        return;
    side->extendStart(kExtension);
    side->addStartArrow(1.0, false);
}

void extendEndWithArrow(MLineSegment* side)
{
    if (!side)
        return;
    side->extendEnd(kExtension);
    side->addEndArrow(1.0, false);
}

// Each end of the side drawn on with a chance of 30 %, the start first.
void maybeExtendBothEnds(MLineSegment* side)
{
    // The two ends are drawn separately: 49 % of sides stay as they are, 42 % grow at one end and
    // 9 % at both.
    if (percentChance(30))
        extendStartWithArrow(side);
    if (percentChance(30))
        extendEndWithArrow(side);
}

// A measure written as text, as the figure states it: "40°".
MLabel measureTextLabel(int measure)
{
    return MLabel(formatString("%i%s", measure, kDegreeSign), MPoint(0, 0), MLabel::Centred);
}

// The caller owns the label. In the single-triangle figure it is a temporary that lasts only for
// the labelSide call.
std::unique_ptr<MLabel> knownSideLabel(int known)
{
    return std::unique_ptr<MLabel>(
        makeExpressionLabel(MExpression(known), CString(), kUnknownPoints, 0));
}

} // namespace

MIsoscelesEquilateralTrianglesGenerator::MIsoscelesEquilateralTrianglesGenerator()
{
    // Gives m_current defined values from the start; makeQuestion replaces them with the dialog's.
    m_current = *this;
}

MIsoscelesEquilateralTrianglesGenerator::~MIsoscelesEquilateralTrianglesGenerator() = default;

// The result is the n of the other methods, which draw magnitudes from n / 2 to n. With the
// smallest entry, 3, that is 1 to 3; an entry of 1 would let in 0 and so a side of length 0.
int MIsoscelesEquilateralTrianglesGenerator::largestNumberFor(int position)
{
    return sizeOfNumbers(position, {3, 5, 8, 10, 12, 14, 20, 50, 100, 200});
}

int MIsoscelesEquilateralTrianglesGenerator::randomRoundedAngle(int low, int high)
{
    const int angle = randomInt(low, high);
    // An even apex angle leaves whole base angles: 48 gives 66 and 66, while 47 would give 66.5.
    // The rounding follows the draw, so a result can fall slightly outside low .. high.
    const double step = percentChance(30) ? 10 : 2;
    return roundToInt(roundToMultiple(double(angle), step));
}

// An angle of 0 means "not given". If the apex is given it decides the base angles, 40 giving 70;
// otherwise the base decides the apex, 50 giving 80; if neither is given an apex is drawn. The
// apex stands at vertex 2, so sides 1 and 2 are the legs and side 3 is the base, which the figure
// builders rely on. The caller owns the triangle; null means the budget ran out while an apex was
// being drawn.
MTriangle* MIsoscelesEquilateralTrianglesGenerator::makeIsoscelesTriangle(double apexAngle,
                                                                          double baseAngle,
                                                                          double longestSide,
                                                                          MAttemptBudget& budget)
{
    const bool noApex = almostEqual(apexAngle, 0, 4);
    if (noApex && almostEqual(baseAngle, 0, 4)) {
        // Away from 60 the legs and the base look unequal, as they are.
        bool drawn = false;
        while (!drawn && budget.spend()) {
            apexAngle = randomRoundedAngle(25, 130);
            // Rejects 52 to 68; 50 and 70 are the nearest even angles that pass.
            drawn = std::fabs(apexAngle - 60) >= 10;
        }
        if (!drawn)
            return nullptr;
    }
    if (!almostEqual(apexAngle, 0, 4))
        baseAngle = (180 - apexAngle) / 2;
    else
        apexAngle = 180 - 2 * baseAngle;
    // The side length 100 is arbitrary, as only the shape counts until the scaling below.
    auto* triangle = new MTriangle(100, baseAngle, apexAngle, 0.0, CString());
    const double longest = triangle->longestSideLength();
    if (longest > 0)
        triangle->scale(longestSide / longest);
    return triangle;
}

MQuestion* MIsoscelesEquilateralTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    // Clamping works on this copy, so the dialog's own values stay as they were set.
    m_current = *options;
    clampTopicValues<MIsoscelesEquilateralTrianglesValues>(m_current);
    // One budget serves the number search, the drawing and the wrong choices, so a costly figure
    // leaves fewer attempts for what follows.
    MAttemptBudget budget;
    m_largest = largestNumberFor(m_current.numberSize);
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, m_current.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // next is the number of the next choice to fill: the deferred choices are dealt first and the
    // loop below goes on from there.
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

void MIsoscelesEquilateralTrianglesGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const CString directions("Find the value of [x].");
    setTopicDirections(directions);
    CString description("Isosceles and Equilateral Triangles: ");
    description += m_current.findAngle != 0 ? "Angles" : "Sides";
    if (m_current.solveForX)
        description += ", Solve for x";
    setDescription(description);
    // The prompt is built from the directions, so a change of wording has to be made only once.
    CString prompt = directions;
    prompt.stripTrailing(". ");
    question.setPrompt((prompt + ": ").text());
}

// Returns false when the budget runs out before a form of x or an acceptable figure is found. For
// sides the lengths are settled first and the figure only carries them; for angles the label of
// the unknown is made first and the measures come from the drawn triangle.
bool MIsoscelesEquilateralTrianglesGenerator::makeProblem(MMathList& statement, MMathList& answer,
                                                          qint32 ids[6], MAttemptBudget& budget)
{
    const int n = m_largest;
    const MExpression x("x");
    // Only the side questions with an expression set these two, yet ids reports them for every
    // question, so values from the previous one must go.
    m_coefficient = 0;
    m_constant = 0;
    m_angleName = CString();
    if (m_current.findAngle) {
        if (m_current.solveForX) {
            // The name and the label must agree: the statement gives an equation for angle 2, and
            // the reader finds that angle by the bold 2 in the figure.
            m_angleName = "2";
            MExpression(2).makeLabel(m_unknownLabel, 0, kAngleNamePoints);
            MMathList content = m_unknownLabel.content();
            content.setFontWeight(kBold);
            // The weight was set on a separate list, so the label is built anew from it.
            m_unknownLabel = MLabel(content, MPoint(0, 0), MLabel::Centred);
        } else {
            x.makeLabel(m_unknownLabel, 0, kUnknownPoints);
        }
    } else if (m_current.solveForX) {
        m_known = randomInt(n / 2, n);
        MExpression form = x;
        // form starts as plain x so that the loop runs at least once. It repeats while the
        // expression is still plain x, which would give the answer away. With m_known 10 and
        // m_answer 4 the form could be 2x + 2, as 2 * 4 + 2 = 10.
        while (form.isEqual(x)) {
            if (!budget.spend())
                return false;
            m_answer = randomInt(n / 2, n) * randomInt(-1, 1, true);
            form = linearExpressionCore(x, m_answer, m_known, n, &m_coefficient, &m_constant, true);
        }
        form.makeLabel(m_unknownLabel, 0, kUnknownPoints);
    } else {
        m_known = randomInt(n / 2, n);
        // The two labelled sides are equal, so a plain x is simply the known length.
        m_answer = m_known;
        x.makeLabel(m_unknownLabel, 0, kUnknownPoints);
    }

    bool drawn = false;
    while (!drawn && budget.spend()) {
        // m_angleLabels points into the figure, so the old labels and corners are dropped along
        // with it before the next attempt.
        m_figure.reset();
        resetQuestionState();
        m_angleLabels.clear();
        m_corners.clear();
        const bool built = m_current.manyTriangles ? buildMultiTriangleFigure(budget)
                                                   : buildSingleTriangleFigure(budget);
        // A failed build goes back to the loop condition and so costs an attempt like a rejected
        // figure.
        if (!built || !m_figure)
            continue;
        // The shape's own test sees nominal boxes and straight lines only; a measure whose ink
        // reaches a side or an arc prints touching it all the same.
        drawn = !m_figure->crosses(0, false) && labelsReadAtTheirAngles() &&
                labelsClearOfInk(*m_figure, kInkClearance);
    }
    if (!drawn) {
        m_figure.reset();
        return false;
    }
    // This order matters: makeStatement can exchange the angle in m_answer for the value of x, and
    // both the answer and ids[3] must hold the final one.
    statement = makeStatement();
    answer = makeAnswer(m_answer);
    ids[0] = m_current.findAngle;
    ids[1] = m_current.solveForX;
    ids[2] = m_known;
    ids[3] = m_answer;
    ids[4] = m_coefficient;
    ids[5] = m_constant;
    return true;
}

MMathList MIsoscelesEquilateralTrianglesGenerator::makeStatement()
{
    // The figure is copied into the statement and the member released, so this can run only once
    // per drawing, and the pointers in m_angleLabels must not be used afterwards.
    const MShape figure(*m_figure);
    m_figure.reset();
    if (!(m_current.findAngle && m_current.solveForX))
        return MMathList(MMathObject(figure));
    const int n = m_largest;
    // The angle becomes the value of a linear expression and x becomes the answer. With n = 10, an
    // angle of 70 and x = 8 could give 8x + 6, since 64 + 6 = 70.
    const int xValue = randomInt(n / 2, n) * randomInt(-1, 1, true);
    const MExpression form = randomLinearExpression(MExpression("x"), xValue, m_answer, n, true);
    m_answer = xValue;
    MVerticalList lines;
    lines.addLine(makeAngleMeasureEquation(m_angleName, form, true));
    lines.addLine(MMathList(MMathObject(CString(" "))));
    lines.addLine(MMathList(MMathObject(figure)));
    return MMathList(MMathObject(std::move(lines)));
}

// Also formats the wrong choices, so they look like the right one. The degree sign belongs only to
// an answer that is itself an angle; an x solved from an equation is a bare number.
MMathList MIsoscelesEquilateralTrianglesGenerator::makeAnswer(int value) const
{
    MMathList answer;
    answer.append(MMathObject(MExpression(value)));
    if (m_current.findAngle && !m_current.solveForX)
        answer.append(MMathObject(CString(kDegreeSign)));
    return answer;
}

bool MIsoscelesEquilateralTrianglesGenerator::makeWrongAnswer(MMathList& choice) const
{
    const int n = m_largest;
    int value = 0;
    if (m_current.solveForX) {
        // Drawn just like the right x, so neither sign nor size gives the answer away.
        value = randomInt(n / 2, n) * randomInt(-1, 1, true);
    } else if (m_current.findAngle) {
        const double near = randomValueNear(m_answer, 1.0, 0.35, 15.0, 175.0, false, 15.0, 4);
        // A result that is not finite means no nearby angle was found, and it must not reach
        // roundToInt.
        if (!std::isfinite(near))
            return false;
        value = roundToInt(near);
    } else {
        // A small n offers too few lengths: 3 would give only 1 to 3, while raising it to 10 gives
        // 5 to 10.
        const int m = std::max(n, 10);
        value = randomInt(m / 2, m);
    }
    choice = makeAnswer(value);
    return true;
}

bool MIsoscelesEquilateralTrianglesGenerator::buildSingleTriangleFigure(MAttemptBudget& budget)
{
    // Shuffling gives two different vertices, p and q, so the known and the unknown angle never
    // fall on the same corner.
    int order[3] = {1, 2, 3};
    shuffleIntsOnThread(order, 3);
    const int p = order[0];
    const int q = order[1];
    m_figure = std::make_unique<MShape>("");
    const bool equilateral = percentChance(23);
    std::unique_ptr<MTriangle> triangle(
        equilateral ? new MTriangle(kSingleSide, kSingleSide, kSingleSide, 0, CString())
                    : makeIsoscelesTriangle(0, 0, kSingleSide, budget));
    if (!triangle)
        return false;
    triangle->alignRandomSide(30);
    // Corners are stored as coordinates, so they are noted only after the triangle has been
    // turned.
    noteCorners(*triangle);
    // The marks state what is given and leave the rest to the theorem: equal sides when an angle
    // is sought, equal angles when a side is sought.
    if (m_current.findAngle)
        triangle->markEqualSides(1.0, MFigureColours::Red, kEqualTolerance);
    else
        triangle->markEqualAngles(1.0, MFigureColours::Red, kEqualTolerance);

    if (!m_current.findAngle) {
        triangle->labelSide(1, *knownSideLabel(m_known), kSideLabelDistance, MLabel::ModeAlong,
                            false);
        // Sides 1 and 2 are the equal legs, so an isosceles triangle can take the unknown on side
        // 2 only; in an equilateral one side 3 is equal as well.
        const int unknownSide = equilateral ? randomInt(2, 3) : 2;
        triangle->labelSide(unknownSide, m_unknownLabel, kSideLabelDistance, MLabel::ModeAlong,
                            false);
        if (m_current.extraLines) {
            // Side 1 has the known length, so only sides 2 and 3 are considered, and the labelled
            // one is left alone.
            if (unknownSide != 2)
                maybeExtendBothEnds(triangle->side(2));
            if (unknownSide != 3)
                maybeExtendBothEnds(triangle->side(3));
        }
        // The figure takes over the triangle, so the unique_ptr must let go of it.
        m_figure->addElement(triangle.release());
        return true;
    }

    // With outside angles allowed, six figures in ten still use two inside angles.
    const int r = randomInt(1, 10);
    if (r < 7 || !m_current.outsideAngles) {
        m_known = roundToInt(triangle->angle(p));
        m_answer = roundToInt(triangle->angle(q));
        noteAngleLabel(triangle->labelAngle(p, measureTextLabel(m_known), 0, kAngleLabelRadius,
                                            MLabel::ModeInAngle, false),
                       triangle->vertex(p));
        noteAngleLabel(triangle->labelAngle(q, m_unknownLabel, 0, kAngleLabelRadius,
                                            MLabel::ModeInAngle, false),
                       triangle->vertex(q));
        if (m_current.extraLines) {
            for (int s = 1; s <= 3; ++s)
                maybeExtendBothEnds(triangle->side(s));
        }
        m_figure->addElement(triangle.release());
        return true;
    }

    // The exterior angle at q, beside the side drawn on past q.
    const int interior = roundToInt(triangle->angle(p));
    // An inside angle of 70 at q gives 110 outside. The solver goes from one to the other and then
    // on to the angle at p.
    const int exterior = 180 - roundToInt(triangle->angle(q));
    const MPoint atQ = triangle->vertex(q);
    int extended = 0;
    bool pastStart = false;
    MThreePointAngle outside;
    // Two lines can form the outside angle at q: side q, which starts there, drawn back past its
    // start, or the side before it, which ends there, drawn on past its end. The 100 units only
    // give the ray a direction.
    if (percentChance(50)) {
        extended = q;
        pastStart = true;
        const MVector along = triangle->side(q)->direction();
        outside =
            MThreePointAngle(triangle->vertex(cycleIndex(q, -1, 3)), atQ, atQ - along * 100.0, 0);
    } else {
        extended = cycleIndex(q, -1, 3);
        const MVector along = triangle->side(extended)->direction();
        outside =
            MThreePointAngle(triangle->vertex(cycleIndex(q, 1, 3)), atQ, atQ + along * 100.0, 0);
    }
    // Asks for the outside angle in 30 % of these figures; otherwise it is stated and the angle at
    // p is asked for.
    if (percentChance(30)) {
        m_known = interior;
        m_answer = exterior;
        noteAngleLabel(triangle->labelAngle(p, measureTextLabel(m_known), 0, kAngleLabelRadius,
                                            MLabel::ModeInAngle, false),
                       triangle->vertex(p));
        noteAngleLabel(triangle->addAngleLabelFor(m_unknownLabel, outside, kAngleLabelRadius,
                                                  MLabel::ModeInAngle, CString(), 0),
                       atQ);
    } else {
        m_known = exterior;
        m_answer = interior;
        noteAngleLabel(triangle->addAngleLabelFor(measureTextLabel(m_known), outside,
                                                  kAngleLabelRadius, MLabel::ModeInAngle, CString(),
                                                  0),
                       atQ);
        noteAngleLabel(triangle->labelAngle(p, m_unknownLabel, 0, kAngleLabelRadius,
                                            MLabel::ModeInAngle, false),
                       triangle->vertex(p));
    }
    // Drawn on only once every label stands: the sides' ends are the triangle's vertices.
    if (pastStart)
        extendStartWithArrow(triangle->side(extended));
    else
        extendEndWithArrow(triangle->side(extended));
    if (m_current.extraLines) {
        for (int s = 1; s <= 3; ++s) {
            // This side already has its extension and arrowhead, and a second pass could lengthen
            // it again.
            if (s != extended)
                maybeExtendBothEnds(triangle->side(s));
        }
    }
    m_figure->addElement(triangle.release());
    return true;
}

void MIsoscelesEquilateralTrianglesGenerator::noteAngleLabel(const MLabel* label,
                                                             const MPoint& vertex)
{
    // Null labels are left out because labelsReadAtTheirAngles dereferences each entry. The
    // pointers are borrowed and good only while the figure lives.
    if (label)
        m_angleLabels.emplace_back(label, vertex);
}

void MIsoscelesEquilateralTrianglesGenerator::noteCorners(const MPolygon& triangle)
{
    // A corner shared by two joined triangles is stored twice, which merely repeats a comparison.
    for (int i = 1; i <= triangle.sideCount(); ++i)
        m_corners.push_back(triangle.vertex(i));
}

// A label set deep into a narrow angle can stand nearer to another corner, where a reader would
// take it for that corner's angle.
bool MIsoscelesEquilateralTrianglesGenerator::labelsReadAtTheirAngles() const
{
    // Figures for side questions note no angle labels, so they pass at once.
    for (const auto& placed : m_angleLabels) {
        const double own = placed.first->boxDistance(placed.second);
        for (const MPoint& corner : m_corners) {
            // The label's own corner is recognised by position, since the list may hold it more
            // than once.
            if (MVector(corner).isEqual(placed.second))
                continue;
            // With its own corner 300 units away, a label needs every other corner to be at least
            // 340 away; one that fails has the whole figure drawn again.
            if (placed.first->boxDistance(corner) < own + kOwnCornerMargin)
                return false;
        }
    }
    return true;
}

bool MIsoscelesEquilateralTrianglesGenerator::buildMultiTriangleFigure(MAttemptBudget& budget)
{
    return m_current.findAngle ? buildMultiAngleFigure(budget) : buildMultiSideFigure(budget);
}

// Both kinds of figure make the two labelled sides equal, so the lengths fixed in makeProblem hold
// whatever shape is drawn.
bool MIsoscelesEquilateralTrianglesGenerator::buildMultiSideFigure(MAttemptBudget& budget)
{
    const std::unique_ptr<MLabel> known = knownSideLabel(m_known);
    if (randomInt(1, 2) == 1) {
        // Two isosceles triangles base to base.
        const int apex = percentChance(5) ? 60 : randomInt(30, 140);
        std::unique_ptr<MTriangle> x(makeIsoscelesTriangle(apex, 0, kSingleSide, budget));
        std::unique_ptr<MTriangle> y(makeIsoscelesTriangle(apex, 0, kSingleSide, budget));
        if (!x || !y)
            return false;
        x->alignRandomSide(30);
        MTriangle* first = x.get();
        MTriangle* second = y.get();
        // Side 3 is the base of both triangles. With the same apex angle and a common base, the
        // four legs are equal, so the labels may go on any leg of either triangle.
        m_figure.reset(joinTrianglesAtSide(first, 3, second, 3));
        if (!m_figure)
            return false;
        // Released only after the join has succeeded, when the figure holds the triangles; on
        // failure the unique_ptrs still free them.
        x.release();
        y.release();
        first->markEqualAngles(1.2, MFigureColours::Red, kEqualTolerance);
        second->markEqualAngles(0.8, MFigureColours::Red, kEqualTolerance);
        const int j = randomInt(1, 2);
        const int k = randomInt(1, 2);
        first->labelSide(j, *known, kSideLabelDistance, MLabel::ModeAlong, false);
        second->labelSide(k, m_unknownLabel, kSideLabelDistance, MLabel::ModeAlong, false);
        if (m_current.extraLines) {
            // Each leg that carries no label may go on past the apex.
            if (j != 1 && percentChance(30))
                extendEndWithArrow(first->side(1));
            if (j != 2 && percentChance(30))
                extendStartWithArrow(first->side(2));
            if (k != 1 && percentChance(30))
                extendEndWithArrow(second->side(1));
            if (k != 2 && percentChance(30))
                extendStartWithArrow(second->side(2));
        }
        return true;
    }
    // Two right triangles sharing a leg: an isosceles triangle split by its altitude.
    const int w = randomInt(15, 70);
    auto x = std::make_unique<MTriangle>(1000, 90 - w, w, 0.0, CString());
    auto y = std::make_unique<MTriangle>(1000, 90, w, 0.0, CString());
    if (percentChance(50))
        x->alignRandomSide(30);
    MTriangle* first = x.get();
    MTriangle* second = y.get();
    m_figure.reset(joinTrianglesAtSide(first, 2, second, 1));
    if (!m_figure)
        return false;
    x.release();
    y.release();
    // Side 1 is the first triangle's hypotenuse. Scaling the joined figure keeps the two halves
    // together.
    m_figure->scale(1600 / first->side1Length());
    // The equal angles at the apex and the ticked hypotenuses show that the halves match, so the
    // two sides 3, the halves of the base, are equal.
    first->addAngleArc(2, 1, 1.2, MFigureColours::Red);
    second->addAngleArc(2, 1, 0.8, MFigureColours::Red);
    first->addTicksToSide(1, 1, 1.0, MFigureColours::Red);
    second->addTicksToSide(1, 2, 1.0, MFigureColours::Red);
    first->labelSide(3, *known, kSideLabelDistance, MLabel::ModeAlong, false);
    second->labelSide(3, m_unknownLabel, kSideLabelDistance, MLabel::ModeAlong, false);
    for (MTriangle* triangle : {first, second}) {
        // Side 3 has the label in both triangles and is not drawn on.
        for (int s = 1; s <= 2; ++s)
            maybeExtendBothEnds(triangle->side(s));
    }
    return true;
}

// The five variants tie the two triangles together by one number b: in variants 1 and 2 they share
// a corner where both have the angle b, in 3 to 5 they share a leg and the angles b and 90 - b
// make a right angle. A solver goes from the known angle through that corner to the unknown one.
// With b = 40, variant 1 has 70, 40, 70 in the first triangle and 40, 100, 40 in the second.
bool MIsoscelesEquilateralTrianglesGenerator::buildMultiAngleFigure(MAttemptBudget& budget)
{
    static const int kAll[6] = {1, 1, 1, 1, 1, 1};
    const int variant = randomInt(1, 5);
    std::unique_ptr<MTriangle> x;
    std::unique_ptr<MTriangle> y;
    int b = 0;
    switch (variant) {
    case 1:
        b = randomRoundedAngle(26, 74);
        x.reset(makeIsoscelesTriangle(b, 0, kSingleSide, budget));
        y.reset(makeIsoscelesTriangle(0, b, kSingleSide, budget));
        break;
    case 2:
        b = randomInt(20, 70);
        x.reset(makeIsoscelesTriangle(0, b, kSingleSide, budget));
        y.reset(makeIsoscelesTriangle(0, b, kSingleSide, budget));
        if (x && y) {
            // Both triangles have the same angles and size here, so they are scaled apart to look
            // different.
            x->scale(1.05);
            y->scale(0.95);
        }
        break;
    case 3:
        // b runs over the even numbers from 26 to 64, and so does 90 - b. The two apex angles, 180
        // - 2b and 2b, add up to 180, so the outer sides form one straight line.
        b = 2 * randomInt(13, 32);
        x.reset(makeIsoscelesTriangle(0, b, kSingleSide, budget));
        y.reset(makeIsoscelesTriangle(0, 90 - b, kSingleSide, budget));
        break;
    case 4: {
        // The pair is drawn again while the outer corner would look nearly straight.
        bool apart = false;
        while (!apart && budget.spend()) {
            b = 2 * randomInt(13, 32);
            x.reset(makeIsoscelesTriangle(b, 0, kSingleSide, budget));
            y.reset(makeIsoscelesTriangle(0, 90 - b, kSingleSide, budget));
            // The two angles at this corner add up to 90 + 1.5b. For b = 52 that is 168 and
            // passes; for b = 54 it is 171, only 9 from straight, so 54 to 64 are rejected.
            apart = x && y && std::fabs(180 - (y->angle2() + x->angle3())) > 10;
        }
        if (!apart)
            return false;
        break;
    }
    default:
        // An even b keeps the base angles whole: b = 40 gives 70 in the first triangle, and the
        // apex of 50 gives 65 in the second.
        b = 2 * randomInt(13, 32);
        x.reset(makeIsoscelesTriangle(b, 0, kSingleSide, budget));
        y.reset(makeIsoscelesTriangle(90 - b, 0, kSingleSide, budget));
        break;
    }
    if (!x || !y)
        return false;
    x->alignRandomSide(30);
    MTriangle* first = x.get();
    MTriangle* second = y.get();
    if (variant <= 2)
        m_figure.reset(
            joinTrianglesAtVertex(first, variant == 1 ? 2 : 1, second, variant == 1 ? 3 : 1, 1));
    else
        m_figure.reset(joinTrianglesAtSide(first, 2, second, variant == 4 ? 2 : 1));
    if (!m_figure)
        return false;
    x.release();
    y.release();
    // The corners are noted after the join, once both triangles are in place.
    noteCorners(*first);
    noteCorners(*second);

    // Separate triangles get one tick and two ticks, as their legs differ. With a shared leg all
    // the legs are equal, and the leg already ticked in the first triangle is not ticked again in
    // the second.
    first->addSideTicks(1, 1, 2, 1.0, MFigureColours::Red);
    if (variant <= 2) {
        second->addSideTicks(2, 1, 2, 1.0, MFigureColours::Red);
    } else {
        second->addTicksToSide(1, variant == 4 ? 1 : 2, 1.0, MFigureColours::Red);
        const MPoint corner = variant == 3 ? first->vertex3() : first->vertex2();
        const MPoint far = variant == 4 ? second->vertex1() : second->vertex3();
        m_figure->addRightAngleBracket(first->vertex1(), corner, far, 1.0, MFigureColours::Red,
                                       CString());
    }

    // The digits in each name list the permitted extensions, numbered from 1 as in
    // markTriangleAngle: 125 allows 1, 2 and 5.
    static const int kPermissions125[6] = {1, 1, 0, 0, 1, 0};
    static const int kPermissions156[6] = {1, 0, 0, 0, 1, 1};
    static const int kPermissions124[6] = {1, 1, 0, 1, 0, 0};
    static const int kPermissions356[6] = {0, 0, 1, 0, 1, 1};
    switch (variant) {
    case 1:
        // The first call states its measure because it gets no label; the second writes m_answer
        // and shows the unknown's label. If the first fails, the second is not tried and the
        // figure is drawn again.
        return markTriangleAngle(*first, m_known, nullptr, 1, 0, 1, kAll, budget) &&
               markTriangleAngle(*second, m_answer, &m_unknownLabel, 1, 1, 0, kAll, budget);
    case 2:
        return markTriangleAngle(*first, m_known, nullptr, 0, 1, 1, kAll, budget) &&
               markTriangleAngle(*second, m_answer, &m_unknownLabel, 0, 1, 1, kAll, budget);
    case 3: {
        // At the shared apex corner the two angles add up to 180. If the known angle is there (k =
        // 2, one case in four), vertex 2 of the second triangle gets weight 0, or the answer would
        // follow without using the equal sides.
        const int k = weightedChoiceOfTwo(3, 1, 1, 2);
        return markTriangleAngle(*first, m_known, nullptr, k == 1 ? 1 : 0, k == 1 ? 0 : 1, 0,
                                 kPermissions125, budget) &&
               markTriangleAngle(*second, m_answer, &m_unknownLabel, 1, k == 1 ? 1 : 0, 1,
                                 kPermissions156, budget);
    }
    case 4:
        return markTriangleAngle(*first, m_known, nullptr, 1, 1, 1, kPermissions124, budget) &&
               markTriangleAngle(*second, m_answer, &m_unknownLabel, 1, 1, 0, kPermissions124,
                                 budget);
    default:
        return markTriangleAngle(*first, m_known, nullptr, 1, 0, 1, kPermissions125, budget) &&
               markTriangleAngle(*second, m_answer, &m_unknownLabel, 1, 1, 1, kPermissions356,
                                 budget);
    }
}

// Picks a vertex by the weights, marks its inside angle or one formed by drawn-on sides, and
// stores the rounded size in measure. A null label means the size itself is written. False means
// no vertex or angle was obtained or the budget ran out; the caller then drops the figure.
bool MIsoscelesEquilateralTrianglesGenerator::markTriangleAngle(MPolygon& triangle, int& measure,
                                                                const MLabel* label, int w1, int w2,
                                                                int w3, const int permissions[6],
                                                                MAttemptBudget& budget)
{
    const int weights[3] = {w1, w2, w3};
    const int v = weightedChoiceOfThree(w1, w2, w3, 1, 2, 3);
    if (v < 1 || v > 3)
        return false;
    const int before = cycleIndex(v, -1, 3);
    const int after = cycleIndex(v, 1, 3);
    // Permission numbers (1-based) of side v past its start and of the side before v past its end.
    static const int kPastStart[4] = {0, 1, 4, 6};
    // Entry 0 only fills the place, as vertices count from 1. For v = 2, permission 4 lets side 2
    // go back past its start and permission 3 lets side 1 go on past its end.
    static const int kPastEnd[4] = {0, 2, 3, 5};
    const bool startAllowed = permissions[kPastStart[v] - 1] != 0;
    const bool endAllowed = permissions[kPastEnd[v] - 1] != 0;
    const MPoint at = triangle.vertex(v);
    const MVector alongSide = triangle.side(v)->direction();
    const MVector alongBefore = triangle.side(before)->direction();
    double value = triangle.angle(v);
    MThreePointAngle marked;
    bool extendedStart = false;
    bool extendedEnd = false;
    if ((startAllowed || endAllowed) && m_current.outsideAngles && !percentChance(33)) {
        int form = -1;
        while (form < 0 && budget.spend()) {
            // Form 0 uses side v past its start, form 1 the side before it past its end, form 2
            // both. A form that lacks a permission is drawn again, and the budget bounds the
            // repeats.
            form = weightedPick3(40, 40);
            if ((form == 0 && !startAllowed) || (form == 1 && !endAllowed) ||
                (form == 2 && !(startAllowed && endAllowed)))
                form = -1;
        }
        if (form < 0)
            return false;
        const MPoint pastStart = at - alongSide * kExtension;
        const MPoint pastEnd = at + alongBefore * kExtension;
        if (form == 0) {
            value = 180 - value;
            marked = MThreePointAngle(pastStart, at, triangle.vertex(before), 0);
            extendedStart = true;
        } else if (form == 1) {
            value = 180 - value;
            marked = MThreePointAngle(pastEnd, at, triangle.vertex(after), 0);
            extendedEnd = true;
        } else {
            // The angle between the two extensions is opposite the inside one and equal to it, so
            // value stays: an inside 70 reads 110 in forms 0 and 1 but 70 here.
            marked = MThreePointAngle(pastStart, at, pastEnd, 0);
            extendedStart = true;
            extendedEnd = true;
        }
    } else if (!triangle.angleAt(v, marked)) {
        return false;
    }
    // Set before the label is made, because a stated label is written from it.
    measure = roundToInt(value);
    noteAngleLabel(triangle.addAngleLabelFor(label ? *label : measureTextLabel(measure), marked,
                                             kAngleLabelRadius, MLabel::ModeInAngle, CString(), 0),
                   at);
    // The sides are drawn on once the label stands: their ends are the triangle's vertices.
    MLineSegment* sideV = triangle.side(v);
    MLineSegment* sideBefore = triangle.side(before);
    if (extendedStart)
        extendStartWithArrow(sideV);
    if (extendedEnd)
        extendEndWithArrow(sideBefore);
    if (!m_current.extraLines)
        return true;
    // Permission i belongs to vertex (i + 1) / 2; its side and end as numbered for the vertices.
    static const int kSide[6] = {1, 3, 1, 2, 2, 3};
    static const bool kAtStart[6] = {true, false, false, true, false, true};
    for (int i = 0; i < 6; ++i) {
        // The extra lines may appear at any vertex that could have been chosen, not just at v. For
        // i = 3, permission 4, the weight is that of vertex 2.
        if (weights[i / 2] <= 0 || !permissions[i])
            continue;
        MLineSegment* side = triangle.side(kSide[i]);
        // Skips a side end already drawn on for the marked angle, so it is not extended twice.
        if ((side == sideV && extendedStart) || (side == sideBefore && extendedEnd))
            continue;
        if (!percentChance(30))
            continue;
        if (kAtStart[i])
            extendStartWithArrow(side);
        else
            extendEndWithArrow(side);
    }
    return true;
}
