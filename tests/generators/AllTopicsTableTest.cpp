// Every registered topic class, preset classes included, through one table: the set made by its
// class name keeps what its option table promises (defaults, preset columns, saved versions,
// ranges, the answer-format switch), saves and loads to the same bytes, and no option
// combination hangs generation. A topic that lands is covered by its line in
// builtTopicClasses(); its preset classes come from the ones its topic declares.
// Each walk over all topics that runs for minutes under the sanitizers is a suite of its own, so
// the test runner starts them side by side rather than one after another in one process.
#include "BuiltTopicClasses.h"
#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MPresetGenerator.h"
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "MTopicOptionRows.h"
#include "RandomNumbers.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<qint32>;

struct TopicClass
{
    const char* name;
    // The record of a preset class; null for a chapter generator.
    const MPresetClass* preset;
};

std::vector<TopicClass> everyTopicClass()
{
    std::vector<TopicClass> classes;
    for (const char* name : builtTopicClasses())
        classes.push_back({name, nullptr});
    for (const char* name : builtPresetClasses()) {
        for (const MPresetClass* preset : MPresetClass::allPresets()) {
            if (std::strcmp(preset->name(), name) == 0)
                classes.push_back({name, preset});
        }
    }
    return classes;
}

// The table, and whether its first row is the answer format: a topic of one answer format
// (MFixedAnswerFormat) keeps no format row, every row is its own.
struct Table : TopicOptionTableView
{
    bool answerFormatRow = true;
};

Table tableOf(MGenerator& set)
{
    Table table;
    if (auto* rows = dynamic_cast<MTopicOptionRows*>(&set))
        static_cast<TopicOptionTableView&>(table) = rows->topicOptionTable();
    table.answerFormatRow = takesAnswerFormats(set);
    return table;
}

// The topic's part of the saved set: its version, then each option in saved order.
Ints optionInts(MGenerator& set)
{
    const QByteArray bytes = set.optionsData();
    Ints ints;
    for (int at = 0; at + 4 <= bytes.size(); at += 4)
        ints.push_back(qFromLittleEndian<qint32>(bytes.constData() + at));
    return ints;
}

QByteArray bytesOf(const Ints& ints)
{
    QByteArray bytes;
    for (qint32 value : ints)
        bytes += le32(quint32(value));
    return bytes;
}

std::string textOf(const Ints& ints)
{
    std::string text;
    for (qint32 value : ints)
        text += std::to_string(value) + " ";
    return text;
}

// A set of the class that reads saved sets with a chosen topic part: the base part of a new set
// stays the same, so one set of each class loads every list in turn.
struct LoadableSet
{
    explicit LoadableSet(const char* className) : set(makeTopicSet(className))
    {
        if (!set)
            return;
        const QByteArray whole = savedBytes(*set);
        basePart = whole.left(whole.size() - set->optionsData().size());
    }
    // The topic part as a file holds it: version, then the ints the version stores.
    void load(const Ints& topicPart) { loadBytes(*set, basePart + bytesOf(topicPart)); }

    std::unique_ptr<MGenerator> set;
    QByteArray basePart;
};

Ints withVersion(qint32 version, const Ints& values)
{
    Ints ints{version};
    ints.insert(ints.end(), values.begin(), values.end());
    return ints;
}

Ints defaultsOf(const TopicOptionTableView& table)
{
    Ints values;
    for (const TopicOptionRowView& row : table.rows)
        values.push_back(row.defaultValue);
    return values;
}

enum class Corner
{
    Lows,
    Highs
};

// Every option at one end of its range; the answer format as asked, where the topic keeps one.
Ints cornerOf(const Table& table, Corner corner, qint32 multipleChoice)
{
    Ints values;
    for (const TopicOptionRowView& row : table.rows)
        values.push_back(corner == Corner::Lows ? row.low : row.high);
    if (table.answerFormatRow)
        values[0] = multipleChoice;
    return values;
}

int formatOf(qint32 multipleChoice)
{
    return multipleChoice ? MQuestion::MultipleChoice : MQuestion::FreeResponse;
}

// The first option that is the topic's own: a topic of one answer format keeps no format row.
int firstOwnRow(const Table& table)
{
    return table.answerFormatRow ? 1 : 0;
}

