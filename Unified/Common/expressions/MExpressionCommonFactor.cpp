// The largest expression dividing two others, worked out on their factor lists; the smaller of
// two exponents summand by summand; the coefficient part of an expression.
#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "MTerm.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using ExpressionRules::ValueSigns;

namespace {

bool isUnitTerm(const MTerm& t)
{
    MTerm copy(t);
    copy.simplify(kSimplifySimplest);
    return copy.variableCount(0, 0) == 0 && !copy.coefficient().isImaginary() &&
           copy.coefficient().isInteger(1);
}

bool isPowerNode(const MExpression& node)
{
    return node.kind == MExpression::Power && node.children.count() >= 2;
}

// The factor list of one side of a common factor, read as runs of equal factors: the power
// (x+1)^3 is one run of the base x + 1 with the count 3, never three copies, so a power costs as
// much as its base whatever its exponent (e^30000 is one run, not thirty thousand nodes to copy,
// simplify and compare). Read in order, the runs spell the list factorList gives.
//
// Factors are read in place, inside the nodes read or inside the factored copies this list
// keeps; an entry gets a node of its own only when it is changed. Each entry also keeps its copy
// simplified with 600, made once for all its copies when the matching by value first asks.
class FactorEntries
{
public:
    FactorEntries() = default;
    FactorEntries(const FactorEntries&) = delete;
    FactorEntries& operator=(const FactorEntries&) = delete;

    // Appends the factors of the node as factorList lists them.
    void read(const MExpression& node);

    int runCount() const { return int(m_runs.size()); }
    // The length of the list written out: the sum of the counts.
    qint64 factorCount() const
    {
        qint64 total = 0;
        for (const Run& run : m_runs)
            total += run.count;
        return total;
    }
    bool isEmpty() const { return m_runs.empty(); }
    const MExpression& at(int i) const { return *m_runs[size_t(i)].node; }
    int countAt(int i) const { return m_runs[size_t(i)].count; }

    int firstTermLeaf() const
    {
        for (int i = 0; i < runCount(); ++i) {
            if (at(i).kind == MExpression::TermLeaf)
                return i;
        }
        return -1;
    }
    int findIdentical(const MExpression& node) const
    {
        for (int i = 0; i < runCount(); ++i) {
            if (at(i).isIdentical(node))
                return i;
        }
        return -1;
    }

    // k copies of entry i fewer; the entry goes with its last copy.
    void dropCopies(int i, int k)
    {
        Run& run = m_runs[size_t(i)];
        run.count -= k;
        if (run.count <= 0)
            m_runs.erase(m_runs.begin() + i);
    }
    // k copies of entry i as one new node: the factor itself, or its power with the exponent k.
    MExpression* copiesOf(int i, int k) const
    {
        auto* factor = new MExpression(at(i));
        if (k == 1)
            return factor;
        return new MExpression(MExpression::Power, factor, new MExpression(k));
    }

    // The entry's copy simplified with 600.
    const MExpression& simplifiedAt(int i)
    {
        Run& run = m_runs[size_t(i)];
        if (!run.simplified) {
            run.simplified.reset(new MExpression(*run.node));
            run.simplified->simplify(kSimplifyExpand);
        }
        return *run.simplified;
    }
    // The first copy of entry i split off as an entry of its own (it keeps the place, the other
    // copies follow it), holding its own node and simplified copy so that both can be changed.
    MExpression& changeableAt(int i)
    {
        simplifiedAt(i);
        Run& run = m_runs[size_t(i)];
        if (run.count > 1) {
            Run first;
            first.own.reset(new MExpression(*run.node));
            first.node = first.own.get();
            first.simplified.reset(new MExpression(*run.simplified));
            --run.count;
            m_runs.insert(m_runs.begin() + i, std::move(first));
        } else if (!run.own) {
            run.own.reset(new MExpression(*run.node));
            run.node = run.own.get();
        }
        return *m_runs[size_t(i)].own;
    }
    MExpression& changeableSimplifiedAt(int i)
    {
        simplifiedAt(i);
        return *m_runs[size_t(i)].simplified;
    }

private:
    struct Run
    {
        // The factor: read in place, or own.
        const MExpression* node = nullptr;
        std::unique_ptr<MExpression> own;
        std::unique_ptr<MExpression> simplified;
        int count = 1;
    };

    void append(const MExpression* node, int count)
    {
        Run run;
        run.node = node;
        run.count = count;
        m_runs.push_back(std::move(run));
    }
    void readFactored(const MExpression& node);

