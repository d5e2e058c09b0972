// Ordering a polynomial's terms by degree, long division of one polynomial by another, and the
// root test the rational-root search of factoring uses.
#include "MExpression.h"

#include "MNumber.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

// Long division lowers the dividend's degree by at least one per step when the leading terms
// cancel; with several letters they need not, and the loop would go on. Past this many steps
// the division gives up.
constexpr int kMaxDivisionSteps = 64;

constexpr int kMaxRootTestTerms = 16;
constexpr int kMaxRootTestDegree = 62;

// A term of a polynomial as the exact root test reads it: coefficient * letter^power * pi^piPower.
struct RootTestTerm
{
    qint64 coefficient;
    int power;
    int piPower;
};

enum class RootTestShape
{
    Read,
    // A letter other than the tested one: the value cannot be worked out.
    NoValue,
    // Anything else: the caller substitutes and evaluates.
    Other
};

// Reads coefficient * factors, or (letter)^m and (pi)^m with a whole m.
RootTestShape readRootTestTerm(const MExpression& node, char letter, RootTestTerm& out)
{
    out = {1, 0, 0};
    const MExpression* leaf = &node;
    int times = 1;
    if (node.kind == MExpression::Power && node.children.count() == 2) {
        leaf = node.children.at(0);
        const MExpression& exponent = *node.children.at(1);
        int m = 0;
        if (exponent.kind != MExpression::TermLeaf || !exponent.term.getInteger(m) || m < 0 ||
            m > kMaxRootTestDegree || leaf->kind != MExpression::TermLeaf ||
            !leaf->term.coefficient().isInteger(1) || leaf->term.variables().count() != 1)
            return RootTestShape::Other;
        times = m;
    }
    if (leaf->kind != MExpression::TermLeaf)
        return RootTestShape::Other;
    const MNumber coefficient = leaf->term.coefficient();
    if (coefficient.kind() != MNumber::KindInteger || !coefficient.isReal())
        return RootTestShape::Other;
    out.coefficient = coefficient.integer();
    const MVariableList& factors = leaf->term.variables();
    if (factors.hasSubscripts())
        return RootTestShape::Other;
    for (int f = 0; f < factors.count(); ++f) {
        const MVariable factor = factors.factorAt(f);
        if (factor.exponent < 0)
            return RootTestShape::Other;
        if (factor.symbol == letter) {
            out.power += factor.exponent * times;
        } else if (factor.symbol == SymbolPi) {
            out.piPower += factor.exponent * times;
        } else if (factor.exponent > 0 && factor.symbol != 'e' && factor.symbol != 'i' &&
                   std::isalpha(static_cast<unsigned char>(factor.symbol))) {
            return RootTestShape::NoValue;
        } else if (factor.exponent != 0) {
            return RootTestShape::Other;
        }
        if (out.power > kMaxRootTestDegree || out.piPower > kMaxRootTestDegree)
            return RootTestShape::Other;
    }
    return RootTestShape::Read;
}

// Whether a polynomial in one letter with integer coefficients (and powers of pi) vanishes at the
// rational p/q, worked out exactly: q^n P(p/q) = sum a_k p^k q^(n-k) over the terms a_k letter^k,
// n the degree, once for each power of pi, which no rational combination of its other powers
// cancels. A term with another letter has no value (not a root). False (root untouched) for any
// other shape, or when a product would overflow 128 bits: the caller then evaluates numerically.
bool integerPolynomialRoot(const MExpression& polynomial, char letter, const MNumber& value,
                           bool& root)
{
    if (!value.isReal() || letter == 'e' || letter == 'i' || letter == 0)
        return false;
    qint64 p = 0;
    qint64 q = 1;
    if (value.kind() == MNumber::KindInteger) {
        p = value.integer();
    } else if (value.kind() == MNumber::KindFraction || value.kind() == MNumber::KindMixed) {
        p = value.numerator();
        q = value.denominator();
    } else {
        return false;
    }
    if (q == 0)
        return false;
    const MExpression* const single[1] = {&polynomial};
    const MExpression* const* nodes = single;
    int termCount = 1;
    if (polynomial.kind == MExpression::Sum) {
        termCount = polynomial.children.count();
        nodes = polynomial.children.begin();
    }
    if (termCount < 1 || termCount > kMaxRootTestTerms)
        return false;
    RootTestTerm terms[kMaxRootTestTerms];
    int degree = 0;
    for (int t = 0; t < termCount; ++t) {
        switch (readRootTestTerm(*nodes[t], letter, terms[t])) {
        case RootTestShape::Read:
            break;
        case RootTestShape::NoValue:
            root = false;
            return true;
        case RootTestShape::Other:
            return false;
        }
        degree = std::max(degree, terms[t].power);
    }
    // Each power of pi collects its own total; the terms are few, so the powers are found by
    // looking back rather than with a table.
    __int128 totals[kMaxRootTestTerms] = {};
    int totalPiPower[kMaxRootTestTerms];
    int totalCount = 0;
    for (int t = 0; t < termCount; ++t) {
        __int128 part = terms[t].coefficient;
        for (int k = 0; k < degree; ++k) {
            if (__builtin_mul_overflow(part, k < terms[t].power ? p : q, &part))
                return false;
        }
        int slot = 0;
        while (slot < totalCount && totalPiPower[slot] != terms[t].piPower)
            ++slot;
        if (slot == totalCount)
            totalPiPower[totalCount++] = terms[t].piPower;
        if (__builtin_add_overflow(totals[slot], part, &totals[slot]))
            return false;
    }
    root = std::all_of(totals, totals + totalCount, [](__int128 total) { return total == 0; });
    return true;
}

} // namespace

