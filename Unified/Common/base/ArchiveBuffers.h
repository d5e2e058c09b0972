// Byte blocks inside archives, and deep copies of saved objects through in-memory archives.
#pragma once

#include <QByteArray>

class CArchive;
class CObject;
class QBuffer;
class QIODevice;

// int32 n, then n raw bytes.
void writeByteArray(CArchive& ar, const QByteArray& bytes);
// Reads what writeByteArray wrote. A negative count, or one beyond the bytes left, throws
// MArchiveEndOfStream before anything is allocated.
void readByteArray(CArchive& ar, QByteArray& bytes);

// int64 n (the device's size), then its n bytes from position 0 in chunks of at most 2048; the
// device's position is restored afterwards. A device that delivers fewer than n bytes throws
// MArchiveEndOfStream: the count already written would promise bytes that never come. A null
// device is written as an empty block.
void writeDeviceContents(CArchive& ar, QIODevice* device);

// A new, independent object of the same class with the same saved state, made by writing the
// object (class tag and serialize) into a memory archive and reading it back; the caller owns
// it. Null for null. Archive faults pass through.
CObject* cloneObject(const CObject* object);

// A new buffer without parent holding a copy of the source's bytes, open read-write at position
// 0; the caller owns it. A null source gives an empty buffer.
QBuffer* cloneBuffer(const QBuffer* source);

// Reads one block as writeDeviceContents wrote it into the buffer (appending at its position,
// opening it read-write when closed). A null pointer first becomes a new open buffer that the
// caller then owns. A count that is negative, beyond the bytes left or beyond what one buffer
// holds throws MArchiveEndOfStream before anything is created or read.
void readBufferBlock(CArchive& ar, QBuffer*& buffer);
// The same into an existing buffer; a null buffer reads and drops the block.
void readIntoBuffer(CArchive& ar, QBuffer* buffer);
