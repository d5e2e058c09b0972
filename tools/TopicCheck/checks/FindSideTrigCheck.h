// The check of the topic "Using Trig to Find Missing Sides of Triangles", from the figure alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is a right triangle with one acute angle labelled in whole degrees, one side
// labelled with a whole number and another side labelled x. Each side label belongs to the side
// it stands nearest, the angle label to the corner it stands nearest. The given side fixes the
// hypotenuse through the labelled angle; x is the asked side's length from it, which the right
// choice shows to the nearest tenth ("%.1f"). The drawing must show the labelled angle and the
// two labelled sides in their stated proportion.
class FindSideTrigCheck
{
public:
    // Sides by where they stand from the labelled angle.
    enum Side
    {
        Opposite = 1,
        Adjacent = 2,
        Hypotenuse = 3
    };
    // The length of the side asked for, from the given side's length and the angle in degrees.
    static double sideFrom(Side given, double length, double degrees, Side asked);
    // The length as the page must print it: to the nearest tenth, "%.1f".
    static QString tenths(double length);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    QString expected() const { return m_expected; }

private:
    QString m_expected;
};
