// Reading replies, the texts of sizes and errors, and the phases and speed of a reply, against
// the loopback peer.
#include "NetworkReplies.h"
#include "LoopbackHttpPeer.h"
#include "MNetworkReplyInfo.h"
#include "ScriptedReply.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// A reply that has already finished will not emit finished again, so a spy made now would wait in
// vain; hence the check first. The wait runs the event loop, which also lets the peer in this
// thread answer. False after 10 seconds.
bool waitFinished(QNetworkReply* reply)
{
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(10000);
}

// Waits until the reply holds at least bytes to read. (Progress signals are paced by the network
// stack's own clock, so the tests wait for data instead.)
bool waitAvailable(QNetworkReply* reply, qint64 bytes)
{
    // One readyRead may bring fewer bytes than asked for, so the count is checked again after
    // each. The 10 seconds apply to each round, not to the whole wait.
    while (reply->bytesAvailable() < bytes) {
        QSignalSpy ready(reply, &QIODevice::readyRead);
        if (!ready.wait(10000))
            return false;
    }
    return true;
}

// Gives each test its own listening peer and manager, so requests() starts empty and paths of one
// test cannot clash with those of another.
class NetworkReplies : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running against a peer that has no port.
    void SetUp() override { ASSERT_TRUE(peer.listen()); }

    // Registers the answer, sends a GET for it and returns the finished reply, which the caller
    // owns. The wait is checked with EXPECT because ASSERT needs a function that returns void.
    std::unique_ptr<QNetworkReply> fetch(const QString& path, const QByteArray& body,
                                         int status = 200)
    {
        LoopbackHttpPeer::Answer answer;
        answer.status = status;
        answer.reason = "Reason";
        answer.body = body;
        peer.serve(path, answer);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(peer.url(path))));
        EXPECT_TRUE(waitFinished(reply.get()));
        return reply;
    }

    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
};

} // namespace

