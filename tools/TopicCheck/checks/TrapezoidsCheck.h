// The check of the topic "Trapezoids", from the prompt, the statement and the figure alone.
#pragma once

#include "MMathList.h"
#include "MPoint.h"
#include "QuadrilateralCorners.h"

#include <QString>

#include <array>
#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MShape;
class MSimpleLineSegment;

// The figure must be a trapezoid: four corners joined by drawn sides, exactly one pair of them
// parallel (the bases). A segment joining the legs' midpoints is the median; legs marked with the
// same ticks make it isosceles, which the drawing must bear out (equal legs, equal base angles).
// Every measure shown (a number, a linear expression in x or "?" beside a base, on the median or
// inside an angle; a right-angle bracket; a line such as "AC = 3x + 1") stands for a base, the
// median, a diagonal or an angle. The relations of a trapezoid tie them: the median is half the
// sum of the bases, the angles along a leg add to 180 and, when isosceles, the base angles are
// equal and so are the diagonals. The shown measures must fix x through those relations and then
// agree with all of them, every angle must be the angle drawn (to the whole degree) and the
// larger base value must stand by the longer base; the answer is x, the "?" or the measure the
// "Find" line (or, for the median, the directions) asks for.
class TrapezoidsCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double answer() const { return m_answer; }

    // The quantities: the two bases (corners 1-2 and 3-0), the median, the diagonals 0-2 and
    // 1-3, the angles at corners 0 .. 3. Corners 0-1 and 2-3 are the legs.
    enum Quantity
    {
        kBase12,
        kBase30,
        kMedian,
        kDiagonal02,
        kDiagonal13,
        kAngle0,
        kQuantities = kAngle0 + 4
    };

private:
    struct Value
    {
        bool shown = false;   // a label or a line gives it
        bool unknown = false; // the label is "?"
        double a = 0;         // a x + b
        double b = 0;
        bool known = false; // its value is worked out
        double value = 0;
    };
    // The figure's parts, read in turn: the sides and lines, the short strokes (ticks and
    // brackets), the letters and measures, then the brackets' right angles and every letter.
    bool readFigure(const MShape& figure, QString& fault);
    // The corners, the bases, the diagonals and the median, from the long lines.
    bool readSides(const QuadrilateralCorners::Lines& lines, QString& fault);
    MPoint legMiddle(int leg) const;
    // Ticks on the legs (equal counts, isosceles when any) and the corners holding a bracket.
    bool readStrokes(const std::vector<const MSimpleLineSegment*>& segments, bool bracket[4],
                     QString& fault);
    // The letters of the corners and midpoints, and each measure as the quantity it shows.
    bool readLabels(const std::vector<const MLabel*>& labels, QChar letters[6], QString& fault);
    // The quantity a measure standing at the point shows.
    bool measuredQuantity(const MPoint& at, const QString& text, int& quantity,
                          QString& fault) const;
    bool readLines(QString& fault);
    // The shown measures and the trapezoid's relations solved, each measure then held against
    // the drawing, and the answer read.
    bool solve(QString& fault);
    // The quantities and x the shown measures and the relations fix; hasX when a measure is in
    // x.
    bool solveRelations(bool& hasX, double& x, QString& fault);
    // Every measure positive, every angle the one drawn, the larger base value by the longer
    // base.
    bool measuresAreDrawn(QString& fault) const;
    // The answer: x, the "?" or the quantity the directions name.
    bool readAsked(bool xFound, double x, QString& fault);
    bool namedQuantity(const QString& kind, const QString& letters, int& quantity,
                       QString& fault) const;
    bool setShown(int quantity, bool unknown, double a, double b, QString& fault);

    enum class Asked
    {
        Median,
        Base,
        Angle,
        Diagonal,
        X
    };
    Asked m_asked = Asked::X;
    std::vector<QString> m_lines;
    std::vector<MMathList> m_lineItems;
    MPoint m_corners[4];
    QChar m_letters[4];
    bool m_diagonal[2] = {false, false};
    bool m_median = false;
    bool m_isosceles = false;
    double m_drawnAngle[4] = {};
    double m_drawnBase[2] = {};
    std::array<Value, kQuantities> m_values{};
    int m_target = -1;
    bool m_degrees = false;
    double m_answer = 0;
};
