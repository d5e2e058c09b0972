// The assignment file: round trips, the frame's bytes, refusals of damaged files with their
// boxes, saving that never harms the old file, and mutated files that must never crash.

#include "ArchiveTestSupport.h"
#include "DocumentTestSupport.h"
#include "MSerializeHelper.h"
#include "ReadOnlySetForms.h"
#include "SavedSetForms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kCorrupted = "Corrupted File";
const char* const kUnable = "Unable to Open Assignment";

class DocumentFileTest : public ::testing::Test
{
protected:
    // A document with a changed heading, three sets and settings unlike the defaults.
    void fill(MDocument& document)
    {
        document.resetFromPreferences();
        MHeading heading = document.heading();
        heading.title = "Chapter 4 Review";
        heading.subtitle = "Geometry";
        heading.includeAdditional = true;
        heading.additionalLabel = "Score";
        heading.version = 2;
        document.setHeading(heading);
        document.sets().append(makeTestSet(3, 11));
        document.sets().append(makeTestSet(0));
        document.sets().append(makeTestSet(5, 12));
        setAt(document, 2)->setCustomDirections("Solve each one.");
        document.setPageSize(MDocument::kLegal);
        document.setOrientation(1);
        document.setMargins(MRect(700, 800, 900, 1000));
        document.setStartNumber(4);
        document.setNumColumns(1);
        document.renumberQuestions();
        document.setAnswersRevealed(false);
    }

    // Opens bytes as the file commands do: reset, then a loading archive over the bytes.
    bool open(MDocument& document, const QByteArray& bytes)
    {
        document.resetFromPreferences();
        LoadingArchive in(bytes);
        return document.serialize(in.archive);
    }

    PreferencesScope preferences;
    RecordingPrompter prompter;
    MPrompterScope prompterScope{&prompter};
};

// The frame around a payload, each field as given.
QByteArray frame(const QByteArray& payload, qint32 version = 3, quint32 headerBytes = 2,
                 const QByteArray& extra = QByteArray(), int checksumDelta = 0)
{
    return le32(0x007A40E6) + le32(0x002FCA67) + le32(0x007C63C8) + le32(0x003E495A) +
           le32(quint32(version)) + le32(headerBytes) +
           le16(quint16(qChecksum(payload.constData(), uint(payload.size())) + checksumDelta)) +
           extra + le32(quint32(payload.size())) + payload;
}

void expectSameDocument(const MDocument& a, const MDocument& b)
{
    EXPECT_TRUE(a.heading().isEqual(b.heading()));
    EXPECT_EQ(a.pageSize(), b.pageSize());
    EXPECT_EQ(a.orientation(), b.orientation());
    EXPECT_EQ(a.margins().left, b.margins().left);
    EXPECT_EQ(a.margins().bottom, b.margins().bottom);
    EXPECT_EQ(a.startNumber(), b.startNumber());
    EXPECT_EQ(a.numColumns(), b.numColumns());
    EXPECT_EQ(a.answersRevealed(), b.answersRevealed());
    ASSERT_EQ(a.sets().count(), b.sets().count());
    for (int i = 0; i < a.sets().count(); ++i) {
        EXPECT_EQ(setAt(a, i)->questionCount(), setAt(b, i)->questionCount()) << i;
        EXPECT_EQ(setAt(a, i)->directions(), setAt(b, i)->directions()) << i;
        for (int q = 0; q < setAt(a, i)->questionCount(); ++q)
            EXPECT_TRUE(setAt(a, i)->questionAt(q)->isSameQuestion(*setAt(b, i)->questionAt(q)));
    }
}

TEST_F(DocumentFileTest, RoundTripKeepsHeadingSetsAndSettings)
{
    MDocument original;
    fill(original);
    const QByteArray bytes = original.toByteArray();
    EXPECT_EQ(original.toByteArray(), bytes);
    EXPECT_FALSE(original.snapshotMode());

    MDocument reopened;
    ASSERT_TRUE(reopenDocument(bytes, reopened));
    expectSameDocument(original, reopened);
    EXPECT_NEAR(reopened.paperWidth(), 215.9, 1e-9);
    EXPECT_EQ(setAt(reopened, 2)->questionAt(0)->number(), 7);
    EXPECT_EQ(reopened.toByteArray(), bytes);
    EXPECT_TRUE(prompter.titles.isEmpty());
}

