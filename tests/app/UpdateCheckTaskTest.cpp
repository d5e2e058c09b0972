// The update check against the loopback peer: what each update information file leads to, the
// weekly rule on a fixed day, cancelling, and damaged files.
#include "GzipTestSupport.h"
#include "MWinUpdateCheckTask.h"
#include "RandomNumbers.h"
#include "UpdateTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Runs MWinUpdateCheckTask from its start to its finished signal and compares the outcome, the
// chosen address and the stored day with what was expected. runCheck ties counters to the task's
// signals, starts it against an UpdatePeer and hands back a CheckRun, which the table test and the
// served-damage test read. Tests that have to act in mid-request, or that look at the failure
// text, build the task themselves and wait on signal spies. The weekly rule and the line reader
// are called as static functions, without a peer. Answers and environment settings are in place
// before a task is constructed.
struct CheckRun
{
    MWinUpdateCheckTask::Outcome outcome = MWinUpdateCheckTask::NoResult;
    int finishedSignals = 0;
    int availableSignals = 0;
    bool availableBeforeFinished = false;
    QString version;
    QUrl downloadUrl;
};

// Results are copied out of the task because it is a child of the local owner and is deleted with
// it on return. The signals are connected before start(), since a check that cannot send its
// request finishes inside that call.
CheckRun runCheck(UpdatePeer& setup)
{
    QObject owner;
    auto* task = new MWinUpdateCheckTask(&owner, setup.environment);
    CheckRun run;
    QObject::connect(task, &MWinUpdateCheckTask::updateAvailable,
                     [&run] { ++run.availableSignals; });
    QObject::connect(task, &MWinUpdateCheckTask::finished, [&run](auto) {
        // Records the order of the two signals: it stays false if finished comes first, even when
        // updateAvailable follows.
        run.availableBeforeFinished = run.availableSignals > 0;
        ++run.finishedSignals;
    });
    QSignalSpy finished(task, &MWinUpdateCheckTask::finished);
    task->start();
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void; after a
    // timeout the run is still filled in and returned.
    EXPECT_TRUE(waitForSignal(finished));
    run.outcome = task->outcome();
    run.version = task->newestVersion().print(4).toQString();
    run.downloadUrl = task->downloadUrl();
    return run;
}

} // namespace

TEST(UpdateCheckTask, OutcomeOfEachUpdateFile)
{
    using T = MWinUpdateCheckTask;
    const struct
    {
        const char* name;
        QByteArray body;
        int status;
        MVersion running;
        T::Outcome outcome;
        const char* version;
        // Host ("web" or "download") and path of the installer's address; empty when failed.
        const char* host;
        const char* path;
    } cases[] = {
        {"newer",
         "2.60\n/dl/Setup.msi\n/files/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::UpdateAvailable,
         "2.60.00.00",
         "download",
         "/files/Setup.msi"},
        {"crlf",
         "2.60\r\n/dl/Setup.msi\r\n/files/Setup.msi\r\n",
         200,
         {2, 52, 0, 0},
         T::UpdateAvailable,
         "2.60.00.00",
         "download",
         "/files/Setup.msi"},
        {"newer revision",
         "2.52.0.1\n/dl/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::UpdateAvailable,
         "2.52.00.01",
         "web",
         "/dl/Setup.msi"},
        {"equal",
         "2.52\n/dl/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::UpToDate,
         "2.52.00.00",
         "web",
         "/dl/Setup.msi"},
        {"2.5 is 2.05",
         "2.5\n/dl/Setup.msi\n",
         200,
         {2, 50, 0, 0},
         T::UpToDate,
         "2.05.00.00",
         "web",
         "/dl/Setup.msi"},
        {"dot five",
         ".5\n/dl/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::UpToDate,
         "0.05.00.00",
         "web",
         "/dl/Setup.msi"},
        {"third line of four",
         "3.0\n/dl/Setup.msi\n/abc\n",
         200,
         {2, 52, 0, 0},
         T::UpdateAvailable,
         "3.00.00.00",
         "web",
         "/dl/Setup.msi"},
        {"third line of five",
         "3.0\n/dl\n/abcd\n",
         200,
         {2, 52, 0, 0},
         T::UpdateAvailable,
         "3.00.00.00",
         "download",
         "/abcd"},
        {"both paths short",
         "3.0\n/dl\n/abc\n",
         200,
         {2, 52, 0, 0},
         T::Failed,
         "3.00.00.00",
         "",
         ""},
        {"null version",
         "0.0.0.0\n/dl/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::Failed,
         "0.00.00.00",
         "",
         ""},
        {"no digits",
         "latest\n/dl/Setup.msi\n",
         200,
         {2, 52, 0, 0},
         T::Failed,
         "0.00.00.00",
         "",
         ""},
        {"empty file", "", 200, {2, 52, 0, 0}, T::Failed, "0.00.00.00", "", ""},
        {"not found", "2.60\n/dl/Setup.msi\n", 404, {2, 52, 0, 0}, T::Failed, "0.00.00.00", "", ""},
    };
    // The version cases turn on numeric parts: "2.5" reads as 2.05, which is below the running
    // 2.50, so nothing is offered. The path cases turn on five characters: "/abc" has four and the
    // second line is used, while "/abcd" has five and wins with the download host.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdatePeer setup;
        setup.environment.runningVersion = c.running;
        setup.serveText(QStringLiteral("/updates/VYT.txt"), c.body, c.status);
        const CheckRun run = runCheck(setup);
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_EQ(run.version, QString::fromLatin1(c.version));
        EXPECT_EQ(run.finishedSignals, 1);
        EXPECT_EQ(run.availableSignals, c.outcome == T::UpdateAvailable ? 1 : 0);
        EXPECT_EQ(run.availableBeforeFinished, c.outcome == T::UpdateAvailable);
        // Being up to date counts as a completed check, so the day is stored then as well; a
        // failed check stores none.
        const bool usable = c.outcome == T::UpdateAvailable || c.outcome == T::UpToDate;
        EXPECT_EQ(setup.storedDays, usable ? QList<QDate>{setup.today} : QList<QDate>{});
        if (usable) {
            // The two hosts are different names for the loopback, so the host in the address shows
            // whether the second or the third line of the file was taken.
            const QString host = QString::fromLatin1(c.host) == "web" ? "127.0.0.1" : "localhost";
            EXPECT_EQ(run.downloadUrl.host(), host);
            EXPECT_EQ(run.downloadUrl.path(), QString::fromLatin1(c.path));
        }
    }
}

