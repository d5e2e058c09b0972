// The prism builders of MSolidsGenerator: triangular, square, rectangular, trapezoidal,
// pentagonal and hexagonal prisms.
#include "MFigureColours.h"
#include "MSolidsGenerator.h"

#include "MFancyText.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPrism.h"
#include "MRectangularPrism.h"
#include "MTrapezoid.h"
#include "MTriangle.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "SolidDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// MPrism::labelBaseSide: the base side, or the top's when the base side is hidden.
constexpr int kBaseOrTop = 2005;
// A base side this close (degrees) to the lateral edges' direction draws badly.
constexpr double kAwkwardTolerance = 8;
// These are the smallest drawn base areas, in square drawing units, that the box and triangle
// builders accept. They are compared after the figure has been fitted, so changing a fitFigure
// factor also changes how many drawings pass.
constexpr double kSmallestBoxBase = 196000;
constexpr double kSmallestTriangleBase = 200000;
// A base that also carries a drawn altitude, its bracket and its label needs more room than one
// with side labels alone.
constexpr double kSmallestAltitudeBase = 320000;
// The base altitude of a general triangle: placed at its middle when longer than this.
constexpr double kLongAltitude = 450;
constexpr double kPi = 3.14159265358979323846;

// The absolute value makes the result independent of the order in which the base's vertices run. A
// missing base counts as 0, which is below the limits above, so such a drawing is refused.
double drawnBaseArea(const MPrism& prism)
{
    const MPolygon* base = prism.drawnBase();
    return base ? std::fabs(base->area()) : 0;
}

void labelSide(MPolygon* polygon, int side, const MLabel& label)
{
    // A missing face or side is skipped, so callers can pass a drawn face without checking it
    // first.
    if (polygon && polygon->side(side))
        polygon->labelSide(side, label, 0, MLabel::ModeAlong, false);
}

// A straight leader from the point to point + offset, shortened by 30 at the point where its
// arrowhead sits, with the label beyond its far end; added to the figure.
void addStraightLeader(MShape& figure, const MPoint& point, const MVector& offset,
                       const MLabel& label)
{
    auto* leader = new MLineSegment(point, point + offset, CString());
    leader->extendStart(-30);
    leader->addStartArrow(0.7, false);
    leader->addEndLabel(label, 20, MLabel::ModeAlong, CString());
    figure.addElement(leader);
}

} // namespace

// ---- Square and rectangular prisms ----

void MSolidsGenerator::makeRectangularPrism(bool square)
{
    const int n = maxNumber;
    const int kind = questionComplexity();
    MRectangularPrism* prism = nullptr;
    // Each pass discards the previous drawing and starts again with new numbers. When the attempts
    // run out, the last drawing stays in figure even though it failed the tests.
    do {
        delete figure;
        figure = nullptr;
        sideA = randomInt(1, n);
        sideC = sideA;
        sideB = sideA;
        // The first draw of sideB also spends an attempt, because sideB starts equal to sideA. The
        // test of square comes first, so a square prism spends nothing here. If the budget ends in
        // this loop, the two sides may still be equal.
        while (!square && sideB == sideA && spendAttempt())
            sideB = randomInt(1, n);
        height = randomInt(2, n);
        // A lateral-area question always shows the box standing.
        const bool upright =
            kind == MSolidsValues::LateralArea || kind == MSolidsValues::LateralAndSurfaceArea;
        prism = new MRectangularPrism(sideA, sideB, height, randomInt(0, 360), 0, 0,
                                      CString("Rectangular Prism"), upright);
        // fitFigure takes no figure argument, so the new prism has to be stored in figure before
        // the call.
        figure = prism;
        fitFigure(0.7);
        prism->markBaseRightAngles(0.75, MFigureColours::Red);
        if (kind == MSolidsValues::Name) {
            prism->markBaseSideTicks(1, square ? 1 : 2, 1.0, MFigureColours::Red);
        } else {
            // Opposite sides are equal: sides 1 and 3 carry sideA, sides 2 and 4 carry sideB.
            for (int side = 1; side <= 4; ++side)
                prism->labelBaseSide(side, wholeMeasureLabel(side % 2 == 1 ? sideA : sideB), 0,
                                     kBaseOrTop);
            prism->labelHeight(wholeMeasureLabel(height), 0.5, 0, true);
        }
        // Sides 3 and 4 with height 5 give a base of 12, a volume of 60, a lateral area of 2 * 7 *
        // 5 = 70 and a surface area of 70 + 24 = 94.
        baseArea = sideA * sideB;
        volume = baseArea * height;
        lateralArea = 2 * (sideA + sideB) * height;
        surfaceArea = lateralArea + 2 * baseArea;
    } while ((prism->hasSideParallelToEdges(kAwkwardTolerance) ||
              drawnBaseArea(*prism) < kSmallestBoxBase) &&
             spendAttempt());
}

