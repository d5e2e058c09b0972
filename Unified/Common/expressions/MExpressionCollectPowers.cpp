// Collecting equal factors of products into powers (the closing step of simplify, factor and
// divide), the rule sequences the two per-node simplifiers run on a power, the rules of negative
// exponents and powers of quotients, and the helpers the root, logarithm and solver rules use:
// expanding integer powers through a tree, taking a power of a base out of a product, splitting
// a radicand for an n-th root and the exact logarithm of an expression.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "NumericHelpers.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace ExpressionRules;

namespace {

// A term divides another as often as this: every division lowers an exponent or the size of a
// coefficient above 1, so real inputs stop long before; the bound only guards the loop.
constexpr int kMaxTermDivisions = 64;
// The power rule sequences re-enter each other through the root and quotient simplifiers (a
// rational exponent becomes a root, which may come back as a power). Past this nesting a power
// is left as it is.
constexpr int kMaxPowerNesting = 32;
thread_local int t_powerNesting = 0;

class PowerNesting
{
public:
    PowerNesting() { ++t_powerNesting; }
    ~PowerNesting() { --t_powerNesting; }
    PowerNesting(const PowerNesting&) = delete;
    PowerNesting& operator=(const PowerNesting&) = delete;
    bool allowed() const { return t_powerNesting <= kMaxPowerNesting; }
};

bool hasDecimalConstant(const MTerm& term)
{
    return term.variableCount(1, 1) == 0 && term.coefficient().kind() == MNumber::KindDecimal;
}

// Whether the base term may divide other terms repeatedly. With letters, every exponent must be
// positive (a negative one would raise the other term's exponents for ever). Without letters, the
// coefficient must be real and above 1: a base of 1 or -1 (or pi, e with such a coefficient)
// divides every term and is skipped, and a decimal base never divides.
bool isDividingBase(const MTerm& base)
{
    if (hasDecimalConstant(base))
        return false;
    const MNumber coefficient = base.coefficient();
    if (!coefficient.isValid() || coefficient.isZero())
        return false;
    if (base.variableCount(1, 1) == 0) {
        return coefficient.isReal() && coefficient.isGreater(MNumber(1));
    }
    int count = 0;
    MVariable* factors = base.factorArray(count, 1);
    bool positive = count > 0;
    for (int i = 0; i < count; ++i)
        positive = positive && factors[i].exponent > 0;
    delete[] factors;
    return positive;
}

// term / base as a single term: after cancelling, what is left of the base is 1 or -1.
bool divideOnce(const MTerm& term, const MTerm& base, MTerm& out)
{
    if (hasDecimalConstant(term) || term.coefficient().kind() == MNumber::KindDecimal)
        return false;
    if (term.coefficient().isZero())
        return false;
    MTerm top(term);
    MTerm bottom(base);
    reduceTermRatio(top, bottom);
    if (bottom.variableCount(0, 0) != 0)
        return false;
    const MNumber rest = bottom.coefficient();
    if (rest.isEqual(MNumber(1))) {
        out = top;
        return true;
    }
    if (rest.isEqual(MNumber(-1))) {
        top.negate();
        out = top;
        return true;
    }
    return false;
}

// The number of times the base divides the term (at most kMaxTermDivisions); term keeps what is
// left.
int divideRepeatedly(MTerm& term, const MTerm& base)
{
    if (!isDividingBase(base))
        return 0;
    int k = 0;
    MTerm quotient;
    while (k < kMaxTermDivisions && divideOnce(term, base, quotient)) {
        term = quotient;
        ++k;
    }
    return k;
}

// A term leaf without letters or symbols: a plain number.
bool isNumberLeaf(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.term.variableCount(0, 0) == 0;
}

// What isEqual needs of one factor of the product being merged: the factor itself and, for a
// power, its base. Each record is dropped when its factor changes.
struct FactorRecords
{
    std::unique_ptr<MSimplifiedCopy> whole;
    std::unique_ptr<MSimplifiedCopy> base;
};

MSimplifiedCopy& recordOf(std::unique_ptr<MSimplifiedCopy>& slot, const MExpression& node)
{
    if (!slot)
        slot = std::make_unique<MSimplifiedCopy>(node);
    return *slot;
}

// Merges the equal factors of one product; false when the node is not a product. A factor is
// compared with several bases and a base with several factors, so the simplified copies the
// comparisons may need are kept while their nodes stay as they are.
bool mergeEqualFactorsAt(MExpression& node)
{
    if (node.kind != MExpression::Product)
        return false;
    std::vector<FactorRecords> records(size_t(node.children.count()));
    // A restart happens only after a merge, and every merge removes a factor or divides a term,
    // so the restarts are few; the bound only guards the loop.
    int restarts = 0;
    int n = 0;
    while (n < node.children.count()) {
        const MExpression* factor = node.children.at(n);
        const bool isPower = isTwoChild(*factor, MExpression::Power);
        const MExpression& factorBase = isPower ? *factor->children.at(0) : *factor;
        // The base is worked with as it is now. The comparisons below may still combine like
        // letters inside the factor's own terms (a query that keeps the value), so the base is
        // copied before the first of them, unless it is a term leaf whose letters are combined
        // already, which nothing here changes: that one is read in place. A term leaf is copied
        // at once (reading its letters may combine them); a base of another kind is only told
        // by its kind until a factor first gets past the test of kinds below, so it is copied
        // then, and most products of a number and a root never copy their root.
        std::optional<MExpression> baseCopy;
        const bool copiesBase =
            factorBase.kind != MExpression::TermLeaf || !factorBase.term.variables().isCombined();
        if (copiesBase && factorBase.kind == MExpression::TermLeaf)
            baseCopy.emplace(factorBase);
        const MExpression* base = baseCopy ? &*baseCopy : &factorBase;
        // The exponent is copied out only when a merge adds to it; nothing reads it before.
        MExpression exponent;
        bool exponentMade = false;
        const auto addToExponent = [&](const MExpression& addend) {
            if (!exponentMade) {
                exponent = isPower ? *factor->children.at(1) : MExpression(1);
                exponentMade = true;
            }
            exponent = std::move(exponent) + addend;
        };
        // The base's record is the factor's own (or its base's): the base is a copy of it. It is
        // looked up with the copy, at the factor's place then.
        MSimplifiedCopy* baseRecord = nullptr;
        // A base 1 or -1 gathers nothing worth a power (and as a term it would divide anything).
        const bool unitBase = base->equalsInteger(1) || base->equalsInteger(-1);
        int merges = 0;
        int i = unitBase ? node.children.count() : 0;
        while (i < node.children.count()) {
            if (i == n) {
                ++i;
                continue;
            }
            MExpression* other = node.children.at(i);
            FactorRecords& otherRecords = records[size_t(i)];
            bool removed = false;
            // Constants compare by value, but a number and a function that only happens to
            // equal it are not one base: -1 * log_2(1/2) is 1, not (log_2(1/2))^2.
            const MExpression& otherBase =
                isTwoChild(*other, MExpression::Power) ? *other->children.at(0) : *other;
            if ((isNumberLeaf(*base) && otherBase.kind != MExpression::TermLeaf) ||
                (isNumberLeaf(otherBase) && base->kind != MExpression::TermLeaf)) {
                ++i;
                continue;
            }
            if (!baseRecord) {
                if (copiesBase && !baseCopy) {
                    baseCopy.emplace(factorBase);
                    base = &*baseCopy;
                }
                FactorRecords& own = records[size_t(n)];
                baseRecord =
                    isPower ? &recordOf(own.base, factorBase) : &recordOf(own.whole, *factor);
            }
            if (isTwoChild(*other, MExpression::Power) &&
                MExpression::isEqualReusing(recordOf(otherRecords.base, *other->children.at(0)),
                                            *baseRecord)) {
                addToExponent(*other->children.at(1));
                removed = true;
            } else if (MExpression::isEqualReusing(recordOf(otherRecords.whole, *other),
                                                   *baseRecord)) {
                addToExponent(MExpression(1));
                removed = true;
            } else if (base->kind == MExpression::TermLeaf &&
                       other->kind == MExpression::TermLeaf) {
                const int k = divideRepeatedly(other->term, base->term);
                for (int step = 0; step < k; ++step)
                    addToExponent(MExpression(1));
                if (k > 0) {
                    other->markChanged();
                    otherRecords = FactorRecords();
                    ++merges;
                }
            }
            if (removed) {
                node.children.deleteAt(i);
                records.erase(records.begin() + i);
                if (i < n)
                    --n;
                ++merges;
                continue;
            }
            ++i;
        }
        if (merges > 0) {
            exponent.tidy();
            auto* power = new MExpression(*base ^ exponent);
            delete node.children.replaceAt(n, power);
            records[size_t(n)] = FactorRecords();
            node.markChanged();
            if (power->evenPowerOfAbsoluteValue() && restarts < kMaxTermDivisions) {
                ++restarts;
                n = 0;
                continue;
            }
        }
        // Dropping a unit factor, or a lone factor taking the product's place, renumbers the
        // factors.
        const bool renumbered = node.removeUnitFactor() || node.children.count() == 1;
        node.collapseSingleChild();
        if (node.kind != MExpression::Product)
            return true;
        if (renumbered) {
            records.clear();
            records.resize(size_t(node.children.count()));
        }
        ++n;
    }
    return true;
}

// The exponent of the power being taken allows extraction unless both exponents are plain
// numbers with the second in [0, 1) and the taken one a whole number >= 0.
bool extractionAllowed(const MExpression& second, const MExpression& taken)
{
    if (second.containsVariables(0) || taken.containsVariables(0))
        return true;
    double h = 0.0;
    double e = 0.0;
    if (!second.evaluate(h) || !taken.evaluate(e))
        return true;
    return !(h >= 0.0 && h < 1.0 && e >= 0.0 && isNearlyInteger(e, 400));
}

// x^d = b^n exactly, for whole numbers above 1; false when a power passes 2^62.
bool powersMeet(qint64 x, int d, qint64 b, int n)
{
    const qint64 limit = qint64(1) << 62;
    qint64 left = 1;
    qint64 right = 1;
    for (int i = 0; i < d; ++i) {
        if (left > limit / x)
            return false;
        left *= x;
    }
    for (int i = 0; i < n; ++i) {
        if (right > limit / b)
            return false;
        right *= b;
    }
    return left == right;
}

// log_b(x) for whole numbers: 8 in base 2 is 3, 2 in base 4 is 1/2, 4 in base 8 is 2/3. The
// exponent n/d is read off the floating-point ratio and confirmed exactly as x^d = b^n.
bool integerLogarithm(int x, int b, MExpression& out)
{
    if (x < 2 || b < 2)
        return false;
    const double ratio = std::log(double(x)) / std::log(double(b));
    for (int d = 1; d <= 12; ++d) {
        const double n = ratio * d;
        if (!isNearlyInteger(n, 400) || n < 1.0 || n > 62.0)
            continue;
        const int whole = int(std::lround(n));
        if (!powersMeet(x, d, b, whole))
            continue;
        out = d == 1 ? MExpression(whole) : MExpression(whole) / MExpression(d);
        return true;
    }
    return false;
}

} // namespace

