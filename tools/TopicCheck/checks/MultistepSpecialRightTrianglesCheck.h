// The check of the topic "Multi-step Special Right Triangles", from the figure alone.
#pragma once

#include "MExpression.h"
#include "SpecialRightTriangle.h"

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// The figure is two right triangles drawn 45°-45°-90° or 30°-60°-90° that share one side, each
// with an angle label that agrees with the drawn angle it stands in. One outer side carries a
// length, an outer side of the other triangle carries x. The common side follows from the
// length by the first triangle's ratio, x from the common side by the second's; the figure is
// drawn to the scale of the length and x. The right choice is that value; the answer is in
// simplest radical form and equals the two-step chain exactly.
class MultistepSpecialRightTrianglesCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    MExpression m_given;
    // Kinds and roles of the triangle with the given length (first) and of the one with x.
    SpecialRightTriangle::Kind m_firstKind = SpecialRightTriangle::FortyFive;
    SpecialRightTriangle::Kind m_secondKind = SpecialRightTriangle::FortyFive;
    SpecialRightTriangle::Role m_givenRole = SpecialRightTriangle::Hypotenuse;
    SpecialRightTriangle::Role m_firstSharedRole = SpecialRightTriangle::Hypotenuse;
    SpecialRightTriangle::Role m_secondSharedRole = SpecialRightTriangle::Hypotenuse;
    SpecialRightTriangle::Role m_askedRole = SpecialRightTriangle::Hypotenuse;
    double m_expected = 0;
};
