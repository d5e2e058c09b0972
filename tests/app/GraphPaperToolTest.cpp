// The graphing and graph-paper window as a teacher uses it: opened from the "Utilities" menu of the
// real main window, commands typed, examples chosen, graphs printed through the print dialog to
// PDF files that poppler's tools read back, and the size unit kept for the next window.
#include "MainWindowShellSupport.h"

#include "MExtent.h"
#include "MGraphDialog.h"
#include "MLogFile.h"
#include "MPixmapComboBox.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "PainterSetup.h"
#include "ProgramInfo.h"
#include "RandomNumbers.h"
#include "ui_MGraphDialog.h"

#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Renders one page of a PDF in grey at dpi.
QImage renderPage(const QString& pdf, int page, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-p%1-%2").arg(page).arg(dpi);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    process.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".pgm"));
}

bool inked(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 200;
}

// The runs of pixel columns (or rows) that hold any ink, as [first, last] pairs: one run per
// copy of the graph across (or down) the page when the copies stand apart.
QList<QPair<int, int>> inkRuns(const QImage& image, bool columns)
{
    const int outer = columns ? image.width() : image.height();
    const int inner = columns ? image.height() : image.width();
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int i = 0; i <= outer; ++i) {
        bool any = false;
        for (int j = 0; i < outer && j < inner && !any; ++j)
            any = columns ? inked(image, i, j) : inked(image, j, i);
        if (any && start < 0)
            start = i;
        if (!any && start >= 0) {
            runs.append({start, i - 1});
            start = -1;
        }
    }
    return runs;
}

// Pixel columns inside a box where a vertical line runs through most of the box's height: the
// plane's grid lines and its y axis. Neighbouring columns of one line count once, at their
// middle.
QList<double> verticalLines(const QImage& image, const QRect& box)
{
    QList<double> lines;
    int runStart = -1;
    for (int x = box.left(); x <= box.right() + 1; ++x) {
        int dark = 0;
        for (int y = box.top(); x <= box.right() && y <= box.bottom(); ++y)
            dark += inked(image, x, y) ? 1 : 0;
        const bool line = x <= box.right() && dark > box.height() * 8 / 10;
        if (line && runStart < 0)
            runStart = x;
        if (!line && runStart >= 0) {
            lines.append((runStart + x - 1) / 2.0);
            runStart = -1;
        }
    }
    return lines;
}

// Drives the window's print dialog: the printer writes the next PDF on Letter paper with the
// margins asked for, keeping the orientation the window chose.
struct GraphScript
{
    explicit GraphScript(ShellWindow& shell) : shell(shell)
    {
        shell.prompter.dialogHandler = [this](QDialog* dialog) { return run(dialog); };
    }

    bool run(QDialog* dialog)
    {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        if (!print)
            return false;
        ++printDialogs;
        printDialogParent = print->parentWidget();
        pageRangeOffered = print->testOption(QAbstractPrintDialog::PrintPageRange);
        QPrinter* printer = print->printer();
        orientation = printer->pageLayout().orientation();
        EXPECT_GE(printer->resolution(), 300);
        if (cancel)
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation,
                                           QMarginsF(margin, margin, margin, margin),
                                           QPageLayout::Inch));
        printer->setOutputFileName(pdf());
        return true;
    }

    QString pdf() const { return shell.path(QStringLiteral("graph%1.pdf").arg(printDialogs)); }

    // "Utilities" > "Graph and graph paper..." as the teacher chooses it; the newest window.
    MGraphDialog* openTool()
    {
        shell.window->form().actionGraphAndGraphPaper->trigger();
        const QList<MGraphDialog*> open = shell.window->findChildren<MGraphDialog*>();
        return open.isEmpty() ? nullptr : open.last();
    }

    ShellWindow& shell;
    double margin = 0.25;
    bool cancel = false;
    int printDialogs = 0;
    QWidget* printDialogParent = reinterpret_cast<QWidget*>(1);
    bool pageRangeOffered = true;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Types a number into a spin box as the teacher does: everything selected, then the digits.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void typeSize(Ui::MGraphDialog& f, const QString& width, const QString& height)
{
    typeInto(f.physicalWidth, width);
    typeInto(f.physicalHeight, height);
}

