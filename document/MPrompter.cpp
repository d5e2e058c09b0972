/*
 * Gathers the program's modal questions behind one replaceable object. Callers get it from
 * current(), and each question blocks until the user answers. Methods that return bool with output
 * pointers write to them only on acceptance, so a cancelled dialog leaves the caller's values
 * alone. install() swaps in another prompter, and without one a built-in default answers.
 */
#include "MPrompter.h"

#include "CString.h"
#include "MChangeDirectionsDlg.h"
#include "MJustAHeadingDlg.h"
#include "MQueryLengthDlg.h"
#include "MQueryMergeBehaviorDlg.h"
#include "MQueryNumQuestionsDlg.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

// Null means the default is in use. The pointer is not owned: nothing here deletes it, so whoever
// installs a prompter keeps it alive until it is replaced.
MPrompter* installedPrompter = nullptr;

// Constructed on the first call and kept until the program exits, so its address stays valid
// between calls.
MPrompter& defaultPrompter()
{
    static MPrompter prompter;
    return prompter;
}

} // namespace

QMessageBox::StandardButton MPrompter::message(QWidget* parent, QMessageBox::Icon icon,
                                               const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// Hands back the dialog's raw result code instead of testing for Accepted, so the caller must tell
// the outcomes apart.
int MPrompter::queryLength(QWidget* parent, double shortestPages, int roundedPages)
{
    MQueryLengthDlg dialog(parent);
    dialog.setLengths(shortestPages, roundedPages);
    return dialog.exec();
}

bool MPrompter::queryNumQuestions(QWidget* parent, int minimum, int value, int maximum,
                                  int* chosen)
{
    MQueryNumQuestionsDlg dialog(parent);
    // The range and starting value must be in place before exec(), which does not return until the
    // dialog closes.
    dialog.setNumQuestions(minimum, value, maximum);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (chosen)
        *chosen = dialog.numQuestions();
    return true;
}

bool MPrompter::queryMergeMethod(QWidget* parent, bool* placeEndToEnd, int* mergeMethodSetting)
{
    MQueryMergeBehaviorDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Either output may be null when the caller does not need that answer; the return value still
    // reports acceptance.
    if (placeEndToEnd)
        *placeEndToEnd = dialog.placeEndToEnd();
    if (mergeMethodSetting)
        *mergeMethodSetting = dialog.mergeMethodSetting();
    return true;
}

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

// Cancelling gives an empty string, which the caller must test for before opening anything.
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
    // Cancelling, or a selection of anything but one file, yields a null string, so isEmpty()
    // covers both cases.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return QString();
    return dialog.selectedFiles().first();
}

bool MPrompter::runDialog(QDialog* dialog)
{
    // The dialog stays the caller's, which can read its fields after this returns. It must not be
    // null.
    return dialog->exec() == QDialog::Accepted;
}

bool MPrompter::queryInt(QWidget* parent, const QString& title, const QString& label, int value,
                         int minimum, int maximum, int* chosen)
{
    bool ok = false;
    // A title bar with a close button and a fixed size.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint;
    const int n =
        QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1, &ok, flags);
    // The number counts only when ok is true; after a cancel *chosen keeps its old value.
    if (ok && chosen)
        *chosen = n;
    return ok;
}

MPrompter* MPrompter::current()
{
    return installedPrompter ? installedPrompter : &defaultPrompter();
}

// Returns the raw previous pointer, null if the default was in use. Passing that result back later
// restores the earlier state in both cases, so temporary installs can be nested if they are undone
// in reverse order.
MPrompter* MPrompter::install(MPrompter* prompter)
{
    MPrompter* previous = installedPrompter;
    installedPrompter = prompter;
    return previous;
}
