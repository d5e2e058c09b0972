// Reading what the class-service client sent, as the service would: the parts of a multipart
// body (gzip members through GzipTestSupport.h).
#pragma once

#include "GzipTestSupport.h"
#include "LoopbackHttpPeer.h"

#include <QByteArray>
#include <QList>
#include <QPair>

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
