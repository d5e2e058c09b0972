// The topic "Angle Constructions": copying, bisecting and doubling an angle, the sum and the
// difference of two angles, and the angles of 30, 45, 60 and 90 degrees.
#pragma once

#include "MConstructAnglesOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The given angles are ray pairs; the copy, the double, the sum and the difference are drawn
// below them with the measure arcs and the compass arcs that carry the chords over. The four
// fixed angles have no given figure: the answer is the whole construction with a label stating
// the measure.
class MConstructAnglesGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructAnglesGenerator)

public:
    static constexpr int kTopicCode = 419;

    enum Construction
    {
        kCopy,
        kBisect,
        kDouble,
        kSum,
        kDifference,
        kThirty,
        kFortyFive,
        kSixty,
        kRight
    };

    MConstructAnglesGenerator();
    ~MConstructAnglesGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
};
