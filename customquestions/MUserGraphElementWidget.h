// One line of a user graph's editor: a warning dot, the command text, a colour swatch and a
// thickness picker.
#pragma once

#include "MUserGraphElement.h"

#include <QPixmap>
#include <QWidget>

class MColorPickerWidget;
class MPixmapComboBox;
class QLabel;
class QLineEdit;

// Holds its element by value; the list widget's element list points at it. Typing, picking a
// colour or a thickness writes into the element at once and emits changedByUser. updateControls
// shows the element, with the message its last drawing left as the warning dot's tool tip, and
// emits nothing.
class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementWidget(QWidget* parent = nullptr);

    // Copies every value of the record, then shows it.
    void setElement(const MUserGraphElement& element);
    // Element and swatch, without a signal.
    void setColor(const QColor& color);

    MUserGraphElement& element() { return m_element; }
    const MUserGraphElement& element() const { return m_element; }

    QLabel* warningLabel() const { return m_warningLabel; }
    QLineEdit* textField() const { return m_text; }
    MColorPickerWidget* colorSwatch() const { return m_color; }
    MPixmapComboBox* thicknessCombo() const { return m_thicknessCombo; }

    // Picker index of a thickness: 0 thin, 2 thick, 1 normal and anything else.
    static int thicknessIndex(double thickness);
    // 0x00BBGGRR <-> an opaque colour.
    static QColor colorOf(int packed);
    static int packedColor(const QColor& color);

signals:
    void changedByUser();

public slots:
    void updateControls();
    void colorChanged(const QColor& color);
    void on_thicknessCombo_currentIndexChanged(int index);
    void on_text_textChanged(const QString& text);

private:
    QLabel* m_warningLabel = nullptr;
    QLineEdit* m_text = nullptr;
    MColorPickerWidget* m_color = nullptr;
    MPixmapComboBox* m_thicknessCombo = nullptr;
    MUserGraphElement m_element;
    QPixmap m_warningPixmap;
};
