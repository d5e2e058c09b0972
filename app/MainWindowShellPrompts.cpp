// The file dialogs and modal dialogs of the main window's file and print commands, run for real
// when no test prompter is installed.
#include "MPrompter.h"

#include <QDialog>
#include <QFileDialog>

QString MPrompter::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList MPrompter::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString MPrompter::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& proposed, const QString& filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The window asks before replacing, about the name it really writes (it may add the
    // extension), so the dialog's own question would come twice or about the wrong file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return QString();
    return dialog.selectedFiles().first();
}

bool MPrompter::runDialog(QDialog* dialog)
{
    return dialog->exec() == QDialog::Accepted;
}
