// The check of the topic "Parallel lines and transversals", from the figure and the directions
// alone: the parallel lines and the transversal are found among the drawn lines, each angle label
// is measured in the wedge it sits in, and each answer is judged against those measures.
#pragma once

#include "MarkedAngles.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// Every kind: the lines drawn as parallel are parallel, every angle label sits in a wedge between
// a parallel line and the transversal (no other line cuts it), and the two labelled angles stand
// in one of the topic's six relationships. Naming: the right choice names a relationship of the
// wedges labelled y and x. Measures: the stated measure is the drawn one and the right choice is
// the drawn measure of the "?" angle. Solve for x: at the right x each label's expression equals
// its wedge's drawn measure, and the relationship fixes x. Bold: the right choice is the drawn
// measure of the bold angle, whose expression takes it at the x the labels fix. The "makes lines
// u and v parallel" kinds: the two angles lie at the lines named u and v.
class ParallelLinesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The topic's names of the relationships two wedges stand in ("consecutive interior" for
    // every wording of it; "adjacent" for a linear pair); for tests.
    static QStringList relationshipsOf(const MarkedWedge& a, const MarkedWedge& b);

private:
    enum Kind
    {
        Naming,
        Measure,
        Solve,
        Bold
    };
    bool readLabels(const MShape& shape, QString& fault);
    bool checkRelationship(QString& fault);

    Kind m_kind = Naming;
    std::vector<MarkedAngles::Line> m_lines;
    std::vector<MarkedAngles::Line> m_parallels;
    std::vector<MarkedWedge> m_wedges;
    // The parallel line (index into m_parallels) each wedge's vertex lies on.
    std::vector<int> m_wedgeLines;
    QStringList m_lineNames;
    QStringList m_names;
    QString m_directions;
    bool m_bracket = false;
    double m_answerMeasure = 0;
};
