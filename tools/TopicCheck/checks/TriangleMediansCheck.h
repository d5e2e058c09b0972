// The check of the topic "Medians of a Triangle", from what a question shows: the segments its
// sentence names with their stated lengths, and the triangle, medians and letters of its figure.
#pragma once

#include <QString>

#include <map>
#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// The figure must be a triangle whose drawn medians each run from a vertex to the midpoint of
// the opposite side and meet in one point that divides each 2 : 1; every letter stands by one of
// those points. Each named segment is then a known share of the side or median it lies on (a
// half or the whole of the side; a third, two thirds or the whole of the median), all named
// segments lie on one side or one median, and the answer follows from the stated lengths: the
// asked length from the given one, or the x at which the two stated lengths keep those shares,
// then the asked length at that x. Every stated length must be positive there.
class TriangleMediansCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // A drawn point of the figure the letters can stand by.
    struct Point
    {
        double x = 0;
        double y = 0;
    };
    // The figure read on its own: false with the fault when it is no triangle with medians as
    // described above. Fills the lettered points and, for each, the lines it lies on.
    bool readFigure(const MShape& figure, QString& fault);

private:
    // A place on a side or a median: which line (0..2 sides, 3.. medians) and where along it in
    // shares of the whole (0 .. 1).
    struct Place
    {
        int line = -1;
        double at = 0;
    };
    // The share of its line the segment between two letters takes; false when the two letters
    // share no drawn line.
    bool shareOf(const QString& name, int& line, double& share, QString& fault) const;

    std::map<QChar, std::vector<Place>> m_places;
    bool m_asksForX = false;
    double m_expected = 0;
};
