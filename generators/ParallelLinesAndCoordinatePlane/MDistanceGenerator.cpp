/*
 * Makes questions on the distance between two points, given as ordered pairs or on a graph, with
 * an exact answer or one rounded to tenths. makeQuestion draws points until the finished distance
 * passes unfit, then offers the results of typical mistakes and fills up with distances of other
 * pairs. All of these go through finishedDistance and unfit, so wrong choices share the answer's
 * form and size limit. One budget covers the draws, and running out gives a null question.
 * Question making reads the dialog's copy of the options, while migration and the consistency
 * rules change the object's own.
 */
#include "MDistanceGenerator.h"

#include "CoordinateFormatOptions.h"
#include "ExpressionShortcuts.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MOrderedPair.h"
#include "NumericHelpers.h"
#include "PlaneFigureHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TopicQuestions.h"

#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MDistanceGenerator, "CObject", 1)

namespace {

const char* const kDirections = "Find the distance between each pair of points.";
const char* const kRoundedDirections = "Find the distance between each pair of points.  Round "
                                       "your answer to the nearest tenth, if necessary.";

MExpression absoluteValueOf(const MExpression& inner)
{
    MExpression out;
    makeAbsoluteValue(out, inner);
    return out;
}

MExpression squared(const MExpression& e)
{
    return e ^ MExpression(2);
}

// A square-free integer in 2 .. limit (2 when the range holds no other).
bool squareFreeRadicand(int limit, int& r, MAttemptBudget& budget)
{
    // 12 is redrawn because it contains the square 4, while 6 is kept. With a limit of 2 the range
    // is just 2, which passes at once.
    do {
        if (!budget.spend())
            return false;
        r = randomInt(2, qMax(2, limit));
    } while (largestSquareFactor(r) != 1);
    return true;
}

// k sqrt(r) with k in -limit .. limit other than 0 and 1 (withCoefficient), else sqrt(r); its
// two identity values.
MExpression radicalTerm(int r, int limit, bool withCoefficient, qint32& id1, qint32& id2)
{
    qint64 radicalCode = 0;
    int coefficientCode = 1;
    MExpression term = randomNumericSquareRoot(&radicalCode, &coefficientCode, 0, withCoefficient,
                                               qMax(2, limit), 0, 1, r);
    id1 = packIdentity({{1, radicalCode}});
    id2 = coefficientCode;
    return term;
}

} // namespace

MDistanceGenerator::MDistanceGenerator()
{
    setTopicDirections(kDirections);
    setDescription("Using the Distance Formula");
}

int MDistanceGenerator::coordinateLimitForSize(int position, int numberFormat)
{
    // Fractions stay at 14, the value of position 6, where the table would go on to 20 and more.
    if (numberFormat == 1 && position > 6)
        return 14;
    // Radical coordinates k sqrt(r) with k and r up to 500 give distances whose radicands almost
    // never stay within the size limit of 10 L, so that the answer and its wrong choices took
    // more than a question's attempts: they stay at the position below.
    if (numberFormat == 3 && position == 10)
        return 100;
    return sizeOfNumbers(position, {2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500});
}

int MDistanceGenerator::coordinateLimit() const
{
    // The dialog's copy is preferred, as in question making; the object's own values serve when
    // there is no dialog.
    const MDistanceValues& o = options ? static_cast<const MDistanceValues&>(*options) : *this;
    return coordinateLimitForSize(o.numberSize, o.numberFormat);
}

void MDistanceGenerator::migrateLoadedValues(qint32 version)
{
    // Version 1 stored fractions and decimals the other way round: 3 - 1 = 2 and 3 - 2 = 1. Values
    // 0 and 3 stay as they are.
    if (version == 1 && (numberFormat == 1 || numberFormat == 2))
        numberFormat = 3 - numberFormat;
}

// The graph rule comes first, so a graph set holding decimals turns to integers and is not then
// forced to a decimal answer.
void MDistanceGenerator::applyConsistencyRules()
{
    applyCoordinateFormatRules(*this);
}

bool MDistanceGenerator::roundedAnswer() const
{
    return answersInDecimals(*options);
}

