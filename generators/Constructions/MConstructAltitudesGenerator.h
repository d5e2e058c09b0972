// The topic "Altitudes of a Triangle": the altitude from vertex A, the orthocenter found with two
// altitudes, and all three altitudes meeting.
#pragma once

#include "MConstructAltitudesOptions.h"
#include "MConstructionGenerator.h"

class MTriangle;

// The framework of MConstructionGenerator with this topic's build step; no options of its own.
// The preset MConstructOrthocenterGenerator starts at "Locate the orthocenter". The triangles
// are clearly acute or clearly obtuse, so in an obtuse one the answer shows the side and the
// altitudes extended to the foot and to the orthocenter outside.
class MConstructAltitudesGenerator : public MConstructionGenerator
{
    M_DECLARE_SERIAL(MConstructAltitudesGenerator)

public:
    static constexpr int kTopicCode = 404;
    // A triangle whose largest angle is closer than this to a right angle is drawn again.
    static constexpr double kRightAngleGap = 5;
    // How far an altitude's extension runs past the orthocenter.
    static constexpr double kPastOrthocenter = 120;

    enum Construction
    {
        kAltitudeA,
        kOrthocenter,
        kConcurrency
    };

    MConstructAltitudesGenerator();
    ~MConstructAltitudesGenerator() override;

    // A random triangle, sides 100 to 1000 and angles at least 15 degrees, whose largest angle is
    // at least kRightAngleGap from 90 degrees, turned about the origin by a multiple of 5 degrees
    // (5 to 360) and never mirrored. Null when the attempt budget ran out.
    static MTriangle* newClearTriangle();

protected:
    void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                      CString& title) override;
};
