// The check of the topic "Finding Sine, Cosine, and Tangent", from the prompt and the statement
// alone. Given an angle measure, the ratio of that many degrees to four places. Given a right
// triangle, the figure is read as a reader does: its three corners from the drawn sides, each
// vertex letter at its nearest corner and each side's number beside its nearest side; the
// numbers must make the drawn right triangle (a^2 + b^2 = c^2 and the drawn proportions), and the
// ratio of the lettered acute angle is opposite / hypotenuse, adjacent / hypotenuse or opposite /
// adjacent, exact in lowest terms or to four places.
#pragma once

#include <QString>
#include <QtGlobal>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class FindTrigRatiosCheck
{
public:
    // sin, cos or tan of the angle opposite side `opposite`, beside `adjacent`, in a right
    // triangle with that hypotenuse, as numerator / denominator in lowest terms.
    struct Sides
    {
        qint64 opposite = 0;
        qint64 adjacent = 0;
        qint64 hypotenuse = 0;
    };
    static bool exactRatio(const QString& name, const Sides& sides, qint64& numerator,
                           qint64& denominator);
    // "%.4f" of numerator / denominator rounded to ten-thousandths, half away from zero, in
    // integer arithmetic.
    static QString fourPlaces(qint64 numerator, qint64 denominator);
    // "%.4f" of the value rounded to ten-thousandths.
    static QString fourPlaces(double value);
    // The sides of the angle at the lettered corner of the figure; false with the fault when the
    // figure is no right triangle labelled consistently, or the letter names no acute corner.
    static bool readFigure(const MShape& figure, const QString& letter, Sides& sides,
                           QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    bool readAngle(const QString& text, QString& fault);
    bool readTriangle(const MMathList& statement, QString& fault);

    bool m_rounded = false;
    // The exact ratio (triangle, exact answers).
    qint64 m_numerator = 0;
    qint64 m_denominator = 1;
    // The text a rounded answer shows.
    QString m_fourPlaces;
};
