// The check of the topic "Special Triangles", from the figure alone.
#pragma once

#include "MExpression.h"
#include "SpecialRightTriangle.h"

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is a right triangle whose drawn angles are 45°-45°-90° or 30°-60°-90°, with one
// angle label that agrees with the drawn angle it stands in, one side labelled with its length
// and the two others with letters. Each letter's value follows from the shown length by the
// ratios 1 : 1 : √2 or 1 : √3 : 2 of the side each stands by; the figure is drawn to the scale of
// those lengths. The right choice gives both letters their values; the answer's values are in
// simplest radical form and stand to the shown length exactly in the ratio of their sides.
class SpecialTrianglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    struct Unknown
    {
        MExpression letter;
        SpecialRightTriangle::Role role = SpecialRightTriangle::Hypotenuse;
        double value = 0;
    };
    // The two letters' lengths from the one length shown, the figure drawn to their scale.
    bool solveSides(const SpecialRightTriangle& triangle, const MExpression* const (&sideLabels)[3],
                    QString& fault);
    // The unknown the equation's left side names; null when none.
    const Unknown* unknownNamed(const MExpression& letter) const;

    SpecialRightTriangle::Kind m_kind = SpecialRightTriangle::FortyFive;
    MExpression m_shown;
    SpecialRightTriangle::Role m_shownRole = SpecialRightTriangle::Hypotenuse;
    Unknown m_unknowns[2];
};
