#include "MFindSideTrigGenerator.h"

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
#include "RightTriangleOrientation.h"
#include "TextHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MFindSideTrigGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MFindSideTrigGenerator, MFindSideTrigOptions::presetClasses())

namespace {

const char kDirections[] = "Find the missing side.  Round to the nearest tenth.";
const char kDescription[] = "Using Trig to Find Missing Sides of Triangles";

// Drawing units (1/1440 inch): lengths are drawn at 100 per unit, then scaled into this box.
constexpr double kUnitsPerLength = 100;
constexpr double kDrawnWidth = 1800;
constexpr double kMaxArea = 1000000;
constexpr double kMaxHeight = 1400;
constexpr double kMaxWidth = 1800;
// Colours are 0x00BBGGRR.
constexpr int kBracketColour = MFigureColours::Red;
constexpr int kWithArc = 1;
// Wrong choices: near the answer by half of it either way, in tenths; one in ten near the wrong
// operation instead.
constexpr double kTenth = 0.1;
constexpr double kSpread = 0.5;
constexpr double kUpper = 9999999999.0;
constexpr int kLeastChoices = 4;
constexpr int kWrongBaseChance = 10;
// How much nearer its own corner the angle's label stands than the right angle, and how closely
// the drawn angle matches its label, in degrees.
constexpr double kClearlyNearer = 20;
constexpr double kAngleTolerance = 0.5;

MMathList tenthsText(double value)
{
    return MMathList(MMathObject(formatString("%.1f", value)));
}

MLabel textLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), MLabel::Centred, CString());
}

double distanceBetween(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A reader takes the angle's label for the angle at the corner it stands nearest: that corner's
// angle must be the one labelled, and the right angle clearly farther off.
bool angleLabelReadsClearly(const MTriangle& triangle, const MLabel& label, int degrees)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    int nearest = 1, right = 1;
    for (int i = 2; i <= 3; ++i) {
        if (distanceBetween(centre, triangle.vertex(i)) <
            distanceBetween(centre, triangle.vertex(nearest)))
            nearest = i;
        if (std::fabs(triangle.angle(i) - 90) < std::fabs(triangle.angle(right) - 90))
            right = i;
    }
    return std::fabs(triangle.angle(nearest) - degrees) < kAngleTolerance &&
           distanceBetween(centre, triangle.vertex(right)) >=
               distanceBetween(centre, triangle.vertex(nearest)) + kClearlyNearer;
}

} // namespace

MFindSideTrigGenerator::MFindSideTrigGenerator()
{
    setTopicDirections(kDirections);
    setDescription(kDescription);
}

MFindSideTrigGenerator::Problem MFindSideTrigGenerator::solve(int ratio, bool denominatorGiven,
                                                              int given, int degrees)
{
    const double a = degreesToRadians(degrees);
    const double g = given;
    // The ratio f is first / second: the first side is g * f when the second is given, the
    // second g / f when the first is.
    Problem p;
    double f = std::sin(a);
    int first = Opposite, second = Hypotenuse;
    if (ratio == Cosine) {
        f = std::cos(a);
        first = Adjacent;
    } else if (ratio == Tangent) {
        f = std::tan(a);
        second = Adjacent;
    }
    if (denominatorGiven) {
        p.given = second;
        p.unknown = first;
        p.unknownLength = g * f;
        p.wrongOperation = g / f;
    } else {
        p.given = first;
        p.unknown = second;
        p.unknownLength = g / f;
        p.wrongOperation = g * f;
    }
    return p;
}

bool MFindSideTrigGenerator::drawTriangle(MTriangle& triangle, const Problem& problem, int given,
                                          int degrees) const
{
    const double a = degreesToRadians(degrees);
    // The problem's two sides fix the triangle; the third follows from the Pythagorean theorem.
    double opposite = 0, adjacent = 0, hypotenuse = 0;
    double* sides[4] = {nullptr, &opposite, &adjacent, &hypotenuse};
    *sides[problem.given] = given;
    *sides[problem.unknown] = problem.unknownLength;
    if (hypotenuse == 0)
        hypotenuse = std::hypot(opposite, adjacent);
    else if (opposite == 0)
        opposite = hypotenuse * std::sin(a);
    else
        adjacent = hypotenuse * std::cos(a);
    triangle = MTriangle(hypotenuse * kUnitsPerLength, opposite * kUnitsPerLength,
                         adjacent * kUnitsPerLength, 0, CString());
    triangle.scaleToWidth(kDrawnWidth);
    triangle.shrinkToFit(kMaxArea, kMaxHeight, kMaxWidth);
    triangle.addRightAngleMark(2, 1.0, kBracketColour);
    const MLabel* angleLabel = triangle.labelAngle(
        3, textLabel(formatString("%i\xC2\xB0", degrees)), kWithArc, 0.0, MLabel::ModeAlong, false);
    triangle.labelSide(problem.given, textLabel(formatString("%i", given)), 0.0, MLabel::ModeAlong,
                       false);
    triangle.labelSide(problem.unknown, textLabel(CString("x")), 0.0, MLabel::ModeAlong, false);
    orientRightTriangle(triangle, options->simpleOrientations != 0, Adjacent, StandardMirror::None);
    return angleLabel && angleLabelReadsClearly(triangle, *angleLabel, degrees) &&
           !triangle.crosses(0, false);
}

bool MFindSideTrigGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                         MAttemptBudget& budget)
{
    const MFindSideTrigValues& o = *options;
    const int largest = MFindSideTrigValues::largestSideLength(o.numberSize);
    // A steep angle on a short leg can leave its label nearer the right angle, or a label on a
    // line: the problem is drawn again.
    while (budget.spend()) {
        // The dialog keeps a ratio on; a loaded set with none falls back to sine as the dialog
        // does.
        chosenRatio = randomEnabledIndex3(o.useSine != 0, o.useCosine != 0, o.useTangent != 0);
        const int degrees = randomInt(15, 75);
        const int given = randomInt(largest / 2, largest);
        const Problem problem = solve(chosenRatio, percentChance(50), given, degrees);
        MTriangle triangle;
        if (!drawTriangle(triangle, problem, given, degrees))
            continue;
        statement = MMathList(MMathObject(static_cast<const MShape&>(triangle)));
        answerValue = roundToMultiple(problem.unknownLength, kTenth);
        wrongValue = problem.wrongOperation;
        answer = tenthsText(answerValue);
        const qint32 record[6] = {problem.given + 10 * problem.unknown, given, degrees, 0, 0, 0};
        std::copy(record, record + 6, ids);
        return true;
    }
    return false;
}

MQuestion* MFindSideTrigGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids, "");
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    wrongValue = roundToFraction(wrongValue, 10);
    offerChoice(*question, next, tenthsText(wrongValue));
    const auto nearby = [this](MMathList& candidate) {
        const double base = percentChance(kWrongBaseChance) ? wrongValue : answerValue;
        const double value =
            randomValueNear(base, kTenth, kSpread, 0, kUpper, false, 0, kLeastChoices);
        if (!std::isfinite(value))
            return false;
        candidate = tenthsText(value);
        return true;
    };
    if (!fillChoicesByLoop(*question, next, nearby, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
