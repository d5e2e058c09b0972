// A row or column of table cells: the row owns its cells, a column only looks at them.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "MExtent.h"

class MTableEntry;

// A list of cells with an owns flag. An owning list deletes its cells when cleared or
// destroyed; a view forgets them. A copy, made by construction or assignment, is always a view
// of the same cells: the cells keep exactly one owner, the row they were made in.
class MTableEntryList : public CObject
{
public:
    MTableEntryList(const MTableEntryList& other);
    MTableEntryList& operator=(const MTableEntryList& other);
    ~MTableEntryList() override;

    int count() const { return m_entries.count(); }
    bool owns() const { return m_owns != 0; }
    // The cell at a zero-based index; null out of range.
    MTableEntry* entryAt(int index) const;
    // Deletes the cells when owning, then empties the list.
    void clear();
    // Sets the background colour (0x00BBGGRR) of every cell.
    void setBackground(int colour);

protected:
    explicit MTableEntryList(int owns);
    // Takes ownership when the list owns its cells.
    void appendEntry(MTableEntry* entry);

private:
    CObList m_entries;
    int m_owns = 0;
};

// One table row, owning its cells left to right.
class MTableRow : public MTableEntryList
{
public:
    MTableRow();
    MTableRow(const MTableRow& other) = default;
    MTableRow& operator=(const MTableRow& other) = default;

    // Appends default cells until the row holds at least n.
    void ensureEntries(int n);
    // The row's extent: baseline-aligned cells joined on one baseline, the tallest other cell
    // as the least height, width 0.
    MExtent extent() const;
};

// A view of one column's cells, top to bottom, made by MTable::columnAt.
class MTableColumn : public MTableEntryList
{
public:
    MTableColumn();
    MTableColumn(const MTableColumn& other) = default;
    MTableColumn& operator=(const MTableColumn& other) = default;

    void addEntry(MTableEntry* entry) { appendEntry(entry); }
    // {w, 0, 0}: w the largest outer width of the column's cells.
    MExtent width() const;
};
