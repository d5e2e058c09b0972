/*
 * Builds random square roots and the products and sums that multi-step equations put around a
 * term, and can also read such a side as a line without building it. The expression makers nest:
 * binomials go into products, and products with further parts into multi-step sides, each level
 * passing code slots down and turning invalid when a part is. The line readers further down repeat
 * the makers' draws in the same order, because both advance the calling thread's generator. A draw
 * added, dropped or moved in a maker therefore has to change in its line reader as well.
 */
#include "RandomRootsAndSteps.h"

#include "MExpression.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <limits>

namespace {

// The square-free search redraws its three factors at most this often.
constexpr int kMaxSquareFreeDraws = 1000;

// An integer in [2, k]: rand % (k - 1) + 2 for k > 2, else 2.
qint64 randomFromTwo(int k)
{
    // With k = 5 this is rand % 4 + 2, so 2 .. 5. The 64-bit result keeps the callers' products
    // from overflowing int. No draw is made when k is 2 or less.
    return k > 2 ? threadRand() % (qint64(k) - 1) + 2 : 2;
}

void setCode(int* code, int value)
{
    if (code)
        *code = value;
}

// Whether factor^exponent is the number 1 raised to a whole power of at least 0.
bool isUnitPower(const MExpression& factor, const MExpression& exponent)
{
    int base = 0;
    int power = 0;
    // The exponent 0 counts too, since 1^0 is 1; a negative or non-integer exponent sends
    // multiplyByPowers the general way.
    return factor.getInteger(base) && base == 1 && exponent.getInteger(power) && power >= 0;
}

// X1^e1 * X2^e2 * X3^e3 multiplied into the radicand, each exponent a random integer in
// low .. high (codes of e1 and e2 returned).
void multiplyByPowers(MExpression& radicand, const MExpression* const factors[3], int low, int high,
                      int& e1, int& e2)
{
    // All three exponents are drawn before anything is multiplied, even for factors equal to 1, so
    // the number of draws does not depend on the factors.
    int codes[3] = {0, 0, 0};
    MExpression exponents[3];
    bool allUnitPowers = true;
    for (int i = 0; i < 3; ++i) {
        exponents[i] = randomNumberWithValue(low, high, 3, &codes[i], false, 0, 0, 0);
        allUnitPowers = allUnitPowers && isUnitPower(*factors[i], exponents[i]);
    }
    e1 = codes[0];
    e2 = codes[1];
    // Without letters every power is 1^e, which simplifies away: the radicand is left as it is
    // and only the exponents' draws remain.
    if (allUnitPowers)
        return;
    for (int i = 0; i < 3; ++i)
        radicand *= *factors[i] ^ exponents[i];
}

MExpression failedRoot(qint64* radicalCode, int* coefficientCode)
{
    // Each failing exit of randomSquareRoot comes through here, so no code from an earlier call
    // stays behind.
    if (radicalCode)
        *radicalCode = 0;
    setCode(coefficientCode, 0);
    return invalidRandomExpression();
}

// A random non-zero number in -range .. range of the kind.
MExpression nonZeroNumber(int range, int kind, int* code)
{
    return randomNumberWithValue(-range, range, kind, code, true, 0, 0, 0);
}

// c * term, simplified, coefficients separated.
MExpression monomial(const MExpression& coefficient, const MExpression& term)
{
    MExpression result = coefficient * term;
    result.simplify(kSimplifyExpand);
    result.separateCoefficients(0);
    return result;
}

} // namespace

