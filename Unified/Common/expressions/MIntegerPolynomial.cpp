// Exact integer polynomials and the factor searches over their divisors.
#include "MIntegerPolynomial.h"

#include "CPtrList.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Cubics with coefficients below this have no factor of degree 2 that the linear search misses.
constexpr qint64 kExactCubicBound = 10000;

bool guarded(qint64 v)
{
    return v >= -MIntegerPolynomial::GuardLimit && v <= MIntegerPolynomial::GuardLimit;
}

// r = a * b + c, false when a step leaves the guarded range.
bool guardedMulAdd(qint64 a, qint64 b, qint64 c, qint64& r)
{
    qint64 product;
    if (__builtin_mul_overflow(a, b, &product) || !guarded(product))
        return false;
    r = product + c;
    return guarded(r);
}

// Some combined factor of the term has a negative power. A combined list is read in place;
// another is combined first, as factorArray does.
bool hasNegativePower(const MTerm& t)
{
    const MVariableList& factors = t.variables();
    if (factors.isCombined()) {
        for (int i = 0; i < factors.count(); ++i) {
            if (factors.factorAt(i).exponent < 0)
                return true;
        }
        return false;
    }
    int factorCount = 0;
    MVariable* combined = t.factorArray(factorCount, 1);
    bool negativePower = false;
    for (int i = 0; i < factorCount; ++i)
        negativePower = negativePower || combined[i].exponent < 0;
    delete[] combined;
    return negativePower;
}

qint64 absolute(qint64 v)
{
    return v < 0 ? -v : v;
}

// Positive divisors of |n| ascending: 1, the proper ones, then |n| unless it is 1 (so 0 gives
// 1 and 0). Pairs up to the square root instead of trying every value up to |n| / 2.
std::vector<qint64> divisorList(qint64 n)
{
    const qint64 m = absolute(n);
    std::vector<qint64> low, high;
    low.reserve(static_cast<size_t>(maxDivisorCount(m)));
    low.push_back(1);
    for (qint64 d = 2; d * d <= m; ++d) {
        if (m % d == 0) {
            low.push_back(d);
            if (d != m / d)
                high.push_back(m / d);
        }
    }
    for (auto it = high.rbegin(); it != high.rend(); ++it)
        low.push_back(*it);
    if (m != 1)
        low.push_back(m);
    return low;
}

// The polynomial with y = x^step: coefficient i moves to i * step.
MIntegerPolynomial* spread(const MIntegerPolynomial& p, int step)
{
    auto* out = new MIntegerPolynomial(p.degree * step + 1);
    for (int i = 0; i <= p.degree; ++i)
        out->setCoefficient(i * step, p.coefficient(i));
    return out;
}

} // namespace

// ---- Construction ----

void MIntegerPolynomial::allocate(int n)
{
    count = n;
    if (n <= InlineCount) {
        coefficients = inlineCoefficients;
        std::fill(coefficients, coefficients + n, qint64(0));
    } else {
        coefficients = static_cast<qint64*>(std::calloc(static_cast<size_t>(n), sizeof(qint64)));
    }
    degree = n - 1;
}

void MIntegerPolynomial::release()
{
    if (coefficients != inlineCoefficients)
        std::free(coefficients);
    coefficients = nullptr;
    count = 0;
    degree = -1;
}

MIntegerPolynomial::MIntegerPolynomial(int n)
{
    if (n > 0 && n <= MaxDegree + 1)
        allocate(n);
}

MIntegerPolynomial::MIntegerPolynomial(qint64 a, qint64 b)
{
    allocate(2);
    coefficients[1] = a;
    coefficients[0] = b;
    setDegreeFromCoefficients();
}

MIntegerPolynomial::MIntegerPolynomial(qint64 a, qint64 b, qint64 c)
{
    allocate(3);
    coefficients[2] = a;
    coefficients[1] = b;
    coefficients[0] = c;
    setDegreeFromCoefficients();
}

MIntegerPolynomial::MIntegerPolynomial(qint64 a, qint64 b, qint64 c, qint64 d)
{
    allocate(4);
    coefficients[3] = a;
    coefficients[2] = b;
    coefficients[1] = c;
    coefficients[0] = d;
    setDegreeFromCoefficients();
}

