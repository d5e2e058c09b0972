// A doubly linked list of untyped pointers, walked by positions.
#pragma once

#include "CObject.h"

// Owns its nodes, never the items: clearing or destroying the list frees nodes only. A position
// is a node of this list; the null position stands for "no node" (before the head or after the
// tail). The usual walk: take headPosition, then call next until the position is null.
class CPtrList : public CObject
{
public:
    struct Node
    {
        void* item;
        Node* next;
        Node* previous;
    };
    using Position = Node*;

    CPtrList() = default;
    ~CPtrList() override;

    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    void clear();
    // Exchanges the two lists' nodes without copying them; positions stay valid and now belong
    // to the other list.
    void swap(CPtrList& other) noexcept;

    Position headPosition() const { return m_head; }
    Position tailPosition() const { return m_tail; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Null for an empty list.
    void* first() const { return m_head ? m_head->item : nullptr; }
    void* last() const { return m_tail ? m_tail->item : nullptr; }

    Position append(void* item);
    // Copies the other list's items, in order, to the tail; the other list is unchanged.
    void append(const CPtrList& other);
    // Copies the other list's items before the head, keeping their order.
    void prepend(const CPtrList& other);
    // A null position inserts at the head (insertBefore) or the tail (insertAfter).
    Position insertBefore(Position position, void* item);
    Position insertAfter(Position position, void* item);

    // Null for an empty list.
    void* takeFirst();
    void* takeLast();
    // Frees the node; the item is untouched. A null position does nothing.
    void removeAt(Position position);

    // The item at the position; the position moves to the next (or previous) node, or null.
    void*& next(Position& position);
    void* next(Position& position) const;
    void*& previous(Position& position);

    void*& at(Position position);
    void* at(Position position) const;
    void setAt(Position position, void* item);

    // Null for an index below 0 or not below the count.
    Position positionAt(int index) const;
    // First node holding exactly this pointer after the start position (from the head when the
    // start is null); null when absent.
    Position positionOf(const void* item, Position start = nullptr) const;

private:
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
