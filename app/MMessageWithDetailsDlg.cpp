/*
 * Lays out a wrapped message above an OK button and, when there are details, slips a collapsible
 * section between them. The constructor first builds the fixed part through setupForm and then
 * adds the optional part, so the layout is complete before the dialog is shown.
 */
#include "MMessageWithDetailsDlg.h"

#include "Section.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MMessageWithDetailsDlg::MMessageWithDetailsDlg(const QString& message, const QString& details,
                                               const QString& title, QWidget* parent)
    : MFixedSizeDialog(parent)
{
    // Must run first: the section is inserted into the layout created there, and the message
    // replaces that label's placeholder text.
    setupForm();
    setWindowTitle(title);
    // A title bar without buttons: OK or Escape ends the dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    if (!details.isEmpty()) {
        // Sets both public pointers, as makeDetails also fills in detailsText. With empty details
        // both stay null.
        detailsSection = Section::makeDetails(this, detailsText);
        detailsText->insertPlainText(details);
        // The layout holds the label at index 0 and the buttons at 1, so inserting at 1 puts the
        // section between them and moves the buttons to 2.
        m_ui.verticalLayout->insertWidget(1, detailsSection);
    }
    m_ui.messageLabel->setText(message);
}

void MMessageWithDetailsDlg::setupForm()
{
    setObjectName(QStringLiteral("MMessageWithDetailsDlg"));
    resize(396, 60);
    m_ui.verticalLayout = new QVBoxLayout(this);
    m_ui.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_ui.messageLabel = new QLabel(tr("Message goes here."), this);
    m_ui.messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_ui.messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.messageLabel->setWordWrap(true);
    m_ui.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    m_ui.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_ui.verticalLayout->addWidget(m_ui.messageLabel);
    m_ui.verticalLayout->addWidget(m_ui.buttonBox);
    connect(m_ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
