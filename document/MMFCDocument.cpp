/*
 * Reads saved documents of two older layouts into one record. Loading peeks at the first 16 bytes:
 * without the expected flags the stream is read as version 1, a fixed sequence of values, and with
 * them as a keyed block. The record starts from preference values, so whatever a file does not
 * hold keeps its default. It owns its question sets, and once a keyed block is read, read-only
 * sets are exchanged for their original forms where a converter provides one.
 */
#include "MMFCDocument.h"

#include "CArchive.h"
#include "DocumentLog.h"
#include "LoadedSetList.h"
#include "MException.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MPreferenceValues.h"
#include "MSerializeHelper.h"
#include "SavedSetForms.h"
#include "SetKinds.h"

#include <QBuffer>
#include <QFileDevice>
#include <QtEndian>

#include <algorithm>
#include <limits>

M_IMPLEMENT_SERIAL(MMFCDocument, "CObject", 1)

namespace {

constexpr quint32 kMagic[4] = {0x7a40e6, 0x2fca67, 0x7c63c8, 0x3e495a};
constexpr qint64 kMagicBytes = 16;

// A device that is not a file, such as a memory buffer, gives an empty name, which also keeps the
// read-only notice from showing.
CString fileNameOf(const QIODevice* device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(device))
        return CString(file->fileName());
    return CString();
}

} // namespace

MMFCDocument::MMFCDocument()
{
    reset();
}

MMFCDocument::~MMFCDocument()
{
    deleteSets();
}

// Each set leaves the list before it is deleted, so the list holds no pointer to a deleted set.
void MMFCDocument::deleteSets()
{
    while (!questionSets.isEmpty())
        delete static_cast<CObject*>(questionSets.takeFirst());
}