// Takes the addresses the desktop would open in a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

// Removes the deleted-on-close windows for good.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct UnitsStore
{
    UnitsStore()
    {
        ProgramInfo::openSettingsStore()->remove(QStringLiteral("Defaults/MarginUnits"));
    }
    ~UnitsStore()
    {
        ProgramInfo::openSettingsStore()->remove(QStringLiteral("Defaults/MarginUnits"));
    }
    static QVariant value()
    {
        return ProgramInfo::openSettingsStore()->value(QStringLiteral("Defaults/MarginUnits"));
    }
};

TEST(GraphPaperToolTest, UtilitiesMenuOpensModelessWindowsThatEscapeCloses)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    Ui::MainWindow& ui = shell.window->form();
    EXPECT_EQ(ui.actionGraphAndGraphPaper->text(), QString("Graph and graph paper..."));
    EXPECT_EQ(ui.actionGraphAndGraphPaper->toolTip(), QString("Create and print graphs"));

    QPointer<MGraphDialog> first = script.openTool();
    QPointer<MGraphDialog> second = script.openTool();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (MGraphDialog* tool : {first.data(), second.data()}) {
        EXPECT_EQ(tool->parentWidget(), shell.window.get());
        EXPECT_TRUE(tool->isVisible());
        EXPECT_FALSE(tool->isModal());
        EXPECT_TRUE(tool->testAttribute(Qt::WA_DeleteOnClose));
    }
    Ui::MGraphDialog& f = first->form();
    EXPECT_EQ(first->windowTitle(), QString("Graphing and Graph Paper Utility"));
    EXPECT_EQ(first->size(), QSize(800, 665));
    EXPECT_EQ(f.menuPrint->title(), QString("Print"));
    EXPECT_EQ(f.menuPrint->actions(),
              (QList<QAction*>{f.actionPrint_one_graph, f.actionPrint_as_many_as_possible}));
    EXPECT_EQ(f.menuHelp->actions(),
              (QList<QAction*>{f.actionSimple_example, f.actionAdvanced_example, f.actionHelp}));
    EXPECT_EQ(f.actionPrint_one_graph->text(), QString("Print one graph..."));
    EXPECT_EQ(f.actionPrint_as_many_as_possible->text(), QString("Print as many as possible..."));
    EXPECT_FALSE(f.actionPrint_one_graph->icon().isNull());
    EXPECT_EQ(f.smaller->text(), QString::fromUtf8("\u2212"));
    EXPECT_EQ(f.logicalSizePresets->text(), QString("Presets"));
    EXPECT_EQ(f.labelAxes->text(), QString("Label axes x && y"));

    // A fresh window: 4 x 4 inches, both axes -10 to 10, three lines in dark blue, green and
    // purple, a fourth in red once added.
    EXPECT_DOUBLE_EQ(f.physicalWidth->value(), 4.0);
    EXPECT_DOUBLE_EQ(f.physicalHeight->value(), 4.0);
    EXPECT_EQ(f.physicalUnits->currentIndex(), 0);
    EXPECT_EQ(QList<int>({f.xMin->value(), f.xMax->value(), f.yMin->value(), f.yMax->value()}),
              QList<int>({-10, 10, -10, 10}));
    EXPECT_EQ(f.xMin->minimum(), -100000);
    EXPECT_EQ(f.yMax->maximum(), 100000);
    QList<MUserGraphElementWidget*> lines = f.graphElements->lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0]->element().colour, 0xAA0000);
    EXPECT_EQ(lines[1]->element().colour, 0x00AA00);
    EXPECT_EQ(lines[2]->element().colour, 0xBF197F);
    f.graphElements->findChild<QLabel*>("addQuestionElement")->linkActivated("1");
    lines = f.graphElements->lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3]->element().colour, 0x0505F0);

    // Escape typed while a command line has the focus closes that window only.
    QTest::keyClick(second->form().graphElements->lines().at(0)->textField(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(script.printDialogs, 0);
    EXPECT_FALSE(applicationDocument().isModified());
    EXPECT_TRUE(applicationDocument().sets().isEmpty());
}

TEST(GraphPaperToolTest, TypedCommandsRedrawThePreviewAndMarkWhatCannotBeDrawn)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    Ui::MGraphDialog& f = tool->form();
    const QImage blank = f.graphPreview->grab().toImage();
    QList<MUserGraphElementWidget*> lines = f.graphElements->lines();
    QTest::keyClicks(lines[0]->textField(), "circle(2, 1, 3)");
    const QImage circle = f.graphPreview->grab().toImage();
    EXPECT_NE(circle, blank);
    EXPECT_TRUE(lines[0]->warningLabel()->toolTip().isEmpty());
    QTest::keyClicks(lines[1]->textField(), "circle(2, 1");
    EXPECT_FALSE(lines[1]->warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(lines[0]->warningLabel()->toolTip().isEmpty());
    // A range change redraws too.
    typeInto(f.xMax, "20");
    EXPECT_EQ(tool->settings().xMax(), 20);
    EXPECT_NE(f.graphPreview->grab().toImage(), circle);
}

// The grid of copies found on a rendered page: columns and rows of ink, and each copy's box.
struct PrintedCopies
{
    QList<QPair<int, int>> columns;
    QList<QPair<int, int>> rows;
};

PrintedCopies copiesOn(const QImage& page)
{
    return {inkRuns(page, true), inkRuns(page, false)};
}

TEST(GraphPaperToolTest, AsManyAsPossibleFillsOnePageWithCentredCopies)
{
    // Letter at a quarter inch all round leaves 8 x 10.5 inches. A plane of 4 x 4 inches with its
    // labels fits once across and twice down; one of 2 x 2 inches three times across and four
    // times down.
    struct Case
    {
        const char* inches;
        int columns;
        int rows;
    };
    const Case cases[] = {{"4", 1, 2}, {"2", 3, 4}};
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    ASSERT_TRUE(pdfToolsInstalled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        MGraphDialog* tool = script.openTool();
        ASSERT_TRUE(tool);
        Ui::MGraphDialog& f = tool->form();
        typeSize(f, c.inches, c.inches);
        f.actionPrint_as_many_as_possible->trigger();
        ASSERT_EQ(script.pdf(), shell.path(QStringLiteral("graph%1.pdf").arg(script.printDialogs)));
        EXPECT_EQ(script.printDialogParent, nullptr);
        EXPECT_FALSE(script.pageRangeOffered);
        EXPECT_EQ(script.orientation, QPageLayout::Portrait);
        EXPECT_EQ(pdfPages(script.pdf()), 1);

        const int dpi = 50;
        const QImage page = renderPage(script.pdf(), 1, dpi);
        ASSERT_FALSE(page.isNull());
        const PrintedCopies copies = copiesOn(page);
        ASSERT_EQ(copies.columns.size(), c.columns);
        ASSERT_EQ(copies.rows.size(), c.rows);
        // Every copy is centred in its cell of the paint area.
        const double cellWidth = 8.0 * dpi / c.columns;
        const double cellHeight = 10.5 * dpi / c.rows;
        for (int i = 0; i < c.columns; ++i) {
            const double centre = (copies.columns[i].first + copies.columns[i].second) / 2.0;
            EXPECT_NEAR(centre, 0.25 * dpi + (i + 0.5) * cellWidth, 3) << "column " << i;
        }
        for (int i = 0; i < c.rows; ++i) {
            const double centre = (copies.rows[i].first + copies.rows[i].second) / 2.0;
            EXPECT_NEAR(centre, 0.25 * dpi + (i + 0.5) * cellHeight, 3) << "row " << i;
        }
        tool->close();
    }
}

TEST(GraphPaperToolTest, CopiesFitOnlyWithTheirGapAndAnOversizedGraphPrintsOnceCentred)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    typeSize(tool->form(), "2", "1.5");
    const MMathList graph = tool->graphList();
    const MExtent extent = graph.measure();
    const int w = extent.width();
    const int h = extent.height();
    ASSERT_GT(w, 2880);
    // Copies stand 200 drawing units apart: two across need twice the width and one gap.
    struct Case
    {
        QSize area;
        QSize grid;
    };
    const Case cases[] = {
        {QSize(2 * w + 200, 3 * h + 400), QSize(2, 3)},
        {QSize(2 * w + 199, 3 * h + 399), QSize(1, 2)},
        {QSize(w - 600, h - 600), QSize(1, 1)},
    };
    ASSERT_TRUE(pdfToolsInstalled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area.width());
        const QString pdf = shell.path(QStringLiteral("area%1.pdf").arg(c.area.width()));
        {
            // The page is the area with half an inch all round.
            QPdfWriter writer(pdf);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(
                QPageSize(QSizeF(c.area.width() / 1440.0 + 1, c.area.height() / 1440.0 + 1),
                          QPageSize::Inch),
                QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
            QPainter painter(&writer);
            setUpPainter(&painter, 0, 1.0);
            EXPECT_EQ(MGraphDialog::paintGraphPage(painter, c.area, graph, true), c.grid);
        }
        EXPECT_EQ(pdfPages(pdf), 1);
        const int dpi = 50;
        const QImage page = renderPage(pdf, 1, dpi);
        const PrintedCopies copies = copiesOn(page);
        ASSERT_EQ(copies.columns.size(), c.grid.width());
        ASSERT_EQ(copies.rows.size(), c.grid.height());
        // The outer copies lie as far from the page's edges on each side.
        EXPECT_NEAR(copies.columns.first().first, page.width() - 1 - copies.columns.last().second,
                    2);
        EXPECT_NEAR(copies.rows.first().first, page.height() - 1 - copies.rows.last().second, 2);
    }
}

