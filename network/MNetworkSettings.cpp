#include "MNetworkSettings.h"

#include "ProgramInfo.h"

#include <QSettings>

const char* const MNetworkSettings::kUpdateFilePrefix = "/updates/";
const char* const MNetworkSettings::kNotificationsPath = "/notifications/notifications.xml";
const char* const MNetworkSettings::kFeedbackPath = "/auto-scripts/auth/feedback.cgi";
const char* const MNetworkSettings::kDefaultWebHost = ProgramInfo::kMakerWebHost;
const char* const MNetworkSettings::kDefaultDownloadHost = "https://download.quenbysoftware.com";

namespace {

MNetworkSettings::UseHttpsReader g_useHttpsReader = nullptr;

} // namespace

MNetworkSettings MNetworkSettings::load()
{
    QSettings store;
    MNetworkSettings settings;
    settings.webHost =
        normalisedHost(store.value(QStringLiteral("Online/WebHost")).toString(), settings.webHost);
    settings.downloadHost = normalisedHost(
        store.value(QStringLiteral("Online/DownloadHost")).toString(), settings.downloadHost);
    return settings;
}

QString MNetworkSettings::normalisedHost(const QString& stored, const QString& fallback)
{
    const QUrl url(stored.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool plainBase = url.isValid() && (scheme == "http" || scheme == "https") &&
                           !url.host().isEmpty() && url.userInfo().isEmpty() &&
                           (url.path().isEmpty() || url.path() == "/") && !url.hasQuery() &&
                           !url.hasFragment();
    if (!plainBase)
        return fallback;
    return url.adjusted(QUrl::StripTrailingSlash).toString(QUrl::RemovePath);
}

QUrl MNetworkSettings::plainAddress(const QString& host, const QString& path)
{
    const QUrl base(host);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(base.host());
    url.setPort(base.port());
    url.setPath(path);
    return url;
}

QUrl MNetworkSettings::webAddress(const QString& path) const
{
    return plainAddress(webHost, path);
}

QUrl MNetworkSettings::downloadAddress(const QString& path) const
{
    return plainAddress(downloadHost, path);
}

void MNetworkSettings::installMakerWebHost()
{
    ProgramInfo::setMakerWebHostSource([] { return load().webHost; });
}

MNetworkSettings::UseHttpsReader MNetworkSettings::installUseHttpsReader(UseHttpsReader reader)
{
    UseHttpsReader previous = g_useHttpsReader;
    g_useHttpsReader = reader;
    return previous;
}

int MNetworkSettings::useHttpsPreference()
{
    const int value = g_useHttpsReader ? g_useHttpsReader() : 0;
    return value == 1 || value == 2 ? value : 0;
}
