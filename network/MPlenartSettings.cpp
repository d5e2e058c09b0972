#include "MPlenartSettings.h"

#include "CredentialBytes.h"
#include "MNetworkSettings.h"
#include "MPlenartInterface.h"
#include "MPlenartSigner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <memory>

const char* const MPlenartSettings::kDefaultApiHost = "https://api.tarvelle.com";
const char* const MPlenartSettings::kDefaultWebHost = "https://www.tarvelle.com";

namespace {

QByteArray secretValue(const QJsonObject& object, const char* key, int size)
{
    const QByteArray bytes =
        QByteArray::fromBase64(object.value(QLatin1String(key)).toString().toLatin1());
    return bytes.size() == size ? bytes : QByteArray();
}

QUrl pageOn(const QString& host, const char* path)
{
    QUrl url(host);
    url.setScheme(QStringLiteral("https"));
    url.setPath(QString::fromLatin1(path));
    return url;
}

} // namespace

MPlenartSettings MPlenartSettings::load()
{
    QSettings store;
    MPlenartSettings settings;
    settings.apiHost = MNetworkSettings::normalisedHost(
        store.value(QStringLiteral("Online/PlenartApiHost")).toString(), settings.apiHost);
    settings.webHost = MNetworkSettings::normalisedHost(
        store.value(QStringLiteral("Online/PlenartWebHost")).toString(), settings.webHost);
    settings.secretsFile = store.value(QStringLiteral("Online/PlenartSecretsFile")).toString();
    return settings;
}

QUrl MPlenartSettings::signUpPage() const
{
    return pageOn(webHost, "/signup");
}

QUrl MPlenartSettings::homePage() const
{
    return pageOn(webHost, "/");
}

bool MPlenartSettings::installSecrets(const QString& path)
{
    MPlenartSigner::setKeySource(nullptr);
    MPlenartInterface::setCredentialTableSource(nullptr);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxSecretsFileBytes)
        return false;
    QByteArray text = file.read(kMaxSecretsFileBytes);
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    wipeBytes(text);
    auto key = std::make_shared<MPlenartSigner::Key>();
    key->key = secretValue(object, "signingKey", kSigningKeyBytes);
    key->suffix = secretValue(object, "signingSuffix", kSigningSuffixBytes);
    const QByteArray table = secretValue(object, "credentialTable", kCredentialTableBytes);
    if (key->key.isEmpty() || key->suffix.isEmpty() || table.isEmpty())
        return false;
    MPlenartSigner::setKeySource([key] { return *key; });
    // Each caller gets a buffer of its own, which it wipes after use.
    MPlenartInterface::setCredentialTableSource([table] { return ownedCopy(table); });
    return true;
}
