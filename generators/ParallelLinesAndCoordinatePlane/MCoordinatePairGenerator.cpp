/*
 * Draws the two points of a graph question and writes the statement of a segment, either as a
 * drawing or as two ordered pairs. The points from drawGraphPoints are whole, which is what
 * appendGraph needs to draw them where they lie.
 */
#include "MCoordinatePairGenerator.h"

#include "GraphedSegment.h"
#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "RandomNumbers.h"

bool MCoordinatePairGenerator::drawGraphPoints(MOrderedPair& a, MOrderedPair& b, qint32 ids[6],
                                               bool axisParallel, MAttemptBudget& budget)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int dx = 0, dy = 0;
    // Squared lengths of 0 and 1 are refused, so (0, 0) and (1, 1) pass with 2. Without
    // axisParallel a shared x or y is refused as well. The outputs are written only after a draw
    // passes.
    do {
        if (!budget.spend())
            return false;
        x1 = randomInt(-5, 5);
        y1 = randomInt(-5, 5);
        x2 = randomInt(-5, 5);
        y2 = randomInt(-5, 5);
        dx = x2 - x1;
        dy = y2 - y1;
    } while (dx * dx + dy * dy <= 1 || (!axisParallel && (dx == 0 || dy == 0)));
    a = MOrderedPair(MExpression(x1), MExpression(y1));
    b = MOrderedPair(MExpression(x2), MExpression(y2));
    ids[0] = x1;
    ids[1] = y1;
    ids[2] = x2;
    ids[3] = y2;
    return true;
}

void MCoordinatePairGenerator::appendGraph(MMathList& statement, const MOrderedPair& a,
                                           const MOrderedPair& b)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The conversion to int below cuts off fractions: 2.5 would be drawn at 2.
    a.x().evaluate(x1);
    a.y().evaluate(y1);
    b.x().evaluate(x2);
    b.y().evaluate(y2);
    statement.append(MMathObject(
        static_cast<const MShape&>(graphedSegment(int(x1), int(y1), int(x2), int(y2)))));
}

void MCoordinatePairGenerator::appendPairs(MMathList& statement, const MOrderedPair& a,
                                           const MOrderedPair& b)
{
    statement.append(MMathObject(a));
    statement.append(MMathObject(",  "));
    statement.append(MMathObject(b));
}
