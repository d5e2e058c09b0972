#include "LogMessageHandler.h"
#include "MLogFile.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

const QDateTime FixedTime(QDate(2021, 3, 7), QTime(14, 5, 9));
const char* const Stamp = "03/07/21 14:05:09  ";
const std::vector<std::string> Marker = {"...Beginning has been removed...",
                                         "--------------------------------"};

// The line count at which a log with this cap cuts its file: a tenth above the cap, and at
// least one line above it.
size_t cutTrigger(qint32 cap)
{
    return size_t(cap) + size_t(std::max(1, cap / 10));
}

// What the file holds after one more line: past the trigger, the marker and the newest lines.
void cutModel(std::vector<std::string>& model, qint32 cap)
{
    if (model.size() > cutTrigger(cap)) {
        std::vector<std::string> kept(Marker);
        kept.insert(kept.end(), model.end() - cap, model.end());
        model = kept;
    }
}

std::string fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::vector<std::string> fileLines(const QString& path)
{
    QFile file(path);
    std::vector<std::string> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray content = file.readAll();
    int start = 0;
    for (int end = content.indexOf('\n'); end >= 0; end = content.indexOf('\n', start)) {
        lines.emplace_back(content.constData() + start, size_t(end - start));
        start = end + 1;
    }
    if (start < content.size())
        lines.emplace_back(content.constData() + start, size_t(content.size() - start));
    return lines;
}

CString utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CString(bytes.constData(), bytes.size());
}

// Leaves no application log or message handler behind for the next test.
struct GlobalLogState
{
    ~GlobalLogState()
    {
        qInstallMessageHandler(nullptr);
        MLogFile::setApplicationLog(nullptr);
    }
};

class LogFileTest : public ::testing::Test
{
protected:
    QString pathOf(const char* name) const { return dir.path() + "/logs/" + name; }

    QTemporaryDir dir;
    GlobalLogState globals;
};

} // namespace

TEST_F(LogFileTest, LinesCarryTimeStampTagPrefixAndMessage)
{
    MLogFile log(utf8(pathOf("debug.log")), 0, 1);
    log.setClock([] { return FixedTime; });

    struct Case
    {
        int level;
        const char* message;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "starting", {"03/07/21 14:05:09  (D) starting"}},
        {1, "info", {"03/07/21 14:05:09  (I) info"}},
        {2, "warn", {"03/07/21 14:05:09  (W) warn"}},
        {3, "fail", {"03/07/21 14:05:09  (!) fail"}},
        {7, "odd level", {"03/07/21 14:05:09      odd level"}},
        {1, "\nwrapped\n\n", {"03/07/21 14:05:09  (I) wrapped"}},
        {1, "two\nrows", {"03/07/21 14:05:09  (I) two", "rows"}},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(log.add(c.level, c.message, true), 1) << c.message;
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    }
    EXPECT_EQ(fileLines(pathOf("debug.log")), expected);

    // Afternoon hours stay in 24-hour form; without time stamps a line starts with its tag.
    log.setClock([] { return QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)); });
    log.add(1, "late", true);
    MLogFile plain(utf8(pathOf("plain.log")), 0, 0);
    plain.add(2, "no stamp", true);
    EXPECT_EQ(fileLines(pathOf("debug.log")).back(), "12/31/99 23:59:58  (I) late");
    EXPECT_EQ(fileLines(pathOf("plain.log")), std::vector<std::string>{"(W) no stamp"});
}

TEST_F(LogFileTest, LinesBelowTheThresholdAreNotWritten)
{
    MLogFile log(utf8(pathOf("debug.log")), 1, 0);
    EXPECT_EQ(log.add(0, "hidden", true), 1);
    EXPECT_EQ(log.addFormatted(0, "hidden %d", 2), 1);
    EXPECT_FALSE(QFile::exists(pathOf("debug.log")));

    EXPECT_EQ(log.addFormatted(1, "%s has %d sets", "Quiz", 3), 1);
    EXPECT_EQ(log.addFormatted(3, "%s: failed", "MDocument::load"), 1);
    EXPECT_EQ(fileLines(pathOf("debug.log")),
              (std::vector<std::string>{"(I) Quiz has 3 sets", "(!) MDocument::load: failed"}));
}

