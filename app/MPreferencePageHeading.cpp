/*
 * Edits the two default titles, the four labelled lines of the heading and the version number
 * switch. Each labelled line is a check box and a text field: until the user has clicked the box,
 * typing in the field turns the line on or off by itself; after a click that choice stands, and
 * typing changes only the label. The touched flags carry this from the click slots to labelEdited.
 * updateControls sets off neither clicked nor textEdited, so filling the page writes nothing back.
 */
#include "MPreferencePageHeading.h"

#include "MPreferences.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MPreferencePageHeading::MPreferencePageHeading(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    updateControls();
}

MPreferencePageHeading::~MPreferencePageHeading()
{
    delete m_ui;
}

void MPreferencePageHeading::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageHeading"));
    resize(367, 227);
    setWindowTitle(tr("Default Heading"));
    auto* layout = new QVBoxLayout(this);

    auto* titles = new QGridLayout;
    titles->setObjectName(QStringLiteral("gridLayout"));
    m_ui->label = named(new QLabel(tr("Default title 1:"), this), "label");
    // The subtitle is the first title and the title the second: "Default title 1" edits subtitle,
    // "Default title 2" edits title.
    m_ui->subtitleLineEdit = named(new QLineEdit(this), "subtitleLineEdit");
    m_ui->subtitleLineEdit->setMinimumWidth(250);
    m_ui->label_2 = named(new QLabel(tr("Default title 2:"), this), "label_2");
    m_ui->titleLineEdit = named(new QLineEdit(this), "titleLineEdit");
    m_ui->titleLineEdit->setMinimumWidth(250);
    titles->addWidget(m_ui->label, 0, 0);
    titles->addWidget(m_ui->subtitleLineEdit, 0, 1);
    titles->addWidget(m_ui->label_2, 1, 0);
    titles->addWidget(m_ui->titleLineEdit, 1, 1);
    layout->addLayout(titles);

    auto* lines = new QGridLayout;
    lines->setObjectName(QStringLiteral("gridLayout_2"));
    // Makes one row, with the check box on the left and the label field on the right. The last two
    // parameters are references to pointers, so the new widgets land in the Form fields passed in.
    const auto addLine = [&](int row, const char* text, const char* boxName, const char* editName,
                             QCheckBox*& box, QLineEdit*& edit) {
        box = named(new QCheckBox(tr(text), this), boxName);
        edit = named(new QLineEdit(this), editName);
        edit->setMinimumWidth(100);
        lines->addWidget(box, row, 0);
        lines->addWidget(edit, row, 1);
    };
    // "&&" shows as one ampersand on a button.
    addLine(0, "Show name line && label it", "showNameLine", "nameLineEdit", m_ui->showNameLine,
            m_ui->nameLineEdit);
    addLine(1, "Show date line && label it", "showDateLine", "dateLineEdit", m_ui->showDateLine,
            m_ui->dateLineEdit);
    addLine(2, "Show period line && label it", "showPeriodLine", "periodLineEdit",
            m_ui->showPeriodLine, m_ui->periodLineEdit);
    addLine(3, "Show additional field && label it", "showAdditionalLine", "additionalLineEdit",
            m_ui->showAdditionalLine, m_ui->additionalLineEdit);
    // The version number has no text to edit, so it is a lone box in the row below the four lines.
    m_ui->showVersionNumber =
        named(new QCheckBox(tr("Print the version number"), this), "showVersionNumber");
    lines->addWidget(m_ui->showVersionNumber, 4, 0);
    layout->addLayout(lines);
    layout->addStretch(1);
    // Ties the slots to the children by object name, so it has to follow the last named control.
    QMetaObject::connectSlotsByName(this);
}

