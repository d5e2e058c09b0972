// Reading a reply as it arrives against the loopback peer: what each answer leads to under a cap,
// compressed answers counted as they expand (a gzip bomb stops at the cap), a peer that streams
// on and on or says nothing at all, and cancelling.
#include "GzipTestSupport.h"
#include "LoopbackHttpPeer.h"
#include "MReplyReader.h"
#include "NetworkReplies.h"
#include "ScriptedReply.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kCap = 64 * 1024;

using Header = QPair<QByteArray, QByteArray>;

LoopbackHttpPeer::Answer answer(const QByteArray& body, const QByteArray& encoding = QByteArray(),
                                int status = 200)
{
    LoopbackHttpPeer::Answer a;
    a.status = status;
    a.reason = "Reason";
    a.body = body;
    if (!encoding.isEmpty())
        a.headers.append(Header("Content-Encoding", encoding));
    return a;
}

// Bytes that do not compress, so a cap on them is a cap on what travels.
QByteArray noise(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return bytes;
}

class ReplyReader : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(peer.listen()); }

    // A GET of path as the program makes it, read under the cap.
    std::unique_ptr<MReplyReader> start(const QString& path, qint64 cap = kCap)
    {
        QNetworkRequest request(peer.url(path));
        MReplyReader::prepare(request);
        reply.reset(manager.get(request));
        return std::make_unique<MReplyReader>(reply.get(), cap);
    }
    static bool waitFinished(MReplyReader& reader)
    {
        QSignalSpy finished(&reader, &MReplyReader::finished);
        return reader.isFinished() || finished.wait(10000);
    }

    LoopbackHttpPeer peer;
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply;
};

} // namespace

