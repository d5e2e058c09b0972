// The check of the topic "Triangle Congruence", from the figure alone: the two triangles, the
// ticks, arcs and right-angle brackets drawn on them and their letters are read off the drawing,
// and the methods those marks prove are worked out again.
#pragma once

#include "MarkedAngles.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// What the drawing shows of a pair of triangles. Triangle t's vertices 0..2 in drawing order;
// side k runs from vertex k to vertex k + 1 (mod 3). Marks are counted where they are drawn:
// ticks across a side near its middle, arcs centred on a vertex inside its angle, brackets in
// the corner of an angle.
struct MarkedTrianglePair
{
    MarkedAngles::Point vertex[2][3];
    int ticks[2][3] = {};
    int arcs[2][3] = {};
    bool bracket[2][3] = {};
    // The letter at each vertex (0 where none).
    QChar letter[2][3];

    // A congruence the reader adds: side or angle k of triangle 1 with side or angle j of
    // triangle 2.
    struct Given
    {
        bool angle = false;
        int first = 0;
        int second = 0;
        bool operator==(const Given& other) const
        {
            return angle == other.angle && first == other.first && second == other.second;
        }
    };

    // The methods ("SSS" .. "LA") the marks prove under some correspondence of the vertices,
    // with the given congruences added. Besides the marks a reader knows: a side the triangles
    // share, vertical angles where they meet at a vertex, and a right angle that forms a
    // straight line with a marked one.
    QStringList provenMethods(const std::vector<Given>& given = {}) const;
    // For each correspondence (triangle 1's vertex i goes to triangle 2's vertex map[i]), the
    // single congruences of corresponding parts that would complete the method.
    std::vector<std::vector<Given>> completions(const QString& method) const;

    bool rightAt(int t, int v) const;
    bool vertical(int v1, int v2) const;
    bool sharedSide(int k1, int k2) const;
};

// First kind: a method is right when the marks prove it, "Not enough information" when they
// prove none; the triangles drawn are congruent. Second kind: the statement names a method the
// marks do not prove yet, and the right choice lists, joined by "or", exactly the congruences
// of corresponding parts each of which would complete that method (its letters as the figure
// shows them, an angle named with three letters where its point belongs to both triangles).
class TriangleCongruenceCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // Reads the two triangles and their marks and letters; false with a reason.
    static bool readFigure(const MShape& figure, MarkedTrianglePair& pair, QString& fault);
    // The congruences a choice states, resolved to parts of the pair by their letters; false
    // when a name does not name exactly one part of its triangle.
    static bool readCongruences(const MMathList& choice, const MarkedTrianglePair& pair,
                                std::vector<MarkedTrianglePair::Given>& out);

private:
    bool m_secondKind = false;
    QString m_method;
    MarkedTrianglePair m_pair;
    QStringList m_proven;
};
