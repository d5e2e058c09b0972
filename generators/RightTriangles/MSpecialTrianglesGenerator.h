// The topic "Special Triangles": a 45°-45°-90° or 30°-60°-90° triangle with one side labelled
// with its length, the other two with letters; the student finds both letters exactly.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MSpecialTrianglesOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Sides are numbered as the triangle's: 1 the hypotenuse, 2 the long leg of a 30°-60°-90°
// triangle (opposite the 60° angle) or a leg, 3 the short leg (opposite the 30° angle) or the
// other leg. makeQuestion reads the dialog's copy of the options, so the live samples follow the
// controls; the working members are state of one question, never saved.
class MSpecialTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSpecialTrianglesOptions>
{
    M_DECLARE_SERIAL(MSpecialTrianglesGenerator)

public:
    static constexpr int kTopicCode = 423;

    // The three sides of a triangle of the kind (0 45°-45°-90°, 1 30°-60°-90°), exact and
    // simplified, scaled from a base triangle by a random multiplier no larger than largest.
    struct Sides
    {
        MExpression hypotenuse;
        MExpression second;
        MExpression third;
    };
    static Sides makeSides(int kind, int largest);

    MQuestion* makeQuestion() override;

private:
    void makeFigure();
    // The answer list "first = a1,  second = a2".
    MMathList answerList(const MExpression& a1, const MExpression& a2) const;
    bool addWrongChoices(MExpQuestion& question, MAttemptBudget& budget);

    int largestNumber = 10;
    int kind = 0;
    Sides sides;
    int shownSide = 1;
    MExpression firstLetter;
    MExpression secondLetter;
    MExpression firstAnswer;
    MExpression secondAnswer;
    MMathList statement;
};
