// The largest expression dividing two others, worked out on their factor lists; the smaller of
// two exponents summand by summand; the coefficient part of an expression.
#include "MExpression.h"

#include "MNumber.h"
#include "MTerm.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

bool isUnitTerm(const MTerm& t)
{
    MTerm copy(t);
    copy.simplify(604);
    return copy.variableCount(0, 0) == 0 && !copy.coefficient().isImaginary() &&
           copy.coefficient().isInteger(1);
}

int firstTermLeaf(const MNodeList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->kind == MExpression::TermLeaf)
            return i;
    }
    return -1;
}

int findIdentical(const MNodeList& list, const MExpression& node)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->isIdentical(node))
            return i;
    }
    return -1;
}

MNodeList simplifiedCopies(const MNodeList& list)
{
    MNodeList out;
    for (const MExpression* node : list) {
        auto* copy = new MExpression(*node);
        copy->simplify(600);
        out.append(copy);
    }
    return out;
}

bool isPowerNode(const MExpression& node)
{
    return node.kind == MExpression::Power && node.children.count() >= 2;
}

// The factor list of one side of a common factor. Factors of a node that factoring leaves
// unchanged are read in place: most are only compared and dropped, so an entry is copied only
// when it goes into the result or is changed.
class FactorEntries
{
public:
    FactorEntries() = default;
    FactorEntries(const FactorEntries&) = delete;
    FactorEntries& operator=(const FactorEntries&) = delete;
    ~FactorEntries() { clear(); }

    // The same entries as node.factorList would give.
    void readFactorsOf(const MExpression& node);

    const MNodeList& nodes() const { return m_nodes; }
    int count() const { return m_nodes.count(); }
    bool isEmpty() const { return m_nodes.isEmpty(); }
    const MExpression* at(int i) const { return m_nodes.at(i); }

    void dropAt(int i)
    {
        MExpression* node = m_nodes.at(i);
        m_nodes.removeAt(i);
        if (m_owned.removeValue(node))
            delete node;
    }
    // The entry, handed over to the caller.
    MExpression* takeAt(int i)
    {
        MExpression* node = m_nodes.at(i);
        m_nodes.removeAt(i);
        return m_owned.removeValue(node) ? node : new MExpression(*node);
    }
    // The entry, first made a copy of its own when it is read in place.
    MExpression* changeableAt(int i)
    {
        MExpression* node = m_nodes.at(i);
        if (!isOwned(node)) {
            node = new MExpression(*node);
            m_nodes.replaceAt(i, node);
            m_owned.append(node);
        }
        return node;
    }
    void clear()
    {
        m_nodes.clear();
        if (!m_owned.isEmpty())
            m_owned.deleteAll();
    }
    void swap(FactorEntries& other)
    {
        std::swap(m_nodes, other.m_nodes);
        std::swap(m_owned, other.m_owned);
    }

private:
    bool isOwned(const MExpression* node) const
    {
        for (const MExpression* owned : m_owned) {
            if (owned == node)
                return true;
        }
        return false;
    }
    void append(const MExpression* node, bool owned)
    {
        m_nodes.append(const_cast<MExpression*>(node));
        if (owned)
            m_owned.append(const_cast<MExpression*>(node));
    }

    // Every entry; those that are copies of this list's own are in m_owned as well (few: only
    // nodes not yet factored and changed entries), the rest belong to the nodes read.
    MNodeList m_nodes;
    MNodeList m_owned;
};

void FactorEntries::readFactorsOf(const MExpression& node)
{
    if (node.state != MExpression::Factored) {
        MNodeList factors;
        node.factorList(factors);
        for (MExpression* factor : factors)
            append(factor, true);
        factors.clear();
        return;
    }
    switch (node.kind) {
    case MExpression::Product:
        for (const MExpression* factor : node.children) {
            if (factor->kind == MExpression::Power)
                readFactorsOf(*factor);
            else
                append(factor, false);
        }
        return;
    case MExpression::Quotient:
        if (!node.children.isEmpty())
            readFactorsOf(*node.children.at(0));
        return;
    case MExpression::Power: {
        int n = 0;
        if (node.children.count() >= 2 && node.children.at(1)->getInteger(n)) {
            for (int i = 0; i < n; ++i)
                append(node.children.at(0), false);
            return;
        }
        break;
    }
    default:
        break;
    }
    if (node.kind != MExpression::Invalid)
        append(&node, false);
}

// After h has been taken out of entry i's exponent: the entry goes when nothing is left,
// otherwise its exponent becomes (exponent - h), in the list and in its simplified copy.
// Returns whether the entry was removed.
bool lowerExponent(FactorEntries& list, MNodeList& copies, int i, const MExpression& h)
{
    MExpression* copy = copies.at(i);
    if (copy->children.at(1)->isEqual(h)) {
        list.dropAt(i);
        copies.deleteAt(i);
        return true;
    }
    for (MExpression* node : {list.changeableAt(i), copy}) {
        if (!isPowerNode(*node))
            continue;
        MExpression* exponent = node->children.at(1);
        *exponent = *exponent - h;
        exponent->state = MExpression::NotSimplified;
        node->state = MExpression::NotSimplified;
        node->simplify(600);
    }
    return false;
}

