// The check of the topic "Midsegment of a Triangle", from the statement and the figure alone.
#pragma once

#include "MMathList.h"
#include "MPoint.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MExpression;
class MGenerator;
class MLabel;
class MShape;
class MSimpleLineSegment;

// The figure is a triangle with letters at its vertices and at midpoints of its sides. Every
// drawn segment that runs from one side to another must join the two sides' midpoints and be
// parallel to the third side. Naming ("AB || ___"): the right choice names a drawn side or
// midsegment, other than the given one, parallel to it. Lengths: each number or expression on
// the figure stands beside the midsegment, a side, or a half of a bisected side; at the answer's
// x (found from the labels: the side parallel to the midsegment is twice it) every shown length
// is positive and the figure is drawn to the scale of the labels; the right choice is x, or the
// length of the segment the "Find" line names.
class MidsegmentCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    struct ValueLabel
    {
        const MExpression* value = nullptr;
        MPoint centre;
    };
    bool readFigure(QString& fault);
    // The midsegments (each joining two midpoints, parallel to the third side) and the dimension
    // lines beside the sides.
    bool readSegments(const std::vector<const MSimpleLineSegment*>& segments, QString& fault);
    // The letters by the points they name and the lengths by where they stand.
    bool readLabels(const std::vector<const MLabel*>& labels, QString& fault);
    // Every vertex and every midsegment's end lettered.
    bool checkLetters(QString& fault) const;
    bool readNaming(QString& fault);
    bool readLengths(QString& fault);
    // A part a length can stand beside (the midsegment, the side parallel to it, a half of a
    // bisected side, or a dimension line for its whole side), and how long it is drawn.
    struct Anchor
    {
        MPoint from;
        MPoint to;
        bool midsegment;
        bool thirdSide;
        double drawn;
    };
    // The lengths shown: at the midsegment, at the side parallel to it, and each with the
    // drawn length of the part it stands beside.
    struct ShownLengths
    {
        const MExpression* mid = nullptr;
        const MExpression* third = nullptr;
        std::vector<std::pair<const MExpression*, double>> shown;
    };
    std::vector<Anchor> anchorsOf(int endA, int endB, int third) const;
    bool readShownLengths(const std::vector<Anchor>& anchors, ShownLengths& lengths,
                          QString& fault) const;
    static bool solveX(const ShownLengths& lengths, bool findLength, bool askedMidsegment,
                       double& x, QString& fault);
    static bool checkScale(const ShownLengths& lengths, double x, QString& fault);
    // Index 0..5 (vertices, then midpoints of sides 1..3) of the point a letter names; -1 if none.
    int pointOf(QChar letter) const;
    bool drawnSegment(int a, int b, MPoint& from, MPoint& to) const;

    QString m_text; // the statement's lines other than the figure
    const MShape* m_figure = nullptr;
    MMathList m_statement;
    MPoint m_points[6];
    QString m_letters[6];
    // Drawn midsegments as point indices (3 + side index).
    std::vector<std::pair<int, int>> m_midsegments;
    std::vector<ValueLabel> m_values;
    std::vector<MPoint> m_dimensionMiddles;
    std::vector<int> m_dimensionSides;
    std::vector<MPoint> m_dimensionFrom;
    std::vector<MPoint> m_dimensionTo;

    bool m_naming = false;
    int m_given[2] = {-1, -1};
    double m_expected = 0;
};