TEST_F(LogFileTest, PrefixIndentsGroupsOfLines)
{
    MLogFile log(utf8(pathOf("debug.log")), 0, 0);
    log.add(1, "Loading", true);
    log.prefix += "   ";
    log.add(1, "key A", true);
    log.prefix += CString("   ");
    log.add(1, "nested", true);
    EXPECT_EQ(log.removeFromPrefix("   "), 1);
    EXPECT_EQ(std::string(log.prefix.value().text()), "   ");
    EXPECT_EQ(log.removeFromPrefix(""), 1);
    EXPECT_EQ(log.removeFromPrefix("x"), 0);
    EXPECT_EQ(std::string(log.prefix.value().text()), "   ");
    EXPECT_EQ(log.removeFromPrefix("   "), 1);
    EXPECT_EQ(log.removeFromPrefix("   "), 0);
    EXPECT_TRUE(log.prefix.value().isEmpty());

    EXPECT_EQ(fileLines(pathOf("debug.log")),
              (std::vector<std::string>{
                  "(I) Loading",
                  "(I)    key A",
                  "(I)       nested",
                  "(W)    MLogFile::removeFromPrefix: Unable to find 'x' at end of '   '",
                  "(W) MLogFile::removeFromPrefix: Unable to find '   ' at end of ''",
              }));
}

// Past the trigger the file becomes the marker and the newest lines; the marker counts as
// lines, so with a slack of one line each further line repeats the cut and drops the old marker
// with the oldest line.
TEST_F(LogFileTest, FileIsCutToTheNewestLinesPastTheCap)
{
    const qint32 cap = 5;
    MLogFile log(utf8(pathOf("debug.log")), 0, 0, cap);
    std::vector<std::string> model;
    auto append = [&](const std::vector<std::string>& lines) {
        model.insert(model.end(), lines.begin(), lines.end());
        cutModel(model, cap);
    };
    for (int i = 1; i <= 12; ++i) {
        const std::string text = "line " + std::to_string(i);
        if (i == 8) {
            // Newlines inside a message count as lines of their own.
            ASSERT_EQ(log.add(1, (text + "\nmore").c_str(), true), 1);
            append({"(I) " + text, "more"});
        } else {
            ASSERT_EQ(log.add(1, text.c_str(), true), 1);
            append({"(I) " + text});
        }
        ASSERT_EQ(fileLines(pathOf("debug.log")), model) << "after line " << i;
    }
}

// The default cap of 10000 lines has a slack of 1000: the 11001st line makes the file the
// marker lines and the newest 10000 lines.
TEST_F(LogFileTest, DefaultCapKeepsTheNewestTenThousandLines)
{
    MLogFile log(utf8(pathOf("debug.log")), 0, 0);
    ASSERT_EQ(log.maxLines(), 10000);
    for (int i = 1; i <= 11000; ++i)
        ASSERT_EQ(log.add(1, CString(std::to_string(i).c_str()), false), 1);
    std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), 11000u);
    EXPECT_EQ(lines[0], "(I) 1");

    ASSERT_EQ(log.add(1, "11001", false), 1);
    lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines[0], Marker[0]);
    EXPECT_EQ(lines[1], Marker[1]);
    EXPECT_EQ(lines[2], "(I) 1002");
    EXPECT_EQ(lines.back(), "(I) 11001");
}

// Regression: once the cap was first reached, every further line re-read and rewrote the whole
// file. Between cuts a line is only appended: a reader holding the file open sees it arrive
// there, after the unchanged earlier content, until the slack is used up.
TEST_F(LogFileTest, LinesWithinTheSlackAreAppendedWithoutRewritingTheFile)
{
    const qint32 cap = 50; // a slack of 5 lines, 3 of them left after the marker
    const QString path = pathOf("debug.log");
    MLogFile log(utf8(path), 0, 0, cap);
    int written = 0;
    auto addLine = [&] {
        ++written;
        return log.add(1, CString(("line " + std::to_string(written)).c_str()), true);
    };
    for (size_t i = 0; i <= cutTrigger(cap); ++i)
        ASSERT_EQ(addLine(), 1);
    ASSERT_EQ(fileLines(path).size(), size_t(cap) + 2) << "the first cut";

    QFile held(path);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    std::string expected = held.readAll().toStdString();
    for (size_t count = size_t(cap) + 3; count <= cutTrigger(cap); ++count) {
        ASSERT_EQ(addLine(), 1);
        const std::string line = "(I) line " + std::to_string(written) + "\n";
        EXPECT_EQ(held.readAll().toStdString(), line)
            << "line " << written << " went to another file";
        expected += line;
        EXPECT_EQ(fileContent(path), expected);
        EXPECT_EQ(fileLines(path).size(), count);
    }
    held.close();

    // The next line passes the trigger and cuts again, dropping the old marker.
    ASSERT_EQ(addLine(), 1);
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), size_t(cap) + 2);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), Marker);
    EXPECT_EQ(lines[2], "(I) line " + std::to_string(written - cap + 1));
    EXPECT_EQ(lines.back(), "(I) line " + std::to_string(written));
}

