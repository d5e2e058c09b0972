// The topic "Equations of circles": what is known of a circle (its centre with its radius, area,
// circumference, a point on it or a tangent line; the quadrant of its centre with tangent lines;
// the ends of a diameter; three points on it; its graph; or another circle's equation and a
// translation), and the circle's equation in standard form asked.
#pragma once

#include "MConicCircle.h"
#include "MEquationsCircleOptions.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MOrderedPair.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Its options are the MEquationsCircleValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The circle, points, translation and
// tangent lines belong to the question being made (the last one's stay until the next) and are
// never saved.
class MEquationsCircleGenerator : public MTopicGenerator<MGenerator, MEquationsCircleOptions>
{
    M_DECLARE_SERIAL(MEquationsCircleGenerator)

public:
    static constexpr int kTopicCode = 413;
    // The kinds of question: 3 for a translated equation, 6..14 for the other givens in the
    // order of the dialog's list (the numbers are the questions' identity values).
    static constexpr int kTranslationType = 3;
    static constexpr int kRadiusType = 6;
    static constexpr int kAreaType = 7;
    static constexpr int kCircumferenceType = 8;
    static constexpr int kPointType = 9;
    static constexpr int kTangentType = 10;
    static constexpr int kQuadrantType = 11;
    static constexpr int kDiameterType = 12;
    static constexpr int kThreePointsType = 13;
    static constexpr int kGraphType = 14;
    // The set's and each question's blank space after a question, in twips.
    static constexpr int kSpaceTrailing = 1300;
    // The width and height of a graphed circle's plane in drawing units (two inches).
    static constexpr double kGraphSize = 2880;

    MEquationsCircleGenerator();
    ~MEquationsCircleGenerator() override;

    MQuestion* makeQuestion() override;

    // The question type of a "Given" index: 0 gives 3, g gives g + 5 (out-of-range indexes are
    // taken at the nearer end of the list).
    static int questionTypeOf(int given);

    // The working state of the question being made, for the topic's tests.
    int currentQuestionType() const { return questionType; }
    const MConicCircle& currentCircle() const { return circle; }
    // Sets the circle (and the translation) the next statement and answer are made from.
    void setWorkingCircle(const MConicCircle& c, int type, int dx = 0, int dy = 0);

    // The given information of the current question: one column of lines, or a graph.
    MMathList makeStatement();
    // "Translated 3 left, 2 up" for the current translation.
    MMathList translationText() const;
    // False when the current circle does not suit the quadrant-and-tangent-lines type (a centre
    // at the origin, or too far from both axes); else the sentence naming its tangent lines is
    // made anew in tangentLines.
    bool buildTangentLines();
    const MMathList& currentTangentLines() const { return tangentLines; }
    // The circle's equation in standard form, translated by the current translation; a wrong
    // choice (asAnswer false) may take the translation with wrong signs or its amounts exchanged.
    MMathList makeAnswer(MConicCircle c, bool asAnswer);

protected:
    // As the dialog does: a circle whose centre's quadrant is given is never at the origin.
    void applyConsistencyRules() override;

private:
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    bool makeCircle(MAttemptBudget& budget);
    bool makeWrongChoice(MMathList& choice, MAttemptBudget& budget);
    MMathList lineForTangent(const MEquation& line) const;

    MConicCircle circle;
    int questionType = 6;
    MOrderedPair pointOnCircle;
    MOrderedPair secondPoint;
    MOrderedPair thirdPoint;
    MOrderedPair diameterEnd1;
    MOrderedPair diameterEnd2;
    int shiftX = 0;
    int shiftY = 0;
    MMathList tangentLines;
};
