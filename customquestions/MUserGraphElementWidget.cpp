/*
 * Couples four controls to one element held by value. User input flows from a control through a
 * slot into the element and out as changedByUser; updateControls goes the other way, with signals
 * blocked where setting a control would fire a slot. The thickness table, the picker's indexes and
 * the slot that decodes them share one order. Colours cross between the element's packed integer
 * and QColor in colorOf and packedColor.
 */
#include "MUserGraphElementWidget.h"

#include "MColorPickerWidget.h"
#include "MPixmapComboBox.h"
#include "MPixmapItemDelegate.h"
#include "NumericHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The picker's pictures and the thicknesses they stand for, in picker order.
struct ThicknessChoice
{
    const char* picture;
    double thickness;
};

// Order matters: thicknessIndex returns positions in this table, kNormalIndex names the middle
// one, and on_thicknessCombo_currentIndexChanged spells out 0 and 2 by hand.
const ThicknessChoice kThicknessChoices[] = {
    {":/res/Images/ThicknessThinner.png", MUserGraphElement::kThin},
    {":/res/Images/ThicknessNormal.png", MUserGraphElement::kNormal},
    {":/res/Images/ThicknessThicker.png", MUserGraphElement::kThick},
};
constexpr int kNormalIndex = 1;
// Equal thicknesses, as almostEqual counts equality.
constexpr double kSameThickness = 4;

} // namespace

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent)
    : QWidget(parent), m_warningPixmap(QStringLiteral(":/res/Images/OrangeDot.png"))
{
    setObjectName(QStringLiteral("MUserGraphElementWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(519, 20);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_warningLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_warningLabel->setMinimumSize(8, 0);
    m_warningLabel->setPixmap(m_warningPixmap);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_warningLabel);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    layout->addWidget(m_text);

    m_color = new MColorPickerWidget(this);
    m_color->setObjectName(QStringLiteral("color"));
    layout->addWidget(m_color);

    m_thicknessCombo = new MPixmapComboBox(this);
    m_thicknessCombo->setObjectName(QStringLiteral("thicknessCombo"));
    m_thicknessCombo->setMinimumWidth(60);
    m_thicknessCombo->setToolTip(QStringLiteral("The thickness of the curve"));
    layout->addWidget(m_thicknessCombo);

    setFocusProxy(m_text);
    // A square swatch as tall as the text field.
    const int side = m_text->sizeHint().height();
    m_color->setMinimumSize(side, side);
    m_color->setMaximumSize(side, side);
    // Parented to the combo box because setItemDelegate does not take ownership. The vertical
    // margin of 4 makes each row 8 pixels taller than its picture.
    auto* delegate = new MPixmapItemDelegate(m_thicknessCombo);
    delegate->setMargins(0, 4);
    m_thicknessCombo->setItemDelegate(delegate);
    {
        // The first item added to an empty combo box becomes current, which would emit
        // currentIndexChanged. Icon and text stay empty: the picture travels as user data, where
        // the box and the delegate look for it.
        const QSignalBlocker blocker(m_thicknessCombo);
        for (const ThicknessChoice& choice : kThicknessChoices)
            m_thicknessCombo->addItem(QIcon(), QString(),
                                      QPixmap(QString::fromLatin1(choice.picture)));
    }
    connect(m_color, &MColorPickerWidget::changedByUser, this,
            &MUserGraphElementWidget::colorChanged);
    // Connects the on_text_ and on_thicknessCombo_ slots by matching the children's object names,
    // so it must follow the naming above, and renaming either child drops its connection.
    QMetaObject::connectSlotsByName(this);
    updateControls();
}

void MUserGraphElementWidget::setElement(const MUserGraphElement& element)
{
    // Assigned in place, so a pointer held by the list widget's element list stays valid.
    m_element = element;
    // The source's drawn figure lives in a plane this line never sees.
    m_element.result = nullptr;
    updateControls();
}

void MUserGraphElementWidget::setColor(const QColor& color)
{
    m_element.colour = packedColor(color);
    m_color->setColor(color);
}

int MUserGraphElementWidget::thicknessIndex(double thickness)
{
    const int count = int(sizeof(kThicknessChoices) / sizeof(kThicknessChoices[0]));
    for (int i = 0; i < count; ++i) {
        if (almostEqual(thickness, kThicknessChoices[i].thickness, kSameThickness))
            return i;
    }
    // A thickness outside the table is shown as normal; the element keeps its own value until the
    // user picks another.
    return kNormalIndex;
}

QColor MUserGraphElementWidget::colorOf(int packed)
{
    // The low byte is red and the top byte is ignored: 0x00804020 gives red 32, green 64, blue
    // 128.
    const quint32 bits = quint32(packed);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF), 255);
}

int MUserGraphElementWidget::packedColor(const QColor& color)
{
    // The reverse sum, 32 + 64 * 256 + 128 * 65536 = 0x00804020; alpha is dropped.
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

void MUserGraphElementWidget::updateControls()
{
    m_color->setColor(colorOf(m_element.colour));
    {
        const QSignalBlocker blocker(m_thicknessCombo);
        m_thicknessCombo->setCurrentIndex(thicknessIndex(m_element.thickness));
    }
    {
        // Redrawing while the teacher types must not move the cursor.
        const int cursor = m_text->cursorPosition();
        // setText would otherwise emit textChanged and announce a user change. It also moves the
        // cursor to the end, hence the position saved beforehand.
        const QSignalBlocker blocker(m_text);
        m_text->setText(m_element.command.toQString());
        m_text->setCursorPosition(cursor);
    }
    const QString message = m_element.error.toQString();
    m_warningLabel->setToolTip(message);
    // Without a message the dot disappears, while the label's minimum width of 8 still keeps space
    // for it.
    m_warningLabel->setPixmap(message.isEmpty() ? QPixmap() : m_warningPixmap);
}

void MUserGraphElementWidget::colorChanged(const QColor& color)
{
    m_element.colour = packedColor(color);
    m_color->setColor(color);
    emit changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    // Index -1, which a combo box reports when nothing is current, falls through to normal like
    // index 1.
    m_element.thickness = index == 0   ? MUserGraphElement::kThin
                          : index == 2 ? MUserGraphElement::kThick
                                       : MUserGraphElement::kNormal;
    emit changedByUser();
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    // Stored on every edit, before the signal, so a listener that redraws at once reads the new
    // command.
    m_element.command = CString(text);
    emit changedByUser();
}
