// The topic "Graphing Lines": a line given by its intercepts or an equation, to be graphed.
#pragma once

#include "MGenerator.h"
#include "MGraphLineOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MGeometryGraph;
class MLinearEquation;
class MMathList;

// Multiple-choice questions show five small planes with one blue line each; free-response ones
// carry, with "Provide a graph", a blank plane to draw on and the answer line in red over it.
// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls.
class MGraphLineGenerator : public MTopicGenerator<MGenerator, MGraphLineOptions>
{
    M_DECLARE_SERIAL(MGraphLineGenerator)

public:
    static constexpr int kTopicCode = 139;
    // Room to sketch in below a question without a plane: 2272 drawing units.
    static constexpr int kSketchSpaceTrailing = 2272;

    MGraphLineGenerator();

    MQuestion* makeQuestion() override;

    // Chooses the line by the given type, writes the statement and the identity values ids[1..]
    // (ids[0] is the kind: 1 intercepts, 2 an equation).
    static MLinearEquation makeLineStatement(int givenType, MMathList& statement, qint32 ids[6]);
    // A plane over -6..6 on both axes, size drawing units square, with axis names, grid, equal
    // units and scale numbers; the caller owns it.
    static MGeometryGraph* makePlane(double size);
    // The small plane of a choice with the line drawn in pure blue; null when the line misses it.
    // A blank small plane given is copied instead of building the axes, grid and scale again.
    static MGeometryGraph* makeChoiceGraph(const MLinearEquation& line,
                                           const MGeometryGraph* blank = nullptr);
};
