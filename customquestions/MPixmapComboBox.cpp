#include "MPixmapComboBox.h"

#include "MPixmapItemDelegate.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

MPixmapComboBox::MPixmapComboBox(QWidget* parent) : QComboBox(parent) {}

void MPixmapComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Frame and arrow only: the label would be the empty item text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Clear of the frame on three sides and of the arrow on the right.
    const QRect clip = option.rect.adjusted(4, 2, -18, -2);
    painter.setClipRect(clip);
    const QPixmap pixmap = MPixmapItemDelegate::pixmapOf(currentData(Qt::UserRole));
    if (!pixmap.isNull())
        painter.drawPixmap(MPixmapItemDelegate::centredTopLeft(clip, pixmap.size()), pixmap);
}
