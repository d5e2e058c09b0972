/*
 * Makes one question about a single solid, asking for its name, volume, lateral area or surface
 * area from a drawing or a sentence. makeQuestion sets up an attempt budget, makeProblem picks a
 * solid type, and a builder draws the figure and sets the measures, from which the statement,
 * answer and identity follow. Wrong choices gather in a deferred pool, are dealt, and are topped
 * up with values near the answer. The budget, figure and measures are members that serve one
 * question, so the steps depend on their order, and a spent budget ends the attempt without a
 * question.
 */
#include "MSolidsGenerator.h"

#include "ExpressionShortcuts.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTerm.h"
#include "MVariable.h"
#include "MVerticalList.h"
#include "MeasureLabelPlacement.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "SolidTypes.h"
#include "TopicQuestions.h"

#include <QString>

#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MSolidsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MSolidsGenerator, MSolidsOptions::presetClasses())

namespace {

using V = MSolidsValues;

// Figure size every builder fits its drawing to, in drawing units.
constexpr double kFigureWidth = 2880;
constexpr double kFigureHeight = 2160;
// Applied after the fit, so a figure that fills the full 2880 by 2160 ends up 2304 by 1728.
constexpr double kFittedScale = 0.8;
// The describing sentence is wrapped to this width.
constexpr int kDescriptionWidth = 4464;
// Wrong values near the answer: at least this far from it, within half of it to either side, on
// a grid of the answer's own decimals, from at least four candidates.
constexpr double kNearGap = 2.0;
constexpr double kNearSpread = 0.5;
constexpr double kNearUpper = 9999999999.0;
// For an answer of 3, half of it is 1.5, which is less than the gap of 2. The spread alone would
// then leave no value to draw, so the minimum number of candidates matters for small answers.
constexpr int kNearCandidates = 4;
// A pool this large is dealt by chance, each entry with this chance.
constexpr int kPoolDealtByChance = 4;
constexpr int kPoolChance = 50;

const char kSquared[] = "\u00B2";
const char kCubed[] = "\u00B3";

// The prompt goes to the question itself, while the directions and the description are set on the
// generator for the topic.
struct ComplexityTexts
{
    const char* prompt;
    const char* directions;
    const char* description;
};

// Indexed by the complexity value, so the rows must keep the order name, volume, lateral area,
// surface area, both areas.
const ComplexityTexts kComplexityTexts[] = {
    {"Name: ", "Name each figure.", "Naming Solids"},
    {"Find the volume: ", "Find the volume of each figure.", "Finding the Volume of Solids"},
    {"Find the lateral area: ", "Find the lateral area of each figure.",
     "Finding the Lateral Area of Solids"},
    {"Find the surface area: ", "Find the surface area of each figure.",
     "Finding the Surface Area of Solids"},
    {"Find the lateral area (if applicable) and surface area: ",
     "Find the lateral area and surface area of each figure.",
     "Finding the Lateral and Surface Area of Solids"},
};

// Indexed by roundTo, from hundredths down to whole numbers. The leading spaces separate each
// sentence from the directions it is appended to.
const char* const kRoundingSentences[] = {
    "  Round your answers to the nearest hundredth, if necessary.",
    "  Round your answers to the nearest tenth, if necessary.",
    "  Round your answers to the nearest whole, if necessary."};

// The type numbers are those of the switch in buildSolidFigure, so renumbering the solids there
// means changing these ranges too.
bool isPrism(int type)
{
    return type >= 1 && type <= 6;
}

bool isPyramid(int type)
{
    return type >= 7 && type <= 11;
}

// The exact coefficient times pi, written as a decimal as the wrong choices near it are: a
// fraction such as 32/3 among decimal choices would give the answer away.
MExpression timesPi(double coefficient)
{
    MExpression product = MExpression(coefficient) * MExpression(MTerm(int(SymbolPi), 1, 1));
    product.simplify(kSimplifyExpand);
    return product;
}

// "%g %s" with the unit and the power sign.
CString measureWithUnit(double value, const CString& unit, const char* power)
{
    return measureNumberText(value) + " " + unit + power;
}

// The step of the grid wrong values are drawn on: the value's own decimals.
double gridStep(double value)
{
    // 12 gives a step of 1, 12.5 gives 0.1 and 12.25 gives 0.01; values with more decimals also
    // get 0.01. A wrong value then shows no more decimals than the answer and does not stand out.
    const int places = decimalPlaces(value);
    return places == 0 ? 1.0 : places == 1 ? 0.1 : 0.01;
}

double nearValue(double value)
{
    return randomSpacedValueNear(value, kNearGap, gridStep(value), kNearSpread, 0, kNearUpper, 0,
                                 kNearCandidates);
}

} // namespace