bool hasIntegerPolynomialShape(const MExpression& e, int minTerms, bool* plainTerms)
{
    int termCount = 0;
    if (e.kind == MExpression::TermLeaf) {
        if (minTerms > 1)
            return false;
        termCount = 1;
    } else if (e.kind == MExpression::Sum) {
        if (e.children.count() < minTerms)
            return false;
        for (const MExpression* child : e.children) {
            if (child->kind != MExpression::TermLeaf)
                return false;
        }
        termCount = e.children.count();
    } else {
        return false;
    }
    const auto termAt = [&e](int i) -> const MTerm& {
        return e.kind == MExpression::TermLeaf ? e.term : e.children.at(i)->term;
    };
    // Coefficients first: they are read off directly, the letters need a walk.
    for (int k = 0; k < termCount; ++k) {
        const MNumber& c = termAt(k).coefficient();
        if (c.kind() != MNumber::KindInteger || c.isImaginary())
            return false;
    }
    // Two letters seen in the terms settle it without the walk that counts them (which skips a
    // zero term and counts the combined factors). When every non-zero term is plain and shows at
    // most the one letter, that walk would find at most one variable too.
    char letter = 0;
    bool plain = true;
    for (int k = 0; k < termCount; ++k) {
        const MTerm& t = termAt(k);
        if (t.coefficient().isZero())
            continue;
        const MVariableList& factors = t.variables();
        if (!factors.isCombined() || factors.hasSubscripts()) {
            plain = false;
            break;
        }
        for (int i = 0; i < factors.count(); ++i) {
            const MVariable f = factors.factorAt(i);
            if (f.exponent == 0) {
                plain = false;
            } else if (letter == 0) {
                letter = f.symbol;
            } else if (f.symbol != letter && plain) {
                return false;
            }
        }
    }
    if (plainTerms)
        *plainTerms = plain;
    return true;
}

MIntegerPolynomial::MIntegerPolynomial(const MExpression& e, int minTerms)
{
    bool plain = false;
    if (hasIntegerPolynomialShape(e, minTerms, &plain))
        read(e, plain);
}

MIntegerPolynomial::MIntegerPolynomial(const MExpression& e, ShapeChecked shape)
{
    read(e, shape.plainTerms);
}

void MIntegerPolynomial::read(const MExpression& e, bool plainTerms)
{
    if (!plainTerms && e.countVariables(0, 0) > 1)
        return;
    // The terms are read in place: the leaf itself or the sum's children.
    const int termCount = e.kind == MExpression::TermLeaf ? 1 : e.children.count();
    const auto termAt = [&e](int i) -> const MTerm& {
        return e.kind == MExpression::TermLeaf ? e.term : e.children.at(i)->term;
    };
    int highest = 0;
    for (int k = 0; k < termCount; ++k) {
        const MTerm& t = termAt(k);
        const int d = t.degree(0);
        if (d < 0 || d > MaxDegree)
            return;
        if (hasNegativePower(t))
            return;
        highest = std::max(highest, d);
    }
    allocate(highest + 1);
    for (int k = 0; k < termCount; ++k) {
        const MTerm& t = termAt(k);
        const int d = t.degree(0);
        const qint64 sum = coefficients[d] + t.coefficient().integer();
        if (!guarded(sum)) {
            release();
            return;
        }
        coefficients[d] = sum;
    }
    setDegreeFromCoefficients();
}

