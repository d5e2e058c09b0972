// The check of the topic "Secant and Tangent Angles", from the statement and the figure alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is a circle and two lines meeting at a vertex V outside, on or inside it. Whether a
// line is a tangent or a secant, where V lies, the angle A at V and the two arcs B and C it
// intercepts are measured from the drawing: the measured angle is the one the callout's arrow
// points into, or the one holding the measure label beside V. Outside the circle B is the near
// arc and C the far one, and 2A = C - B; on the circle B is the intercepted arc, C the rest, and
// 2A = B; inside B and C are the arcs of the angle and of its vertical angle, and 2A = B + C.
// Where the two arcs make up the whole circle, B + C = 360 as well.
//
// Each measure label belongs to A (at the callout's tail or beside V) or to the arc whose span
// holds its direction from the centre; it shows "?", a number or an expression linear in x. A
// line above the figure may give one arc's measure by its letters, another may ask for an angle
// or arc by its letters; letters name the drawn points beside them. The answer is the "?", the
// measure asked for once x is solved, or else x, worked out from the relations; every measure
// that follows must also be the drawn one.
class SecantTangentAnglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double expected() const { return m_expected; }
    bool asksForX() const { return m_asksForX; }

private:
    double m_expected = -1;
    bool m_asksForX = false;
    bool m_read = false;
};
