// The nets-of-solids tool as a teacher uses it: opened from the "Utilities" menu of the real main
// window, nets typed or counted, printed through the print dialog to PDF files that poppler's
// tools read back.
#include "MainWindowShellSupport.h"

#include "MDimensionsDlg.h"
#include "MNetsOfSolidsUtilityDlg.h"
#include "MRectangularPrismEx.h"
#include "MShape.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "ui_MDimensionsDlg.h"
#include "ui_MNetsOfSolidsUtilityDlg.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

namespace {

// The pixel box of everything dark on a rendered page.
struct InkBox
{
    // Stays an invalid rectangle when no pixel is dark; callers test isValid() for "something was
    // printed".
    QRect box;
    QSize page;
};

// Renders one page of a PDF in grey at dpi and finds the box of its dark pixels.
InkBox inkOfPage(const QString& pdf, int page, int dpi)
{
    // With -singlefile the tool adds only the extension and no page number, so the pages of one
    // PDF share one image file. It is read before the next call overwrites it.
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    // If the tool fails and leaves no image, the image is null, the loops don't run and the box
    // stays invalid.
    process.waitForFinished(60000);
    QImage image(prefix + QStringLiteral(".pgm"));
    InkBox ink;
    ink.page = image.size();
    // The limits start inverted, so the first dark pixel sets all four. right keeps its -1 only if
    // there is none.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // A rectangle made from two points includes both: left 10 and right 12 give a width of 3.
    if (right >= 0)
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// The paths poppler finds on one page (through its SVG form): how many have curves and how many
// are straight segments.
QPair<int, int> pathsOfPage(const QString& pdf, int page)
{
    // The page number is part of the name, so each page keeps its own file.
    const QString out = pdf + QStringLiteral("-%1.svg").arg(page);
    QProcess process;
    process.start(QStringLiteral("pdftocairo"),
                  {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf, out});
    process.waitForFinished(60000);
    QFile file(out);
    file.open(QIODevice::ReadOnly);
    const QString svg = QString::fromUtf8(file.readAll());
    int curves = 0;
    int straight = 0;
    // The space demanded before d keeps attributes such as id from matching; the first capture is
    // the path data alone.
    QRegularExpressionMatchIterator paths =
        QRegularExpression(QStringLiteral("\\sd=\"([^\"]*)\"")).globalMatch(svg);
    while (paths.hasNext()) {
        const QString data = paths.next().captured(1);
        // A path counts once, however many segments it has. One curve makes it a curved path even
        // if it has straight parts too, and a path with neither command is not counted.
        if (data.contains(QLatin1String(" C ")))
            ++curves;
        else if (data.contains(QLatin1String(" L ")))
            ++straight;
    }
    return {curves, straight};
}

// Drives the tool from the prompter: the tool itself, the dimensions dialogs (typed texts, a
// unit, then "Print" or "Cancel") and the print dialogs (to the next PDF path, or cancelled).
struct NetsScript
{
    // The handler keeps a pointer to this object, so a script must stay alive and in place while
    // the shell still opens dialogs.
    explicit NetsScript(ShellWindow& shell) : shell(shell)
    {
        shell.prompter.dialogHandler = [this](QDialog* dialog) { return run(dialog); };
    }

    // Stands in for running a dialog; true means it was accepted. Calls nest: the tool's branch
    // runs useTool, whose clicks open the dimensions and print dialogs, and these come back here
    // before the tool's own call has returned.
    bool run(QDialog* dialog)
    {
        if (auto* tool = qobject_cast<MNetsOfSolidsUtilityDlg*>(dialog)) {
            ++toolRuns;
            toolParent = tool->parentWidget();
            // The handler replaces the usual modal run, so the tool must be shown here. Otherwise
            // it would count as invisible afterwards whether or not it had closed itself.
            tool->show();
            if (useTool)
                useTool(*tool);
            // False only if something in useTool closed the tool, by its close button or by
            // printing.
            toolVisibleAfter = tool->isVisible();
            return false;
        }
        if (auto* dims = qobject_cast<MDimensionsDlg*>(dialog)) {
            Ui::MDimensionsDlg& f = dims->form();
            // Cleared for each dialog, so the list describes the last one opened.
            shownNames.clear();
            for (QLabel* name : {f.name1, f.name2, f.name3, f.name4})
                if (!name->isHidden())
                    shownNames << name->text();
            // Read before the unit is clicked below, so it holds the unit the dialog itself came
            // up with.
            openedOnCentimetres = f.IDC_CENTIMETERS->isChecked();
            QLineEdit* const edits[] = {f.measurement1, f.measurement2, f.measurement3,
                                        f.measurement4};
            for (int i = 0; i < typed.size() && i < 4; ++i) {
                // With the text selected, the typed keys replace the initial entry instead of
                // being added to it. Keys pass through the edit's validator as a user's would.
                // Edits beyond the typed list keep their initial text.
                edits[i]->selectAll();
                QTest::keyClicks(edits[i], typed[i]);
            }
            (centimetres ? f.IDC_CENTIMETERS : f.IDC_INCHES)->click();
            (cancelDimensions ? f.cancelButton : f.printButton)->click();
            return dims->result() == QDialog::Accepted;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
            // Counted before the cancel check, so a cancelled dialog uses up a number as well. The
            // number also names the PDF: the first dialog prints to net1.pdf.
            ++printDialogs;
            printDialogParent = print->parentWidget();
            if (cancelPrint)
                return false;
            // The dialog's printer is set up here in place of the user's choices, so the output
            // needs no real device. Letter with half-inch margins leaves 7.5 by 10 inches, which
            // the page checks below count on.
            QPrinter* printer = print->printer();
            EXPECT_EQ(printer->docName(), QString("Nets of solids"));
            EXPECT_GE(printer->resolution(), 300);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                               QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
            printer->setOutputFileName(shell.path(QStringLiteral("net%1.pdf").arg(printDialogs)));
            return true;
        }
        // Any other dialog counts as cancelled.
        return false;
    }

    // Triggers "Utilities" > "Nets of solids..." as the teacher does.
    void openTool(std::function<void(MNetsOfSolidsUtilityDlg&)> use)
    {
        // Must be set before the action is triggered: the whole session with the tool runs inside
        // trigger(), so the records are ready to check when this method returns.
        useTool = std::move(use);
        shell.window->form().actionNetsOfSolids->trigger();
    }

    // Only a reference, so the shell must be declared before the script and outlive it.
    ShellWindow& shell;
    std::function<void(MNetsOfSolidsUtilityDlg&)> useTool;
    // The settings from here to cancelPrint stay in force for later sessions until a test changes
    // them.
    QStringList typed;
    bool centimetres = false;
    bool cancelDimensions = false;
    bool cancelPrint = false;
    int toolRuns = 0;
    int printDialogs = 0;
    QWidget* toolParent = nullptr;
    // Starts as an impossible address that is never dereferenced, so a null parent that was
    // recorded differs from no print dialog at all.
    QWidget* printDialogParent = reinterpret_cast<QWidget*>(1);
    // Starts true, so a check for false also fails if the tool never ran.
    bool toolVisibleAfter = true;
    bool openedOnCentimetres = false;
    QStringList shownNames;
};

TEST(NetsOfSolidsToolTest, UtilitiesMenuOpensTheToolOverTheWindow)
{
    ShellWindow shell;
    Ui::MainWindow& ui = shell.window->form();
    EXPECT_EQ(ui.menuUtilities->title(), QString("Utilities"));
    ASSERT_EQ(ui.menuUtilities->actions(), QList<QAction*>{ui.actionNetsOfSolids});
    EXPECT_EQ(ui.actionNetsOfSolids->text(), QString("Nets of solids..."));
    // The menu must stand directly to the right of "Modify", wherever that is in the bar.
    const QList<QAction*> bar = ui.menuBar->actions();
    EXPECT_EQ(bar.indexOf(ui.menuUtilities->menuAction()),
              bar.indexOf(ui.menuModify->menuAction()) + 1);

    NetsScript script(shell);
    script.openTool([](MNetsOfSolidsUtilityDlg& tool) {
        Ui::MNetsOfSolidsUtilityDlg& f = tool.form();
        EXPECT_EQ(tool.windowTitle(), QString("Print Nets of Solids"));
        EXPECT_EQ(f.label_2->text(), QString("Specify\ndimensions"));
        EXPECT_EQ(f.gridLayout->rowCount(), 19);
        EXPECT_EQ(f.gridLayout->columnCount(), 4);
        EXPECT_EQ(f.gridLayout->itemAtPosition(8, 1), nullptr);
        EXPECT_EQ(f.gridLayout->itemAtPosition(16, 1), nullptr);
        EXPECT_EQ(tool.findChildren<QLineEdit*>().size(), 16);
        EXPECT_EQ(f.cone->text(), QString("0"));
        EXPECT_TRUE(f.pushButtonPrint->isDefault());
        // "Print" follows the counts as they are typed.
        EXPECT_FALSE(f.pushButtonPrint->isEnabled());
        f.cone->selectAll();
        QTest::keyClicks(f.cone, "1");
        EXPECT_TRUE(f.pushButtonPrint->isEnabled());
        // Deleting the only digit leaves no net to print, which must disable the button again.
        QTest::keyClick(f.cone, Qt::Key_Backspace);
        EXPECT_FALSE(f.pushButtonPrint->isEnabled());
        // The counts stop at 30, even as an unfinished entry.
        f.cube->selectAll();
        QTest::keyClicks(f.cube, "99");
        // The cone's entry was just deleted, so the whole total comes from the cube's 99, held at
        // 30.
        EXPECT_EQ(tool.totalRandomCount(), 30);
        f.pushButtonClose->click();
    });
    EXPECT_EQ(script.toolRuns, 1);
    EXPECT_EQ(script.toolParent, shell.window.get());
    EXPECT_FALSE(script.toolVisibleAfter);
    EXPECT_EQ(script.printDialogs, 0);
    EXPECT_FALSE(applicationDocument().isModified());
}

// Clicks the "Go" button of a row with measurements typed in inches.
void typeNet(NetsScript& script, QPushButton* Ui::MNetsOfSolidsUtilityDlg::*button,
             const QStringList& typed)
{
    // Set first, because the dimensions dialog opens and reads these texts during the click on the
    // row's button.
    script.typed = typed;
    // The button is passed as a pointer to a form member, since the form it belongs to exists only
    // once the tool is open.
    script.openTool([button](MNetsOfSolidsUtilityDlg& tool) {
        (tool.form().*button)->click();
        tool.form().pushButtonClose->click();
    });
}

TEST(NetsOfSolidsToolTest, TypedOneInchCubePrintsAtTrueSizeWithoutTheMark)
{
    ShellWindow shell;
    NetsScript script(shell);
    typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonCube, {"1"});
    EXPECT_EQ(script.shownNames, QStringList{"Edge Length"});
    ASSERT_EQ(script.printDialogs, 1);
    // The print dialog has no parent, while the tool itself has the main window.
    EXPECT_EQ(script.printDialogParent, nullptr);
    const QString pdf = shell.path("net1.pdf");
    ASSERT_TRUE(pdfToolsInstalled());
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_FALSE(pdfText(pdf).contains("Scaled"));

    // At 100 dots per inch the net of four faces in a strip with one face on each side spans
    // 4 by 3 inches, and its strip's fold lines stand an inch apart.
    const int dpi = 100;
    // The box takes in all ink on the page, so it measures the net only because the mark was found
    // missing just above.
    const InkBox ink = inkOfPage(pdf, 1, dpi);
    ASSERT_TRUE(ink.box.isValid());
    // The net may lie either way on the page, so its sides are told apart by length: about 400 and
    // 300 pixels here.
    const int longSide = qMax(ink.box.width(), ink.box.height());
    const int shortSide = qMin(ink.box.width(), ink.box.height());
    EXPECT_NEAR(longSide, 4 * dpi, 4);
    EXPECT_NEAR(shortSide, 3 * dpi, 4);
    // Centred on the page (the margins are equal).
    EXPECT_NEAR(ink.box.center().x(), ink.page.width() / 2.0, 4);
    EXPECT_NEAR(ink.box.center().y(), ink.page.height() / 2.0, 4);
    // Printing a net adds no question set to the document.
    EXPECT_TRUE(applicationDocument().sets().isEmpty());
}

TEST(NetsOfSolidsToolTest, OversizedNetIsTurnedShrunkIntoTheBoxAndMarked)
{
    ShellWindow shell;
    NetsScript script(shell);
    // 99.99 is the largest measurement an edit takes, so this net is many times larger than the
    // page.
    typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonRectangularPrism,
            {"99.99", "60", "40"});
    ASSERT_EQ(script.printDialogs, 1);
    const QString pdf = shell.path("net1.pdf");
    ASSERT_TRUE(pdfToolsInstalled());
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).contains("*Scaled*")) << pdfText(pdf).toStdString();

    // Letter with half-inch margins: 7.5 by 10 inches printable, the box a quarter inch inside.
    const int dpi = 50;
    const InkBox page = inkOfPage(pdf, 1, dpi);
    ASSERT_TRUE(page.box.isValid());
    // The mark stands at the printable area's top-left corner; the centred net reaches the
    // box (7.75 inches across, 10.25 down) on one side and stays inside it on the other.
    const QRect ink = page.box;
    // The top-left ink belongs to the mark: half an inch is 25 pixels here, give or take 5.
    EXPECT_NEAR(ink.top(), 0.5 * dpi, 0.1 * dpi);
    EXPECT_NEAR(ink.left(), 0.5 * dpi, 0.1 * dpi);
    // The box ends at 387.5 and 512.5 pixels, rounded to 388 and 513; one more pixel is allowed
    // for the line's edge.
    EXPECT_LE(ink.right(), qRound(7.75 * dpi) + 1);
    EXPECT_LE(ink.bottom(), qRound(10.25 * dpi) + 1);
    // At least one side must come within two pixels of the box, at 386 or 511. This catches a net
    // shrunk more than it has to be.
    EXPECT_TRUE(ink.right() >= qRound(7.75 * dpi) - 2 || ink.bottom() >= qRound(10.25 * dpi) - 2);
}

