// The single-node rewriting rules of powers, roots and logarithms that the power, root and
// logarithm simplifiers run in their fixed orders: the trivial cases, powers of powers, even
// powers of absolute values, numeric powers with decimals, rational exponents as roots, roots of
// roots and of quotients, expanding integer powers and powers of sums, and roots as powers.
//
// Child order: a power is [base, exponent], a root [index, radicand], a logarithm [base,
// argument]. Domain faults (0^0, a root of index 0, a logarithm with base 1 or a non-positive
// base or argument) make the node invalid rather than being reported.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace ExpressionRules;

namespace {

// The node becomes a deep copy of one of its own descendants.
void becomeCopyOf(MExpression& node, const MExpression& part)
{
    MExpression copy(part);
    node.takeOver(copy);
    node.markChanged();
}

bool isConstantLeaf(const MExpression* node)
{
    return node && node->kind == MExpression::TermLeaf && node->term.variableCount(1, 1) == 0;
}

bool hasDecimalCoefficient(const MExpression* node)
{
    return node->term.coefficient().kind() == MNumber::KindDecimal;
}

// A term leaf the simplifier has finished and that is not 0.
bool isFinishedNonzeroLeaf(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.state == MExpression::Simplified &&
           !node.equalsInteger(0);
}

// Writing out x^n as n factors is bounded: past this exponent the power stays a power (a
// typed 2^2000000000 would otherwise fill memory with copies).
constexpr int kMaxExpandedExponent = 256;
// The multinomial expansion of a sum of k terms to the n-th power has C(k + n - 1, n) terms;
// past this count the power stays as it is.
constexpr int kMaxExpandedTerms = 4096;

// C(k + n - 1, n), the number of multisets of n picks among k; 0 past kMaxExpandedTerms. Each
// step r * (k - 1 + i) / i is again a binomial coefficient, so the division is exact.
int multisetCount(int k, int n)
{
    qint64 r = 1;
    for (int i = 1; i <= n; ++i) {
        r = r * (k - 1 + i) / i;
        if (r > kMaxExpandedTerms)
            return 0;
    }
    return static_cast<int>(r);
}

// |v|^n fits a 32-bit integer; 0 and 1 always do.
bool wholePowerFits(qint32 v, int n)
{
    const qint64 magnitude = v < 0 ? -qint64(v) : qint64(v);
    return magnitude <= 1 ||
           (magnitude <= 2147483647 && integerPower(int(magnitude), unsigned(n)) != 0);
}

// Whether the exact numbers of base^n stay exact: an integer or fraction coefficient whose n-th
// power leaves 32 bits would turn into a decimal, and its reciprocal, below the zero tolerance
// of numbers, into 0 (5^(-26) = 1/5^26 read as 0). Such a power stays a power. Decimals are
// approximate anyway; a product base is judged by its term leaves.
bool exactPowerFits(const MExpression& base, int n)
{
    if (base.kind == MExpression::Product) {
        for (const MExpression* factor : base.children) {
            if (!exactPowerFits(*factor, n))
                return false;
        }
        return true;
    }
    if (base.kind != MExpression::TermLeaf)
        return true;
    const MNumber c = base.term.coefficient();
    switch (c.kind()) {
    case MNumber::KindInteger:
        return wholePowerFits(c.integer(), n);
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        return wholePowerFits(c.numerator(), n) && wholePowerFits(c.denominator(), n);
    default:
        return true;
    }
}

// A constant exponent p/q in lowest terms with p even (2, 4/3): a^b is then |a|^b.
bool hasEvenNumerator(const MExpression& b)
{
    int p = 0;
    int q = 1;
    if (b.kind == MExpression::TermLeaf && b.term.variableCount(0, 0) == 0) {
        const MNumber c = b.term.coefficient();
        if (!c.isReal())
            return false;
        if (c.kind() == MNumber::KindInteger) {
            p = c.integer();
        } else if (c.kind() == MNumber::KindFraction || c.kind() == MNumber::KindMixed) {
            p = c.numerator();
            q = c.denominator();
        } else {
            return false;
        }
    } else if (isTwoChild(b, MExpression::Quotient)) {
        if (!b.children.at(0)->getInteger(p) || !b.children.at(1)->getInteger(q) || q == 0)
            return false;
    } else {
        return false;
    }
    const qint64 g = std::gcd(qint64(p), qint64(q));
    return p != 0 && g != 0 && (qint64(p) / g) % 2 == 0;
}

} // namespace

