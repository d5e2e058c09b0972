// The topic "Perpendicular Bisectors": of a segment, of side AB of a triangle, the circumcenter
// found with two of them, all three meeting, and the circle circumscribed about a triangle.
#pragma once

#include "MConstructPerpBisectorOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The preset MConstructCircumcenterGenerator starts at "Locate the circumcenter".
class MConstructPerpBisectorGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructPerpBisectorGenerator)

public:
    static constexpr int kTopicCode = 409;
    // Bisectors reach this far past the circumcenter.
    static constexpr double kPastCircumcenter = 120;

    enum Construction
    {
        kSegment,
        kSideAB,
        kCircumcenter,
        kConcurrency,
        kCircumscribedCircle
    };

    MConstructPerpBisectorGenerator();
    ~MConstructPerpBisectorGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
};
