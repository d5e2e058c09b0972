// The notice shown when the teacher activates a chapter heading in the topic list: a heading
// makes no question set.
#pragma once

#include "MFixedSizeDialog.h"

class QCheckBox;

// Made on the caller's stack and run with exec. OK takes "Don't show this again" into the
// preference "WarnOnHeadingClick" and saves the preferences when that changes it; closing the
// notice any other way leaves the preference as it was.
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent);

private slots:
    void on_MJustAHeadingDlg_accepted();

private:
    QCheckBox* m_dontShowAgain;
};
