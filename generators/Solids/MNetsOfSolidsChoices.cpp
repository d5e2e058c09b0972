// The wrong choices of a nets-of-solids question: other solids' names, the same figures with the
// measures exchanged or doubled and halved, or the figures of other solids.
#include "MNetsOfSolidsGenerator.h"

#include "FigureHelpers.h"
#include "LabelInk.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimplePolygon.h"
#include "MeasureLabelPlacement.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SolidTypes.h"

#include <cmath>
#include <vector>

namespace {

using V = MNetsOfSolidsValues;
// Rows of values in a builder's order.
using Entries = std::vector<std::vector<double>>;

// Dealing stops at the last choice position.
constexpr int kNoChance = 0;
// Every mislabelled entry is offered.
constexpr int kAlwaysOffered = 100;
// Choice figures fit in these twips, with measurements and without.
constexpr double kLabelledChoiceWidth = 2592;
constexpr double kLabelledChoiceHeight = 2016;
constexpr double kBareChoiceSize = 1440;
constexpr double kEqualFactor = 4;
// Another solid's figures for a choice are built at most this many times.
constexpr int kOtherSolidBuilds = 20;

// Whether a label's ink meets a filled mark (an arrowhead, a right-angle square) of the figure:
// the figure's own collision test sees its lines only. A leader ends at its label, so lines are
// left to that test.
bool labelMeetsMark(const MShape& figure)
{
    std::vector<InkBox> boxes;
    std::vector<const MGeometryElement*> marks;
    forEachLeaf(figure, [&](const MGeometryElement& element) {
        InkBox box;
        if (auto* label = dynamic_cast<const MLabel*>(&element)) {
            if (labelInkBox(*label, box))
                boxes.push_back(box);
        } else if (dynamic_cast<const MSimplePolygon*>(&element)) {
            marks.push_back(&element);
        }
    });
    for (const InkBox& box : boxes) {
        for (const MGeometryElement* mark : marks) {
            if (inkGapToBox(*mark, box) <= 0)
                return true;
        }
    }
    return false;
}

bool differs(double a, double b)
{
    return !almostEqual(a, b, kEqualFactor);
}

double half(double x)
{
    return roundToFraction(x / 2, 10);
}

double circumference(double r)
{
    return roundToFraction(2 * M_PI * r, 10);
}

// Square and rectangular prisms are siblings, and square and rectangular pyramids: the one is the
// other with equal sides.
bool areSiblings(int a, int b)
{
    const auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(2, 3) || pair(8, 9);
}

} // namespace

void MNetsOfSolidsGenerator::fitChoiceFigure(MShape& first, MShape* second) const
{
    first.pinLabels();
    const double before = first.size().width();
    if (options->withMeasurements == 1)
        first.shrinkToFit(0, kLabelledChoiceHeight, kLabelledChoiceWidth);
    else
        first.shrinkToFit(0, kBareChoiceSize, kBareChoiceSize);
    // The text keeps its size while the lines shrink: the labels find their places again.
    MeasureLabelPlacement::keepLabelsClear(&first);
    if (!second)
        return;
    second->pinLabels();
    if (before > 0)
        second->scale(first.size().width() / before);
}

void MNetsOfSolidsGenerator::offerFigureChoice(const EntryBuilder& build, bool keepShape,
                                               bool switchable, int percent, MAttemptBudget& budget)
{
    const int complexity = options->complexity;
    const bool offersNet = complexity == V::LabelNet || complexity == V::SketchNet;
    Figure solid;
    Figure net;
    const auto fitted = [&](bool keep) -> MShape* {
        build(solid, net, keep);
        MShape* offered = offersNet ? net.get() : solid.get();
        if (offered)
            fitChoiceFigure(*offered, nullptr);
        return offered;
    };
    // A small solid shrunk into the choice box can leave a label no room beside its edges; one
    // printed across them reads as part of the drawing, so such a choice is drawn the other way
    // or left out, as one whose labels meet.
    const auto unreadable = [](const MShape* figure) {
        return lettersOverlap(figure) || figure->crosses(0, false) || labelMeetsMark(*figure);
    };
    MShape* offered = fitted(keepShape);
    if (!offered || !percentChance(percent))
        return;
    if (unreadable(offered)) {
        if (!switchable || !budget.spend())
            return;
        offered = fitted(!keepShape);
        if (!offered || unreadable(offered))
            return;
    }
    addDeferredChoice(MMathObject(*offered));
}

