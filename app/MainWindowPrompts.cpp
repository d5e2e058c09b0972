// The main window's own prompts, run modally when no test prompter is installed.
#include "MJustAHeadingDlg.h"
#include "MPrompter.h"

void MPrompter::notATopic(QWidget* parent)
{
    MJustAHeadingDlg dialog(parent);
    dialog.exec();
}

// The set's directions dialog belongs to the page views; until the window hands one in, the
// directions stay as they are.
bool MPrompter::changeDirections(QWidget*, const QString&, QString*)
{
    return false;
}
