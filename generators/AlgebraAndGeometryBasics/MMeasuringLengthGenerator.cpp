/*
 * Makes a question in which a printed line segment is measured with a ruler, with the maximum
 * error and percent of error as optional parts of the answer. makeMeasurement must run first: it
 * sets the step, range, true length and maximum error as members, and buildSegmentFigure, called
 * from it, sets the drawn length. The wrong choices and the texts are then derived from these
 * members. Right and wrong answers both go through buildMeasurementAnswer, so they share one
 * layout.
 */
#include "MMeasuringLengthGenerator.h"

#include <cmath>

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMeasuringLengthOptions.h"
#include "MNumber.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MMeasuringLengthGenerator, "CObject", 1)

void MMeasuringLengthGenerator::applyConsistencyRules()
{
    // Inches have three steps, the metric units two. This corrects the generator's own values;
    // question making reads the dialog's copy and clamps again in stepIndex.
    nearestIndex = qBound(0, int(nearestIndex), unitKind == 0 ? 2 : 1);
}

namespace {

// Drawing units per unit of length: one centimetre is about 566.9 units, one millimetre about
// 56.7.
const double kUnitsPerInch = 1440.0;
const double kUnitsPerCentimetre = 1440.0 / 2.54;
const double kUnitsPerMillimetre = 144.0 / 2.54;

// The width a statement's figure has on a new assignment's Letter page (7.5 inches between the
// margins) beside the head of a two-digit question number. A segment is printed at its true size,
// so none may be longer: the page cannot shrink it without changing its measure.
const double kWholePageRoom = 10108;

} // namespace

double MMeasuringLengthGenerator::unitsPerLength() const
{
    switch (options->unitKind) {
    case 0:
        return kUnitsPerInch;
    case 1:
        return kUnitsPerCentimetre;
    default:
        return kUnitsPerMillimetre;
    }
}

// The step index of the dialog's copy, with a metric index 2 read as the finer step.
static int stepIndex(int unitKind, int nearestIndex)
{
    return qBound(0, nearestIndex, unitKind == 0 ? 2 : 1);
}

MExpression MMeasuringLengthGenerator::measureExpression(double value) const
{
    // The finest step is 1/32 inch and the true maximum error is half a step, 1/64 at the least,
    // so both are whole numbers of sixty-fourths and lose nothing in the rounding.
    if (options->unitKind == 0) {
        // Sixty-fourths reduced with mixed form allowed: 3, 1/2 or 2 3/8 (simplifying would
        // turn the mixed number back into an improper fraction).
        MNumber fraction(qint32(roundToInt(value * 64)), 64, true, false);
        fraction.reduce();
        return MExpression(fraction);
    }
    return MExpression(MNumber(value));
}

MMathList MMeasuringLengthGenerator::buildMeasurementAnswer(double length, double error,
                                                            double percent) const
{
    const MMeasuringLengthOptions& o = *options;
    static const char* const unitTexts[3] = {"\"", " cm", " mm"};
    const char* unit = unitTexts[qBound(0, o.unitKind, 2)];
    // The holders are built in the list, not copied into it.
    MMathList list;
    list.appendOwned(new MMathObject(measureExpression(length)));
    list.appendOwned(new MMathObject(unit));
    if (o.stateMaxError) {
        list.appendOwned(new MMathObject(",  "));
        list.appendOwned(new MMathObject(measureExpression(error)));
        list.appendOwned(new MMathObject(unit));
    }
    if (o.statePercentError) {
        list.appendOwned(new MMathObject(",  "));
        list.appendOwned(new MMathObject(MExpression(MNumber(roundToFraction(percent, 10)))));
        list.appendOwned(new MMathObject("%"));
    }
    return list;
}

// Needs segmentLength and precision already set, and leaves the size really drawn in drawnLength
// for the question's ids.
MMathList MMeasuringLengthGenerator::buildSegmentFigure()
{
    const double f = unitsPerLength();
    // j is a percentage of one step. At a step of 1 cm, j = 25 adds about 142 units to the
    // drawing; as that is less than half a step, the measurement still rounds to segmentLength.
    const int j = randomInt(-25, 25);
    // The printed segment is off by at most a quarter of one step.
    drawnLength = segmentLength * f + j * (precision * f) / 100.0;
    MLineSegment segment(0.0, 0.0, drawnLength, 0.0, CString());
    if (MSimpleLineSegment* base = segment.baseSegment()) {
        base->style().setLineStyle(0x2200);
        base->style().setWidth(100);
    }
    // Turning the segment about its starting point leaves its length, and so drawnLength,
    // unchanged.
    if (options->rotateSegments && percentChance(50))
        segment.rotate(MPoint(0, 0), randomInt(-10, 10));
    MMathList figure;
    figure.appendOwned(new MMathObject(static_cast<const MShape&>(segment)));
    return figure;
}

