/*
 * Sets the window hints once, at construction; the layout constraint is applied only when
 * setMacFixedSize is called.
 */
#include "MFixedSizeDialog.h"

#include <QLayout>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void MFixedSizeDialog::setMacFixedSize()
{
    // Has no effect before a layout is installed, so call it after building the form.
    if (QLayout* box = layout())
        box->setSizeConstraint(QLayout::SetFixedSize);
}
