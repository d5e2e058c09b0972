// The notice shown after opening an assignment that still holds read-only question sets.
#pragma once

#include "MFixedSizeDialog.h"

class QCheckBox;

// Shown modally over the main window when the preference "ShowReadOnlyNotice" is on. Accepting
// it stores the opposite of "Don't show this again" in that preference (and saves the
// preferences when it changed); closing it any other way changes nothing.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);

    QCheckBox* dontShowAgain() const { return m_dontShowAgain; }

public slots:
    // Connected by name.
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    QCheckBox* m_dontShowAgain;
};
