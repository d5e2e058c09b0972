// Rows and columns of table cells: ownership, padding and the extents the layout reads.
#include "MTableEntryList.h"

#include "MTableEntry.h"

#include <algorithm>

namespace {

MTableEntry* entryOf(void* item)
{
    return static_cast<MTableEntry*>(static_cast<CObject*>(item));
}

} // namespace

MTableEntryList::MTableEntryList(int owns) : m_owns(owns) {}

MTableEntryList::MTableEntryList(const MTableEntryList& other) : CObject(), m_owns(0)
{
    m_entries.append(other.m_entries);
}

MTableEntryList& MTableEntryList::operator=(const MTableEntryList& other)
{
    if (this == &other)
        return *this;
    clear();
    m_owns = 0;
    m_entries.append(other.m_entries);
    return *this;
}

MTableEntryList::~MTableEntryList()
{
    clear();
}

MTableEntry* MTableEntryList::entryAt(int index) const
{
    if (index < 0)
        return nullptr;
    const CPtrList::Position p = m_entries.positionAt(index);
    return p ? entryOf(m_entries.at(p)) : nullptr;
}

void MTableEntryList::clear()
{
    if (m_owns) {
        while (!m_entries.isEmpty())
            delete entryOf(m_entries.takeFirst());
    }
    m_entries.clear();
}

void MTableEntryList::setBackground(int colour)
{
    for (CPtrList::Position p = m_entries.headPosition(); p;)
        entryOf(m_entries.next(p))->backgroundColor = colour;
}

void MTableEntryList::appendEntry(MTableEntry* entry)
{
    m_entries.append(entry);
}

MTableRow::MTableRow() : MTableEntryList(1) {}

void MTableRow::ensureEntries(int n)
{
    // A view has no one to own new cells.
    if (!owns())
        return;
    while (count() < n)
        appendEntry(new MTableEntry);
}

// Baseline cells joined on one baseline; m = the tallest other cell. When the joined height h is
// below m: height = m, descent += (m - h) / 2, so the baseline content sits mid-way.
MExtent MTableRow::extent() const
{
    MExtent out;
    int tallest = 0;
    for (int i = 0; i < count(); ++i) {
        const MTableEntry* entry = entryAt(i);
        const MExtent outer = entry->outerExtent();
        if (entry->verticalAlignment == MTableEntry::AlignBaseline)
            out.joinHorizontally(outer);
        else
            tallest = std::max(tallest, outer.height());
    }
    if (out.height() < tallest) {
        const int extra = tallest - out.height();
        out.add(0, extra, extra / 2);
    }
    out.setWidth(0);
    return out;
}

MTableColumn::MTableColumn() : MTableEntryList(0) {}

MExtent MTableColumn::width() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, entryAt(i)->outerExtent().width());
    return MExtent(widest, 0, 0);
}
