// The check of the topic "Tangents to a Circle", from the statement's figure alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is one circle with lines tangent to it. Lines are the segments whose ends lie on the
// circle, at its centre or on another line's end; a plain label measures the stretch of its
// nearest line between the marks on it (its ends, the centre, where it meets the circle), a label
// on a blue dimension line the stretch the dimension line spans. Every line from an outside
// point that touches the circle must be square to the radius there (its distance from the centre
// is the radius), so each question is read by the facts of tangents:
// - tangent test and missing segment (and x as a radius): tangent t, radius r, the distance d
//   from the outside point to the centre (or its part outside the circle, d - r), or the secant s
//   through the far end of the diameter at the point of tangency; t^2 + r^2 = d^2 and
//   t^2 + (2r)^2 = s^2. "Tangent" exactly when the three shown lengths satisfy the relation.
// - perimeter: the two tangent lengths from a vertex are equal, so each labelled part or whole
//   side gives one tangent length or the sum of two; the perimeter is twice their sum.
// - solve for x: two tangents from one point are labelled with expressions in x; they are equal.
// - missing angle: each angle label is read at the angle it marks (the angle its leader points
//   into), measured from the lines; a given one matches its measure, and the asked one is its
//   measure in whole degrees (a central angle twice a rounded angle where the drawing is not
//   whole).
class TangentsCheck
{
public:
    enum Kind
    {
        TangentTest,
        MissingSegment,
        Perimeter,
        MissingAngle,
        SolveForX,
        KindCount
    };
    enum Length
    {
        Radius,
        Diameter,
        Tangent,
        ToCentre,
        OuterPart,
        Secant,
        LengthCount
    };

    // Every length the known ones fix (negative: not known), by the two right triangles; NaN
    // where the known ones do not fix it.
    static double lengthFrom(Length asked, const double known[LengthCount]);
    // Whether the three shown lengths satisfy the Pythagorean relation of their figure; false
    // when they are not three lengths of one figure.
    static bool satisfiesRelation(const double known[LengthCount], bool& decided);
    // Twice the sum of the tangent lengths from each vertex, from known tangent lengths (negative
    // when not known) and sides (the sum of the tangent lengths at their ends; negative when not
    // labelled), side i running from vertex i to vertex i + 1; NaN when not every one is fixed or
    // the labels contradict each other.
    static double perimeterFrom(int corners, const double tangent[4], const double side[4]);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, Kind kind, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double expected() const { return m_expected; }
    bool tangentExpected() const { return m_tangent; }

private:
    Kind m_kind = TangentTest;
    double m_expected = 0;
    bool m_tangent = false;
};
