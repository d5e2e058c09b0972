// Sets of math values: membership by value equality, union, intersection and difference.
#include "MMathSet.h"

#include "MMathObject.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MMathSet, "CObject", 1)

namespace {

MMathObject* elementAt(const CObList& list, CPtrList::Position position)
{
    return static_cast<MMathObject*>(static_cast<CObject*>(list.at(position)));
}

// The position of the first element equal to the object; null when none.
CPtrList::Position findEqual(const CObList& list, const MMathObject& object)
{
    for (CPtrList::Position p = list.headPosition(); p;) {
        // next(p) moves p on, so the position is saved first; returning p would give the neighbour
        // of the match, and take would unlink the wrong element.
        const CPtrList::Position here = p;
        MMathObject* element = static_cast<MMathObject*>(static_cast<CObject*>(list.next(p)));
        if (element->isEqual(object))
            return here;
    }
    return nullptr;
}

} // namespace

MMathSet::MMathSet() = default;

MMathSet::MMathSet(const MMathSet& a, const MMathSet& b)
{
    // assign fills the empty set without comparing; unite then tests each element of b against
    // everything held so far, so {1, 2} and {2, 3} give 1, 2, 3.
    assign(a);
    unite(b);
}

MMathSet::MMathSet(const MMathSet& other) : CObject()
{
    assign(other);
}

MMathSet::MMathSet(MMathSet&& other) noexcept : CObject()
{
    // Only the pointers change lists. Clearing the source list afterwards leaves each element with
    // one owner; otherwise both destructors would delete it.
    m_elements.append(other.m_elements);
    other.m_elements.clear();
}

MMathSet::~MMathSet()
{
    clear();
}

MMathSet& MMathSet::operator=(const MMathSet& other)
{
    assign(other);
    return *this;
}

MMathSet& MMathSet::operator=(MMathSet&& other) noexcept
{
    if (this != &other) {
        clear();
        m_elements.append(other.m_elements);
        other.m_elements.clear();
    }
    return *this;
}

void MMathSet::assign(const MMathSet& other)
{
    // Without this, clear would delete the very elements about to be copied.
    if (this == &other)
        return;
    clear();
    for (CPtrList::Position p = other.m_elements.headPosition(); p;) {
        const MMathObject* element =
            static_cast<MMathObject*>(static_cast<CObject*>(other.m_elements.next(p)));
        m_elements.append(new MMathObject(*element));
    }
}

void MMathSet::clear()
{
    // The list holds bare pointers and frees no element itself, so each one is unlinked and
    // deleted here.
    while (!m_elements.isEmpty())
        delete static_cast<MMathObject*>(static_cast<CObject*>(m_elements.takeFirst()));
}

MMathObject* MMathSet::at(int index) const
{
    if (index < 0)
        return nullptr;
    const CPtrList::Position p = m_elements.positionAt(index);
    return p ? elementAt(m_elements, p) : nullptr;
}

MMathObject* MMathSet::randomElement() const
{
    // An empty set would ask randomInt for the range 0 to -1.
    if (isEmpty())
        return nullptr;
    return at(randomInt(0, count() - 1));
}

bool MMathSet::contains(const MMathObject& object) const
{
    return findEqual(m_elements, object) != nullptr;
}

bool MMathSet::insert(const MMathObject& object)
{
    if (contains(object))
        return false;
    m_elements.append(new MMathObject(object));
    return true;
}

MMathObject* MMathSet::take(const MMathObject& object)
{
    const CPtrList::Position p = findEqual(m_elements, object);
    if (!p)
        return nullptr;
    // The pointer is read before removeAt, because the position is no longer usable once its node
    // is gone.
    MMathObject* element = elementAt(m_elements, p);
    m_elements.removeAt(p);
    return element;
}

bool MMathSet::remove(const MMathObject& object)
{
    MMathObject* element = take(object);
    delete element;
    return element != nullptr;
}

void MMathSet::unite(const MMathSet& other)
{
    if (this == &other)
        return;
    for (CPtrList::Position p = other.m_elements.headPosition(); p;)
        insert(*static_cast<MMathObject*>(static_cast<CObject*>(other.m_elements.next(p))));
}

void MMathSet::subtract(const MMathSet& other)
{
    // Handled apart, so the loop below never removes from the list it is walking.
    if (this == &other) {
        clear();
        return;
    }
    for (CPtrList::Position p = other.m_elements.headPosition(); p;)
        remove(*static_cast<MMathObject*>(static_cast<CObject*>(other.m_elements.next(p))));
}

MMathSet intersectMathSets(const MMathSet& a, const MMathSet& b)
{
    // Each element walked costs a linear search of the other set. With 5 elements in a and 2 in b,
    // b is walked and the result follows b's order.
    const MMathSet& walked = b.count() < a.count() ? b : a;
    const MMathSet& other = &walked == &a ? b : a;
    MMathSet result;
    for (int i = 0; i < walked.count(); ++i) {
        const MMathObject* element = walked.at(i);
        if (other.contains(*element))
            result.insert(*element);
    }
    return result;
}
