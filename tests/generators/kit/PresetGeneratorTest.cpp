#include "ArchiveTestSupport.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MFindTrigRatiosOptions.h"
#include "MGenerator.h"
#include "MPresetGenerator.h"
#include "TestTopicGenerator.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

// Presets of the test topic, whose option list is distinctQuestions, invalidPercent, delayMs.
M_IMPLEMENT_PRESET(MTestTopicFewQuestions, TestTopicGenerator, {1, 3}, {2, 25})
M_IMPLEMENT_PRESET(MTestTopicSlowQuestions, TestTopicGenerator, {3, 40})
// Position 4 lies past the list.
M_IMPLEMENT_PRESET(MTestTopicPastTheList, TestTopicGenerator, {1, 5}, {4, 1})

namespace {

const char* const kBrokenPreset = "MTestTopicPastTheList";

std::unique_ptr<MGenerator> createByName(const char* name)
{
    CRuntimeClass* record = findRuntimeClass(CString(name));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<MGenerator>(set);
}

// The k-th int after the version in the set's saved option list, read from the bytes.
qint32 savedOption(MGenerator& set, int k)
{
    const QByteArray tail = set.optionsData();
    if (4 * k + 4 > tail.size())
        return -1;
    return qFromLittleEndian<qint32>(tail.constData() + 4 * k);
}

} // namespace

TEST(PresetGenerator, PresetWritesItsPositionsAndKeepsTheOtherDefaults)
{
    struct Case
    {
        const char* preset;
        qint32 distinct, invalid, delay;
    };
    const TestTopicGenerator defaults;
    const Case cases[] = {
        {"MTestTopicFewQuestions", 3, 25, defaults.delayMs},
        {"MTestTopicSlowQuestions", defaults.distinctQuestions, defaults.invalidPercent, 40},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> set = createByName(c.preset);
        ASSERT_TRUE(set) << c.preset;
        auto* topic = dynamic_cast<TestTopicGenerator*>(set.get());
        ASSERT_TRUE(topic) << c.preset;
        EXPECT_EQ(topic->distinctQuestions, c.distinct) << c.preset;
        EXPECT_EQ(topic->invalidPercent, c.invalid) << c.preset;
        EXPECT_EQ(topic->delayMs, c.delay) << c.preset;
        // The chapter generator's own texts; only the class differs.
        EXPECT_EQ(set->description(), defaults.description());
        EXPECT_EQ(set->topicDirections(), defaults.topicDirections());
        EXPECT_EQ(set->className(), CString(c.preset));
        EXPECT_EQ(set->runtimeClass(), findRuntimeClass(CString(c.preset)));
        EXPECT_EQ(static_cast<const MPresetClass*>(set->runtimeClass())->chapterClassName(),
                  CString("TestTopicGenerator"));
        EXPECT_EQ(set->runtimeClass()->schema(), 1);
    }
}

// A preset class declared by field writes each value at the saved position of its field's row,
// in its own order, up to the first setting without a field.
TEST(PresetGenerator, FieldsWriteAtTheSavedPositionsOfTheirRows)
{
    using V = MFindTrigRatiosValues;
    static constexpr TopicPresetClass<V> preset = {
        "MTestTrigFields", {{&V::simpleOrientations, 1}, {&V::roundAnswers, 1}, {&V::useSine, 0}}};
    const std::vector<MPresetValue> values = presetValuesOf(preset);
    ASSERT_EQ(values.size(), 3u);
    // The saved list after the version: multipleChoice, roundAnswers, useSine, useCosine,
    // useTangent, givenTriangle, simpleOrientations.
    EXPECT_EQ(values[0].position, 7);
    EXPECT_EQ(values[0].value, 1);
    EXPECT_EQ(values[1].position, 2);
    EXPECT_EQ(values[1].value, 1);
    EXPECT_EQ(values[2].position, 3);
    EXPECT_EQ(values[2].value, 0);
    EXPECT_EQ(topicOptionPosition<V>(&V::multipleChoice), 1);
}

// The record of a preset class carries its recorded base where the topic names one, and its
// chapter generator's name otherwise; either way the set is the chapter generator's.
TEST(PresetGenerator, PresetRecordsCarryTheirRecordedBase)
{
    struct Case
    {
        const char* preset;
        const char* chapter;
        const char* recordedBase;
    };
    const Case cases[] = {
        {"MSineRatioInverseGenerator", "MInverseTrigGenerator", "MFindTrigRatiosGenerator"},
        {"MSineRatioGenerator", "MFindTrigRatiosGenerator", "MFindTrigRatiosGenerator"},
    };
    for (const Case& c : cases) {
        auto* record = dynamic_cast<MPresetClass*>(findRuntimeClass(CString(c.preset)));
        ASSERT_TRUE(record) << c.preset;
        EXPECT_EQ(record->baseClassName(), CString(c.recordedBase)) << c.preset;
        EXPECT_EQ(record->chapterClassName(), CString(c.chapter)) << c.preset;
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        ASSERT_TRUE(set) << c.preset;
        EXPECT_EQ(set->className(), CString(c.preset));
    }
}

