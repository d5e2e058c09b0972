/*
 * Drives MPrintableWidget from outside: the tests send it synthetic wheel and mouse events or call
 * its setters, then read back its zoom, offset, signals, painted pixels and clipboard content.
 * Events go through QApplication::sendEvent, which returns only after delivery, so a result can be
 * checked on the very next line. Expected content sizes are measured a second time on a small
 * pixmap rather than written down, because they depend on the fonts in use. The clipboard is
 * shared state, so the tests that copy clear it first.
 */
#include "ClipboardImage.h"
#include "MPrintableWidget.h"
#include "MSimpleLineSegment.h"
#include "PainterSetup.h"
#include "PrintableClipboard.h"
#include "ViewportHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Counts the presses that reach it from a child that ignores them.
class Parent : public QWidget
{
public:
    int presses = 0;

protected:
    // Does not call the base class, which would ignore the event, so a press is counted here and
    // goes no further up.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// An element that reports its own destruction, so a test can see when the widget frees it. The
// counter belongs to the test and must outlive the segment.
struct CountedSegment : MSimpleLineSegment
{
    CountedSegment(int* deletions) : MSimpleLineSegment(0, 0, 1, 1), m_deletions(deletions) {}
    ~CountedSegment() override { ++*m_deletions; }
    int* m_deletions;
};

// Whether the widget kept the wheel turn (an ignored one goes on to the parent).
bool wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers)
{
    // The turn is given as an angle delta, where 120 is one notch of a common wheel; the pixel
    // delta stays empty.
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Sends one event of a gesture. A drag needs a press, moves and a release from the caller, in that
// order.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // The buttons argument tells what is still held after the event: nothing after a release, the
    // given button otherwise.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(PrintableWidgetTest, NewWidgetHintsEmptyListPlusPadding)
{
    // The empty list measured on its own: its size in pixels at zoom 100 plus 50 on each side.
    MPrintableWidget widget(nullptr);
    // Only the returned size is used, so the pixmap may be smaller than the content.
    QPixmap pixmap(5, 5);
    QPainter painter(&pixmap);
    const QSize content = widget.drawContent(&painter, true);
    EXPECT_EQ(widget.sizeHint(), content + QSize(100, 100));
    EXPECT_EQ(widget.zoom(), 100);
    EXPECT_EQ(widget.offset(), QPoint(0, 0));
    EXPECT_FALSE(widget.isUserDragEnabled() || widget.isUserDragZoom() ||
                 widget.isUserBoundingBox());
}

TEST(PrintableWidgetTest, SwitchesSignalOnlyOnChange)
{
    MPrintableWidget widget(nullptr);
    QSignalSpy zoom(&widget, &MPrintableWidget::zoomChanged);
    QSignalSpy box(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    QSignalSpy grid(&widget, &MPrintableWidget::drawGridChanged);
    // A new widget already stands at 100, so this is no change.
    widget.setZoom(100);
    EXPECT_EQ(zoom.count(), 0);
    widget.setZoom(250);
    // Without an argument the zoom returns to 100, which the second signal carries.
    widget.setZoom();
    ASSERT_EQ(zoom.count(), 2);
    EXPECT_EQ(zoom.at(1).at(0).toInt(), 100);
    // Both box calls ask for the same state, so only the first signals; the grid goes on and off
    // again and signals twice.
    widget.setDrawBoundingBox();
    widget.setDrawBoundingBox(true);
    widget.setDrawGrid();
    widget.setDrawGrid(false);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(grid.count(), 2);
    EXPECT_TRUE(widget.drawsBoundingBox());
    EXPECT_FALSE(widget.drawsGrid());
}

TEST(PrintableWidgetTest, WheelZoomStepsAndClamps)
{
    struct Case
    {
        int start;
        int delta;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // One notch is 25 points, or 100 with Ctrl. Half a notch (60) changes nothing. The result is
    // kept within 25 to 1000: 950 + 2 * 100 = 1150 becomes 1000, and 50 - 3 * 25 = -25 becomes 25.
    const Case cases[] = {
        {100, 120, Qt::NoModifier, 125},      {100, 120, Qt::ControlModifier, 200},
        {100, -120, Qt::NoModifier, 75},      {100, 60, Qt::NoModifier, 100},
        {950, 240, Qt::ControlModifier, 1000}, {50, -360, Qt::NoModifier, 25},
    };
    for (const Case& c : cases) {
        MPrintableWidget widget(nullptr);
        widget.enableUserZoom();
        widget.setZoom(c.start);
        // Created after setZoom, so that the change to the starting zoom is not counted.
        QSignalSpy zoom(&widget, &MPrintableWidget::zoomChanged);
        EXPECT_TRUE(wheel(&widget, c.delta, c.modifiers));
        EXPECT_EQ(widget.zoom(), c.expected) << c.start << " " << c.delta;
        // This differs from setZoom, which is silent when the value is unchanged.
        EXPECT_EQ(zoom.count(), 1); // also when the zoom stayed the same
    }
}

TEST(PrintableWidgetTest, PanningConvertsPixelsToPageUnits)
{
    MPrintableWidget widget(nullptr);
    widget.enableUserDrag();
    mouse(&widget, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    // 10 pixels to the right at 15 page units per pixel move the offset by 150.
    mouse(&widget, QEvent::MouseMove, QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(widget.offset(), QPoint(150, 0)); // k = 1440 * 100 / (100 * 96) = 15
    // The release moves the page too: 4 pixels further down than the last move, 4 * 15 = 60 units.
    mouse(&widget, QEvent::MouseButtonRelease, QPoint(30, 24), Qt::LeftButton);
    EXPECT_EQ(widget.offset(), QPoint(150, -60)); // y points up
    mouse(&widget, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(widget.offset(), QPoint(150, -60)); // no longer dragging

    QSignalSpy box(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    // Until this call the widget passes a right press on to its parent, as
    // SwitchedOffEventsReachTheParent checks.
    widget.enableUserBoundingBox();
    mouse(&widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    EXPECT_TRUE(widget.drawsBoundingBox());
    EXPECT_EQ(box.count(), 1);
}

TEST(PrintableWidgetTest, SwitchedOffEventsReachTheParent)
{
    Parent parent;
    // Deleted by its parent, as usual for Qt children.
    auto* widget = new MPrintableWidget(&parent);
    // Parent has no wheel handler of its own, so the event comes back ignored.
    EXPECT_FALSE(wheel(widget, 120, Qt::NoModifier));
    mouse(widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(parent.presses, 2);
    EXPECT_EQ(widget->zoom(), 100);
    EXPECT_FALSE(widget->drawsBoundingBox());
}

TEST(PrintableWidgetTest, OwnsItsElementAndPaints)
{
    int deletions = 0;
    {
        MPrintableWidget widget(nullptr);
        // The widget takes ownership of the raw pointer; the second call must free the first
        // segment, and the null further down the second.
        widget.setGeometryElement(new CountedSegment(&deletions));
        widget.setGeometryElement(new CountedSegment(&deletions));
        EXPECT_EQ(deletions, 1);
        widget.setDrawGrid();
        widget.setDrawBoundingBox();
        widget.resize(200, 150);
        QPixmap shot = widget.grab();
        EXPECT_FALSE(shot.isNull());
        widget.setGeometryElement(nullptr); // shows nothing, still paints
        EXPECT_EQ(widget.shownObject(), nullptr);
        widget.grab();
        EXPECT_EQ(deletions, 2);
    }
    // The element was already gone when the widget was destroyed, so the count must not rise
    // again.
    EXPECT_EQ(deletions, 2);
}

TEST(PrintableWidgetTest, ShowsANumberWithItsBoxAndCopiesIt)
{
    MPrintableWidget widget(nullptr);
    // The spy has to exist before setNumber, which emits the signal during the call.
    QSignalSpy size(&widget, &MPrintableWidget::sizeChanged);
    const MNumber number(12345, 1, false, false);
    widget.setNumber(number);
    ASSERT_EQ(size.count(), 1);

    // The same number measured by itself at zoom 100 on a pixmap.
    QPixmap pixmap(5, 5);
    QPainter painter(&pixmap);
    // Zoom factor 1.0 matches the new widget's zoom of 100, otherwise the two measurements could
    // not agree.
    setUpPainter(&painter, 0, 1.0);
    const MExtent extent = number.measure(&painter);
    painter.end();
    ASSERT_GT(extent.width(), 0);
    EXPECT_EQ(size.at(0).at(0).toString(),
              QString::asprintf("H:%i (%i/%i)  W:%i", extent.height(), extent.ascent(),
                                extent.descent(), extent.width()));
    // The padding alone accounts for 100, so anything above it comes from the number.
    EXPECT_GT(widget.sizeHint().width(), 100);

    // The bounding box is drawn in light blue around the centred number.
    widget.resize(widget.sizeHint());
    const QImage plain = widget.grab().toImage();
    widget.setDrawBoundingBox();
    const QImage boxed = widget.grab().toImage();
    // Looks for a bluish pixel. In black, white and grey the blue and red channels are equal, so
    // their difference of 0 stays below the threshold.
    const auto hasBoxColour = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qBlue(image.pixel(x, y)) - qRed(image.pixel(x, y)) > 40)
                    return true; // the thin light-blue pen, blended
        return false;
    };
    EXPECT_FALSE(hasBoxColour(plain));
    EXPECT_TRUE(hasBoxColour(boxed));

    // Removes any earlier image, which would otherwise let the check below pass without a copy.
    QApplication::clipboard()->clear();
    widget.copyToClipboard();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
}

// The widget's copy is the printable's own: drawn at the widget's zoom with 0.05 inch of blank
// around it, as PNG and bitmap, recording zoom x 96 dots per inch.
TEST(PrintableWidgetTest, CopyGoesThroughThePrintablesClipboardPath)
{
    MPrintableWidget widget(nullptr);
    const MNumber number(678, 1, false, false);
    widget.setNumber(number);
    widget.setZoom(200);
    QApplication::clipboard()->clear();
    widget.copyToClipboard();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    // The same number, zoom and margin passed straight to the function that makes the clipboard
    // picture.
    const QImage expected = clipboardImage(number, 200, 0.05);
    EXPECT_EQ(png.size(), expected.size());
    // Zoom 200 % of 96 dots per inch is 192.
    EXPECT_EQ(png.dotsPerMeterX(), dotsPerMetre(192));
    // 0.05 inch at 192 dots per inch: at least 9 blank pixels on every side.
    int top = 0, bottom = 0, left = 0, right = 0;
    // The margins are counted against fully transparent pixels, so the blank border must be
    // transparent, not white.
    findImageMargins(png.convertToFormat(QImage::Format_ARGB32_Premultiplied), &top, &bottom, &left,
                     &right, qRgba(0, 0, 0, 0));
    // 0.05 * 192 = 9.6, so 9 whole pixels are certain.
    for (int side : {top, bottom, left, right})
        EXPECT_GE(side, 9);
    // Wide margins alone would also suit a picture without ink; this requires the number to begin
    // in the left half.
    EXPECT_LT(left, png.width() / 2);
}

} // namespace
