/*
 * Puts the two page counts into the question and onto the Yes and No buttons, then turns the
 * clicked button into the dialog's result code.
 */
#include "MQueryLengthDlg.h"

#include "ui_MQueryLengthDlg.h"

#include <QPushButton>

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_ui(std::make_unique<Ui::MQueryLengthDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg() = default;

void MQueryLengthDlg::setLengths(double shortestPages, int roundedPages)
{
    // Fixed notation with two decimals, so 2.5 reads 2.50. The label and the No button share this
    // text and cannot disagree.
    const QString shortest = QString("%1").arg(shortestPages, 0, 'f', 2, QChar(' '));
    m_ui->label->setText(
        tr("The shortest the assignment can be is %1 pages.").arg(shortest) + "\n" +
        tr("Would you like to make it that length or round up to %n page(s)?", nullptr,
           roundedPages));
    // button() returns null when the form's box lacks that button, so the caption is then skipped.
    if (QPushButton* yes = m_ui->buttonBox->button(QDialogButtonBox::Yes))
        yes->setText(tr("%n page(s)", nullptr, roundedPages));
    if (QPushButton* no = m_ui->buttonBox->button(QDialogButtonBox::No))
        no->setText(tr("%1 pages").arg(shortest));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* pButton)
{
    switch (m_ui->buttonBox->standardButton(pButton)) {
    case QDialogButtonBox::Yes:
        done(kRoundUp);
        break;
    case QDialogButtonBox::No:
        done(kShortest);
        break;
    default:
        // Any other button, Cancel included, ends with 0, so neither length is taken.
        done(0);
        break;
    }
}
