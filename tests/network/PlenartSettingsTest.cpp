// The class service's secret material comes from a file outside the program: a good file signs
// and scrambles, anything else leaves both switched off.
#include "MPlenartInterface.h"
#include "MPlenartSettings.h"
#include "MPlenartSigner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Labelled test values of the sizes the service's secrets have; not the service's.
QByteArray secretsFile(int keySize, int suffixSize, int tableSize)
{
    const QJsonObject object{
        {"signingKey", QString::fromLatin1(QByteArray(keySize, 'K').toBase64())},
        {"signingSuffix", QString::fromLatin1(QByteArray(suffixSize, 'S').toBase64())},
        {"credentialTable", QString::fromLatin1(QByteArray(tableSize, '\x01').toBase64())},
        {"label", "TEST-ONLY"}};
    return QJsonDocument(object).toJson();
}

} // namespace

TEST(PlenartSettingsTest, SecretsAreInstalledOnlyFromAWellFormedFile)
{
    QTemporaryDir dir;
    const struct
    {
        const char* what;
        QByteArray contents;
        bool installed;
    } cases[] = {
        {"good", secretsFile(37, 44, 25), true},
        {"short key", secretsFile(36, 44, 25), false},
        {"long suffix", secretsFile(37, 45, 25), false},
        {"short table", secretsFile(37, 44, 24), false},
        {"not JSON", "signingKey=abc", false},
        {"too large", secretsFile(37, 44, 25) + QByteArray(5000, ' '), false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what) + ".json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        EXPECT_EQ(MPlenartSettings::installSecrets(path), c.installed) << c.what;
        EXPECT_EQ(MPlenartSigner::hasKeySource(), c.installed) << c.what;
        EXPECT_EQ(MPlenartInterface::scrambleCredential("a@b.c").size(), c.installed ? 20 : 0)
            << c.what;
        if (c.installed)
            EXPECT_EQ(MPlenartInterface::plenartHmac("x").size(), 32);
        else
            EXPECT_THROW(MPlenartInterface::plenartHmac("x"), MPlenartSigner::MissingSigningKey);
    }
    EXPECT_FALSE(MPlenartSettings::installSecrets(dir.filePath("absent.json")));
    EXPECT_FALSE(MPlenartSigner::hasKeySource());
}

TEST(PlenartSettingsTest, PagesAreHttpsOnTheWebHost)
{
    MPlenartSettings settings;
    settings.webHost = QStringLiteral("http://127.0.0.1:8443");
    EXPECT_EQ(settings.signUpPage(), QUrl("https://127.0.0.1:8443/signup"));
    EXPECT_EQ(settings.homePage(), QUrl("https://127.0.0.1:8443/"));
}
