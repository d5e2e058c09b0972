/*
 * Draws a pixmap scaled to the widget and tells the layout what shape it needs. The size hint, the
 * height for a width and the painting all start from shownSize(), so they agree on high-density
 * pictures.
 */
#include "MScalingPixmapWidget.h"

#include <QPainter>

#include <cmath>

MScalingPixmapWidget::MScalingPixmapWidget(QWidget* parent) : QWidget(parent) {}

void MScalingPixmapWidget::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

void MScalingPixmapWidget::setAspectMode(int mode)
{
    m_aspectMode = mode;
    updateGeometry();
    update();
}

QSizeF MScalingPixmapWidget::shownSize() const
{
    // Pixels divided by the pixel ratio: 400 x 200 at ratio 2 is shown as 200 x 100.
    const qreal ratio = m_pixmap.devicePixelRatioF() > 0 ? m_pixmap.devicePixelRatioF() : 1.0;
    return QSizeF(m_pixmap.size()) / ratio;
}

QSize MScalingPixmapWidget::sizeHint() const
{
    return shownSize().toSize();
}

bool MScalingPixmapWidget::hasHeightForWidth() const
{
    return m_aspectMode != Qt::IgnoreAspectRatio && !m_pixmap.isNull();
}

int MScalingPixmapWidget::heightForWidth(int width) const
{
    const QSizeF size = shownSize();
    // Avoids dividing by zero when there is no picture.
    if (size.width() <= 0)
        return 0;
    // A 200 x 100 picture at width 300 gives 300 * 100 / 200 = 150.
    return static_cast<int>(std::lround(width * size.height() / size.width()));
}

void MScalingPixmapWidget::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF target = shownSize().scaled(QSizeF(size()), Qt::AspectRatioMode(m_aspectMode));
    // Centred; an expanding mode crops what passes the edges.
    const QRectF where((width() - target.width()) / 2, (height() - target.height()) / 2,
                       target.width(), target.height());
    painter.drawPixmap(where, m_pixmap, QRectF(m_pixmap.rect()));
}
