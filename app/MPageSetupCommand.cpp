#include "MPageSetupCommand.h"

#include "MDocument.h"
#include "MPrompter.h"
#include "NumericHelpers.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

void MPageSetupCommand::preparePrinter(QPrinter& printer, const MDocument& document)
{
    const QPageSize known(static_cast<QPageSize::PageSizeId>(document.pageSize()));
    if (known.isValid() && document.pageSize() != MDocument::kCustomPaper)
        printer.setPageSize(known);
    else if (document.paperWidth() > 0 && document.paperHeight() > 0)
        printer.setPageSize(QPageSize(QSizeF(document.paperWidth(), document.paperHeight()),
                                      QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(document.orientation() == 1 ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    const MRect& twips = document.margins();
    printer.setPageMargins(QMarginsF(twips.left / 1440.0, twips.top / 1440.0, twips.right / 1440.0,
                                     twips.bottom / 1440.0),
                           QPageLayout::Inch);
}

MRect MPageSetupCommand::twipsFromInches(const QMarginsF& inches)
{
    MRect twips;
    twips.left = roundToInt(inches.left() * 1440);
    twips.top = roundToInt(inches.top() * 1440);
    twips.right = roundToInt(inches.right() * 1440);
    twips.bottom = roundToInt(inches.bottom() * 1440);
    return twips;
}

bool MPageSetupCommand::run(QWidget* parent, MDocument& document, const DialogRunner& runDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    // With no printer installed the dialog works on Qt's own list of papers, as for a PDF.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    preparePrinter(printer, document);
    if (!printer.isValid()) {
        MPrompter::current()->message(
            parent, QMessageBox::Warning,
            QCoreApplication::translate("MPageSetupCommand", "Page Setup"),
            QCoreApplication::translate("MPageSetupCommand",
                                        "The page setup cannot be shown: no printer is available "
                                        "and no paper list could be prepared."),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    const bool accepted = runDialog
                              ? runDialog(printer, parent)
                              : QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted;
    if (!accepted)
        return false;

    const QPageLayout layout = printer.pageLayout();
    document.setPageSize(layout.pageSize().id());
    document.setOrientation(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    document.setMargins(twipsFromInches(layout.margins(QPageLayout::Inch)));
    document.notifyChanged(true);
    return true;
}
