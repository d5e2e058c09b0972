/*
 * Builds the printing options form, fills it from the settings store and turns its controls into
 * plain values for the caller. setupForm() must run before loadOptions(), since it creates the
 * controls and connects the slots that keep them consistent; loading then goes through the same
 * signals as a user's edits. Acceptance writes the choices back, and the const operations at the
 * end read the controls directly rather than any separate copy.
 */
#include "MPrintOptionsDlg.h"

#include "MPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Shared by loadOptions() and storeOptions(); both must use the same group or stored choices would
// not be found again.
const char* const kGroup = "PrintOptions";

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setupForm();
    loadOptions();
    // The choices are stored while the dialog closes, before exec() returns to the caller.
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);
    // A number from 1 to 99.
    m_ui.numVersions->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9]")), m_ui.numVersions));
    m_ui.numVersions->setFixedWidth(
        QFontMetrics(m_ui.numVersions->font()).horizontalAdvance(QStringLiteral("xxxxxxx")));
    m_ui.numVersions->setFixedHeight(m_ui.numVersions->sizeHint().height());
    // Replaces the provisional size from setupForm() now that the field has its final width and
    // height.
    resize(sizeHint());
}

void MPrintOptionsDlg::setupForm()
{
    setObjectName(QStringLiteral("MPrintOptionsDlg"));
    resize(286, 264);
    setWindowTitle(tr("Printing Options"));
    // Sets the object name and returns the same pointer with its own type, so a widget can be
    // created, named and stored in one statement. The names are needed by connectSlotsByName().
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };

    auto* layout = new QVBoxLayout(this);
    m_ui.toPrint = named(new QComboBox(this), "toPrint");
    m_ui.toPrint->addItems({tr("Print assignment and answers"), tr("Print just the assignment"),
                            tr("Print just the answers")});
    m_ui.ansFormat = named(new QComboBox(this), "ansFormat");
    m_ui.ansFormat->addItems(
        {tr("Answer sheet"), tr("Answer sheet, odds only"), tr("Answers in context")});
    // The same default that loadOptions() uses when nothing is stored.
    m_ui.ansFormat->setCurrentIndex(2);
    layout->addWidget(m_ui.toPrint);
    layout->addWidget(m_ui.ansFormat);
    m_ui.frame = named(new QFrame(this), "frame");
    m_ui.frame->setFrameShape(QFrame::HLine);
    m_ui.frame->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_ui.frame);

    auto* versions = new QHBoxLayout;
    m_ui.label = named(new QLabel(tr("Number of different versions to print:"), this), "label");
    // Starts at "1", which is why the variation box below starts disabled: there is no further
    // version to vary.
    m_ui.numVersions = named(new QLineEdit(QStringLiteral("1"), this), "numVersions");
    versions->addWidget(m_ui.label);
    versions->addWidget(m_ui.numVersions);
    versions->addStretch(1);
    layout->addLayout(versions);

    m_ui.variationBox = named(new QGroupBox(tr("Variation"), this), "variationBox");
    m_ui.variationBox->setEnabled(false);
    auto* grid = new QGridLayout(m_ui.variationBox);
    m_ui.scrambleChoices =
        named(new QCheckBox(tr("Scramble choices"), m_ui.variationBox), "scrambleChoices");
    m_ui.scrambleQuestions =
        named(new QCheckBox(tr("Scramble questions"), m_ui.variationBox), "scrambleQuestions");
    m_ui.scrambleType = named(new QComboBox(m_ui.variationBox), "scrambleType");
    m_ui.scrambleType->addItems(
        {tr("within each set"), tr("by directions"), tr("across entire assignment")});
    // Matches the unchecked "Scramble questions" box; the toggled connection below keeps the two
    // in step from then on.
    m_ui.scrambleType->setEnabled(false);
    m_ui.regenQuestions =
        named(new QCheckBox(tr("Regenerate questions"), m_ui.variationBox), "regenQuestions");
    m_ui.regenQuestions->setChecked(true);
    m_ui.saveVersions =
        named(new QCheckBox(tr("Save each new version"), m_ui.variationBox), "saveVersions");
    grid->addWidget(m_ui.scrambleChoices, 0, 0);
    grid->addWidget(m_ui.scrambleQuestions, 1, 0);
    grid->addWidget(m_ui.scrambleType, 1, 1);
    grid->addItem(new QSpacerItem(0, 5), 1, 2);
    grid->addWidget(m_ui.regenQuestions, 2, 0, 1, 2);
    grid->addWidget(m_ui.saveVersions, 3, 0, 1, 2);
    layout->addWidget(m_ui.variationBox);

    auto* buttons = new QHBoxLayout;
    m_ui.buttonBox = named(new QDialogButtonBox(this), "buttonBox");
    m_ui.buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_ui.buttonBox);
    layout->addLayout(buttons);

    setTabOrder(m_ui.toPrint, m_ui.ansFormat);
    setTabOrder(m_ui.ansFormat, m_ui.numVersions);
    setTabOrder(m_ui.numVersions, m_ui.scrambleChoices);
    setTabOrder(m_ui.scrambleChoices, m_ui.scrambleQuestions);
    setTabOrder(m_ui.scrambleQuestions, m_ui.scrambleType);
    setTabOrder(m_ui.scrambleType, m_ui.regenQuestions);
    setTabOrder(m_ui.regenQuestions, m_ui.saveVersions);

    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Also fires when loadOptions() checks the box, so a stored scramble choice comes back with
    // its type list enabled.
    connect(m_ui.scrambleQuestions, &QCheckBox::toggled, m_ui.scrambleType, &QWidget::setEnabled);
    // Connects on_toPrint_currentIndexChanged() and on_numVersions_textChanged() by object name.
    // It must follow the creation and naming of those widgets; renaming a widget or its slot
    // breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// The second argument of each value() call applies when the key is absent, as on a first run. A