TEST(NetsOfSolidsToolTest, NetPageTurnsAWideNetThatFitsTurnedWithoutScaling)
{
    // 3 by 1 by 1 inches: a net 8 inches wide fits the box of 7 by 9.5 inches only when turned.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wide.pdf");
    // Lengths are in units of 1440 to the inch, so the prism is 4320 by 1440 by 1440.
    const MRectangularPrismEx solid(3 * 1440, 1440, 1440, CString());
    const MLabel empty(MPoint(0, 0), 0x44, CString());
    std::unique_ptr<MShape> net(solid.makeNet(empty, empty, empty, 0, nullptr));
    ASSERT_TRUE(net);
    // Taken now because painting the page turns this very net object, and the size it had before
    // is needed below.
    const QSize before = net->size();
    {
        // The inner block ends the painter first and then the writer, so the PDF is complete
        // before it is read back.
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        QPainter painter(&writer);
        setUpPainter(&painter, 0, 1.0);
        // The area passed is the printable part of a Letter page: 8.5 by 11 inches less half an
        // inch on each side, so 10800 by 14400 units.
        EXPECT_FALSE(MNetsOfSolidsUtilityDlg::paintNetPage(painter, QSize(7.5 * 1440, 10 * 1440),
                                                           *net, true));
    }
    const QSize after = net->size();
    // Too wide as built, inside the box once turned.
    EXPECT_GT(before.width(), 7 * 1440);
    // The height fits even the narrow side of the box, so width is the only reason to turn the
    // net.
    EXPECT_LE(before.height(), 7 * 1440);
    EXPECT_LE(after.width(), 7 * 1440);
    // The box is a quarter inch inside the area at each end: 14400 less 720 gives 13680 units, or
    // 9.5 inches.
    EXPECT_LE(after.height(), 10 * 1440 - 720);
    // Not scaled: turning it back by some whole number of degrees gives the size it was built
    // with.
    int turnedBy = -1;
    // 0 and 180 degrees are left out, since both would also match a net that was never turned.
    // Then turnedBy stays -1 and the check after the loop fails.
    for (int degrees = 1; degrees < 180 && turnedBy < 0; ++degrees) {
        // Each angle is tried on a fresh copy, so rounding doesn't add up from one try to the
        // next. The 4 units below allow for the rounding of the two turns.
        MShape back(*net);
        back.rotate(MPoint(0, 0), -degrees);
        const QSize size = back.size();
        if (qAbs(size.width() - before.width()) <= 4 && qAbs(size.height() - before.height()) <= 4)
            turnedBy = degrees;
    }
    EXPECT_GT(turnedBy, 0);
    ASSERT_TRUE(pdfToolsInstalled());
    EXPECT_FALSE(pdfText(pdf).contains("Scaled"));
}

