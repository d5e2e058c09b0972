/*
 * Builds its small form in code: a wrapped notice above an OK button that closes the dialog
 * through QDialog::accept.
 */
#include "MReadOnlyGeneratorDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent) : MQueryOptions(parent)
{
    // A name already set during the base's construction is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    resize(346, 122);
    // Constructing the layout with this installs it, which works only while the dialog has no
    // other layout.
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    setWindowTitle(tr("Read-Only Question Set"));
    label->setText(tr("This question set was created in a different program.  The "
                      "questions in it cannot be regenerated in this program."));
}
