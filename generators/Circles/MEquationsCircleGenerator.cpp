/*
 * Turns the chosen options into one question about a circle's equation. makeQuestion has
 * setUpQuestion pick the kind, makeCircle draw the circle with its points or tangent lines,
 * makeStatement describe it and makeAnswer write its equation, then fills the wrong choices from
 * copies of the same circle. The circle, points, shift and tangent sentence are members through
 * which these steps pass their data, so the steps must run in that order. One attempt budget
 * covers both the search for a circle and the wrong choices, and a failed step ends in a null
 * question.
 */
#include "MEquationsCircleGenerator.h"

#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

M_IMPLEMENT_SERIAL(MEquationsCircleGenerator, "CObject", 1)

namespace {

using V = MEquationsCircleValues;

// By "Given" index.
const char* const kDescriptionSuffix[V::GivenCount] = {"Translation / Standard Form Equation",
                                                       "Center / Radius",
                                                       "Center / Area",
                                                       "Center / Circumference",
                                                       "Center / Point on Circle",
                                                       "Center / Tangent line",
                                                       "Quadrant of Center / Tangent lines",
                                                       "Endpoints of Diameter",
                                                       "Three Points on Circle",
                                                       "a Graph"};

// A plane that shows a circle whole needs it well inside a small range.
constexpr int kGraphRange = 8;
// The factories' default range.
constexpr int kDefaultRange = 0;
// A translation moves the circle at most this far along each axis.
constexpr int kLargestShift = 5;

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

// The values tested come from evaluated expressions as floating-point numbers, so zero is tested
// with a tolerance rather than with ==.
bool isZero(double v)
{
    return almostEqual(v, 0.0, 4);
}

// A tangent line with the axis it runs along.
struct TangentLine
{
    MEquation equation;
    bool vertical;
};

} // namespace

// Both texts are placeholders until makeQuestion sets the description and directions for the kind
// of question it makes.
MEquationsCircleGenerator::MEquationsCircleGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MEquationsCircleGenerator::~MEquationsCircleGenerator() = default;

int MEquationsCircleGenerator::questionTypeOf(int given)
{
    const int g = qBound(0, given, int(V::GivenCount) - 1);
    // The sum works because the type constants from kRadiusType on are consecutive and follow the
    // order of the Given list: Graph, 9, gives 9 + 6 - 1 = 14, kGraphType. Reordering one list
    // without the other would make the wrong kind of question.
    return g == V::TranslationOfEquation ? kTranslationType : g + kRadiusType - 1;
}

void MEquationsCircleGenerator::applyConsistencyRules()
{
    if (given == V::QuadrantTangentLines)
        centerAtOrigin = 0;
}

// The circle, type and shift are replaced, while the points, diameter ends and tangent sentence
// keep their earlier values. For a quadrant statement buildTangentLines therefore has to be called
// after this.
void MEquationsCircleGenerator::setWorkingCircle(const MConicCircle& c, int type, int dx, int dy)
{
    circle = c;
    questionType = type;
    shiftX = dx;
    shiftY = dy;
}

