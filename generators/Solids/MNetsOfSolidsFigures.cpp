// The figures of a nets-of-solids question: the sizes of the drawn solid, the solid in oblique
// projection with its labels, and its net from the solid's own net maker, bare or labelled, in the
// standard or the creative arrangement.
#include "MNetsOfSolidsGenerator.h"

#include "FigureHelpers.h"
#include "MAttemptBudget.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MLineSegment.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "MeasureLabelPlacement.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "SolidTypes.h"

#include <algorithm>
#include <cmath>

namespace {

using V = MNetsOfSolidsValues;

// Figures are built again on colliding labels only while the budget keeps this many draws for
// the sizes of the figures still to come.
constexpr int kSizeDrawReserve = 400;
// Below this many builds or draws left, figures whose labels only cross lines are kept.
constexpr int kReadableBuildsLeft = 100;
// Compared with the draws left in the budget, whereas kReadableBuildsLeft is compared with
// figureBuildsLeft. It must stay above kSizeDrawReserve: between 1200 and 400 draws the milder
// label test applies, and at 400 building stops altogether.
constexpr int kReadableBelow = 1200;
// Identification questions show the net (and keep the solid) at most this big, in twips.
constexpr double kIdentifyFigureSize = 1728;
// The largest measure of each family becomes this many drawing units.
constexpr double kTriangularSize = 1000;
// A box of 20 by 10 by 5 is scaled by 800 / 20 = 40 and drawn 800 by 400 by 200.
constexpr double kBoxSize = 800;
// Measured against the base edge and the height; the apothem does not enter the scale.
constexpr double kRegularSize = 750;
// Measured against the diameter, not the radius: radius 5 and height 20 give a scale of 1100 / 20
// = 55, so a drawn radius of 275.
constexpr double kCylinderSize = 1100;
constexpr double kConeSize = 1000;
// A triangular base is drawn again while one of its angles is smaller.
constexpr double kSmallestBaseAngle = 25;
// The sides of a base (or a box) differ by at least this ratio.
constexpr double kMostSideRatio = 0.8;
constexpr double kEqualFactor = 4;

// The size draws use this to refuse solids in which two different measures would carry the same
// number, since exchanged labels could then not be told apart.
bool same(double a, double b)
{
    return almostEqual(a, b, kEqualFactor);
}

// Keeps derived lengths to one decimal: the square root of 109, about 10.44, becomes 10.4.
double tenths(double value)
{
    return roundToFraction(value, 10);
}

// Independent of the order of its arguments; for positive lengths it is at most 1, reached when
// they are equal. Lengths 8 and 10 give 0.8 and pass the limit, 9 and 10 give 0.9 and are refused.
double ratioOf(double a, double b)
{
    return std::min(a, b) / std::max(a, b);
}

// An absent figure counts as free of collisions, because the labelled net is not built in every
// case.
bool collides(const std::unique_ptr<MShape>& figure)
{
    return figure && figure->crosses(0, false);
}

// The net with the labels on (labelsOn), bare (no labelled output), or both in one arrangement:
// the labelled one to its output and the bare one to the net. makeNet(filled, bare) builds the net
// with the label slots filled or blank, handing the bare copy to *bare when asked.
template <class MakeNet>
void buildNets(const MakeNet& makeNet, bool labelsOn, std::unique_ptr<MShape>& net,
               std::unique_ptr<MShape>* labelled)
{
    // With labelsOn the labelled output is left untouched, even if the caller passed one; the
    // wrong choices come this way too, with labels on and a null output.
    if (labelsOn || !labelled) {
        net.reset(makeNet(labelsOn, nullptr));
        return;
    }
    // A single makeNet call yields both nets, and both become owned here. If it hands back no bare
    // copy, net ends up empty and makeFigures reports failure.
    MShape* bare = nullptr;
    labelled->reset(makeNet(true, &bare));
    net.reset(bare);
}

} // namespace

CString MNetsOfSolidsGenerator::formatMeasure(double measure) const
{
    CString text = measureNumberText(measure);
    if (!unitText.isEmpty())
        text = text + " " + unitText;
    return text;
}

MLabel MNetsOfSolidsGenerator::measureLabel(double measure) const
{
    return solidDimensionLabel(formatMeasure(measure));
}

