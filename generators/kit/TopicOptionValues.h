// A topic's options declared once, as a table: saving, reading older lists, clamping and the
// presets all follow from it.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

class CArchive;

// A topic declares its options beside its dialog, and nothing else about them: the struct in the
// dialog's header, its table in the dialog's .cpp.
//
//   struct MKitValues
//   {
//       qint32 multipleChoice = 0;   // the defaults are the initialisers
//       qint32 numberSize = 4;
//       qint32 complexity = 1;
//       static const TopicOptionTable<MKitValues>& optionTable();
//   };
//
//   const TopicOptionTable<MKitValues>& MKitValues::optionTable()
//   {
//       using V = MKitValues;
//       // option, low .. high, {Easy, Medium, Hard}, outside the range
//       static constexpr TopicOption<V> rows[] = {
//           {&V::multipleChoice, 0, 1},
//           {&V::numberSize, 0, 10, {6, 4, 5}, TopicOutOfRange::Keep},
//           {&V::complexity, 0, 2, {0, 1, 2}},
//       };
//       static constexpr TopicOptionTable<V> table{1, rows};
//       return table;
//   }
//
// Once the list grows, the table's version goes up and the older layouts follow the rows, oldest
// first: `older[] = {{1, 2, {0}}}` says version 1 (and below) stored the first two options and
// meant 0 for the third; the table is then `table{2, rows, older}`.
//
// The saved position of an option is its row: int32 version, then each option as an int32 in
// row order, after the set's base part. The first row is always multipleChoice (free response
// 0, multiple choice 1), which no preset touches.
//
// Preset classes are declared beside the table by field (TopicPresetClass below); the records
// they register write each value at its field's saved position.

// What a loaded value outside its row's range becomes.
enum class TopicOutOfRange
{
    Clamp,   // the nearer end (a check box: 0 .. 1)
    Default, // the option's default
    Keep,    // stays as read: the topic gives out-of-range values a meaning of their own
};

// One column per preset (Easy, Medium, Hard); kNotPreset where a preset leaves the option alone.
struct TopicPresetValues
{
    static constexpr qint32 kNotPreset = -2147483647 - 1;
    qint32 value[3] = {kNotPreset, kNotPreset, kNotPreset};
};

enum TopicPreset
{
    kTopicEasy = 0,
    kTopicMedium = 1,
    kTopicHard = 2
};

// One option by its field of the topic's values, and its value (a preset class's, or one a test
// sets). A check box holds 1 or 0, a radio group the index of its button from 0.
template <class Values> struct TopicOptionSetting
{
    qint32 Values::*field;
    qint32 value;
};

// A preset class: a chapter generator under a narrower name (the name saved files hold),
// starting with the listed options set and every other option at the chapter's default. The
// record carries the chapter generator's name as base class unless recordedBase names another
// (saved files hold that name too).
//
//   static constexpr TopicPresetClass<V> classes[] = {
//       {"MSineRatioGenerator", {{&V::useSine, 1}, {&V::useCosine, 0}, {&V::useTangent, 0}}},
//   };
//   static constexpr TopicPresetClasses<V> list{classes};
template <class Values> struct TopicPresetClass
{
    static constexpr int kMaxSettings = 16;
    const char* className;
    // Up to the first setting without a field.
    TopicOptionSetting<Values> settings[kMaxSettings];
    const char* recordedBase = nullptr;
};

// A chapter generator's preset classes, in the order their records register.
template <class Values> struct TopicPresetClasses
{
    template <std::size_t N>
    constexpr TopicPresetClasses(const TopicPresetClass<Values> (&classes)[N])
        : classes(classes), count(int(N))
    {
    }

    const TopicPresetClass<Values>* classes;
    int count;
};

template <class Values> struct TopicOption
{
    qint32 Values::*field;
    qint32 low;
    qint32 high;
    TopicPresetValues presets = {};
    TopicOutOfRange outside = TopicOutOfRange::Clamp;
};

// An older saved list: this version and any below it (down to the next older row) stores only
// the first storedCount options; each option it lacks takes the value listed for it, in row
// order, which is what files of that version meant.
struct TopicOlderVersion
{
    static constexpr int kMaxLacking = 8;
    qint32 version;
    int storedCount;
    qint32 lacking[kMaxLacking];
};

