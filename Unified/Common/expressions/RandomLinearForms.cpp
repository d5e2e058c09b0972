#include "RandomLinearForms.h"

#include "MExpression.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const int kMaxAttempts = 10;
// A coefficient range always holds a non-zero value, so redrawing a 0 ends; the bound only keeps
// the loop finite whatever the generator does.
const int kMaxZeroRedraws = 1000;
const char kFormLetters[] = "ABCD";

int saturatedInt(qint64 value)
{
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// The value of a single real integer constant; 0 for anything else.
int integerValueOf(const MExpression& e)
{
    double value = 0;
    if (!e.isIntegerConstant() || !e.evaluate(value))
        return 0;
    return roundToInt(value);
}

bool equalsOne(const MExpression& e)
{
    return e.isEqual(MExpression(1));
}

// The given range, or one worked out from the sizes of the values.
int coefficientRange(int range, const MExpression* const* values, int count)
{
    if (range > 1)
        return range;
    double largestRoot = 0;
    for (int i = 0; i < count; ++i) {
        double value = 0;
        if (!values[i]->evaluate(value))
            return 10;
        largestRoot = std::max(largestRoot, std::sqrt(std::fabs(value)));
    }
    return std::max(3, ceilToInt(largestRoot));
}

// Whether the value of e changes with the variable. A variable written in the tree is not enough:
// a check such as A - A, or the cross product of two forms in the ratio of their values, may keep
// x in a form the simplification does not cancel. So the value is also compared at three points
// spread unevenly; a tree that cannot be evaluated there (another letter in it) keeps the answer
// of its written form.
bool involvesVariable(const MExpression& e, const MExpression& variable)
{
    if (e.countVariables(1, 1) == 0)
        return false;
    const char letter = variable.onlyVariable();
    if (letter == 0)
        return true;
    static const double kProbes[3] = {1.37, -2.91, 7.53};
    double values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!e.evaluate(values[i], letter, kProbes[i]))
            return true;
    }
    for (int i = 1; i < 3; ++i) {
        const double scale = std::max({1.0, std::fabs(values[0]), std::fabs(values[i])});
        if (!(std::fabs(values[i] - values[0]) <= 1e-9 * scale))
            return true;
    }
    return false;
}

// formA valueB - formB valueA: constant exactly when the two forms are in the ratio of the values.
MExpression crossDifference(const MExpression& formA, const MExpression& valueA,
                            const MExpression& formB, const MExpression& valueB)
{
    MExpression difference = formA * valueB - formB * valueA;
    difference.simplify(kSimplifyExpand);
    return difference;
}

// Whether the relation between the forms still determines the variable.
bool formsPass(const MExpression& variable, const MExpression& relation,
               const MExpression* const* values, MExpression* const* forms, int count)
{
    MExpression check;
    if (relation.isEqual(MExpression(0))) {
        check = crossDifference(*forms[0], *values[0], *forms[1], *values[1]);
        if (count >= 3 && involvesVariable(check, variable)) {
            check = crossDifference(*forms[2], *values[2], *forms[1], *values[1]);
            if (involvesVariable(check, variable))
                check = crossDifference(*forms[0], *values[0], *forms[2], *values[2]);
        }
    } else {
        check = relation;
        for (int i = 0; i < count; ++i)
            check.substitute(kFormLetters[i], *forms[i], 1);
        check.simplify(kSimplifyExpand);
    }
    return involvesVariable(check, variable);
}

// The shared attempt loop of the two-, three- and four-value forms; kept[i] says whether value i
// stays a plain number. Every attempt is checked, the last one too: forms that pass on the tenth
// attempt are as good as any.
bool makeForms(const MExpression& variable, const MExpression& variableValue,
               const MExpression* const* values, MExpression* const* forms, const bool* kept,
               int count, int range, const MExpression& relation)
{
    const int spread = coefficientRange(range, values, count);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        for (int i = 0; i < count; ++i) {
            if (kept[i])
                *forms[i] = *values[i];
            else
                *forms[i] =
                    randomLinearExpressionFor(variable, variableValue, *values[i], spread, true);
        }
        if (formsPass(variable, relation, values, forms, count))
            return true;
    }
    return false;
}

} // namespace

// e = t / v (1 when v is 0 or the quotient is 0); g in e - spread/8 .. e + spread/8, not 0;
// c = t - v g; g x + c nine times in ten (19 in 20 for g <= 0), else c + g x.
MExpression linearExpressionCore(const MExpression& x, int xValue, int target, int spread,
                                 int* coefficient, int* constant, bool positive)
{
    qint64 ideal = xValue != 0 ? qint64(target) / xValue : 1;
    if (ideal == 0)
        ideal = 1;
    const qint64 halfRange = spread / 8;
    qint64 low = ideal - halfRange;
    const qint64 high = ideal + halfRange;
    if (positive && low < 1)
        low = 1;

    qint64 g = low;
    if (low < high) {
        g = 0;
        for (int draw = 0; g == 0 && draw < kMaxZeroRedraws; ++draw)
            g = low + threadRand() % (high - low + 1);
        if (g == 0)
            g = high != 0 ? high : low; // low < high: not both 0
    }
    const int gInt = saturatedInt(g);
    const int c = saturatedInt(qint64(target) - qint64(xValue) * gInt);
    if (coefficient)
        *coefficient = gInt;
    if (constant)
        *constant = c;

    const MExpression product = MExpression(gInt) * x;
    const int d = threadRand() % 100;
    const bool productFirst = gInt > 0 ? d < 90 : d < 95;
    MExpression result = productFirst ? product + MExpression(c) : MExpression(c) + product;
    result.simplify(kSimplifyExpand);
    return result;
}

