// Draws the items of a picture combo box's list: each item's picture, centred.
#pragma once

#include <QItemDelegate>

// The picture is the item's user-role data; a value that is not a picture draws nothing over the
// background. The margins pad the picture's size in the item's size hint.
class MPixmapItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit MPixmapItemDelegate(QObject* parent = nullptr);

    void setMargins(int horizontal, int vertical);
    int horizontalMargin() const { return m_horizontalMargin; }
    int verticalMargin() const { return m_verticalMargin; }

    // The base delegate's background, selection and focus, then the picture.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The picture's size plus twice each margin.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The item's picture, null when its user-role data is none.
    static QPixmap pixmapOf(const QVariant& data);
    // Where a picture of that size sits centred in the rectangle: each centre is
    // (first + last) / 2 in whole pixels.
    static QPoint centredTopLeft(const QRect& area, const QSize& size);

private:
    int m_horizontalMargin = 0;
    int m_verticalMargin = 0;
};
