// The nets tool's random nets: which solid each count makes, with which measurements, in which
// order. Measurements are drawing units; every draw comes from the GUI thread's generator, in
// the order listed.
#include "MNetsOfSolidsUtilityDlg.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MPolygon.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "RandomNumbers.h"
#include "RandomTriangles.h"
#include "ui_MNetsOfSolidsUtilityDlg.h"

#include <QLineEdit>

#include <memory>

namespace {

// Random lengths of the straight solids, and the longest base edge of each regular base: the
// more sides, the shorter the edge, so every net keeps similar proportions.
const int kMinLength = 200;
// Printing counts 1440 units to the inch, so the range 200 to 2000 is about 0.14 to 1.39 inches
// before a net is fitted to its page.
const int kMaxLength = 2000;
// With these limits the longest perimeters stay close together: 5 x 2000 = 10000 for the pentagon,
// 6 x 1800 = 10800, 7 x 1600 = 11200 and 8 x 1400 = 11200.
const int kMaxHexagonEdge = 1800;
const int kMaxHeptagonEdge = 1600;
const int kMaxOctagonEdge = 1400;
// The fixed edge of the cube and of the square pyramid's base.
const int kFixedEdge = 1000;
// The base triangle: sides in steps of 10, no angle below 20 degrees (nor above 160).
const int kTriangleStep = 10;
const double kTriangleMinAngle = 20;
// The round solids.
const int kMinRadius = 400;
const int kMaxRadius = 1000;
const int kMinRoundHeight = 300;
const int kMaxRoundHeight = 1000;

// The sides of a random base triangle; false when none was drawn.
bool randomBaseTriangle(double& side1, double& side2, double& side3)
{
    // The drawn polygon is owned here and freed on both ways out; only its three side lengths
    // leave the function.
    std::unique_ptr<MPolygon> drawn(
        randomTriangle(kMinLength, kMaxLength, kTriangleStep, CString(), kTriangleMinAngle));
    // A cast of null gives null, so a draw that produced nothing and one that produced some other
    // polygon both end in false, with the outputs untouched.
    auto* triangle = dynamic_cast<MTriangle*>(drawn.get());
    if (!triangle)
        return false;
    side1 = triangle->side1Length();
    side2 = triangle->side2Length();
    side3 = triangle->side3Length();
    return true;
}

} // namespace

// Returns a new array of totalRandomCount() nets, or null when the total is 0. The caller owns
// both the array and the nets in it, and a slot may be null when its solid gave no net.
MShape** MNetsOfSolidsUtilityDlg::makeRandomNets()
{
    // The print slot reads the same total for itself to know the array's length, so the edits must
    // not change between the two reads.
    const int n = totalRandomCount();
    if (n < 1)
        return nullptr;
    using Maker = MShape* (MNetsOfSolidsUtilityDlg::*)();
    // The print order: cones come before cylinders, unlike the rows of the form.
    const struct
    {
        // Pairs an edit with the method that makes its net. An edit listed here must also be in
        // totalRandomCount: one missing there is left out of the array's size, and one missing
        // here leaves null slots at the end.
        QLineEdit* count;
        Maker make;
    } makers[] = {
        {ui->triangularPrism, &MNetsOfSolidsUtilityDlg::randomTriangularPrismNet},
        {ui->cube, &MNetsOfSolidsUtilityDlg::randomCubeNet},
        {ui->rectangularPrism, &MNetsOfSolidsUtilityDlg::randomRectangularPrismNet},
        {ui->pentagonalPrism, &MNetsOfSolidsUtilityDlg::randomPentagonalPrismNet},
        {ui->hexagonalPrism, &MNetsOfSolidsUtilityDlg::randomHexagonalPrismNet},
        {ui->heptagonalPrism, &MNetsOfSolidsUtilityDlg::randomHeptagonalPrismNet},
        {ui->octagonalPrism, &MNetsOfSolidsUtilityDlg::randomOctagonalPrismNet},
        {ui->triangularPyramid, &MNetsOfSolidsUtilityDlg::randomTriangularPyramidNet},
        {ui->squarePyramid, &MNetsOfSolidsUtilityDlg::randomSquarePyramidNet},
        {ui->rectangularPyramid, &MNetsOfSolidsUtilityDlg::randomRectangularPyramidNet},
        {ui->pentagonalPyramid, &MNetsOfSolidsUtilityDlg::randomPentagonalPyramidNet},
        {ui->hexagonalPyramid, &MNetsOfSolidsUtilityDlg::randomHexagonalPyramidNet},
        {ui->heptagonalPyramid, &MNetsOfSolidsUtilityDlg::randomHeptagonalPyramidNet},
        {ui->octagonalPyramid, &MNetsOfSolidsUtilityDlg::randomOctagonalPyramidNet},
        {ui->cone, &MNetsOfSolidsUtilityDlg::randomConeNet},
        {ui->cylinder, &MNetsOfSolidsUtilityDlg::randomCylinderNet},
    };
    // The empty brackets set the slots to null, so a slot that is never filled can still be tested
    // by the caller.
    auto** nets = new MShape*[n]();
    int next = 0;
    // With 2 cubes and 1 cone n is 3: the cubes take slots 0 and 1, the cone slot 2, and rows with
    // a count of 0 are passed over.
    for (const auto& maker : makers) {
        const int count = countOf(*maker.count);
        // The second condition keeps writes inside the array whatever the edits say. A maker that
        // returns null still uses up its slot.
        for (int i = 0; i < count && next < n; ++i)
            nets[next++] = (this->*maker.make)();
    }
    return nets;
}

