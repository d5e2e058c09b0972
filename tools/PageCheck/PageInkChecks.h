// Checks the ink of printed pages as a reader sees it: text that a line, a curve or another run
// of text touches, ink past the margins or cut off by a clip or the paper's edge, text a later
// white fill hides, and answer keys whose entries leave the key's grid of cells. The pages come
// from PageInkRecorder (what the program paints) and from pdftotext (the words of the PDF).
#pragma once

#include "PageChecks.h"
#include "PageInkRecorder.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QVector>

// The gap, in points, below which two inks read as one on paper: one dot of a 300 dpi printer.
// A gap narrower than that closes when printed, and ink reaching less far than that past a
// margin is the rounding of the layout's whole units, not something a reader can see.
constexpr double kPrinterDot = 72.0 / 300.0;

// One fault of a page: what kind (a short fixed phrase, the same for every fault of its kind),
// where on the page in points, and what it names (the text and the ink).
struct PageFault
{
    int page = 0;
    QRectF box;
    QString kind;
    QString detail;
};

// The kinds of fault, as PageFault::kind spells them.
extern const char* const kTextOnFigureInk; // a run of text crossed or touched by a line or fill
extern const char* const kTextOnText;      // two runs of text whose glyphs touch
extern const char* const kTextHidden;      // text painted over by a later white fill
extern const char* const kInkPastMargin;   // ink outside the printable area
extern const char* const kInkCutOff;       // ink outside the painter's clip or off the paper
extern const char* const kKeyOffGrid;      // an answer-key entry off its key's grid of cells

// Text against figure ink and against other text, ink past the printable area (margins in points
// from the paper's edges), and ink cut off, on every recorded page.
QVector<PageFault> checkRecordedPages(const QVector<RecordedPage>& pages,
                                      const QMarginsF& printable);

// The answer keys among the PDF's pages: a key starts on a page whose first words are "Answers
// to" and runs to the next page that starts another key or a heading. Its entries ("n)") stand in
// rows of equal cells, as many cells of at least narrowestCell points as the content width holds;
// an entry whose start is not on that grid is a fault.
QVector<PageFault> checkAnswerKeyGrids(const PdfText& text, const QMarginsF& printable,
                                       double narrowestCell);

// The question a place on a page belongs to: the number ("n)") printed nearest above and left of
// it on that page, or 0 when there is none.
int questionNumberAt(const PdfText& text, int page, const QPointF& at);
