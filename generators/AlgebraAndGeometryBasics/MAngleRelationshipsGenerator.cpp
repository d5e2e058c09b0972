/*
 * Makes questions about two marked angles: name their relationship, find one measure from the
 * other, or solve for x. buildQuestion draws a relationship code, then repeats whole attempts: a
 * figure builder fills figure, angleA, angleB and measureRelation, and the maker for the question
 * kind turns these into labels and an answer. An attempt counts once its labels are readable.
 * Wrong choices come last, because two of their makers start from the answer left in answerMeasure
 * or variableValue and overwrite it. One attempt budget covers all these loops, and when it runs
 * out there is no question.
 */
#include "MAngleRelationshipsGenerator.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MParallelAndTransversal.h"
#include "MPresetGenerator.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MAngleRelationshipsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MAngleRelationshipsGenerator, MAngleRelationshipsOptions::presetClasses())

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const int kLabelPointSize = 8;
// How far a wedged label's ink stands off each arm's line: the arm's half pen and a gap that
// still shows on screen, where a stroke and a glyph each bleed about a pixel at 100 %.
const double kArmClearance = 25;

// Indexed by code - 1, so the order is tied to the codes used by the option switches and by the
// switch in buildQuestion: code 5 is "alternate interior".
const char* const kRelationshipNames[7] = {
    "complementary",      "linear pair",   "vertical",           "adjacent",
    "alternate interior", "corresponding", "alternate exterior",
};

MMathList textChoice(const CString& text)
{
    return MMathList(MMathObject(text));
}

CString degrees(int value)
{
    CString text;
    text.format("%i", value);
    return text + kDegreeSign;
}

} // namespace

MAngleRelationshipsGenerator::MAngleRelationshipsGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Angle Relationships");
}

void MAngleRelationshipsGenerator::applyConsistencyRules()
{
    keepOneRelationship();
}

int MAngleRelationshipsGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {2, 4, 6, 8, 10, 12, 14, 20, 50, 100});
}

int MAngleRelationshipsGenerator::numberRange() const
{
    return sizeForPosition(options->numberSize);
}

const char* MAngleRelationshipsGenerator::relationshipName(int code)
{
    // A code outside 1 to 7 gives an empty name instead of reading past the table.
    return code >= 1 && code <= 7 ? kRelationshipNames[code - 1] : "";
}

CString MAngleRelationshipsGenerator::namingDirections(const MAngleRelationshipsValues& values)
{
    QString list;
    for (int code = 1; code <= 7; ++code) {
        if (*values.relationshipSwitch(code))
            list += QString::fromLatin1(relationshipName(code)) + QStringLiteral(", ");
    }
    // Strips the separator left after the last name, so that the last comma found below stands
    // between two names.
    while (list.endsWith(QLatin1Char(',')) || list.endsWith(QLatin1Char(' ')))
        list.chop(1);
    const int lastComma = list.lastIndexOf(QLatin1Char(','));
    // With complementary and vertical switched on, "complementary, vertical" becomes
    // "complementary, or vertical". A single name has no comma and stays as it is.
    if (lastComma >= 0)
        list.insert(lastComma + 1, QStringLiteral(" or"));
    return CString("Name the relationship: ") + CString(list.toUtf8().constData()) + ".";
}

int MAngleRelationshipsGenerator::drawRelationship(MAttemptBudget& budget) const
{
    // Never from an empty set: the options read are the dialog's, kept with one switch on.
    MAngleRelationshipsValues values = *options;
    // Works on a copy, so the dialog's own values are not altered by the draw.
    values.keepOneRelationship();
    // Codes are drawn from all seven until one is switched on, which gives the chosen ones equal
    // chances. With a single switch on, about one draw in seven succeeds, and each draw costs an
    // attempt; -1 reports that the budget ran out.
    while (budget.spend()) {
        const int code = randomInt(1, 7);
        if (*values.relationshipSwitch(code))
            return code;
    }
    return -1;
}