// x^0 -> 1 (0^0 invalid), 0^x -> 0, 1^x -> 1, x^1 -> x
bool MExpression::simplifyTrivialPower()
{
    if (!isTwoChild(*this, Power))
        return false;
    const MExpression* base = children.at(0);
    const MExpression* exponent = children.at(1);
    if (exponent->equalsInteger(0)) {
        if (base->equalsInteger(0))
            reset();
        else
            becomeInteger(*this, 1);
        return true;
    }
    if (base->equalsInteger(0) || base->equalsInteger(1)) {
        becomeInteger(*this, base->equalsInteger(0) ? 0 : 1);
        return true;
    }
    if (exponent->equalsInteger(1)) {
        hoistChild(0);
        markChanged();
        return true;
    }
    return false;
}

// (a^b)^c -> a^(b*c), the product b*c simplified; with b of even numerator and c a constant
// not whole, (a^b)^c -> |a|^(b*c): ((x + 1)^2)^(1/2) is |x + 1|, ((x + 1)^2)^(3/2) is |x + 1|^3
void MExpression::flattenPowerOfPower()
{
    if (!isTwoChild(*this, Power) || !isTwoChild(*children.at(0), Power))
        return;
    MExpression* inner = children.at(0);
    // Only a constant c: (x^2)^y stays x^(2y), as the callers expect of a letter exponent.
    const MExpression* outer = children.at(1);
    const bool constantOuter = isConstantLeaf(outer) || (isTwoChild(*outer, Quotient) &&
                                                         isConstantLeaf(outer->children.at(0)) &&
                                                         isConstantLeaf(outer->children.at(1)));
    int whole = 0;
    if (constantOuter && !outer->getInteger(whole) && hasEvenNumerator(*inner->children.at(1)) &&
        !inner->children.at(0)->isNonNegative() && !inner->children.at(0)->isImaginary()) {
        MExpression bars;
        makeAbsoluteValue(bars, *inner->children.at(0));
        delete inner->children.replaceAt(0, new MExpression(bars));
    }
    MExpression* a = inner->children.at(0);
    inner->children.removeAt(0);
    MExpression* c = children.at(1);
    children.removeAt(1);
    inner->kind = Product;
    inner->children.append(c);
    inner->markChanged();
    inner->simplifyNode();
    children.replaceAt(0, a);
    children.append(inner);
    markChanged();
}

// |x|^n -> x^n for a positive even integer n. An imaginary content keeps its bars: |ix|^2 is
// x^2, whereas (ix)^2 is -x^2.
bool MExpression::evenPowerOfAbsoluteValue()
{
    if (!isTwoChild(*this, Power))
        return false;
    const MExpression* base = children.at(0);
    int n = 0;
    if (base->kind != AbsoluteValue || base->children.count() != 1 ||
        !children.at(1)->getInteger(n) || n <= 0 || n % 2 != 0 || base->isImaginary())
        return false;
    MExpression* content = new MExpression(*base->children.at(0));
    delete children.replaceAt(0, content);
    markChanged();
    return true;
}

// b^(log_b x) -> x
bool MExpression::cancelPowerOfLogarithm()
{
    if (!isTwoChild(*this, Power))
        return false;
    const MExpression* exponent = children.at(1);
    if (!isTwoChild(*exponent, Logarithm) || !exponent->children.at(0)->isEqual(*children.at(0)))
        return false;
    becomeCopyOf(*this, *exponent->children.at(1));
    return true;
}

