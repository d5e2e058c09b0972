// Moves values between an options form's widgets and its dialog's members, either way.
#pragma once

#include "CString.h"

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The record every exchange function receives: toMembers reads the widgets into the members,
// otherwise the members are written into the widgets. MMFCDialog::updateData makes one per pass.
struct MDataExchange
{
    bool toMembers = false;
};

// One exchange per control. Each leaves the member alone when the widget is null, so a form that
// lacks an optional control still exchanges the rest.

// Text read as a whole number in base 10 (0 when it is none); written in decimal.
void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, int& value);
void exchangeSlider(MDataExchange& dx, QAbstractSlider* slider, int& value);
// 1 when checked, else 0; written as checked exactly when the member is not 0.
void exchangeCheckBox(MDataExchange& dx, QAbstractButton* button, int& value);
void exchangeComboIndex(MDataExchange& dx, QComboBox* combo, int& index);
// The document's plain text as UTF-8.
void exchangePlainText(MDataExchange& dx, QPlainTextEdit* edit, CString& text);
// The index of the checked button in the button's radio group (see radioGroupIndex); a reading
// with no single checked button leaves the member as it was.
void exchangeRadioIndex(MDataExchange& dx, QAbstractButton* button, int& index);

// Setters that block the widget's signals while they set, so no change reaches optionsChanged;
// the widget's previous blocking state is put back.
void setComboIndexSilently(QComboBox* combo, int index);
void setPlainTextSilently(QPlainTextEdit* edit, const CString& text);
void setLineEditTextSilently(QLineEdit* edit, const CString& text);
void setDoubleSpinValueSilently(QDoubleSpinBox* spin, double value);
void setSpinValueSilently(QSpinBox* spin, int value);

// The group of a radio button is its QButtonGroup when it has one, else the run of consecutive
// QRadioButtons around it among its parent widget's children.
//
// With a QButtonGroup: -3 when nothing is checked, -4 when the checked button is not in the
// group's list, else its position there. With a run: the checked button's position in the run,
// -1 when several are checked, -2 when none is (and for a null button).
int radioGroupIndex(QAbstractButton* button);
// Checks the button at index in the group (when not checked already); false and nothing changed
// for an index outside the group.
bool setRadioGroupIndex(QAbstractButton* button, int index);
