// The topic "Segment Addition": points on one line, the length of one segment from the others,
// given on a figure drawn to scale or in words, as numbers or as expressions in x.
#pragma once

#include "CString.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MSegmentAdditionOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MLineSegment;
class MMeasurementData;

// Three points A, B, C (B between A and C) or four A, B, C, D in that order. The segments of the
// question are the measurement list: AB, BC, AC for three points; AB, BC, CD, AC, BD, AD for
// four, at those indices. makeQuestion reads the dialog's copy of the options, so the live
// samples follow the controls. The working members are state of one question, never saved.
class MSegmentAdditionGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSegmentAdditionOptions>
{
    M_DECLARE_SERIAL(MSegmentAdditionGenerator)

public:
    static constexpr int kTopicCode = 476;

    // The largest length of a "Size of numbers" position: 6 .. 100, or 13 outside the slider.
    static int sizeForPosition(int position);
    // The two letters of a four-point segment index (0 .. 5) of the given names; "??" otherwise.
    static CString segmentName(const CString& pointNames, int index);

    MQuestion* makeQuestion() override;

private:
    // Draws attempts until one holds; false once the budget is spent.
    bool buildProblem(MAttemptBudget& budget);
    bool buildThreePointProblem(MAttemptBudget& budget);
    bool buildFourPointProblem(MAttemptBudget& budget);
    // The three givens, the asked index and the relation of the four-point problem.
    int pickFourPointRelation(int given[3], int& asked, const char*& relation) const;
    CString pointPair(int i, int j) const;
    void buildThreePointFigure(int a, int b, const MMeasurementData* records, int asked,
                               const int given[2]);
    void buildFourPointFigure(int a, int b, int c, const MMeasurementData* records,
                              const int indices[4], int labelled);
    // The figure into the statement, after the lines that come before it.
    void placeFigure(MLineSegment& figure, int alignment, const MMathList& before);
    bool makeWrongChoice(MMathList& choice) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    qint32 largestNumber = 12;
    qint32 retryProblem = 0;
    CString pointNames;
    qint32 variableValue = 0;
};
