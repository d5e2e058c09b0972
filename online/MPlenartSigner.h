// The keyed digest that signs requests to the online class service and names question images.
#pragma once

#include <QByteArray>

#include <functional>
#include <stdexcept>

// The key is configuration, never part of the program's source: the online client installs a
// key source at start-up (tests install a labelled test key). Without a source, or with an
// empty key, nothing is signed: plenartHmac throws MissingSigningKey rather than name images
// by a digest anyone could reproduce. Safe on any thread once the source is installed; the
// source itself is called on the signing thread and must be thread-safe.
class MPlenartSigner
{
public:
    struct Key
    {
        QByteArray key;
        // Appended to the data before it is digested.
        QByteArray suffix;
    };
    using KeySource = std::function<Key()>;

    class MissingSigningKey : public std::runtime_error
    {
    public:
        MissingSigningKey();
    };

    // Null removes the source.
    static void setKeySource(KeySource source);
    static bool hasKeySource();

    // HMAC-SHA-256 of data followed by the suffix: 32 bytes.
    static QByteArray plenartHmac(const QByteArray& data);
};
