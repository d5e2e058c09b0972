/*
 * Sums weight times value modulo 2^32 and reads the result back as signed.
 */
#include "IdentityPacking.h"

#include <limits>

qint32 packIdentity(std::initializer_list<IdentityTerm> terms)
{
    quint32 sum = 0;
    for (const IdentityTerm& term : terms)
        sum += quint32(quint64(term.weight)) * quint32(quint64(term.value));
    return identityFromBits(sum);
}

qint32 identityFromBits(quint32 bits)
{
    // For 0xFFFFFFFE, ~bits is 1 and the result is -2.
    if (bits <= quint32(std::numeric_limits<qint32>::max()))
        return qint32(bits);
    // bits - 2^32, formed without leaving the signed range.
    return -qint32(~bits) - 1;
}
