// The check of the topic "Trigonometry and Area", from the statement alone: a drawn triangle's two
// labelled sides and the angle marked between them (or a right-angle mark there), a drawn regular
// polygon's side count with its side or perimeter, or the same read from the sentence describing
// the figure; the area is then half the product of the two sides and the sine of the angle, or
// n s^2 / (4 tan(180/n)), rounded to the tenth.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class TrigonometryAreaCheck
{
public:
    // What the statement shows; a measure not shown is 0.
    struct Shown
    {
        // Two sides and the included angle of a triangle (degrees).
        double a = 0;
        double b = 0;
        double angle = 0;
        // A regular polygon: its side count and its side (the perimeter shared out).
        int sides = 0;
        double side = 0;
        // The unit the lengths carry; empty when they carry none.
        QString unit;
    };

    // The area of what is shown, unrounded.
    static double areaOf(const Shown& shown);
    // The triangle or regular polygon a figure draws and the values labelled on it; false with
    // the fault when the labels do not give two sides and the angle between them, or a polygon's
    // side or perimeter, or when the drawing is not to the scale of its labels.
    static bool readFigure(const MShape& figure, Shown& shown, QString& fault);
    // The sentence describing the figure.
    static bool readDescription(const QString& sentence, Shown& shown, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const QString& directions, const MMathList& statement,
                      QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    Shown m_shown;
    double m_area = 0;
};
