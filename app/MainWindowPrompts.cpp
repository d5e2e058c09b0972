// The main window's own prompts, run modally when no test prompter is installed.
#include "CString.h"
#include "MChangeDirectionsDlg.h"
#include "MJustAHeadingDlg.h"
#include "MPrompter.h"

void MPrompter::notATopic(QWidget* parent)
{
    MJustAHeadingDlg dialog(parent);
    dialog.exec();
}

bool MPrompter::changeDirections(QWidget* parent, const QString& current, QString* chosen)
{
    MChangeDirectionsDlg dialog(parent);
    dialog.setDirections(CString(current));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (chosen)
        *chosen = dialog.directions().toQString();
    return true;
}