MExpression linearExpressionFractionCore(const MExpression& x, MExpression valueNumerator,
                                         MExpression valueDenominator, MExpression targetNumerator,
                                         MExpression targetDenominator, int spread,
                                         int* coefficient, int* constant, bool positive)
{
    MExpression result =
        linearExpressionCore(x, integerValueOf(valueNumerator), integerValueOf(targetNumerator),
                             spread, coefficient, constant, positive);
    if (!equalsOne(targetDenominator))
        result = result / targetDenominator;
    if (!equalsOne(valueDenominator)) {
        // At x = n / d the inner x d is n, so the whole takes the target's value.
        result.replaceAll(x, x * valueDenominator);
        result.simplify(kSimplifyExpand);
    }
    if (threadRand() % 100 >= 65) {
        result.simplify(kSimplifyDivideOut);
        result.separateCoefficients(0);
    } else {
        result.simplify(kSimplifyExpand);
    }
    return result;
}

MExpression randomLinearExpression(const MExpression& variable, int variableValue, int targetValue,
                                   int spread, bool positiveCoefficient)
{
    return linearExpressionCore(variable, variableValue, targetValue, spread, nullptr, nullptr,
                                positiveCoefficient);
}

MExpression randomLinearExpressionFor(const MExpression& variable, MExpression variableValue,
                                      MExpression targetValue, int spread, bool positiveCoefficient)
{
    variableValue.simplify(kSimplifyExpand);
    targetValue.simplify(kSimplifyExpand);
    if (!variableValue.toRationalNumber() || !targetValue.toRationalNumber())
        return MExpression(0);
    MExpression valueNumerator;
    MExpression valueDenominator;
    MExpression targetNumerator;
    MExpression targetDenominator;
    variableValue.splitFraction(valueNumerator, valueDenominator);
    targetValue.splitFraction(targetNumerator, targetDenominator);
    return linearExpressionFractionCore(variable, valueNumerator, valueDenominator, targetNumerator,
                                        targetDenominator, spread, nullptr, nullptr,
                                        positiveCoefficient);
}

bool randomLinearForm(MExpression variable, MExpression variableValue, MExpression targetValue,
                      MExpression* out, int range)
{
    if (!out)
        return false;
    const MExpression* values[] = {&targetValue};
    const int spread = coefficientRange(range, values, 1);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        *out = randomLinearExpressionFor(variable, variableValue, targetValue, spread, true);
        if (involvesVariable(*out, variable))
            return true;
    }
    return false;
}

bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression first,
                       MExpression second, MExpression* firstOut, MExpression* secondOut, int range,
                       MExpression relation, int mode)
{
    if (!firstOut || !secondOut)
        return false;
    const MExpression* values[] = {&first, &second};
    MExpression* forms[] = {firstOut, secondOut};
    const bool kept[] = {mode == 1, mode == 2};
    return makeForms(variable, variableValue, values, forms, kept, 2, range, relation);
}

bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression value1,
                       MExpression value2, MExpression value3, MExpression* form1,
                       MExpression* form2, MExpression* form3, int range, MExpression relation,
                       int keep1, int keep2)
{
    if (!form1 || !form2 || !form3)
        return false;
    const MExpression* values[] = {&value1, &value2, &value3};
    MExpression* forms[] = {form1, form2, form3};
    bool kept[3];
    for (int i = 0; i < 3; ++i)
        kept[i] = keep1 == i + 1 || keep2 == i + 1;
    return makeForms(variable, variableValue, values, forms, kept, 3, range, relation);
}

bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression value1,
                       MExpression value2, MExpression value3, MExpression value4,
                       MExpression* form1, MExpression* form2, MExpression* form3,
                       MExpression* form4, int range, MExpression relation, int keep1, int keep2,
                       int keep3)
{
    if (!form1 || !form2 || !form3 || !form4)
        return false;
    const MExpression* values[] = {&value1, &value2, &value3, &value4};
    MExpression* forms[] = {form1, form2, form3, form4};
    bool kept[4];
    for (int i = 0; i < 4; ++i)
        kept[i] = keep1 == i + 1 || keep2 == i + 1 || keep3 == i + 1;
    return makeForms(variable, variableValue, values, forms, kept, 4, range, relation);
}
