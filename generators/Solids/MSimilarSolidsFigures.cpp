// The two solids of a similar-solids question: the drawn type, the pair built from solid 1's
// dimensions with labels from each solid's own, the common size, and whether the dimensions
// shown are proportional.
#include "MSimilarSolidsGenerator.h"

#include "MAttemptBudget.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MSphere.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "MeasureLabelPlacement.h"
#include "OrderingHelpers.h"
#include "RandomNumbers.h"
#include "SolidTypes.h"

#include <algorithm>

namespace {

using V = MSimilarSolidsValues;

// A pair whose labels still collide after this many builds is used as it is.
constexpr int kMostBuilds = 100;
// The larger solid's drawing scale: its largest used dimension is this long before the fit.
constexpr double kDrawnSize = 1000;
constexpr double kTwipsPerInch = 1440;
// Tick sizes on the base sides: the triangular prism's ticks are a little longer.
constexpr double kPrismTicks = 1.0;
constexpr double kBaseTicks = 0.8;
// The cylinder's height label: on the right side, at distance 0, along the perpendicular.
constexpr double kHeightLabelDistance = 0.0;

template <class Solid> Solid* copyOf(const MShape& shape)
{
    return new Solid(static_cast<const Solid&>(shape));
}

} // namespace

bool MSimilarSolidsGenerator::makeSolidFigures(std::unique_ptr<MShape>& left,
                                               std::unique_ptr<MShape>& right,
                                               MAttemptBudget& budget)
{
    const int kind = options->questionKind;
    const bool labelled = kind == V::StateIfSimilar || kind == V::AllRatios;
    solidType = randomSolidType(budget);
    comparedDims = 0;
    if (solidType == kNoSolid)
        return false;
    // Unlabelled pairs have nothing to collide and are built once. A pair whose labels only touch
    // its lines is kept aside: when every build collides, it stands in for the last one, so no
    // two labels are ever printed over each other while some build kept them apart.
    std::unique_ptr<MShape> apartLeft;
    std::unique_ptr<MShape> apartRight;
    for (int builds = 1;; ++builds) {
        left.reset();
        right.reset();
        buildSolidPair(left, right, labelled);
        // At their printed size, where the text no longer scales with the edges.
        MeasureLabelPlacement::keepLabelsClear(left.get());
        MeasureLabelPlacement::keepLabelsClear(right.get());
        if (!left->crosses(0, false) && !right->crosses(0, false))
            break;
        if (!left->labelsOverlap(0, false) && !right->labelsOverlap(0, false)) {
            apartLeft = std::move(left);
            apartRight = std::move(right);
        }
        if (builds >= kMostBuilds || !budget.spend()) {
            // The last build itself may be the one kept aside.
            if (apartLeft) {
                left = std::move(apartLeft);
                right = std::move(apartRight);
            }
            break;
        }
    }
    comparedDims = solidDimensionCount(solidType);
    isSimilar = dimensionsProportional(comparedDims) ? 1 : 0;
    return true;
}

