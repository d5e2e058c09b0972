// The maker's announcements: which entries of the notifications file this installation shows,
// how the file is read, what the check stores and when it looks again, and the window that shows
// the picture.
#include "ApplicationPreferences.h"
#include "GzipTestSupport.h"
#include "LoopbackHttpPeer.h"
#include "MApplicationRecord.h"
#include "MClickableLabel.h"
#include "MNetworkSettings.h"
#include "MNotificationInfo.h"
#include "MNotificationsDlg.h"
#include "MNotificationsTask.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "ScriptedReply.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QDate kToday(2026, 12, 18);
const MVersion kRunning(2, 52, 0, 0);
const int kThisEdition = 3;

MNotificationInfo applicableEntry()
{
    MNotificationInfo info;
    info.id = 10;
    info.imageUrl = QUrl("https://example.org/news/10.png");
    info.imageUrlDigest = notificationUrlDigest(info.imageUrl);
    return info;
}

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One "Notification" element whose addresses carry their right digests.
QByteArray entryXml(int id, const QUrl& image, const QUrl& click = QUrl(),
                    const QUrl& image2x = QUrl())
{
    QByteArray xml = "<Notification><ID>" + QByteArray::number(id) + "</ID><ImageURL>" +
                     image.toEncoded() + "</ImageURL><hURL>" +
                     notificationUrlDigest(image).toLatin1() + "</hURL>";
    if (!click.isEmpty())
        xml += "<ClickURL>" + click.toEncoded() + "</ClickURL><hClickURL>" +
               notificationUrlDigest(click).toLatin1() + "</hClickURL>";
    if (!image2x.isEmpty())
        xml += "<Image2xResURL>" + image2x.toEncoded() + "</Image2xResURL><hImage2xResURL>" +
               notificationUrlDigest(image2x).toLatin1() + "</hImage2xResURL>";
    return xml + "</Notification>";
}

} // namespace