// ---- Triangular prisms ----

void MSolidsGenerator::makeTriangularPrism()
{
    bool drawn = false;
    do {
        // The figure is deleted before either builder runs, and the general builder can return
        // false without making a new one. After a failed attempt figure may therefore be null or
        // hold a refused drawing.
        delete figure;
        figure = nullptr;
        baseKind = 0;
        // The altitude values are cleared because the general builder does not set them for a
        // naming question. Without this, values from a refused right triangle would reach the area
        // computed in finishTriangularPrism.
        baseAltitude = altitudeSide = baseArea = 0;
        drawn = percentChance(60) ? makeRightTriangularPrism() : makeGeneralTriangularPrism();
    } while (!drawn && spendAttempt());
}

// Makes one attempt and reports whether the drawing is usable. The figure, labels and measures are
// set even when the result is false; the caller decides whether to try again.
bool MSolidsGenerator::makeRightTriangularPrism()
{
    const int n = maxNumber;
    baseKind = 1;
    // Keeping k at or below n / 5 leaves a limit n / k of at least 5 whenever n is 5 or more, so
    // the triple 3, 4, 5 still fits. With n = 20 and k = 4 the limit is 5, and that triple becomes
    // 12, 16, 20.
    const int k = randomInt(1, std::max(1, n / 5));
    int a = 3, b = 4, c = 5;
    randomPythagoreanTriple(&a, &b, &c, n / k);
    a *= k;
    b *= k;
    c *= k;
    sideA = a;
    sideB = b;
    sideC = c;
    // The legs are perpendicular, so one serves as the altitude on the other and no separate
    // altitude is drawn. The base area becomes a * b / 2.
    altitudeSide = a;
    baseAltitude = b;
    // Sides 1, 2 and 3 of lengths 100 a, 100 b and 100 c: the legs first, the right angle at
    // vertex 2.
    MTriangle base(100.0 * c, 100.0 * a, 100.0 * b, 1, CString("Right Triangle"));
    // The centroid goes to the origin first so that the rotation about the origin turns the
    // triangle in place.
    base.moveCentroidToOrigin();
    base.rotate(MPoint(0, 0), randomInt(0, 360));
    height = randomInt(std::max(1, a / 2), n);
    auto* prism = new MPrism(&base, 100.0 * height, 0, 0, CString("Right Triangular Prism"));
    figure = prism;
    fitFigure(0.8);
    if (questionComplexity() == MSolidsValues::Name) {
        // The reduction comes before the area test at the end, so a naming drawing is judged at
        // its smaller size.
        figure->scale(0.7);
    } else if (MPolygon* drawnBase = prism->drawnBase()) {
        // The largest angle of the triangle itself: the projection may widen another one.
        drawnBase->addRightAngleMark(base.largestAngleVertex(), 0.75, MFigureColours::Red);
    }
    finishTriangularPrism(*prism);
    return !prism->hasSideParallelToEdges(kAwkwardTolerance) &&
           drawnBaseArea(*prism) >= kSmallestTriangleBase;
}