TEST(NetsOfSolidsToolTest, RandomCountsPrintOnePagePerNetInTheToolsOrder)
{
    ShellWindow shell;
    NetsScript script(shell);
    // A fixed seed gives the same random nets in each run.
    threadSrand(41);
    script.openTool([](MNetsOfSolidsUtilityDlg& tool) {
        Ui::MNetsOfSolidsUtilityDlg& f = tool.form();
        // The cylinder is typed before the cone on purpose: the pages below come cone first, so
        // their order is the tool's and not that of typing.
        for (auto [edit, text] : {std::pair<QLineEdit*, const char*>{f.triangularPrism, "2"},
                                  {f.cylinder, "1"},
                                  {f.cone, "1"}}) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        EXPECT_EQ(tool.totalRandomCount(), 4);
        f.pushButtonPrint->click();
    });
    // Nothing clicked the close button here, so printing itself closed the tool.
    EXPECT_FALSE(script.toolVisibleAfter);
    // The four nets share one print dialog and one file.
    ASSERT_EQ(script.printDialogs, 1);
    const QString pdf = shell.path("net1.pdf");
    ASSERT_TRUE(pdfToolsInstalled());
    ASSERT_EQ(pdfPages(pdf), 4);
    // Pages in the tool's order, cones before cylinders: two nets of straight edges, then a
    // sector with two straight edges, then a rectangle's four edges with circles. Each net is
    // enlarged to fill the box of 7 by 9.5 inches (at 50 dots per inch, 350 by 475).
    const QList<QPair<int, int>> expected = {{0, 18}, {0, 18}, {-1, 2}, {-1, 4}};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        // Pages count from 1 and the list from 0, so page 3, the cone, is checked against entry 2.
        const QPair<int, int> found = pathsOfPage(pdf, page);
        if (expected[page - 1].first == 0)
            EXPECT_EQ(found.first, 0);
        else
            EXPECT_GT(found.first, 0);
        EXPECT_EQ(found.second, expected[page - 1].second);
        const InkBox ink = inkOfPage(pdf, page, 50);
        // One side has to fill the box; the two limits below keep the other from passing it. All
        // allow 3 pixels for line width and rounding.
        EXPECT_TRUE(qAbs(ink.box.width() - 350) <= 3 || qAbs(ink.box.height() - 475) <= 3)
            << ink.box.width() << " x " << ink.box.height();
        EXPECT_LE(ink.box.width(), 353);
        EXPECT_LE(ink.box.height(), 478);
    }
}

