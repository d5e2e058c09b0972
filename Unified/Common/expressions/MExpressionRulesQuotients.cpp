// The rewriting rules particular to quotients and products that the quotient and product
// simplifiers call in their fixed orders: cancelling common factors of a numerator and a
// denominator, flattening a quotient of a quotient, a positive term denominator, splitting a sum
// over a term, merging powers of equal bases and repeated absolute values in a product,
// multiplying quotient factors, and assembling a quotient from two factor lists.
//
// Equality is of two strengths: identical (same tree) and equal in value (isEqual).

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "CompilerHints.h"
#include "MNumber.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace ExpressionRules;

// Simplified copies of the factors of a quotient's numerator and denominator, handed between
// cancelCommonFactors and the quotient worker.
struct MFactorCopies
{
    // The simplified form of one factor: the factor itself when it is simplified already (its
    // copy would be the same tree), otherwise a simplified copy. The copy is a node of its own,
    // so that the lists hand it on by pointer and it goes into the tree as it is.
    class Simplified
    {
    public:
        explicit Simplified(std::unique_ptr<MExpression> copy) : m_copy(std::move(copy)) {}
        explicit Simplified(const MExpression* factor) : m_factor(factor) {}

        const MExpression& get() const { return m_factor ? *m_factor : *m_copy; }
        // The factor in the tree this stands for, or null for a copy.
        const MExpression* factor() const { return m_factor; }
        MExpression& copy() { return *m_copy; }
        MExpression* releaseCopy() { return m_copy.release(); }

    private:
        const MExpression* m_factor = nullptr;
        std::unique_ptr<MExpression> m_copy;
    };
    // Out, when nothing was cancelled: the copies the rule worked with, in factor order (a copy
    // that was 0 ends its list early).
    std::vector<Simplified> top;
    std::vector<Simplified> bottom;
    bool valid = false;
    // Set by a caller that reads a lone part's copy only when the part is a sum (the copy it
    // offers to the sum factoring): the copy of any other lone part is not kept.
    bool lonePartsOnlyIfSums = false;
};

namespace {

// One factor of a numerator or denominator, addressed by its place in the tree so that the rule
// can replace it: the product's child list, or the quotient's own list for a lone factor.
struct FactorSlot
{
    MNodeList* list;
    int index;

    MExpression* get() const { return list->at(index); }
    void set(MExpression* node) const { delete list->replaceAt(index, node); }
    void setNumber(int n) const { set(new MExpression(n)); }
};

// The factors of one part, as places that follow each other in one list: a product's children,
// or the part alone in the quotient's list. Nothing is allocated for them.
class FactorSlots
{
public:
    class Iterator
    {
    public:
        Iterator(MNodeList* list, int index) : m_slot{list, index} {}
        const FactorSlot& operator*() const { return m_slot; }
        Iterator& operator++()
        {
            ++m_slot.index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_slot.index != other.m_slot.index; }

    private:
        FactorSlot m_slot;
    };

    FactorSlots(MNodeList* list, int first, int count) : m_list(list), m_first(first), m_count(count)
    {
    }

