// Asks for the e-mail and password of the online class service and waits for the sign-in.
#pragma once

#include <QDialog>

class MPlenartInterface;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Modal, run by MPlenartInterface::runSignInDialog for the main window's sign-in action and the
// posting flow. OK hands the texts to the client and waits with its buttons disabled; the client's
// doneSignIn closes it on success or marks the fields red. The password is never kept: the
// dialog's copies are wiped as soon as the client has them.
class MPlenartSignInDlg : public QDialog
{
    Q_OBJECT

public:
    MPlenartSignInDlg(MPlenartInterface& client, QWidget* parent);

    // Fills the e-mail; a non-empty one sends the focus to the password.
    void setEmail(const QString& email);

    QLineEdit* emailEdit() const { return m_emailEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void on_buttonBox_accepted();
    void doneSignIn(bool success);
    void fields_edited();
    void on_signUpLabel_linkActivated(const QString& link);
    void on_aboutLabel_linkActivated(const QString& link);

private:
    MPlenartInterface& m_client;
    QLineEdit* m_emailEdit;
    QLineEdit* m_passwordEdit;
    QDialogButtonBox* m_buttonBox;
};
