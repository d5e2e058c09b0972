// The topic "Solving Proportions": an equation of two fractions A / B = C / D with the variable
// in one or two of the four parts, solved for the variable.
#pragma once

#include "MExpression.h"
#include "MGenerator.h"
#include "MProportionsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MEquation;
class MSolutionSet;

// Its options are the MProportionsValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy. The parts, the equation and its solution
// belong to the question being made and are never saved.
class MProportionsGenerator : public MTopicGenerator<MGenerator, MProportionsOptions>
{
    M_DECLARE_SERIAL(MProportionsGenerator)

public:
    static constexpr int kTopicCode = 468;

    MProportionsGenerator();

    // The largest number of a "Size of numbers" position: 4 .. 100, or 13 off the slider.
    static int largestNumber(int position);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // The four parts and their identity values; false once the budget is spent.
    bool makeParts(MExpression parts[4], qint32 ids[6], MAttemptBudget& budget);
    // coefficient * variable + constant; the coefficient 1, or from the table when leading
    // coefficients are allowed.
    MExpression makeBinomial(const MExpression& variable, qint32& coefficientId,
                             qint32& constantId) const;
    // A number from 1 to the largest, never 1, of the number format's kind.
    MExpression numberAboveOne(qint32& id) const;
    // Draws until the proportion has a solution and is no identity; the solution (rounded to
    // hundredths in decimal form) and the exact value. False once the budget is spent.
    bool makeProportion(MEquation& equation, MSolutionSet& solution, double& exactValue,
                        qint32 ids[6], MAttemptBudget& budget);
    bool decimalForm() const;

    int largest = 10;
    int numberKind = 3;
};
