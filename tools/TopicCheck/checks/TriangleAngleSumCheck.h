// The check of the topic "Triangle Angle Sum", from the figure alone: the triangles are the
// closed loops of three drawn segments, each label or right-angle bracket marks the wedge it
// stands in, and the angles follow from the marks, the angle sum of every triangle and what the
// straight lines through a shared vertex say.
#pragma once

#include "MarkedAngles.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// One linear equation over the unknowns of the figure: x, the " ? " angle and the interior
// angles of the triangles (three per triangle), as coefficients and a right-hand side.
struct AngleEquation
{
    std::vector<double> coefficients;
    double rhs = 0;
};

// What the equations fix: every unknown whose value follows, and whether they contradict.
struct AngleSolution
{
    std::vector<bool> determined;
    std::vector<double> values;
    bool consistent = true;
};

// Gauss-Jordan elimination; an unknown is determined when its pivot row holds no free unknown.
AngleSolution solveAngleEquations(const std::vector<AngleEquation>& equations, int unknowns);

// Reads the figure: every mark equals the angle or angle sum its wedge shows (an exterior angle
// 180 minus the interior one, a vertical angle the interior one), every triangle sums to 180,
// and at a shared vertex vertical angles are equal and angles on a straight line sum to 180.
// Solving gives x ("Solve for x"), the angle at the vertex named A ("angle A") or the " ? "
// angle; every mark must then agree with its drawn wedge, an exterior mark with the sum of the
// two remote interior angles and a vertical mark with its interior angle.
class TriangleAngleSumCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The same from the figure and the directions alone.
    bool readFigure(const MShape& figure, const QString& directions, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double answer() const { return m_answer; }
    int triangleCount() const { return m_triangles; }

private:
    bool m_askX = false;
    double m_answer = 0;
    int m_triangles = 0;
};
