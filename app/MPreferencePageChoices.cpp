/*
 * Shows the multiple-choice preferences and turns edits into changes of the working copy. The
 * constructor builds the controls, connects the slots by name, restores the preset-or-custom radio
 * and then calls updateControls to show the stored values. A combo box moved there runs its slot,
 * so those slots are called from code as well as by the user. The radio decides which letters
 * control is filled, so it must be right before updateControls runs.
 */
#include "MPreferencePageChoices.h"

#include "MPreferences.h"
#include "MPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Returns the same pointer, so a control is made, named and stored in one expression.
// connectSlotsByName matches slots to these names, so a name and its slot must change together.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

const char* const kCustomLettersKey = "Defaults/CustomLetters";

QString withoutBlanksAndHyphens(QString text)
{
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
}

} // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    // Five letters, then an optional blank, hyphen and blank, then five letters.
    m_validator = new QRegExpValidator(
        QRegExp(QStringLiteral("[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?"
                               "[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]"),
                Qt::CaseSensitive),
        this);
    m_ui->customLetters->setValidator(m_validator);
    // setChecked emits no clicked, so restoring the radio writes nothing. It comes before
    // updateControls, which would otherwise offer custom letters to the preset combo box.
    if (MPreferences::openNamedStore()->value(QLatin1String(kCustomLettersKey), false).toBool())
        m_ui->customLettersRadio->setChecked(true);
    updateControls();
}

// The radio is read while m_ui still exists. Deleting m_ui frees only the struct of pointers; the
// widgets are children of the page and go with it.
MPreferencePageChoices::~MPreferencePageChoices()
{
    MPreferences::openNamedStore()->setValue(QLatin1String(kCustomLettersKey),
                                             m_ui->customLettersRadio->isChecked());
    delete m_ui;
}

void MPreferencePageChoices::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageChoices"));
    auto* layout = new QVBoxLayout(this);

    auto* counts = new QFormLayout;
    m_ui->numChoices = named(new QComboBox(this), "numChoices");
    m_ui->numChoices->addItems({tr("Two"), tr("Three"), tr("Four"), tr("Five")});
    counts->addRow(tr("Number of Choices:"), m_ui->numChoices);
    m_ui->noneOfThese = named(new QComboBox(this), "noneOfThese");
    m_ui->noneOfThese->addItems({tr("Never"), tr("Sometimes"), tr("Always")});
    counts->addRow(tr("Include \"None of these\" as a choice:"), m_ui->noneOfThese);
    layout->addLayout(counts);

    m_ui->lettersBox = named(new QGroupBox(tr("Letters"), this), "lettersBox");
    auto* letters = new QGridLayout(m_ui->lettersBox);
    m_ui->presetLettersRadio =
        named(new QRadioButton(tr("Preset:"), m_ui->lettersBox), "presetLettersRadio");
    m_ui->presetLettersRadio->setChecked(true);
    m_ui->letterChoices = named(new QComboBox(m_ui->lettersBox), "letterChoices");
    m_ui->letterChoices->addItems({"ABCDE", "ABCDE - FGHIJ", "ABCDE - FGHJK", "ABCDE - JKLMN",
                                   "FGHIJ - ABCDE", "FGHJK - ABCDE", "JKLMN - ABCDE"});
    m_ui->customLettersRadio =
        named(new QRadioButton(tr("Custom:"), m_ui->lettersBox), "customLettersRadio");
    m_ui->customLetters = named(new QLineEdit(m_ui->lettersBox), "customLetters");
    letters->addWidget(m_ui->presetLettersRadio, 0, 0);
    letters->addWidget(m_ui->letterChoices, 0, 1);
    letters->addWidget(m_ui->customLettersRadio, 1, 0);
    letters->addWidget(m_ui->customLetters, 1, 1);
    letters->addWidget(new QLabel(tr("Format:"), m_ui->lettersBox), 2, 0, Qt::AlignTop);
    letters->addWidget(new QLabel(tr("VWXYZ  or \nQSRTU - VWXYZ"), m_ui->lettersBox), 2, 1);
    layout->addWidget(m_ui->lettersBox);

    m_ui->alwaysChangeAnswers =
        named(new QCheckBox(tr("Scrambling choices always changes the answer"), this),
              "alwaysChangeAnswers");
    layout->addWidget(m_ui->alwaysChangeAnswers);
    layout->addStretch(1);
    // Connected last, because adding items to an empty combo box selects the first one and emits
    // currentIndexChanged; connected earlier, building the form would store two choices and
    // "ABCDE" over the user's values.
    QMetaObject::connectSlotsByName(this);
}

