/*
 * Makes one question about a circle: it draws a radius, states one measure of it as text or as a
 * figure, and works out the measure asked for and the wrong choices from that radius. makeQuestion
 * drives the rest: setUpQuestion picks the radius, unit and π, buildStatementAndAnswer writes the
 * given measure and then the answer, and fillChoicesByLoop calls back for wrong choices. The
 * member radius is shared by all these steps, and a rounded measure overwrites it with the radius
 * that the shown value implies. The order of calls therefore changes the numbers.
 */
#include "MCirclesGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelInk.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MTerm.h"
#include "MVariable.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MCirclesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MCirclesGenerator, MCirclesOptions::presetClasses())

namespace {

using V = MCirclesValues;

// A labelled radius or diameter is drawn at this many drawing units, whatever its value.
constexpr int kSmallestDrawnRadius = 600;
// At kUnitsPerCentimetre these limits print a radius of about 1.06 to 1.76 cm.
constexpr int kLargestDrawnRadius = 1000;
// How far the length's printed ink keeps off the drawn radius or diameter: its box is tested
// against the line's path, and the line's pen and the glyphs' side bearings close the rest.
constexpr double kInkClearance = 10;
// After this many wrong choices a small radius leaves too few distinct rounded values: the rest
// work from a larger one.
constexpr int kAttemptsBeforeWidening = 100;

// Keeps π as a symbol in the product, for exact answers: a radius of 3 gives the coefficient 6 for
// the circumference and 9 for the area.
MExpression timesPi(double coefficient)
{
    return simplified(MExpression(coefficient) * MExpression(MTerm(int(SymbolPi), 1, 1)));
}

// The value as the page shows it, without trailing zeros after a decimal point.
CString plainValue(const MExpression& value)
{
    // Only text with a decimal point is trimmed, so 10 keeps its zero, while 2.50 becomes 2.5 and
    // 3.0 becomes 3.
    QString text = QString::fromUtf8(value.text(0).text());
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return CString(text);
}

// The directions and the description are only beginnings: setTexts appends the rounding and π
// sentences to the one and a suffix for the given measure to the other.
struct Texts
{
    const char* prompt;
    const char* directions;
    const char* description;
};

// By find, then whether the diagram is measured.
const Texts kTexts[4][2] = {
    {{"Find the area: ", "Find the area of each.", "Circles: Finding Area"},
     {"Find the area by measuring with centimeters: ",
      "Find the area of each by measuring.  Use centimeters.",
      "Circles: Finding Area by Measurement"}},
    {{"Find the circumference: ", "Find the circumference of each circle.",
      "Circles: Finding Circumference"},
     {"Find the circumference by measuring with centimeters: ",
      "Find the circumference of each by measuring.  Use centimeters.",
      "Circles: Finding Circumference by Measurement"}},
    {{"Find the radius: ", "Find the radius of each circle.", "Circles: Finding the Radius"},
     {"Find the radius by measuring with centimeters: ",
      "Find the radius of each by measuring.  Use centimeters.",
      "Circles: Finding the Radius by Measurement"}},
    {{"Find the diameter: ", "Find the diameter of each circle.", "Circles: Finding the Diameter"},
     {"Find the diameter by measuring with centimeters: ",
      "Find the diameter of each by measuring.  Use centimeters.",
      "Circles: Finding the Diameter by Measurement"}},
};

// Indexed by the given measure. The first entry is empty because the measured texts in kTexts
// already say how the length is found.
const char* const kDescriptionSuffix[7] = {"",
                                           " Given a Diagram with the Radius",
                                           " Given a Diagram with the Diameter",
                                           " Given the Radius",
                                           " Given the Diameter",
                                           " Given the Circumference",
                                           " Given the Area"};

} // namespace

MCirclesGenerator::MCirclesGenerator() = default;

MCirclesGenerator::~MCirclesGenerator() = default;