// The scheme and the user agent are read from the request as the network manager was given it; the
// peer's own record then confirms that exactly one request arrived, with the same path.
TEST(UpdateCheckTask, AsksForTheEditionFileOverHttpsWithItsUserAgent)
{
    UpdatePeer setup;
    setup.serveText(QStringLiteral("/updates/VYT.txt"), "2.52\n/dl/Setup.msi\n");
    runCheck(setup);
    ASSERT_EQ(setup.manager.requested.size(), 1);
    const QNetworkRequest& request = setup.manager.requested.first();
    EXPECT_EQ(request.url().scheme(), "https");
    EXPECT_EQ(request.url().path(), "/updates/VYT.txt");
    EXPECT_EQ(request.header(QNetworkRequest::UserAgentHeader).toString(),
              "Updater for Ondrel Geometry (Full v2.52 Test OS)");
    ASSERT_EQ(setup.peer.requests().size(), 1);
    EXPECT_EQ(setup.peer.requests().first().target, "/updates/VYT.txt");
}

TEST(UpdateCheckTask, WithoutARequestTheCheckFailsAtOnce)
{
    UpdatePeer setup;
    setup.environment.manager = nullptr;
    MWinUpdateCheckTask task(nullptr, setup.environment);
    QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
    task.start();
    // Counted without waiting: no event loop runs between start() and this line, so the signal
    // must have been emitted synchronously.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(task.outcome(), MWinUpdateCheckTask::Failed);
    EXPECT_TRUE(setup.storedDays.isEmpty());
}

TEST(UpdateCheckTask, CancelDuringTheRequestEndsOnceAsCancelled)
{
    UpdatePeer setup;
    LoopbackHttpPeer::Answer held;
    held.body = "2.60\n/dl/Setup.msi\n";
    // Keeps the answer back, so the check cannot complete by itself before cancel() is called.
    held.holdHeaders = true;
    setup.peer.serve(QStringLiteral("/updates/VYT.txt"), held);
    MWinUpdateCheckTask task(nullptr, setup.environment);
    QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
    QSignalSpy received(&setup.peer, &LoopbackHttpPeer::requestReceived);
    task.start();
    // Cancelling only after the peer has seen the request makes this a cancel in mid-request, not
    // one before anything was sent.
    ASSERT_TRUE(waitForSignal(received));
    task.cancel();
    ASSERT_TRUE(waitForSignal(finished));
    EXPECT_EQ(task.outcome(), MWinUpdateCheckTask::Cancelled);
    // A late answer and a second cancel change nothing.
    setup.peer.releaseHeaders();
    task.cancel();
    // Gives pending events a turn, so that a second finished signal caused by the late answer or
    // the repeated cancel could show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(task.outcome(), MWinUpdateCheckTask::Cancelled);
    EXPECT_TRUE(setup.storedDays.isEmpty());
}

