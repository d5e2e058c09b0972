// The topic "Similar Polygons": a pair of polygons side by side or one above the other; the
// student tells whether they are similar, finds the scale factor, a missing side or x.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MSimilarPolygonsOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MPolygon;
class MShape;

// polygonA is always drawn smaller and its side numbers are multiples of scaleA; polygonB is
// drawn 15 to 50 percent larger and its numbers are multiples of scaleB, the scale factor being
// scaleA : scaleB in lowest terms. A side's measure is its drawn length over unitLength, to the
// tenth. makeQuestion reads the dialog's copy of the options, so the live samples follow the
// controls; the working members are state of one question, never saved.
class MSimilarPolygonsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSimilarPolygonsOptions>
{
    M_DECLARE_SERIAL(MSimilarPolygonsGenerator)

public:
    static constexpr int kTopicCode = 469;

    // The largest number of a "Size of numbers" position: 6 .. 100, or 13 outside it.
    static int largestNumber(int position);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // Scale numbers, then figures until one is well proportioned and its labels stand clear;
    // false once the budget is spent.
    bool makeProblem(MAttemptBudget& budget);
    void makeStatementAndAnswer();
    bool makeWrongChoice(MMathList& candidate) const;
    void setTexts(MExpQuestion& question);

    // ---- The figure (MSimilarPolygonsFigures.cpp) ----
    // Sets failed when the pair is badly proportioned, a side could not be chosen or the budget
    // ran out; figure holds the pair either way.
    void makeFigure(MAttemptBudget& budget);
    void makeScaledPair(MAttemptBudget& budget);
    void labelScaleFactorSides(MAttemptBudget& budget);
    void labelMissingSide();
    // Complexity 0: the pair, similar or not, with every side labelled and the marks of its kind.
    void makeJudgedPair(bool similar, MAttemptBudget& budget);
    void fitFirstPolygon();
    void layOutPair();
    // The measure of side i of polygonA to the tenth.
    double measureOf(int side) const;
    void labelSide(MPolygon& polygon, int side, double value);

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    int largest = 12;
    int scaleA = 1;
    int scaleB = 2;
    // Owned by figure once it is built.
    MPolygon* polygonA = nullptr;
    MPolygon* polygonB = nullptr;
    std::unique_ptr<MShape> figure;
    double unitLength = 200;
    int xValue = 0;
    MExpression variable;
    int missingSide = 0;
    bool isSimilar = false;
    bool failed = false;
};
