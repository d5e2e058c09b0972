// Writes a PNG table of typeset notations, so a person can look at how the expression engine
// draws functions, brackets, counting symbols, limits, derivatives and the drawn signs.
//
//   NotationSheet [output.png]        (default "notation-sheet.png")
//
// Prints one line "cell ROW COLUMN" per sample drawn, for the check that reads the image.
// Exit codes: 0 written; 1 the image could not be written; 2 wrong arguments; 3 written, but a
// sample or caption did not fit its cell (the sheet is kept so the overrun can be seen).

#include "NotationSheetLayout.h"
#include "SampleNotations.h"

#include "Fonts.h"
#include "PainterSetup.h"
#include "SheetToolMain.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

using namespace NotationSheetLayout;

// A box in the sheet's layout units, y up: top > bottom.
struct UnitBox
{
    int left;
    int top;
    int right;
    int bottom;

    int width() const { return right - left; }
    int height() const { return top - bottom; }
};

UnitBox toUnits(const QRect& pixels)
{
    const int u = kUnitsPerPixel;
    return {pixels.left() * u, -pixels.top() * u, (pixels.right() + 1) * u,
            -(pixels.bottom() + 1) * u};
}

// Antialiasing reaches about a pixel past the nominal box; keep that inside the cell too.
const int kInkSlackUnits = 20;

// The extent centred in the box; false when it does not fit.
bool centredPen(const MExtent& extent, const UnitBox& box, QPoint& pen)
{
    pen = QPoint(box.left + (box.width() - extent.width()) / 2,
                 box.bottom + (box.height() - extent.height()) / 2 + extent.descent());
    return extent.width() + 2 * kInkSlackUnits <= box.width() &&
           extent.height() + 2 * kInkSlackUnits <= box.height();
}

void drawCaption(QPainter& painter, const QString& text, const UnitBox& box, QString& problem)
{
    const QFont font = scaledFont(*baseFont(), 9, 12);
    QPoint pen(0, 0);
    const MExtent extent = drawTextRun(&painter, font, text, pen, true);
    if (extent.width() + 100 > box.width())
        problem = QStringLiteral("the caption does not fit its cell");
    pen = QPoint(box.left + 100,
                 box.bottom + (box.height() - extent.height()) / 2 + extent.descent());
    drawTextRun(&painter, font, text, pen, false);
}

QImage renderSheet(QStringList& problems, QStringList& cells)
{
    const std::vector<NotationRow> rows = sampleNotationRows();
    const int rowCount = std::min(int(rows.size()), kMaxRows);
    if (int(rows.size()) > kMaxRows)
        problems << QStringLiteral("%1 rows for %2 places").arg(rows.size()).arg(kMaxRows);

    QImage sheet(kSheetWidthPixels, sheetHeightPixels(rowCount), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(kDotsPerMeter);
    sheet.setDotsPerMeterY(kDotsPerMeter);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    setUpPainter(&painter, 0, 1.0);
    for (int r = 0; r < rowCount; ++r) {
        const NotationRow& row = rows[size_t(r)];
        const QString caption = QString::fromUtf8(row.caption);
        QString problem;
        drawCaption(painter, caption, toUnits(captionPixels(r)), problem);
        if (!problem.isEmpty())
            problems << caption + QStringLiteral(": ") + problem;
        const int columns = std::min(int(row.samples.size()), kItemColumns);
        if (int(row.samples.size()) > kItemColumns)
            problems << caption + QStringLiteral(": more samples than columns");
        for (int c = 0; c < columns; ++c) {
            const SampleDrawer& sample = row.samples[size_t(c)];
            const UnitBox box = toUnits(innerPixels(cellPixels(r, c)));
            QPoint pen(0, 0);
            const MExtent extent = sample(&painter, pen, true);
            if (!centredPen(extent, box, pen))
                problems << caption +
                                QStringLiteral(": sample %1 does not fit its cell").arg(c + 1);
            const QPoint start = pen;
            const MExtent drawn = sample(&painter, pen, false);
            if (drawn.width() != extent.width() || pen.x() - start.x() != extent.width())
                problems << caption +
                                QStringLiteral(": sample %1 draws another width than it measures")
                                    .arg(c + 1);
            cells << QStringLiteral("cell %1 %2").arg(r).arg(c);
        }
    }
    painter.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    return runSheetTool(
        argc, argv, "NotationSheet", "notation-sheet.png",
        [](QStringList& problems, QStringList& cells) { return renderSheet(problems, cells); });
}
