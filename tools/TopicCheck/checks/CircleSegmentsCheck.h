// The check of the topic "Segment measures in circles", from the statement and the figure alone.
#pragma once

#include "MPoint.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is a circle and two lines: two chords crossing inside it, or two lines from a point
// outside it (a tangent and a secant, or two secants). The lines' crossings with the circle split
// them into pieces, and every piece carries one label, a number or a linear expression in x. The
// products of segments give the equation: EA·EB = EC·ED for chords, PT² = PA·PB for a tangent and
// a secant, PC·PD = PA·PB for two secants. Exactly one root of it makes every piece a positive
// length, and at that root the pieces stand in the proportion of their drawn lengths. The answer
// is that x, or, below a "Find" line, the measure between the two lettered points it names.
class CircleSegmentsCheck
{
public:
    enum Kind
    {
        TangentSecant,
        Chords,
        TwoSecants
    };
    // A piece of a line: its drawn ends and its label's value a x + b.
    struct Piece
    {
        MPoint from;
        MPoint to;
        double a = 0;
        double b = 0;
        bool labelled = false;
    };
    // The x that make the relation between the pieces hold (pieces in the order of the relation:
    // chords EA, EB, EC, ED; a tangent and a secant PT, PA, AB; two secants PC, CD, PA, AB) with
    // every piece positive.
    static std::vector<double> fittingRoots(Kind kind, const std::vector<Piece>& pieces);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    Kind kind() const { return m_kind; }
    double x() const { return m_x; }
    double expected() const { return m_expected; }

private:
    Kind m_kind = Chords;
    double m_x = 0;
    double m_expected = -1;
    bool m_read = false;
};