// x * x -> x^2, x^a * x^b -> x^(a+b), 2 * 2^x -> 2^(1+x), x * x^2y -> x^3 * y, 2 * 8 -> 2^4
bool MExpression::mergeEqualFactors()
{
    // Children before parents; a merge rewrites only the product itself.
    ExpressionRules::walkBottomUp(*this, [this](MExpression& node) {
        if (&node != this)
            mergeEqualFactorsAt(node);
    });
    return mergeEqualFactorsAt(*this);
}

// children -> (a^b)^c, decimals, |x|^even, b^log_b -> rational exponent as root, root index
// reduced -> (a/b)^n -> (a+b)^n -> x^n as a product -> trivial cases -> negative exponent
void MExpression::simplifyPower()
{
    if (kind != Power)
        return;
    PowerNesting nesting;
    if (!nesting.allowed())
        return;
    simplifyChildren();
    flattenPowerOfPower();
    evaluateDecimalPowerOrLogarithm();
    evenPowerOfAbsoluteValue();
    cancelPowerOfLogarithm();
    rationalExponentToRoot(kResimplifyExpand);
    reduceRootIndexAndExponent(kResimplifyExpand);
    distributePowerOverQuotient(kResimplifyExpand);
    expandPowerOfSum();
    expandIntegerPower(kResimplifyExpand);
    simplifyTrivialPower();
    reciprocalOfNegativePower(kResimplifyExpand);
}

