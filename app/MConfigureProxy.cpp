#include "MConfigureProxy.h"

#include "FormLines.h"
#include "MApplicationRecord.h"
#include "MCredentialStore.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* namedEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(145);
    return edit;
}

QString portText(quint16 port)
{
    return port == 0 ? QString() : QString::number(port);
}

bool sameAsNoProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::NoProxy && proxy.hostName().isEmpty() &&
           proxy.port() == 0 && proxy.user().isEmpty() && proxy.password().isEmpty();
}

} // namespace

MConfigureProxy::MConfigureProxy(QWidget* parent) : QDialog(parent), m_ui(new Form)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setupForm();
    m_settings.beginGroup(QStringLiteral("Proxy"));
    fillFromSettings();
    on_useSystem_toggled(m_ui->useSystem->isChecked());
    on_useCustom_toggled(m_ui->useCustom->isChecked());
}

MConfigureProxy::~MConfigureProxy()
{
    delete m_ui;
}

void MConfigureProxy::setupForm()
{
    setObjectName(QStringLiteral("MConfigureProxy"));
    setWindowTitle(tr("Proxy Configuration"));
    resize(491, 348);
    m_ui->verticalLayout = new QVBoxLayout(this);
    m_ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_ui->noProxy = new QRadioButton(tr("No proxy"), this);
    m_ui->noProxy->setObjectName(QStringLiteral("noProxy"));
    m_ui->noProxy->setChecked(true);
    m_ui->line = horizontalLine(this, "line");
    m_ui->useSystem = new QRadioButton(tr("Use system proxy"), this);
    m_ui->useSystem->setObjectName(QStringLiteral("useSystem"));
    m_ui->useSystem->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_ui->verticalLayout->addWidget(m_ui->noProxy);
    m_ui->verticalLayout->addWidget(m_ui->line);
    m_ui->verticalLayout->addWidget(m_ui->useSystem);

    m_ui->gridLayout = new QGridLayout;
    m_ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_ui->sysHostLabel = namedLabel(this, "sysHostLabel", tr("Host Name:"));
    m_ui->sysHost = namedEdit(this, "sysHost");
    m_ui->sysPortLabel = namedLabel(this, "sysPortLabel", tr("Port:"));
    m_ui->sysPort = namedEdit(this, "sysPort");
    m_ui->sysTypeLabel = namedLabel(this, "sysTypeLabel", tr("Type:"));
    m_ui->sysType = namedEdit(this, "sysType");
    const QList<QPair<QLabel*, QLineEdit*>> systemRows = {{m_ui->sysHostLabel, m_ui->sysHost},
                                                          {m_ui->sysPortLabel, m_ui->sysPort},
                                                          {m_ui->sysTypeLabel, m_ui->sysType}};
    for (int row = 0; row < systemRows.size(); ++row) {
        systemRows[row].second->setReadOnly(true);
        m_ui->gridLayout->addWidget(systemRows[row].first, row, 0);
        m_ui->gridLayout->addWidget(systemRows[row].second, row, 1);
    }
    m_ui->gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                              1, 2);
    m_ui->verticalLayout->addLayout(m_ui->gridLayout);

    m_ui->line_2 = horizontalLine(this, "line_2");
    m_ui->useCustom = new QRadioButton(tr("Use manual settings"), this);
    m_ui->useCustom->setObjectName(QStringLiteral("useCustom"));
    m_ui->verticalLayout->addWidget(m_ui->line_2);
    m_ui->verticalLayout->addWidget(m_ui->useCustom);

    m_ui->gridLayout_2 = new QGridLayout;
    m_ui->gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_ui->gridLayout_2->setSizeConstraint(QLayout::SetMinimumSize);
    m_ui->usrHostLabel = namedLabel(this, "usrHostLabel", tr("Host Name:"));
    m_ui->usrHost = namedEdit(this, "usrHost");
    m_ui->usrUserNameLabel = namedLabel(this, "usrUserNameLabel", tr("User Name:"));
    m_ui->usrUserName = namedEdit(this, "usrUserName");
    m_ui->usrPortlabel = namedLabel(this, "usrPortlabel", tr("Port:"));
    m_ui->usrPort = namedEdit(this, "usrPort");
    m_ui->usrPort->setInputMethodHints(Qt::ImhDigitsOnly);
    m_ui->usrPassLabel = namedLabel(this, "usrPassLabel", tr("Password:"));
    m_ui->usrPassword = namedEdit(this, "usrPassword");
    m_ui->usrPassword->setEchoMode(QLineEdit::Password);
    m_ui->usrTypeLabel = namedLabel(this, "usrTypeLabel", tr("Type:"));
    m_ui->usrType = new QComboBox(this);
    m_ui->usrType->setObjectName(QStringLiteral("usrType"));
    m_ui->usrType->addItems({tr("Socks5"), tr("HTTP")});
    m_ui->gridLayout_2->addWidget(m_ui->usrHostLabel, 0, 0);
    m_ui->gridLayout_2->addWidget(m_ui->usrHost, 0, 1);
    m_ui->gridLayout_2->addWidget(m_ui->usrUserNameLabel, 0, 2);
    m_ui->gridLayout_2->addWidget(m_ui->usrUserName, 0, 3);
    m_ui->gridLayout_2->addWidget(m_ui->usrPortlabel, 1, 0);
    m_ui->gridLayout_2->addWidget(m_ui->usrPort, 1, 1);
    m_ui->gridLayout_2->addWidget(m_ui->usrPassLabel, 1, 2);
    m_ui->gridLayout_2->addWidget(m_ui->usrPassword, 1, 3);
    m_ui->gridLayout_2->addWidget(m_ui->usrTypeLabel, 2, 0);
    m_ui->gridLayout_2->addWidget(m_ui->usrType, 2, 1);
    m_ui->passwordNotKept = namedLabel(this, "passwordNotKept", MCredentialStore::notKeptNotice());
    m_ui->passwordNotKept->setWordWrap(true);
    m_ui->passwordNotKept->hide();
    m_ui->gridLayout_2->addWidget(m_ui->passwordNotKept, 3, 0, 1, 4);
    m_ui->verticalLayout->addLayout(m_ui->gridLayout_2);

    m_ui->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_ui->verticalLayout->addWidget(m_ui->buttonBox);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QWidget::setTabOrder(m_ui->noProxy, m_ui->useSystem);
    QWidget::setTabOrder(m_ui->useSystem, m_ui->sysHost);
    QWidget::setTabOrder(m_ui->sysHost, m_ui->sysPort);
    QWidget::setTabOrder(m_ui->sysPort, m_ui->sysType);
    QWidget::setTabOrder(m_ui->sysType, m_ui->useCustom);
    QWidget::setTabOrder(m_ui->useCustom, m_ui->usrHost);
    QWidget::setTabOrder(m_ui->usrHost, m_ui->usrUserName);
    QWidget::setTabOrder(m_ui->usrUserName, m_ui->usrPort);
    QWidget::setTabOrder(m_ui->usrPort, m_ui->usrPassword);
    QWidget::setTabOrder(m_ui->usrPassword, m_ui->usrType);
    QMetaObject::connectSlotsByName(this);
}

