// The check of the topic "Angle Relationships", from the figure alone: the wedges the labels sit
// in are measured from the drawn lines, and each answer is judged against those measures.
#pragma once

#include "MarkedAngles.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;

// Naming: a choice is right when the two wedges labelled a and b stand in the named relationship
// (several names may fit a figure; the generator offers only one of them). Measures: the stated
// measure of a is the drawn one, and the right choice is b's drawn measure. Solve for x: at the
// right x every label's expression equals its wedge's drawn measure.
class AngleRelationshipsCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The names of the relationships the wedges a and b stand in; for tests.
    QStringList relationshipsOf(const MarkedWedge& a, const MarkedWedge& b) const;

private:
    enum Kind
    {
        Naming,
        Measure,
        Solve
    };
    Kind m_kind = Naming;
    std::vector<MarkedWedge> m_wedges;
    QStringList m_names;
    QString m_directions;
    double m_measureB = 0;
};
