// The proxy dialog of the online services: no proxy, the proxy the system names, or one entered by
// hand. Opened from the General preferences page.
#pragma once

#include <QDialog>
#include <QNetworkProxy>
#include <QSettings>

class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// Keeps the choice in the settings group "Proxy" ("ProxyChoice" 0 none, 1 system, 2 manual) and
// the manual proxy's "HostName", "Port", "Type" (0 SOCKS5, 1 HTTP) and "UserName"; the manual
// password goes to the credential store, never to the settings. OK applies the choice to the
// program's network manager at once; Cancel writes nothing. Runs modally on the GUI thread.
class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent);
    ~MConfigureProxy() override;

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QRadioButton* noProxy;
        QFrame* line;
        QRadioButton* useSystem;
        QGridLayout* gridLayout;
        QLabel* sysHostLabel;
        QLineEdit* sysHost;
        QLabel* sysPortLabel;
        QLineEdit* sysPort;
        QLabel* sysTypeLabel;
        QLineEdit* sysType;
        QFrame* line_2;
        QRadioButton* useCustom;
        QGridLayout* gridLayout_2;
        QLabel* usrHostLabel;
        QLineEdit* usrHost;
        QLabel* usrUserNameLabel;
        QLineEdit* usrUserName;
        QLabel* usrPortlabel;
        QLineEdit* usrPort;
        QLabel* usrPassLabel;
        QLineEdit* usrPassword;
        QLabel* usrTypeLabel;
        QComboBox* usrType;
        // Shown only where no credential store keeps the password.
        QLabel* passwordNotKept;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return *m_ui; }

    // The red border of a required manual field left empty.
    static QString missingFieldStyle()
    {
        return QStringLiteral("QLineEdit {border:1px solid red}");
    }

public slots:
    void on_buttonBox_accepted();
    void on_useSystem_toggled(bool checked);
    void on_useCustom_toggled(bool checked);

private:
    void setupForm();
    void fillFromSettings();
    QList<QWidget*> systemWidgets() const;
    QList<QWidget*> manualWidgets() const;

    Form* m_ui;
    QNetworkProxy m_systemProxy;
    QNetworkProxy m_customProxy;
    QSettings m_settings;
};