void MNetsOfSolidsGenerator::addWrongChoices(int& next, MExpQuestion& question,
                                             MAttemptBudget& budget)
{
    const MNetsOfSolidsOptions& o = *options;
    int mode = Shuffled;
    if (o.complexity == V::Identify) {
        for (int type = 1; type <= 13; ++type) {
            if (type != 4 && type != solidType)
                addDeferredChoice(MMathObject(solidName(type)));
        }
    } else if (o.complexity == V::LabelNet || o.withMeasurements == 1) {
        addMislabelledChoices(solidType, kAlwaysOffered, budget);
        mode = InOrder;
    } else {
        // Other solids with sizes of their own, in the question's options and arrangement.
        const int ownType = solidType;
        for (int type = 1; type <= 13; ++type) {
            if (type == 4 || type == ownType || areSiblings(type, ownType))
                continue;
            solidType = type;
            figureBuildsLeft = kOtherSolidBuilds;
            if (!makeFigures(budget))
                break;
            fitChoiceFigure(*solidFigure, nullptr);
            fitChoiceFigure(*netFigure, nullptr);
            addDeferredChoice(
                MMathObject(o.complexity == V::SketchNet ? *netFigure : *solidFigure));
            clearFigures();
        }
        clearFigures();
        solidType = ownType;
    }
    dealDeferredChoices(next, &question, mode, kNoChance);
}