TEST(GraphPaperToolTest, OneGraphPrintsCentredWithItsGridAtTrueSize)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    Ui::MGraphDialog& f = tool->form();
    // Blank graph paper 5 x 4 inches, x from -10 to 10 and y from -8 to 8: whole-unit grid lines
    // a quarter inch apart across and down.
    typeSize(f, "5", "4");
    typeInto(f.yMin, "-8");
    typeInto(f.yMax, "8");
    f.fractionalGridlines->click();
    EXPECT_EQ(tool->settings().noFractionalGridlines(), 1);
    f.actionPrint_one_graph->trigger();
    ASSERT_EQ(script.printDialogs, 1);
    ASSERT_TRUE(pdfToolsInstalled());
    EXPECT_EQ(pdfPages(script.pdf()), 1);

    const int dpi = 200;
    const QImage page = renderPage(script.pdf(), 1, dpi);
    ASSERT_FALSE(page.isNull());
    const PrintedCopies copies = copiesOn(page);
    ASSERT_EQ(copies.columns.size(), 1);
    ASSERT_EQ(copies.rows.size(), 1);
    const QRect ink(QPoint(copies.columns[0].first, copies.rows[0].first),
                    QPoint(copies.columns[0].second, copies.rows[0].second));
    EXPECT_NEAR(ink.center().x(), page.width() / 2.0, 4);
    EXPECT_NEAR(ink.center().y(), page.height() / 2.0, 4);

    // The vertical lines of the plane: 21 of them (x = -10 .. 10), a quarter inch apart, five
    // inches from the first to the last.
    const QList<double> lines = verticalLines(page, ink);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_NEAR(lines.last() - lines.first(), 5.0 * dpi, 2);
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i] - lines[i - 1], 0.25 * dpi, 1.5) << i;
}