MExpression randomSquareRoot(const MExpression& x1, const MExpression& x2, const MExpression& x3,
                             qint64* radicalCode, int* coefficientCode, int squareFreePercent,
                             bool withCoefficient, int maxFactor, int maxExponent, int square,
                             int multiplier, bool positiveCoefficient)
{
    const MExpression* const factors[3] = {&x1, &x2, &x3};
    const int r = threadRand() % 100;
    qint64 c = 0;
    int e1 = 0;
    int e2 = 0;
    MExpression radicand;
    // Below maxFactor 5 no square-free product exists: its three factors must share no prime, and
    // 2 .. 4 offers just 2 and 3 without a square. From 5 on 2 * 3 * 5 = 30 is possible.
    if (r < squareFreePercent && square == 0 && maxFactor > 4) {
        // Factors are at most 32769, so the product fits 64 bits; it must fit 32 for the test.
        for (int draw = 0; draw < kMaxSquareFreeDraws && c == 0; ++draw) {
            const qint64 product =
                randomFromTwo(maxFactor) * randomFromTwo(maxFactor) * randomFromTwo(maxFactor);
            if (product <= std::numeric_limits<qint32>::max() &&
                largestSquareFactor(int(product)) == 1)
                c = product;
        }
        // c is still 0 only when every draw held a square factor or went beyond 32 bits.
        if (c == 0)
            return failedRoot(radicalCode, coefficientCode);
        radicand = MExpression(static_cast<long>(c));
        if (maxExponent != 0)
            multiplyByPowers(radicand, factors, 0, 1, e1, e2);
    } else {
        // The radicand is a square times a factor: k = 3 and the factor 2 give 9 * 2 = 18, whose
        // root is 3 times the root of 2. The factor may hold a square itself.
        qint64 s = square;
        if (s == 0) {
            const qint64 k = randomFromTwo(maxFactor);
            s = k * k;
        }
        c = s * (multiplier != 0 ? qint64(multiplier) : randomFromTwo(maxFactor));
        // The test has to precede the cast, because long has 32 bits on some platforms and would
        // cut a larger c. Three factors of 1500 already give 3375000000.
        if (c < std::numeric_limits<qint32>::min() || c > std::numeric_limits<qint32>::max())
            return failedRoot(radicalCode, coefficientCode);
        radicand = MExpression(static_cast<long>(c));
        if (maxExponent != 0)
            multiplyByPowers(radicand, factors, 1, maxExponent, e1, e2);
    }
    // A power of 1 leaves the radicand as it is, so its drawn exponent is dropped from the code;
    // otherwise equal roots would get different codes and pass as different questions.
    if (x1.isEqual(MExpression(1)))
        e1 = 0;
    if (x2.isEqual(MExpression(1)))
        e2 = 0;
    radicand.simplify(kSimplifyExpand);
    MExpression result;
    makeRoot(result, MExpression(2), radicand);

    // An integer's value code is a multiple of 1000, so the 1 that stands for no coefficient
    // cannot be mistaken for a drawn one: a coefficient of 3 reports 3000.
    int coefficientValue = 1;
    if (withCoefficient) {
        const MExpression coefficient =
            positiveCoefficient
                ? randomNumberWithValue(2, maxFactor, 3, &coefficientValue, true, 1, 0, 0)
                : randomNumberWithValue(-maxFactor, maxFactor, 3, &coefficientValue, true, 1, 0, 0);
        if (!coefficient.isValid())
            return failedRoot(radicalCode, coefficientCode);
        result = coefficient * result;
    }
    // The codes are written once nothing can fail any more. C = 18 with the exponents 1 and 2
    // gives 1800000 + 101 * 1000 + 10 * 2000 = 1921000.
    setCode(coefficientCode, coefficientValue);
    // |c| < 2^31 and |e| <= 2^31 keep the code far inside 64 bits.
    if (radicalCode)
        *radicalCode = c * 100000 + 101 * qint64(e1) + 10 * qint64(e2);
    return result;
}

MExpression randomNumericSquareRoot(qint64* radicalCode, int* coefficientCode,
                                    int squareFreePercent, bool withCoefficient, int maxFactor,
                                    int maxExponent, int square, int multiplier)
{
    // With all factors 1 the exponents change neither radicand nor code, so C = 18 reports
    // 1800000; they are still drawn when maxExponent is not 0.
    const MExpression one(1);
    return randomSquareRoot(one, one, one, radicalCode, coefficientCode, squareFreePercent,
                            withCoefficient, maxFactor, maxExponent, square, multiplier, false);
}

MExpression randomBinomial(const MExpression& term, int range, int kind, int* codeA, int* codeB,
                           int unitPercent)
{
    // The three chances are drawn before the numbers and in this order, which binomialLine
    // repeats.
    const bool termFirst = percentChance(60);
    const bool nonNegative = percentChance(50);
    const bool unit = percentChance(unitPercent);
    const MExpression one(1);
    MExpression result;
    MExpression a;
    MExpression b;
    int valueA = 0;
    int valueB = 0;
    // Exchanging the terms instead of the numbers keeps a and codeA with the part written first: 2
    // and 5 give 2 term + 5 or 2 + 5 term.
    randomLinearCombination(result, termFirst ? term : one, termFirst ? one : term, &valueA,
                            &valueB, a, b, -range, range, kind, nonNegative, unit, false);
    setCode(codeA, valueA);
    setCode(codeB, valueB);
    return result;
}