MQuestion* MAngleRelationshipsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MAngleRelationshipsOptions& o = *options;
    MAttemptBudget budget;
    figure = MShape();
    MMathList answer;
    qint32 ids[6] = {};
    if (!buildQuestion(answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, "");
    setStatementAndAnswer(*question, MMathList(MMathObject(figure)), answer);

    // Clamped in the same way as in buildQuestion, so the wrong choices are of the same sort as
    // the answer: names, measures or values of x.
    const int kind = qBound(0, int(o.questionKind), 2);
    const auto wrongChoice = [this, kind](MMathList& candidate) {
        if (kind == 0)
            return makeWrongRelationshipName(candidate);
        if (kind == 1)
            return makeWrongMeasure(candidate);
        return makeWrongValue(candidate);
    };
    int next = 1;
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}

bool MAngleRelationshipsGenerator::buildQuestion(MMathList& answer, qint32 ids[6],
                                                 MAttemptBudget& budget)
{
    const int kind = qBound(0, int(options->questionKind), 2);
    // The relationship is drawn once and kept; a failed attempt changes the figure and the
    // numbers, not the subject of the question.
    relationship = drawRelationship(budget);
    if (relationship < 0)
        return false;
    // The arms grow with the question kind: 1000 for naming, 1250 for measuring and 1500 for
    // solving, where the labels hold whole expressions.
    static const double sizes[3] = {1000, 1250, 1500};
    figureSize = sizes[kind];
    // Each figure is drawn again until no label overlaps another or crosses a line.
    while (budget.spend()) {
        // Everything a failed attempt left behind is cleared together. The label pointers refer to
        // labels of the discarded figure and must not outlive it.
        figure = MShape();
        labelA = nullptr;
        labelB = nullptr;
        answer = MMathList();
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        switch (relationship) {
        case 1:
            buildComplementaryFigure();
            break;
        case 2:
            buildLinearPairFigure();
            break;
        case 3:
            buildVerticalFigure();
            break;
        case 4:
            buildAdjacentFigure();
            break;
        // Codes 5 to 7 share one diagram; the builder picks the pair of angles by the code.
        default:
            buildTransversalFigure();
            break;
        }
        const int a = roundToInt(angleA.measure());
        const int b = roundToInt(angleB.measure());
        ids[0] = relationship;
        // The smaller measure is stored first, so 30 with 60 and 60 with 30 give the same two
        // numbers, whichever angle is called a.
        ids[1] = std::min(a, b);
        ids[2] = std::max(a, b);
        if (kind == 0) {
            makeNamingQuestion(answer);
        } else if (kind == 1) {
            makeMeasureQuestion(answer, ids[3]);
        } else if (!makeSolveQuestion(answer, ids[3], budget)) {
            return false;
        }
        if (!figure.crosses(0, false) && labelsNearTheirVertices())
            return true;
    }
    return false;
}

void MAngleRelationshipsGenerator::swapAngles()
{
    std::swap(angleA, angleB);
}

void MAngleRelationshipsGenerator::swapAndMeasure(int& a, int& b)
{
    // Swapping at random lets either angle be the given one. The measures are read after the swap,
    // so a belongs to the current angleA. If a rounds to 37 in a complementary pair, b becomes 53
    // even when its own measurement rounds to 52; independent angles keep both measured values.
    if (percentChance(50))
        swapAngles();
    a = roundToInt(angleA.measure());
    b = roundToInt(angleB.measure());
    // b as the relationship makes it from a, so rounding never breaks the stated relation.
    if (measureRelation == Equal)
        b = a;
    else if (measureRelation == SumTo180)
        b = 180 - a;
    else if (measureRelation == SumTo90)
        b = 90 - a;
}

double MAngleRelationshipsGenerator::labelRadius(const MThreePointAngle& own) const
{
    // When solving, each label takes its distance from its own angle: a complementary pair of 60
    // and 30 gets 170 and 110. In the other kinds the callers ask once, with angleA, and use that
    // distance for both labels.
    if (options->questionKind == 2) {
        if (relationship != 1)
            return 60;
        return own.measure() > 55 ? 170 : 110;
    }
    if (relationship != 1)
        return 40;
    return angleA.measure() > 55 ? 210 : 110;
}

