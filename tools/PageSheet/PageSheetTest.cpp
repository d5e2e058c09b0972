// Runs the page sheet tool as a user would and checks that every picture was written with what a
// reviewer needs to see in it: paper inside its shadow margin with ink, and panels with ink.

#include "SheetToolRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int inkedPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && isInk(image.pixel(x, y)))
                ++count;
    return count;
}

TEST(PageSheet, WritesScreenPagesPanelsAndHeading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun run = runTool(toolBesideThisTest(PAGE_SHEET_TOOL), {dir.path()}, dir.path());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 5) << run.output.toStdString();

    const QDir out(dir.path());
    int pages = 0;
    for (const QString& line : lines) {
        const QString name = line.section(':', 0, 0);
        SCOPED_TRACE(name.toStdString());
        const QImage image(out.filePath(name));
        ASSERT_FALSE(image.isNull());
        if (name.startsWith("screen-page-")) {
            ++pages;
            // The shadow margin is transparent at the corners; the paper carries ink.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_GT(inkedPixels(image, image.rect().adjusted(12, 12, -13, -13)), 500);
        } else {
            EXPECT_GT(inkedPixels(image, image.rect()), 200);
        }
    }
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(out.exists("panel-question.png"));
    EXPECT_TRUE(out.exists("panels-2up.png"));
    EXPECT_TRUE(out.exists("heading-preview.png"));
    EXPECT_TRUE(out.exists("assignment-view.png"));
    EXPECT_TRUE(out.exists("presentation-3up.png"));
}

} // namespace