MExpression randomProductWithBinomial(const MExpression& term, int range, int kind,
                                      bool termInFactor, bool negativeFactor, bool factorFirst,
                                      int* codeA, int* codeB, int* codeFactor)
{
    const MExpression binomial = randomBinomial(term, range, kind, codeA, codeB, 35);
    // Without termInFactor the && skips this draw. With negativeFactor the outcome is not used,
    // but the draw is still made.
    const bool factorIsTerm = termInFactor && percentChance(40);
    int value = 0;
    MExpression factor;
    if (negativeFactor) {
        factor = randomNumberWithValue(-range, -1, kind, &value, true, 0, 0, 0);
        double v = 0;
        // Fractions and mixed numbers of a negative range may still come out positive.
        if (factor.evaluate(v) && v > 0) {
            // The code is negated with the number so that it still matches what is shown: 0.5 with
            // code 500 becomes -0.5 with code -500.
            factor = -factor;
            value = -value;
        }
    } else if (!factorIsTerm) {
        // Besides 0 the number 1 is excluded, as it would leave the binomial without a visible
        // factor; -1 remains possible.
        factor = randomNumberWithValue(-range, range, kind, &value, true, 1, 0, 0);
    } else {
        factor = term * nonZeroNumber(range, kind, &value);
    }
    setCode(codeFactor, value);
    if (!binomial.isValid() || !factor.isValid())
        return invalidRandomExpression();
    factor.simplify(kSimplifyExpand);
    factor.separateCoefficients(0);
    // With factorFirst the || skips the draw, so the generator moves one step less than without
    // it.
    MExpression result = factorFirst || percentChance(65) ? factor * binomial : binomial * factor;
    result.simplify(kSimplifyFlatten);
    return result;
}

MExpression randomSumOfParts(const MExpression& term, int range, int kind, int* codes,
                             bool preferMixed)
{
    // Two monomials fill two slots, the mixed form three and two binomials four. Slots that are
    // not filled keep the caller's values.
    int scratch[4] = {0, 0, 0, 0};
    int* code = codes ? codes : scratch;
    MExpression first;
    MExpression second;
    // Half the sums are two monomials, a quarter the mixed form and a quarter two binomials;
    // preferMixed turns that last quarter into the mixed form too. The second chance stands left
    // of the ||, so preferMixed does not save its draw.
    if (percentChance(50)) {
        first = monomial(nonZeroNumber(range, kind, &code[0]), term);
        second = monomial(nonZeroNumber(range, kind, &code[1]), term);
    } else if (percentChance(50) || preferMixed) {
        first = randomBinomial(term, range, kind, &code[0], &code[1], 35);
        second = nonZeroNumber(range, kind, &code[2]);
        if (percentChance(50))
            second = monomial(second, term);
    } else {
        first = randomBinomial(term, range, kind, &code[0], &code[1], 35);
        second = randomBinomial(term, range, kind, &code[2], &code[3], 35);
    }
    if (!first.isValid() || !second.isValid())
        return invalidRandomExpression();
    MExpression result = first + second;
    result.simplify(kSimplifyFlatten);
    return result;
}

MExpression randomMultiStepExpression(const MExpression& term, int type, int range, int* codes,
                                      int kind, bool termInFactor, bool negativeFactor,
                                      bool factorFirst)
{
    int scratch[6] = {0, 0, 0, 0, 0, 0};
    int* code = codes ? codes : scratch;
    switch (type) {
    case 0:
        return randomSumOfParts(term, range, kind, code, false);
    case 1:
        return randomProductWithBinomial(term, range, kind, termInFactor, negativeFactor,
                                         factorFirst, &code[0], &code[1], &code[2]);
    case 2: {
        const MExpression product =
            randomProductWithBinomial(term, range, kind, termInFactor, negativeFactor, factorFirst,
                                      &code[0], &code[1], &code[2]);
        MExpression part = nonZeroNumber(range, kind, &code[3]);
        // A linear product gets a number or a multiple of the term; any other degree also
        // the square of the term.
        if (product.degree(0, 0) != 1) {
            // One chance is drawn in either branch, so the draws that follow do not shift with the
            // degree of the product.
            part = percentChance(50) ? part * (term * term) : part * term;
        } else if (percentChance(50)) {
            part = part * term;
        }
        if (!product.isValid() || !part.isValid())
            return invalidRandomExpression();
        part.simplify(kSimplifyExpand);
        part.separateCoefficients(0);
        MExpression result = percentChance(50) ? product + part : part + product;
        result.simplify(kSimplifyFlatten);
        return result;
    }
    case 3: {
        const MExpression first =
            randomProductWithBinomial(term, range, kind, termInFactor, negativeFactor, factorFirst,
                                      &code[0], &code[1], &code[2]);
        // A statement of its own fixes the order of the draws: as operands of one + the two calls
        // could run in either order, and the codes would no longer follow from the seed.
        const MExpression second =
            randomProductWithBinomial(term, range, kind, termInFactor, negativeFactor, factorFirst,
                                      &code[3], &code[4], &code[5]);
        if (!first.isValid() || !second.isValid())
            return invalidRandomExpression();
        MExpression result = first + second;
        result.simplify(kSimplifyFlatten);
        return result;
    }
    default:
        return invalidRandomExpression();
    }
}

