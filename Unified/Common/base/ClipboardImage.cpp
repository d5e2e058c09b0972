#include "ClipboardImage.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QtEndian>

#include <cstring>

namespace {
constexpr int kHeaderSize = 124;
constexpr quint32 kBitFields = 3;
constexpr quint32 kColourSpaceSrgb = 0x73524742;
constexpr quint32 kIntentImages = 4;

void put32(char* at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
}
void put16(char* at, quint16 value)
{
    qToLittleEndian<quint16>(value, at);
}
} // namespace

qint32 dotsPerMetre(int dpi)
{
    const qint64 product = qint64(dpi) * 393700787LL;
    const qint64 half = 5000000LL;
    return qint32((product >= 0 ? product + half : product - half) / 10000000LL);
}

QImage imageOverWhite(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(QPointF(0, 0), image, QRectF(0, 0, -1, -1), Qt::DiffuseAlphaDither);
    painter.end();
    return white;
}

QByteArray imageToDibV5Block(const QImage& image, int dpi)
{
    if (image.isNull())
        return QByteArray();
    const QImage white = imageOverWhite(image);
    const int width = white.width();
    const int height = white.height();
    const qint64 pixelBytes = qint64(width) * 4 * height;
    if (pixelBytes > qint64(0x7fffffff) - kHeaderSize)
        return QByteArray();
    const qint32 dpm = dotsPerMetre(dpi);

    QByteArray block(kHeaderSize + int(pixelBytes), '\0');
    char* h = block.data();
    put32(h + 0, kHeaderSize);
    put32(h + 4, quint32(width));
    put32(h + 8, quint32(-height));
    put16(h + 12, 1);
    put16(h + 14, 32);
    put32(h + 16, kBitFields);
    put32(h + 20, quint32(pixelBytes));
    put32(h + 24, quint32(dpm));
    put32(h + 28, quint32(dpm));
    // 32 and 36: no palette.
    put32(h + 40, 0x00FF0000u);
    put32(h + 44, 0x0000FF00u);
    put32(h + 48, 0x000000FFu);
    put32(h + 52, 0xFF000000u);
    put32(h + 56, kColourSpaceSrgb);
    // 60..107: endpoints and gammas stay zero.
    put32(h + 108, kIntentImages);
    // 112..123: no profile, reserved.

    // Written pixel by pixel as little-endian 0xAARRGGBB so the bytes are B, G, R, 255 on any
    // host, whatever the image's row padding.
    char* out = h + kHeaderSize;
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        for (int x = 0; x < width; ++x, out += 4)
            put32(out, quint32(row[x]) | 0xFF000000u);
    }
    return block;
}

QByteArray imageToPngBlock(QImage image, int dpi)
{
    if (image.isNull())
        return QByteArray();
    const qint32 dpm = dotsPerMetre(dpi);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    const bool written = image.save(&buffer, "png", -1);
    buffer.close();
    return written ? bytes : QByteArray();
}

bool copyImageToClipboard(const QImage& image, int dpi)
{
    const QByteArray bitmap = imageToDibV5Block(image, dpi);
    const QByteArray png = imageToPngBlock(image, dpi);
    if (bitmap.isEmpty() && png.isEmpty())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;

    auto* data = new QMimeData;
    if (!bitmap.isEmpty()) {
        QImage white = imageOverWhite(image);
        const qint32 dpm = dotsPerMetre(dpi);
        white.setDotsPerMeterX(dpm);
        white.setDotsPerMeterY(dpm);
        data->setImageData(white);
#ifdef Q_OS_WIN
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"CF_DIBV5\""), bitmap);
#endif
    }
    if (!png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    // The clipboard takes the data, and with it everything it held before.
    clipboard->setMimeData(data);
    return true;
}