// The dialog holds what the set holds: taking the dialog's copy back changes no option.
bool dialogAgrees(MGenerator& set)
{
    const Ints held = optionInts(set);
    set.optionsFromDialog();
    return optionInts(set) == held;
}

// One question from each seed, as generateQuestion makes it. A refused one (null, or invalid
// after the set's remakes) counts in refused when given, else it is a fault; every question made
// has the shape of a topic question in the format the set holds.
QStringList questionFaults(MGenerator& set, std::initializer_list<quint32> seeds,
                           int* refused = nullptr)
{
    QStringList faults;
    const int format = takesAnswerFormats(set) ? formatOf(optionInts(set).at(1))
                                               : answerFormatMade(set, MQuestion::FreeResponse);
    for (quint32 seed : seeds) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> question(set.generateQuestion());
        if (!question || question->hasInvalidPart()) {
            if (refused)
                ++*refused;
            else
                faults << QStringLiteral("seed %1: refused").arg(seed);
            continue;
        }
        auto* typed = dynamic_cast<MExpQuestion*>(question.get());
        if (!typed) {
            faults << QStringLiteral("seed %1: not an expression question").arg(seed);
            continue;
        }
        for (const QString& fault : topicQuestionShapeFaults(*typed, kAnyTopicCode, format))
            faults << QStringLiteral("seed %1: %2").arg(seed).arg(fault);
    }
    return faults;
}

void applyPreset(MGenerator& set, TopicPreset preset)
{
    MQueryOptions* dialog = set.optionsDialog();
    if (preset == kTopicEasy)
        dialog->setEasyOptions();
    else if (preset == kTopicMedium)
        dialog->setMediumOptions();
    else
        dialog->setHardOptions();
    set.optionsFromDialog();
}

const TopicPreset kPresets[] = {kTopicEasy, kTopicMedium, kTopicHard};

// The ints a newly created set of the class holds after its version: the table's defaults, and
// for a preset class its record's values written at their positions (position 1 is the first
// option).
Ints createdValues(const TopicClass& topic, const TopicOptionTableView& table)
{
    Ints values = defaultsOf(table);
    if (topic.preset) {
        for (const MPresetValue& v : topic.preset->values()) {
            if (v.position >= 1 && v.position <= int(values.size()))
                values[v.position - 1] = v.value;
        }
    }
    return values;
}

} // namespace

TEST(AllTopicsTable, EveryClassNameResolvesThroughTheClassTableAndReadsBackByItsTag)
{
    ASSERT_FALSE(builtTopicClasses().empty());
    QSet<QString> seen;
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        EXPECT_FALSE(seen.contains(QString::fromLatin1(topic.name)));
        seen.insert(QString::fromLatin1(topic.name));

        CRuntimeClass* record = findRuntimeClass(CString(topic.name));
        ASSERT_NE(nullptr, record);
        EXPECT_STREQ(topic.name, record->className().text());
        std::unique_ptr<MGenerator> set = makeTopicSet(topic.name);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(record, set->runtimeClass());
        EXPECT_STREQ(topic.name, set->className().text());
        ASSERT_NE(nullptr, set->optionsDialog());

        // The option table is reachable from the set; its first row is the answer format,
        // which no preset column touches, unless the topic has one format only.
        const Table table = tableOf(*set);
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(table.answerFormatRow, takesAnswerFormats(*set));
        if (table.answerFormatRow) {
            EXPECT_EQ(0, table.rows[0].low);
            EXPECT_EQ(1, table.rows[0].high);
            for (TopicPreset preset : kPresets)
                EXPECT_EQ(TopicPresetValues::kNotPreset, table.rows[0].presets.value[preset]);
        }
        // Preset columns and defaults lie in their rows' ranges.
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const TopicOptionRowView& row = table.rows[i];
            EXPECT_LE(row.low, row.high) << "option " << i;
            EXPECT_TRUE(row.defaultValue >= row.low && row.defaultValue <= row.high)
                << "option " << i;
            for (TopicPreset preset : kPresets) {
                const qint32 v = row.presets.value[preset];
                EXPECT_TRUE(v == TopicPresetValues::kNotPreset || (v >= row.low && v <= row.high))
                    << "option " << i << " preset " << int(preset);
            }
        }
        // Older layouts are oldest first, below the newest version, and store fewer options.
        for (std::size_t k = 0; k < table.older.size(); ++k) {
            EXPECT_LT(table.older[k].version, table.version) << "older " << k;
            EXPECT_LT(table.older[k].storedCount, int(table.rows.size())) << "older " << k;
            if (k > 0) {
                EXPECT_LT(table.older[k - 1].version, table.older[k].version) << "older " << k;
            }
        }

        // Written as a document writes a set (class tag, then the set) and read back by its tag.
        const QByteArray written = storedBytes([&set](CArchive& ar) { ar.writeObject(set.get()); });
        LoadingArchive reading(written);
        std::unique_ptr<MGenerator> read(MGenerator::readGenerator(reading.archive));
        reading.archive.detachDevice();
        ASSERT_NE(nullptr, read);
        EXPECT_STREQ(topic.name, read->className().text());
        EXPECT_EQ(hexOf(savedBytes(*set)), hexOf(savedBytes(*read)));
    }
}

