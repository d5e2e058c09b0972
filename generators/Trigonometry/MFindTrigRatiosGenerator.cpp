/*
 * Builds questions that ask for a sine, cosine or tangent, either of a whole number of degrees or
 * of an angle in a drawn right triangle. makeQuestion picks the form and the ratio, lets
 * makeAngleProblem or makeTriangleProblem set the statement, the answer and the numbers behind
 * them, then has wrong choices drawn through makeWrongRatio. That last step reads the mode, the
 * angle or the sides from fields, so the problem must be made first. Right and wrong values go
 * through the same formatting helpers, so a choice does not stand out by its form.
 */
#include "MFindTrigRatiosGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "RightTriangleOrientation.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MFindTrigRatiosGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MFindTrigRatiosGenerator, MFindTrigRatiosOptions::presetClasses())

namespace {

constexpr double kDegrees = M_PI / 180;
constexpr int kLargestSide = 50;
// Side lengths are drawn 100 units to one, then scaled to the page.
constexpr double kDrawingUnits = 100;
constexpr double kDrawnWidth = 1800;
constexpr double kMaxArea = 1000000;
constexpr double kMaxHeight = 1400;
constexpr int kLetterPoints = 9;
constexpr int kLetterDistance = 30;
constexpr int kTenThousandths = 10000;

const char* const kRatioNames[] = {"sin", "cos", "tan"};

const char* const kExactDirections = "Find the value of each trigonometric ratio.";
const char* const kRoundedDirections =
    "Find the value of each trigonometric ratio to the nearest ten-thousandth.";

CString integerText(int n)
{
    CString text;
    text.format("%i", n);
    return text;
}

} // namespace

MFindTrigRatiosGenerator::MFindTrigRatiosGenerator()
{
    // A placeholder: setTexts replaces it, and the description, when makeQuestion runs with
    // options present.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Finding Sine, Cosine, and Tangent");
}

void MFindTrigRatiosGenerator::applyConsistencyRules()
{
    keepConsistent();
}

CString MFindTrigRatiosGenerator::fourPlaces(double value)
{
    CString text;
    // Testing for infinity alone is not enough: tan 90° comes out finite in floating point, about
    // 1.6e16, and only the size limit stops it.
    if (!std::isfinite(value) || std::fabs(value) > kLargestShownValue)
        return text;
    text.format("%.4f", roundToFraction(value, kTenThousandths));
    return text;
}

double MFindTrigRatiosGenerator::ratioOfAngle(int which, int degrees)
{
    const double radians = degrees * kDegrees;
    switch (which) {
    case Cosine:
        return std::cos(radians);
    case Tangent:
        return std::tan(radians);
    default:
        return std::sin(radians);
    }
}

void MFindTrigRatiosGenerator::setTexts(bool triangle, bool rounded)
{
    setTopicDirections(rounded ? kRoundedDirections : kExactDirections);
    setDescription(triangle ? "Finding Trig. Ratios Given Diagrams"
                            : "Finding Trig. Ratios of Angles");
}

MQuestion* MFindTrigRatiosGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MFindTrigRatiosValues& o = *options;
    MAttemptBudget budget;
    triangleMode = o.givenTriangle != 0;
    // Angle measures are always rounded, whatever a stored set says.
    roundedAnswer = !triangleMode || o.roundAnswers != 0;
    // A set whose ratios are all off (the dialog never leaves one so) asks for sines, as the
    // dialog would have it.
    ratio = randomEnabledIndex3(o.useSine != 0, o.useCosine != 0, o.useTangent != 0);
    // The first number packs the form: 1 for an angle measure, 10 for an exact triangle question,
    // 11 for a rounded one. The second is the ratio, and the problem maker fills the slots from
    // index 2 on.
    qint32 ids[6] = {qint32(roundedAnswer) + 10 * qint32(triangleMode), ratio, 0, 0, 0, 0};
    if (triangleMode)
        makeTriangleProblem(ratio, roundedAnswer, o.simpleOrientations != 0, ids);
    else
        makeAngleProblem(ratio, ids);

    setTexts(triangleMode, roundedAnswer);
    const char* prompt =
        roundedAnswer ? "Evaluate to the nearest ten-thousandth: " : "Find the given ratio: ";
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, prompt);
    // This empties the statement and answer fields. The wrong choices do not need them, as they
    // are worked out from the ratio's angle or sides.
    setStatementAndAnswer(*question, std::move(statement), std::move(answer));
    int next = 1;
    const auto wrong = [this](MMathList& candidate) { return makeWrongRatio(candidate); };
    // The question is dropped when its choices cannot be filled; the unique_ptr then frees it.
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}

void MFindTrigRatiosGenerator::makeAngleProblem(int which, qint32 ids[6])
{
    // tan 90° does not exist.
    angle = randomInt(0, which == Tangent ? 89 : 90);
    CString text;
    text.format("%s %i\xC2\xB0", kRatioNames[which], angle);
    statement = textList(text);
    // cos 90° computes to about 6e-17 rather than 0, and the rounding turns it into 0.0000.
    answer = textList(fourPlaces(ratioOfAngle(which, angle)));
    ids[2] = angle;
}

