// Runs the figure sheet tool as a user would and judges the image it writes, pixel by pixel.

#include "SheetLayout.h"

#include "SheetToolRun.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ToolRun runTool(const QStringList& arguments, const QString& workingDirectory)
{
    return ::runTool(toolBesideThisTest(FIGURE_SHEET_TOOL), arguments, workingDirectory);
}

// The inked pixels of a cell: how many fall in the figure box and in the caption box, the
// bounding rectangle of those in the figure box, and how many lie anywhere else in the cell.
struct CellInk
{
    int inFigure = 0;
    int inCaption = 0;
    int stray = 0;
    QRect figureInk;
};

CellInk inkOfCell(const QImage& sheet, int cell)
{
    const QRect figureBox = SheetLayout::figurePixels(cell);
    const QRect captionBox = SheetLayout::captionPixels(cell);
    const QRect cellBox = SheetLayout::cellPixels(cell);
    CellInk ink;
    for (int y = cellBox.top(); y <= cellBox.bottom(); ++y) {
        for (int x = cellBox.left(); x <= cellBox.right(); ++x) {
            if (!isInk(sheet.pixel(x, y)))
                continue;
            if (figureBox.contains(x, y)) {
                ++ink.inFigure;
                ink.figureInk |= QRect(x, y, 1, 1);
            } else if (captionBox.contains(x, y)) {
                ++ink.inCaption;
            } else {
                ++ink.stray;
            }
        }
    }
    return ink;
}

TEST(FigureSheetTest, EveryFigureFillsItsCellAndStaysInside)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("sheet.png"));

    const ToolRun run = runTool({path}, directory.path());
    ASSERT_TRUE(run.finished) << run.errors.toStdString();
    // A figure or caption that does not fit is reported and exits with 3. Qt may add notes of its
    // own about the environment; only the tool's lines count.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QLatin1String("FigureSheet:"))) << run.errors.toStdString();

    QImage sheet;
    ASSERT_TRUE(sheet.load(path, "PNG"));
    EXPECT_EQ(sheet.size(), QSize(SheetLayout::kSheetWidthPixels, SheetLayout::kSheetHeightPixels));
    ASSERT_GE(sheet.width(), SheetLayout::kSheetWidthPixels);
    ASSERT_GE(sheet.height(), SheetLayout::kSheetHeightPixels);

    for (int cell = 0; cell < SheetLayout::kCellCount; ++cell) {
        SCOPED_TRACE(cell);
        const CellInk ink = inkOfCell(sheet, cell);
        EXPECT_GT(ink.inFigure, 200);
        EXPECT_GT(ink.inCaption, 20);
        EXPECT_EQ(ink.stray, 0);
        // Scaled to fit means filling the box along one side, not just lying inside it.
        const QRect box = SheetLayout::figurePixels(cell);
        EXPECT_TRUE(ink.figureInk.width() >= box.width() * 8 / 10 ||
                    ink.figureInk.height() >= box.height() * 8 / 10)
            << ink.figureInk.width() << " x " << ink.figureInk.height();
    }
}

TEST(FigureSheetTest, OutputPathArgument)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString missingDirectory = directory.filePath(QStringLiteral("missing/sheet.png"));

    struct Case
    {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString written;  // relative to the working directory; empty: nothing may appear
        const char* says; // in the error output
    };
    const Case cases[] = {
        {"default name", {}, 0, QStringLiteral("figure-sheet.png"), ""},
        {"unwritable path", {missingDirectory}, 1, QString(), "cannot write"},
        {"two paths", {QStringLiteral("a.png"), QStringLiteral("b.png")}, 2, QString(), "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = runTool(c.arguments, directory.path());
        ASSERT_TRUE(run.finished) << run.errors.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.says))) << run.errors.toStdString();
        const QStringList files = QDir(directory.path()).entryList(QDir::Files);
        if (c.written.isEmpty()) {
            EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
            EXPECT_FALSE(QFileInfo::exists(missingDirectory));
        } else {
            EXPECT_EQ(files, QStringList{c.written});
            EXPECT_FALSE(QImage(directory.filePath(c.written)).isNull());
            QFile::remove(directory.filePath(c.written));
        }
    }
}

} // namespace
