// The topic "Points on the Coordinate Plane": points with integer coordinates whose quadrant or
// axis is named, which are plotted on a blank plane, or whose coordinates are read off a graph.
#pragma once

#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MMeasurementGenerator.h"
#include "MOrderedPair.h"
#include "MPlottingPointsOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MMathList;

// Its options are the MPlottingPointsValues members, saved, clamped and copied to the dialog by
// the topic kit; loading also applies the dialog's rules, so a stored list never asks for wrong
// choices that cannot differ from the answer. makeQuestion reads the dialog's copy, so the live
// samples follow the controls. The points, letters and graphs are state of one question, never
// saved; every draw loop spends from the question's attempt budget.
class MPlottingPointsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPlottingPointsOptions>
{
    M_DECLARE_SERIAL(MPlottingPointsGenerator)

public:
    static constexpr int kTopicCode = 430;
    static constexpr int kMaxPoints = 10;
    // Colours 0x00BBGGRR.

    MPlottingPointsGenerator();

    MQuestion* makeQuestion() override;

    // R of a range choice: 5, 10 or 20; any other choice is 5.
    static int rangeFor(int rangeChoice);
    // Points of a question: 1, 3, 5 or 10; a choice outside 0..3 takes the nearer end, so the
    // point arrays are never overrun.
    static int numPointsFor(int numPointsChoice);
    // Drawing units per unit of R; a question graph is R times this wide and high.
    static double graphScaleFor(int rangeChoice, bool firstQuadrantOnly);

protected:
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    void setTexts(MExpQuestion& question);
    bool fillRandomPoints(MAttemptBudget& budget);
    MOrderedPair randomPoint() const;
    std::unique_ptr<MGeometryGraph> newGraph(double size) const;
    // The side of the plane an answer of plotted points is drawn on.
    double answerPlaneSize() const;
    // Dots, and letters beside them clear of the plane's ink; a letter without a clear place
    // counts in lettersWithoutPlace, and the plane is then drawn again like one whose labels
    // collide. With clearGrid, a letter close to a grid line stands on a white box over the grid
    // (a trial on a kept plane, trimmed from its end afterwards, asks for none).
    int plotPoints(MGeometryGraph& graph, const MOrderedPair* points, int colour, int count,
                   bool clearGrid = true) const;
    MMathList pointLinesInColumns(const MOrderedPair* points, bool allowWide) const;
    MMathList locationLinesInColumns(const MOrderedPair* points) const;
    MMathList makeStatement() const;
    MMathList makeAnswer(const MOrderedPair* points) const;
    bool makeWrongChoice(MMathList& choice, MAttemptBudget& budget) const;
    bool makeAltPoint(const MOrderedPair& point, MOrderedPair& alt, MAttemptBudget& budget) const;
    bool fillAltPoints(MOrderedPair* alt, MAttemptBudget& budget) const;
    bool addSinglePointChoices(int& next, MExpQuestion& question, MAttemptBudget& budget);

    // The options of the question being made: the dialog's copy, read once per question.
    MPlottingPointsValues current;
    int range = 5;
    int numPoints = 1;
    CString pointNames;
    double graphScale = 0;
    MOrderedPair points[kMaxPoints];
    MOrderedPair altPoints[kMaxPoints];
    // The blank plane and the plotted points of a plotting question with a graph, until the
    // question takes them.
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
    mutable int lettersWithoutPlace = 0;
};
