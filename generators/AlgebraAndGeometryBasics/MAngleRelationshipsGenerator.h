// The topic "Angle Relationships": two marked angles a and b of a figure that stand in one of
// seven relationships, to be named, measured from each other or solved for x.
#pragma once

#include "MAngleRelationshipsOptions.h"
#include "MGenerator.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpression;
class MLabel;
class MLineSegment;
class MMathList;

// Its options are the MAngleRelationshipsValues members, saved, clamped and copied to the dialog
// by the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the
// controls. The figure and the angle records are state of one question, never saved. A figure
// whose labels collide is drawn again, within the question's attempt budget.
class MAngleRelationshipsGenerator : public MTopicGenerator<MGenerator, MAngleRelationshipsOptions>
{
    M_DECLARE_SERIAL(MAngleRelationshipsGenerator)

public:
    static constexpr int kTopicCode = 446;

    // How b follows from a.
    enum MeasureRelation
    {
        Independent = 0,
        Equal = 1000,
        SumTo90 = 2000,
        SumTo180 = 3000
    };

    MAngleRelationshipsGenerator();

    MQuestion* makeQuestion() override;

    // The largest number of a "Size of numbers" slider position.
    static int sizeForPosition(int position);
    // The naming kind's directions for the switches that are on.
    static CString namingDirections(const MAngleRelationshipsValues& values);
    // "complementary" .. "alternate exterior" for codes 1..7; empty otherwise.
    static const char* relationshipName(int code);

protected:
    // A loaded list with every relationship off keeps complementary angles, as the dialog does.
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& answer, qint32 ids[6], MAttemptBudget& budget);
    void makeNamingQuestion(MMathList& answer);
    void makeMeasureQuestion(MMathList& answer, qint32& idSlot);
    bool makeSolveQuestion(MMathList& answer, qint32& idSlot, MAttemptBudget& budget);
    bool makeWrongRelationshipName(MMathList& choice) const;
    bool makeWrongMeasure(MMathList& choice);
    bool makeWrongValue(MMathList& choice);
    int numberRange() const;
    // A relationship whose switch is on; -1 when the budget ran out.
    int drawRelationship(MAttemptBudget& budget) const;
    void swapAngles();
    // Swaps the marked angles half the time, then a is angle a's rounded measure and b the one
    // the relationship gives from it.
    void swapAndMeasure(int& a, int& b);
    // The radius of the a and b labels for the kind; solve labels look at their own angle.
    double labelRadius(const MThreePointAngle& own) const;
    MLabel* addTextLabel(const CString& text, const MThreePointAngle& angle, double radius,
                         const char* name);
    MLabel* addExpressionLabel(const MExpression& expression, const MThreePointAngle& angle,
                               double radius, const char* name);
    void markOuterAngle();
    // Each of the a and b labels is nearer its own vertex than the other marked angle's, so a
    // reader finds the angle it marks (the transversal figures have two crossings).
    bool labelsNearTheirVertices() const;

    // The figure builders: lines into the figure, then the angle records and measureRelation.
    void buildComplementaryFigure();
    void buildLinearPairFigure();
    void buildVerticalFigure();
    void buildAdjacentFigure();
    void buildTransversalFigure();
    MLineSegment* addLine(const MPoint& start, const MPoint& end, const char* name);
    // The line's start moves d back past O, with an arrowhead there.
    static void extendThroughOrigin(MLineSegment* line, double d);

    double figureSize = 1500;
    int relationship = 1;
    int measureRelation = Equal;
    MThreePointAngle angleA;
    MThreePointAngle angleB;
    MThreePointAngle outerAngle;
    int variableValue = 0;
    int answerMeasure = 0;
    MShape figure;
    // The a and b labels in the figure, null before they are placed.
    MLabel* labelA = nullptr;
    MLabel* labelB = nullptr;
};