TEST(NetworkReplyTexts, ByteSizes)
{
    // EB is 2 to the power 60, so the largest qint64, one below 2 to the power 63, is just under 8
    // EB and rounds to "8.0 EB".
    const qint64 KB = 1024, MB = KB * KB, GB = MB * KB, TB = GB * KB, PB = TB * KB, EB = PB * KB;
    // The unit follows the exact size, before rounding: MB - 1 is 1023.999 KB, so it stays in KB
    // and shows as "1024.0 KB". Negative sizes stay in plain bytes, down to the smallest qint64,
    // whose sign cannot be turned within the type.
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {-5, "-5 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {MB - 1, "1024.0 KB"},
        {MB, "1.0 MB"},
        {GB, "1.0 GB"},
        {TB * 3 / 2, "1.5 TB"},
        {PB, "1.0 PB"},
        {EB, "1.0 EB"},
        {std::numeric_limits<qint64>::max(), "8.0 EB"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808 B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byteSizeText(c.bytes), QString(c.text)) << c.bytes;
}

TEST(NetworkReplyTexts, ErrorTexts)
{
    // Codes are plain numbers so that values without an enumerator, such as -1, can be cast and
    // tried too. A code with no text of its own shows its number, while 99, 199 and 499 have
    // general texts for their groups.
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {0, "No error"},
        {1, "Connection refused"},
        {2, "Remove host closed"},
        {5, "Operation canceled"},
        {6, "SSL handshake failed"},
        {9, "Background request not allowed"},
        {99, "Unknown network error"},
        {105, "Proxy authentication required"},
        {199, "Unknown proxy error"},
        {203, "Content not found"},
        {204, "Authentication required"},
        {206, "Unknown error code (206)"},
        {399, "Protocol failure"},
        // The server's own failures (HTTP 500, 501, 503, other 5xx).
        {401, "Internal server error"},
        {402, "Operation not implemented"},
        {403, "Service unavailable"},
        {499, "Unknown server error"},
        {404, "Unknown error code (404)"},
        {10, "Unknown error code (10)"},
        {-1, "Unknown error code (-1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(networkErrorText(QNetworkReply::NetworkError(c.code)), QString(c.text)) << c.code;
}

TEST_F(NetworkReplies, OnlyAPlainTwoHundredSucceeds)
{
    // 204 is the telling case: a success in HTTP terms, yet not for replySucceeded, which wants
    // exactly 200.
    const struct
    {
        int status;
        bool succeeded;
    } cases[] = {{200, true}, {204, false}, {301, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        const auto reply = fetch(QStringLiteral("/status%1").arg(c.status), "x", c.status);
        EXPECT_EQ(replySucceeded(reply.get()), c.succeeded) << c.status;
    }
    // The 301 was not followed: one request per case.
    EXPECT_EQ(peer.requests().size(), 5);
}

TEST_F(NetworkReplies, ReadsLines)
{
    // Line ends are cut off whether CRLF, LF or a lone CR at the end, and a final line feed adds
    // no empty line. A line longer than 2047 bytes comes back in pieces: 5000 = 2047 + 2047 + 906.
    const struct
    {
        const char* name;
        // A QByteArray rather than a C string, so that the case with a nul can give its length of
        // 8 and keep the bytes behind it.
        QByteArray body;
        QStringList lines;
    } cases[] = {
        {"crlf and an empty line", QByteArray("a\r\n\r\nb"), {"a", "", "b"}},
        {"trailing line feed",
         QByteArray("2.60\n/update\n/dl/setup.msi\n"),
         {"2.60", "/update", "/dl/setup.msi"}},
        {"text after a nul is dropped", QByteArray("ab\0cd\nef", 8), {"ab", "ef"}},
        {"utf-8", QByteArray("\xc3\xa9t\xc3\xa9\r"), {QString::fromUtf8("\xc3\xa9t\xc3\xa9")}},
        {"empty body", QByteArray(), {}},
        {"long line in pieces",
         QByteArray(5000, 'x'),
         {QString(2047, 'x'), QString(2047, 'x'), QString(906, 'x')}},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A path of its own for each case, so no answer replaces another.
        const auto reply = fetch(QStringLiteral("/lines%1").arg(index++), c.body);
        EXPECT_EQ(readReplyLines(reply.get()), c.lines) << c.name;
    }
}

TEST_F(NetworkReplies, NoLinesWhileTheReplyRuns)
{
    // Held, so the headers go out at once and the body waits: the reply has data but stays
    // unfinished for as long as the test likes.
    LoopbackHttpPeer::Answer held;
    held.held = true;
    held.chunks = {"one\n", "two\n"};
    peer.serve("/held", held);
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(peer.url("/held"))));
    // Made after the GET but still in time: the peer sees the request only once the event loop
    // runs, in the wait below.
    QSignalSpy requested(&peer, &LoopbackHttpPeer::requestReceived);
    ASSERT_TRUE(requested.wait(10000));
    ASSERT_TRUE(peer.sendNextChunk());
    // 4 bytes are the whole first chunk, "one\n".
    ASSERT_TRUE(waitAvailable(reply.get(), 4));
    EXPECT_FALSE(reply->isFinished());
    EXPECT_TRUE(readReplyLines(reply.get()).isEmpty());
    // readReplyLines must not consume anything from a running reply; otherwise "one" would be
    // missing from the final read.
    EXPECT_EQ(reply->bytesAvailable(), 4);
    ASSERT_TRUE(peer.sendNextChunk());
    // No chunk is left, so this call closes the connection and returns false, which is why it is
    // not asserted.
    peer.sendNextChunk();
    ASSERT_TRUE(waitFinished(reply.get()));
    EXPECT_EQ(readReplyLines(reply.get()), QStringList({"one", "two"}));
}

// A GET: Connecting, then Downloading at the headers, Finished at the end; then the body is
// written out.
TEST_F(NetworkReplies, ReplyInfoFollowsADownload)
{
    // With both flags set, nothing goes out before releaseHeaders, and the chunks still wait after
    // it. That holds the reply in Connecting long enough to look at it.
    LoopbackHttpPeer::Answer held;
    held.held = true;
    held.holdHeaders = true;
    held.chunks = {QByteArray(1000, 'a'), QByteArray(3000, 'b')};
    peer.serve("/file", held);
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(peer.url("/file"))));
    // Created before the event loop runs, so it misses none of the reply's signals.
    MNetworkReplyInfo info(reply.get(), nullptr);
    QList<int> states;
    QObject::connect(&info, &MNetworkReplyInfo::stateChanged,
                     [&states](MNetworkReplyInfo::State state) { states.append(state); });
    QSignalSpy requested(&peer, &LoopbackHttpPeer::requestReceived);
    ASSERT_TRUE(requested.wait(10000));
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Connecting);
    EXPECT_EQ(info.stateText(), "Connecting");

    // The spy must exist before the headers are released, or their signal could not be counted.
    QSignalSpy metaData(reply.get(), &QNetworkReply::metaDataChanged);
    ASSERT_TRUE(peer.releaseHeaders());
    ASSERT_TRUE(metaData.wait(10000));
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Downloading);
    EXPECT_EQ(info.stateText(), "Downloading");
    // Two chunks go out, then the third call closes the connection and ends the loop. Nothing is
    // read meanwhile, so after the first chunk the wait for 1000 bytes is met at once.
    while (peer.sendNextChunk())
        ASSERT_TRUE(waitAvailable(reply.get(), 1000));
    ASSERT_TRUE(waitFinished(reply.get()));
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Finished);
    EXPECT_EQ(info.currentSpeedText(), "");
    // Connecting is the starting state and not a change, so it is absent from the list.
    EXPECT_EQ(states, QList<int>({MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished}));

    QTemporaryDir dir;
    const QString path = dir.filePath("file.bin");
    // Writes what the reply still holds unread; the state tracking before it must have left the
    // body alone.
    ASSERT_TRUE(info.writeToFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray(1000, 'a') + QByteArray(3000, 'b'));
    // Everything was read: nothing left to write, and no file is made.
    EXPECT_FALSE(info.writeToFile(dir.filePath("again.bin")));
    EXPECT_FALSE(QFile::exists(dir.filePath("again.bin")));
}

