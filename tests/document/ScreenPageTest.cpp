#include "Fonts.h"
#include "MScreenPage.h"
#include "MScreenPageView.h"
#include "PageTestFixture.h"

#include <QPixmap>

#include <cmath>

namespace {
// The view a page lives in: a zoom, a selection and the changed() signal pages follow.
class TestView : public QWidget, public MScreenPageView
{
    Q_OBJECT

public:
    int zoom() const override { return m_zoom; }
    QList<MQuestion*> selectedQuestions() const override { return selection; }
    void setZoom(int zoom)
    {
        m_zoom = zoom;
        emit changed();
    }
    QList<MQuestion*> selection;

signals:
    void changed();

private:
    int m_zoom = 100;
};

// Pixels a page unit length covers on a fresh pixmap (the screen's logical dpi).
int pixels(int units, int zoom = 100)
{
    return int(std::lround(units * QPixmap(5, 5).logicalDpiX() * zoom / 100.0 / 1440.0));
}

class ScreenPageTest : public PageTestFixture
{
};
} // namespace

TEST_F(ScreenPageTest, SizeHintIsPaperAtZoomPlusShadowMargin)
{
    // At 96 dpi a Letter page in portrait is (816 + 24) x (1056 + 24) = 840 x 1080.
    TestView view;
    MScreenPage page(1, &document(), &view);
    EXPECT_EQ(page.sizeHint(), QSize(pixels(12240) + 24, pixels(15840) + 24));
    view.setZoom(50);
    EXPECT_EQ(page.sizeHint(), QSize(pixels(12240, 50) + 24, pixels(15840, 50) + 24));
    document().setOrientation(1);
    EXPECT_EQ(page.sizeHint(), QSize(pixels(15840, 50) + 24, pixels(12240, 50) + 24));

    MScreenPage none(1, nullptr, &view);
    EXPECT_EQ(none.sizeHint(), QSize(0, 0));
    EXPECT_EQ(page.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(page.hasMouseTracking());
}

TEST_F(ScreenPageTest, PageImageFollowsZoomAndPaper)
{
    TestView view;
    MScreenPage page(1, &document(), &view);
    page.renderPage();
    EXPECT_EQ(page.pageImage().size(), page.sizeHint() * page.pixelRatio());
    view.setZoom(75);
    EXPECT_EQ(page.pageImage().size(), page.sizeHint() * page.pixelRatio());
    document().setPageSize(MDocument::kA4);
    document().notifyChanged(false);
    EXPECT_EQ(page.pageImage().size(), page.sizeHint() * page.pixelRatio());
    EXPECT_EQ(page.sizeHint().height(), pixels(16838, 75) + 24);

    // Shadow margin transparent at the corner, paper white inside, shadow grey beside it.
    const QImage image = page.pageImage().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(image.width() / 2, 13) | 0xFF000000u, 0xFFFFFFFFu);
    EXPECT_GT(qAlpha(image.pixel(image.width() / 2, 11)), 100);
    EXPECT_LT(qAlpha(image.pixel(image.width() / 2, 1)),
              qAlpha(image.pixel(image.width() / 2, 11)));
}

