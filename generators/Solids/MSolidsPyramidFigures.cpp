// The pyramid builders of MSolidsGenerator: triangular, square, rectangular, pentagonal and
// hexagonal pyramids, and the leader and measure-line pieces the round solids share with them.
//
// Each builder repeats its whole draw until the drawing passes its own tests (apex not crowding a
// base edge, not over the base, a base large enough to carry its labels); every repeat spends from
// the question's budget, and a spent budget leaves the last drawing for makeSolidFigure to refuse.
// A dimension shown to tenths is rounded before any measure is computed from it.
#include "MFigureColours.h"
#include "MSolidsGenerator.h"

#include "MBezierFigure.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MPyramid.h"
#include "MRectangularPyramid.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "SolidDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kArrowSize = 0.7;
constexpr double kBracketScale = 0.7;
constexpr double kRegularBracketScale = 0.6;
// A lateral edge at this angle or less to a base side crowds the base edge's label.
constexpr double kNarrowFaceDegrees = 12;
// The drawn base must carry its labels: square drawing units after sizing.
constexpr double kTriangleBaseArea = 200000;
constexpr double kRectangleBaseArea = 196000;
constexpr double kTriangleViewAngle = 60;
constexpr double kRectangleBaseTurn = -30;
constexpr double kCos30 = 0.8660254037844386;

double tenths(double x)
{
    return roundToFraction(x, 10);
}

// from moved by d further away from to, along the line through both.
MPoint pushedOut(const MPoint& from, const MPoint& to, double d)
{
    return from + MVector(to, from).normalized() * d;
}

} // namespace

// ---- Pieces shared with the round solids ----

MLineSegment* MSolidsGenerator::addLeader(MShape& owner, const MPoint& from, const MPoint& to,
                                          bool arrowAtEnd, double shorten, const MLabel& text,
                                          double labelDistance, const CString& name)
{
    auto* leader = new MLineSegment(from, to, name);
    if (arrowAtEnd) {
        leader->extendEnd(-shorten);
        leader->addEndArrow(kArrowSize, false);
        leader->addStartLabel(text, labelDistance, MLabel::ModeAlong, CString());
    } else {
        leader->extendStart(-shorten);
        leader->addStartArrow(kArrowSize, false);
        leader->addEndLabel(text, labelDistance, MLabel::ModeAlong, CString());
    }
    owner.addElement(leader);
    return leader;
}

MLineSegment* MSolidsGenerator::addMarkedSegment(MShape& owner, const MPoint& from,
                                                 const MPoint& to, const CString& name)
{
    auto* segment = new MLineSegment(from, to, name);
    applyMeasureStyle(segment);
    owner.addElement(segment);
    return segment;
}

MLineSegment* MSolidsGenerator::addSquaredSegment(MShape& owner, const MPoint& from,
                                                  const MPoint& to, const MPoint& arm,
                                                  double bracketScale, const CString& name)
{
    MLineSegment* segment = addMarkedSegment(owner, from, to, name);
    segment->addRightAngleBracket(from, to, arm, bracketScale, MFigureColours::Red, CString());
    return segment;
}

// The mirror is the vertical segment (0, 100) .. (0, -100): the figure turns left for right.
void MSolidsGenerator::reflectFigureByChance()
{
    if (percentChance(50))
        figure->reflect(MSimpleLineSegment(MPoint(0, 100), MPoint(0, -100)));
}

// ---- makeTriangularPyramid ----

void MSolidsGenerator::makeTriangularPyramid()
{
    std::unique_ptr<MPolygon> base;
    do {
        delete figure;
        figure = nullptr;
        base.reset();
        if (questionComplexity() == 0)
            base.reset(namingTriangularPyramid());
        else if (questionComplexity() == 1)
            base.reset(rightTriangularPyramid());
        else
            base.reset(equilateralTriangularPyramid());
        if (!figure)
            continue;
        const auto* pyramid = static_cast<const MPyramid*>(figure);
        const MPolygon* drawnBase = pyramid->drawnBase();
        const bool tooSmall =
            questionComplexity() != 0 && (!drawnBase || drawnBase->area() < kTriangleBaseArea);
        if (!pyramid->hasNarrowFaceAngle(kNarrowFaceDegrees) && !tooSmall)
            break;
    } while (spendAttempt());
    if (!figure)
        figure = new MPyramid(base.get(), 1, kTriangleViewAngle, "Triangular Pyramid");
}

