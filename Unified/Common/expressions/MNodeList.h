// The ordered list of child nodes of one expression node.
#pragma once

#include "SmallBlockPool.h"

#include <QtGlobal>

class MExpression;

// Holds raw pointers to the children of an MExpression in operand order. The owning node deletes
// the children; the list itself never does, except through the operations whose names say delete
// (deleteAt, deleteAll, removeUnitFactors). Two entries live inline so the common two-operand
// nodes allocate nothing for their list; a third entry moves them to a heap block, which then
// grows by four entries at a time. Heap blocks come from the small block pools, like the nodes.
class MNodeList
{
public:
    MNodeList() = default;
    // Shallow: the copy holds the same pointers and owns none of them.
    MNodeList(const MNodeList& other);
    MNodeList& operator=(const MNodeList& other) { return assign(other); }
    // Takes the other's heap block (or copies its inline entries) and leaves it empty.
    // Moves are inline: every node taken over or lifted moves a list.
    MNodeList(MNodeList&& other) noexcept : m_count(other.m_count)
    {
        // Nothing of our own to release, unlike the assignment.
        if (other.isInline()) {
            m_inline[0] = other.m_inline[0];
            m_inline[1] = other.m_inline[1];
        } else {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
        }
        other.m_data = other.m_inline;
        other.m_capacity = 2;
        other.m_count = 0;
    }
    MNodeList& operator=(MNodeList&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (!isInline())
            releaseBlock();
        if (other.isInline()) {
            m_data = m_inline;
            m_capacity = 2;
            m_inline[0] = other.m_inline[0];
            m_inline[1] = other.m_inline[1];
        } else {
            m_data = other.m_data;
            m_capacity = other.m_capacity;
        }
        m_count = other.m_count;
        other.m_data = other.m_inline;
        other.m_capacity = 2;
        other.m_count = 0;
        return *this;
    }
    ~MNodeList()
    {
        if (!isInline())
            releaseBlock();
    }

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }

    // The entry, or null when the index is negative or not below the count.
    MExpression* at(int index) const
    {
        return index >= 0 && index < m_count ? m_data[index] : nullptr;
    }
    MExpression* first() const { return at(0); }
    MExpression* last() const { return at(m_count - 1); }

    MExpression* const* begin() const { return m_data; }
    MExpression* const* end() const { return m_data + m_count; }

    // Shallow copy of the other's pointers; grows to exactly the needed capacity.
    MNodeList& assign(const MNodeList& other);
    // Returns the index of the new entry. Inline: nodes are built by appending one child at a
    // time, and the list is full only when it must grow.
    int append(MExpression* node)
    {
        if (m_count == m_capacity)
            growTo(m_capacity + 4);
        m_data[m_count] = node;
        return m_count++;
    }
    void appendAll(const MNodeList& other);
    void insertAt(int index, MExpression* node);
    // Grows to exactly this capacity when it is larger than the present one.
    void reserve(int capacity)
    {
        if (capacity > m_capacity)
            growTo(capacity);
    }

    // Remove one entry keeping the order of the rest; the node is not deleted.
    bool removeAt(int index)
    {
        if (index < 0 || index >= m_count)
            return false;
        --m_count;
        for (int i = index; i < m_count; ++i)
            m_data[i] = m_data[i + 1];
        return true;
    }
    bool removeValue(const MExpression* node);
    // Deletes the child and removes its entry.
    bool deleteAt(int index);
    // Deletes every child from the last to the first.
    void deleteAll();
    // Forgets every entry without deleting anything.
    void clear() { m_count = 0; }
    // Nulls one entry; compact then drops the null entries keeping order.
    void clearAt(int index)
    {
        if (index >= 0 && index < m_count)
            m_data[index] = nullptr;
    }
    void compact();
    // Stores the pointer and returns the previous one (null, and nothing stored, out of range).
    MExpression* replaceAt(int index, MExpression* node);
    // Rotates the entry to position 0, the entries before it shifting right.
    void moveToFront(int index);
    // Replaces the entry by that child's own children in order; the child keeps its list and is
    // not deleted (the caller decides what happens to it). A child without children just goes.
    void spliceChildren(int index);

    // No entry: a new node 1; one entry: that entry itself; more: a new product node holding the
    // same pointers, so the caller must then clear this list.
    MExpression* toProduct() const;
    // Negates the coefficient of the first term-leaf entry, or puts a new -1 in front.
    void negate();
    // Deletes the entries that are the number 1 and the powers with exponent 0 and a base other
    // than 0 (x^0 is 1, 0^0 is left for the algebra to judge).
    bool removeUnitFactors();
    // Each power entry with exponent 1 becomes its base.
    bool unwrapFirstPowers();

private:
    void growTo(int capacity);
    bool isInline() const { return m_data == m_inline; }
    void releaseBlock() noexcept
    {
        SmallBlockPool::giveBack(m_data, std::size_t(m_capacity) * sizeof(MExpression*));
    }

    qint32 m_capacity = 2;
    qint32 m_count = 0;
    MExpression** m_data = m_inline;
    MExpression* m_inline[2] = {nullptr, nullptr};
};
