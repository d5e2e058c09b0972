#include "IntegerLine.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>

namespace {

// Coefficients and values stay within 2^60, so that the sum or difference of two of them still
// fits 64 bits.
constexpr qint64 kLimit = qint64(1) << 60;
// Degrees 0 .. kMaxDegree are read; the sides of the multi-step equations stay below 3.
constexpr int kMaxDegree = 7;

bool withinLimit(qint64 value)
{
    return value > -kLimit && value < kLimit;
}

// c[0] + c[1] x + ... + c[degree] x^degree; degree -1 for the zero polynomial.
struct Polynomial
{
    qint64 c[kMaxDegree + 1] = {};
    int degree = -1;

    void trim()
    {
        while (degree >= 0 && c[degree] == 0)
            --degree;
    }
};

bool addTo(Polynomial& total, const Polynomial& part)
{
    for (int i = 0; i <= part.degree; ++i) {
        if (__builtin_add_overflow(total.c[i], part.c[i], &total.c[i]) || !withinLimit(total.c[i]))
            return false;
    }
    total.degree = std::max(total.degree, part.degree);
    total.trim();
    return true;
}

bool multiplyInto(Polynomial& total, const Polynomial& factor)
{
    Polynomial product;
    if (total.degree >= 0 && factor.degree >= 0) {
        if (total.degree + factor.degree > kMaxDegree)
            return false;
        for (int i = 0; i <= total.degree; ++i) {
            for (int j = 0; j <= factor.degree; ++j) {
                qint64 term = 0;
                qint64& into = product.c[i + j];
                if (__builtin_mul_overflow(total.c[i], factor.c[j], &term) || !withinLimit(term) ||
                    __builtin_add_overflow(into, term, &into) || !withinLimit(into))
                    return false;
            }
        }
        product.degree = total.degree + factor.degree;
        product.trim();
    }
    total = product;
    return true;
}

// A term leaf c x^k of the form the header describes, k the total exponent of the letter.
bool readLeaf(const MExpression& leaf, char letter, qint64& coefficient, int& exponent)
{
    const MNumber& number = leaf.term.coefficient();
    if (number.kind() != MNumber::KindInteger || number.isImaginary())
        return false;
    exponent = 0;
    const MVariableList& factors = leaf.term.variables();
    for (int i = 0; i < factors.count(); ++i) {
        const MVariable& factor = factors.at(i);
        if (factor.symbol != letter || factor.exponent < 0 ||
            factor.exponent > kMaxDegree - exponent || factor.subscript())
            return false;
        exponent += factor.exponent;
    }
    coefficient = number.integer();
    return true;
}

// The node as a polynomial in the letter; false for any node but a sum, product or term leaf of
// the form the header describes.
bool readPolynomial(const MExpression& node, char letter, Polynomial& out)
{
    switch (node.kind) {
    case MExpression::TermLeaf: {
        qint64 coefficient = 0;
        int exponent = 0;
        if (!readLeaf(node, letter, coefficient, exponent))
            return false;
        out = Polynomial();
        out.c[exponent] = coefficient;
        out.degree = exponent;
        out.trim();
        return true;
    }
    case MExpression::Sum:
    case MExpression::Product: {
        if (node.children.isEmpty())
            return false;
        const bool sum = node.kind == MExpression::Sum;
        Polynomial total;
        if (!sum) {
            total.c[0] = 1;
            total.degree = 0;
        }
        for (const MExpression* child : node.children) {
            Polynomial part;
            if (!readPolynomial(*child, letter, part))
                return false;
            if (!(sum ? addTo(total, part) : multiplyInto(total, part)))
                return false;
        }
        out = total;
        return true;
    }
    default:
        return false;
    }
}

bool add(qint64& total, qint64 value)
{
    return !__builtin_add_overflow(total, value, &total) && withinLimit(total);
}

bool multiply(qint64& total, qint64 value)
{
    return !__builtin_mul_overflow(total, value, &total) && withinLimit(total);
}

// The node's values with the letter set to 0 and to 1, read as readPolynomial reads the node
// but without its coefficients: the line needs no more, and it is asked of every draw.
bool valuesAtZeroAndOne(const MExpression& node, char letter, qint64& atZero, qint64& atOne)
{
    switch (node.kind) {
    case MExpression::TermLeaf: {
        qint64 coefficient = 0;
        int exponent = 0;
        if (!readLeaf(node, letter, coefficient, exponent))
            return false;
        atOne = coefficient;
        atZero = exponent > 0 ? 0 : coefficient;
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

bool readSide(const MExpression& side, char letter, Polynomial& out)
{
    return isUnknownLetter(letter) && readPolynomial(side, letter, out);
}

} // namespace

bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept)
{
    qint64 leftZero = 0;
    qint64 leftOne = 0;
    qint64 rightZero = 0;
    qint64 rightOne = 0;
    if (!isUnknownLetter(letter) || !valuesAtZeroAndOne(left, letter, leftZero, leftOne) ||
        !valuesAtZeroAndOne(right, letter, rightZero, rightOne))
        return false;
    // Each value is within 2^60, so neither difference overflows.
    intercept = leftZero - rightZero;
    slope = (leftOne - rightOne) - intercept;
    return true;
}

bool integerSlopeOfSide(const MExpression& side, char letter, bool& linear, qint64& slope)
{
    Polynomial p;
    if (!readSide(side, letter, p))
        return false;
    linear = p.degree <= 1;
    if (linear)
        slope = p.c[1];
    return true;
}
