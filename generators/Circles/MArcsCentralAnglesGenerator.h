// The topic "Arcs and Central Angles": a circle divided by three, four or five radii into central
// angles, some of whose angles or arcs carry their measures (numbers, expressions in x or
// congruence marks); the student finds an indicated arc or central angle, or solves for x.
#pragma once

#include "CString.h"
#include "MArcsCentralAnglesOptions.h"
#include "MCircleRadiiGenerator.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MPoint.h"
#include "MThreePointAngle.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MShape;

// Its options are the MArcsCentralAnglesValues members, saved, clamped and copied to the dialog
// by the topic kit; makeQuestion reads the dialog's copy. The working members belong to the
// question being made and are never saved: radius end i (clockwise from the top before the figure
// turns) is letter i + 1 of pointLetters, letter 0 names the centre, and central angle i runs
// clockwise from radius end i to radius end i + 1. The question around the problem is the circle
// base's.
class MArcsCentralAnglesGenerator
    : public MTopicGenerator<MCircleRadiiGenerator, MArcsCentralAnglesOptions>
{
    M_DECLARE_SERIAL(MArcsCentralAnglesGenerator)

public:
    static constexpr int kTopicCode = 454;
    static constexpr int kMaxAngles = 5;

    MArcsCentralAnglesGenerator();
    ~MArcsCentralAnglesGenerator() override;

    MQuestion* makeQuestion() override;

protected:
    // With "Numeric, simple" the given follows what is found, as the dialog keeps it.
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget) override;
    // One figure attempt: the layout, the turn and the centre letter. False when it must be made
    // again (a layout or the unknown chooser asked for it, or labels collide).
    bool makeFigureAttempt(MAttemptBudget& budget);
    // The layout of this attempt draws into figure; it stays null when the layout drew nothing.
    void makeFigure(MAttemptBudget& budget);
    bool labelsStandClear() const;

    // The figure layouts.
    void threeAngleLayout(MAttemptBudget& budget);
    void fourAngleLayout();
    void fiveAngleLayout();
    void randomAngleLayout(MAttemptBudget& budget);
    // The circle, its radius ends at the given directions (degrees, counter-clockwise from the
    // positive x axis), the central angles between them and the radii.
    void placeRadiusEnds(const double* degrees);
    void markCongruent(int index, double factor);

    // Central-angle bookkeeping and the radii.
    void setUpCentralAngles();
    void addRadii();
    void addCentreLetter();

    // Labelling primitives; index is the central angle's.
    void labelAngle(int index, const MLabel& label, bool isGiven);
    void labelArc(int index, const MLabel& label, bool isGiven);
    void labelAngleOrArc(int index, const MLabel& label, bool isGiven);
    void labelAngleMeasure(int index);
    void labelArcMeasure(int index);
    void labelGivenMeasure(int index);
    void labelAngleWithX(int index);
    void labelArcWithX(int index);
    void labelAngleOrArcWithX(int index);
    bool labelPairWithX(int first, int second, const CString& relation);
    bool labelGivenAndUnknown(int index);
    void labelOneMoreWithX(MAttemptBudget& budget);
    void labelFirstFreeWithX();
    MExpression expressionForAngle(int index);

    // The unknown.
    void chooseUnknown();
    MMathList unknownNotationFor(int index) const;
    void ask(int index);
    // Shorthands of the layouts: a failed pair or given-and-unknown throws the figure away.
    void pair(int first, int second, const CString& relation = CString());
    void givenAndUnknown(int index);

    int roundedMeasure(int index) const;

    MMathList makeStatement() const;
    MMathList makeAnswer() const;
    bool makeWrongAnswer(MMathList& candidate, MAttemptBudget& budget) const;
    bool addChoices(MExpQuestion& question, MAttemptBudget& budget) override;
    void setQuestionTexts() override;

    // The question being made.
    int angleCount = 3;
    int findKind = 0;
    int kind = 0;
    int marksInForce = 0;
    double radius = 800;
    int xValue = 0;
    MExpression xExpression;
    MPoint radiusEnds[kMaxAngles];
    MThreePointAngle centralAngles[kMaxAngles];
    int measureKnown[kMaxAngles] = {};
    int arcGiven[kMaxAngles] = {};
    int angleGiven[kMaxAngles] = {};
    int angleLabelled[kMaxAngles] = {};
    // The radius of the congruence mark on each central angle, 0 where it has none.
    double markRadius[kMaxAngles] = {};
    quint32 labelHash = 0;
    int answerMeasure = -1;
    MMathList unknownNotation;
    int rebuild = 0;
    std::unique_ptr<MShape> figure;
};