// Half the tries draw an isosceles base, half a right one, and both the inner and the outer loop
// spend from the same budget. On false the side members hold whatever was drawn last, so the
// caller must not use them.
bool MNetsOfSolidsGenerator::chooseTriangleBase(MAttemptBudget& budget)
{
    while (budget.spend()) {
        if (percentChance(50)) {
            // Isosceles: sides 1 and 3 equal.
            bool drawn = false;
            while (budget.spend()) {
                sideA = sideC = randomInt(3, 20);
                sideB = randomInt(3, 20);
                // Sides 3, 7, 3 do not close into a triangle. The ratio refuses nearly equilateral
                // bases: equal sides of 10 go with a base of 8 but not of 9.
                if (isTriangle(sideA, sideB, sideC) && ratioOf(sideA, sideB) <= kMostSideRatio) {
                    drawn = true;
                    break;
                }
            }
            if (!drawn)
                return false;
        } else {
            // Right: legs a and b, hypotenuse c.
            bool drawn = false;
            while (budget.spend()) {
                int a = 3, b = 4, c = 5;
                randomPythagoreanTriple(&a, &b, &c, 25);
                sideA = a;
                sideB = b;
                sideC = c;
                // Legs 3 and 4 pass with 0.75; legs 20 and 21 are too alike, with 0.95.
                if (ratioOf(sideA, sideB) <= kMostSideRatio) {
                    drawn = true;
                    break;
                }
            }
            if (!drawn)
                return false;
        }
        // The ratio test sets no lower limit, so slivers are caught here: a 5, 12, 13 triangle
        // passes the ratio but its smallest angle is about 22.6 degrees, and a new base is drawn.
        const MTriangle base(sideC, sideA, sideB, 1, CString());
        if (base.smallestAngle() >= kSmallestBaseAngle)
            return true;
    }
    return false;
}

