#include "MApplicationRecord.h"

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "CredentialBytes.h"
#include "GreekKeywordList.h"
#include "LogMessageHandler.h"
#include "MCredentialStore.h"
#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MNetworkSettings.h"
#include "MPlenartInterface.h"
#include "MPreferences.h"
#include "ReadOnlySetForms.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTranslator>
#include <QUrl>

namespace {

void logLine(const QString& text)
{
    applicationRecord().m_logFile.add(MLogFile::Information, CString(text.toUtf8().constData()),
                                      true);
}

QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString());
}

SystemProxyLookup& installedProxyLookup()
{
    static SystemProxyLookup lookup;
    return lookup;
}

// The proxy password where no credential store could keep it: for this run only, in memory,
// never written anywhere.
QString& runProxyPassword()
{
    static QString password;
    return password;
}

// Not wiped on replacing: the proxies made from it share its buffer and may still be in use.
void keepForThisRun(const QString& password)
{
    runProxyPassword() = ownedCopy(password);
}

// The mask of encodeProxyPassword for a byte that follows previous.
char passwordMask(unsigned char previous)
{
    return char((previous * 7 + 0x3D) & 0xFF);
}

} // namespace

MApplicationRecord::MApplicationRecord() : m_logFile(CString(""), MLogFile::Information, 1) {}

MApplicationRecord::~MApplicationRecord()
{
    if (MLogFile::applicationLog() == &m_logFile)
        MLogFile::setApplicationLog(nullptr);
}

MApplicationRecord& applicationRecord()
{
    static MApplicationRecord record;
    return record;
}

