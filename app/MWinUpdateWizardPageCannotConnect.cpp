#include "MWinUpdateWizardPageCannotConnect.h"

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
    box->addWidget(
        linkLabel(tr("You can also "), tr("check our website for updates"), "knowNothing", this));
    auto* version = new QLabel(tr("You currently have version 1.95."), this);
    version->setObjectName(QStringLiteral("version"));
    // The form's sample number would mislead: the running version stands in its place.
    if (auto* wizard = qobject_cast<MWinUpdateWizard*>(parent))
        version->setText(tr("You currently have version %1.")
                             .arg(wizard->environment().runningVersion.print(2).toQString()));
    box->addWidget(version);
    box->addWidget(linkLabel(tr("You can also "), tr("download the update in a web browser"),
                             "updateAvailable", this));
    box->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setTitle(tr("Cannot Connect"));
    QMetaObject::connectSlotsByName(this);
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
