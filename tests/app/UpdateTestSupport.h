// The update check's surroundings for tests: a manager that carries https requests to the plain
// loopback peer, and an environment pointing every address at that peer.
#pragma once

#include "LoopbackHttpPeer.h"
#include "MUpdateEnvironment.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Records the address each request was made for, then sends it over plain HTTP, so the program
// can insist on https while the test peer speaks plain HTTP on 127.0.0.1.
class PlainLoopbackManager : public QNetworkAccessManager
{
public:
    QList<QNetworkRequest> requested;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        requested.append(request);
        QNetworkRequest plain(request);
        QUrl url = request.url();
        if (url.scheme() == QLatin1String("https"))
            url.setScheme(QStringLiteral("http"));
        plain.setUrl(url);
        return QNetworkAccessManager::createRequest(operation, plain, data);
    }
};

// The peer, the manager and an environment on a fixed day with version 2.52 running. The web host
// is named 127.0.0.1 and the download host localhost, so a request shows which host it chose.
struct UpdatePeer
{
    UpdatePeer()
    {
        EXPECT_TRUE(peer.listen());
        environment.manager = &manager;
        environment.hosts.webHost = QStringLiteral("https://127.0.0.1:%1").arg(peer.port());
        environment.hosts.downloadHost = QStringLiteral("https://localhost:%1").arg(peer.port());
        environment.updateFilePath = QStringLiteral("/updates/VYT.txt");
        environment.runningVersion = MVersion(2, 52, 0, 0);
        environment.productName = QStringLiteral("Ondrel Geometry");
        environment.installationKind = QStringLiteral("Full");
        environment.installationPlatform = QStringLiteral("Test OS");
        environment.updatePage = QUrl(QStringLiteral("https://127.0.0.1/update/page.html"));
        environment.installerSupported = true;
        environment.today = [this] { return today; };
        environment.storeLastCheck = [this](const QDate& day) { storedDays.append(day); };
        environment.openUrl = [this](const QUrl& url) { openedUrls.append(url); };
    }

    void serveText(const QString& path, const QByteArray& body, int status = 200)
    {
        LoopbackHttpPeer::Answer answer;
        answer.status = status;
        answer.reason = status == 200 ? "OK" : "Not Found";
        answer.body = body;
        peer.serve(path, answer);
    }

    LoopbackHttpPeer peer;
    PlainLoopbackManager manager;
    MUpdateEnvironment environment;
    QDate today = QDate(2026, 12, 18);
    QList<QDate> storedDays;
    QList<QUrl> openedUrls;
};

// Waits for the first signal the spy has not seen yet; false after ten seconds without one.
inline bool waitForSignal(QSignalSpy& spy, int seen = 0)
{
    return spy.count() > seen || spy.wait(10000);
}
