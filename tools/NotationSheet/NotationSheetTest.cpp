// Runs the notation sheet tool as a user would and judges the image it writes: every sample it
// reports has ink in its cell, and no ink outside the cell's inner box.

#include "NotationSheetLayout.h"

#include "SheetToolRun.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace NotationSheetLayout;

// Starts the built tool in the given directory and returns its exit code and captured output for a
// test to judge.
ToolRun runTool(const QStringList& arguments, const QString& workingDirectory)
{
    // The leading :: names the three-argument helper at global scope, not this two-argument
    // wrapper.
    return ::runTool(toolBesideThisTest(NOTATION_SHEET_TOOL), arguments, workingDirectory);
}

// A pixel in the blank border counts as outside, so the two counts add up to all the ink in the
// cell.
struct CellInk
{
    int inside = 0;
    int outside = 0;
};

CellInk inkOfCell(const QImage& sheet, int row, int column)
{
    const QRect cell = cellPixels(row, column);
    // Trims 80 / 10 = 8 pixels from each side: cell (0, 0) spans x 220 to 479, its inner box x 228
    // to 471.
    const QRect inner = innerPixels(cell);
    CellInk ink;
    // QRect's bottom() and right() are the last pixels inside the box, hence <= in both loops.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (!isInk(sheet.pixel(x, y)))
                continue;
            if (inner.contains(x, y))
                ++ink.inside;
            else
                ++ink.outside;
        }
    }
    return ink;
}

TEST(NotationSheetTest, EverySampleInksItsCellAndStaysInside)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("sheet.png"));
    const ToolRun run = runTool({path}, directory.path());
    ASSERT_TRUE(run.finished) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Checks for the tool's own name, so messages from elsewhere on the error stream do not fail
    // the test.
    EXPECT_FALSE(run.errors.contains(QLatin1String("NotationSheet:"))) << run.errors.toStdString();

    QImage sheet;
    ASSERT_TRUE(sheet.load(path, "PNG"));
    ASSERT_EQ(sheet.width(), kSheetWidthPixels);

    const QRegularExpression line(QStringLiteral("^cell (\\d+) (\\d+)$"));
    int cells = 0;
    for (const QString& text : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text.trimmed());
        // The pattern is anchored at both ends, so a stray line of output fails here instead of
        // being skipped.
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        const int row = match.captured(1).toInt();
        const int column = match.captured(2).toInt();
        ASSERT_LT(row, kMaxRows);
        ASSERT_LT(column, kItemColumns);
        // The image is only as tall as the rows drawn, so a row below kMaxRows could still lie
        // past its end; this must hold before pixels are read.
        ASSERT_LE(cellPixels(row, column).bottom(), sheet.height() - 1);
        SCOPED_TRACE(text.toStdString());
        const CellInk ink = inkOfCell(sheet, row, column);
        EXPECT_GT(ink.inside, 20);
        EXPECT_EQ(ink.outside, 0);
        // Counted because empty output would never enter the loop and would otherwise pass.
        ++cells;
    }
    // Every family of the sheet shows a few samples.
    EXPECT_GE(cells, 4 * 10);
}

TEST(NotationSheetTest, OutputPathArgument)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const ToolRun twoPaths =
        runTool({QStringLiteral("a.png"), QStringLiteral("b.png")}, directory.path());
    ASSERT_TRUE(twoPaths.finished);
    EXPECT_EQ(twoPaths.exitCode, 2);
    EXPECT_TRUE(twoPaths.errors.contains(QLatin1String("usage")));

    // The folder "missing" is never created, so the image cannot be saved there.
    const ToolRun missing =
        runTool({directory.filePath(QStringLiteral("missing/sheet.png"))}, directory.path());
    ASSERT_TRUE(missing.finished);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains(QLatin1String("cannot write")));
}

} // namespace
