// The check of the topic "Geometric Diagrams", from the figure alone: the points are found under
// their letters, the marks (ticks, arcs, right-angle brackets, parallel arrowheads) are counted
// where they stand, and every statement is judged by what the marks give and by the coordinates.
#pragma once

#include "MPoint.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// One fact: "=", "perp" or "||" between two to four names; a name is two capital letters (a
// segment, or the line or ray through the points), three (an angle, vertex in the middle) or one
// small letter (a named line).
struct DiagramFact
{
    QString relation;
    QStringList names;
    QString text() const
    {
        return names.join(QStringLiteral(" ") + relation + QStringLiteral(" "));
    }
};

// "AB = CD", "l || m || n": the form the generator's fact keys take; false when it is not one.
bool parseFactKey(const QString& key, DiagramFact& fact);
// A statement as the question shows it (notations and relation signs); false when unreadable.
bool parseFactStatement(const MMathList& statement, DiagramFact& fact);

class GeometricDiagramsCheck
{
public:
    // The figure: its lettered points and lines, and its marks grouped as one call drew them.
    bool readFigure(const MShape& figure, QString& fault);
    // Empty when the coordinates bear the fact out (lengths within 0.01, angles within 0.1
    // degree), else why not.
    QString truthFault(const DiagramFact& fact) const;
    // Whether the marks give the fact: every part carries the same positive number of ticks,
    // arcs or arrowheads, or (perpendicular) a bracket stands where the two lines meet.
    bool isMarked(const DiagramFact& fact) const;
    // How many facts the marks give: one per tick, arc and arrowhead count in use and one per
    // bracket.
    int markedFactCount() const { return m_markedFacts; }

    // The question: the figure, and the asked statement of an is-this-given question. Every
    // marked statement must also be true; the marks must give the wanted number of facts.
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    struct Segment
    {
        MPoint a, b;
    };
    struct Cluster
    {
        MPoint centre;
        MPoint direction; // ticks, arrowheads: the line they sit on (unit)
        int count = 0;
    };
    struct Arc
    {
        MPoint centre;
        double middleDegrees = 0;
    };
    struct Bracket
    {
        MPoint corner;
        MPoint dir1, dir2;
    };

    struct Label
    {
        QString text;
        MPoint anchor;
    };
    // What the figure shows before its marks are grouped: the labels, the dots, and where each
    // tick and arrowhead stands.
    struct FigureParts
    {
        std::vector<Label> labels;
        std::vector<MPoint> dots;
        std::vector<MPoint> tickCentres;
        std::vector<MPoint> arrowCentres;
    };

    // Every part of the shape, nested shapes included: the lines, arcs and brackets into the
    // members, the rest into parts.
    void collectParts(const MShape& shape, FigureParts& parts);
    // The group as a right-angle bracket, kept; false when it is none.
    bool readBracket(const MShape& group);
    static std::vector<Cluster> clusterMarks(const std::vector<MPoint>& centres);
    std::vector<MPoint> pointCandidates(const std::vector<MPoint>& dots) const;
    // How many drawn lines pass through the point.
    int linesThrough(const MPoint& p) const;
    // Capital letters name points, small letters the long lines they stand beside.
    bool nameLetters(const std::vector<Label>& labels, const std::vector<MPoint>& candidates,
                     QString& fault);
    int countMarkedFacts() const;

    bool pointOf(const QString& letter, MPoint& out) const;
    // The infinite line of a name: two points on it.
    bool lineOf(const QString& name, MPoint& p, MPoint& q) const;
    int ticksOn(const QString& segment) const;
    int arrowsOn(const QString& line) const;
    int arcsIn(const QString& angle) const;
    bool bracketAt(const QString& first, const QString& second) const;

    QMap<QString, MPoint> m_points;
    QMap<QString, Segment> m_lines; // line letters
    std::vector<Segment> m_segments;
    std::vector<Cluster> m_ticks;
    std::vector<Cluster> m_arrows;
    std::vector<Arc> m_arcs;
    std::vector<Bracket> m_brackets;
    int m_markedFacts = 0;

    int m_kind = 1;
    int m_wanted = 0;
    DiagramFact m_asked;
    bool m_askedMarked = false;
};
