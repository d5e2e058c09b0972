/*
 * Works out the rectangle a window may take and shrinks or moves the window, frame included, to
 * fit it. The fitting asks for the area through one lookup, so a replaced area source changes
 * every later fit. The scroll area is the part of a dialog that gives way: it asks for its full
 * content but accepts a few lines, which lets the dialog get shorter.
 */
#include "MScreenArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

namespace {

// Returns a reference, so the setter and the lookup work on the same function object; being a
// local static, it is built on the first call.
std::function<QRect(const QWidget*)>& screenAreaSource()
{
    static std::function<QRect(const QWidget*)> source;
    return source;
}

// A few lines of a dialog's options: enough to see that the pane scrolls.
constexpr int kShortestLines = 4;

} // namespace

QRect availableScreenArea(const QWidget* widget)
{
    if (screenAreaSource())
        return screenAreaSource()(widget);
    QScreen* screen = nullptr;
    // A window has no handle until its native window exists; the primary screen then stands in.
    if (widget) {
        if (QWindow* window = widget->window()->windowHandle())
            screen = window->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

void setScreenAreaSource(std::function<QRect(const QWidget*)> source)
{
    screenAreaSource() = std::move(source);
}

void keepWindowOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QRect area = availableScreenArea(window);
    if (area.isEmpty())
        return;
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    const int mL = inner.left() - outer.left();
    const int mT = inner.top() - outer.top();
    const int mR = outer.right() - inner.right();
    const int mB = outer.bottom() - inner.bottom();

    // The frame is taken off before the size is compared, and the minimum wins: in an area 1024
    // wide with 8 pixel borders, a width of 1200 becomes 1008, but stays at 1100 if that is the
    // minimum.
    const int w = qMax(qMin(inner.width(), area.width() - mL - mR), window->minimumWidth());
    const int h = qMax(qMin(inner.height(), area.height() - mT - mB), window->minimumHeight());
    int x = inner.left();
    int y = inner.top();
    if (x + w - 1 + mR > area.right())
        x = area.right() - mR - w + 1;
    if (y + h - 1 + mB > area.bottom())
        y = area.bottom() - mB - h + 1;
    // Left and top are checked last, so they win when the window cannot fit: the 1100 wide window
    // is first put at x = -84 by the right edge, then at 8 here.
    if (x - mL < area.left())
        x = area.left() + mL;
    if (y - mT < area.top())
        y = area.top() + mT;
    const QRect fitted(x, y, w, h);
    if (fitted != inner)
        window->setGeometry(fitted);
}

MFitScrollArea::MFitScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The vertical bar's width is always kept, so the bar that a short dialog shows covers nothing.
QSize MFitScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBar()->sizeHint().width();
    if (!widget())
        return QSize(frame + bar, frame);
    // The minimum hint can exceed the size hint, so the larger of the two is taken in each
    // direction.
    const QSize content = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return QSize(content.width() + bar + frame, content.height() + frame);
}

QSize MFitScrollArea::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int width = widget() ? widget()->minimumSizeHint().width() : 0;
    return QSize(width + bar + frame,
                 qMin(sizeHint().height(), kShortestLines * fontMetrics().height() + frame));
}

// Rows a dialog adds to the widget after it was set change what the area asks for.
bool MFitScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollArea filters its widget's events, which brings them here; updateGeometry makes the
    // surrounding layout read the hints again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