TEST(NetsOfSolidsToolTest, CancelledPrintDialogClosesTheToolWithoutPrinting)
{
    ShellWindow shell;
    NetsScript script(shell);
    // The flag is read while the tool runs, so it has to be set before the tool is opened.
    script.cancelPrint = true;
    script.openTool([](MNetsOfSolidsUtilityDlg& tool) {
        tool.form().cube->selectAll();
        QTest::keyClicks(tool.form().cube, "3");
        tool.form().pushButtonPrint->click();
    });
    EXPECT_EQ(script.printDialogs, 1);
    EXPECT_FALSE(script.toolVisibleAfter);
    // The cancelled dialog was number 1, so this is the file it would have printed to.
    EXPECT_FALSE(QFileInfo::exists(shell.path("net1.pdf")));
}

TEST(NetsOfSolidsToolTest, EveryRowPrintsOnePageFromFittingMeasurements)
{
    using Form = Ui::MNetsOfSolidsUtilityDlg;
    struct Case
    {
        // A pointer to a form member lets the table name the buttons before any tool has been
        // opened.
        QPushButton* Form::*button;
        QStringList typed;
        QStringList names;
    };
    const QStringList triangle = {"Base Side 1", "Base Side 2", "Base Side 3", "Height"};
    const QStringList edgeHeight = {"Edge Length", "Height"};
    const QStringList baseEdgeHeight = {"Base Edge Length", "Height"};
    const QStringList polygon = {"Number of Sides", "Base Edge Length", "Height"};
    // The typed texts stand in the order of the names beside them. The values pass every check of
    // the tool: 3, 4 and 5 form a triangle, and a polygonal base gets at least 3 sides.
    const Case cases[] = {
        {&Form::pushButtonTriangularPrism, {"3", "4", "5", "2"}, triangle},
        {&Form::pushButtonCube, {"2"}, {"Edge Length"}},
        {&Form::pushButtonRectangularPrism, {"1", "2", "3"}, {"Length", "Width", "Height"}},
        {&Form::pushButtonPentagonalPrism, {"1", "2"}, edgeHeight},
        {&Form::pushButtonHexagonalPrism, {"1", "2"}, edgeHeight},
        {&Form::pushButtonHeptagonalPrism, {"1", "2"}, edgeHeight},
        {&Form::pushButtonOctagonalPrism, {"1", "2"}, edgeHeight},
        {&Form::pushButtonPolygonPrism, {"9", "1", "2"}, polygon},
        {&Form::pushButtonTriangularPyramid, {"3", "4", "5", "2"}, triangle},
        {&Form::pushButtonSquarePyramid, {"2", "2"}, baseEdgeHeight},
        {&Form::pushButtonRectangularPyramid,
         {"2", "3", "2"},
         {"Base Length", "Base Width", "Height"}},
        {&Form::pushButtonPentagonalPyramid, {"2", "2"}, baseEdgeHeight},
        {&Form::pushButtonHexagonalPyramid, {"2", "2"}, baseEdgeHeight},
        {&Form::pushButtonHeptagonalPyramid, {"2", "2"}, baseEdgeHeight},
        {&Form::pushButtonOctagonalPyramid, {"2", "2"}, baseEdgeHeight},
        {&Form::pushButtonPolygonPyramid, {"3", "2", "2"}, polygon},
        {&Form::pushButtonCylinder, {"1", "2"}, {"Radius", "Height"}},
        {&Form::pushButtonCone, {"1", "2"}, {"Radius", "Height"}},
    };
    ShellWindow shell;
    NetsScript script(shell);
    ASSERT_TRUE(pdfToolsInstalled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        // The script counts across all rows, so each row is checked for exactly one more dialog
        // and prints to a file of its own.
        const int before = script.printDialogs;
        typeNet(script, c.button, c.typed);
        EXPECT_EQ(script.shownNames, c.names);
        ASSERT_EQ(script.printDialogs, before + 1);
        const QString pdf = shell.path(QStringLiteral("net%1.pdf").arg(script.printDialogs));
        EXPECT_EQ(pdfPages(pdf), 1);
        // A coarse 30 dots per inch is enough, since only the presence of ink matters here.
        EXPECT_TRUE(inkOfPage(pdf, 1, 30).box.isValid());
    }
    // The prompter gathers its texts over the whole loop, so one check covers each row.
    EXPECT_TRUE(shell.prompter.texts.isEmpty()) << shell.prompter.texts.join('|').toStdString();
}

