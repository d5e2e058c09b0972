#include "MInkMemo.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MFigurePreferences.h"
#include "MMathList.h"
#include "MTextPreferences.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QHash>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// Which measurement an entry holds; both kinds share one record.
enum class Measure : quint8
{
    Extent = 1,
    RectAtUnitZoom = 2
};

struct Found
{
    MExtent extent;
    MRect rect;
};

QHash<QByteArray, Found>& threadRecord()
{
    thread_local QHash<QByteArray, Found> record;
    return record;
}

// What every thread found, asked only when the thread's own record misses: a worker that starts
// on a topic finds the labels other workers painted already instead of painting each again.
struct SharedRecord
{
    std::mutex mutex;
    QHash<QByteArray, Found> found;
};

SharedRecord& sharedRecord()
{
    // Never destroyed: a pool thread may still measure while the program's statics go.
    static SharedRecord* const record = new SharedRecord;
    return *record;
}

std::atomic<qint64> paintingsMade{0};

// Everything the content's painting reads, the measurement's kind first.
QByteArray keyFor(const MMathList& content, Measure measure)
{
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        const MExtent nominal = content.measure(nullptr);
        out << quint8(measure) << MInkMemo::paintingState() << nominal.width() << nominal.height()
            << nominal.descent();
    }
    QBuffer buffer(&key);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    CArchive ar(&buffer, CArchive::Store);
    // Storing only reads the list; serialize serves both directions, hence the cast.
    const_cast<MMathList&>(content).serialize(ar);
    ar.detachDevice();
    return key;
}

template <class Paint> Found lookUp(const MMathList& content, Measure measure, Paint paint)
{
    QHash<QByteArray, Found>& record = threadRecord();
    QByteArray key = keyFor(content, measure);
    const auto hit = record.constFind(key);
    if (hit != record.constEnd())
        return *hit;
    if (record.size() >= MInkMemo::kMaxEntries)
        record.clear();
    SharedRecord& shared = sharedRecord();
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        const auto sharedHit = shared.found.constFind(key);
        if (sharedHit != shared.found.constEnd()) {
            const Found found = *sharedHit;
            record.insert(std::move(key), found);
            return found;
        }
    }
    // Painted without the lock: two threads that miss the same content at once both paint it,
    // and both find the same ink.
    Found found;
    paint(found);
    paintingsMade.fetch_add(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.found.size() >= MInkMemo::kMaxSharedEntries)
            shared.found.clear();
        shared.found.insert(key, found);
    }
    record.insert(std::move(key), found);
    return found;
}

} // namespace

MExtent MInkMemo::inkExtent(const MMathList& content)
{
    return lookUp(content, Measure::Extent,
                  [&](Found& found) { found.extent = content.measureInk(); })
        .extent;
}

MRect MInkMemo::inkRectAtUnitZoom(const MMathList& content)
{
    return lookUp(content, Measure::RectAtUnitZoom,
                  [&](Found& found) { found.rect = printableInkRect(content, 1.0); })
        .rect;
}

QByteArray MInkMemo::paintingState()
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    const double thickness = MFigurePreferences::lineThicknessFactor();
    quint64 thicknessBits = 0;
    std::memcpy(&thicknessBits, &thickness, sizeof thicknessBits);
    out << quint8(onlineExportFlag.load() ? 1 : 0) << qint32(MTextPreferences::greatIntStyle())
        << qint32(MTextPreferences::combinatoricsStyle()) << qint32(MTextPreferences::vectorStyle())
        << qint32(MTextPreferences::editionNumber()) << thicknessBits;
    return state;
}

int MInkMemo::size()
{
    return threadRecord().size();
}

qint64 MInkMemo::paintings()
{
    return paintingsMade.load(std::memory_order_relaxed);
}
