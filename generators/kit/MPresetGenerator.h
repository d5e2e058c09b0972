// Preset sub-topics: a chapter generator's class under a narrower name, starting with some of
// its options set, so the keyword index can open a set already set up for that narrow topic.
#pragma once

#include "MGenerator.h"
#include "TopicOptionValues.h"

#include <QList>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

// One option a preset writes: the k-th int of the chapter generator's saved option list (the
// ints after its version number, counted from 1) and the value. A check box holds 1 or 0, a
// radio group the index of its button from 0.
struct MPresetValue
{
    int position;
    qint32 value;
};

// The class record of a preset: its own name, the chapter generator's name as base-class name,
// schema 1. Creating one makes an object of the chapter generator that reports this record as
// its class, then writes the preset values over the chapter defaults; everything else about the
// set (dialog, title, directions, questions, saved options) is the chapter generator's. Loading
// a saved set replaces the preset values with the stored ones, so they matter only at creation.
//
// A chapter generator's file registers the preset classes its topic declares by field beside its
// option table with M_IMPLEMENT_PRESETS, or single presets by position with M_IMPLEMENT_PRESET;
// the records register themselves in the class table and in allPresets before main, like every
// class record.
class MPresetClass : public CRuntimeClass
{
public:
    MPresetClass(const char* className, const char* chapterClassName,
                 std::initializer_list<MPresetValue> values);
    // recordedBaseName is the base-class name the record carries where files name another class
    // than the chapter generator the preset is built on.
    MPresetClass(const char* className, const char* recordedBaseName, const char* chapterClassName,
                 const MPresetValue* values, int count);

    // A new set owned by the caller; null when the chapter generator's option list has no int
    // at one of the preset's positions (a preset that does not fit its chapter creates nothing).
    CObject* createObject() const override;

    const QVector<MPresetValue>& values() const { return m_values; }
    // The class name as given, which lives as long as the program (a literal of its topic).
    const char* name() const { return m_name; }
    // The class whose constructor the preset runs.
    const CString& chapterClassName() const { return m_chapterClassName; }

    // Every preset record, in the order they registered.
    static const QList<const MPresetClass*>& allPresets();

    // Writes the values over the set's saved option list and reloads the set from it. False when
    // a position lies outside the list or the set refuses the image; the set is then discarded.
    static bool applyPresetValues(MGenerator& set, const QVector<MPresetValue>& values);

protected:
    // A default-constructed chapter generator reporting this record.
    virtual MGenerator* makeChapterObject() const = 0;

private:
    const char* m_name;
    CString m_chapterClassName;
    QVector<MPresetValue> m_values;
};

// The chapter generator as a preset's object: only its class record differs, and its
// destructor is the chapter generator's.
template <class Chapter> class MPresetGenerator final : public Chapter
{
public:
    explicit MPresetGenerator(CRuntimeClass* record) : m_record(record) {}
    CRuntimeClass* runtimeClass() const override { return m_record; }

private:
    CRuntimeClass* m_record;
};

template <class Chapter> class MPresetClassOf final : public MPresetClass
{
public:
    using MPresetClass::MPresetClass;

protected:
    MGenerator* makeChapterObject() const override
    {
        return new MPresetGenerator<Chapter>(const_cast<MPresetClassOf*>(this));
    }
};

// In a topic's .cpp, once per preset:
//   M_IMPLEMENT_PRESET(MPrismsVolume, MSolidsGenerator, {4, 1}, {5, 1}, ..., {18, 1})
#define M_IMPLEMENT_PRESET(PresetName, ChapterClass, ...)                                          \
    static MPresetClassOf<ChapterClass> PresetName##PresetRecord(#PresetName, #ChapterClass,       \
                                                                 {__VA_ARGS__});

// The values a preset class writes, in its order, each at its field's saved position (0 for a
// field the option table lacks).
template <class Values>
std::vector<MPresetValue> presetValuesOf(const TopicPresetClass<Values>& preset)
{
    std::vector<MPresetValue> values;
    for (const TopicOptionSetting<Values>& setting : preset.settings) {
        if (!setting.field)
            break;
        values.push_back({topicOptionPosition<Values>(setting.field), setting.value});
    }
    return values;
}

// The preset classes a topic declares (TopicOptionValues.h) as records of Chapter, in their
// order; owns the records, which live as long as this static object, like every class record.
// Each value goes to the saved position of its field; a field the option table lacks gets no
// position, and the preset then creates nothing.
template <class Chapter> class MPresetFamily
{
public:
    template <class Values>
    MPresetFamily(const char* chapterClassName, const TopicPresetClasses<Values>& classes)
    {
        static_assert(std::is_base_of<Values, Chapter>::value,
                      "a chapter generator's preset classes set options of its own values");
        for (int i = 0; i < classes.count; ++i) {
            const TopicPresetClass<Values>& preset = classes.classes[i];
            const std::vector<MPresetValue> values = presetValuesOf(preset);
            m_records.push_back(std::make_unique<MPresetClassOf<Chapter>>(
                preset.className, preset.recordedBase ? preset.recordedBase : chapterClassName,
                chapterClassName, values.data(), int(values.size())));
        }
    }

private:
    std::vector<std::unique_ptr<MPresetClass>> m_records;
};

// In a chapter generator's .cpp, once, where its topic declares preset classes:
//   M_IMPLEMENT_PRESETS(MFindTrigRatiosGenerator, MFindTrigRatiosOptions::presetClasses())
#define M_IMPLEMENT_PRESETS(ChapterClass, classes)                                                 \
    static MPresetFamily<ChapterClass> ChapterClass##PresetFamily(#ChapterClass, classes);
