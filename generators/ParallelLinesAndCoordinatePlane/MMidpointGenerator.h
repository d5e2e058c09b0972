// The topic "Using The Midpoint Formula": the midpoint of a segment given by two ordered pairs or
// drawn on a small coordinate plane, or the other endpoint given one endpoint and the midpoint.
#pragma once

#include "MCoordinatePairGenerator.h"
#include "MMidpointOptions.h"
#include "MTopicGenerator.h"

#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MExpression;
class MMathList;
class MOrderedPair;

// Its options are the MMidpointValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls. Owns
// its dialog through the topic base; the statements are the coordinate-pair base's. Keeps nothing
// between questions.
class MMidpointGenerator : public MTopicGenerator<MCoordinatePairGenerator, MMidpointOptions>
{
    M_DECLARE_SERIAL(MMidpointGenerator)

public:
    static constexpr int kTopicCode = 429;
    // The set's and every question's trailing space (twips).
    static constexpr int kSpaceTrailing = 900;

    MMidpointGenerator();

    MQuestion* makeQuestion() override;

    // The largest coordinate at a slider position; 13 outside the table.
    static int coordinateLimitForSize(int position);
    // The same for the dialog's slider.
    int coordinateLimit() const;

    // Finishes a pair that becomes a choice: simplified, to the nearest thousandth with
    // decimalAnswer, improper fractions as mixed numbers. False when an exact pair could not be
    // kept exact: a fraction beyond 32 bits falls back to a decimal.
    static bool finishPair(const MExpression& x, const MExpression& y, bool decimalAnswer,
                           MOrderedPair& out);
    // The answer for the given points: the midpoint of a and b, or with endpointGiven the other
    // endpoint, b being the midpoint.
    static bool answerFor(const MOrderedPair& a, const MOrderedPair& b, bool endpointGiven,
                          bool decimalAnswer, MOrderedPair& out);
    // The typical errors, in the order offered: the midpoint taken for an endpoint (2 b - a),
    // subtracting instead of adding, adding the two coordinates of one point. Those that could
    // not be kept exact are left out.
    static std::vector<MOrderedPair> typicalErrors(const MOrderedPair& a, const MOrderedPair& b,
                                                   bool decimalAnswer);

protected:
    // A graph takes whole coordinates; decimal coordinates take decimal answers.
    void applyConsistencyRules() override;

private:
    // The two given points (the midpoint second in the endpoint question), the statement, the
    // finished answer and the six identity values; false once the budget is spent.
    bool makePointsAndAnswer(MMathList& statement, MOrderedPair& answer, MOrderedPair& a,
                             MOrderedPair& b, qint32 ids[6], MAttemptBudget& budget) const;
    // The typical errors, then random pairs of halves, at positions 1 to 4.
    bool addWrongChoices(MExpQuestion& question, const MOrderedPair& a, const MOrderedPair& b,
                         MAttemptBudget& budget) const;
    // The directions and description of the dialog's choices.
    void setTexts();
    // The answer asked as a decimal ("A decimal", or decimal coordinates given).
    bool decimalAnswer() const;
};
