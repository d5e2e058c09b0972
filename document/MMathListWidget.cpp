/*
 * Lays out a math list inside a padded, coloured rectangle by measuring it in logical units and
 * converting to and from device pixels. A setter that changes a value schedules a repaint, and
 * where the preferred size depends on the value it also tells the layout. No measurement is kept
 * between calls: the size request and the paint each set up a painter at the zoom and measure
 * again.
 */
#include "MMathListWidget.h"

#include "MExtent.h"
#include "MRect.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QPainter>
#include <QPixmap>

MMathListWidget::MMathListWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void MMathListWidget::setList(MMathList list)
{
    m_list = std::move(list);
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int laAlignment)
{
    // Only the position depends on the alignment, not the preferred size, so a repaint is enough.
    if (laAlignment == m_alignment)
        return;
    m_alignment = laAlignment;
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(QRgb color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    // The pixmap is never shown; it only gives the painter a device to measure on.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, m_zoom / 100.0);
    const MMathList copy(m_list);
    const MExtent extent = copy.measure(&painter);
    MSize size(extent.width(), extent.height());
    logicalToDeviceSize(&painter, size);
    // Padding is already in pixels, so it is added after the conversion: 4 makes each dimension 8
    // larger.
    return QSize(size.width + 2 * m_padding, size.height + 2 * m_padding);
}

// (x, y) is the content's top-left corner; y points up, so the padding py is negative and the
// widget's bottom y2 lies below its top y1.
QPoint MMathListWidget::contentOrigin(QPainter* painter, const QRect& viewport) const
{
    const MExtent extent = m_list.measure(painter);
    QPoint pad(m_padding, m_padding);
    deviceToLogicalPoint(painter, pad);
    MRect area(viewport.left(), viewport.top(), viewport.left() + viewport.width(),
               viewport.top() + viewport.height());
    deviceToLogicalRect(painter, area);
    const int px = pad.x();
    const int py = pad.y();
    const int width = extent.width();
    const int height = extent.height();
    int x = 0;
    int y = 0;
    if (m_alignment & kLeft)
        x = px;
    if (m_alignment & kRight)
        x = area.right - px - width;
    if (m_alignment & kCentreAcross)
        x = (area.right - area.left - width) / 2;
    // With area.bottom -200, height 30 and py -5, the bottom case gives -165, so the content ends
    // at -195, 5 above the edge.
    if (m_alignment & kTop)
        y = py;
    if (m_alignment & kBottom)
        y = height + area.bottom - py;
    if (m_alignment & kCentreDown)
        y = (area.bottom + height - area.top) / 2;
    return QPoint(x, y);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect viewport = painter.viewport();
    // Filled before setUpPainter, while the painter still works in the pixels of viewport.
    painter.fillRect(viewport, QColor::fromRgba(m_background));
    setUpPainter(&painter, 0, m_zoom / 100.0);
    const QPoint origin = contentOrigin(&painter, viewport);
    MExtent extent = m_list.measure(&painter);
    QPoint pen(origin.x(), origin.y() - extent.ascent());
    m_list.draw(extent, &painter, pen, false);
}
