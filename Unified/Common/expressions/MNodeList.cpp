/*
 * Keeps an ordered array of child pointers, either in the object's two inline slots or in a pooled
 * block, and builds the edits needed on expression operands from a few primitives. Growth goes
 * through growTo, which moves the entries and changes block and capacity together. Copying,
 * splicing and removing by value touch pointers alone, so the same child can briefly sit in two
 * lists and the caller must settle which one deletes it. The last functions read the entries as
 * factors of a product and simplify or negate them in place.
 */
#include "MNodeList.h"

#include "MExpression.h"

#include <algorithm>
#include <cstring>

MNodeList::MNodeList(const MNodeList& other)
{
    assign(other);
}

MNodeList& MNodeList::assign(const MNodeList& other)
{
    if (this == &other)
        return *this;
    if (other.m_count > m_capacity)
        growTo(other.m_count);
    std::copy(other.m_data, other.m_data + other.m_count, m_data);
    m_count = other.m_count;
    return *this;
}

void MNodeList::growTo(int capacity)
{
    if (capacity <= m_capacity)
        return;
    auto** block = static_cast<MExpression**>(
        SmallBlockPool::take(std::size_t(capacity) * sizeof(MExpression*)));
    std::copy(m_data, m_data + m_count, block);
    // The old block goes back with its size worked out from m_capacity, so this must come before
    // the new capacity is stored.
    if (!isInline())
        releaseBlock();
    m_data = block;
    m_capacity = capacity;
}

void MNodeList::appendAll(const MNodeList& other)
{
    // Appending a list to itself must read the entries as they were before growing.
    const int added = other.m_count;
    if (m_count + added > m_capacity)
        growTo(m_count + added);
    // When other is this list, other.m_data is already the new block here, and its first entries
    // are the old ones: [a, b] becomes [a, b, a, b].
    for (int i = 0; i < added; ++i)
        m_data[m_count + i] = other.m_data[i];
    m_count += added;
}

void MNodeList::insertAt(int index, MExpression* node)
{
    index = std::clamp(index, 0, static_cast<int>(m_count));
    append(node);
    // Brings the appended last entry to index: for [a, b, c] and index 1, [a, b, c, n] turns into
    // [a, n, b, c].
    std::rotate(m_data + index, m_data + m_count - 1, m_data + m_count);
}

bool MNodeList::removeValue(const MExpression* node)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_data[i] == node)
            return removeAt(i);
    }
    return false;
}

bool MNodeList::deleteAt(int index)
{
    if (index < 0 || index >= m_count)
        return false;
    MExpression* child = m_data[index];
    // The entry goes first, so the list holds no dangling pointer while the child's destructor
    // runs.
    removeAt(index);
    delete child;
    return true;
}

void MNodeList::deleteAll()
{
    // A child knows nothing of this list, so the entries are read from locals while the children
    // go and the count is written once.
    MExpression* const* data = m_data;
    for (int i = m_count - 1; i >= 0; --i)
        delete data[i];
    m_count = 0;
}

void MNodeList::compact()
{
    MExpression** kept = std::remove(m_data, m_data + m_count, nullptr);
    m_count = static_cast<int>(kept - m_data);
}

MExpression* MNodeList::replaceAt(int index, MExpression* node)
{
    // A null result can also mean that the replaced entry was itself null.
    if (index < 0 || index >= m_count)
        return nullptr;
    MExpression* previous = m_data[index];
    m_data[index] = node;
    return previous;
}

void MNodeList::moveToFront(int index)
{
    if (index <= 0 || index >= m_count)
        return;
    std::rotate(m_data, m_data + index, m_data + index + 1);
}

void MNodeList::spliceChildren(int index)
{
    MExpression* child = at(index);
    if (!child)
        return;
    const MNodeList& grandchildren = child->children;
    removeAt(index);
    const int added = grandchildren.count();
    if (added == 0)
        return;
    growTo(m_count + added);
    // Copies from the back because the ranges overlap when the tail shifts right.
    std::copy_backward(m_data + index, m_data + m_count, m_data + m_count + added);
    std::copy(grandchildren.begin(), grandchildren.end(), m_data + index);
    m_count += added;
}

MExpression* MNodeList::toProduct() const
{
    if (m_count == 0)
        return new MExpression(1);
    // The returned node is still listed here too, so a caller taking it over must drop this entry.
    if (m_count == 1)
        return m_data[0];
    MExpression* product = new MExpression();
    product->kind = MExpression::Product;
    product->children.assign(*this);
    product->markChanged();
    return product;
}

void MNodeList::negate()
{
    for (int i = 0; i < m_count; ++i) {
        MExpression* entry = m_data[i];
        if (entry && entry->kind == MExpression::TermLeaf) {
            entry->term.negate();
            entry->markChanged();
            // One sign change negates the whole product; a second would cancel it.
            return;
        }
    }
    insertAt(0, new MExpression(-1));
}

bool MNodeList::removeUnitFactors()
{
    bool removed = false;
    // Runs backwards because deleteAt shifts the later entries down, which would make a forward
    // loop skip one.
    for (int i = m_count - 1; i >= 0; --i) {
        const MExpression* entry = m_data[i];
        if (!entry)
            continue;
        bool unit = entry->equalsInteger(1);
        if (!unit && entry->kind == MExpression::Power) {
            const MExpression* base = entry->children.at(0);
            const MExpression* exponent = entry->children.at(1);
            unit = base && exponent && exponent->equalsInteger(0) && !base->equalsInteger(0);
        }
        if (unit) {
            deleteAt(i);
            removed = true;
        }
    }
    return removed;
}

bool MNodeList::unwrapFirstPowers()
{
    bool changed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* entry = m_data[i];
        if (entry && entry->kind == MExpression::Power && entry->children.count() >= 1) {
            const MExpression* exponent = entry->children.at(1);
            if (exponent && exponent->equalsInteger(1)) {
                // The entry's pointer in this list stays the same; the node itself is changed.
                entry->hoistChild(0);
                changed = true;
            }
        }
    }
    return changed;
}
