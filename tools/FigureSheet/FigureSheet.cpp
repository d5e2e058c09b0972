// Writes a PNG sheet of sample figures, so a person can look at how the figure model draws.
//
//   FigureSheet [output.png]        (default "figure-sheet.png")
//
// Exit codes: 0 written; 1 the image could not be written; 2 wrong arguments; 3 written, but a
// figure or caption did not fit its cell (the sheet is kept so the overrun can be seen).

#include "SampleFigures.h"
#include "SheetLayout.h"

#include "Fonts.h"
#include "MShape.h"
#include "PainterSetup.h"
#include "SheetToolMain.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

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
    const int u = SheetLayout::kUnitsPerPixel;
    return {pixels.left() * u, -pixels.top() * u, (pixels.right() + 1) * u,
            -(pixels.bottom() + 1) * u};
}

UnitBox shrunk(const UnitBox& box, int by)
{
    return {box.left + by, box.top - by, box.right - by, box.bottom + by};
}

// The first size tried; the samples are drawn for about this long a main line.
const double kStartSize = 2000;
// Marks and labels keep their size while the figure's lines scale, so each new size only gets
// closer to filling the box; a handful of tries lands within a percent, and the loop must end
// even for a figure whose marks alone are wider than its box.
const int kFitTries = 8;
const double kFitSlack = 0.01;

bool inkBounds(const MShape& figure, int& minX, int& maxX, int& minY, int& maxY)
{
    return figure.bounds(0, 0, minX, maxX, minY, maxY, true);
}

// How much the figure could grow (above 1) or must shrink (below 1) to fill the box.
double fitFactor(const MShape& figure, const UnitBox& box)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!inkBounds(figure, minX, maxX, minY, maxY))
        return 0;
    return std::min(double(box.width()) / (double(maxX) - minX + 1),
                    double(box.height()) / (double(maxY) - minY + 1));
}

// The sample built at the size that fills the box, centred in it; null with a problem when it
// has nothing to draw. A figure that cannot be made to fit is returned all the same, with the
// problem, so the sheet shows what went wrong.
std::unique_ptr<MShape> buildToFit(const SampleFigure& sample, const UnitBox& box, QString& problem)
{
    double size = kStartSize;
    std::unique_ptr<MShape> figure;
    double factor = 0;
    for (int attempt = 0; attempt < kFitTries; ++attempt) {
        figure = sample.build(size);
        factor = figure ? fitFactor(*figure, box) : 0;
        if (factor <= 0) {
            problem = QStringLiteral("the figure has no extent");
            return nullptr;
        }
        if (factor >= 1 - kFitSlack && factor <= 1 + kFitSlack)
            break;
        size *= factor;
    }
    if (factor < 1 - kFitSlack)
        problem = QStringLiteral("the figure does not fit its cell");

    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    inkBounds(*figure, minX, maxX, minY, maxY);
    figure->translateBy((box.left + box.right) / 2.0 - (minX + maxX) / 2.0,
                        (box.top + box.bottom) / 2.0 - (minY + maxY) / 2.0);
    return figure;
}

// Centred in the box, shrunk to its width when too long.
void drawCaption(QPainter& painter, const QString& text, const UnitBox& box, QString& problem)
{
    QFont font = scaledFont(*baseFont(), 10, 12);
    QPoint pen(0, 0);
    MExtent extent = drawTextRun(&painter, font, text, pen, true);
    if (extent.width() > box.width()) {
        font = scaledFont(font, box.width(), extent.width());
        extent = drawTextRun(&painter, font, text, pen, true);
        if (extent.width() > box.width())
            problem = QStringLiteral("the caption does not fit its cell");
    }
    pen = QPoint(box.left + (box.width() - extent.width()) / 2,
                 box.bottom + (box.height() - extent.height()) / 2 + extent.descent());
    drawTextRun(&painter, font, text, pen, false);
}

// White sheet, one sample per cell; problems name the sample they belong to.
QImage renderSheet(QStringList& problems)
{
    QImage sheet(SheetLayout::kSheetWidthPixels, SheetLayout::kSheetHeightPixels,
                 QImage::Format_RGB32);
    sheet.setDotsPerMeterX(SheetLayout::kDotsPerMeter);
    sheet.setDotsPerMeterY(SheetLayout::kDotsPerMeter);
    sheet.fill(Qt::white);

    const std::vector<SampleFigure> samples = sampleFigures();
    if (int(samples.size()) != SheetLayout::kCellCount)
        problems << QStringLiteral("%1 sample figures for %2 cells")
                        .arg(samples.size())
                        .arg(SheetLayout::kCellCount);

    QPainter painter(&sheet);
    setUpPainter(&painter, 0, 1.0);
    const int cells = std::min(int(samples.size()), SheetLayout::kCellCount);
    for (int cell = 0; cell < cells; ++cell) {
        const SampleFigure& sample = samples[size_t(cell)];
        const QString caption = QString::fromUtf8(sample.caption);
        QString problem;
        const UnitBox figureBox =
            shrunk(toUnits(SheetLayout::figurePixels(cell)), SheetLayout::kFitPaddingUnits);
        const std::unique_ptr<MShape> figure = buildToFit(sample, figureBox, problem);
        if (figure)
            figure->paint(&painter, QPoint(0, 0), false);
        if (!problem.isEmpty())
            problems << caption + QStringLiteral(": ") + problem;

        problem.clear();
        drawCaption(painter, caption, toUnits(SheetLayout::captionPixels(cell)), problem);
        if (!problem.isEmpty())
            problems << caption + QStringLiteral(": ") + problem;
    }
    painter.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    return runSheetTool(argc, argv, "FigureSheet", "figure-sheet.png",
                        [](QStringList& problems, QStringList& cells) {
                            Q_UNUSED(cells);
                            return renderSheet(problems);
                        });
}
