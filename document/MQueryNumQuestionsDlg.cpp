/*
 * Checks the typed question count on each text change; the verdict enables OK and may raise the
 * minimum reminder.
 */
#include "MQueryNumQuestionsDlg.h"

#include "ui_MQueryNumQuestionsDlg.h"

#include <QIntValidator>
#include <QPushButton>

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_ui(std::make_unique<Ui::MQueryNumQuestionsDlg>()),
      m_validator(new QIntValidator(1, 100, this))
{
    m_ui->setupUi(this);
    m_ui->numQuestions->setValidator(m_validator);
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg() = default;

void MQueryNumQuestionsDlg::setNumQuestions(int minimum, int value, int maximum)
{
    // The range is set before the text, because setText() can fire textChanged and the slot then
    // judges the new number against the validator's current range.
    m_validator->setRange(minimum, maximum);
    m_ui->numQuestions->setText(QString::number(value));
    m_ui->numQuestions->selectAll();
}

int MQueryNumQuestionsDlg::numQuestions() const
{
    bool ok = false;
    const int value = m_ui->numQuestions->text().toInt(&ok, 10);
    return ok ? value : 0;
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    QString copy = text;
    int position = 0;
    const bool acceptable = m_validator->validate(copy, position) == QValidator::Acceptable;
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(acceptable);
    // With a minimum of 5, typing 12 passes through 1, which already raises the reminder. An empty
    // field or a number above the maximum disables OK without raising it.
    if (!acceptable) {
        bool isNumber = false;
        const int value = text.toInt(&isNumber, 10);
        if (isNumber && value < m_validator->bottom())
            m_minimumWarning = true;
    }
    // Never cleared: the reminder stays after a valid number is typed again.
    if (m_minimumWarning)
        m_ui->errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}