    size_t size() const { return size_t(m_count); }
    FactorSlot operator[](size_t i) const { return {m_list, m_first + int(i)}; }
    Iterator begin() const { return {m_list, m_first}; }
    Iterator end() const { return {m_list, m_first + m_count}; }

private:
    MNodeList* m_list;
    int m_first;
    int m_count;
};

FactorSlots factorSlots(MExpression& quotient, int child)
{
    MExpression* part = quotient.children.at(child);
    if (part->kind == MExpression::Product)
        return {&part->children, 0, part->children.count()};
    return {&quotient.children, child, 1};
}

// A temporary built for the call moves in instead of being copied again; a node in the tree is
// copied once, into the result itself.
MExpression simplifiedCopy(MExpression&& node)
{
    MExpression copy(std::move(node));
    copy.markChanged();
    copy.simplifyNode();
    return copy;
}

MExpression simplifiedCopy(const MExpression& node)
{
    MExpression copy(node);
    copy.markChanged();
    copy.simplifyNode();
    return copy;
}

bool isSimplifiedLeaf(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.state == MExpression::Simplified &&
           node.term.isSimplified();
}

// A sum of simplified terms, simplified or factored.
bool isSumOfSimplifiedLeaves(const MExpression& node)
{
    if (node.kind != MExpression::Sum ||
        (node.state != MExpression::Simplified && node.state != MExpression::Factored))
        return false;
    for (const MExpression* child : node.children) {
        if (!isSimplifiedLeaf(*child))
            return false;
    }
    return true;
}

// A sum of simplified terms, none of them 0 and no two alike. Simplifying it finds nothing to
// gather, no zero to drop and no quotient to add: it only marks the sum and its terms simplified.
bool isFinishedSumOfTerms(const MExpression& node)
{
    if (node.kind != MExpression::Sum || node.children.count() < 2)
        return false;
    for (const MExpression* child : node.children) {
        if (child->kind != MExpression::TermLeaf || !child->term.isSimplified() ||
            child->equalsInteger(0))
            return false;
    }
    for (int i = 0; i < node.children.count(); ++i) {
        for (int j = i + 1; j < node.children.count(); ++j) {
            if (likeTerms(node.children.at(i)->term, node.children.at(j)->term))
                return false;
        }
    }
    return true;
}

// Such a sum as simplifying it leaves it: the terms not marked simplified yet are marked so,
// with no measured extent, and so is the sum.
MExpression markedSimplifiedSum(const MExpression& sum)
{
    MExpression copy(sum);
    for (MExpression* term : copy.children) {
        if (term->state != MExpression::Simplified) {
            term->state = MExpression::Simplified;
            term->extentValid = 0;
        }
    }
    copy.state = MExpression::Simplified;
    copy.extentValid = 0;
    return copy;
}

// A simplified copy of a factor. A simplified node needs nothing more; a simplified term
// simplifies to itself, and so does a sum of simplified terms that has been simplified or
// factored: it has no like terms left. Their copies are only marked simplified.
MExpression simplifiedCopyOf(const MExpression& node)
{
    if (node.state == MExpression::Simplified ||
        (node.kind == MExpression::TermLeaf && node.term.isSimplified()) ||
        isSumOfSimplifiedLeaves(node)) {
        MExpression copy(node);
        copy.state = MExpression::Simplified;
        copy.extentValid = 0;
        return copy;
    }
    if (isFinishedSumOfTerms(node))
        return markedSimplifiedSum(node);
    return simplifiedCopy(node);
}

void negateLeaf(MExpression& leaf)
{
    leaf.term.negate();
    leaf.extentValid = 0;
}

// Kinds that (-1)*f leaves as the product -1 * f once f is simplified: absolute values, roots,
// logarithms, trigonometric and inverse trigonometric functions, the greatest integer and the
// counting functions.
bool isSingleFactorKind(int kind)
{
    switch (kind) {
    case MExpression::AbsoluteValue:
    case MExpression::Root:
    case MExpression::Logarithm:
    case MExpression::Sine:
    case MExpression::Cosine:
    case MExpression::Tangent:
    case MExpression::Secant:
    case MExpression::Cosecant:
    case MExpression::Cotangent:
    case MExpression::ArcSine:
    case MExpression::ArcCosine:
    case MExpression::ArcTangent:
    case MExpression::ArcSecant:
    case MExpression::ArcCosecant:
    case MExpression::ArcCotangent:
    case MExpression::GreatestInteger:
    case MExpression::Factorial:
    case MExpression::Permutations:
    case MExpression::Combinations:
        return true;
    default:
        return false;
    }
}

bool hasSimplifiedTerm(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.term.isSimplified();
}

// A term leaf, or a sum of two or more term leaves, whose terms are simplified.
bool isTermOrSumOfTerms(const MExpression& node)
{
    if (hasSimplifiedTerm(node))
        return true;
    if (node.kind != MExpression::Sum || node.children.count() < 2)
        return false;
    for (const MExpression* child : node.children) {
        if (!hasSimplifiedTerm(*child))
            return false;
    }
    return true;
}

// How the opposite of a factor is made. Simplifying (-1)*f negates the coefficient of a term
// leaf, of every term of a sum of term leaves (-(x - 1) = -x + 1) and of a quotient's numerator
// when that is one of these, and leaves a single function factor as -1 * f; those are built at
// once, anything else goes through the simplifier.
enum class OppositeForm
{
    NegatedLeaf,
    NegatedTerms,
    NegatedNumerator,
    MinusOneTimes,
    Simplifier
};

OppositeForm oppositeForm(const MExpression& node)
{
    if (node.state != MExpression::Simplified)
        return OppositeForm::Simplifier;
    if (isSimplifiedLeaf(node))
        return OppositeForm::NegatedLeaf;
    // A simplified sum's terms are finished even where they are marked factored (a sum of
    // simplified terms is taken as simplified as it stands).
    if (node.kind == MExpression::Sum && node.children.count() >= 2) {
        bool leaves = true;
        for (int i = 0; i < node.children.count() && leaves; ++i)
            leaves = hasSimplifiedTerm(*node.children.at(i));
        if (leaves)
            return OppositeForm::NegatedTerms;
    }
    // A simplified quotient's parts are finished even where a rule left a leaf marked 850.
    if (isTwoChild(node, MExpression::Quotient) && isTermOrSumOfTerms(*node.children.at(0)))
        return OppositeForm::NegatedNumerator;
    if (isSingleFactorKind(node.kind))
        return OppositeForm::MinusOneTimes;
    return OppositeForm::Simplifier;
}

// The opposite of a simplified factor, for comparisons by value: -(a/b) = -a/b,
// -((x - 1)/b) = (-x + 1)/b.
MExpression simplifiedOpposite(const MExpression& node)
{
    const OppositeForm form = oppositeForm(node);
    // One named result for every form, built in the caller's place instead of moved there.
    MExpression opposite = form == OppositeForm::MinusOneTimes || form == OppositeForm::Simplifier
                               ? MExpression(-1) * node
                               : MExpression(node);
    switch (form) {
    case OppositeForm::NegatedLeaf:
        negateLeaf(opposite);
        break;
    case OppositeForm::NegatedTerms:
        opposite.extentValid = 0;
        for (int i = 0; i < opposite.children.count(); ++i)
            negateLeaf(*opposite.children.at(i));
        break;
    case OppositeForm::NegatedNumerator: {
        opposite.extentValid = 0;
        MExpression& top = *opposite.children.at(0);
        top.extentValid = 0;
        if (top.kind == MExpression::TermLeaf)
            negateLeaf(top);
        for (MExpression* summand : top.children)
            negateLeaf(*summand);
        break;
    }
    case OppositeForm::MinusOneTimes:
        opposite.state = MExpression::Simplified;
        break;
    case OppositeForm::Simplifier:
        opposite.markChanged();
        opposite.simplifyNode();
        break;
    }
    return opposite;
}

// Whether other may equal the opposite of node in value; false only where isEqual is sure to
// say no, so the opposite need not be built. An opposite built at once is a simplified node of a
// known kind and child count, and two simplified nodes that are not both term leaves are equal
// only with the same kind and the same number of children.
bool mayEqualOpposite(const MExpression& other, const MExpression& node)
{
    if (other.state != MExpression::Simplified)
        return true;
    int kind = MExpression::TermLeaf;
    int count = 0;
    switch (oppositeForm(node)) {
    case OppositeForm::NegatedLeaf:
        return other.kind == MExpression::TermLeaf;
    case OppositeForm::NegatedTerms:
        kind = MExpression::Sum;
        count = node.children.count();
        break;
    case OppositeForm::NegatedNumerator:
        kind = MExpression::Quotient;
        count = 2;
        break;
    case OppositeForm::MinusOneTimes:
        kind = MExpression::Product;
        count = 2;
        break;
    case OppositeForm::Simplifier:
        return true;
    }
    return other.kind == kind && other.children.count() == count;
}

// a - b simplified. Two integer leaves differ by an integer leaf when the difference fits.
MExpression simplifiedDifference(const MExpression& a, const MExpression& b)
{
    int x = 0;
    int y = 0;
    if (a.getInteger(x) && b.getInteger(y)) {
        const qint64 difference = static_cast<qint64>(x) - static_cast<qint64>(y);
        if (difference >= std::numeric_limits<int>::min() &&
            difference <= std::numeric_limits<int>::max()) {
            return MExpression(static_cast<int>(difference));
        }
    }
    return simplifiedCopy(a - b);
}

bool isOne(const MExpression* node)
{
    return node->equalsInteger(1);
}

// Removes unit factors until none is left, then a one-factor product becomes its factor.
void dropUnits(MExpression& node)
{
    // Each removal drops one factor, so this ends within the factor count.
    for (int guard = node.children.count() + 1; guard > 0 && node.removeUnitFactor(); --guard) {
    }
    node.collapseSingleChild();
}

// A copy made on the heap (the value is built there, not moved) held as a factor's form.
MFactorCopies::Simplified ownedCopy(MExpression* copy)
{
    return MFactorCopies::Simplified(std::unique_ptr<MExpression>(copy));
}

// The simplified form of a factor: a simplified factor stands for itself instead of being copied.
MFactorCopies::Simplified simplifiedFactor(const MExpression& factor)
{
    if (factor.state == MExpression::Simplified && !holdsContentObject(factor))
        return MFactorCopies::Simplified(&factor);
    return ownedCopy(new MExpression(simplifiedCopyOf(factor)));
}

// The simplified forms of the factors; they stop before the first one that is 0. A lone
// factor's form made earlier in the same call, from the same untouched factor, is reused:
// simplifying the same tree again gives the same tree.
std::vector<MFactorCopies::Simplified> workingCopies(const FactorSlots& entries,
                                                     MFactorCopies::Simplified* loneCopy)
{
    std::vector<MFactorCopies::Simplified> copies;
    copies.reserve(entries.size());
    for (const FactorSlot& slot : entries) {
        MFactorCopies::Simplified copy =
            loneCopy ? std::move(*loneCopy) : simplifiedFactor(*slot.get());
        if (copy.get().equalsInteger(0))
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Each factor is replaced by its simplified copy, as far as there are copies. A simplified
// factor that stood for itself stays, as its copy would have come: with no measured extent.
void placeCopies(const FactorSlots& places,
                 std::vector<MFactorCopies::Simplified>& copies)
{
    for (size_t i = 0; i < copies.size() && i < places.size(); ++i) {
        if (copies[i].factor()) {
            // Nothing changes the factors between the cancelling and here.
            Q_ASSERT(copies[i].factor() == places[i].get());
            places[i].get()->extentValid = 0;
        } else {
            places[i].set(copies[i].releaseCopy());
        }
    }
}

// The simplified copies the first cancelling made of a quotient's lone sum parts, on offer to
// the sum factoring while the quotient factors its children; a nested quotient offers its own
// and restores these after.
struct OfferedCopy
{
    const MExpression* part = nullptr;
    MExpression* copy = nullptr;
};
// The library is linked at start, so the offer can sit in the initial thread block and be reached
// without a lookup call (every sum factored looks at it).
#if defined(__GNUC__) && !defined(_WIN32)
thread_local OfferedCopy offered[2] __attribute__((tls_model("initial-exec")));
#else
thread_local OfferedCopy offered[2];
#endif

class OfferedCopies
{
public:
    OfferedCopies(const MExpression& quotient, MFactorCopies& first)
    {
        std::copy(std::begin(offered), std::end(offered), std::begin(m_saved));
        offered[0] = offer(quotient, 0, first.valid, first.top);
        offered[1] = offer(quotient, 1, first.valid, first.bottom);
    }
    ~OfferedCopies() { std::copy(std::begin(m_saved), std::end(m_saved), std::begin(offered)); }
    OfferedCopies(const OfferedCopies&) = delete;
    OfferedCopies& operator=(const OfferedCopies&) = delete;

private:
    // A lone part that is a sum not simplified, with the copy the simplifier made of it. Nothing
    // touches it until factoring reaches it: the numerator is factored first, the denominator
    // after the numerator, whose factoring stays inside the numerator, and a sum of two or more
    // terms none of which is a sum is neither flattened nor collapsed before it asks for its
    // simplified copy. So the copy is what simplifying a copy of it then gives: the simplifier
    // is deterministic.
    static OfferedCopy offer(const MExpression& quotient, int child, bool valid,
                             std::vector<MFactorCopies::Simplified>& copies)
    {
        if (!valid || !isTwoChild(quotient, MExpression::Quotient) || copies.size() != 1 ||
            copies.front().factor())
            return {};
        const MExpression* part = quotient.children.at(child);
        if (part->kind != MExpression::Sum || part->state != MExpression::NotSimplified ||
            part->children.count() < 2 || part->hasChildOfKind(MExpression::Sum))
            return {};
        return {part, &copies.front().copy()};
    }

    OfferedCopy m_saved[2];
};

// A power's base and exponent, or null when the node is no power.
const MExpression* powerBase(const MExpression& node)
{
    return isTwoChild(node, MExpression::Power) ? node.children.at(0) : nullptr;
}

} // namespace

// 6x(x+1) / (3(x+1)) -> 6x*1 / (3*1); (x+1)/(x+1) -> 1; (x-1)/(1-x) -> -1;
// sqrt(6)/sqrt(2) -> sqrt(3)/sqrt(1); x^(a+3)/x^(a+1) -> x^2/1
void MExpression::cancelCommonFactors(MFactorCopies* kept)
{
    if (kept)
        kept->valid = false;
    if (!isTwoChild(*this, Quotient))
        return;
    MExpression* numerator = children.at(0);
    MExpression* denominator = children.at(1);
    if (numerator->kind == TermLeaf || denominator->kind == TermLeaf)
        return;
    if (numerator->kind == Invalid || denominator->kind == Invalid)
        return;
    const FactorSlots fn = factorSlots(*this, 0);
    const FactorSlots fd = factorSlots(*this, 1);
    bool changed = false;
    // The simplified copies of lone factors, kept for the working copies while the factors stay.
    std::optional<MFactorCopies::Simplified> x;
    std::optional<MFactorCopies::Simplified> y;
    bool loneCopies = false;

    // Lone factors: equal or opposite values settle the quotient at once.
    if (fn.size() == 1 && fd.size() == 1) {
        x.emplace(simplifiedFactor(*numerator));
        y.emplace(simplifiedFactor(*denominator));
        const MExpression& xs = x->get();
        const MExpression& ys = y->get();
        if (xs.isEqual(ys) ||
            (mayEqualOpposite(xs, ys) && !differInValue(ys, xs, ValueSigns::Opposite) &&
             xs.isEqual(simplifiedOpposite(ys)))) {
            const int value = xs.equalsInteger(0) ? 0 : xs.isEqual(ys) ? 1 : -1;
            if (value == 0)
                reset();
            else
                becomeInteger(*this, value);
            return;
        }
        const MExpression* xb = powerBase(xs);
        const MExpression* yb = powerBase(ys);
        if (!xb || !yb || !xb->isEqual(*yb)) {
            if (kept) {
                kept->top.clear();
                kept->bottom.clear();
                if (!kept->lonePartsOnlyIfSums || numerator->kind == Sum)
                    kept->top.push_back(std::move(*x));
                if (!kept->lonePartsOnlyIfSums || denominator->kind == Sum)
                    kept->bottom.push_back(std::move(*y));
                kept->valid = true;
            }
            return;
        }
        loneCopies = true;
    }

    // Identical factors become 1 on both sides.
    size_t cancelledTop = 0;
    // Marks of the bottom factors already matched: most denominators have a few factors, and
    // only a longer one takes its marks from the heap.
    constexpr size_t inlineMarks = 8;
    bool inlineUsed[inlineMarks] = {};
    std::unique_ptr<bool[]> heapUsed;
    bool* usedBottom = inlineUsed;
    if (fd.size() > inlineMarks) {
        heapUsed.reset(new bool[fd.size()]());
        usedBottom = heapUsed.get();
    }
    for (const FactorSlot& top : fn) {
        if (top.get()->equalsInteger(0))
            continue;
        for (size_t i = 0; i < fd.size(); ++i) {
            if (usedBottom[i] || !top.get()->isIdentical(*fd[i].get()))
                continue;
            usedBottom[i] = true;
            ++cancelledTop;
            if (!(isOne(top.get()) && isOne(fd[i].get()))) {
                top.setNumber(1);
                fd[i].setNumber(1);
                changed = true;
                loneCopies = false;
            }
            break;
        }
    }
    // A lone factor may have been replaced, so the parts are looked up again.
    if (changed) {
        markChanged();
        children.at(0)->markChanged();
        children.at(1)->markChanged();
    }
    if (changed && (cancelledTop == fn.size() || cancelledTop == fd.size())) {
        dropUnits(*children.at(0));
        dropUnits(*children.at(1));
        removeUnitFactor();
        return;
    }

    // Roots of equal index: the quotient of the radicands is simplified and split back.
    if (children.at(0)->containsNodeOfKind(Root) && children.at(1)->containsNodeOfKind(Root)) {
        for (const FactorSlot& top : fn) {
            for (const FactorSlot& bottom : fd) {
                MExpression* r = top.get();
                MExpression* s = bottom.get();
                if (!isTwoChild(*r, Root) || !isTwoChild(*s, Root) || isOne(s->children.at(1)) ||
                    !r->children.at(0)->isEqual(*s->children.at(0)))
                    continue;
                MExpression q = simplifiedCopy(*r->children.at(1) / *s->children.at(1));
                if (isTwoChild(q, Quotient)) {
                    if (q.children.at(0)->isIdentical(*r->children.at(1)) &&
                        q.children.at(1)->isIdentical(*s->children.at(1)))
                        continue;
                    delete r->children.replaceAt(1, new MExpression(*q.children.at(0)));
                    delete s->children.replaceAt(1, new MExpression(*q.children.at(1)));
                } else {
                    delete r->children.replaceAt(1, new MExpression(q));
                    delete s->children.replaceAt(1, new MExpression(1));
                }
                r->markChanged();
                s->markChanged();
                changed = true;
                loneCopies = false;
            }
        }
    }

    std::vector<MFactorCopies::Simplified> cn =
        workingCopies(fn, loneCopies ? &*x : nullptr);
    std::vector<MFactorCopies::Simplified> cd =
        workingCopies(fd, loneCopies ? &*y : nullptr);
    if (cn.empty() || cd.empty()) {
        if (changed)
            markChanged();
        return;
    }

    // Equal factors give 1, opposite ones -1 in the numerator.
    for (size_t k = 0; k < cn.size(); ++k) {
        int sign = 0;
        size_t match = 0;
        for (size_t i = 0; i < cd.size() && !sign; ++i) {
            if (cn[k].get().isEqual(cd[i].get())) {
                sign = 1;
                match = i;
            }
        }
        // Numbers that plainly differ from the opposite in value are not compared with it.
        const auto mayMatchOpposite = [&](const MFactorCopies::Simplified& bottom) {
            return mayEqualOpposite(bottom.get(), cn[k].get()) &&
                   !differInValue(cn[k].get(), bottom.get(), ValueSigns::Opposite);
        };
        if (!sign && std::any_of(cd.begin(), cd.end(), mayMatchOpposite)) {
            const MExpression opposite = simplifiedOpposite(cn[k].get());
            for (size_t i = 0; i < cd.size() && !sign; ++i) {
                if (opposite.isEqual(cd[i].get())) {
                    sign = -1;
                    match = i;
                }
            }
        }
        if (!sign)
            continue;
        // A pair already reduced to the units it would become changes nothing.
        if (fn[k].get()->equalsInteger(sign) && isOne(fd[match].get()))
            continue;
        fn[k].setNumber(sign);
        cn[k] = ownedCopy(new MExpression(1));
        fd[match].setNumber(1);
        cd[match] = ownedCopy(new MExpression(1));
        changed = true;
    }

    // Powers of equal bases: the smaller exponent is taken from both.
    for (size_t k = 0; k < cn.size(); ++k) {
        const MExpression* topBase = powerBase(cn[k].get());
        if (!topBase || !powerBase(*fn[k].get()))
            continue;
        for (size_t i = 0; i < cd.size(); ++i) {
            const MExpression* bottomBase = powerBase(cd[i].get());
            if (!bottomBase || !powerBase(*fd[i].get()) || !topBase->isEqual(*bottomBase))
                continue;
            MExpression e =
                simplifiedDifference(*cn[k].get().children.at(1), *cd[i].get().children.at(1));
            if (!e.isNegative()) {
                delete fn[k].get()->children.replaceAt(1, new MExpression(e));
                fn[k].get()->markChanged();
                cn[k] = ownedCopy(new MExpression(simplifiedCopy(*fn[k].get())));
                fd[i].setNumber(1);
                cd[i] = ownedCopy(new MExpression(1));
                changed = true;
                break;
            }
            MExpression e2 =
                simplifiedDifference(*cd[i].get().children.at(1), *cn[k].get().children.at(1));
            if (e2.isNegative())
                continue;
            delete fd[i].get()->children.replaceAt(1, new MExpression(e2));
            fd[i].get()->markChanged();
            cd[i] = ownedCopy(new MExpression(simplifiedCopy(*fd[i].get())));
            fn[k].setNumber(1);
            cn[k] = ownedCopy(new MExpression(1));
            changed = true;
            break;
        }
    }
    if (changed) {
        children.at(0)->markChanged();
        children.at(1)->markChanged();
        markChanged();
    } else if (kept) {
        kept->top = std::move(cn);
        kept->bottom = std::move(cd);
        kept->valid = true;
    }
}

namespace {

// A simplified term compared with itself, as identity of a leaf with itself asks. An integer
// coefficient equals itself, and so does a combined list of at most one plain letter; anything
// else is compared.
bool termEqualsItself(const MTerm& t)
{
    const MVariableList& letters = t.variables();
    if (t.coefficient().kind() == MNumber::KindInteger && letters.isCombined() &&
        (letters.count() == 0 || (letters.count() == 1 && !letters.at(0).subscript())))
        return true;
    return t == t;
}

// A copy of a node simplified as it stands (not marked changed first).
MExpression simplifiedAsItIs(const MExpression& node)
{
    MExpression copy(node);
    copy.simplifyNode();
    return copy;
}

} // namespace

// The copy on offer for this very part, which factoring reaches untouched, is taken (once).
MExpression ExpressionRules::simplifiedCopyForFactoring(const MExpression& node)
{
    // Every way out returns a new value, which is built in the caller's place.
    for (OfferedCopy& entry : offered) {
        if (entry.part == &node && entry.copy) {
            MExpression* copy = entry.copy;
            entry = {};
            return MExpression(std::move(*copy));
        }
    }
    if (node.state != MExpression::Simplified && isFinishedSumOfTerms(node))
        return markedSimplifiedSum(node);
    return simplifiedAsItIs(node);
}

// Factoring a term leaf whose term is simplified leaves the term as it is, and the copy would
// only be the sum itself, marked simplified. The sum must equal itself, as the copy is compared
// with it (a coefficient that is no number equals nothing).
bool ExpressionRules::factorsAsItsSimplifiedCopy(const MExpression& sum)
{
    if (sum.kind != MExpression::Sum)
        return false;
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf || !t->term.isSimplified())
            return false;
    }
    for (const OfferedCopy& entry : offered) {
        if (entry.part == &sum && entry.copy)
            return false;
    }
    if (sum.state != MExpression::Simplified && !isFinishedSumOfTerms(sum))
        return false;
    for (const MExpression* t : sum.children) {
        if (!termEqualsItself(t->term))
            return false;
    }
    return true;
}

