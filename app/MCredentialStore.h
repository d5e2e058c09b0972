// Where the proxy password is kept: the desktop's credential store, never the settings file.
#pragma once

#include <QHash>
#include <QString>

// A store of secrets by key. The program uses the desktop's store (MKeychainCredentialStore);
// tests install an in-memory one. Where no store exists, writes fail and the secret is simply
// not kept. GUI thread only.
class MCredentialStore
{
public:
    virtual ~MCredentialStore() = default;
    // False when the last attempt found no store to talk to.
    virtual bool available() = 0;
    virtual bool writePassword(const QString& key, const QString& password) = 0;
    // Empty when nothing is kept under the key or no store exists.
    virtual QString readPassword(const QString& key) = 0;
    virtual void removePassword(const QString& key) = 0;

    // The store in force: the desktop's unless one was installed.
    static MCredentialStore& current();
    // Returns the store installed before (null for the desktop's); null restores the desktop's.
    static MCredentialStore* install(MCredentialStore* store);

    // The key of the custom proxy's password.
    static QString proxyPasswordKey() { return QStringLiteral("ProxyPassword"); }
    // What the proxy dialog shows where the password cannot be kept.
    static QString notKeptNotice();
};

class MMemoryCredentialStore : public MCredentialStore
{
public:
    explicit MMemoryCredentialStore(bool available = true) : m_available(available) {}
    bool available() override { return m_available; }
    bool writePassword(const QString& key, const QString& password) override;
    QString readPassword(const QString& key) override;
    void removePassword(const QString& key) override { m_secrets.remove(key); }
    const QHash<QString, QString>& secrets() const { return m_secrets; }

private:
    bool m_available;
    QHash<QString, QString> m_secrets;
};

// The desktop's store through QtKeychain; each call waits for its job.
class MKeychainCredentialStore : public MCredentialStore
{
public:
    bool available() override;
    bool writePassword(const QString& key, const QString& password) override;
    QString readPassword(const QString& key) override;
    void removePassword(const QString& key) override;

private:
    bool m_noBackend = false;
};
