// The check of the altitude constructions: the altitude from A, the orthocenter and the three
// altitudes meeting, measured from the given triangle's corners.
#pragma once

#include <QString>

class MShape;

// The construction is read from the set's title. Each altitude drawn must start at its corner,
// stand at 90 degrees on the line of the opposite side and reach that line (where the foot lies
// beyond the side, the side is drawn extended to it); where the orthocenter lies off an altitude
// the altitude is drawn continued to it. The orthocenter is computed from the corners. With
// "Show work" off the answer holds no arc and no work-styled line (the located orthocenter is
// then the answer's only element, and the concurrency keeps no side extension); with it on the
// arcs are there.
class AltitudesConstructionCheck
{
public:
    // Whether the title is one of the altitude constructions.
    static bool handles(const QString& title);
    // work: the given figure; answer: the construction drawn on it.
    static bool check(const MShape& work, const MShape& answer, const QString& title,
                      bool workShown, QString& fault);
};
