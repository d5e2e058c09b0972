// Where the online class service lives and the secret material its requests need, read at run
// time from the settings and from a file outside the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The hosts are settings (group "Online"), normalised as MNetworkSettings does, so a damaged value
// falls back to the default. The signing key, its suffix and the credential table are shared with
// the service and never part of the program: "Online/PlenartSecretsFile" names a JSON file,
// {"signingKey": base64, "signingSuffix": base64, "credentialTable": base64}, of at most
// kMaxSecretsFileBytes. installSecrets hands them to MPlenartSigner and MPlenartInterface; without
// a readable file of the right sizes nothing is installed, and sign-in and posting then fail
// without sending anything.
class MPlenartSettings
{
public:
    static const char* const kDefaultApiHost;
    static const char* const kDefaultWebHost;
    static constexpr int kMaxSecretsFileBytes = 4096;
    static constexpr int kSigningKeyBytes = 37;
    static constexpr int kSigningSuffixBytes = 44;
    static constexpr int kCredentialTableBytes = 25;

    static MPlenartSettings load();

    // Base addresses, "https://host[:port]".
    QString apiHost = QString::fromLatin1(kDefaultApiHost);
    // The service's web pages: its sign-up page and the platform's home page.
    QString webHost = QString::fromLatin1(kDefaultWebHost);
    QString secretsFile;

    QUrl signUpPage() const;
    QUrl homePage() const;

    // Reads the secrets file and installs its values; false (and the sources removed) when the
    // file is missing, too large, not such an object, or any value has the wrong size.
    static bool installSecrets(const QString& path);
};
