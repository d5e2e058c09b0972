// The picture of a notification comes from outside: only the raster formats the notifications
// come in are decoded, and a drawing, which could name files to draw or repeat its parts beyond
// any bound, is never read.
#include "MNotificationImageReader.h"
#include "MNotificationsTask.h"
#include "TextAndDataHelpers.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray saved(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? bytes : QByteArray();
}

QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A drawing of the nested kind that took a quarter of a minute to draw at 1.6 KB: each level
// repeats the one below fanOut times, so the last draws fanOut^depth squares.
QByteArray nestedUses(int depth, int fanOut)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"60\" height=\"40\">"
                     "<defs><rect id=\"l0\" width=\"60\" height=\"40\" fill=\"#0000ff\"/>";
    for (int level = 1; level <= depth; ++level) {
        svg += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int i = 0; i < fanOut; ++i)
            svg += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        svg += "</g>";
    }
    return svg + "</defs><use xlink:href=\"#l" + QByteArray::number(depth) + "\"/></svg>";
}

// A red picture of 1 x 1 pixel; Qt writes no GIF.
const char kGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01\x00"
                    "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";

} // namespace

TEST(NotificationImageReaderTest, DecodesOnlyTheRasterFormatsOfNotifications)
{
    const QImage green = filled(24, 16, Qt::darkGreen);
    const struct
    {
        const char* name;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"PNG", saved(green, "PNG"), QSize(24, 16)},
        {"JPEG", saved(green, "JPG"), QSize(24, 16)},
        {"BMP", saved(green, "BMP"), QSize(24, 16)},
        {"GIF", QByteArray(kGif, int(sizeof kGif) - 1), QSize(1, 1)},
        // Formats Qt reads too, which no notification comes in.
        {"XPM", saved(green, "XPM"), QSize()},
        {"PPM", saved(green, "PPM"), QSize()},
        {"ICO", saved(green, "ICO"), QSize()},
        {"SVG",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"16\"><rect "
         "width=\"24\" height=\"16\" fill=\"green\"/></svg>",
         QSize()},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
        const QImage image = MNotificationImageReader::read(
            c.bytes, MNotificationsTask::kMaxImageBytes, MNotificationsTask::kMaxImageSide);
        // A refused picture is a null image, whose size is no size.
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.size) << c.name;
        const QPixmap pixmap = MNotificationsTask::decodeImage(c.bytes);
        EXPECT_EQ(pixmap.isNull() ? QSize() : pixmap.size(), c.size) << c.name;
    }
}

// A drawing that names a file on this computer drew that file's pixels, and one naming a pipe
// held the start-up; a drawing of nested repetitions held it for seconds. None is read, in
// either of the forms Qt reads drawings in.
TEST(NotificationImageReaderTest, DrawingsAreNeverRead)
{
    QTemporaryDir dir;
    const QString local = dir.filePath("local.png");
    ASSERT_TRUE(filled(8, 8, Qt::red).save(local, "PNG"));
    const QByteArray namesAFile =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"8\" height=\"8\"><image x=\"0\" y=\"0\" width=\"8\" height=\"8\" xlink:href=\"" +
        local.toUtf8() + "\"/></svg>";
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"names a local file", namesAFile},
        {"names a local file, compressed", gzipCompress(namesAFile, 9)},
        {"nested repetitions", nestedUses(4, 6)},
        {"declared as XML", "<?xml version=\"1.0\"?>\n" + nestedUses(3, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(MNotificationImageReader::read(c.bytes, MNotificationsTask::kMaxImageBytes,
                                                   MNotificationsTask::kMaxImageSide)
                        .isNull())
            << c.name;
        EXPECT_TRUE(MNotificationsTask::decodeImage(c.bytes).isNull()) << c.name;
    }
}
