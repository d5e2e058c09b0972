/*
 * Turns network replies and byte counts into plain results: a success flag, a list of text lines,
 * or a short English phrase. Both line readers feed one loop over a QIODevice, so a live reply and
 * a body already held in memory split alike. MReplyReader takes its verdict and its failure
 * wording from here. Nothing is kept between calls, but reading lines from a reply uses up its
 * bytes.
 */
#include "NetworkReplies.h"

#include <QBuffer>

namespace {

// Bytes per read, the terminating NUL of the line reader included.
constexpr qint64 kLineLimit = 2048;

} // namespace

bool replySucceeded(QNetworkReply* reply)
{
    if (!reply || reply->error() != QNetworkReply::NoError)
        return false;
    // A reply that carried no HTTP status gives an invalid QVariant, which counts as failure.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() == 200;
}

namespace {

QStringList readDeviceLines(QIODevice& device)
{
    QStringList lines;
    char buffer[kLineLimit];
    while (!device.atEnd()) {
        // readLine stores at most 2047 bytes and a NUL, so a 5000-byte line, its newline included,
        // comes out as 2047, 2047 and 906 bytes.
        const qint64 read = device.readLine(buffer, kLineLimit);
        // A failed read consumes nothing; stop rather than ask again for ever.
        if (read < 0)
            break;
        QByteArray bytes(buffer, int(read));
        // A NUL byte ends the text of its piece; whatever follows it in that piece is dropped.
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QString line = QString::fromUtf8(bytes);
        // Strips every trailing CR and LF, so "a\r\n" gives "a" and a bare "\r\n" gives an empty
        // line that is still appended.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

} // namespace

QStringList readReplyLines(QNetworkReply* reply)
{
    // While a reply runs, atEnd only means that no bytes are waiting now, so reading early would
    // return a partial list.
    if (!reply || !reply->isFinished())
        return QStringList();
    return readDeviceLines(*reply);
}

QStringList readTextLines(const QByteArray& bytes)
{
    QBuffer buffer;
    // setData has no effect on an open QBuffer, so it must come before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDeviceLines(buffer);
}

// n >= 2^60 "EB", 2^50 "PB", 2^40 "TB", 2^30 "GB", 2^20 "MB", 2^10 "KB", else "n B".
QString byteSizeText(qint64 bytes)
{
    static const struct
    {
        int shift;
        const char* unit;
    } kUnits[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
    // Units run from largest to smallest and the first that fits wins, before rounding: 1048575 is
    // below 2^20, so it is divided by 1024 and shows as "1024.0 KB". Zero and negative counts
    // match no unit and print as plain bytes.
    for (const auto& unit : kUnits) {
        const qint64 size = qint64(1) << unit.shift;
        if (bytes >= size)
            return QStringLiteral("%1 %2")
                .arg(double(bytes) / double(size), 0, 'f', 1)
                .arg(QLatin1String(unit.unit));
    }
    return QStringLiteral("%1 B").arg(bytes);
}

QString networkErrorText(QNetworkReply::NetworkError code)
{
    static const struct
    {
        int code;
        const char* text;
    } kTexts[] = {
        {0, "No error"},
        {1, "Connection refused"},
        {2, "Remove host closed"},
        {3, "Host not found"},
        {4, "Timeout"},
        {5, "Operation canceled"},
        {6, "SSL handshake failed"},
        {7, "Temporary network failure"},
        {8, "Network session failed"},
        {9, "Background request not allowed"},
        {99, "Unknown network error"},
        {101, "Proxy connection refused"},
        {102, "Proxy connection closed"},
        {103, "Proxy not found"},
        {104, "Proxy timeout"},
        {105, "Proxy authentication required"},
        {199, "Unknown proxy error"},
        {201, "Content access denied"},
        {202, "Content operation not permitted"},
        {203, "Content not found"},
        {204, "Authentication required"},
        {205, "Content resend error"},
        {299, "Unknown content error"},
        {301, "Protocol unknown"},
        {302, "Protocol invalid operation"},
        {399, "Protocol failure"},
        {401, "Internal server error"},
        {402, "Operation not implemented"},
        {403, "Service unavailable"},
        {499, "Unknown server error"},
    };
    // Looked up by value, not by position, because the codes have gaps.
    for (const auto& entry : kTexts)
        if (entry.code == int(code))
            return QString::fromLatin1(entry.text);
    return QStringLiteral("Unknown error code (%1)").arg(int(code));
}