// Whole sides 5 to 10, no angle under 15 degrees, turned any way; no labels.
MPolygon* MSolidsGenerator::namingTriangularPyramid()
{
    std::unique_ptr<MPolygon> base(randomTriangle(50, 100, 10, CString(), 15));
    // The maker gives up only for ranges that admit no triangle; these admit many.
    if (!base)
        return nullptr;
    base->scale(0.1);
    base->moveCentroidToOrigin();
    base->rotate(MPoint(0, 0), randomInt(0, 360));
    sideA = base->side(1)->length();
    sideB = base->side(2)->length();
    sideC = base->side(3)->length();
    height = randomInt(5, 15);
    figure = new MPyramid(base.get(), height, kTriangleViewAngle, "Triangular Pyramid");
    fitFigure(0.7);
    return base.release();
}

// Legs sideA < sideB and hypotenuse sideC, a multiple k of a Pythagorean triple; the right angle
// at vertex 2, the altitude from the apex to the base's centroid.
MPolygon* MSolidsGenerator::rightTriangularPyramid()
{
    baseKind = 1;
    const int k = randomInt(1, maxNumber / 5);
    int a = 3, b = 4, c = 5;
    randomPythagoreanTriple(&a, &b, &c, maxNumber / k);
    sideA = a * k;
    sideB = b * k;
    sideC = c * k;
    std::unique_ptr<MPolygon> base(new MTriangle(sideC, sideA, sideB, 1, CString()));
    base->moveCentroidToOrigin();
    base->rotate(MPoint(0, 0), randomInt(0, 20));
    height = randomInt(std::max(4, roundToInt(sideC / 2)), maxNumber);
    auto* pyramid =
        new MPyramid(base.get(), height, kTriangleViewAngle, "Right Triangular Pyramid");
    figure = pyramid;
    fitFigure(0.9);

    MPolygon* drawn = pyramid->drawnBase();
    const MPoint apex = pyramid->apex();
    const MPoint centre = drawn->centroid();
    drawn->addRightAngleMark(2, kBracketScale, MFigureColours::Red);
    MLineSegment* altitude = addMarkedSegment(*drawn, apex, centre, CString());
    figure->addRightAngleBracket(apex, centre, centre + MVector(100, 0), kBracketScale,
                                 MFigureColours::Red, CString());

    drawn->labelSide(3, measureLabel(sideC), 0, MLabel::ModeAlong, false);
    const MPoint onSide1 = drawn->side(1)->pointAt(0.6);
    addLeader(*figure, onSide1 + MVector(-600, 200), onSide1, true, 40, measureLabel(sideA), 20,
              "Arrow");
    // The leaders from lateral edge 3 start 200 units beyond the edge, clear of it.
    MLineSegment* edge3 = pyramid->lateralEdge(3);
    const MPoint onSide2 = drawn->side(2)->pointAt(0.6);
    addLeader(*figure, pushedOut(edge3->pointAt(0.2), onSide2, 200), onSide2, true, 40,
              measureLabel(sideB), 20, "Arrow");
    const MPoint onAltitude = altitude->pointAt(0.4);
    addLeader(*figure, pushedOut(edge3->pointAt(0.8), onAltitude, 200), onAltitude, true, 40,
              measureLabel(height), 20, "Arrow");

    baseArea = sideA * sideB / 2;
    volume = baseArea * height / 3;
    reflectFigureByChance();
    return base.release();
}

