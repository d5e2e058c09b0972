// The check of the topic "Centroid of a Triangle", from what a question shows: the three lettered
// vertices listed in its statement, or the triangle drawn on its coordinate plane read back in the
// plane's units.
#pragma once

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// The vertices must be three distinct points with whole-number coordinates, each listed after its
// own letter or drawn as a corner of the plane's triangle with a letter beside it; the answer is
// their mean, exact: a choice is right when both coordinates equal it, and the answer may hold no
// decimal (a third stays a fraction).
class TriangleCentroidCheck
{
public:
    struct Vertex
    {
        QString letter;
        double x = 0;
        double y = 0;
    };

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The listed vertices: a letter (the last capital of the text before it) and an ordered pair.
    static std::vector<Vertex> listedVertices(const MMathList& statement);
    // The corners of the triangle on the plane in the statement, in graph units, each with the
    // letter nearest it; false with the fault when there is no plane or triangle.
    static bool drawnVertices(const MShape& figure, std::vector<Vertex>& vertices,
                              QString& fault);

private:
    double m_x = 0;
    double m_y = 0;
};
