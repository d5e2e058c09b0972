// Where the program's plain web requests go: the maker's hosts, the pages on them, and whether
// requests may switch to HTTPS.
#pragma once

#include <QString>
#include <QUrl>

// The one place the update check, the installer download, the notifications and the feedback
// form take their addresses from. The hosts are settings (group "Online" of the settings store)
// so a mirror or a test peer can stand in for the maker's own servers; the pages are fixed.
// Each host is read as a base address ("https://host[:port]"); anything else read from the store
// falls back to the default, so a damaged value never sends a request somewhere unexpected.
//
// "UseHttps" is a preference the application owns; it installs a reader at start-up. With no
// reader installed the default 0 holds (HTTPS wherever TLS is available).
class MNetworkSettings
{
public:
    using UseHttpsReader = int (*)();

    // Pages on the web host.
    static const char* const kUpdateFilePrefix;  // "/updates/" + edition code + ".txt"
    static const char* const kNotificationsPath; // the notifications file
    static const char* const kFeedbackPath;      // the feedback form's endpoint

    static const char* const kDefaultWebHost;
    static const char* const kDefaultDownloadHost;

    // Reads the hosts from the settings store.
    static MNetworkSettings load();

    // Base addresses, "scheme://host[:port]" without a path.
    QString webHost = QString::fromLatin1(kDefaultWebHost);
    QString downloadHost = QString::fromLatin1(kDefaultDownloadHost);

    // "http://", the host's name and port, then path: the form requests start from before
    // MNetworkRequestHelper::useHttps decides the scheme.
    static QUrl plainAddress(const QString& host, const QString& path);
    QUrl webAddress(const QString& path) const;
    QUrl downloadAddress(const QString& path) const;

    // A base address as read from the store: kept when it is an http or https address with a
    // host and nothing but an optional port and a bare "/" besides; otherwise fallback.
    static QString normalisedHost(const QString& stored, const QString& fallback);

    // Makes ProgramInfo::makerWebHost read the stored web host, as the update pages' prefix must;
    // the application calls it at start-up, before the program information is filled.
    static void installMakerWebHost();

    // GUI thread. Returns the reader installed before; null restores the default.
    static UseHttpsReader installUseHttpsReader(UseHttpsReader reader);
    // The preference "UseHttps": 0 or 1 allow HTTPS, 2 keeps plain HTTP; other values read as 0.
    static int useHttpsPreference();
};
