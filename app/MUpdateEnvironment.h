// What the update check, the update wizard and the installer hand-off take from the running
// program: network access, addresses, versions, the day, and the platform's verifier and launcher.
#pragma once

#include "MNetworkSettings.h"
#include "MReplyReader.h"
#include "MVersion.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// A plain value copied into every task and wizard. application() fills it from the running
// program; tests build their own, pointing the hosts at a local peer and replacing the clock,
// the preference writer, the verifier, the launcher and the browser.
//
// The installer is a Windows Installer package: only where installerSupported holds does the
// wizard download one. Verification fails closed: without a verifier every installer is refused.
class MUpdateEnvironment
{
public:
    using Today = std::function<QDate()>;
    using DateWriter = std::function<void(const QDate&)>;
    // True only when the file at the path carries a valid signature of the maker's publisher.
    using Verifier = std::function<bool(const QString& path)>;
    // Starts program with the arguments, detached; never through a shell.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    using UrlOpener = std::function<void(const QUrl& url)>;

    // The running program's values; GUI thread, after start-up made the network manager.
    static MUpdateEnvironment application();

    // The manager requests go through; when null, managerSource is asked at the first request
    // (the application's manager loads the TLS library on its first use).
    QNetworkAccessManager* manager = nullptr;
    std::function<QNetworkAccessManager*()> managerSource;
    MNetworkSettings hosts;
    // Absolute path of the update information file on the web host.
    QString updateFilePath;
    MVersion runningVersion;
    // The %1, %2 and %4 of the user agents "Updater for %1 (%2 v%3 %4)".
    QString productName;
    QString installationKind;
    QString installationPlatform;
    // The edition's update web page, opened by the wizard's and the notice's links.
    QUrl updatePage;
    bool installerSupported = false;
    // No installer of this program comes near this size; a larger answer is refused unread.
    qint64 installerByteLimit = qint64(512) * 1024 * 1024;
    // The update information file is three short lines; an answer past this is no such file.
    qint64 updateFileByteLimit = 64 * 1024;
    // How long the check and the download wait without a byte before giving up.
    int idleTimeoutMs = MReplyReader::kDefaultIdleTimeoutMs;

    Today today;
    // Stores the day of the last usable answer ("LastUpdateCheck").
    DateWriter storeLastCheck;
    Verifier verifyInstaller;
    Launcher launch;
    UrlOpener openUrl;

    // "Updater for ..." (check) or "Updater downloading for ..." (download).
    QString userAgent(bool downloading) const;
    QNetworkAccessManager* networkManager() const;
    QDate currentDate() const;
    // False when no verifier is set or it refuses the file.
    bool verified(const QString& path) const;
};
