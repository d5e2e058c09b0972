// Runs the window picture tool and checks the picture it writes.
#include "SheetToolRun.h"

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WindowShotTest, WritesTheWindowWithItsDock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("window.png");
    QProcess tool;
    tool.start(toolBesideThisTest(WINDOW_SHOT_TOOL), {path});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1280, 800));
    // Not one flat colour: the tool bar, the lists and the page area are drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
}