// As simplifyPower with factoring, but a power of a quotient or of a sum stays as it is.
void MExpression::factorPower()
{
    if (kind != Power)
        return;
    PowerNesting nesting;
    if (!nesting.allowed())
        return;
    factorChildren();
    flattenPowerOfPower();
    evaluateDecimalPowerOrLogarithm();
    evenPowerOfAbsoluteValue();
    cancelPowerOfLogarithm();
    rationalExponentToRoot(kResimplifyFactor);
    reduceRootIndexAndExponent(kResimplifyFactor);
    // Factored forms keep a power of a quotient or of a sum: written out as a product, the
    // quotient factors would be multiplied together again.
    if (kind == Power && children.count() == 2 && children.at(0)->kind != Quotient &&
        children.at(0)->kind != Sum)
        expandIntegerPower(kResimplifyFactor);
    simplifyTrivialPower();
    reciprocalOfNegativePower(kResimplifyFactor);
}

// x^(-n) -> 1/x^n, (a/b)^(-n) -> (b/a)^n
bool MExpression::reciprocalOfNegativePower(int operation)
{
    if (!hasNegativeExponent())
        return false;
    *children.at(1) *= MExpression(-1);
    // The flipped exponent is simplified at once: the quotient built below may not simplify its
    // parts before the power rules look at the exponent again.
    children.at(1)->simplifyNode();
    MExpression* base = children.at(0);
    if (isTwoChild(*base, Quotient)) {
        MExpression* top = base->children.replaceAt(0, base->children.at(1));
        base->children.replaceAt(1, top);
        base->markChanged();
        markChanged();
    } else {
        MExpression reciprocal = MExpression(1) / *this;
        takeOver(reciprocal);
        markChanged();
    }
    resimplifyIfAsked(*this, operation);
    return true;
}

