/*
 * Ties two check boxes to the sign-in preferences of the working copy. updateControls carries the
 * record to the boxes, and the clicked slots store the teacher's choice as 1 or 0. Setting a box
 * from code emits no clicked(), so updateControls needs no signal blocking.
 */
#include "MPreferencePagePlenart.h"

#include "MPreferences.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpacerItem>
#include <QVBoxLayout>

MPreferencePagePlenart::MPreferencePagePlenart(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent)
{
    setObjectName(QStringLiteral("MPreferencePagePlenart"));
    setWindowTitle(QStringLiteral("Tarvelle"));
    resize(367, 227);
    auto* layout = new QVBoxLayout(this);
    // Only the side margins are fixed at 20; top and bottom keep the layout's own values.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(20, margins.top(), 20, margins.bottom());
    m_rememberEmail = new QCheckBox(tr("Remember last email used to sign in"), this);
    m_rememberEmail->setObjectName(QStringLiteral("rememberEmail"));
    m_autoSignOut = new QCheckBox(tr("Automatically sign out when program closes"), this);
    m_autoSignOut->setObjectName(QStringLiteral("autoSignOut"));
    layout->addWidget(m_rememberEmail);
    layout->addWidget(m_autoSignOut);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Needs both boxes to exist with their object names set, since those names select the
    // on_..._clicked slots.
    QMetaObject::connectSlotsByName(this);
    updateControls();
}

void MPreferencePagePlenart::updateControls()
{
    m_rememberEmail->setChecked(m_prefs->plenartRememberEmail != 0);
    m_autoSignOut->setChecked(m_prefs->plenartAutoSignOut != 0);
}

void MPreferencePagePlenart::restoreDefaults()
{
    // Takes over just this page's two fields, leaving other edits in the working copy alone.
    const MPreferences defaults = defaulted();
    m_prefs->plenartRememberEmail = defaults.plenartRememberEmail;
    m_prefs->plenartAutoSignOut = defaults.plenartAutoSignOut;
    updateControls();
}

void MPreferencePagePlenart::on_rememberEmail_clicked(bool checked)
{
    m_prefs->plenartRememberEmail = checked;
}

void MPreferencePagePlenart::on_autoSignOut_clicked(bool checked)
{
    m_prefs->plenartAutoSignOut = checked;
}
