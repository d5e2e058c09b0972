/*
 * Reports how far a generation pass got and hands the teacher's choice back as the dialog's
 * result. The constructor builds the form, widens the Retry button and adds the details section;
 * setNumGenerated() and setWarnings() then fill in the texts before the dialog is run. accept()
 * and reject() are empty, so Qt's usual ways of closing a dialog lead nowhere, and buttonClicked()
 * ends it through done() instead.
 */
#include "MPlenartGenerateAdditionalFailedDlg.h"

#include "Section.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The button margin counted when the button has no style.
constexpr int kFallbackButtonMargin = 6;

} // namespace

MPlenartGenerateAdditionalFailedDlg::MPlenartGenerateAdditionalFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setupForm();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    if (QPushButton* retry = m_ui.buttonBox->button(QDialogButtonBox::Retry)) {
        retry->setText(tr("Keep trying..."));
        const QStyle* style = retry->style();
        const int margin = style ? style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, retry)
                                 : kFallbackButtonMargin;
        const QSize hint = retry->sizeHint();
        // Room beyond the style's own hint for the longer text: with the fallback margin of 6, a
        // hint 90 pixels wide becomes a minimum of 114.
        retry->setMinimumWidth(hint.width() + 4 * margin);
        retry->setMinimumHeight(hint.height());
    }

    detailsSection = Section::makeDetails(this, detailsText);
    // Index 1 lies between the message at 0 and the button box, which moves to 2; setupForm() must
    // have added both before.
    m_ui.verticalLayout->insertWidget(1, detailsSection);

    connect(m_ui.buttonBox, &QDialogButtonBox::clicked, this,
            &MPlenartGenerateAdditionalFailedDlg::buttonClicked);
}

void MPlenartGenerateAdditionalFailedDlg::setupForm()
{
    setObjectName(QStringLiteral("MPlenartGenerateAdditionalFailedDlg"));
    resize(409, 113);
    setWindowTitle(tr("Possibilities Exhausted"));
    m_ui.verticalLayout = new QVBoxLayout(this);
    m_ui.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_ui.verticalLayout->setSpacing(12);
    // The layout holds the dialog at its size hint, so the window follows when the details section
    // or the message changes height.
    m_ui.verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_ui.label = new QLabel(tr("Only 2 additional questions could be generated."), this);
    m_ui.label->setObjectName(QStringLiteral("label"));
    m_ui.label->setMinimumWidth(391);
    m_ui.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.label->setWordWrap(true);
    m_ui.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                              QDialogButtonBox::Retry,
                                          Qt::Horizontal, this);
    m_ui.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_ui.buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_ui.verticalLayout->addWidget(m_ui.label);
    m_ui.verticalLayout->addWidget(m_ui.buttonBox);
}

void MPlenartGenerateAdditionalFailedDlg::setNumGenerated(int done, int total)
{
    // Zero gets a sentence of its own; 2 of 5 reads "Only 2 of 5 additional questions could be
    // generated."
    if (done == 0)
        m_ui.label->setText(tr("Unable to generate any additional questions."));
    else
        m_ui.label->setText(
            tr("Only %1 of %2 additional questions could be generated.").arg(done).arg(total));
}

void MPlenartGenerateAdditionalFailedDlg::setWarnings(const QStringList& warnings)
{
    for (const QString& line : warnings) {
        // The newline goes before a line, not after it, so "a" and "b" give two lines with no
        // empty one at the end. m_warnings also holds the lines of earlier calls, so a further
        // call continues the text.
        detailsText->insertPlainText(m_warnings.isEmpty() ? line : QLatin1Char('\n') + line);
        m_warnings.append(line);
    }
}

void MPlenartGenerateAdditionalFailedDlg::buttonClicked(QAbstractButton* button)
{
    switch (m_ui.buttonBox->standardButton(button)) {
    case QDialogButtonBox::Retry:
        // done() sets the result and closes without going through accept() or reject(), which do
        // nothing here.
        done(kKeepTrying);
        break;
    case QDialogButtonBox::Ok:
        done(1);
        break;
    case QDialogButtonBox::Cancel:
        done(0);
        break;
    default:
        break;
    }
}

void MPlenartGenerateAdditionalFailedDlg::keyPressEvent(QKeyEvent* event)
{
    // The button box makes OK the default button when it is shown, and Enter would press it:
    // only a click on one of the three buttons ends the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    MFixedSizeDialog::keyPressEvent(event);
}

void MPlenartGenerateAdditionalFailedDlg::accept() {}

// QDialog calls this for Escape and for a close request; as the dialog then stays visible, the
// close is refused.
void MPlenartGenerateAdditionalFailedDlg::reject() {}
