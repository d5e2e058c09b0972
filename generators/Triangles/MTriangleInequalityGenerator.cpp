/*
 * Makes questions on three triangle sides, either yes-or-no or asking for the range of the third
 * side. makeQuestion sets the size limit, then makeProblem draws the lengths, stores them with
 * their bounds in members, and builds statement and answer from those. The same members later feed
 * makeWrongRange, so they must stay unchanged until the choices are filled. findRange picks the
 * kind of question at each step and needs options to be set, which makeQuestion checks first.
 */
#include "MTriangleInequalityGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MCompoundInequality.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "OrderingHelpers.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MTriangleInequalityGenerator, "CObject", 1)

MTriangleInequalityGenerator::MTriangleInequalityGenerator()
{
    // Yes-or-no texts match the default findRange of 0; makeQuestion sets them again from the
    // current option.
    setTextsOfKind(false);
}

void MTriangleInequalityGenerator::setTextsOfKind(bool range)
{
    if (range) {
        setTopicDirections("Two sides of a triangle have the following measures.  Find the range "
                           "of possible measures for the third side.");
        setDescription("Triangle Inequality: Find Possible Range for Third Side");
    } else {
        setTopicDirections(
            "State if the three numbers can be the measures of the sides of a triangle.");
        setDescription("Triangle Inequality: Can Three Lengths Form a Triangle");
    }
}

int MTriangleInequalityGenerator::largestNumber(int position)
{
    // One number for each slider position 0 to 9, so position 3 gives 12.
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 28, 50, 100, 250});
}

bool MTriangleInequalityGenerator::findRange() const
{
    return options->findRange != 0;
}

void MTriangleInequalityGenerator::shuffleThree(int& first, int& second, int& third)
{
    // Starting from 1, 2, 3, the cases 1 to 6 give 123, 132, 213, 231, 312 and 321, each order
    // once; case 1 falls to the default.
    switch (randomInt(1, 6)) {
    case 2:
        std::swap(second, third);
        break;
    case 3:
        std::swap(first, second);
        break;
    case 4: {
        const int was = first;
        first = second;
        second = third;
        third = was;
        break;
    }
    case 5: {
        const int was = third;
        third = second;
        second = first;
        first = was;
        break;
    }
    case 6:
        std::swap(first, third);
        break;
    default:
        break;
    }
}

MQuestion* MTriangleInequalityGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTriangleInequalityOptions& o = *options;
    MAttemptBudget budget;
    // Must come before makeProblem, which draws every length from this limit.
    largest = largestNumber(o.numberSize);
    MMathList statement, answer;
    // makeProblem fills the first three ids; the others stay 0.
    qint32 ids[6] = {};
    makeProblem(statement, answer, ids);
    const bool range = findRange();
    std::unique_ptr<MExpQuestion> question = startTopicQuestion(
        *this, o.multipleChoice, kTopicCode, ids,
        range ? "Two side lengths of a triangle are given.  Find the range of possible measures "
                "for the third side: "
              : "Can these be the lengths of the sides of a triangle: ");
    setTextsOfKind(range);
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (!range) {
        offerTwoChoices(*question, textList("Yes"), textList("No"));
    } else {
        int next = 1;
        const auto wrongRange = [this](MMathList& candidate) { return makeWrongRange(candidate); };
        // The budget bounds the search for wrong ranges; when it fails, the unfinished question is
        // freed by its unique_ptr.
        if (!fillChoicesByLoop(*question, next, wrongRange, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

void MTriangleInequalityGenerator::makeProblem(MMathList& statement, MMathList& answer,
                                               qint32 ids[6])
{
    const int half = largest / 2;
    const int quarter = largest / 4;
    // Both lengths come from the upper half of the limit: with largest 12 they lie in 6 to 12. For
    // 7 and 11 the bounds are 4 and 18.
    a = randomInt(half, largest, true);
    b = randomInt(half, largest, true);
    lowerBound = std::abs(a - b);
    upperBound = a + b;
    if (findRange()) {
        c = -1;
    } else {
        // Half the time c lies strictly between the bounds, 5 to 17 for sides 7 and 11. Otherwise
        // it is drawn either around the lower bound and a quarter of the limit, here 3 to 4, or
        // from the upper bound up, here 18 to 21.
        if (percentChance(50))
            c = randomInt(lowerBound + 1, upperBound - 1);
        else if (percentChance(50))
            c = randomInt(std::min(lowerBound, quarter), std::max(lowerBound, quarter), true);
        else if (largest >= upperBound)
            c = randomInt(upperBound, largest);
        else
            c = randomInt(upperBound, upperBound + quarter);
        // The bounds still belong to the pair drawn above, but only range questions read them
        // later, and those are not shuffled.
        shuffleThree(a, b, c);
    }
    statement = makeStatement();
    // Two zeros ask for the true bounds.
    answer = makeAnswer(0, 0);
    // Copies are ordered so that the same lengths shown in another order give the same ids, while
    // a, b and c keep the order of the statement.
    int first = a, second = b, third = c;
    orderTriple(first, second, third);
    ids[0] = first;
    ids[1] = second;
    ids[2] = third;
}

MMathList MTriangleInequalityGenerator::makeStatement() const
{
    CString text;
    if (findRange())
        text.format("%i, %i", a, b);
    else
        text.format("%i, %i, %i", a, b, c);
    return MMathList(MMathObject(text));
}

MMathList MTriangleInequalityGenerator::makeAnswer(int lower, int upper) const
{
    if (findRange()) {
        if (lower == 0 && upper == 0) {
            lower = lowerBound;
            upper = upperBound;
        }
        const MCompoundInequality range(MExpression(lower), MInequality::LessThan, MExpression("x"),
                                        MInequality::LessThan, MExpression(upper));
        return MMathList(MMathObject(range));
    }
    // The answer is tested on the lengths themselves, not taken from the branch that drew c: sides
    // 8, 8 and 2 come from the short draw, yet form a triangle. The comparisons are strict, so 7,
    // 11 and 18 give "No".
    const bool triangle = a < b + c && b < a + c && c < a + b;
    return textList(triangle ? "Yes" : "No");
}

bool MTriangleInequalityGenerator::makeWrongRange(MMathList& choice) const
{
    int lo = lowerBound;
    int hi = upperBound;
    // 1 moves the lower bound, 3 the upper and 2 both, always inwards by 1 to 4, so 4 < x < 18 may
    // become 5 < x < 16.
    const int k = randomInt(1, 3);
    if (k <= 2)
        lo += percentChance(50) ? 1 : randomInt(2, 4);
    if (k >= 2)
        hi -= percentChance(50) ? 1 : randomInt(2, 4);
    // With small sides the moved bounds can cross: for 3 and 3, bounds 0 and 6 may turn into 4 and
    // 2.
    orderPair(lo, hi);
    if (lo < 0)
        lo = 0;
    if (hi < 0)
        hi = randomInt(1, 5);
    // Bounds of 0 and 0 would read as the true range.
    if (lo == 0 && hi == 0)
        return false;
    choice = makeAnswer(lo, hi);
    return true;
}
