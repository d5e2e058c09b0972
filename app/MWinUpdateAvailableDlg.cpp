#include "MWinUpdateAvailableDlg.h"

#include "ApplicationPreferences.h"
#include "MPreferences.h"
#include "UpdateNoticeRows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent, MUpdateEnvironment environment)
    : MFixedSizeDialog(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    resize(389, 146);
    setWindowTitle(tr("Update Available"));
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setContentsMargins(12, 12, 12, 12);
    m_newVersion = addNewVersionRow(this, box, tr("Version 2.50 is now available."), tr("Details"));
    auto* current = new QLabel(this);
    current->setObjectName(QStringLiteral("currentVersion"));
    current->setText(
        tr("You are using version %1.").arg(m_environment.runningVersion.print(2).toQString()));
    box->addWidget(current);
    box->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_stopAutoChecks = new QCheckBox(tr("Stop automatically checking for updates"), this);
    m_stopAutoChecks->setObjectName(QStringLiteral("stopAutoChecks"));
    box->addWidget(m_stopAutoChecks);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Update Now"));
    box->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    applicationPreferences().autoCheckForUpdates = m_stopAutoChecks->isChecked() ? 0 : 1;
}

void MWinUpdateAvailableDlg::setNewVersion(const QString& version)
{
    m_newVersion->setText(tr("Version %1 is now available.").arg(version));
}

void MWinUpdateAvailableDlg::on_details_linkActivated(const QString&)
{
    if (m_environment.openUrl)
        m_environment.openUrl(m_environment.updatePage);
}
