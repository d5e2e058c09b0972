// A message box with an optional collapsible "Details" section holding a longer read-only text.
#pragma once

#include "MFixedSizeDialog.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Section;

// The online services report a failure with it: the message for the teacher, and the service's
// own error text folded away under "Details". Runs modally once; OK accepts, Escape rejects.
class MMessageWithDetailsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MMessageWithDetailsDlg(const QString& message, const QString& details, const QString& title,
                           QWidget* parent);

    // Null when the details were empty.
    Section* detailsSection = nullptr;
    QPlainTextEdit* detailsText = nullptr;

private:
    void setupForm();

    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* messageLabel = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    } m_ui;
};
