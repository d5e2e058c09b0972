// The check of the topic "Multi-step Trig. Problems", from the prompt and the figure alone: the
// triangle and the altitude from its apex, the base angles from the angle labels (a label at the
// apex beside the altitude gives 90 minus the base angle on its side; without the altitude the
// apex angle gives the second base angle), and the given length and the unknown by where they are
// written. The answer is the chain of steps recomputed from those, each rounded to the tenth
// before the next.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class MultistepTrigCheck
{
public:
    // Where a length is written, seen from the base vertex it touches.
    enum Place
    {
        Nowhere,
        BasePart, // the part of the base between the vertex and the altitude's foot
        Side      // the side from the vertex to the apex
    };

    struct Shown
    {
        // The base angles: alpha at the vertex the given length touches, beta at the other.
        double alpha = 0;
        double beta = 0;
        double given = 0;
        Place givenPlace = Nowhere;
        // The unknown "x" touches the other base vertex.
        Place unknownPlace = Nowhere;
    };

    // The rounded chain: a side (two steps) when the unknown is placed, else the area (three steps
    // from a base part, four from a side). The second value is the other rounding when the last
    // step falls on a half tenth (else the same).
    static void answerOf(const Shown& shown, double& answer, double& otherRounding);
    static bool readFigure(const MShape& figure, Shown& shown, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    double m_answer = 0;
    double m_otherRounding = 0;
};
