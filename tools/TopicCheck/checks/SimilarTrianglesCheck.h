// The check of the topic "Similar Triangles", from the statement and the figure alone.
#pragma once

#include "MMathList.h"
#include "MarkedAngles.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MExpression;
class MGenerator;
class MLabel;
class MPolygon;
class MShape;
class MSimpleArc;
class MSimplePolygon;

// The figure holds two triangles: apart, meeting at one vertex (vertical angles) or one inside
// the other sharing an angle (nested). Its lengths, angle arcs, measures, parallel marks and
// letters are read where they are drawn. A similarity test is "similar" exactly when the shown
// facts prove it: the three labelled sides proportional in some order (SSS), two sides
// proportional about an angle known equal (SAS), or two angles known equal (AA); with the
// reason, it names the criterion the figure's labels show, and the completed statement matches
// the letters of corresponding vertices. A length question's right choice is the missing side,
// or the x whose expression solves the proportion of corresponding sides. Without overlap (the
// set's option) the pair is never nested.
class SimilarTrianglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The statement under the set's directions; overlapAllowed is the set's option.
    bool read(const MMathList& statement, const QString& directions, bool overlapAllowed,
              QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    // A shown length: a number, the unknown "?" or an expression in x (as the unknown U).
    struct Length
    {
        bool known = false;
        double constant = 0; // length = constant + perUnknown U
        double perUnknown = 0;
    };
    // A shown length with the corners of its box: a wide label's centre stands far from its
    // side, its nearest corner does not.
    struct ShownLength
    {
        MarkedAngles::Point centre;
        Length length;
        MarkedAngles::Point corners[4];
        // The gap between the box and the segment a .. b.
        double gapTo(const MarkedAngles::Point& a, const MarkedAngles::Point& b) const;
    };
    bool readStatement(const MMathList& statement, QString& fault);
    // The figure's parts, read in turn: the two triangles and how they stand, the arcs in their
    // angles, the ticks on their sides, the right-angle brackets, and the labels (letters,
    // measures, lengths), the lengths then placed on their sides.
    bool readFigure(QString& fault);
    bool readTriangles(const std::vector<const MPolygon*>& triangles, QString& fault);
    // Whether one triangle stands inside the other with a vertex in common; the inner one then
    // becomes triangle 0.
    void readNesting();
    bool readArcs(const std::vector<const MSimpleArc*>& arcs, QString& fault);
    void readSideMarks(const std::vector<const MSimplePolygon*>& marks);
    void readRightBrackets(const std::vector<MarkedAngles::Line>& strokes);
    bool readLabels(const std::vector<const MLabel*>& labels, std::vector<ShownLength>& lengths,
                    QString& fault);
    bool readLetter(const QString& text, const MarkedAngles::Point& centre, QString& fault);
    bool readMeasure(const QString& text, const MarkedAngles::Point& centre, QString& fault);
    bool readLength(const MLabel& label, const QString& text, Length& length, QString& fault);
    // Each length on the side whose middle it stands nearest (triangles apart or vertical).
    bool placeLengths(const std::vector<ShownLength>& lengths, QString& fault);
    bool readNestedLengths(const std::vector<ShownLength>& lengths, QString& fault);
    bool decideSimilarity(QString& fault);
    bool solveLength(QString& fault);
    // The vertex of triangle t nearest p, or -1 when none lies within reach.
    int nearestVertex(int t, const MarkedAngles::Point& p, double reach) const;
    bool sameAngle(int v1, int v2) const;

    int m_kind = 0;
    bool m_reason = false;
    bool m_statementBlank = false;
    bool m_overlapAllowed = true;
    MMathList m_statement;
    QString m_text;
    const MShape* m_figure = nullptr;
    const MExpression* m_expression = nullptr;
    bool m_nested = false;
    int m_sharedVertex[2] = {-1, -1};
    // Triangle 0 is the one the correspondence starts from; vertices 0..2, side k from vertex k
    // to vertex k + 1.
    MarkedAngles::Point m_vertex[2][3];
    QChar m_letter[2][3];
    Length m_side[2][3];
    int m_arcs[2][3] = {};
    double m_measure[2][3] = {};
    int m_marks[2][3] = {};
    // Vertex map[i] of triangle 1 corresponds to vertex i of triangle 0.
    int m_map[3] = {0, 1, 2};

    bool m_similar = false;
    QString m_criterion;
    QString m_statementAnswer;
    double m_expected = 0;
};
