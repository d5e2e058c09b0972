// Operation 603's pass after simplifying: a quotient whose numerator is a sum divided out into a
// polynomial part and a proper remainder.
#include "MExpression.h"

#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The numerator's terms by falling degree, equal degrees by their fingerprint: the parts come out
// in one order however the simplifier wrote the sum, so a second run of 603 (which simplifies the
// parts back over one denominator first) gives them back as they were.
// A term's letters in alphabetical order (z x^2 -> x^2 z), so that equal terms read alike.
void orderLetters(MExpression& leaf)
{
    int count = 0;
    MVariable* factors = leaf.term.factorArray(count, 1);
    if (!factors)
        return;
    bool sorted = true;
    for (int i = 1; i < count; ++i)
        sorted = sorted && factors[i - 1].symbol <= factors[i].symbol;
    if (!sorted && count > 1) {
        std::stable_sort(factors, factors + count, [](const MVariable& a, const MVariable& b) {
            return a.symbol < b.symbol;
        });
        MTerm rebuilt(leaf.term.coefficient());
        for (int i = 0; i < count; ++i)
            rebuilt *= MTerm(MNumber(1), factors[i]);
        leaf.term = rebuilt;
        leaf.markChanged();
    }
    delete[] factors;
}

void orderNumerator(MExpression& sum)
{
    for (MExpression* t : sum.children) {
        if (t->kind == MExpression::TermLeaf)
            orderLetters(*t);
    }
    std::vector<std::pair<std::pair<int, int>, MExpression*>> keyed;
    for (MExpression* t : sum.children)
        keyed.push_back({{-t->degree(0, 0), t->hashValue()}, t});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool moved = false;
    for (int i = 0; i < int(keyed.size()); ++i) {
        moved = moved || sum.children.at(i) != keyed[size_t(i)].second;
        sum.children.replaceAt(i, keyed[size_t(i)].second);
    }
    if (moved)
        sum.markChanged();
}

} // namespace

// (a + b)/t -> a/t + b/t; P/D -> Q + R/D with P = Q D + R
bool MExpression::divideOutQuotient()
{
    if (kind != Quotient || children.count() != 2 || children.at(0)->kind != Sum)
        return false;
    if (children.at(1)->kind == TermLeaf) {
        // Over a decimal the parts would be written with whatever decimal the simplifier chose
        // as common denominator, and a second run would choose another: such a quotient stays.
        if (children.at(1)->term.coefficient().kind() == MNumber::KindDecimal)
            return false;
        orderNumerator(*children.at(0));
        return splitSumOverDenominator();
    }
    MExpression quotient;
    MExpression remainder;
    if (!dividePolynomials(*children.at(0), *children.at(1), quotient, remainder))
        return false;
    MExpression rest = remainder / *children.at(1);
    rest.simplifyNode();
    MExpression result = std::move(quotient) + std::move(rest);
    result.state = NotSimplified;
    takeOver(result);
    markChanged();
    tidy();
    return true;
}
