// The "Printing Options" dialog both print commands show first: what to print, the form of the
// answers, how many versions, and how each further version differs from the first.
#pragma once

#include "MFixedSizeDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

// Remembers the teacher's last choices in settings group "PrintOptions", stored on OK only (even
// when the print command is cancelled afterwards). The number of versions always starts at 1 and
// "Save each new version" unchecked. The print command reads the choice through the five result
// operations after the dialog was accepted.
class MPrintOptionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent);

    // The number of versions; 1 when the field holds no number.
    int versionCount() const;
    // 3 (no answers) for "Print just the assignment"; otherwise the answer format: 0 answer sheet,
    // 1 odd answers only, 2 answers in context (3 when no format is shown).
    int answerMode() const;
    // False only for "Print just the answers".
    bool printsQuestions() const;
    bool savesVersions() const;
    // 1 regenerate questions, 2 scramble choices; scrambling questions adds 4 (within each set),
    // 8 (by directions) or 16 (across the assignment).
    int variationFlags() const;

    struct Form
    {
        QComboBox* toPrint;
        QComboBox* ansFormat;
        QFrame* frame;
        QLabel* label;
        QLineEdit* numVersions;
        QGroupBox* variationBox;
        QCheckBox* scrambleChoices;
        QCheckBox* scrambleQuestions;
        QComboBox* scrambleType;
        QCheckBox* regenQuestions;
        QCheckBox* saveVersions;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return m_ui; }

public slots:
    void loadOptions();
    void storeOptions();
    void on_toPrint_currentIndexChanged(int index);
    void on_numVersions_textChanged(QString text);

private:
    void setupForm();

    Form m_ui;
};
