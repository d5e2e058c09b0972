/*
 * Makes questions that divide one square-root expression by another, with the simplified quotient
 * as the answer. makeQuestion calls buildQuotient, which sets the letters, lets one of four
 * builders fill numerator and denominator according to complexity, and then simplifies. The
 * builders put their terms together with radical and monomial, which read the letter members, so
 * the letters must be set first. Identity numbers for the terms are collected in six slots along
 * the way. Wrong choices come from the same path with a scratch set of slots, and one attempt
 * budget covers the question and its choices.
 */
#include "MDivideRadicalsGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MDivideRadicalsOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MDivideRadicalsGenerator, "CObject", 1)

MDivideRadicalsGenerator::MDivideRadicalsGenerator() : variable1(1), variable2(1), variable3(1)
{
    setTopicDirections("Simplify.");
    setDescription("Dividing Radical Expressions");
}

int MDivideRadicalsGenerator::sizeForPosition(int position)
{
    // The eleven entries match the slider positions 0 to 10 in the options table.
    return sizeOfNumbers(position, {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100});
}

int MDivideRadicalsGenerator::largestNumber() const
{
    // The dialog's copy goes first, so a moved slider counts at once; the generator's own value
    // serves only while there is no dialog.
    return sizeForPosition(options ? options->numberSize : numberSize);
}

namespace {

bool isPerfectSquareNumber(int n)
{
    // For 36 the largest square factor is 36 itself, so it passes; for 12 it is 4, so it fails.
    // Zero and negative numbers are turned away before the factor is computed.
    return n > 0 && largestSquareFactor(n) == n;
}

int squareFreePart(int n)
{
    // 12 gives 12 / 4 = 3, and 36 gives 1. The lower bound of 1 keeps the divisor from being zero.
    return n / qMax(1, largestSquareFactor(n));
}

// The reciprocal denominator / numerator, simplified. Where the answer shows no absolute-value
// signs (the set drops them, or simplifying left none) the ones simplifying brings into the
// reciprocal go too: beside such an answer a wrong choice showing them would give itself away.
MExpression reciprocalOf(const MExpression& numerator, const MExpression& denominator,
                         bool keepSigns)
{
    // The quotient is built from copies, so the caller's numerator and denominator stay as they
    // were.
    MExpression flipped(MExpression::Quotient, new MExpression(denominator),
                        new MExpression(numerator));
    flipped.simplify(kSimplifyExpand);
    if (!keepSigns && flipped.containsKind(MExpression::AbsoluteValue)) {
        flipped.removeAbsoluteValues();
        flipped.simplify(kSimplifyExpand);
    }
    return flipped;
}

} // namespace

bool MDivideRadicalsGenerator::coefficientSwitch() const
{
    const int mode = options->coefficientMode;
    // Mode 0 never gives a coefficient, 2 always does, and 1 does so half the time. The draw is
    // made anew on each call, so in mode 1 the radicals of one question can differ.
    return mode == 2 || (mode == 1 && percentChance(50));
}

MExpression MDivideRadicalsGenerator::radical(qint32* ids, int slot, bool secondCode,
                                              bool withCoefficient, int percent, int maxExponent,
                                              int squareFactor, int multiplier,
                                              bool positiveCoefficient)
{
    qint64 radicalCode = 0;
    int coefficientCode = 1;
    MExpression result = randomSquareRoot(
        variable1, variable2, variable3, &radicalCode, &coefficientCode, percent, withCoefficient,
        largestNumber(), maxExponent, squareFactor, multiplier, positiveCoefficient);
    if (ids && slot >= 1) {
        // Slots count from 1, so slot 3 fills ids[2] and its coefficient code goes to ids[3]. A
        // caller that asks for the second code must therefore leave the following slot free. The
        // slot < 6 test keeps that second write inside the six entries.
        ids[slot - 1] = packIdentity({{1, radicalCode}});
        if (secondCode && slot < 6)
            ids[slot] = coefficientCode;
    }
    return result;
}

