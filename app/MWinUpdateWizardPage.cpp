#include "MWinUpdateWizardPage.h"

#include "MWinUpdateWizard.h"

#include <QTimer>
#include <QVBoxLayout>

MWinUpdateWizardPage::MWinUpdateWizardPage(QWidget* parent) : QWizardPage(parent) {}

MWinUpdateWizard* MWinUpdateWizardPage::updateWizard() const
{
    return qobject_cast<MWinUpdateWizard*>(wizard());
}

QVBoxLayout* MWinUpdateWizardPage::setUpForm(const char* className, int spacing)
{
    setObjectName(QLatin1String(className));
    resize(400, 300);
    setWindowTitle(QStringLiteral("WizardPage"));
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = box->contentsMargins();
    box->setContentsMargins(24, 24, 24, margins.bottom());
    if (spacing >= 0)
        box->setSpacing(spacing);
    return box;
}

void MWinUpdateWizardPage::postDisableBack()
{
    if (MWinUpdateWizard* wizard = updateWizard())
        QTimer::singleShot(0, wizard, &MWinUpdateWizard::disableBackButton);
}