TEST(GraphPaperToolTest, WideShortGraphsTurnThePageBeforeTheDialogOpens)
{
    struct Case
    {
        const char* width;
        const char* height;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {
        {"9", "3", QPageLayout::Landscape},
        {"9", "9", QPageLayout::Portrait},
        {"6", "3", QPageLayout::Portrait},
    };
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    ASSERT_TRUE(pdfToolsInstalled());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        MGraphDialog* tool = script.openTool();
        ASSERT_TRUE(tool);
        typeSize(tool->form(), c.width, c.height);
        tool->form().actionPrint_one_graph->trigger();
        EXPECT_EQ(script.orientation, c.orientation);
        const QImage page = renderPage(script.pdf(), 1, 20);
        EXPECT_EQ(page.width() > page.height(), c.orientation == QPageLayout::Landscape);
        tool->close();
    }
    // The rule on the measured extent, at its edges: wider than 8 inches and shorter than 8.
    EXPECT_TRUE(MGraphDialog::wantsLandscape(MExtent(12960, 4320, 0)));
    EXPECT_FALSE(MGraphDialog::wantsLandscape(MExtent(12960, 12960, 0)));
    EXPECT_FALSE(MGraphDialog::wantsLandscape(MExtent(11520, 4320, 0)));
    EXPECT_FALSE(MGraphDialog::wantsLandscape(MExtent(12960, 11520, 0)));
}

