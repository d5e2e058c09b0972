/*
 * Keeps a chain of heap nodes linked both ways, with head, tail and count updated together by each
 * operation that adds or removes a node. Additions go through append, insertBefore or insertAfter,
 * and the bulk forms call these once per item; takeFirst and takeLast unlink through removeAt. An
 * empty list has both ends null, so linking or unlinking at an end must also move m_head or
 * m_tail. Walking and access by position dereference the node unchecked, so callers must pass a
 * non-null position of a live node.
 */
#include "CPtrList.h"

#include <utility>

CPtrList::~CPtrList()
{
    clear();
}

void CPtrList::clear()
{
    Node* node = m_head;
    while (node) {
        Node* following = node->next;
        delete node;
        node = following;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

void CPtrList::swap(CPtrList& other) noexcept
{
    std::swap(m_head, other.m_head);
    std::swap(m_tail, other.m_tail);
    std::swap(m_count, other.m_count);
}

CPtrList::Position CPtrList::append(void* item)
{
    // Allocated before any link changes, so a throwing new leaves the list as it was.
    Node* node = new Node{item, nullptr, m_tail};
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::append(const CPtrList& other)
{
    // Bounded by the count taken up front, so appending a list to itself doubles it once.
    Node* node = other.m_head;
    for (int remaining = other.m_count; remaining > 0 && node; --remaining) {
        Node* following = node->next;
        append(node->item);
        node = following;
    }
}

void CPtrList::prepend(const CPtrList& other)
{
    // Walking the other list backwards and inserting each item at the head keeps its order.
    Node* node = other.m_tail;
    for (int remaining = other.m_count; remaining > 0 && node; --remaining) {
        Node* preceding = node->previous;
        // Prepending C, D to A gives D, A and then C, D, A. On an empty list m_head is null, and
        // the null branch of insertBefore sets the tail too.
        insertBefore(m_head, node->item);
        node = preceding;
    }
}

CPtrList::Position CPtrList::insertBefore(Position position, void* item)
{
    if (!position) {
        Node* node = new Node{item, m_head, nullptr};
        if (m_head)
            m_head->previous = node;
        else
            m_tail = node;
        m_head = node;
        ++m_count;
        return node;
    }
    Node* node = new Node{item, position, position->previous};
    if (position->previous)
        position->previous->next = node;
    else
        m_head = node;
    // Must come last: the lines above still need the old predecessor to link it to the new node.
    position->previous = node;
    ++m_count;
    return node;
}

CPtrList::Position CPtrList::insertAfter(Position position, void* item)
{
    if (!position)
        return append(item);
    Node* node = new Node{item, position->next, position};
    if (position->next)
        position->next->previous = node;
    else
        m_tail = node;
    position->next = node;
    ++m_count;
    return node;
}

void* CPtrList::takeFirst()
{
    if (!m_head)
        return nullptr;
    void* item = m_head->item;
    // Frees the node, so the item has to be read out first.
    removeAt(m_head);
    return item;
}

void* CPtrList::takeLast()
{
    if (!m_tail)
        return nullptr;
    void* item = m_tail->item;
    removeAt(m_tail);
    return item;
}

void CPtrList::removeAt(Position position)
{
    if (!position)
        return;
    if (position->previous)
        position->previous->next = position->next;
    else
        m_head = position->next;
    if (position->next)
        position->next->previous = position->previous;
    else
        m_tail = position->previous;
    // The position dangles from here on; a walk that removes nodes must step past each one
    // beforehand.
    delete position;
    --m_count;
}

void*& CPtrList::next(Position& position)
{
    Node* node = position;
    position = node->next;
    // A reference into the node just passed, so assigning to it replaces the stored item; it is
    // valid until that node is removed.
    return node->item;
}

void* CPtrList::next(Position& position) const
{
    Node* node = position;
    position = node->next;
    return node->item;
}

void*& CPtrList::previous(Position& position)
{
    Node* node = position;
    position = node->previous;
    return node->item;
}

void*& CPtrList::at(Position position)
{
    return position->item;
}

void* CPtrList::at(Position position) const
{
    return position->item;
}

void CPtrList::setAt(Position position, void* item)
{
    position->item = item;
}

CPtrList::Position CPtrList::positionAt(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    // Walk from whichever end is nearer.
    if (index > m_count / 2) {
        // With 5 items, index 3 takes 5 - 1 - 3 = 1 step back from the tail; index 2 takes 2 steps
        // from the head.
        Node* node = m_tail;
        for (int steps = m_count - 1 - index; steps > 0; --steps)
            node = node->previous;
        return node;
    }
    Node* node = m_head;
    for (int steps = index; steps > 0; --steps)
        node = node->next;
    return node;
}

CPtrList::Position CPtrList::positionOf(const void* item, Position start) const
{
    // The start node itself is skipped, so passing the last hit back in finds the next duplicate.
    for (Node* node = start ? start->next : m_head; node; node = node->next) {
        if (node->item == item)
            return node;
    }
    return nullptr;
}
