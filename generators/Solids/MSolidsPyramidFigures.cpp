// The pyramid builders of MSolidsGenerator: triangular, square, rectangular, pentagonal and
// hexagonal pyramids.
#include "MSolidsGenerator.h"

#include "MShape.h"

void MSolidsGenerator::makeTriangularPyramid()
{
    delete figure;
    figure = new MShape("Triangular Pyramid");
}

void MSolidsGenerator::makeRectangularPyramid(bool square)
{
    delete figure;
    figure = new MShape(square ? "Square Pyramid" : "Rectangular Pyramid");
}

void MSolidsGenerator::makePolygonPyramid(int sides)
{
    Q_UNUSED(sides);
    delete figure;
    figure = new MShape("Polygon Pyramid");
}
