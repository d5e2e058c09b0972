// Every topic and preset class makes the questions it made when its digest was recorded: 200
// seeded questions from its defaults and from each preset of its dialog, in both answer formats,
// hash to the recorded SHA-1. Every change of the generators is judged by this file: a
// refactoring leaves every digest as it stands; a change of questions on purpose re-records them
// and shows, in its commit, which classes and which runs it changed.
//
// The questions come from generateQuestion, as a generation worker makes them: the topic's own
// attempt and, when that is invalid, the framework's retries, then the "None of these" placement.
// Its first attempt is exactly makeQuestion's from the same seed, so a moved draw of a topic shows
// here as in the golden records, while a moved draw in the retries or the placement, which a
// teacher sees as well, shows only here. What the questions read of the program is pinned as a
// generation worker pins it, so that no earlier test of the process moves them: the preferences
// are the program's defaults with "None of these" sometimes (both the coin and the placement are
// drawn), the page a new assignment's (Letter, margins 576 and 432, two columns). Labels are
// placed by their measured text, so, like the golden records, the digest holds for the fonts it
// was recorded with.
//
// Each run (class, start, format) is one set made as the dialog makes it, seeds 1 to 200, one
// question a seed (threadSrand before each, so one changed question does not move the next):
//   run := question{200} set
//   question := int32 byte count, the question's serialize
//             | int32 -1 for a question the set refuses (none, or invalid after the retries)
//   set := int32 byte count, the set saved without questions (after its 200 questions)
// A class's digest is the SHA-1 of its runs in the order Defaults, Easy, Medium, Hard (those its
// dialog has), each with format 8 then 9; each run also has its own SHA-1, so that a failure and
// a commit's diff say which run moved.
//
// Beside each digest of 200 seeds stands the digest of the first 20 (the set saved after its
// 20th question). A build with a sanitizer makes and compares only those: the whole catalogue at
// 200 seeds takes half an hour of a processor there against a minute in a release build, which
// checks both (as does ONDREL_TOPIC_DIGEST_FULL=1 anywhere). A change of questions therefore shows
// in every build, and one that only a rarer seed meets in the release one.
//
// The record is tests/generators/golden/TopicDigest.txt, sorted, one line a digest:
//   <class> <sha1 hex of 200 seeds> <sha1 hex of 20 seeds>
//   <class>/<start>/<format> <sha1 hex of 200 seeds> <sha1 hex of 20 seeds>
// To record it again on purpose (only the classes run are rewritten; recording always makes all
// 200 seeds, so a release build does it in a minute):
//   ONDREL_RECORD_TOPIC_DIGEST=1 GeneratorTests --gtest_filter='TopicDigest/*'
#include "MGeneratorThread.h"
#include "MPreferenceValues.h"
#include "RandomNumbers.h"
#include "TestPaths.h"
#include "TopicTestSupport.h"

#include "BuiltTopicClasses.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kSeeds = 200;
constexpr int kShortSeeds = 20;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kFullByDefault = false;
#else
constexpr bool kFullByDefault = true;
#endif
constexpr int kFormats[] = {MQuestion::MultipleChoice, MQuestion::FreeResponse};
// Letter paper in 1/1440 inch.
constexpr qint32 kLetterHeight = 15840;
// Written in place of a refused question's byte count.
constexpr quint32 kRefusedMarker = 0xFFFFFFFFu;

const char* const kFileHead =
    "# SHA-1 of the questions every topic and preset class makes: 200 seeds (then the first 20)\n"
    "# from its defaults and each preset, formats 8 (multiple choice) and 9 (free response); see\n"
    "# tests/generators/TopicDigestTest.cpp. Record again on purpose with\n"
    "#   ONDREL_RECORD_TOPIC_DIGEST=1 GeneratorTests --gtest_filter='TopicDigest/*'\n";

// Whether this run makes all 200 seeds or the first 20 only.
bool fullDigest()
{
    return kFullByDefault || qEnvironmentVariableIntValue("ONDREL_TOPIC_DIGEST_FULL") == 1 ||
           qEnvironmentVariableIntValue("ONDREL_RECORD_TOPIC_DIGEST") == 1;
}

QString digestPath()
{
    return besideTestExecutable(QStringLiteral(ONDREL_TOPIC_GOLDEN_DIR "/TopicDigest.txt"));
}

// Every topic class and every preset class, by the name a saved file holds.
const std::vector<const char*>& digestClasses()
{
    static const std::vector<const char*> classes = [] {
        std::vector<const char*> all = builtTopicClasses();
        const std::vector<const char*> presets = builtPresetClasses();
        all.insert(all.end(), presets.begin(), presets.end());
        return all;
    }();
    return classes;
}

// The digests of one line: of all 200 seeds (empty where only the first 20 were made) and of
// the first 20.
struct Digests
{
    QString full;
    QString shortRun;
};
// key -> digests, the class's own line first, then its runs in the order made.
using DigestLines = std::vector<std::pair<QString, Digests>>;

// The class's and the run's hashes, each over every seed and over the first 20.
struct Hashes
{
    QCryptographicHash all{QCryptographicHash::Sha1};
    QCryptographicHash first{QCryptographicHash::Sha1};
};

using HashList = std::vector<QCryptographicHash*>;

void addCounted(const HashList& hashes, const QByteArray& bytes)
{
    const QByteArray count = le32(quint32(bytes.size()));
    for (QCryptographicHash* hash : hashes) {
        hash->addData(count);
        hash->addData(bytes);
    }
}

