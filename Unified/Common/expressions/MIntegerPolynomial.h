// A one-variable polynomial with whole coefficients, for factoring sums over the integers. Never
// saved, never shown. Values are 64-bit, but every intermediate is held to the guarded range
// |v| <= 2^31 - 3 (so a coefficient always fits a term's 32-bit coefficient); a step that would
// leave it gives up instead of wrapping.
#pragma once

#include <QtGlobal>

class CPtrList;
class MExpression;

class MIntegerPolynomial
{
public:
    static const qint64 GuardLimit = 2147483645;
    // Degrees above this are not read from expressions (keeps the array small).
    static const int MaxDegree = 4096;

    // n zero coefficients, degree n - 1; n <= 0 (or above MaxDegree + 1) gives an invalid one.
    explicit MIntegerPolynomial(int count);
    MIntegerPolynomial(qint64 a, qint64 b);
    MIntegerPolynomial(qint64 a, qint64 b, qint64 c);
    MIntegerPolynomial(qint64 a, qint64 b, qint64 c, qint64 d);
    // A term leaf (only when minTerms <= 1) or a sum of at least minTerms term leaves with
    // integer coefficients and at most one variable in the tree; anything else is invalid.
    MIntegerPolynomial(const MExpression& e, int minTerms);
    // The same for an e that passed hasIntegerPolynomialShape, with its plainTerms answer.
    struct ShapeChecked
    {
        bool plainTerms;
    };
    MIntegerPolynomial(const MExpression& e, ShapeChecked shape);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial& other);
    ~MIntegerPolynomial();

    bool isValid() const { return count != 0 && degree != -1; }
    qint64 coefficient(int i) const;
    void setCoefficient(int i, qint64 value);
    int nonZeroCount() const;
    bool isLeadingNegative() const;
    bool isConstantNegative() const;
    void negate();
    // Every coefficient strictly within +-bound.
    bool coefficientsBelow(qint64 bound) const;
    // Horner's rule; false when an intermediate leaves the guarded range.
    bool evaluate(qint64 x, qint64& out) const;

    // Divisions in place; each returns the divisor as a new polynomial, or null (and nothing
    // changed) when it does not divide exactly within the guarded range.
    MIntegerPolynomial* divideByRoot(qint64 r);
    bool dividesByLinear(qint64 a, qint64 b) const;
    MIntegerPolynomial* divideByLinear(qint64 a, qint64 b);
    bool dividesByQuadratic(qint64 a, qint64 b, qint64 c) const;
    MIntegerPolynomial* divideByQuadratic(qint64 a, qint64 b, qint64 c);

    // Factor searches: found factors (new polynomials, owned by the caller) are appended to the
    // list and this polynomial keeps what is left.
    bool extractContent(CPtrList& factors);
    bool findLinearFactors(CPtrList& factors);
    bool findQuadraticFactors(CPtrList& factors, int allowMiddleTerm);
    bool splitBiquadratic(CPtrList& factors, qint64 bound, int allowMiddleTerm);
    bool factor(CPtrList& factors, qint64 bound, int allowMiddleTerm);

    qint64* coefficients = nullptr;
    int count = 0;
    int degree = -1;

private:
    // Most polynomials read from sums are of low degree: their coefficients live in the object.
    static const int InlineCount = 8;

    void read(const MExpression& e, bool plainTerms);
    void allocate(int n);
    // Gives the coefficient storage back and leaves the polynomial invalid.
    void release();
    void setDegreeFromCoefficients();
    void shrinkTo(int newDegree);

    qint64 inlineCoefficients[InlineCount];
};

// The tests of the reading constructor that change nothing: a term leaf when minTerms <= 1, or a
// sum of at least minTerms term leaves; every coefficient a real integer; no two letters among the
// terms whose factors are combined and plain. plainTerms, when given, tells whether every term
// with a non-zero coefficient was such a term (then the terms hold at most one letter).
bool hasIntegerPolynomialShape(const MExpression& e, int minTerms, bool* plainTerms = nullptr);

// An upper bound for the number of positive divisors of any number up to |n|; sizes divisor
// arrays.
int maxDivisorCount(qint64 n);

// Deletes every polynomial of the list and empties it.
void freePolynomials(CPtrList& list);

// poly = (linear[1] x + linear[0]) * rest with whole numbers, the polynomial's whole-number
// content folded into the linear factor: true with poly become rest when there is exactly one
// linear factor, rest has the given degree, the content has no power of x and the linear
// factor's coefficients stay within the guard. False otherwise, poly then in no particular state.
bool splitOffLinearFactor(MIntegerPolynomial& poly, int restDegree, qint64 linear[2]);

// The polynomials with a negative leading coefficient (with byConstant, a negative constant)
// are all negated when there is an even number of them, so the product of the list keeps its
// sign; constants are left as they are (MExpressionQueries.cpp).
void normaliseFactorSigns(CPtrList& factors, int byConstant);
