/*
 * Makes midpoint and missing-endpoint questions by drawing two points, working out the answer and
 * refusing a draw whose exact answer would turn into a decimal. makeQuestion runs the steps in
 * order: makePointsAndAnswer, the question object, setTexts, then addWrongChoices. The answer and
 * the wrong choices pass through the same finishPair, so they are simplified and rounded alike.
 * One attempt budget is shared by the search for points and the search for wrong choices, and no
 * question results when it runs out.
 */
#include "MMidpointGenerator.h"

#include "CoordinateFormatOptions.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "PlaneFigureHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MMidpointGenerator, "CObject", 1)

namespace {

MExpression half(const MExpression& sum)
{
    return sum / MExpression(2);
}

// A number too large for a 32-bit fraction falls back to a decimal: an exact answer must not.
bool holdsDecimal(const MOrderedPair& pair)
{
    return pair.x().maxDecimalPlaces() > 0 || pair.y().maxDecimalPlaces() > 0;
}

} // namespace

MMidpointGenerator::MMidpointGenerator()
{
    // Only a placeholder: setTexts writes the real directions when a question is made.
    setTopicDirections("Set the directions dynamically.");
    setDescription("Using The Midpoint Formula");
}

int MMidpointGenerator::coordinateLimitForSize(int position)
{
    // Eleven entries, to match the slider positions 0 to 10.
    return sizeOfNumbers(position, {4, 6, 8, 10, 12, 14, 20, 40, 75, 200, 1000});
}

int MMidpointGenerator::coordinateLimit() const
{
    // Without a dialog the generator's own size is used.
    return coordinateLimitForSize(options ? options->numberSize : numberSize);
}

void MMidpointGenerator::applyConsistencyRules()
{
    // The same shared rules the dialog runs on its copy, applied here to the generator's own
    // members.
    applyCoordinateFormatRules(*this);
}

bool MMidpointGenerator::decimalAnswer() const
{
    return answersInDecimals(*options);
}

bool MMidpointGenerator::finishPair(const MExpression& x, const MExpression& y, bool decimalAnswer,
                                    MOrderedPair& out)
{
    // prepareCoordinatePair changes its arguments, so it gets copies. The result is written to out
    // even when it is refused, so a caller must check the return value before using it.
    MExpression fx(x);
    MExpression fy(y);
    prepareCoordinatePair(fx, fy, decimalAnswer, decimalAnswer, true);
    out = MOrderedPair(fx, fy);
    // Decimal places count against a pair only when an exact answer is wanted.
    return fx.isValid() && fy.isValid() && (decimalAnswer || !holdsDecimal(out));
}

bool MMidpointGenerator::answerFor(const MOrderedPair& a, const MOrderedPair& b, bool endpointGiven,
                                   bool decimalAnswer, MOrderedPair& out)
{
    // The midpoint m of a and e is (a + e) / 2, so e = 2m - a with b as m: a = (1, 2) and b = (4,
    // -3) give (7, -8). Asked for the midpoint instead, the same points give (5/2, -1/2).
    if (endpointGiven)
        return finishPair(b.x() + b.x() - a.x(), b.y() + b.y() - a.y(), decimalAnswer, out);
    return finishPair(half(a.x() + b.x()), half(a.y() + b.y()), decimalAnswer, out);
}

std::vector<MOrderedPair>
MMidpointGenerator::typicalErrors(const MOrderedPair& a, const MOrderedPair& b, bool decimalAnswer)
{
    // For a = (2, 4) and b = (6, 10), whose midpoint is (4, 7), the three errors are (10, 16),
    // (-2, -3) and (3, 8).
    std::vector<MOrderedPair> errors;
    MOrderedPair pair;
    if (finishPair(b.x() + b.x() - a.x(), b.y() + b.y() - a.y(), decimalAnswer, pair))
        errors.push_back(pair);
    if (finishPair(half(a.x() - b.x()), half(a.y() - b.y()), decimalAnswer, pair))
        errors.push_back(pair);
    if (finishPair(half(a.x() + a.y()), half(b.x() + b.y()), decimalAnswer, pair))
        errors.push_back(pair);
    return errors;
}