TEST(PresetGenerator, PresetThatDoesNotFitItsChapterCreatesNothing)
{
    CRuntimeClass* record = findRuntimeClass(CString(kBrokenPreset));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->createObject(), nullptr);

    TestTopicGenerator set;
    EXPECT_FALSE(MPresetClass::applyPresetValues(set, {{0, 1}}));
    EXPECT_FALSE(MPresetClass::applyPresetValues(set, {{-2, 1}}));
    EXPECT_TRUE(MPresetClass::applyPresetValues(set, {{3, 9}}));
    EXPECT_EQ(set.delayMs, 9);

    // The archive reading a set of that class gets the create-object fault, nothing half made.
    TestTopicGenerator plain;
    QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&plain); });
    const QByteArray name("TestTopicGenerator");
    const QByteArray broken(kBrokenPreset);
    const int at = bytes.indexOf(le16(quint16(name.size())) + name);
    ASSERT_GE(at, 0);
    bytes.replace(at, 2 + name.size(), le16(quint16(broken.size())) + broken);
    LoadingArchive loading(bytes);
    EXPECT_THROW(MGenerator::readGenerator(loading.archive), MArchiveException);
}

TEST(PresetGenerator, SetFromPresetSavesAndReloadsUnderThePresetName)
{
    std::unique_ptr<MGenerator> set = createByName("MTestTopicFewQuestions");
    ASSERT_TRUE(set);
    auto* topic = static_cast<TestTopicGenerator*>(set.get());
    // The teacher's changes, not the preset values, come back.
    topic->distinctQuestions = 77;
    topic->invalidPercent = 0;
    set->addQuestion(set->generateQuestion());
    ASSERT_EQ(set->questionCount(), 1);

    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(set.get()); });
    EXPECT_GE(bytes.indexOf("MTestTopicFewQuestions"), 0);
    EXPECT_LT(bytes.indexOf("TestTopicGenerator"), 0);

    LoadingArchive loading(bytes);
    std::unique_ptr<MGenerator> loaded(MGenerator::readGenerator(loading.archive));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->className(), CString("MTestTopicFewQuestions"));
    auto* reloaded = dynamic_cast<TestTopicGenerator*>(loaded.get());
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->distinctQuestions, 77);
    EXPECT_EQ(reloaded->invalidPercent, 0);
    EXPECT_EQ(loaded->questionCount(), 1);

    // Private copies for the generation workers keep the preset class and the options.
    QList<MGenerator*> copies = loaded->cloneOptions(2);
    ASSERT_EQ(copies.size(), 2);
    for (MGenerator* copy : copies) {
        EXPECT_EQ(copy->className(), CString("MTestTopicFewQuestions"));
        EXPECT_EQ(static_cast<TestTopicGenerator*>(copy)->distinctQuestions, 77);
        delete copy;
    }
}

// Every preset registered by any topic: it creates a set of its chapter generator reporting the
// preset's class, with its values at their positions of the saved option list.
TEST(PresetGenerator, EveryRegisteredPresetWritesItsTable)
{
    ASSERT_GE(MPresetClass::allPresets().size(), 3);
    for (const MPresetClass* preset : MPresetClass::allPresets()) {
        const CString name = preset->className();
        if (name == CString(kBrokenPreset))
            continue;
        EXPECT_EQ(findRuntimeClass(name), preset) << name.text();
        CRuntimeClass* chapter = findRuntimeClass(preset->chapterClassName());
        ASSERT_TRUE(chapter) << name.text();
        std::unique_ptr<CObject> object(preset->createObject());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        ASSERT_TRUE(set) << name.text();
        EXPECT_EQ(set->runtimeClass(), preset) << name.text();
        std::unique_ptr<CObject> plain(chapter->createObject());
        auto* plainSet = dynamic_cast<MGenerator*>(plain.get());
        ASSERT_TRUE(plainSet) << name.text();
        const QByteArray presetTail = set->optionsData();
        const QByteArray plainTail = plainSet->optionsData();
        ASSERT_EQ(presetTail.size(), plainTail.size()) << name.text();
        for (int k = 1; 4 * k + 4 <= presetTail.size(); ++k) {
            qint32 expected = savedOption(*plainSet, k);
            for (const MPresetValue& v : preset->values()) {
                if (v.position == k)
                    expected = v.value;
            }
            EXPECT_EQ(savedOption(*set, k), expected) << name.text() << " position " << k;
        }
    }
}
