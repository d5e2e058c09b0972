// The topic "Using Trig to Find Missing Sides of Triangles": a right triangle with one acute angle
// and one side labelled, and a second side x that the sine, cosine or tangent ratio gives, to the
// nearest tenth.
#pragma once

#include "MFindSideTrigOptions.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;
class MTriangle;

// Sides are known by where they stand from the labelled acute angle A: 1 the opposite leg, 2 the
// adjacent leg, 3 the hypotenuse. Before the figure is turned these are also its side numbers: the
// right angle is at vertex 2 and A at vertex 3. Its options are the MFindSideTrigValues members,
// saved, clamped and copied to the dialog by the topic kit; makeQuestion reads the dialog's copy,
// so the live samples follow the controls. A loaded set keeps its ratio switches as saved, all
// three off included (no dialog makes that); its questions then use sine, the dialog's own
// fallback. The working values belong to the question being made and are never saved.
class MFindSideTrigGenerator : public MTopicGenerator<MGenerator, MFindSideTrigOptions>
{
    M_DECLARE_SERIAL(MFindSideTrigGenerator)

public:
    static constexpr int kTopicCode = 453;

    enum Ratio
    {
        Sine = 0,
        Cosine = 1,
        Tangent = 2
    };
    enum SideCode
    {
        Opposite = 1,
        Adjacent = 2,
        Hypotenuse = 3
    };

    // One problem: the side given with its length, the side asked for, its length and the
    // length the ratio gives applied the wrong way round (multiplying where the solution
    // divides, dividing where it multiplies).
    struct Problem
    {
        int given = Hypotenuse;
        int unknown = Opposite;
        double unknownLength = 0;
        double wrongOperation = 0;
    };
    // denominatorGiven: the side under the ratio's fraction bar is given (the hypotenuse for sine
    // and cosine, the adjacent leg for tangent) and the one above it asked for; else the reverse.
    static Problem solve(int ratio, bool denominatorGiven, int given, int degrees);

    MFindSideTrigGenerator();

    MQuestion* makeQuestion() override;

protected:
    // As the dialog keeps some ratio on, a file with none loads with sine.
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // False once the budget is spent.
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    // The triangle of the problem's three sides, marked and labelled, in its orientation; false
    // when a label does not read clearly (on a line, over another, or the angle's nearer the
    // right angle).
    bool drawTriangle(MTriangle& triangle, const Problem& problem, int given, int degrees) const;

    int chosenRatio = Sine;
    double answerValue = 0;
    double wrongValue = 0;
};
