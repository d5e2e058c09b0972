#include "IntegerLine.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>

namespace {

// Coefficients stay within 2^60, so that the sum or difference of two of them still fits 64
// bits.
constexpr qint64 kLimit = qint64(1) << 60;
// Degrees 0 .. kMaxDegree are read; the sides of the multi-step equations stay far below.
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

// The node as a polynomial in the letter; false for any node but a sum, product or term leaf of
// the form the header describes.
bool readPolynomial(const MExpression& node, char letter, Polynomial& out)
{
    switch (node.kind) {
    case MExpression::TermLeaf: {
        const MNumber& coefficient = node.term.coefficient();
        if (coefficient.kind() != MNumber::KindInteger || coefficient.isImaginary())
            return false;
        int exponent = 0;
        const MVariableList& factors = node.term.variables();
        for (int i = 0; i < factors.count(); ++i) {
            const MVariable& factor = factors.at(i);
            if (factor.symbol != letter || factor.exponent < 0 ||
                factor.exponent > kMaxDegree - exponent || factor.subscript())
                return false;
            exponent += factor.exponent;
        }
        out = Polynomial();
        out.c[exponent] = coefficient.integer();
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

bool readSide(const MExpression& side, char letter, Polynomial& out)
{
    const bool plainLetter =
        ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) && letter != 'e' &&
        letter != 'i';
    return plainLetter && readPolynomial(side, letter, out);
}

// The value at 1: the sum of the coefficients, each within 2^60 and at most eight of them.
bool valueAtOne(const Polynomial& p, qint64& out)
{
    qint64 total = 0;
    for (int i = 0; i <= p.degree; ++i) {
        if (__builtin_add_overflow(total, p.c[i], &total) || !withinLimit(total))
            return false;
    }
    out = total;
    return true;
}

} // namespace

bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept)
{
    Polynomial l;
    Polynomial r;
    qint64 leftOne = 0;
    qint64 rightOne = 0;
    if (!readSide(left, letter, l) || !readSide(right, letter, r) || !valueAtOne(l, leftOne) ||
        !valueAtOne(r, rightOne))
        return false;
    // Every value is within 2^60, so neither difference overflows.
    intercept = l.c[0] - r.c[0];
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
