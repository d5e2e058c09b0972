// A signing key for tests only. It is not the service's key; images named with it are never
// sent anywhere.
#pragma once

#include "MPlenartSigner.h"

#include <QByteArray>

inline MPlenartSigner::Key testSigningKey()
{
    return {QByteArray("TEST-ONLY signing key, not the service's"), QByteArray("TEST-ONLY suffix")};
}

// Installs the test key for the life of a scope and removes it after.
class TestSigningKeyScope
{
public:
    TestSigningKeyScope() { MPlenartSigner::setKeySource(&testSigningKey); }
    ~TestSigningKeyScope() { MPlenartSigner::setKeySource(nullptr); }
    TestSigningKeyScope(const TestSigningKeyScope&) = delete;
    TestSigningKeyScope& operator=(const TestSigningKeyScope&) = delete;
};
