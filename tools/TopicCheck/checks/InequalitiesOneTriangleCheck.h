// The check of the topic "Inequalities in One Triangle", from the statement alone: the three side
// values or angle measures it states (on the figure or in words), sorted again here, and the drawn
// triangle measured against them.
#pragma once

#include "MPoint.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MMathList;
class MShape;

// What is examined and how comes from the set's directions ("angle"/"side", "Name"/"Order").
// Given sides: each side's value, its vertex being the letter the side leaves out. Given angles:
// each vertex's measure (a label, or a right-angle bracket for 90); one measure may be missing
// and is then 180 minus the other two, else the three sum to 180. On a figure every vertex
// carries one letter, and the drawing agrees with the stated values: a value stated smaller is
// drawn no larger (half a degree, a hundredth of a length), equal values are drawn near each
// other, and a bracket stands at a drawn right angle. The right choice names the tie groups of
// the sorted values in the order asked (largest and smallest, or all ascending), in any order
// within a group, with "; " between groups when there is a tie and ", " when there is none;
// "All angles are equal" or "All sides are equal" when the three are equal.
class InequalitiesOneTriangleCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList&) const { return QString(); }

    // The tie groups, smallest first, of the named values (equal within a millionth); each
    // group's names sorted. For tests.
    static std::vector<QStringList> tieGroups(const std::map<QString, double>& values);
    // The choice read as groups of names in the order written ("[angle A]" gives "A", "[segment
    // BA]" gives "AB") and its separators between groups; false when it is not such a list.
    static bool readChoice(const MMathList& choice, std::vector<QStringList>& groups,
                           QStringList& separators, QString& allEqualText);

private:
    // What the figure shows at each vertex: its letter, a stated angle or a bracket, the stated
    // side facing it, and the angle and side drawn there.
    struct Shown
    {
        MPoint vertices[3];
        QString letterAt[3];
        double statedAngle[3] = {-1, -1, -1};
        bool bracketAt[3] = {false, false, false};
        double statedSide[3] = {-1, -1, -1}; // side i faces vertex i
        double drawnAngle[3] = {};
        double drawnSide[3] = {};
    };

    // The triangle, its letters and stated values, and the drawing against every comparison.
    bool readFigure(const MShape& figure, QString& fault);
    // Each label as a vertex's letter, a vertex's angle or the value of the side it stands by.
    static bool readLabels(const std::vector<const MLabel*>& labels, Shown& shown, QString& fault);
    // Values stated equal are drawn alike, a value stated smaller is drawn no larger.
    bool drawnAsStated(const Shown& shown, bool anglesShown, QString& fault);
    bool readWords(const MMathList& statement, QString& fault);
    bool completeAngles(QString& fault);

    bool m_anglesExamined = false;
    bool m_ordered = false;
    QString m_letters;
    // Given sides: side name (letters sorted) -> value. Given angles: vertex letter -> measure.
    std::map<QString, double> m_sides;
    std::map<QString, double> m_angles;
    // Examined names -> value; what the answer sorts.
    std::map<QString, double> m_examined;
};
