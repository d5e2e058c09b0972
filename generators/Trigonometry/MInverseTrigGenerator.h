// The topic "Using Inverse Trig Functions": an angle to the nearest degree, from the value of its
// sine, cosine or tangent or from a right triangle with two or three sides labelled.
#pragma once

#include "MGenerator.h"
#include "MInverseTrigOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MInverseTrigValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy. The working values belong to the question
// being made and are never saved: the legs are named from the angle asked for.
class MInverseTrigGenerator : public MTopicGenerator<MGenerator, MInverseTrigOptions>
{
    M_DECLARE_SERIAL(MInverseTrigGenerator)

public:
    static constexpr int kTopicCode = 452;

    enum Ratio
    {
        Sine = 0,
        Cosine = 1,
        Tangent = 2
    };

    MInverseTrigGenerator();

    MQuestion* makeQuestion() override;

    // The ratio of one question among the switched-on ones; sine when a set (a damaged file, say)
    // has them all off. Never draws without end.
    static int drawRatio(const MInverseTrigValues& options);

protected:
    void applyConsistencyRules() override;

private:
    bool makeProblem(const MInverseTrigValues& o, MMathList& statement, MMathList& answer,
                     qint32 ids[6], MAttemptBudget& budget);
    void makeRatioValueProblem(MMathList& statement, MMathList& answer, qint32 ids[6]);
    bool makeTriangleAngleProblem(const MInverseTrigValues& o, MMathList& statement,
                                  MMathList& answer, qint32 ids[6], MAttemptBudget& budget);
    bool chooseAllSides(MAttemptBudget& budget);
    bool chooseNeededSides(MAttemptBudget& budget);
    bool makeWrongAngleChoice(MMathList& candidate) const;
    double wrongValueFormAngle() const;
    double wrongTriangleAngle() const;

    bool valueForm = false;
    bool allSides = false;
    int ratio = Sine;
    int angle = 0;
    double ratioValue = 0;
    double opposite = 0;
    double adjacent = 0;
    double hypotenuse = 0;
};