// Edge e on all three sides, the base altitude and the slant height to side 2 marked and given to
// tenths.
MPolygon* MSolidsGenerator::equilateralTriangularPyramid()
{
    baseKind = 3;
    const int e = randomInt(1, maxNumber);
    sideA = sideB = sideC = e;
    std::unique_ptr<MPolygon> base(new MTriangle(e, e, e, 3, "Equilateral Triangle"));
    base->moveCentroidToOrigin();
    base->rotate(MPoint(0, 0), 3 * randomInt(1, 6) - 60);
    height = randomInt(roundToInt(e / 2.0), maxNumber);
    auto* pyramid = new MPyramid(base.get(), height, kTriangleViewAngle, "Triangular Pyramid");
    figure = pyramid;
    fitFigure();

    MPolygon* drawn = pyramid->drawnBase();
    const MPoint apex = pyramid->apex();
    const MPoint v1 = drawn->vertex(1);
    const MPoint v2 = drawn->vertex(2);
    const MPoint middle2 = drawn->side(2)->midpoint();
    MLineSegment* baseAltitudeLine =
        addSquaredSegment(*drawn, v1, middle2, v2, kBracketScale, "Base Altitude");
    MLineSegment* slantLine =
        addSquaredSegment(*drawn, apex, middle2, v2, kBracketScale, "Slant Height");

    drawn->labelSide(2, measureLabel(e), 0, MLabel::ModeAlong, false);
    drawn->labelSide(3, measureLabel(e), 0, MLabel::ModeAlong, false);
    const MPoint onSide1 = drawn->side(1)->pointAt(0.45);
    addLeader(*figure, onSide1 + MVector(-600, 600), onSide1, true, 30, measureLabel(e), 0,
              "Arrow");
    baseAltitude = tenths(e * kCos30);
    const MPoint onAltitude = baseAltitudeLine->pointAt(0.4);
    addLeader(*figure, onAltitude + MVector(-600, -350), onAltitude, true, 30,
              measureLabel(baseAltitude), 50, "Arrow 2");
    slantHeight = tenths(std::sqrt(double(e) * e / 12 + height * height));
    const MPoint onSlant = slantLine->pointAt(0.5);
    addLeader(*figure, onSlant + MVector(700, 400), onSlant, true, 40, measureLabel(slantHeight),
              50, "Arrow 2");

    baseArea = e * baseAltitude / 2;
    lateralArea = 3 * e * slantHeight / 2;
    surfaceArea = baseArea + lateralArea;
    reflectFigureByChance();
    return base.release();
}

// ---- makeRectangularPyramid ----

// sideA (= sideC) is the shorter base side, on base sides 1 and 3; sideB on sides 2 and 4.
// slantHeight falls on side 3, slantHeight2 on side 4.
void MSolidsGenerator::makeRectangularPyramid(bool square)
{
    do {
        delete figure;
        figure = nullptr;
        if (!drawRectangularPyramid(square))
            break;
        const auto* pyramid = static_cast<const MPyramid*>(figure);
        const MPolygon* drawnBase = pyramid->drawnBase();
        const bool equalSlants =
            !square && questionComplexity() >= 2 && almostEqual(slantHeight, slantHeight2, 4);
        if (!pyramid->hasNarrowFaceAngle(kNarrowFaceDegrees) && drawnBase &&
            drawnBase->area() >= kRectangleBaseArea && !pyramid->isApexOverBase() && !equalSlants)
            break;
    } while (spendAttempt());
    if (!figure)
        figure = new MRectangularPyramid(1, 1, 1, kRectangleBaseTurn, 60, "Rectangular Pyramid");
}