TEST(GraphPaperToolTest, CancelledPrintDialogPrintsNothingAndKeepsTheWindow)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    script.cancel = true;
    QPointer<MGraphDialog> tool = script.openTool();
    ASSERT_TRUE(tool);
    tool->form().actionPrint_one_graph->trigger();
    tool->form().actionPrint_as_many_as_possible->trigger();
    EXPECT_EQ(script.printDialogs, 2);
    EXPECT_FALSE(QFileInfo::exists(shell.path("graph1.pdf")));
    EXPECT_FALSE(QFileInfo::exists(shell.path("graph2.pdf")));
    flushDeletes();
    ASSERT_FALSE(tool.isNull());
    EXPECT_TRUE(tool->isVisible());
}

// A log of this test's own, registered as the program's log while it lives.
struct ScratchLog
{
    ScratchLog() : log(CString(dir.filePath("debug.log").toUtf8().constData()), 0, 0)
    {
        MLogFile::setApplicationLog(&log);
    }
    ~ScratchLog() { MLogFile::setApplicationLog(nullptr); }
    QString text() const
    {
        QFile file(dir.filePath("debug.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QTemporaryDir dir;
    MLogFile log;
};

TEST(GraphPaperToolTest, UnbelievablePaintAreasFallBackWithAWarning)
{
    const QString once = "MGraphDialog::printGraphs() - Printer returned a bad paint rect.  "
                         "Using original value.";
    const QString twice = "MGraphDialog::printGraphs() - Printer returned two bad paint rects.  "
                          "Using generic value.";
    const double nan = std::nan("");
    struct Case
    {
        QRectF first;
        QRectF now;
        QRectF chosen;
        QString warning;
    };
    const Case cases[] = {
        {QRectF(0.5, 0.5, 7.5, 10), QRectF(0.25, 0.25, 3, 3), QRectF(0.25, 0.25, 3, 3), {}},
        {QRectF(0.5, 0.5, 7.5, 10), QRectF(0, 0, 2.9, 10), QRectF(0.5, 0.5, 7.5, 10), once},
        {QRectF(0.5, 0.5, 7.5, 10), QRectF(0, 0, nan, 10), QRectF(0.5, 0.5, 7.5, 10), once},
        {QRectF(0, 0, 10, 2), QRectF(0, 0, 0, 0), QRectF(0.25, 0.25, 8, 10), twice},
    };
    for (const Case& c : cases) {
        ScratchLog log;
        EXPECT_EQ(MGraphDialog::choosePaintRect(c.first, c.now), c.chosen);
        const QString text = log.text();
        EXPECT_EQ(text.contains(once), c.warning == once) << text.toStdString();
        EXPECT_EQ(text.contains(twice), c.warning == twice) << text.toStdString();
        EXPECT_EQ(text.contains("(W) "), !c.warning.isEmpty());
    }

    // A printer whose margins leave 2.5 x 5 inches: the graph is still printed, on the area the
    // printer reported before its dialog, and the log says so.
    ScratchLog log;
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    script.margin = 3.0;
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    tool->form().actionPrint_one_graph->trigger();
    ASSERT_TRUE(pdfToolsInstalled());
    EXPECT_EQ(pdfPages(script.pdf()), 1);
    EXPECT_TRUE(log.text().contains(once)) << log.text().toStdString();
    EXPECT_FALSE(copiesOn(renderPage(script.pdf(), 1, 20)).columns.isEmpty());
}

TEST(GraphPaperToolTest, SizeUnitIsKeptForTheNextWindowAndAfterARestart)
{
    UnitsStore units;
    {
        ShellWindow shell;
        GraphScript script(shell);
        MGraphDialog* tool = script.openTool();
        ASSERT_TRUE(tool);
        Ui::MGraphDialog& f = tool->form();
        EXPECT_EQ(f.physicalUnits->currentIndex(), 0);
        // A 40-inch poster shown in centimetres keeps its size: the boxes reach 90 inches in
        // either unit.
        typeSize(f, "40", "30");
        f.physicalUnits->setCurrentIndex(1);
        EXPECT_NEAR(f.physicalWidth->value(), 101.6, 1e-9);
        EXPECT_NEAR(f.physicalHeight->value(), 76.2, 1e-9);
        EXPECT_DOUBLE_EQ(tool->settings().physicalWidth(), 40 * 1440.0);
        f.bigger->click();
        EXPECT_NEAR(tool->settings().physicalWidth(), 44 * 1440.0, 1);
        f.physicalUnits->setCurrentIndex(0);
        EXPECT_NEAR(f.physicalWidth->value(), 44.0, 0.01);
        EXPECT_EQ(f.physicalWidth->maximum(), 90.0);
        f.physicalUnits->setCurrentIndex(1);
        EXPECT_FALSE(UnitsStore::value().isValid());
        QTest::keyClick(tool, Qt::Key_Escape);
        flushDeletes();
        EXPECT_EQ(UnitsStore::value().toInt(), 1);

        // The next window opens in centimetres with its 4-inch plane; "Reset" restores 4 inches.
        tool = script.openTool();
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->form().physicalUnits->currentIndex(), 1);
        EXPECT_NEAR(tool->form().physicalWidth->value(), 10.16, 1e-9);
        typeSize(tool->form(), "5", "5");
        tool->form().resetPhysicalSize->click();
        EXPECT_NEAR(tool->settings().physicalWidth(), 5760, 1);
        EXPECT_NEAR(tool->form().physicalHeight->value(), 10.16, 1e-9);
    }
    // The windows went with the main window; a new program run opens in centimetres.
    EXPECT_EQ(UnitsStore::value().toInt(), 1);
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->form().physicalUnits->currentIndex(), 1);
    tool->form().physicalUnits->setCurrentIndex(0);
    tool->close();
    flushDeletes();
    EXPECT_EQ(UnitsStore::value().toInt(), 0);

    // A stored value the window cannot show reads as inches.
    ProgramInfo::openSettingsStore()->setValue("Defaults/MarginUnits", 7);
    tool = script.openTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->form().physicalUnits->currentIndex(), 0);
}