// Draws the circle for questionType, which must be set before the call. The point, diameter and
// three-point kinds also fill the members holding those points. False means no usable circle was
// found.
bool MEquationsCircleGenerator::makeCircle(MAttemptBudget& budget)
{
    const MEquationsCircleOptions& o = *options;
    const int type = questionType;
    const int range = type == kGraphType ? kGraphRange : kDefaultRange;
    // No circle whose centre's quadrant is named sits at the origin, whatever a set loaded with
    // both options asks: the dialog never offers the two together.
    const bool atOrigin = o.centerAtOrigin != 0 && type != kQuadrantType;
    bool integerCenter = true;
    // The other kinds keep a whole-number centre. For these, 15 centres in 100 are freed from that
    // unless fractions are avoided.
    if (type == kRadiusType || type == kAreaType || type == kCircumferenceType ||
        type == kDiameterType || type == kThreePointsType)
        integerCenter = percentChance(85) || o.avoidFractions != 0;
    bool integerRadius = true;
    // Tangent, quadrant and graph questions keep a whole-number radius, as does the avoidFractions
    // option. The calls that start from a point, a diameter or three points take no radius flag,
    // so this draw has no effect on them.
    if (!o.avoidFractions && type != kTangentType && type != kQuadrantType && type != kGraphType)
        integerRadius = percentChance(75);

    switch (type) {
    case kPointType:
        circle =
            makeRandomCircleThroughPoint(pointOnCircle, range, atOrigin, integerCenter, 0, true);
        break;
    case kDiameterType:
        circle = makeRandomCircleFromDiameter(diameterEnd1, diameterEnd2, range, atOrigin,
                                              integerCenter, 0);
        break;
    case kThreePointsType:
        circle = makeRandomCircleThroughThreePoints(pointOnCircle, secondPoint, thirdPoint, range,
                                                    atOrigin, integerCenter, false, 0);
        break;
    case kQuadrantType:
        // buildTangentLines is both the test and the builder: the circle it accepts leaves its
        // sentence in tangentLines for makeStatement. Each try spends from the budget, which ends
        // the loop when no circle suits.
        while (budget.spend()) {
            circle = makeRandomCircle(range, atOrigin, integerCenter, integerRadius, 0, true);
            if (circle.isValid() && buildTangentLines())
                return true;
        }
        return false;
    default:
        circle = makeRandomCircle(range, atOrigin, integerCenter, integerRadius, 0, true);
        break;
    }
    return circle.isValid();
}

// The circle is taken by value, so translating it leaves the member circle untouched for the next
// choice. With no shift, as setUpQuestion leaves it for the other kinds, the equation is that of
// the circle passed in.
MMathList MEquationsCircleGenerator::makeAnswer(MConicCircle c, bool asAnswer)
{
    if (shiftX != 0 || shiftY != 0) {
        int dx = shiftX, dy = shiftY;
        // Each sign flips half of the time, and the amounts change places three times in ten. From
        // a shift of (3, -2) a wrong choice may use (-3, -2), or (-2, 3) when just the exchange
        // happens.
        if (!asAnswer) {
            if (percentChance(50))
                dx = -dx;
            if (percentChance(50))
                dy = -dy;
            if (percentChance(30))
                std::swap(dx, dy);
        }
        c.translateBy(MExpression(dx), MExpression(dy));
    }
    return MMathList(MMathObject(c.equation()));
}

bool MEquationsCircleGenerator::makeWrongChoice(MMathList& choice, MAttemptBudget& budget)
{
    MConicCircle candidate;
    do {
        if (!budget.spend())
            return false;
        // Each try starts again from the true circle, so the changes of a rejected candidate do
        // not pile up.
        candidate = circle;
        // A translated circle's wrong answers are mostly wrong translations of the right circle.
        if (questionType != kTranslationType || percentChance(15))
            candidate.perturb();
    } while (!candidate.isValid());
    choice = makeAnswer(candidate, false);
    return true;
}

MMathList MEquationsCircleGenerator::translationText() const
{
    CString text("Translated ");
    CString part;
    // An axis without movement is left out, and the comma stands only between two parts: a shift
    // of (0, -4) reads "Translated 4 down".
    if (shiftX != 0) {
        part.format("%i%s", std::abs(shiftX), shiftX < 0 ? " left" : " right");
        text += part;
        if (shiftY != 0)
            text += ", ";
    }
    if (shiftY != 0) {
        part.format("%i%s", std::abs(shiftY), shiftY < 0 ? " down" : " up");
        text += part;
    }
    return MMathList(MMathObject(text));
}

// The axes read as words ("the x-axis"), every other line as its equation.
MMathList MEquationsCircleGenerator::lineForTangent(const MEquation& line) const
{
    double value = 0;
    // A right side of zero means the line is itself an axis. The line x = 0 is the y-axis, so a
    // left side of x gives the letter y. A right side that cannot be evaluated falls through to
    // the equation.
    if (line.rightSide().evaluate(value) && isZero(value)) {
        const bool vertical = line.leftSide().isEqual(MExpression("x"));
        MMathList words{MMathObject("the ")};
        words.append(MMathObject(MExpression(vertical ? "y" : "x")));
        words.append(MMathObject("-axis"));
        return words;
    }
    return MMathList(MMathObject(line));
}

