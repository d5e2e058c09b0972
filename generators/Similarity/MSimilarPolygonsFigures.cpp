// The figure of a similar-polygons question: the pair, its side labels, marks and layout.
#include "MFigureColours.h"
#include "MSimilarPolygonsGenerator.h"

#include "FigureHelpers.h"
#include "InsideLabels.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MFancyText.h"
#include "MKite.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MParallelogram.h"
#include "MRectangle.h"
#include "MShape.h"
#include "MTrapezoid.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomQuadrilaterals.h"
#include "RandomTriangles.h"
#include "ThreadShuffle.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// One unit of measure before fitting, in drawing units.
constexpr int kUnit = 200;
// Three units of kUnit. The bounds and steps handed to the random shapes are all in these drawing
// units, before fitting.
constexpr int kShortestSide = 600;
constexpr int kGap = 300;
constexpr int kWidest = 3000;
constexpr int kMarkColour = MFigureColours::Red; // red
constexpr double kMarkSize = 1.0;
constexpr int kLetterPoints = 12;
constexpr int kLetterColour = 0x969696;
// How far the letter's ink keeps from its polygon's strokes, and how far from the centroid it may
// go to find that room.
constexpr double kLetterClearance = 10;
constexpr double kLetterStep = 10;
constexpr double kLetterReach = 300;

// Compares lengths of the same polygon, so its drawn scale does not matter. With ratio 3, sides of
// 200 and 600 pass and sides of 200 and 601 do not.
bool isWellProportioned(const MPolygon& polygon, double ratio)
{
    return polygon.longestSideLength() <= ratio * polygon.shortestSideLength();
}

// A reader takes an angle's measure for the angle at the nearest vertex: in a flat
// parallelogram the measure of the acute angle can stand nearer an obtuse one.
bool standsAtItsVertex(const MPolygon& polygon, const MLabel& measure, int vertex)
{
    // The margin by which every other vertex must be farther from the label. If the label is 30
    // from its own vertex, another vertex at 49 rejects it and one at 50 is accepted.
    constexpr double kClearlyNearer = 20;
    const double own = measure.boxDistance(polygon.vertex(vertex));
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        if (i != vertex && measure.boxDistance(polygon.vertex(i)) < own + kClearlyNearer)
            return false;
    }
    return true;
}

// The letter naming a polygon in the scale factor, grey inside it: at its centroid when the ink
// has room there, else nearby where it has. False, nothing added, when the polygon is too thin.
bool addLetter(MPolygon& polygon, const char* letter)
{
    const MFancyText run(CString(letter), 0, kLetterPoints, CString("Arial"), kLetterColour);
    auto label =
        std::make_unique<MLabel>(MMathObject(run), polygon.centroid(), MLabel::Centred, CString());
    // On this return the label is still held by the unique_ptr and is deleted; the polygon takes
    // it over only once it has found room.
    if (!placeLabelInsidePolygon(*label, polygon, kLetterClearance, kLetterStep, kLetterReach))
        return false;
    polygon.addElement(label.release());
    return true;
}

} // namespace

// Gives the side in units, before any scale number is applied: with unitLength 100, a side drawn
// 573 long measures 5.7. The result is 0 when there is no polygonA or no such side. It depends on
// unitLength, so fitFirstPolygon must have run.
double MSimilarPolygonsGenerator::measureOf(int side) const
{
    const MLineSegment* s = polygonA ? polygonA->side(side) : nullptr;
    return s ? roundToFraction(s->length() / unitLength, 10) : 0;
}

// The value is the number to print, already multiplied by scaleA or scaleB. The drawn length of
// the side plays no part here.
void MSimilarPolygonsGenerator::labelSide(MPolygon& polygon, int side, double value)
{
    // Rounded here to the double nearest the tenth: a tenth made as 0.1 times a whole number
    // (what a rounding step of 0.1 gives) prints as 5.800000000000001.
    polygon.labelSideMeasure(side, roundToInt(value * 10) / 10.0, 0, 0);
}

// Brings polygonA to its drawn size and sets unitLength so that its measures survive the resizing.
// If side 1 goes from 800 to 400, unitLength becomes 400 * 200 / 800 = 100, and the side still
// measures 4.
void MSimilarPolygonsGenerator::fitFirstPolygon()
{
    // Must be read before the two calls below change the length; the ratio of new to old length is
    // what converts kUnit.
    const double s0 = polygonA->side(1)->length();
    polygonA->scaleToWidth(1000);
    polygonA->shrinkToFit(0, 1200, 1000);
    unitLength = s0 > 0 ? polygonA->side(1)->length() * kUnit / s0 : kUnit;
}