MIntegerPolynomial::MIntegerPolynomial(const MIntegerPolynomial& other)
{
    *this = other;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(const MIntegerPolynomial& other)
{
    if (this == &other)
        return *this;
    release();
    if (other.count > 0) {
        allocate(other.count);
        std::memcpy(coefficients, other.coefficients, sizeof(qint64) * static_cast<size_t>(count));
        degree = other.degree;
    }
    return *this;
}

MIntegerPolynomial::~MIntegerPolynomial()
{
    release();
}

void MIntegerPolynomial::setDegreeFromCoefficients()
{
    degree = 0;
    for (int i = count - 1; i > 0; --i) {
        if (coefficients[i] != 0) {
            degree = i;
            break;
        }
    }
}

void MIntegerPolynomial::shrinkTo(int newDegree)
{
    for (int i = newDegree + 1; i < count; ++i)
        coefficients[i] = 0;
    degree = newDegree;
}

// ---- Queries ----

qint64 MIntegerPolynomial::coefficient(int i) const
{
    if (i < 0 || i > degree || i >= count)
        return 0;
    return coefficients[i];
}

void MIntegerPolynomial::setCoefficient(int i, qint64 value)
{
    if (i < 0 || i >= count)
        return;
    coefficients[i] = value;
    setDegreeFromCoefficients();
}

int MIntegerPolynomial::nonZeroCount() const
{
    int n = 0;
    for (int i = 0; i <= degree && i < count; ++i)
        n += coefficients[i] != 0;
    return n;
}

bool MIntegerPolynomial::isLeadingNegative() const
{
    return isValid() && coefficients[degree] < 0;
}

bool MIntegerPolynomial::isConstantNegative() const
{
    return isValid() && coefficients[0] < 0;
}

void MIntegerPolynomial::negate()
{
    for (int i = 0; i < count; ++i)
        coefficients[i] = -coefficients[i];
}

bool MIntegerPolynomial::coefficientsBelow(qint64 bound) const
{
    for (int i = 0; i <= degree && i < count; ++i) {
        if (coefficients[i] <= -bound || coefficients[i] >= bound)
            return false;
    }
    return true;
}

bool MIntegerPolynomial::evaluate(qint64 x, qint64& out) const
{
    if (!isValid())
        return false;
    qint64 v = coefficients[degree];
    for (int i = degree - 1; i >= 0; --i) {
        if (!guardedMulAdd(v, x, coefficients[i], v))
            return false;
    }
    out = v;
    return true;
}

// ---- Divisions ----

// x - r: synthetic division from the top, b(i-1) = r b(i) + c(i); the values are exactly
// Horner's, which evaluate has already checked.
MIntegerPolynomial* MIntegerPolynomial::divideByRoot(qint64 r)
{
    qint64 value;
    if (!isValid() || degree == 0 || !evaluate(r, value) || value != 0)
        return nullptr;
    qint64 carry = coefficients[degree];
    for (int i = degree - 1; i >= 0; --i) {
        const qint64 next = r * carry + coefficients[i];
        coefficients[i] = carry;
        carry = next;
    }
    shrinkTo(degree - 1);
    return new MIntegerPolynomial(1, -r);
}

// P = (a x - b) Q: q(d-1) = c(d) / a, q(i-1) = (c(i) + b q(i)) / a, and c(0) + b q(0) = 0.
bool MIntegerPolynomial::dividesByLinear(qint64 a, qint64 b) const
{
    if (!isValid() || a == 0 || degree == 0 || !guarded(a) || !guarded(b))
        return false;
    if (a == 1) {
        qint64 value;
        return evaluate(b, value) && value == 0;
    }
    if (coefficients[degree] % a != 0)
        return false;
    qint64 q = coefficients[degree] / a;
    for (int i = degree - 1; i >= 0; --i) {
        qint64 v;
        if (!guardedMulAdd(b, q, coefficients[i], v) || v % a != 0)
            return false;
        q = v / a;
    }
    return q == 0;
}

MIntegerPolynomial* MIntegerPolynomial::divideByLinear(qint64 a, qint64 b)
{
    if (a == 1)
        return divideByRoot(b);
    if (!dividesByLinear(a, b))
        return nullptr;
    qint64 q = coefficients[degree] / a;
    for (int i = degree - 1; i >= 0; --i) {
        const qint64 next = (b * q + coefficients[i]) / a;
        coefficients[i] = q;
        q = next;
    }
    shrinkTo(degree - 1);
    return new MIntegerPolynomial(a, -b);
}

namespace {

// Long division by a x^2 + b x + c into quotient; false unless exact and guarded throughout.
bool quadraticQuotient(const MIntegerPolynomial& p, qint64 a, qint64 b, qint64 c,
                       std::vector<qint64>& quotient)
{
    std::vector<qint64> rest(p.coefficients, p.coefficients + p.degree + 1);
    quotient.assign(static_cast<size_t>(p.degree - 1), 0);
    for (int k = p.degree; k >= 2; --k) {
        if (rest[k] % a != 0)
            return false;
        const qint64 q = rest[k] / a;
        qint64 r1, r0;
        if (!guarded(q) || !guardedMulAdd(-q, b, rest[k - 1], r1) ||
            !guardedMulAdd(-q, c, rest[k - 2], r0))
            return false;
        rest[k - 1] = r1;
        rest[k - 2] = r0;
        quotient[k - 2] = q;
    }
    return rest[1] == 0 && rest[0] == 0;
}

} // namespace

bool MIntegerPolynomial::dividesByQuadratic(qint64 a, qint64 b, qint64 c) const
{
    if (a == 0)
        return dividesByLinear(b, -c);
    if (!isValid() || degree < 2 || !guarded(a) || !guarded(b) || !guarded(c))
        return false;
    std::vector<qint64> quotient;
    return quadraticQuotient(*this, a, b, c, quotient);
}

MIntegerPolynomial* MIntegerPolynomial::divideByQuadratic(qint64 a, qint64 b, qint64 c)
{
    if (a == 0)
        return divideByLinear(b, -c);
    if (!dividesByQuadratic(a, b, c))
        return nullptr;
    std::vector<qint64> quotient;
    quadraticQuotient(*this, a, b, c, quotient);
    const int newDegree = degree - 2;
    for (int i = 0; i <= newDegree; ++i)
        coefficients[i] = quotient[static_cast<size_t>(i)];
    shrinkTo(newDegree);
    return new MIntegerPolynomial(a, b, c);
}

// ---- Factor searches ----

// c x^j with c the gcd of the coefficients (sign of none) and x^j the lowest power present.
bool MIntegerPolynomial::extractContent(CPtrList& factors)
{
    if (!isValid() || degree == 0 || coefficients[0] == 1 || coefficients[0] == -1)
        return false;
    qint64 c = absolute(coefficients[degree]);
    for (int i = degree - 1; i >= 0 && c > 1; --i) {
        if (coefficients[i] != 0)
            c = greatestCommonDivisor(static_cast<int>(c), static_cast<int>(coefficients[i]));
    }
    if (c <= 0 || nonZeroCount() <= 1)
        return false;
    int j = 0;
    while (j < degree && coefficients[j] == 0)
        ++j;
    if (c == 1 && j == 0)
        return false;
    auto* content = new MIntegerPolynomial(j + 1);
    content->setCoefficient(j, c);
    factors.append(content);
    for (int i = 0; i + j <= degree; ++i)
        coefficients[i] = coefficients[i + j] / c;
    shrinkTo(degree - j);
    return true;
}

// Rational roots q/p and -q/p with p | leading and q | constant: first p x - q, then p x + q.
bool MIntegerPolynomial::findLinearFactors(CPtrList& factors)
{
    if (!isValid())
        return false;
    if (degree <= 1)
        return true;
    const qint64 a = coefficients[degree];
    const qint64 c = coefficients[0];
    if (degree == 2) {
        const qint64 b = coefficients[1];
        const __int128 disc = static_cast<__int128>(b) * b - static_cast<__int128>(4) * a * c;
        if (disc < 0)
            return false;
    }
    const std::vector<qint64> ps = divisorList(a);
    const std::vector<qint64> qs = divisorList(c);
    const bool allPositive = degree == 2 && a > 0 && coefficients[1] > 0 && c > 0;
    for (int pass = allPositive ? 1 : 0; pass < 2; ++pass) {
        for (qint64 p : ps) {
            for (auto it = qs.rbegin(); it != qs.rend(); ++it) {
                const qint64 q = pass == 0 ? *it : -*it;
                // Each division drops the degree, so this runs at most degree times.
                while (degree >= 2 && dividesByLinear(p, q))
                    factors.append(divideByLinear(p, q));
                if (degree < 2)
                    return true;
            }
        }
    }
    return true;
}

// A factor Q = a x^2 + b x + C has Q(0) | P(0), Q(1) | P(1), Q(-1) | P(-1); Q(-1) > 0 fixes the
// sign. From Q(0) = C, Q(1) = v, Q(-1) = w: a = (v + w - 2C) / 2, b = (v - w) / 2.
bool MIntegerPolynomial::findQuadraticFactors(CPtrList& factors, int allowMiddleTerm)
{
    if (!isValid())
        return false;
    if (degree < 3)
        return true;
    qint64 vMinus, vPlus, c0;
    if (!evaluate(-1, vMinus) || !evaluate(1, vPlus) || !evaluate(0, c0))
        return false;
    const std::vector<qint64> ws = divisorList(vMinus);
    std::vector<qint64> cs = divisorList(c0);
    std::vector<qint64> vs = divisorList(vPlus);
    for (std::vector<qint64>* list : {&cs, &vs}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i)
            list->push_back(-(*list)[i]);
    }
    for (qint64 w : ws) {
        for (qint64 c : cs) {
            for (qint64 v : vs) {
                if ((v + w) % 2 != 0)
                    continue;
                const qint64 a = (v + w - 2 * c) / 2;
                const qint64 b = (v - w) / 2;
                if (a == 0 || coefficients[degree] % a != 0 || (!allowMiddleTerm && b != 0))
                    continue;
                while (degree >= 3 && dividesByQuadratic(a, b, c))
                    factors.append(divideByQuadratic(a, b, c));
                if (degree < 3)
                    return true;
            }
        }
    }
    return true;
}