// 2.0^3 -> 8, 2^0.5 -> 1.41421356..., log_2(-8.5) -> invalid; exact numbers stay symbolic
void MExpression::evaluateDecimalPowerOrLogarithm()
{
    if (!isTwoChild(*this, Power) && !isTwoChild(*this, Logarithm))
        return;
    const MExpression* first = children.at(0);
    const MExpression* second = children.at(1);
    if (!isConstantLeaf(first) || !isConstantLeaf(second))
        return;
    if (!hasDecimalCoefficient(first) && !hasDecimalCoefficient(second))
        return;
    double value = 0.0;
    if (!evaluate(value)) {
        reset();
        return;
    }
    MExpression result(value);
    takeOver(result);
    markChanged();
}

// x^(p/q) -> root(q, x^p) for constant p and q
bool MExpression::rationalExponentToRoot(int operation)
{
    fractionCoefficientsToQuotients();
    if (!isTwoChild(*this, Power))
        return false;
    MExpression* exponent = children.at(1);
    if (!isTwoChild(*exponent, Quotient) || !isConstantLeaf(exponent->children.at(0)) ||
        !isConstantLeaf(exponent->children.at(1)))
        return false;
    // Whole p and q are taken in lowest terms with q > 0 first: x^(2/2) is x, but the square
    // root of x^2 is |x|, so an even index that the fraction does not need would change the
    // value of a negative base.
    int p = 0;
    int q = 0;
    if (exponent->children.at(0)->getInteger(p) && exponent->children.at(1)->getInteger(q) &&
        q != 0) {
        qint64 top = p;
        qint64 bottom = q;
        const qint64 g = std::gcd(top, bottom);
        if (g > 1 || bottom < 0) {
            top /= (bottom < 0 ? -g : g);
            bottom /= (bottom < 0 ? -g : g);
            if (bottom == 1) {
                delete children.replaceAt(1, new MExpression(static_cast<int>(top)));
                markChanged();
                return false;
            }
            delete exponent->children.replaceAt(0, new MExpression(static_cast<int>(top)));
            delete exponent->children.replaceAt(1, new MExpression(static_cast<int>(bottom)));
            exponent->markChanged();
        }
    }
    // x^(1/q): the radicand is x itself, not x^1, so that a root of a root is seen at once (the
    // factor worker of roots leaves its radicand alone and would keep the ^1).
    // This node takes the root over and deletes the power's parts: they move into the root.
    auto* index = new MExpression(std::move(*exponent->children.at(1)));
    auto* base = new MExpression(std::move(*children.at(0)));
    auto* radicand =
        exponent->children.at(0)->equalsInteger(1)
            ? base
            : new MExpression(Power, base, new MExpression(std::move(*exponent->children.at(0))));
    MExpression root(Root, index, radicand);
    takeOver(root);
    markChanged();
    resimplify(*this, operation);
    return true;
}

// root(n, x)^m -> root(n/g, x)^(m/g) with g the common factor of m and n:
// root(6, x)^4 -> root(3, x)^2
void MExpression::reduceRootIndexAndExponent(int operation)
{
    if (!isTwoChild(*this, Power) || !isTwoChild(*children.at(0), Root))
        return;
    MExpression* root = children.at(0);
    MExpression* m = children.at(1);
    MExpression* n = root->children.at(0);
    if (m->kind != TermLeaf || n->kind != TermLeaf)
        return;
    // Both parts are term leaves here, so their common factor is the term one; the division
    // by it is exact and is written straight into the two leaves.
    MTerm g = commonFactor(m->term, n->term);
    g.simplify(kSimplifySimplest);
    if (g.coefficient().isEqual(MNumber(1)) && g.variableCount(0, 0) == 0)
        return;
    if (g.coefficient().isZero())
        return;
    MTerm newM;
    MTerm newN;
    if (!divideTerms(m->term, g, newM) || !divideTerms(n->term, g, newN))
        return;
    newM.simplify(kSimplifySimplest);
    newN.simplify(kSimplifySimplest);
    m->term = newM;
    n->term = newN;
    m->markChanged();
    n->markChanged();
    root->markChanged();
    markChanged();
    resimplify(*this, operation);
}

