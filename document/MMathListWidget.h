// Draws one math list at a zoom, with padding, alignment and a background colour: the printed
// look of a short text such as a set's directions.
#pragma once

#include "MMathList.h"

#include <QRgb>
#include <QWidget>

// Owns its copy of the list and measures it again on every paint and size request (the lists
// shown are short). Alignment uses the label placement codes: 1 left, 2 right, 4 centred across,
// 8 top, 0x20 bottom, 0x40 centred down; within each direction a later bit overrides an earlier.
class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kCentreAcross = 4;
    static constexpr int kTop = 8;
    static constexpr int kBottom = 0x20;
    static constexpr int kCentreDown = 0x40;

    explicit MMathListWidget(QWidget* parent = nullptr);

    const MMathList& list() const { return m_list; }
    QRgb backgroundColor() const { return m_background; }
    int padding() const { return m_padding; }
    int alignment() const { return m_alignment; }
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

    // Where the list's top-left corner goes, in page units, on a painter already set up at the
    // widget's zoom over a device of the widget's size.
    QPoint contentOrigin(QPainter* painter, const QRect& viewport) const;

public slots:
    void setList(MMathList list);
    void setAlignment(int laAlignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    void setBackgroundColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_background = qRgba(255, 255, 255, 255);
    qint32 m_padding = 4;
    qint32 m_alignment = kLeft | kTop;
    qint32 m_zoom = 100;
    MMathList m_list;
};
