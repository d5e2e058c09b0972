// The nets tool's pages: one net a page, centred in the printable area, on a printer chosen in
// the print dialog.
#include "MNetsOfSolidsUtilityDlg.h"

#include "Fonts.h"
#include "MExtent.h"
#include "MPrompter.h"
#include "MShape.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>
#include <vector>

namespace {

// Half an inch kept free across the page and down it: a quarter inch round every net.
const int kPageAllowance = 720;

// A printer for nets with its dialog; the dialog has no parent.
struct NetsPrinter
{
    NetsPrinter() : printer(QPrinter::HighResolution), dialog(&printer, nullptr)
    {
        printer.setDocName(QStringLiteral("Nets of solids"));
    }
    QPrinter printer;
    QPrintDialog dialog;
};

} // namespace

QSize MNetsOfSolidsUtilityDlg::printableSize(const QPrinter& printer)
{
    const QRectF area = printer.pageRect(QPrinter::Inch);
    return QSize(roundToInt(area.width() * 1440), roundToInt(area.height() * 1440));
}

bool MNetsOfSolidsUtilityDlg::paintNetPage(QPainter& painter, const QSize& printable, MShape& net,
                                           bool shrinkOnly)
{
    const int W = printable.width();
    const int H = printable.height();
    const bool scaled = net.rotateToFit(W - kPageAllowance, H - kPageAllowance, shrinkOnly);
    const QSize size = net.size();
    // The larger y is the top: the net hangs from y = -(H - h) / 2.
    net.paintAtBottomLeft(&painter, QPoint((W - size.width()) / 2, -((H - size.height()) / 2)),
                          false);
    if (shrinkOnly && scaled) {
        const QFont& font = *baseFont();
        const QString mark = QStringLiteral("*Scaled*");
        QPoint pen(0, 0);
        const MExtent extent = drawTextRun(&painter, font, mark, pen, true);
        // The text's top on the printable area's top edge.
        pen = QPoint(0, -(extent.height() - extent.descent()));
        drawTextRun(&painter, font, mark, pen, false);
    }
    return scaled;
}

void MNetsOfSolidsUtilityDlg::printNet(MShape* net)
{
    NetsPrinter target;
    if (!net || !MPrompter::current()->runDialog(&target.dialog))
        return;
    QPainter painter;
    if (!painter.begin(&target.printer))
        return;
    setUpPainter(&painter, 0, 1.0);
    paintNetPage(painter, printableSize(target.printer), *net, true);
    painter.end();
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPrint_clicked()
{
    NetsPrinter target;
    const int n = totalRandomCount();
    std::unique_ptr<MShape*[]> array(makeRandomNets());
    // Every net is deleted when the slot ends, printed or not.
    std::vector<std::unique_ptr<MShape>> nets;
    for (int i = 0; array && i < n; ++i)
        nets.emplace_back(array[i]);
    array.reset();

    QPainter painter;
    if (!nets.empty() && MPrompter::current()->runDialog(&target.dialog) &&
        painter.begin(&target.printer)) {
        setUpPainter(&painter, 0, 1.0);
        const QSize printable = printableSize(target.printer);
        bool first = true;
        for (const std::unique_ptr<MShape>& net : nets) {
            // A solid that gave no net leaves no blank page.
            if (!net)
                continue;
            if (!first)
                target.printer.newPage();
            first = false;
            paintNetPage(painter, printable, *net, false);
        }
        painter.end();
    }
    close();
}