// Each "drawn again" loop spends from the budget; false once it is spent.
bool MNetsOfSolidsGenerator::drawSizes(MAttemptBudget& budget)
{
    // Fills only the size members that the current solidType uses; the others keep earlier values.
    // Types outside the switch give false.
    const int complexity = options->complexity;
    const bool wideBase = complexity == V::Identify || complexity == V::LabelNet;
    // Each try spends one draw, runs draw, then asks refused about the members just written. The
    // order matters, since refused reads the new values.
    const auto drawUntil = [&budget](const auto& draw, const auto& refused) {
        while (budget.spend()) {
            draw();
            if (!refused())
                return true;
        }
        return false;
    };
    switch (solidType) {
    case 1: {
        if (!chooseTriangleBase(budget))
            return false;
        // The height may reach twice the longest base side, which is why the prism's scale counts
        // only half the height. The longest side is at least 4 here, so the range 5 to 8 or more
        // is never empty.
        const int longest = roundToInt(std::max({sideA, sideB, sideC}));
        return drawUntil(
            [&] { height = randomInt(5, 2 * longest); },
            [&] { return same(height, sideA) || same(height, sideB) || same(height, sideC); });
    }
    case 2:
        // A cube has one measure, so there is nothing to compare.
        sideA = sideB = height = randomInt(5, 20);
        return true;
    case 3:
    // The prism and the pyramid share the draw of the base. The prism also draws its height here,
    // while the pyramid leaves the switch for the shared code at the end.
    case 9: {
        sideA = randomInt(5, 20);
        // A length of 10 gets a width from 20 to 40, so the two cannot be equal and no refusal
        // loop is needed.
        if (wideBase)
            sideB = randomInt(roundToInt(2 * sideA), roundToInt(4 * sideA));
        else if (!drawUntil([&] { sideB = randomInt(5, 20); }, [&] { return same(sideB, sideA); }))
            return false;
        if (solidType == 3)
            return drawUntil([&] { height = randomInt(5, 20); },
                             [&] { return same(height, sideA) || same(height, sideB); });
        break;
    }
    case 8:
        sideA = sideB = randomInt(5, 20);
        break;
    case 5:
    case 6:
        sideA = randomInt(3, 15);
        // For these two types solidType is also the number of base sides. A hexagon with side 10
        // has an apothem of 8.66, stored as 8.7.
        apothem = tenths(regularPolygonApothem(solidType, sideA));
        return drawUntil([&] { height = randomInt(5, 20); },
                         [&] { return same(height, apothem) || same(height, sideA); });
    case 7: {
        if (!chooseTriangleBase(budget))
            return false;
        const MTriangle base(sideC, sideA, sideB, 1, CString());
        const MLineSegment* side3 = base.side(3);
        // The distance from the centroid to side 3 is the horizontal leg of the slant height's
        // right triangle. Were the side missing, d would be 0 and the slant height would equal the
        // height, so every draw below would be refused until the budget ran out.
        const double d = side3 ? side3->distanceTo(base.centroid()) : 0;
        const auto equalsSide = [&](double x) {
            return same(x, sideA) || same(x, sideB) || same(x, sideC);
        };
        return drawUntil(
            [&] {
                // The slant height follows from the height, so both are drawn anew together:
                // height 5 with d = 2 gives 5.385, stored as 5.4.
                height = randomInt(5, 20);
                slantHeight3 = tenths(std::sqrt(height * height + d * d));
            },
            [&] {
                // A steep pyramid can round to equal measures: height 20 with d = 1 gives 20.02,
                // stored as 20, and is refused.
                return equalsSide(height) || equalsSide(slantHeight3) || same(height, slantHeight3);
            });
    }
    case 10:
    case 11: {
        sideA = randomInt(3, 15);
        // Types 10 and 11 stand on bases of 5 and 6 sides, hence the subtraction. The value stays
        // unrounded while the slant height is computed from it and is rounded only for the stored
        // apothem.
        const double p = regularPolygonApothem(solidType - 5, sideA);
        if (!drawUntil(
                [&] {
                    // The edge is at most 15, so the range up to 20 is never empty.
                    height = randomInt(roundToInt(sideA), 20);
                    slantHeight = tenths(std::sqrt(height * height + p * p));
                },
                [&] {
                    return same(height, p) || same(height, sideA) || same(slantHeight, p) ||
                           same(slantHeight, sideA) || same(height, slantHeight);
                }))
            return false;
        apothem = tenths(p);
        return true;
    }
    case 12:
        // Decided with the sizes because the figure builders and the wrong choices read it later:
        // it settles whether the labels give the diameter or the radius.
        showDiameter = percentChance(42) ? 1 : 0;
        radius = randomInt(2, 15);
        height = randomInt(5, 20);
        return true;
    case 13:
        showDiameter = percentChance(42) ? 1 : 0;
        radius = randomInt(2, 15);
        // Keeps the cone from being flat or needle-like: radius 10 allows heights from 15 to 40.
        height = randomInt(roundToInt(1.5 * radius), roundToInt(4 * radius));
        // Radius 5 and height 12 give a slant height of 13.
        slantHeight = tenths(std::sqrt(height * height + radius * radius));
        return true;
    default:
        return false;
    }
    // Square and rectangular pyramids: the height, then the slant height of the faces on the
    // width edges, whose feet lie half the length from the centre.
    return drawUntil(
        [&] {
            // The shorter side is at most 20, so the range is never empty. Length 10 and height 12
            // give sqrt(25 + 144) = 13. The height itself is not compared with the sides, since
            // the pyramid's labels do not show it.
            height = randomInt(roundToInt(std::min(sideA, sideB)), 25);
            slantHeight2 = tenths(std::sqrt(sideA * sideA / 4 + height * height));
        },
        [&] { return same(slantHeight2, sideA) || same(slantHeight2, sideB); });
}

