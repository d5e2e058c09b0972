// The topic "Angle Bisectors": of an angle, of angle A of a triangle, the incenter found with two
// of them, all three meeting, and the circle inscribed in a triangle.
#pragma once

#include "MConstructAngleBisectorOptions.h"
#include "MConstructionGenerator.h"

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The preset MConstructIncenterGenerator starts at "Locate the incenter".
class MConstructAngleBisectorGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructAngleBisectorGenerator)

public:
    static constexpr int kTopicCode = 405;

    enum Construction
    {
        kAngle,
        kAngleA,
        kIncenter,
        kConcurrency,
        kInscribedCircle
    };

    MConstructAngleBisectorGenerator();
    ~MConstructAngleBisectorGenerator() override;

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
};
