/*
 * Draws products of square roots, simplifies them for the answer and assembles the question with
 * its wrong choices. makeQuestion calls buildProduct, which sets the letter, the coefficient
 * chance and the cleared distractors, then hands over to one of three builders chosen by
 * complexity. Since radical reads those members, buildProduct has to run before anything else
 * draws. A builder may leave prepared wrong answers in distractors, and wrongChoice supplies the
 * rest. One attempt budget is shared by the redraw loops and the choice filling, so unlucky draws
 * end in no question rather than an endless loop.
 */
#include "MMultiplyRadicalsGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMultiplyRadicalsOptions.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MMultiplyRadicalsGenerator, "CObject", 1)

MMultiplyRadicalsGenerator::MMultiplyRadicalsGenerator() : variable1(1)
{
    setTopicDirections("Simplify.");
    setDescription("Multiplying Radical Expressions");
}

// The smallest entry is 3, so a range from 2 to the size holds two different square-free numbers,
// 2 and 3. The builders that need two unequal draws depend on that.
int MMultiplyRadicalsGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100});
}

// The dialog's slider position wins while there is a dialog; otherwise the generator's own
// numberSize is used.
int MMultiplyRadicalsGenerator::largestNumber() const
{
    return sizeForPosition(options ? options->numberSize : numberSize);
}

namespace {

// 6 passes, 12 fails because of its factor 4, and 1 passes. Zero is ruled out before the factor is
// looked for.
bool isSquareFree(int n)
{
    return n != 0 && largestSquareFactor(n) == 1;
}

// 1 counts as a perfect square here as well as being square-free.
bool isPerfectSquareNumber(int n)
{
    return n > 0 && largestSquareFactor(n) == n;
}

// randomInt(low, high) drawn again until square-free, each draw from the budget; 0 when it ran out.
int squareFreeDraw(int low, int high, MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int n = randomInt(low, high);
        if (isSquareFree(n))
            return n;
    }
    // 0 can stand for failure because isSquareFree never accepts it.
    return 0;
}

// A radicand of 60 comes back as 2 times the root of 15, and 16 comes back as plain 4.
MExpression simplifiedRoot(int radicand)
{
    MExpression root;
    makeSquareRoot(root, MExpression(radicand));
    root.simplify(kSimplifyExpand);
    return root;
}

} // namespace

// Slots count from 1: slot 2 writes the radical's code to ids[1] and, if secondCode is set, the
// coefficient's code to ids[2]. Slot 6 has no entry after it, so its coefficient code is dropped.
// Null ids or slot 0 records nothing, as wrong choices need.
MExpression MMultiplyRadicalsGenerator::radical(qint32* ids, int slot, bool secondCode, int percent,
                                                int maxExponent, int squareFactor, int multiplier)
{
    qint64 radicalCode = 0;
    int coefficientCode = 1;
    const MExpression one(1);
    MExpression result =
        randomSquareRoot(variable1, one, one, &radicalCode, &coefficientCode, percent,
                         percentChance(coefficientPercent), largestNumber(), maxExponent,
                         squareFactor, multiplier, false);
    if (ids && slot >= 1) {
        ids[slot - 1] = packIdentity({{1, radicalCode}});
        if (secondCode && slot < 6)
            ids[slot] = coefficientCode;
    }
    return result;
}

