// A class-service client wired to the loopback TLS peer, a settings file of its own, an
// in-memory token store, the test signing key and credential table, and a clock the test moves.
#pragma once

#include "CredentialBytes.h"
#include "LoopbackHttpPeer.h"
#include "MPlenartInterface.h"
#include "TestPaths.h"
#include "TestSigningKey.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QSslKey>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A table for tests only: the identity's rows with small multipliers, invertible modulo 256. It is
// not the service's table.
inline QByteArray testCredentialTable()
{
    return QByteArray("\x01\x00\x00\x00\x00"
                      "\x02\x01\x00\x00\x00"
                      "\x00\x00\x01\x00\x00"
                      "\x00\x00\x00\x01\x00"
                      "\x00\x00\x00\x00\x01",
                      25);
}

class MemoryTokenStore : public MPlenartInterface::TokenStore
{
public:
    bool write(const QString& value) override
    {
        if (available)
            token = value;
        return available;
    }
    // A copy of its own, as a real store's is: the client wipes what it reads.
    QString read() override { return available ? ownedCopy(token) : QString(); }
    void remove() override { token.clear(); }

    bool available = true;
    QString token;
};

class PlenartClient : public ::testing::Test
{
protected:
    static QByteArray tlsFile(const char* name)
    {
        QFile file(besideTestExecutable(QStringLiteral(ONDREL_TEST_TLS_DIR "/") + QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void SetUp() override
    {
        ASSERT_TRUE(QSslSocket::supportsSsl());
        certificate = QSslCertificate(tlsFile("peer.crt"), QSsl::Pem);
        const QSslKey key(tlsFile("peer.key"), QSsl::Rsa, QSsl::Pem);
        ASSERT_TRUE(peer.listenTls(certificate, key));
        MPlenartInterface::setCredentialTableSource(&testCredentialTable);
        settingsPath = settingsDir.filePath(QStringLiteral("client.ini"));
        configure(client);
        client.setTokenStore(&store);
    }

    void TearDown() override { MPlenartInterface::setCredentialTableSource(nullptr); }

    // Everything but the trust in the test certificate.
    void configureUntrusted(MPlenartInterface& target)
    {
        target.setNetworkManager(&manager);
        target.setApiHost(peer.baseAddress());
        target.setIdentity({QJsonObject{{"OS", "Win"}, {"Product", "VY"}, {"ProductVer", 25200}},
                            QStringLiteral("VY"), QStringLiteral("2.52")});
        target.setPreferencesReader([this] { return prefs; });
        target.setSettingsFactory(
            [this] { return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat); });
        target.setClock([this] { return now; });
    }

    void configure(MPlenartInterface& target)
    {
        configureUntrusted(target);
        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        trust.addCaCertificate(certificate);
        target.setSslConfiguration(trust);
    }

    QSettings settings() const { return QSettings(settingsPath, QSettings::IniFormat); }

    // A token whose "exp" lies the given seconds after now: the client counts it valid until one
    // second before.
    QString tokenExpiringIn(qint64 seconds) const
    {
        const QByteArray payload =
            QJsonDocument(QJsonObject{
                              {"sub", "teacher-17"},
                              {"exp", double(now.toSecsSinceEpoch() + seconds)},
                          })
                .toJson(QJsonDocument::Compact);
        return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + MPlenartInterface::toBase64Url(payload) +
               QStringLiteral(".c2ln");
    }

    static LoopbackHttpPeer::Answer jsonAnswer(const QByteArray& body, int status = 200)
    {
        LoopbackHttpPeer::Answer answer;
        answer.status = status;
        answer.reason = status == 200 ? "OK" : "Other";
        answer.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        answer.body = body;
        return answer;
    }

    // Waits for the signal the reply's slot emits; a spy wait ends as soon as it comes. The
    // bound is only a safety net: a 32 MiB reply under the sanitizers on a loaded machine takes
    // more than ten seconds.
    static bool waitFor(QSignalSpy& spy, int count = 1)
    {
        while (spy.count() < count)
            if (!spy.wait(60000))
                return false;
        return true;
    }

    const LoopbackHttpPeer::Request& lastRequest() const { return peer.requests().last(); }

    TestSigningKeyScope signingKey;
    QSslCertificate certificate;
    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
    QTemporaryDir settingsDir;
    QString settingsPath;
    MemoryTokenStore store;
    MPlenartInterface::Preferences prefs;
    QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);
    MPlenartInterface client;
};
