// Preset sub-topics: a chapter generator's class under a narrower name, starting with some of
// its options set, so the keyword index can open a set already set up for that narrow topic.
#pragma once

#include "MGenerator.h"

#include <QList>
#include <QVector>

#include <initializer_list>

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
// A chapter generator's file registers the presets the table of PresetTable.h holds for it with
// M_IMPLEMENT_PRESETS_OF, or single presets with M_IMPLEMENT_PRESET; the records register
// themselves in the class table and in allPresets before main, like every class record.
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