// Step for powers whose common exponent has a variable: x^(n+3) and x^(2n+1) share x^(n+1).
void matchSymbolicPowers(FactorEntries& a, FactorEntries& b, MNodeList& ca, MNodeList& cb,
                         MExpression& result)
{
    bool symbolic = false;
    for (const MExpression* pa : ca) {
        for (const MExpression* pb : cb) {
            if (symbolic || !isPowerNode(*pa) || !isPowerNode(*pb) ||
                !pa->children.at(0)->isEqual(*pb->children.at(0)))
                continue;
            MExpression h;
            symbolic = minimumExponent(*pa->children.at(1), *pb->children.at(1), h) &&
                       h.countVariables(0, 0) > 0;
        }
    }
    if (!symbolic)
        return;
    for (int i = 0; i < ca.count();) {
        bool removedA = false;
        for (int j = 0; j < cb.count() && !removedA;) {
            MExpression* pa = ca.at(i);
            MExpression* pb = cb.at(j);
            MExpression h;
            if (!isPowerNode(*pa) || !isPowerNode(*pb) ||
                !pa->children.at(0)->isEqual(*pb->children.at(0)) ||
                !minimumExponent(*pb->children.at(1), *pa->children.at(1), h)) {
                ++j;
                continue;
            }
            result.children.append(new MExpression(*pa->children.at(0) ^ h));
            removedA = lowerExponent(a, ca, i, h);
            if (!lowerExponent(b, cb, j, h))
                ++j;
        }
        if (!removedA)
            ++i;
    }
}

// The factor list of a node that factoring leaves unchanged: the same entries as factoring a
// copy would give, without copying the whole node first.
void appendFactorsOfFactored(const MExpression& node, MNodeList& out)
{
    switch (node.kind) {
    case MExpression::Product:
        for (const MExpression* factor : node.children) {
            if (factor->kind == MExpression::Power) {
                MNodeList inner;
                factor->factorList(inner);
                out.appendAll(inner);
                inner.clear();
            } else {
                out.append(new MExpression(*factor));
            }
        }
        return;
    case MExpression::Quotient:
        if (!node.children.isEmpty())
            node.children.at(0)->factorList(out);
        return;
    case MExpression::Power: {
        int n = 0;
        if (node.children.count() >= 2 && node.children.at(1)->getInteger(n)) {
            for (int i = 0; i < n; ++i)
                out.append(new MExpression(*node.children.at(0)));
            return;
        }
        break;
    }
    default:
        break;
    }
    if (node.kind != MExpression::Invalid)
        out.append(new MExpression(node));
}

} // namespace

void MExpression::factorList(MNodeList& out) const
{
    out.deleteAll();
    if (state == Factored) {
        // Factoring would leave the node as it is: its factors are copied straight from it.
        appendFactorsOfFactored(*this, out);
        return;
    }
    MExpression copy(*this);
    copy.factorNode();
    switch (copy.kind) {
    case Product: {
        // The copy is dropped, so its factors move to the list instead of being copied again.
        MNodeList factors(std::move(copy.children));
        for (int i = 0; i < factors.count(); ++i) {
            MExpression* factor = factors.at(i);
            if (factor->kind == Power) {
                MNodeList inner;
                factor->factorList(inner);
                out.appendAll(inner);
                inner.clear();
            } else {
                out.append(factor);
                factors.clearAt(i);
            }
        }
        factors.deleteAll();
        return;
    }
    case Quotient:
        if (!copy.children.isEmpty())
            copy.children.at(0)->factorList(out);
        return;
    case Power: {
        int n = 0;
        if (copy.children.count() >= 2 && copy.children.at(1)->getInteger(n)) {
            for (int i = 0; i < n; ++i)
                out.append(new MExpression(*copy.children.at(0)));
            return;
        }
        break;
    }
    default:
        break;
    }
    if (copy.kind != Invalid)
        out.append(new MExpression(std::move(copy)));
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
    a.transform(603);
    b.transform(603);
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

    FactorEntries a;
    FactorEntries b;
    a.readFactorsOf(first);
    b.readFactorsOf(second);
    if (b.count() < a.count())
        a.swap(b);
    MExpression result(MExpression::Product, nullptr, nullptr);

    const int ta = firstTermLeaf(a.nodes());
    const int tb = firstTermLeaf(b.nodes());
    if (ta >= 0 && tb >= 0) {
        const MTerm common = commonFactor(a.at(ta)->term, b.at(tb)->term);
        if (!isUnitTerm(common))
            result.children.append(new MExpression(common));
        a.dropAt(ta);
        b.dropAt(tb);
    }

    for (int i = 0; i < a.count();) {
        const int j = findIdentical(b.nodes(), *a.at(i));
        if (j < 0) {
            ++i;
            continue;
        }
        result.children.append(a.takeAt(i));
        b.dropAt(j);
    }

    // Equal or opposite factors and shared powers need a factor left on both sides.
    MNodeList ca;
    MNodeList cb;
    if (!a.isEmpty() && !b.isEmpty()) {
        ca = simplifiedCopies(a.nodes());
        cb = simplifiedCopies(b.nodes());
    }
    for (int i = 0; i < ca.count();) {
        MExpression negated = -*ca.at(i);
        negated.simplify(600);
        int match = -1;
        for (int j = 0; j < cb.count() && match < 0; ++j) {
            if (ca.at(i)->isEqual(*cb.at(j)) || negated.isEqual(*cb.at(j)))
                match = j;
        }
        if (match < 0) {
            ++i;
            continue;
        }
        result.children.append(a.takeAt(i));
        ca.deleteAt(i);
        b.dropAt(match);
        cb.deleteAt(match);
    }

    matchSymbolicPowers(a, b, ca, cb, result);
    a.clear();
    b.clear();
    if (!ca.isEmpty())
        ca.deleteAll();
    if (!cb.isEmpty())
        cb.deleteAll();

    if (result.children.isEmpty())
        return MExpression(1);
    if (result.children.count() == 1)
        return MExpression(*result.children.at(0));
    return result;
}
