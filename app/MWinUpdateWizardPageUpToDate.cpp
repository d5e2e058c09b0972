#include "MWinUpdateWizardPageUpToDate.h"

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageUpToDate", -1);
    auto* label = new QLabel(tr("Your software is already up-to-date."), this);
    label->setObjectName(QStringLiteral("label"));
    box->addWidget(label);
    box->addItem(new QSpacerItem(20, 245, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Latest and Greatest"));
}

void MWinUpdateWizardPageUpToDate::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    postDisableBack();
}