void MMeasuringLengthGenerator::makeMeasurement(MMathList& statement, MMathList& answer,
                                                qint32 ids[4])
{
    const MMeasuringLengthOptions& o = *options;
    const int unit = qBound(0, o.unitKind, 2);
    const int index = stepIndex(unit, o.nearestIndex);
    const bool whole = o.wholePage != 0;
    if (unit == 0) {
        // Index 0, 1 and 2 give steps of 1/8, 1/16 and 1/32 inch.
        precision = 1.0 / (8 << index);
        minLength = whole ? 3.5 : 0.5;
        maxLength = whole ? 7 : 3;
    } else if (unit == 1) {
        precision = index == 0 ? 1.0 : 0.1;
        minLength = whole ? 9 : 1;
        maxLength = whole ? 18 : 7;
    } else {
        precision = index == 0 ? 10.0 : 1.0;
        // A step of 10 mm starts its range at 10, so that every length is a multiple of ten.
        minLength = index == 0 ? 10 : (whole ? 90 : 4);
        maxLength = whole ? 180 : 70;
    }
    if (whole) {
        // The longest drawing is a quarter step over the length: 18 cm, 180 mm and 7 inches by
        // eighths run past the page, so the range stops at the last length whose drawing fits.
        const double longest = kWholePageRoom / unitsPerLength() - precision / 4;
        // Whole steps that fit above minLength. For eighths of an inch the room is about 7.019,
        // less 1/32 is 6.988; from 3.5 that is 27.9 steps, so 27 fit and the maximum drops from 7
        // to 6.875. The small addend keeps a quotient that should be whole from being floored one
        // too low.
        const int fitting = int(std::floor((longest - minLength) / precision + 1e-9));
        if (minLength + fitting * precision < maxLength)
            maxLength = minLength + fitting * precision;
    }
    // Rounding to the nearest step can be off by half a step at most.
    maxError = precision * 0.5;
    // Drawing a number of steps keeps the length on the ruler's marks: 0.5 to 3 inches by eighths
    // is 20 steps. Rounding absorbs the inexact division by steps such as 0.1.
    const int n = roundToInt((maxLength - minLength) / precision);
    segmentLength = randomInt(0, n) * precision + minLength;
    statement = buildSegmentFigure();
    // minLength is above zero in every case, so the division is defined. A length of 2.375 inches
    // with an error of 1/16 gives about 2.63 percent.
    answer = buildMeasurementAnswer(segmentLength, maxError, maxError * 100 / segmentLength);
    // The ids are whole numbers, so the length is scaled up first: 2.375 becomes 23750. The drawn
    // length is scaled down, so drawings that differ by only a few units can share an id.
    ids[0] = roundToInt(segmentLength * 10000);
    ids[1] = unit;
    ids[2] = index;
    ids[3] = roundToInt(drawnLength / 14);
}