    std::vector<Run> m_runs;
    // Factored copies of the nodes read that were not factored yet; runs point into them.
    std::vector<std::unique_ptr<MExpression>> m_factoredCopies;
};

void FactorEntries::read(const MExpression& node)
{
    // Most lists are a product's few factors: room for them is made once, not grown one by one.
    if (m_runs.capacity() == 0)
        m_runs.reserve(size_t(std::max(4, node.children.count())));
    if (node.state == MExpression::Factored) {
        // Factoring would leave the node as it is: its factors are read in it.
        readFactored(node);
        return;
    }
    m_factoredCopies.emplace_back(new MExpression(node));
    MExpression& copy = *m_factoredCopies.back();
    copy.factorNode();
    readFactored(copy);
}

// A product's factors (a power read as its own list), a quotient's numerator's, x^n as the run
// (x, n) (nothing for n <= 0), anything else whole.
void FactorEntries::readFactored(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::Product:
        for (const MExpression* factor : node.children) {
            if (factor->kind == MExpression::Power)
                read(*factor);
            else
                append(factor, 1);
        }
        return;
    case MExpression::Quotient:
        if (!node.children.isEmpty())
            read(*node.children.at(0));
        return;
    case MExpression::Power: {
        int n = 0;
        if (node.children.count() >= 2 && node.children.at(1)->getInteger(n)) {
            if (n > 0)
                append(node.children.at(0), n);
            return;
        }
        break;
    }
    default:
        break;
    }
    if (node.kind != MExpression::Invalid)
        append(&node, 1);
}

// After h has been taken out of the exponent of one copy of entry i: the copy goes when nothing
// is left, otherwise its exponent becomes (exponent - h), in the entry and in its simplified
// copy. Returns whether the copy was removed.
bool lowerExponent(FactorEntries& list, int i, const MExpression& h)
{
    if (list.simplifiedAt(i).children.at(1)->isEqual(h)) {
        list.dropCopies(i, 1);
        return true;
    }
    MExpression& changed = list.changeableAt(i);
    for (MExpression* node : {&changed, &list.changeableSimplifiedAt(i)}) {
        if (!isPowerNode(*node))
            continue;
        MExpression* exponent = node->children.at(1);
        *exponent = *exponent - h;
        exponent->state = MExpression::NotSimplified;
        node->state = MExpression::NotSimplified;
        node->simplify(kSimplifyExpand);
    }
    return false;
}

// Step for powers whose common exponent has a variable: x^(n+3) and x^(2n+1) share x^(n+1).
// Works copy by copy, as on the list written out.
void matchSymbolicPowers(FactorEntries& a, FactorEntries& b, MExpression& result)
{
    bool symbolic = false;
    for (int i = 0; i < a.runCount() && !symbolic; ++i) {
        for (int j = 0; j < b.runCount() && !symbolic; ++j) {
            const MExpression& pa = a.simplifiedAt(i);
            const MExpression& pb = b.simplifiedAt(j);
            if (!isPowerNode(pa) || !isPowerNode(pb) ||
                !pa.children.at(0)->isEqual(*pb.children.at(0)))
                continue;
            MExpression h;
            symbolic = minimumExponent(*pa.children.at(1), *pb.children.at(1), h) &&
                       h.countVariables(0, 0) > 0;
        }
    }
    if (!symbolic)
        return;
    for (int i = 0; i < a.runCount();) {
        bool removedA = false;
        for (int j = 0; j < b.runCount() && !removedA;) {
            const MExpression& pa = a.simplifiedAt(i);
            const MExpression& pb = b.simplifiedAt(j);
            MExpression h;
            if (!isPowerNode(pa) || !isPowerNode(pb) ||
                !pa.children.at(0)->isEqual(*pb.children.at(0)) ||
                !minimumExponent(*pb.children.at(1), *pa.children.at(1), h)) {
                ++j;
                continue;
            }
            result.children.append(new MExpression(*pa.children.at(0) ^ h));
            removedA = lowerExponent(a, i, h);
            if (!lowerExponent(b, j, h))
                ++j;
        }
        if (!removedA)
            ++i;
    }
}