// Makes one attempt at a figure. The helpers leave the new polygons in polygonA and polygonB as
// raw pointers, or leave both null when they give up. A helper may also set failed and still leave
// a pair, which is then laid out as usual and turned down by makeProblem.
void MSimilarPolygonsGenerator::makeFigure(MAttemptBudget& budget)
{
    const MSimilarPolygonsOptions& o = *options;
    std::unique_ptr<MPolygon> ownedA;
    std::unique_ptr<MPolygon> ownedB;
    if (o.complexity == 0) {
        isSimilar = percentChance(50);
        makeJudgedPair(isSimilar, budget);
    } else {
        makeScaledPair(budget);
        if (polygonA && polygonB) {
            if (o.complexity == 1)
                labelScaleFactorSides(budget);
            else
                labelMissingSide();
        }
    }
    // From here the unique_ptrs own the pair, and polygonA and polygonB are plain views of it.
    // Nothing may return between the helpers and these two lines, or the polygons would leak.
    ownedA.reset(polygonA);
    ownedB.reset(polygonB);
    if (polygonA && polygonB && !o.sameOrientation)
        polygonA->flipVertically();
    // The letters go in once the pair is turned: a mirrored letter keeps its anchor inside but
    // not its upright ink's room, and a pair without room for them is drawn again.
    const bool named =
        o.complexity == 0 || !o.giveScaleFactor ||
        (polygonA && polygonB && addLetter(*polygonA, "A") && addLetter(*polygonB, "B"));
    // The unique_ptrs delete whatever was made when this returns, so the member pointers are
    // cleared first to keep them from dangling.
    if (!polygonA || !polygonB || !named) {
        polygonA = nullptr;
        polygonB = nullptr;
        failed = true;
        return;
    }
    layOutPair();
    figure = std::make_unique<MShape>("");
    figure->addElement(ownedA.release());
    figure->addElement(ownedB.release());
}

// Needs the final sizes and orientation of both polygons, so it runs after the turning and the
// lettering. One polygon stays where it is and the other is moved next to it.
void MSimilarPolygonsGenerator::layOutPair()
{
    const int wA = polygonA->size().width();
    const int wB = polygonB->size().width();
    const bool aFirst = percentChance(50);
    MPolygon& reference = aFirst ? *polygonA : *polygonB;
    MPolygon& moved = aFirst ? *polygonB : *polygonA;
    // Widths of 1000 and 1500 with the gap make 2800 and go side by side; 1000 and 1800 make 3100,
    // so one goes above the other.
    if (wA + wB + kGap <= kWidest)
        placeRightOf(reference, moved, kGap);
    else
        placeAbove(reference, moved, kGap);
}

// Makes a random polygon and an enlarged copy of it, without labels. On a shape that cannot be
// used it returns with both member pointers still null, which makeFigure takes as a failure.
void MSimilarPolygonsGenerator::makeScaledPair(MAttemptBudget& budget)
{
    Q_UNUSED(budget);
    // The upper bound grows with the size of numbers: for largest 12 it is (6 + 2) * 200 = 1600,
    // or eight units.
    const int most = (largest / 2 + 2) * kUnit;
    const CString unnamed;
    std::unique_ptr<MPolygon> first;
    switch (randomInt(1, 6)) {
    case 1:
        first.reset(randomTriangle(kShortestSide, most, kUnit, unnamed, 15));
        break;
    case 2:
        first.reset(randomRectangle(kShortestSide, most, kUnit, unnamed));
        break;
    case 3:
        first.reset(randomTrapezoidFromSides(kShortestSide, most, kUnit, unnamed));
        break;
    case 4:
        first.reset(randomParallelogramInSteps(kShortestSide, most, kUnit, 30, 150, 5, unnamed));
        break;
    case 5:
        first.reset(randomKiteFromSides(kShortestSide, most, kUnit, unnamed));
        break;
    default:
        first.reset(randomQuadrilateral(kShortestSide, most, kUnit, unnamed));
        break;
    }
    if (!first || first->sideCount() < 3 || !first->side(1) || first->side(1)->length() <= 0)
        return;
    polygonA = first.release();
    fitFirstPolygon();
    // Copied after fitting, so both start from the same drawn size, and before any label is added,
    // so that the copy does not carry polygonA's numbers.
    polygonB = polygonA->clone();
    // The enlargement is drawn apart from scaleA and scaleB, so the picture is not to scale: a
    // pair labelled 1 : 4 may be drawn at 1 : 1.3.
    polygonB->scale(randomInt(115, 150) / 100.0);
    if (!options->sameOrientation)
        polygonB->alignRandomSide(30);
    // Testing polygonA is enough here, because polygonB is a scaled copy with the same
    // proportions.
    if (!isWellProportioned(*polygonA, 5))
        failed = true;
}