// What an example shows: its first line, the size in inches, the ranges, the x units' index and
// the five check boxes (label axes, label scales, draw grid, fractional gridlines, 1:1).
struct ExampleLook
{
    QString first;
    double width, height;
    QList<int> ranges;
    int xUnits;
    QList<bool> checks;
};

ExampleLook lookOf(Ui::MGraphDialog& f)
{
    return {f.graphElements->lines().at(0)->textField()->text(),
            f.physicalWidth->value(),
            f.physicalHeight->value(),
            {f.xMin->value(), f.xMax->value(), f.yMin->value(), f.yMax->value()},
            f.xUnits->currentIndex(),
            {f.labelAxes->isChecked(), f.labelScale->isChecked(), f.drawGrid->isChecked(),
             f.fractionalGridlines->isChecked(), f.squareAspectRatio->isChecked()}};
}

// Every line drew without a warning, and lines past the example's own are blank in dark grey.
void expectCleanLines(Ui::MGraphDialog& f)
{
    const QList<MUserGraphElementWidget*> lines = f.graphElements->lines();
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i]->warningLabel()->toolTip().isEmpty())
            << lines[i]->textField()->text().toStdString() << ": "
            << lines[i]->warningLabel()->toolTip().toStdString();
        if (i >= 4) {
            EXPECT_TRUE(lines[i]->textField()->text().isEmpty());
            EXPECT_EQ(lines[i]->element().colour, 0x323232);
            EXPECT_DOUBLE_EQ(lines[i]->element().thickness, 1.0);
        }
    }
}