// s scales solid 1's largest used dimension to kDrawnSize; the right solid is a copy of the left
// one (the same proportions and view), so the figures are not to scale and only their labels
// differ. A dimension redrawn to suit the solid changes both solids alike.
void MSimilarSolidsGenerator::buildSolidPair(std::unique_ptr<MShape>& left,
                                             std::unique_ptr<MShape>& right, bool labelled)
{
    int* d = baseDims;
    int* a = solid1.dims;
    int* b = solid2.dims;
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    const auto redraw = [&](int i, int low, int high) {
        d[i] = randomInt(low, high, true);
        a[i] = k1 * d[i];
        b[i] = k2 * d[i];
    };
    // Proportions that would draw badly: a pyramid too flat or too steep, a cylinder much wider
    // than tall, a cone whose slant side would not stand out from its radius.
    switch (solidType) {
    case kTriangularPyramid:
        if (a[1] < a[0] / 2 || a[1] > 2 * a[0])
            redraw(1, d[0] / 2, 2 * d[0]);
        break;
    case kPentagonalPyramid:
    case kHexagonalPyramid:
        if (a[1] < a[0] || a[1] > 3 * a[0])
            redraw(1, d[0], 3 * d[0]);
        break;
    case kCylinder:
        if (a[0] < a[1] / 2)
            redraw(0, 2 * d[1] / 3, 4 * d[1]);
        break;
    case kCone:
        if (a[0] < 3 * a[1] / 2)
            redraw(0, 3 * d[1] / 2, 3 * d[1]);
        break;
    default:
        break;
    }
    const int count = solidDimensionCount(solidType);
    const double s = kDrawnSize / *std::max_element(a, a + count);
    switch (solidType) {
    case kTriangularPrism:
        left.reset(new MTriangularPrismEx(s * a[0], s * a[0], s * a[0], s * a[1], CString()));
        right.reset(copyOf<MTriangularPrismEx>(*left));
        break;
    case kRectangularPrism: {
        left.reset(new MRectangularPrismEx(s * a[0], s * a[1], s * a[2], CString()));
        // The right box turned on its side: its height and width exchanged.
        const bool turned = percentChance(30);
        if (turned)
            right.reset(new MRectangularPrismEx(s * a[0], s * a[2], s * a[1], CString()));
        else
            right.reset(copyOf<MRectangularPrismEx>(*left));
        if (labelled) {
            labelSolid(*left, solid1, false);
            labelSolid(*right, solid2, turned);
        }
        fitSolidPair(*left, *right, 1.0);
        return;
    }
    case kPentagonalPrism:
    case kHexagonalPrism:
        left.reset(new MPolygonPrismEx(solidType, a[0], a[1], CString()));
        right.reset(copyOf<MPolygonPrismEx>(*left));
        break;
    case kTriangularPyramid:
        left.reset(new MTriangularPyramidEx(s * a[0], s * a[0], s * a[0], s * a[1], CString()));
        right.reset(copyOf<MTriangularPyramidEx>(*left));
        break;
    case kRectangularPyramid:
        left.reset(new MRectangularPyramidEx(s * a[0], s * a[1], s * a[2], CString()));
        right.reset(copyOf<MRectangularPyramidEx>(*left));
        break;
    case kPentagonalPyramid:
    case kHexagonalPyramid:
        left.reset(new MPolygonPyramidEx(solidType - 5, a[0], a[1], CString()));
        right.reset(copyOf<MPolygonPyramidEx>(*left));
        break;
    case kCylinder:
        left.reset(new MCylinder(s * a[0], s * a[1], 0, CString()));
        right.reset(copyOf<MCylinder>(*left));
        break;
    case kCone:
        left.reset(new MCone(s * a[0], s * a[1], 0, CString()));
        right.reset(copyOf<MCone>(*left));
        break;
    default:
        left.reset(new MSphere(s * a[0], 0, CString()));
        right.reset(copyOf<MSphere>(*left));
        break;
    }

    if (solidType == kTriangularPrism) {
        // Labelled before the fit, like the box.
        if (labelled) {
            labelSolid(*left, solid1, false);
            labelSolid(*right, solid2, false);
        }
        fitSolidPair(*left, *right, 1.0);
    } else {
        fitSolidPair(*left, *right, solidType == kTriangularPyramid ? 0.9 : 1.0);
        if (labelled) {
            labelSolid(*left, solid1, false);
            labelSolid(*right, solid2, false);
        }
    }
    if (!labelled)
        return;
    // Equal base edges: one tick on the left solid's, two on the right one's.
    int sides = 0;
    double size = kBaseTicks;
    switch (solidType) {
    case kTriangularPrism:
        sides = 3;
        size = kPrismTicks;
        break;
    case kPentagonalPrism:
    case kHexagonalPrism:
        sides = solidType;
        break;
    case kTriangularPyramid:
        sides = 3;
        break;
    case kPentagonalPyramid:
    case kHexagonalPyramid:
        sides = solidType - 5;
        break;
    default:
        break;
    }
    if (sides > 0) {
        markSolidBaseSides(*left, sides, 1, size);
        markSolidBaseSides(*right, sides, 2, size);
    }
}

