// The check of the topic "Properties of Parallelograms", from the statement and the figure alone.
#pragma once

#include "MMathList.h"
#include "MPoint.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MShape;
class MSimpleLineSegment;

// The figure must be a parallelogram (opposite sides parallel and equal), its drawn diagonals
// must cut each other in half at the point lettered there. Every measure the question shows (a
// number or an expression in x beside a side, inside an angle or part of an angle, a right-angle
// bracket, or a line such as "BE = 3x + 1") is one linear equation in the parallelogram's own
// unknowns: the angle at one vertex, the part of it next to a side where a diagonal cuts it, two
// side lengths, two half diagonals, and x. The properties (opposite angles equal, neighbours
// supplementary, alternate angles at the diagonal equal, opposite sides equal, the diagonals
// bisecting each other) are built into those unknowns. The equations must agree and fix what is
// asked: the "?" on the figure, the measure of the "Find" line, or else x. At that solution every
// angle shown agrees with the angle drawn to within two degrees and every shown measure is
// positive; the right choice is the solved value.
class ParallelogramPropertiesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // Unknowns: angle at corner 0, its part next to corner 1 (the diagonal from corner 0 drawn),
    // sides 0-1 and 1-2, half diagonals 0-2 and 1-3, x; then the constant.
    static constexpr int kUnknowns = 7;
    using Form = std::array<double, kUnknowns + 1>;

private:
    struct Shown
    {
        Form quantity{};
        double a = 0; // the shown value is a x + b
        double b = 0;
        bool angle = false;
        double drawn = 0; // the drawn angle, for angles
    };
    bool readFigure(QString& fault);
    // The corners from the long lines (sides and diagonals), a single diagonal from corner 0.
    bool readParallelogram(const std::vector<std::pair<MPoint, MPoint>>& lines, QString& fault);
    // A letter of a corner or of the crossing, a "?", or a measure.
    bool readLabel(const MLabel& label, QString& fault);
    bool readLetter(const QString& text, const MPoint& at, QString& fault);
    void readBrackets(const std::vector<const MSimpleLineSegment*>& segments);
    bool readText(QString& fault);
    bool solve(QString& fault);
    // The quantity a marker at p (inside the figure) stands for: the angle, or part of it, at
    // the nearest corner.
    Form angleAt(const MPoint& p, double& drawn) const;
    Form sideQuantity(int i, int j) const;
    bool namedQuantity(const QString& letters, bool angle, Form& out, QString& fault) const;
    int cornerOf(QChar letter) const;

    MMathList m_statement;
    const MShape* m_figure = nullptr;
    QStringList m_lines;
    std::vector<MMathList> m_lineItems;
    MPoint m_corners[4];
    QString m_letters[5]; // corners 0..3, then the crossing
    bool m_diagonal02 = false;
    bool m_diagonal13 = false;
    std::vector<Shown> m_shown;
    bool m_hasTarget = false;
    Form m_target{};
    bool m_targetAngle = false;
    bool m_askX = false;
    double m_expected = 0;
};
