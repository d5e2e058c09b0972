// The check of the circle constructions: the centre of a circle, the tangents through a point on
// and off it, and the circles about a rectangle and through three points, measured from the given
// figure's coordinates.
#pragma once

#include <QString>

class MShape;

// The construction is read from the set's title; the given figure (a circle with its given dots,
// a rectangle, three dots) and the answer are read as the page draws them. The located centre is
// the one red dot, within 0.01 of the given circle's centre. A tangent is a red line through the
// given point at the radius's distance from the centre: one through the point on the circle, two
// different ones through the point outside. The circle about the rectangle passes through its four
// corners, the circle through three points through all three. With "Show work" off the answer
// holds no arc and no work-styled element; with it on the arcs and guide lines are there, and the
// guides of the centre are two chords of the circle.
class CirclesConstructionCheck
{
public:
    // Whether the title is one of the circle constructions that no other topic makes.
    static bool handles(const QString& title);
    // work: the given figure; answer: the construction drawn on it.
    static bool check(const MShape& work, const MShape& answer, const QString& title,
                      bool workShown, QString& fault);
};
