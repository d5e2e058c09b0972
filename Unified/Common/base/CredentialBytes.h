// Byte-level steps of the online sign-in: the credential scrambler, wiping of sensitive texts,
// the index-cycle permutation of the key derivation and one CRC-32 step.
#pragma once

#include <QByteArray>
#include <QString>

// Scrambles the sign-in bytes with a 5 x 5 byte matrix, modulo 256. The matrix is the value
// the online service expects (a setting handed in by the caller, never kept here); the
// scrambling is only the encoding the peer reads, the wire itself is protected by verified TLS.
//
// Slots: marker 15 - r (r = n mod 4), the n plain bytes, then random padding to a multiple of 4.
// Each group (x0..x3) gets a random x4; block byte j = sum_k matrix[5k + j] * x_k mod 256.
// n bytes give (n - r) / 4 + 1 blocks of 5 bytes. A matrix of other than 25 bytes gives an empty
// result. Draws from the calling thread's generator.
QByteArray scrambleCredentialBytes(const QByteArray& plain, const QByteArray& matrix);

// Overwrite every character (or byte) with a repeating three-character filler and the unused
// room after it with zeros, then clear. The buffer itself is overwritten, shared or not: every
// copy that shares it (implicit sharing) reads filler afterwards, so a caller wipes only a
// secret nobody needs any more, and hands ownedCopy to whoever must keep one. A literal's data
// and bytes borrowed with fromRawData are not the container's to write and are only let go.
void wipeString(QString& text);
void wipeBytes(QByteArray& bytes);
// A copy in a buffer of its own, which a later wipe of the original leaves alone.
QString ownedCopy(const QString& text);
QByteArray ownedCopy(const QByteArray& bytes);

// Moves the bytes along the cycle of i -> (multiplier * i + offset) mod n through start:
// data[i] = data[next(i)], the byte at start ending where the cycle closes. The map is checked
// first (at most n steps): when it leaves 0..n-1 or does not come back to start, nothing changes
// and the result is false.
bool rotateIndexCycle(QByteArray& data, int multiplier, int offset, int start);

// One byte of the reflected CRC-32 (polynomial 0xEDB88320) on a running value the caller starts
// at 0xFFFFFFFF and complements at the end, as the gzip trailer does.
quint32 crc32Update(unsigned char byte, quint32 crc);