TEST(NetsOfSolidsToolTest, RefusedMeasurementsShowTheirMessageAndPrintNothing)
{
    using Form = Ui::MNetsOfSolidsUtilityDlg;
    const QString zero = "You can't use a measurement of zero.";
    const QString triangle = "Those side lengths can't form a triangle.";
    struct Case
    {
        QPushButton* Form::*button;
        QStringList typed;
        QString message;
    };
    // Sides 1, 2 and 3 are refused because 1 + 2 only equals 3 and the triangle is flat. A side of
    // zero gets the triangle message, while a height of zero gets the one about zero.
    const Case cases[] = {
        {&Form::pushButtonTriangularPrism, {"3", "4", "5", "0"}, zero},
        {&Form::pushButtonTriangularPrism, {"1", "2", "3", "1"}, triangle},
        {&Form::pushButtonTriangularPrism, {"0", "4", "5", "1"}, triangle},
        {&Form::pushButtonTriangularPyramid, {"3", "4", "5", "0"}, zero},
        {&Form::pushButtonTriangularPyramid, {"2", "2", "5", "1"}, triangle},
        {&Form::pushButtonCube, {"0"}, "You can't use an edge length of zero."},
        {&Form::pushButtonRectangularPrism, {"1", "0", "1"}, zero},
        {&Form::pushButtonPentagonalPrism, {"1", "0"}, zero},
        {&Form::pushButtonOctagonalPrism, {"0", "1"}, zero},
        {&Form::pushButtonPolygonPrism,
         {"2", "1", "1"},
         "The polygonal base must have at least 3 sides."},
        {&Form::pushButtonPolygonPrism, {"5", "1", "0"}, zero},
        {&Form::pushButtonSquarePyramid, {"0", "1"}, zero},
        {&Form::pushButtonRectangularPyramid, {"1", "1", "0"}, zero},
        {&Form::pushButtonHexagonalPyramid, {"1", "0"}, zero},
        {&Form::pushButtonPolygonPyramid, {"2", "1", "1"}, zero},
        {&Form::pushButtonPolygonPyramid, {"6", "0", "1"}, zero},
        {&Form::pushButtonCylinder, {"0", "1"}, zero},
        {&Form::pushButtonCone, {"1", "0"}, zero},
        // An empty or unfinished entry reads as zero.
        {&Form::pushButtonCone, {"", "1"}, zero},
        {&Form::pushButtonCylinder, {".", "1"}, zero},
    };
    ShellWindow shell;
    NetsScript script(shell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(' ').toStdString());
        // Emptied for each case, so a size of 1 below means just one message from this case.
        shell.prompter.texts.clear();
        shell.prompter.titles.clear();
        typeNet(script, c.button, c.typed);
        ASSERT_EQ(shell.prompter.texts.size(), 1);
        EXPECT_EQ(shell.prompter.texts[0], c.message);
        EXPECT_EQ(shell.prompter.titles[0], applicationRecord().m_programInfo.m_displayName);
        // The count is never reset, so it also shows that no earlier case reached the print
        // dialog.
        EXPECT_EQ(script.printDialogs, 0);
    }
}

