#include "MSimpleAreasGenerator.h"

#include "FigureHelpers.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MParallelogram.h"
#include "MPresetGenerator.h"
#include "MRectangle.h"
#include "MTrapezoid.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "TopicQuestions.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MSimpleAreasGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MSimpleAreasGenerator, MSimpleAreasOptions::presetClasses())

namespace {

constexpr double kDegrees = M_PI / 180;
// Label ink keeps this far off the strokes: one printer's dot at 300 dpi, nearer than which paper
// shows the two joined.
constexpr double kInkClearance = 1440.0 / 300.0;

enum Shape
{
    kTriangle = 0,
    kSquare = 1,
    kRectangle = 2,
    kParallelogram = 3,
    kTrapezoid = 4
};

const char* const kShapeNames[5] = {"Triangles", "Squares", "Rectangles", "Parallelograms",
                                    "Trapezoids"};

double distanceBetween(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

bool MSimpleAreasGenerator::isRightAngle(double angle)
{
    return almostEqual(angle, 90, 4);
}

bool MSimpleAreasGenerator::isNearlyRight(double angle)
{
    return std::fabs(angle - 90) < 15 && !isRightAngle(angle);
}

double MSimpleAreasGenerator::shownTenth(double value)
{
    return roundToInt(roundToFraction(value, 10) * 10) / 10.0;
}

MLabel MSimpleAreasGenerator::numberLabel(double value, const CString& unit, int colour)
{
    std::unique_ptr<MLabel> made(makeNumberLabel(shownTenth(value), unit, kLabelPoints, colour));
    return *made;
}

int MSimpleAreasGenerator::largestNumber(int position)
{
    return sizeOfNumbers(position, {3, 5, 8, 10, 12, 14, 20, 50, 100, 200});
}

MMathList MSimpleAreasGenerator::areaText(double area) const
{
    CString text;
    text.format("%g %s\xC2\xB2", area, m_strUnit.text());
    return MMathList(MMathObject(text));
}

MMathList MSimpleAreasGenerator::missingValueChoice(double value) const
{
    // Shown to the tenth the measures are asked in, without the binary noise of sums of tenths.
    return makeExpressionWithUnit(MExpression(MNumber(shownTenth(value))), m_strMissingUnit);
}

double MSimpleAreasGenerator::fitFigure()
{
    MLineSegment* first = m_pFigure->side(1);
    const double before = first ? first->length() : 0;
    m_pFigure->scaleToWidth(2880);
    const double limit = (m_nShape == kSquare || m_nShape == kRectangle) ? 1728 : 2448;
    m_pFigure->shrinkToFit(0, limit, limit);
    m_pFigure->scale(0.7);
    first = m_pFigure->side(1);
    if (!first || almostEqual(before, 0, 4))
        return 0;
    return first->length() / before;
}

void MSimpleAreasGenerator::mixUnits()
{
    if (percentChance(50)) {
        m_strHeightUnit = m_strSmallUnit;
        m_dHeight *= m_dUnitFactor;
    } else {
        m_strBaseUnit = m_strSmallUnit;
        m_dBase *= m_dUnitFactor;
    }
    if (percentChance(50)) {
        m_strBase2Unit = m_strSmallUnit;
        m_dBase2 *= m_dUnitFactor;
    } else {
        m_strBase2Unit = m_strUnit;
    }
}

void MSimpleAreasGenerator::labelSideValue(int side, double value, const CString& unit, int colour)
{
    m_pFigure->labelSide(side, numberLabel(value, unit, colour), 0.0, MLabel::ModeAlong, false);
}

void MSimpleAreasGenerator::labelSideMeasure(int side, double scale)
{
    const double measure = m_pFigure->side(side)->length() / scale;
    if (percentChance(50))
        labelSideValue(side, measure, m_strUnit);
    else
        labelSideValue(side, measure * m_dUnitFactor, m_strSmallUnit);
}

MLabel MSimpleAreasGenerator::questionLabel(const CString& unit) const
{
    CString text;
    text.format("? %s", unit.text());
    return MLabel(text, MPoint(0, 0), MLabel::Centred, CString());
}

double MSimpleAreasGenerator::inQuestionUnit(double value, const CString& unit) const
{
    return unit == m_strSmallUnit ? value / m_dUnitFactor : value;
}

double MSimpleAreasGenerator::keepMissing(double value, const CString& ownUnit,
                                          const CString& otherUnit)
{
    if (ownUnit == m_strSmallUnit)
        value *= m_dUnitFactor;
    if (otherUnit == m_strSmallUnit)
        value *= m_dUnitFactor;
    m_dMissingValue = roundToFraction(value, 10);
    m_strMissingUnit = ownUnit;
    return m_dMissingValue;
}

bool MSimpleAreasGenerator::drawBaseAndHeight(MAttemptBudget& budget)
{
    const auto draw = [this] {
        return percentChance(50) ? double(randomInt(1, largest))
                                 : randomInt(4, 10 * largest) / 10.0;
    };
    do {
        if (!budget.spend())
            return false;
        m_dBase = draw();
        m_dHeight = draw();
    } while (m_dBase / m_dHeight > 4 || m_dBase / m_dHeight < 0.25);
    return true;
}

// ---- Find the area ----

bool MSimpleAreasGenerator::makeAreaFigure(MAttemptBudget& budget)
{
    if (!drawBaseAndHeight(budget))
        return false;
    m_strBaseUnit = m_strUnit;
    m_strHeightUnit = m_strUnit;
    m_strBase2Unit = m_strUnit;
    switch (m_nShape) {
    case kTriangle:
        if (!areaTriangle(budget))
            return false;
        break;
    case kSquare:
    case kRectangle:
        areaRectangle();
        break;
    case kParallelogram:
        areaParallelogram();
        break;
    default:
        areaTrapezoid();
        break;
    }
    if (!m_pFigure || m_dScale <= 0)
        return false;
    m_dBase = inQuestionUnit(m_dBase, m_strBaseUnit);
    m_dHeight = inQuestionUnit(m_dHeight, m_strHeightUnit);
    if (m_nShape == kTrapezoid) {
        m_dBase2 = inQuestionUnit(m_dBase2, m_strBase2Unit);
        m_dArea = (m_dBase + m_dBase2) * m_dHeight * 0.5;
    } else if (m_nShape == kTriangle) {
        m_dArea = m_dBase * m_dHeight * 0.5;
    } else {
        m_dArea = m_dBase * m_dHeight;
    }
    return m_dArea > 0;
}

bool MSimpleAreasGenerator::areaTriangle(MAttemptBudget& budget)
{
    std::unique_ptr<MTriangle> triangle;
    while (!triangle) {
        if (!budget.spend())
            return false;
        std::unique_ptr<MPolygon> drawn(
            percentChance(80) ? randomTriangle(200, 100 * largest, 100, CString(), 15.0)
                              : randomTriangle(40, 100 * largest, 10, CString(), 15.0));
        if (!drawn || drawn->sideCount() != 3)
            continue;
        auto candidate = std::make_unique<MTriangle>(*drawn);
        if (!isNearlyRight(candidate->angle(1)) && !isNearlyRight(candidate->angle(3)))
            triangle = std::move(candidate);
    }
    triangle->alignSideAgainstXAxis(percentChance(60) ? 3 : randomInt(1, 2));
    m_dBase = roundToFraction(triangle->side(3)->length() / 100, 10);
    m_dHeight = roundToFraction(triangle->side(3)->distanceTo(triangle->vertex(2)) / 100, 10);
    MTriangle* t = triangle.get();
    m_pFigure = std::move(triangle);
    m_dScale = 100 * fitFigure();
    if (m_dScale <= 0 || m_dBase <= 0 || m_dHeight <= 0)
        return false;
    mixUnits();
    auto* altitude = dynamic_cast<MLineSegment*>(t->addAltitudeFromVertex2(1));
    if (!altitude)
        return false;
    const bool onSide1 = altitude == t->side(1);
    const bool onSide2 = altitude == t->side(2);
    labelSideValue(3, m_dBase, m_strBaseUnit);
    const double angle1 = t->angle(1);
    const double angle3 = t->angle(3);
    // The height's label stands on the side of the altitude away from the nearer end of the base.
    bool side = angle3 >= 90;
    if (angle1 < 90 && m_dBase / 2 > t->side(1)->length() * std::cos(angle1 * kDegrees) / m_dScale)
        side = true;
    altitude->addLabel(
        numberLabel(m_dHeight, m_strHeightUnit,
                    onSide1 || onSide2 ? MFigureColours::Black : MFigureColours::Red),
        side, 0.6, 0.0, MLabel::ModeAlong, CString(), false);
    if (options->extraInfo) {
        const bool p1 = !onSide1 && angle1 < 90;
        const bool p2 = !onSide2 && angle3 < 90;
        if (percentChance(50)) {
            if (p1)
                labelSideMeasure(1, m_dScale);
            if (percentChance(50) && p2)
                labelSideMeasure(2, m_dScale);
        } else {
            if (p2)
                labelSideMeasure(2, m_dScale);
            if (percentChance(50) && p1)
                labelSideMeasure(1, m_dScale);
        }
    }
    return true;
}

void MSimpleAreasGenerator::areaRectangle()
{
    if (m_nShape == kSquare)
        m_dHeight = m_dBase;
    auto rectangle = std::make_unique<MRectangle>(m_dHeight, m_dBase, CString());
    MRectangle* r = rectangle.get();
    m_pFigure = std::move(rectangle);
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    mixUnits();
    r->addRightAngleBrackets(1.0, MFigureColours::Red);
    const int widthSide = percentChance(50) ? 2 : 4;
    const int heightSide = percentChance(50) ? 1 : 3;
    labelSideValue(widthSide, m_dBase, m_strBaseUnit);
    labelSideValue(heightSide, m_dHeight, m_strHeightUnit);
    if (options->extraInfo) {
        int a = widthSide == 2 ? 4 : 2;
        int b = heightSide == 1 ? 3 : 1;
        if (percentChance(50))
            std::swap(a, b);
        labelSideMeasure(a, m_dScale);
        if (percentChance(40))
            labelSideMeasure(b, m_dScale);
    }
}

void MSimpleAreasGenerator::areaParallelogram()
{
    if (m_dBase < m_dHeight)
        std::swap(m_dBase, m_dHeight);
    int angle = randomInt(23, 63);
    const double slant = m_dHeight / std::sin(angle * kDegrees);
    if (percentChance(50))
        angle = 180 - angle;
    auto parallelogram = std::make_unique<MParallelogram>(m_dBase, angle, slant, CString());
    MParallelogram* p = parallelogram.get();
    m_pFigure = std::move(parallelogram);
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    mixUnits();
    auto* altitude = dynamic_cast<MLineSegment*>(p->addAltitude(2, 1));
    if (!altitude) {
        m_dScale = 0;
        return;
    }
    labelSideValue(4, m_dBase, m_strBaseUnit);
    const double angle1 = p->angle(1);
    const double angle4 = p->angle(4);
    altitude->addLabel(numberLabel(m_dHeight, m_strHeightUnit, MFigureColours::Red), angle1 < 90,
                       0.5, 0.0, MLabel::ModeAlong, CString(), false);
    const double near = m_dScale * 1e-6 + 1e-6;
    const bool fromVertex2 = distanceBetween(altitude->startPoint(), p->vertex(2)) < near;
    const bool fromVertex3 = distanceBetween(altitude->startPoint(), p->vertex(3)) < near;
    // An altitude inside the acute corner reads better when the figure stands on its side.
    if ((fromVertex2 && angle1 < 90) || (fromVertex3 && angle4 < 90)) {
        if (percentChance(90))
            p->rotate(MPoint(0, 0), percentChance(50) ? 90 : -90);
    }
    if (options->extraInfo) {
        if (percentChance(50) && (!fromVertex2 || angle1 < 90))
            labelSideMeasure(1, m_dScale);
        if (percentChance(50))
            labelSideMeasure(2, m_dScale);
        if (percentChance(50) && (!fromVertex3 || angle4 < 90))
            labelSideMeasure(3, m_dScale);
    }
}

void MSimpleAreasGenerator::buildTrapezoid()
{
    if (m_dBase < m_dHeight)
        std::swap(m_dBase, m_dHeight);
    const int p = randomInt(25, 50);
    m_dBase2 = roundToFraction(p * m_dBase / 100, 10);
    // The bases add up to an even number of tenths, so the midsegment of other topics stays in
    // tenths too.
    if ((roundToInt(10 * m_dBase) + roundToInt(10 * m_dBase2)) % 2 != 0)
        m_dBase -= 0.1;
    const int lowest =
        std::min(90, roundToInt(std::atan(m_dHeight / (m_dBase - m_dBase2)) / kDegrees + 1));
    const int angle = randomInt(lowest, 90);
    const double leg = m_dHeight / std::sin(angle * kDegrees);
    auto trapezoid = std::make_unique<MTrapezoid>(m_dBase, m_dHeight, leg, m_dBase2, 1, CString());
    if (trapezoid->sideCount() == 4)
        m_pFigure = std::move(trapezoid);
}

MLineSegment* MSimpleAreasGenerator::trapezoidAltitude()
{
    auto* t = static_cast<MTrapezoid*>(m_pFigure.get());
    if (isRightAngle(t->angle(1))) {
        t->addRightAngleMark(1, 1.0, MFigureColours::Red);
        return t->side(1);
    }
    if (isRightAngle(t->angle(4))) {
        t->addRightAngleMark(4, 1.0, MFigureColours::Red);
        return t->side(3);
    }
    return dynamic_cast<MLineSegment*>(t->addAltitude(t->angle(1) > 80 ? 0.5 : 0.0, 1, 1.0));
}

void MSimpleAreasGenerator::areaTrapezoid()
{
    buildTrapezoid();
    if (!m_pFigure)
        return;
    MPolygon* t = m_pFigure.get();
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    mixUnits();
    MLineSegment* altitude = trapezoidAltitude();
    if (!altitude) {
        m_dScale = 0;
        return;
    }
    const bool onSide1 = altitude == t->side(1);
    const bool onSide3 = altitude == t->side(3);
    labelSideValue(4, m_dBase, m_strBaseUnit);
    altitude->addLabel(
        numberLabel(m_dHeight, m_strHeightUnit,
                    onSide1 || onSide3 ? MFigureColours::Black : MFigureColours::Red),
        true, 0.5, 0.0, MLabel::ModeAlong, CString(), false);
    labelSideValue(2, m_dBase2, m_strBase2Unit);
    if (percentChance(30))
        t->rotate(MPoint(0, 0), 180);
    if (options->extraInfo) {
        const bool q1 = !onSide1 && t->angle(1) < 70;
        const bool q3 = !onSide3 && t->angle(4) < 70;
        if (percentChance(50)) {
            if (q1)
                labelSideMeasure(1, m_dScale);
            if (percentChance(50) && q3)
                labelSideMeasure(3, m_dScale);
        } else {
            if (q3)
                labelSideMeasure(3, m_dScale);
            if (percentChance(50) && q1)
                labelSideMeasure(1, m_dScale);
        }
    }
}

// ---- The question ----

bool MSimpleAreasGenerator::makeAreaProblem(MAttemptBudget& budget)
{
    const MSimpleAreasOptions& o = *options;
    const qint32 enabled[5] = {o.triangles, o.squares, o.rectangles, o.parallelograms,
                               o.trapezoids};
    // The dialog keeps one shape checked; a copy with none still draws triangles.
    const bool any = o.anyShape();
    do {
        if (!budget.spend())
            return false;
        m_nShape = randomInt(0, 4);
    } while (any ? enabled[m_nShape] != 1 : m_nShape != kTriangle);

    m_dUnitFactor = 0;
    m_bMixedUnits = false;
    if (o.mixUnits == 2 || (o.mixUnits == 1 && percentChance(40))) {
        randomUnitPair(m_strUnit, m_strSmallUnit, m_dUnitFactor);
        m_bMixedUnits = true;
    } else {
        m_strUnit = randomLengthUnit();
        m_strSmallUnit = m_strUnit;
        m_dUnitFactor = 1;
    }

    for (;;) {
        if (!budget.spend())
            return false;
        m_pFigure.reset();
        m_dHeight = m_dBase = m_dBase2 = m_dScale = m_dArea = m_dMissingValue = 0;
        clearDeferredChoices();
        const bool built =
            o.findMissing == 0 ? makeAreaFigure(budget) : makeMissingMeasureFigure(budget);
        // The figure's own test sees a side's or a mark's middle line against the box the text
        // is set in: a label beside a short altitude can still print on the pen of the
        // right-angle mark at its foot.
        if (built && m_pFigure && !m_pFigure->crosses(0, false) &&
            labelsClearOfInk(*m_pFigure, kInkClearance))
            break;
    }
    identityValues[0] = m_nShape;
    identityValues[1] = roundToInt(10 * m_dHeight);
    identityValues[2] = roundToInt(10 * m_dBase);
    identityValues[3] = roundToInt(10 * m_dBase2);
    identityValues[4] = roundToInt(10 * m_dArea);
    identityValues[5] = o.findMissing == 1 ? roundToInt(10 * m_dMissingValue) : 0;
    statement = MMathList(MMathObject(static_cast<const MShape&>(*m_pFigure)));
    m_pFigure.reset();
    answer = o.findMissing == 1 ? missingValueChoice(m_dMissingValue) : areaText(m_dArea);
    return true;
}

MQuestion* MSimpleAreasGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSimpleAreasOptions& o = *options;
    largest = largestNumber(o.numberSize);
    MAttemptBudget budget;
    statement.clear();
    answer.clear();
    if (!makeAreaProblem(budget))
        return nullptr;

    const bool missing = o.findMissing == 1;
    CString description(missing ? "Finding Missing Measure Given Area of " : "Finding Areas of ");
    const qint32 enabled[5] = {o.triangles, o.squares, o.rectangles, o.parallelograms,
                               o.trapezoids};
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if (enabled[i] != 1)
            continue;
        if (!first)
            description += ", ";
        description += kShapeNames[i];
        first = false;
    }
    setDescription(description);
    if (missing) {
        CString directions(
            "Find the missing measurement.  Round your answer to the nearest tenth.");
        if (o.mixUnits > 0)
            directions += "  Take care to use the correct units.";
        setTopicDirections(directions);
    } else {
        setTopicDirections("Find the area of each.");
    }
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues,
                           missing ? "Find the missing measurement: " : "Find the area: ");
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    if (!missing) {
        if (percentChance(80))
            offerChoice(*question, next, areaText(2 * m_dArea));
        if (percentChance(80))
            offerChoice(*question, next, areaText(roundToFraction(m_dArea / 2, 10)));
        dealDeferredChoices(next, question.get(), InOrder, 0);
        // A walk away from the area: each step starts where the last one left it.
        double walk = m_dArea;
        while (next <= 4) {
            if (!budget.spend())
                return nullptr;
            if (percentChance(50)) {
                double d = randomInt(8, 100) / 10.0;
                if (percentChance(50) && d < walk)
                    d = -d;
                walk += d;
                offerChoice(*question, next, areaText(walk));
            } else {
                offerChoice(*question, next,
                            areaText(percentChance(50) ? 2 * walk : roundToFraction(walk / 2, 10)));
            }
        }
    } else {
        dealDeferredChoices(next, question.get(), InOrder, 0);
        while (next <= 4) {
            if (!budget.spend())
                return nullptr;
            // Near values stay below 1000. A missing value in a small unit of a large figure has
            // none there within 40 %: reaching for them down from its range took the whole budget
            // (and then 999.9 at best), so it takes them below twice itself.
            const double upper = 0.6 * m_dMissingValue > 999.9 ? 2 * m_dMissingValue : 1000.0;
            const double near =
                randomValueNear(m_dMissingValue, 0.1, 0.4, 0.0, upper, false, 0.0, 4);
            if (!std::isnan(near))
                offerChoice(*question, next, missingValueChoice(near));
        }
    }
    clearDeferredChoices();
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
