// The topic "Angle Bisectors of a Triangle": angle measures around one bisector of a triangle,
// or lengths around the point where its three bisectors meet.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MTopicGenerator.h"
#include "MTriangle.h"
#include "MTriangleAngleBisectorsOptions.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;

// Vertex k carries vertex letter k; in the length questions the foot of the perpendicular from
// the meeting point P to the side opposite vertex k carries foot letter k. The bisected angle of
// the angle questions is the one at vertex 1; its halves are labelled 1 (toward vertex 3) and 2
// (toward vertex 2). makeQuestion reads the dialog's copy of the options, so the live samples
// follow the controls; the working members are state of one question, never saved.
class MTriangleAngleBisectorsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MTriangleAngleBisectorsOptions>
{
    M_DECLARE_SERIAL(MTriangleAngleBisectorsGenerator)

public:
    static constexpr int kTopicCode = 406;

    // The largest number of a "Size of numbers" position: 6 .. 250, or 13 outside it.
    static int largestNumber(int position);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // Draws problems until one holds; false once the budget is spent.
    bool makeProblem(MAttemptBudget& budget);
    bool makeAngleProblem(MAttemptBudget& budget);
    bool makeLengthProblem(MAttemptBudget& budget);
    // Draws triangles until the figure's labels stand clear; false once the budget is spent.
    bool buildBisectorFigure(MAttemptBudget& budget, double& angle1);
    bool buildIncenterFigure(MAttemptBudget& budget, double& toVertex, double& inradius,
                             double& toFoot);
    void roundToAccuracy(MExpression& value) const;
    // The square root of the radicand, simplified and rounded as the options say.
    MExpression rootOf(const MExpression& radicand) const;
    // The text lines, a blank line and the figure.
    void finishStatement(const std::vector<MMathList>& lines);
    bool makeWrongAnswer(MMathList& candidate) const;

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    CString prompt;
    std::unique_ptr<MTriangle> figure;
    CString vertexLetters;
    CString footLetters;
    int largest = 10;
};