bool MEquationsCircleGenerator::buildTangentLines()
{
    if (!circle.isValid())
        return false;
    double h = 0, k = 0, r = 0;
    const MOrderedPair c = circle.center();
    if (!c.x().evaluate(h) || !c.y().evaluate(k) || !circle.radius().evaluate(r))
        return false;
    // Along an axis where 2r is less than the centre's distance, one tangent leaves two possible
    // centres in the quadrant, so both tangents are needed. If that held for both axes it would
    // take four lines, and the ordering below handles two or three. A centre at the origin lies in
    // no quadrant.
    if ((2 * r < std::fabs(h) && 2 * r < std::fabs(k)) || (isZero(h) && isZero(k)))
        return false;
    const auto vertical = [this](bool left) {
        return TangentLine{circle.verticalTangentLine(left), true};
    };
    const auto horizontal = [this](bool top) {
        return TangentLine{circle.horizontalTangentLine(top), false};
    };
    std::vector<TangentLine> lines;
    if (isZero(h)) {
        // On the y-axis a vertical tangent gives only the radius, and a horizontal one then
        // leaves two centres (one above it, one below): the two horizontal tangents fix the
        // circle.
        lines = {horizontal(true), horizontal(false)};
    } else if (isZero(k)) {
        lines = {vertical(true), vertical(false)};
    } else {
        // A parallel pair fixes r and one coordinate; a single line fixes the other if its mirror
        // circle leaves the quadrant. With h = 3 and r = 2 the line x = 1 also suits a centre at x
        // = -1, which the quadrant excludes. With h = 5 the line x = 3 also suits x = 1, so a pair
        // is needed. When either axis could take the single line, v chooses.
        const bool near = 2 * r >= std::fabs(h) && 2 * r >= std::fabs(k);
        const bool v = percentChance(50);
        if (2 * r < std::fabs(h) || (near && v)) {
            lines.push_back(vertical(true));
            lines.push_back(vertical(false));
        } else {
            // The one on the side of the y-axis: the centre's quadrant rules out the circle on
            // its far side.
            lines.push_back(vertical(h > 0));
        }
        // This test complements the one above, so exactly one axis gets the pair and three lines
        // result. For h = 5, k = 2, r = 2 there are two vertical lines and one horizontal line, on
        // the side of the x-axis.
        if (2 * r >= std::fabs(k) && (!near || v)) {
            lines.push_back(horizontal(k < 0));
        } else {
            lines.push_back(horizontal(true));
            lines.push_back(horizontal(false));
        }
    }
    if (lines.size() == 2) {
        if (percentChance(50))
            std::swap(lines[0], lines[1]);
    } else {
        static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        const int* order = kOrders[randomInt(1, 6) - 1];
        // The copy is needed because lines is overwritten while the drawn order is still being
        // read.
        const std::vector<TangentLine> drawn = lines;
        for (int i = 0; i < 3; ++i)
            lines[i] = drawn[order[i]];
    }
    tangentLines = MMathList(MMathObject("Tangent to "));
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        // Two lines read "A and B", three read "A, B, and C". The comma before the last of three
        // comes from here, which is why its "and " has no leading space.
        if (n == 3 && i > 0)
            tangentLines.append(MMathObject(", "));
        if (i == n - 1)
            tangentLines.append(MMathObject(n == 3 ? "and " : " and "));
        tangentLines.append(lineForTangent(lines[i].equation));
    }
    return true;
}