void MFindTrigRatiosGenerator::makeTriangleProblem(int which, bool rounded, bool simpleOrientations,
                                                   qint32 ids[6])
{
    randomScaledPythagoreanTriple(&leg1, &leg2, &hypotenuse, kLargestSide);
    // Either leg of the triple may become the adjacent one, so 3, 4, 5 can ask for a sine of 4/5
    // or of 3/5.
    if (percentChance(50))
        std::swap(leg1, leg2);

    MTriangle triangle(hypotenuse * kDrawingUnits, leg1 * kDrawingUnits, leg2 * kDrawingUnits, 0,
                       CString());
    triangle.scaleToWidth(kDrawnWidth);
    triangle.shrinkToFit(kMaxArea, kMaxHeight, kDrawnWidth);
    // Marks and labels go on before the triangle is turned, while the right angle is still at
    // vertex 2; a mirror would renumber the vertices.
    triangle.addRightAngleMark(2, 1.0, MFigureColours::Red);

    const bool abc = percentChance(50);
    const bool forward = percentChance(50);
    const CString letters = abc ? (forward ? "ABC" : "CBA") : (forward ? "XYZ" : "ZYX");
    triangle.labelVerticesWithLetters(letters, "", kLetterPoints, kLetterDistance);
    // In the order of the side numbers, which differs from the constructor's: there the hypotenuse
    // comes first.
    const int sides[3] = {leg1, leg2, hypotenuse};
    for (int side = 1; side <= 3; ++side) {
        const MLabel label(integerText(sides[side - 1]), MPoint(0, 0), MLabel::Centred, CString());
        triangle.labelSide(side, label, 0.0, MLabel::ModeAlong, false);
    }
    orientRightTriangle(triangle, simpleOrientations, 1, StandardMirror::AcrossYAxis);

    MMathList asked{MMathObject(CString(kRatioNames[which]) + " ")};
    // The first letter belongs to vertex 1, the angle asked about: A or X when the letters run
    // forward, C or Z when they run backward.
    const char letter[2] = {letters.text()[0], 0};
    asked.append(MMathObject(MExpression(letter)));
    MVerticalList lines;
    lines.addLine(std::move(asked));
    lines.addLine(MMathObject(CString(" ")));
    lines.addLine(MMathObject(static_cast<const MShape&>(triangle)));
    statement = MMathList(MMathObject(std::move(lines)));

    // sideRatio reads this field, so it has to be set before the answer is formed.
    roundedAnswer = rounded;
    // With leg 1 = 3, leg 2 = 4 and hypotenuse 5, cosine gives 3/5, tangent 4/3 and sine 4/5.
    switch (which) {
    case Cosine:
        answer = sideRatio(leg1, hypotenuse);
        break;
    case Tangent:
        answer = sideRatio(leg2, leg1);
        break;
    default:
        answer = sideRatio(leg2, hypotenuse);
        break;
    }
    ids[2] = leg1;
    ids[3] = leg2;
    ids[4] = hypotenuse;
}

// Sides 6 and 10 give 3/5 as a fraction and 0.6000 when rounded. The cast to double keeps the
// division from truncating to 0.
MMathList MFindTrigRatiosGenerator::sideRatio(int numerator, int denominator) const
{
    if (roundedAnswer)
        return textList(fourPlaces(double(numerator) / denominator));
    MExpression quotient(MExpression::Quotient, new MExpression(numerator),
                         new MExpression(denominator));
    quotient.simplify(kSimplifyExpand);
    return MMathList(MMathObject(quotient));
}

// Draws one candidate and does not compare it with the right answer, which can come up too. False
// means the draw gave nothing printable.
bool MFindTrigRatiosGenerator::makeWrongRatio(MMathList& candidate) const
{
    if (triangleMode) {
        // Sine, cosine and tangent have two cases each and the three upside-down ratios one each,
        // so mixing up ratios is twice as likely as inverting one.
        switch (randomInt(0, 8)) {
        case 0:
        case 1:
            candidate = sideRatio(leg2, hypotenuse);
            break;
        case 2:
        case 3:
            candidate = sideRatio(leg1, hypotenuse);
            break;
        case 4:
        case 5:
            candidate = sideRatio(leg2, leg1);
            break;
        case 6:
            candidate = sideRatio(hypotenuse, leg2);
            break;
        case 7:
            candidate = sideRatio(hypotenuse, leg1);
            break;
        default:
            candidate = sideRatio(leg1, leg2);
            break;
        }
        return true;
    }
    double value = 0;
    const int pick = randomInt(0, 9);
    // Picks 0 to 5 halve to ratio 0, 1 or 2, so pick 5 is the tangent; picks 6 to 8 are the
    // reciprocals. For 30°, pick 0 gives 0.5000 and pick 6 gives 2.0000.
    switch (pick) {
    case 6:
    case 7:
    case 8:
        value = 1 / ratioOfAngle(pick - 6, angle);
        break;
    case 9:
        value = randomValueNear(0.5, 0.0001, 0.9, 0.0, 9999999999.0, false, 0.0, 4);
        break;
    default:
        value = ratioOfAngle(pick / 2, angle);
        break;
    }
    // Infinite and enormous values are drawn again: no choice prints "inf".
    const CString text = fourPlaces(value);
    if (text.isEmpty())
        return false;
    candidate = textList(text);
    return true;
}