// Entries in the builder's order of values; the pool keeps them in this order, so the first four
// accepted become the choices.
void MNetsOfSolidsGenerator::addMislabelledChoices(int type, int percent, MAttemptBudget& budget)
{
    const bool labelNet = options->complexity == V::LabelNet;
    const double h = height, a = sideA, b = sideB, c = sideC, r = radius, ap = apothem;
    // G: the figures keep the question's sizes and only the labels change. A net to label always
    // keeps them, and so does a triangle the values cannot draw; only an entry free to take
    // either size switches when its labels overlap.
    const auto offer = [&](const EntryBuilder& build, bool fixedShape) {
        const bool switchable = !labelNet && !fixedShape;
        const bool keepShape = !switchable || percentChance(50);
        offerFigureChoice(build, keepShape, switchable, percent, budget);
    };
    const auto drawsNoTriangle = [](double x, double y, double z) { return !isTriangle(x, y, z); };
    switch (type) {
    case 1: {
        const bool isosceles = a == c;
        const Entries isoscelesEntries = {
            {b, a, b, h}, {a, h, c, b}, {h, a, c, b}, {h, b, h, a}, {b, h, b, a}};
        const Entries scaleneEntries = {{a, c, b, h}, {a, b, h, c}, {a, c, h, b}, {a, h, b, c},
                                        {a, h, c, b}, {h, a, b, c}, {h, a, c, b}, {h, c, a, b},
                                        {c, a, h, b}, {c, h, a, b}};
        for (const auto& e : isosceles ? isoscelesEntries : scaleneEntries) {
            const double* v = e.data();
            // The base's sides in another order over the same length fold into the same prism
            // (turned over): only misplaced labels make that entry wrong.
            const bool sameSolid =
                v[3] == h && v[0] * v[1] * v[2] == a * b * c && v[0] + v[1] + v[2] == a + b + c;
            // Drawn as a solid, such a prism is the question's own with its base read the other
            // way round: a second right answer, so only a net offers it.
            if (sameSolid && options->complexity == V::SketchSolid)
                continue;
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeTriangularPrism(solid, net, v[0], v[1], v[2], v[3], true, keep, nullptr);
                },
                sameSolid || drawsNoTriangle(v[0], v[1], v[2]));
        }
        break;
    }
    case 2:
    case 3: {
        Entries entries = {{a + h, b, h}, {a, h + b, h}, {a + b, b, h}, {a, b, h + b}};
        if (type == 2)
            entries = {
                {half(a), 2 * b, h}, {a, a, 2 * h}, {2 * a, 2 * a, h}, {2 * a, 2 * a, 2 * h}};
        else if (labelNet)
            entries.insert(entries.begin(), {b, a, h});
        for (const auto& e : entries) {
            const double* v = e.data();
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeRectangularPrism(solid, net, v[0], v[1], v[2], true, keep, nullptr);
                },
                false);
        }
        break;
    }
    case 5:
    case 6:
        for (const auto& e : Entries{{h, a, ap}, {a, ap, h}, {h, ap, a}, {ap, h, a}, {ap, a, h}}) {
            const double* v = e.data();
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeRegularPrism(solid, net, v[0], v[1], v[2], true, keep, nullptr);
                },
                false);
        }
        break;
    case 7: {
        const double s = slantHeight3;
        const bool isosceles = a == c;
        const Entries isoscelesEntries = {
            {b, a, b, s}, {a, s, c, b}, {s, a, c, b}, {s, b, s, a}, {b, s, b, a}};
        const Entries scaleneEntries = {{a, c, b, s}, {a, b, s, c}, {a, c, s, b}, {a, s, b, c},
                                        {a, s, c, b}, {s, a, b, c}, {s, a, c, b}, {s, c, a, b},
                                        {c, a, s, b}, {c, s, a, b}};
        for (const auto& e : isosceles ? isoscelesEntries : scaleneEntries) {
            const double* v = e.data();
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeTriangularPyramid(solid, net, v[0], v[1], v[2], v[3], h, true, keep,
                                          nullptr);
                },
                drawsNoTriangle(v[0], v[1], v[2]));
        }
        break;
    }
    case 8:
    case 9: {
        const double s = slantHeight2;
        Entries entries = {{s, s, h, a}, {s, a, h, a}, {2 * a, 2 * b, h, s}, {a, b, h, 2 * s}};
        if (type == 9)
            entries = {{b, a, h, s}, {s, b, h, a}, {a, s, h, b}, {b, s, h, a}, {s, a, h, b}};
        for (const auto& e : entries) {
            const double* v = e.data();
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeRectangularPyramid(solid, net, v[0], v[1], v[2], v[3], true, keep, nullptr);
                },
                false);
        }
        break;
    }
    case 10:
    case 11: {
        const double s = slantHeight;
        for (const auto& e :
             Entries{{s, h, ap, a}, {a, h, s, ap}, {ap, h, a, s}, {s, h, a, ap}, {ap, h, s, a}}) {
            const double* v = e.data();
            offer(
                [&](Figure& solid, Figure& net, bool keep) {
                    makeRegularPyramid(solid, net, v[0], v[1], v[2], v[3], true, keep, nullptr);
                },
                false);
        }
        break;
    }
    case 12: {
        const auto entry = [&](double x, double y) {
            offer([&](Figure& solid, Figure& net,
                      bool keep) { makeCylinder(solid, net, x, y, true, keep, nullptr); },
                  false);
        };
        if (differs(r, h))
            entry(h, r);
        if (differs(r, h) && differs(h, half(r)))
            entry(h, half(r));
        if (differs(h, circumference(r)))
            entry(r, circumference(r));
        entry(2 * r, h);
        entry(half(r), h);
        entry(r, 2 * h);
        entry(r, half(h));
        break;
    }
    case 13: {
        const double s = slantHeight;
        const auto entry = [&](double x, double y) {
            offer([&](Figure& solid, Figure& net,
                      bool keep) { makeCone(solid, net, x, y, true, keep, nullptr); },
                  false);
        };
        if (differs(s, showDiameter ? 2 * r : r))
            entry(s, r);
        entry(2 * r, s);
        entry(half(r), s);
        entry(r, 2 * s);
        entry(half(r), 2 * s);
        break;
    }
    default:
        break;
    }
}