TEST(NetsOfSolidsToolTest, DimensionsDialogAsksForTheRowsMeasurementsAndConverts)
{
    // Declared before the dialogs, so the preferences are saved before anything can change them
    // and are put back at the end.
    PreferencesScope preferences;
    MDimensionsDlg twoRows(nullptr, false, "Radius", "Height", QString(), QString());
    Ui::MDimensionsDlg& f = twoRows.form();
    EXPECT_EQ(twoRows.windowTitle(), QString("Dimensions"));
    EXPECT_EQ(f.name1->text(), QString("Radius"));
    EXPECT_EQ(f.name2->text(), QString("Height"));
    EXPECT_TRUE(f.measurement3->isHidden());
    EXPECT_TRUE(f.measurement4->isHidden());
    // A layout also counts hidden widgets, so 2 means that the unused rows are not in it at all.
    EXPECT_EQ(f.verticalLayout_Measures->count(), 2);
    EXPECT_EQ(f.measurement2->text(), QString("0"));

    f.IDC_INCHES->setChecked(true);
    f.measurement1->setText("0.5");
    // Half an inch at 1440 units to the inch.
    EXPECT_DOUBLE_EQ(twoRows.lengthFromMeasurement1(), 720);
    f.IDC_CENTIMETERS->setChecked(true);
    f.measurement1->setText("2.54");
    // 2.54 centimetres are one inch. The conversion is done in floating point, hence the tiny
    // tolerance.
    EXPECT_NEAR(twoRows.lengthFromMeasurement1(), 1440, 1e-9);
    // What the edits take: two decimals up to 99.99; a count up to 100 in a count row.
    f.measurement2->setText(QString());
    QTest::keyClicks(f.measurement2, "12.345");
    // The validator refuses the key for a third decimal, so the 5 is dropped and nothing is
    // rounded.
    EXPECT_EQ(f.measurement2->text(), QString("12.34"));
    MDimensionsDlg countRow(nullptr, true, "Number of Sides", "Base Edge Length", "Height",
                            QString());
    countRow.form().measurement1->setText(QString());
    QTest::keyClicks(countRow.form().measurement1, "7.5");
    // A count row refuses the point but takes the 5 after it, so "7.5" becomes 75.
    EXPECT_EQ(countRow.countFromMeasurement1(), 75);
    // setText() goes past the validator, so this shows that reading the count holds it at 100 by
    // itself.
    countRow.form().measurement1->setText("250");
    EXPECT_EQ(countRow.countFromMeasurement1(), 100);
}

