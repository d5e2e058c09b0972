// Asks for the e-mail and password of the online class service and waits for the sign-in.
#pragma once

#include <QDialog>

class MPlenartInterface;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Modal, run by MPlenartInterface::runSignInDialog for the main window's sign-in action and the
// posting flow. OK hands the texts to the client and waits with OK disabled; Cancel, Escape and
// the close button still end the dialog, and a sign-in given up so is cancelled in the client, so
// an answer that comes later signs nobody in. The client's doneSignIn closes it on success, or
// marks the fields red and says below them what happened and what the teacher can do. Where the
// service is not configured the dialog says so at once and offers no sign-in. The password is
// never kept: the dialog's copies are wiped as soon as the client has them.
class MPlenartSignInDlg : public QDialog
{
    Q_OBJECT

public:
    MPlenartSignInDlg(MPlenartInterface& client, QWidget* parent);
    ~MPlenartSignInDlg() override;

    // Fills the e-mail; a non-empty one sends the focus to the password.
    void setEmail(const QString& email);

    QLineEdit* emailEdit() const { return m_emailEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    // What went wrong, hidden while there is nothing to say.
    QLabel* messageLabel() const { return m_message; }

public slots:
    void on_buttonBox_accepted();
    // Cancels a sign-in still waiting, then closes.
    void reject() override;
    void doneSignIn(bool success);
    void fields_edited();
    void on_signUpLabel_linkActivated(const QString& link);
    void on_aboutLabel_linkActivated(const QString& link);

private:
    void showMessage(const QString& text);
    void wipePasswordField();

    MPlenartInterface& m_client;
    QLineEdit* m_emailEdit;
    QLineEdit* m_passwordEdit;
    QLabel* m_message;
    QDialogButtonBox* m_buttonBox;
    bool m_waiting = false;
};