// stored index outside a list leaves that list with no selection (-1), a case answerMode() and
// variationFlags() allow for.
void MPrintOptionsDlg::loadOptions()
{
    auto store = MPreferences::openNamedStore();
    store->beginGroup(QLatin1String(kGroup));
    // A stored 1 changes the index from 0, so the slot runs and disables the answer format. A
    // stored 0 emits nothing, and the format list is already enabled.
    m_ui.toPrint->setCurrentIndex(store->value(QStringLiteral("WhatToPrint"), 0).toInt());
    m_ui.ansFormat->setCurrentIndex(store->value(QStringLiteral("ansFormat"), 2).toInt());
    m_ui.scrambleChoices->setChecked(
        store->value(QStringLiteral("scrambleChoices"), false).toBool());
    m_ui.scrambleQuestions->setChecked(
        store->value(QStringLiteral("scrambleQuestions"), false).toBool());
    m_ui.scrambleType->setCurrentIndex(store->value(QStringLiteral("scrambleType"), 0).toInt());
    m_ui.regenQuestions->setChecked(store->value(QStringLiteral("regenQuestions"), true).toBool());
    store->endGroup();
}

// The keys must stay equal to those in loadOptions(). Disabled controls are stored too, so an
// answer format survives a print without answers.
void MPrintOptionsDlg::storeOptions()
{
    auto store = MPreferences::openNamedStore();
    store->beginGroup(QLatin1String(kGroup));
    store->setValue(QStringLiteral("WhatToPrint"), m_ui.toPrint->currentIndex());
    store->setValue(QStringLiteral("ansFormat"), m_ui.ansFormat->currentIndex());
    store->setValue(QStringLiteral("scrambleChoices"), m_ui.scrambleChoices->isChecked());
    store->setValue(QStringLiteral("scrambleQuestions"), m_ui.scrambleQuestions->isChecked());
    store->setValue(QStringLiteral("regenQuestions"), m_ui.regenQuestions->isChecked());
    store->setValue(QStringLiteral("scrambleType"), m_ui.scrambleType->currentIndex());
    store->endGroup();
}

// Index 1 is "Print just the assignment", where an answer format has no effect; answerMode() then
// ignores the list, whose selection is kept.
void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    m_ui.ansFormat->setEnabled(index != 1);
}

void MPrintOptionsDlg::on_numVersions_textChanged(QString text)
{
    // An empty field changes nothing: the box stays as it was while the teacher retypes.
    bool isNumber = false;
    // "1" disables the variation box and "12" enables it. Disabling leaves the check marks inside
    // as they were.
    const int count = text.toInt(&isNumber);
    if (isNumber)
        m_ui.variationBox->setEnabled(count != 1);
}

int MPrintOptionsDlg::versionCount() const
{
    bool isNumber = false;
    const int count = m_ui.numVersions->text().toInt(&isNumber);
    // An empty field counts as one version.
    return isNumber ? count : 1;
}

// The result for the two answer-printing choices is the list index itself, so reordering the
// entries of ansFormat changes the values callers receive.
int MPrintOptionsDlg::answerMode() const
{
    if (m_ui.toPrint->currentIndex() == 1)
        return 3;
    const int format = m_ui.ansFormat->currentIndex();
    // No selection gives index -1, which is reported as no answers.
    return format < 0 ? 3 : format;
}

bool MPrintOptionsDlg::printsQuestions() const
{
    return m_ui.toPrint->currentIndex() != 2;
}

bool MPrintOptionsDlg::savesVersions() const
{
    return m_ui.saveVersions->isChecked();
}

// The values are separate bits. Regenerate with questions scrambled by directions gives 1 + 8 = 9;
// adding scrambled choices gives 11. Check marks count even while the variation box is disabled,
// so the result need not be 0 for a single version.
int MPrintOptionsDlg::variationFlags() const
{
    int flags = 0;
    if (m_ui.regenQuestions->isChecked())
        flags |= 1;
    if (m_ui.scrambleChoices->isChecked())
        flags |= 2;
    if (m_ui.scrambleQuestions->isChecked()) {
        const int type = m_ui.scrambleType->currentIndex();
        // At most one of the three bits is set; with no type selected none is, and the questions
        // add nothing to the flags.
        flags |= type == 0 ? 4 : type == 1 ? 8 : type == 2 ? 16 : 0;
    }
    return flags;
}
