// The builders of MSimpleAreasGenerator that write the area above the figure and ask for one
// missing dimension.
#include "MFigureColours.h"
#include "MSimpleAreasGenerator.h"

#include "AngleHelpers.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MParallelogram.h"
#include "MRectangle.h"
#include "MTrapezoid.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"

#include <cmath>

namespace {

// The builders draw angles in whole degrees, and std::sin takes radians.
constexpr double kDegrees = M_PI / 180;

// The label comes in by value and goes out recoloured, so it can be wrapped around questionLabel
// in a call. Colour 0 leaves the label's own colour alone.
MLabel coloured(MLabel label, int colour)
{
    if (colour != 0)
        label.setTextColor(colour);
    return label;
}

// Gives the foot of an altitude when from is the vertex it drops from. The altitude can be a side
// of the figure, whose stored direction is not tied to that vertex, so the ends are told apart by
// distance. On a tie the end point is returned.
MPoint farEnd(const MLineSegment& segment, const MPoint& from)
{
    const MPoint a = segment.startPoint(), b = segment.endPoint();
    return std::hypot(a.x - from.x, a.y - from.y) > std::hypot(b.x - from.x, b.y - from.y) ? a : b;
}

} // namespace

// The units start equal, the shape's builder fills in the figure, scale, area and missing value,
// and the area line is added last. Except for the triangle's, the builders return nothing and
// report failure through a null m_pFigure or a zero m_dScale, which the test after the switch
// turns into false. So false means either a spent budget or a figure to throw away.
bool MSimpleAreasGenerator::makeMissingMeasureFigure(MAttemptBudget& budget)
{
    m_strBaseUnit = m_strUnit;
    m_strBase2Unit = m_strUnit;
    m_strHeightUnit = m_strUnit;
    if (!drawBaseAndHeight(budget))
        return false;
    switch (m_nShape) {
    case 0:
        if (!missingTriangle(budget))
            return false;
        break;
    case 1:
    case 2:
        if (m_nShape == 2) {
            // A rectangle with equal dimensions would be a square, so both are drawn again. They
            // come out in whole tenths from a fifth of largest up to largest: with largest 12,
            // from 2.4 to 12.0.
            while (almostEqual(m_dHeight, m_dBase, 4)) {
                if (!budget.spend())
                    return false;
                m_dHeight = randomInt(2 * largest, 10 * largest) / 10.0;
                m_dBase = randomInt(2 * largest, 10 * largest) / 10.0;
            }
        } else {
            // A square is the rectangle builder's case of equal dimensions.
            m_dBase = m_dHeight;
        }
        missingRectangle();
        break;
    case 3:
        missingParallelogram();
        break;
    default:
        missingTrapezoid();
        break;
    }
    // A rounded area can leave nothing for the missing dimension (a short base against a wide
    // one); such a figure is drawn again rather than asking for a length of zero or less.
    if (!m_pFigure || m_dScale <= 0 || m_dArea <= 0 || m_dMissingValue <= 0)
        return false;
    finishMissingMeasure();
    return true;
}

// Runs after the builder because by then the figure has been turned and fitted, and the area line
// has to sit level above its final outline.
void MSimpleAreasGenerator::finishMissingMeasure()
{
    // An answer off by one unit factor is offered as a wrong choice. Values that round to 0.2 or
    // less are left out.
    if (m_bMixedUnits) {
        const double v = roundToFraction(m_dMissingValue / m_dUnitFactor, 10);
        if (v > 0.2)
            addDeferredChoice(missingValueChoice(v));
    }
    MMathList content;
    content.append(MMathList(MMathObject("Area = ")));
    content.append(MMathList(MMathObject(MExpression(MNumber(shownTenth(m_dArea))))));
    CString unit;
    unit.format(" %s\xC2\xB2", m_strUnit.text());
    content.append(MMathList(MMathObject(unit)));
    // The text sits in a nameless shape so that it can be placed as one element. It is placed
    // while still separate from the figure, then release() hands its ownership to the figure.
    auto holder = std::make_unique<MShape>("");
    holder->addLabelAtPoint(MLabel(content, MPoint(0, 0), MLabel::Centred, CString()), MPoint(0, 0),
                            MVector(1, 0), 0.0, MLabel::ModeAlong, CString());
    placeAbove(*m_pFigure, *holder, 100);
    m_pFigure->addElement(holder.release());
}

