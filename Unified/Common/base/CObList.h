// A linked list of CObject pointers that saves and loads its items as object references.
#pragma once

#include "CPtrList.h"

// Does not own its items: an owner keeping objects here deletes them itself before clearing or
// destroying the list. Figures keep their child elements, documents their questions and
// generators in it. An object standing twice in the list, or also elsewhere in the same
// archive, is written once and comes back as one object.
//
// The item-taking operations convert to CObject* before the pointer loses its type, so a class
// whose CObject part is not its first base is stored at the address the readers cast back.
class CObList : public CPtrList
{
    M_DECLARE_SERIAL(CObList)

public:
    CObList() = default;
    ~CObList() override;

    Position append(CObject* item) { return CPtrList::append(item); }
    void append(const CPtrList& other) { CPtrList::append(other); }
    Position insertBefore(Position position, CObject* item)
    {
        return CPtrList::insertBefore(position, item);
    }
    Position insertAfter(Position position, CObject* item)
    {
        return CPtrList::insertAfter(position, item);
    }
    void setAt(Position position, CObject* item) { CPtrList::setAt(position, item); }
    Position positionOf(const CObject* item, Position start = nullptr) const
    {
        return CPtrList::positionOf(item, start);
    }

    // Item count, then each item as an object reference, head to tail. Loading appends the read
    // items after any already in the list. A load cut short frees the objects it created for
    // the list and takes them out again; references to objects read elsewhere stay.
    void serialize(CArchive& ar) override;
};