// c0 + cm x^m + cn x^(2m) as a quadratic in y = x^m. Every factor found for it (and what is left
// of it) is turned back into x and searched again; constants left over are kept as this
// polynomial's value, so a sign is never lost.
bool MIntegerPolynomial::splitBiquadratic(CPtrList& factors, qint64 bound, int allowMiddleTerm)
{
    if (!isValid() || degree < 4 || degree % 2 != 0)
        return false;
    const int m = degree / 2;
    for (int i = 1; i < degree; ++i) {
        if (i != m && coefficients[i] != 0)
            return false;
    }
    MIntegerPolynomial q(coefficients[degree], coefficients[m], coefficients[0]);
    CPtrList working;
    q.extractContent(working);
    if (q.degree == 2 && (bound <= 0 || q.coefficientsBelow(bound))) {
        q.findLinearFactors(working);
        q.findQuadraticFactors(working, allowMiddleTerm);
    }
    if (working.isEmpty())
        return false;
    working.append(new MIntegerPolynomial(q));
    qint64 leftOver = 1;
    bool leftOverGuarded = true;
    for (CPtrList::Position pos = working.headPosition(); pos;) {
        auto* part = static_cast<MIntegerPolynomial*>(working.next(pos));
        MIntegerPolynomial* inX = spread(*part, m);
        delete part;
        if (inX->degree > 0)
            inX->factor(factors, bound, allowMiddleTerm);
        if (inX->degree > 0) {
            factors.append(inX);
        } else {
            if (!guardedMulAdd(leftOver, inX->coefficient(0), 0, leftOver))
                leftOverGuarded = false;
            delete inX;
        }
    }
    shrinkTo(0);
    coefficients[0] = leftOverGuarded ? leftOver : 1;
    return true;
}