TEST(NotificationRulesTest, ApplicabilityFollowsEveryRule)
{
    using Change = std::function<void(MNotificationInfo&)>;
    const struct
    {
        const char* name;
        Change change;
        int edition;
        bool applies;
    } cases[] = {
        {"defaults with an image", [](MNotificationInfo&) {}, kThisEdition, true},
        {"id not above the last received", [](MNotificationInfo& i) { i.id = 4; }, 3, false},
        {"id just above", [](MNotificationInfo& i) { i.id = 5; }, 3, true},
        {"no id", [](MNotificationInfo& i) { i.id = 0; }, 3, false},
        {"no image", [](MNotificationInfo& i) { i.imageUrl = QUrl(); }, 3, false},
        {"starts today", [](MNotificationInfo& i) { i.startDate = kToday; }, 3, true},
        {"starts tomorrow", [](MNotificationInfo& i) { i.startDate = kToday.addDays(1); }, 3,
         false},
        {"ends today", [](MNotificationInfo& i) { i.endDate = kToday; }, 3, true},
        {"ended yesterday", [](MNotificationInfo& i) { i.endDate = kToday.addDays(-1); }, 3, false},
        {"unreadable end", [](MNotificationInfo& i) { i.endDate = QDate(); }, 3, false},
        {"unreadable start", [](MNotificationInfo& i) { i.startDate = QDate(); }, 3, true},
        {"this edition's bit", [](MNotificationInfo& i) { i.forProducts = 0x08; }, 3, true},
        {"another edition's bit", [](MNotificationInfo& i) { i.forProducts = 0x37; }, 3, false},
        {"edition 1 reads bit 2", [](MNotificationInfo& i) { i.forProducts = 0x02; }, 1, true},
        {"edition 6 reads bit 16", [](MNotificationInfo& i) { i.forProducts = 0x10; }, 6, true},
        {"unknown edition", [](MNotificationInfo&) {}, 7, false},
        {"minimum 2.6 below 2.52", [](MNotificationInfo& i) { i.minVersion.parse("2.6"); }, 3,
         true},
        {"minimum is the running version", [](MNotificationInfo& i) { i.minVersion.parse("2.52"); },
         3, true},
        {"minimum above", [](MNotificationInfo& i) { i.minVersion.parse("2.53"); }, 3, false},
        {"maximum is the running version", [](MNotificationInfo& i) { i.maxVersion.parse("2.52"); },
         3, true},
        {"maximum below", [](MNotificationInfo& i) { i.maxVersion.parse("2.51.9"); }, 3, false},
        {"platform WIN", [](MNotificationInfo& i) { i.platform = "WIN"; }, 3, true},
        {"platform All", [](MNotificationInfo& i) { i.platform = "All"; }, 3, true},
        {"platform mac", [](MNotificationInfo& i) { i.platform = "mac"; }, 3, false},
        {"wrong image digest", [](MNotificationInfo& i) { i.imageUrlDigest[0] = QChar('#'); }, 3,
         false},
        {"digest in other case",
         [](MNotificationInfo& i) { i.imageUrlDigest = i.imageUrlDigest.toUpper(); }, 3, false},
        {"click address without its digest",
         [](MNotificationInfo& i) { i.clickUrl = QUrl("https://example.org/sale"); }, 3, false},
        {"click address with its digest",
         [](MNotificationInfo& i) {
             i.clickUrl = QUrl("https://example.org/sale");
             i.clickUrlDigest = notificationUrlDigest(i.clickUrl);
         },
         3, true},
        {"double-size image without its digest",
         [](MNotificationInfo& i) { i.image2xUrl = QUrl("https://example.org/news/10@2x.png"); }, 3,
         false},
        // Addresses from outside are used only when they are web addresses.
        {"local file as image",
         [](MNotificationInfo& i) {
             i.imageUrl = QUrl("file:///etc/passwd");
             i.imageUrlDigest = notificationUrlDigest(i.imageUrl);
         },
         3, false},
        {"script as click address",
         [](MNotificationInfo& i) {
             i.clickUrl = QUrl("javascript:alert(1)");
             i.clickUrlDigest = notificationUrlDigest(i.clickUrl);
         },
         3, false},
    };
    for (const auto& c : cases) {
        MNotificationInfo info = applicableEntry();
        c.change(info);
        EXPECT_EQ(info.isApplicable(4, kToday, c.edition, kRunning), c.applies) << c.name;
    }
}

TEST(NotificationRulesTest, DigestIsTheDisplayFormsAndTwentyOneCharactersLong)
{
    const QUrl plain("https://example.org/a%20b.png");
    EXPECT_EQ(notificationUrlDigest(plain).size(), 21);
    EXPECT_EQ(notificationUrlDigest(plain),
              notificationUrlDigest(QUrl("https://example.org/a b.png")));
    EXPECT_EQ(notificationUrlDigest(QUrl("https://user:secret@example.org/a.png")),
              notificationUrlDigest(QUrl("https://user@example.org/a.png")));
    EXPECT_NE(notificationUrlDigest(plain),
              notificationUrlDigest(QUrl("https://example.org/b.png")));
    EXPECT_EQ(notificationUrlDigest(plain).count(QRegularExpression("[A-Za-z0-9_-]")), 21);
}

TEST(NotificationRulesTest, DoubleSizeImageOnlyOnADenseScreen)
{
    MNotificationInfo info = applicableEntry();
    EXPECT_EQ(info.imageUrlForScreen(2.0), info.imageUrl);
    info.image2xUrl = QUrl("https://example.org/news/10@2x.png");
    EXPECT_EQ(info.imageUrlForScreen(1.0), info.imageUrl);
    EXPECT_EQ(info.imageUrlForScreen(1.5), info.imageUrl);
    EXPECT_EQ(info.imageUrlForScreen(2.0), info.image2xUrl);
    EXPECT_EQ(info.imageUrlForScreen(3.0), info.image2xUrl);
}