// A set made by its class name holds its table's defaults (a preset class its record's values over
// them) in the saved order, its dialog holds the same, and it makes a question of the topic's
// shape.
TEST(AllTopicsTable, ANewSetHoldsTheTableDefaultsAndMakesQuestions)
{
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        std::unique_ptr<MGenerator> set = makeTopicSet(topic.name);
        ASSERT_NE(nullptr, set);
        const Table table = tableOf(*set);
        EXPECT_EQ(textOf(withVersion(table.version, createdValues(topic, table))),
                  textOf(optionInts(*set)));
        EXPECT_TRUE(dialogAgrees(*set));
        EXPECT_EQ(QStringList(), questionFaults(*set, {1}));
    }
}

// A preset's code writes its column into the dialog's copy and nothing else (the dialog's
// dependent controls run after it, below): from options at either end of their ranges, in either
// answer format, the options a column leaves alone keep their values and the answer format never
// changes.
TEST(AllTopicsTable, EachPresetWritesItsColumnAndKeepsTheAnswerFormat)
{
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        LoadableSet loadable(topic.name);
        ASSERT_NE(nullptr, loadable.set);
        MGenerator& set = *loadable.set;
        const Table table = tableOf(set);
        for (TopicPreset preset : kPresets) {
            for (qint32 multipleChoice : {0, 1}) {
                for (Corner corner : {Corner::Lows, Corner::Highs}) {
                    loadable.load(
                        withVersion(table.version, cornerOf(table, corner, multipleChoice)));
                    Ints expected = optionInts(set);
                    for (std::size_t i = 0; i < table.rows.size(); ++i) {
                        const qint32 v = table.rows[i].presets.value[preset];
                        if (v != TopicPresetValues::kNotPreset)
                            expected[i + 1] = v;
                    }
                    applyPreset(set, preset);
                    EXPECT_EQ(textOf(expected), textOf(optionInts(set)))
                        << "preset " << int(preset) << " over corner " << int(corner);
                    if (table.answerFormatRow) {
                        EXPECT_EQ(multipleChoice, optionInts(set).at(1));
                    }
                }
            }
        }
    }
}

// A preset as a teacher presses it in the dialog of a new set, then OK: the answer format stays
// as the set had it, the options are what loading the preset's column gives (the dialog's
// dependent controls follow the same rules as loading), the question made has the preset's
// format, and the set saves and loads to the same bytes. A dialog run makes its samples, which
// under the sanitizers costs a quarter of a second: each class presses one preset, in one
// format, turning over the presets and formats from class to class, so that every preset meets
// both formats across the topics (the test above writes every column of every class).
TEST(AllTopicsTableDialog, APresetPressedInTheDialogKeepsTheFormatAndSavesAsItLoads)
{
    const char* const kButtons[] = {"easy", "medium", "hard"};
    int turn = 0;
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        LoadableSet reference(topic.name);
        ASSERT_NE(nullptr, reference.set);
        const Table table = tableOf(*reference.set);
        {
            const TopicPreset preset = kPresets[turn % 3];
            const qint32 multipleChoice = (turn / 3) % 2;
            ++turn;
            std::unique_ptr<MGenerator> set = makeTopicSet(topic.name);
            set->setAnswerFormat(formatOf(multipleChoice));
            MQueryOptions* dialog = set->optionsDialog();
            dialog->setExampleCount(1);
            Ints meant = optionInts(*set);
            for (std::size_t i = 0; i < table.rows.size(); ++i) {
                const qint32 v = table.rows[i].presets.value[preset];
                if (v != TopicPresetValues::kNotPreset)
                    meant[i + 1] = v;
            }
            reference.load(meant);
            whenSamplesShown(dialog, [&] {
                dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))
                    ->setText(QStringLiteral("1"));
                dialog->findChild<QPushButton*>(QString::fromLatin1(kButtons[preset]))->click();
                dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
            });
            threadSrand(40 + quint32(turn));
            EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"))
                << "preset " << int(preset);
            EXPECT_EQ(textOf(optionInts(*reference.set)), textOf(optionInts(*set)))
                << "preset " << int(preset) << " format " << multipleChoice;
            ASSERT_EQ(1, set->questionCount()) << "preset " << int(preset);
            auto* made = dynamic_cast<MExpQuestion*>(set->questionAt(0));
            ASSERT_NE(nullptr, made);
            EXPECT_EQ(QStringList(),
                      topicQuestionShapeFaults(*made, kAnyTopicCode,
                                               answerFormatMade(*set, formatOf(multipleChoice))))
                << "preset " << int(preset);
            const QByteArray saved = savedBytes(*set);
            std::unique_ptr<MGenerator> copy = makeTopicSet(topic.name);
            loadBytes(*copy, saved);
            EXPECT_EQ(hexOf(saved), hexOf(savedBytes(*copy))) << "preset " << int(preset);
        }
    }
}