namespace {

// A term leaf that simplifying and factoring both leave with the same term: one marked neither
// simplified nor factored (each of the two simplifies its term then), or one whose term is
// simplified (neither touches it).
bool simplifiesAlikeBothWays(const MExpression& t)
{
    return t.kind == MExpression::TermLeaf &&
           (t.state == MExpression::NotSimplified || t.term.isSimplified());
}

// A product of simplified term leaves, not marked simplified. Both workers on products come down
// to the first leaf taking the others' terms in order and standing for the product (a zero leaf
// makes it 0 either way): no other rule finds a root, an absolute value, a power, a quotient, a
// matrix or a vector among its factors.
bool mergesAlikeBothWays(const MExpression& p)
{
    if (p.kind != MExpression::Product || p.state != MExpression::NotSimplified ||
        p.children.isEmpty())
        return false;
    for (const MExpression* t : p.children) {
        if (t->kind != MExpression::TermLeaf || !t->term.isSimplified())
            return false;
    }
    return true;
}

// A sum not marked simplified (its copy would stay as it is), with no copy on offer for it.
bool copyIsSimplifiedAfresh(const MExpression& sum)
{
    if (sum.kind != MExpression::Sum || sum.state == MExpression::Simplified)
        return false;
    for (const OfferedCopy& entry : offered) {
        if (entry.part == &sum && entry.copy)
            return false;
    }
    return true;
}

} // namespace

