/*
 * Paints a colour swatch and, on a mouse release, lets the user replace its colour through a modal
 * dialog, announcing the pick after storing it.
 */
#include "MColorPickerWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

constexpr int kSwatchSize = 20;

} // namespace

MColorPickerWidget::MColorPickerWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MColorPickerWidget"));
    resize(kSwatchSize, kSwatchSize);
    // The fixed policy with equal limits keeps layouts from stretching the square.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(kSwatchSize, kSwatchSize);
    setMaximumSize(kSwatchSize, kSwatchSize);
}

void MColorPickerWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize MColorPickerWidget::sizeHint() const
{
    return QSize(kSwatchSize, kSwatchSize);
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent*)
{
    QColor picked;
    // A cancelled dialog leaves here with the colour unchanged and nothing emitted. Otherwise the
    // colour is stored before the signal goes out, so a receiver that calls color() gets the new
    // one.
    if (!pickColor(picked))
        return;
    setColor(picked);
    emit changedByUser(m_color);
}

bool MColorPickerWidget::pickColor(QColor& picked)
{
    QColorDialog dialog(m_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    picked = dialog.currentColor();
    return true;
}
