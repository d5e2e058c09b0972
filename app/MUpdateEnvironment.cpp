#include "MUpdateEnvironment.h"

#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MPreferences.h"
#include "MainWindow.h"

#include <QProcess>
#include <QSysInfo>

MUpdateEnvironment MUpdateEnvironment::application()
{
    MApplicationRecord& record = applicationRecord();
    MUpdateEnvironment environment;
    environment.managerSource = [] { return applicationRecord().networkManager(); };
    environment.hosts = MNetworkSettings::load();
    environment.updateFilePath = record.m_programInfo.m_updateFile;
    environment.runningVersion = record.m_programInfo.m_version;
    environment.productName = record.m_programInfo.m_displayName;
    environment.installationKind = QStringLiteral("Full");
    environment.installationPlatform = QSysInfo::prettyProductName();
    environment.updatePage = QUrl(record.m_programInfo.m_updatePageUrl);
#if defined(Q_OS_WIN)
    environment.installerSupported = true;
#endif
    environment.today = [] { return QDate::currentDate(); };
    environment.storeLastCheck = [](const QDate& day) {
        applicationPreferences().lastUpdateCheck = day;
    };
    // No code-signing verifier is available on this platform; the installer path stays closed.
    environment.launch = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    environment.openUrl = [](const QUrl& url) { MainWindow::openUrl(url); };
    return environment;
}

QString MUpdateEnvironment::userAgent(bool downloading) const
{
    const QString format = downloading ? QStringLiteral("Updater downloading for %1 (%2 v%3 %4)")
                                       : QStringLiteral("Updater for %1 (%2 v%3 %4)");
    return format.arg(productName, installationKind, runningVersion.print(2).toQString(),
                      installationPlatform);
}

QDate MUpdateEnvironment::currentDate() const
{
    return today ? today() : QDate::currentDate();
}

bool MUpdateEnvironment::verified(const QString& path) const
{
    return verifyInstaller && verifyInstaller(path);
}

QNetworkAccessManager* MUpdateEnvironment::networkManager() const
{
    if (manager)
        return manager;
    return managerSource ? managerSource() : nullptr;
}
