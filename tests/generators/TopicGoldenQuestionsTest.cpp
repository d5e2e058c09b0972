// Seeded questions of every built topic are the same, byte for byte, as the recorded ones: with
// its default options and each preset, in both answer formats, a few questions from a fixed seed
// save to the recorded bytes, and the set's own saved part (directions, description, trailing
// space, options) afterwards too. A change that moves one random draw of a topic shows here.
//
// The records are tests/generators/golden/<class>.txt, one line a question:
//   <preset> <format> <index> <the question's serialize, or "refused">
// and one line a run for the set: <preset> <format> set <the set saved without questions>;
// the bytes are kept compressed (qCompress) in base64, and compared uncompressed.
// To record them again on purpose: ONDREL_RECORD_TOPIC_GOLDEN=1 GeneratorTests
//   --gtest_filter='TopicGoldenQuestions.*'
#include "RandomNumbers.h"
#include "TestPaths.h"
#include "TopicTestSupport.h"

#include "BuiltTopicClasses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kQuestionsPerRun = 3;
constexpr int kFormats[] = {MQuestion::MultipleChoice, MQuestion::FreeResponse};

QString goldenPath(const char* className)
{
    return besideTestExecutable(QStringLiteral(ONDREL_TOPIC_GOLDEN_DIR "/%1.txt").arg(QLatin1String(className)));
}

// One recorded item: the run and index (or "set"), and its saved bytes; a refused question has
// none.
struct Saved
{
    QString key;
    QByteArray bytes;
};

// Every item of the topic's runs, in a fixed order; each run starts from its own seed.
std::vector<Saved> madeItems(const char* className)
{
    std::vector<Saved> items;
    quint32 seed = 4001;
    for (TopicStart preset : kEveryTopicStart) {
        for (int format : kFormats) {
            std::unique_ptr<MGenerator> set = makeTopicSet(className, preset, format);
            if (!set)
                return {};
            const QString run =
                QStringLiteral("%1 %2 ").arg(QLatin1String(topicStartName(preset))).arg(format);
            threadSrand(seed++);
            for (int i = 0; i < kQuestionsPerRun; ++i) {
                // The topic's own question, before the framework's retries and placements.
                std::unique_ptr<MQuestion> question(set->makeQuestion());
                items.push_back(
                    {run + QString::number(i), question ? savedBytes(*question) : QByteArray()});
            }
            items.push_back({run + QStringLiteral("set"), set->bytesWithoutQuestions()});
        }
    }
    return items;
}

QString encoded(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("refused");
    return QString::fromLatin1(qCompress(bytes, 9).toBase64());
}

QByteArray decoded(const QString& text)
{
    if (text == QLatin1String("refused"))
        return QByteArray();
    return qUncompress(QByteArray::fromBase64(text.toLatin1()));
}

std::vector<Saved> recordedItems(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Saved> items;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int last = line.lastIndexOf(QLatin1Char(' '));
        if (last > 0)
            items.push_back({line.left(last), decoded(line.mid(last + 1))});
    }
    return items;
}

void record(const QString& path, const std::vector<Saved>& items)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        << path.toStdString();
    QTextStream out(&file);
    for (const Saved& item : items)
        out << item.key << ' ' << encoded(item.bytes) << '\n';
}

// Where two byte strings first part, for a readable failure.
int firstDifference(const QByteArray& a, const QByteArray& b)
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        if (a.at(i) != b.at(i))
            return i;
    }
    return common;
}

class TopicGoldenQuestions : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TopicGoldenQuestions, SeededQuestionsSaveTheRecordedBytes)
{
    const char* className = GetParam();
    const QString path = goldenPath(className);
    const std::vector<Saved> made = madeItems(className);
    ASSERT_FALSE(made.empty()) << className << " makes no set";
    if (qEnvironmentVariableIntValue("ONDREL_RECORD_TOPIC_GOLDEN") == 1) {
        record(path, made);
        return;
    }
    const std::vector<Saved> recorded = recordedItems(path);
    ASSERT_EQ(recorded.size(), made.size()) << "record " << path.toStdString();
    for (size_t i = 0; i < made.size(); ++i) {
        const Saved& want = recorded[i];
        const Saved& got = made[i];
        EXPECT_EQ(want.key.toStdString(), got.key.toStdString());
        EXPECT_TRUE(want.bytes == got.bytes)
            << className << " " << got.key.toStdString() << ": " << got.bytes.size()
            << " bytes against " << want.bytes.size() << " recorded, first difference at "
            << firstDifference(want.bytes, got.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, TopicGoldenQuestions, ::testing::ValuesIn(builtTopicClasses()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
