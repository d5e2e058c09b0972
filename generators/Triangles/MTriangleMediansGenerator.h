// The topic "Medians of a Triangle": a triangle with one to three medians, the length of a part
// of a bisected side or of a median from another one, numerically or through x.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MTopicGenerator.h"
#include "MTriangleMediansOptions.h"

#include <memory>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MPoint;
class MShape;
class MTriangle;

// The five lengths of a question: s the side the first median bisects, h = s / 2 each half, m
// the first median, p = m / 3 its part from the centroid to the midpoint, q = 2p from the vertex
// to the centroid. makeQuestion reads the dialog's copy of the options, so the live samples
// follow the controls; the working members are state of one question, never saved.
class MTriangleMediansGenerator : public MTopicGenerator<MGenerator, MTriangleMediansOptions>
{
    M_DECLARE_SERIAL(MTriangleMediansGenerator)

public:
    static constexpr int kTopicCode = 401;

    MTriangleMediansGenerator();
    ~MTriangleMediansGenerator() override;

    // The largest length of a "Size of numbers" position: 6 .. 1000, or 13 outside the slider.
    // The centroid topic reads the same table.
    static int largestNumberFor(int position);

    MQuestion* makeQuestion() override;

private:
    enum Kind
    {
        Side = 0,
        Median = 1
    };
    bool buildQuestion(MAttemptBudget& budget);
    bool chooseMeasures(MAttemptBudget& budget);
    // One random length, never 0; false once the budget is spent.
    bool randomSegmentValue(bool multipleOfThree, MAttemptBudget& budget, MExpression& out) const;
    bool makeLinearForms(const MExpression& a, const MExpression& b, const MExpression& k,
                         MAttemptBudget& budget);
    bool buildFigure(int minimumMedians, MAttemptBudget& budget);
    bool placeCentroidLetter(MTriangle& triangle, const std::vector<MPoint>& ends) const;
    void nameSegments(int firstVertex);
    MMathList makeStatement();
    void setDirectionsAndDescription(MExpQuestion& question);
    // The ratio candidates of the answer, then wrong lengths until positions 1..4 are full; no
    // two choices share a value.
    bool placeWrongChoices(MExpQuestion& question, MAttemptBudget& budget) const;

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    qint32 largestNumber = 12;
    int kind = Side;
    int form = -1;
    int findIndex = 0;
    MExpression variable;
    MExpression variableValue;
    MExpression firstGiven;
    MExpression secondGiven;
    MExpression answerValue;
    // s, h, m, p, q
    MExpression lengths[5];
    CString askedName;
    CString firstName;
    CString secondName;
    CString vertexLetters;
    CString midpointLetters;
    CString centroidLetter;
    std::unique_ptr<MShape> figure;
};
