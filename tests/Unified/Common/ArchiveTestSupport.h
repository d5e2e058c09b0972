// Byte builders and in-memory archives shared by the archive, list and class table tests.
#pragma once

#include "CArchive.h"

#include <QBuffer>
#include <QByteArray>

#include <functional>
#include <string>

// Hex text to bytes; blanks and other non-hex characters are skipped.
inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Spaced hex text, so a failed comparison prints readably.
inline std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

inline QByteArray le16(quint16 v)
{
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8));
    return b;
}

inline QByteArray le32(quint32 v)
{
    return le16(quint16(v & 0xFFFF)) + le16(quint16(v >> 16));
}

// 0xFFFF new-class tag and the stored class record.
inline QByteArray newClassTag(quint16 schema, const QByteArray& name)
{
    return hexBytes("FFFF") + le16(schema) + le16(quint16(name.size())) + name;
}

// Everything the writer puts on a memory device, read back after detaching.
inline QByteArray storedBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    write(ar);
    ar.detachDevice();
    buffer.close();
    return data;
}

// A load-mode archive over a copy of the bytes.
struct LoadingArchive
{
    explicit LoadingArchive(const QByteArray& data) : archive(&buffer, CArchive::Load)
    {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
    }
    QBuffer buffer;
    CArchive archive;
};
