// The check of the topic "Arcs and Central Angles", from the figure as drawn: the radii and their
// letters on the circle, the central angles between neighbouring radii measured from their
// coordinates, and every label read as a measure of the angle (inside the circle) or the arc
// (outside it) of the wedge that holds it. The asked measure is the sum of the drawn central
// angles the named arc or angle spans, or the angle marked "?"; one whole x makes every
// expression equal its drawn measure.
#pragma once

#include "MPoint.h"

#include <QChar>
#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MMathList;
class MShape;
class MSimpleArc;
class MSimpleLineSegment;

class ArcsCentralAnglesCheck
{
public:
    // What the question asks for.
    enum class Asked
    {
        Nothing,
        Measure, // a named arc or angle, or the one marked "?": answer in degrees
        X,       // the x of the expressions
    };

    // The figure: its circle, radii, letters, marks and labelled measures; false with the fault
    // when something drawn does not hold (a number or bracket that is not its drawn measure, an
    // x that does not make every expression its drawn measure, marked angles that differ).
    bool readFigure(const MShape& figure, QString& fault);
    // The measure a typed name ("[measure of angle ABC]", "[measure of arc AB]", "[measure of
    // arc ACB]") stands for in the figure; false when the figure does not name it that way.
    bool measureOfName(const QString& typed, double& measure, QString& fault) const;

    // The statement: the name of the unknown, a blank and the figure, or the figure alone.
    bool readStatement(const MMathList& statement, QString& fault);
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    Asked asked() const { return m_asked; }
    double expectedMeasure() const { return m_expected; }
    int solvedX() const { return m_x; }
    bool hasX() const { return m_hasX; }
    int radiusCount() const { return int(m_radii.size()); }

private:
    struct Lettered
    {
        QChar letter;
        double degrees = 0;
    };

    // A labelled measure: the wedge it belongs to and, for an expression, a x + b.
    struct Measure
    {
        int wedge = -1;
        double a = 0;
        double b = 0;
        QString text;
    };

    // The radii's directions; the other segments are marks.
    bool readRadii(const std::vector<const MSimpleLineSegment*>& segments,
                   std::vector<const MSimpleLineSegment*>& marks, QString& fault);
    bool checkBrackets(const std::vector<const MSimpleLineSegment*>& marks, QString& fault) const;
    bool checkArcMarks(const std::vector<const MSimpleArc*>& arcs, QString& fault) const;
    // A letter of the centre or of a radius' end, a "?" or a measure.
    bool readLabel(const MLabel& label, std::vector<QChar>& letterAt,
                   std::vector<Measure>& measures, QString& fault);
    bool readLetter(QChar letter, double direction, bool inside, std::vector<QChar>& letterAt,
                    QString& fault);
    bool nameRadii(const std::vector<QChar>& letterAt, QString& fault);
    bool solveMeasures(const std::vector<Measure>& measures, QString& fault);
    int wedgeHolding(double direction) const;
    double wedgeSweep(int wedge) const;
    const Lettered* pointOf(QChar letter) const;

    MPoint m_centre;
    double m_radius = 0;
    std::vector<double> m_radii; // directions, ascending, degrees
    std::vector<Lettered> m_points;
    QChar m_centreLetter;
    int m_unknownWedge = -1;
    int m_unknownCount = 0;
    bool m_hasX = false;
    int m_x = 0;
    Asked m_asked = Asked::Nothing;
    double m_expected = 0;
};
