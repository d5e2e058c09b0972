/*
 * Makes one triangle question at a time: random triangles are built, some of their angles are
 * marked, and one angle or x is kept as the answer. makeQuestion opens an attempt budget, and
 * buildQuestion spends it until a figure passes the checks. The builders work through shared
 * members: they set figure, triangles and answerValue, raise redo on failure, and leave their
 * labels in placedLabels for a later distance check. Those lists hold plain pointers into the
 * figure, so they are usable only while it lives. Wrong choices are drawn last, from the same
 * budget.
 */
#include "MTriangleAngleSumGenerator.h"

#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MVector.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MTriangleAngleSumGenerator, "CObject", 1)

namespace {

const int kLabelPoints = 9;
const int kLabelPlacement = MLabel::Centred;
const double kLabelDistance = 90;
// Two labels nearer than this read as one.
const int kLabelMargin = 180;
const double kExtension = 800;
// A narrow outside angle gets longer arms, so its label finds room.
const double kLongExtension = 1200;
const int kNarrowAngle = 25;
const int kBracketColour = MFigureColours::Red;

// Half a drawing unit of tolerance on each coordinate, since corners come from floating-point
// geometry and seldom match exactly.
bool samePoint(const MPoint& a, const MPoint& b)
{
    return std::fabs(a.x - b.x) < 0.5 && std::fabs(a.y - b.y) < 0.5;
}

// Continues the side beyond its end at p, with an arrowhead at the far end; returns the far end.
MPoint extendThrough(MLineSegment& side, const MPoint& p, double length)
{
    // The point must be one of the side's two ends: whatever is not the end point is taken to be
    // the start. If no extension is made, the point itself comes back.
    MLineSegment* extension = samePoint(side.endPoint(), p) ? side.addEndExtension(length)
                                                            : side.addStartExtension(length);
    if (!extension)
        return p;
    extension->addEndArrow(1, false);
    return extension->endPoint();
}

// Small triangles are enlarged to a readable area, large ones shrunk.
void applyAreaRule(MTriangle& triangle)
{
    double area = triangle.area();
    if (area > 0 && area < 550000)
        triangle.scale(550000 / area);
    // The area is read again because the enlargement above may have changed it. The test for a
    // positive area keeps a flat triangle from dividing by zero.
    area = triangle.area();
    if (area > 1000000)
        triangle.scale(1000000 / area);
}

std::unique_ptr<MTriangle> triangleFromAngles(double side, double angle1, double angle2)
{
    return std::make_unique<MTriangle>(side, angle1, angle2, 0.0, CString());
}

} // namespace

MTriangleAngleSumGenerator::MTriangleAngleSumGenerator()
{
    setTopicDirections(directionsFor(complexity));
    setDescription(descriptionFor(complexity));
}

MTriangleAngleSumGenerator::~MTriangleAngleSumGenerator() = default;

const char* MTriangleAngleSumGenerator::directionsFor(int level)
{
    switch (level) {
    case SolveForX:
        return "Solve for [x].";
    case SolveThenFind:
        return "Find the measure of angle A.";
    default:
        return "Find the measure of each angle indicated.";
    }
}

const char* MTriangleAngleSumGenerator::descriptionFor(int level)
{
    switch (level) {
    case Numeric:
        return "Angle Sum of a Triangle: Numeric";
    case SolveForX:
        return "Angle Sum of a Triangle: Solve for x";
    case SolveThenFind:
        return "Angle Sum of a Triangle: Solve for x, Then for Angle";
    default:
        return "Angle Sum of a Triangle: Multi-step";
    }
}

// Clamps the dialog's value, so a complexity of 5 acts as MultiStep and -1 as Numeric. It reads
// through options, which must not be null; makeQuestion checks that first.
int MTriangleAngleSumGenerator::level() const
{
    return qBound(0, int(options->complexity), 3);
}

