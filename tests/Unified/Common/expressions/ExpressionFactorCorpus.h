// Seeded polynomials and rational expressions for the factoring checks and the factoring
// benchmark: integer coefficients, the letters x and y, total degree at most 4. Each case keeps
// its coefficients, so its value at a point is computed here, without the expression engine.
// Besides random ones, the forms factoring is known to split are built from their factors:
// common factor, difference of squares, perfect square, trinomial, grouping, sum or difference
// of cubes, and products of linear factors found by their rational roots.
#pragma once

#include "RandomNumbers.h"

#include <cmath>
#include <string>
#include <vector>

namespace ExpressionFactorCorpus {

constexpr int kMaxDegree = 4;

// c[i][j] is the coefficient of x^i y^j.
struct Poly
{
    long c[kMaxDegree + 1][kMaxDegree + 1] = {};

    int degree() const
    {
        int d = -1;
        for (int i = 0; i <= kMaxDegree; ++i) {
            for (int j = 0; i + j <= kMaxDegree; ++j) {
                if (c[i][j] != 0 && i + j > d)
                    d = i + j;
            }
        }
        return d;
    }

    int termCount() const
    {
        int n = 0;
        for (int i = 0; i <= kMaxDegree; ++i) {
            for (int j = 0; i + j <= kMaxDegree; ++j)
                n += c[i][j] != 0 ? 1 : 0;
        }
        return n;
    }

    double value(double x, double y) const
    {
        double sum = 0.0;
        for (int i = 0; i <= kMaxDegree; ++i) {
            for (int j = 0; i + j <= kMaxDegree; ++j) {
                if (c[i][j] != 0)
                    sum += double(c[i][j]) * std::pow(x, i) * std::pow(y, j);
            }
        }
        return sum;
    }

    // Typed input, highest x power first: "3*x^2*y - 4*x + 2".
    std::string text() const
    {
        std::string out;
        for (int i = kMaxDegree; i >= 0; --i) {
            for (int j = kMaxDegree - i; j >= 0; --j) {
                const long k = c[i][j];
                if (k == 0)
                    continue;
                if (out.empty())
                    out += k < 0 ? "-" : "";
                else
                    out += k < 0 ? " - " : " + ";
                const long magnitude = k < 0 ? -k : k;
                std::string factors;
                if (i > 0)
                    factors += i == 1 ? "x" : "x^" + std::to_string(i);
                if (j > 0)
                    factors += std::string(factors.empty() ? "" : "*") +
                               (j == 1 ? "y" : "y^" + std::to_string(j));
                if (factors.empty())
                    out += std::to_string(magnitude);
                else if (magnitude == 1)
                    out += factors;
                else
                    out += std::to_string(magnitude) + "*" + factors;
            }
        }
        return out.empty() ? "0" : out;
    }
};

// The product; false when it would pass degree 4.
inline bool multiply(const Poly& a, const Poly& b, Poly& out)
{
    Poly r;
    for (int i = 0; i <= kMaxDegree; ++i) {
        for (int j = 0; i + j <= kMaxDegree; ++j) {
            if (a.c[i][j] == 0)
                continue;
            for (int k = 0; k <= kMaxDegree; ++k) {
                for (int l = 0; k + l <= kMaxDegree; ++l) {
                    if (b.c[k][l] == 0)
                        continue;
                    if (i + k + j + l > kMaxDegree)
                        return false;
                    r.c[i + k][j + l] += a.c[i][j] * b.c[k][l];
                }
            }
        }
    }
    out = r;
    return true;
}

// a x^i y^j + b x^k y^l
inline Poly binomial(long a, int i, int j, long b, int k, int l)
{
    Poly p;
    p.c[i][j] += a;
    p.c[k][l] += b;
    return p;
}

enum Form
{
    RandomPolynomial,
    CommonFactor,
    DifferenceOfSquares,
    PerfectSquare,
    Trinomial,
    Grouping,
    Cubes,
    RationalRoots,
    RationalCancelling,
    RandomRational,
    FormCount
};

inline const char* formName(int form)
{
    static const char* const names[] = {
        "random polynomial", "common factor",  "difference of squares", "perfect square",
        "trinomial",         "grouping",       "cubes",                 "rational roots",
        "cancelling quotient", "random quotient"};
    return form >= 0 && form < FormCount ? names[form] : "?";
}

// Forms that come out of factoring as a product of factors of lower degree.
inline bool isKnownFactorable(int form)
{
    return form >= CommonFactor && form <= RationalRoots;
}

struct Case
{
    int form = RandomPolynomial;
    Poly numerator;
    Poly denominator;
    bool rational = false;