TEST(NotificationFileTest, ReadsEntriesAtAnyDepthWithNamesInAnyCase)
{
    const QByteArray xml = R"(<?xml version="1.0"?>
<Feed><Group>
  <notification><id>3</id><IMAGEURL>http://example.org/3.png</IMAGEURL>
    <Extra note="x"><ForProducts>8</ForProducts></Extra>
    <StartDate>Tue Mar 15 2016</StartDate><EndDate>3-5-2027</EndDate>
    <MinVersion>.7</MinVersion><MaxVersion></MaxVersion><Platform>Win</Platform>
    <ID>4</ID>
  </notification>
</Group>
<Notification ID="9"><ID>seven</ID><ForProducts>lots</ForProducts><StartDate>someday</StartDate>
  <EndDate>2027-01-01</EndDate><hURL/></Notification>
<Notification><ID>12</ID><ImageURL>http://example.org/12.png</ImageURL>
</Feed>)";
    const QList<MNotificationInfo> entries = MNotificationInfo::readFile(xml);
    ASSERT_EQ(entries.size(), 3);

    const MNotificationInfo& first = entries.at(0);
    EXPECT_EQ(first.id, 4) << "a repeated child keeps the last value";
    EXPECT_EQ(first.imageUrl, QUrl("http://example.org/3.png"));
    EXPECT_EQ(first.forProducts, 8);
    EXPECT_EQ(first.startDate, QDate(2016, 3, 15));
    EXPECT_EQ(first.endDate, QDate(2027, 3, 5));
    EXPECT_EQ(first.minVersion, MVersion(0, 7, 0, 0));
    EXPECT_EQ(first.maxVersion, MVersion(10, 0, 0, 0)) << "an empty version keeps the default";
    EXPECT_EQ(first.platform, "Win");

    const MNotificationInfo& second = entries.at(1);
    EXPECT_EQ(second.id, 0) << "attributes are not read and words are no number";
    EXPECT_EQ(second.forProducts, 0);
    EXPECT_FALSE(second.startDate.isValid());
    EXPECT_FALSE(second.endDate.isValid()) << "ISO dates are neither accepted form";
    EXPECT_EQ(second.imageUrlDigest, "");

    // The file breaks off inside the third entry: what was read of it still counts.
    const MNotificationInfo& third = entries.at(2);
    EXPECT_EQ(third.id, 12);
    EXPECT_EQ(third.imageUrl, QUrl("http://example.org/12.png"));
    EXPECT_EQ(third.startDate, QDate(2000, 1, 1));
    EXPECT_EQ(third.endDate, QDate(2050, 1, 1));
    EXPECT_EQ(third.forProducts, 0x7FF);
    EXPECT_EQ(third.platform, "all");
}

TEST(NotificationFileTest, EmptyAndForeignFilesHoldNoEntries)
{
    for (const QByteArray& xml :
         {QByteArray(), QByteArray("<Notifications/>"), QByteArray("not xml at all"),
          QByteArray("<html><body>404</body></html>")})
        EXPECT_TRUE(MNotificationInfo::readFile(xml).isEmpty()) << xml.constData();
}

