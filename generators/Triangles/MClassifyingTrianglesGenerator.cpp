/*
 * Builds questions that show a triangle to be classified by sides, angles or both, or that name a
 * type to be sketched. makeQuestion drives the work: buildQuestion picks triangleType and has the
 * statement and the answer made from it, then directions and wrong choices are added. For a sketch
 * the roles swap, so words become the statement and figures the choices. The order matters because
 * the later steps read the stored triangleType. One attempt budget is shared by all the random
 * drawing, and when a needed figure cannot be made within it, makeQuestion returns null.
 */
#include "MClassifyingTrianglesGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

M_IMPLEMENT_SERIAL(MClassifyingTrianglesGenerator, "CObject", 1)

namespace {

// Values of classifyBy. Their order counts: tests such as classifyBy <= kByBoth separate the
// classifying tasks from the sketch, and the values index the texts in setDirections.
const int kBySides = 0;
const int kByAngles = 1;
const int kByBoth = 2;
const int kSketch = 3;

// Values of classifyBasedOn. With 0 a triangle is drawn with neither labels nor marks, and the
// directions for sides, or for both, refer to the actual lengths and angles.
const int kMeasures = 1;
const int kMarkings = 2;

const int kMarkColour = MFigureColours::Red; // red
// The marks need a tolerance because computed lengths and angles that are meant to be equal can
// differ in their last digits.
const double kMarkTolerance = 1e-11;
const int kLabelPoints = 10;

// The longest side at most, and the range of the area a drawing is brought into.
const double kLongestSide = 1800;
const double kSmallestArea = 550000;
const double kLargestArea = 1000000;

const int kSketchSpaceTrailing = 1800;
const int kClassifySpaceTrailing = 480;

MMathList figureList(MShape* shape)
{
    MMathList list;
    list.appendShape(shape);
    return list;
}

bool apart(int a, int b, int gap)
{
    return std::abs(a - b) >= gap;
}

// The side length of 1000 is a mere starting value, since makeTriangleOfType rescales the
// triangle. The third angle follows as 180 minus the two given, in degrees. The caller owns the
// result.
MTriangle* onSideWithAngles(double angle1, double angle2)
{
    return new MTriangle(1000.0, angle1, angle2, 0.0, CString());
}

} // namespace

// Types from 0 to 6 can be drawn and index the first three tables; negative ones name
// contradictions and are mapped by -type - 1, so -1 gives "right equilateral" and -6 "scalene
// isosceles". Contradictions have a name just when classifying by both or sketching; otherwise the
// error text comes back.
CString MClassifyingTrianglesGenerator::triangleTypeName(int type) const
{
    // Several types share a word here: 1, 3 and 5 all read "scalene". addWrongChoices therefore
    // picks one type for each word instead of running through all seven.
    static const char* const bySides[7] = {"equilateral", "scalene", "isosceles", "scalene",
                                           "isosceles",   "scalene", "isosceles"};
    static const char* const byAngles[7] = {"equiangular", "acute",  "acute", "right",
                                            "right",       "obtuse", "obtuse"};
    static const char* const both[7] = {"equilateral",     "acute scalene",   "acute isosceles",
                                        "right scalene",   "right isosceles", "obtuse scalene",
                                        "obtuse isosceles"};
    static const char* const impossible[6] = {"right equilateral",  "acute obtuse",
                                              "right obtuse",       "acute right",
                                              "obtuse equilateral", "scalene isosceles"};
    const int kind = options->classifyBy;
    if (type >= 0 && type <= 6) {
        if (kind == kBySides)
            return bySides[type];
        if (kind == kByAngles)
            return byAngles[type];
        return both[type];
    }
    if (type >= FirstImpossible && type <= LastImpossible && kind >= kByBoth)
        return impossible[-type - 1];
    return "Error 0.117";
}

