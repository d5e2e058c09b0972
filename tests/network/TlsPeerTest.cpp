// Requests to the loopback peer over TLS: a certificate the client does not trust fails the
// handshake with its fixed error text, and the same request trusting the test certificate goes
// through, which shows the peer itself answers over TLS.
#include "LoopbackHttpPeer.h"
#include "MNetworkRequestHelper.h"
#include "NetworkReplies.h"
#include "TestPaths.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray fileBytes(const QString& name)
{
    QFile file(besideTestExecutable(QStringLiteral(ONDREL_TEST_TLS_DIR "/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TlsPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QSslSocket::supportsSsl()) << "Qt finds no TLS library";
        qRegisterMetaType<QNetworkReply*>();
        qRegisterMetaType<QList<QSslError>>();
        certificate = QSslCertificate(fileBytes("peer.crt"), QSsl::Pem);
        const QSslKey key(fileBytes("peer.key"), QSsl::Rsa, QSsl::Pem);
        ASSERT_FALSE(certificate.isNull()) << "the test certificate is made when cmake runs";
        ASSERT_FALSE(key.isNull());
        ASSERT_TRUE(peer.listenTls(certificate, key));
        LoopbackHttpPeer::Answer answer;
        answer.body = "version 2.53\n";
        peer.serve("/updates/VYT.txt", answer);
    }

    std::unique_ptr<QNetworkReply> finished(QNetworkReply* reply)
    {
        std::unique_ptr<QNetworkReply> owned(reply);
        if (reply && !reply->isFinished()) {
            QSignalSpy done(reply, &QNetworkReply::finished);
            EXPECT_TRUE(done.wait(10000));
        }
        return owned;
    }

    QSslCertificate certificate;
    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(TlsPeer, UntrustedCertificateFailsTheHandshake)
{
    EXPECT_TRUE(peer.baseAddress().startsWith("https://127.0.0.1:"));
    MNetworkRequestHelper request(&manager);
    request.url = peer.url("/updates/VYT.txt");
    QSignalSpy sslErrors(&manager, &QNetworkAccessManager::sslErrors);
    const auto reply = finished(request.get());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(networkErrorText(reply->error()), QString("SSL handshake failed"));
    EXPECT_FALSE(replySucceeded(reply.get()));
    EXPECT_TRUE(reply->readAll().isEmpty());
    ASSERT_EQ(sslErrors.count(), 1) << "the errors are reported, and nobody ignores them";
    const auto errors = sslErrors[0][1].value<QList<QSslError>>();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0].error(), QSslError::SelfSignedCertificate);
    EXPECT_TRUE(peer.requests().isEmpty()) << "nothing travelled past the failed handshake";
}

TEST_F(TlsPeer, TrustedTestCertificateCarriesTheRequest)
{
    QNetworkRequest request(peer.url("/updates/VYT.txt?v=1"));
    QSslConfiguration configuration = request.sslConfiguration();
    configuration.addCaCertificate(certificate);
    request.setSslConfiguration(configuration);
    const auto reply = finished(manager.get(request));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_TRUE(replySucceeded(reply.get()));
    EXPECT_EQ(reply->readAll(), QByteArray("version 2.53\n"));
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests()[0].method, QByteArray("GET"));
    EXPECT_EQ(peer.requests()[0].target, QByteArray("/updates/VYT.txt?v=1"));
    EXPECT_EQ(peer.requests()[0].headers.value("host"),
              "127.0.0.1:" + QByteArray::number(peer.port()));
}
