#include "MPrompter.h"

#include "MQueryLengthDlg.h"
#include "MQueryMergeBehaviorDlg.h"
#include "MQueryNumQuestionsDlg.h"

namespace {

MPrompter* installedPrompter = nullptr;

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
    if (placeEndToEnd)
        *placeEndToEnd = dialog.placeEndToEnd();
    if (mergeMethodSetting)
        *mergeMethodSetting = dialog.mergeMethodSetting();
    return true;
}

MPrompter* MPrompter::current()
{
    return installedPrompter ? installedPrompter : &defaultPrompter();
}

MPrompter* MPrompter::install(MPrompter* prompter)
{
    MPrompter* previous = installedPrompter;
    installedPrompter = prompter;
    return previous;
}
