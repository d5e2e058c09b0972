// The topic "The Pythagorean Theorem": find the missing side of a right triangle, state whether
// three lengths make a right triangle, or classify them as acute, obtuse or right; the lengths
// given in a figure or as text.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MPythagoreanTheoremOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MTriangle;

// sideA and sideB are the legs and sideC the hypotenuse; in the converse and classify kinds they
// are the three shown lengths, sideC the longest. makeQuestion reads the dialog's copy of the
// options, so the live samples follow the controls; the working members are state of one
// question, never saved.
class MPythagoreanTheoremGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPythagoreanTheoremOptions>
{
    M_DECLARE_SERIAL(MPythagoreanTheoremGenerator)

public:
    static constexpr int kTopicCode = 425;

    enum Kind
    {
        Acute = 0,
        Obtuse = 1,
        Right = 2
    };
    // How three lengths, c the longest, make a triangle: by the sign of a^2 + b^2 - c^2.
    static Kind classifyTriangle(const MExpression& a, const MExpression& b, const MExpression& c);
    // The side moved by a few units (of its radicand for a root, of tenths for a decimal) so
    // that, as a rule, the triangle is no longer right; a decrease never reaches 0.
    static MExpression alterSide(const MExpression& side, bool decrease);

    MQuestion* makeQuestion() override;

private:
    using V = MPythagoreanTheoremValues;

    bool makeProblem(MAttemptBudget& budget);
    bool chooseSides(MAttemptBudget& budget);
    bool drawSides(MAttemptBudget& budget);
    void alterForConverse();
    MExpression& sideNumbered(int k);
    bool makeStatement(MMathList& out) const;
    // False when its labels would crowd each other.
    bool makeFigure(MTriangle& out) const;
    MMathList makeAnswer(const MExpression& value) const;
    MMathList withUnit(const MExpression& value) const;
    void setDirectionsAndDescription(MExpQuestion& question);
    void addFormulaWrongChoices(MExpQuestion& question, int& next) const;
    bool makeRandomWrongAnswer(MMathList& candidate, MAttemptBudget& budget) const;

    int largestNumber = 16;
    CString unitText;
    MExpression sideA;
    MExpression sideB;
    MExpression sideC;
    // 1 sideA, 2 sideB, 3 sideC: the side asked for
    int missingSide = 3;
    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
};
