// The base of the two topics on a segment between two points ("Using The Midpoint Formula",
// "Using the Distance Formula"): the points given as ordered pairs or drawn on a small plane.
#pragma once

#include "MGenerator.h"

class MAttemptBudget;
class MMathList;
class MOrderedPair;

// A topic class derives from MTopicGenerator<MCoordinatePairGenerator, its dialog>, whose values
// are an MCoordinatePairValues; the statements and the graph's points are drawn here, the maths
// and the choices are the topic's. Keeps nothing between questions.
class MCoordinatePairGenerator : public MGenerator
{
protected:
    // The graph's two points: whole numbers in -5 .. 5 at least two units apart, with
    // axisParallel allowed to share an x or a y; their coordinates go to ids 0 .. 3. False once
    // the budget is spent.
    static bool drawGraphPoints(MOrderedPair& a, MOrderedPair& b, qint32 ids[6], bool axisParallel,
                                MAttemptBudget& budget);
    // The statement of the graph question: the segment from a to b (whole coordinates) drawn on
    // the small plane.
    static void appendGraph(MMathList& statement, const MOrderedPair& a, const MOrderedPair& b);
    // The statement of two ordered pairs: "a,  b".
    static void appendPairs(MMathList& statement, const MOrderedPair& a, const MOrderedPair& b);
};
