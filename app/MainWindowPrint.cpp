// Printing and PDF export of the open assignment, one or several versions in a row.
#include "MainWindow.h"

#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MPrintOptionsDlg.h"
#include "MPrompter.h"
#include "PainterSetup.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// The document's paper as Qt knows it: portrait dimensions and an orientation.
QPageLayout documentPageLayout(const MDocument& document)
{
    // The paper is measured in 1440ths of an inch: 12240 by 15840 gives 8.5 by 11 inches. Sorting
    // the sides yields the portrait size whichever way round they come, so the orientation below
    // turns the page once and not twice.
    const MSize paper = document.paperSize();
    const double shortSide = qMin(paper.width, paper.height) / 1440.0;
    const double longSide = qMax(paper.width, paper.height) / 1440.0;
    // ExactMatch keeps Qt from swapping the size for a standard one that is merely close.
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Inch, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size,
                       document.orientation() != 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

} // namespace

// Prints one version: the question pages, then the answers. The range counts from 1 through both
// parts together, and 0 for both ends means all pages. Mode 0 or 1 prints the separate answer
// pages, and mode 2 prints the question pages again with the answers shown. Any other mode adds
// nothing after the questions.
void printVersionPages(MDocument& document, QPainter* painter, int first, int last, int answerMode,
                       bool printsQuestions, bool firstVersion)
{
    const int total = document.pagesToPrint(answerMode, printsQuestions);
    // Mode 3 asks for the questions alone, which gives the page where the answers begin.
    const int questionPages = document.pagesToPrint(3, true);
    const int answerStart = printsQuestions ? questionPages + 1 : 1;
    if (first < 1)
        first = 1;
    if (last < 1 || last > total)
        last = total;
    // True only for the first printPages call of the whole job, while the painter still stands on
    // the empty page it opened with.
    bool blank = firstVersion;
    const bool revealed = document.answersRevealed() != 0;
    // The questions are printed with the answers hidden, whatever the document shows on screen,
    // and the setting is put back afterwards. With 4 question pages and a range of 3 to 6, this
    // part prints 3 and 4, and the answers go on from 5 to 6.
    if (printsQuestions && first <= questionPages) {
        document.setAnswersRevealed(false);
        document.printPages(painter, first, qMax(first, qMin(questionPages, last)), false, blank);
        document.setAnswersRevealed(revealed);
        blank = false;
    }
    // The range ends within the questions, so there is nothing left to print.
    if (last < answerStart)
        return;
    int start = qMax(answerStart, qMin(first, last));
    if (answerMode == 0 || answerMode == 1) {
        if (start <= questionPages) {
            start += questionPages;
            last += questionPages;
        }
        document.printPages(painter, start, last, answerMode == 1, blank);
    } else if (answerMode == 2) {
        // After the questions, the repeat is numbered past them, but it prints the same pages:
        // with 4 question pages, 5 to 8 become 1 to 4.
        if (start > questionPages) {
            start -= questionPages;
            last -= questionPages;
        }
        document.setAnswersRevealed(true);
        document.printPages(painter, start, last, false, blank);
        document.setAnswersRevealed(revealed);
    }
}

