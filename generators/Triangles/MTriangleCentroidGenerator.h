// The topic "Centroid of a Triangle": a triangle with whole-number vertices, drawn on a
// coordinate plane or given by its vertices' coordinates; the answer is the mean of the vertices.
#pragma once

#include "CString.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MOrderedPair.h"
#include "MTopicGenerator.h"
#include "MTriangleCentroidOptions.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MPolygon;
class MShape;

// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls;
// the working members are state of one question, never saved.
class MTriangleCentroidGenerator : public MTopicGenerator<MGenerator, MTriangleCentroidOptions>
{
    M_DECLARE_SERIAL(MTriangleCentroidGenerator)

public:
    static constexpr int kTopicCode = 402;

    MTriangleCentroidGenerator();
    ~MTriangleCentroidGenerator() override;

    MQuestion* makeQuestion() override;

private:
    bool buildQuestion(MAttemptBudget& budget);
    // A triangle in whole units, vertex 1 at the origin; null once the budget is spent.
    std::unique_ptr<MPolygon> drawTriangle(int minSide, int maxSide, double minAngle,
                                           double badAngle, MAttemptBudget& budget) const;
    void moveTriangle(MPolygon& triangle) const;
    void takeVertices(const MPolygon& triangle);
    bool buildCoordinatesProblem(MAttemptBudget& budget);
    bool buildGraphProblem(MAttemptBudget& budget);
    void permuteVertices();
    MMathList makeStatement();
    MMathList makeAnswer();
    void setDirectionsAndDescription(MExpQuestion& question);
    bool makeWrongChoice(MMathList& choice) const;

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    qint32 largestNumber = 12;
    CString letters;
    MOrderedPair vertexA;
    MOrderedPair vertexB;
    MOrderedPair vertexC;
    MOrderedPair centroid;
    std::unique_ptr<MShape> figure;
};