// Picks never repeat within three in a row.
void expectNoRepeatWithinThree(const QStringList& picks)
{
    for (int i = 1; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]) << i;
        if (i >= 2) {
            EXPECT_NE(picks[i], picks[i - 2]) << i;
        }
    }
}

TEST(GraphPaperToolTest, SimpleExamplesResetTheWindowAndNeverRepeatWithinThreePicks)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    Ui::MGraphDialog& f = tool->form();
    // Six lines, the last two typed in, and a changed plane: the examples clear all of it.
    for (int i = 0; i < 3; ++i)
        f.graphElements->findChild<QLabel*>("addQuestionElement")->linkActivated("1");
    QTest::keyClicks(f.graphElements->lines().at(5)->textField(), "y = x");
    typeSize(f, "7", "2");
    f.drawGrid->click();
    MGraphDialog::forgetExamplePicks();
    threadSrand(23);
    QStringList picks;
    for (int i = 0; i < 40; ++i) {
        f.actionSimple_example->trigger();
        const ExampleLook look = lookOf(f);
        picks << look.first;
        EXPECT_EQ(look.width, 4.0);
        EXPECT_EQ(look.height, 4.0);
        EXPECT_EQ(look.ranges, QList<int>({-10, 10, -10, 10}));
        EXPECT_EQ(look.checks, QList<bool>({true, true, true, true, false}));
        expectCleanLines(f);
        if (look.first == "(1, 1)") {
            QStringList four;
            for (int line = 0; line < 4; ++line)
                four << f.graphElements->lines().at(line)->textField()->text();
            EXPECT_EQ(four, QStringList({"(1, 1)", "(2, 1)", "(3, 2)", "(4, 2)"}));
        }
    }
    expectNoRepeatWithinThree(picks);
    EXPECT_EQ(QSet<QString>(picks.begin(), picks.end()).size(), 11);
    EXPECT_EQ(f.graphElements->lines().size(), 6);
    EXPECT_EQ(tool->settings().physicalWidth(), 5760);
}

