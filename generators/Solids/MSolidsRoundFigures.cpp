// The cylinder, cone and sphere builders of MSolidsGenerator.
//
// Each labels the height or slant height (cylinder and cone) and, half the time each, the radius
// or the diameter. With the diameter shown, the measures that taking it for the radius would give
// go into the deferred pool as wrong choices. With "Leave pi" on, the measures are coefficients
// of pi. The cylinder and cone repeat their draw, with an emptied pool, until the drawing passes
// their tests; every repeat spends from the question's budget.
#include "MSolidsGenerator.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleEllipse.h"
#include "MSphere.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SolidTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// The top ellipse must stand clear of the base's, and a labelled base must be wide enough for the
// radius label.
constexpr double kNarrowestLabelledBase = 325;
// A reference ellipse at least this tall carries the label on its radius (diameter) itself.
constexpr double kRadiusLabelInside = 500;
constexpr double kDiameterLabelInside = 400;
constexpr double kSphereViewAngle = 70;
constexpr double kSphereDrawnRadius = 10;
// The largest sphere radius, whatever the number size.
constexpr int kLargestSphereRadius = 60;

template <class Solid> MLineSegment* addRadiusOrDiameter(Solid& solid, bool diameter)
{
    return diameter ? solid.addDiameter(CString()) : solid.addRadius(CString());
}

MSimpleEllipse* ellipseOf(const MShape& solid, int index)
{
    return dynamic_cast<MSimpleEllipse*>(solid.elementAt(index));
}

// Every corner of the label's box lies inside the (upright) ellipse.
bool liesInside(const MLabel& label, const MSimpleEllipse& ellipse)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false) ||
        !ellipse.bounds(0, 0, left, right, bottom, top, false))
        return false;
    const double a = (right - left) / 2.0;
    const double b = (top - bottom) / 2.0;
    if (a <= 0 || b <= 0)
        return false;
    const double cx = (left + right) / 2.0;
    const double cy = (bottom + top) / 2.0;
    for (int x : {minX, maxX}) {
        for (int y : {minY, maxY}) {
            const double u = (x - cx) / a;
            const double v = (y - cy) / b;
            if (u * u + v * v >= 1)
                return false;
        }
    }
    return true;
}

} // namespace

// The label of the radius (2 x radius for the diameter) on the segment when the reference ellipse
// is tall enough to hold it, otherwise on a leader "Arrow" that ends at the segment's middle. A
// label on the segment that would still cross the ellipse's outline, or that a quarter turn of
// the solid would push across it, goes to the leader as well.
void MSolidsGenerator::labelRoundDimension(MLineSegment* segment, const MSimpleEllipse* reference,
                                           bool diameter, bool quarterTurn)
{
    if (!segment || !reference)
        return;
    const MLabel text = measureLabel(diameter ? 2 * radius : radius);
    const double tall = reference->verticalDiameter();
    if (!quarterTurn && tall >= (diameter ? kDiameterLabelInside : kRadiusLabelInside)) {
        MLabel* label = segment->addLabel(text, false, diameter ? 0.5 : 0.35, 0, MLabel::ModeAlong,
                                          CString(), false);
        if (label && liesInside(*label, *reference))
            return;
        segment->deleteElement(label);
    }
    const MPoint middle = segment->midpoint();
    MPoint start = segment->endPoint() + MVector(100, -300);
    if (solidType != kSphere) {
        const double d = std::max(170.0, 0.8 * tall);
        start = middle + MVector(d, -d);
    }
    addLeader(*figure, start, middle, true, 30, text, 0, "Arrow");
}

// The measures now in the fields, taken as the answer of a reader who took the diameter for the
// radius, pooled as one wrong choice. A sphere has no lateral area to ask for.
void MSolidsGenerator::poolDiameterForRadiusChoice()
{
    switch (questionComplexity()) {
    case 1:
        addDeferredChoice(makeAnswer(volume, 0));
        break;
    case 2:
        if (solidType != kSphere)
            addDeferredChoice(makeAnswer(lateralArea, 0));
        break;
    case 3:
        addDeferredChoice(makeAnswer(surfaceArea, 0));
        break;
    case 4:
        addDeferredChoice(makeAnswer(lateralArea, surfaceArea));
        break;
    default:
        break;
    }
}

// The cylinder's base is pi r^2 and its side 2 pi r h; the cone's side pi r l for its slant height
// l; the sphere has neither, only its volume and surface.
void MSolidsGenerator::setRoundMeasures(double r)
{
    const double pi = keepPiOn() ? 1 : M_PI;
    switch (solidType) {
    case kCylinder:
        baseArea = pi * r * r;
        volume = baseArea * height;
        lateralArea = 2 * pi * r * height;
        surfaceArea = lateralArea + 2 * baseArea;
        break;
    case kCone:
        baseArea = pi * r * r;
        volume = baseArea * height / 3;
        lateralArea = pi * r * slantHeight;
        surfaceArea = lateralArea + baseArea;
        break;
    default:
        baseArea = 0;
        lateralArea = 0;
        volume = 4 * pi * r * r * r / 3;
        surfaceArea = 4 * pi * r * r;
        break;
    }
}

