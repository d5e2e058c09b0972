/*
 * Builds the notice in code and turns its check box into a stored preference. The constructor
 * names the widgets, fills in the texts and finally connects by name, so accepting the dialog
 * reaches the slot that compares, stores and saves the setting.
 */
#include "MReadOnlyGeneratorWarningDlg.h"

#include "MPreferenceValues.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
QLabel* noticeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Top alignment keeps the text at the upper edge when the layout makes the label taller than
    // its text.
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}
} // namespace

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    // Part of the slot's name, on_MReadOnlyGeneratorWarningDlg_accepted. Changing one without the
    // other compiles but leaves the slot unconnected.
    setObjectName(QStringLiteral("MReadOnlyGeneratorWarningDlg"));
    resize(434, 229);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel* label = noticeLabel(this, "label");
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    QLabel* label2 = noticeLabel(this, "label_2");
    layout->addWidget(label2);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_dontShowAgain = new QCheckBox(this);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    // Checked from the start, so pressing OK without touching the box turns the notice off.
    m_dontShowAgain->setChecked(true);
    layout->addWidget(m_dontShowAgain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Read-Only Questions"));
    label->setText(tr("Some questions in this assignment are from a different program, or a "
                      "newer version of this program.  You will be able to move, delete, and "
                      "toggle them between free response and multiple choice, but you will not "
                      "be able to regenerate them."));
    label2->setText(
        tr("This is indicated by text like [QX1] in front of the question set's description."));
    m_dontShowAgain->setText(tr("Don't show this again"));
    // Must come after the object names are set, since it matches slots against them; the dialog
    // itself is included in the search.
    QMetaObject::connectSlotsByName(this);
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    MPreferenceValues& preferences = MPreferenceValues::inForce();
    // The box asks the opposite of what is stored: checked gives 0, unchecked gives 1. If the
    // preference was 1 and the box is checked, 0 is stored and saved; if it was already 0, the
    // function returns without saving.
    const qint32 show = m_dontShowAgain->isChecked() ? 0 : 1;
    if (preferences.showReadOnlyNotice == show)
        return;
    // Stored before keep(), which receives no value of its own.
    preferences.showReadOnlyNotice = show;
    MPreferenceValues::keep();
}
