// Reading what the class-service client sent, as the service would: the parts of a multipart
// body and the gzip members of uploaded images.
#pragma once

#include "LoopbackHttpPeer.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <cstring>
#include <zlib.h>

// The parts of a multipart body: each part's header block and its body.
inline QList<QPair<QByteArray, QByteArray>> multipartParts(const LoopbackHttpPeer::Request& request)
{
    const QByteArray type = request.headers.value("content-type");
    const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
    QList<QPair<QByteArray, QByteArray>> parts;
    int at = request.body.indexOf(boundary);
    while (at >= 0) {
        const int start = at + boundary.size();
        if (request.body.mid(start, 2) == "--")
            break;
        const int next = request.body.indexOf(boundary, start);
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(start + 2, next - start - 4);
        const int split = part.indexOf("\r\n\r\n");
        parts.append(qMakePair(part.left(split), part.mid(split + 4)));
        at = next;
    }
    return parts;
}

// One gzip member through zlib's own reader, which checks the CRC and the length; false for
// anything else or more than 4 MiB.
inline bool gunzipMember(const QByteArray& member, QByteArray& out)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    out = QByteArray(4 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(member.constData()));
    stream.avail_in = uInt(member.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole;
}