void MSolidsGenerator::measureRound(bool diameterShown)
{
    if (diameterShown) {
        setRoundMeasures(2 * radius);
        poolDiameterForRadiusChoice();
    }
    setRoundMeasures(radius);
}

// ---- makeCylinder ----

void MSolidsGenerator::makeCylinder()
{
    bool onItsSide = false;
    do {
        delete figure;
        figure = nullptr;
        clearDeferredChoices();
        radius = randomInt(1, maxNumber);
        height = randomInt(std::max(1, roundToInt(radius / 2)), maxNumber);
        // The turn is drawn first, so the radius label knows where it will stand.
        onItsSide = percentChance(40);
        auto* cylinder = new MCylinder(height, radius, 0, "Cylinder");
        figure = cylinder;
        fitFigure(0.7);
        const MSimpleEllipse* base = ellipseOf(*cylinder, 0);
        if (questionComplexity() >= 1) {
            cylinder->labelHeight(measureLabel(height), percentChance(50), 0, MLabel::ModeAlong);
            const bool diameter = percentChance(50);
            labelRoundDimension(addRadiusOrDiameter(*cylinder, diameter), base, diameter,
                                onItsSide);
            measureRound(diameter);
        }
        const bool tooNarrow = questionComplexity() >= 1 &&
                               (!base || base->horizontalDiameter() < kNarrowestLabelledBase);
        if (!cylinder->isTooFlat() && !tooNarrow)
            break;
    } while (spendAttempt());
    if (onItsSide)
        figure->rotate(MPoint(0, 0), 90);
}

// ---- makeCone ----

void MSolidsGenerator::makeCone()
{
    int turn = 0;
    do {
        delete figure;
        figure = nullptr;
        clearDeferredChoices();
        radius = randomInt(1, maxNumber);
        // Above the largest number when twice the radius is.
        height = randomInt(std::max(1, roundToInt(2 * radius)), maxNumber);
        slantHeight = roundToFraction(std::sqrt(height * height + radius * radius), 10);
        // On its side or upside down half the time; drawn first, so the radius label knows where
        // it will stand.
        turn = percentChance(50) ? 90 * randomInt(1, 2) : 0;
        auto* cone = new MCone(height, radius, 0, "Cone");
        figure = cone;
        fitFigure(0.7);
        if (questionComplexity() == 1) {
            const MPoint foot = cone->baseCenter();
            if (MLineSegment* altitude = cone->addAltitude(true, 0.7, CString())) {
                // 0.65 of the way up from the base centre, whichever way the segment runs.
                const MPoint start = altitude->startPoint();
                const MPoint end = altitude->endPoint();
                const MPoint apex =
                    MVector(foot, start).length() > MVector(foot, end).length() ? start : end;
                const MPoint at = foot + MVector(foot, apex) * 0.65;
                addLeader(*figure, at + MVector(400, 200), at, true, 30, measureLabel(height), 0,
                          CString());
            }
        }
        if (questionComplexity() >= 2) {
            if (auto* side = dynamic_cast<MLineSegment*>(cone->elementAt(2)))
                side->addLabel(measureLabel(slantHeight), true, 0.5, 0, MLabel::ModeAlong,
                               CString(), false);
        }
        if (questionComplexity() >= 1) {
            const bool diameter = percentChance(50);
            labelRoundDimension(addRadiusOrDiameter(*cone, diameter), ellipseOf(*cone, 0), diameter,
                                turn == 90);
            measureRound(diameter);
        }
        if (!cone->isApexInBaseBox())
            break;
    } while (spendAttempt());
    if (turn != 0)
        figure->rotate(MPoint(0, 0), turn);
}

// ---- makeSphere ----

// The drawing is the same for every radius; about one sphere in three has its radius in tenths.
void MSolidsGenerator::makeSphere()
{
    delete figure;
    const int cap = std::min(maxNumber, kLargestSphereRadius);
    radius = percentChance(66) ? randomInt(1, cap) : randomInt(5, 10 * cap) / 10.0;
    auto* sphere = new MSphere(kSphereDrawnRadius, kSphereViewAngle, "Sphere");
    figure = sphere;
    fitFigure(randomInt(5, 6) / 10.0);
    if (questionComplexity() < 1)
        return;
    const bool diameter = percentChance(50);
    labelRoundDimension(addRadiusOrDiameter(*sphere, diameter), ellipseOf(*sphere, 1), diameter,
                        false);
    measureRound(diameter);
}
