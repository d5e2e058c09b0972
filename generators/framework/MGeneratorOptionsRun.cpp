// How a question set gets its questions from the teacher's choices in its options dialog.
#include "MGenerateProgress.h"
#include "MGenerator.h"
#include "MQueryOptions.h"
#include "MRegenerateThreadController.h"

#include <QCoreApplication>
#include <QPointer>

// The dialog belongs to the set and keeps the options between runs. The set is changed only when
// the teacher confirms with a quantity above 0; otherwise the dialog is given the set's options
// back, and the description and directions are restored, since the samples title-case the
// description on the way.
int MGenerator::runOptionsDialog(int mode, int showAddContinue, int quantity, CString buttonText)
{
    if (buttonText == "Add && Continue")
        buttonText = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    QPointer<MQueryOptions> dialog = optionsDialog();
    if (!dialog)
        return 0;

    const CString savedDescription = m_description;
    const CString savedDirections = m_directions;

    dialog->customDirections = m_customDirections;
    dialog->useCustomDirections = m_useCustomDirections;
    optionsToDialog();
    dialog->quantity = quantity < 0 ? questionCount() : quantity;
    dialog->showAddContinue = showAddContinue;
    dialog->addContinueCaption = buttonText;

    const int result = dialog->exec();
    // The parent window may have taken the dialog with it while it ran.
    if (!dialog) {
        m_optionsDialog = nullptr;
        m_description = savedDescription;
        m_directions = savedDirections;
        return 0;
    }

    if ((result == QDialog::Accepted || result == kAddAndContinue) && dialog->quantity > 0) {
        m_customDirections = dialog->customDirections;
        m_useCustomDirections = dialog->useCustomDirections ? 1 : 0;
        m_directionsBox.reset();
        optionsFromDialog();

        // An edited set (mode 1) gives every new question the set's own spacing and the answer
        // format the options now choose; otherwise new questions keep the settings of the ones
        // they replace.
        MRegenerateThreadController controller(mode == 0 ? 1 : 0);
        controller.addJob(this, dialog->quantity);
        MGenerateProgress progress(&controller, dialog->parentWidget(), true);
        progress.exec();
        return result;
    }

    optionsToDialog();
    m_description = savedDescription;
    m_directions = savedDirections;
    return 0;
}
