// The topic "Writing Linear Equations": a line described in one of ten ways, its equation asked
// in standard, slope-intercept or point-slope form.
#pragma once

#include "MGenerator.h"
#include "MLinearEquationsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MEquation;
class CString;
class MLinearEquation;
class MMathList;
class MOrderedPair;

// Every question rewrites the set's description and directions from the options, so both name
// the given and the form. makeQuestion reads the dialog's copy of the options, so the live
// samples follow the controls; a given and form the dialog never offers together (the
// point-slope form without a shown point, a given equation in its own form) are moved as the
// dialog moves them, on load and again before a question is made.
class MLinearEquationsGenerator : public MTopicGenerator<MGenerator, MLinearEquationsOptions>
{
    M_DECLARE_SERIAL(MLinearEquationsGenerator)

public:
    static constexpr int kTopicCode = 444;

    MLinearEquationsGenerator();

    MQuestion* makeQuestion() override;

    // The answer equation of the line in the form (0 standard, 1 slope-intercept, 2 point-slope
    // through the point).
    static MEquation equationInForm(const MLinearEquation& line, int form,
                                    const MOrderedPair& point);

protected:
    void applyConsistencyRules() override;

private:
    // Chooses the line and its points by the given type, writes the statement, the question's
    // prompt, the set's directions and the identity values; false once the budget is spent.
    bool buildQuestion(int givenType, int form, MMathList& statement, MLinearEquation& line,
                       MOrderedPair& point, MOrderedPair& otherPoint, CString& prompt,
                       qint32 ids[6], MAttemptBudget& budget);
};

// Exchanges two points.
void swapOrderedPairs(MOrderedPair& p, MOrderedPair& q);