MSolidsGenerator::MSolidsGenerator()
{
    // Placeholders until setQuestionTexts replaces both texts for the first question made.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MSolidsGenerator::~MSolidsGenerator()
{
    // The generator owns the figure through a raw pointer. Other places that delete it set it to
    // null at once or assign a new one, so it is not freed twice here.
    delete figure;
}

void MSolidsGenerator::migrateLoadedValues(qint32 version)
{
    // Version 1 had no separate lateral area: its third button asked for the surface area.
    if (version <= 1 && complexity == V::LateralArea)
        complexity = V::SurfaceArea;
}

void MSolidsGenerator::applyConsistencyRules()
{
    // As the dialog does: a sphere has no lateral area, so lateral areas never draw one.
    if (complexity == V::LateralArea)
        figureEnabled14 = 0;
    // Must follow the line that switches the sphere off, because the sphere may have been the last
    // figure enabled.
    ensureOneFigure();
    // Descriptions name the solid, as in "A cylinder with a radius of", which would give the
    // answer away, so naming questions use the drawing.
    if (complexity == V::Name)
        givenForm = 0;
}

int MSolidsGenerator::largestNumberForSize() const
{
    return MSolidsOptions::largestNumberForSize(options->numberSize);
}

double MSolidsGenerator::roundToOption(double x) const
{
    // The denominator sets the rounding step: 12.346 becomes 12 with 1, 12.3 with 10 and 12.35
    // with 100. makeAnswer applies this to plain decimals and leaves coefficients of pi unrounded.
    const int denominator = options->roundTo == V::Whole    ? 1
                            : options->roundTo == V::Tenths ? 10
                                                            : 100;
    return roundToFraction(x, denominator);
}

// ---- Question ----

MQuestion* MSolidsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget questionBudget;
    // The member points at a local object so that the builders can reach it through spendAttempt
    // and attemptsLeft. It has to be null again before this method returns, or it would dangle.
    budget = &questionBudget;
    clearDeferredChoices();
    maxNumber = largestNumberForSize();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    const bool made = makeProblem(statement, answer, ids);
    // After a failed makeProblem the last rejected drawing may still be here; after a successful
    // one the pointer is already null.
    delete figure;
    figure = nullptr;
    std::unique_ptr<MExpQuestion> question;
    if (made) {
        question = startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids);
        setQuestionTexts(*question);
        setStatementAndAnswer(*question, std::move(statement), answer);
        if (!addWrongChoices(*question))
            question.reset();
    }
    // Runs on success and failure alike, so choices of this question do not stay in the pool. A
    // question whose wrong choices could not be filled has been dropped by now, and the caller
    // gets null.
    clearDeferredChoices();
    budget = nullptr;
    if (!question)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

bool MSolidsGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6])
{
    // A measure that the chosen solid does not use stays 0. Without the reset, the previous
    // question's values would slip into the identity below.
    height = sideA = sideB = sideC = radius = slantHeight = slantHeight2 = 0;
    baseAltitude = altitudeSide = volume = baseArea = lateralArea = surfaceArea = 0;
    baseKind = 0;
    delete figure;
    figure = nullptr;
    unit = randomLengthUnit();

    // A dialog copy with every switch off (a direct change, never a stored set) draws the
    // dialog's own fallback figure.
    MSolidsValues drawable = *options;
    drawable.ensureOneFigure();
    solidType = 0;
    // Drawing until an enabled type comes up gives the enabled types equal chances. Each draw
    // costs one attempt, and solidType stays 0 when the budget runs out first.
    while (budget->spend()) {
        const int type = randomInt(1, V::kSolidTypes);
        if (drawable.figureEnabled(type)) {
            solidType = type;
            break;
        }
    }
    if (solidType == 0 || !makeSolidFigure())
        return false;

    qint32 answerId = 0;
    makeStatementAndAnswer(statement, answer, &answerId);
    ids[0] =
        packIdentity({{10000, solidType}, {100, questionComplexity()}, {1, options->givenForm}});
    // Sides, radius and height enter the identity as whole numbers.
    ids[1] = packIdentity({{100, roundToInt(sideA)}, {1, roundToInt(sideB)}});
    ids[2] = packIdentity({{1, roundToInt(sideC)}});
    ids[3] = packIdentity({{100, roundToInt(radius)}, {1, roundToInt(height)}});
    // These two keep decimals, one place for altitudeSide and five for baseAltitude: an altitude
    // of 4.33013 enters as 433013.
    ids[4] =
        packIdentity({{1, roundToInt(altitudeSide * 10)}, {1, roundToInt(baseAltitude * 100000)}});
    ids[5] = answerId;
    return true;
}