TEST(GraphPaperToolTest, AdvancedExamplesSetTheirPlanesAndNeverStartWithTheFace)
{
    const QList<bool> reset = {true, true, true, true, false};
    const QList<bool> squareWhole = {true, true, true, false, true};
    const QList<ExampleLook> expected = {
        {"e^-xx", 7.2, 2.4, {-3, 3, 0, 2}, 0, reset},
        {"x(x+1)(x-2)", 4, 4, {-4, 8, -7, 6}, 0, squareWhole},
        {"arc(0, 0, 8, 45, 135)", 4, 4, {-10, 10, -10, 10}, 0, squareWhole},
        {"system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)",
         4,
         4,
         {-10, 10, -10, 10},
         0,
         reset},
        {"sin(2x)/x", 6, 4, {-12, 12, -1, 3}, 2, reset},
        {"ellipse(50, 60, 40, 50)",
         4,
         4.4,
         {0, 100, 0, 110},
         0,
         {false, false, false, false, false}},
        {"1/(1+e^-1.9x)", 6, 4, {-4, 4, 0, 1}, 0, reset},
        {"sin(x)", 6, 4, {-8, 8, -3, 3}, 2, reset},
        {"triangle(1, 0, 1, 2,   4, 2)", 5, 4.3, {-2, 12, -4, 8}, 0, squareWhole},
    };
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    Ui::MGraphDialog& f = tool->form();
    // The first advanced example of a program run is never the face.
    for (quint32 seed = 1; seed <= 30; ++seed) {
        MGraphDialog::forgetExamplePicks();
        threadSrand(seed);
        f.actionAdvanced_example->trigger();
        EXPECT_NE(lookOf(f).first, expected[5].first) << seed;
    }
    QStringList picks;
    QSet<int> seen;
    for (int i = 0; i < 60; ++i) {
        f.actionAdvanced_example->trigger();
        const ExampleLook look = lookOf(f);
        picks << look.first;
        int number = -1;
        for (int e = 0; e < expected.size(); ++e)
            if (expected[e].first == look.first)
                number = e;
        ASSERT_GE(number, 0) << look.first.toStdString();
        seen.insert(number);
        SCOPED_TRACE(number + 1);
        EXPECT_NEAR(look.width, expected[number].width, 0.005);
        EXPECT_NEAR(look.height, expected[number].height, 0.005);
        EXPECT_EQ(look.ranges, expected[number].ranges);
        EXPECT_EQ(look.xUnits, expected[number].xUnits);
        EXPECT_EQ(f.yUnits->currentIndex(), 0);
        EXPECT_EQ(look.checks, expected[number].checks);
        expectCleanLines(f);
    }
    expectNoRepeatWithinThree(picks);
    EXPECT_EQ(seen.size(), 9);
    // The first example's lines, colours and thicknesses.
    MGraphDialog::forgetExamplePicks();
    for (quint32 seed = 1; lookOf(f).first != "x(x+1)(x-2)" && seed < 100; ++seed) {
        MGraphDialog::forgetExamplePicks();
        threadSrand(seed);
        f.actionAdvanced_example->trigger();
    }
    const QList<MUserGraphElementWidget*> lines = f.graphElements->lines();
    const QList<QPair<int, double>> looks = {
        {0xAA0000, 1.5}, {0x00AA00, 0.65}, {0x0000FF, 1.0}, {0xAA0000, 1.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->element().colour, looks[i].first) << i;
        EXPECT_DOUBLE_EQ(lines[i]->element().thickness, looks[i].second) << i;
    }
    EXPECT_EQ(lines[1]->textField()->text(), QString("circle(11/4, -5/4, 10^(3/2)/8)"));
    EXPECT_EQ(lines[1]->thicknessCombo()->currentIndex(), 0);
}

TEST(GraphPaperToolTest, HelpOpensTheGraphPage)
{
    UnitsStore units;
    ShellWindow shell;
    GraphScript script(shell);
    MGraphDialog* tool = script.openTool();
    ASSERT_TRUE(tool);
    QSettings().setValue("HelpHost", "help.example");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    tool->form().actionHelp->trigger();
    QDesktopServices::unsetUrlHandler("https");
    QSettings().remove("HelpHost");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString(),
              QString("https://help.example/help/v1/index.html#/features/graph"));
}

} // namespace

#include "GraphPaperToolTest.moc"