// Any nonzero stored number counts as on.
void MPreferencePageHeading::updateControls()
{
    m_ui->showNameLine->setChecked(m_prefs->nameLine != 0);
    m_ui->showDateLine->setChecked(m_prefs->dateLine != 0);
    m_ui->showPeriodLine->setChecked(m_prefs->periodLine != 0);
    m_ui->showAdditionalLine->setChecked(m_prefs->additionalLine != 0);
    m_ui->showVersionNumber->setChecked(m_prefs->version != 0);
    // setText is not an edit: textEdited runs only for the teacher's typing.
    m_ui->subtitleLineEdit->setText(m_prefs->subtitle.toQString());
    m_ui->titleLineEdit->setText(m_prefs->title.toQString());
    m_ui->nameLineEdit->setText(m_prefs->nameLineLabel.toQString());
    m_ui->dateLineEdit->setText(m_prefs->dateLineLabel.toQString());
    m_ui->periodLineEdit->setText(m_prefs->periodLineLabel.toQString());
    m_ui->additionalLineEdit->setText(m_prefs->additionalLineLabel.toQString());
}

// The touched flags are not reset here, so a box clicked earlier still keeps typing from switching
// its line.
void MPreferencePageHeading::restoreDefaults()
{
    const MPreferences defaults = defaulted();
    m_prefs->nameLine = defaults.nameLine;
    m_prefs->dateLine = defaults.dateLine;
    m_prefs->periodLine = defaults.periodLine;
    m_prefs->additionalLine = defaults.additionalLine;
    m_prefs->version = defaults.version;
    m_prefs->subtitle = defaults.subtitle;
    m_prefs->title = defaults.title;
    m_prefs->nameLineLabel = defaults.nameLineLabel;
    m_prefs->dateLineLabel = defaults.dateLineLabel;
    m_prefs->periodLineLabel = defaults.periodLineLabel;
    m_prefs->additionalLineLabel = defaults.additionalLineLabel;
    updateControls();
}

// setChecked does not emit clicked, so the flag marks a deliberate choice, which labelEdited must
// not overrule.
void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    m_prefs->nameLine = checked;
    nameTouched = true;
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    m_prefs->dateLine = checked;
    dateTouched = true;
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    m_prefs->periodLine = checked;
    periodTouched = true;
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    m_prefs->additionalLine = checked;
    additionalTouched = true;
}

void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    m_prefs->version = checked;
}

// The titles have no check box to keep in step, so the text is stored just as typed, empty
// included.
void MPreferencePageHeading::on_subtitleLineEdit_textEdited(QString subtitle)
{
    m_prefs->subtitle = CString(subtitle);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(QString title)
{
    m_prefs->title = CString(title);
}

// Shared by the four lines: label and include refer to that line's fields in the working copy, so
// assigning them stores the edit. With the box untouched, typing "N" into an empty field sets
// include to 1 and checks the box; deleting it again sets 0 and unchecks it. A single blank counts
// as text. Once touched, only the label is stored.
void MPreferencePageHeading::labelEdited(const QString& text, CString& label, qint32& include,
                                         bool touched, QCheckBox* box)
{
    label = CString(text);
    if (touched)
        return;
    include = text.isEmpty() ? 0 : 1;
    // setChecked does not emit clicked, so the line stays untouched.
    box->setChecked(include != 0);
}

// nameTouched is passed by value: labelEdited reads the flag and leaves setting it to the click
// slot.
void MPreferencePageHeading::on_nameLineEdit_textEdited(QString name)
{
    labelEdited(name, m_prefs->nameLineLabel, m_prefs->nameLine, nameTouched, m_ui->showNameLine);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(QString date)
{
    labelEdited(date, m_prefs->dateLineLabel, m_prefs->dateLine, dateTouched, m_ui->showDateLine);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(QString period)
{
    labelEdited(period, m_prefs->periodLineLabel, m_prefs->periodLine, periodTouched,
                m_ui->showPeriodLine);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(QString additional)
{
    labelEdited(additional, m_prefs->additionalLineLabel, m_prefs->additionalLine,
                additionalTouched, m_ui->showAdditionalLine);
}