bool MExpression::orderTermsByDegree()
{
    if (kind != Sum)
        return false;
    // A term's degree does not change when it moves, so each is worked out once.
    std::vector<int> degrees;
    degrees.reserve(size_t(children.count()));
    for (const MExpression* child : children)
        degrees.push_back(child->degree(0, 0));
    bool moved = false;
    for (int position = 0; position + 1 < children.count(); ++position) {
        int best = position;
        for (int i = position + 1; i < children.count(); ++i) {
            if (degrees[size_t(i)] > degrees[size_t(best)])
                best = i;
        }
        if (best == position)
            continue;
        MExpression* taken = children.replaceAt(best, children.at(position));
        children.replaceAt(position, taken);
        std::swap(degrees[size_t(best)], degrees[size_t(position)]);
        moved = true;
    }
    if (moved)
        markChanged();
    return true;
}

bool MExpression::isRootAt(const MNumber& value, const CString& variable, int variableCount) const
{
    if (variableCount != 1 || variable.isEmpty())
        return false;
    bool root = false;
    if (integerPolynomialRoot(*this, variable.text()[0], value, root))
        return root;
    MExpression copy(*this);
    copy.substitute(variable.text()[0], MExpression(value), 0);
    double result = 0.0;
    return copy.evaluate(result) && almostEqual(result, 0.0, 4);
}

// Leading term of the dividend / leading term of the divisor; the dividend loses divisor * step
// and the quotient gains step, until the dividend's degree falls below the divisor's.
bool dividePolynomials(const MExpression& dividend, const MExpression& divisor,
                       MExpression& quotient, MExpression& remainder)
{
    MExpression rest(dividend);
    MExpression by(divisor);
    if (!rest.isPolynomial() || !by.isPolynomial())
        return false;
    if (rest.degree(0, 0) < by.degree(0, 0))
        return false;
    rest.transform(kSimplifyDivideOut);
    by.transform(kSimplifyDivideOut);
    int restDegree = rest.degree(0, 0);
    const int byDegree = by.degree(0, 0);
    // A single term or a constant divisor has no leading child to divide by, and a constant one
    // would never lower the dividend's degree below its own.
    if (restDegree < 0 || byDegree < 1 || by.kind != MExpression::Sum || by.children.count() < 2)
        return false;
    rest.orderTermsByDegree();
    by.orderTermsByDegree();
    const MExpression& byLead = *by.children.at(0);

    MExpression running(0);
    for (int step = 0; restDegree >= byDegree; ++step) {
        if (step >= kMaxDivisionSteps)
            return false;
        const MExpression& lead = rest.kind == MExpression::Sum && rest.children.count() >= 2
                                      ? *rest.children.at(0)
                                      : rest;
        MExpression factor = lead / byLead;
        factor.simplifyNode();
        if (!factor.isPolynomial())
            return false;
        MExpression next = rest - by * factor;
        next.transform(kSimplifyDivideOut);
        next.orderTermsByDegree();
        rest = std::move(next);
        running = running + factor;
        restDegree = rest.degree(0, 0);
        if (restDegree < 0)
            return false;
    }
    running.tidy();
    running.simplifyNode();
    quotient = std::move(running);
    remainder = std::move(rest);
    return true;
}
