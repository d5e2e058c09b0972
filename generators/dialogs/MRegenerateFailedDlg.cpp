/*
 * Offers a choice between keeping the questions found and trying for more, and reports it as the
 * dialog's result code. buttonClicked ends the dialog through done, with kKeepTrying for Retry and
 * Accepted for OK.
 */
#include "MRegenerateFailedDlg.h"

#include "ui_MRegenerateFailedDlg.h"

#include <QPushButton>
#include <QStyle>

namespace {
// The button margin when the button has no style to ask.
constexpr int kFallbackButtonMargin = 6;
} // namespace

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_ui(std::make_unique<Ui::MRegenerateFailedDlg>())
{
    m_ui->setupUi(this);
    if (QPushButton* retry = m_ui->buttonBox->button(QDialogButtonBox::Retry)) {
        retry->setText(tr("Keep trying..."));
        // The longer text must not be squeezed by the box's uniform button width.
        const int margin = retry->style() ? retry->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                          : kFallbackButtonMargin;
        // Taken after setText, because the hint depends on the text; a margin of 6 adds 24 pixels.
        retry->setMinimumSize(retry->sizeHint() + QSize(4 * margin, 0));
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this,
            &MRegenerateFailedDlg::buttonClicked);
}

// Defined here, where the ui_ header makes the form class complete, as deleting m_ui requires.
MRegenerateFailedDlg::~MRegenerateFailedDlg() = default;

void MRegenerateFailedDlg::setNumGenerated(int n)
{
    // The count n replaces %n and also selects the plural form in a translation.
    m_ui->label->setText(tr("Only %n unique question(s) could be generated.", nullptr, n) +
                         QStringLiteral("\n\n") +
                         tr("This must be near the theoretical maximum for the selected "
                            "options.  To generate more questions, relax the options or keep "
                            "trying."));
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    // Compares button pointers, so the changed Retry text does not matter; other buttons are
    // ignored.
    if (button == m_ui->buttonBox->button(QDialogButtonBox::Retry))
        done(kKeepTrying);
    else if (button == m_ui->buttonBox->button(QDialogButtonBox::Ok))
        done(QDialog::Accepted);
}

// Deliberately empty: a call to accept() does not close the dialog, while done() in buttonClicked
// still does.
void MRegenerateFailedDlg::accept() {}