// A whole number from -size (or 2 with the low end moved to zero) to size, never 0 or 1,
// perhaps times letters; its value times 1000 into the slot.
MExpression MDivideRadicalsGenerator::monomial(qint32* ids, int slot, int lowFromZeroPercent,
                                               int maxFactors)
{
    const int s = largestNumber();
    int code = 0;
    MExpression result;
    MExpression coefficient;
    randomCoefficientWithFactors(result, variable1, variable2, &code, coefficient, -s, s, 3,
                                 percentChance(lowFromZeroPercent), false, maxFactors);
    if (ids && slot >= 1)
        ids[slot - 1] = code;
    return result;
}

bool MDivideRadicalsGenerator::makeRadicalTerm(MExpression& term, qint32* ids, int slot,
                                               bool secondCode)
{
    // The exponent limit grows with the size of the numbers but never falls below 4: size 7 gives
    // 4, size 100 gives 33.
    const int maxExponent = qMax(4, largestNumber() / 3);
    if (options->withVariables && percentChance(20)) {
        term = radical(ids, slot, secondCode, coefficientSwitch(), 100, maxExponent, 1, 1);
    } else {
        // A square-free number of at least 2 has no whole square root, so 4 or 9 cannot be the
        // multiplier. A result of 0 counts as failure and ends the term.
        const int multiplier = randomSquareFreeInt(2, largestNumber());
        if (multiplier == 0)
            return false;
        term = radical(ids, slot, secondCode, coefficientSwitch(), 100, maxExponent, 1, multiplier);
    }
    return term.isValid();
}

bool MDivideRadicalsGenerator::makeBinomial(MExpression& binomial, qint32* ids, int i, int j, int k,
                                            MAttemptBudget& budget)
{
    MExpression a, b;
    // One binomial in five is made of two radicals; the others join a radical to a whole-number
    // term. Either way the radical made first takes slots i and i + 1, and the other term takes
    // slot k.
    if (percentChance(20)) {
        if (!makeRadicalTerm(b, ids, i, true))
            return false;
        // The two radicals must stay unlike: their sum does not collapse to one term.
        for (;;) {
            if (!budget.spend() || !makeRadicalTerm(a, ids, k, false))
                return false;
            // For example, 2√3 + 5√3 simplifies to the single term 7√3, so a is drawn again while
            // b stays. The budget bounds these redraws.
            MExpression sum = b + a;
            sum.simplify(kSimplifyExpand);
            if (sum.kind == MExpression::Sum)
                break;
        }
    } else {
        if (!makeRadicalTerm(a, ids, i, true))
            return false;
        const int s = largestNumber();
        int code = 0;
        MExpression coefficient;
        randomCoefficientWithFactors(b, variable1, variable2, &code, coefficient, -s, s, 3,
                                     percentChance(50), false, qMax(4, s / 3));
        ids[k - 1] = code;
        // b is written first, so the swap turns 5 + √3 into √3 + 5. It is limited to a positive
        // number, so a negative one stays in front and does not follow the plus or minus sign.
        if (percentChance(15) && code > 0)
            std::swap(a, b);
    }
    binomial = percentChance(50) ? b + a : b - a;
    return b.isValid();
}