TEST(NetsOfSolidsToolTest, UnitsChosenOnPrintAreKeptAcrossARestart)
{
    // Opens the store anew for each reading, so it sees what was really written. -1 means nothing
    // is stored, 0 inches and 1 centimetres.
    const auto storedUnits = [] {
        return MPreferences::openNamedStore()->value("Defaults/Nets Utility Units", -1).toInt();
    };
    // Removes a value left by an earlier run, which would upset the first two checks; the last
    // line clears up after this test in the same way.
    MPreferences::openNamedStore()->remove("Defaults/Nets Utility Units");
    {
        // The inner block destroys this window before the second one is made, so only the store
        // can carry the unit over.
        ShellWindow shell;
        NetsScript script(shell);
        // Cancel keeps nothing; "Print" keeps centimetres even when the measurement is refused.
        script.centimetres = true;
        script.cancelDimensions = true;
        typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonCube, {"0"});
        EXPECT_FALSE(script.openedOnCentimetres);
        // Centimetres were clicked before the cancel, yet nothing was written.
        EXPECT_EQ(storedUnits(), -1);
        script.cancelDimensions = false;
        typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonCube, {"0"});
        EXPECT_EQ(storedUnits(), 1);
        // The one message comes from the second try; the cancelled dialog never got as far as
        // checking the zero.
        EXPECT_EQ(shell.prompter.texts.size(), 1);
    }
    // A new window, as after the program starts again, opens the dialog on centimetres.
    ShellWindow shell;
    NetsScript script(shell);
    // This run clicks inches and then cancels, so the stored 1 must survive it.
    script.centimetres = false;
    script.cancelDimensions = true;
    typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonCone, {"1", "1"});
    EXPECT_TRUE(script.openedOnCentimetres);
    EXPECT_EQ(storedUnits(), 1);
    script.cancelDimensions = false;
    // A radius of zero is refused, so the inches are stored without a print dialog opening.
    typeNet(script, &Ui::MNetsOfSolidsUtilityDlg::pushButtonCone, {"0", "1"});
    EXPECT_EQ(storedUnits(), 0);
    MPreferences::openNamedStore()->remove("Defaults/Nets Utility Units");
}

} // namespace