void MSolidsGenerator::buildSolidFigure()
{
    switch (solidType) {
    case 1:
        makeTriangularPrism();
        break;
    case 2:
    case 3:
        // One builder serves both prisms; the flag is true for type 2, the square one. Types 8 and
        // 9 share a builder in the same way.
        makeRectangularPrism(solidType == 2);
        break;
    case 4:
        makeTrapezoidalPrism();
        break;
    case 5:
    case 6:
        makeRegularPrism(solidType);
        break;
    case 7:
        makeTriangularPyramid();
        break;
    case 8:
    case 9:
        makeRectangularPyramid(solidType == 8);
        break;
    case 10:
    case 11:
        // Types 10 and 11 are passed as 5 and 6, the same numbers makeRegularPrism receives for
        // its two prisms.
        makePolygonPyramid(solidType - 5);
        break;
    case 12:
        makeCylinder();
        break;
    case 13:
        makeCone();
        break;
    // Type 14, the sphere, arrives here.
    default:
        makeSphere();
        break;
    }
}

// Runs for description questions as well, because the builder that draws the figure also sets the
// measures the sentence and the answer need.
bool MSolidsGenerator::makeSolidFigure()
{
    // Drawn again while two labels overlap or a segment runs through a label; the pool keeps
    // only the wrong choices of the final drawing.
    while (budget->spend()) {
        delete figure;
        figure = nullptr;
        clearDeferredChoices();
        buildSolidFigure();
        // The builders draw on the same budget, so it can run out in the middle of a build. The
        // drawing and measures may then be incomplete and are not used.
        if (budget->exhausted())
            return false;
        // A builder that leaves no figure has given up on its draw, and the next pass starts with
        // new numbers.
        if (!figure)
            continue;
        // The measures were set beside their lines by the boxes their texts are set in, which
        // hold neither the lines' pens nor the letters' ink: at the printed size each moves along
        // its line to a place where its ink keeps clear of every stroke.
        MeasureLabelPlacement::keepLabelsClear(figure);
        // Tested after the labels have been moved, so a drawing is rejected only for collisions
        // that moving them did not cure.
        if (!figure->crosses(0, false))
            return true;
    }
    return false;
}

void MSolidsGenerator::makeStatementAndAnswer(MMathList& statement, MMathList& answer,
                                              qint32* answerId)
{
    if (options->givenForm == 0 && figure)
        statement.append(MMathObject(*figure));
    else
        statement.append(MMathObject(MVerticalList(describeSolid().text(), kDescriptionWidth)));
    // The figure has done its work once the statement exists; the answer is made from the
    // measures, which stay in the members.
    delete figure;
    figure = nullptr;
    switch (questionComplexity()) {
    case V::Name:
        // The type number travels through the parameter that otherwise carries a measure, and
        // makeAnswer rounds it back to an integer to look up the name.
        makeAnswer(answer, answerId, solidType, 0);
        break;
    case V::Volume:
        makeAnswer(answer, answerId, volume, 0);
        break;
    case V::LateralArea:
        makeAnswer(answer, answerId, lateralArea, 0);
        break;
    case V::SurfaceArea:
        makeAnswer(answer, answerId, surfaceArea, 0);
        break;
    default:
        makeAnswer(answer, answerId, lateralArea, surfaceArea);
        break;
    }
}