bool MMidpointGenerator::makePointsAndAnswer(MMathList& statement, MOrderedPair& answer,
                                             MOrderedPair& a, MOrderedPair& b, qint32 ids[6],
                                             MAttemptBudget& budget) const
{
    const MMidpointValues& o = *options;
    const bool decimal = decimalAnswer();
    while (budget.spend()) {
        // A refused draw leaves its values behind, so the identity values and the statement start
        // afresh in each round.
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        statement = MMathList();
        if (o.complexity == 1) {
            // The graph draw spends from the same budget, so its failure ends the search instead
            // of starting another round.
            if (!drawGraphPoints(a, b, ids, true, budget))
                return false;
            appendGraph(statement, a, b);
        } else {
            const int limit = coordinateLimit();
            const int kind = numberKindForOption(o.numberFormat);
            MExpression c[4];
            // Each draw also fills its identity value, in the order x and y of the first point,
            // then x and y of the second.
            for (int i = 0; i < 4; ++i)
                c[i] = randomNumberWithValue(-limit, limit, kind, &ids[i], false, 0, 0, 0);
            a = MOrderedPair(c[0], c[1]);
            b = MOrderedPair(c[2], c[3]);
            if (o.complexity == 0) {
                appendPairs(statement, a, b);
            } else {
                statement.append(MMathObject("Endpoint: "));
                statement.append(MMathObject(a));
                statement.append(MMathObject(",  midpoint: "));
                statement.append(MMathObject(b));
            }
        }
        // Keeps a midpoint question and an endpoint question with equal coordinates apart.
        ids[4] = o.complexity;
        // Coordinates up to 1000 with denominators up to 1000 can give a fraction beyond 32 bits,
        // which the number arithmetic keeps only as a decimal: draw again.
        const bool endpointGiven = o.complexity != 0 && o.complexity != 1;
        if (answerFor(a, b, endpointGiven, decimal, answer))
            return true;
    }
    return false;
}

bool MMidpointGenerator::addWrongChoices(MExpQuestion& question, const MOrderedPair& a,
                                         const MOrderedPair& b, MAttemptBudget& budget) const
{
    const bool decimal = decimalAnswer();
    // The typical errors are offered first; the loop at the end fills the places they leave.
    int next = 1;
    for (const MOrderedPair& error : typicalErrors(a, b, decimal))
        offerChoice(question, next, MMathList(MMathObject(error)));
    const int limit = coordinateLimit();
    // Half the sum of two whole numbers within the limit looks like the midpoint of whole points:
    // 3 and 4 give 3 1/2. A pair that finishPair refuses counts as no candidate.
    const auto halves = [&](MMathList& candidate) {
        const int r1 = randomInt(-limit, limit, true);
        const int r2 = randomInt(-limit, limit, true);
        const int r3 = randomInt(-limit, limit, true);
        const int r4 = randomInt(-limit, limit, true);
        MOrderedPair pair;
        if (!finishPair(half(MExpression(r1) + MExpression(r2)),
                        half(MExpression(r3) + MExpression(r4)), decimal, pair))
            return false;
        candidate = MMathList(MMathObject(pair));
        return true;
    };
    return fillChoicesByLoop(question, next, halves, budget);
}

void MMidpointGenerator::setTexts()
{
    const MMidpointValues& o = *options;
    if (o.complexity == 0) {
        setTopicDirections("Find the midpoint of the line segment with the given endpoints.");
        static const char* const described[3] = {"Using The Midpoint Formula with Integers",
                                                 "Using The Midpoint Formula with Fractions",
                                                 "Using The Midpoint Formula with Decimals"};
        // Guards the index into the three texts; any other format leaves the description as it
        // was.
        if (o.numberFormat >= 0 && o.numberFormat < 3)
            setDescription(described[o.numberFormat]);
    } else if (o.complexity == 1) {
        setTopicDirections("Find the midpoint of each line segment.");
        setDescription("Using The Midpoint Formula Given a Graph");
    } else {
        setTopicDirections(
            "Find the other endpoint of the line segment with the given endpoint and midpoint.");
        setDescription("Using The Midpoint Formula to Find an Endpoint");
    }
}

MQuestion* MMidpointGenerator::makeQuestion()
{
    MAttemptBudget budget;
    MMathList statement;
    MOrderedPair answer;
    MOrderedPair a;
    MOrderedPair b;
    qint32 ids[6] = {};
    // Has to come first, since it fills the identity values the question is started with.
    if (!makePointsAndAnswer(statement, answer, a, b, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids, "Find the midpoint: ");
    setTexts();
    setStatementAndAnswer(*question, statement, MMathList(MMathObject(answer)));
    // A question short of choices is dropped, and the unique_ptr frees it.
    if (!addWrongChoices(*question, a, b, budget))
        return nullptr;
    storeSpaceTrailing(kSpaceTrailing);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
