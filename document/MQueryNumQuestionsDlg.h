// "Change Assignment Length": how many questions the whole assignment should have.
#pragma once

#include "MFixedSizeDialog.h"

#include <QString>

#include <memory>

class QIntValidator;

namespace Ui {
class MQueryNumQuestionsDlg;
}

// OK is enabled only for a whole number within the range; the field refuses keystrokes that can
// never become one. Once a number below the minimum was typed, "Minimum is N" stays shown for
// the life of the dialog. Ends with 1 after OK, 0 otherwise.
class MQueryNumQuestionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent);
    ~MQueryNumQuestionsDlg() override;

    // Range minimum..maximum; value written in decimal and selected.
    void setNumQuestions(int minimum, int value, int maximum);
    // The field read as a decimal integer; 0 when it is not a number.
    int numQuestions() const;

private slots:
    void on_numQuestions_textChanged(const QString& text);

private:
    std::unique_ptr<Ui::MQueryNumQuestionsDlg> m_ui;
    QIntValidator* m_validator;
    bool m_minimumWarning = false;
};
