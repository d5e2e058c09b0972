/*
 * Makes questions that ask for an angle to the nearest degree, from a printed ratio value or from
 * a drawn right triangle. makeProblem draws the ratio and the form, then one path picks an angle
 * and computes its ratio, while the other picks sides and computes the angle from them. Both leave
 * their numbers in fields that the wrong-angle methods read afterwards, so the problem has to
 * exist before choices are filled. One attempt budget covers the search for sides and the choices,
 * and makeQuestion returns null when either fails.
 */
#include "MInverseTrigGenerator.h"

#include "Angles.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "RightTriangleOrientation.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MInverseTrigGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MInverseTrigGenerator, MInverseTrigOptions::presetClasses())

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
const char* const kFunctionNames[3] = {"sin", "cos", "tan"};
// Acute angles a triangle question asks for, so that no angle is too thin to draw.
const int kSmallestAngle = 14;
const int kLargestAngle = 77;
const double kFigureWidth = 1800;
const double kFigureArea = 1000000;
const double kFigureHeight = 1400;
const int kMarkColour = MFigureColours::Red;

const char* const kValueDirections = "Find each angle measure to the nearest degree.";
const char* const kValueDescription = "Using Inverse Trig Functions";
const char* const kValuePrompt = "Find the angle measure to the nearest degree: ";
const char* const kTriangleDirections =
    "Find the measure of the indicated angle to the nearest degree.";
const char* const kTriangleDescription = "Using Trig to Find Angles in Triangles";
const char* const kTrianglePrompt = "Find the measure of the unknown angle to the nearest degree: ";

// A ratio that is neither sine nor cosine is taken as tangent.
double ratioOf(int ratio, double radians)
{
    return ratio == MInverseTrigGenerator::Sine     ? std::sin(radians)
           : ratio == MInverseTrigGenerator::Cosine ? std::cos(radians)
                                                    : std::tan(radians);
}

// The rounding used for answers and for mistaken angles alike: atan(4/3) is 53.13°, so it gives
// 53.
int degreesOf(double radians)
{
    return roundToInt(radiansToDegrees(radians));
}

// Both ends count, and the test is on whole degrees, so an angle of 13.6° passes as 14.
bool inAskedRange(int degrees)
{
    return degrees >= kSmallestAngle && degrees <= kLargestAngle;
}

MLabel plainLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), MLabel::Centred, CString());
}

} // namespace

MInverseTrigGenerator::MInverseTrigGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription(kValueDescription);
}

void MInverseTrigGenerator::applyConsistencyRules()
{
    keepRatiosConsistent();
}

int MInverseTrigGenerator::drawRatio(const MInverseTrigValues& options)
{
    return randomEnabledIndex3(options.useSine != 0, options.useCosine != 0,
                               options.useTangent != 0);
}

