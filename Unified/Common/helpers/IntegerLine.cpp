#include "IntegerLine.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

namespace {

// Values stay within 2^60, so that the differences of two of them still fit 64 bits.
constexpr qint64 kLimit = qint64(1) << 60;

bool withinLimit(qint64 value)
{
    return value > -kLimit && value < kLimit;
}

bool add(qint64& total, qint64 value)
{
    return !__builtin_add_overflow(total, value, &total) && withinLimit(total);
}

bool multiply(qint64& total, qint64 value)
{
    return !__builtin_mul_overflow(total, value, &total) && withinLimit(total);
}

// The node's values with the letter set to 0 and to 1; false for any node but a sum, product or
// term leaf of the form integerLineOfDifference reads.
bool valuesAtZeroAndOne(const MExpression& node, char letter, qint64& atZero, qint64& atOne)
{
    switch (node.kind) {
    case MExpression::TermLeaf: {
        const MNumber& coefficient = node.term.coefficient();
        if (coefficient.kind() != MNumber::KindInteger || coefficient.isImaginary())
            return false;
        // c x^k is c at 1, and at 0 as well for k = 0 only.
        bool vanishesAtZero = false;
        const MVariableList& factors = node.term.variables();
        for (int i = 0; i < factors.count(); ++i) {
            const MVariable& factor = factors.at(i);
            if (factor.symbol != letter || factor.exponent < 0 || factor.subscript())
                return false;
            vanishesAtZero = vanishesAtZero || factor.exponent > 0;
        }
        atOne = coefficient.integer();
        atZero = vanishesAtZero ? 0 : atOne;
        return true;
    }
    case MExpression::Sum:
    case MExpression::Product: {
        if (node.children.isEmpty())
            return false;
        const bool sum = node.kind == MExpression::Sum;
        qint64 zero = sum ? 0 : 1;
        qint64 one = zero;
        for (const MExpression* child : node.children) {
            qint64 childZero = 0;
            qint64 childOne = 0;
            if (!valuesAtZeroAndOne(*child, letter, childZero, childOne))
                return false;
            const bool fits = sum ? add(zero, childZero) && add(one, childOne)
                                  : multiply(zero, childZero) && multiply(one, childOne);
            if (!fits)
                return false;
        }
        atZero = zero;
        atOne = one;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept)
{
    if (letter == 'e' || letter == 'i' ||
        !((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')))
        return false;
    qint64 leftZero = 0;
    qint64 leftOne = 0;
    qint64 rightZero = 0;
    qint64 rightOne = 0;
    if (!valuesAtZeroAndOne(left, letter, leftZero, leftOne) ||
        !valuesAtZeroAndOne(right, letter, rightZero, rightOne))
        return false;
    // Each value is below 2^60, so neither difference overflows.
    intercept = leftZero - rightZero;
    slope = (leftOne - rightOne) - intercept;
    return true;
}