bool MIntegerPolynomial::factor(CPtrList& factors, qint64 bound, int allowMiddleTerm)
{
    if (!isValid())
        return true;
    extractContent(factors);
    if (degree > 1 && (bound <= 0 || coefficientsBelow(bound)) &&
        !splitBiquadratic(factors, bound, allowMiddleTerm)) {
        // A cubic's factor of degree 2 leaves a linear one, whose rational root the linear
        // search tries; when that search finds none, the cubic has no such factor either. With
        // coefficients below the bound, dividing by a true root keeps every step far inside the
        // guarded range (its quotient's coefficients are at most 4 * 10^4), so no root is
        // passed over.
        const bool smallCubic = degree == 3 && coefficientsBelow(kExactCubicBound);
        findLinearFactors(factors);
        if (!smallCubic || degree != 3)
            findQuadraticFactors(factors, allowMiddleTerm);
    }
    return true;
}

// ---- Divisor-count bound ----

int maxDivisorCount(qint64 n)
{
    // Highly composite numbers and their divisor counts: the record for every number up to n.
    static const qint64 records[][2] = {
        {1, 1}, {2, 2}, {4, 3}, {6, 4}, {12, 6}, {24, 8}, {36, 9}, {48, 10}, {60, 12},
        {120, 16}, {180, 18}, {240, 20}, {360, 24}, {720, 30}, {840, 32}, {1260, 36},
        {1680, 40}, {2520, 48}, {5040, 60}, {7560, 64}, {10080, 72}, {15120, 80}, {20160, 84},
        {25200, 90}, {27720, 96}, {45360, 100}, {50400, 108}, {55440, 120}, {83160, 128},
        {110880, 144}, {166320, 160}, {221760, 168}, {277200, 180}, {332640, 192},
        {498960, 200}, {554400, 216}, {665280, 224}, {720720, 240}, {1081080, 256},
        {1441440, 288}, {2162160, 320}, {2882880, 336}, {3603600, 360}, {4324320, 384},
        {6486480, 400}, {7207200, 432}, {8648640, 448}, {10810800, 480}, {21621600, 576},
        {32432400, 600}, {61261200, 720}, {73513440, 768}, {110270160, 800},
        {122522400, 864}, {147026880, 896}, {183783600, 960}, {245044800, 1008},
        {294053760, 1024}, {367567200, 1152}, {551350800, 1200}, {698377680, 1280},
        {735134400, 1344}, {1102701600, 1440}, {1396755360, 1536}, {2095133040, 1600}};
    // The same records among odd numbers, as far as they are needed before the table above is
    // the smaller bound anyway.
    static const qint64 oddRecords[][2] = {{1, 1},    {3, 2},    {9, 3},    {15, 4},
                                           {45, 6},   {105, 8},  {225, 9},  {315, 12},
                                           {945, 16}, {1575, 18}, {2835, 20}, {3465, 24},
                                           {10395, 32}};
    if (n == std::numeric_limits<qint64>::min())
        n = std::numeric_limits<qint64>::max();
    const qint64 m = absolute(n);
    if (m < 1)
        return 1;
    if (m > 2147483647) {
        // Beyond the table: divisors pair up around the square root.
        qint64 root = static_cast<qint64>(std::sqrt(static_cast<double>(m)));
        for (int step = 0; step < 4 && root > 0 && root > m / root; ++step)
            --root;
        for (int step = 0; step < 4 && (root + 1) <= m / (root + 1); ++step)
            ++root;
        return static_cast<int>(std::min<qint64>(2 * root + 2, std::numeric_limits<int>::max()));
    }
    if (m % 2 == 1 && m < 10395) {
        int best = 1;
        for (const auto& row : oddRecords) {
            if (row[0] <= m)
                best = static_cast<int>(row[1]);
        }
        return best;
    }
    int best = 1;
    for (const auto& row : records) {
        if (row[0] <= m)
            best = static_cast<int>(row[1]);
    }
    return best;
}