MLabel* MAngleRelationshipsGenerator::addTextLabel(const CString& text,
                                                   const MThreePointAngle& angle, double radius,
                                                   const char* name)
{
    std::unique_ptr<MLabel> label(makePlainLabel(text, kLabelPointSize, "Arial"));
    // The result goes into labelA or labelB unchecked; labelsNearTheirVertices rejects an attempt
    // in which either is null.
    return figure.addAngleLabelClearOfArms(*label, angle, kArmClearance, radius, name);
}

// The expression's text, in parentheses unless it is one term, followed by the degree sign.
MLabel* MAngleRelationshipsGenerator::addExpressionLabel(const MExpression& expression,
                                                         const MThreePointAngle& angle,
                                                         double radius, const char* name)
{
    CString text = expression.toString();
    // Without parentheses the degree sign would seem to belong to the last term alone: 3x + 5 is
    // shown as (3x + 5) with the sign behind it.
    if (expression.kind != MExpression::TermLeaf)
        text = CString("(") + text + ")";
    std::unique_ptr<MLabel> label(makePlainLabel(text + kDegreeSign, kLabelPointSize, "Arial"));
    return figure.addAngleLabelClearOfArms(*label, angle, kArmClearance, radius, name);
}

bool MAngleRelationshipsGenerator::labelsNearTheirVertices() const
{
    if (!labelA || !labelB)
        return false;
    const auto nearer = [](const MLabel& label, const MPoint& own, const MPoint& other) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        return pointDistance(centre, own) < pointDistance(centre, other);
    };
    // A label wedged into a narrow angle moves out along it: past the ends of its arms it reads
    // as no angle's label.
    const auto withinArms = [](const MLabel& label, const MThreePointAngle& angle) {
        InkBox ink;
        if (!labelInkBox(label, ink))
            return false;
        // The shorter arm sets the limit. With arms of 1000 and 1250, a single ink corner 1000 or
        // more from the vertex rejects the label.
        const double reach = std::min(pointDistance(angle.vertex, angle.armA),
                                      pointDistance(angle.vertex, angle.armB));
        for (const MPoint& corner : {MPoint(ink.left, ink.bottom), MPoint(ink.right, ink.bottom),
                                     MPoint(ink.right, ink.top), MPoint(ink.left, ink.top)}) {
            if (pointDistance(corner, angle.vertex) >= reach)
                return false;
        }
        return true;
    };
    if (!withinArms(*labelA, angleA) || !withinArms(*labelB, angleB))
        return false;
    // With a shared vertex the two distances compared by nearer would be equal, and its strict
    // test would reject the figure. The comparison matters for the transversal diagram, whose two
    // angles sit at different crossings.
    if (pointDistance(angleA.vertex, angleB.vertex) < 1)
        return true;
    return nearer(*labelA, angleA.vertex, angleB.vertex) &&
           nearer(*labelB, angleB.vertex, angleA.vertex);
}

void MAngleRelationshipsGenerator::markOuterAngle()
{
    // Called for adjacent angles alone, since buildAdjacentFigure is the one builder that sets
    // outerAngle.
    figure.addAngleArcsFor(1, outerAngle, 0, 1.0, "Reflex Angle Arc", 0);
}

void MAngleRelationshipsGenerator::makeNamingQuestion(MMathList& answer)
{
    setTopicDirections(namingDirections(*options));
    setDescription("Naming Angle Relationships");
    // The relationships hold in both directions, so exchanging the letters leaves the answer
    // unchanged.
    if (percentChance(50))
        swapAngles();
    const double radius = labelRadius(angleA);
    labelA = addTextLabel("a", angleA, radius, "Angle A Label");
    labelB = addTextLabel("b", angleB, radius, "Angle B Label");
    answer = textChoice(relationshipName(relationship));
}

