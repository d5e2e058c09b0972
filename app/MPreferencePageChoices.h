// The Multiple Choice page of the Preferences dialog: how many choices a question shows, whether
// "None of these" is among them, the letters that label them and whether scrambling always moves
// the answer.
#pragma once

#include "MPreferencePage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QRegExpValidator;

// Edits "NumChoices", "NoneOfThese", "Letters" and "Scramble" in the working copy. The only page
// that can refuse OK: custom letters must be five or ten. Whether the preset or the custom letters
// were chosen is not a preference: the page keeps it in "Defaults/CustomLetters" itself, written
// when the page goes (so on Cancel too).
class MPreferencePageChoices : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageChoices(MPreferences* working, QWidget* parent);
    ~MPreferencePageChoices() override;

    struct Form
    {
        QComboBox* numChoices;
        QComboBox* noneOfThese;
        QGroupBox* lettersBox;
        QRadioButton* presetLettersRadio;
        QComboBox* letterChoices;
        QRadioButton* customLettersRadio;
        QLineEdit* customLetters;
        QCheckBox* alwaysChangeAnswers;
    };
    const Form& form() const { return *m_ui; }

    static QString warningTitle();
    static QString warningText();

public slots:
    void restoreDefaults() override;
    bool okToAccept() override;
    void updateControls();

    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_presetLettersRadio_clicked(bool clicked);
    void on_customLettersRadio_clicked(bool clicked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_customLetters_textEdited(QString custom);
    void on_alwaysChangeAnswers_clicked(bool clicked);

private:
    void setupForm();

    Form* m_ui;
    QRegExpValidator* m_validator;
};
