// The preset sub-topics of every chapter generator: which options each one starts with.
#pragma once

#include "MPresetGenerator.h"

#include <memory>
#include <vector>

// One preset: its class name, the chapter generator it is built on, the base-class name its
// record carries (null: the chapter generator's) and the values it writes, by option position.
struct MPresetRow
{
    static constexpr int kMaxValues = 16;
    const char* presetClass;
    const char* chapterClass;
    const char* recordedBase;
    int valueCount;
    MPresetValue values[kMaxValues];
};

// The whole table, constant-initialised, so it can be read while class records register.
const MPresetRow* presetTable();
int presetTableSize();

// Registers every preset of the table (the program's own unless given) built on Chapter, and
// owns the records, which live as long as this static object, like every class record.
template <class Chapter> class MPresetFamily
{
public:
    explicit MPresetFamily(const char* chapterClassName, const MPresetRow* table = presetTable(),
                           int size = presetTableSize())
    {
        const CString chapter(chapterClassName);
        for (int i = 0; i < size; ++i) {
            const MPresetRow& row = table[i];
            if (chapter != row.chapterClass)
                continue;
            m_records.push_back(std::make_unique<MPresetClassOf<Chapter>>(
                row.presetClass, row.recordedBase ? row.recordedBase : row.chapterClass,
                row.chapterClass, row.values, row.valueCount));
        }
    }

private:
    std::vector<std::unique_ptr<MPresetClass>> m_records;
};

// In a chapter generator's .cpp, once: registers its presets from the table.
#define M_IMPLEMENT_PRESETS_OF(ChapterClass)                                                       \
    static MPresetFamily<ChapterClass> ChapterClass##PresetFamily(#ChapterClass);