// ---- Back to an expression ----

MExpression::MExpression(const MIntegerPolynomial& polynomial, char variable, int ascending)
{
    const auto leafFor = [&](int d) {
        const MNumber c(static_cast<qint32>(polynomial.coefficient(d)));
        return d == 0 ? MTerm(c) : MTerm(c, MVariable(variable, d));
    };
    const int nonZero = polynomial.isValid() ? polynomial.nonZeroCount() : 0;
    if (nonZero == 0) {
        term = MTerm(0);
        return;
    }
    if (nonZero == 1) {
        for (int d = 0; d <= polynomial.degree; ++d) {
            if (polynomial.coefficient(d) != 0)
                term = leafFor(d);
        }
        term.setSimplified(1);
        return;
    }
    kind = Sum;
    for (int i = 0; i <= polynomial.degree; ++i) {
        const int d = ascending ? i : polynomial.degree - i;
        if (polynomial.coefficient(d) == 0)
            continue;
        auto* child = new MExpression(leafFor(d));
        child->term.setSimplified(1);
        child->state = Simplified;
        children.append(child);
    }
}

void freePolynomials(CPtrList& list)
{
    while (!list.isEmpty())
        delete static_cast<MIntegerPolynomial*>(list.takeFirst());
}

bool splitOffLinearFactor(MIntegerPolynomial& poly, int restDegree, qint64 linear[2])
{
    CPtrList contentList;
    CPtrList linearList;
    poly.extractContent(contentList);
    poly.findLinearFactors(linearList);
    bool found = false;
    // Only a whole-number content (no power of x) can go into the linear factor.
    const auto* content =
        contentList.isEmpty() ? nullptr : static_cast<MIntegerPolynomial*>(contentList.first());
    if ((!content || content->degree == 0) && linearList.count() == 1 &&
        poly.degree == restDegree) {
        const auto* f = static_cast<MIntegerPolynomial*>(linearList.first());
        const qint64 k = content ? content->coefficient(0) : 1;
        const qint64 leading = k * f->coefficient(1);
        const qint64 constant = k * f->coefficient(0);
        if (std::llabs(leading) <= MIntegerPolynomial::GuardLimit &&
            std::llabs(constant) <= MIntegerPolynomial::GuardLimit) {
            linear[1] = leading;
            linear[0] = constant;
            found = true;
        }
    }
    freePolynomials(contentList);
    freePolynomials(linearList);
    return found;
}
