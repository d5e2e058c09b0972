// A colour swatch that lets the teacher pick a colour in the platform colour dialog.
#pragma once

#include <QColor>
#include <QWidget>

// Shows its colour as a framed square. A mouse button released over it opens the colour dialog;
// only a colour picked there (the same one included) is announced with changedByUser, never one
// set by code.
class MColorPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Stores and repaints; emits nothing.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void changedByUser(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Runs the modal colour dialog from the current colour; false when it is cancelled. The one
    // place the dialog is shown, so tests can stand in for the teacher's choice.
    virtual bool pickColor(QColor& picked);

private:
    QColor m_color{255, 255, 255, 255};
};