void MSolidsGenerator::setQuestionTexts(MExpQuestion& question)
{
    // The bound keeps the index inside the five rows of kComplexityTexts.
    const int kind = qBound(0, questionComplexity(), 4);
    const ComplexityTexts& texts = kComplexityTexts[kind];
    CString directions(texts.directions);
    CString description(texts.description);
    if (kind != V::Name) {
        directions += kRoundingSentences[qBound(0, int(options->roundTo), 2)];
        // Depends on the figures enabled in the options and not on this question's solid, since
        // the directions head the whole topic. A prism question therefore carries the sentence too
        // when round figures are enabled.
        if (keepPiOn() && options->anyRoundFigureEnabled())
            directions += "  Leave your answers in terms of [pi] for answers that contain [pi].";
        description += options->givenForm == 0 ? " Given a Diagram" : " Given a Description";
    }
    setTopicDirections(directions);
    setDescription(description);
    question.setPrompt(texts.prompt);
}

// ---- Answers ----

void MSolidsGenerator::makeAnswer(MMathList& out, qint32* answerId, double first,
                                  double second) const
{
    out = MMathList();
    const bool round = isRoundSolid(solidType);
    // With pi left in, a round solid's measures are coefficients of pi: a volume of 36 is shown as
    // 36 times pi. Wrong choices pass through this method too and so take the same form as the
    // answer.
    const bool withPi = keepPiOn() && round;
    qint32 id = 0;
    switch (questionComplexity()) {
    case V::Name:
        out.append(MMathObject(solidName(roundToInt(first))));
        id = packIdentity({{-1, roundToInt(first)}});
        break;
    case V::Volume:
    case V::LateralArea:
    case V::SurfaceArea: {
        const char* power = questionComplexity() == V::Volume ? kCubed : kSquared;
        if (withPi) {
            out.append(MMathObject(timesPi(first)));
            out.append(MMathObject(" " + unit + power));
        } else {
            out.append(MMathObject(measureWithUnit(roundToOption(first), unit, power)));
        }
        // The unrounded value enters in tenths, so 12.34 gives 123. Going through 64 bits first
        // lets a large value wrap when it is cut to 32 bits.
        id = identityFromBits(quint32(qint64(std::llround(first * 10))));
        break;
    }
    default:
        if (solidType == kSphere) {
            // A sphere has no lateral area.
            if (withPi) {
                out.append(MMathObject("None; "));
                out.append(MMathObject(timesPi(second)));
                out.append(MMathObject(" " + unit + kSquared));
            } else {
                out.append(
                    MMathObject("None; " + measureWithUnit(roundToOption(second), unit, kSquared)));
            }
        } else if (withPi) {
            out.append(MMathObject(timesPi(first)));
            out.append(MMathObject(" " + unit + kSquared + "; "));
            out.append(MMathObject(timesPi(second)));
            out.append(MMathObject(" " + unit + kSquared));
        } else {
            out.append(MMathObject(measureWithUnit(roundToOption(first), unit, kSquared) + "; " +
                                   measureWithUnit(roundToOption(second), unit, kSquared)));
        }
        // Wraps modulo 2^32 for large areas instead of overflowing.
        id = identityFromBits(quint32(qint64(std::llround(first * 10 + second * 1000000))));
        break;
    }
    // The overload below passes null, as a wrong choice needs no identity.
    if (answerId)
        *answerId = id;
}

MMathList MSolidsGenerator::makeAnswer(double first, double second) const
{
    MMathList out;
    makeAnswer(out, nullptr, first, second);
    return out;
}

bool MSolidsGenerator::addWrongChoices(MExpQuestion& question)
{
    const int kind = questionComplexity();
    if (kind == V::Volume && isPyramid(solidType))
        addDeferredChoice(makeAnswer(3 * volume, 0)); // the volume without its third
    // The second value becomes the area of the bases alone: with a lateral area of 60 and a
    // surface area of 84 the choice reads 60 and 24.
    if (kind == V::LateralAndSurfaceArea)
        addDeferredChoice(makeAnswer(lateralArea, surfaceArea - lateralArea));
    // The surface area of a prism counts its base twice. With a lateral area of 60 and a base of
    // 12 it is 84, and this choice gives 72.
    if (kind == V::SurfaceArea && isPrism(solidType))
        addDeferredChoice(makeAnswer(surfaceArea - baseArea, 0)); // one base left out
    if (kind == V::LateralAndSurfaceArea && isPrism(solidType))
        addDeferredChoice(makeAnswer(lateralArea, surfaceArea - baseArea));

    int next = 1;
    // A small pool is dealt whole in random order. From four entries on, each is dealt with a
    // chance of 50 percent, so the mix of typical mistakes and nearby values varies between
    // questions.
    if (deferredChoiceCount() >= kPoolDealtByChance)
        dealDeferredChoices(next, &question, ShuffledByChance, kPoolChance);
    else
        dealDeferredChoices(next, &question, Shuffled, 0);

    // Both values start at the right answer and are captured by reference, so a candidate that
    // changes one of them keeps the other from the candidate before it.
    double m = kind == V::Volume ? volume : kind == V::SurfaceArea ? surfaceArea : lateralArea;
    double o = surfaceArea;
    // The loop supplies the choices still needed after the deal and stops when the budget is
    // spent. A false result makes the caller drop the question.
    return fillChoicesByLoop(
        question, next,
        [&](MMathList& candidate) {
            candidate = nearbyWrongChoice(m, o);
            return true;
        },
        *budget);
}

