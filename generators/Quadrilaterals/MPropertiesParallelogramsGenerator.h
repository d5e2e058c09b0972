// The topic "Properties of Parallelograms": one lettered parallelogram, perhaps with its
// diagonals; the student finds an angle or a segment from the numbers on it, solves for x where
// angles or segments carry expressions, or solves for x and then finds a measure.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MParallelogram.h"
#include "MPropertiesParallelogramsOptions.h"
#include "MTopicGenerator.h"

#include <initializer_list>
#include <memory>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MGeometryElement;
class MLineSegment;

// Vertices 1 to 4 carry letters 1 to 4 (A, B, C, D below); letter 5 (E) names the crossing of
// the diagonals. Side 2 runs from B to C, side 4 from D to A. makeQuestion reads the dialog's
// copy of the options, so the live samples follow the controls; the working members are the
// state of one question, never saved.
class MPropertiesParallelogramsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPropertiesParallelogramsOptions>
{
    M_DECLARE_SERIAL(MPropertiesParallelogramsGenerator)

public:
    static constexpr int kTopicCode = 462;

    MQuestion* makeQuestion() override;

private:
    // Draws figures until one is labelled without crowding; false once the budget is spent.
    bool makeProblem(MAttemptBudget& budget);
    void buildFigure();
    void makeAngleQuestion();
    void makeAngleQuestionWithDiagonal();
    void makeSegmentQuestion();
    void makeSegmentQuestionWithDiagonals(int w);
    double randomSegmentValue() const;
    // The elements added to the figure from index from on mark the angles at these vertices.
    void noteMarks(int from, std::initializer_list<int> vertices);
    // Every label of an angle stands nearer its own corner than any other.
    bool marksStandByTheirCorners() const;
    CString segmentName(int i, int j) const;
    CString angleName(int i, int j, int k) const;
    MMathList makeStatement();
    MMathList answerChoice() const;
    bool makeWrongAnswer(MMathList& candidate) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    qint32 identityValues[6] = {};
    CString letters;
    std::unique_ptr<MParallelogram> figure;
    MLineSegment* diagonal1 = nullptr;
    MLineSegment* diagonal2 = nullptr;
    int mode = 0;
    int findSegment = 0;
    int range = 12;
    const MExpression x = MExpression("x");
    int xValue = 0;
    double answerValue = -99;
    MMathList findTarget;
    MMathList givenLine1;
    MMathList givenLine2;
    bool reject = false;
    struct AngleMark
    {
        const MGeometryElement* element;
        int vertex;
    };
    std::vector<AngleMark> angleMarks;
};
