// Runs the assignment pages tool as a user would: every page is written, inked inside the paper,
// and the page-number line of each page lies on the bottom margin.

#include "SheetToolRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Letter at 120 pixels per inch.
constexpr int kWidth = 1020;
constexpr int kHeight = 1320;

int inkedRows(const QImage& image, int top, int bottom)
{
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST(AssignmentPages, WritesEveryPageWithItsNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun run = runTool(toolBesideThisTest(ASSIGNMENT_PAGES_TOOL), {dir.path()}, dir.path());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    // Three question pages and the answer key.
    ASSERT_EQ(lines.size(), 4) << run.output.toStdString();
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const QImage image(QDir(dir.path()).filePath(QString("page-%1.png").arg(page)));
        ASSERT_EQ(image.width(), kWidth);
        ASSERT_EQ(image.height(), kHeight);
        EXPECT_GT(inkedRows(image, 0, kHeight), 20);
        // The page number sits on the bottom margin line (0.3 inch above the paper's edge):
        // its digits stand within the last 0.6 inch and nothing lies below the line.
        EXPECT_GT(inkedRows(image, kHeight - 72, kHeight - 36), 5);
        EXPECT_EQ(inkedRows(image, kHeight - 30, kHeight), 0);
    }
}

} // namespace
