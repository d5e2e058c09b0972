// The check of the topic "Angles in a Quadrilateral", from the prompt, the statement and the
// figure alone: the four corners are where the drawn sides meet, each corner's label is read
// where it stands (a measure, a linear expression in x, " ? ", or a right-angle bracket), and
// the answer is worked out from the labels adding to 360.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// Every label must give the angle drawn at its corner (at the x the labels solve for); the
// answer is x, the angle asked for by its letter, or the one marked " ? ".
class QuadrilateralAnglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The figure on its own: asked is the letter of the angle asked for ('\0' for none) and
    // solveForX whether x is the answer. The answer, or false with the fault.
    bool readFigure(const MShape& figure, QChar asked, bool solveForX, double& answer,
                    QString& fault);

private:
    bool m_degrees = false;
    double m_answer = 0;
};