// The speed under a test clock: from the newest sample at least 1.5 s old, else the oldest.
TEST(NetworkReplyInfo, SpeedOverTheLastSecondAndAHalf)
{
    // A reply driven by hand: each download call stands for one progress report, stamped with the
    // clock's current value.
    ScriptedReply reply;
    MNetworkReplyInfo info(&reply, nullptr);
    qint64 clock = 0;
    info.setClock([&clock] { return clock; });
    reply.announceHeaders(200);
    reply.download(1000, -1);
    EXPECT_EQ(info.currentSpeed(), -1) << "one sample";
    clock = 400;
    // 3000 - 1000 = 2000 bytes in 400 ms is 5000 bytes a second, or 4.88 KB, shown as 4.9.
    reply.download(3000, -1);
    // Both samples are younger than 1.5 s: the oldest is the reference.
    EXPECT_EQ(info.currentSpeed(), 2000 * 1000 / 400);
    EXPECT_EQ(info.currentSpeedText(), "4.9 KB/s");
    clock = 2000;
    reply.download(7000, -1);
    // At 2100 the samples are 2100, 1700 and 100 ms old. The one of 1700 ms is the reference, with
    // 3000 bytes, so the speed is 4000 * 1000 / 1700 = 2352.
    clock = 2100;
    // The newest sample at least 1.5 s old is the one at 400 ms.
    EXPECT_EQ(info.currentSpeed(), 4000 * 1000 / 1700);
    // No time has passed since the reference: no speed.
    MNetworkReplyInfo still(&reply, nullptr);
    qint64 frozen = 0;
    still.setClock([&frozen] { return frozen; });
    reply.announceHeaders(200);
    // Both infos listen to the same reply. For still, the two samples fall at time 0, which leaves
    // no interval to divide by. For info they fall at 2100 and raise its latest count to 8000, so
    // its speed becomes 5000 * 1000 / 1700 = 2941.
    reply.download(7000, -1);
    reply.download(8000, -1);
    EXPECT_EQ(still.currentSpeed(), -1);
    // A later header change starts no new phase and keeps the samples.
    EXPECT_EQ(info.currentSpeed(), (8000 - 3000) * 1000 / 1700);
}

