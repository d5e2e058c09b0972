#include "MWinUpdateWizardPageCannotConnect.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* linkLabel(const QString& before, const QString& link, const char* name, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("%1<a href=\"1\">%2</a>.").arg(before, link), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

} // namespace

MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    QVBoxLayout* box = setUpForm("MWinUpdateWizardPageCannotConnect", 24);
    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("reason"));
    m_reason->setWordWrap(true);
    box->addWidget(m_reason);
    m_knowNothing =
        linkLabel(tr("You can also "), tr("check our website for updates"), "knowNothing", this);
    box->addWidget(m_knowNothing);
    auto* version = new QLabel(tr("You currently have version 1.95."), this);
    version->setObjectName(QStringLiteral("version"));
    // The form's sample number would mislead: the running version stands in its place.
    if (auto* wizard = qobject_cast<MWinUpdateWizard*>(parent))
        version->setText(tr("You currently have version %1.")
                             .arg(wizard->environment().runningVersion.print(2).toQString()));
    box->addWidget(version);
    m_updateAvailable = linkLabel(tr("You can also "), tr("download the update in a web browser"),
                                  "updateAvailable", this);
    box->addWidget(m_updateAvailable);
    box->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Cannot Connect"));
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (!wizard)
        return;
    const MWinUpdateWizard::Failure& failure = wizard->failure();
    const QString reason =
        failure.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failure.reason);
    QString text = failure.duringDownload
                       ? tr("The update could not be downloaded%1.").arg(reason)
                       : tr("The program could not check for updates%1.").arg(reason);
    if (failure.connection)
        text +=
            QStringLiteral("  ") + tr("Check the computer's internet connection and try again.");
    else if (!failure.duringDownload)
        text += QStringLiteral("  ") + tr("Try again later.");
    m_reason->setText(text);
    // Only an update the check found can be downloaded by hand.
    const MWinUpdateCheckTask* task = wizard->task();
    const bool updateKnown = task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable;
    m_knowNothing->setVisible(!updateKnown);
    m_updateAvailable->setVisible(updateKnown);
}

void MWinUpdateWizardPageCannotConnect::openUpdatePage()
{
    MWinUpdateWizard* wizard = updateWizard();
    if (wizard && wizard->environment().openUrl)
        wizard->environment().openUrl(wizard->environment().updatePage);
}

void MWinUpdateWizardPageCannotConnect::on_knowNothing_linkActivated(const QString&)
{
    openUpdatePage();
}

void MWinUpdateWizardPageCannotConnect::on_updateAvailable_linkActivated(const QString&)
{
    openUpdatePage();
}

void MWinUpdateWizardPageCannotConnect::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    postDisableBack();
}
