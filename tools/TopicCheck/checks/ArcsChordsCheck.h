// The check of the topic "Arcs and chords", from the figure alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is one circle with segments among its centre O, points on the circle and the foot M
// of the perpendicular from O to a chord: radii (O to the circle), the distance OM, half chords
// (M to the circle, square to OM), the top piece MT (M to the circle along OM) and diameters.
// Each label belongs to the segment whose middle it stands nearest; one reads x, the others lengths in tenths.
// x follows from the labelled lengths: the perpendicular from the centre bisects the chord, radii
// are equal, the radius through M is OM + MT, and radius^2 = OM^2 + half chord^2 (a root taken to
// the nearest tenth before it enters a sum). Every labelled length must be the drawn length at one
// common scale.
class ArcsChordsCheck
{
public:
    enum Kind
    {
        Radius,
        Distance,
        HalfChord,
        Top,
        Diameter,
        KindCount
    };
    // x on a segment of the kind from the lengths known (negative: not labelled); NaN when they
    // do not fix it.
    static double unknownFrom(Kind asked, const double known[KindCount]);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double expected() const { return m_expected; }

private:
    double m_expected = -1;
};
