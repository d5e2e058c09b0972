// The option table of the topic kit: saved order, older layouts, ranges and preset columns, on a
// small values struct of its own.
#include "MException.h"
#include "TopicOptionValues.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Version 3; version 2 lacked `shown`, version 1 (and older) also `kind`.
struct TableValues
{
    qint32 multipleChoice = 0;
    qint32 level = 1;
    qint32 letters = 7;
    qint32 kind = 4;
    qint32 shown = 1;

    static const TopicOptionTable<TableValues>& optionTable()
    {
        using V = TableValues;
        static constexpr TopicOption<V> rows[] = {
            {&V::multipleChoice, 0, 1},
            {&V::level, 0, 2, {0, 1, 2}},
            {&V::letters, 0, 9, {2, TopicPresetValues::kNotPreset, 9}, TopicOutOfRange::Default},
            {&V::kind, 0, 10, {3, 5, TopicPresetValues::kNotPreset}, TopicOutOfRange::Keep},
            {&V::shown, 0, 1},
        };
        static constexpr TopicOlderVersion older[] = {{1, 3, {5, 0}}, {2, 4, {1}}};
        static constexpr TopicOptionTable<V> table{3, rows, older};
        return table;
    }
};

TableValues valuesOf(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e)
{
    TableValues v;
    v.multipleChoice = a;
    v.level = b;
    v.letters = c;
    v.kind = d;
    v.shown = e;
    return v;
}

QByteArray written(const TableValues& v)
{
    return storedBytes([&v](CArchive& ar) { writeTopicValues(ar, v); });
}

// What reading the bytes into `into` leaves there, through the saved form.
QByteArray afterReading(const QByteArray& bytes, TableValues into)
{
    LoadingArchive loading(bytes);
    readTopicValues(loading.archive, into);
    return written(into);
}

} // namespace

TEST(TopicOptionTable, TheVersionAndEachOptionAreWrittenInRowOrder)
{
    EXPECT_EQ(hexOf(topicInts({3, 1, 2, -4, 10, 0})), hexOf(written(valuesOf(1, 2, -4, 10, 0))));
    EXPECT_EQ(hexOf(topicInts({3, 0, 1, 7, 4, 1})), hexOf(written(TableValues())));
}

TEST(TopicOptionTable, EachStoredVersionReadsItsOwnLayout)
{
    const TableValues before = valuesOf(1, 2, 3, 9, 0);
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> read;
    } cases[] = {
        // newest: every option
        {{3, 1, 0, 8, 6, 0}, {3, 1, 0, 8, 6, 0}},
        // version 2 lacks shown, which then means 1
        {{2, 0, 2, 5, 10}, {3, 0, 2, 5, 10, 1}},
        // version 1 lacks kind and shown: 5 and 0
        {{1, 1, 1, 4}, {3, 1, 1, 4, 5, 0}},
        // below the oldest listed version: read as the oldest
        {{0, 0, 0, 0}, {3, 0, 0, 0, 5, 0}},
        {{INT_MIN, 1, 2, 3}, {3, 1, 2, 3, 5, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexOf(topicInts(c.read)), hexOf(afterReading(topicInts(c.stored), before)))
            << hexOf(topicInts(c.stored));
    }
}

TEST(TopicOptionTable, ANewerVersionOrAShortListLeavesTheValuesAsTheyWere)
{
    const TableValues before = valuesOf(1, 2, 3, 9, 0);
    TableValues values = before;
    LoadingArchive newer(topicInts({4, 0, 0, 0, 0, 0}));
    EXPECT_THROW(readTopicValues(newer.archive, values), MLoadingFutureVersionException);
    EXPECT_EQ(hexOf(written(before)), hexOf(written(values)));

    // The list stops inside the fourth option.
    LoadingArchive shortened(topicInts({3, 0, 0, 0}) + QByteArray(2, '\0'));
    EXPECT_THROW(readTopicValues(shortened.archive, values), MArchiveException);
    EXPECT_EQ(hexOf(written(before)), hexOf(written(values)));
}

TEST(TopicOptionTable, LoadedValuesComeIntoRangeByTheirRowsRule)
{
    const struct
    {
        TableValues loaded;
        TableValues normalised;
    } cases[] = {
        // clamped to the nearer end
        {valuesOf(5, -3, 0, 0, 2), valuesOf(1, 0, 0, 0, 1)},
        {valuesOf(INT_MIN, INT_MAX, 9, 10, INT_MIN), valuesOf(0, 2, 9, 10, 0)},
        // letters outside 0..9 take their default, 7; kind keeps any value
        {valuesOf(0, 1, 10, -1, 1), valuesOf(0, 1, 7, -1, 1)},
        {valuesOf(0, 1, INT_MIN, INT_MAX, 1), valuesOf(0, 1, 7, INT_MAX, 1)},
        // in range: unchanged
        {valuesOf(1, 2, 9, 10, 0), valuesOf(1, 2, 9, 10, 0)},
    };
    for (const auto& c : cases) {
        TableValues v = c.loaded;
        clampTopicValues(v);
        EXPECT_EQ(hexOf(written(c.normalised)), hexOf(written(v))) << hexOf(written(c.loaded));
    }
}

TEST(TopicOptionTable, APresetWritesItsColumnAndLeavesTheRest)
{
    const struct
    {
        TopicPreset preset;
        TableValues after;
    } cases[] = {
        {kTopicEasy, valuesOf(1, 0, 2, 3, 0)},
        {kTopicMedium, valuesOf(1, 1, 8, 5, 0)},
        {kTopicHard, valuesOf(1, 2, 9, 6, 0)},
    };
    for (const auto& c : cases) {
        TableValues v = valuesOf(1, 2, 8, 6, 0);
        applyTopicPreset(v, c.preset);
        EXPECT_EQ(hexOf(written(c.after)), hexOf(written(v))) << int(c.preset);
    }
}
