// The topic "Multi-step Special Right Triangles": two special right triangles joined along a
// common side, one length given on the first and x on the second; the student works through the
// first triangle to the common side and through the second to x.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MMultistepSpecialRightTrianglesOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Side indices are the triangle's side numbers: 1 the hypotenuse, 2 the long leg of a
// 30°-60°-90° triangle (opposite the 60° angle) or a leg of a 45°-45°-90° triangle, 3 the short
// leg (opposite the 30° angle) or the other leg. Kinds: 0 45°-45°-90°, 1 30°-60°-90°.
// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls;
// the working members are state of one question, never saved.
class MMultistepSpecialRightTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepSpecialRightTrianglesOptions>
{
    M_DECLARE_SERIAL(MMultistepSpecialRightTrianglesGenerator)

public:
    static constexpr int kTopicCode = 428;

    // Sides 1..3 of a triangle of the kind; the one entry given (the others null expressions of
    // value 0) fills the two others, exactly and simplified.
    static void completeTriangle(int kind, MExpression sides[4]);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override;

private:
    MExpression makeGivenValue() const;
    void arrangeTriangles();
    void solveJoinedTriangles();
    // The figure as the statement; false when its labels collide and it must be drawn again.
    bool makeJoinedFigure();
    bool makeWrongAnswer(MMathList& candidate, MAttemptBudget& budget) const;

    int largestNumber = 10;
    MExpression given;
    MExpression answer;
    int firstKind = 0;
    int secondKind = 0;
    int firstShared = 1;
    int secondShared = 1;
    int givenSide = 1;
    int askedSide = 1;
    MMathList statement;
};
