// A combo box whose items and current value are pictures rather than texts.
#pragma once

#include <QComboBox>

// Each item's picture is its user-role data; the list draws them through MPixmapItemDelegate.
// Painting draws the box's frame and arrow, then the current picture centred in the space left.
class MPixmapComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MPixmapComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