// The copy simplifies each term leaf of a sum first, just as factoring the sum's children does
// (a term simplifies the same way whatever the operation).
bool ExpressionRules::simplifiesTermsAsItsCopyWould(const MExpression& sum)
{
    if (sum.kind != MExpression::Sum)
        return false;
    for (const MExpression* t : sum.children) {
        if (!simplifiesAlikeBothWays(*t))
            return false;
    }
    return copyIsSimplifiedAfresh(sum);
}

bool ExpressionRules::mergesTermFactorsAsItsCopyWould(const MExpression& sum)
{
    if (sum.kind != MExpression::Sum)
        return false;
    for (const MExpression* t : sum.children) {
        if (!simplifiesAlikeBothWays(*t) && !mergesAlikeBothWays(*t))
            return false;
    }
    return copyIsSimplifiedAfresh(sum);
}

// Once its terms are simplified, such a sum with nothing to gather, no zero and no term that
// differs from itself is what its copy would be.
bool ExpressionRules::isOwnSimplifiedCopyOnceTermsAre(const MExpression& sum)
{
    if (!isFinishedSumOfTerms(sum))
        return false;
    for (const MExpression* t : sum.children) {
        if (!termEqualsItself(t->term))
            return false;
    }
    return true;
}

void MExpression::cancelThenFactorChildren()
{
    cancelLeadingTerms();
    MFactorCopies first;
    first.lonePartsOnlyIfSums = true;
    if (mayCancelCommonFactors(*this))
        cancelCommonFactors(&first);
    if (kind != Quotient)
        return;

    MFactorCopies second;
    // Factoring a polynomial part only to cancel nothing and multiply it out again reorders
    // its letters (-294xz + 245z over 24 comes back as -294zx + 245z, and that as -294xz
    // again), so a second run would not give the first run's text: when no cancelling follows,
    // a part that was a sum of term leaves goes back to that sum.
    const auto sumOfTerms = [](const MExpression& part) {
        if (part.kind != Sum || part.children.count() < 2)
            return false;
        for (const MExpression* t : part.children) {
            if (t->kind != TermLeaf)
                return false;
        }
        return true;
    };
    const bool wasQuotient = isTwoChild(*this, Quotient);
    const bool keepTop = wasQuotient && sumOfTerms(*children.at(0));
    const bool keepBottom = wasQuotient && sumOfTerms(*children.at(1));
    // Most parts are kept by neither rule: no stand-ins are built for them. The few copies made
    // are nodes of their own, as an empty optional node would still be cleared in full.
    std::unique_ptr<MExpression> unfactoredTop;
    std::unique_ptr<MExpression> unfactoredBottom;
    if (keepTop)
        unfactoredTop = std::make_unique<MExpression>(*children.at(0));
    if (keepBottom)
        unfactoredBottom = std::make_unique<MExpression>(*children.at(1));
    {
        // Factoring a sum part simplifies a copy of it first: the one the first cancelling made
        // of a lone sum part is offered.
        const OfferedCopies offer(*this, first);
        factorChildren();
    }
    const bool factoringChanged =
        (keepTop || keepBottom) && isTwoChild(*this, Quotient) &&
        ((keepTop && !children.at(0)->isIdentical(*unfactoredTop)) ||
         (keepBottom && !children.at(1)->isIdentical(*unfactoredBottom)));
    std::unique_ptr<MExpression> factoredTop;
    std::unique_ptr<MExpression> factoredBottom;
    if (factoringChanged) {
        factoredTop = std::make_unique<MExpression>(*children.at(0));
        factoredBottom = std::make_unique<MExpression>(*children.at(1));
    }
    if (mayCancelCommonFactors(*this))
        cancelCommonFactors(&second);
    const bool cancelledLeading = cancelLeadingTerms();
    if (factoringChanged && isTwoChild(*this, Quotient) &&
        children.at(0)->isIdentical(*factoredTop) && children.at(1)->isIdentical(*factoredBottom)) {
        if (keepTop)
            delete children.replaceAt(0, unfactoredTop.release());
        if (keepBottom)
            delete children.replaceAt(1, unfactoredBottom.release());
        markChanged();
        return;
    }
    if (!second.valid || cancelledLeading || !isTwoChild(*this, Quotient))
        return;
    placeCopies(factorSlots(*this, 0), second.top);
    placeCopies(factorSlots(*this, 1), second.bottom);
}

