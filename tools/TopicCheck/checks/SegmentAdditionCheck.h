// The segment addition check: the answer computed again from the points, segment names and
// lengths a question shows, in its words or on its figure.
#pragma once

#include <QString>

#include <vector>

class MMathList;

// Reads the statement: the points in order along the line (from the directions' sentence when
// the lengths are described, else from the figure's dots and letters), every stated segment
// length (a number or an expression in x) and the asked segment ("Find XY" or the figure's "?").
// The stated lengths must fit one set of positive parts; in the x problems the x that makes them
// fit is found from them. On a figure the points must be collinear, each under its one letter,
// the parts drawn in the ratio of the stated lengths (within a pixel), and no two labels overlap.
class SegmentAdditionCheck
{
public:
    // directions are the set's directions; false with the fault when the question is unsound.
    bool read(const MMathList& statement, const QString& directions, QString& fault);
    // The answer: x for "Solve for", else the asked segment's length.
    bool isRight(const MMathList& choice) const;

private:
    struct Span
    {
        int from = 0;
        int to = 0;
    };
    bool fit(double x, std::vector<double>& parts, double& residual) const;
    bool readFigure(const MMathList& statement, QString& fault);
    bool readWords(const MMathList& statement, QString& fault);

    QString m_order;
    struct Stated
    {
        Span span;
        double at0 = 0; // value at x = 0
        double slope = 0;
    };
    std::vector<Stated> m_stated;
    bool m_hasAsked = false;
    Span m_asked;
    bool m_solveForX = false;
    double m_expected = 0;
    // The figure's points along the line, in drawing units from the first.
    std::vector<double> m_drawn;
};