TEST_F(DocumentFileTest, FrameBytesAreTheDocumentedLayout)
{
    MDocument document;
    document.resetFromPreferences();
    document.sets().append(makeTestSet(2, 21));
    document.sets().append(makeTestSet(1, 22));
    const QByteArray bytes = document.toByteArray();
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(hexOf(bytes.left(24)),
              hexOf(hexBytes("E6407A00 67CA2F00 C8637C00 5A493E00 03000000 02000000")));
    const QByteArray payload = bytes.mid(30);
    EXPECT_EQ(hexOf(bytes.mid(24, 6)),
              hexOf(le16(qChecksum(payload.constData(), uint(payload.size()))) +
                    le32(quint32(payload.size()))));
    EXPECT_EQ(document.compressedPayload().size() > 0, true);
    // The payload expands to inner version 1, then the heading's own version 1.
    EXPECT_EQ(hexOf(qUncompress(payload).left(8)), hexOf(hexBytes("01000000 01000000")));
}

TEST_F(DocumentFileTest, FrameVariantsThatAreRead)
{
    MDocument original;
    fill(original);
    const QByteArray payload = original.compressedPayload();
    // Format versions up to 3 read alike (1 must not be taken for an older file's block), and
    // extra header bytes are skipped.
    const struct
    {
        qint32 version;
        quint32 headerBytes;
        QByteArray extra;
    } cases[] = {
        {3, 2, {}}, {2, 2, {}}, {1, 2, {}}, {0, 2, {}}, {-5, 2, {}}, {3, 6, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        MDocument document;
        prompter.titles.clear();
        EXPECT_TRUE(open(document, frame(payload, c.version, c.headerBytes, c.extra)));
        EXPECT_TRUE(prompter.titles.isEmpty());
        expectSameDocument(original, document);
    }
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWithTheirBox)
{
    MDocument original;
    fill(original);
    const QByteArray payload = original.compressedPayload();
    const QByteArray good = frame(payload);
    QByteArray badMagic = good;
    badMagic[9] = char(badMagic[9] ^ 0x10);
    QByteArray flipped = good;
    flipped[40] = char(flipped[40] ^ 0x01);
    // Passes the checksum but does not expand; expands to bytes that are no inner archive; a
    // stated size far beyond what the data could hold.
    const QByteArray notZlib = hexBytes("00000010 0102030405060708");
    // Inner version 1, heading version 1, then a heading block counting more datums than fit.
    const QByteArray garbage =
        qCompress(le32(1) + le32(1) + le32(1) + le32(0x7FFFFFFF) + QByteArray(300, '\x07'));
    // A heading block of another version: nothing could be read, so nothing is opened.
    const QByteArray otherBlock = qCompress(le32(1) + le32(1) + le32(9) + QByteArray(30, 0));
    const QByteArray bomb = hexBytes("7FFFFFFF") + payload.mid(4);

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* title;
        const char* textPart;
    } cases[] = {
        {"empty", QByteArray(), kCorrupted, "does not appear"},
        {"bad magic", badMagic, kCorrupted, "does not appear"},
        {"newer format", frame(payload, 4), kUnable, "(Error D2-3 <-- 4)"},
        {"one header byte", frame(payload, 3, 1), kUnable, "(Error D3-1 B)"},
        {"no header bytes", frame(payload, 3, 0), kUnable, "(Error D3-0 B)"},
        {"wrong checksum", frame(payload, 3, 2, {}, 1), kCorrupted, "has been corrupted"},
        {"flipped payload byte", flipped, kCorrupted, "has been corrupted"},
        {"does not expand", frame(notZlib), kCorrupted, "has been corrupted"},
        {"empty payload", frame(QByteArray()), kCorrupted, "has been corrupted"},
        {"garbage inside", frame(garbage), kCorrupted, "has been corrupted"},
        {"unknown block version", frame(otherBlock), kCorrupted, "has been corrupted"},
        {"stated size too large", frame(bomb), kCorrupted, "has been corrupted"},
        {"huge extra header", frame(payload, 3, 0x7FFFFFFF), kCorrupted, "has been corrupted"},
        {"newer inner version", frame(qCompress(le32(2) + QByteArray(40, 0))), kUnable,
         "(1 loading 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.titles.clear();
        prompter.texts.clear();
        MDocument document;
        EXPECT_FALSE(open(document, c.bytes));
        ASSERT_EQ(prompter.titles.size(), 1);
        EXPECT_EQ(prompter.titles.first(), QString(c.title));
        EXPECT_TRUE(prompter.texts.first().contains(c.textPart))
            << prompter.texts.first().toStdString();
        EXPECT_TRUE(document.sets().isEmpty());
        EXPECT_EQ(document.startNumber(), 1);
    }
}

TEST_F(DocumentFileTest, EveryTruncationIsACorruptedFile)
{
    MDocument original;
    original.resetFromPreferences();
    original.sets().append(makeTestSet(1, 31));
    const QByteArray bytes = original.toByteArray();
    for (int length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        prompter.titles.clear();
        MDocument document;
        EXPECT_FALSE(open(document, bytes.left(length)));
        ASSERT_EQ(prompter.titles.size(), 1);
        EXPECT_EQ(prompter.titles.first(), QString(kCorrupted));
        EXPECT_TRUE(document.sets().isEmpty());
    }
}

TEST_F(DocumentFileTest, LoadingAppendsAfterTheSetsThere)
{
    MDocument source;
    source.resetFromPreferences();
    source.sets().append(makeTestSet(2, 41));
    MDocument target;
    target.resetFromPreferences();
    target.sets().append(makeTestSet(1, 42));
    MGenerator* kept = setAt(target, 0);
    ASSERT_TRUE(target.loadCompressedPayload(source.compressedPayload(), false));
    ASSERT_EQ(target.sets().count(), 2);
    EXPECT_EQ(setAt(target, 0), kept);
    EXPECT_EQ(setAt(target, 1)->questionCount(), 2);
    EXPECT_FALSE(target.loadCompressedPayload("not compressed", false));
    EXPECT_EQ(target.sets().count(), 2);
    EXPECT_TRUE(prompter.titles.isEmpty());
}

// A device that accepts the first bytes and then fails every write, as a full disk does.
class FullDevice : public QBuffer
{
public:
    explicit FullDevice(qint64 room) : m_room(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (pos() + length > m_room)
            return -1;
        return QBuffer::writeData(data, length);
    }

private:
    qint64 m_room;
};

TEST_F(DocumentFileTest, SaveFaultsReturnFalseAndKeepTheOldFile)
{
    MDocument document;
    fill(document);
    FullDevice full(100);
    EXPECT_FALSE(document.storeToDevice(&full));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("work.wy-vq");
    ASSERT_TRUE(document.saveToFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    MDocument reopened;
    ASSERT_TRUE(open(reopened, before));
    expectSameDocument(document, reopened);

    EXPECT_FALSE(document.saveToFile(dir.filePath("missing/folder/file.wy-vq")));
    // A folder path through a plain file cannot take the temporary file, for root too.
    EXPECT_FALSE(document.saveToFile(path + "/inside.wy-vq"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
}

// A set whose storing faults, saved as itself or through its read-only form (made before the
// block is written): no exception leaves the document, every way of storing reports failure
// with no bytes, and the old file stays as it was.
TEST_F(DocumentFileTest, ASetThatCannotBeStoredFailsTheSaveAndKeepsTheOldFile)
{
    for (const bool readOnlyForms : {false, true}) {
        SCOPED_TRACE(readOnlyForms ? "read-only forms" : "sets as themselves");
        if (readOnlyForms)
            installReadOnlySetForms();
        MDocument document;
        fill(document);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("work.wy-vq");
        ASSERT_TRUE(document.saveToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();

        document.sets().append(makeUnstorableSet(2));
        EXPECT_FALSE(document.saveToFile(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"work.wy-vq"});

        EXPECT_TRUE(document.storePayload().isEmpty());
        EXPECT_TRUE(document.compressedPayload().isEmpty());
        EXPECT_TRUE(document.toByteArray().isEmpty());
        QBuffer device;
        EXPECT_FALSE(document.storeToDevice(&device));
        EXPECT_TRUE(device.data().isEmpty());
        // The assignment itself is untouched.
        EXPECT_EQ(document.sets().count(), 4);
        EXPECT_EQ(setAt(document, 3)->questionCount(), 2);
        SavedSetForms::install(nullptr, nullptr, nullptr);
    }
}

// How the disk under a save is made to fail.
enum class DiskFault
{
    None,
    // An 8 KB tmpfs mounted in the child's own mount namespace, filled up before the save.
    FullFileSystem,
    // RLIMIT_FSIZE of 200 bytes, SIGXFSZ ignored: writes past it fail with EFBIG.
    FileSizeLimit,
};

struct SaveOutcome
{
    bool reported = false;
    bool saved = false;
    bool mounted = false;
    QByteArray file;
};

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The child's part: the old file on the faulty disk, the save over it, the file read back.
// Only async-safe exits: the child never returns into the test runner.
[[noreturn]] void saveOverOldFileAndReport(MDocument& document, const QString& folder,
                                           const QByteArray& old, DiskFault fault, int out)
{
    const QByteArray folderPath = QFile::encodeName(folder);
    bool mounted = false;
    if (fault != DiskFault::FileSizeLimit && ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        mounted = ::mount("tmpfs", folderPath.constData(), "tmpfs", 0, "size=8k") == 0;

    const QString path = folder + "/work.wy-vq";
    QFile oldFile(path);
    if (!oldFile.open(QIODevice::WriteOnly) || oldFile.write(old) != old.size() || !oldFile.flush())
        ::_exit(2);
    oldFile.close();

    if (fault == DiskFault::FullFileSystem && mounted) {
        QFile filler(folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            ::_exit(3);
        const QByteArray chunk(256, 'x');
        while (filler.write(chunk) == chunk.size()) {
        }
    }
    // Without a file system of its own the child still gets a disk that refuses to grow.
    if (fault == DiskFault::FileSizeLimit || (fault == DiskFault::FullFileSystem && !mounted)) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(4);
    }

    const bool saved = document.saveToFile(path);
    QFile back(path);
    const QByteArray after = back.open(QIODevice::ReadOnly) ? back.readAll() : QByteArray("gone");
    const char header[2] = {char(saved ? 1 : 0), char(mounted ? 1 : 0)};
    const bool reported =
        writeAll(out, header, 2) && writeAll(out, after.constData(), after.size());
    ::_exit(reported ? 0 : 5);
}

// Saves in a forked child, so the mount and the file-size limit end with it.
SaveOutcome saveOnFaultyDisk(MDocument& document, const QString& folder, const QByteArray& old,
                             DiskFault fault)
{
    SaveOutcome outcome;
    int fds[2];
    if (::pipe(fds) != 0)
        return outcome;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        saveOverOldFileAndReport(document, folder, old, fault, fds[1]);
    }
    ::close(fds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0)
            break;
        report.append(buffer, int(got));
    }
    ::close(fds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || report.size() < 2)
        return outcome;
    outcome.reported = true;
    outcome.saved = report.at(0) != 0;
    outcome.mounted = report.at(1) != 0;
    outcome.file = report.mid(2);
    return outcome;
}

// A save whose writes fail on the disk itself, below any device the document is handed: it
// reports failure and the old file stays byte for byte. Under 16 KB the whole file is in the
// write buffer until the save commits, which is where a full disk used to go unseen.
TEST_F(DocumentFileTest, SavingOnAFullDiskFailsAndKeepsTheOldFile)
{
    MDocument document;
    fill(document);
    const QByteArray old = document.toByteArray();
    ASSERT_GT(old.size(), 400);
    ASSERT_LT(old.size(), 4096);
    document.sets().append(makeTestSet(4, 51));

    const struct
    {
        const char* name;
        DiskFault fault;
        bool saves;
    } cases[] = {
        {"room enough", DiskFault::None, true},
        {"full file system", DiskFault::FullFileSystem, false},
        {"file-size limit", DiskFault::FileSizeLimit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const SaveOutcome outcome = saveOnFaultyDisk(document, dir.path(), old, c.fault);
        ASSERT_TRUE(outcome.reported);
        if (c.fault == DiskFault::FullFileSystem && !outcome.mounted)
            RecordProperty("fullDisk", "no tmpfs could be mounted: a file-size limit instead");
        EXPECT_EQ(outcome.saved, c.saves);
        if (c.saves) {
            MDocument reopened;
            ASSERT_TRUE(open(reopened, outcome.file));
            expectSameDocument(document, reopened);
        } else {
            EXPECT_EQ(outcome.file, old);
        }
    }
}

// The inner archive cut at every length and framed again, so each cut reaches the heading, block
// and set readers past the checksum.
TEST_F(DocumentFileTest, EveryCutOfTheInnerArchiveIsRefused)
{
    MDocument original;
    fill(original);
    const QByteArray inner = original.storePayload();
    for (int length = 0; length < inner.size(); ++length) {
        SCOPED_TRACE(length);
        prompter.titles.clear();
        MDocument document;
        EXPECT_FALSE(open(document, frame(qCompress(inner.left(length)))));
        EXPECT_EQ(prompter.titles.size(), 1);
        EXPECT_TRUE(document.sets().isEmpty());
    }
}

TEST_F(DocumentFileTest, MutatedFilesNeverCrash)
{
    MDocument original;
    fill(original);
    const QByteArray good = original.toByteArray();
    const QByteArray inner = qUncompress(good.mid(30));
    ASSERT_FALSE(inner.isEmpty());
    for (quint32 seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        // Mutate the inner archive and reframe it, so the checksum lets the damage through.
        QByteArray mutated = inner;
        const int edits = randomInt(1, 4);
        for (int e = 0; e < edits; ++e) {
            const int at = randomInt(0, mutated.size() - 1);
            switch (randomInt(0, 2)) {
            case 0:
                mutated[at] = char(randomInt(0, 255));
                break;
            case 1:
                mutated.truncate(at);
                break;
            default:
                mutated.insert(at, char(randomInt(0, 255)));
                break;
            }
            if (mutated.isEmpty())
                mutated = QByteArray(1, '\0');
        }
        MDocument document;
        prompter.titles.clear();
        const bool opened = open(document, frame(qCompress(mutated)));
        EXPECT_TRUE(opened || prompter.titles.size() == 1) << "seed " << seed;
    }
}

} // namespace