MQuestion* MTriangleAngleSumGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTriangleAngleSumOptions& o = *options;
    MAttemptBudget attempts;
    // The member lends the local budget to helpers that take no budget argument, such as
    // chooseMarkedAngle and randomXValue. It points into this stack frame, so every way out below
    // has to set it back to null.
    budget = &attempts;
    resetQuestionState();
    MMathList statement, answer;
    qint32 ids[6] = {};
    const bool built = buildQuestion(statement, answer, ids, attempts);
    if (!built) {
        budget = nullptr;
        return nullptr;
    }
    // The level may have changed since the last question, so the texts are set again before the
    // prompt is taken from them. "Solve for [x]." loses its stop and becomes "Solve for [x]: ".
    setTopicDirections(directionsFor(level()));
    setDescription(descriptionFor(level()));
    // The directions without their closing stops and blanks, then ": ".
    CString prompt = topicDirections();
    while (prompt.endsWith(".") || prompt.endsWith(" "))
        prompt = prompt.left(prompt.length() - 1);
    prompt += ": ";
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt.text());
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    // Choices noted while the figure was built go in first; the loop then draws what is still
    // needed through makeWrongChoice.
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    const bool filled = fillChoicesByLoop(*question, next, wrongChoice, attempts);
    // Cleared only after the loop, because a wrong choice for x calls randomXValue, which may
    // still spend from the budget.
    budget = nullptr;
    if (!filled)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

bool MTriangleAngleSumGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                               qint32 ids[6], MAttemptBudget& attempts)
{
    figure.reset();
    answerValue = MExpression(0);
    bool rebuilt = false;
    while (attempts.spend()) {
        redo = false;
        // From the second attempt on, the question state is reset too, since a rejected figure may
        // already have added a deferred choice.
        if (rebuilt) {
            figure.reset();
            resetQuestionState();
        }
        rebuilt = true;
        placedLabels.clear();
        triangles.clear();
        if (level() == MultiStep)
            buildMultiStep();
        else
            buildSingleTriangle();
        // The order of these tests matters. After a failed join the triangles list points at
        // triangles already freed, and testing redo first keeps the label check from reading them.
        // A missing figure is likewise ruled out before crosses is called on it.
        if (redo || !figure || figure->crosses(kLabelMargin, false) || !labelsNearTheirVertices())
            continue;
        // Only the first two ids are filled, from the figure's position and the answer; the other
        // four stay zero.
        ids[0] = figure->positionSignature();
        ids[1] = answerValue.hashValue();
        statement = MMathList(MMathObject(*figure));
        answer = valueList(answerValue);
        // The pointer lists are emptied before the figure that owns their targets goes.
        placedLabels.clear();
        triangles.clear();
        figure.reset();
        return true;
    }
    placedLabels.clear();
    triangles.clear();
    figure.reset();
    return false;
}

MMathList MTriangleAngleSumGenerator::valueList(const MExpression& value) const
{
    return makeExpressionMathList(value, level() != SolveForX);
}

// ---- The figure's parts ----

std::unique_ptr<MTriangle> MTriangleAngleSumGenerator::makeRandomTriangle(int low, int high)
{
    if (low == 0 || high == 0) {
        low = 20;
        high = 135;
    }
    int a = randomInt(low, high);
    // The second angle stops at 160 - a, so at least 20 degrees remain for the third: with a =
    // 135, b lies in 20 .. 25.
    int b = randomInt(20, 160 - a);
    // Rounding comes after the limits and is done for each angle separately, so it can pass them
    // slightly. Angles of 87 and 73 leave 20, but rounded to 90 and 75 they leave 15.
    if (percentChance(60)) {
        a = roundToMultiple(a, percentChance(55) ? 5 : 10);
        b = roundToMultiple(b, percentChance(55) ? 5 : 10);
    }
    std::unique_ptr<MTriangle> triangle = triangleFromAngles(1000, a, b);
    triangle->scaleLongestSideTo(1800);
    applyAreaRule(*triangle);
    triangle->alignRandomSide(30);
    triangle->scale(1.1);
    return triangle;
}