// Qt's reader decodes a whole byte array before its first token, so one malformed UTF-8
// sequence anywhere once lost the entries before it too. Reading now ends at the sequence as at
// any XML error: the entries before it count, and so does the one it breaks into, up to there.
TEST(NotificationFileTest, MalformedUtf8EndsReadingWhereItStands)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"invalid byte", "\xFF"},
        {"lone continuation byte", "\x80"},
        {"sequence cut short", "\xC3("},
        {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte form", "\xF8\x88\x80\x80\x80"},
    };
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Notifications>";
    const QUrl image("https://example.org/n.png");
    for (const auto& c : cases) {
        const QByteArray xml = head + entryXml(3, image) + entryXml(5, image) +
                               "<Notification><ID>7</ID><Platform>\xC3\xA9t\xC3\xA9</Platform>" +
                               c.bytes + "<ForProducts>8</ForProducts></Notification>" +
                               entryXml(9, image) + "</Notifications>";
        const QList<MNotificationInfo> entries = MNotificationInfo::readFile(xml);
        ASSERT_EQ(entries.size(), 3) << c.name;
        EXPECT_EQ(entries.at(0).id, 3) << c.name;
        EXPECT_EQ(entries.at(1).id, 5) << c.name;
        EXPECT_EQ(entries.at(2).id, 7) << c.name;
        EXPECT_EQ(entries.at(2).platform, QString::fromUtf8("\xC3\xA9t\xC3\xA9")) << c.name;
        EXPECT_EQ(entries.at(2).forProducts, 0x7FF) << c.name;
    }

    // Bytes that are no UTF-8 in a file of another encoding are that encoding's characters.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Notifications>" +
                              entryXml(3, image) +
                              "<Notification><ID>7</ID><Platform>\xE9t\xE9</Platform>"
                              "</Notification>" +
                              entryXml(9, image) + "</Notifications>";
    const QList<MNotificationInfo> entries = MNotificationInfo::readFile(latin1);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(1).platform, QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(entries.at(2).id, 9);
}

namespace {

// Returns the ScriptedReply a test finishes itself, for outcomes the loopback peer cannot give
// without waiting (a time-out).
class ScriptedManager : public QNetworkAccessManager
{
public:
    ScriptedReply* last = nullptr;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest&, QIODevice*) override
    {
        last = new ScriptedReply;
        return last;
    }
};

void restoreHost(QSettings& settings, const QVariant& previous)
{
    if (previous.isValid())
        settings.setValue("Online/WebHost", previous);
    else
        settings.remove("Online/WebHost");
}

