// The topic "Using the Distance Formula": the distance between two points given as ordered pairs
// or as a segment drawn on a small coordinate plane, exact and simplified or to the nearest tenth.
#pragma once

#include "MCoordinatePairGenerator.h"
#include "MDistanceOptions.h"
#include "MExpression.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MOrderedPair;

// Its options are the MDistanceValues members, saved (version 3; older versions migrate),
// clamped and copied to the dialog by the topic kit; makeQuestion reads the dialog's copy, so
// the live samples follow the controls. Owns its dialog through the topic base; the statements
// are the coordinate-pair base's. Keeps nothing between questions.
class MDistanceGenerator : public MTopicGenerator<MCoordinatePairGenerator, MDistanceOptions>
{
    M_DECLARE_SERIAL(MDistanceGenerator)

public:
    static constexpr int kTopicCode = 436;

    MDistanceGenerator();

    MQuestion* makeQuestion() override;

    // The largest coordinate at a slider position and number format; 13 outside the table.
    static int coordinateLimitForSize(int position, int numberFormat);
    // The same for the dialog's options.
    int coordinateLimit() const;

    // The exact distance simplified with improper fractions as mixed numbers, or its value to
    // the nearest tenth with rounded.
    static MExpression finishedDistance(const MExpression& distance, bool rounded);

    // The radicand of a typical error, in the order offered: 0 the squares forgotten, 1 each
    // point's own coordinates subtracted, 2 adding instead of subtracting, 3 the difference of
    // the squared sums.
    static MExpression typicalErrorRadicand(const MOrderedPair& p, const MOrderedPair& q,
                                            int which);

protected:
    // Version 1 stored the fractions and decimals swapped.
    void migrateLoadedValues(qint32 version) override;
    // A graph takes whole coordinates; decimal coordinates take rounded answers.
    void applyConsistencyRules() override;

private:
    // The two points of the dialog's options and the six identity values; the graph's points
    // are whole numbers in -5 .. 5. axisParallel allows a shared x or y. False once the budget is
    // spent.
    bool makePoints(MOrderedPair& p, MOrderedPair& q, qint32 ids[6], bool axisParallel,
                    MAttemptBudget& budget) const;
    bool makeRadicalPoints(MOrderedPair& p, MOrderedPair& q, qint32 ids[6],
                           MAttemptBudget& budget) const;
    // The answer asked to the nearest tenth ("Round to nearest tenth", or decimal coordinates).
    bool roundedAnswer() const;
    // Not to be shown: 0, a number in it above 10 times the largest coordinate, or a decimal in
    // an exact answer.
    bool unfit(const MExpression& finished) const;
    void setTexts();
};