// Makes one attempt with a triangle of whole sides. For measured questions the altitude is added
// to the flat base before the prism is built, so that it is projected with the base; it is then
// looked up by name on the drawn faces.
bool MSolidsGenerator::makeGeneralTriangularPrism()
{
    const int n = maxNumber;
    const bool measured = questionComplexity() != MSolidsValues::Name;
    baseKind = 2;
    // Lengths are drawn at 100 units to one measure, so the triangle has whole sides from 1 to n
    // and no angle under 15 degrees.
    const std::unique_ptr<MPolygon> drawnTriangle(
        randomTriangle(100, 100 * n, 100, CString("Triangle X"), 15));
    if (!drawnTriangle)
        return false;
    MTriangle base(*drawnTriangle);
    base.moveCentroidToOrigin();
    // Rounding removes the small floating-point errors left by moving and measuring the triangle,
    // so the labels show whole numbers.
    const int s1 = roundToInt(base.side1Length() / 100);
    const int s2 = roundToInt(base.side2Length() / 100);
    const int s3 = roundToInt(base.side3Length() / 100);
    sideA = s1;
    sideB = s2;
    sideC = s3;
    int v = 0;
    if (measured) {
        // The altitude from the largest angle meets the opposite side between its ends. From
        // another vertex of an obtuse triangle the foot could fall outside the base.
        v = base.largestAngleVertex();
        auto* altitude = dynamic_cast<MLineSegment*>(base.addAltitude(v, 0));
        if (!altitude)
            return false;
        altitude->setColor(MFigureColours::Red, nullptr, false);
        // The altitude is rounded to tenths before any area is computed, so the answer agrees with
        // the printed label. Sides 4, 5 and 6 have an altitude of about 3.307 on the side of 6; it
        // is shown as 3.3 and gives a base area of 9.9.
        baseAltitude = roundToFraction(altitude->length() / 100, 10);
        // Side i joins vertex i to the next one, so the side opposite vertex 1 is side 2, opposite
        // vertex 2 is side 3, and opposite vertex 3 is side 1.
        altitudeSide = v == 1 ? s2 : v == 2 ? s3 : s1;
    }
    height = randomInt(std::max(1, s1 / 2), n);
    auto* prism =
        new MPrism(&base, 100.0 * height, randomInt(20, 40), 0, CString("Triangular Prism"));
    figure = prism;
    fitFigure();
    if (measured) {
        CString groupName;
        // This name starts with the "Triangle X" given to randomTriangle above, and the two must
        // change together. If the lookups find nothing, the altitude stays on the top and gets no
        // bracket or label on the base.
        groupName.format("Triangle X Point %i Altitude Group", v);
        // The altitude shows on the base only.
        if (MPolygon* top = prism->drawnTop()) {
            if (MGeometryElement* onTop = top->findElement(groupName, false))
                top->deleteElement(onTop);
        }
        MPolygon* drawnBase = prism->drawnBase();
        auto* altitude = drawnBase
                             ? dynamic_cast<MLineSegment*>(drawnBase->findElement(groupName, false))
                             : nullptr;
        if (altitude) {
            // Inside a hidden base side the altitude took the grey of hidden lines.
            altitude->setColor(MFigureColours::Red, nullptr, false);
            const MPoint foot = altitude->endPoint();
            // The expression v % 3 + 1 is the next vertex, wrapping from 3 to 1. It is an end of
            // the side the altitude stands on, so the bracket lies between that side and the
            // altitude.
            altitude->addRightAngleBracket(drawnBase->vertex(v % 3 + 1), foot,
                                           altitude->startPoint(), 0.75, MFigureColours::Red,
                                           CString());
            const MLabel label(
                MMathObject(MFancyText(measureText(baseAltitude), 0, 7, CString("Arial"), 0)),
                MPoint(0, 0), MVector(0, 0));
            // A short altitude has its label moved off the middle, towards one end or the other
            // depending on its direction.
            const double t = altitude->length() > kLongAltitude   ? 0.5
                             : altitude->direction().angle() <= 0 ? 0.2
                                                                  : 0.8;
            altitude->addLabel(label, altitude->sideOf(figure->center()) != 0, t, 0,
                               MLabel::ModeAlong, CString(), false);
        }
    }
    finishTriangularPrism(*prism);
    // A measured drawing must reach the larger altitude limit, a naming drawing only the triangle
    // limit. A base of 250000 thus passes for a naming question and is refused for the others.
    return !prism->hasSideParallelToEdges(kAwkwardTolerance) &&
           !(measured && drawnBaseArea(*prism) < kSmallestAltitudeBase) &&
           drawnBaseArea(*prism) >= kSmallestTriangleBase;
}

