// The check of the topic "Equations of circles", from what the page shows: the circle is worked
// out again from the given information (a centre with its radius, area, circumference, a point
// on the circle or a tangent line; the centre's quadrant with tangent lines; the ends of a
// diameter; three points; a graphed circle; or an equation and a translation), and a choice is
// right when its equation is that circle's. The answer must be in standard form.
#pragma once

#include <QString>

#include <vector>

class MEquation;
class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class EquationsCircleCheck
{
public:
    // A circle by its centre (h, k) and its radius squared.
    struct Circle
    {
        double h = 0;
        double k = 0;
        double radiusSquared = 0;
    };

    // Where the statement says the centre lies.
    enum Location
    {
        AnyWhere,
        OnYAxis,
        OnXAxis,
        FirstQuadrant,
        SecondQuadrant,
        ThirdQuadrant,
        FourthQuadrant
    };

    // The circle whose equation this is, whatever its form (both sides may hold x and y): the
    // sides differ by a multiple of x² + y² - 2hx - 2ky + c. False for any other curve.
    static bool circleOfEquation(const MEquation& equation, Circle& out);
    // Empty when the equation reads (x - h)² + (y - k)² on the left (x² or y² for a zero
    // coordinate) and a number on the right; else what is wrong.
    static QString standardFormFault(const MEquation& equation);
    // "Translated 3 left, 2 up" and the like as a shift; false for any other text.
    static bool readTranslation(const QString& text, int& dx, int& dy);
    // "on the y-axis", "in the third quadrant", ...; false for any other text.
    static bool readLocation(const QString& text, Location& where);
    // Every circle tangent to all the lines x = a (verticals) and y = b (horizontals) whose
    // centre lies where the statement says; none when the lines leave the radius open.
    static std::vector<Circle> circlesTangentTo(const std::vector<double>& verticals,
                                                const std::vector<double>& horizontals,
                                                Location where);
    // The one circle drawn on a coordinate plane, in graph units; false with the fault when the
    // shape is no plane, holds no circle or several, or the circle cannot be read off its grid
    // (centre and radius whole units) or leaves the plane.
    static bool readGraphedCircle(const MShape& shape, Circle& out, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readStatement(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    const Circle& expected() const { return m_expected; }

private:
    bool readLines(const std::vector<MMathList>& lines, QString& fault);

    Circle m_expected;
};