// The check against the loopback peer on a fixed day, edition 3 version 2.52, with the last
// received id and the preferences put back afterwards.
class NotificationsCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The edition names the settings store: first, so the host below lands where the
        // check reads it and no request leaves the loopback peer.
        applicationRecord().m_programInfo.setEditionIdentity();
        applicationRecord().m_programInfo.setEdition(3);
        ASSERT_TRUE(peer.listen());
        QSettings settings;
        previousHost = settings.value("Online/WebHost");
        settings.setValue("Online/WebHost", peer.baseAddress());
        settings.remove("Notifications/LastNotificationReceived");
        savedPreferences = applicationPreferences();
        applicationPreferences().nextNotificationCheck = QDate();
        // Plain HTTP, as the preference allows: the peer speaks no TLS.
        applicationPreferences().useHttps = 2;
        logDir.reset(new QTemporaryDir);
        savedLog = applicationRecord().m_logFile.path();
        applicationRecord().m_logFile.setPath(
            CString(logDir->filePath("debug.log").toUtf8().constData()));
    }
    void TearDown() override
    {
        applicationRecord().m_logFile.setPath(savedLog);
        applicationPreferences() = savedPreferences;
        QSettings settings;
        restoreHost(settings, previousHost);
        settings.remove("Notifications/LastNotificationReceived");
    }

    void serveFile(const QByteArray& entries)
    {
        LoopbackHttpPeer::Answer answer;
        answer.body = "<?xml version=\"1.0\"?><Notifications>" + entries + "</Notifications>";
        peer.serve("/notifications/notifications.xml", answer);
    }
    void serveImage(const QString& path, const QByteArray& bytes)
    {
        LoopbackHttpPeer::Answer answer;
        answer.body = bytes;
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        peer.serve(path, answer);
    }

    // Starts a check and returns once the file, and the image when one was asked for, arrived.
    std::unique_ptr<MNotificationsTask>
    runCheck(qreal ratio = 1.0, const std::function<void(MNotificationsTask&)>& configure = nullptr)
    {
        auto task = std::make_unique<MNotificationsTask>(nullptr);
        if (configure)
            configure(*task);
        task->setNetworkManager(&manager);
        task->setClock([] { return kToday; });
        task->setDevicePixelRatio(ratio);
        task->setShower([this](const QPixmap& pixmap, const QUrl& click) {
            shown.append(qMakePair(pixmap, click));
        });
        task->start();
        if (task->fileReply()) {
            EXPECT_EQ(task->fileReply()->url().host(), "127.0.0.1");
        }
        EXPECT_TRUE(waitFor(task->fileReply()));
        if (task->pictureReply()) {
            EXPECT_TRUE(waitFor(task->pictureReply()));
        }
        return task;
    }
    static bool waitFor(QNetworkReply* reply)
    {
        if (!reply)
            return false;
        QSignalSpy finished(reply, &QNetworkReply::finished);
        return reply->isFinished() || finished.wait(10000);
    }
    int lastReceived() const
    {
        return QSettings().value("Notifications/LastNotificationReceived", -1).toInt();
    }
    QString log() const
    {
        QFile file(logDir->filePath("debug.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QUrl imageAt(const QString& path) const { return peer.url(path); }

    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
    QVariant previousHost;
    MPreferences savedPreferences;
    std::unique_ptr<QTemporaryDir> logDir;
    CString savedLog;
    QList<QPair<QPixmap, QUrl>> shown;
};

} // namespace

TEST_F(NotificationsCheck, ShowsTheLowestUnseenIdAndLooksAgainTomorrow)
{
    QSettings().setValue("Notifications/LastNotificationReceived", 4);
    const QUrl click("https://example.org/offer");
    serveFile(entryXml(7, imageAt("/n/7.png")) + entryXml(5, imageAt("/n/5.png"), click) +
              entryXml(9, imageAt("/n/9.png")) + entryXml(3, imageAt("/n/3.png")));
    serveImage("/n/5.png", pngBytes(40, 30));
    serveImage("/n/7.png", pngBytes(41, 31));

    auto task = runCheck();
    EXPECT_EQ(task->applicableNotifications().size(), 3);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).first.size(), QSize(40, 30));
    EXPECT_EQ(shown.at(0).second, click);
    EXPECT_EQ(lastReceived(), 5);
    EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(1));

    const QList<LoopbackHttpPeer::Request>& requests = peer.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).target, "/notifications/notifications.xml");
    EXPECT_TRUE(requests.at(0)
                    .headers.value("user-agent")
                    .startsWith("Notification check - Ondrel Geometry 2.52"));
    EXPECT_EQ(requests.at(1).target, "/n/5.png");
    EXPECT_TRUE(requests.at(1)
                    .headers.value("user-agent")
                    .startsWith("Notification getting image - Ondrel Geometry 2.52"));
    EXPECT_TRUE(log().contains("Beginning notifications task"));

    // The next day's check offers the next one.
    shown.clear();
    task = runCheck();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).first.size(), QSize(41, 31));
    EXPECT_EQ(lastReceived(), 7);
}

TEST_F(NotificationsCheck, OneEntryOrNoneLooksAgainInAWeek)
{
    const struct
    {
        const char* name;
        QByteArray entries;
        int requests;
    } cases[] = {
        {"no entries", QByteArray(), 1},
        {"none applies", entryXml(0, imageAt("/n/0.png")), 1},
        {"one applies", entryXml(8, imageAt("/n/8.png")), 2},
    };
    for (const auto& c : cases) {
        serveFile(c.entries);
        serveImage("/n/8.png", pngBytes(10, 10));
        const int before = peer.requests().size();
        auto task = runCheck();
        EXPECT_EQ(peer.requests().size() - before, c.requests) << c.name;
        EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(7)) << c.name;
    }
}