TEST(NetworkReplyInfo, NoSpeedTextWhileWaiting)
{
    ScriptedReply reply;
    MNetworkReplyInfo info(&reply, nullptr);
    qint64 clock = 0;
    info.setClock([&clock] { return clock; });
    reply.upload(100, 300);
    // One second for 100 more bytes, hence "100 B/s" below.
    clock = 1000;
    reply.upload(200, 300);
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Uploading);
    EXPECT_EQ(info.currentSpeedText(), "100 B/s");
    // Sent equals total, which ends the upload phase. The speed is still computed, (300 - 100)
    // bytes over 1000 ms = 200, but its text is empty while waiting.
    reply.upload(300, 300);
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Waiting);
    EXPECT_EQ(info.currentSpeed(), 200);
    EXPECT_EQ(info.currentSpeedText(), "");
    // Upload progress after the body went out is ignored.
    reply.upload(300, 300);
    EXPECT_EQ(info.state(), MNetworkReplyInfo::Waiting);
}

// A POST: the body goes out (Uploading, then Waiting with no speed text) before the answer.
TEST_F(NetworkReplies, ReplyInfoFollowsAnUpload)
{
    // holdHeaders without held: the whole answer, body included, goes out in one piece at
    // releaseHeaders.
    LoopbackHttpPeer::Answer held;
    held.holdHeaders = true;
    held.body = "thanks";
    peer.serve("/form", held);
    QNetworkRequest request(peer.url("/form"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray(3000, 'b')));
    MNetworkReplyInfo info(reply.get(), nullptr);
    qint64 clock = 0;
    info.setClock([&clock] { return clock; });
    QList<int> states;
    QObject::connect(&info, &MNetworkReplyInfo::stateChanged,
                     [&states](MNetworkReplyInfo::State state) { states.append(state); });
    QSignalSpy requested(&peer, &LoopbackHttpPeer::requestReceived);
    ASSERT_TRUE(requested.wait(10000));
    // The peer can have the full body before the last uploadProgress reaches the info, so the
    // state is polled from one progress signal to the next.
    while (info.state() != MNetworkReplyInfo::Waiting) {
        QSignalSpy progress(reply.get(), &QNetworkReply::uploadProgress);
        ASSERT_TRUE(progress.wait(10000));
    }
    EXPECT_EQ(info.stateText(), "Waiting");
    // Time moves on so that an empty text cannot be put down to a clock standing still.
    clock = 5000;
    EXPECT_EQ(info.currentSpeedText(), "");
    ASSERT_TRUE(peer.releaseHeaders());
    ASSERT_TRUE(waitFinished(reply.get()));
    EXPECT_EQ(states, QList<int>({MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting,
                                  MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished}));
    // The peer records a request only when Content-Length bytes have arrived, so a cut body would
    // not get this far.
    EXPECT_EQ(peer.requests().value(0).body, QByteArray(3000, 'b'));
}

TEST(NetworkReplyInfo, StateTexts)
{
    // The index is the state's number. 5 lies past Finished and, like -1, must give "Unknown"
    // rather than read outside a table.
    const char* const texts[] = {"Connecting",  "Uploading", "Waiting",
                                 "Downloading", "Finished",  "Unknown"};
    for (int state = 0; state < 6; ++state)
        EXPECT_EQ(MNetworkReplyInfo::stateText(state), QString(texts[state]));
    EXPECT_EQ(MNetworkReplyInfo::stateText(-1), "Unknown");
    // Without a reply there is nothing to write, and the call must return false instead of using
    // the null pointer.
    MNetworkReplyInfo detached(nullptr, nullptr);
    EXPECT_FALSE(detached.writeToFile("/nonexistent/x"));
}