// Saved and loaded into a new set of the class, the set writes the same bytes: new, switched to
// either answer format (a switch that left its options disagreeing with the topic's own rules
// would change on loading), at either end of every range, and with questions.
TEST(AllTopicsTableBytes, SaveAndLoadGiveTheSameBytes)
{
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        std::vector<std::unique_ptr<MGenerator>> sets;
        std::vector<std::string> names;
        sets.push_back(makeTopicSet(topic.name));
        names.push_back("new");
        const Table table = tableOf(*sets.back());
        for (qint32 multipleChoice : {0, 1}) {
            sets.push_back(
                makeTopicSet(topic.name, TopicStart::Defaults, formatOf(multipleChoice)));
            names.push_back("switched to format " + std::to_string(multipleChoice));
            for (Corner corner : {Corner::Lows, Corner::Highs}) {
                LoadableSet loadable(topic.name);
                loadable.load(withVersion(table.version, cornerOf(table, corner, multipleChoice)));
                sets.push_back(std::move(loadable.set));
                names.push_back("corner " + std::to_string(int(corner)) + " format " +
                                std::to_string(multipleChoice));
            }
        }
        sets.push_back(makeTopicSet(topic.name, TopicStart::Defaults, MQuestion::MultipleChoice));
        names.push_back("with questions");
        // A question equal to one the set holds is refused, as generation would refuse it; a
        // topic whose questions often repeat (every equilateral triangle is the same question)
        // takes the next seed.
        for (quint32 seed = 21; seed < 41 && sets.back()->questionCount() < 2; ++seed) {
            threadSrand(seed);
            MQuestion* question = sets.back()->generateQuestion();
            if (!sets.back()->addQuestion(question))
                delete question;
        }
        EXPECT_EQ(2, sets.back()->questionCount());

        for (std::size_t i = 0; i < sets.size(); ++i) {
            const QByteArray saved = savedBytes(*sets[i]);
            std::unique_ptr<MGenerator> copy = makeTopicSet(topic.name);
            loadBytes(*copy, saved);
            EXPECT_EQ(hexOf(saved), hexOf(savedBytes(*copy))) << names[i];
            EXPECT_TRUE(dialogAgrees(*copy)) << names[i];
        }
    }
}

