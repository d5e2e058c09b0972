// The check of the topic "Right Triangles and Similarity", from the figure alone.
#pragma once

#include "MPoint.h"

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is a right triangle with the altitude drawn from the right angle to the
// hypotenuse. Each value label stands by the piece it measures: a leg, the altitude, a part of
// the hypotenuse or (beyond a dimension line) the whole hypotenuse; exactly one of them is x.
// The two parts p and q of the hypotenuse are found from two shown values through the
// geometric means (altitude^2 = p q, leg^2 = its part times the hypotenuse); every shown value,
// x at its value included, must agree with them and with the drawn figure's proportions. The
// right choice is the value of x, in simplest radical form.
class RightTriangleSimilarityCheck
{
public:
    // The lengths of the figure, by kind.
    enum Kind
    {
        LegA,  // the leg ending at vertex A
        LegB,  // the leg ending at vertex B
        PartA, // the part of the hypotenuse beside A
        PartB, // the part beside B
        Altitude,
        Hypotenuse,
        KindCount
    };
    // Every length from the two parts of the hypotenuse.
    static void lengthsFromParts(double p, double q, double out[KindCount]);
    // The parts p and q from the values of two kinds; false when the pair cannot fix them.
    static bool partsFrom(Kind first, double firstValue, Kind second, double secondValue, double& p,
                          double& q);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    double m_expected = 0;
};