// Here the figure comes first and the dimensions are read from it, replacing the base and height
// drawn by the caller. The triangle is drawn a thousand times as large as its dimensions. Side 3,
// between vertices 3 and 1, is the base, and the height falls from vertex 2.
bool MSimpleAreasGenerator::missingTriangle(MAttemptBudget& budget)
{
    std::unique_ptr<MTriangle> triangle;
    while (!triangle) {
        if (!budget.spend())
            return false;
        std::unique_ptr<MPolygon> drawn(
            randomTriangle(200 * largest, 1000 * largest, 100, CString(), 30.0));
        if (!drawn || drawn->sideCount() != 3)
            continue;
        auto candidate = std::make_unique<MTriangle>(*drawn);
        // Angles 1 and 3 stand at the ends of the base. Just off a right angle, either would put
        // the altitude almost on top of a side.
        if (!isNearlyRight(candidate->angle(1)) && !isNearlyRight(candidate->angle(3)))
            triangle = std::move(candidate);
    }
    // Both are measured before fitFigure resizes the triangle, while 1000 drawn units still make
    // one unit: a side of 7340 gives a base of 7.3.
    m_dBase = roundToFraction(triangle->side(3)->length() / 1000, 10);
    m_dHeight = roundToFraction(triangle->side(3)->distanceTo(triangle->vertex(2)) / 1000, 10);
    triangle->alignRandomSide(30);
    MTriangle* t = triangle.get();
    m_pFigure = std::move(triangle);
    // Drawn units for one unit of the question. If the fit returns 0.25, the scale is 250, and a
    // side of 7340, now 1835 long, reads 1835 / 250 = 7.34.
    m_dScale = 1000 * fitFigure();
    // The page shows this rounded area, so the answer is worked back from it and not from the
    // drawn dimension. Base 0.7 and height 1.2 give 0.42, shown as 0.4, and the height asked for
    // becomes 0.8 / 0.7, or 1.1.
    m_dArea = roundToFraction(m_dBase * m_dHeight * 0.5, 10);
    if (m_dScale <= 0 || m_dArea <= 0)
        return false;
    // Has to follow the area, which needs both dimensions in the question's unit.
    mixUnits();
    auto* altitude = dynamic_cast<MLineSegment*>(t->addAltitudeFromVertex2(1));
    if (!altitude)
        return false;
    // With a right angle at the base, the altitude returned is the side itself. Its label is then
    // black like a side's, and red otherwise.
    const bool onSide = altitude == t->side(1) || altitude == t->side(2);
    const int colour = onSide ? MFigureColours::Black : MFigureColours::Red;
    // The label on the altitude goes to the roomier side of it.
    bool side = t->angle(1) <= 90;
    // The altitude splits the angle at vertex 2, and the label goes into the wider part.
    if (t->angle(1) < 90 && t->angle(2) < 90) {
        const MPoint foot = farEnd(*altitude, t->vertex(2));
        side = angleAtVertex(t->vertex(3), t->vertex(2), foot) >
               angleAtVertex(t->vertex(1), t->vertex(2), foot);
    }
    if (percentChance(50)) {
        // The base may be in the small unit here, and keepMissing makes up for it. With an area of
        // 5 square metres and a base of 250 cm, 2 * 5 / 250 is 0.04, and one conversion by 100
        // gives 4 m.
        m_dHeight = keepMissing(2 * m_dArea / m_dBase, m_strHeightUnit, m_strBaseUnit);
        labelSideValue(3, m_dBase, m_strBaseUnit);
        altitude->addLabel(coloured(questionLabel(m_strHeightUnit), colour), side, 0.65, 0.0,
                           MLabel::ModeAlong, CString(), false);
    } else {
        const double asWritten = 2 * m_dArea / m_dHeight;
        // The value with no conversion at all is a wrong choice too. The missing unit is set ahead
        // of keepMissing because missingValueChoice is passed only the number.
        if (m_bMixedUnits) {
            m_strMissingUnit = m_strBaseUnit;
            addDeferredChoice(missingValueChoice(roundToFraction(asWritten, 10)));
        }
        m_dBase = keepMissing(asWritten, m_strBaseUnit, m_strHeightUnit);
        m_pFigure->labelSide(3, questionLabel(m_strBaseUnit), 0.0, MLabel::ModeAlong, false);
        altitude->addLabel(numberLabel(m_dHeight, m_strHeightUnit, colour), side, 0.65, 0.0,
                           MLabel::ModeAlong, CString(), false);
    }
    if (options->extraInfo) {
        // With an obtuse angle at the base the altitude falls outside the triangle, and the
        // slanted side away from it is measured. Otherwise either side may be.
        int measured = t->angle(3) > 90 || (t->angle(1) < 90 && percentChance(50)) ? 1 : 2;
        // A side that is the altitude already carries the height, or the question for it.
        if (t->side(measured) == altitude)
            measured = 3 - measured;
        labelSideValue(measured, t->side(measured)->length() / m_dScale, m_strUnit);
    }
    return true;
}