// The answer is read as it arrives under the update file's cap and a limit on silence: a usable
// first line does not save an answer that goes on past the cap, whether it streams on with the
// connection held open or expands from a few compressed kilobytes; a peer that never answers is
// given up on. A compressed update file of the right size is read as any other.
TEST(UpdateCheckTask, HugeEndlessOrSilentAnswersEndTheCheck)
{
    const QByteArray file = "2.60\n/dl/Setup.msi\n";
    const struct
    {
        const char* what;
        QByteArray encoding;
        // For the gzip cases this is the compressed form. The large one expands to 4 MiB of spaces
        // plus the 19 bytes of the file, far over the 4096 allowed, so the limit has to hold for
        // the expanded data.
        QByteArray body;
        bool endless;
        bool silent;
        MWinUpdateCheckTask::Outcome outcome;
        const char* failure;
        bool connection;
    } cases[] = {
        {"compressed file", "gzip", compressed(file), false, false,
         MWinUpdateCheckTask::UpdateAvailable, "", false},
        {"gzip bomb", "gzip", compressed(file + QByteArray(4 << 20, ' ')), false, false,
         MWinUpdateCheckTask::Failed, "Answer too large", false},
        {"endless answer", "", file, true, false, MWinUpdateCheckTask::Failed, "Answer too large",
         false},
        {"silent peer", "", file, false, true, MWinUpdateCheckTask::Failed, "Timeout", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpdatePeer setup;
        setup.environment.updateFileByteLimit = 4096;
        // Short, so the test does not sit out the program's thirty seconds.
        setup.environment.idleTimeoutMs = c.silent ? 50 : 10000;
        LoopbackHttpPeer::Answer answer;
        answer.body = c.body;
        if (!c.encoding.isEmpty())
            answer.headers.append(qMakePair(QByteArray("Content-Encoding"), c.encoding));
        answer.holdHeaders = c.silent;
        if (c.endless) {
            answer.held = true;
            // With no length announced, the size can only be noticed by counting what arrives. The
            // eight chunks of 1024 bytes come to 8192, twice the limit.
            answer.sendLength = false;
            for (int i = 0; i < 8; ++i)
                answer.chunks.append(QByteArray(1024, ' '));
        }
        setup.peer.serve(QStringLiteral("/updates/VYT.txt"), answer);
        MWinUpdateCheckTask task(nullptr, setup.environment);
        QSignalSpy finished(&task, &MWinUpdateCheckTask::finished);
        QSignalSpy received(&setup.peer, &LoopbackHttpPeer::requestReceived);
        task.start();
        ASSERT_TRUE(waitForSignal(received));
        // Everything but the end of the stream: the peer keeps the connection open.
        for (int i = 0; i < answer.chunks.size(); ++i)
            setup.peer.sendNextChunk();
        ASSERT_TRUE(waitForSignal(finished));
        EXPECT_EQ(task.outcome(), c.outcome);
        EXPECT_EQ(task.failureText(), QString::fromLatin1(c.failure));
        // Only silence counts as a failed connection; an answer that is too large fails the check
        // but came from a peer that was reached.
        EXPECT_EQ(task.connectionFailed(), c.connection);
        EXPECT_EQ(setup.storedDays.size(), c.outcome == MWinUpdateCheckTask::Failed ? 0 : 1);
    }
}

// The current day is passed in, so the result does not depend on the clock. The option is looked
// at first: when it is 0, even a missing last day is not due. Any other value tested, 5 included,
// turns the check on. Seven days is the first due distance, and a last day in the future gives -1
// and is not due.
TEST(UpdateCheckTask, WeeklyRuleOnAFixedDay)
{
    const QDate today(2026, 12, 18);
    const struct
    {
        int autoCheck;
        QDate last;
        bool due;
        const char* line;
    } cases[] = {
        {0, QDate(), false, "Not checking for updates.  Option is off."},
        {0, today.addDays(-30), false, "Not checking for updates.  Option is off."},
        {1, QDate(), true, "Never checked for updates.  Checking now..."},
        {1, today.addDays(-6), false, "Last checked for updates 6 days ago.  Not checking."},
        {1, today.addDays(-7), true, "Last checked for updates 7 days ago.  Checking..."},
        {1, today.addDays(-400), true, "Last checked for updates 400 days ago.  Checking..."},
        {1, today, false, "Last checked for updates 0 days ago.  Not checking."},
        {1, today.addDays(1), false, "Last checked for updates -1 days ago.  Not checking."},
        {5, today.addDays(-7), true, "Last checked for updates 7 days ago.  Checking..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QString line;
        EXPECT_EQ(MWinUpdateCheckTask::weeklyCheckDue(c.autoCheck, c.last, today, &line), c.due);
        EXPECT_EQ(line, QString::fromLatin1(c.line));
    }
}

// Damaged update files: mutations of good ones only ever give a usable file (a non-null version
// and a path of five characters) or a refusal, and never more text than they held.
TEST(UpdateFileReaderFuzz, MutatedFilesAreUsableOrRefused)
{
    const QByteArray samples[] = {
        "2.60\n/dl/Setup.msi\n/files/Setup.msi\n",
        "2.52.1.7\r\n/dl/OndrelGeometry-2.52.msi\r\n\r\n",
        ".5\n/dl/a.msi\n",
    };
    const quint32 seed = 20261218;
    // Seeded once for the whole loop, so a reported case depends on the draws of the cases before
    // it: to repeat case 17, run from case 0 with the same seed.
    threadSrand(seed);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = samples[i % 3];
        const int changes = randomInt(1, 6);
        for (int k = 0; k < changes; ++k) {
            const int at = randomInt(0, bytes.size() - 1);
            switch (randomInt(0, 2)) {
            case 0:
                bytes[at] = char(randomInt(0, 255));
                break;
            case 1:
                // A removal that reaches beyond the end just cuts the array short there.
                bytes.remove(at, randomInt(1, 4));
                break;
            default:
                // Inserts one to three copies of a character that matters to the format: a line
                // break, a dot, a digit, a minus sign or a carriage return.
                bytes.insert(at, QByteArray(randomInt(1, 3), "\n.9-\r"[randomInt(0, 4)]));
                break;
            }
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i));
        QStringList lines;
        // Taken by value because the loop shortens the line. All trailing carriage returns go, not
        // just the one of a CRLF ending.
        for (QByteArray line : bytes.split('\n')) {
            while (line.endsWith('\r'))
                line.chop(1);
            lines.append(QString::fromUtf8(line));
        }
        MVersion version;
        QString webPath, downloadPath;
        const bool usable =
            MWinUpdateCheckTask::readUpdateLines(lines, version, webPath, downloadPath);
        // The equality works in both directions: refusing a usable file fails the test just as
        // accepting a bad one does. The outputs are examined after a refusal too, so they must
        // agree with the returned value.
        EXPECT_EQ(usable, !version.isNull() && (webPath.size() >= 5 || downloadPath.size() >= 5));
        // The bound compares UTF-16 units with bytes. It holds for honest results because decoding
        // UTF-8 never yields more units than bytes; a four-byte character, for example, becomes
        // two units.
        EXPECT_LE(webPath.size() + downloadPath.size(), bytes.size());
    }
}

// The same damage served by the peer: every check ends once, with a day stored only for a usable
// answer.
TEST(UpdateFileReaderFuzz, MutatedAnswersEndEveryCheckOnce)
{
    const quint32 seed = 1218;
    threadSrand(seed);
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes = "2.60\n/dl/Setup.msi\n/files/Setup.msi\n";
        // Bytes are overwritten, never added or removed, so the length stays 36 and each index
        // drawn is valid.
        for (int k = randomInt(1, 8); k > 0; --k)
            bytes[randomInt(0, bytes.size() - 1)] = char(randomInt(0, 255));
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i));
        UpdatePeer setup;
        setup.serveText(QStringLiteral("/updates/VYT.txt"), bytes);
        const CheckRun run = runCheck(setup);
        EXPECT_EQ(run.finishedSignals, 1);
        EXPECT_NE(run.outcome, MWinUpdateCheckTask::NoResult);
        EXPECT_NE(run.outcome, MWinUpdateCheckTask::Cancelled);
        // The outcome itself is left open, since damage inside a path can leave the file usable;
        // what must match is the outcome and the stored day.
        EXPECT_EQ(setup.storedDays.size(), run.outcome == MWinUpdateCheckTask::Failed ? 0 : 1);
    }
}