// The value of a tree of real numbers, sums, products and roots of positive integer leaves with
// whole indices of 2 or more, with a bound on the size of every partial result (the sum of the
// sizes of a sum's terms), which bounds the rounding; false for any other tree. The depth is that
// of the tree, which the rules' trees keep small; the bound only guards it.
bool constantValue(const MExpression& node, double& value, double& size, int depth = 0)
{
    if (depth > 16)
        return false;
    switch (node.kind) {
    case MExpression::TermLeaf: {
        const MNumber& c = node.term.coefficient();
        if (node.term.variables().count() != 0 || !c.isValid() || !c.isReal())
            return false;
        value = c.toDouble();
        size = std::fabs(value);
        return std::isfinite(value);
    }
    case MExpression::Sum:
    case MExpression::Product: {
        if (node.children.isEmpty())
            return false;
        const bool sum = node.kind == MExpression::Sum;
        value = sum ? 0.0 : 1.0;
        size = sum ? 0.0 : 1.0;
        for (const MExpression* child : node.children) {
            double v = 0.0;
            double s = 0.0;
            if (!constantValue(*child, v, s, depth + 1))
                return false;
            value = sum ? value + v : value * v;
            size = sum ? size + s : size * s;
        }
        return std::isfinite(value) && std::isfinite(size);
    }
    case MExpression::Root: {
        int index = 0;
        int radicand = 0;
        if (node.children.count() != 2 || !node.children.at(0)->getInteger(index) || index < 2 ||
            !node.children.at(1)->getInteger(radicand) || radicand < 1)
            return false;
        value = index == 2 ? std::sqrt(double(radicand))
                           : std::pow(double(radicand), 1.0 / double(index));
        size = value;
        return true;
    }
    default:
        return false;
    }
}

// A value and the size that bounds its rounding.
struct SizedValue
{
    double value = 0.0;
    double size = 0.0;

    bool read(const MExpression& node) { return constantValue(node, value, size); }
};

// Simplifying keeps a value, and two simplified copies compare equal only when their values agree
// to within 1e-13 (identical trees, equal terms, powers of constants compared by value). The
// doubles here are off by a few units in the last place of the sizes at most, far inside the
// margin of 1e-9 of the sizes (and 1e-9 beside them).
bool valuesApart(const SizedValue& x, const SizedValue& y, ValueSigns signs)
{
    const double margin = 1e-9 * (1.0 + x.size + y.size);
    return (signs == ValueSigns::Opposite || std::fabs(x.value - y.value) > margin) &&
           (signs == ValueSigns::AsIs || std::fabs(x.value + y.value) > margin);
}

// A number or root of a number that factor lists hold: a letter-free integer leaf, or a root
// of a positive integer leaf with a whole index of 2 or more.
bool isIntegerOrIntegerRoot(const MExpression& node)
{
    int n = 0;
    if (node.getInteger(n))
        return true;
    int index = 0;
    return node.kind == MExpression::Root && node.children.count() == 2 &&
           node.children.at(0)->getInteger(index) && index >= 2 &&
           node.children.at(1)->getInteger(n) && n >= 1;
}

// Whether no factor left in a can match one left in b by value or opposite value, read off the
// factors themselves: every factor is an integer or a root of a positive integer, and each pair
// differs in value from both the other and its opposite. The simplified copies of such factors
// hold no letter either, so there is no shared power with a variable exponent to look for.
bool factorsMatchNoneInValue(const FactorEntries& a, const FactorEntries& b)
{
    constexpr int kMaxFactors = 8;
    if (b.runCount() > kMaxFactors)
        return false;
    SizedValue bValues[kMaxFactors];
    for (int j = 0; j < b.runCount(); ++j) {
        if (!isIntegerOrIntegerRoot(b.at(j)) || !bValues[j].read(b.at(j)))
            return false;
    }
    for (int i = 0; i < a.runCount(); ++i) {
        SizedValue x;
        if (!isIntegerOrIntegerRoot(a.at(i)) || !x.read(a.at(i)))
            return false;
        for (int j = 0; j < b.runCount(); ++j) {
            if (!valuesApart(x, bValues[j], ValueSigns::Both))
                return false;
        }
    }
    return true;
}

} // namespace

bool ExpressionRules::differInValue(const MExpression& first, const MExpression& second,
                                    ValueSigns signs)
{
    SizedValue x;
    SizedValue y;
    return x.read(first) && y.read(second) && valuesApart(x, y, signs);
}

void MExpression::factorList(MNodeList& out) const
{
    out.deleteAll();
    FactorEntries entries;
    entries.read(*this);
    for (int i = 0; i < entries.runCount(); ++i) {
        for (int k = 0; k < entries.countAt(i); ++k)
            out.append(new MExpression(entries.at(i)));
    }
}