// Draws two angles until all three differ by at least 10 degrees, so that no two sides look equal.
// 45 and 60 leave 75 and pass; 50 and 65 leave 65 and are drawn again. Each try spends from the
// budget, and null means it ran out.
MTriangle* MClassifyingTrianglesGenerator::makeAcuteScaleneTriangle(MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int x = randomInt(20, 70);
        const int y = randomInt(20, 70);
        const int third = 180 - x - y;
        if (third < 80 && apart(x, y, 10) && apart(x, third, 10) && apart(y, third, 10))
            return onSideWithAngles(x, y);
    }
    return nullptr;
}

// The apex must stay below 80 and differ from the base angles by at least 15, or the triangle
// would look right-angled or equilateral. Base angles of 51 to 55 and 65 to 75 pass; 60 would give
// an apex of 60.
MTriangle* MClassifyingTrianglesGenerator::makeAcuteIsoscelesTriangle(MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int base = randomInt(50, 75);
        const int apex = 180 - 2 * base;
        if (apex < 80 && apart(base, apex, 15))
            return onSideWithAngles(base, base);
    }
    return nullptr;
}

MTriangle* MClassifyingTrianglesGenerator::makeRightScaleneTriangle(MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int acute = randomInt(20, 70);
        // Keeps the triangle from looking isosceles: acute angles from 41 to 49 are refused, as 44
        // would leave 46 for the other.
        if (apart(acute, 90 - acute, 10))
            return onSideWithAngles(90, acute);
    }
    return nullptr;
}

// Two angles of at most 40 leave at least 100 for the third, so obtuseness needs no test. The 10
// degrees between them keep the triangle visibly scalene.
MTriangle* MClassifyingTrianglesGenerator::makeObtuseScaleneTriangle(MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int x = randomInt(20, 40);
        const int y = randomInt(20, 40);
        if (apart(x, y, 10))
            return onSideWithAngles(x, y);
    }
    return nullptr;
}

MTriangle* MClassifyingTrianglesGenerator::makeObtuseIsoscelesTriangle()
{
    const int base = randomInt(20, 40);
    return onSideWithAngles(base, base);
}