// (a/b)/c -> a/(b*c)
void MExpression::flattenQuotientOfQuotient(int operation)
{
    if (!isTwoChild(*this, Quotient) || !isTwoChild(*children.at(0), Quotient))
        return;
    MExpression* inner = children.at(0);
    MExpression* c = children.at(1);
    MExpression* bc = new MExpression(*inner->children.at(1) * *c);
    delete inner->children.replaceAt(1, bc);
    hoistChild(0);
    markChanged();
    if (operation == kResimplifyFactor || operation == kResimplifyExpand)
        resimplify(*this, operation);
}

// x/(-2) -> (-x)/2: both parts times -1 when a term denominator is not positive
void MExpression::makeDenominatorPositive()
{
    if (!isTwoChild(*this, Quotient) || children.at(1)->kind != TermLeaf)
        return;
    const MNumber& coefficient = children.at(1)->term.coefficient();
    // An imaginary coefficient has no sign to make positive. A valid coefficient is greater
    // than 0 by its value as a double, so no number 0 is built to compare with.
    if (!coefficient.isValid() || !coefficient.isReal() || coefficient.toDouble() > 0)
        return;
    for (int i = 0; i < 2; ++i) {
        *children.at(i) *= MExpression(-1);
        children.at(i)->simplifyNode();
    }
    markChanged();
}

