// The check of the topic "Area of Triangles and Quadrilaterals", from the figure alone.
#pragma once

#include "MMathList.h"
#include "MPoint.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MLineSegment;
class MShape;

// The statement is one figure: a triangle or a quadrilateral whose sides close, perhaps with an
// altitude, and number labels with a unit beside its segments. Asking for the area, the figure
// shows every dimension; a missing measure question writes "Area = A u²" above the figure and
// "? u" beside the missing dimension. Every number label agrees with the drawn length of its
// segment at one scale (within the tenth the labels are rounded to, after converting units).
// The area is a base times the height over it (half for a triangle; the mean of the parallel
// sides for a trapezoid), with a height segment drawn perpendicular to the base and as long as
// the figure is high over it. The area's answer is in the largest unit shown, squared; a
// missing measure is within 0.05 of the formula solved for it, in the unit its "?" names.
class AreasCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // How many of one unit make one of the other: 12 for ("ft", "in"); 0 across systems or for
    // unknown units.
    static double unitRatio(const QString& larger, const QString& smaller);

private:
    struct Segment
    {
        MPoint from;
        MPoint to;
        bool side = false;
        int numberLabels = 0;
        double written = 0; // the number as written, in unit
        QString unit;
        double value = 0; // in the question's unit
        bool missing = false;
    };
    bool readLabels(const MShape& segment, Segment& into, int& missingCount, QString& fault);
    bool readFigure(const MShape& figure, QString& fault);
    // The steps of reading the figure after its sides: the labels of the sides (in order around
    // the figure) and of the other segments, the "Area =" label of a missing measure question,
    // and the question's unit with every measure in it.
    bool readSegmentLabels(const std::vector<const MLineSegment*>& segments,
                           const std::vector<const MLineSegment*>& ordered, int& missingCount,
                           QString& fault);
    bool readAreaLabel(const std::vector<const MLabel*>& loose, QString& fault);
    bool settleUnits(QString& fault);
    bool checkScale(QString& fault) const;
    // Every base-and-height reading of the figure; the missing segment's value is solved for.
    std::vector<double> formulaValues(double area) const;
    double heightOver(const Segment& base) const;
    // The side opposite side i of a quadrilateral.
    int oppositeSide(int i) const;

    MMathList m_statement;
    std::vector<MPoint> m_corners;
    std::vector<Segment> m_segments;
    QString m_unit;        // the question's unit
    QString m_missingUnit; // the "?" label's unit
    bool m_findMissing = false;
    double m_area = 0;
    std::vector<double> m_expected; // in the answer's unit
};