// x^n -> x * x * ... * x (n factors) for an integer constant n > 0 and a base that is not an
// absolute value, while the numbers of the base stay exact: 5^26 stays 5^26
bool MExpression::expandIntegerPower(int operation)
{
    if (!isTwoChild(*this, Power) || children.at(0)->kind == AbsoluteValue)
        return false;
    int n = 0;
    if (!children.at(1)->getInteger(n) || n <= 0 || n > kMaxExpandedExponent)
        return false;
    if (!exactPowerFits(*children.at(0), n))
        return false;
    children.deleteAt(1);
    if (operation == kResimplifyExpand && isFinishedNonzeroLeaf(*children.at(0))) {
        // What the product simplifier makes of n copies of such a leaf: the first takes the
        // others' terms in order and stands for the product, finished.
        MExpression* base = children.at(0);
        if (n > 1) {
            const MTerm factor(base->term);
            for (int i = 1; i < n; ++i)
                base->term *= factor;
            base->markChanged();
        }
        hoistChild(0);
        state = Simplified;
        extentValid = 0;
        return true;
    }
    kind = Product;
    // The base stays the first factor; the others are copies of it.
    const MExpression* base = children.at(0);
    children.reserve(n);
    for (int i = 1; i < n; ++i)
        children.append(new MExpression(*base));
    markChanged();
    resimplify(*this, operation);
    return true;
}