// (a + b + c)/t -> a/t + b/t + c/t
bool MExpression::splitSumOverDenominator()
{
    if (!isTwoChild(*this, Quotient) || children.at(0)->kind != Sum ||
        children.at(0)->children.count() < 2 || children.at(1)->kind != TermLeaf)
        return false;
    MExpression* sum = children.at(0);
    const MExpression* denominator = children.at(1);
    MExpression result;
    result.kind = Sum;
    result.term = MTerm();
    for (const MExpression* t : sum->children) {
        auto* part = new MExpression(*t / *denominator);
        part->simplifyNode();
        part->divideDecimalTerms();
        result.children.append(part);
    }
    takeOver(result);
    markChanged();
    return true;
}

namespace {

// The first factor before the last that is of the kind with the child count, or -1.
int firstFactorBeforeLast(const MExpression& product, int kind, int childCount)
{
    for (int i = 0; i + 1 < product.children.count(); ++i) {
        const MExpression* factor = product.children.at(i);
        if (factor->kind == kind && factor->children.count() == childCount)
            return i;
    }
    return -1;
}

// The merging of powers from the first power factor on. Kept out of mergePowersWithEqualBases,
// whose common way out (no power factor) then stays short.
ONDREL_NOINLINE int mergePowersFrom(MExpression& product, int first)
{
    int merges = 0;
    for (int i = first; i + 1 < product.children.count(); ++i) {
        MExpression* target = product.children.at(i);
        if (!isTwoChild(*target, MExpression::Power))
            continue;
        bool merged = false;
        int j = i + 1;
        while (j < product.children.count()) {
            MExpression* other = product.children.at(j);
            if (!isTwoChild(*other, MExpression::Power) ||
                !other->children.at(0)->isEqual(*target->children.at(0))) {
                ++j;
                continue;
            }
            MExpression* exponent =
                new MExpression(*target->children.at(1) + *other->children.at(1));
            delete target->children.replaceAt(1, exponent);
            product.children.deleteAt(j);
            merged = true;
            ++merges;
        }
        if (merged) {
            target->markChanged();
            target->simplifyNode();
        }
    }
    if (merges)
        product.markChanged();
    return merges;
}

// The merging of absolute values from the first absolute value factor on; kept out of
// mergeAbsoluteValueFactors as the powers are.
ONDREL_NOINLINE bool mergeAbsoluteValuesFrom(MExpression& product, int first, int operation)
{
    bool changed = false;
    for (int i = first; i + 1 < product.children.count(); ++i) {
        MExpression* target = product.children.at(i);
        if (target->kind != MExpression::AbsoluteValue || target->children.count() != 1)
            continue;
        int b = 1;
        int j = i + 1;
        while (j < product.children.count()) {
            const MExpression* other = product.children.at(j);
            if (other->kind == MExpression::AbsoluteValue && other->children.count() == 1 &&
                other->children.at(0)->isEqual(*target->children.at(0))) {
                product.children.deleteAt(j);
                ++b;
            } else {
                ++j;
            }
        }
        if (b < 2)
            continue;
        const MExpression content(*target->children.at(0));
        MExpression* replacement = nullptr;
        if (target->isImaginary())
            replacement = new MExpression(*target ^ MExpression(b));
        else if (b % 2 == 1)
            replacement = new MExpression((content ^ MExpression(b - 1)) * *target);
        else
            replacement = new MExpression(content ^ MExpression(b));
        delete product.children.replaceAt(i, replacement);
        changed = true;
    }
    if (changed) {
        product.markChanged();
        resimplify(product, operation);
    }
    return changed;
}

} // namespace