// Besides returning the angle, this may draw extensions on the triangle, so callers run it once
// per marked vertex and use the very angle it returns for the label and the measure.
MThreePointAngle MTriangleAngleSumGenerator::chooseMarkedAngle(MTriangle& triangle, int p,
                                                               bool allowVertical,
                                                               bool allowExtendPrevious,
                                                               bool allowExtendNext)
{
    // Vertices and sides are numbered 1 to 3 in a circle: side q arrives at vertex p from the
    // previous vertex, and side p leaves it towards the next.
    const int q = p == 1 ? 3 : p - 1;
    const int next = p == 3 ? 1 : p + 1;
    MThreePointAngle interior;
    triangle.angleAt(p, interior);
    // Kind 0 is the interior angle, 1 the vertical angle and 2 an exterior angle.
    int kind = 0;
    if (options->outsideAngles) {
        kind = weightedPick3(40, 28);
        // Kind 0 is always allowed, so the draw ends; the budget bounds it all the same.
        while (((kind == 1 && !allowVertical) ||
                (kind == 2 && !allowExtendPrevious && !allowExtendNext)) &&
               budget && budget->spend())
            kind = weightedPick3(40, 28);
        // If the budget ran out on a refused kind, the interior angle is used. So when kind 2 goes
        // on from here, at least one side may be extended.
        if ((kind == 1 && !allowVertical) ||
            (kind == 2 && !allowExtendPrevious && !allowExtendNext))
            kind = 0;
    }
    if (kind == 0)
        return interior;

    const MPoint vertex = triangle.vertex(p);
    MLineSegment* previousSide = triangle.side(q);
    MLineSegment* ownSide = triangle.side(p);
    if (!previousSide || !ownSide)
        return interior;
    const int truncated = int(interior.measure());
    if (kind == 1) {
        // Extending both sides gives the vertical angle, equal to the interior one. The cut to a
        // whole number means 25.9 degrees still counts as narrow.
        const double length = truncated <= kNarrowAngle ? kLongExtension : kExtension;
        const MPoint first = extendThrough(*previousSide, vertex, length);
        const MPoint second = extendThrough(*ownSide, vertex, length);
        return MThreePointAngle(first, vertex, second, 0);
    }
    // The exterior angle is 180 less the interior one, so here the long arms go to interior angles
    // of 155 degrees and up.
    const double length = 180 - truncated <= kNarrowAngle ? kLongExtension : kExtension;
    // A coin picks the side to extend, but a forbidden direction overrides it. Extending the
    // previous side pairs the new arm with the next vertex; extending the own side pairs it with
    // the previous vertex.
    bool wayX = percentChance(50);
    if (!allowExtendNext)
        wayX = true;
    else if (!allowExtendPrevious)
        wayX = false;
    if (wayX) {
        const MPoint far = extendThrough(*previousSide, vertex, length);
        return MThreePointAngle(far, vertex, triangle.vertex(next), 0);
    }
    const MPoint far = extendThrough(*ownSide, vertex, length);
    return MThreePointAngle(triangle.vertex(q), vertex, far, 0);
}

// The result is the measure of the angle as marked, not of the interior one: an interior 50 marked
// by its exterior angle returns 130, and 130 is what the label shows.
int MTriangleAngleSumGenerator::markAngle(MTriangle& triangle, int vertex, const MLabel* label,
                                          bool allowVertical, bool allowExtendPrevious,
                                          bool allowExtendNext)
{
    const MThreePointAngle angle =
        chooseMarkedAngle(triangle, vertex, allowVertical, allowExtendPrevious, allowExtendNext);
    if (label)
        placeAngleLabel(triangle, vertex, angle, *label);
    else
        addMeasureMark(triangle, vertex, angle);
    return roundToInt(angle.measure());
}