void MPreferencePageChoices::updateControls()
{
    // A stored 4 selects index 2, "Four"; a count outside 2 to 5 selects nothing, which is index
    // -1.
    m_ui->numChoices->setCurrentIndex(m_prefs->numChoices - 2);
    m_ui->alwaysChangeAnswers->setChecked(m_prefs->scramble != 0);
    // Two choices, or no valid count, rule out "None of these". The stored value is cleared too,
    // so going back to three choices shows "Never".
    if (m_ui->numChoices->currentIndex() <= 0) {
        m_ui->noneOfThese->setEnabled(false);
        m_prefs->noneOfThese = 0;
        m_ui->noneOfThese->setCurrentIndex(0);
    } else {
        m_ui->noneOfThese->setEnabled(true);
        m_ui->noneOfThese->setCurrentIndex(m_prefs->noneOfThese == 0   ? 0
                                           : m_prefs->noneOfThese == 1 ? 1
                                                                       : 2);
    }
    if (m_ui->presetLettersRadio->isChecked())
        m_ui->letterChoices->setCurrentText(m_prefs->letters.toQString());
    else
        m_ui->customLetters->setText(m_prefs->letters.toQString());
}

// All four fields are set before any control, because the slots that updateControls sets off read
// the working copy. The preset radio is checked before that call so that the default letters go to
// the combo box.
void MPreferencePageChoices::restoreDefaults()
{
    const MPreferences defaults = defaulted();
    m_prefs->numChoices = defaults.numChoices;
    m_prefs->letters = defaults.letters;
    m_prefs->scramble = defaults.scramble;
    m_prefs->noneOfThese = defaults.noneOfThese;
    m_ui->presetLettersRadio->setChecked(true);
    m_ui->customLetters->clear();
    updateControls();
}

QString MPreferencePageChoices::warningTitle()
{
    return tr("Multiple Choice Custom Letters");
}

QString MPreferencePageChoices::warningText()
{
    return tr("The multiple-choice letters you entered will not be used.  You must enter\nfive "
              "characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")");
}

// Only custom letters are tested. The validator lets unfinished text stand while it is typed, so
// "ABCDE - PQ" gets this far; its seven letters are neither 5 nor 10 and the warning is shown. An
// empty field counts 0 and is refused too.
bool MPreferencePageChoices::okToAccept()
{
    const int count = withoutBlanksAndHyphens(m_ui->customLetters->text()).length();
    if (!m_ui->customLettersRadio->isChecked() || count == 5 || count == 10)
        return true;
    // Over the main window, the Preferences dialog's parent.
    QWidget* owner = window()->parentWidget() ? window()->parentWidget() : window();
    MPrompter::current()->message(owner, QMessageBox::Warning, warningTitle(), warningText(),
                                  QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    // No item shown (a stored count outside 2..5) keeps the count as it is: one choice or none
    // would be no multiple choice at all.
    if (index >= 0)
        m_prefs->numChoices = index + 2;
    // Switches noneOfThese on or off for the new count. The nested call sets the index the box
    // already has, which emits nothing, so the calls end there.
    updateControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->noneOfThese = index;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    m_prefs->letters = CString(m_ui->letterChoices->currentText());
}

void MPreferencePageChoices::on_customLettersRadio_clicked(bool) {}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    m_ui->presetLettersRadio->setChecked(true);
    m_prefs->letters = CString(m_ui->letterChoices->currentText());
}

// textEdited comes from typing and not from setText, so updateControls does not lead here.
// Unfinished letters may reach the working copy; okToAccept keeps OK from closing the dialog on
// them.
void MPreferencePageChoices::on_customLetters_textEdited(QString custom)
{
    m_ui->customLettersRadio->setChecked(true);
    // Short texts lose their separators ("ABCDE -" is five letters); the validator makes a longer
    // one begin and end with five letters, which is what the first-five / last-five rule reads.
    m_prefs->letters = CString(custom.length() <= 8 ? withoutBlanksAndHyphens(custom) : custom);
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool clicked)
{
    m_prefs->scramble = clicked;
}
