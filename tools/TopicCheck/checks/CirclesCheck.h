// The check of the topic "Circumference and area", from what the page shows: the prompt says
// what is asked, the set's directions the value of π (0 when the page names none) and the rounding, and the statement the
// given measure (a value with its unit, a labelled radius or diameter, or a circle drawn at true
// size to be measured to the tenth of a centimetre). The answer is worked out again from that.
#pragma once

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class CirclesCheck
{
public:
    enum Measure
    {
        Area,
        Circumference,
        Radius,
        Diameter
    };

    // What the directions ask: 0 exact, 1 nearest whole, 2 nearest tenth; the value of π.
    static bool readDirections(const QString& directions, int& roundTo, double& pi,
                               QString& fault);
    // The radius a measure of that kind and value implies with the value of π.
    static double radiusFrom(Measure kind, double value, double pi);
    static double measureOf(Measure kind, double radius, double pi);
    // The given measure of a figure: the circle's radius in centimetres measured to the tenth
    // when nothing is labelled, else the labelled radius or diameter (its unit in unit).
    static bool readFigure(const MShape& figure, Measure& kind, double& value, QString& unit,
                           QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const QString& directions,
                      const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    Measure m_asked = Area;
    int m_roundTo = 0;
    double m_pi = 0;
    // The answer with each value of π the page allows.
    std::vector<double> m_expected;
    QString m_unit;
};