bool MMultiplyRadicalsGenerator::multiplyMonomials(MExpression& problem, qint32 ids[6],
                                                   MAttemptBudget& budget)
{
    const int s = largestNumber();
    // Drawn once, outside the loop. Drawing it on each pass would let more perfect squares through
    // than the intended 20 percent.
    const bool skipSquareTest = percentChance(20);
    int a = 0, b = 0, h = 0, g = 0;
    for (;;) {
        if (!budget.spend())
            return false;
        a = squareFreeDraw(1, s, budget);
        if (a == 0)
            return false;
        // b usually equals a, so the product of the two radicands contains a squared and there is
        // something to take out of the root.
        b = percentChance(20) ? randomInt(1, s) : a;
        do {
            if (!budget.spend())
                return false;
            h = randomInt(1, s);
            g = randomInt(1, s);
        } while ((a == 1 && h == 1) || (b == 1 && g == 1));
        // For example, a = 2 with h = 2 gives the radicand 4, which is no real radical, so the
        // whole set is drawn again.
        if (skipSquareTest || (!isPerfectSquareNumber(a * h) && !isPerfectSquareNumber(b * g)))
            break;
    }
    const MExpression r1 = radical(ids, 2, true, 85, 3, a, h);
    const MExpression r2 = radical(ids, 4, true, 85, 3, b, g);
    problem = MExpression(MExpression::Product, new MExpression(r1), new MExpression(r2));
    // With a = b = 2, h = 3 and g = 5 the factors are the roots of 6 and 10. The prepared choices
    // are then the root of 60 without coefficients or letters, the root of the sum 16, and 60 with
    // its root sign lost. At size 100 the product reaches at most 100,000,000, which fits an int;
    // a much larger size would not.
    distractors[0] = simplifiedRoot(a * b * g * h);
    distractors[1] = simplifiedRoot(g * b + h * a);
    distractors[2] = MExpression(a * b * g * h);
    return r1.isValid() && r2.isValid();
}

bool MMultiplyRadicalsGenerator::multiplyMonomialBinomial(MExpression& problem, qint32 ids[6],
                                                          MAttemptBudget& budget)
{
    const int s = largestNumber();
    const int t = qMax(1, s / 2);
    const int p = squareFreeDraw(2, s, budget);
    int r = 0, w = 0, x = 0, y = 0;
    for (;;) {
        if (!budget.spend() || p == 0)
            return false;
        // Two square-free numbers multiply to a perfect square only when they are equal, as 3 and
        // 3 do. The budget is charged only for such a redraw; if it runs out there, the bad pair
        // leaves the loop and the exhausted test below rejects it.
        do {
            r = squareFreeDraw(2, s, budget);
            w = squareFreeDraw(1, t, budget);
            if (r == 0 || w == 0)
                return false;
        } while (isPerfectSquareNumber(r * w) && budget.spend());
        do {
            x = squareFreeDraw(2, s, budget);
            y = squareFreeDraw(1, t, budget);
            if (x == 0 || y == 0)
                return false;
        } while (isPerfectSquareNumber(x * y) && budget.spend());
        if (budget.exhausted())
            return false;
        if (x != r)
            break;
    }
    MExpression monomial;
    // Putting r into the monomial as well makes a square appear on multiplying: with p = 2, r = 3
    // and w = 1, the root of 6 times the root of 3 is the root of 18, or 3 times the root of 2. If
    // p and r share a factor, p alone already gives that effect.
    if (isSquareFree(p * r) && !percentChance(20))
        monomial = radical(ids, 2, true, 100, randomInt(0, 1), p * r, 1);
    else
        monomial = radical(ids, 2, true, 100, randomInt(0, 1), p, 1);
    MExpression b1 = radical(ids, 4, true, 90, randomInt(0, 1), r, w);
    MExpression b2;
    // Either branch records the second term in ids[5], the last entry, which is why the radical is
    // asked for no coefficient code.
    if (percentChance(40)) {
        b2 = radical(ids, 6, false, 90, randomInt(0, 1), x, y);
    } else {
        int code = 0;
        MExpression coefficient;
        randomCoefficientWithFactors(b2, variable1, MExpression(1), &code, coefficient, 1, s, 3,
                                     percentChance(75), false, 3);
        ids[5] = code;
    }
    // The swap comes after the identity is recorded, so both orders of the same sum count as the
    // same question.
    if (percentChance(50))
        std::swap(b1, b2);
    problem =
        MExpression(MExpression::Product, new MExpression(monomial), new MExpression(b1 + b2));
    return monomial.isValid() && b1.isValid() && b2.isValid();
}