// Sides 1 and 3 have the height as their length, sides 2 and 4 the base. The rectangle is built in
// the question's own unit, so the fit is the whole scale, without the triangle's 1000.
void MSimpleAreasGenerator::missingRectangle()
{
    m_dArea = roundToFraction(m_dBase * m_dHeight, 10);
    auto rectangle = std::make_unique<MRectangle>(m_dHeight, m_dBase, CString());
    MRectangle* r = rectangle.get();
    m_pFigure = std::move(rectangle);
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    r->alignRandomSide(30);
    mixUnits();
    r->addRightAngleBrackets(1.0, MFigureColours::Red);
    if (percentChance(50)) {
        m_dHeight = keepMissing(m_dArea / m_dBase, m_strHeightUnit, m_strBaseUnit);
        labelSideValue(4, m_dBase, m_strBaseUnit);
        r->labelSide(3, questionLabel(m_strHeightUnit), 0.0, MLabel::ModeAlong, false);
        // The extra information is only the given dimension repeated on the opposite side.
        if (options->extraInfo)
            labelSideValue(2, m_dBase, m_strBaseUnit);
    } else {
        m_dBase = keepMissing(m_dArea / m_dHeight, m_strBaseUnit, m_strHeightUnit);
        r->labelSide(4, questionLabel(m_strBaseUnit), 0.0, MLabel::ModeAlong, false);
        labelSideValue(3, m_dHeight, m_strHeightUnit);
        if (options->extraInfo)
            labelSideValue(1, m_dHeight, m_strHeightUnit);
    }
}

void MSimpleAreasGenerator::missingParallelogram()
{
    // The base is made the longer of the two, whichever way they were drawn.
    if (m_dBase < m_dHeight)
        std::swap(m_dBase, m_dHeight);
    int angle = randomInt(23, 63);
    // The slanted side that gives the wanted height: height 3 at 30 degrees needs a side of 6. The
    // sine of 180 - angle is the same, so leaning the figure the other way keeps the height.
    const double slant = m_dHeight / std::sin(angle * kDegrees);
    if (percentChance(50))
        angle = 180 - angle;
    m_dArea = roundToFraction(m_dBase * m_dHeight, 10);
    auto parallelogram = std::make_unique<MParallelogram>(m_dBase, angle, slant, CString());
    MParallelogram* p = parallelogram.get();
    m_pFigure = std::move(parallelogram);
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    mixUnits();
    auto* altitude = dynamic_cast<MLineSegment*>(p->addAltitude(2, 1));
    if (!altitude) {
        // A zero scale tells makeMissingMeasureFigure to drop the figure.
        m_dScale = 0;
        return;
    }
    const bool side = p->angle(1) < 90;
    if (percentChance(50)) {
        m_dHeight = keepMissing(m_dArea / m_dBase, m_strHeightUnit, m_strBaseUnit);
        labelSideValue(4, m_dBase, m_strBaseUnit);
        altitude->addLabel(coloured(questionLabel(m_strHeightUnit), MFigureColours::Red), side, 0.5,
                           0.0, MLabel::ModeAlong, CString(), false);
    } else {
        m_dBase = keepMissing(m_dArea / m_dHeight, m_strBaseUnit, m_strHeightUnit);
        p->labelSide(4, questionLabel(m_strBaseUnit), 0.0, MLabel::ModeAlong, false);
        altitude->addLabel(numberLabel(m_dHeight, m_strHeightUnit, MFigureColours::Red), side, 0.5,
                           0.0, MLabel::ModeAlong, CString(), false);
    }
    if (options->extraInfo) {
        // The extra length goes on the slanted side farther from the altitude, clear of its label.
        // Both slanted sides are equally long, so side 1 is measured for either.
        const MPoint middle = altitude->midpoint();
        const MPoint m1 = p->side(1)->midpoint(), m3 = p->side(3)->midpoint();
        const int measured = std::hypot(m1.x - middle.x, m1.y - middle.y) >
                                     std::hypot(m3.x - middle.x, m3.y - middle.y)
                                 ? 1
                                 : 3;
        labelSideValue(measured, p->side(1)->length() / m_dScale, m_strUnit);
    }
}