// Draws sizes and builds figures until the labels are acceptable or the allowance runs out.
// Running out of builds still succeeds with the last figures; false means that no sizes could be
// drawn or that the solid or net is missing. The caller must set solidType and figureBuildsLeft
// beforehand.
bool MNetsOfSolidsGenerator::makeFigures(MAttemptBudget& budget)
{
    const MNetsOfSolidsOptions& o = *options;
    // In complexity 1 the labels go only to the labelled net, which the answer uses.
    const bool labelsOn = o.withMeasurements == 1 && o.complexity != V::LabelNet;
    clearFigures();
    for (;;) {
        // Cleared before the sizes are drawn, so that a failed draw leaves no figures that
        // disagree with the size members.
        clearFigures();
        if (!drawSizes(budget))
            return false;
        // Passed on every pass, but buildNets fills it only when labelsOn is false.
        Figure* labelled = &labelledNet;
        switch (solidType) {
        case 1:
            makeTriangularPrism(solidFigure, netFigure, sideA, sideB, sideC, height, labelsOn,
                                false, labelled);
            break;
        case 2:
        case 3:
            makeRectangularPrism(solidFigure, netFigure, sideA, sideB, height, labelsOn, false,
                                 labelled);
            break;
        case 5:
        case 6:
            makeRegularPrism(solidFigure, netFigure, sideA, height, apothem, labelsOn, false,
                             labelled);
            break;
        case 7:
            makeTriangularPyramid(solidFigure, netFigure, sideA, sideB, sideC, slantHeight3, height,
                                  labelsOn, false, labelled);
            break;
        case 8:
        case 9:
            makeRectangularPyramid(solidFigure, netFigure, sideA, sideB, height, slantHeight2,
                                   labelsOn, false, labelled);
            break;
        case 10:
        case 11:
            makeRegularPyramid(solidFigure, netFigure, sideA, height, apothem, slantHeight,
                               labelsOn, false, labelled);
            break;
        case 12:
            makeCylinder(solidFigure, netFigure, radius, height, labelsOn, false, labelled);
            break;
        // Only type 13 arrives here, because drawSizes has already turned away types without a
        // case of their own.
        default:
            makeCone(solidFigure, netFigure, radius, slantHeight, labelsOn, false, labelled);
            break;
        }
        if (o.complexity == V::Identify) {
            // Shrinking comes before the label placement below, which has to work with the final
            // lines.
            for (MShape* figure : {solidFigure.get(), netFigure.get()}) {
                if (figure)
                    figure->shrinkToFit(0, kIdentifyFigureSize, kIdentifyFigureSize);
            }
        }
        // The statement shows the figures at this size; the choices and answers place their
        // labels again once fitted.
        for (MShape* figure : {solidFigure.get(), netFigure.get(), labelledNet.get()})
            MeasureLabelPlacement::keepLabelsClear(figure);
        // The current pass counts as a build, so an allowance of 1 gives exactly one. The spend
        // stands last so that a draw is used only if the other limits permit another pass. An
        // allowance of 20, as for the wrong choices, is below kReadableBuildsLeft from the start,
        // so the milder test applies at once.
        if (--figureBuildsLeft <= 0 || budget.left() <= kSizeDrawReserve || !budget.spend())
            break;
        // The strict test: no figure may have a label on a line. The labelled net is included even
        // when it will be dropped afterwards.
        if (!collides(solidFigure) && !collides(netFigure) && !collides(labelledNet))
            break;
        // Some solids cross a line with a label in nearly every size (the slant height inside a
        // triangular pyramid): late in the builds or the budget, labels that print apart will do.
        if ((figureBuildsLeft <= kReadableBuildsLeft || budget.left() <= kReadableBelow) &&
            !lettersOverlap(solidFigure.get()) && !lettersOverlap(netFigure.get()) &&
            !lettersOverlap(labelledNet.get()))
            break;
    }
    // The labelled net served only the label checks unless the answer shows it.
    if (!labelsOn && o.complexity != V::LabelNet)
        labelledNet.reset();
    return solidFigure && netFigure;
}