MExpression MDistanceGenerator::finishedDistance(const MExpression& distance, bool rounded)
{
    if (rounded) {
        double value = 0;
        // A distance without a numeric value becomes 0, which unfit refuses.
        if (!distance.evaluate(value))
            return MExpression(MNumber(qint32(0)));
        // The points (1, 1) and (3, 4) give the square root of 13, about 3.606, which is rounded
        // to 3.6.
        return MExpression(MNumber(roundToFraction(value, 10)));
    }
    MExpression exact(distance);
    exact.simplify(kSimplifyExpand);
    exact.randomMixedNumbers(100);
    return exact;
}

bool MDistanceGenerator::unfit(const MExpression& finished) const
{
    double value = 0;
    // The bound follows the size option even for a graph, whose points are always within -5 .. 5.
    // A coordinate limit of 8 allows magnitudes up to 80.
    if (!finished.isValid() || !finished.evaluate(value) || value == 0 ||
        finished.exceedsMagnitude(10.0 * coordinateLimit()))
        return true;
    // Sums of squared fractions can pass 32 bits, which the number arithmetic keeps only as a
    // decimal: not an exact answer.
    return !roundedAnswer() && finished.maxDecimalPlaces() > 0;
}

// Both x terms share one radicand so that their difference is a single radical with a whole
// square: 3 sqrt(5) and sqrt(5) differ by 2 sqrt(5), whose square is 20. With y values 4 apart the
// distance is then sqrt(20 + 16) = 6.
bool MDistanceGenerator::makeRadicalPoints(MOrderedPair& p, MOrderedPair& q, qint32 ids[6],
                                           MAttemptBudget& budget) const
{
    const int limit = coordinateLimit();
    int r = 2;
    if (!squareFreeRadicand(limit, r, budget))
        return false;
    MExpression px = radicalTerm(r, limit, percentChance(80), ids[0], ids[1]);
    MExpression qx;
    do {
        if (!budget.spend())
            return false;
        qx = radicalTerm(r, limit, percentChance(1), ids[2], ids[3]);
    } while (qx.isEqual(px));
    MExpression py;
    MExpression qy;
    if (percentChance(30)) {
        int r2 = 2;
        if (!squareFreeRadicand(limit, r2, budget))
            return false;
        py = radicalTerm(r2, limit, percentChance(80), ids[4], ids[5]);
        // The six identity places are full once py has taken the last two, so the codes of qy are
        // dropped.
        qint32 unused1 = 0, unused2 = 0;
        do {
            if (!budget.spend())
                return false;
            qy = radicalTerm(r2, limit, true, unused1, unused2);
        } while (qy.isEqual(py));
    } else {
        py = randomNumberWithValue(-limit, limit, 3, &ids[4], false, 0, 0, 0);
        qy = randomNumberWithValue(-limit, limit, 3, &ids[5], false, 0, 0, 0);
    }
    // Either axis may carry the x terms drawn above. The identity values were recorded before the
    // swap and keep the drawing order.
    if (percentChance(50)) {
        std::swap(px, py);
        std::swap(qx, qy);
    }
    p = MOrderedPair(px, py);
    q = MOrderedPair(qx, qy);
    return true;
}

// Fills p, q and ids with one usable pair, or returns false when the shared budget is spent. The
// graph case is decided before the number format is looked at.
bool MDistanceGenerator::makePoints(MOrderedPair& p, MOrderedPair& q, qint32 ids[6],
                                    bool axisParallel, MAttemptBudget& budget) const
{
    const MDistanceValues& o = *options;
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    if (o.complexity == 1) {
        if (!drawGraphPoints(p, q, ids, axisParallel, budget))
            return false;
        // Non-radical ordered pairs leave this place 0, so the 1 tells a graph question from a
        // pair with the same coordinates.
        ids[4] = 1;
        return true;
    }
    const int limit = coordinateLimit();
    const int kind = numberKindForOption(o.numberFormat);
    while (budget.spend()) {
        if (o.numberFormat == 3) {
            if (!makeRadicalPoints(p, q, ids, budget))
                return false;
        } else {
            MExpression c[4];
            for (int i = 0; i < 4; ++i)
                c[i] = randomNumberWithValue(-limit, limit, kind, &ids[i], false, 0, 0, 1);
            p = MOrderedPair(c[0], c[1]);
            q = MOrderedPair(c[2], c[3]);
        }
        // The points (2, 3) and (2, 7) pass only with axisParallel; (2, 3) twice never passes.
        const bool sameX = p.x().isEqual(q.x());
        const bool sameY = p.y().isEqual(q.y());
        // Two equal points have no segment between them, allowance or not.
        if (axisParallel ? !(sameX && sameY) : !(sameX || sameY))
            return true;
    }
    return false;
}