// The common last step of both triangle builders. The sides, height, baseAltitude and altitudeSide
// must be set before the call, since both the labels and the measures are taken from them.
void MSolidsGenerator::finishTriangularPrism(MPrism& prism)
{
    if (questionComplexity() != MSolidsValues::Name) {
        prism.labelBaseSide(1, wholeMeasureLabel(sideA), 0, kBaseOrTop);
        prism.labelBaseSide(2, wholeMeasureLabel(sideB), 0, kBaseOrTop);
        prism.labelBaseSide(3, wholeMeasureLabel(sideC), 0, kBaseOrTop);
        prism.labelHeight(measureLabel(height), 0.5, 0, true);
    }
    // A naming question's general base has no altitude drawn and keeps a base area of 0.
    baseArea = baseAltitude * altitudeSide / 2;
    // A 3, 4, 5 base with height 10 has base area 6, volume 60, lateral area 12 * 10 = 120 and
    // surface area 132.
    volume = baseArea * height;
    lateralArea = (sideA + sideB + sideC) * height;
    surfaceArea = lateralArea + 2 * baseArea;
}

// ---- Trapezoidal prisms ----

void MSolidsGenerator::makeTrapezoidalPrism()
{
    const int n = maxNumber;
    // sideA and sideC are the parallel sides, and sideB is the length of both legs. With sideA 10,
    // the pair sideB 5 and sideC 6 is kept, while 5 and 4 is drawn again because the sum falls
    // short of 10.
    do {
        sideA = randomInt(n / 2, n);
        sideB = randomInt(1, std::max(1, roundToInt(0.6 * sideA)));
        sideC =
            randomInt(std::max(1, roundToInt(0.2 * sideA)), std::max(2, roundToInt(0.6 * sideA)));
    } while ((sideC + sideB < sideA || sideC >= sideA) && spendAttempt());
    // The legs reach across half the difference of the parallel sides, so the base angle is at
    // least 60 degrees.
    const double overhang = (sideA - sideC) / 2;
    // Sides 10 and 6 with legs of 5 overhang by 2, giving an angle of about 66.4 degrees and an
    // altitude of 4.6. The bounds here and in the square root matter when the attempts run out on
    // a refused set of sides, where the overhang can exceed the leg.
    const double angle = std::acos(qBound(-1.0, overhang / sideB, 1.0)) * 180 / kPi;
    baseAltitude =
        roundToFraction(std::sqrt(std::max(0.0, sideB * sideB - overhang * overhang)), 10);

    MTrapezoid base(sideA, angle, sideB, sideC, CString("Original Base"));
    const bool flip = percentChanceMissed(75);
    base.moveCentroidToOrigin();
    base.rotate(MPoint(0, 0), randomInt(-18, -15) - (flip ? 180 : 0));
    const double s = base.shortestSideLength();
    // The height is even and lies roughly between one and three times the shortest side: a
    // shortest side of 4 gives 4 to 12.
    height = 2 * randomInt(std::max(1, roundToInt(s / 2)), std::max(2, roundToInt(1.5 * s)));

    // The measures are complete before anything is drawn, so the early return below still leaves
    // them set.
    baseArea = (sideC + sideA) * baseAltitude / 2;
    volume = baseArea * height;
    lateralArea = (sideB + sideA + sideB + sideC) * height;
    surfaceArea = lateralArea + 2 * baseArea;

    delete figure;
    // Always lying, so both trapezoid faces show at its ends.
    auto* prism = new MPrism(&base, height, 0, randomInt(-40, -20), CString());
    figure = prism;
    fitFigure(0.9);

    // The drawn top is measured as a trapezoid: its altitude is drawn across it.
    MPolygon* drawnBase = prism->drawnBase();
    MTrapezoid* drawnTop = nullptr;
    if (MPolygon* top = prism->drawnTop()) {
        // The copy and its name must be taken before the original top is removed from the prism;
        // top must not be used after that. The replacement goes back to index 1, the place the
        // drawn top held.
        drawnTop = new MTrapezoid(*top);
        drawnTop->setName(top->name());
        prism->deleteElementAt(1);
        prism->insertElement(1, drawnTop);
    }
    for (MPolygon* face : {drawnBase, static_cast<MPolygon*>(drawnTop)}) {
        if (!face || face->sideCount() < 4)
            continue;
        // Sides 1 and 3 are the equal legs and get ticks. Sides 2 and 4 are the parallel pair and
        // get the other kind of mark.
        face->side(1)->addTicks(1, 0.5, 0.7, MFigureColours::Red, MVector(0, 0));
        face->side(3)->addTicks(1, 0.5, 0.7, MFigureColours::Red, MVector(0, 0));
        face->side(2)->addMarks(1, 0.5, 0.7, MVector(0, 0), MFigureColours::Red);
        face->side(4)->addMarks(1, 0.5, 0.7, MVector(0, 0), MFigureColours::Red);
    }
    if (questionComplexity() == MSolidsValues::Name || !drawnTop)
        return;
    auto* altitude = dynamic_cast<MLineSegment*>(drawnTop->addAltitude(0, 1, 0.7));
    if (altitude)
        altitude->setColor(MFigureColours::Red, nullptr, false);
    // Turning the base by 180 degrees changes where its sides lie, so the two branches label
    // different sides and edges. In both, one parallel side and a leg are labelled on the base and
    // the other parallel side on the top.
    if (!flip) {
        labelSide(drawnBase, 2, measureLabel(sideC));
        labelSide(drawnBase, 3, measureLabel(sideB));
        labelSide(drawnTop, 4, measureLabel(sideA));
        if (altitude)
            addStraightLeader(*figure, altitude->pointAt(0.6), MVector(-400, -100),
                              measureLabel(baseAltitude));
        if (MLineSegment* edge = prism->lateralEdge(2))
            edge->addLabel(measureLabel(height), true, 0.5, 0, MLabel::ModeAlong, CString(), false);
    } else {
        labelSide(drawnBase, 4, measureLabel(sideA));
        labelSide(drawnBase, 1, measureLabel(sideB));
        labelSide(drawnTop, 2, measureLabel(sideC));
        if (altitude)
            addStraightLeader(*figure, altitude->pointAt(0.5), MVector(-1000, 0),
                              measureLabel(baseAltitude));
        if (MLineSegment* edge = prism->lateralEdge(4))
            edge->addLabel(measureLabel(height), false, 0.5, 0, MLabel::ModeAlong, CString(),
                           false);
    }
}

