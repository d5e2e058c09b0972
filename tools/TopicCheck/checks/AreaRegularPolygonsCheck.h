// The check of the topic "Area of Regular Polygons", from the prompt and the statement alone: the
// polygon's side count from its drawn sides or its name, the given measures from the labels on
// the apothem, the radius or a side (or the description's lines), and the area from them by the
// formulas of the regular polygon's central triangles.
#pragma once

#include <QString>
#include <QStringList>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class AreaRegularPolygonsCheck
{
public:
    // What the statement gives; a measure not given is negative.
    struct Given
    {
        int sides = 0;
        double apothem = -1;
        double side = -1;
        double radius = -1;
        // Some given value is written as a decimal.
        bool decimalShown = false;
    };

    // The area of the regular polygon from what is given: n a s / 2 from the apothem and side,
    // n a^2 tan(180/n), n s^2 / (4 tan(180/n)) or n r^2 sin(360/n) / 2 from one of them; false
    // with the fault when the measures given do not make one regular polygon.
    static bool areaFrom(const Given& given, double& area, QString& fault);
    // The measures a figure shows: a regular polygon, one segment from its centre (to a side's
    // midpoint: the apothem; to a vertex: the radius) and the value labels: one inside the
    // polygon gives that segment's measure, one outside the measure of the sides.
    static bool readFigure(const MShape& figure, Given& given, QString& fault);
    // The description's lines: the polygon's name, then "apothem = ", "side = " or "radius = "
    // with a value.
    static bool readDescription(const MMathList& statement, Given& given, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    bool m_exact = false;
    Given m_given;
    double m_area = 0;
};
