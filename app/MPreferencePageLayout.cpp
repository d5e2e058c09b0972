/*
 * Keeps tightLayout in the working preferences in step with two picture buttons, 0 for spacious
 * and 1 for tight. selectShown carries the record to the buttons, and the clicked slots carry a
 * choice back. Because setChecked does not emit clicked(), showing a value or restoring the
 * default never runs those slots.
 */
#include "MPreferencePageLayout.h"

#include "MPreferences.h"
#include "PreferencePictureButtons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

MPreferencePageLayout::MPreferencePageLayout(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    selectShown();
}

MPreferencePageLayout::~MPreferencePageLayout()
{
    // Frees the struct of pointers, not the buttons it points to.
    delete m_ui;
}

void MPreferencePageLayout::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageLayout"));
    resize(441, 300);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    const QSize page(100, 130);
    m_ui->spacious = addPictureChoice(this, row, "spacious", tr("Spacious layout"),
                                      ":/res/Images/Default Layout.png", page);
    m_ui->tight = addPictureChoice(this, row, "tight", tr("Tight layout"),
                                   ":/res/Images/Tight Layout.png", page);
    m_ui->spacious->setChecked(true);
    layout->addLayout(row);
    layout->addStretch(1);
    QMetaObject::connectSlotsByName(this);
}

// Overrides the spacious button that setupForm checks first; any nonzero value shows as tight.
void MPreferencePageLayout::selectShown()
{
    (m_prefs->tightLayout != 0 ? m_ui->tight : m_ui->spacious)->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    m_prefs->tightLayout = defaulted().tightLayout;
    selectShown();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    m_prefs->tightLayout = 0;
}

void MPreferencePageLayout::on_tight_clicked()
{
    m_prefs->tightLayout = 1;
}