void MExpression::keepCoefficients()
{
    if (kind == TermLeaf) {
        term.dropVariables();
        state = NotSimplified;
        return;
    }
    if (kind == Product || kind == Quotient) {
        for (MExpression* child : children)
            child->keepCoefficients();
        state = NotSimplified;
        return;
    }
    if (countVariables(0, 0) > 0)
        *this = MExpression(1);
}

bool minimumExponent(const MExpression& first, const MExpression& second, MExpression& out)
{
    MExpression a(first);
    MExpression b(second);
    a.transform(kSimplifyDivideOut);
    b.transform(kSimplifyDivideOut);
    const auto summands = [](const MExpression& e) {
        std::vector<const MExpression*> list;
        if (e.kind == MExpression::Sum) {
            for (const MExpression* child : e.children)
                list.push_back(child);
        } else {
            list.push_back(&e);
        }
        return list;
    };
    bool found = false;
    for (const MExpression* s : summands(a)) {
        for (const MExpression* t : summands(b)) {
            if (!equalIgnoringCoefficients(*s, *t))
                continue;
            MExpression cs(*s);
            MExpression ct(*t);
            cs.keepCoefficients();
            ct.keepCoefficients();
            double vs = 0.0;
            double vt = 0.0;
            if (!cs.evaluate(vs) || !ct.evaluate(vt))
                continue;
            const MExpression& chosen = vt > vs ? *s : *t;
            out = found ? out + chosen : chosen;
            found = true;
        }
    }
    return found;
}

MExpression greatestCommonFactor(const MExpression& first, const MExpression& second)
{
    if (first.isIdentical(second))
        return first;
    if (first.kind == MExpression::TermLeaf && second.kind == MExpression::TermLeaf)
        return MExpression(commonFactor(first.term, second.term));

    // The factor lists of both, the shorter one (counting every copy) as a.
    FactorEntries firstEntries;
    FactorEntries secondEntries;
    firstEntries.read(first);
    secondEntries.read(second);
    const bool swapped = secondEntries.factorCount() < firstEntries.factorCount();
    FactorEntries& a = swapped ? secondEntries : firstEntries;
    FactorEntries& b = swapped ? firstEntries : secondEntries;
    MExpression result(MExpression::Product, nullptr, nullptr);

    const int ta = a.firstTermLeaf();
    const int tb = b.firstTermLeaf();
    if (ta >= 0 && tb >= 0) {
        const MTerm common = commonFactor(a.at(ta).term, b.at(tb).term);
        if (!isUnitTerm(common))
            result.children.append(new MExpression(common));
        a.dropCopies(ta, 1);
        b.dropCopies(tb, 1);
    }

    // Identical factors, as many copies as both sides hold: (x+1)^5 and (x+1)^3 share
    // (x+1)^3.
    for (int i = 0; i < a.runCount();) {
        int taken = 0;
        while (taken < a.countAt(i)) {
            const int j = b.findIdentical(a.at(i));
            if (j < 0)
                break;
            const int k = std::min(a.countAt(i) - taken, b.countAt(j));
            taken += k;
            b.dropCopies(j, k);
        }
        if (taken == 0) {
            ++i;
            continue;
        }
        result.children.append(a.copiesOf(i, taken));
        a.dropCopies(i, taken);
    }

    // Equal or opposite factors and shared powers need a factor left on both sides. Numbers and
    // roots of numbers that plainly differ in value are not simplified only to be told apart.
    if (!a.isEmpty() && !b.isEmpty() && !factorsMatchNoneInValue(a, b)) {
        for (int i = 0; i < a.runCount();) {
            const MExpression& value = a.simplifiedAt(i);
            MExpression negated = -value;
            negated.simplify(kSimplifyExpand);
            int taken = 0;
            while (taken < a.countAt(i)) {
                int match = -1;
                for (int j = 0; j < b.runCount() && match < 0; ++j) {
                    if (value.isEqual(b.simplifiedAt(j)) || negated.isEqual(b.simplifiedAt(j)))
                        match = j;
                }
                if (match < 0)
                    break;
                const int k = std::min(a.countAt(i) - taken, b.countAt(match));
                taken += k;
                b.dropCopies(match, k);
            }
            if (taken == 0) {
                ++i;
                continue;
            }
            result.children.append(a.copiesOf(i, taken));
            a.dropCopies(i, taken);
        }
        matchSymbolicPowers(a, b, result);
    }

    if (result.children.isEmpty())
        return MExpression(1);
    if (result.children.count() == 1)
        return MExpression(*result.children.at(0));
    return result;
}
