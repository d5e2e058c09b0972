// The check of the topic "Isosceles and equilateral triangles", from the figure and the statement
// alone: the triangles' vertices are where the drawn lines cross, tick marks are read off the
// sides they cross and arcs off the angles they sit in, and each label is read at the side or
// angle it stands by.
#pragma once

#include "MarkedAngles.h"

#include <QString>
#include <QStringList>

#include <vector>

struct FigureLeaves;
class MExpQuestion;
class MGenerator;
class MLabel;
class MMathList;
class MShape;

// Parts carrying the same number of ticks (arcs) are equal in the drawing; every angle is drawn
// to its whole-degree measure, a right-angle bracket stands on a right angle between two drawn
// lines, and the stated measure is the drawn one. The answer is the x at
// which the unknown's label takes the drawn value: an angle's measure, or the known side's value
// scaled by the drawn lengths. In a one-triangle figure the answer must also follow from the
// stated measure and the marks alone: the angles opposite equally ticked sides are equal (all
// 60 when all three are), the sides opposite equally arced angles are equal, the angles sum to
// 180 and an outside angle is the linear pair of the inside one.
class IsoscelesEquilateralCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The faults of a figure read on its own, the answer at x: for tests of the reading.
    bool readFigure(const MShape& figure, const QString& equation, QString& fault);
    int answer() const { return m_answer; }

private:
    struct Piece
    {
        MarkedAngles::Point a;
        MarkedAngles::Point b;
        int ticks = 0;
        double length() const { return MarkedAngles::distance(a, b); }
    };
    struct Wedge
    {
        int vertex = -1;
        double from = 0;
        double sweep = 0;
        int arcs = 0;
    };
    // What the labels state: the part whose measure is given, and the part whose label is
    // slope x + offset.
    struct Stated
    {
        int knownPart = -1;
        int unknownPart = -1;
        double known = 0;
        double slope = 0;
        double offset = 0;
    };
    void readSides();
    void readTicks(const FigureLeaves& leaves);
    bool checkBrackets(const FigureLeaves& leaves, QString& fault) const;
    bool readArcs(const FigureLeaves& leaves, QString& fault);
    // The side or angle the label stands by; -1 when none.
    int partLabelled(const MLabel& label, const MarkedAngles::Point& centre);
    bool readLabels(const FigureLeaves& leaves, const QString& equation, Stated& stated,
                    QString& fault);
    // The value the unknown's label takes in the drawing.
    bool drawnValue(const Stated& stated, double& target, QString& fault) const;
    bool checkMarks(QString& fault) const;
    int wedgeAt(int vertex, const MarkedAngles::Point& towards);
    int pieceNear(const MarkedAngles::Point& centre) const;
    // The single-triangle reasoning; the value the unknown must take.
    bool derivedValue(int knownPart, int unknownPart, double known, double& value,
                      QString& fault) const;

    std::vector<MarkedAngles::Line> m_lines;
    std::vector<MarkedAngles::Point> m_vertices;
    std::vector<Piece> m_pieces;
    std::vector<Wedge> m_wedges;
    bool m_angles = false;
    bool m_solve = false;
    int m_answer = 0;
};