// Labels the sides in an invented unit, so the numbers are in proportion to the drawing without
// being its lengths, and labels the angles in whole degrees. It reads the final lengths and
// angles, so scaling has to be finished before.
void MClassifyingTrianglesGenerator::labelTriangleMeasures(MPolygon& triangle)
{
    double lengths[3];
    for (int i = 0; i < 3; ++i)
        lengths[i] = triangle.side(i + 1) ? triangle.side(i + 1)->length() : 0;
    double sorted[3] = {lengths[0], lengths[1], lengths[2]};
    std::sort(sorted, sorted + 3);
    const double shortest = sorted[0];
    double gaps[3] = {sorted[1] - sorted[0], sorted[2] - sorted[0], sorted[2] - sorted[1]};
    std::sort(gaps, gaps + 3);
    // Differences of up to 1 drawing unit count as equal sides, so this finds the smallest real
    // difference. None is found when all three sides are equal.
    const double* firstGap = std::find_if(gaps, gaps + 3, [](double gap) { return gap > 1; });
    double unit = 0;
    if (firstGap != gaps + 3) {
        unit = randomInt(roundToInt(shortest / 20), roundToInt(shortest / 2));
        // The unit is at least half the smallest real difference, so that difference reads as
        // about 2 at most. Sides of 1200, 1500 and 1800 differ by 300: a drawn unit of 100 is
        // raised to 150 and they read 8, 10 and 12.
        unit = std::max(unit, *firstGap / 2);
    } else {
        // For equal sides the unit lies between a twentieth and a fifth of the side, so the side
        // reads from about 5 to about 20.
        unit = randomInt(roundToInt(shortest / 20), roundToInt(shortest / 5));
    }
    // A shortest side near zero can round the drawn unit to 0, and the lengths are divided by it
    // below.
    if (unit <= 0)
        unit = 1;

    double measures[3];
    for (int i = 0; i < 3; ++i) {
        measures[i] = roundToFraction(lengths[i] / unit, 10);
        // Sides equal to the unit of drawing read alike, whichever way rounding would tip them.
        for (int j = 0; j < i; ++j) {
            if (std::fabs(lengths[i] - lengths[j]) <= 1)
                measures[i] = measures[j];
        }
        std::unique_ptr<MLabel> label(makeNumberLabel(measures[i], CString(), kLabelPoints, 0));
        triangle.labelSide(i + 1, *label, 0.0, 40, false);
    }

    int shown[3] = {0, 0, 0};
    const double angles[3] = {triangle.angle(1), triangle.angle(2), triangle.angle(3)};
    // A right angle is settled first and set to exactly 90, so rounding of the others cannot spoil
    // it. Angles of 30.6, 59.6 and 89.8 would otherwise give 31, 60 and a remainder of 89; here
    // they give 31, 90 and 59.
    auto nearRight = [](double degrees) { return std::fabs(degrees - 90) <= 0.5; };
    if (nearRight(angles[0])) {
        shown[0] = 90;
        shown[1] = roundToInt(angles[1]);
        shown[2] = 180 - shown[0] - shown[1];
    } else if (nearRight(angles[1])) {
        shown[1] = 90;
        shown[0] = roundToInt(angles[0]);
        shown[2] = 180 - shown[0] - shown[1];
    } else if (nearRight(angles[2])) {
        shown[2] = 90;
        shown[0] = roundToInt(angles[0]);
        shown[1] = 180 - shown[0] - shown[2];
    } else {
        shown[0] = roundToInt(angles[0]);
        shown[1] = roundToInt(angles[1]);
        // The third angle is the remainder, not a rounded value, so the labels add up to 180.
        // Rounding 45.6, 60.6 and 73.8 separately would give 46, 61 and 74, which is 181.
        shown[2] = 180 - shown[0] - shown[1];
    }
    for (int i = 0; i < 3; ++i) {
        // A right angle is shown by its square mark or by "90°" with equal chance, not by both.
        if (shown[i] == 90 && percentChance(50)) {
            triangle.addRightAngleMark(i + 1, 1.0, kMarkColour);
            continue;
        }
        const MLabel label(formatString("%i\xC2\xB0", shown[i]), MPoint(0, 0), MLabel::Centred,
                           CString());
        triangle.labelAngle(i + 1, label, 0, 90.0, 60, false);
    }
}

// Makes, scales, turns and labels a triangle, and starts over while crosses() objects to the
// result. The makers spend from the same budget as this loop. The caller owns the triangle; null
// means the budget ran out or the type is one that cannot be drawn.
MTriangle* MClassifyingTrianglesGenerator::makeTriangleOfType(int type,
                                                              MAttemptBudget& budget) const
{
    const int basedOn = options->classifyBasedOn;
    while (budget.spend()) {
        std::unique_ptr<MTriangle> triangle;
        switch (type) {
        case Equilateral:
            triangle.reset(new MTriangle(1500.0, 1500.0, 1500.0, 0, CString()));
            break;
        case AcuteScalene:
            triangle.reset(makeAcuteScaleneTriangle(budget));
            break;
        case AcuteIsosceles:
            triangle.reset(makeAcuteIsoscelesTriangle(budget));
            break;
        case RightScalene:
            triangle.reset(makeRightScaleneTriangle(budget));
            break;
        case RightIsosceles:
            triangle.reset(onSideWithAngles(90, 45));
            break;
        case ObtuseScalene:
            triangle.reset(makeObtuseScaleneTriangle(budget));
            break;
        case ObtuseIsosceles:
            triangle.reset(makeObtuseIsoscelesTriangle());
            break;
        default:
            return nullptr;
        }
        // The makers return null when the shared budget is used up, so another pass could not
        // succeed.
        if (!triangle)
            return nullptr;
        triangle->scaleLongestSideTo(kLongestSide);
        // The factors scale lengths, so the area moves by their squares: small triangles grow
        // past the least area, and the largest shrink well inside the page.
        double area = triangle->area();
        // An area of 400000 gives the factor 1.375 and grows to 756250, because the factor counts
        // twice. The test for a positive area avoids dividing by zero.
        if (area > 0 && area < kSmallestArea)
            triangle->scale(kSmallestArea / area);
        // The area is measured again because growing can overshoot: 250000 becomes 1210000, which
        // the next step brings down to about 826000.
        area = triangle->area();
        if (area > kLargestArea)
            triangle->scale(kLargestArea / area);
        // Turning comes before labelling and marking, so that these are placed on the triangle in
        // its final position.
        triangle->alignRandomSide(30);
        if (basedOn == kMeasures)
            labelTriangleMeasures(*triangle);
        if (basedOn == kMarkings) {
            triangle->markEqualAngles(1.0, kMarkColour, kMarkTolerance);
            triangle->markEqualSides(1.0, kMarkColour, kMarkTolerance);
            triangle->markRightAngles(1.0, kMarkColour, kMarkTolerance);
        }
        // Tested last, with labels and marks in place. A refused triangle is freed by its
        // unique_ptr at the end of the pass.
        if (!triangle->crosses(0, false))
            return triangle.release();
    }
    return nullptr;
}

