// The check of the topic "Angle Bisectors of a Triangle", from the statement and the figure.
#pragma once

#include "MMathList.h"
#include "MPoint.h"

#include <QMap>
#include <QString>

class MExpQuestion;
class MExpression;
class MGenerator;
class MShape;

// Angle questions: the drawn bisector runs from a lettered vertex to the opposite side and halves
// the angle there, with the labels 1 and 2 on either side of it; the stated measures (numbers,
// or expressions in x) hold with the two halves equal and the whole angle twice a half, which
// fixes x; the right choice is x or the measure asked for. Length questions: the three segments
// from the vertices meet at P, which stands as far from each side as the others (within 0.01),
// each segment from P to a side is perpendicular to it; the asked length follows from the stated
// ones: every distance from P to a side is the same, and the distance from a vertex to P, the
// distance along the side to the foot beside it and the distance from P to that side form a
// right triangle. An answer got through a root is rounded as the set's accuracy says.
class AngleBisectorsCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // accuracy: 0 exact, 1 tenths, 2 hundredths.
    bool read(const MMathList& statement, int accuracy, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    struct Stated
    {
        double slope = 0; // of x
        double constant = 0;
    };
    bool readStatement(QString& fault);
    bool readAngleFigure(QString& fault);
    bool readLengthFigure(QString& fault);
    bool solveAngles(QString& fault);
    bool solveLengths(QString& fault);
    int pointOf(const QString& letter) const;

    MMathList m_statement;
    const MShape* m_figure = nullptr;
    int m_accuracy = 0;
    // Names as the statement gives them ("1", "2", "FDE", "DP", ...) and their stated values.
    QMap<QString, Stated> m_stated;
    QString m_asked; // a name, or "x"
    bool m_angles = false;
    MPoint m_vertices[3];
    QString m_vertexLetters[3];
    // Length figures: P and the feet, with their letters.
    MPoint m_p;
    MPoint m_feet[3];
    QString m_footLetters[3];
    // Angle figures: the bisected vertex.
    int m_bisected = -1;

    bool m_rounded = false;
    double m_expected = 0;
    bool m_degrees = false;
};