// Side 4 is m_dBase and side 2 is m_dBase2. The area is taken before mixUnits, and the half turn
// comes before the altitude and the labels are added. Side numbers stay with the figure when it
// turns.
void MSimpleAreasGenerator::missingTrapezoid()
{
    buildTrapezoid();
    if (!m_pFigure)
        return;
    MPolygon* t = m_pFigure.get();
    m_dScale = fitFigure();
    if (m_dScale <= 0)
        return;
    m_dArea = roundToFraction((m_dBase + m_dBase2) * m_dHeight * 0.5, 10);
    mixUnits();
    if (percentChance(30))
        t->rotate(MPoint(0, 0), 180);
    MLineSegment* altitude = trapezoidAltitude();
    if (!altitude) {
        m_dScale = 0;
        return;
    }
    const bool onSide = altitude == t->side(1) || altitude == t->side(3);
    const int colour = onSide ? MFigureColours::Black : MFigureColours::Red;
    // The given dimensions go back to the question's unit; only the missing one is converted.
    switch (randomInt(1, 3)) {
    // Labels are written first, while the values still match their units. Only then are the given
    // dimensions converted, since the bases can't be added in two units. keepMissing gets
    // m_strUnit as the other unit, so nothing is converted twice.
    case 1:
        labelSideValue(2, m_dBase2, m_strBase2Unit);
        labelSideValue(4, m_dBase, m_strBaseUnit);
        altitude->addLabel(coloured(questionLabel(m_strHeightUnit), colour), true, 0.5, 0.0,
                           MLabel::ModeAlong, CString(), false);
        m_dBase = inQuestionUnit(m_dBase, m_strBaseUnit);
        m_dBase2 = inQuestionUnit(m_dBase2, m_strBase2Unit);
        m_dHeight = keepMissing(2 * m_dArea / (m_dBase + m_dBase2), m_strHeightUnit, m_strUnit);
        break;
    case 2:
        labelSideValue(2, m_dBase2, m_strBase2Unit);
        altitude->addLabel(numberLabel(m_dHeight, m_strHeightUnit, colour), true, 0.5, 0.0,
                           MLabel::ModeAlong, CString(), false);
        t->labelSide(4, questionLabel(m_strBaseUnit), 0.0, MLabel::ModeAlong, false);
        m_dBase2 = inQuestionUnit(m_dBase2, m_strBase2Unit);
        m_dHeight = inQuestionUnit(m_dHeight, m_strHeightUnit);
        // The area formula solved for one base: area 12, height 3 and other base 2.5 give 24 / 3 -
        // 2.5 = 5.5.
        m_dBase = keepMissing(2 * m_dArea / m_dHeight - m_dBase2, m_strBaseUnit, m_strUnit);
        break;
    default:
        labelSideValue(4, m_dBase, m_strBaseUnit);
        altitude->addLabel(numberLabel(m_dHeight, m_strHeightUnit, colour), true, 0.5, 0.0,
                           MLabel::ModeAlong, CString(), false);
        t->labelSide(2, questionLabel(m_strBase2Unit), 0.0, MLabel::ModeAlong, false);
        m_dBase = inQuestionUnit(m_dBase, m_strBaseUnit);
        m_dHeight = inQuestionUnit(m_dHeight, m_strHeightUnit);
        m_dBase2 = keepMissing(2 * m_dArea / m_dHeight - m_dBase, m_strBase2Unit, m_strUnit);
        break;
    }
    if (!onSide)
        altitude->setColor(MFigureColours::Red, nullptr, true);
    if (options->extraInfo) {
        // Picks the leg to measure. A right angle at vertex 1 makes side 1 the altitude, and one
        // at vertex 4 makes side 3 the altitude, so the other leg is taken. With neither, it is an
        // even draw.
        int measured = 1;
        if (!isRightAngle(t->angle(4)) && (isRightAngle(t->angle(1)) || !percentChance(50)))
            measured = 3;
        labelSideValue(measured, t->side(measured)->length() / m_dScale, m_strUnit);
    }
}
