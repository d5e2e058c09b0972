// The topic "Naming Arcs and Central Angles": a circle with two to five lettered radii; one
// central angle or arc is named and the student names the arc or central angle between the
// same two radii.
#pragma once

#include "CString.h"
#include "MCircleRadiiGenerator.h"
#include "MMathList.h"
#include "MNameArcsCentralAnglesOptions.h"
#include "MPoint.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MShape;

// Its options are the MNameArcsCentralAnglesValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. The working members are state
// of one question, never saved: letter k of pointLetters names radius end k (clockwise), letter
// radiusCount the extra point when one is drawn. The question around the problem is the
// circle base's.
class MNameArcsCentralAnglesGenerator
    : public MTopicGenerator<MCircleRadiiGenerator, MNameArcsCentralAnglesOptions>
{
    M_DECLARE_SERIAL(MNameArcsCentralAnglesGenerator)

public:
    static constexpr int kTopicCode = 411;
    static constexpr int kMaxNames = 10;

    MNameArcsCentralAnglesGenerator();
    ~MNameArcsCentralAnglesGenerator() override;

    MQuestion* makeQuestion() override;

protected:
    // At least one radius count stays allowed, as the dialog keeps it.
    void applyConsistencyRules() override;

private:
    // Candidate figures, each spending one attempt, until no two radii are within 15 degrees of
    // a straight line and no label meets another label or a line. False once the budget is
    // spent; the figure is then null.
    bool makeFigure(MAttemptBudget& budget);
    // The names of every named pair of radii, index-aligned across the three lists.
    void makeNames();

    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget) override;
    void buildFigureOnce();
    void makeStatementAndAnswer(MMathList& statement, MMathList& answer);
    bool addChoices(MExpQuestion& question, MAttemptBudget& budget) override;
    void setQuestionTexts() override;

    // The question being made.
    int radiusCount = 3;
    int pointCount = 3;
    int numberedCount = 3;
    int useNumbers = 1;
    int nameAngle = 0;
    int useMajor = 0;
    CString centreLetter = "Q";
    MPoint radiusEnds[6];
    MMathList angleNames[kMaxNames];
    MMathList minorArcNames[kMaxNames];
    MMathList majorArcNames[kMaxNames];
    int nameCount = 0;
    MShape* figure = nullptr;
};
