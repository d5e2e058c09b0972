/*
 * Computes HMAC-SHA-256 digests with a key fetched anew from an installed callback for each one.
 * plenartHmac takes its own reference to the callback, digests the data and then the suffix, and
 * overwrites its working copies of both secrets before returning.
 */
#include "MPlenartSigner.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <memory>
#include <mutex>

namespace {

std::mutex g_mutex;
std::shared_ptr<const MPlenartSigner::KeySource> g_source;

std::shared_ptr<const MPlenartSigner::KeySource> currentSource()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The lock covers only the copying of the pointer. The caller's reference keeps the source
    // alive while it runs, even if setKeySource replaces it meanwhile.
    return g_source;
}

// Overwrites the working copy of a secret before its memory is released.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        bytes.fill('\0');
    bytes.clear();
}

} // namespace

MPlenartSigner::MissingSigningKey::MissingSigningKey()
    : std::runtime_error("No signing key for the online class service is configured; images "
                         "cannot be named and requests cannot be signed")
{
}

void MPlenartSigner::setKeySource(KeySource source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // An empty function is stored as null, so hasKeySource reports false for it.
    g_source = source ? std::make_shared<const KeySource>(std::move(source)) : nullptr;
}

bool MPlenartSigner::hasKeySource()
{
    return currentSource() != nullptr;
}

QByteArray MPlenartSigner::plenartHmac(const QByteArray& data)
{
    const auto source = currentSource();
    if (!source)
        throw MissingSigningKey();
    Key key = (*source)();
    if (key.key.isEmpty()) {
        wipe(key.suffix);
        throw MissingSigningKey();
    }
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key.key);
    code.addData(data);
    code.addData(key.suffix);
    const QByteArray digest = code.result();
    wipe(key.key);
    wipe(key.suffix);
    return digest;
}
