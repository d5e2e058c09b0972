// A set of math values: the distinct items a generator collects, and the open and closed ends
// that the graphing of piecewise functions keeps.
#pragma once

#include "CObList.h"
#include "CObject.h"

class MMathObject;

// Owns its elements, copies made when they were added, kept in insertion order; no two elements
// are equal by MMathObject::isEqual. Union, intersection and difference keep that order. The
// class is registered by name but never written: a set inside a saved object is left out and
// comes back empty. Belongs to one thread at a time.
class MMathSet : public CObject
{
    M_DECLARE_SERIAL(MMathSet)

public:
    MMathSet();
    // The union: copies of a's elements in order, then those of b's that a does not contain.
    MMathSet(const MMathSet& a, const MMathSet& b);
    MMathSet(const MMathSet& other);
    MMathSet(MMathSet&& other) noexcept;
    ~MMathSet() override;

    MMathSet& operator=(const MMathSet& other);
    MMathSet& operator=(MMathSet&& other) noexcept;

    // Deletes every element, then copies all of other's in order, duplicates included.
    void assign(const MMathSet& other);
    void clear();

    int count() const { return m_elements.count(); }
    bool isEmpty() const { return m_elements.isEmpty(); }
    // The element at a zero-based index, still owned by the set; null out of range.
    MMathObject* at(int index) const;
    // A uniformly drawn element (randomInt); null for an empty set.
    MMathObject* randomElement() const;

    bool contains(const MMathObject& object) const;
    // Appends a copy; false, and nothing added, when an equal element is present.
    bool insert(const MMathObject& object);
    // Unlinks the first element equal to the object and hands it over; null when none.
    MMathObject* take(const MMathObject& object);
    // take and delete; false when nothing was found.
    bool remove(const MMathObject& object);
    // Appends copies of the other's elements this set lacks, in the other's order.
    void unite(const MMathSet& other);
    // Removes the first equal element, if any, for every element of the other set.
    void subtract(const MMathSet& other);

private:
    CObList m_elements;
};

// Walks the set with fewer elements (a on a tie) and copies each element the other set also
// holds, once, in that walk's order.
MMathSet intersectMathSets(const MMathSet& a, const MMathSet& b);
