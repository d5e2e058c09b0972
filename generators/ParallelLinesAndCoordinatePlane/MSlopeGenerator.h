// The topic "Slope and lines": the slope of one line, given on a graph, by two points, by its
// equation or by the equation of a line parallel or perpendicular to it.
#pragma once

#include "MExpression.h"
#include "MFigureColours.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MSlopeOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;

// The answer is an integer, a reduced fraction or the word "Undefined" (a vertical line). Every
// question of a set gives its line the same way (the dialog's questionKind); makeQuestion reads
// the dialog's copy of the options, so the live samples follow the controls. The working members
// are state of one question, never saved.
class MSlopeGenerator : public MTopicGenerator<MGenerator, MSlopeOptions>
{
    M_DECLARE_SERIAL(MSlopeGenerator)

public:
    static constexpr int kTopicCode = 442;
    // The graph's side: 1.4 inches of 1440 drawing units.
    static constexpr double kGraphSize = 1.4 * 1440;
    // Blue, as 0x00BBGGRR.
    static constexpr int kLineColour = MFigureColours::Blue;

    MSlopeGenerator();

    MQuestion* makeQuestion() override;

    // The answer as choice 0 (the slope, or "Undefined" when the slope is not a valid number),
    // then the wrong choices: its opposite, its reciprocal and opposite reciprocal (or
    // "Undefined" for 0, 0 for "Undefined"), then random slopes and their opposites until the
    // four wrong positions are full. False when the budget ran out first.
    static bool setSlopeChoices(MExpQuestion& question, const MExpression& slope,
                                MAttemptBudget& budget);
    // The choice that shows a slope: the number, or the word "Undefined".
    static MMathList slopeChoice(const MExpression& slope);

private:
    // Each fills the statement, the slope and the identity values and sets the three texts;
    // false when no line could be drawn.
    bool makeGraphQuestion();
    bool makePointsQuestion();
    bool makeEquationQuestion();
    void setTexts(const char* prompt, const char* directions, const CString& description);

    MMathList statement;
    MExpression slope;
    qint32 identityValues[6] = {};
    const char* prompt = nullptr;
};
