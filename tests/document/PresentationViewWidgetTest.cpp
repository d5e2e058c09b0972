#include "FixedSizeTopic.h"
#include "MExtent.h"
#include "MMathList.h"
#include "MPresentationViewWidget.h"
#include "PainterSetup.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lines crossing column x of the rendered panel, by the first row of each (the thin lines are
// drawn smoothed, so one may tint two rows).
std::vector<int> blueLinesAt(const QImage& image, int x)
{
    std::vector<int> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        const bool blue = qBlue(p) - qRed(p) > 20;
        if (blue && !inLine)
            lines.push_back(y);
        inLine = blue;
    }
    return lines;
}

QImage renderPanel(MPresentationViewWidget& panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    panel.render(&image);
    return image;
}

// The directions' measured height at the zoom, on a fresh 96-dpi image.
int directionsHeight(const char* text, int width, int zoom)
{
    QImage image(5, 5, QImage::Format_RGB32);
    QPainter painter(&image);
    setUpPainter(&painter, 0, zoom / 100.0);
    MMathList list;
    list.setText(text, width, nullptr);
    return list.measure(&painter).height();
}
} // namespace

TEST(PresentationViewWidgetTest, WithoutQuestionPanelIsPlainWhite)
{
    MPresentationViewWidget panel;
    panel.resize(200, 150);
    panel.setDirections("Simplify.");
    panel.showLines(1);
    const QImage image = renderPanel(panel);
    ASSERT_EQ(image.size(), QSize(200, 150));
    // Every pixel: a stray mark of a few pixels is what the test is for.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(PresentationViewWidgetTest, DirectionsPushQuestionDownByTheirHeightPlus500)
{
    FixedQuestion question(1, 3000, 1000);
    MPresentationViewWidget panel;
    panel.resize(960, 600);
    panel.setQuestion(&question);
    renderPanel(panel);
    // The last drawing is the panel's; measuring the ink draws the question elsewhere first.
    ASSERT_FALSE(question.drawnAt.empty());
    EXPECT_EQ(question.drawnAt.back(), QPoint(25, 0));

    const char* text = "Solve each equation for x.";
    panel.setDirections(text);
    renderPanel(panel);
    const int d = directionsHeight(text, 960 * 1440 / panel.logicalDpiX(), 100);
    ASSERT_GT(d, 0);
    EXPECT_EQ(question.drawnAt.back(), QPoint(25, -(d + 500)));

    panel.setDirections("");
    renderPanel(panel);
    EXPECT_EQ(question.drawnAt.back(), QPoint(25, 0));
}

TEST(PresentationViewWidgetTest, AnswersSwitchSetsFlagAndKeepsPlace)
{
    FixedQuestion question(1, 3000, 1000);
    MPresentationViewWidget panel;
    panel.resize(400, 300);
    panel.setQuestion(&question);
    panel.showAnswers(1);
    renderPanel(panel);
    EXPECT_EQ(question.answersRevealed(), 1);
    const QPoint shown = question.drawnAt.back();
    panel.showAnswers(0);
    renderPanel(panel);
    EXPECT_EQ(question.answersRevealed(), 0);
    EXPECT_EQ(question.drawnAt.back(), shown);
}

TEST(PresentationViewWidgetTest, LinesFullWidthAndBesideTallQuestions)
{
    const struct
    {
        int height;
        int sideLines;
    } cases[] = {
        {1000, 0}, // 1000 + 360 is not above 1950
        {3000, 4}, // L0 = -3410: side lines at -2760, -2110, -1460, -810 (660 k + 660 < 2760)
    };
    for (const auto& c : cases) {
        FixedQuestion question(1, 3000, c.height);
        MPresentationViewWidget panel;
        panel.resize(1000, 800);
        panel.setQuestion(&question);
        panel.showLines(1);
        const double unitsPerPixel = 1440.0 / panel.logicalDpiY();
        const double panelUnits = 800 * unitsPerPixel;
        const QImage image = renderPanel(panel);
        const std::vector<int> left = blueLinesAt(image, 5);
        const std::vector<int> right = blueLinesAt(image, 990);
        // Full-width lines from L0 = -h - 410 down to the bottom, 650 apart.
        ASSERT_FALSE(left.empty()) << c.height;
        EXPECT_NEAR(left.front(), (c.height + 410) / unitsPerPixel, 1.5) << c.height;
        EXPECT_NEAR(left[1] - left[0], 650 / unitsPerPixel, 1.5) << c.height;
        EXPECT_NEAR(int(left.size()), (panelUnits - (c.height + 410)) / 650 + 1, 1) << c.height;
        // Side lines reach the right edge, start right of the question and lie above the first
        // full-width line.
        EXPECT_EQ(int(right.size() - left.size()), c.sideLines) << c.height;
        const int questionRight = int(3000 / unitsPerPixel);
        EXPECT_EQ(blueLinesAt(image, questionRight - 3).size(), left.size()) << c.height;
        EXPECT_EQ(blueLinesAt(image, questionRight + 3).size(), right.size()) << c.height;
        if (c.sideLines) {
            EXPECT_NEAR(right.front(), 810 / unitsPerPixel, 1.5);
        }
    }
}

TEST(PresentationViewWidgetTest, UnchangedValuesDoNotRepaint)
{
    FixedQuestion question(1, 3000, 1000);
    FixedQuestion other(2, 3000, 1000);
    MPresentationViewWidget panel;
    panel.resize(300, 200);
    panel.setQuestion(&question);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    PaintCounter counter;
    panel.installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;

    panel.setZoom(100);
    panel.showLines(0);
    panel.showAnswers(0);
    panel.setPrintNumber(1);
    panel.setDirections("");
    panel.setQuestion(&question);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    panel.showLines(5); // a new truth value
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    panel.showLines(1); // the same truth value
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    panel.setZoom(219);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
    panel.setQuestion(&other);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 3);
}

TEST(PresentationViewWidgetTest, ZoomScalesThePrintedSize)
{
    // The ruled lines are 650 units apart: at 219 % they lie 2.19 times as far apart in pixels.
    FixedQuestion question(1, 3000, 1000);
    MPresentationViewWidget panel;
    panel.resize(600, 900);
    panel.setQuestion(&question);
    panel.showLines(1);
    const double unitsPerPixel = 1440.0 / panel.logicalDpiY();
    for (const int zoom : {100, 219}) {
        panel.setZoom(zoom);
        const std::vector<int> lines = blueLinesAt(renderPanel(panel), 5);
        ASSERT_GE(lines.size(), 2u) << zoom;
        EXPECT_NEAR(lines[1] - lines[0], 650 * zoom / 100.0 / unitsPerPixel, 1.5) << zoom;
        EXPECT_NEAR(lines[0], 1410 * zoom / 100.0 / unitsPerPixel, 1.5) << zoom;
    }
}