// Names the files of the second and later versions; the first version is the open assignment and
// gets none. For "Quiz.abc" at version 1, a count of 3 gives "Quiz 2.abc" and "Quiz 3.abc" in the
// same folder. The caller relies on this order.
QStringList MainWindow::versionFileNames(int count) const
{
    const QFileInfo info(m_currentFile);
    QString folder = info.exists() ? info.canonicalPath() : info.path();
    if (m_currentFile.isEmpty() || folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = document().heading().title.toQString();
    QString suffix = info.suffix();
    if (suffix.isEmpty())
        suffix = applicationRecord().m_programInfo.m_fileExtension;
    const int firstNumber = document().heading().version;
    QStringList names;
    for (int i = 1; i < count; ++i)
        names.append(folder + base + QStringLiteral(" %1.").arg(firstNumber + i) + suffix);
    return names;
}

// Prints all versions into one job on a printer or a PDF writer. The versions are made by changing
// the open document itself, which is put back at the end. False means that nothing was printed; a
// version file that fails to save does not change the result.
bool MainWindow::printVersions(QPagedPaintDevice* device, const MPrintOptionsDlg& options,
                               int first, int last)
{
    const int versions = options.versionCount();
    const int answerMode = options.answerMode();
    const bool printsQuestions = options.printsQuestions();
    const int flags = options.variationFlags();
    const bool savesVersions = versions > 1 && options.savesVersions();
    // Null for a PDF writer. Only a printer has a job to abort when the command is given up.
    auto* printer = dynamic_cast<QPrinter*>(device);
    // Measured before any version changes the document, as the length that later versions are
    // fitted to.
    const double length = document().measurePages(false, false);

    // The version files take their names from the assignment's file, so it needs one first. Giving
    // up on Save As gives up the printing.
    if (savesVersions && m_currentFile.isEmpty() && !on_actionSaveAs_triggered()) {
        if (printer)
            printer->abort();
        return false;
    }
    // The assignment is kept while the versions change it. One that cannot be stored prints no
    // versions: putting it back afterwards would empty it.
    QByteArray snapshot;
    if (versions > 1) {
        QBuffer buffer(&snapshot);
        if (!document().storeToDevice(&buffer)) {
            if (printer)
                printer->abort();
            MPrompter::current()->message(
                this, QMessageBox::Warning, applicationRecord().m_programInfo.m_displayName,
                tr("The versions could not be printed: the assignment could not be stored."),
                QMessageBox::Ok, QMessageBox::Ok);
            return false;
        }
    }
    // Version files are checked before anything prints: an existing one is replaced only when
    // the teacher agrees.
    QStringList versionFiles;
    if (savesVersions) {
        versionFiles = versionFileNames(versions);
        QStringList existing;
        for (const QString& name : qAsConst(versionFiles))
            if (QFileInfo::exists(name))
                existing.append(QDir::toNativeSeparators(name));
        // One question covers all the files, and Cancel is the default. Refusing stops the whole
        // job, not just the saving.
        if (!existing.isEmpty() &&
            MPrompter::current()->message(
                this, QMessageBox::Warning, applicationRecord().m_programInfo.m_displayName,
                tr("These files already exist and would be replaced:\n%1\n\nReplace them?")
                    .arg(existing.join(QLatin1Char('\n'))),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes) {
            if (printer)
                printer->abort();
            return false;
        }
    }

    QPainter painter;
    if (!painter.begin(device)) {
        MPrompter::current()->message(
            this, QMessageBox::Warning, applicationRecord().m_programInfo.m_displayName,
            tr("Printing could not start: the printer or the file cannot be written."),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    setUpPainter(&painter, 0, 1.0);
    // The layout asks for no margins, but the device may still report some. They are converted to
    // 1440ths of an inch: 0.25 inch on the left shifts the origin by -360.
    const QMarginsF margins = device->pageLayout().margins(QPageLayout::Inch);
    painter.translate(-margins.left() * 1440.0, margins.top() * 1440.0);

    // Read before the loop, because making and saving versions can change this mark.
    const bool wasModified = document().isModified();
    QStringList failed;
    for (int i = 0; i < versions; ++i) {
        printVersionPages(document(), &painter, first, last, answerMode, printsQuestions, i == 0);
        // Version i is saved while the document still holds it, before the next one is prepared.
        // The list starts at the second version, hence i - 1. Failures are collected, so the
        // printing runs on without a box.
        if (savesVersions && i > 0) {
            const QString name = versionFiles.value(i - 1);
            if (!document().saveToFile(name))
                failed.append(QDir::toNativeSeparators(name));
        }
        // Not done after the last version, so 3 versions are prepared twice. The number rises by
        // one each round and so agrees with the numbers in the file names.
        if (i + 1 < versions) {
            document().prepareNextVersion(flags);
            document().fitToLength(length, false);
            document().setVersionNumber(document().heading().version + 1);
        }
    }
    // Puts back the assignment as it was before the first version, together with its earlier
    // modified mark.
    if (versions > 1) {
        QBuffer buffer(&snapshot);
        buffer.open(QIODevice::ReadOnly);
        document().resetFromPreferences();
        document().loadFromDevice(&buffer);
        document().notifyChanged(wasModified);
    }
    // The output is finished before the box opens, so it does not wait for an answer.
    painter.end();
    if (!failed.isEmpty())
        MPrompter::current()->message(
            this, QMessageBox::Warning, applicationRecord().m_programInfo.m_displayName,
            tr("These versions could not be saved:\n%1").arg(failed.join(QLatin1Char('\n'))),
            QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (!MPrompter::current()->runDialog(&options))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(documentPageLayout(document()));
    QPrintDialog dialog(&printer, this);
    // With a single version the page total is known after the options are chosen, so the dialog
    // can offer a range. Several versions may differ in length, so the range is turned off.
    if (options.versionCount() == 1) {
        const int total = document().pagesToPrint(options.answerMode(), options.printsQuestions());
        dialog.setMinMax(1, total);
        printer.setFromTo(1, total);
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (!MPrompter::current()->runDialog(&dialog))
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Unless a page range was picked, 0 and 0 are passed, which printVersionPages reads as all
    // pages.
    printVersions(&printer, options, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (!MPrompter::current()->runDialog(&options))
        return;
    const QString chosen = MPrompter::current()->saveFileName(
        this, tr("Print to PDF"), startFolder(), defaultFileName() + QStringLiteral(".pdf"),
        QStringLiteral("PDF (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // The question about replacing concerns the name with the extension added, since that is the
    // file written.
    const QString path = pdfPath(chosen);
    if (confirmReplace(path))
        printToPdf(path, options);
}

// Adds the extension unless it is there in any case: "Quiz.PDF" stays, "Quiz.v2" becomes
// "Quiz.v2.pdf".
QString MainWindow::pdfPath(const QString& chosen)
{
    if (chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".pdf");
}

bool MainWindow::printToPdf(const QString& path, const MPrintOptionsDlg& options)
{
    QPdfWriter writer(path);
    // The layout has to be set before printVersions starts the painter, so that it holds from the
    // first page.
    writer.setPageLayout(documentPageLayout(document()));
    writer.setTitle(QString::fromUtf8(applicationRecord().m_programInfo.m_name.text()) +
                    QStringLiteral(" - ") + document().heading().title.toQString());
    // Every version prints all of its own pages: a later version's questions can run a page
    // longer than the first's, and a range measured on the first would cut its answers off.
    return printVersions(&writer, options, 0, 0);
}