namespace {

// A drawn number added into the line, at the term or alone; false when the draw gave none.
bool addNumber(const MExpression& number, bool atTerm, MultiStepLine& line)
{
    // The value is added to what the line already holds, so repeated calls collect like terms: 2
    // and then 4 at the term make the slope 6.
    double value = 0;
    if (!number.isValid() || !number.evaluate(value))
        return false;
    (atTerm ? line.slope : line.intercept) += value;
    line.places = std::max(line.places, number.maxDecimalPlaces());
    return true;
}

// The draws of randomBinomial with the unit chance 35 and of its randomLinearCombination.
bool binomialLine(int range, int kind, MultiStepLine& line)
{
    const bool termFirst = percentChance(60);
    const bool nonNegative = percentChance(50);
    const bool unit = percentChance(35);
    // Only the chosen branch draws, so a unit a costs no number draw.
    const MExpression a = unit          ? MExpression(1)
                          : nonNegative ? makeRandomNumber(0, range, kind, true, 0, 0, 0)
                                        : makeRandomNumber(-range, range, kind, true, 0, 0, 0);
    const MExpression b = makeRandomNumber(-range, range, kind, true, 0, 0, 0);
    // termFirst sends a to the slope and b to the intercept, otherwise the reverse: a = 2 and b =
    // -3 mean 2 term - 3 or 2 - 3 term.
    return addNumber(a, termFirst, line) && addNumber(b, !termFirst, line);
}

// The draws of randomProductWithBinomial.
bool productLine(int range, int kind, bool termInFactor, bool negativeFactor, bool factorFirst,
                 MultiStepLine& line)
{
    // The binomial needs a line of its own, because the factor must not multiply what an earlier
    // product left in line.
    MultiStepLine binomial;
    if (!binomialLine(range, kind, binomial))
        return false;
    const bool factorIsTerm = termInFactor && percentChance(40);
    MExpression factor;
    if (negativeFactor)
        factor = makeRandomNumber(-range, -1, kind, true, 0, 0, 0);
    else
        factor = makeRandomNumber(-range, range, kind, true, factorIsTerm ? 0 : 1, 0, 0);
    double value = 0;
    if (!factor.isValid() || !factor.evaluate(value))
        return false;
    if (negativeFactor && value > 0)
        value = -value;
    // The order of the factors does not change the line, so the result is dropped; the draw itself
    // keeps the generator in step with randomProductWithBinomial, which also skips it under
    // factorFirst.
    if (!factorFirst)
        percentChance(65);
    // -2 times (3 term + 4) adds -6 and -8; a second product 5 (term - 1) then leaves the slope -1
    // and the intercept -13.
    line.slope += value * binomial.slope;
    line.intercept += value * binomial.intercept;
    line.places = std::max({line.places, binomial.places, factor.maxDecimalPlaces()});
    line.linear = line.linear && !factorIsTerm;
    return true;
}

} // namespace

bool randomMultiStepLine(int type, int range, int kind, bool termInFactor, bool negativeFactor,
                         bool factorFirst, MultiStepLine& line)
{
    // The helpers add to the line, so it has to start from zero. After a false return it may hold
    // part of a side and must not be used.
    line = MultiStepLine();
    if (kind == 2)
        return false;
    switch (type) {
    case 0:
        // randomSumOfParts without preferring the mixed form.
        if (percentChance(50))
            return addNumber(makeRandomNumber(-range, range, kind, true, 0, 0, 0), true, line) &&
                   addNumber(makeRandomNumber(-range, range, kind, true, 0, 0, 0), true, line);
        if (percentChance(50)) {
            if (!binomialLine(range, kind, line))
                return false;
            // The number is drawn in its own statement because randomSumOfParts draws it before
            // the chance; within one argument list the order would be unspecified.
            const MExpression number = makeRandomNumber(-range, range, kind, true, 0, 0, 0);
            return addNumber(number, percentChance(50), line);
        }
        return binomialLine(range, kind, line) && binomialLine(range, kind, line);
    case 1:
        return productLine(range, kind, termInFactor, negativeFactor, factorFirst, line);
    case 2: {
        if (!productLine(range, kind, termInFactor, negativeFactor, factorFirst, line))
            return false;
        const MExpression part = makeRandomNumber(-range, range, kind, true, 0, 0, 0);
        // A square product takes the part at the term or its square: no line either way.
        const bool atTerm = percentChance(50);
        // Stands for the order of product and part in randomMultiStepExpression; the sum is the
        // same line either way.
        percentChance(50);
        return addNumber(part, atTerm, line);
    }
    case 3:
        // The && runs the first product's draws before the second's, and both add to the same
        // line.
        return productLine(range, kind, termInFactor, negativeFactor, factorFirst, line) &&
               productLine(range, kind, termInFactor, negativeFactor, factorFirst, line);
    default:
        return false;
    }
}