// The whole declaration: the newest version, the rows, and the older versions oldest first.
template <class Values> struct TopicOptionTable
{
    template <std::size_t N>
    constexpr TopicOptionTable(qint32 newest, const TopicOption<Values> (&rows)[N])
        : version(newest), rows(rows), count(int(N))
    {
    }
    template <std::size_t N, std::size_t M>
    constexpr TopicOptionTable(qint32 newest, const TopicOption<Values> (&rows)[N],
                               const TopicOlderVersion (&older)[M])
        : version(newest), rows(rows), count(int(N)), older(older), olderCount(int(M))
    {
    }

    qint32 version;
    const TopicOption<Values>* rows;
    int count;
    const TopicOlderVersion* older = nullptr;
    int olderCount = 0;
};

// The stored version; above newest the future-version fault is raised.
qint32 readTopicOptionsVersion(CArchive& ar, qint32 newest);
void writeTopicInt(CArchive& ar, qint32 value);
// A short stream raises the archive fault.
qint32 readTopicInt(CArchive& ar);

// version, then each option in row order
template <class Values> void writeTopicValues(CArchive& ar, const Values& values)
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    writeTopicInt(ar, table.version);
    for (int i = 0; i < table.count; ++i)
        writeTopicInt(ar, values.*table.rows[i].field);
}

// Reads the version (a newer one raises the future-version fault before anything is read) and
// the options its layout stores, the ones an older layout lacks taking their listed values.
// values changes only when the whole list was read. Returns the version read.
template <class Values> qint32 readTopicValues(CArchive& ar, Values& values)
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    const qint32 version = readTopicOptionsVersion(ar, table.version);
    const TopicOlderVersion* layout = nullptr;
    for (int i = 0; i < table.olderCount && !layout; ++i) {
        if (version <= table.older[i].version)
            layout = &table.older[i];
    }
    const int stored = layout ? qBound(0, layout->storedCount, table.count) : table.count;
    Values read = values;
    for (int i = 0; i < stored; ++i)
        read.*table.rows[i].field = readTopicInt(ar);
    for (int i = stored; i < table.count; ++i) {
        const int lacking = i - stored;
        read.*table.rows[i].field = lacking < TopicOlderVersion::kMaxLacking
                                        ? layout->lacking[lacking]
                                        : Values().*table.rows[i].field;
    }
    values = read;
    return version;
}

// Brings every option into the range its row gives.
template <class Values> void clampTopicValues(Values& values)
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    const Values defaults{};
    for (int i = 0; i < table.count; ++i) {
        const TopicOption<Values>& row = table.rows[i];
        qint32& value = values.*row.field;
        if (value >= row.low && value <= row.high)
            continue;
        if (row.outside == TopicOutOfRange::Clamp)
            value = qBound(row.low, value, row.high);
        else if (row.outside == TopicOutOfRange::Default)
            value = defaults.*row.field;
    }
}

// Writes the preset's column; options it leaves alone keep their values.
template <class Values> void applyTopicPreset(Values& values, TopicPreset preset)
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    for (int i = 0; i < table.count; ++i) {
        const qint32 value = table.rows[i].presets.value[preset];
        if (value != TopicPresetValues::kNotPreset)
            values.*table.rows[i].field = value;
    }
}

// The saved position of the option field (its row, counted from 1 as the ints after the
// version); 0 when no row of the table holds it.
template <class Values> int topicOptionPosition(qint32 Values::*field)
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    for (int i = 0; i < table.count; ++i) {
        if (table.rows[i].field == field)
            return i + 1;
    }
    return 0;
}

// One row of a topic's table without its Values type, for checks that go over every topic.
struct TopicOptionRowView
{
    qint32 low;
    qint32 high;
    TopicPresetValues presets;
    TopicOutOfRange outside;
    qint32 defaultValue;
};

// A topic's whole table without its Values type: the newest version, the rows in saved order
// and the older layouts oldest first.
struct TopicOptionTableView
{
    qint32 version = 0;
    std::vector<TopicOptionRowView> rows;
    std::vector<TopicOlderVersion> older;
};

template <class Values> TopicOptionTableView topicOptionTableView()
{
    const TopicOptionTable<Values>& table = Values::optionTable();
    const Values defaults{};
    TopicOptionTableView view;
    view.version = table.version;
    for (int i = 0; i < table.count; ++i) {
        const TopicOption<Values>& row = table.rows[i];
        view.rows.push_back({row.low, row.high, row.presets, row.outside, defaults.*row.field});
    }
    view.older.assign(table.older, table.older + table.olderCount);
    return view;
}
