// The topic "Drawing and Measuring Angles": protractor questions, either drawing an angle of a
// stated measure or measuring a drawn angle to the nearest degree.
#pragma once

#include "MAngleMeasureOptions.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

class MMathList;
class MShape;

// Its options are the MAngleMeasureValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls. The
// figures are drawn at true size (1440 units a inch), since students measure them with a
// protractor. currentAngle is state of one question, never saved.
class MAngleMeasureGenerator : public MTopicGenerator<MGenerator, MAngleMeasureOptions>
{
    M_DECLARE_SERIAL(MAngleMeasureGenerator)

public:
    static constexpr int kTopicCode = 445;

    MAngleMeasureGenerator();

    MQuestion* makeQuestion() override;

    // The degrees between neighbouring measures for an angleStep: 1, 2, 5 or 10; a step outside
    // the table takes the default step.
    static int stepOf(int angleStep);

protected:
    // Measuring never goes without a ray: a loaded "None" becomes "1 inch", as the dialog does.
    void applyConsistencyRules() override;

private:
    // currentAngle by the step and the angle types.
    void pickAngle();
    // A wrong choice of the measure: its text (measuring) or a drawing of it (drawing).
    MMathList makeAngleChoice(int measure) const;
    void buildAngleFigure(MMathList& statement, MMathList& answer, MShape& workShape,
                          MShape& answerShape, qint32 ids[6]);
    // The wrong choices by the topic's rules, each more than 10 degrees from the measure; false
    // when the budget ran out with positions left.
    bool offerWrongChoices(MExpQuestion& question, MAttemptBudget& budget) const;

    qint32 currentAngle = 0;
};
