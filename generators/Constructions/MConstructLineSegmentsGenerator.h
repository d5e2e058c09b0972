// The topic "Line Segment Constructions": copying, adding, subtracting, multiplying, halving and
// dividing segments, the perpendicular bisector and midpoint, perpendiculars and a parallel.
#pragma once

#include "MConstructLineSegmentsOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
class MConstructLineSegmentsGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructLineSegmentsGenerator)

public:
    static constexpr int kTopicCode = 418;

    enum Construction
    {
        kCopy,
        kSum,
        kDifference,
        kMultiple,
        kHalf,
        kEqualParts,
        kPerpendicularBisector,
        kMidpoint,
        kPerpendicularOnLine,
        kPerpendicularFromPoint,
        kPerpendicularAtEndpoint,
        kParallel
    };

    MConstructLineSegmentsGenerator();
    ~MConstructLineSegmentsGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;

private:
    // Each builds the given figure and the answer; the answer holds only the construction when
    // the caller's removal of the given figure's elements is not wanted (returns false then).
    bool buildCopy(MShape*& work, MShape*& answer) const;
    bool buildSum(MShape*& work, MShape*& answer) const;
    bool buildDifference(MShape*& work, MShape*& answer) const;
    bool buildMultiple(MShape*& work, MShape*& answer) const;
    bool buildHalf(MShape*& work, MShape*& answer) const;
    bool buildEqualParts(MShape*& work, MShape*& answer) const;
    bool buildMidpoint(MShape*& work, MShape*& answer) const;
    bool buildPerpendicular(int kind, MShape*& work, MShape*& answer) const;
};