// Describes the circle from the members already filled for its kind. An empty list means failure,
// and setUpQuestion tests for it.
MMathList MEquationsCircleGenerator::makeStatement()
{
    if (questionType == kGraphType) {
        const std::unique_ptr<MGeometryGraph> plane(circle.makeFittingGraph(kGraphSize));
        if (!plane)
            return MMathList();
        // A copy of the whole plane: copying it as a plain figure would lose its axes' scales.
        return MMathList(MMathObject(static_cast<MShape*>(plane->clone())));
    }
    const MMathObject centre(circle.center());
    const auto centreLine = [&centre]() {
        MMathList line{MMathObject("Center: ")};
        line.append(centre);
        return line;
    };
    const auto valueLine = [](const char* name, const MMathObject& value) {
        MMathList line{MMathObject(name)};
        line.append(value);
        return line;
    };
    MVerticalList lines;
    switch (questionType) {
    case kTranslationType:
        lines.addLine(MMathList(MMathObject(circle.equation())));
        lines.addLine(translationText());
        break;
    case kRadiusType:
        lines.addLine(centreLine());
        lines.addLine(valueLine("Radius: ", MMathObject(circle.radius())));
        break;
    case kAreaType:
        lines.addLine(centreLine());
        lines.addLine(valueLine("Area: ", MMathObject(circle.area())));
        break;
    case kCircumferenceType:
        lines.addLine(centreLine());
        lines.addLine(valueLine("Circumference: ", MMathObject(circle.circumference())));
        break;
    case kPointType:
        lines.addLine(centreLine());
        lines.addLine(valueLine("Point on Circle: ", MMathObject(pointOnCircle)));
        break;
    case kTangentType: {
        MEquation tangent;
        // The direction and side are drawn on each call, so two calls for one circle can name
        // different tangents.
        if (percentChance(50))
            tangent = circle.verticalTangentLine(percentChance(50));
        else
            tangent = circle.horizontalTangentLine(percentChance(50));
        lines.addLine(centreLine());
        lines.addLine(valueLine("Tangent to ", MMathObject(tangent)));
        break;
    }
    case kQuadrantType: {
        MMathList where{MMathObject("Center lies ")};
        where.append(MMathObject(circle.centerLocationText()));
        lines.addLine(where);
        lines.addLine(tangentLines);
        break;
    }
    case kDiameterType: {
        MMathList ends{MMathObject("Ends of a diameter: ")};
        ends.append(MMathObject(diameterEnd1));
        ends.append(MMathObject(" and "));
        ends.append(MMathObject(diameterEnd2));
        lines.addLine(ends);
        break;
    }
    case kThreePointsType: {
        lines.addLine(textLine("Three points on the circle: "));
        MMathList points{MMathObject(pointOnCircle)};
        points.append(MMathObject(", "));
        points.append(MMathObject(secondPoint));
        points.append(MMathObject(", and "));
        points.append(MMathObject(thirdPoint));
        lines.addLine(points);
        break;
    }
    default:
        return MMathList();
    }
    return MMathList(MMathObject(std::move(lines)));
}

bool MEquationsCircleGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                              qint32 ids[6], MAttemptBudget& budget)
{
    questionType = questionTypeOf(options->given);
    // The members outlast a question, so a shift left by a translated one would otherwise move the
    // next circle's answer.
    shiftX = shiftY = 0;
    if (questionType == kTranslationType) {
        shiftX = randomInt(-kLargestShift, kLargestShift);
        // Never (0, 0): a translation that moves nothing.
        shiftY = randomInt(-kLargestShift, kLargestShift, shiftX == 0);
    }
    if (!makeCircle(budget))
        return false;
    statement = makeStatement();
    if (statement.count() == 0)
        return false;
    answer = makeAnswer(circle, true);
    int first = 0, second = 0, third = 0;
    // The signature is that of the circle before translation; the shift has its own id below.
    circle.coefficientSignature(first, second, third);
    ids[0] = first;
    ids[1] = second;
    ids[2] = third;
    ids[3] = questionType;
    // Both shifts stay within 5 of zero, so no two pairs share a value: (3, -2) gives 298 and (2,
    // 5) gives 205.
    ids[4] = 100 * shiftX + shiftY;
    ids[5] = 0;
    return true;
}

MQuestion* MEquationsCircleGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!setUpQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           "Write the equation of the circle described: ");
    // Clamped as in questionTypeOf, so an out-of-range option still reads a valid suffix, the one
    // matching the kind made.
    const int given = qBound(0, int(options->given), int(V::GivenCount) - 1);
    setDescription(CString("Circles: Writing The Equation Given ") + kDescriptionSuffix[given]);
    setTopicDirections("Use the information provided to write the equation of each circle.");
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // The budget is captured by reference, so tries already spent on finding the circle count
    // against the wrong choices too.
    const auto wrong = [this, &budget](MMathList& candidate) {
        return makeWrongChoice(candidate, budget);
    };
    // Returning here destroys the unfinished question through its unique_ptr, while the
    // description and directions set above stay.
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    storeSpaceTrailing(kSpaceTrailing);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
