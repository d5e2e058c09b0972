// The slope check: the answer computed again from the line a question shows, drawn on a plane,
// through two printed points or as a printed equation.
#pragma once

#include <QString>

class MEquation;
class MMathList;
class MShape;

// Reads the statement and the set's directions. A plane: the unit and the origin from its axes
// and grid lines, the drawn line's ends, the whole-number points the line passes through (at
// least two must be on the plane, so the slope can be read off it) and any marked points, which
// must sit on the line at whole-number places. Two points: rise over run. An equation: A and B
// of A x + B y = C from the sides' values at a few (x, y), after checking that the equation is
// linear in x and y. The directions then say whether the slope of the line itself, of a parallel
// or of a perpendicular line is asked. A vertical line's slope is undefined, and so is the slope
// perpendicular to a horizontal line.
class SlopeCheck
{
public:
    bool read(const MMathList& statement, const QString& directions, QString& fault);
    // "Undefined" for an undefined slope, else a number equal to it.
    bool isRight(const MMathList& choice) const;
    // A defined slope is an integer or a fraction in lowest terms.
    QString answerFormFault(const MMathList& answer) const;

    bool undefined() const { return m_undefined; }
    // rise and run of the asked slope, run > 0, in lowest terms (valid when defined).
    long long rise() const { return m_rise; }
    long long run() const { return m_run; }

private:
    bool readGraph(const MShape& plane, QString& fault);
    bool readPoints(const MMathList& statement, QString& fault);
    bool readEquation(const MEquation& equation, QString& fault);
    // The slope of the given line from a rise and a run (run 0: vertical).
    bool setLineSlope(double rise, double run, QString& fault);

    bool m_undefined = false;
    long long m_rise = 0;
    long long m_run = 1;
};