// (t1 + ... + tk)^n -> sum over multisets of n picks of n!/(m1!...mk!) * t1^m1 * ... * tk^mk,
// for 2 <= n <= 12: (a + b + c)^2 -> 1*a^2 + 2*a*b + 2*a*c + 1*b^2 + 2*b*c + 1*c^2
void MExpression::expandPowerOfSum()
{
    if (!isTwoChild(*this, Power) || children.at(0)->kind != Sum)
        return;
    int n = 0;
    if (!children.at(1)->getInteger(n) || n < 2 || n > 12)
        return;
    const int k = children.at(0)->children.count();
    const int termCount = multisetCount(k, n);
    // The picks and counts below fit one fixed block: n <= 12, and C(k + 1, 2) <= 4096 keeps
    // k <= 90, so the guard never refuses an expansion the term bound allows.
    int picks[128] = {};
    if (termCount <= 0 || n + k > int(sizeof(picks) / sizeof(picks[0])))
        return;
    static const int kFactorials[13] = {1,    1,     2,      6,       24,       120,      720,
                                        5040, 40320, 362880, 3628800, 39916800, 479001600};

    MExpression* sum = children.at(0);
    children.removeAt(0);
    // powers[j * (n - 1) + m - 2] is t_j^m for m >= 2, in one block that never grows past its
    // reserve; t_j itself is read where it stands in the sum, which is deleted at the end.
    std::vector<MExpression> powers;
    powers.reserve(size_t(k) * size_t(n - 1));
    for (int j = 0; j < k; ++j) {
        const MExpression& t = *sum->children.at(j);
        const bool leafTerm = isFinishedNonzeroLeaf(t);
        for (int m = 2; m <= n; ++m) {
            const MExpression& previous = m == 2 ? t : powers.back();
            if (leafTerm && isFinishedNonzeroLeaf(previous)) {
                // What the product simplifier makes of previous * t for two such leaves: the
                // first takes the other's term and is finished.
                MExpression next(previous);
                next.term *= t.term;
                next.state = Simplified;
                next.extentValid = 0;
                powers.push_back(std::move(next));
                continue;
            }
            MExpression next = previous * t;
            next.simplifyNode();
            powers.push_back(std::move(next));
        }
    }
    auto powerOf = [&powers, sum, n](int j, int m) -> const MExpression& {
        return m == 1 ? *sum->children.at(j) : powers[size_t(j) * size_t(n - 1) + size_t(m - 2)];
    };

    // Products of finished nonzero term leaves are built as the leaf they simplify to.
    bool leafPowers = true;
    for (const MExpression* t : sum->children)
        leafPowers = leafPowers && isFinishedNonzeroLeaf(*t);
    for (const MExpression& power : powers)
        leafPowers = leafPowers && isFinishedNonzeroLeaf(power);

    reset();
    kind = Sum;
    children.reserve(termCount);
    // The non-decreasing tuple of term indexes, from (0, ..., 0) to (k-1, ..., k-1); every step
    // advances it in lexicographic order, so the walk visits exactly termCount tuples.
    // One block: the n picks, then how often each of the k terms is picked.
    int* const counts = picks + n;
    for (int visited = 0; visited < termCount; ++visited) {
        std::fill(counts, counts + k, 0);
        for (int p = 0; p < n; ++p)
            ++counts[picks[p]];
        int coefficient = kFactorials[n];
        for (int j = 0; j < k; ++j)
            coefficient /= kFactorials[counts[j]];
        if (leafPowers) {
            // What the product simplifier makes of c * t1^m1 * ... (every factor a finished
            // nonzero term leaf): the first leaf takes the others' terms in order.
            auto* leaf = new MExpression(coefficient);
            for (int j = 0; j < k; ++j) {
                if (counts[j] > 0)
                    leaf->term *= powerOf(j, counts[j]).term;
            }
            leaf->state = Simplified;
            leaf->extentValid = 0;
            children.append(leaf);
        } else {
            auto* product = new MExpression();
            product->kind = Product;
            product->term = MTerm();
            product->children.append(new MExpression(coefficient));
            for (int j = 0; j < k; ++j) {
                if (counts[j] > 0)
                    product->children.append(new MExpression(powerOf(j, counts[j])));
            }
            product->markChanged();
            children.append(product);
        }

        int position = n - 1;
        while (position >= 0 && picks[position] == k - 1)
            --position;
        if (position < 0)
            break;
        const int next = picks[position] + 1;
        for (int p = position; p < n; ++p)
            picks[p] = next;
    }
    markChanged();
    simplifyNode();
    delete sum;
}

// root(0, x) invalid, root(1, x) -> x, root(n, 0) -> 0, root(n, 1) -> 1
bool MExpression::simplifyTrivialRoot()
{
    if (!isTwoChild(*this, Root))
        return false;
    const MExpression* index = children.at(0);
    const MExpression* radicand = children.at(1);
    // Equal in value, not only in shape: under factoring the radicand is left as the rule that
    // built it gave it, so root(3, 0^2) must still be seen as the root of 0.
    if (equalsNumber(*index, 0)) {
        reset();
        return true;
    }
    if (equalsNumber(*index, 1)) {
        becomeCopyOf(*this, *radicand);
        simplifyNode();
        return true;
    }
    const bool zero = equalsNumber(*radicand, 0);
    if (zero || equalsNumber(*radicand, 1)) {
        becomeInteger(*this, zero ? 0 : 1);
        return true;
    }
    return false;
}

// root(m, root(n, x)) -> root(m*n, x)
void MExpression::flattenRootOfRoot()
{
    if (!isTwoChild(*this, Root))
        return;
    bool changed = false;
    // Each pass removes one level of the finite tree below, so the loop ends.
    while (isTwoChild(*children.at(1), Root)) {
        // The inner root is deleted below: its index and radicand move out of it.
        MExpression* inner = children.at(1);
        *children.at(0) *= std::move(*inner->children.at(0));
        MExpression* radicand = new MExpression(std::move(*inner->children.at(1)));
        delete children.replaceAt(1, radicand);
        changed = true;
    }
    if (!changed)
        return;
    children.at(0)->simplifyNode();
    markChanged();
    simplifyNode();
}

