/*
 * Edits a heading through a form in which each control writes straight into the dialog's own copy.
 * The preview is given the address of that copy, so a slot needs only to store the value and ask
 * for a repaint. The slots are tied to the controls by their on_object_signal names, so renaming a
 * control in the form cuts its connection. The control title1 edits the subtitle and title2 the
 * title.
 */
#include "MHeadingOptions.h"

#include "MDocument.h"

#include "ui_MHeadingOptions.h"

MHeadingOptions::MHeadingOptions(MDocument* document, QWidget* parent)
    : MFixedSizeDialog(parent), m_ui(std::make_unique<Ui::MHeadingOptions>())
{
    m_ui->setupUi(this);
    // Assignment copies the fields, so edits stay in the dialog. Without a document the heading
    // keeps its defaults: empty texts, version 1, switches off.
    if (document)
        m_heading = document->heading();
    m_ui->preview->setHeading(&m_heading);

    // Filling the controls runs their slots, which store the same values again.
    const MHeading start = m_heading;
    m_ui->title1->setText(start.subtitle.toQString());
    m_ui->title2->setText(start.title.toQString());
    m_ui->nameLabel->setText(start.nameLabel.toQString());
    m_ui->dateLabel->setText(start.dateLabel.toQString());
    m_ui->periodLabel->setText(start.periodLabel.toQString());
    m_ui->additionalLabel->setText(start.additionalLabel.toQString());
    m_ui->showName->setChecked(start.includeName);
    m_ui->showDate->setChecked(start.includeDate);
    m_ui->showPeriod->setChecked(start.includePeriod);
    m_ui->showAdditional->setChecked(start.includeAdditional);
    m_ui->version->setValue(start.version);
    m_ui->showVersion->setChecked(start.includeVersion);

    // Typing at once replaces the title.
    m_ui->title2->setFocus(Qt::OtherFocusReason);
    m_ui->title2->selectAll();
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions()
{
    m_ui.reset();
}

// Repainting the dialog repaints the preview inside it too; calling setHeading again would do
// nothing, as the pointer is unchanged.
void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    m_heading.subtitle = CString(text);
    update();
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    m_heading.title = CString(text);
    update();
}

void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    m_heading.nameLabel = CString(text);
    update();
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    m_heading.dateLabel = CString(text);
    update();
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    m_heading.periodLabel = CString(text);
    update();
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    m_heading.additionalLabel = CString(text);
    update();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    m_heading.version = value;
    update();
}

// The switches leave the label texts alone, so turning a line off and on again brings back its
// wording.
void MHeadingOptions::on_showName_toggled(bool on)
{
    m_heading.includeName = on;
    update();
}

void MHeadingOptions::on_showDate_toggled(bool on)
{
    m_heading.includeDate = on;
    update();
}

void MHeadingOptions::on_showPeriod_toggled(bool on)
{
    m_heading.includePeriod = on;
    update();
}

void MHeadingOptions::on_showAdditional_toggled(bool on)
{
    m_heading.includeAdditional = on;
    update();
}

void MHeadingOptions::on_showVersion_toggled(bool on)
{
    m_heading.includeVersion = on;
    update();
}