void addRefused(const HashList& hashes)
{
    const QByteArray refused = le32(kRefusedMarker);
    for (QCryptographicHash* hash : hashes)
        hash->addData(refused);
}

QString hex(QCryptographicHash& hash)
{
    return QString::fromLatin1(hash.result().toHex());
}

QString runKey(const char* className, TopicStart start, int format)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(className), QLatin1String(topicStartName(start)))
        .arg(format);
}

DigestLines madeDigests(const char* className, bool full)
{
    MPreferenceValues pinned;
    pinned.noneOfThese = 1;
    const MPreferenceValues::ThreadCopyScope preferences(&pinned);
    const MExpQuestion::PageSettings newAssignmentPage{kLetterHeight - 576 - 432, 2};
    const MGeneratorThread::PageSettingsScope page(&newAssignmentPage);

    Hashes classHashes;
    DigestLines runs;
    const int seeds = full ? kSeeds : kShortSeeds;
    for (TopicStart start : kEveryTopicStart) {
        for (int format : kFormats) {
            std::unique_ptr<MGenerator> set = makeTopicSet(className, start, format);
            if (!set)
                continue;
            Hashes runHashes;
            for (int seed = 1; seed <= seeds; ++seed) {
                HashList hashes{&classHashes.all, &runHashes.all};
                if (seed <= kShortSeeds) {
                    hashes.push_back(&classHashes.first);
                    hashes.push_back(&runHashes.first);
                }
                threadSrand(quint32(seed));
                std::unique_ptr<MQuestion> question(set->generateQuestion());
                if (question && !question->hasInvalidPart())
                    addCounted(hashes, savedBytes(*question));
                else
                    addRefused(hashes);
                if (seed == kShortSeeds)
                    addCounted({&classHashes.first, &runHashes.first},
                               set->bytesWithoutQuestions());
            }
            addCounted({&classHashes.all, &runHashes.all}, set->bytesWithoutQuestions());
            runs.emplace_back(runKey(className, start, format),
                              Digests{full ? hex(runHashes.all) : QString(),
                                      hex(runHashes.first)});
        }
    }
    if (runs.empty())
        return {};
    DigestLines lines{{QLatin1String(className),
                       Digests{full ? hex(classHashes.all) : QString(), hex(classHashes.first)}}};
    lines.insert(lines.end(), runs.begin(), runs.end());
    return lines;
}

bool belongsTo(const QString& key, const char* className)
{
    const QLatin1String name(className);
    return key == name || key.startsWith(name + QLatin1Char('/'));
}

QMap<QString, Digests> recordedDigests()
{
    QMap<QString, Digests> recorded;
    QFile file(digestPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3)
            recorded.insert(fields[0], Digests{fields[1], fields[2]});
    }
    return recorded;
}

// Replaces the class's lines of the record with the made ones and writes it sorted. Cases may run
// as separate processes side by side, so the rewrite holds a lock and replaces the file whole.
void record(const char* className, const DigestLines& made)
{
    QLockFile lock(digestPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.lock()) << "lock of " << digestPath().toStdString();
    QMap<QString, Digests> lines = recordedDigests();
    for (auto it = lines.begin(); it != lines.end();) {
        if (belongsTo(it.key(), className))
            it = lines.erase(it);
        else
            ++it;
    }
    for (const auto& line : made)
        lines.insert(line.first, line.second);
    QSaveFile file(digestPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << digestPath().toStdString();
    QTextStream out(&file);
    out << kFileHead;
    // QMap keeps its keys in code-unit order, in which a class's line comes right before its
    // runs ('/' sorts before every letter and digit).
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        out << it.key() << ' ' << it.value().full << ' ' << it.value().shortRun << '\n';
    out.flush();
    ASSERT_TRUE(file.commit()) << digestPath().toStdString();
}

class ClassDigest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ClassDigest, QuestionsHashToTheRecordedDigest)
{
    const char* className = GetParam();
    const bool full = fullDigest();
    const DigestLines made = madeDigests(className, full);
    ASSERT_FALSE(made.empty()) << className << " makes no set";
    if (qEnvironmentVariableIntValue("ONDREL_RECORD_TOPIC_DIGEST") == 1) {
        record(className, made);
        return;
    }
    const QMap<QString, Digests> recorded = recordedDigests();
    QStringList moved;
    QString madeText;
    for (const auto& line : made) {
        madeText += QStringLiteral("  %1 %2 %3\n")
                        .arg(line.first, full ? line.second.full : QStringLiteral("-"),
                             line.second.shortRun);
        if (!recorded.contains(line.first))
            moved << line.first + QStringLiteral(" (not recorded)");
        else if (recorded.value(line.first).shortRun != line.second.shortRun)
            moved << line.first + QStringLiteral(" (in the first 20 seeds)");
        else if (full && recorded.value(line.first).full != line.second.full)
            moved << line.first + QStringLiteral(" (after the first 20 seeds)");
    }
    QSet<QString> madeKeys;
    for (const auto& line : made)
        madeKeys.insert(line.first);
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it) {
        if (belongsTo(it.key(), className) && !madeKeys.contains(it.key()))
            moved << it.key() + QStringLiteral(" (recorded, not made)");
    }
    EXPECT_TRUE(moved.isEmpty()) << className << ": the questions differ from the recorded ones in "
                                 << moved.join(QStringLiteral(", ")).toStdString() << " of "
                                 << digestPath().toStdString() << "\nmade now:\n"
                                 << madeText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TopicDigest, ClassDigest, ::testing::ValuesIn(digestClasses()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
