/*
 * Reads expression trees as polynomials in one letter and derives the slope and intercept of left
 * - right, or the slope of one side. For integers, integerLineOfDifference needs just the values
 * at 0 and 1, while integerSlopeOfSide builds the coefficients to learn the degree. The templates
 * repeat the coefficient walk in exact ratios or doubles and also accept a quotient by a nonzero
 * number. A node that cannot be read, or arithmetic that leaves its limit, ends the walk with
 * false, and the public functions then leave their outputs unwritten. The exact functions at the
 * end share the same ratio arithmetic.
 */
#include "IntegerLine.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>
#include <cmath>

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

    // Keeps degree at the highest nonzero coefficient, which the linearity tests depend on. Adding
    // x + 1 and -x leaves 0 at degree 1, so the degree drops to 0; if the constant goes too, it
    // ends at -1.
    void trim()
    {
        while (degree >= 0 && c[degree] == 0)
            --degree;
    }
};

bool addTo(Polynomial& total, const Polynomial& part)
{
    // Coefficients above a polynomial's degree are 0, so a part of higher degree than total can be
    // added without preparing total first. A failure leaves total half updated, and the caller
    // drops it.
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
    // A zero polynomial on either side skips the loops and leaves the product zero.
    if (total.degree >= 0 && factor.degree >= 0) {
        // Checked before the loops, because i + j indexes the coefficient array: x^5 times x^3
        // would need a ninth entry and is refused.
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
    // The terms are gathered apart from total, whose coefficients are still being read inside the
    // loops. For (x + 2)(x - 3) the product ends as -6, -1, 1.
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
        // The room left is compared instead of the sum, so a huge exponent cannot overflow it.
        // Repeated factors add up, x times x^2 giving 3, and another letter, a negative exponent
        // or a subscript rejects the leaf.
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
        // A product starts from 1 and a sum from the zero polynomial, so the first child is
        // combined just like the later ones.
        if (!sum) {
            total.c[0] = 1;
            total.degree = 0;
        }
        for (const MExpression* child : node.children) {
            Polynomial part;
            if (!readPolynomial(*child, letter, part))
                return false;
            // An unreadable child rejects the whole node, even in a product where another factor
            // is 0.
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
        // Any power of 1 is 1, so the value at 1 is the coefficient itself; at 0 a leaf with the
        // letter vanishes. -4x^2 gives -4 and 0.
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
            // Both values are carried through the tree side by side: 2(x + 3) gives 2 * 3 = 6 at 0
            // and 2 * 4 = 8 at 1.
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

// Two values settle a line, so the difference of the sides must have degree at most 1 for the
// result to describe it. For 3x + 5 and x + 9 the values are 5, 8 and 9, 10; the intercept is 5 -
// 9 = -4 and the slope (8 - 10) + 4 = 2.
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
    // A readable side of higher degree still returns true, with linear false and slope untouched.
    // A constant side counts as linear and has slope 0, because its unused coefficient is 0.
    linear = p.degree <= 1;
    if (linear)
        slope = p.c[1];
    return true;
}

namespace {

// The limit is tighter than 64 bits so that a part can be negated without overflow and the 128-bit
// cross products have room.
constexpr qint64 kRatioLimit = qint64(1) << 62;

bool ratioPartFits(__int128 value)
{
    return value > -__int128(kRatioLimit) && value < __int128(kRatioLimit);
}

// Euclid's algorithm on magnitudes, so the result is never negative and dividing by it keeps the
// signs of the parts.
__int128 gcd128(__int128 a, __int128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// n/d in lowest terms with d > 0; false when d is 0 or a reduced part leaves the limit.
bool makeRatio(__int128 n, __int128 d, ExactRatio& out)
{
    if (d == 0)
        return false;
    // The sign moves to the numerator, giving equal ratios the same parts: 6/-4 becomes -6/4 and,
    // divided by 2, -3/2.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Zero is divided by its whole denominator and becomes 0/1.
    const __int128 g = n == 0 ? d : gcd128(n, d);
    n /= g;
    d /= g;
    // The limit is tested after reduction, so large intermediate parts are accepted when they
    // cancel.
    if (!ratioPartFits(n) || !ratioPartFits(d))
        return false;
    // out is written last, from finished parts, so it may be one of the operands, as it is in
    // addPolynomials.
    out.numerator = qint64(n);
    out.denominator = qint64(d);
    return true;
}

// Parts within 2^62, so every cross product fits 125 bits and their sum 126.
bool addRatios(const ExactRatio& a, const ExactRatio& b, ExactRatio& sum)
{
    return makeRatio(__int128(a.numerator) * b.denominator + __int128(b.numerator) * a.denominator,
                     __int128(a.denominator) * b.denominator, sum);
}

bool multiplyRatios(const ExactRatio& a, const ExactRatio& b, ExactRatio& product)
{
    return makeRatio(__int128(a.numerator) * b.numerator, __int128(a.denominator) * b.denominator,
                     product);
}

// The coefficient arithmetic of the polynomials below: exact ratios that refuse to leave their
// limit, or doubles that refuse to leave the finite numbers.
bool sumOf(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    return addRatios(a, b, out);
}

bool productOf(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    return multiplyRatios(a, b, out);
}

bool reciprocalOf(const ExactRatio& a, ExactRatio& out)
{
    // Swapping the parts may put a minus sign below the line, which makeRatio moves up; a zero
    // ratio fails there as a zero denominator.
    return makeRatio(a.denominator, a.numerator, out);
}

bool isNothing(const ExactRatio& a)
{
    return a.isZero();
}

bool coefficientOf(const MNumber& number, ExactRatio& out)
{
    if (!number.isValid() || number.isImaginary())
        return false;
    switch (number.kind()) {
    case MNumber::KindInteger:
        return makeRatio(number.integer(), 1, out);
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        return makeRatio(number.numerator(), number.denominator(), out);
    // Other kinds of number are refused here instead of being rounded into a ratio; the double
    // overload makes no test of the kind.
    default:
        return false;
    }
}

bool sumOf(double a, double b, double& out)
{
    out = a + b;
    return std::isfinite(out);
}

bool productOf(double a, double b, double& out)
{
    out = a * b;
    return std::isfinite(out);
}

bool reciprocalOf(double a, double& out)
{
    out = 1 / a;
    // Finiteness is tested as well as zero, since the reciprocal of an extremely small double can
    // overflow to infinity.
    return a != 0 && std::isfinite(out);
}

bool isNothing(double a)
{
    return a == 0;
}

bool coefficientOf(const MNumber& number, double& out)
{
    if (!number.isValid() || number.isImaginary())
        return false;
    out = number.toDouble();
    return std::isfinite(out);
}

// c[0] + c[1] x + ...; degree -1 for the zero polynomial.
template <class Number> struct PolynomialOf
{
    // Untouched entries are added to and read as coefficients, so Number{} has to be a valid zero.
    Number c[kMaxDegree + 1] = {};
    int degree = -1;

    static PolynomialOf constant(const Number& value)
    {
        PolynomialOf p;
        p.c[0] = value;
        p.degree = 0;
        // Trimming gives the constant 0 degree -1, which the zero checks in multiplication and
        // division expect.
        p.trim();
        return p;
    }

    void trim()
    {
        while (degree >= 0 && isNothing(c[degree]))
            --degree;
    }
};

template <class Number>
bool readLeafOf(const MExpression& leaf, char letter, PolynomialOf<Number>& out)
{
    Number coefficient{};
    if (!coefficientOf(leaf.term.coefficient(), coefficient))
        return false;
    int exponent = 0;
    const MVariableList& factors = leaf.term.variables();
    for (int i = 0; i < factors.count(); ++i) {
        const MVariable& factor = factors.at(i);
        if (factor.symbol != letter || factor.exponent < 0 ||
            factor.exponent > kMaxDegree - exponent || factor.subscript())
            return false;
        exponent += factor.exponent;
    }
    out = PolynomialOf<Number>();
    out.c[exponent] = coefficient;
    out.degree = exponent;
    out.trim();
    return true;
}

template <class Number>
bool addPolynomials(PolynomialOf<Number>& total, const PolynomialOf<Number>& part)
{
    for (int i = 0; i <= part.degree; ++i) {
        if (!sumOf(total.c[i], part.c[i], total.c[i]))
            return false;
    }
    total.degree = std::max(total.degree, part.degree);
    total.trim();
    return true;
}

template <class Number>
bool multiplyPolynomials(PolynomialOf<Number>& total, const PolynomialOf<Number>& factor)
{
    PolynomialOf<Number> product;
    if (total.degree >= 0 && factor.degree >= 0) {
        if (total.degree + factor.degree > kMaxDegree)
            return false;
        for (int i = 0; i <= total.degree; ++i) {
            for (int j = 0; j <= factor.degree; ++j) {
                Number term{};
                if (!productOf(total.c[i], factor.c[j], term) ||
                    !sumOf(product.c[i + j], term, product.c[i + j]))
                    return false;
            }
        }
        product.degree = total.degree + factor.degree;
        // With doubles the product of two nonzero leading coefficients can underflow to 0, so the
        // degree may really drop here.
        product.trim();
    }
    total = product;
    return true;
}

// The node as a polynomial in the letter (letter 0: a number); a quotient only by a nonzero
// number.
template <class Number>
bool readPolynomialOf(const MExpression& node, char letter, PolynomialOf<Number>& out)
{
    switch (node.kind) {
    case MExpression::TermLeaf:
        return readLeafOf(node, letter, out);
    case MExpression::Sum:
    case MExpression::Product: {
        if (node.children.isEmpty())
            return false;
        const bool sum = node.kind == MExpression::Sum;
        PolynomialOf<Number> total;
        // Going through coefficientOf yields a 1 in either kind of arithmetic, so the walk needs
        // no separate code for ratios and doubles.
        if (!sum && !coefficientOf(MNumber(1), total.c[0]))
            return false;
        if (!sum)
            total.degree = 0;
        for (const MExpression* child : node.children) {
            PolynomialOf<Number> part;
            if (!readPolynomialOf(*child, letter, part))
                return false;
            if (!(sum ? addPolynomials(total, part) : multiplyPolynomials(total, part)))
                return false;
        }
        out = total;
        return true;
    }
    case MExpression::Quotient: {
        PolynomialOf<Number> top;
        PolynomialOf<Number> bottom;
        // Degree 0 means a nonzero number: a zero divisor has degree -1 and one with the letter at
        // least 1, so even x/x is refused.
        if (node.children.count() != 2 || !readPolynomialOf(*node.children.at(0), letter, top) ||
            !readPolynomialOf(*node.children.at(1), letter, bottom) || bottom.degree != 0)
            return false;
        Number reciprocal{};
        // Division becomes multiplication by the reciprocal, so (x + 3)/2 turns into the
        // coefficients 3/2 and 1/2.
        if (!reciprocalOf(bottom.c[0], reciprocal) ||
            !multiplyPolynomials(top, PolynomialOf<Number>::constant(reciprocal)))
            return false;
        out = top;
        return true;
    }
    default:
        return false;
    }
}

// left - right as slope * letter + intercept in Number arithmetic; minusOne is -1 in it.
template <class Number>
bool lineOfDifference(const MExpression& left, const MExpression& right, char letter,
                      const Number& minusOne, Number& slope, Number& intercept)
{
    PolynomialOf<Number> difference;
    PolynomialOf<Number> negatedRight;
    // The right side is negated and added, and the degree is tested only after that. Thus x^2 + 3x
    // against x^2 + 6 is accepted, because the squares cancel and leave slope 3 and intercept -6.
    if (!isUnknownLetter(letter) || !readPolynomialOf(left, letter, difference) ||
        !readPolynomialOf(right, letter, negatedRight) ||
        !multiplyPolynomials(negatedRight, PolynomialOf<Number>::constant(minusOne)) ||
        !addPolynomials(difference, negatedRight) || difference.degree > 1)
        return false;
    intercept = difference.c[0];
    slope = difference.c[1];
    return true;
}

template <class Number>
bool slopeOfSide(const MExpression& side, char letter, bool& linear, Number& slope)
{
    PolynomialOf<Number> p;
    if (!isUnknownLetter(letter) || !readPolynomialOf(side, letter, p))
        return false;
    linear = p.degree <= 1;
    if (linear)
        slope = p.c[1];
    return true;
}

} // namespace

bool exactLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                           ExactRatio& slope, ExactRatio& intercept)
{
    return lineOfDifference(left, right, letter, ExactRatio{-1, 1}, slope, intercept);
}

bool numericLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             double& slope, double& intercept)
{
    return lineOfDifference(left, right, letter, -1.0, slope, intercept);
}

bool exactValueOf(const MExpression& number, ExactRatio& value)
{
    PolynomialOf<ExactRatio> p;
    // With letter 0 no real letter matches, so a leaf with a variable is refused. The zero
    // polynomial, degree -1, passes and yields its zero constant.
    if (!readPolynomialOf(number, 0, p) || p.degree > 0)
        return false;
    value = p.c[0];
    return true;
}

bool exactSlopeOfSide(const MExpression& side, char letter, bool& linear, ExactRatio& slope)
{
    return slopeOfSide(side, letter, linear, slope);
}

bool numericSlopeOfSide(const MExpression& side, char letter, bool& linear, double& slope)
{
    return slopeOfSide(side, letter, linear, slope);
}

// Solves slope * x + intercept = 0 as -intercept / slope in one fraction. Slope 2 and intercept -3
// give 3/2; a zero slope returns false whether no x or every x would satisfy the equation.
bool exactRootOfLine(const ExactRatio& slope, const ExactRatio& intercept, ExactRatio& root)
{
    if (slope.isZero())
        return false;
    return makeRatio(-__int128(intercept.numerator) * slope.denominator,
                     __int128(intercept.denominator) * slope.numerator, root);
}

bool exactSum(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    return addRatios(a, b, out);
}

bool exactDifference(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    // Adding the negated ratio reuses the common denominator step: 1/2 - 1/3 becomes (3 - 2)/6 =
    // 1/6.
    return addRatios(a, ExactRatio{-b.numerator, b.denominator}, out);
}

bool exactProduct(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    return multiplyRatios(a, b, out);
}

bool exactQuotient(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    ExactRatio reciprocal;
    // A zero b fails in the first call, so the multiplication is not reached and out keeps its
    // value.
    return makeRatio(b.denominator, b.numerator, reciprocal) && multiplyRatios(a, reciprocal, out);
}
