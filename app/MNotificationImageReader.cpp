#include "MNotificationImageReader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// As QImageReader names the formats it finds in the bytes.
bool isReadFormat(const QByteArray& format)
{
    static const char* const kFormats[] = {"png", "jpeg", "gif", "bmp"};
    for (const char* known : kFormats) {
        if (format == known)
            return true;
    }
    return false;
}

} // namespace

QImage MNotificationImageReader::read(const QByteArray& bytes, qint64 maxBytes, int maxSide)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is told from the bytes alone (the reply's content type and the address's
    // suffix are the sender's word), and the reader is held to it: no other decoder is tried.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!isReadFormat(format) || !buffer.seek(0))
        return QImage();
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The header's size comes before any pixel is decoded; a format that cannot tell it is not
    // trusted with the memory.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return QImage();
    const QImage image = reader.read();
    if (image.isNull() || image.width() > maxSide || image.height() > maxSide)
        return QImage();
    return image;
}
