// The check of the triangle constructions: the constructed triangle measured against the given
// parts read off the question's figure.
#pragma once

#include <QString>

class MShape;

// Which construction a question asks for is read from the set's title (lower case). The given
// parts (a triangle, captioned segments, angles marked by their letters) and the answer are read
// as the page draws them; the constructed triangle is the answer's three red sides (in the
// 30-60-90 construction, its two red legs on the given hypotenuse). Sides and angles agree to
// 0.01 (drawing units, degrees): a copy has the given triangle's sides, the doubled and halved
// ones twice and half of them; the equilateral triangle three equal sides; the isosceles ones
// the given base with two sides of the given side, or with its apex at the given altitude; the
// right one a right angle, the given hypotenuse and the given leg; SSS the three given lengths;
// SAS the given sides AB and AC about the given angle A; ASA the given side AC between the given
// angles A and C (the letters of the answer's corners); 30-60-90 its right angle with legs of
// half the hypotenuse and half its length times the square root of 3. With "Show work" off the
// answer holds no arc, no work-styled line and no construction dot; with it on it shows them.
class TrianglesConstructionCheck
{
public:
    static bool handles(const QString& title);
    static bool check(const MShape& work, const MShape& answer, const QString& title,
                      bool workShown, QString& fault);
};
