// The topic "Triangle Constructions": copying a triangle, twice or half as large, an equilateral
// triangle, isosceles triangles from base and side or base and altitude, a right triangle from
// hypotenuse and leg, triangles from SSS, SAS and ASA, and a 30-60-90 triangle on a hypotenuse.
#pragma once

#include "MConstructTrianglesOptions.h"
#include "MConstructionGenerator.h"

class MTriangle;

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The question shows the given parts (a triangle, captioned segments, angles); the answer draws
// the constructed triangle apart from them with its compass arcs, construction lines and the dot
// where the construction starts. Only the half-size and 30-60-90 constructions draw on the given
// figure; the others stand apart from it.
class MConstructTrianglesGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructTrianglesGenerator)

public:
    static constexpr int kTopicCode = 421;

    enum Construction
    {
        kCopy,
        kTwiceAsLarge,
        kHalfAsLarge,
        kEquilateral,
        kIsoscelesBaseSide,
        kIsoscelesBaseAltitude,
        kRightHypotenuseLeg,
        kSideSideSide,
        kSideAngleSide,
        kAngleSideAngle,
        kThirtySixtyNinety
    };

    MConstructTrianglesGenerator();
    ~MConstructTrianglesGenerator() override;

    // The triangle whose side from vertex 1 to vertex 2 is a, from vertex 1 to vertex 3 is b and
    // from vertex 2 to vertex 3 is c: vertex 1 at the origin, vertex 2 at (a, 0), vertex 3 above
    // the x axis. Lengths that make no triangle give the engine's fixed right triangle.
    static MTriangle* newTriangleFromSides(double a, double b, double c);

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
    // The isosceles constructions: the lower given row keeps its caption clear of the base's,
    // and the triangle, with its hidden work and the dots that keep that work's place, stands
    // clear left of the captions, on the figure as scaled.
    bool keepRoomAfterScaling(MShape& work, MShape& answer, MShape* extra) const override;

private:
    // Each builds the given figure and the answer; false (both left null) when a draw found no
    // figure within the attempt budget.
    bool buildFromGivenTriangle(int kind, MShape*& work, MShape*& answer) const;
    bool buildEquilateral(MShape*& work, MShape*& answer) const;
    bool buildIsosceles(int kind, MShape*& work, MShape*& answer) const;
    bool buildRightTriangle(MShape*& work, MShape*& answer) const;
    bool buildSideSideSide(MShape*& work, MShape*& answer) const;
    bool buildSideAngleSide(MShape*& work, MShape*& answer) const;
    bool buildAngleSideAngle(MShape*& work, MShape*& answer) const;
    bool buildThirtySixtyNinety(MShape*& work, MShape*& answer) const;
};
