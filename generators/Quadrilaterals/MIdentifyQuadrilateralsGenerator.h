// The topic "Identifying Quadrilaterals": one drawn quadrilateral of a kind the teacher allows,
// with its diagram markings or its side and angle measures, whose most specific name or whose
// every name is asked for.
#pragma once

#include "CString.h"
#include "MIdentifyQuadrilateralsOptions.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MMathList;
class MPolygon;

// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls.
// The kind and the figure are state of one question, never saved. Every draw-until loop (the
// figure redrawn while it looks like a more special kind or its labels collide, a non-empty
// list of names, the wrong choices) spends from the question's attempt budget.
class MIdentifyQuadrilateralsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MIdentifyQuadrilateralsOptions>
{
    M_DECLARE_SERIAL(MIdentifyQuadrilateralsGenerator)

public:
    static constexpr int kTopicCode = 461;

    enum Kind
    {
        General = 0,
        Kite,
        Trapezoid,
        IsoscelesTrapezoid,
        Parallelogram,
        Rhombus,
        Rectangle,
        Square
    };

    MIdentifyQuadrilateralsGenerator();
    ~MIdentifyQuadrilateralsGenerator() override;

    // "quadrilateral", "kite", ... "square"; empty outside 0 .. 7.
    static CString quadrilateralName(int kind);
    // The kind's names from the most general on, joined by ", ", each kept with the chance
    // percent; drawn again until one is kept. False once the budget is spent.
    static bool allNamesText(int kind, int percent, CString& text, MAttemptBudget& budget);
    // The figure of the kind as the options ask for it: turned, sized, marked or measured, its
    // labels clear of each other and of its sides; null once the budget is spent.
    static MPolygon* buildFigure(int kind, const MIdentifyQuadrilateralsValues& values,
                                 MAttemptBudget& budget);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override;

private:
    bool nameChoice(int kind, int percent, MMathList& choice, MAttemptBudget& budget) const;
    bool makeWrongAnswer(MMathList& choice, MAttemptBudget& budget) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    // The options this question reads: the dialog's copy, brought into range.
    MIdentifyQuadrilateralsValues m_current;
};