void MConfigureProxy::fillFromSettings()
{
    const int choice = m_settings.value(QStringLiteral("ProxyChoice"), 1).toInt();
    if (choice == 0)
        m_ui->noProxy->setChecked(true);
    else if (choice == 1)
        m_ui->useSystem->setChecked(true);
    else
        m_ui->useCustom->setChecked(true);

    m_systemProxy = systemProxy();
    if (sameAsNoProxy(m_systemProxy)) {
        m_ui->useSystem->setText(tr("Use system proxy (None detected)"));
        for (QWidget* widget : systemWidgets())
            widget->hide();
        delete m_ui->gridLayout;
        m_ui->gridLayout = nullptr;
        resize(sizeHint());
    }
    m_ui->sysHost->setText(m_systemProxy.hostName());
    m_ui->sysPort->setText(portText(m_systemProxy.port()));
    m_ui->sysType->setText(m_systemProxy.type() == QNetworkProxy::Socks5Proxy
                               ? QStringLiteral("Socks5")
                               : QStringLiteral("HTTP"));

    m_customProxy = customProxyFromSettings();
    m_ui->usrHost->setText(m_customProxy.hostName());
    m_ui->usrPort->setText(portText(m_customProxy.port()));
    m_ui->usrType->setCurrentIndex(m_customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    m_ui->usrUserName->setText(m_customProxy.user());
    m_ui->usrPassword->setText(m_customProxy.password());
    m_ui->passwordNotKept->setVisible(!MCredentialStore::current().available());
    // The notice wraps; it keeps the height of its lines at the narrowest the fields allow.
    if (!m_ui->passwordNotKept->isHidden())
        m_ui->passwordNotKept->setMinimumHeight(
            m_ui->passwordNotKept->heightForWidth(m_ui->gridLayout_2->minimumSize().width()));
    // Taller than its contents the dialog may not grow.
    m_ui->verticalLayout->activate();
    setMaximumHeight(qMax(sizeHint().height(), minimumSizeHint().height()));
}

QList<QWidget*> MConfigureProxy::systemWidgets() const
{
    return {m_ui->sysHostLabel, m_ui->sysHost,      m_ui->sysPortLabel,
            m_ui->sysPort,      m_ui->sysTypeLabel, m_ui->sysType};
}

QList<QWidget*> MConfigureProxy::manualWidgets() const
{
    return {m_ui->usrHostLabel, m_ui->usrUserNameLabel, m_ui->usrPortlabel, m_ui->usrPassLabel,
            m_ui->usrTypeLabel, m_ui->usrHost,          m_ui->usrUserName,  m_ui->usrPort,
            m_ui->usrPassword,  m_ui->usrType};
}

void MConfigureProxy::on_useSystem_toggled(bool checked)
{
    for (QWidget* widget : systemWidgets())
        widget->setEnabled(checked);
}

void MConfigureProxy::on_useCustom_toggled(bool checked)
{
    for (QWidget* widget : manualWidgets())
        widget->setEnabled(checked);
    if (!checked) {
        m_ui->usrHost->setStyleSheet(QString());
        m_ui->usrPort->setStyleSheet(QString());
    }
}

void MConfigureProxy::on_buttonBox_accepted()
{
    if (m_ui->noProxy->isChecked()) {
        m_settings.setValue(QStringLiteral("ProxyChoice"), 0);
    } else if (m_ui->useSystem->isChecked()) {
        m_settings.setValue(QStringLiteral("ProxyChoice"), 1);
    } else {
        const bool hostMissing = m_ui->usrHost->text().isEmpty();
        const bool portMissing = m_ui->usrPort->text().isEmpty();
        m_ui->usrHost->setStyleSheet(hostMissing ? missingFieldStyle() : QString());
        m_ui->usrPort->setStyleSheet(portMissing ? missingFieldStyle() : QString());
        if (hostMissing || portMissing)
            return;
        // A port is a 16-bit number; any other text is stored as 0, as a text that is no
        // number is.
        bool isNumber = false;
        const uint port = m_ui->usrPort->text().toUInt(&isNumber, 10);
        m_settings.setValue(QStringLiteral("ProxyChoice"), 2);
        m_settings.setValue(QStringLiteral("HostName"), m_ui->usrHost->text());
        m_settings.setValue(QStringLiteral("Port"), isNumber && port <= 0xFFFF ? int(port) : 0);
        m_settings.setValue(QStringLiteral("Type"), m_ui->usrType->currentIndex() == 0 ? 0 : 1);
        m_settings.setValue(QStringLiteral("UserName"), m_ui->usrUserName->text());
        storeProxyPassword(m_ui->usrPassword->text());
    }
    m_settings.sync();
    applicationRecord().applyProxySettings();
    accept();
}
