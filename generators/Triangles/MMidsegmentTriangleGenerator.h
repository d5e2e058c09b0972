// The topic "Midsegment of a Triangle": a triangle with one or all three of its midsegments; the
// student names a parallel segment, or finds a length or x from the midsegment being half the
// side it is parallel to.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MMidsegmentTriangleOptions.h"
#include "MTopicGenerator.h"
#include "MTriangle.h"

#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MLabel;

// Vertex k carries vertex letter k; the midpoint of side k (vertex k to the next vertex) carries
// midpoint letter k. The length problems draw the midsegment joining the midpoints of sides 1 and
// 2, which is parallel to side 3. makeQuestion reads the dialog's copy of the options, so the live
// samples follow the controls; the working members are state of one question, never saved.
class MMidsegmentTriangleGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMidsegmentTriangleOptions>
{
    M_DECLARE_SERIAL(MMidsegmentTriangleGenerator)

public:
    static constexpr int kTopicCode = 475;

    // The largest side length of a "Size of numbers" position: 6 .. 100, or 13 outside it.
    static int largestNumber(int position);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // Draws triangles until one holds; false once the budget is spent.
    bool makeProblem(MAttemptBudget& budget);
    void buildParallelSegmentProblem();
    void addMidsegmentAndMarks();
    void buildNumericMidsegmentProblem();
    void buildSolveMidsegmentProblem();
    // The extra lengths of sides 1 and 2 (each whole or as one half); expressions in x when
    // variable is set. Returns the extra draw e.
    int addExtraInformation(bool variable);
    // Remembers that the label gives the length of the segment from, to (the whole side for a
    // half's label, which stands by the side all the same).
    void placedLength(MLabel* label, const MPoint& from, const MPoint& to);
    // Every length label stands nearer its own segment than any other line of the triangle, so a
    // reader cannot take it for another segment's.
    bool lengthsReadClearly() const;
    bool makeWrongAnswer(MMathList& candidate) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    MMathList findList;
    MTriangle triangle;
    CString vertexLetters;
    CString midpointLetters;
    int largest = 12;
    int sides[3] = {};
    int xValue = 0;
    MExpression givenValue;
    MExpression answerValue;
    MExpression extraExpressions[2];
    bool redo = false;
    struct PlacedLength
    {
        MLabel* label;
        MPoint from;
        MPoint to;
    };
    std::vector<PlacedLength> placedLengths;
};
