// A widget that paints one picture smoothly scaled to its own size, keeping the picture's aspect
// ratio as its aspect mode says.
#pragma once

#include <QPixmap>
#include <QWidget>

// Its size hint is the picture's device-independent size; unless the mode ignores the aspect
// ratio, its height follows its width, so a layout that stretches it keeps the picture's shape.
// Changing the picture or the mode makes the layout recompute the widget's size.
class MScalingPixmapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_Pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(int aspectMode READ aspectMode WRITE setAspectMode)

public:
    explicit MScalingPixmapWidget(QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap& pixmap);
    // A Qt::AspectRatioMode; Qt::KeepAspectRatio until set.
    int aspectMode() const { return m_aspectMode; }
    void setAspectMode(int mode);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF shownSize() const;

    QPixmap m_pixmap;
    int m_aspectMode = Qt::KeepAspectRatio;
};