// (a/b)^n -> a^n / b^n, (a/b)^(-n) -> b^n / a^n
void MExpression::distributePowerOverQuotient(int operation)
{
    if (!isTwoChild(*this, Power) || !isTwoChild(*children.at(0), Quotient))
        return;
    if (hasNegativeExponent()) {
        *children.at(1) *= MExpression(-1);
        children.at(1)->simplifyNode();
        MExpression* base = children.at(0);
        MExpression* top = base->children.replaceAt(0, base->children.at(1));
        base->children.replaceAt(1, top);
    }
    // This node takes the result over and deletes its old children: the parts move out of them
    // into the new powers, and only the exponent is copied once.
    MExpression* base = children.at(0);
    MExpression* exponent = children.at(1);
    auto* top = new MExpression(Power, new MExpression(std::move(*base->children.at(0))),
                                new MExpression(*exponent));
    auto* bottom = new MExpression(Power, new MExpression(std::move(*base->children.at(1))),
                                   new MExpression(std::move(*exponent)));
    MExpression result(Quotient, top, bottom);
    if (operation == kResimplifyFactor || operation == kResimplifyExpand) {
        // The parts first, as the quotient's own simplifier would.
        for (MExpression* part : result.children)
            resimplifyIfAsked(*part, operation);
    }
    takeOver(result);
    markChanged();
    resimplifyIfAsked(*this, operation);
}

void MExpression::expandIntegerPowersInTree()
{
    struct Frame
    {
        MExpression* node;
        int next;
    };
    WalkStack<Frame> stack;
    stack.push({this, 0});
    while (!stack.empty()) {
        MExpression* node = stack.back().node;
        const int next = stack.back().next;
        if (node->kind != TermLeaf && next < node->children.count()) {
            ++stack.back().next;
            stack.push({node->children.at(next), 0});
            continue;
        }
        stack.pop();
        if (node->kind == TermLeaf)
            continue;
        if (node->kind == Power)
            node->expandIntegerPower(kResimplifyFactor);
        node->tidy();
    }
}

