// Packing of several numbers into one 32-bit identity value of a question.
#pragma once

#include <QtGlobal>

#include <initializer_list>

// A question's identity values decide which questions of a set count as the same. Topics pack
// several drawn numbers into one value, such as 100000 N + 101 r1 + 10 r2, and the sums may pass
// the 32-bit range: they wrap modulo 2^32 as the saved files expect. The arithmetic runs in
// unsigned 32 bits, so nothing overflows a signed type.
struct IdentityTerm
{
    qint64 weight;
    qint64 value;
};

// sum of weight * value, modulo 2^32, as the signed value with the same 32 bits.
qint32 packIdentity(std::initializer_list<IdentityTerm> terms);
// The signed 32-bit value with the same bits.
qint32 identityFromBits(quint32 bits);
