// The calling thread's measuring painter, lent out for the length of one measurement.
#pragma once

class QPainter;

// Measuring text and math needs a painter even off the GUI thread: a small raster image, never a
// pixmap, set up at zoom 1 in the drawing unit space. Opening a painter on an image builds a
// raster engine each time, which cost more than most measurements it served, so each thread opens
// one once and lends it out. A borrower gets it with its state saved and gives it back restored,
// so whatever one measurement leaves set never reaches the next; borrowings may nest. Nothing
// may be drawn on it that a later measurement could read.
class MScratchPainter
{
public:
    MScratchPainter();
    ~MScratchPainter();
    MScratchPainter(const MScratchPainter&) = delete;
    MScratchPainter& operator=(const MScratchPainter&) = delete;

    QPainter* get() const { return m_painter; }

private:
    QPainter* m_painter;
};
