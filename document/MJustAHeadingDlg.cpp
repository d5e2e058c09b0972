/*
 * Builds a small notice in code and stores the answer to its check box. OK accepts the dialog,
 * whose accepted signal runs the slot that updates the preference. That slot is connected by
 * object name, so the names set in the constructor are part of the wiring.
 */
#include "MJustAHeadingDlg.h"

#include "MPreferenceValues.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    // Must match the middle part of on_MJustAHeadingDlg_accepted, or the slot is not connected.
    setObjectName(QStringLiteral("MJustAHeadingDlg"));
    resize(400, 118);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(380, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_dontShowAgain = new QCheckBox(this);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    // Ticked beforehand, so simply pressing OK turns the notice off.
    m_dontShowAgain->setChecked(true);
    layout->addWidget(m_dontShowAgain);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Not a Topic"));
    label->setText(tr("What you selected is just a heading.  Please select a topic below this "
                      "heading to generate questions."));
    m_dontShowAgain->setText(tr("Don't show this again"));
    // Runs after the object names are set, as it looks them up.
    QMetaObject::connectSlotsByName(this);
    resize(sizeHint());
}

void MJustAHeadingDlg::on_MJustAHeadingDlg_accepted()
{
    MPreferenceValues& preferences = MPreferenceValues::inForce();
    const qint32 warn = m_dontShowAgain->isChecked() ? 0 : 1;
    // Compares truth rather than numbers: a stored 2 and a new 1 both mean "warn", so nothing is
    // saved.
    if ((preferences.warnOnHeadingClick != 0) == (warn != 0))
        return;
    preferences.warnOnHeadingClick = warn;
    MPreferenceValues::keep();
}