TEST_F(ScreenPageTest, PunchHolesByPaper)
{
    // Centres (x, y) in page units, y from the top; L the paper's portrait height.
    const int a4 = 16838, a5 = 11906, a3 = 23811, letter = 15840;
    const struct
    {
        int code;
        int orientation;
        int height;
        int count;
        int radius;
        QPoint first;
    } cases[] = {
        {0, 0, a4, 4, 170, QPoint(680, -a4 / 2 + 6803)},
        {9, 0, a5, 4, 170, QPoint(680, -a5 / 2 + 6803)}, // outer holes beyond the paper
        {8, 0, a3, 2, 170, QPoint(680, -a3 / 2 + 2268)},
        {2, 0, letter, 3, 225, QPoint(720, -letter / 2)},
        {2, 1, letter, 3, 225, QPoint(letter / 2, -720)}, // along the top edge
        {3, 0, 20160, 0, 0, QPoint()},
        {30, 0, letter, 0, 0, QPoint()},
    };
    for (const auto& c : cases) {
        const auto holes = MScreenPage::punchHoles(c.code, c.orientation, c.height);
        ASSERT_EQ(holes.size(), c.count) << c.code << "/" << c.orientation;
        if (!c.count)
            continue;
        EXPECT_EQ(holes[0].centre, c.first) << c.code;
        EXPECT_EQ(holes[0].radius, c.radius) << c.code;
        for (const auto& hole : holes) {
            if (c.orientation == 1)
                EXPECT_EQ(hole.centre.y(), -720);
            else
                EXPECT_EQ(hole.centre.x(), c.first.x());
        }
    }
    const auto a5Holes = MScreenPage::punchHoles(9, 0, a5);
    EXPECT_GT(a5Holes.first().centre.y(), 0);
    EXPECT_LT(a5Holes.last().centre.y(), -a5);
}

TEST_F(ScreenPageTest, HolesDrawnOnlyWhileShown)
{
    TestView view;
    MScreenPage page(1, &document(), &view);
    const auto holes = MScreenPage::punchHoles(MDocument::kLetter, 0, 15840);
    const QPoint atHole = page.pageToWidgetPoint(holes[1].centre);
    for (const int shown : {0, 1}) {
        applicationPreferences().showPunchHoles = shown;
        page.renderPage();
        const QRgb p = page.pageImage().toImage().pixel(atHole);
        EXPECT_EQ(qRed(p) < 200, bool(shown)) << shown << " red " << qRed(p);
    }
}

TEST_F(ScreenPageTest, WidgetAndPagePointsRoundTrip)
{
    TestView view;
    MScreenPage page(1, &document(), &view);
    EXPECT_EQ(page.widgetToPagePoint(QPoint(12, 12)), QPoint(0, 0));
    const QPoint inch = page.pageToWidgetPoint(QPoint(1440, -1440));
    EXPECT_EQ(inch, QPoint(12 + pixels(1440), 12 + pixels(1440)));
    EXPECT_EQ(page.widgetToPagePoint(inch), QPoint(1440, -1440));
}

TEST_F(ScreenPageTest, SelectionHighlightsOnlyThisPage)
{
    FixedSizeTopic* set = addSet(8, 5400, 3600);
    document().measurePages(false, false);
    const auto questions = questionsOf(set);
    ASSERT_EQ(questions.back()->box().page, 2);
    TestView view;
    MScreenPage first(1, &document(), &view);
    MScreenPage second(2, &document(), &view);
    view.selection = {questions.front(), questions.back()};

    const MPlacedBox box = questions.front()->box();
    // The full width, and the height less the lowest 30 units.
    const QRect expected(QPoint(box.x, box.y - box.height + 29),
                         QPoint(box.x + box.width - 1, box.y));
    ASSERT_EQ(first.selectionRects().size(), 1);
    EXPECT_EQ(first.selectionRects()[0], expected);
    ASSERT_EQ(second.selectionRects().size(), 1);
    EXPECT_EQ(second.selectionRects()[0].top(),
              questions.back()->box().y - questions.back()->box().height + 29);

    view.selection = {questions.back()};
    EXPECT_TRUE(first.selectionRects().isEmpty());

    // Rendered under the content: the highlight colour inside the rectangle.
    view.selection = {questions.front()};
    first.renderPage();
    const QPoint inside = first.pageToWidgetPoint(QPoint(box.x + 100, box.y - 100));
    EXPECT_EQ(first.pageImage().toImage().pixel(inside), qRgb(255, 242, 0));
}