bool MSolidsGenerator::drawRectangularPyramid(bool square)
{
    const int w = randomInt(1, maxNumber);
    sideA = sideC = sideB = w;
    if (!square) {
        int d = randomInt(1, maxNumber);
        // A ratio of 3 or more draws a sliver of a face; with maxNumber at least 5 some d fits
        // every w.
        while (d == w || std::max(d, w) >= 3 * std::min(d, w)) {
            if (!spendAttempt())
                return false;
            d = randomInt(1, maxNumber);
        }
        sideA = sideC = std::min(d, w);
        sideB = std::max(d, w);
    }
    height = randomInt(std::max(1, roundToInt(std::max(sideA, sideB) / 5)), maxNumber);
    auto* pyramid = new MRectangularPyramid(sideA, sideB, height, kRectangleBaseTurn,
                                            randomInt(55, 75), "Rectangular Pyramid");
    figure = pyramid;
    fitFigure(0.8);

    MPolygon* drawn = pyramid->drawnBase();
    if (questionComplexity() == 0) {
        figure->markBaseRightAngles(0.75, MFigureColours::Red);
        figure->markBaseSideTicks(1, square ? 1 : 2, 1.0, MFigureColours::Red);
        reflectFigureByChance();
        return true;
    }
    figure->markBaseRightAngles(0.65, MFigureColours::Red);
    drawn->labelSide(3, wholeMeasureLabel(sideA), 0, MLabel::ModeAlong, false);
    drawn->labelSide(4, wholeMeasureLabel(sideB), 0, MLabel::ModeAlong, false);
    const MPoint apex = pyramid->apex();
    baseArea = sideA * sideB;
    if (questionComplexity() == 1) {
        const MPoint centre = drawn->centroid();
        MLineSegment* heightLine = addSquaredSegment(
            *figure, apex, centre, drawn->side(3)->midpoint(), kBracketScale, "Height");
        const MPoint at = heightLine->pointAt(0.45);
        addLeader(*figure, at + MVector(-500, 350), at, true, 30, measureLabel(height), 0, "Arrow");
        volume = baseArea * height / 3;
    } else {
        const MPoint v4 = drawn->vertex(4);
        const MPoint middle3 = drawn->side(3)->midpoint();
        MLineSegment* slantLine =
            addSquaredSegment(*figure, apex, middle3, v4, kBracketScale, "Slant Height");
        slantHeight = tenths(std::sqrt(height * height + sideB * sideB / 4));
        const MPoint at = slantLine->pointAt(0.4);
        addLeader(*figure, at + MVector(400, 200), at, true, 30, measureLabel(slantHeight), 0,
                  "Arrow");
        slantHeight2 = tenths(std::sqrt(height * height + sideA * sideA / 4));
        if (!almostEqual(sideA, sideB, 4)) {
            const MPoint middle4 = drawn->side(4)->midpoint();
            MLineSegment* slantLine2 =
                addSquaredSegment(*figure, apex, middle4, v4, kBracketScale, "Slant Height 2");
            addLeader(*figure, slantLine2->pointAt(0.4) + MVector(-400, 200),
                      slantLine2->pointAt(0.45), true, 30, measureLabel(slantHeight2), 0, "Arrow");
        }
        lateralArea = slantHeight2 * sideB + slantHeight * sideA;
        surfaceArea = lateralArea + baseArea;
    }
    reflectFigureByChance();
    return true;
}

// ---- makePolygonPyramid ----

// A regular base of n sides s with the apothem a to side 1; the drawing is ten times the
// measures. Outside naming questions the apothem and the slant height (or the height) are given
// to tenths, and the measures come from those rounded values.
void MSolidsGenerator::makePolygonPyramid(int sides)
{
    const int n = std::clamp(sides, 5, 6);
    std::unique_ptr<MPolygon> base;
    do {
        delete figure;
        figure = nullptr;
        clearDeferredChoices();
        base.reset(drawPolygonPyramid(n));
        const auto* pyramid = static_cast<const MPyramid*>(figure);
        const bool fits =
            !pyramid->hasNarrowFaceAngle(kNarrowFaceDegrees) && !pyramid->isApexOverBase();
        // Most drawings are refused, and marking one costs most of an attempt. The marks draw
        // no random numbers and leave the base's sides and the apex where they are, so only the
        // drawing that is kept is marked: the one that fits, or the last when attempts run out.
        if (fits || !attemptsLeft())
            markPolygonPyramid(n);
        if (fits)
            break;
    } while (spendAttempt());
}

