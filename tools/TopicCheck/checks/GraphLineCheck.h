// The check of the graphing-lines and writing-linear-equations topics: the line computed again
// from what a question shows, and every choice (a drawn line or an equation) tested against it.
#pragma once

#include <QString>

class MEquation;
class MExpQuestion;
class MMathList;
class MShape;

// A point of the plane in graph units.
struct GraphLinePoint
{
    double x = 0;
    double y = 0;
};

// Reads two points of the line the statement describes: the intercepts, an equation in any
// form, the blue line of a drawn plane, the slope and y-intercept, a point and the slope, two
// points, or a point and a parallel or perpendicular line. A right choice passes through both;
// a choice that is a plane is right when the line drawn on it does. For the graphing topic the
// answer drawn over a free-response question's blank plane must pass through them too.
class GraphLineCheck
{
public:
    // False with the fault when the statement cannot be read or its answer plane is wrong.
    bool read(const MExpQuestion& question, QString& fault);
    bool isRight(const MMathList& choice) const;
    // The answer of the writing topic in the form its prompt asks for: standard form A x + B y =
    // C, slope-intercept form y = m x + b (x = c for a vertical line), point-slope form
    // y - y1 = m (x - x1) (0 = x - x1 for a vertical line). Empty when right or no form is asked.
    QString answerFormFault(const MMathList& answer) const;

    // a x + b y = c of an equation whose sides are linear in x and y, scaled so that
    // a² + b² = 1; false for anything else.
    static bool lineOfEquation(const MEquation& equation, double& a, double& b, double& c);
    // The first and last drawn points of the lines plotted on a plane (its "Curve" parts), in
    // graph units; false when nothing is plotted or the shape is no plane. The drawn points
    // must lie on one straight line.
    static bool drawnLine(const MShape& shape, GraphLinePoint& first, GraphLinePoint& last,
                          QString& fault);

private:
    bool passesThrough(double a, double b, double c) const;
    bool drawnPassesThrough(const MShape& shape) const;

    GraphLinePoint m_points[2];
    // 0 standard, 1 slope-intercept, 2 point-slope; -1 when the prompt asks no form.
    int m_form = -1;
};