// Works on the generator's own members, not on the dialog's copy that makeQuestion reads.
void MCirclesGenerator::applyConsistencyRules()
{
    // As the dialog does: a diagram to measure is never answered exactly.
    if (given == V::DiagramToMeasure && roundTo == V::Exact)
        roundTo = V::NearestTenth;
    // The dialog never lets a question ask for the measure it gives (it disables that choice on
    // either side); a file that holds one asks for the area instead, or for the circumference
    // when the area is given.
    const bool findsGiven =
        (find == V::FindRadius && (given == V::DiagramWithRadius || given == V::Radius)) ||
        (find == V::FindDiameter && (given == V::DiagramWithDiameter || given == V::Diameter)) ||
        (find == V::FindCircumference && given == V::Circumference) ||
        (find == V::FindArea && given == V::Area);
    // The replacement cannot clash again: a given area leads to the circumference, and every other
    // clash leads to the area.
    if (findsGiven)
        find = given == V::Area ? V::FindCircumference : V::FindArea;
}

// The dialog's size position wins when there is a dialog; otherwise the generator's own is used.
int MCirclesGenerator::largestNumber() const
{
    return circlesLargestNumber(options ? options->numberSize : numberSize);
}

// Rounds to a denominator of 1 or 10, so 18.8496 becomes 19 or 18.8. Exact would fall under tenths
// here, which is why the measure functions return before calling this when the answer is exact.
MExpression MCirclesGenerator::rounded(double value) const
{
    const int roundTo = options ? options->roundTo : this->roundTo;
    return simplified(MExpression(roundToFraction(value, roundTo == V::NearestWhole ? 1 : 10)));
}

// Like the three functions after it, needs the dialog to exist and leaves radius alone when exact.
// When rounding to wholes, 2.6 is shown as 3 and radius becomes 3, so an area worked out next
// belongs to 3.
MExpression MCirclesGenerator::radiusValue(double r)
{
    if (options->roundTo == V::Exact)
        return simplified(MExpression(r));
    MExpression v = rounded(r);
    v.evaluate(radius);
    return v;
}

// Rounds the diameter, not the radius: to the nearest whole, 2.3 gives 4.6, shown as 5, and radius
// becomes 2.5.
MExpression MCirclesGenerator::diameterValue(double r)
{
    if (options->roundTo == V::Exact)
        return simplified(MExpression(2 * r));
    MExpression v = rounded(2 * r);
    double shown = 0;
    v.evaluate(shown);
    radius = shown / 2;
    return v;
}

// With π as 3.14 and tenths, a radius of 3 gives 18.84, shown as 18.8, and radius becomes 18.8 /
// 6.28, about 2.994.
MExpression MCirclesGenerator::circumferenceValue(double r)
{
    if (options->roundTo == V::Exact)
        return timesPi(2 * r);
    MExpression v = rounded(2 * piValue * r);
    double shown = 0;
    v.evaluate(shown);
    radius = shown / (2 * piValue);
    return v;
}

// With π as 3.14 and tenths, a radius of 3 gives 28.26, shown as 28.3, and radius becomes the root
// of 28.3 / 3.14, about 3.002.
MExpression MCirclesGenerator::areaValue(double r)
{
    if (options->roundTo == V::Exact)
        return timesPi(r * r);
    MExpression v = rounded(piValue * r * r);
    double shown = 0;
    v.evaluate(shown);
    radius = std::sqrt(shown / piValue);
    return v;
}

// The list holds the value and then the unit. When rounding, the call also moves radius, so a
// caller that needs the old one must save it first.
MMathList MCirclesGenerator::answerFor(double r)
{
    MMathList list;
    const CString space = CString(" ") + unit;
    switch (options->find) {
    case V::FindCircumference:
        list.append(MMathObject(circumferenceValue(r)));
        list.append(MMathObject(space));
        break;
    case V::FindRadius:
        list.append(MMathObject(radiusValue(r)));
        list.append(MMathObject(space));
        break;
    case V::FindDiameter:
        list.append(MMathObject(diameterValue(r)));
        list.append(MMathObject(space));
        break;
    default:
        list.append(MMathObject(areaValue(r)));
        // The two bytes are the UTF-8 form of the superscript two, for square units.
        list.append(MMathObject(space + "\xC2\xB2"));
        break;
    }
    return list;
}

