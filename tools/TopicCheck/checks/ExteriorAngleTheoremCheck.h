// The check of the topic "Exterior Angle Theorem", from the figure and the directions alone:
// each angle label measured in the wedge it sits in, the exterior angle found as the labelled
// wedge the other two add up to, and the asked value solved again from the labels.
#pragma once

#include "MarkedAngles.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// Three angles are marked: two labels and a "?" (numeric), or three labels of which one or two
// are expressions in x; an interior right angle may be a bracket instead of a label. The wedge
// drawn for one of them (the exterior angle) equals the sum of the wedges of the other two (a
// degree's slack), and these stand at other corners; a wedge that is no exterior angle (the
// interior angle beside it, say) breaks the sum. The stated exterior angle equals the sum of the
// other two at the x that makes it so, which is a whole number above 0 where x is asked; every
// stated measure is then above 0 and within 12 degrees of its drawn wedge (measures are rounded to
// steps of up to 10). The right choice is that x ("Solve for [x]."), the "?" angle ("Find the
// measure of each angle indicated.") or the angle the "Find" line names, with a degree sign.
class ExteriorAngleTheoremCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList&) const { return QString(); }

private:
    struct Marked
    {
        MarkedWedge wedge;
        bool asked = false; // "?"
        bool bracket = false;
        double a = 0; // stated a x + b
        double b = 0;
    };
    using Letters = std::vector<std::pair<QChar, MarkedAngles::Point>>;

    // The figure, and for the "Find" line the angle it names.
    bool readStatement(const MMathList& statement, const MShape*& figure, QString& findName,
                       QString& fault) const;
    // The three marked angles (labels and brackets) in their wedges, and the vertex letters.
    bool readMarks(const MShape& figure, Letters& letters, QString& fault);
    // The marked angle drawn as the sum of the other two; -1 with the fault when none is.
    int exteriorAngle(QString& fault) const;
    // The asked value from exterior = the other two, and every stated measure against its wedge.
    bool solve(int exterior, double& x, QString& fault);
    // The angle the "Find" line names, at x.
    bool solveNamed(const Letters& letters, const QString& findName, double x, QString& fault);

    std::vector<Marked> m_marked;
    int m_level = 0;
    double m_expected = 0;
};