// Returns what a mistaken student would put under the root. For (1, 2) and (4, 6), where 9 + 16 =
// 25 is right, the cases give 3 + 4 = 7 without squaring, 1 + 2 = 3 from mixing x with y, 25 + 64
// = 89 from adding coordinates, and 39 from also subtracting the squares.
MExpression MDistanceGenerator::typicalErrorRadicand(const MOrderedPair& p, const MOrderedPair& q,
                                                     int which)
{
    switch (which) {
    case 0:
        return absoluteValueOf(q.x() - p.x()) + absoluteValueOf(q.y() - p.y());
    case 1:
        return absoluteValueOf(p.x() - p.y()) + absoluteValueOf(q.x() - q.y());
    case 2:
        return squared(q.x() + p.x()) + squared(q.y() + p.y());
    default:
        return absoluteValueOf(squared(q.x() + p.x()) - squared(q.y() + p.y()));
    }
}

void MDistanceGenerator::setTexts()
{
    const MDistanceValues& o = *options;
    static const char* const described[3] = {"Using The Distance Formula with Integers",
                                             "Using The Distance Formula with Fractions",
                                             "Using The Distance Formula with Decimals"};
    // Radical coordinates, format 3, have no entry in the array, so the description already set
    // stays. The graph's text replaces any of these.
    if (o.numberFormat >= 0 && o.numberFormat < 3)
        setDescription(described[o.numberFormat]);
    if (o.complexity == 1)
        setDescription("Using The Distance Formula with a Graph");
    setTopicDirections(roundedAnswer() ? kRoundedDirections : kDirections);
}

MQuestion* MDistanceGenerator::makeQuestion()
{
    const MDistanceValues& o = *options;
    const bool rounded = roundedAnswer();
    // Decided once per question, so the pairs drawn for wrong choices follow the same rule as the
    // question's own pair.
    const bool axisParallel = percentChance(6);
    MAttemptBudget budget;
    MOrderedPair p;
    MOrderedPair q;
    qint32 ids[6] = {};
    MExpression answer;
    // Each pass spends one unit here and more inside makePoints, so a run of unfit answers also
    // ends.
    do {
        if (!budget.spend() || !makePoints(p, q, ids, axisParallel, budget))
            return nullptr;
        answer = finishedDistance(distanceExpression(p, q), rounded);
    } while (unfit(answer));

    // Only 1 draws the graph: a damaged complexity shows the two ordered pairs.
    MMathList statement;
    if (o.complexity == 1)
        appendGraph(statement, p, q);
    else
        appendPairs(statement, p, q);
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, "Find the distance: ");
    setTexts();
    setStatementAndAnswer(*question, statement, MMathList(MMathObject(answer)));

    int next = 1;
    const auto offer = [&](int which) {
        const MExpression finished =
            finishedDistance(squareRootOf(typicalErrorRadicand(p, q, which)), rounded);
        // A mistake can come out as 0, as adding the coordinates of (1, 2) and (-1, -2) does; such
        // a result is skipped and its position is left for the loop below.
        if (!unfit(finished))
            offerChoice(*question, next, MMathList(MMathObject(finished)));
    };
    // With exact radical coordinates these two would put a radical under the root, such as sqrt(2
    // sqrt(5) + 4). Rounding turns them into plain decimals, so they are offered then.
    if (o.numberFormat != 3 || rounded) {
        offer(0);
        offer(1);
    }
    if (percentChance(50))
        offer(2);
    if (percentChance(50))
        offer(3);
    // The distances of other pairs drawn as the question's own.
    const auto otherDistance = [&](MMathList& candidate) {
        MOrderedPair otherP;
        MOrderedPair otherQ;
        qint32 unused[6];
        if (!makePoints(otherP, otherQ, unused, axisParallel, budget))
            return false;
        const MExpression finished = finishedDistance(distanceExpression(otherP, otherQ), rounded);
        if (unfit(finished))
            return false;
        candidate = MMathList(MMathObject(finished));
        return true;
    };
    // This uses what the question's own draws left of the budget. On failure the unique_ptr
    // deletes the unfinished question.
    if (!fillChoicesByLoop(*question, next, otherDistance, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