// ---- Pentagonal and hexagonal prisms ----

void MSolidsGenerator::makeRegularPrism(int sides)
{
    const int n = sides;
    const int m = std::min(maxNumber, 60);
    const int kind = questionComplexity();
    // The side length and the base polygon are made once, outside the loop. Repeated attempts
    // change only the turn, the height and the viewing angle.
    sideA = randomInt(m / 2, m);
    MPolygon base(n, 10.0 * sideA, CString("Polygon Prism"));
    MPrism* prism = nullptr;
    do {
        delete figure;
        figure = nullptr;
        // Wrong answers are added during an attempt, so those of a refused drawing must be dropped
        // before the next one adds its own.
        clearDeferredChoices();
        // The turns of repeated attempts add up.
        base.moveCentroidToOrigin();
        base.rotate(MPoint(0, 0), randomInt(-1, 1) * 180.0 / n + randomInt(5, 10));
        height = randomInt(m / 3, m);
        prism = new MPrism(&base, 10.0 * height, randomInt(40, 65), 0, CString());
        figure = prism;
        if (kind == MSolidsValues::Name) {
            fitFigure(0.6);
            // In a do-while loop, continue goes to the condition, so a naming drawing is still
            // tested for awkward sides. It skips the labels and the measures.
            continue;
        }
        fitFigure(0.9);
        MPolygon* top = prism->drawnTop();
        MPolygon* drawnBase = prism->drawnBase();
        if (!top || !drawnBase || drawnBase->sideCount() != n)
            continue;
        // The base is regular: every edge and every angle of the top marked equal.
        for (int i = 1; i <= n; ++i) {
            top->side(i)->addTicks(1, 0.5, 0.7, MFigureColours::Red, MVector(0, 0));
            top->addAngleArc(i, 1, 0.5, MFigureColours::Red);
        }
        const MPoint centre = drawnBase->centroid();
        MLineSegment* lastSide = drawnBase->side(n);
        const MPoint foot = lastSide->midpoint();
        MLineSegment* apothem = newMeasureLine(centre, foot, lastSide->startPoint(), foot, centre);
        drawnBase->addElement(apothem);
        drawnBase->addElement(newCentreDot(centre, 0.8));

        // The apothem is half a side times the tangent of half the interior angle, rounded to
        // tenths before use. A hexagon of side 10 has 5 * tan 60 = 8.66, shown as 8.7, and a base
        // area of 8.7 * 10 * 6 / 2 = 261.
        baseAltitude = roundToFraction(sideA / 2 * std::tan((90.0 - 180.0 / n) * kPi / 180), 10);
        baseArea = baseAltitude * sideA * n / 2;
        volume = baseArea * height;
        lateralArea = n * sideA * height;
        surfaceArea = lateralArea + 2 * baseArea;

        // Counting one triangle of the base, or one base only, in place of the whole.
        const double areaSlips[] = {lateralArea + 2 * baseArea / n, lateralArea + baseArea,
                                    baseArea / n + lateralArea};
        if (kind == MSolidsValues::Volume) {
            addTextChoice(measureText(roundToOption(volume / n)) + "\u00B3");
        } else if (kind == MSolidsValues::SurfaceArea) {
            for (double slip : areaSlips)
                addTextChoice(measureText(roundToOption(slip)) + "\u00B2");
        } else if (kind == MSolidsValues::LateralAndSurfaceArea) {
            // The lateral area in these choices is the right one; only the surface area is wrong.
            for (double slip : areaSlips)
                addTextChoice(measureText(roundToOption(lateralArea)) + "\u00B2; " +
                              measureText(roundToOption(slip)) + "\u00B2");
        }

        if (MLineSegment* edge = prism->silhouetteEdge())
            edge->addLabel(measureLabel(height), true, 0.5, 30, MLabel::ModeAlong, CString(),
                           false);
        if (MLineSegment* topSide = top->side(3))
            topSide->addLabel(measureLabel(sideA), true, 0.5, 30, MLabel::ModeAlong, CString(),
                              false);
        // The apothem's label hangs at the end of a curved leader.
        const MVector along(centre, foot);
        // The leader starts 20 units to the side of the apothem's middle. Its far end lies 1.2
        // apothem lengths further along, about 0.7 of a length beyond the base side, which puts
        // the label outside the base.
        const MPoint start = apothem->midpoint() + along.normalized().rotated(-90) * 20;
        MLineSegment* firstEdge = prism->lateralEdge(1);
        const MPoint control = firstEdge ? firstEdge->startPoint() : foot;
        addMeasureLeader(figure, start, apothem->pointAt(0.2), control, start + along * 1.2,
                         measureLabel(baseAltitude), 30);
    } while (prism->hasSideParallelToEdges(kAwkwardTolerance) && spendAttempt());
}
