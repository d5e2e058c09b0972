/*
 * Records rows in a measuring pass and replays them in a drawing pass. Replay relies on order
 * alone: the nth nextEntryRow call answers for the nth noted entry, so both passes must visit the
 * entries in the same sequence.
 */
#include "MAnswerKeyRows.h"

#include <algorithm>

void MAnswerKeyRows::noteEntry(int page, int rowTop, int ascent, int descent)
{
    if (m_drawing)
        return;
    // Entries of one row come one after another, so only the last row can be theirs.
    if (m_rows.empty() || m_rows.back().page != page || m_rows.back().top != rowTop)
        m_rows.push_back({page, rowTop, ascent, descent});
    Row& row = m_rows.back();
    row.ascent = std::max(row.ascent, ascent);
    row.descent = std::max(row.descent, descent);
    m_rowOfEntry.push_back(m_rows.size() - 1);
}

void MAnswerKeyRows::startDrawing()
{
    m_drawing = true;
    m_next = 0;
}

bool MAnswerKeyRows::nextEntryRow(int& ascent, int& descent)
{
    if (!m_drawing || m_next >= m_rowOfEntry.size())
        return false;
    const Row& row = m_rows[m_rowOfEntry[m_next++]];
    // Only raises the caller's values, so they must come in initialised.
    ascent = std::max(ascent, row.ascent);
    descent = std::max(descent, row.descent);
    return true;
}