void MTriangleAngleSumGenerator::addMeasureMark(MTriangle& triangle, int vertex,
                                                const MThreePointAngle& angle)
{
    const int m = roundToInt(angle.measure());
    // A right angle mostly gets a bracket instead of a number. The bracket is not put into
    // placedLabels, so the distance check does not cover it.
    if (m == 90 && percentChance(85)) {
        triangle.addRightAngleBracket(angle, 1, kBracketColour, CString());
        return;
    }
    const MLabel label(makeIntegerMathList(m, true, kLabelPoints), MPoint(0, 0), kLabelPlacement);
    placeAngleLabel(triangle, vertex, angle, label);
}

void MTriangleAngleSumGenerator::placeAngleLabel(MTriangle& triangle, int vertex,
                                                 const MThreePointAngle& angle, const MLabel& label)
{
    const MLabel* placed =
        triangle.addAngleLabelFor(label, angle, kLabelDistance, MLabel::ModeInAngle, CString(), 0);
    if (placed)
        placedLabels.push_back({placed, &triangle, vertex});
}

// Compares the centre of each label with the corners of all triangles in the figure. A label 300
// from its own vertex and 280 from another corner fails, and so does a tie. A label without bounds
// also fails.
bool MTriangleAngleSumGenerator::labelsNearTheirVertices() const
{
    for (const PlacedLabel& placed : placedLabels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!placed.label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        const MPoint own = placed.triangle->vertex(placed.vertex);
        const double ownDistance = pointDistance(centre, own);
        for (const MTriangle* t : triangles) {
            for (int i = 1; i <= 3; ++i) {
                const MPoint corner = t->vertex(i);
                // Joined triangles have corners at the same place, so a corner within one unit of
                // the label's own vertex is not counted as a rival.
                if (pointDistance(corner, own) > 1 && pointDistance(centre, corner) <= ownDistance)
                    return false;
            }
        }
    }
    return true;
}

// Mostly gives a value of size 4 to 12 with either sign; otherwise anything from -12 to 12, zero
// included. If the budget ends while the sign is still 0, the value is positive.
MExpression MTriangleAngleSumGenerator::randomXValue()
{
    if (percentChance(70)) {
        int sign = randomInt(-1, 1);
        while (sign == 0 && budget && budget->spend())
            sign = randomInt(-1, 1);
        return MExpression(randomInt(4, 12) * (sign < 0 ? -1 : 1));
    }
    return MExpression(randomInt(-12, 12));
}

// ---- One triangle ----

