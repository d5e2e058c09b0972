// The long-lived objects of one run of the program and its start-up steps: identity, log,
// network access and proxy.
#pragma once

#include "MLogFile.h"
#include "ProgramInfo.h"

#include <QNetworkProxy>
#include <QString>

#include <functional>
#include <memory>

class MPlenartInterface;
class MainWindow;
class QNetworkAccessManager;
class QNetworkProxyQuery;
class QSettings;

// One per process (applicationRecord()). The document and the preferences are the program's
// own (applicationDocument(), applicationPreferences()); the window lives on main's stack and
// the network manager belongs to the application object. GUI thread only.
class MApplicationRecord
{
public:
    MApplicationRecord();
    ~MApplicationRecord();
    MApplicationRecord(const MApplicationRecord&) = delete;
    MApplicationRecord& operator=(const MApplicationRecord&) = delete;

    // Identity, preferences, the empty assignment, the log and the network proxy. Needs the
    // application object.
    void initialise();
    void logStartBanner();
    // Chooses and logs the proxy of the settings, for the network manager now or when it is made.
    void applyProxySettings();
    void logSslVersions();
    // The network manager for every request, made at its first use with the chosen proxy; that
    // use loads the TLS library and logs its versions, which start-up therefore leaves alone.
    QNetworkAccessManager* networkManager();
    void primeImageWriter();
    // The online class service's client, made at its first use and configured from the settings,
    // the preferences, the credential store and the secrets file (MApplicationRecordPlenart.cpp).
    MPlenartInterface& plenartInterface();
    // Configures the client and loads its stored sign-in; after the preferences are loaded.
    void startPlenartInterface();

    // <data location>/debug.log, with one "/" between.
    static QString logPathIn(const QString& dataFolder);

    ProgramInfo m_programInfo;
    MLogFile m_logFile;
    MainWindow* m_mainWindow = nullptr;
    QNetworkAccessManager* m_networkManager = nullptr;
    QNetworkProxy m_proxy;
    bool m_sslVersionsLogged = false;
    bool m_useUnicodeSymbols = false;
    QString m_osName = QStringLiteral("Win");
    std::unique_ptr<MPlenartInterface> m_plenartInterface;
};

MApplicationRecord& applicationRecord();

// Loads ":/Lang/<fileName>" into a translator owned by the application object; false (and
// nothing installed) on any failure.
bool loadTranslation(const QString& fileName);

// The first SOCKS5 proxy the system names for the maker's web host, else the first HTTP one,
// else no proxy.
QNetworkProxy systemProxy();
// Chooses as systemProxy does from a list.
QNetworkProxy preferredProxy(const QList<QNetworkProxy>& candidates);
// Where systemProxy asks for the system's proxies; unset (the default) asks the platform. Tests
// install their own. Returns the lookup installed before.
using SystemProxyLookup = std::function<QList<QNetworkProxy>(const QNetworkProxyQuery&)>;
SystemProxyLookup setSystemProxyLookup(SystemProxyLookup lookup);
// Group "Proxy": "HostName", "Port", "Type" (0 SOCKS5, else HTTP), "UserName"; the password
// comes from the credential store, never from the settings.
QNetworkProxy customProxyFromSettings(QSettings& settings);
QNetworkProxy customProxyFromSettings();
// Older editions kept the password in "Proxy"/"Design" as encodeProxyPassword bytes. Such a value
// is moved to the credential store (unless the store already holds one), or where no store can
// take it kept in memory for this run, and erased from the settings: overwritten, synced,
// removed. Returns the password it found (empty when none).
QString moveOlderProxyPassword(QSettings& settings);
// The reversible byte transform of those older values: one byte out per UTF-8 byte in, each
// depending on its byte and the one before. decodeProxyPassword is its exact inverse.
QByteArray encodeProxyPassword(const QString& password);
QString decodeProxyPassword(const QByteArray& bytes);
// Keeps the custom proxy's password in the credential store (an empty one removes it). False
// where no store exists: the password is then kept in memory for this run only.
bool storeProxyPassword(const QString& password);
// The proxy's log line, "***" in place of any password.
QString proxyLogLine(const QNetworkProxy& proxy);
void logProxy(const QNetworkProxy& proxy);
