#include "MCredentialStore.h"

#include "CredentialBytes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt5keychain/keychain.h>

namespace {

MCredentialStore* g_installed = nullptr;

QString serviceName()
{
    return QCoreApplication::applicationName().isEmpty() ? QStringLiteral("OndrelGeometry")
                                                         : QCoreApplication::applicationName();
}

// Runs a job to its end; its error is left on it.
void runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

bool noBackend(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDeniedByUser || error == QKeychain::AccessDenied ||
           error == QKeychain::OtherError;
}

} // namespace

MCredentialStore& MCredentialStore::current()
{
    static MKeychainCredentialStore desktop;
    return g_installed ? *g_installed : desktop;
}

MCredentialStore* MCredentialStore::install(MCredentialStore* store)
{
    MCredentialStore* previous = g_installed;
    g_installed = store;
    return previous;
}

QString MCredentialStore::notKeptNotice()
{
    return QCoreApplication::translate(
        "MCredentialStore",
        "No credential store was found on this computer, so the proxy password is not kept: "
        "enter it again after each start.");
}

bool MMemoryCredentialStore::writePassword(const QString& key, const QString& password)
{
    if (!m_available)
        return false;
    m_secrets.insert(key, password);
    return true;
}

// A copy of its own, as the desktop store's is: a reader may wipe what it was handed.
QString MMemoryCredentialStore::readPassword(const QString& key)
{
    return m_available ? ownedCopy(m_secrets.value(key)) : QString();
}

bool MKeychainCredentialStore::available()
{
    return !m_noBackend;
}

bool MKeychainCredentialStore::writePassword(const QString& key, const QString& password)
{
    QKeychain::WritePasswordJob job(serviceName());
    job.setKey(key);
    job.setTextData(password);
    runJob(job);
    m_noBackend = noBackend(job.error());
    return job.error() == QKeychain::NoError;
}

QString MKeychainCredentialStore::readPassword(const QString& key)
{
    QKeychain::ReadPasswordJob job(serviceName());
    job.setKey(key);
    runJob(job);
    m_noBackend = noBackend(job.error());
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

void MKeychainCredentialStore::removePassword(const QString& key)
{
    QKeychain::DeletePasswordJob job(serviceName());
    job.setKey(key);
    runJob(job);
}
