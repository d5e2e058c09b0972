/*
 * Builds the sign-in form in code and carries one attempt at a time between its fields and the
 * client. on_buttonBox_accepted() disables OK and sets m_waiting; the client's doneSignIn then
 * either accepts the dialog or enables OK for another attempt. reject() reads m_waiting to learn
 * whether there is an attempt to cancel. The button box and the two link labels are tied to their
 * slots by object name, so the names given in the constructor are part of the wiring.
 */
#include "MPlenartSignInDlg.h"

#include "CredentialBytes.h"
#include "MPlenartInterface.h"
#include "MPlenartSettings.h"
#include "MainWindow.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* linkLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QLatin1String(name));
    // The label does not open links itself; it emits linkActivated, which the dialog's slots
    // answer. The keyboard flag lets a link be reached without the mouse.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

MPlenartSignInDlg::MPlenartSignInDlg(MPlenartInterface& client, QWidget* parent)
    : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("MPlenartSignInDlg"));
    setWindowTitle(QStringLiteral("Tarvelle"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(333, 112);
    setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Sign in to Tarvelle"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    m_emailEdit = new QLineEdit(this);
    m_emailEdit->setObjectName(QStringLiteral("emailEdit"));
    m_emailEdit->setPlaceholderText(tr("Email address"));
    layout->addWidget(m_emailEdit);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setPlaceholderText(tr("Password"));
    layout->addWidget(m_passwordEdit);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    // Hidden from the start, so the layout leaves no gap until showMessage() has something to say.
    m_message->hide();
    layout->addWidget(m_message);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addWidget(linkLabel(this, "aboutLabel", "<a href=\"2\">About</a>"));
    row->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(linkLabel(this, "signUpLabel", "<a href=\"1\">Sign up</a>"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    row->addWidget(m_buttonBox);
    layout->addLayout(row);

    connect(&m_client, &MPlenartInterface::doneSignIn, this, &MPlenartSignInDlg::doneSignIn);
    // textEdited is emitted for the user's typing but not for setText(), so filling in the e-mail
    // from setEmail() does not count as a correction.
    connect(m_emailEdit, &QLineEdit::textEdited, this, &MPlenartSignInDlg::fields_edited);
    connect(m_passwordEdit, &QLineEdit::textEdited, this, &MPlenartSignInDlg::fields_edited);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MPlenartSignInDlg::reject);
    // Connects slots named on_<object name>_<signal> to children that exist by now, so it must
    // come after the widgets are created and named. Renaming buttonBox, signUpLabel or aboutLabel
    // would leave its slot unconnected.
    QMetaObject::connectSlotsByName(this);

    if (!m_client.isConfigured()) {
        showMessage(tr("The online class service is not configured on this computer.  Signing "
                       "in is not possible here."));
        // on_buttonBox_accepted() tests this state too, so no request goes out even if the slot is
        // called directly.
        m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
}

void MPlenartSignInDlg::showMessage(const QString& text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

MPlenartSignInDlg::~MPlenartSignInDlg()
{
    // Covers the ends without a successful sign-in, such as Cancel; after a success the field is
    // already empty.
    wipePasswordField();
}

// The field's own buffer: emptied first, so the wipe changes nothing on screen.
void MPlenartSignInDlg::wipePasswordField()
{
    QString held = m_passwordEdit->text();
    m_passwordEdit->clear();
    wipeString(held);
}

void MPlenartSignInDlg::setEmail(const QString& email)
{
    m_emailEdit->setText(email);
    // With the address known only the password is left to type; with an empty one the focus stays
    // where it is.
    if (!email.isEmpty())
        m_passwordEdit->setFocus();
}

void MPlenartSignInDlg::on_buttonBox_accepted()
{
    QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok);
    // A disabled OK means an attempt is under way or the service is not configured; either way no
    // second request may start.
    if (!ok->isEnabled())
        return;
    ok->setEnabled(false);
    // Takes away the message of the previous attempt while the new one runs.
    showMessage(QString());
    // Set before the request is sent: if the answer came during signIn(), doneSignIn() would clear
    // the flag, and setting it afterwards would leave the dialog waiting for nothing.
    m_waiting = true;
    // Copies of their own: the fields' buffers stay on screen, these are wiped once sent.
    QString email = ownedCopy(m_emailEdit->text());
    QString password = ownedCopy(m_passwordEdit->text());
    m_client.signIn(email, password);
    wipeString(email);
    wipeString(password);
}

void MPlenartSignInDlg::reject()
{
    // Only an attempt still unanswered is cancelled. A successful one closes through accept() and
    // never passes here.
    if (m_waiting) {
        m_waiting = false;
        m_client.cancelSignIn();
    }
    QDialog::reject();
}

void MPlenartSignInDlg::doneSignIn(bool success)
{
    m_waiting = false;
    if (success) {
        wipePasswordField();
        accept();
        return;
    }
    m_emailEdit->setStyleSheet(QStringLiteral("color: red"));
    m_passwordEdit->setStyleSheet(QStringLiteral("color: red"));
    // With the old password selected, the next keystroke replaces it.
    m_passwordEdit->selectAll();
    // Without this on_buttonBox_accepted() would return at its first test and the teacher could
    // not try again.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    const MPlenartInterface::SignInFailure& failure = m_client.signInFailure();
    switch (failure.kind) {
    case MPlenartInterface::SignInFailure::NotConfigured:
        showMessage(tr("The online class service is not configured on this computer.  Signing "
                       "in is not possible here."));
        break;
    case MPlenartInterface::SignInFailure::Connection:
        showMessage(tr("Could not reach Tarvelle (%1).  Check the computer's internet connection "
                       "and try again.")
                        .arg(failure.reason));
        break;
    case MPlenartInterface::SignInFailure::Refused:
        showMessage(tr("Tarvelle did not accept this e-mail address and password.  Check them "
                       "and try again."));
        break;
    // Any other kind of failure still shows the client's reason instead of leaving the red fields
    // unexplained.
    default:
        showMessage(
            tr("Tarvelle could not sign you in (%1).  Try again later.").arg(failure.reason));
        break;
    }
}

void MPlenartSignInDlg::fields_edited()
{
    // Typing in either field takes the red from both, because a refusal does not tell which of the
    // two was wrong.
    m_emailEdit->setStyleSheet(QStringLiteral("color:black"));
    m_passwordEdit->setStyleSheet(QStringLiteral("color:black"));
}

// The link's own target, "1", is only a placeholder that makes the text clickable; the page comes
// from the settings, read at each click.
void MPlenartSignInDlg::on_signUpLabel_linkActivated(const QString&)
{
    MainWindow::openUrl(MPlenartSettings::load().signUpPage());
}

void MPlenartSignInDlg::on_aboutLabel_linkActivated(const QString&)
{
    MainWindow::openUrl(MPlenartSettings::load().homePage());
}