bool MMultiplyRadicalsGenerator::multiplyBinomials(MExpression& problem, qint32 ids[6],
                                                   MAttemptBudget& budget)
{
    const int s = largestNumber();
    int l = 0, k = 0, m = 0;
    do {
        l = squareFreeDraw(2, s, budget);
        k = squareFreeDraw(2, s, budget);
        m = randomInt(2, s);
        if (l == 0 || k == 0)
            return false;
    } while (l == k && budget.spend());
    // The loop can also end with l equal to k once the budget is spent, so that case is turned
    // away here.
    if (budget.exhausted())
        return false;
    MExpression a, b, c, d;
    // The first form is a root plus a number in both binomials, sharing the root of l. The second
    // uses four roots, and its last one repeats k about half the time. The identity has no room
    // for all four terms, so d is left out here, and c and d in the other form.
    if (percentChance(60)) {
        int code = 0;
        a = radical(ids, 2, true, 100, randomInt(0, 1), l, 1);
        b = randomNumberWithValue(-s, s, 3, &code, true, 0, 0, 0);
        ids[3] = code;
        c = radical(ids, 5, true, 100, randomInt(0, 1), l, 1);
        d = randomNumberWithValue(-s, s, 3, nullptr, true, 0, 0, 0);
    } else {
        a = radical(ids, 2, true, 100, randomInt(0, 1), l, 1);
        b = radical(ids, 4, true, 100, randomInt(0, 1), k, 1);
        c = radical(nullptr, 0, false, 100, randomInt(0, 1), l, 1);
        d = radical(nullptr, 0, false, 100, randomInt(0, 1), percentChance(50) ? m : k, 1);
    }
    // Both pairs are swapped together so that a still lines up with c and b with d, which the
    // equality test and the cross product below rely on.
    if (percentChance(50)) {
        std::swap(a, b);
        std::swap(c, d);
    }
    if (a.isEqual(c) && b.isEqual(d))
        problem = MExpression(MExpression::Power, new MExpression(a + b), new MExpression(2));
    else
        problem = MExpression(MExpression::Product, new MExpression(a + b), new MExpression(c + d));
    // The wrong answer of multiplying only matching terms: for (root 2 + 3)(root 2 + 5) it gives 2
    // + 15 = 17, while the full product is 17 plus 8 times root 2.
    MExpression cross = a * c + b * d;
    cross.simplify(kSimplifyExpand);
    distractors[0] = cross;
    return a.isValid() && b.isValid() && c.isValid() && d.isValid();
}

void MMultiplyRadicalsGenerator::buildProduct(MExpression& problem, MExpression& answer,
                                              qint32 ids[6], MAttemptBudget& budget)
{
    const MMultiplyRadicalsOptions& o = *options;
    variable1 = o.withVariables ? randomVariable(nullptr) : MExpression(1);
    // 0 marks the end of the prepared choices, so clearing also keeps those of the previous
    // question from being offered again.
    for (MExpression& distractor : distractors)
        distractor = MExpression(0);
    coefficientPercent = o.coefficientMode == 0 ? 0 : (o.coefficientMode == 1 ? 40 : 100);
    // The caller passes the array uninitialised, and the builders do not fill every entry on every
    // path.
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    ids[0] = o.complexity;
    bool made = false;
    if (o.complexity == 0)
        made = multiplyMonomials(problem, ids, budget);
    else if (o.complexity == 1)
        made = multiplyMonomialBinomial(problem, ids, budget);
    else
        made = multiplyBinomials(problem, ids, budget);
    // Failure is passed on as an invalid problem and answer, which makeQuestion tests for.
    if (!made) {
        problem = invalidRandomExpression();
        answer = problem;
        return;
    }
    answer = problem;
    answer.simplify(kSimplifyExpand);
    if (!o.absoluteValues) {
        // Removing the bars can leave factors that now combine, such as x times x from |x| times
        // x, hence the second simplification.
        answer.removeAbsoluteValues();
        answer.simplify(kSimplifyExpand);
    }
}