// The base triangle is drawn before the height. When no triangle comes, no height is drawn either
// and the null result becomes a skipped page.
MShape* MNetsOfSolidsUtilityDlg::randomTriangularPrismNet()
{
    double s1 = 0, s2 = 0, s3 = 0;
    if (!randomBaseTriangle(s1, s2, s3))
        return nullptr;
    const int height = randomInt(kMinLength, kMaxLength);
    const MTriangularPrismEx solid(s1, s2, s3, height, CString());
    return netOf(solid);
}

// Draws nothing at random, so several cubes in one print run are identical and the generator is
// not advanced.
MShape* MNetsOfSolidsUtilityDlg::randomCubeNet()
{
    const MRectangularPrismEx solid(kFixedEdge, kFixedEdge, kFixedEdge, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomRectangularPrismNet()
{
    // Separate statements fix the order of the draws as height, width, length. Drawn inside the
    // constructor call they would come in an unspecified order, since C++ does not order the
    // evaluation of arguments.
    const int height = randomInt(kMinLength, kMaxLength);
    const int width = randomInt(kMinLength, kMaxLength);
    const int length = randomInt(kMinLength, kMaxLength);
    const MRectangularPrismEx solid(length, width, height, CString());
    return netOf(solid);
}

// The pentagon has no edge limit of its own and uses the full range of the straight solids.
MShape* MNetsOfSolidsUtilityDlg::randomPentagonalPrismNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxLength);
    const MPolygonPrismEx solid(5, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomHexagonalPrismNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    // The height keeps the general range; only the base edge has the hexagon's lower limit.
    const int edge = randomInt(kMinLength, kMaxHexagonEdge);
    const MPolygonPrismEx solid(6, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomHeptagonalPrismNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxHeptagonEdge);
    const MPolygonPrismEx solid(7, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomOctagonalPrismNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    // The octagon has the lowest edge limit of the regular bases, as its net carries the most
    // sides.
    const int edge = randomInt(kMinLength, kMaxOctagonEdge);
    const MPolygonPrismEx solid(8, edge, height, CString());
    return netOf(solid);
}

// Uses the same base draw as the triangular prism, followed by the height, and also returns null
// when the base draw fails.
MShape* MNetsOfSolidsUtilityDlg::randomTriangularPyramidNet()
{
    double s1 = 0, s2 = 0, s3 = 0;
    if (!randomBaseTriangle(s1, s2, s3))
        return nullptr;
    const int height = randomInt(kMinLength, kMaxLength);
    const MTriangularPyramidEx solid(s1, s2, s3, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomSquarePyramidNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    // The base is fixed at 1000 by 1000, so only the height varies from one net to the next.
    const MRectangularPyramidEx solid(kFixedEdge, kFixedEdge, height, CString());
    // Random rectangular and square pyramids pass layout 1, while the typed ones pass 0, so the
    // same measurements can give differently arranged nets on the two routes.
    return netOf(solid, 1);
}

MShape* MNetsOfSolidsUtilityDlg::randomRectangularPyramidNet()
{
    // Height, width and length are drawn in that order, as for the rectangular prism, and handed
    // over as length, width, height.
    const int height = randomInt(kMinLength, kMaxLength);
    const int width = randomInt(kMinLength, kMaxLength);
    const int length = randomInt(kMinLength, kMaxLength);
    const MRectangularPyramidEx solid(length, width, height, CString());
    return netOf(solid, 1);
}

// The regular pyramids repeat the draws of the prisms with the same base: height first, then an
// edge under the same limit.
MShape* MNetsOfSolidsUtilityDlg::randomPentagonalPyramidNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxLength);
    const MPolygonPyramidEx solid(5, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomHexagonalPyramidNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxHexagonEdge);
    const MPolygonPyramidEx solid(6, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomHeptagonalPyramidNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxHeptagonEdge);
    const MPolygonPyramidEx solid(7, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomOctagonalPyramidNet()
{
    const int height = randomInt(kMinLength, kMaxLength);
    const int edge = randomInt(kMinLength, kMaxOctagonEdge);
    const MPolygonPyramidEx solid(8, edge, height, CString());
    return netOf(solid);
}

MShape* MNetsOfSolidsUtilityDlg::randomConeNet()
{
    // The radius is drawn first although the constructor takes the height first. Both are plain
    // numbers, so a swap would compile and give another solid.
    const int radius = randomInt(kMinRadius, kMaxRadius);
    const int height = randomInt(kMinRoundHeight, kMaxRoundHeight);
    const MCone solid(height, radius, 0, CString());
    return netOf(solid);
}

// Same draws and ranges as the cone, so a cylinder and a cone differ only in the solid built from
// them.
MShape* MNetsOfSolidsUtilityDlg::randomCylinderNet()
{
    const int radius = randomInt(kMinRadius, kMaxRadius);
    const int height = randomInt(kMinRoundHeight, kMaxRoundHeight);
    const MCylinder solid(height, radius, 0, CString());
    return netOf(solid);
}
