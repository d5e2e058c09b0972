/*
 * Paints the picture held in an item's user-role data and sizes the item to fit it, with static
 * helpers that the combo box's own painting also uses, so list and box place a picture by the same
 * rule.
 */
#include "MPixmapItemDelegate.h"

#include <QPainter>
#include <QPixmap>

MPixmapItemDelegate::MPixmapItemDelegate(QObject* parent) : QItemDelegate(parent) {}

void MPixmapItemDelegate::setMargins(int horizontal, int vertical)
{
    m_horizontalMargin = horizontal;
    m_verticalMargin = vertical;
}

QPixmap MPixmapItemDelegate::pixmapOf(const QVariant& data)
{
    // A value that does not convert gives the null picture.
    return data.value<QPixmap>();
}

QPoint MPixmapItemDelegate::centredTopLeft(const QRect& area, const QSize& size)
{
    // QRect's right and bottom are the last pixels inside, so a 60-wide area from 0 has centre 59
    // / 2 = 29, a 20-wide picture has 19 / 2 = 9, and the picture starts at 20.
    const QRect picture(QPoint(0, 0), size);
    const QPoint areaCentre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    const QPoint pictureCentre((picture.left() + picture.right()) / 2,
                               (picture.top() + picture.bottom()) / 2);
    return areaCentre - pictureCentre;
}

void MPixmapItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // The base call comes first, since its background would otherwise cover the picture.
    QItemDelegate::paint(painter, option, index);
    const QPixmap pixmap = pixmapOf(index.data(Qt::UserRole));
    if (!pixmap.isNull())
        painter->drawPixmap(centredTopLeft(option.rect, pixmap.size()), pixmap);
}

QSize MPixmapItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QPixmap pixmap = pixmapOf(index.data(Qt::UserRole));
    return pixmap.size() + QSize(2 * m_horizontalMargin, 2 * m_verticalMargin);
}
