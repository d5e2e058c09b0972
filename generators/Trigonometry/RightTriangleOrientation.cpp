/*
 * Turns a right triangle in place by laying a side on the x axis and then mirroring it or not.
 */
#include "RightTriangleOrientation.h"

#include "MPolygon.h"
#include "MSimpleLineSegment.h"
#include "RandomNumbers.h"

void orientRightTriangle(MPolygon& triangle, bool simpleOrientations, int standardSide,
                         StandardMirror standardMirror)
{
    const MSimpleLineSegment yAxis(0.0, 0.0, 0.0, 100.0);
    const MSimpleLineSegment xAxis(0.0, 0.0, 100.0, 0.0);
    if (simpleOrientations) {
        triangle.alignSideAgainstXAxis(standardSide);
        if (standardMirror == StandardMirror::AcrossYAxis)
            triangle.reflect(yAxis);
        return;
    }
    triangle.alignSideAgainstXAxis(randomInt(1, 3));
    if (percentChance(50))
        triangle.reflect(yAxis);
    // Drawn separately from the first mirroring, so neither, either or both can happen, each
    // combination a quarter of the time.
    if (percentChance(50))
        triangle.reflect(xAxis);
}