MMathList MSolidsGenerator::nearbyWrongChoice(double& m, double& o) const
{
    const int kind = questionComplexity();
    if (kind == V::Name)
        return textList(solidName(randomInt(1, V::kSolidTypes)));
    const double first = kind == V::Volume        ? volume
                         : kind == V::SurfaceArea ? surfaceArea
                                                  : lateralArea;
    // Matters when both areas are asked: 1 redraws the lateral area, 2 redraws both and 3 redraws
    // the surface area alone. With a single measure m is redrawn whatever k is.
    const int k = randomInt(1, 3);
    if (!(kind == V::LateralAndSurfaceArea && k == 3))
        m = nearValue(first);
    if (kind == V::LateralAndSurfaceArea) {
        // Drawn around the true surface area and not around the last o, so repeated candidates do
        // not drift away from the answer.
        if (k >= 2)
            o = nearValue(surfaceArea);
        // The smaller value first, as in the answer.
        if (o < m)
            std::swap(m, o);
    }
    return makeAnswer(m, o);
}

// ---- The description ----

CString MSolidsGenerator::describeSolid() const
{
    // Pyramids with a square, rectangular or regular base and cones state their height for a
    // volume and their slant height for an area, the length each formula needs.
    const bool volumeAsked = questionComplexity() == V::Volume;
    auto g = [this](double value) { return measureNumberText(value) + " " + unit; };
    const CString name = solidName(solidType);
    switch (solidType) {
    case 1:
        // In a right triangle the two legs serve as base and altitude, so no separate altitude is
        // stated. Other triangles need the side and its distance from the opposite vertex.
        if (baseKind == 1)
            return "A prism " + g(height) + " tall with a right triangle for a base with side " +
                   "lengths " + g(sideA) + ", " + g(sideB) + ", and " + g(sideC) + ".";
        return "A prism measuring " + g(height) + " tall with a triangular base whose sides " +
               "measure " + g(sideA) + ", " + g(sideB) + ", and " + g(sideC) +
               ".  In the base, the distance from the " + g(altitudeSide) +
               " side to the opposite vertex is " + g(baseAltitude) + ".";
    case 2:
        return "A square prism measuring " + g(sideA) + " along each edge of the base and " +
               g(height) + " tall.";
    case 3:
        return "A rectangular prism measuring " + g(sideA) + " and " + g(sideB) +
               " along the base and " + g(height) + " tall.";
    case 4:
        // The wording is drawn anew on each call, so two calls for the same solid can return
        // different sentences.
        if (percentChance(50))
            return "A trapezoidal prism of height " + g(height) +
                   ".  The parallel sides of the base have lengths " + g(sideA) + " and " +
                   g(sideC) + ".  The other sides of the base are each " + g(sideB) +
                   ".  The trapezoid's altitude measures " + g(baseAltitude) + ".";
        return "A prism " + g(height) + " tall.  The base is a trapezoid whose parallel sides " +
               "measure " + g(sideA) + " and " + g(sideC) + ".  The other sides are each " +
               g(sideB) + ".  The altitude of the trapezoid measures " + g(baseAltitude) + ".";
    case 5:
    case 6:
        // baseAltitude holds the apothem for regular bases, while for triangles and trapezoids it
        // is the altitude of the base.
        return "A " + name + " " + g(height) + " tall with a regular base measuring " + g(sideA) +
               " on each edge and an apothem of length " + g(baseAltitude) + ".";
    case 7:
        if (baseKind == 1)
            return "A pyramid " + g(height) + " tall with a right triangle for a base with side " +
                   "lengths " + g(sideA) + ", " + g(sideB) + ", and " + g(sideC) + ".";
        if (baseKind == 3)
            return "A pyramid with slant height " + g(slantHeight) +
                   " whose triangular base measures " + g(sideA) +
                   " on each side.  Each altitude of the base measures " + g(baseAltitude) + ".";
        return CString();
    case 8:
        if (volumeAsked)
            return "A square pyramid measuring " + g(sideA) +
                   " along each edge of the base with a height of " + g(height) + ".";
        return "A square pyramid measuring " + g(sideA) +
               " along the base with a slant height of " + g(slantHeight) + ".";
    case 9:
        if (volumeAsked)
            return "A rectangluar pyramid of height " + g(height) + " measuring " + g(sideA) +
                   " and " + g(sideB) + " along the base.";
        // The word "respectively" ties slantHeight to sideA and slantHeight2 to sideB, so the
        // builder has to set them in that order.
        return "A rectangular pyramid measuring " + g(sideA) + " and " + g(sideB) +
               " along the base, with slant heights of " + g(slantHeight) + " and " +
               g(slantHeight2) + ", respectively.";
    case 10:
    case 11:
        if (volumeAsked)
            return "A " + name + " " + g(height) + " tall with a regular base measuring " +
                   g(sideA) + " on each side and an apothem of length " + g(baseAltitude) + ".";
        return "A " + name + " with a slant height of " + g(slantHeight) +
               " and a regular base measuring " + g(sideA) + " on each side with an apothem of " +
               g(baseAltitude) + ".";
    case 12:
        if (percentChance(50))
            return "A cylinder with a radius of " + g(radius) + " and a height of " + g(height) +
                   ".";
        // Half of the cylinders state the diameter, so a radius of 4 reads 8 and the student has
        // to halve it.
        return "A cylinder with a diameter of " + g(2 * radius) + " and a height of " + g(height) +
               ".";
    case 13: {
        const bool byRadius = percentChance(50);
        const CString across = byRadius ? "radius " + g(radius) : "diameter " + g(2 * radius);
        if (volumeAsked)
            return "A cone with " + across + " and a height of " + g(height) + ".";
        return "A cone with " + across + " and a slant height of " + g(slantHeight) + ".";
    }
    case 14:
        if (percentChance(50))
            return "A sphere with a radius of " + g(radius) + ".";
        return "A sphere with a diameter of " + g(2 * radius) + ".";
    default:
        return CString("A description for this figure is not avilable.");
    }
}