TEST_F(ReplyReader, WhatEachAnswerLeadsTo)
{
    const QByteArray text = "2.60\n/dl/Setup.msi\n";
    const QByteArray zeros(16 * kCap, '\0');
    const QByteArray gzipText = compressed(text);
    QByteArray damaged = compressed(noise(4000));
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    const struct
    {
        const char* what;
        LoopbackHttpPeer::Answer answer;
        MReplyReader::Outcome outcome;
        bool succeeded;
        QByteArray body;
        QString failure;
    } cases[] = {
        {"plain", answer(text), MReplyReader::Finished, true, text, QString()},
        {"exactly the cap", answer(noise(int(kCap))), MReplyReader::Finished, true,
         noise(int(kCap)), QString()},
        {"announced past the cap", answer(noise(int(kCap) + 1)), MReplyReader::TooLarge, false,
         QByteArray(), "Answer too large"},
        {"gzip", answer(gzipText, "gzip"), MReplyReader::Finished, true, text, QString()},
        {"x-gzip", answer(gzipText, "x-gzip"), MReplyReader::Finished, true, text, QString()},
        {"deflate", answer(compressed(text, MAX_WBITS), "deflate"), MReplyReader::Finished, true,
         text, QString()},
        {"two gzip members", answer(gzipText + gzipText, "GZIP"), MReplyReader::Finished, true,
         text + text, QString()},
        // A few kilobytes that expand sixteen times past the cap.
        {"gzip bomb", answer(compressed(zeros), "gzip"), MReplyReader::TooLarge, false,
         QByteArray(), "Answer too large"},
        {"damaged gzip", answer(damaged, "gzip"), MReplyReader::Undecodable, false, QByteArray(),
         "Answer not readable"},
        {"gzip cut short", answer(gzipText.left(gzipText.size() - 6), "gzip"),
         MReplyReader::Undecodable, false, QByteArray(), "Answer not readable"},
        {"encoding not asked for", answer(text, "br"), MReplyReader::Undecodable, false,
         QByteArray(), "Answer not readable"},
        {"not found", answer("missing", QByteArray(), 404), MReplyReader::Finished, false,
         "missing", "Content not found"},
        {"no content", answer(QByteArray(), QByteArray(), 204), MReplyReader::Finished, false,
         QByteArray(), "HTTP Code 204"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        peer.serve("/file", c.answer);
        auto reader = start("/file");
        ASSERT_TRUE(waitFinished(*reader));
        EXPECT_EQ(reader->outcome(), c.outcome);
        EXPECT_EQ(reader->succeeded(), c.succeeded);
        EXPECT_EQ(reader->failureText(), c.failure);
        EXPECT_LE(reader->body().size(), kCap);
        if (c.outcome == MReplyReader::Finished) {
            EXPECT_EQ(reader->body(), c.body);
        }
    }
    EXPECT_EQ(peer.requests().last().headers.value("accept-encoding"), "gzip, deflate");
}

// An answer without a length that goes on and on ends at the cap while the peer is still sending;
// the reader never waits for the end of the stream.
TEST_F(ReplyReader, EndlessStreamStopsAtTheCapWhileThePeerSends)
{
    for (const QByteArray& encoding : {QByteArray(), QByteArray("gzip")}) {
        SCOPED_TRACE(encoding.isEmpty() ? "plain" : "gzip");
        LoopbackHttpPeer::Answer endless = answer(QByteArray(), encoding);
        endless.sendLength = false;
        endless.held = true;
        // One gzip member's opening and then blocks of noise: each chunk decodes on its own.
        const QByteArray plain = noise(int(2 * kCap));
        const QByteArray body = encoding.isEmpty() ? plain : compressed(plain);
        for (int at = 0; at < body.size(); at += 8192)
            endless.chunks.append(body.mid(at, 8192));
        peer.serve("/endless", endless);
        QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
        auto reader = start("/endless");
        ASSERT_TRUE(received.wait(10000));
        // Everything but the end: the connection stays open.
        for (int i = 0; i < endless.chunks.size(); ++i)
            ASSERT_TRUE(peer.sendNextChunk());
        ASSERT_TRUE(waitFinished(*reader));
        EXPECT_EQ(reader->outcome(), MReplyReader::TooLarge);
        EXPECT_LE(reader->body().size(), kCap);
        EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
        peer.closeHeld();
    }
}

// A peer that accepts the request and never answers: the reader gives up after its idle time (a
// short one here; the program's is kDefaultIdleTimeoutMs), and Cancel ends a request at once.
TEST_F(ReplyReader, SilenceTimesOutAndCancelEndsAtOnce)
{
    LoopbackHttpPeer::Answer silent = answer("late");
    silent.holdHeaders = true;
    peer.serve("/silent", silent);

    QSignalSpy received(&peer, &LoopbackHttpPeer::requestReceived);
    auto reader = start("/silent");
    EXPECT_EQ(reader->idleTimeout(), MReplyReader::kDefaultIdleTimeoutMs);
    reader->setIdleTimeout(50);
    ASSERT_TRUE(received.wait(10000));
    ASSERT_TRUE(waitFinished(*reader));
    EXPECT_EQ(reader->outcome(), MReplyReader::TimedOut);
    EXPECT_EQ(reader->failureText(), "Timeout");
    EXPECT_FALSE(reader->succeeded());
    peer.closeHeld();

    auto cancelled = start("/silent");
    QSignalSpy finished(cancelled.get(), &MReplyReader::finished);
    ASSERT_TRUE(received.wait(10000));
    cancelled->cancel();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(cancelled->outcome(), MReplyReader::Cancelled);
    EXPECT_EQ(cancelled->failureText(), "Operation canceled");
    // The late answer and a second cancel change nothing.
    peer.releaseHeaders();
    cancelled->cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(cancelled->outcome(), MReplyReader::Cancelled);
}

// A peer that keeps the idle timeout from ever firing by sending a little now and then is still
// given up on at the transfer limit, which a reader takes from its cap unless told otherwise.
TEST_F(ReplyReader, ATrickleUnderTheIdleTimeoutEndsAtTheTransferLimit)
{
    const struct
    {
        qint64 cap;
        int limitMs;
    } defaults[] = {
        {64 * 1024, MReplyReader::kShortestTransferLimitMs},
        {32 * 1024 * 1024, 2048 * 1000},
        {512LL * 1024 * 1024, 32768 * 1000},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(MReplyReader::defaultTransferLimit(d.cap), d.limitMs) << d.cap;

    ScriptedReply trickle;
    MReplyReader reader(&trickle, kCap);
    EXPECT_EQ(reader.transferLimit(), MReplyReader::kShortestTransferLimitMs);
    reader.setIdleTimeout(60000);
    reader.setTransferLimit(100);
    QElapsedTimer guard;
    guard.start();
    for (qint64 received = 1; !reader.isFinished() && guard.elapsed() < 10000; ++received) {
        trickle.download(received, -1);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    EXPECT_EQ(reader.outcome(), MReplyReader::TimedOut);
    EXPECT_EQ(reader.failureText(), "Timeout");
    EXPECT_TRUE(trickle.isFinished());
}

TEST(ReplyLines, ReadFromABodyAsFromAReply)
{
    const QByteArray longLine(5000, 'x');
    EXPECT_EQ(readTextLines("a\r\n\r\nb"), QStringList({"a", "", "b"}));
    const QStringList pieces = readTextLines(longLine);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].size(), 2047);
    EXPECT_EQ(pieces[2].size(), 906);
    EXPECT_EQ(readTextLines(QByteArray("v\0w\nz", 5)), QStringList({"v", "z"}));
    EXPECT_TRUE(readTextLines(QByteArray()).isEmpty());
}