// Returns null when the budget runs out or the circle gives no segment; the question is then
// abandoned.
std::unique_ptr<MCircle> MCirclesGenerator::makeCircleFigure(MAttemptBudget& budget)
{
    const int given = options->given;
    // A radius of 2.5 cm is drawn at about 1417 units, so a ruler on the printed page reads 2.5
    // cm.
    const double drawn = given == V::DiagramToMeasure
                             ? radius * kUnitsPerCentimetre
                             : randomInt(kSmallestDrawnRadius, kLargestDrawnRadius);
    CString text;
    if (given != V::DiagramToMeasure) {
        // The label's value is made once, before the loop, and moves radius to what the label
        // says. The tries below change only the angle of the segment.
        const double r = radius;
        const MExpression value = given == V::DiagramWithRadius ? radiusValue(r) : diameterValue(r);
        text.format("%s %s", plainValue(value).text(), unit.text());
    }
    while (budget.spend()) {
        auto circle = std::make_unique<MCircle>(0, 0, drawn, CString("Work Shape"));
        circle->addCenterPoint(CString());
        // There is no label to place, so the first try is enough.
        if (given == V::DiagramToMeasure)
            return circle;
        const double angle = 30.0 * randomInt(0, 11);
        MLineSegment* segment = given == V::DiagramWithRadius
                                    ? circle->addRadius(angle, CString())
                                    : circle->addDiameter(angle, CString());
        if (!segment)
            return nullptr;
        const MLabel label(text, MPoint(0, 0), MLabel::Centred);
        segment->addLabel(label, true, 0.5, 0, MLabel::ModeAlong, CString(), false);
        if (!circle->crosses(0, false) && labelsClearOfInk(*circle, kInkClearance))
            return circle;
    }
    return nullptr;
}

// The statement must come first, because its value moves radius and the answer has to follow from
// what the student sees. With π as 3.14, a radius of 3 shows a circumference of 18.8, and the area
// worked out from it is 28.1, not 28.3.
bool MCirclesGenerator::buildStatementAndAnswer(MMathList& statement, MMathList& answer,
                                                MAttemptBudget& budget)
{
    statement = MMathList();
    const CString space = CString(" ") + unit;
    const auto valueLine = [&](const char* name, const MExpression& value, const CString& after) {
        statement.append(MMathObject(CString(name)));
        statement.append(MMathObject(value));
        statement.append(MMathObject(after));
    };
    switch (options->given) {
    case V::Radius:
        valueLine("radius = ", radiusValue(radius), space);
        break;
    case V::Diameter:
        valueLine("diameter = ", diameterValue(radius), space);
        break;
    case V::Circumference:
        valueLine("circumference = ", circumferenceValue(radius), space);
        break;
    case V::Area:
        valueLine("area = ", areaValue(radius), space + "\xC2\xB2");
        break;
    // The three diagram kinds all come here; makeCircleFigure tells them apart.
    default: {
        std::unique_ptr<MCircle> figure = makeCircleFigure(budget);
        if (!figure)
            return false;
        statement.append(MMathObject(*figure));
        break;
    }
    }
    answer = answerFor(radius);
    return true;
}

// Sets π and the unit before anything is built, since the measure functions and the texts read
// them.
bool MCirclesGenerator::setUpQuestion(MMathList& statement, MMathList& answer,
                                      MAttemptBudget& budget)
{
    const int m = largestNumber();
    piValue = circlesPiValue(options->valueOfPi);
    // Exact questions take whole radii only. Rounded ones take a whole radius six times in ten and
    // otherwise one in tenths from 2.0 up to the largest number.
    if (options->roundTo == V::Exact || percentChance(60))
        radius = randomInt(2, m);
    else
        radius = randomInt(20, 10 * m) / 10.0;
    // Replaces the radius just drawn: 0.5 to 4.1 cm, whatever the size of numbers.
    if (options->given == V::DiagramToMeasure) {
        radius = randomInt(5, 41) / 10.0;
        unit = CString("cm");
    } else {
        unit = randomLengthUnit();
    }
    return buildStatementAndAnswer(statement, answer, budget);
}