// x^3 * y with base x -> returns x^3, the product keeps 1 * y; 6x^2 with base x -> returns x^2,
// the leaf keeps 6
MExpression* MExpression::extractPowerOf(const MExpression& base, const MExpression& secondExponent)
{
    if (isTwoChild(*this, Power) && children.at(0)->isEqual(base)) {
        if (!extractionAllowed(secondExponent, *children.at(1)))
            return nullptr;
        auto* power = new MExpression();
        power->kind = Power;
        power->term = MTerm();
        power->children.append(children.at(0));
        power->children.append(children.at(1));
        power->markChanged();
        children.clear();
        kind = TermLeaf;
        term = MTerm(1);
        markChanged();
        state = Simplified;
        return power;
    }
    if (kind == Product) {
        for (MExpression* child : children) {
            if (MExpression* found = child->extractPowerOf(base, secondExponent))
                return found;
        }
        return nullptr;
    }
    if (kind == TermLeaf && base.kind == TermLeaf && base.term.variableCount(0, 0) > 0) {
        MTerm divided(term);
        const int k = divideRepeatedly(divided, base.term);
        if (k == 0 || !extractionAllowed(secondExponent, MExpression(k)))
            return nullptr;
        term = divided;
        markChanged();
        return new MExpression(base ^ MExpression(k));
    }
    return nullptr;
}

// n = 2: x^5 -> outside x^2, inside x; x^3 -> outside |x|, inside x; x^2 -> outside x, inside 1
void MExpression::splitForRoot(int n, MExpression& outside, MExpression& inside) const
{
    // Copies first: the outputs may be parts of this tree.
    const MExpression self(*this);
    if (n >= 1 && self.kind == TermLeaf) {
        self.term.extractRoot(n, outside, inside, nullptr);
        return;
    }
    int e = 0;
    if (n >= 1 && isTwoChild(self, Power) && self.children.at(1)->getInteger(e) && e > 0) {
        const MExpression& base = *self.children.at(0);
        const int q = e / n;
        const int r = e % n;
        MExpression out = q <= 0 ? MExpression(1) : q == 1 ? base : base ^ MExpression(q);
        if (n % 2 == 0 && q % 2 == 1) {
            MExpression bars;
            makeAbsoluteValue(bars, out);
            out = std::move(bars);
        }
        MExpression in = r <= 0 ? MExpression(1) : r == 1 ? base : base ^ MExpression(r);
        outside = std::move(out);
        inside = std::move(in);
        return;
    }
    // Anything else, a negative exponent included, stays whole under the root.
    outside = MExpression(1);
    inside = self;
}

// log_x(x^3) = 3, log_x(sqrt x) = 1/2, log_b(1) = 0
bool exactLogarithm(const MExpression& x, const MExpression& b, MExpression& out)
{
    if (equalsNumber(x, 1)) {
        out = MExpression(0);
        return true;
    }
    if (x.isEqual(b)) {
        out = MExpression(1);
        return true;
    }
    if (x.kind == MExpression::TermLeaf && b.kind == MExpression::TermLeaf) {
        int xn = 0;
        int bn = 0;
        if (x.getInteger(xn) && b.getInteger(bn))
            return integerLogarithm(xn, bn, out);
        MExpression exponent;
        if (!x.term.isPowerOf(b.term, exponent))
            return false;
        out = std::move(exponent);
        return true;
    }
    if (isTwoChild(x, MExpression::Power)) {
        MExpression l;
        if (!exactLogarithm(*x.children.at(0), b, l))
            return false;
        MExpression result = std::move(l) * *x.children.at(1);
        result.simplifyNode();
        out = std::move(result);
        return true;
    }
    if (isTwoChild(x, MExpression::Root)) {
        MExpression l;
        if (!exactLogarithm(*x.children.at(1), b, l))
            return false;
        out = std::move(l) / *x.children.at(0);
        return true;
    }
    if (x.kind == MExpression::Product && !x.children.isEmpty()) {
        MExpression result;
        result.kind = MExpression::Sum;
        result.term = MTerm();
        for (const MExpression* factor : x.children) {
            MExpression l;
            if (!exactLogarithm(*factor, b, l))
                return false;
            result.children.append(new MExpression(std::move(l)));
        }
        result.markChanged();
        result.simplifyNode();
        out = std::move(result);
        return true;
    }
    if (isTwoChild(x, MExpression::Quotient)) {
        MExpression top;
        MExpression bottom;
        if (!exactLogarithm(*x.children.at(0), b, top) ||
            !exactLogarithm(*x.children.at(1), b, bottom))
            return false;
        MExpression result = std::move(top) - std::move(bottom);
        result.simplifyNode();
        out = std::move(result);
        return true;
    }
    return false;
}