// Frees the present sets and puts every setting back to its default. Loading counts on this, as
// values missing from a file are left as they stand here.
void MMFCDocument::reset()
{
    const MPreferenceValues& preferences = MPreferenceValues::current();
    deleteSets();
    answersRevealed = 0;
    startNumber = 1;
    // In 1/1440 inch: 8.5 by 11 inches. The minimum margins of 360 below are a quarter inch.
    physicalPageSize = MSize(12240, 15840);
    desiredMargins = preferences.margins;
    // The margins come from the settings file: 64-bit sums, held to 32 bits.
    const auto less = [](qint32 side, qint32 a, qint32 b) {
        return qint32(std::clamp<qint64>(qint64(side) - a - b, std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    };
    printableSize = MSize(less(physicalPageSize.width, desiredMargins.right, desiredMargins.left),
                          less(physicalPageSize.height, desiredMargins.bottom, desiredMargins.top));
    paperSizeCode = 1;
    orientation = 1;
    minMargins = MRect(360, 360, 360, 360);
    subtitle = preferences.subtitle;
    title = preferences.title;
    nameLabel = preferences.nameLineLabel;
    dateLabel = preferences.dateLineLabel;
    periodLabel = preferences.periodLineLabel;
    additionalLabel = preferences.additionalLineLabel;
    documentVersion = 1;
    includeNameLine = preferences.nameLine;
    includeDateLine = preferences.dateLine;
    includePeriodLine = preferences.periodLine;
    includeAdditionalField = preferences.additionalLine;
    includeVersion = preferences.version;
}

// Storing writes nothing, and the result of load is dropped here; a caller that needs to know
// whether reading worked has to call load itself.
void MMFCDocument::serialize(CArchive& ar)
{
    if (ar.isLoading())
        load(ar);
}

// True means the record was filled. False with damaged set means the flags matched but reading the
// block or its sets threw an exception; false without it covers a failed version 1 read and files
// left to the current reader.
bool MMFCDocument::load(CArchive& ar)
{
    QIODevice* device = ar.device();
    if (!device || !ar.isLoading())
        return false;
    const char* source = qobject_cast<QBuffer*>(device) ? "memory" : "file";
    const int level = qobject_cast<QBuffer*>(device) ? MLogFile::Debug : MLogFile::Information;
    documentLog(level, "Loading from %s - Begin", source);
    const qint64 start = device->pos();
    const qint64 size = device->size();
    const CString fileName = fileNameOf(device);
    documentLog(level, "Loading from %s - Info {%llu, %llu, '%s'}", source,
                (unsigned long long)start, (unsigned long long)size, fileName.text());

    bool version2 = false;
    // Exactly 16 remaining bytes are not enough: flags with nothing behind them go to the version
    // 1 reader.
    if (size - start > kMagicBytes) {
        documentLog(MLogFile::Debug, "Loading from %s - Reading flags", source);
        char flags[kMagicBytes];
        const qint64 read = device->read(flags, kMagicBytes);
        // The peek reads from the device directly, so the position goes back for either reader to
        // begin at the first byte.
        device->seek(start);
        version2 = read == kMagicBytes;
        for (int i = 0; i < 4 && version2; ++i)
            version2 = qFromLittleEndian<quint32>(flags + 4 * i) == kMagic[i];
    }

    if (!version2) {
        documentLog(level, "Loading from %s - Using v1 logic", source);
        // Any stream without the flags arrives here, whatever it holds, so a failure is logged and
        // damaged stays as it was.
        try {
            loadVersion1(ar);
        } catch (const MArchiveException& error) {
            documentLog(MLogFile::Error, "Loading from %s v1 - EXCEPTION: %s", source,
                        error.what());
            return false;
        }
        return true;
    }

    documentLog(level, "Loading from %s - Using v2 logic", source);
    MSerializeHelper block;
    try {
        qint32 value = 0;
        // Steps over the four flags, already checked above, to reach the serial version.
        for (int i = 0; i < 4; ++i)
            ar >> value;
        qint32 serialVersion = 0;
        ar >> serialVersion;
        documentLog(MLogFile::Debug, "Loading from %s - Serial version is %i", source,
                    serialVersion);
        // Current files share the older layout's magic numbers: their format version stands
        // where the serial version would, and every one of them ends here. That is the way on
        // to the current reader, which reports what it cannot read itself.
        if (serialVersion != 1) {
            documentLog(MLogFile::Debug,
                        "Loading from %s - Version %i is not an older layout, left to the "
                        "current reader",
                        source, serialVersion);
            return false;
        }
        // A block of another version is no older file either: a current file whose format
        // version reads 1 lands here, and must reach the current reader, not open empty.
        if (!block.load(ar))
            return false;
    } catch (const MArchiveException& error) {
        documentLog(MLogFile::Error, "Loading from %s - EXCEPTION: %s", source, error.what());
        damaged = true;
        return false;
    }

    documentLog(level, "Loading from %s - Phase 2", source);
    // The sets wait in a local list and join the record once the other fields are read.
    QList<MGenerator*> sets;
    try {
        sets = takeLoadedSets(block.getObject("GenericList", 1));
    } catch (const MArchiveException& error) {
        documentLog(MLogFile::Error, "Loading from %s - EXCEPTION: %s", source, error.what());
        damaged = true;
        return false;
    }

    documentLog(level, "Loading from %s - Phase 3", source);
    CString ignored;
    block.getString("ProductName", ignored);
    block.getString("ProductVersion", ignored);
    block.getInt("StartNum", startNumber);
    block.getInt("DocVersion", documentVersion);
    block.getInt("IncludeNameLine", includeNameLine);
    block.getInt("IncludeDateLine", includeDateLine);
    block.getInt("IncludePeriodLine", includePeriodLine);
    block.getInt("IncludeVersion", includeVersion);
    block.getInt("IncludeAdditionalField", includeAdditionalField);
    // These two fields are 16 bits wide, so they pass through an int and are narrowed, and change
    // only if their key is present.
    int value = 0;
    if (block.getInt("PaperSizeCode", value))
        paperSizeCode = qint16(value);
    if (block.getInt("Orientation", value))
        orientation = qint16(value);
    block.getString("Subtitle", subtitle);
    block.getString("Title", title);
    block.getString("NameLabel", nameLabel);
    block.getString("DateLabel", dateLabel);
    block.getString("PeriodLabel", periodLabel);
    block.getString("AdditionalLabel", additionalLabel);
    // Mind the names: the key "PageSize" holds the printable area, while the full sheet is under
    // "PhysicalPageSize".
    block.getSize("PageSize", printableSize);
    block.getSize("PhysicalPageSize", physicalPageSize);
    block.getRect("DesiredMargins", desiredMargins);
    block.getRect("MinMargins", minMargins);
    // Appends without clearing, so the record should hold no sets before loading, as after
    // reset().
    for (MGenerator* set : sets)
        questionSets.append(set);

    // The first set speaks for the whole document; with no sets the value stays as it was. It is
    // read before conversion, which may replace that set.
    if (!questionSets.isEmpty())
        answersRevealed = static_cast<MGenerator*>(static_cast<CObject*>(questionSets.first()))
                              ->answersRevealed();

    documentLog(level, "Loading from %s - Phase 4", source);
    MLogFile* log = MLogFile::applicationLog();
    // Indents the log lines written during conversion; the same three spaces are taken off
    // afterwards.
    if (log)
        log->prefix += "   ";
    convertReadOnlySets();
    if (log)
        log->removeFromPrefix("   ");
    documentLog(level, "Loading from %s - Finished", source);

    // Asked after conversion, so only sets that could not be replaced bring up the notice. It also
    // needs an installed callback, a named file and the preference switched on.
    const SavedSetForms::ShowNotice notice = SavedSetForms::showNotice();
    if (notice && hasReadOnlySets() && !fileName.isEmpty() &&
        MPreferenceValues::current().showReadOnlyNotice)
        notice();
    return true;
}

// The stream has no keys, so the order of the reads is the format: moving one would misread
// everything after it. The sets come before the version number, which therefore cannot be checked
// until they are read.
void MMFCDocument::loadVersion1(CArchive& ar)
{
    // Sets are read one by one by class name (never as a reference to an object read before),
    // each owned by the record as soon as it is complete.
    const quint32 count = ar.readItemCount();
    for (quint32 i = 0; i < count; ++i)
        questionSets.append(MGenerator::readGenerator(ar));
    if (!questionSets.isEmpty())
        answersRevealed = static_cast<MGenerator*>(static_cast<CObject*>(questionSets.first()))
                              ->answersRevealed();
    qint32 version = 0;
    ar >> version;
    if (version != 1)
        throwLoadingFutureVersion();
    ar >> startNumber;
    ar >> printableSize.width >> printableSize.height;
    ar >> physicalPageSize.width >> physicalPageSize.height;
    ar >> paperSizeCode >> orientation;
    // The line labels and the additional-line switch are not part of this layout and keep the
    // values from reset().
    ar >> subtitle >> title;
    ar >> documentVersion >> includeNameLine >> includeDateLine >> includePeriodLine;
    ar >> includeVersion;
    ar >> desiredMargins.left >> desiredMargins.top >> desiredMargins.right >>
        desiredMargins.bottom;
    ar >> minMargins.left >> minMargins.top >> minMargins.right >> minMargins.bottom;
}

// Without an installed converter the list is left untouched.
void MMFCDocument::convertReadOnlySets()
{
    const SavedSetForms::ToOriginal toOriginal = SavedSetForms::toOriginal();
    if (!toOriginal)
        return;
    for (CPtrList::Position position = questionSets.headPosition(); position;) {
        // next() moves position on, so the place of the current set is kept for setAt.
        const CPtrList::Position here = position;
        auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(questionSets.next(position)));
        if (!set || !isReadOnlySet(set))
            continue;
        // A null result leaves the read-only set in the list. Otherwise the replacement goes in
        // before the old set is deleted, so the list does not point at a deleted object.
        if (MGenerator* original = toOriginal(*set)) {
            questionSets.setAt(here, original);
            delete set;
        }
    }
}

// Stops at the first read-only set found; an empty list gives false.
bool MMFCDocument::hasReadOnlySets() const
{
    for (CPtrList::Position position = questionSets.headPosition(); position;) {
        auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(questionSets.next(position)));
        if (set && isReadOnlySet(set))
            return true;
    }
    return false;
}