bool loadTranslation(const QString& fileName)
{
    auto* translator = new QTranslator(qApp);
    if (!translator->load(fileName, QStringLiteral(":/Lang/")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

QString MApplicationRecord::logPathIn(const QString& dataFolder)
{
    QString path = dataFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QStringLiteral("debug.log");
}

void MApplicationRecord::initialise()
{
    // The edition's update page starts from the stored web host, which the program information
    // below the network floor reads through what is installed here.
    MNetworkSettings::installMakerWebHost();
    m_programInfo.initialise();
    MPreferences& preferences = applicationPreferences();
    preferences.setDefaults();
    preferences.load();
    // Sets travel through assignment files in their read-only form from here on.
    installReadOnlySetForms();
    // The assignment view edits generated questions in the custom question editor.
    MCustomQuestionGenerator::installQuestionEditing();
    MDocument& document = applicationDocument();
    document.resetFromPreferences();
    document.notifyChanged(false);
    buildGreekKeywordList();

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    m_logFile.setPath(CString(logPathIn(dataFolder).toUtf8().constData()));
    MLogFile::setApplicationLog(&m_logFile);
    installLogMessageHandler();
    logStartBanner();

    // The proxy is chosen and logged now; the network manager, whose making loads the network
    // bearer plugins, waits for the first use of the network.
    applyProxySettings();
    primeImageWriter();
    startPlenartInterface();
}

QNetworkAccessManager* MApplicationRecord::networkManager()
{
    if (!m_networkManager) {
        m_networkManager = new QNetworkAccessManager(qApp);
        m_networkManager->setProxy(m_proxy);
    }
    if (!m_sslVersionsLogged) {
        m_sslVersionsLogged = true;
        logSslVersions();
    }
    return m_networkManager;
}

void MApplicationRecord::logStartBanner()
{
    logLine(QStringLiteral(" "));
    logLine(QStringLiteral(" "));
    logLine(QString(75, QLatin1Char('-')));
    logLine(QString::fromUtf8(m_programInfo.m_name.text()) + QStringLiteral(" - v") +
            QString::fromUtf8(m_programInfo.m_version.print(2).text()));
    logLine(QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() +
            QStringLiteral(")"));
    m_logFile.addFormatted(MLogFile::Information, "Built with Qt %s (%s)", QT_VERSION_STR,
                           QSysInfo::buildAbi().toUtf8().constData());
    m_logFile.addFormatted(MLogFile::Information, "Running on Qt %s", qVersion());
}

void MApplicationRecord::applyProxySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    moveOlderProxyPassword(settings);
    settings.endGroup();
    const int choice = settings.value(QStringLiteral("Proxy/ProxyChoice"), 1).toInt();
    if (choice == 0) {
        logLine(QStringLiteral("Proxy selection: None"));
        m_proxy = noProxy();
    } else if (choice == 1) {
        const QNetworkProxy proxy = systemProxy();
        if (proxy.type() == QNetworkProxy::NoProxy) {
            m_proxy = noProxy();
            logLine(QStringLiteral("No system proxy detected.  Not using a proxy"));
        } else {
            logLine(QStringLiteral("Using the system proxy"));
            logProxy(proxy);
            m_proxy = proxy;
        }
    } else if (choice == 2) {
        const QNetworkProxy proxy = customProxyFromSettings(settings);
        logLine(QStringLiteral("Using a custom proxy"));
        logProxy(proxy);
        m_proxy = proxy;
    } else {
        // Any other choice leaves the proxy as it is.
        return;
    }
    if (m_networkManager)
        m_networkManager->setProxy(m_proxy);
}

void MApplicationRecord::logSslVersions()
{
    if (!QSslSocket::supportsSsl()) {
        m_logFile.add(MLogFile::Warning, CString("SSL is not supported"), true);
        return;
    }
    m_logFile.addFormatted(MLogFile::Information, "Using SSL library = %s (%08lX)",
                           QSslSocket::sslLibraryVersionString().toUtf8().constData(),
                           static_cast<unsigned long>(QSslSocket::sslLibraryVersionNumber()));
    m_logFile.addFormatted(MLogFile::Information, "Qt SSL built with = %s (%08lX)",
                           QSslSocket::sslLibraryBuildVersionString().toUtf8().constData(),
                           static_cast<unsigned long>(QSslSocket::sslLibraryBuildVersionNumber()));
}

void MApplicationRecord::primeImageWriter()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

QNetworkProxy preferredProxy(const QList<QNetworkProxy>& candidates)
{
    for (QNetworkProxy::ProxyType type : {QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy})
        for (const QNetworkProxy& proxy : candidates)
            if (proxy.type() == type)
                return proxy;
    return noProxy();
}

QNetworkProxy systemProxy()
{
    QNetworkProxyQuery query;
    // The maker's web host is kept as a base address; the query wants its host name alone.
    query.setPeerHostName(QUrl(ProgramInfo::makerWebHost()).host());
    query.setProtocolTag(QStringLiteral("http"));
    const SystemProxyLookup& lookup = installedProxyLookup();
    return preferredProxy(lookup ? lookup(query)
                                 : QNetworkProxyFactory::systemProxyForQuery(query));
}

SystemProxyLookup setSystemProxyLookup(SystemProxyLookup lookup)
{
    SystemProxyLookup previous = std::move(installedProxyLookup());
    installedProxyLookup() = std::move(lookup);
    return previous;
}

QNetworkProxy customProxyFromSettings(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Proxy"));
    const QString host = settings.value(QStringLiteral("HostName")).toString();
    // A port outside the 16-bit range is no port (it must not wrap round to another one).
    const uint storedPort = settings.value(QStringLiteral("Port"), 0u).toUInt();
    const quint16 port = storedPort <= 0xFFFF ? quint16(storedPort) : quint16(0);
    const int type = settings.value(QStringLiteral("Type"), 0).toInt();
    const QString user = settings.value(QStringLiteral("UserName")).toString();
    moveOlderProxyPassword(settings);
    settings.endGroup();
    QString password =
        MCredentialStore::current().readPassword(MCredentialStore::proxyPasswordKey());
    // Where no store could take it, the password serves this run from memory.
    if (password.isEmpty())
        password = runProxyPassword();
    return QNetworkProxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host,
                         port, user, password);
}

QNetworkProxy customProxyFromSettings()
{
    QSettings settings;
    return customProxyFromSettings(settings);
}

QString moveOlderProxyPassword(QSettings& settings)
{
    const QString key = QStringLiteral("Design");
    if (!settings.contains(key))
        return QString();
    QByteArray encoded = settings.value(key).toByteArray();
    const QString password = decodeProxyPassword(encoded);
    encoded.fill('\0');
    encoded.clear();
    MCredentialStore& store = MCredentialStore::current();
    const QString stored = store.readPassword(MCredentialStore::proxyPasswordKey());
    if (stored.isEmpty() && !password.isEmpty() &&
        !store.writePassword(MCredentialStore::proxyPasswordKey(), password))
        keepForThisRun(password);
    settings.setValue(key, QByteArray(64, '\0'));
    settings.sync();
    settings.remove(key);
    settings.sync();
    return password;
}

QByteArray encodeProxyPassword(const QString& password)
{
    QByteArray bytes = password.toUtf8();
    unsigned char previous = 0;
    for (char& byte : bytes) {
        const unsigned char plain = static_cast<unsigned char>(byte);
        byte = char(plain ^ static_cast<unsigned char>(passwordMask(previous)));
        previous = plain;
    }
    return bytes;
}

QString decodeProxyPassword(const QByteArray& bytes)
{
    QByteArray plain = bytes;
    unsigned char previous = 0;
    for (char& byte : plain) {
        byte = char(static_cast<unsigned char>(byte) ^
                    static_cast<unsigned char>(passwordMask(previous)));
        previous = static_cast<unsigned char>(byte);
    }
    const QString password = QString::fromUtf8(plain);
    plain.fill('\0');
    return password;
}

bool storeProxyPassword(const QString& password)
{
    MCredentialStore& store = MCredentialStore::current();
    if (password.isEmpty()) {
        keepForThisRun(QString());
        store.removePassword(MCredentialStore::proxyPasswordKey());
        return true;
    }
    const bool kept = store.writePassword(MCredentialStore::proxyPasswordKey(), password);
    keepForThisRun(kept ? QString() : password);
    return kept;
}

QString proxyLogLine(const QNetworkProxy& proxy)
{
    static const char* const kTypes[] = {"Default", "SOCKS5",       "None",
                                         "HTTP",    "Http-caching", "Ftp-caching"};
    const int type = int(proxy.type());
    const QString typeName = QString::fromLatin1(type >= 0 && type < 6 ? kTypes[type] : "Unknown");
    return QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  "
                          "Password: '%5'")
        .arg(proxy.hostName(), QString::number(proxy.port()), typeName, proxy.user(),
             proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
}

void logProxy(const QNetworkProxy& proxy)
{
    logLine(proxyLogLine(proxy));
}