TEST_F(NotificationsCheck, FailedFileSchedulesTheNextCheckByTheError)
{
    // Nothing served: the peer answers 404.
    auto task = runCheck();
    EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(7));
    EXPECT_TRUE(log().contains("Error getting notification file - Content not found"));

    LoopbackHttpPeer::Answer busy;
    busy.status = 503;
    busy.reason = "Service Unavailable";
    peer.serve("/notifications/notifications.xml", busy);
    task = runCheck();
    EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(3));
    EXPECT_TRUE(log().contains("Error getting notification file - error 403"))
        << log().toStdString();

    const struct
    {
        QNetworkReply::NetworkError error;
        const char* line;
        int days;
    } scripted[] = {
        {QNetworkReply::TimeoutError, "Error getting notification file - Timeout", 3},
        {QNetworkReply::ConnectionRefusedError, "Error getting notification file - error 1", 3},
        {QNetworkReply::ContentNotFoundError, "Error getting notification file - Content not found",
         7},
    };
    for (const auto& c : scripted) {
        ScriptedManager scriptedManager;
        MNotificationsTask scriptedTask(nullptr);
        scriptedTask.setNetworkManager(&scriptedManager);
        scriptedTask.setClock([] { return kToday; });
        applicationPreferences().nextNotificationCheck = QDate();
        scriptedTask.start();
        ASSERT_TRUE(scriptedManager.last);
        scriptedManager.last->finishWith(c.error);
        EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(c.days)) << c.line;
        EXPECT_TRUE(log().contains(c.line)) << c.line;
        EXPECT_FALSE(scriptedTask.pictureReply());
    }
    EXPECT_EQ(lastReceived(), -1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(NotificationsCheck, UnreadableOrOversizedImageShowsNothingAndRecordsNothing)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no image", QByteArray("<html>not a picture</html>")},
        {"empty", QByteArray()},
        {"too wide", pngBytes(MNotificationsTask::kMaxImageSide + 1, 2)},
        {"drawing", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" "
                               "height=\"9\"><rect width=\"9\" height=\"9\"/></svg>")},
    };
    serveFile(entryXml(6, imageAt("/n/6.png")));
    for (const auto& c : cases) {
        serveImage("/n/6.png", c.bytes);
        auto task = runCheck();
        EXPECT_TRUE(shown.isEmpty()) << c.name;
        EXPECT_EQ(lastReceived(), -1) << c.name;
        EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(7)) << c.name;
    }
}