void MNetsOfSolidsGenerator::makeTriangularPrism(Figure& solid, Figure& net, double a, double b,
                                                 double c, double h, bool labelsOn, bool sameShape,
                                                 Figure* labelled)
{
    // The labels are made from the given values before sameShape replaces them. This order is what
    // produces a mislabelled figure: the question's own shape with other numbers on it. The other
    // builders depend on the same order.
    const MLabel la = measureLabel(a), lb = measureLabel(b), lc = measureLabel(c),
                 lh = measureLabel(h);
    if (sameShape) {
        a = sideA;
        b = sideB;
        c = sideC;
        h = height;
    }
    // Sides 6, 8, 10 with height 18 scale by 1000 / 10 = 100; the halved height of 9 does not
    // count, and the prism is drawn 1800 high.
    const double s = kTriangularSize / std::max({a, b, c, h / 2});
    auto* prism = new MTriangularPrismEx(s * a, s * b, s * c, s * h, CString());
    // The figure owns the solid from here on; the plain pointer remains valid for labelling and
    // for making the net below as long as solid is not reset.
    solid.reset(prism);
    // Tests the option rather than labelsOn: when the net is to be labelled, labelsOn is false for
    // the question's figures, yet the solid must still show the measures.
    if (options->withMeasurements == 1) {
        prism->labelSide(1, la);
        prism->labelSide(2, lb);
        prism->labelSide(3, lc);
        prism->labelHeight(lh);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? prism->makeNet(la, lb, lc, lh, blank, creativeNet, bare)
                          : prism->makeNet(blank, blank, blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

// Also draws the cube, for which all three values are equal.
void MNetsOfSolidsGenerator::makeRectangularPrism(Figure& solid, Figure& net, double l, double w,
                                                  double h, bool labelsOn, bool sameShape,
                                                  Figure* labelled)
{
    const MLabel ll = measureLabel(l), lw = measureLabel(w), lh = measureLabel(h);
    if (sameShape) {
        l = sideA;
        w = sideB;
        h = height;
    }
    const double s = kBoxSize / std::max({l, w, h});
    auto* box = new MRectangularPrismEx(s * l, s * w, s * h, CString());
    solid.reset(box);
    if (options->withMeasurements == 1) {
        box->labelSide1(ll);
        box->labelSide4(lw);
        box->labelHeight(lh);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? box->makeNet(ll, lw, lh, creativeNet, bare)
                          : box->makeNet(blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

void MNetsOfSolidsGenerator::makeRegularPrism(Figure& solid, Figure& net, double e, double h,
                                              double p, bool labelsOn, bool sameShape,
                                              Figure* labelled)
{
    // The apothem serves only as a label, since the drawn base follows from the edge. That is why
    // sameShape does not restore it.
    const MLabel le = measureLabel(e), lh = measureLabel(h), lp = measureLabel(p);
    if (sameShape) {
        e = sideA;
        h = height;
    }
    // Edge 4 and height 15 scale by 750 / 15 = 50 and are drawn 200 and 750 long.
    const double s = kRegularSize / std::max(e, h);
    auto* prism = new MPolygonPrismEx(solidType, s * e, s * h, CString());
    solid.reset(prism);
    if (options->withMeasurements == 1) {
        prism->labelSide1(le);
        prism->labelHeight(lh);
        prism->labelApothem(lp);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? prism->makeNet(le, lh, lp, creativeNet, bare)
                          : prism->makeNet(blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

// The pyramid never shows its height; its one slant height is that of the face on base side 3.
void MNetsOfSolidsGenerator::makeTriangularPyramid(Figure& solid, Figure& net, double a, double b,
                                                   double c, double sl, double h, bool labelsOn,
                                                   bool sameShape, Figure* labelled)
{
    // The slant height is given for its label only; the shape comes from the base sides and h,
    // which in turn gets no label.
    const MLabel la = measureLabel(a), lb = measureLabel(b), lc = measureLabel(c),
                 ls = measureLabel(sl);
    if (sameShape) {
        a = sideA;
        b = sideB;
        c = sideC;
        h = height;
    }
    const double s = kTriangularSize / std::max({a, b, c, h});
    auto* pyramid = new MTriangularPyramidEx(s * a, s * b, s * c, s * h, CString());
    solid.reset(pyramid);
    if (options->withMeasurements == 1) {
        pyramid->labelBaseSide(1, la, false);
        pyramid->labelBaseSide(2, lb, false);
        pyramid->labelBaseSide(3, lc, false);
        // The face must be the one on side 3, because drawSizes computed slantHeight3 from the
        // distance to that side.
        pyramid->addSlantHeight(3, ls, true);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            // Of the seven label slots only the three base sides and one slant height are filled;
            // the blanks keep the net from showing measures that the solid lacks.
            return filled ? pyramid->makeNet(la, lb, lc, blank, blank, ls, blank, creativeNet, bare)
                          : pyramid->makeNet(blank, blank, blank, blank, blank, blank, blank,
                                             creativeNet, bare);
        },
        labelsOn, net, labelled);
}

void MNetsOfSolidsGenerator::makeRectangularPyramid(Figure& solid, Figure& net, double a, double b,
                                                    double h, double sl, bool labelsOn,
                                                    bool sameShape, Figure* labelled)
{
    // As in the triangular pyramid, sl reaches the label but not the shape, so a wrong choice may
    // pair any slant height with any base.
    const MLabel la = measureLabel(a), lb = measureLabel(b), ls = measureLabel(sl);
    if (sameShape) {
        a = sideA;
        b = sideB;
        h = height;
    }
    // The height takes part in the scale although it is not labelled, so a tall pyramid still
    // fits.
    const double s = kTriangularSize / std::max({a, b, h});
    auto* pyramid = new MRectangularPyramidEx(s * a, s * b, s * h, CString());
    solid.reset(pyramid);
    if (options->withMeasurements == 1) {
        pyramid->labelSideA(la, false);
        pyramid->labelSideB(lb, false);
        pyramid->addSlantHeight(ls);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? pyramid->makeNet(la, lb, blank, ls, creativeNet, bare)
                          : pyramid->makeNet(blank, blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

void MNetsOfSolidsGenerator::makeRegularPyramid(Figure& solid, Figure& net, double e, double h,
                                                double p, double sl, bool labelsOn, bool sameShape,
                                                Figure* labelled)
{
    const MLabel le = measureLabel(e), lp = measureLabel(p), ls = measureLabel(sl);
    if (sameShape) {
        e = sideA;
        h = height;
    }
    const double s = kRegularSize / std::max(e, h);
    // Converts the solid type to the number of base sides, as drawSizes does. Apothem and slant
    // height do not affect the shape.
    auto* pyramid = new MPolygonPyramidEx(solidType - 5, s * e, s * h, CString());
    solid.reset(pyramid);
    if (options->withMeasurements == 1) {
        pyramid->labelBaseEdge(le);
        pyramid->addSlantHeight(ls);
        pyramid->addApothem(lp);
    }
    const MLabel& blank = blankLabel;
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? pyramid->makeNet(le, lp, ls, creativeNet, bare)
                          : pyramid->makeNet(blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

void MNetsOfSolidsGenerator::makeCylinder(Figure& solid, Figure& net, double r, double h,
                                          bool labelsOn, bool sameShape, Figure* labelled)
{
    const MLabel& blank = blankLabel;
    // Exactly one of the radius and diameter labels carries a number; the other stays blank, so
    // that the net names the same measure as the solid.
    const MLabel lr = showDiameter ? blank : measureLabel(r);
    const MLabel ld = showDiameter ? measureLabel(2 * r) : blank;
    const MLabel lh = measureLabel(h);
    if (sameShape) {
        r = radius;
        h = height;
    }
    const double s = kCylinderSize / std::max(2 * r, h);
    // The height goes before the radius here, the reverse of this builder's own parameters;
    // exchanged arguments would still compile.
    auto* cylinder = new MCylinder(s * h, s * r, 0, CString());
    solid.reset(cylinder);
    if (options->withMeasurements == 1) {
        if (showDiameter)
            cylinder->labelDiameter(ld);
        else
            cylinder->labelRadius(lr);
        cylinder->labelHeight(lh, true, 0.0, 40);
    }
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? cylinder->makeNet(lr, ld, lh, creativeNet, bare)
                          : cylinder->makeNet(blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}

// The drawn height is that of a cone with the given slant height over the question's own radius;
// a slant height shorter than that radius (a wrong choice's exchanged values) draws it flat.
void MNetsOfSolidsGenerator::makeCone(Figure& solid, Figure& net, double r, double sl,
                                      bool labelsOn, bool sameShape, Figure* labelled)
{
    const MLabel& blank = blankLabel;
    const MLabel lr = showDiameter ? blank : measureLabel(r);
    const MLabel ld = showDiameter ? measureLabel(2 * r) : blank;
    const MLabel ls = measureLabel(sl);
    if (sameShape) {
        r = radius;
        sl = slantHeight;
    }
    // Uses the question's radius, not r: with radius 5 and slant height 13, a choice with r = 10
    // is still drawn with height 12. The lower limit of 0 keeps the square root defined.
    const double k = std::sqrt(std::max(0.0, sl * sl - radius * radius));
    // The diameter keeps the divisor above zero when the cone is flat. In the example above,
    // max(20, 12) gives a scale of 50, so radius 500 and height 600.
    const double s = kConeSize / std::max(2 * r, k);
    auto* cone = new MCone(s * k, s * r, 0, CString());
    solid.reset(cone);
    if (options->withMeasurements == 1) {
        if (showDiameter)
            cone->labelDiameter(ld);
        else
            cone->labelRadius(lr);
        cone->labelSlantHeight(ls);
    }
    buildNets(
        [&](bool filled, MShape** bare) {
            return filled ? cone->makeNet(lr, ld, ls, creativeNet, bare)
                          : cone->makeNet(blank, blank, blank, creativeNet, bare);
        },
        labelsOn, net, labelled);
}
