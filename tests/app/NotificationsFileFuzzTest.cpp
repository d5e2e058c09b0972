// Damaged and hostile notifications files and pictures: every truncation and seeded random
// damage of a real file reads without a fault, and nothing read grows past the reader's bounds.
#include "MNotificationInfo.h"
#include "MNotificationsTask.h"
#include "RandomNumbers.h"
#include "TextDamage.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray sampleFile()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Notifications>\n";
    for (int id : {3, 5, 8}) {
        const QUrl image(QStringLiteral("https://example.org/n/%1.png").arg(id));
        const QUrl click(QStringLiteral("https://example.org/offer?id=%1&x=y").arg(id));
        xml += "<Notification><ID>" + QByteArray::number(id) + "</ID><ImageURL>" +
               image.toEncoded() + "</ImageURL><hURL>" + notificationUrlDigest(image).toLatin1() +
               "</hURL><ClickURL>" + click.toEncoded().replace("&", "&amp;") +
               "</ClickURL><hClickURL>" + notificationUrlDigest(click).toLatin1() +
               "</hClickURL><StartDate>3-15-2016</StartDate><EndDate>Fri Jan 1 2049</EndDate>"
               "<ForProducts>2047</ForProducts><MinVersion>1.0</MinVersion>"
               "<MaxVersion>9.9.9.9</MaxVersion><Platform>all</Platform></Notification>\n";
    }
    return xml + "</Notifications>\n";
}

void expectBounded(const QList<MNotificationInfo>& entries, const char* what, quint32 seed)
{
    EXPECT_LE(entries.size(), MNotificationInfo::kMaxEntries) << what << " seed " << seed;
    for (const MNotificationInfo& e : entries) {
        for (const QString& text :
             {e.imageUrlDigest, e.image2xUrlDigest, e.clickUrlDigest, e.platform})
            EXPECT_LE(text.size(), MNotificationInfo::kMaxValueLength) << what << " seed " << seed;
        for (const QUrl& url : {e.imageUrl, e.image2xUrl, e.clickUrl})
            EXPECT_LE(url.toString().size(), 3 * MNotificationInfo::kMaxValueLength)
                << what << " seed " << seed;
        // Whatever the damage, the rules still run on what was read.
        e.isApplicable(0, QDate(2026, 12, 18), 3, MVersion(2, 52, 0, 0));
    }
}

} // namespace

TEST(NotificationsFileFuzzTest, SampleReadsWholeAndEveryTruncationReadsAPrefix)
{
    const QByteArray xml = sampleFile();
    const QList<MNotificationInfo> whole = MNotificationInfo::readFile(xml);
    ASSERT_EQ(whole.size(), 3);
    for (const MNotificationInfo& entry : whole)
        EXPECT_TRUE(entry.isApplicable(0, QDate(2026, 12, 18), 3, MVersion(2, 52, 0, 0)))
            << entry.id;
    for (int cut = 0; cut < xml.size(); ++cut) {
        const QList<MNotificationInfo> entries = MNotificationInfo::readFile(xml.left(cut));
        ASSERT_LE(entries.size(), 3) << "cut " << cut;
        for (int i = 0; i + 1 < entries.size(); ++i)
            EXPECT_EQ(entries.at(i).id, whole.at(i).id) << "cut " << cut;
    }
}

TEST(NotificationsFileFuzzTest, RandomDamageStaysWithinBounds)
{
    const QByteArray xml = sampleFile();
    const char* const pieces[] = {"<Notification>", "</Notification>", "<ID>", "&amp;",
                                  "<!--",           "<![CDATA[",       "]]>",  "&#0;",
                                  "\xC3",           "<!DOCTYPE x>"};
    for (quint32 seed : {2026u, 49u, 160u}) {
        threadSrand(seed);
        for (int i = 0; i < 400; ++i) {
            const QByteArray data = damagedText(xml, pieces, 40, 200);
            expectBounded(MNotificationInfo::readFile(data), "damaged", seed);
        }
    }
}

TEST(NotificationsFileFuzzTest, HugeFilesAreCutToTheBounds)
{
    QByteArray many = "<N>";
    for (int i = 0; i < 3000; ++i)
        many += "<Notification><ID>" + QByteArray::number(i + 1) + "</ID></Notification>";
    many += "</N>";
    const QList<MNotificationInfo> entries = MNotificationInfo::readFile(many);
    EXPECT_EQ(entries.size(), MNotificationInfo::kMaxEntries);
    EXPECT_EQ(entries.last().id, MNotificationInfo::kMaxEntries);

    const QByteArray longValue =
        "<Notification><Platform>" + QByteArray(100000, 'w') + "</Platform><hURL>" +
        QByteArray(MNotificationInfo::kMaxFileBytes, 'h') + "</hURL></Notification>";
    const QList<MNotificationInfo> cut = MNotificationInfo::readFile(longValue);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut.at(0).platform.size(), MNotificationInfo::kMaxValueLength);
    // The file itself is cut inside the digest, which is then lost or cut short.
    EXPECT_LE(cut.at(0).imageUrlDigest.size(), MNotificationInfo::kMaxValueLength);

    // Entity expansion is bounded by the reader, not by the file's author.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE n [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<n><Notification><Platform>&e;&e;&e;&e;&e;&e;&e;&e;</Platform></Notification></n>";
    expectBounded(MNotificationInfo::readFile(laughs), "entities", 0);
}

TEST(NotificationsFileFuzzTest, DamagedPicturesDecodeOrGiveNothing)
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    for (const char* format : {"PNG", "BMP", "JPG", "GIF"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, format))
            continue;
        EXPECT_EQ(MNotificationsTask::decodeImage(bytes).size(), QSize(24, 16)) << format;
        threadSrand(7);
        for (int i = 0; i < 200; ++i) {
            QByteArray data = bytes;
            for (int n = randomInt(1, 4); n > 0; --n)
                data[randomInt(0, data.size() - 1)] = char(randomInt(0, 255));
            const QPixmap pixmap = MNotificationsTask::decodeImage(data);
            EXPECT_LE(pixmap.width(), MNotificationsTask::kMaxImageSide) << format << ' ' << i;
            EXPECT_LE(pixmap.height(), MNotificationsTask::kMaxImageSide) << format << ' ' << i;
        }
    }
    // A header that claims a huge picture is refused before any pixel is decoded.
    QImage wide(MNotificationsTask::kMaxImageSide + 1, 1, QImage::Format_Mono);
    wide.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "PNG"));
    EXPECT_TRUE(MNotificationsTask::decodeImage(bytes).isNull());
    EXPECT_TRUE(
        MNotificationsTask::decodeImage(QByteArray(MNotificationsTask::kMaxImageBytes + 1, 'x'))
            .isNull());
}