void MAngleRelationshipsGenerator::makeMeasureQuestion(MMathList& answer, qint32& idSlot)
{
    setTopicDirections("Find the measure of angle b.");
    setDescription("Finding Angle Measures Using Angle Relationships");
    int a = 0;
    int b = 0;
    swapAndMeasure(a, b);
    // Adjacent angles have no fixed sum, so the third angle around the vertex is given as well.
    // With a = 40 and b = 70 the figure shows 250, and b follows as 360 - 40 - 250.
    if (relationship == 4) {
        std::unique_ptr<MLabel> outer(
            makePlainLabel(degrees(360 - a - b), kLabelPointSize, "Arial"));
        figure.addAngleLabelFor(*outer, outerAngle, 0, MLabel::ModeAlong, "Reflex Angle Label", 1);
        markOuterAngle();
    }
    const double radius = labelRadius(angleA);
    labelA = addTextLabel(degrees(a), angleA, radius, "Angle A Label");
    labelB = addTextLabel("b", angleB, radius, "Angle B Label");
    // The sorted pair in slots 1 and 2 does not say which measure was given, so a is stored too.
    idSlot = a;
    // Kept as a number because makeWrongMeasure starts from it.
    answerMeasure = b;
    answer = textChoice(degrees(b));
}

bool MAngleRelationshipsGenerator::makeSolveQuestion(MMathList& answer, qint32& idSlot,
                                                     MAttemptBudget& budget)
{
    const int range = numberRange();
    setTopicDirections("Find the value of x.");
    setDescription("Using Angle Relationships to Solve Equations");
    int a = 0;
    int b = 0;
    swapAndMeasure(a, b);
    const bool adjacent = relationship == 4;
    const int o = 360 - a - b;
    // x is derived from the largest measure in play, and the outer angle counts only where it is
    // part of the equation.
    int largest = std::max(a, b);
    if (adjacent)
        largest = std::max(largest, o);

    const MExpression x("x");
    MExpression expressionA, expressionB, expressionOuter;
    bool found = false;
    while (!found && budget.spend()) {
        // The upper bound is held at 2 or more, so the interval stays valid for a small number
        // range.
        const int d = randomInt(2, std::max(2, range));
        // Whole-number division: a largest measure of 120 with d = 7 gives x = 17. A divisor
        // larger than the measure gives 0, and that draw is discarded.
        variableValue = largest / d;
        if (variableValue == 0)
            continue;
        expressionB = randomLinearExpression(x, variableValue, b, range, percentChance(90));
        // Angle b has an expression in x in each draw; angle a is more often a plain number, which
        // keeps many equations to one variable term.
        expressionA = percentChance(adjacent ? 20 : 35)
                          ? randomLinearExpression(x, variableValue, a, range, percentChance(90))
                          : MExpression(a);
        MExpression check;
        // Forms the equation's variable side from the relation: all three angles around a point, a
        // difference for equal angles, a sum for the others.
        if (adjacent) {
            expressionOuter = percentChance(20) ? randomLinearExpression(x, variableValue, o, range,
                                                                         percentChance(90))
                                                : MExpression(o);
            check = expressionA + expressionB + expressionOuter;
        } else if (measureRelation == Equal) {
            check = expressionA - expressionB;
        } else {
            check = expressionA + expressionB;
        }
        // Like terms must be combined before x is looked for. For equal angles 3x + 5 and 3x + 5
        // the difference loses x, and so does the sum of 2x + 10 and 80 - 2x; both draws are
        // repeated.
        check.simplify(kSimplifyExpand);
        // x must stay in the equation, or it has no single solution.
        found = check.countVariables(1, 1) != 0;
    }
    if (!found)
        return false;
    // Labels are placed after a usable equation is found, so rejected draws leave nothing in the
    // figure.
    labelA = addExpressionLabel(expressionA, angleA, labelRadius(angleA), "Angle A Label");
    labelB = addExpressionLabel(expressionB, angleB, labelRadius(angleB), "Angle B Label");
    if (adjacent) {
        CString text = expressionOuter.toString();
        if (expressionOuter.kind != MExpression::TermLeaf)
            text = CString("(") + text + ")";
        std::unique_ptr<MLabel> outer(makePlainLabel(text + kDegreeSign, kLabelPointSize, "Arial"));
        figure.addAngleLabelFor(*outer, outerAngle, 0, MLabel::ModeAlong, "Reflex Angle Label", 1);
        markOuterAngle();
    }
    // The value of x is the answer here and also tells apart questions with the same pair of
    // angles.
    idSlot = variableValue;
    CString text;
    text.format("%i", variableValue);
    answer = textChoice(text);
    return true;
}

