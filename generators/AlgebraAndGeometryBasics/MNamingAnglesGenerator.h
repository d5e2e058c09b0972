// The topic "Basic angle terminology": the vertex and sides of an angle, the ways to name one,
// every angle at a vertex, and points inside, outside or on an angle, each shown on one figure of
// rays from a common vertex.
#pragma once

#include "CString.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MNamingAnglesOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MShape;

// Its options are the MNamingAnglesValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls. The
// working members are state of one question, never saved: letter 0 of letters names the vertex,
// letters 1 to rayCount the rays in drawing order (clockwise).
class MNamingAnglesGenerator : public MTopicGenerator<MMeasurementGenerator, MNamingAnglesOptions>
{
    M_DECLARE_SERIAL(MNamingAnglesGenerator)

public:
    static constexpr int kTopicCode = 431;

    MNamingAnglesGenerator();
    ~MNamingAnglesGenerator() override;

    MQuestion* makeQuestion() override;

    // One candidate figure of the question's kind into figure (the figure it held is deleted).
    void buildNamingFigure();
    // Candidate figures, each spending one attempt, until no label meets another label or a
    // line: the statement holding the figure. False, with the statement left alone, once the
    // budget is spent.
    bool makeNamingStatement(MMathList& statement, MAttemptBudget& budget);

    // Working state, read by the figure and the answer.
    CString letters;
    int rayCount = 2;
    int firstNumber = 1;
    int pointKind = 0;

protected:
    // Four rays belong to the angles at a vertex only, as the dialog keeps them.
    void applyConsistencyRules() override;

private:
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    MMathList makeAnswer(const CString& names) const;
    void addWrongChoices(int& next, MExpQuestion& question);
    void setDirectionsAndDescription(MExpQuestion& question);
    // The dialog's question kind, 0 to 3.
    int kind() const;

    MShape* figure = nullptr;
};
