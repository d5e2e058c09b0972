// Reading a drawn 45°-45°-90° or 30°-60°-90° triangle, as the checks of the special-right-
// triangle topics need it: which corner is right, which kind it is, and what each side is.
#pragma once

#include "MPoint.h"

#include <QString>

class MExpression;

struct SpecialRightTriangle
{
    enum Kind
    {
        FortyFive,
        ThirtySixty
    };
    // A side's part in the triangle: the hypotenuse, the long leg (opposite 60°; for
    // 45°-45°-90° either leg) or the short leg (opposite 30°; the other leg).
    enum Role
    {
        Hypotenuse,
        LongLeg,
        ShortLeg
    };

    MPoint corners[3];
    Kind kind = FortyFive;
    // Index of the right corner and of the corner that faces the short leg (the 30° corner, or
    // the first 45° corner after the right one).
    int right = 0;
    int shortFacing = 1;
    double angles[3] = {};

    // The drawn triangle as one of the two kinds, its angles within toleranceDegrees; false
    // when it is neither.
    bool read(const MPoint (&points)[3], double toleranceDegrees);
    // The role of the side facing the corner.
    Role roleOfSideFacing(int corner) const;
    // The two ends of the side with the role; for 45°-45°-90° the legs go by shortFacing.
    void sideOf(Role role, MPoint& a, MPoint& b) const;

    // A side of the role in the kind's unit triangle (short leg 1): 1 : 1 : √2 and 1 : √3 : 2.
    static double unitLength(Kind kind, Role role);
    // The same, exactly.
    static MExpression unitLengthExactly(Kind kind, Role role);
    // The length of the side with the role in a triangle of the kind whose side known has the
    // value: the ratio's own arithmetic, in doubles.
    static double lengthFrom(Kind kind, Role known, double value, Role wanted);

    // Two values equal but for the rounding of doubles.
    static bool sameValue(double a, double b);
    // The whole degrees an angle label such as "60°" shows; false for any other text.
    static bool labelledDegrees(const QString& text, int& degrees);
};