// Turns r into a wrong radius and writes the measure it gives, so a wrong choice has the same form
// and rounding as the answer. The caller passes the member radius itself as r.
void MCirclesGenerator::makeWrongChoice(MMathList& choice, double& r)
{
    const int m = largestNumber();
    if (options->roundTo == V::Exact) {
        r = randomValueNear(savedRadius, 1.0, 0.5, 1.0, m, false, 1.0, 4);
        // Nothing whole lies near: any other whole radius above it is still wrong.
        if (!std::isfinite(r))
            r = savedRadius + randomInt(1, 4);
    } else if (percentChance(20)) {
        // This is what mistaking a radius for a diameter, or the reverse, leads to.
        r *= percentChance(50) ? 2 : 0.5;
    } else if (percentChance(25)) {
        // Reached after the 20% case has failed, so it makes up a fifth of all rounded tries, and
        // the small shift below makes up three fifths.
        r = percentChance(75) ? std::sqrt(r) : r * r;
    } else {
        r += std::abs(randomInt(-10, 10)) / 10.0;
    }
    // Doubling, halving, roots and squares all leave 0 at 0, so a fresh radius is drawn.
    if (r == 0)
        r = randomInt(20, 10 * m) / 10.0;
    choice = answerFor(r);
}

// find must lie in 0 to 3 and given in 0 to 6, as both index the tables; makeQuestion clamps them.
void MCirclesGenerator::setTexts(int find, int given, int roundTo, int valueOfPi)
{
    const Texts& texts = kTexts[find][given == V::DiagramToMeasure ? 1 : 0];
    CString directions(texts.directions);
    const bool measured = given == V::DiagramToMeasure;
    if (measured && (find == V::FindArea || find == V::FindCircumference)) {
        directions += "  Round you measurement to the nearest tenth.";
    } else if ((given == V::Circumference || given == V::Area || find == V::FindArea ||
                find == V::FindCircumference) &&
               roundTo != V::Exact) {
        static const char* const kPi[3] = {"  Use your calculator's value of [pi].",
                                           "  Use [3.14] for the value of [pi].",
                                           "  Use [22]/[7] for the value of [pi]."};
        // A π choice other than 1 or 2 counts as the calculator's, which agrees with
        // circlesPiValue.
        directions += kPi[valueOfPi == 1 || valueOfPi == 2 ? valueOfPi : 0];
    }
    if (roundTo == V::NearestWhole)
        directions += "  Round your answer to the nearest whole.";
    else if (roundTo == V::NearestTenth)
        directions += "  Round your answer to the nearest tenth.";
    setTopicDirections(directions);
    setDescription(CString(texts.description) + kDescriptionSuffix[given]);
}

// Returns null when there is no dialog, when the figure cannot be made or when the choices cannot
// be filled.
MQuestion* MCirclesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    // One budget covers both the tries at the figure and the wrong choices.
    MAttemptBudget budget;
    MMathList statement, answer;
    if (!setUpQuestion(statement, answer, budget))
        return nullptr;
    const int find = qBound(0, int(options->find), 3);
    const int given = qBound(0, int(options->given), 6);
    // Holds the radius in hundredths as it stands after the build: 2.994 is recorded as 299.
    const qint32 ids[6] = {roundToInt(radius * 100), given, find, 0, 0, 0};
    setTexts(find, given, options->roundTo, options->valueOfPi);
    std::unique_ptr<MExpQuestion> question = startTopicQuestion(
        *this, options->multipleChoice, kTopicCode, ids, kTexts[find][given == 0].prompt);
    setStatementAndAnswer(*question, std::move(statement), answer);

    // Taken after the answer was built, so the wrong choices start from the radius the shown
    // answer implies.
    savedRadius = radius;
    int next = 1;
    int attempts = 0;
    const auto wrong = [this, &attempts](MMathList& candidate) {
        ++attempts;
        // The previous candidate moved radius; without this reset the errors would pile up from
        // one candidate to the next.
        radius = savedRadius;
        // A saved radius of 1.2 is widened to 5 and one of 4 to 8. This affects rounded questions
        // only, since exact ones start from savedRadius.
        if (attempts > kAttemptsBeforeWidening)
            radius = std::max(2 * savedRadius, 5.0);
        makeWrongChoice(candidate, radius);
        return true;
    };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
