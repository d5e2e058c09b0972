// The check of the topic "Similar Polygons", from the statement and the figure alone.
#pragma once

#include "MMathList.h"

#include <QString>

#include <optional>
#include <vector>

class MExpQuestion;
class MGenerator;
class MPolygon;
class MShape;

// The figure holds two polygons apart from each other (neither overlapping nor nested), each
// drawn to the scale of its own number labels. A correspondence of the two takes the sides of
// one in order, from any start, either way round, to the sides of the other. The pair is similar
// exactly when some correspondence keeps the drawn angles (which the shown angle measures read)
// and makes the labelled sides proportional. The scale factor is the ratio of corresponding
// labelled sides, smaller to larger, in lowest terms; the missing side, or x, solves the
// proportion of the side asked for to its corresponding labelled side, with the ratio from a
// corresponding labelled pair or from the stated scale factor "from A to B" and the letters A
// and B on the polygons. Where several correspondences fit the drawing they must agree.
class SimilarPolygonsCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    struct Side
    {
        double length = 0;
        std::optional<double> number; // a number label
        bool missing = false;         // a "?" label
        bool linear = false;          // a label a x + b
        double a = 0;
        double b = 0;
    };
    struct Shape
    {
        std::vector<Side> sides;    // in order round the polygon
        std::vector<double> angles; // angles[i] between sides i and i + 1
        QString letter;             // "A", "B" or empty
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

private:
    bool readPolygon(const MPolygon& polygon, Shape& into, QString& fault) const;
    bool judge(QString& fault);
    bool findScaleFactor(QString& fault);
    bool findUnknown(QString& fault);

    Shape m_shapes[2];
    std::optional<std::pair<int, int>> m_statedScale; // from A to B
    bool m_similar = false;
    std::optional<std::pair<int, int>> m_scaleFactor;
    std::optional<double> m_unknown; // the missing side or x
    bool m_hasUnknown = false;
};
