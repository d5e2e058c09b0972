#include "MClickableLabel.h"

#include <QMouseEvent>

MClickableLabel::MClickableLabel(QWidget* parent) : QLabel(parent) {}

void MClickableLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}
