// The check of the topic "Congruence and triangles": every answer is judged by the pairing of
// letters the question shows. A corresponding part must follow the vertex order of the printed
// congruence statement; a marked figure pairs the vertices whose angles carry the same number of
// arcs and the sides that carry the same number of ticks.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// "[triangle ABC]" ... "[triangle DEF]": the two names of a congruence statement in the list's
// mark-up, in order; false when there are not exactly two.
bool readCongruenceNames(const MMathList& list, QString& name1, QString& name2);

// Whether the figure's marks pair letter i of name1 with letter i of name2 for every i: the angle
// at each pair of letters carries the same number of arcs, each side the same number of ticks
// as its partner, and the three angles of a triangle carry different numbers of arcs. The
// letters are found where their labels stand; a letter may name a point both triangles share.
bool marksPairNames(const MShape& figure, const QString& name1, const QString& name2,
                    QString& fault);

class CongruenceAndTrianglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const { return QString(); }

    // The part of triangle 2 that corresponds to a part of triangle 1 ("AB", "B" or "CAB" for
    // an angle), following the statement's order: a side's two letters (either order), an
    // angle's vertex letter and, for three letters, its arms.
    static QString correspondingPart(const QString& part, const QString& name1,
                                     const QString& name2);

private:
    enum Kind
    {
        NamePart,
        MarkDiagram,
        WriteStatement
    };
    Kind m_kind = NamePart;
    QString m_name1, m_name2;
    QString m_partKind; // "segment" or "angle"
    QString m_expected; // the corresponding part's letters
    std::shared_ptr<MShape> m_figure;
};