// Regression: a line count kept in memory must notice lines another writer appended, or the
// file grows past its cap.
TEST_F(LogFileTest, LineCountFollowsOtherWritersOfTheSameFile)
{
    const qint32 cap = 4;
    MLogFile first(utf8(pathOf("debug.log")), 0, 0, cap);
    MLogFile second(utf8(pathOf("debug.log")), 0, 0, cap);
    std::vector<std::string> model;
    for (int i = 1; i <= 14; ++i) {
        const std::string text = "line " + std::to_string(i);
        // Irregular turns, so each object's count goes stale in different ways.
        MLogFile& writer = (i % 3 == 0) ? second : first;
        ASSERT_EQ(writer.add(1, text.c_str(), true), 1);
        model.push_back("(I) " + text);
        cutModel(model, cap);
        ASSERT_EQ(fileLines(pathOf("debug.log")), model) << "after line " << i;
    }

    // Emptied from outside: the next lines start a fresh count.
    QFile(pathOf("debug.log")).open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 1; i <= 3; ++i)
        first.add(1, "again", true);
    EXPECT_EQ(fileLines(pathOf("debug.log")), std::vector<std::string>(3, "(I) again"));
}

TEST_F(LogFileTest, ConcurrentWritersLoseAndTearNoLine)
{
    const int threads = 8;
    const int perThread = 250;
    MLogFile log(utf8(pathOf("debug.log")), 0, 1);
    log.setClock([] { return FixedTime; });

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&log, t] {
            for (int n = 0; n < perThread; ++n)
                log.addFormatted(1, "worker %d line %04d %s", t, n,
                                 std::string(80, 'a' + t).c_str());
        });
    }
    for (std::thread& w : workers)
        w.join();

    const QRegularExpression shape(
        QStringLiteral("^03/07/21 14:05:09  \\(I\\) worker (\\d) line (\\d{4}) ([a-h])\\3{79}$"));
    std::map<int, int> nextOf;
    const std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), size_t(threads * perThread));
    for (const std::string& line : lines) {
        const QRegularExpressionMatch m = shape.match(QString::fromStdString(line));
        ASSERT_TRUE(m.hasMatch()) << line;
        const int t = m.captured(1).toInt();
        ASSERT_EQ(m.captured(3).at(0).toLatin1(), 'a' + t) << line;
        // Each worker's own lines arrive in the order it wrote them.
        ASSERT_EQ(m.captured(2).toInt(), nextOf[t]++) << line;
    }
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(nextOf[t], perThread);
}

TEST_F(LogFileTest, ConcurrentWritersKeepTheCapExact)
{
    const qint32 cap = 50;
    const int threads = 4;
    const int perThread = 100;
    MLogFile log(utf8(pathOf("debug.log")), 0, 0, cap);

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&log, t] {
            for (int n = 0; n < perThread; ++n)
                log.addFormatted(1, "worker %d line %03d", t, n);
        });
    }
    for (std::thread& w : workers)
        w.join();

    // Every line is a single one, so the cuts fall at the same counts whatever the interleaving.
    std::vector<std::string> model;
    for (int i = 0; i < threads * perThread; ++i) {
        model.emplace_back();
        cutModel(model, cap);
    }
    const std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), model.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), Marker);
    // The newest lines of the file are, for each worker, the tail of what it wrote.
    std::map<int, std::vector<int>> kept;
    const QRegularExpression shape(QStringLiteral("^\\(I\\) worker (\\d) line (\\d{3})$"));
    for (size_t i = 2; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = shape.match(QString::fromStdString(lines[i]));
        ASSERT_TRUE(m.hasMatch()) << lines[i];
        kept[m.captured(1).toInt()].push_back(m.captured(2).toInt());
    }
    for (const auto& entry : kept) {
        const std::vector<int>& numbers = entry.second;
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], perThread - int(numbers.size()) + int(i))
                << "worker " << entry.first;
    }
}

