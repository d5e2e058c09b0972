// The topic "Circumference and area": one measure of a circle given (a diagram to measure with a
// ruler, a diagram with its radius or diameter labelled, or a value) and another asked, exact in
// π or rounded with a chosen value of π.
#pragma once

#include "CString.h"
#include "MCirclesOptions.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MCircle;
class MMathList;

// Its options are the MCirclesValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy. The radius, unit and π of the question being
// made are never saved.
class MCirclesGenerator : public MTopicGenerator<MGenerator, MCirclesOptions>
{
    M_DECLARE_SERIAL(MCirclesGenerator)

public:
    using MCirclesValues::find;

    static constexpr int kTopicCode = 414;
    // Drawing units per centimetre: a diagram to measure is printed at its true size.
    static constexpr double kUnitsPerCentimetre = 1440 / 2.54;

    MCirclesGenerator();
    ~MCirclesGenerator() override;

    MQuestion* makeQuestion() override;

    int largestNumber() const;

    // The value of each measure of a circle of radius r, exact or rounded as the dialog asks.
    // A rounded value moves the working radius to the one it implies, so that later measures
    // follow from the value as shown.
    MExpression radiusValue(double r);
    MExpression diameterValue(double r);
    MExpression circumferenceValue(double r);
    MExpression areaValue(double r);

    double workingRadius() const { return radius; }
    void setWorkingRadius(double r) { radius = r; }
    void setPiValue(double value) { piValue = value; }

protected:
    void applyConsistencyRules() override;

private:
    bool setUpQuestion(MMathList& statement, MMathList& answer, MAttemptBudget& budget);
    bool buildStatementAndAnswer(MMathList& statement, MMathList& answer, MAttemptBudget& budget);
    MMathList answerFor(double r);
    std::unique_ptr<MCircle> makeCircleFigure(MAttemptBudget& budget);
    void makeWrongChoice(MMathList& choice, double& r);
    MExpression rounded(double value) const;
    void setTexts(int find, int given, int roundTo, int valueOfPi);

    double radius = 0;
    CString unit;
    double savedRadius = 0;
    double piValue = 3.141592654;
};