TEST_F(ScreenPageTest, DropMarkerCorners)
{
    // y points up: top -200 lies above bottom -1000.
    const QRect tall(QPoint(100, -200), QPoint(3000, -1000));
    const QRect shortTarget(QPoint(100, -200), QPoint(3000, -500));
    const struct
    {
        QRect rect;
        int drop;
        int drag;
        QPolygon path;
    } cases[] = {
        {tall, 3, 5, QPolygon({QPoint(600, -200), QPoint(100, -200), QPoint(100, -700)})},
        {tall, 5, 3, QPolygon({QPoint(2500, -1000), QPoint(3000, -1000), QPoint(3000, -500)})},
        {tall, 4, 4, QPolygon({QPoint(2500, -1000), QPoint(3000, -1000), QPoint(3000, -500)})},
        {shortTarget, 1, 2, QPolygon({QPoint(600, -200), QPoint(100, -200), QPoint(100, -500)})},
        {shortTarget, 2, 1, QPolygon({QPoint(2500, -500), QPoint(3000, -500), QPoint(3000, -200)})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MScreenPage::dropMarkerPath(c.rect, c.drop, c.drag), c.path)
            << c.drop << "," << c.drag;
}

TEST_F(ScreenPageTest, MarksRenderOnlyWhenChanged)
{
    TestView view;
    MScreenPage page(1, &document(), &view);
    page.renderPage();
    const QRect outline(QPoint(720, -720), QPoint(5000, -3000));
    auto key = page.pageImage().cacheKey();

    page.setOutlineRect(outline);
    EXPECT_NE(page.pageImage().cacheKey(), key);
    key = page.pageImage().cacheKey();
    page.setOutlineRect(outline);
    EXPECT_EQ(page.pageImage().cacheKey(), key);

    // Forgotten without rendering: the old outline stays until the next rendering.
    page.clearOutlineRect(false);
    EXPECT_TRUE(page.outlineRect().isNull());
    EXPECT_EQ(page.pageImage().cacheKey(), key);
    page.clearOutlineRect(true);
    EXPECT_EQ(page.pageImage().cacheKey(), key);

    page.setDragDropIndicator(outline, 3, 5);
    EXPECT_NE(page.pageImage().cacheKey(), key);
    key = page.pageImage().cacheKey();
    page.setDragDropIndicator(outline, 7, 1);
    EXPECT_EQ(page.pageImage().cacheKey(), key);
    page.clearDragDropIndicatorRect();
    EXPECT_TRUE(page.dropRect().isNull());
    EXPECT_NE(page.pageImage().cacheKey(), key);

    // A zoom change drops the outline.
    page.setOutlineRect(outline);
    view.setZoom(120);
    EXPECT_TRUE(page.outlineRect().isNull());
}

#include "ScreenPageTest.moc"

TEST_F(ScreenPageTest, PageImageIsRenderedOnlyWhenNeeded)
{
    // The paper the fixture set counts as announced, so that A4 below is a change.
    document().notifyChanged(false);
    TestView view;
    MScreenPage page(1, &document(), &view);
    // Nothing asked for the picture yet: a page built with its window costs no painting.
    EXPECT_FALSE(page.imageIsCurrent());
    view.setZoom(75);
    EXPECT_FALSE(page.imageIsCurrent());
    EXPECT_EQ(page.pageImage().size(), page.sizeHint() * page.pixelRatio());
    EXPECT_TRUE(page.imageIsCurrent());

    // A change marks it out of date; the next paint renders it at the new size.
    document().setPageSize(MDocument::kA4);
    document().notifyChanged(false);
    EXPECT_FALSE(page.imageIsCurrent());
    page.resize(page.sizeHint());
    const QImage shown = page.grab().toImage();
    EXPECT_TRUE(page.imageIsCurrent());
    EXPECT_EQ(page.pageImage().size(), page.sizeHint() * page.pixelRatio());
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) | 0xFF000000u, 0xFFFFFFFFu);
}

// While an assignment is exported for the online service the symbol fonts draw Unicode text:
// a page painted then keeps its old picture and renders at its first paint afterwards.
TEST_F(ScreenPageTest, PaintRendersNothingWhileAnOnlineExportRuns)
{
    TestView view;
    MScreenPage page(1, &document(), &view);
    onlineExportFlag = true;
    page.grab();
    onlineExportFlag = false;
    EXPECT_FALSE(page.imageIsCurrent());
    page.grab();
    EXPECT_TRUE(page.imageIsCurrent());
}