// Makes one wrong choice by changing at least one of the stated parts; false means this attempt
// gave none, and choice is then left untouched.
bool MMeasuringLengthGenerator::buildWrongMeasurement(MMathList& choice) const
{
    const MMeasuringLengthOptions& o = *options;
    bool wrongLength = false, wrongError = false, wrongPercent = false;
    // With both error parts off only a wrong length ends the loop, which half the draws give.
    for (int draw = 0; draw < 200 && !(wrongLength || wrongError || wrongPercent); ++draw) {
        wrongLength = percentChance(50);
        wrongError = percentChance(50) && o.stateMaxError;
        wrongPercent = percentChance(50) && o.statePercentError;
    }
    if (!(wrongLength || wrongError || wrongPercent))
        return false;
    const bool errorsOff = !o.stateMaxError && !o.statePercentError;
    // One step as a fraction of the length: 1/8 in 2.5 is 0.05. With both error parts off, the
    // length alone can tell the choices apart, so the spread is tripled, here to 0.15, and the
    // step count doubled.
    double spread = precision / segmentLength;
    int steps = 2;
    if (errorsOff) {
        spread *= 3;
        steps = 4;
    }
    double length = segmentLength;
    if (wrongLength) {
        length = randomValueNear(segmentLength, precision, spread, minLength, maxLength, false, 0,
                                 steps);
        // NaN means that no value was found; a length of zero or less must not reach the percent
        // division below.
        if (std::isnan(length) || length <= 0)
            return false;
    }
    // For eighths of an inch the true 1/16 becomes 1/32 or 1/8.
    double error = maxError;
    if (wrongError)
        error = percentChance(75) ? maxError * 0.5 : maxError * 2;
    // Unless the percent itself is to be wrong, it is worked out from this choice's own length and
    // error, so the choice agrees with itself and its percent does not give away the changed part.
    const double percent = wrongPercent ? randomInt(2, 28) / 100.0 : error * 100 / length;
    choice = buildMeasurementAnswer(length, error, percent);
    return true;
}

// Reads precision, so it must come after makeMeasurement.
void MMeasuringLengthGenerator::setMeasuringTexts(MExpQuestion* question)
{
    const MMeasuringLengthOptions& o = *options;
    const int unit = qBound(0, o.unitKind, 2);
    static const char* const plurals[3] = {"inches", "centimeters", "millimeters"};
    static const char* const titles[3] = {"Inches", "cm", "mm"};
    CString step;
    if (unit == 0) {
        // 1/8, 1/16 or 1/32 as the directions print it, without blanks around the bar.
        step.format("1/%i of an inch", roundToInt(1.0 / precision));
    } else {
        // The same words serve both metric units: 1 cm and 10 mm are the coarse step, 0.1 cm and 1
        // mm the fine one.
        step = stepIndex(unit, o.nearestIndex) == 0 ? "centimeter" : "millimeter";
    }
    // Bit 0 is the maximum error and bit 1 the percent, so 3 means both. The three tables below
    // must keep this order.
    const int ending = (o.stateMaxError ? 1 : 0) + (o.statePercentError ? 2 : 0);
    static const char* const promptEndings[4] = {
        ": ", ".  Also state the maximum error in each measurement: ",
        ".  Also state the maximum percent of error in each measurement: ",
        ".  Also state the maximum error and maximum percent of error in each measurement: "};
    static const char* const directionsEndings[4] = {
        ".", ".  Also state the maximum error in each measurement.",
        ".  Also state the maximum percent of error in each measurement.",
        ".  Also state the maximum error and maximum percent of error in each measurement."};
    static const char* const descriptionEndings[4] = {")", "), State Max Error",
                                                      "), State Max Percent Error",
                                                      "), State Max Error and Max Percent Error"};
    const CString opening = CString("Use a ruler to measure the length of each line segment.  "
                                    "Measure each segment in ") +
                            plurals[unit] + ".  Round your measurements to the nearest " + step;
    question->setPrompt(CString(opening + promptEndings[ending]).text());
    setTopicDirections(opening + directionsEndings[ending]);
    setDescription(CString("Measuring Line Segments (") + titles[unit] +
                   descriptionEndings[ending]);
}

// Returns null without options or when the choices cannot be filled; the unfinished question is
// then freed by its unique_ptr.
MQuestion* MMeasuringLengthGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMeasuringLengthOptions& o = *options;
    resetQuestionState();
    MMathList statement, answer;
    qint32 record[4];
    makeMeasurement(statement, answer, record);
    const qint32 ids[6] = {record[0], record[1], record[2], record[3], 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setMeasuringTexts(question.get());
    setStatementAndAnswer(*question, std::move(statement), answer);

    // Each call draws afresh around the same measurement, so the members set above must not change
    // while the choices are filled.
    const auto wrongMeasurement = [this](MMathList& candidate) {
        return buildWrongMeasurement(candidate);
    };
    MAttemptBudget budget;
    int next = 1;
    if (!fillChoicesByLoop(*question, next, wrongMeasurement, budget))
        return nullptr;
    storeSpaceTrailing(o.multipleChoice ? kMultipleChoiceSpaceTrailing : 700);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
