// The check of the topic "Multi-step Pythagorean Theorem problems", from the figure alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// The figure is a triangle with two or three labelled lengths, and the student finds its area
// through the Pythagorean theorem, rounding every value to the tenth before using it. The check
// reads which length each label measures from where it stands, then works the chain out as a
// student would:
//   - no altitude, a right angle, a leg and the hypotenuse: the other leg, then leg * leg / 2;
//   - no altitude, two equal sides s and the base b: the height sqrt(s^2 - b^2 / 4), then
//     b * h / 2;
//   - an altitude from the apex to the base, cutting it into two parts, each part with its
//     slanted side and the altitude a right triangle: the height from a slanted side and its
//     part, when it is not given, then each part not given from its slanted side and the height;
//     with equal slanted sides and one part given, the other part is its mirror image. The area
//     is (part + part) * h / 2.
// The right choice is that area rounded to the tenth, written as a decimal with one digit, or as
// a whole number when the tenth is 0.
class MultistepPythagoreanCheck
{
public:
    // How the figure is drawn.
    enum Drawing
    {
        RightTriangle,  // no altitude, a right angle
        IsoscelesWhole, // no altitude, two equal sides and the whole base
        WithAltitude    // the altitude from the apex to the base
    };
    // The lengths a figure shows, by where they stand; a length not shown is negative.
    struct Shown
    {
        Drawing drawing = WithAltitude;
        // A right triangle: a leg and the hypotenuse.
        double leg = -1;
        double hypotenuse = -1;
        // An isosceles triangle: the equal sides and the base.
        double equalSide = -1;
        double base = -1;
        // With the altitude: the slanted sides and the base's parts on the same side of the
        // foot (A one side, C the other), and the height.
        double slantedA = -1;
        double slantedC = -1;
        double partA = -1;
        double partC = -1;
        double height = -1;
    };

    // The value rounded to the nearest tenth, halves up.
    static double roundedToTenth(double value);
    // The area by the chain above; false with the fault when the lengths shown do not lead to it.
    static bool areaFrom(const Shown& shown, double& area, QString& fault);
    // Which length each label of the figure measures.
    static bool readFigure(const MShape& figure, Shown& shown, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    double m_area = 0;
};
