#include "MWinUpdateWizardPageSuccess.h"

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageSuccess", 24);
    auto* label = new QLabel(tr("Success!"), this);
    label->setObjectName(QStringLiteral("label"));
    auto* label2 = new QLabel(tr("Click below to install the update."), this);
    label2->setObjectName(QStringLiteral("label_2"));
    box->addWidget(label);
    box->addWidget(label2);
    box->addItem(new QSpacerItem(20, 190, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Ready to Install"));
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    setButtonText(QWizard::FinishButton, tr("Quit && Install Update"));
}

void MWinUpdateWizardPageSuccess::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    postDisableBack();
}