// ---- Shared by every builder ----

bool MSolidsGenerator::spendAttempt()
{
    // The budget is null outside makeQuestion. Returning false then ends a builder's retry loop
    // instead of letting it run without a limit.
    return budget && budget->spend();
}

// Looks at the budget without using up an attempt, unlike spendAttempt.
bool MSolidsGenerator::attemptsLeft() const
{
    return budget && !budget->exhausted();
}

void MSolidsGenerator::fitFigure(double factor)
{
    if (!figure)
        return;
    // The width is set first, then the figure shrinks if it is still too large, for instance too
    // high. The fixed scale and the builder's factor come last, because a later fit would undo
    // them.
    figure->scaleToWidth(kFigureWidth);
    figure->shrinkToFit(0, kFigureHeight, kFigureWidth);
    figure->scale(kFittedScale);
    if (factor != 1.0)
        figure->scale(factor);
}

// Builds the same text as the description does, so a drawing and a sentence show a measure alike.
CString MSolidsGenerator::measureText(double value) const
{
    return measureNumberText(value) + " " + unit;
}

CString MSolidsGenerator::wholeMeasureText(double value) const
{
    CString text;
    // The value is rounded, so 7.6 shows as 8. The format takes C arguments, hence the int and the
    // unit's plain text instead of the string object.
    text.format("%i %s", roundToInt(value), unit.text());
    return text;
}

MLabel MSolidsGenerator::measureLabel(double value) const
{
    return solidDimensionLabel(measureText(value));
}

MLabel MSolidsGenerator::wholeMeasureLabel(double value) const
{
    return solidDimensionLabel(wholeMeasureText(value));
}

// Lets a builder add a wrong choice while it draws. makeSolidFigure empties the pool before each
// build, so choices from a rejected drawing are lost with it.
void MSolidsGenerator::addTextChoice(const CString& text)
{
    addDeferredChoice(textList(text));
}