// Gives what stands as an answer for the type: its name when classifying, a figure or "Not
// possible" when sketching. On false the passed choice is left unchanged.
bool MClassifyingTrianglesGenerator::makeTypeChoice(int type, MMathList& choice,
                                                    MAttemptBudget& budget) const
{
    if (options->classifyBy <= kByBoth) {
        choice = textList(triangleTypeName(type));
        return true;
    }
    if (type < 0) {
        choice = textList("Not possible");
        return true;
    }
    MTriangle* figure = makeTriangleOfType(type, budget);
    if (!figure)
        return false;
    choice = figureList(figure);
    return true;
}

// The counterpart of makeTypeChoice: a name for a sketch, a figure otherwise. The signature tells
// statements apart, by the hash of the words or by the position of the figure.
bool MClassifyingTrianglesGenerator::makeStatement(MMathList& statement, qint32& signature,
                                                   MAttemptBudget& budget)
{
    if (options->classifyBy > kByBoth) {
        statement = textList(triangleTypeName(triangleType));
        signature = statement.hashValue();
        return true;
    }
    MTriangle* figure = makeTriangleOfType(triangleType, budget);
    if (!figure)
        return false;
    // Read before the figure is handed to the list, while the pointer is still ours to use.
    signature = figure->positionSignature();
    statement = figureList(figure);
    return true;
}

bool MClassifyingTrianglesGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                   qint32 ids[6], MAttemptBudget& budget)
{
    const MClassifyingTrianglesOptions& o = *options;
    if (o.classifyBy <= kByBoth)
        triangleType = randomInt(Equilateral, ObtuseIsosceles);
    else if (o.includeImpossible && percentChance(18))
        triangleType = randomInt(FirstImpossible, LastImpossible);
    else
        // A sketch never asks for the obtuse isosceles triangle.
        triangleType = randomInt(Equilateral, ObtuseScalene);
    if (!makeStatement(statement, ids[3], budget))
        return false;
    if (!makeTypeChoice(triangleType, answer, budget))
        return false;
    ids[0] = triangleType;
    ids[1] = answer.hashValue();
    // A sketch statement is fixed by its type alone, so a random number from 1 to 5 is added to
    // the identifiers.
    if (o.classifyBy == kSketch)
        ids[2] = randomInt(1, 5);
    return true;
}

