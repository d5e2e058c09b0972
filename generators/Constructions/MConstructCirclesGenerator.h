// The topic "Basic Circle Constructions": the centre of a circle, tangents through a point on
// and off the circle, and circles about a rectangle, through three points, about and in a
// triangle.
#pragma once

#include "MConstructCirclesOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
class MConstructCirclesGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructCirclesGenerator)

public:
    static constexpr int kTopicCode = 420;

    enum Construction
    {
        kCentre,
        kTangentAtPoint,
        kTangentFromPoint,
        kAboutRectangle,
        kThroughThreePoints,
        kAboutTriangle,
        kInTriangle
    };

    MConstructCirclesGenerator();
    ~MConstructCirclesGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
};
