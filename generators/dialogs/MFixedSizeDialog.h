// The base of the program's small fixed-size dialogs: no context-help button, no resizing.
#pragma once

#include <QDialog>

// Derived dialogs wrap a designer form and add their own buttons and texts; this class only sets
// the window hints they share.
class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent);

public slots:
    // Fixes the layout's size constraint, for platforms that ignore the fixed-size hint.
    void setMacFixedSize();
};