TEST_F(LogFileTest, FailuresAreReportedOnTheApplicationLog)
{
    MLogFile appLog(utf8(pathOf("debug.log")), 1, 0);
    MLogFile::setApplicationLog(&appLog);

    // A regular file where a folder should be.
    QDir().mkpath(dir.path() + "/logs");
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MLogFile noFolder(utf8(dir.path() + "/blocker/sub/other.log"), 1, 0);
    EXPECT_EQ(noFolder.add(1, "lost", false), 0);
    EXPECT_EQ(noFolder.add(1, "lost", true), 0);

    // A folder where the file should be.
    QDir().mkpath(dir.path() + "/folder.log");
    MLogFile notAFile(utf8(dir.path() + "/folder.log"), 1, 0);
    EXPECT_EQ(notAFile.add(2, "lost too", true), 0);
    EXPECT_EQ(notAFile.removeFromPrefix("   "), 0);

    const std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "(!) Failed to create path: " + (dir.path() + "/blocker/sub").toStdString());
    const std::string opening = "(!) MLogFile::add: Error opening file (" +
                                (dir.path() + "/folder.log").toStdString() + ": ";
    EXPECT_EQ(lines[1].substr(0, opening.size()), opening);
    const std::string recorded = ") to record '(W) lost too'";
    ASSERT_GT(lines[1].size(), recorded.size());
    EXPECT_EQ(lines[1].substr(lines[1].size() - recorded.size()), recorded) << lines[1];
    EXPECT_EQ(lines[2], "(W) MLogFile::removeFromPrefix: Unable to find '   ' at end of ''");
}

// Regression: Qt warns from inside the file work of a failing write; the handler's line goes to
// the same log on the same thread and must not wait on that write's lock.
TEST_F(LogFileTest, QtWarningRaisedWhileWritingDoesNotHang)
{
    MLogFile log(CString(""), 0, 0);
    MLogFile::setApplicationLog(&log);
    installLogMessageHandler();
    EXPECT_EQ(log.add(1, "nowhere to go", true), 0);
    EXPECT_EQ(log.addFormatted(2, "%s", "still nowhere"), 0);
}

namespace {

class LogMessageHandlerTest : public LogFileTest
{
};

} // namespace

TEST_F(LogMessageHandlerTest, MessagesAreTaggedAndPlacedByLevel)
{
    MLogFile log(utf8(pathOf("debug.log")), 1, 0);
    MLogFile::setApplicationLog(&log);

    struct Case
    {
        QtMsgType type;
        const char* file;
        int line;
        const char* message;
        const char* written; // null: below the threshold
    } cases[] = {
        {QtDebugMsg, "/src/app/MDocument.cpp", 40, "own debug", nullptr},
        {QtDebugMsg, nullptr, 0, "plain debug", nullptr},
        {QtDebugMsg, "/qt/src/network/qnetworkreply.cpp", 88, "reply",
         "(I) reply    (qnetworkreply.cpp:88)"},
        {QtDebugMsg, nullptr, 0, "QFont: no family", "(I) QFont: no family"},
        {QtInfoMsg, nullptr, 12, "numbered", "(I) numbered    (line 12)"},
        {QtWarningMsg, "C:\\src\\MView.cpp", 0, "no line", "(W) no line    (MView.cpp)"},
        {QtCriticalMsg, "/a/b/MPage.cpp", 7, "100%2 done", "(!) 100%2 done    (MPage.cpp:7)"},
        {QtFatalMsg, "", -1, "fatal text", "(!) fatal text"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const QMessageLogContext context(c.file, c.line, "function", "default");
        logMessageHandler(c.type, context, QString::fromUtf8(c.message));
        if (c.written)
            expected.push_back(c.written);
    }
    EXPECT_EQ(fileLines(pathOf("debug.log")), expected);
}

TEST_F(LogMessageHandlerTest, QtWarningsAndCriticalsReachTheLogWithoutAborting)
{
    MLogFile log(utf8(pathOf("debug.log")), 1, 0);
    MLogFile::setApplicationLog(&log);
    installLogMessageHandler();
    qWarning("warned %d", 1);
    qCritical("critical %s", "but alive");
    qInfo() << "informed";
    qInstallMessageHandler(nullptr);

    const std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), 3u);
    const std::string prefixes[] = {
        "(W) warned 1    (LogFileTest.cpp:", "(!) critical but alive    (LogFileTest.cpp:",
        "(I) informed    (LogFileTest.cpp:"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].substr(0, prefixes[i].size()), prefixes[i]) << lines[i];
}

TEST_F(LogMessageHandlerTest, FatalIsLoggedBeforeQtEndsTheProgram)
{
    MLogFile log(utf8(pathOf("debug.log")), 1, 0);
    EXPECT_DEATH(
        {
            MLogFile::setApplicationLog(&log);
            installLogMessageHandler();
            qFatal("fatal %d", 9);
        },
        "");
    const std::vector<std::string> lines = fileLines(pathOf("debug.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 24), "(!) fatal 9    (LogFileT");
}
