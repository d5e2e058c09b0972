// The assignment commands' number prompt, through the prompter so tests can answer it.
#include "MPrompter.h"

#include <QInputDialog>

bool MPrompter::queryInt(QWidget* parent, const QString& title, const QString& label, int value,
                         int minimum, int maximum, int* chosen)
{
    bool ok = false;
    // A title bar with a close button and a fixed size.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint;
    const int n =
        QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1, &ok, flags);
    if (ok && chosen)
        *chosen = n;
    return ok;
}
