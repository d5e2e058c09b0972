// A label that reports a press of any mouse button, for pictures that act as links.
#pragma once

#include <QLabel>

class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent);

signals:
    void clicked();

protected:
    // Every button counts; the press goes no further.
    void mousePressEvent(QMouseEvent* event) override;
};