// root(n, a/b) -> root(n, a) / root(n, b); for an even (or unknown) n only when the two roots
// are real wherever root(n, a/b) is and keep its sign: b >= 0, or a >= 0 with b of unknown sign
// (then a/b >= 0 needs b > 0), or a < 0 and b < 0 both constants. With a and b of unknown sign,
// or a < 0 alone, a/b >= 0 holds for a < 0, b < 0 too, where root(n, b) has no real value
// (sqrt(-2/y) at y = -1 is sqrt(2), sqrt(-2)/sqrt(y) is not real); a >= 0 over a constant b < 0
// would turn i into -i.
bool MExpression::splitRootOfQuotient(int operation)
{
    fractionCoefficientsToQuotients();
    if (!isTwoChild(*this, Root) || !isTwoChild(*children.at(1), Quotient))
        return false;
    const MExpression* index = children.at(0);
    const MExpression* radicand = children.at(1);
    int n = 0;
    if (!index->getInteger(n) || n % 2 == 0) {
        const int a = knownSign(*radicand->children.at(0));
        const int b = knownSign(*radicand->children.at(1));
        if (!(b > 0 || (a > 0 && b == 0) || (a < 0 && b < 0)))
            return false;
    }
    MExpression top;
    MExpression bottom;
    makeRoot(top, *index, *radicand->children.at(0));
    makeRoot(bottom, *index, *radicand->children.at(1));
    MExpression result = std::move(top) / std::move(bottom);
    takeOver(result);
    markChanged();
    resimplify(*this, operation);
    return true;
}

// root(n, x) -> x^(1/n)
bool MExpression::rootToPower()
{
    if (!isTwoChild(*this, Root))
        return false;
    MExpression* index = children.at(0);
    MExpression* radicand = children.at(1);
    children.clear();
    auto* exponent = new MExpression(1);
    exponent->kind = Quotient;
    exponent->term = MTerm();
    exponent->children.append(new MExpression(1));
    exponent->children.append(index);
    exponent->markChanged();
    kind = Power;
    children.append(radicand);
    children.append(exponent);
    markChanged();
    return true;
}

void MExpression::rootsToPowers()
{
    std::vector<MExpression*> pending{this};
    while (!pending.empty()) {
        MExpression* node = pending.back();
        pending.pop_back();
        node->rootToPower();
        for (MExpression* child : node->children)
            pending.push_back(child);
    }
}

// log_b(x) invalid for b = 1, b <= 0 or x <= 0 (when numeric); log_b(1) -> 0
bool MExpression::simplifyTrivialLogarithm()
{
    if (!isTwoChild(*this, Logarithm))
        return false;
    double b = 0.0;
    double x = 0.0;
    const bool baseKnown = children.at(0)->evaluate(b);
    const bool argumentKnown = children.at(1)->evaluate(x);
    if ((baseKnown && (almostEqual(b, 1.0, 4) || b <= 0.0)) || (argumentKnown && x <= 0.0)) {
        reset();
        return false;
    }
    if (equalsNumber(*children.at(1), 1)) {
        becomeInteger(*this, 0);
        return true;
    }
    return false;
}

bool MExpression::hasOnlySquareRoots() const
{
    if (kind == Invalid)
        return false;
    if (kind == TermLeaf)
        return true;
    if (kind == Root)
        return children.count() == 2 && equalsNumber(*children.at(0), 2);
    for (const MExpression* child : children) {
        if (!child->hasOnlySquareRoots())
            return false;
    }
    return true;
}

bool MExpression::hasNegativeExponent() const
{
    if (!isTwoChild(*this, Power))
        return false;
    const MExpression* exponent = children.at(1);
    double value = 0.0;
    if (exponent->evaluate(value) && value < 0.0)
        return true;
    return exponent->kind == TermLeaf && exponent->term.coefficient().isReal() &&
           exponent->term.coefficient().isLess(MNumber(0));
}