// x^a * y * x^b -> x^(a+b) * y
int MExpression::mergePowersWithEqualBases()
{
    if (kind != Product)
        return 0;
    // Only a power before the last factor can take another in.
    const int first = firstFactorBeforeLast(*this, Power, 2);
    return first < 0 ? 0 : mergePowersFrom(*this, first);
}

// |x| * |x| * |x| -> x^2 * |x|; |x| * |x| -> x^2; |ix| * |ix| -> |ix|^2
bool MExpression::mergeAbsoluteValueFactors(int operation)
{
    if (kind != Product)
        return false;
    const int first = firstFactorBeforeLast(*this, AbsoluteValue, 1);
    return first >= 0 && mergeAbsoluteValuesFrom(*this, first, operation);
}

// (a/b) * (c/d) * (e/f) -> ((a*c)/(b*d)) * (e/f): one pair per call
bool MExpression::multiplyQuotientFactors()
{
    if (kind != Product)
        return false;
    int first = -1;
    for (int i = 0; i + 1 < children.count() && first < 0; ++i) {
        if (isTwoChild(*children.at(i), Quotient))
            first = i;
    }
    if (first < 0)
        return false;
    int second = -1;
    for (int i = first + 1; i < children.count() && second < 0; ++i) {
        if (isTwoChild(*children.at(i), Quotient))
            second = i;
    }
    if (second < 0)
        return false;
    MExpression* q1 = children.at(first);
    MExpression* q2 = children.at(second);
    // q2 is dropped next: its parts move into q1's.
    *q1->children.at(0) *= std::move(*q2->children.at(0));
    *q1->children.at(1) *= std::move(*q2->children.at(1));
    q1->markChanged();
    children.deleteAt(second);
    q1->tidy();
    markChanged();
    collapseSingleChild();
    return true;
}

void MExpression::assembleQuotient(MNodeList& numerators, MNodeList& denominators)
{
    if (denominators.isEmpty()) {
        MExpression* whole = numerators.toProduct();
        numerators.clear();
        takeOver(*whole);
        delete whole;
        markChanged();
        return;
    }
    MExpression* top = numerators.toProduct();
    MExpression* bottom = denominators.toProduct();
    numerators.clear();
    denominators.clear();
    children.deleteAll();
    kind = Quotient;
    children.append(top);
    children.append(bottom);
    markChanged();
}