// Every older layout the table lists loads: the options it stores are read, the ones it lacks
// take the listed values, and the set saves the newest version; a list one int short is an
// archive fault. A version above the newest is refused before any option is read. The stored
// options hold their defaults and then their lowest values: a topic's own migration of what an
// old version meant is code outside the table, and these values are the ones it leaves alone.
TEST(AllTopicsTable, EveryOlderVersionLoadsAndANewerIsRefused)
{
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        LoadableSet loadable(topic.name);
        LoadableSet reference(topic.name);
        ASSERT_NE(nullptr, loadable.set);
        MGenerator& set = *loadable.set;
        const Table table = tableOf(set);
        const int count = int(table.rows.size());

        // Each stored version with the number of options it stores and the values of the rest.
        struct Layout
        {
            qint32 version;
            int stored;
            const qint32* lacking;
        };
        std::vector<Layout> layouts;
        qint32 below = 0;
        for (std::size_t k = 0; k < table.older.size(); ++k) {
            const TopicOlderVersion& older = table.older[k];
            // The version itself and the lowest one it covers.
            for (qint32 version : {older.version, k == 0 ? qMin(0, older.version) : below + 1})
                layouts.push_back({version, older.storedCount, older.lacking});
            below = older.version;
        }
        // Versions above the newest older layout (or every version, without one) store all.
        const qint32 fullFrom = table.older.empty() ? 0 : below + 1;
        for (qint32 version : {fullFrom, table.version})
            layouts.push_back({version, count, nullptr});

        for (const Layout& layout : layouts) {
            for (bool lows : {false, true}) {
                const Ints all =
                    lows ? cornerOf(table, Corner::Lows, table.rows[0].low) : defaultsOf(table);
                Ints stored(all.begin(), all.begin() + layout.stored);
                Ints meant = stored;
                for (int i = layout.stored; i < count; ++i) {
                    const int lacking = i - layout.stored;
                    meant.push_back(lacking < TopicOlderVersion::kMaxLacking
                                        ? layout.lacking[lacking]
                                        : table.rows[i].defaultValue);
                }
                reference.load(withVersion(table.version, meant));
                EXPECT_NO_THROW(loadable.load(withVersion(layout.version, stored)))
                    << "version " << layout.version;
                EXPECT_EQ(textOf(optionInts(*reference.set)), textOf(optionInts(set)))
                    << "version " << layout.version << " stored " << textOf(stored);
                EXPECT_EQ(table.version, optionInts(set).at(0));
                EXPECT_TRUE(dialogAgrees(set));

                if (stored.empty())
                    continue;
                const Ints before = optionInts(set);
                stored.pop_back();
                EXPECT_THROW(loadable.load(withVersion(layout.version, stored)), MArchiveException)
                    << "version " << layout.version << " one short";
                EXPECT_EQ(textOf(before), textOf(optionInts(set)));
            }
        }

        const Ints before = optionInts(set);
        for (qint32 newer : {table.version + 1, qint32(INT_MAX)}) {
            EXPECT_THROW(loadable.load(withVersion(newer, defaultsOf(table))),
                         MLoadingFutureVersionException)
                << "version " << newer;
            EXPECT_EQ(textOf(before), textOf(optionInts(set)));
        }
    }
}

namespace {

// A topic of one answer format refuses every switch: its options stay, its questions keep their
// format, whether made after the switch or held before it.
template <std::size_t N>
void fixedFormatRefusesEverySwitch(const char* name, const int (&invalid)[N])
{
    std::unique_ptr<MGenerator> set = makeTopicSet(name);
    ASSERT_NE(nullptr, set);
    const int fixed = answerFormatMade(*set, 0);
    const Ints before = optionInts(*set);
    for (int format : {MQuestion::MultipleChoice, MQuestion::FreeResponse}) {
        EXPECT_EQ(0, set->setAnswerFormat(format)) << format;
        EXPECT_EQ(textOf(before), textOf(optionInts(*set))) << format;
        EXPECT_TRUE(dialogAgrees(*set)) << format;
        threadSrand(quint32(format) * 10);
        MQuestion* question = set->generateQuestion();
        auto* typed = dynamic_cast<MExpQuestion*>(question);
        ASSERT_NE(nullptr, typed) << format;
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*typed, kAnyTopicCode, fixed)) << format;
        if (!set->addQuestion(question))
            delete question;
    }
    ASSERT_LE(1, set->questionCount());
    for (int format : {MQuestion::MultipleChoice, MQuestion::FreeResponse}) {
        set->setAnswerFormat(format);
        EXPECT_EQ(fixed, set->answerFormat()) << format;
    }
    for (int value : invalid) {
        EXPECT_EQ(0, set->setAnswerFormat(value)) << value;
        EXPECT_EQ(fixed, set->answerFormat()) << value;
    }
}

} // namespace