void MTriangleAngleSumGenerator::buildSingleTriangle()
{
    std::unique_ptr<MTriangle> triangle = makeRandomTriangle(20, 135);
    MTriangle& t = *triangle;
    triangles = {&t};
    // The move passes on ownership but leaves the triangle where it is, so the reference t and the
    // pointer in triangles stay valid.
    figure = std::move(triangle);
    const int kind = level();
    if (kind == Numeric) {
        markAngle(t, 1, nullptr, true, true, true);
        markAngle(t, 2, nullptr, true, true, true);
        const MLabel unknown(" ? ", MPoint(0, 0), kLabelPlacement);
        answerValue = MExpression(markAngle(t, 3, &unknown, true, true, true));
        return;
    }
    const MExpression x("x");
    if (kind == SolveForX) {
        markAngle(t, 1, nullptr, true, true, true);
        markAngle(t, 2, nullptr, true, true, true);
        // The angle is chosen before the expression is made, because the expression must equal the
        // marked measure. If an interior 50 is marked by its exterior 130 and x is 10, the form
        // has to give 130 at x = 10.
        const MThreePointAngle third = chooseMarkedAngle(t, 3, true, true, true);
        const MExpression xValue = randomXValue();
        answerValue = xValue;
        MExpression form;
        if (!randomLinearForm(x, xValue, MExpression(roundToInt(third.measure())), &form, 0)) {
            redo = true;
            return;
        }
        MLabel label;
        form.makeLabel(label, 0, kLabelPoints);
        placeAngleLabel(t, 3, third, label);
        return;
    }
    // Solve for x, then angle A: the angle at vertex 2 is interior or vertical, angle A interior.
    const int m1 = markAngle(t, 1, nullptr, true, true, true);
    // A vertical angle equals the interior one, so m2 is the triangle's own angle whichever is
    // drawn. Exterior angles are ruled out here.
    const MThreePointAngle second = chooseMarkedAngle(t, 2, true, false, false);
    const MThreePointAngle third = chooseMarkedAngle(t, 3, false, false, false);
    const MExpression xValue = randomXValue();
    const int m2 = roundToInt(second.measure());
    const int m3 = roundToInt(third.measure());
    answerValue = MExpression(m3);
    CString relation;
    relation.format("A + B + %i - 180", m1);
    MExpression formA, formB;
    // Both expressions share one x and must take the values m2 and m3 at it. If no such pair is
    // found, redo sends the whole figure back to be drawn again.
    if (!randomLinearForms(x, xValue, MExpression(m2), MExpression(m3), &formA, &formB, 0,
                           MExpression(relation.text()), -1)) {
        redo = true;
        return;
    }
    MLabel labelA, labelB;
    formA.makeLabel(labelA, 0, kLabelPoints);
    formB.makeLabel(labelB, 0, kLabelPoints);
    placeAngleLabel(t, 2, second, labelA);
    placeAngleLabel(t, 3, third, labelB);
    // Vertex 3 gets the name A that the directions for this level ask about.
    std::unique_ptr<MLabel> name(makeItalicLabel("A", kLabelPoints, 0));
    t.labelVertex(3, *name, 30, MLabel::ModeAlong, false);
    // The other expression's angle is offered as a wrong choice, for a student who solves x
    // correctly but evaluates the wrong angle.
    addDeferredChoice(makeExpressionMathList(MExpression(m2), true));
}

// Draws one candidate. For x it is simply another random x value; for angles it is either a number
// near the answer or a free one from 20 to 160.
bool MTriangleAngleSumGenerator::makeWrongChoice(MMathList& choice)
{
    if (level() == SolveForX) {
        choice = valueList(randomXValue());
        return true;
    }
    double v = 0;
    answerValue.evaluate(v);
    int wrong = 0;
    if (percentChance(50)) {
        const double near = randomValueNear(v, 1, 0.3, 20, 160, percentChance(50), 0, 4);
        // NaN means no near value was found, and false reports that this draw gave no candidate.
        if (std::isnan(near))
            return false;
        wrong = roundToInt(near);
    } else {
        // Keeps a round answer from standing out. When the answer is a multiple of five, about 91
        // percent of these draws are too (90, plus 10 percent of the rest); otherwise about 10
        // percent are. The factor 4 .. 32 gives 20 .. 160.
        const bool multipleOfFive = std::fabs(v / 5 - std::round(v / 5)) < 1e-9;
        if ((multipleOfFive && percentChance(90)) || percentChance(10))
            wrong = 5 * randomInt(4, 32);
        else
            wrong = randomInt(20, 160, true);
    }
    choice = valueList(MExpression(wrong));
    return true;
}

// ---- Two triangles ----

void MTriangleAngleSumGenerator::buildMultiStep()
{
    switch (randomInt(1, 4)) {
    case 1:
        buildSharedSide();
        break;
    case 2:
        buildGapBetween();
        break;
    case 3:
        buildVerticalAngles();
        break;
    default:
        buildSplitRightAngle();
        break;
    }
}

