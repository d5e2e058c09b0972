// The topic "Dividing Radical Expressions": a quotient of square-root expressions to be written in
// simplest form.
#pragma once

#include "MDivideRadicalsOptions.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Its options are the MDivideRadicalsValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls. Owns
// its dialog through the topic base. The working members are state of one question, never saved.
class MDivideRadicalsGenerator : public MTopicGenerator<MGenerator, MDivideRadicalsOptions>
{
    M_DECLARE_SERIAL(MDivideRadicalsGenerator)

public:
    static constexpr int kTopicCode = 450;

    MDivideRadicalsGenerator();

    MQuestion* makeQuestion() override;

    // The largest number drawn at a slider position; 13 outside the table.
    static int sizeForPosition(int position);
    int largestNumber() const;

private:
    MExpression radical(qint32* ids, int slot, bool secondCode, bool withCoefficient, int percent,
                        int maxExponent, int squareFactor, int multiplier,
                        bool positiveCoefficient = true);
    bool coefficientSwitch() const;
    MExpression monomial(qint32* ids, int slot, int low, int maxFactors);
    bool makeRadicalTerm(MExpression& term, qint32* ids, int slot, bool secondCode);
    bool makeBinomial(MExpression& binomial, qint32* ids, int i, int j, int k,
                      MAttemptBudget& budget);
    bool divideMonomials(MExpression& numerator, MExpression& denominator, qint32* ids,
                         MAttemptBudget& budget);
    bool divideBinomialByMonomial(MExpression& numerator, MExpression& denominator, qint32* ids,
                                  MAttemptBudget& budget);
    bool divideMonomialByBinomial(MExpression& numerator, MExpression& denominator, qint32* ids,
                                  MAttemptBudget& budget);
    bool divideBinomials(MExpression& numerator, MExpression& denominator, qint32* ids,
                         MAttemptBudget& budget);
    // The quotient as stated goes to quotient unless it is null (a wrong choice needs only its
    // answer).
    bool buildQuotient(MExpression& numerator, MExpression& denominator, MExpression* quotient,
                       MExpression& answer, qint32 ids[6], bool lettersAllowed,
                       MAttemptBudget& budget);

    MExpression variable1;
    MExpression variable2;
    MExpression variable3;
};