// 8 and 9 switch the set's questions and its answer-format option, and the options that the
// topic's rules tie to it follow as loading would have them; any other value changes nothing and
// reports so.
TEST(AllTopicsTableFormat, AnswerFormatTakesEightAndNineAndNothingElse)
{
    const int kInvalid[] = {0, 7, 10, 11, -1, INT_MIN, INT_MAX};
    for (const TopicClass& topic : everyTopicClass()) {
        SCOPED_TRACE(topic.name);
        LoadableSet loadable(topic.name);
        LoadableSet reference(topic.name);
        ASSERT_NE(nullptr, loadable.set);
        MGenerator& set = *loadable.set;
        const Table table = tableOf(set);
        if (!takesAnswerFormats(set)) {
            fixedFormatRefusesEverySwitch(topic.name, kInvalid);
            continue;
        }
        for (Corner corner : {Corner::Lows, Corner::Highs}) {
            for (qint32 multipleChoice : {0, 1}) {
                loadable.load(withVersion(table.version, cornerOf(table, corner, multipleChoice)));
                for (int format : {MQuestion::MultipleChoice, MQuestion::FreeResponse}) {
                    // What a file holding these options with the new format loads as: the
                    // topic's rules between options hold after the switch as after loading.
                    Ints meant = optionInts(set);
                    meant[1] = format == MQuestion::MultipleChoice ? 1 : 0;
                    reference.load(meant);
                    const Ints expected = optionInts(*reference.set);
                    EXPECT_EQ(1, set.setAnswerFormat(format)) << format;
                    EXPECT_EQ(textOf(expected), textOf(optionInts(set))) << format;
                    EXPECT_TRUE(dialogAgrees(set)) << format;
                }
                const Ints before = optionInts(set);
                for (int invalid : kInvalid) {
                    EXPECT_EQ(0, set.setAnswerFormat(invalid)) << invalid;
                    EXPECT_EQ(textOf(before), textOf(optionInts(set))) << invalid;
                    EXPECT_TRUE(dialogAgrees(set)) << invalid;
                }
            }
        }

        // A new set's questions follow the switch, in the format made and afterwards.
        std::unique_ptr<MGenerator> fresh = makeTopicSet(topic.name);
        // A question equal to the one the set holds is refused; a topic of few distinct
        // questions (a cone whose height is fixed by its radius) takes the next seed.
        for (int format : {MQuestion::MultipleChoice, MQuestion::FreeResponse}) {
            fresh->setAnswerFormat(format);
            const int held = fresh->questionCount();
            for (quint32 seed = quint32(format) * 10;
                 seed < quint32(format) * 10 + 10 && fresh->questionCount() == held; ++seed) {
                threadSrand(seed);
                MQuestion* question = fresh->generateQuestion();
                auto* typed = dynamic_cast<MExpQuestion*>(question);
                ASSERT_NE(nullptr, typed) << format;
                EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*typed, kAnyTopicCode, format))
                    << format;
                if (!fresh->addQuestion(question))
                    delete question;
            }
        }
        ASSERT_EQ(2, fresh->questionCount());
        // The last switch took every question of the set with it.
        EXPECT_EQ(MQuestion::FreeResponse, fresh->answerFormat());
        EXPECT_EQ(1, fresh->setAnswerFormat(MQuestion::MultipleChoice));
        EXPECT_EQ(MQuestion::MultipleChoice, fresh->answerFormat());
        for (int invalid : kInvalid) {
            EXPECT_EQ(0, fresh->setAnswerFormat(invalid)) << invalid;
            EXPECT_EQ(MQuestion::MultipleChoice, fresh->answerFormat()) << invalid;
        }
    }
}

