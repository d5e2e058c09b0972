// The check of the topic "Identifying Quadrilaterals", from the figure and the prompt alone: the
// four corners are where the drawn sides meet, and the quadrilateral is named three ways that
// must agree with each other and with the answer: from the corners' coordinates, from the marks
// (arrows, ticks, arcs, right-angle brackets) when the figure carries marks, and from the written
// side lengths and angle measures when it carries measures.
#pragma once

#include "MarkedAngles.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class IdentifyQuadrilateralsCheck
{
public:
    // What a reader knows of a quadrilateral ABCD: which opposite sides are parallel (AB with CD,
    // BC with DA), which sides are equal, how many corners are right.
    struct Facts
    {
        bool parallel[2] = {false, false};
        bool equal[4][4] = {};
        int rightAngles = 0;
    };
    // The most specific name's kind, 0 (quadrilateral) to 7 (square), of what the facts say.
    static int kindOf(const Facts& facts);
    // "quadrilateral, parallelogram, rhombus, rectangle, square" for a square.
    static QString allNames(int kind);
    static QString name(int kind);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The kind the figure shows, every reading agreeing; -1 with the fault otherwise.
    int readFigure(const MShape& figure, QString& fault);

private:
    int m_kind = -1;
    bool m_allNames = false;
};