bool MDivideRadicalsGenerator::divideMonomials(MExpression& numerator, MExpression& denominator,
                                               qint32* ids, MAttemptBudget& budget)
{
    const MDivideRadicalsOptions& o = *options;
    const int s = largestNumber();
    const int maxExponent = qMax(4, s / 3);
    // These numbers are settled before any expression is built: f and nm become the square factor
    // and multiplier of the numerator's radical, e and dm those of the denominator's.
    int f = 1, nm = 1, e = 1, dm = 1;
    for (bool chosen = false; !chosen;) {
        if (!budget.spend())
            return false;
        if (o.mustMultiply) {
            const int h = percentChance(30) ? randomInt(2, s) : 1;
            nm = dm = h;
            // With h = 1 and e = 12 the square-free part is 3, so f = 6 is drawn again and f = 5
            // is kept. If e * h is a perfect square its square-free part is 1, which divides
            // everything, so such a pair is always rejected.
            do {
                e = randomInt(2, s);
                f = randomInt(1, s);
            } while ((f * h) % squareFreePart(e * h) == 0 && budget.spend());
            // The loop above can also end because the budget ran out, with an unsuitable pair in
            // hand. Asking the budget here keeps that pair from being accepted.
            chosen = !budget.exhausted();
        } else if (percentChance(40)) {
            const int k = randomInt(2, s);
            e = k * k;
            dm = 1;
            if (percentChance(35)) {
                nm = 1;
                int j = 0;
                // With k = 3, e is 9, so j = 3 would put the same number above and below and is
                // drawn again; j = 2 gives f = 4.
                do
                    j = randomInt(2, s);
                while (j * j == e && budget.spend());
                f = j * j;
            } else {
                // A product equal to e would repeat the denominator's number, as 1 * 9 does for e
                // = 9. Equal factors are refused too, because their product is a perfect square,
                // such as 5 * 5 = 25.
                do {
                    f = randomInt(1, s);
                    nm = randomInt(2, s);
                } while ((f * nm == e || f == nm) && budget.spend());
            }
            chosen = !budget.exhausted();
        } else {
            // Here both radicals share the multiplier h, and e is a perfect square.
            const int h = randomInt(2, s);
            nm = dm = h;
            const int k = randomInt(1, s);
            e = k * k;
            if (percentChance(40) && e != 1) {
                f = 1;
                chosen = true;
            } else {
                // With e = 36 and h = 2, f = 6 fails because it divides 36, f = 8 fails because 16
                // is a perfect square, and f = 5 passes. Some draws of e and h may have no fitting
                // f, so after 50 tries the outer loop picks new ones and spends one attempt.
                for (int redraw = 0; redraw < 50 && !chosen; ++redraw) {
                    f = randomInt(2, s);
                    chosen = e % f != 0 && !isPerfectSquareNumber(f * h);
                }
            }
        }
    }
    // Only the mustMultiply branch can get here with a product of 1, when h and f are both 1; the
    // other branches make f or nm at least 2. The numerator is then a plain term without a
    // radical, and its coefficient slot is 0.
    if (f * nm == 1) {
        numerator = monomial(ids, 1, 50, maxExponent);
        ids[1] = 0;
    } else {
        numerator = radical(ids, 1, true, coefficientSwitch(), 0, maxExponent, f, nm);
    }
    denominator = radical(ids, 3, true, coefficientSwitch(), 0, maxExponent, e, dm);
    return numerator.isValid() && denominator.isValid();
}

bool MDivideRadicalsGenerator::divideBinomialByMonomial(MExpression& numerator,
                                                        MExpression& denominator, qint32* ids,
                                                        MAttemptBudget& budget)
{
    const int s = largestNumber();
    // The binomial takes slots 1 to 3, which leaves 4 and 5 for the denominator and its
    // coefficient code.
    if (!makeBinomial(numerator, ids, 1, 2, 3, budget))
        return false;
    int d = 0;
    // At size 7, d is drawn from 2 to 28 with 4, 9, 16 and 25 refused, so its root is not whole.
    // Otherwise d is a square such as 3 * 3 = 9, whose root is whole.
    if (options->mustMultiply) {
        do
            d = randomInt(2, 4 * s);
        while (isPerfectSquare(d) && budget.spend());
    } else {
        const int k = randomInt(2, s);
        d = k * k;
    }
    denominator = radical(ids, 4, true, coefficientSwitch(), 100, qMax(4, s / 3), d, 1);
    // A spent budget can leave a perfect square in d, so it fails the build even though the
    // denominator itself is valid.
    return !budget.exhausted() && denominator.isValid();
}

bool MDivideRadicalsGenerator::divideMonomialByBinomial(MExpression& numerator,
                                                        MExpression& denominator, qint32* ids,
                                                        MAttemptBudget& budget)
{
    const int s = largestNumber();
    // One numerator in five is a radical; the rest are whole-number terms. Both kinds keep to
    // slots 1 and 2, because the binomial below starts at slot 3.
    if (percentChance(20)) {
        const int multiplier = randomSquareFreeInt(2, s);
        if (multiplier == 0)
            return false;
        numerator = radical(ids, 1, true, coefficientSwitch(), 90, qMax(4, s / 3), 1, multiplier,
                            percentChance(50));
    } else {
        numerator = monomial(ids, 1, 80, qMax(4, s / 3));
        ids[1] = 0;
    }
    return numerator.isValid() && makeBinomial(denominator, ids, 3, 4, 5, budget);
}

