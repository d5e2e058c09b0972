// The check of the topic "Classifying triangles": the type of each drawn triangle read again from
// its coordinates, and from its measures or marks where it shows them, and the name a question
// asks to sketch judged possible or not from its words alone.
#pragma once

#include <QString>
#include <QStringList>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// A triangle as a reader sees it. sideClass: "equilateral", "isosceles" or "scalene"; angleClass:
// "acute", "right" or "obtuse".
struct ReadTriangle
{
    QString sideClass;
    QString angleClass;
    bool labelled = false; // side and angle measures shown
    bool marked = false;   // ticks, arcs or brackets shown
    bool sameAs(const ReadTriangle& other) const
    {
        return sideClass == other.sideClass && angleClass == other.angleClass;
    }
};

// What the directions say of marks: None, the decision rests on the actual lengths and measures
// and no marks are drawn; Promised, the equal parts are indicated (or the sketch is to be
// marked); AsDrawn, the directions are silent (classifying by the angles alone), so marks the
// figure draws are read as marks, and must then be right.
enum class TriangleMarks
{
    None,
    Promised,
    AsDrawn
};

// Reads a figure: three sides closing a triangle, the type from their coordinates (sides equal
// within a millionth, angles to half a degree). Shown measures must give the same type, every
// side and angle carrying one (a right angle may carry a bracket instead) and the angles adding
// to 180; marks, where promised or drawn, must tie exactly the equal sides (ticks) and equal
// angles (arcs) and bracket exactly the right angle. Marks under None are a fault.
bool readClassifiedTriangle(const MShape& figure, TriangleMarks marks, ReadTriangle& out,
                            QString& fault);

// "right obtuse", "acute", "equilateral": whether a triangle can be of every class the words
// name; false for an unknown word as well.
bool namedTypeIsPossible(const QString& name);

class ClassifyingTrianglesCheck
{
public:
    // The directions give the question kind; the statement is a figure (its name is the answer)
    // or a name (a sketch: a drawing of that type, or "Not possible").
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The name of a read triangle in the kind's words ("sides", "angles", "both").
    static QString nameOf(const ReadTriangle& triangle, const QString& kind);

private:
    QString m_kind;
    TriangleMarks m_marks = TriangleMarks::AsDrawn;
    QString m_expectedName; // the answer of a classify question
    QString m_sketchName;   // the name a sketch question shows
};