MPolygon* MSolidsGenerator::drawPolygonPyramid(int n)
{
    const int s = randomInt(maxNumber / 2, maxNumber, true);
    sideA = s;
    std::unique_ptr<MPolygon> base(new MPolygon(n, 10.0 * s, "Polygon Pyramid"));
    base->moveCentroidToOrigin();
    base->rotate(MPoint(0, 0), randomInt(8, 14));
    if (questionComplexity() == 0)
        base->rotate(MPoint(0, 0), randomInt(0, roundToInt(180.0 / n)));
    height = randomInt(maxNumber / 2, maxNumber, true);
    auto* pyramid = new MPyramid(base.get(), 10.0 * height, randomInt(40, 70), CString());
    figure = pyramid;
    if (questionComplexity() == 0) {
        fitFigure(0.6);
        return base.release();
    }
    fitFigure(0.9);

    const double a = std::tan((90.0 - 180.0 / n) * M_PI / 180) * s / 2;
    slantHeight = tenths(std::sqrt(height * height + a * a));
    baseAltitude = tenths(a);
    baseArea = n * s * baseAltitude / 2;
    volume = baseArea * height / 3;
    lateralArea = n * s * slantHeight / 2;
    surfaceArea = lateralArea + baseArea;
    return base.release();
}

// The angle arcs, ticks, apothem, height or slant height with their labels, and the wrong choice
// of a base area counted once per side, on the pyramid drawPolygonPyramid left in figure.
void MSolidsGenerator::markPolygonPyramid(int n)
{
    if (questionComplexity() == 0)
        return;
    auto* pyramid = static_cast<MPyramid*>(figure);
    const int s = sideA;
    MPolygon* drawn = pyramid->drawnBase();
    for (int i = 1; i <= n; ++i) {
        drawn->addAngleArc(i, 1, 0.6, MFigureColours::Red);
        if (i != 1)
            drawn->side(i)->addTicks(1, 0.5, 0.7, MFigureColours::Red, MVector(0, 0));
    }
    const MPoint centre = drawn->centroid();
    const MPoint middle1 = drawn->side(1)->midpoint();
    MLineSegment* apothem = addSquaredSegment(*drawn, centre, middle1, drawn->vertex(1),
                                              kRegularBracketScale, CString());
    if (questionComplexity() >= 2)
        drawn->addElement(newCentreDot(centre, 0.8));

    // The apothem's label hangs off a curved leader that leaves the apothem near the centre and
    // bends out past side n.
    MLineSegment* sideN = drawn->side(n);
    auto* curve = new MBezierFigure(CString());
    curve->addCurve(apothem->pointAt(0.2) + apothem->direction().rotated(90) * 20,
                    sideN->pointAt(0.5), sideN->pointAt(0.6),
                    sideN->pointAt(0.6) + MVector(-200, -200));
    curve->addStartArrow(kArrowSize);
    curve->addEndLabel(measureLabel(baseAltitude), 30, MLabel::ModeAlong, CString());
    figure->addElement(curve);

    drawn->side(n - 1)->addLabel(measureLabel(s), true, 0.5, 30, MLabel::ModeAlong, CString(),
                                 false);

    const MPoint apex = pyramid->apex();
    if (questionComplexity() == 1) {
        MLineSegment* heightLine =
            addSquaredSegment(*drawn, apex, centre, middle1, kRegularBracketScale, CString());
        const MPoint at = heightLine->pointAt(0.65);
        addLeader(*drawn, at, at + MVector(900, 300), false, 40, measureLabel(height), 20,
                  CString());
    } else {
        MLineSegment* slantLine = addSquaredSegment(*drawn, apex, middle1, drawn->vertex(1),
                                                    kRegularBracketScale, CString());
        addLeader(*drawn, slantLine->pointAt(0.65), slantLine->pointAt(0.75) + MVector(-400, 200),
                  false, 40, measureLabel(slantHeight), 20, CString());
    }

    // The wrong choice of a base area counted once per side.
    CString text;
    switch (questionComplexity()) {
    case 1:
        text.format("%g %s\u00B3", roundToOption(volume / n), unit.text());
        break;
    case 3:
        text.format("%g %s\u00B2", roundToOption(baseArea / n + lateralArea), unit.text());
        break;
    case 4:
        text.format("%g %s\u00B2; %g %s\u00B2", roundToOption(lateralArea), unit.text(),
                    roundToOption(baseArea / n + lateralArea), unit.text());
        break;
    default:
        break;
    }
    if (!text.isEmpty())
        addTextChoice(text);
}
