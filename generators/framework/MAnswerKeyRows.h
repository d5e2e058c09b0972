// The rows of an answer key as a measuring pass found them, so that drawing can set every entry
// of a row on one baseline.
#pragma once

#include <cstddef>
#include <vector>

// A fraction's entry stands taller above its baseline than a letter's; drawn from the top of
// their cells, the two would sit on different lines. The document's page routine lays the key
// out twice: a measuring pass notes where each entry went and how far it reaches above and below
// its baseline; the drawing pass then gives each entry the depth of its row and lowers it onto
// the row's baseline. Lent to the layout cursor for the two passes; owns nothing.
class MAnswerKeyRows
{
public:
    // Measuring: the next entry stood in the row at (page, rowTop) with this ascent and descent.
    void noteEntry(int page, int rowTop, int ascent, int descent);
    // Ends measuring; entries are counted again from the first.
    void startDrawing();
    bool drawing() const { return m_drawing; }
    // Drawing: the deepest ascent and descent of the row the next entry stood in. False, leaving
    // both as they were, past the measured entries.
    bool nextEntryRow(int& ascent, int& descent);

private:
    struct Row
    {
        int page;
        int top;
        int ascent;
        int descent;
    };
    std::vector<Row> m_rows;
    std::vector<std::size_t> m_rowOfEntry;
    std::size_t m_next = 0;
    bool m_drawing = false;
};
