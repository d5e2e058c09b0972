// The dialog that reports too few additional questions for an online assignment and lets the
// teacher keep trying, post with what was made, or cancel the posting.
#pragma once

#include "MFixedSizeDialog.h"

#include <QStringList>

class QAbstractButton;
class QDialogButtonBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Section;

// Run modally by MPlenartGenerateAdditionalQuestionsDialog when a generation pass ended short:
// the overall count in its message and one line per short set under "Details". Only its three
// buttons end it: "Keep trying..." with kKeepTrying, OK with 1, Cancel with 0; Enter and Escape
// do nothing.
class MPlenartGenerateAdditionalFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kKeepTrying = 56;

    explicit MPlenartGenerateAdditionalFailedDlg(QWidget* parent);

    QLabel* label() const { return m_ui.label; }
    QDialogButtonBox* buttonBox() const { return m_ui.buttonBox; }
    Section* detailsSection = nullptr;
    QPlainTextEdit* detailsText = nullptr;
    const QStringList& warnings() const { return m_warnings; }

public slots:
    void setNumGenerated(int done, int total);
    void setWarnings(const QStringList& warnings);
    void buttonClicked(QAbstractButton* button);
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupForm();

    QStringList m_warnings;
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* label = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    } m_ui;
};
