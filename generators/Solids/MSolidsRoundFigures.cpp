// The cylinder, cone and sphere builders of MSolidsGenerator.
#include "MSolidsGenerator.h"

#include "MShape.h"

void MSolidsGenerator::makeCylinder()
{
    delete figure;
    figure = new MShape("Cylinder");
}

void MSolidsGenerator::makeCone()
{
    delete figure;
    figure = new MShape("Cone");
}

void MSolidsGenerator::makeSphere()
{
    delete figure;
    figure = new MShape("Sphere");
}