// Each answer is read under its limit as it arrives: a file that expands past its limit is refused
// whole (a readable entry at its start is not shown), a picture that streams on past its limit is
// stopped while the peer still sends, and a host that never answers is given up on. Each is
// logged and the file is asked for again in three days.
TEST_F(NotificationsCheck, AnswersPastTheirLimitsOrSilentHostsAreGivenUp)
{
    const QByteArray entry = entryXml(6, imageAt("/n/6.png"));
    const struct
    {
        const char* what;
        bool bombFile;
        bool silentFile;
        bool endlessImage;
        bool silentImage;
        const char* line;
        int days;
    } cases[] = {
        {"file expands past its limit", true, false, false, false,
         "Error getting notification file - Answer too large", 3},
        {"file host says nothing", false, true, false, false,
         "Error getting notification file - Timeout", 3},
        {"picture streams on", false, false, true, false,
         "Error getting notification image - Answer too large", 7},
        {"picture host says nothing", false, false, false, true,
         "Error getting notification image - Timeout", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        applicationPreferences().nextNotificationCheck = QDate();
        LoopbackHttpPeer::Answer file;
        file.body = "<?xml version=\"1.0\"?><Notifications>" + entry + "</Notifications>";
        if (c.bombFile) {
            file.body = compressed("<?xml version=\"1.0\"?><Notifications>" + entry + "<!--" +
                                   QByteArray(8 << 20, ' ') + "--></Notifications>");
            file.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        }
        file.holdHeaders = c.silentFile;
        peer.serve("/notifications/notifications.xml", file);
        LoopbackHttpPeer::Answer image;
        image.body = pngBytes(20, 10);
        image.holdHeaders = c.silentImage;
        if (c.endlessImage) {
            image.held = true;
            image.sendLength = false;
            for (int i = 0; i < 16; ++i)
                image.chunks.append(QByteArray(1024, 'p'));
        }
        peer.serve("/n/6.png", image);
        // When the picture streams, the peer sends all of it but the end once it is asked.
        QObject::connect(&peer, &LoopbackHttpPeer::requestReceived, &peer, [&] {
            if (c.endlessImage && peer.requests().last().target == "/n/6.png")
                for (int i = 0; i < image.chunks.size(); ++i)
                    peer.sendNextChunk();
        });
        // Short only where the host is silent, so the test does not sit out thirty seconds.
        const int idle = c.silentFile || c.silentImage ? 50 : 10000;
        auto task = runCheck(1.0, [idle](MNotificationsTask& t) {
            t.setByteLimits(MNotificationInfo::kMaxFileBytes, 8192);
            t.setIdleTimeout(idle);
        });
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(lastReceived(), -1);
        EXPECT_TRUE(log().contains(c.line)) << log().toStdString();
        EXPECT_EQ(applicationPreferences().nextNotificationCheck, kToday.addDays(c.days));
        peer.closeHeld();
        QObject::disconnect(&peer, &LoopbackHttpPeer::requestReceived, &peer, nullptr);
    }
}

TEST_F(NotificationsCheck, DenseScreenFetchesTheDoubleSizeImageAndHalvesIt)
{
    serveFile(entryXml(6, imageAt("/n/6.png"), QUrl(), imageAt("/n/6@2x.png")));
    serveImage("/n/6.png", pngBytes(40, 30));
    serveImage("/n/6@2x.png", pngBytes(80, 60));
    auto task = runCheck(2.0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(peer.requests().last().target, "/n/6@2x.png");
    EXPECT_EQ(shown.at(0).first.size(), QSize(80, 60));
    EXPECT_EQ(shown.at(0).first.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.at(0).first.size() / shown.at(0).first.devicePixelRatio(), QSize(40, 30));
}

namespace {

struct OpenerScope
{
    OpenerScope()
        : previous(MainWindow::setUrlOpener([this](const QUrl& url) { opened.append(url); }))
    {
    }
    ~OpenerScope() { MainWindow::setUrlOpener(previous); }
    MainWindow::UrlOpener previous;
    QList<QUrl> opened;
};

} // namespace

TEST(NotificationsDialogTest, ShowsThePictureAndOpensItsAddressOnAnyClick)
{
    OpenerScope opener;
    QPixmap picture(60, 40);
    picture.fill(Qt::red);
    const QUrl click("https://example.org/offer");
    MNotificationsDlg dialog(picture, click, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Quenby Software Notification");
    MClickableLabel* label = dialog.findChild<MClickableLabel*>("imageLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->buttons().size(), 1);
    ASSERT_TRUE(box->button(QDialogButtonBox::Close));

    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_EQ(opener.opened, QList<QUrl>({click, click}));
    EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";

    dialog.show();
    box->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(NotificationsDialogTest, ClickWithoutAWebAddressDoesNothing)
{
    OpenerScope opener;
    QPixmap picture(10, 10);
    for (const QUrl& click : {QUrl(), QUrl("file:///etc/passwd"), QUrl("javascript:alert(1)")}) {
        MNotificationsDlg dialog(picture, click, nullptr);
        MClickableLabel* label = dialog.findChild<MClickableLabel*>("imageLabel");
        ASSERT_TRUE(label);
        EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor)
            << click.toString().toStdString();
        QTest::mouseClick(label, Qt::LeftButton);
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}