bool MAngleRelationshipsGenerator::makeWrongRelationshipName(MMathList& choice) const
{
    const int code = randomInt(1, 7);
    // "adjacent" also describes complementary and linear-pair angles, so it is never wrong there.
    if (code == relationship || (code == 4 && (relationship == 1 || relationship == 2)))
        return false;
    choice = textChoice(relationshipName(code));
    return true;
}

bool MAngleRelationshipsGenerator::makeWrongMeasure(MMathList& choice)
{
    // Two draws in five take the supplement, two the distance from 90 and one a fresh measure.
    // Each result replaces answerMeasure, so calls form a chain: 40 may lead to 140, then to 50,
    // then to 130. The absolute value matters at 140, where 90 - 140 is negative.
    const int step = randomInt(1, 5);
    if (step <= 2)
        answerMeasure = 180 - answerMeasure;
    else if (step <= 4)
        answerMeasure = std::abs(90 - answerMeasure);
    else
        answerMeasure = randomInt(15, 165);
    choice = textChoice(degrees(answerMeasure));
    return true;
}

bool MAngleRelationshipsGenerator::makeWrongValue(MMathList& choice)
{
    const int range = numberRange();
    // The value moves on from the previous one, not from the answer each time: with a range of 4,
    // x = 12 leads to 8 to 16, and the next call starts from there.
    variableValue += randomInt(-range, range);
    CString text;
    text.format("%i", variableValue);
    choice = textChoice(text);
    return true;
}

// ---- Figures ----

MLineSegment* MAngleRelationshipsGenerator::addLine(const MPoint& start, const MPoint& end,
                                                    const char* name)
{
    auto* line = new MLineSegment(start, end, name);
    // The figure receives the same pointer that is returned, so the builders can go on extending
    // the line and adding arrows after it is part of the figure.
    figure.addElement(line);
    return line;
}

void MAngleRelationshipsGenerator::extendThroughOrigin(MLineSegment* line, double d)
{
    // Meant for a line that starts at the vertex: its start moves back beyond the vertex while its
    // end stays put, so angles built from end points are not affected.
    line->extendStart(d);
    line->addStartArrow(1, false);
}

void MAngleRelationshipsGenerator::buildComplementaryFigure()
{
    const double L = figureSize;
    const MPoint o(0, 0);
    MLineSegment* horizontal = addLine(o, MPoint(L, 0), "Horizontal Line");
    horizontal->addEndArrow(1, false);
    MLineSegment* vertical = addLine(o, MPoint(0, L), "Vertical Line");
    vertical->addEndArrow(1, false);
    if (percentChance(70)) {
        figure.addRightAngleBracket(MPoint(L, 0), o, MPoint(0, L), 1, 0, CString());
    } else {
        // The bracket is drawn in the neighbouring quadrant instead, which needs a short stub of
        // the horizontal line on the far side of the vertex. The student must infer that the other
        // side is a right angle too.
        horizontal->extendStart(224);
        figure.addRightAngleBracket(MPoint(0, L), o, horizontal->startPoint(), 1, 0, CString());
    }
    // Keeps both parts wide enough for a label: 22 leaves 68, and 67 leaves 23.
    const int g = randomInt(22, 67);
    MLineSegment* diagonal = addLine(o, o + MVector(double(g)) * L, "Diagonal Line");
    diagonal->addEndArrow(1, false);
    if (!options->simpleDiagrams) {
        for (MLineSegment* line : {vertical, horizontal, diagonal}) {
            if (percentChance(50))
                extendThroughOrigin(line, L / 2);
        }
    }
    figure.randomFlipRotate(50, 80, 10);
    measureRelation = SumTo90;
    // The angles are taken from the end points after the flip and rotation; taken earlier, they
    // would describe the figure's former position.
    angleA = MThreePointAngle(horizontal->endPoint(), o, diagonal->endPoint(), 0);
    angleB = MThreePointAngle(vertical->endPoint(), o, diagonal->endPoint(), 0);
}

