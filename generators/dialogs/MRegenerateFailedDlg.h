// "Possibilities Exhausted": a pass made fewer questions than wanted; keep them or try on.
#pragma once

#include "MFixedSizeDialog.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class MRegenerateFailedDlg;
}

// Shown modally by MGenerateProgress over itself when every job still short of questions was
// parked. Ends with kKeepTrying when the teacher chose "Keep trying...", 1 for Ok, 0 for Escape.
class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kKeepTrying = 56;

    explicit MRegenerateFailedDlg(QWidget* parent);
    ~MRegenerateFailedDlg() override;

    // The message for n unique questions made.
    void setNumGenerated(int n);

public slots:
    // Ends the dialog with kKeepTrying for the Retry button, 1 for Ok.
    void buttonClicked(QAbstractButton* button);
    // Does nothing: Retry has the accept role, and the button box's accepted signal, which
    // follows the click, must not replace the result buttonClicked set.
    void accept() override;

private:
    std::unique_ptr<Ui::MRegenerateFailedDlg> m_ui;
};