// The two angles at the shared vertex make a straight angle.
void MTriangleAngleSumGenerator::buildSharedSide()
{
    std::unique_ptr<MTriangle> first = makeRandomTriangle(60, 120);
    const double a1 = first->angle(1);
    // The second triangle has 180 - a1 at the shared vertex, so its other two angles add up to a1.
    // The limits keep both at 29 or more: with a1 = 100 and r = 40 its angles are 80, 40 and 60.
    const int r = randomInt(29, floorToInt(a1) - 29);
    std::unique_ptr<MTriangle> second = triangleFromAngles(1000, 180 - a1, r);
    MTriangle* t1 = first.get();
    MTriangle* t2 = second.get();
    triangles = {t1, t2};
    // The triangles stay with their unique_ptrs until the join succeeds, so a failed join frees
    // them on return. After success they are released, because the group owns them.
    std::unique_ptr<MShape> group(joinTrianglesAtSide(t1, 3, t2, 1));
    if (!group) {
        redo = true;
        return;
    }
    first.release();
    second.release();
    figure = std::move(group);
    const MLabel unknown(" ? ", MPoint(0, 0), kLabelPlacement);
    markAngle(*t1, 2, nullptr, true, true, true);
    // Side 2 is never extended beyond vertex 3: its line would run through the second triangle.
    markAngle(*t1, 3, nullptr, false, false, true);
    markAngle(*t2, 3, nullptr, true, true, true);
    // The unknown stands at the joined side and is therefore interior only. The first triangle's
    // two measures give a1, say 100; the shared vertex then leaves 80, and with 60 marked at
    // vertex 3 the answer is 40.
    answerValue = MExpression(markAngle(*t2, 2, &unknown, false, false, false));
    figure->pinLabels();
    figure->shrinkToFit(0, 2520, 2520);
}

// Two triangles standing on one line at one point, an unmarked gap between them.
void MTriangleAngleSumGenerator::buildGapBetween()
{
    std::unique_ptr<MTriangle> first = makeRandomTriangle(30, 100);
    const double a1 = first->angle(1);
    // The two angles on the line add up to at most 135 before rounding, so a clear gap remains.
    // With a1 = 100 the second is drawn from 30 .. 35.
    std::unique_ptr<MTriangle> second = makeRandomTriangle(30, 135 - ceilToInt(a1));
    first->alignSideAgainstXAxis(1);
    second->alignSideAgainstXAxis(3);
    // Vertex 1 goes to the origin first, so that translating by the shared point's coordinates
    // lands it exactly there.
    second->moveVertexToOrigin(1);
    const MPoint shared = first->vertex(1);
    second->translateBy(shared.x, shared.y);
    MTriangle* t1 = first.get();
    MTriangle* t2 = second.get();
    triangles = {t1, t2};
    auto group = std::make_unique<MShape>();
    group->addElement(first.release());
    group->addElement(second.release());
    figure = std::move(group);
    const MLabel unknown(" ? ", MPoint(0, 0), kLabelPlacement);
    markAngle(*t1, 2, nullptr, true, true, true);
    markAngle(*t1, 3, nullptr, true, true, true);
    // Either of the second triangle's free angles can be the unknown.
    if (percentChance(50)) {
        markAngle(*t2, 2, nullptr, true, true, true);
        answerValue = MExpression(markAngle(*t2, 3, &unknown, true, true, true));
    } else {
        markAngle(*t2, 3, nullptr, true, true, true);
        answerValue = MExpression(markAngle(*t2, 2, &unknown, true, true, true));
    }
    // The gap is unmarked, so this angle cannot be worked out from the first triangle and has to
    // be given. With 50 here and 70 at the other marked vertex, the interior angle asked for is
    // 60. It is taken directly as interior, which draws no extensions at the crowded shared point.
    MThreePointAngle own;
    t2->angleAt(1, own);
    addMeasureMark(*t2, 1, own);
    figure->pinLabels();
    figure->shrinkToFit(0, 3024, 4320);
}

