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
    std::vector<Marked> m_marked;
    int m_level = 0;
    double m_expected = 0;
};