void MAngleRelationshipsGenerator::buildLinearPairFigure()
{
    const double L = figureSize;
    const MPoint o(0, 0);
    // Runs from right to left, so the start point is the right end. angleA is then g degrees and
    // angleB 180 - g.
    MLineSegment* horizontal = addLine(MPoint(L, 0), MPoint(-L, 0), "Horizontal Line");
    horizontal->addArrows(1, false);
    const int g = randomInt(22, 157);
    MLineSegment* diagonal = addLine(o, o + MVector(double(g)) * L, "Diagonal Line");
    diagonal->addEndArrow(1, false);
    if (!options->simpleDiagrams) {
        // The two nested draws split the variants into roughly equal thirds: a full crossing line,
        // a closed triangle, or an extra ray.
        if (percentChance(33)) {
            extendThroughOrigin(diagonal, L);
        } else if (percentChance(50)) {
            // A closed triangle: the corners it closes lose their arrowheads.
            addLine(horizontal->startPoint(), diagonal->endPoint(), "Extra Line");
            // Point 2 is the end of the diagonal and point 1 the start of the horizontal, the two
            // ends that the extra line joins. takeElement removes the arrow from the figure, so it
            // is deleted here.
            for (const char* arrow :
                 {"Diagonal Line Group Point 2 Arrow", "Horizontal Line Group Point 1 Arrow"})
                delete figure.takeElement(arrow, false);
        } else {
            // The extra ray lies on the other side of the line, at least 22 degrees from it, so it
            // divides neither a nor b.
            const int h = randomInt(-157, -22);
            addLine(o, o + MVector(double(h)) * L, "Extra Line")->addEndArrow(1, false);
        }
    }
    figure.randomFlipRotate(50, 80, 10);
    measureRelation = SumTo180;
    angleA = MThreePointAngle(horizontal->startPoint(), o, diagonal->endPoint(), 0);
    angleB = MThreePointAngle(horizontal->endPoint(), o, diagonal->endPoint(), 0);
}

void MAngleRelationshipsGenerator::buildVerticalFigure()
{
    const double L = figureSize;
    const MPoint o(0, 0);
    MLineSegment* horizontal = addLine(MPoint(L, 0), MPoint(-L, 0), "Horizontal Line");
    // The marked angles measure 180 - g, from 30 to 90 degrees.
    const int g = randomInt(90, 150);
    const MVector u = MVector(double(g)) * L;
    MLineSegment* diagonal = addLine(o - u, o + u, "Diagonal Line");
    if (options->simpleDiagrams) {
        horizontal->addArrows(1, false);
        diagonal->addArrows(1, false);
    } else if (percentChance(33)) {
        // As g is at least 90, a line at 22 to 67 degrees passes through the unmarked pair: with g
        // = 120 and the line at 45, the angles a and b, at 120 to 180 and 300 to 360, stay
        // undivided.
        const MVector w = MVector(double(randomInt(22, 67))) * L;
        addLine(o - w, o + w, "Extra Intersection Line")->addArrows(1, false);
        horizontal->addArrows(1, false);
        diagonal->addArrows(1, false);
    } else if (percentChance(50)) {
        // These segments close triangles over the marked angles; the other branch closes them over
        // the unmarked pair. The lines end in corners, so no arrows are added.
        addLine(diagonal->startPoint(), horizontal->startPoint(), "Triangle Closure 1");
        addLine(diagonal->endPoint(), horizontal->endPoint(), "Triangle Closure 2");
    } else {
        addLine(diagonal->endPoint(), horizontal->startPoint(), "Triangle Closure 1");
        addLine(diagonal->startPoint(), horizontal->endPoint(), "Triangle Closure 2");
    }
    figure.randomFlipRotate(50, 80, 10);
    measureRelation = Equal;
    angleA = MThreePointAngle(horizontal->endPoint(), o, diagonal->endPoint(), 0);
    angleB = MThreePointAngle(horizontal->startPoint(), o, diagonal->startPoint(), 0);
}