// Labels one matching side on both polygons, which is what makes the scale factor computable, then
// adds one or two further numbers to each polygon.
void MSimilarPolygonsGenerator::labelScaleFactorSides(MAttemptBudget& budget)
{
    // The array below has room for eight side numbers, so sides beyond the eighth would not be
    // considered.
    const int n = std::min(polygonA->sideCount(), 8);
    int sides[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int r = 0;
    do {
        // Each draw costs one attempt, so a polygon without a side of whole measure ends the
        // search instead of looping forever.
        if (!budget.spend()) {
            failed = true;
            return;
        }
        r = randomInt(1, n);
    } while (!isNearlyInteger(measureOf(r), 400));
    // Zero marks a side as already labelled. The loops below skip it, so at most one of their two
    // picks is lost.
    sides[r - 1] = 0;
    const double m = measureOf(r);
    // A measure of 5 with scale numbers 2 and 3 gives the labels 10 and 15, which reduce back to 2
    // : 3.
    labelSide(*polygonA, r, m * scaleA);
    labelSide(*polygonB, r, m * scaleB);
    shuffleIntsOnThread(sides, n);
    for (int k = 0; k < 2; ++k) {
        if (sides[k] != 0)
            labelSide(*polygonA, sides[k], measureOf(sides[k]) * scaleA);
    }
    // Shuffled again so that the extra sides of polygonB are chosen independently of those of
    // polygonA.
    shuffleIntsOnThread(sides, n);
    for (int k = 0; k < 2; ++k) {
        if (sides[k] != 0)
            labelSide(*polygonB, sides[k], measureOf(sides[k]) * scaleB);
    }
}

// Uses side r1 as the matching pair that gives the ratio and side r2 as the one to find. Both need
// whole measures, so that their labels and the answer are whole numbers.
void MSimilarPolygonsGenerator::labelMissingSide()
{
    const MSimilarPolygonsOptions& o = *options;
    const int n = std::min(polygonA->sideCount(), 8);
    int sides[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int r1 = 1, r2 = 1;
    double m1 = 0, m2 = 0;
    for (int attempt = 1;; ++attempt) {
        r1 = randomInt(1, n);
        r2 = randomInt(1, n);
        m1 = measureOf(r1);
        m2 = measureOf(r2);
        // The limit is tested before the draw is judged, so 49 draws can succeed. After a failure
        // the labelling below still runs with the last draw, and failed makes makeProblem discard
        // the result.
        if (attempt >= 50) {
            failed = true;
            break;
        }
        // The two measures must differ, because equal ones would put the missing number in plain
        // sight on side r1 of the same polygon.
        if (r1 != r2 && isNearlyInteger(m1, 400) && isNearlyInteger(m2, 400) &&
            !almostEqual(m1, m2, 4))
            break;
    }
    sides[r1 - 1] = 0;
    sides[r2 - 1] = 0;
    // When the statement gives the scale factor, the pair of labels on r1 is not needed to find
    // it.
    if (!o.giveScaleFactor) {
        labelSide(*polygonA, r1, m1 * scaleA);
        labelSide(*polygonB, r1, m1 * scaleB);
    }
    const bool unknownOnB = percentChance(50);
    MPolygon& known = unknownOnB ? *polygonA : *polygonB;
    MPolygon& unknown = unknownOnB ? *polygonB : *polygonA;
    const int knownScale = unknownOnB ? scaleA : scaleB;
    // With m2 = 6 and scale numbers 2 and 3, an unknown on polygonB gives a known label of 12 and
    // an answer of 18.
    const int unknownValue = roundToInt(m2 * (unknownOnB ? scaleB : scaleA));
    labelSide(known, r2, m2 * knownScale);
    if (o.complexity == 2) {
        unknown.labelSide(r2, MLabel("?", MPoint(0, 0), MLabel::Centred, CString()), 0.0,
                          MLabel::ModeAlong, false);
        // Set for the "?" form only; in the form with x the answer is xValue and missingSide stays
        // 0.
        missingSide = unknownValue;
    } else {
        unknown.labelSideExpression(r2, variable, xValue, largest, percentChance(50) ? 1 : 0,
                                    unknownValue, 1, 0);
    }
    if (o.giveScaleFactor)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        shuffleIntsOnThread(sides, n);
        MPolygon& polygon = pass == 0 ? *polygonA : *polygonB;
        const int scale = pass == 0 ? scaleA : scaleB;
        for (int k = 0; k < 2; ++k) {
            // A side as long as the missing one is left blank, since its label would give the
            // answer away. The side opposite the missing one in a parallelogram is such a case.
            if (sides[k] != 0 && !almostEqual(measureOf(sides[k]), m2, 4))
                labelSide(polygon, sides[k], measureOf(sides[k]) * scale);
        }
    }
}

// Builds both shapes at one common size, labels them from their lengths, then enlarges polygonB
// and adds the marks. A pair that is not similar differs in one side, in the angle, or in a base
// and the height. Returns made before the polygons are handed over leave the member pointers null,
// which makeFigure takes as a failure.
void MSimilarPolygonsGenerator::makeJudgedPair(bool similar, MAttemptBudget& budget)
{
    const int most = (largest / 2 + 2) * kUnit;
    const CString unnamed;
    const int t = randomInt(1, 3);
    std::unique_ptr<MPolygon> first;
    std::unique_ptr<MPolygon> second;
    if (t == 1) {
        // Rectangles, never a square.
        do {
            if (!budget.spend())
                return;
            first.reset(randomRectangle(800, most, kUnit, unnamed));
        } while (!first || std::fabs(first->side(1)->length() - first->side(2)->length()) <= 20);
        if (!similar) {
            const double s1 = first->side(1)->length();
            const double s2 = first->side(2)->length();
            int d = 0;
            do {
                if (!budget.spend())
                    return;
                // Changes one side by whole units, but not into a square: from sides 800 and 1000,
                // adding 200 is turned down.
                d = kUnit * randomInt(-2, 3, true);
            } while (std::fabs(s1 + d - s2) <= 20);
            second = std::make_unique<MRectangle>(s1 + d, s2, unnamed);
        }
    } else if (t == 2) {
        // Parallelograms whose angles stay clear of a right angle.
        do {
            if (!budget.spend())
                return;
            first.reset(randomParallelogramInSteps(800, most, kUnit, 30, 150, 5, unnamed));
        } while (!first || std::fabs(first->angle(1) - 90) <= 5);
        if (!similar) {
            double s1 = first->side(1)->length();
            const double s2 = first->side(2)->length();
            double theta = first->angle(1);
            // Either the side ratio changes and the angle stays, or the angle changes and the
            // sides stay; one difference is enough to break the similarity.
            if (percentChance(50)) {
                s1 += kUnit * randomInt(-2, 3, true);
            } else {
                const double drawn = theta;
                do {
                    if (!budget.spend())
                        return;
                    // Each try starts from the drawn angle, so changes do not add up beyond 10
                    // degrees. From 80 the draws reach 70 to 90, and 90 is turned down by the test
                    // below.
                    theta = drawn + 5 * randomInt(-2, 2, true);
                } while (std::fabs(theta - 90) <= 5);
            }
            // Side 2 comes first here, then the angle, then side 1, unlike the order used for the
            // rectangle.
            second = std::make_unique<MParallelogram>(s2, theta, s1, unnamed);
        }
    } else {
        // Isosceles trapezoids with clearly different bases.
        double longBase = 0, shortBase = 0;
        do {
            if (!budget.spend())
                return;
            // The range starts at four units. For largest 6 it is 4 to 5 units, where bases of 800
            // and 1000 pass the ratio test because 1.2 * 800 = 960.
            longBase = kUnit * randomInt(4, largest / 2 + 2);
            shortBase = kUnit * randomInt(4, largest / 2 + 2);
            if (shortBase > longBase)
                std::swap(shortBase, longBase);
        } while (almostEqual(shortBase, longBase, 4) || 1.2 * shortBase > longBase);
        const int h = randomInt(100, 150);
        const double height = h * (longBase - shortBase) / 100;
        // The base angle follows from the height and half the difference of the bases. Bases 1000
        // and 800 with h = 100 give height 200 over 100, so alpha is about 63.4 degrees.
        const double alpha = std::atan(height / ((longBase - shortBase) / 2)) * 180 / M_PI;
        first = std::make_unique<MTrapezoid>(shortBase, alpha, alpha, height, 0.0, unnamed);
        if (!similar) {
            const int k = randomInt(-2, -1);
            // Divided by scaleB so that the printed number drops by a whole 1 or 2. A short base
            // of 800 with scaleB 3 would read 12 on polygonB; with k = -2 it reads 10.
            const double delta = double(kUnit) * k / scaleB;
            // The height grows to make up for the shorter base, so the angles and the long base
            // stay the same. In that example, with a long base of 1000 and height 200, the short
            // base becomes about 667 and the height about 333.
            second = std::make_unique<MTrapezoid>(
                shortBase + delta, alpha, alpha,
                height - (delta / 2) * std::tan(alpha * M_PI / 180), 0.0, unnamed);
        }
    }
    if (!first || first->sideCount() < 3 || (!similar && (!second || second->sideCount() < 3)))
        return;
    if (similar)
        second.reset(first->clone());

    polygonA = first.release();
    polygonB = second.release();
    const double s0 = polygonA->side(1)->length();
    fitFirstPolygon();
    // polygonB gets the same factor that fitting gave polygonA, so that unitLength holds for both
    // when the labels are computed.
    polygonB->scale(s0 > 0 ? polygonA->side(1)->length() / s0 : 1);
    if (!options->sameOrientation)
        polygonB->alignRandomSide(30);

    const int n = polygonA->sideCount();
    for (int i = 1; i <= n; ++i) {
        // A similar pair takes both numbers from the one rounded measure, which keeps their ratio
        // exact: 4.3 gives 8.6 and 12.9 for 2 : 3. Otherwise each polygon is measured by its own
        // sides.
        if (similar) {
            const double v = measureOf(i);
            labelSide(*polygonA, i, v * scaleA);
            labelSide(*polygonB, i, v * scaleB);
        } else {
            labelSide(*polygonA, i,
                      roundToFraction(polygonA->side(i)->length() * scaleA / unitLength, 10));
            labelSide(*polygonB, i,
                      roundToFraction(polygonB->side(i)->length() * scaleB / unitLength, 10));
        }
    }
    // Must come after the labels, which read polygonB's lengths at the scale of polygonA.
    polygonB->scale(randomInt(115, 150) / 100.0);

    for (MPolygon* polygon : {polygonA, polygonB}) {
        if (t == 1) {
            polygon->markRightAngles(kMarkSize, kMarkColour, 1e-11);
        } else if (t == 2) {
            // polygonB may show the neighbouring angle instead, and neighbours in a parallelogram
            // add up to 180: a 70 on one figure can match a 110 on the other.
            const int vertex = polygon == polygonA || percentChance(50) ? 1 : 2;
            const MLabel* measure = polygon->addAngleMeasure(vertex, 0, 1, false);
            if (!measure || !standsAtItsVertex(*polygon, *measure, vertex))
                failed = true;
            // Odd sides get one mark and even sides two, so opposite sides are shown as equal.
            for (int side = 1; side <= 4; ++side)
                polygon->side(side)->addMarks(side % 2 == 1 ? 1 : 2, 0.5, kMarkSize, MVector(0, 0),
                                              kMarkColour);
        } else {
            // Vertices 1 and 4 share one kind of arc and 2 and 3 the other, showing the two pairs
            // of equal angles of the isosceles trapezoid.
            polygon->addAngleArc(1, 1, kMarkSize, kMarkColour);
            polygon->addAngleArc(4, 1, kMarkSize, kMarkColour);
            polygon->addAngleArc(2, 2, kMarkSize, kMarkColour);
            polygon->addAngleArc(3, 2, kMarkSize, kMarkColour);
        }
    }
    // Both are tested, since a pair that is not similar has two different shapes.
    if (!isWellProportioned(*polygonA, 3) || !isWellProportioned(*polygonB, 3))
        failed = true;
}