// The two angles at the shared vertex are vertical angles.
void MTriangleAngleSumGenerator::buildVerticalAngles()
{
    std::unique_ptr<MTriangle> first = makeRandomTriangle(0, 0);
    const double a1 = first->angle(1);
    // Both triangles have a1 at the shared vertex. The upper limit leaves at least 20 for the last
    // angle: a1 = 40 and r = 80 leave 60.
    const int r = randomInt(20, 160 - ceilToInt(a1));
    std::unique_ptr<MTriangle> second = triangleFromAngles(1500, a1, r);
    second->scaleLongestSideTo(1000);
    applyAreaRule(*second);
    MTriangle* t1 = first.get();
    MTriangle* t2 = second.get();
    triangles = {t1, t2};
    std::unique_ptr<MShape> group(joinTrianglesAtVertex(t1, 1, t2, 1, 1));
    if (!group) {
        redo = true;
        return;
    }
    first.release();
    second.release();
    figure = std::move(group);
    const MLabel unknown(" ? ", MPoint(0, 0), kLabelPlacement);
    // Nothing is marked at the shared vertex, so the student must carry a1 across. Interior angles
    // of 75 and 65 give 40 there, and with 80 at the second triangle's vertex 2 the answer is 60.
    markAngle(*t1, 2, nullptr, true, true, true);
    markAngle(*t1, 3, nullptr, true, true, true);
    markAngle(*t2, 2, nullptr, true, true, true);
    answerValue = MExpression(markAngle(*t2, 3, &unknown, true, true, true));
    figure->pinLabels();
    figure->shrinkToFit(0, 3024, 4320);
}

// A right angle at the shared vertex, split between the two triangles.
void MTriangleAngleSumGenerator::buildSplitRightAngle()
{
    std::unique_ptr<MTriangle> first = makeRandomTriangle(30, 60);
    const double a1 = first->angle(1);
    // The second triangle has 90 - a1 at the shared vertex, and this limit leaves at least 30 for
    // its third angle. For a1 = 40 that is 50, with r in 30 .. 100.
    const int r = randomInt(30, 150 - ceilToInt(90 - a1));
    std::unique_ptr<MTriangle> second = triangleFromAngles(1000, 90 - a1, r);
    second->scaleLongestSideTo(1800);
    applyAreaRule(*second);
    first->alignSideAgainstXAxis(3);
    first->moveVertexToOrigin(1);
    second->alignSideAgainstXAxis(3);
    second->moveVertexToOrigin(1);
    // Both triangles start with side 3 along the x axis and vertex 1 at the origin. Turning the
    // second by a1 sets it against the first, so together they fill 90 degrees.
    second->rotate(MPoint(0, 0), a1);
    MTriangle* t1 = first.get();
    MTriangle* t2 = second.get();
    triangles = {t1, t2};
    auto group = std::make_unique<MShape>();
    group->addElement(first.release());
    group->addElement(second.release());
    // Quarter turns vary the picture while the outer arms of the right angle stay along the axes.
    group->rotate(MPoint(0, 0), 90 * randomInt(0, 3));
    figure = std::move(group);
    // The corners are read after the group has been turned, so the bracket fits the final
    // position.
    t1->addRightAngleBracket(t2->vertex(2), t1->vertex(1), t1->vertex(3), 1, kBracketColour,
                             CString());
    const MLabel unknown(" ? ", MPoint(0, 0), kLabelPlacement);
    markAngle(*t2, 2, nullptr, true, true, true);
    markAngle(*t2, 3, nullptr, false, false, false);
    markAngle(*t1, 3, nullptr, true, true, true);
    // Only side 1 may be extended here, since it continues along the line between the triangles,
    // while side 2 would run into the second one. With 70 and 60 in the second triangle, the
    // shared vertex splits into 50 and 40; 80 at vertex 3 then gives 60, or 120 if the exterior
    // angle is marked.
    answerValue = MExpression(markAngle(*t1, 2, &unknown, false, true, false));
    figure->pinLabels();
    figure->shrinkToFit(0, 3024, 4320);
}