// Imitates the shape of the answer: one radical for complexity 0, a sum of two terms for
// complexity 1 and for about half of the harder ones, otherwise an expanded product of two
// binomials. Returns false when the budget ran out or the result is invalid.
bool MMultiplyRadicalsGenerator::wrongChoice(MExpression& wrong, MAttemptBudget& budget)
{
    const MMultiplyRadicalsOptions& o = *options;
    const int size = largestNumber();
    if (o.complexity == 0) {
        // Simplified like every other wrong choice and the answer: a radical left as drawn would
        // stand out beside them, and dropping absolute values before simplifying would let the
        // root of a square bring them back.
        wrong = radical(nullptr, 0, false, 85, 3, 0, 0);
        wrong.simplify(kSimplifyExpand);
    } else if (o.complexity == 1 || percentChance(55)) {
        wrong = radical(nullptr, 0, false, 20, 3, 0, 0);
        MExpression second;
        if (percentChance(50)) {
            second = radical(nullptr, 0, false, 20, 3, 0, 0);
        } else {
            MExpression coefficient;
            randomCoefficientWithFactors(second, variable1, MExpression(1), nullptr, coefficient, 1,
                                         size, 3, percentChance(50), false, 1);
        }
        wrong = wrong + second;
        wrong.simplify(kSimplifyExpand);
    } else {
        const int u = squareFreeDraw(2, size, budget);
        const int v = squareFreeDraw(2, size, budget);
        if (u == 0 || v == 0)
            return false;
        const int x = randomInt(2, size);
        const MExpression ru = radical(nullptr, 0, false, 100, 1, u, 1);
        const MExpression rv = radical(nullptr, 0, false, 100, 1, v, 1);
        const MExpression ru2 = radical(nullptr, 0, false, 100, 1, u, 1);
        const MExpression rx = radical(nullptr, 0, false, 100, 1, x, 1);
        // The root of u stands in both binomials, as the root of l does in multiplyBinomials, so
        // the expansion has the same look as a real answer.
        wrong = (ru + rv) * (ru2 + rx);
        wrong.simplify(kSimplifyExpand);
    }
    if (!o.absoluteValues) {
        wrong.removeAbsoluteValues();
        wrong.simplify(kSimplifyExpand);
    }
    return wrong.isValid();
}

MQuestion* MMultiplyRadicalsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMultiplyRadicalsOptions& o = *options;
    MAttemptBudget budget;
    MExpression problem;
    MExpression answer;
    qint32 built[6];
    buildProduct(problem, answer, built, budget);
    if (!problem.isValid() || !answer.isValid())
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, built, "Simplify: ");
    // Set for each question because the options may have changed since the last one. Without
    // letters there is no absolute value to ask for.
    setTopicDirections(o.absoluteValues && o.withVariables
                           ? "Simplify.  Use absolute value signs when necessary."
                           : "Simplify.");
    setStatementAndAnswer(*question, MMathList(MMathObject(problem)),
                          MMathList(MMathObject(answer)));

    // A problem whose radicals all came out without the letter is a purely numeric one: its
    // wrong choices are numeric too, not radicals of a letter the problem never shows.
    if (o.withVariables && !problem.containsVariables(0))
        variable1 = MExpression(1);

    // The topic's own step: the distractors its builder prepared, in order up to the first 0.
    int next = 1;
    // Works on copies, so the stored distractors stay as built. A prepared value that happens to
    // work out to 0 also ends the list, as the cross product of (root 6 + 3)(root 6 - 2) does with
    // 6 - 6.
    for (MExpression distractor : distractors) {
        if (distractor.equalsInteger(0) || next >= MExpQuestion::kChoiceCount)
            break;
        if (!o.absoluteValues) {
            distractor.removeAbsoluteValues();
            distractor.simplify(kSimplifyExpand);
        }
        // An invalid distractor is passed over without ending the list.
        if (distractor.isValid())
            offerChoice(*question, next, MMathList(MMathObject(distractor)));
    }
    const auto makeWrong = [&](MMathList& candidate) {
        MExpression wrong;
        if (!wrongChoice(wrong, budget))
            return false;
        candidate = MMathList(MMathObject(wrong));
        return true;
    };
    // Draws on what buildProduct left of the budget; if the choices cannot be completed, the whole
    // question is given up.
    if (!fillChoicesByLoop(*question, next, makeWrong, budget))
        return nullptr;
    // Stored before finishing, because FromSet tells the finishing step to use the amount already
    // set.
    storeSpaceTrailing(800);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