    std::string text() const
    {
        if (!rational)
            return numerator.text();
        return "(" + numerator.text() + ")/(" + denominator.text() + ")";
    }

    // False where the denominator nearly vanishes.
    bool value(double x, double y, double& out) const
    {
        const double top = numerator.value(x, y);
        if (!rational) {
            out = top;
            return true;
        }
        const double bottom = denominator.value(x, y);
        if (std::fabs(bottom) < 1e-3)
            return false;
        out = top / bottom;
        return true;
    }
};

inline Poly randomPolynomial(bool twoLetters, int maxDegree, int maxTerms)
{
    Poly p;
    const int terms = randomInt(2, maxTerms);
    for (int t = 0; t < terms; ++t) {
        const int i = randomInt(0, maxDegree);
        const int j = twoLetters ? randomInt(0, maxDegree - i) : 0;
        p.c[i][j] = randomInt(-9, 9, true);
    }
    return p;
}

// a x + b, or a x + b y with two letters.
inline Poly linear(bool twoLetters, int maxA, int maxB)
{
    const long a = randomInt(1, maxA);
    const long b = randomInt(-maxB, maxB, true);
    return twoLetters ? binomial(a, 1, 0, b, 0, 1) : binomial(a, 1, 0, b, 0, 0);
}

inline Case makeCase(int form)
{
    Case c;
    c.form = form;
    const bool two = percentChance(50);
    Poly p;
    switch (form) {
    case RandomPolynomial:
        c.numerator = randomPolynomial(two, kMaxDegree, 5);
        break;
    case CommonFactor: {
        // k x^i y^j times a sum of two or three terms
        Poly rest;
        do {
            rest = randomPolynomial(two, 2, 3);
        } while (rest.termCount() < 2);
        Poly monomial;
        const int i = randomInt(1, 2);
        monomial.c[i][two && i == 1 ? randomInt(0, 1) : 0] = randomInt(2, 6);
        if (!multiply(monomial, rest, c.numerator))
            c.numerator = rest;
        break;
    }
    case DifferenceOfSquares: {
        const long a = randomInt(1, 5);
        const long b = randomInt(1, 7);
        const Poly sum = two ? binomial(a, 1, 0, b, 0, 1) : binomial(a, 1, 0, b, 0, 0);
        const Poly difference = two ? binomial(a, 1, 0, -b, 0, 1) : binomial(a, 1, 0, -b, 0, 0);
        multiply(sum, difference, c.numerator);
        break;
    }
    case PerfectSquare:
        p = linear(two, 4, 6);
        multiply(p, p, c.numerator);
        break;
    case Trinomial: {
        const Poly f = linear(two, 3, 7);
        const Poly g = linear(two, 3, 7);
        multiply(f, g, c.numerator);
        break;
    }
    case Grouping: {
        // (a x + b)(c y + d): a x y + b c y... four terms in two letters
        const Poly f = binomial(randomInt(1, 3), 1, 0, randomInt(-6, 6, true), 0, 0);
        const Poly g = binomial(randomInt(1, 3), 0, 1, randomInt(-6, 6, true), 0, 0);
        multiply(f, g, c.numerator);
        break;
    }
    case Cubes: {
        const long a = randomInt(1, 3);
        const long b = randomInt(1, 4) * (percentChance(50) ? 1 : -1);
        c.numerator = two ? binomial(a * a * a, 3, 0, b * b * b, 0, 3)
                          : binomial(a * a * a, 3, 0, b * b * b, 0, 0);
        break;
    }
    case RationalRoots: {
        Poly product = linear(false, 2, 5);
        const int count = randomInt(2, 3);
        for (int k = 0; k < count; ++k)
            multiply(product, linear(false, 2, 5), product);
        c.numerator = product;
        break;
    }
    case RationalCancelling: {
        const Poly shared = linear(two, 2, 5);
        multiply(shared, linear(two, 2, 5), c.numerator);
        const Poly other = percentChance(50) ? linear(two, 2, 5) : binomial(randomInt(2, 5), 0, 0, 0, 0, 0);
        multiply(shared, other, c.denominator);
        c.rational = true;
        break;
    }
    case RandomRational:
    default:
        c.numerator = randomPolynomial(two, 3, 4);
        do {
            c.denominator = randomPolynomial(two, 2, 3);
        } while (c.denominator.degree() < 1);
        c.rational = true;
        break;
    }
    return c;
}

// count cases, the forms in turn, drawn from one seed.
inline std::vector<Case> corpus(int count, quint32 seed)
{
    threadSrand(seed);
    std::vector<Case> cases;
    cases.reserve(size_t(count));
    for (int k = 0; k < count; ++k)
        cases.push_back(makeCase(k % FormCount));
    return cases;
}

} // namespace ExpressionFactorCorpus