// Sides and angles have few words, which are offered directly; the other tasks collect a larger
// pool that is dealt in shuffled order. False means a figure could not be drawn, and makeQuestion
// then drops the question.
bool MClassifyingTrianglesGenerator::addWrongChoices(int& next, MExpQuestion& question,
                                                     MAttemptBudget& budget)
{
    const MClassifyingTrianglesOptions& o = *options;
    if (o.classifyBy == kBySides || o.classifyBy == kByAngles) {
        static const int sideTypes[] = {Equilateral, AcuteScalene, AcuteIsosceles};
        static const int angleTypes[] = {Equilateral, AcuteScalene, RightScalene, ObtuseScalene};
        const bool bySides = o.classifyBy == kBySides;
        const int count = bySides ? 3 : 4;
        for (int i = 0; i < count; ++i)
            offerChoice(question, next,
                        textList(triangleTypeName(bySides ? sideTypes[i] : angleTypes[i])));
        // There are no more words than these, so the number of choices is capped: a preference for
        // 5 becomes 3 for sides and 4 for angles.
        question.setMaxChoices(count);
        question.setNumChoices(qMin(preferredNumChoices(), count));
        return true;
    }
    if (o.classifyBy == kByBoth) {
        for (int type = Equilateral; type <= ObtuseIsosceles; ++type)
            addDeferredChoice(textList(triangleTypeName(type)));
        for (int type = FirstImpossible; o.includeImpossible && type <= LastImpossible; ++type) {
            if (percentChance(33))
                addDeferredChoice(textList(triangleTypeName(type)));
        }
    } else {
        MMathList choice;
        // The result needs no check, since a negative type in a sketch yields the words "Not
        // possible" without drawing anything.
        makeTypeChoice(LastImpossible, choice, budget);
        addDeferredChoice(choice);
        for (int type = Equilateral; type <= ObtuseIsosceles; ++type) {
            // A second figure of the asked type would be another right answer, though drawn
            // differently. For an impossible type nothing is skipped and all seven figures are
            // made.
            if (type == triangleType)
                continue;
            if (!makeTypeChoice(type, choice, budget))
                return false;
            addDeferredChoice(choice);
        }
    }
    dealDeferredChoices(next, &question, Shuffled, 0);
    return true;
}

void MClassifyingTrianglesGenerator::setDirections(MExpQuestion& question)
{
    static const char* const directions[4] = {
        "Classify each triangle by its sides.", "Classify each triangle by its angles.",
        "Classify each triangle by its angles and sides.",
        "Sketch an example of the type of triangle described."};
    static const char* const descriptions[4] = {
        "Classifying Triangles: Sides", "Classifying Triangles: Angles",
        "Classifying Triangles: Angles & Sides", "Classifying Triangles: Sketch Example"};
    const MClassifyingTrianglesOptions& o = *options;
    const int kind = o.classifyBy;
    // The value indexes both tables. Outside their range the topic's directions and description
    // stay as they were, and the prompt is still derived from them.
    if (kind >= kBySides && kind <= kSketch) {
        CString text = directions[kind];
        if (kind == kSketch && o.classifyBasedOn == kMeasures)
            text += "  Label the sides and angles with realistic measurements.";
        if (kind == kSketch && o.classifyBasedOn == kMarkings)
            text += "  Mark the triangle to indicate what information is known.";
        if (kind == kSketch && o.includeImpossible)
            text += "  If no triangle can be drawn, write \"not possible.\"";
        if ((kind == kBySides || kind == kByBoth) && o.classifyBasedOn == 0)
            text += "  Base your decision on the actual lengths of the sides and the measures of "
                    "the angles.";
        if ((kind == kBySides || kind == kByBoth) && o.classifyBasedOn == kMarkings)
            text += "  Equal sides and equal angles, if any, are indicated in each diagram.";
        setTopicDirections(text);
        setDescription(descriptions[kind]);
    }
    // Must follow setTopicDirections, as the prompt is derived from the directions stored there.
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

MQuestion* MClassifyingTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MClassifyingTrianglesOptions& o = *options;
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    // Has to run before the question object is started, because it fills the identifiers passed to
    // startTopicQuestion.
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirections(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // Returning here also frees the half-built question, which the unique_ptr still owns.
    if (!addWrongChoices(next, *question, budget))
        return nullptr;
    storeSpaceTrailing(o.classifyBy == kSketch ? kSketchSpaceTrailing : kClassifySpaceTrailing);
    return finishTopicQuestion(*this, std::move(question));
}