void MAngleRelationshipsGenerator::buildAdjacentFigure()
{
    const double L = figureSize;
    const MPoint o(0, 0);
    MLineSegment* horizontal = addLine(o, MPoint(L, 0), "Horizontal Line");
    horizontal->addEndArrow(1, false);
    // The gaps keep the whole at least 22 degrees away from both 90 and 180, so the pair does not
    // look complementary or like a linear pair.
    const int total = percentChance(50) ? randomInt(60, 67) : randomInt(112, 157);
    // The upper bound comes to total - 23: for 60 it is 37, so the second part keeps at least 23
    // degrees.
    const int d = randomInt(22, int(total - 22.5));
    MLineSegment* first = addLine(o, o + MVector(double(d)) * L, "Diagonal Line 1");
    first->addEndArrow(1, false);
    MLineSegment* second = addLine(o, o + MVector(double(total)) * L, "Diagonal Line 2");
    second->addEndArrow(1, false);
    // Lines extended backwards would run through the outer angle, which carries an arc and a label
    // in the measuring and solving kinds, so they appear in naming questions alone.
    if (!options->simpleDiagrams && options->questionKind == 0) {
        for (MLineSegment* line : {horizontal, first, second}) {
            if (percentChance(50))
                extendThroughOrigin(line, L);
        }
    }
    figure.randomFlipRotate(50, 80, 10);
    measureRelation = Independent;
    angleA = MThreePointAngle(horizontal->endPoint(), o, first->endPoint(), 0);
    angleB = MThreePointAngle(first->endPoint(), o, second->endPoint(), 0);
    // The differing last argument belongs to the reflex side, whose measure the question makers
    // state as 360 - a - b.
    outerAngle = MThreePointAngle(horizontal->endPoint(), o, second->endPoint(), 1);
}

void MAngleRelationshipsGenerator::buildTransversalFigure()
{
    const double L = figureSize;
    const int t = randomInt(30, 90);
    auto* diagram = new MParallelAndTransversal(2, 0.6 * L, 0, 2.2 * L, t, "Transversal Diagram");
    diagram->markParallels(1, -1, 1, 0);
    figure.addElement(diagram);
    if (!options->simpleDiagrams && percentChance(75) && t > 50) {
        MLineSegment* transversal = diagram->transversal();
        // Moving the first transversal left makes room for a second one on the right.
        transversal->translateBy(-400, 0);
        const double lineEnd = diagram->parallelLine(1)->endPoint().x;
        // Both ends of the extra line fall between the middle of the free stretch and 250 short of
        // the line's end: a line end at 1100 and a transversal end at 100 give 600 to 850.
        // Separate draws let it slant differently from the first.
        const int low = int((lineEnd + transversal->endPoint().x) / 2);
        const int high = int(lineEnd - 250);
        const int x1 = randomInt(low, high);
        const int x2 = randomInt(low, high);
        addLine(MPoint(x1, transversal->endPoint().y), MPoint(x2, transversal->startPoint().y),
                "Extra Transversal")
            ->addArrows(1, false);
    }
    figure.randomFlipRotate(50, 80, 10);
    // With parallel lines all three remaining relationships pair equal angles.
    measureRelation = Equal;
    int first = 0;
    int second = 0;
    // Angles 1 to 4 lie at one crossing and 5 to 8 at the other, with 3 to 6 between the
    // parallels. So alternate interior pairs are 3 with 6 and 4 with 5, corresponding ones differ
    // by 4, and alternate exterior ones are 1 with 8 and 2 with 7.
    if (relationship == 5) {
        first = percentChance(50) ? 3 : 4;
        second = first == 3 ? 6 : 5;
    } else if (relationship == 6) {
        first = randomInt(1, 4);
        second = first + 4;
    } else {
        first = percentChance(50) ? 1 : 2;
        second = first == 1 ? 8 : 7;
    }
    // Asked for after the flip and rotation, so the angles match the diagram as it finally stands.
    angleA = diagram->angleAt(first);
    angleB = diagram->angleAt(second);
}