bool MDivideRadicalsGenerator::divideBinomials(MExpression& numerator, MExpression& denominator,
                                               qint32* ids, MAttemptBudget& budget)
{
    // The two binomials fill all six slots, and the denominator is not attempted once the
    // numerator has failed.
    return makeBinomial(numerator, ids, 1, 2, 3, budget) &&
           makeBinomial(denominator, ids, 4, 5, 6, budget);
}

bool MDivideRadicalsGenerator::buildQuotient(MExpression& numerator, MExpression& denominator,
                                             MExpression* quotient, MExpression& answer,
                                             qint32 ids[6], bool lettersAllowed,
                                             MAttemptBudget& budget)
{
    const MDivideRadicalsOptions& o = *options;
    // Callers pass an array without initial values, and not every builder fills it: at complexity
    // 0 only slots 1 to 4 are written. Clearing it first gives the rest a fixed value.
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    variable3 = MExpression(1);
    // A letter equal to 1 stands for no letter. When letters are in use, two of them appear in 30
    // percent of monomial quotients but in only 5 percent of those with a binomial.
    if (o.withVariables && lettersAllowed) {
        if ((o.complexity == 0 && percentChance(30)) || (o.complexity > 0 && percentChance(5))) {
            pickVariablePair(variable1, variable2, nullptr);
        } else {
            variable1 = randomVariable(nullptr);
            variable2 = MExpression(1);
        }
    } else {
        variable1 = MExpression(1);
        variable2 = MExpression(1);
    }
    bool made = false;
    switch (o.complexity) {
    case 0:
        made = divideMonomials(numerator, denominator, ids, budget);
        break;
    case 1:
        made = divideBinomialByMonomial(numerator, denominator, ids, budget);
        break;
    case 2:
        made = divideMonomialByBinomial(numerator, denominator, ids, budget);
        break;
    default:
        made = divideBinomials(numerator, denominator, ids, budget);
        break;
    }
    if (!made || !numerator.isValid() || !denominator.isValid())
        return false;
    answer = MExpression(MExpression::Quotient, new MExpression(numerator),
                         new MExpression(denominator));
    // The copy must be taken before simplifying, or the question would state its own answer.
    if (quotient)
        *quotient = answer;
    answer.simplify(kSimplifyExpand);
    if (!o.absoluteValues) {
        // Taking the signs away changes the expression, so it is simplified a second time.
        answer.removeAbsoluteValues();
        answer.simplify(kSimplifyExpand);
    }
    return answer.isValid();
}

MQuestion* MDivideRadicalsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MDivideRadicalsOptions& o = *options;
    MAttemptBudget budget;
    MExpression numerator, denominator, quotient, answer;
    qint32 built[6];
    if (!buildQuotient(numerator, denominator, &quotient, answer, built, true, budget))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, built, "Simplify: ");
    setStatementAndAnswer(*question, MMathList(MMathObject(quotient)),
                          MMathList(MMathObject(answer)));

    // The topic's own step: perhaps the quotient turned upside down first.
    const bool keepSigns = o.absoluteValues && answer.containsKind(MExpression::AbsoluteValue);
    // next carries the position of the coming choice through both steps below, so the loop goes on
    // from where the reciprocal left off.
    int next = 1;
    if (percentChance(60)) {
        const MExpression flipped = reciprocalOf(numerator, denominator, keepSigns);
        if (flipped.isValid())
            offerChoice(*question, next, MMathList(MMathObject(flipped)));
    }
    // Then the answers of other quotients, or their reciprocals; their letters are never kept.
    const auto otherQuotient = [&](MMathList& candidate) {
        // buildQuotient overwrites the letter members and clears the slots it is given. The
        // question's statement and answer are already set by now, and the scratch slots keep its
        // identity numbers in built untouched.
        MExpression n, d, a;
        qint32 scratch[6];
        if (!buildQuotient(n, d, nullptr, a, scratch, false, budget))
            return false;
        // Three in four wrong choices are the other quotient's answer, and the rest are its
        // reciprocal. a is moved from here and must not be read afterwards.
        MExpression wrong = percentChance(75) ? std::move(a) : reciprocalOf(n, d, keepSigns);
        if (!wrong.isValid())
            return false;
        candidate = MMathList(MMathObject(wrong));
        return true;
    };
    // When the choices cannot be completed the whole question is dropped, and the unique_ptr frees
    // it.
    if (!fillChoicesByLoop(*question, next, otherQuotient, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
