/*
 * Checks how an image is turned into clipboard data: a bitmap block with a 124-byte header, a PNG
 * block, and the copy that offers both. One 2 x 2 sample feeds the tests, so expected bytes can be
 * worked out by hand. The bitmap form is opaque, blended over white, while the PNG form keeps
 * alpha. The clipboard tests share the application's single clipboard, so each first puts its own
 * text there.
 */
#include "ClipboardImage.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageReader>
#include <QMimeData>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
// No bounds check: the caller must make sure that offset + 4 bytes lie inside the array.
quint32 at32(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}
quint16 at16(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint16>(b.constData() + offset);
}

// 2 x 2: opaque red top-left, fully transparent top-right, half-transparent blue bottom-left
// (premultiplied 0x80000080), opaque green bottom-right.
QImage sample()
{
    QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0x00000000);
    // Premultiplied channels may not exceed alpha, so blue 0x80 at alpha 0x80 is full blue at half
    // opacity.
    image.setPixel(0, 1, 0x80000080);
    image.setPixel(1, 1, 0xFF00FF00);
    return image;
}

QImage readPng(const QByteArray& png)
{
    QBuffer buffer;
    // The data has to be set before opening, since QBuffer ignores setData while open.
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}
} // namespace

TEST(ClipboardImageTest, DotsPerMetreRoundsToNearest)
{
    // An inch is 0.0254 m: 96 / 0.0254 = 3779.53 gives 3780, and 1 / 0.0254 = 39.37 gives 39.
    const struct
    {
        int dpi;
        qint32 dpm;
    } cases[] = {
        {96, 3780}, {384, 15118}, {72, 2835}, {0, 0}, {1, 39}, {-96, -3780},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dotsPerMetre(c.dpi), c.dpm) << c.dpi;
}

TEST(ClipboardImageTest, BitmapBlockByteForByte)
{
    const QByteArray block = imageToDibV5Block(sample(), 384);
    // Fatal on mismatch, because the reads below index up to byte 139 unchecked.
    ASSERT_EQ(block.size(), 124 + 16);

    const struct
    {
        int offset;
        int bytes;
        quint32 value;
    } header[] = {
        {0, 4, 124},         {4, 4, 2},           {8, 4, quint32(-2)}, {12, 2, 1},
        {14, 2, 32},         {16, 4, 3},          {20, 4, 16},         {24, 4, 15118},
        {28, 4, 15118},      {32, 4, 0},          {36, 4, 0},          {40, 4, 0x00FF0000},
        {44, 4, 0x0000FF00}, {48, 4, 0x000000FF}, {52, 4, 0xFF000000}, {56, 4, 0x73524742},
        {96, 4, 0},          {100, 4, 0},         {104, 4, 0},         {108, 4, 4},
        {112, 4, 0},         {116, 4, 0},         {120, 4, 0},
    };
    // Two-byte fields need their own read: 32 bits at offset 12 would also take in the 32 at
    // offset 14, giving 0x00200001.
    for (const auto& f : header)
        EXPECT_EQ(f.bytes == 2 ? at16(block, f.offset) : at32(block, f.offset), f.value)
            << "offset " << f.offset;
    for (int i = 60; i < 96; ++i)
        EXPECT_EQ(block[i], '\0') << "endpoint byte " << i;

    // Top row first: red, then the transparent pixel as white; then the half-transparent blue
    // blended over white (255 * 0x7F / 0xFF + 0x80 on blue, 0x7F on red and green), then green.
    const unsigned char pixels[16] = {
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0x7F, 0x7F, 0xFF, 0x00, 0xFF, 0x00, 0xFF,
    };
    // One step of tolerance leaves the blend free to round either way.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(static_cast<unsigned char>(block[124 + i]), pixels[i], 1) << "pixel byte " << i;
    // Opaque pixels come through exactly, and every alpha byte is 255.
    EXPECT_EQ(block.mid(124, 8), QByteArray::fromHex("0000ffffffffffff"));
    // The fourth pixel starts at 124 + 3 * 4 = 136.
    EXPECT_EQ(block.mid(136, 4), QByteArray::fromHex("00ff00ff"));
}

TEST(ClipboardImageTest, BitmapOfNullImageIsEmpty)
{
    EXPECT_TRUE(imageToDibV5Block(QImage(), 96).isEmpty());
    EXPECT_TRUE(imageToPngBlock(QImage(), 96).isEmpty());
}

TEST(ClipboardImageTest, PngKeepsTransparencyAndResolution)
{
    for (const int dpi : {96, 384}) {
        const QImage back = readPng(imageToPngBlock(sample(), dpi));
        ASSERT_FALSE(back.isNull());
        EXPECT_TRUE(back.hasAlphaChannel());
        EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0);
        EXPECT_NEAR(qAlpha(back.pixel(0, 1)), 0x80, 1);
        // pixel() returns unpremultiplied colour, so opaque red compares exactly.
        EXPECT_EQ(back.pixel(0, 0), 0xFFFF0000u);
        EXPECT_EQ(back.dotsPerMeterX(), dotsPerMetre(dpi));
        EXPECT_EQ(back.dotsPerMeterY(), dotsPerMetre(dpi));
    }
}

TEST(ClipboardImageTest, CopyReplacesClipboardWithBothForms)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Seeded so that the hasText() check below proves the old content was replaced, not added to.
    clipboard->setText("earlier text");
    const QImage image = sample();
    const QImage before = image;
    ASSERT_TRUE(copyImageToClipboard(image, 384));
    EXPECT_EQ(image, before);

    // The clipboard owns this object; the pointer holds only until its content changes.
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    const QImage png = readPng(data->data("image/png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(qAlpha(png.pixel(1, 0)), 0);

    ASSERT_TRUE(data->hasImage());
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    // The sample's fully transparent pixel arrives as opaque white.
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bitmap.dotsPerMeterX(), 15118);
}

TEST(ClipboardImageTest, NothingToCopyLeavesClipboard)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("kept");
    // A null image must be refused before the clipboard is touched, or the text would be lost.
    EXPECT_FALSE(copyImageToClipboard(QImage(), 96));
    EXPECT_EQ(clipboard->text(), "kept");
}
