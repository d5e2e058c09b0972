/*
 * Draws value lists from an option table in up to four passes: walks, corners, values outside the
 * ranges, and random lists. Each pass hands full lists to one Collector, which writes them in both
 * answer formats where the topic has that row and drops values already seen, so the earlier pass
 * names a shared list. The version sits at index 0 of a list and row i at index i + 1. The text
 * functions at the end write and read such a list.
 */
#include "OptionLists.h"

#include <QStringList>

#include <climits>
#include <random>
#include <set>

namespace {

using Values = std::vector<qint32>;

const char* const kPresetNames[3] = {"Easy", "Medium", "Hard"};

// The lists in the order drawn, each values list once.
class Collector
{
public:
    explicit Collector(bool answerFormatRow) : m_answerFormatRow(answerFormatRow) {}

    // The list in each answer format the topic takes.
    void add(Values values, const QString& origin)
    {
        if (!m_answerFormatRow) {
            addOne(values, origin);
            return;
        }
        // The format at index 1 is overwritten, so whatever a caller put there is lost, and the
        // list must hold at least two entries.
        for (qint32 multipleChoice : {0, 1}) {
            values[1] = multipleChoice;
            addOne(values, origin);
        }
    }

    std::vector<OptionList> lists;

private:
    void addOne(const Values& values, const QString& origin)
    {
        // A walk that reaches an option's start value repeats the start list; the insert then
        // fails and the first origin stays.
        if (m_seen.insert(values).second)
            lists.push_back({values, origin});
    }

    bool m_answerFormatRow;
    std::set<Values> m_seen;
};

Values defaultsOf(const TopicOptionTableView& table)
{
    Values values{table.version};
    for (const TopicOptionRowView& row : table.rows)
        values.push_back(row.defaultValue);
    return values;
}

// Every value of a range up to this many; a wider one (a spare int kept as read) at evenly
// spaced values, its ends and its default among them.
const qint64 kWalkedWhole = 32;
const qint64 kWalkedSpaced = 9;

Values walkOf(const TopicOptionRowView& row)
{
    // Taken in 64 bits, since INT_MIN to INT_MAX spans 4294967295, more than an int holds.
    const qint64 span = qint64(row.high) - row.low;
    Values values;
    if (span < kWalkedWhole) {
        for (qint64 v = row.low; v <= row.high; ++v)
            values.push_back(qint32(v));
        return values;
    }
    // Multiplying before dividing makes the ends exact: 0 to 100 gives 0, 12, 25, 37, 50, 62, 75,
    // 87, 100.
    for (qint64 k = 0; k < kWalkedSpaced; ++k)
        values.push_back(qint32(row.low + span * k / (kWalkedSpaced - 1)));
    values.push_back(row.defaultValue);
    return values;
}

// What only a file holds: one past either end, and the int extremes.
Values outsideValuesOf(const TopicOptionRowView& row)
{
    Values values;
    // A row 0..4 gives -1, 5, INT_MIN and INT_MAX. The neighbours are worked out in 64 bits so
    // that one past an int extreme can be seen and dropped; a row over the whole int range gives
    // an empty list.
    for (qint64 v : {qint64(row.low) - 1, qint64(row.high) + 1, qint64(INT_MIN), qint64(INT_MAX)}) {
        if (v >= INT_MIN && v <= INT_MAX && (v < row.low || v > row.high))
            values.push_back(qint32(v));
    }
    return values;
}

// Options are counted from 1 after the version, as a preset names their positions.
QString optionAt(int row, qint32 value)
{
    return QStringLiteral("option %1 at %2").arg(row + 1).arg(value);
}

} // namespace

std::vector<OptionList> drawOptionLists(const TopicOptionTableView& table, bool answerFormatRow,
                                        const OptionDraw& draw)
{
    Collector collector(answerFormatRow);
    const int rows = int(table.rows.size());
    // The format row is skipped as an option of its own: the collector would overwrite its value,
    // and the origin would then name a value the list does not hold.
    const int firstOwn = answerFormatRow ? 1 : 0;
    const Values defaults = defaultsOf(table);

    if (draw.walks) {
        // The defaults, then each preset's column written over them, as the dialog's button
        // writes it over a new set's options.
        std::vector<std::pair<QString, Values>> starts = {{QStringLiteral("Defaults"), defaults}};
        for (int preset = 0; preset < 3; ++preset) {
            Values values = defaults;
            for (int i = 0; i < rows; ++i) {
                const qint32 v = table.rows[i].presets.value[preset];
                if (v != TopicPresetValues::kNotPreset)
                    values[i + 1] = v;
            }
            starts.emplace_back(QString::fromLatin1(kPresetNames[preset]), values);
        }
        for (const auto& start : starts) {
            collector.add(start.second, start.first);
            for (int i = firstOwn; i < rows; ++i) {
                for (qint32 v : walkOf(table.rows[i])) {
                    Values values = start.second;
                    values[i + 1] = v;
                    collector.add(values, start.first + QStringLiteral(" with ") + optionAt(i, v));
                }
            }
        }
    }

    if (draw.corners) {
        Values lows{table.version}, highs{table.version};
        for (const TopicOptionRowView& row : table.rows) {
            lows.push_back(row.low);
            highs.push_back(row.high);
        }
        collector.add(lows, QStringLiteral("all low"));
        collector.add(highs, QStringLiteral("all high"));
    }

    if (draw.outside) {
        for (int i = firstOwn; i < rows; ++i) {
            for (qint32 v : outsideValuesOf(table.rows[i])) {
                Values values = defaults;
                values[i + 1] = v;
                collector.add(values, QStringLiteral("Defaults with ") + optionAt(i, v) +
                                          QStringLiteral(", outside its range"));
            }
        }
    }

    // The checker's own generator: the topics' per-thread draws stay as they are.
    std::mt19937 random(draw.listSeed);
    for (int k = 1; k <= draw.randomLists; ++k) {
        Values values = defaults;
        for (int i = firstOwn; i < rows; ++i) {
            const TopicOptionRowView& row = table.rows[i];
            const Values outside = outsideValuesOf(row);
            // About one option in 40 goes outside its range. A row with no outside values skips
            // this draw, so a changed range can shift the later values drawn from the same seed.
            // The standard leaves the distribution's algorithm open, so another library may give
            // other lists for that seed.
            if (!outside.empty() && std::uniform_int_distribution<int>(0, 39)(random) == 0)
                values[i + 1] =
                    outside[std::uniform_int_distribution<size_t>(0, outside.size() - 1)(random)];
            else
                values[i + 1] = std::uniform_int_distribution<qint32>(row.low, row.high)(random);
        }
        collector.add(values,
                      QStringLiteral("random %1 of list seed %2").arg(k).arg(draw.listSeed));
    }
    return collector.lists;
}

QString optionListText(const std::vector<qint32>& values)
{
    QStringList parts;
    for (qint32 v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

bool parseOptionList(const QString& text, std::vector<qint32>& values)
{
    // Collected apart, so a refused text leaves the caller's list as it was.
    std::vector<qint32> read;
    // Empty parts are kept by split, so "1,,2" and "1,2," fail in toInt rather than losing a
    // place.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint32 v = part.trimmed().toInt(&ok);
        if (!ok)
            return false;
        read.push_back(v);
    }
    if (read.empty())
        return false;
    values = read;
    return true;
}
