/*
 * Copies values between widgets and dialog members, in the direction dx.toMembers gives, and skips
 * null widgets. Combo and plain text writes go through the silent setters, while line edit,
 * slider, check box and radio writes leave signals as they are, so those can reach connected
 * slots. Radio positions are read and written against the same button order, so an index read from
 * a group checks the same button when written back.
 */
#include "MDataExchange.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Runs f with the object's signals blocked, then restores the state it had.
template <typename Object, typename F> void silently(Object* object, F f)
{
    if (!object)
        return;
    // Restoring the earlier state instead of simply unblocking keeps an outer block in force when
    // calls nest.
    const bool wasBlocked = object->blockSignals(true);
    f();
    object->blockSignals(wasBlocked);
}

// The buttons of the group the button belongs to, in group order.
QList<QAbstractButton*> radioGroup(QAbstractButton* button)
{
    if (QButtonGroup* group = button->group())
        return group->buttons();

    QList<QAbstractButton*> run;
    QWidget* parent = button->parentWidget();
    if (!parent) {
        run.append(button);
        return run;
    }
    const QObjectList& children = parent->children();
    const int at = children.indexOf(button);
    if (at < 0) {
        run.append(button);
        return run;
    }
    // Any other child ends the run: with children label, radio, radio, spin box, radio and the
    // button at 2, the run is 1 to 2.
    int first = at;
    while (first > 0 && qobject_cast<QRadioButton*>(children.at(first - 1)))
        --first;
    int last = at;
    while (last + 1 < children.size() && qobject_cast<QRadioButton*>(children.at(last + 1)))
        ++last;
    // The button itself need not be a QRadioButton, but it is a QAbstractButton, as its neighbours
    // in the run are, so the cast holds.
    for (int i = first; i <= last; ++i)
        run.append(static_cast<QAbstractButton*>(children.at(i)));
    return run;
}

} // namespace

void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, int& value)
{
    if (!edit)
        return;
    if (dx.toMembers) {
        bool ok = false;
        const int read = edit->text().toInt(&ok, 10);
        // Text such as 12a or an empty field gives 0, not the old member value.
        value = ok ? read : 0;
    } else {
        edit->setText(QString::number(value));
    }
}

void exchangeSlider(MDataExchange& dx, QAbstractSlider* slider, int& value)
{
    if (!slider)
        return;
    // setValue holds the value to the slider's range, so a member outside it reads back changed.
    if (dx.toMembers)
        value = slider->value();
    else
        slider->setValue(value);
}

void exchangeCheckBox(MDataExchange& dx, QAbstractButton* button, int& value)
{
    if (!button)
        return;
    if (dx.toMembers)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}

void exchangeComboIndex(MDataExchange& dx, QComboBox* combo, int& index)
{
    if (!combo)
        return;
    // A combo with nothing selected yields -1.
    if (dx.toMembers)
        index = combo->currentIndex();
    else
        setComboIndexSilently(combo, index);
}

void exchangePlainText(MDataExchange& dx, QPlainTextEdit* edit, CString& text)
{
    if (!edit)
        return;
    if (dx.toMembers)
        text = CString(edit->toPlainText());
    else
        setPlainTextSilently(edit, text);
}

void exchangeRadioIndex(MDataExchange& dx, QAbstractButton* button, int& index)
{
    if (!button)
        return;
    if (dx.toMembers) {
        const int read = radioGroupIndex(button);
        // The failure codes are all negative, so one test filters them out.
        if (read >= 0)
            index = read;
    } else {
        setRadioGroupIndex(button, index);
    }
}

void setComboIndexSilently(QComboBox* combo, int index)
{
    silently(combo, [&] { combo->setCurrentIndex(index); });
}

void setPlainTextSilently(QPlainTextEdit* edit, const CString& text)
{
    silently(edit, [&] { edit->setPlainText(text.toQString("UTF-8")); });
}

void setLineEditTextSilently(QLineEdit* edit, const CString& text)
{
    silently(edit, [&] { edit->setText(text.toQString("UTF-8")); });
}

void setDoubleSpinValueSilently(QDoubleSpinBox* spin, double value)
{
    silently(spin, [&] { spin->setValue(value); });
}

void setSpinValueSilently(QSpinBox* spin, int value)
{
    silently(spin, [&] { spin->setValue(value); });
}

int radioGroupIndex(QAbstractButton* button)
{
    if (!button)
        return -2;
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return -3;
        const int at = group->buttons().indexOf(checked);
        return at < 0 ? -4 : at;
    }
    const QList<QAbstractButton*> run = radioGroup(button);
    int found = -2;
    for (int i = 0; i < run.size(); ++i) {
        if (!run.at(i)->isChecked())
            continue;
        // With positions 0 and 2 checked, found is 0 when 2 is reached, and the reading is refused
        // as ambiguous.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

bool setRadioGroupIndex(QAbstractButton* button, int index)
{
    if (!button)
        return false;
    const QList<QAbstractButton*> group = radioGroup(button);
    if (index < 0 || index >= group.size())
        return false;
    // Unchecking the previous button is left to Qt's exclusive groups; nothing here clears it.
    QAbstractButton* target = group.at(index);
    if (!target->isChecked())
        target->setChecked(true);
    return true;
}
