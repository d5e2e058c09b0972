// The check of the angle constructions: the constructed angle measured from its drawn rays
// against the given angles or the measure the title asks for.
#pragma once

#include <QString>

class MShape;

// The construction is read from the set's title. A given angle is a pair of rays from one vertex
// (the given figure's plain segments, two by two); the constructed angle is the answer's two red
// segments, which meet at one end, its vertex. The copy must measure the given angle, the double
// twice it, the sum and the difference the sum and the difference of the two given ones; the
// fixed angles have no given figure and measure the 30, 45, 60 or 90 degrees of the title, with
// the one label "30°" (or the other measure) inside the angle. Rays only fix an angle up to its
// way round, so a sum past 180 degrees is compared as the angle the two rays make; with the work
// shown the measure arc at the constructed vertex says the way round and must span the sum (for
// the difference it spans the larger given angle, out of which the smaller is taken), and every
// given angle has its own measure arc. With "Show work" off the answer holds no arc and no work
// element; with it on the arcs are there. Bisecting an angle has the same title as in the angle
// bisector topic and is checked with it.
class AnglesConstructionCheck
{
public:
    // Whether the title is one of the angle constructions checked here.
    static bool handles(const QString& title);
    // work: the given figure; answer: the construction drawn on it.
    static bool check(const MShape& work, const MShape& answer, const QString& title,
                      bool workShown, QString& fault);
};