// Every option combination, as a file or the dialog can hold it, returns from generation: a
// valid question of the topic's shape, or a refusal once the attempt budget is spent. Where the
// product of all ranges is small, every combination runs. Where it is large (a slider times a few
// check boxes already runs into hundreds, a list of check boxes into thousands: minutes under
// the sanitizers), each value of each option runs with the others at their defaults, plus the
// two corners where every option sits at its low or its high end, in both answer formats:
// faults of two options away from their defaults at once show most where the ranges' extremes
// meet. The walk alternates the answer format from value to value, so each format meets most
// options at both ends. A range of more than kWalkValues values (a size slider) is walked at
// that many evenly spaced values, its ends included: a slider reads through a size table whose
// ends are where its faults lie. An option whose table keeps out-of-range values for a meaning of
// its own also runs just outside its range and at the int extremes; every other option is only
// loaded there, since it then reads as a value of its range. One seed a run, a new seed each run,
// so a topic still meets a few hundred draws. Preset classes share their chapter generator's table,
// so the chapter generators alone run here.
TEST(AllTopicsTableGeneration, EveryOptionCombinationReturnsFromGeneration)
{
    constexpr long kWholeProduct = 32;
    constexpr int kWalkValues = 6;
    quint32 seed = 1;
    for (const char* className : builtTopicClasses()) {
        SCOPED_TRACE(className);
        LoadableSet loadable(className);
        ASSERT_NE(nullptr, loadable.set);
        MGenerator& set = *loadable.set;
        const Table table = tableOf(set);
        const int count = int(table.rows.size());

        auto walkOf = [&](const TopicOptionRowView& row) {
            Ints values;
            const qint64 span = qint64(row.high) - row.low;
            const qint64 steps = qMin<qint64>(span, kWalkValues - 1);
            for (qint64 i = 0; i <= steps; ++i)
                values.push_back(qint32(row.low + (steps ? span * i / steps : 0)));
            return values;
        };
        auto outsideOf = [](const TopicOptionRowView& row) {
            return Ints{qint32(qMax<qint64>(qint64(row.low) - 1, INT_MIN)),
                        qint32(qMin<qint64>(qint64(row.high) + 1, INT_MAX)), qint32(INT_MIN),
                        qint32(INT_MAX)};
        };
        long product = 1;
        for (const TopicOptionRowView& row : table.rows)
            product = qMin<long>(product * long(walkOf(row).size()), kWholeProduct + 1);

        std::vector<Ints> runs;
        if (product <= kWholeProduct) {
            std::vector<Ints> walks;
            for (const TopicOptionRowView& row : table.rows)
                walks.push_back(walkOf(row));
            std::vector<std::size_t> at(count, 0);
            Ints values(count);
            for (;;) {
                for (int i = 0; i < count; ++i)
                    values[i] = walks[i][at[i]];
                runs.push_back(values);
                int i = 0;
                while (i < count && ++at[i] == walks[i].size())
                    at[i++] = 0;
                if (i == count)
                    break;
            }
        } else {
            qint32 multipleChoice = 0;
            for (int i = firstOwnRow(table); i < count; ++i) {
                for (qint32 value : walkOf(table.rows[i])) {
                    Ints values = defaultsOf(table);
                    if (table.answerFormatRow)
                        values[0] = multipleChoice;
                    values[i] = value;
                    runs.push_back(values);
                    multipleChoice = 1 - multipleChoice;
                }
            }
            for (qint32 format : {0, 1}) {
                runs.push_back(cornerOf(table, Corner::Lows, format));
                runs.push_back(cornerOf(table, Corner::Highs, format));
            }
        }
        for (int i = firstOwnRow(table); i < count; ++i) {
            if (table.rows[i].outside != TopicOutOfRange::Keep)
                continue;
            for (qint32 outside : outsideOf(table.rows[i])) {
                Ints values = defaultsOf(table);
                if (table.answerFormatRow)
                    values[0] = 1;
                values[i] = outside;
                runs.push_back(values);
            }
        }

        // Loading brings every option into its range, but those whose table keeps out-of-range
        // values (their meaning is the topic's: its rules may still bring them in).
        for (int i = 0; i < count; ++i) {
            const TopicOptionRowView& row = table.rows[i];
            for (qint32 outside : outsideOf(row)) {
                Ints values = defaultsOf(table);
                values[i] = outside;
                ASSERT_NO_THROW(loadable.load(withVersion(table.version, values)));
                const qint32 loaded = optionInts(set).at(i + 1);
                if (row.outside != TopicOutOfRange::Keep) {
                    EXPECT_TRUE(loaded >= row.low && loaded <= row.high)
                        << "option " << i << " read " << outside << " as " << loaded;
                }
            }
        }

        int refused = 0;
        for (const Ints& values : runs) {
            ASSERT_NO_THROW(loadable.load(withVersion(table.version, values))) << textOf(values);
            EXPECT_EQ(QStringList(), questionFaults(set, {seed++}, &refused)) << textOf(values);
        }
        // Refusals are what the budget is for, at the rare combinations it cannot serve; a
        // topic that refuses most of its combinations makes no worksheet.
        EXPECT_LT(4 * refused, int(runs.size())) << refused << " of " << runs.size() << " refused";
    }
}