// The labels in the same places on both solids, each from its own dimensions; a turned box has
// its second and third dimensions in each other's places.
void MSimilarSolidsGenerator::labelSolid(MShape& solid, const SolidMeasures& measures,
                                         bool turnedBox)
{
    const int* n = measures.dims;
    const auto label = [this](int value) { return solidDimensionLabel(dimensionText(value)); };
    switch (solidType) {
    case kTriangularPrism: {
        auto& prism = static_cast<MTriangularPrismEx&>(solid);
        prism.labelSide(3, label(n[0]));
        prism.labelHeight(label(n[1]));
        break;
    }
    case kRectangularPrism: {
        auto& box = static_cast<MRectangularPrismEx&>(solid);
        box.labelSide1(label(n[0]));
        box.labelSide4(label(turnedBox ? n[2] : n[1]));
        box.labelHeight(label(turnedBox ? n[1] : n[2]));
        break;
    }
    case kPentagonalPrism:
    case kHexagonalPrism: {
        auto& prism = static_cast<MPolygonPrismEx&>(solid);
        prism.labelSide1(label(n[0]));
        prism.labelHeight(label(n[1]));
        break;
    }
    case kTriangularPyramid: {
        auto& pyramid = static_cast<MTriangularPyramidEx&>(solid);
        pyramid.labelBaseSide(3, label(n[0]), false);
        pyramid.addAltitude(1, label(n[1]), true);
        break;
    }
    case kRectangularPyramid: {
        auto& pyramid = static_cast<MRectangularPyramidEx&>(solid);
        pyramid.labelSideA(label(n[0]), false);
        pyramid.labelSideB(label(n[1]), false);
        pyramid.addAltitude(label(n[2]));
        break;
    }
    case kPentagonalPyramid:
    case kHexagonalPyramid: {
        auto& pyramid = static_cast<MPolygonPyramidEx&>(solid);
        pyramid.labelBaseEdge(label(n[0]));
        pyramid.addAltitude(label(n[1]));
        break;
    }
    case kCylinder: {
        auto& cylinder = static_cast<MCylinder&>(solid);
        cylinder.labelHeight(label(n[0]), true, kHeightLabelDistance, MLabel::ModeAlong);
        if (percentChance(50))
            cylinder.labelRadius(label(n[1]));
        else
            cylinder.labelDiameter(label(2 * n[1]));
        break;
    }
    case kCone: {
        // The first dimension is drawn as the height and labelled on the slant side.
        auto& cone = static_cast<MCone&>(solid);
        cone.labelSlantHeight(label(n[0]));
        if (percentChance(50))
            cone.labelRadius(label(n[1]));
        else
            cone.labelDiameter(label(2 * n[1]));
        break;
    }
    default: {
        auto& sphere = static_cast<MSphere&>(solid);
        if (percentChance(50))
            sphere.labelRadius(label(n[0]));
        else
            sphere.labelDiameter(label(2 * n[0]));
        break;
    }
    }
    solid.pinLabels();
}

// Both to the width and at most an inch high, then the solid with the smaller scale number at 70
// to 90 percent of that.
void MSimilarSolidsGenerator::fitSolidPair(MShape& left, MShape& right, double widthInches) const
{
    const double width = widthInches * kTwipsPerInch;
    for (MShape* shape : {&left, &right}) {
        shape->scaleToWidth(width);
        shape->shrinkToFit(0, kTwipsPerInch, width);
    }
    MShape& smaller = solid2.scaleNumber < solid1.scaleNumber ? right : left;
    smaller.scale(randomInt(70, 90) / 100.0);
}

// The dimensions in ascending order on both sides, compared as proportions.
bool MSimilarSolidsGenerator::dimensionsProportional(int count) const
{
    const int* a = solid1.dims;
    const int* b = solid2.dims;
    if (count == 2) {
        int a1 = a[0], a2 = a[1], b1 = b[0], b2 = b[1];
        orderPair(a1, a2);
        orderPair(b1, b2);
        return qint64(a1) * b2 == qint64(a2) * b1;
    }
    if (count == 3) {
        int x1 = a[0], x2 = a[1], x3 = a[2], y1 = b[0], y2 = b[1], y3 = b[2];
        orderTriple(x1, x2, x3);
        orderTriple(y1, y2, y3);
        return qint64(x1) * y2 == qint64(x2) * y1 && qint64(x1) * y3 == qint64(x3) * y1 &&
               qint64(x2) * y3 == qint64(x3) * y2;
    }
    return true;
}
