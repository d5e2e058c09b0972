// The check of the topic "Proportional Parts", from the figure alone.
#pragma once

#include "MPoint.h"

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// The figure shows two lines each cut in two: the two transversals cut by a parallel segment
// (meeting at the triangle's apex) or by three parallel lines, or the bisected side of a triangle
// beside the two sides that make the bisected angle. On each line the parts p1 : p2 are in one
// ratio (on the bisector's figure: the part beside a side over the other part equals that side
// over the other side). Each label stands by the part it measures, or beyond a dimension line by
// a whole line; one is "?" or a form in x. The missing length comes from the other line's ratio
// and a known part or whole of its own line; the right choice is that length, or the x that makes
// its form equal it. Every label must then agree with the drawn figure's proportions.
class ProportionalPartsCheck
{
public:
    // One cut line: the points at its ends and the cut, and the dimension line beside it if any.
    struct CutLine
    {
        MPoint ends[2];
        MPoint cut;
        bool hasCut = true; // false: the bisector figure's two sides (no cut, no whole)
        bool hasWhole = false;
        MPoint wholeFrom, wholeTo;
    };
    // The two cut lines read from the figure; false with the fault when it shows none of the
    // three kinds.
    static bool readLines(const MShape& figure, CutLine lines[2], QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    double m_expected = 0;
};