MQuestion* MInverseTrigGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    // A copy of the values, so the whole question is made from one fixed set of options.
    const MInverseTrigValues o = *options;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    // This also sets valueForm, which the prompt, directions and description below depend on.
    if (!makeProblem(o, statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startTopicQuestion(
        *this, o.multipleChoice, kTopicCode, ids, valueForm ? kValuePrompt : kTrianglePrompt);
    setTopicDirections(valueForm ? kValueDirections : kTriangleDirections);
    setDescription(valueForm ? kValueDescription : kTriangleDescription);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    const auto wrongAngle = [this](MMathList& candidate) {
        return makeWrongAngleChoice(candidate);
    };
    // The budget arrives here already reduced by the draws spent on finding sides.
    if (!fillChoicesByLoop(*question, next, wrongAngle, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

bool MInverseTrigGenerator::makeProblem(const MInverseTrigValues& o, MMathList& statement,
                                        MMathList& answer, qint32 ids[6], MAttemptBudget& budget)
{
    ratio = drawRatio(o);
    valueForm = o.questionForm == 0;
    if (valueForm) {
        makeRatioValueProblem(statement, answer, ids);
        return true;
    }
    return makeTriangleAngleProblem(o, statement, answer, ids, budget);
}

void MInverseTrigGenerator::makeRatioValueProblem(MMathList& statement, MMathList& answer,
                                                  qint32 ids[6])
{
    // tan 90 has no value.
    angle = randomInt(0, ratio == Tangent ? 89 : 90);
    // The field keeps the value as printed, to four places, so wrong choices start from the number
    // the student sees. For the sine of 30° the statement shows 0.5000 and the answer is 30°.
    ratioValue = roundToFraction(ratioOf(ratio, degreesToRadians(angle)), 10000);
    const char letter = randomLetter("ABCXYZUVW");
    statement = MMathList(
        MMathObject(formatString("%s %c = %.4f", kFunctionNames[ratio], letter, ratioValue)));
    answer = MMathList(MMathObject(formatString("%i%s", angle, kDegreeSign)));
    ids[0] = angle;
    ids[1] = ratio;
}

// A scaled Pythagorean triple whose angle lies in the asked range, the legs then in either order.
bool MInverseTrigGenerator::chooseAllSides(MAttemptBudget& budget)
{
    for (;;) {
        if (!budget.spend())
            return false;
        int a = 0, b = 0, c = 0;
        randomScaledPythagoreanTriple(&a, &b, &c, 99);
        if (a <= 0 || b <= 0 || c <= 0)
            continue;
        adjacent = a;
        opposite = b;
        hypotenuse = c;
        // Legs 3 and 4 give atan(4/3), about 53°, and are kept; legs 5 and 99 would give 87° and
        // be drawn again.
        if (inAskedRange(degreesOf(std::atan(opposite / adjacent))))
            break;
    }
    // Swapping the legs asks for the other acute angle: 3, 4, 5 gives 53° one way and 37° the
    // other.
    if (percentChance(50))
        std::swap(adjacent, opposite);
    return true;
}

// The two sides the ratio needs, both whole numbers; the third follows from them.
bool MInverseTrigGenerator::chooseNeededSides(MAttemptBudget& budget)
{
    if (ratio == Tangent) {
        for (;;) {
            if (!budget.spend())
                return false;
            adjacent = randomInt(2, 50);
            int degrees = randomInt(kSmallestAngle, kLargestAngle);
            opposite = roundToInt(std::tan(degreesToRadians(degrees)) * adjacent);
            // Rounding the leg moves the angle, so it is measured again: adjacent 3 at 14° gives
            // 0.75, rounded to 1, and the angle becomes 18°. With adjacent 2 the leg rounds to 0
            // and the draw is rejected.
            degrees = degreesOf(std::atan(opposite / adjacent));
            if (opposite > 0 && inAskedRange(degrees))
                break;
        }
        hypotenuse = std::sqrt(adjacent * adjacent + opposite * opposite);
        return true;
    }
    for (;;) {
        if (!budget.spend())
            return false;
        hypotenuse = randomInt(5, 60);
        int degrees = randomInt(kSmallestAngle, kLargestAngle);
        opposite = roundToInt(std::sin(degreesToRadians(degrees)) * hypotenuse);
        // Rounding can make the leg as long as the hypotenuse: 5 at 77° gives 4.87, rounded to 5.
        // No angle is computed then, and the next test rejects the draw, which would leave an
        // adjacent leg of 0.
        if (opposite < hypotenuse)
            degrees = degreesOf(std::asin(opposite / hypotenuse));
        if (opposite > 0 && hypotenuse > opposite && inAskedRange(degrees))
            break;
    }
    adjacent = std::sqrt(hypotenuse * hypotenuse - opposite * opposite);
    // The whole-number leg is the one cosine needs.
    if (ratio == Cosine)
        std::swap(adjacent, opposite);
    return true;
}

bool MInverseTrigGenerator::makeTriangleAngleProblem(const MInverseTrigValues& o,
                                                     MMathList& statement, MMathList& answer,
                                                     qint32 ids[6], MAttemptBudget& budget)
{
    allSides = o.sidesShown == 0;
    // A false return means the budget ran out before suitable sides were found.
    if (!(allSides ? chooseAllSides(budget) : chooseNeededSides(budget)))
        return false;

    // Side 1 (vertex 1 to 2) is the adjacent leg, side 2 the opposite leg, side 3 the hypotenuse:
    // the right angle is at vertex 2 and the angle asked for at vertex 1.
    MTriangle triangle(hypotenuse * 100, adjacent * 100, opposite * 100, 0, CString());
    // Sized with the hypotenuse across, so every triangle is drawn alike whichever way it turns.
    triangle.scaleToWidth(kFigureWidth);
    triangle.shrinkToFit(kFigureArea, kFigureHeight, kFigureWidth);
    orientRightTriangle(triangle, o.simpleOrientations != 0, 1, StandardMirror::AcrossYAxis);
    // Marked and labelled as it finally stands, so every label keeps clear of its side whichever
    // way the triangle was turned.
    // A mirror renumbers the vertices; the sides keep theirs.
    int rightVertex = 2, askedVertex = 1;
    // The vertex facing side 3, the hypotenuse, holds the right angle; the one facing side 2, the
    // opposite leg, is the angle asked for. Finding them by their sides stays right after a
    // mirror.
    for (int i = 1; i <= 3; ++i) {
        if (triangle.oppositeSide(i) == triangle.side(3))
            rightVertex = i;
        else if (triangle.oppositeSide(i) == triangle.side(2))
            askedVertex = i;
    }
    triangle.addRightAngleMark(rightVertex, 1.0, kMarkColour);
    triangle.addAngleArc(askedVertex, 1, 1.0, 0);
    triangle.labelAngle(askedVertex, plainLabel(CString("?")), 1, 0.0, MLabel::ModeAlong, false);
    const double lengths[3] = {adjacent, opposite, hypotenuse};
    // Unless all sides are shown, the one the ratio does not use stays blank: the adjacent leg for
    // sine, the opposite leg for cosine, the hypotenuse for tangent. That is also the side whose
    // length need not be whole.
    const bool labelled[3] = {allSides || ratio != Sine, allSides || ratio != Cosine,
                              allSides || ratio != Tangent};
    for (int side = 1; side <= 3; ++side) {
        if (labelled[side - 1])
            triangle.labelSide(side, plainLabel(formatString("%g", lengths[side - 1])), 0.0,
                               MLabel::ModeAlong, false);
    }

    // One formula serves the three ratios, because all three sides are set whichever are shown.
    // Opposite 12 and hypotenuse 13 give 67°.
    angle = degreesOf(std::asin(opposite / hypotenuse));
    statement = MMathList(MMathObject(static_cast<const MShape&>(triangle)));
    answer = MMathList(MMathObject(formatString("%i%s", angle, kDegreeSign)));
    // Scaling by 100 keeps two decimals of a side that is not whole, so a leg of 7.1414 is
    // recorded as 714.
    ids[0] = roundToInt(adjacent * 100);
    ids[1] = roundToInt(opposite * 100);
    ids[2] = roundToInt(hypotenuse * 100);
    // The ratio is recorded only when it decides which sides are labelled.
    ids[3] = allSides ? 0 : ratio;
    return true;
}

// Returns false for a value unfit to print and leaves the candidate untouched.
bool MInverseTrigGenerator::makeWrongAngleChoice(MMathList& candidate) const
{
    const double wrong = valueForm ? wrongValueFormAngle() : wrongTriangleAngle();
    // A value that is no number or far beyond any angle reads as nonsense, not as a mistake; so
    // does 0° or less (a tiny ratio's mistaken function rounds to 0), which no angle measures.
    if (!std::isfinite(wrong) || std::fabs(wrong) > 1000 || !(wrong > 0))
        return false;
    candidate = MMathList(MMathObject(formatString("%g%s", wrong, kDegreeSign)));
    return true;
}

double MInverseTrigGenerator::wrongValueFormAngle() const
{
    const double v = ratioValue;
    // A sine of 0.5 read as 0.5° gives 0.01. Tangent is let through at values of 1 and above,
    // where sine and cosine are not; a draw that fails the second condition falls through to the
    // next kinds of mistake.
    if (percentChance(20) && (ratio == Tangent || v < 1)) {
        // The function applied again instead of its inverse, the value read as degrees.
        return roundToFraction(ratioOf(ratio, degreesToRadians(v)), 100);
    }
    // The same misreading with a function drawn afresh, each of the three about a third of the
    // time.
    if (percentChance(18) && v < 1) {
        int function = Tangent;
        if (percentChance(33))
            function = Sine;
        else if (percentChance(50))
            function = Cosine;
        return roundToFraction(ratioOf(function, degreesToRadians(v)), 100);
    }
    // The right angle left in radians: 30° becomes 0.52.
    if (percentChance(10))
        return roundToFraction(degreesToRadians(angle), 100);
    return randomValueNear(angle, 1, 0.8, 0, 90, false, 0, 4);
}

double MInverseTrigGenerator::wrongTriangleAngle() const
{
    const double o = opposite, a = adjacent, h = hypotenuse;
    // Dividing the shorter leg by the longer keeps the quotient at 1 or below, where asin and acos
    // are defined.
    const double shorter = std::min(o, a), longer = std::max(o, a);
    if (percentChance(10))
        return randomValueNear(angle, 1, 0.8, 0, 90, false, 0, 4);
    // With two sides shown, the mistakes use just those two, so a student could really arrive at
    // them.
    if (!allSides) {
        // With opposite 3 and hypotenuse 5 the right angle is 37°, and the mistakes are 31°, 59°
        // and 53°. The 33 and then 50 percent draws make them about equally likely.
        if (ratio == Sine) {
            if (percentChance(33))
                return degreesOf(std::atan(o / h));
            if (percentChance(50))
                return degreesOf(std::atan(h / o));
            return degreesOf(std::acos(o / h));
        }
        if (ratio == Cosine) {
            if (percentChance(33))
                return degreesOf(std::atan(a / h));
            if (percentChance(50))
                return degreesOf(std::atan(h / a));
            return degreesOf(std::asin(a / h));
        }
        // Adjacent 4 and opposite 3 give 53° for the ratio turned over, then 41° and 49° for
        // treating the longer leg as a hypotenuse.
        if (percentChance(33))
            return degreesOf(std::atan(a / o));
        if (percentChance(50))
            return degreesOf(std::acos(shorter / longer));
        return degreesOf(std::asin(shorter / longer));
    }
    // With every side labelled, any pair may be confused, so the cases mix the pairs from the
    // three branches above, at equal odds.
    switch (randomInt(1, 9)) {
    case 1:
        return degreesOf(std::atan(o / h));
    case 2:
        return degreesOf(std::atan(h / o));
    case 3:
        return degreesOf(std::acos(o / h));
    case 4:
        return degreesOf(std::atan(a / h));
    case 5:
        return degreesOf(std::atan(h / a));
    case 6:
        return degreesOf(std::acos(a / h));
    case 7:
        return degreesOf(std::atan(a / o));
    case 8:
        return degreesOf(std::acos(shorter / longer));
    default:
        return degreesOf(std::asin(shorter / longer));
    }
}
