// The assignment file: the outer frame, the compressed inner archive and the snapshots that the
// undo history and the printing of versions keep.

#include "MDocument.h"

#include "ArchiveBuffers.h"
#include "CArchive.h"
#include "DocumentLog.h"
#include "LoadedSetList.h"
#include "MException.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MPreferenceValues.h"
#include "MPrompter.h"
#include "MSerializeHelper.h"
#include "ProgramInfo.h"
#include "SavedSetForms.h"
#include "SetKinds.h"

#include <QBuffer>
#include <QDateTime>
#include <QSaveFile>

#include <memory>

// Outer frame (little-endian):
//   int32 magic[4] = 0x007A40E6 0x002FCA67 0x007C63C8 0x003E495A
//   int32 format version (3; up to 3 read alike)   int32 header bytes N (>= 2)
//   uint16 qChecksum(payload)   N - 2 skipped bytes   int32 L   L bytes qCompress(inner)
// Inner archive: int32 1, the heading, the document block:
//   "GenericList" OBJECT (list of saved sets), "ProductName", "ProductVersion", "SaveTime"
//   STRING, "StartNum", "PageSize", "Orientation" INT, "DesiredMargins" RECT,
//   "AnswersRevealed", "NumColumns" INT.

namespace {

constexpr qint32 kMagic[4] = {0x007A40E6, 0x002FCA67, 0x007C63C8, 0x003E495A};
constexpr qint32 kFormatVersion = 3;
constexpr quint32 kHeaderBytes = 2;
constexpr qint32 kInnerVersion = 1;
// Deflate never expands more than 1032 to 1: a larger stated size is damage, and qUncompress
// would allocate it before looking at the data.
constexpr quint64 kMaxExpansion = 1032;

const char* const kSetList = "GenericList";

const ProgramInfo& thisEdition()
{
    static const ProgramInfo info = [] {
        ProgramInfo made;
        made.setEditionIdentity();
        made.setEdition(made.m_edition);
        return made;
    }();
    return info;
}

QString newerVersionText()
{
    return MDocument::tr("The assignment you are trying to open was saved with a newer version "
                         "of our software.  Please update your software and try again.");
}

QString corruptedText()
{
    return MDocument::tr("The assignment you are trying to open has been corrupted.  It may also "
                         "be from a newer version of the software.  Please update your software "
                         "and try again.");
}

void warn(const QString& title, const QString& text)
{
    MPrompter::current()->message(nullptr, QMessageBox::Warning, title, text, QMessageBox::Ok,
                                  QMessageBox::Ok);
}

void warnCorrupted()
{
    warn(MDocument::tr("Corrupted File"), corruptedText());
}

// qUncompress with the stated size checked against what the data could hold; empty when the
// bytes do not expand.
QByteArray expand(const QByteArray& payload)
{
    if (payload.size() < 4)
        return QByteArray();
    const auto* bytes = reinterpret_cast<const uchar*>(payload.constData());
    const quint64 stated = (quint64(bytes[0]) << 24) | (quint64(bytes[1]) << 16) |
                           (quint64(bytes[2]) << 8) | quint64(bytes[3]);
    if (stated > quint64(payload.size() - 4) * kMaxExpansion + 64)
        return QByteArray();
    return qUncompress(payload);
}

} // namespace

// ---- Storing ----

CObList* MDocument::setsForSaving() const
{
    auto list = std::make_unique<CObList>();
    const SavedSetForms::ToSavedForm toSaved = SavedSetForms::toSavedForm();
    try {
        for (CPtrList::Position position = m_sets.headPosition(); position;) {
            auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(m_sets.next(position)));
            if (!set)
                continue;
            CObject* form = toSaved ? toSaved(*set) : nullptr;
            if (!form)
                form = cloneObject(set);
            if (form)
                list->append(form);
        }
    } catch (...) {
        // A set that cannot be written: the forms made so far are ours to free.
        while (!list->isEmpty())
            delete static_cast<CObject*>(list->takeFirst());
        throw;
    }
    return list.release();
}

namespace {

// The inner archive; empty, with ok false, when any part of it could not be written. A set
// whose storing faults must neither escape to the event loop, where Qt aborts the program, nor
// leave half an assignment that a save or an undo state would keep.
QByteArray storeInner(MDocument& document, const CObList& sets, bool* ok)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::Store);
    *ok = false;
    try {
        ar << kInnerVersion;
        document.heading().serialize(ar);

        const SavedSetForms::ToSavedForm toSaved = SavedSetForms::toSavedForm();
        MSerializeHelper block;
        // Read-only forms are made for the block, which owns and deletes them; without that
        // form the sets are written as themselves and stay the document's.
        std::unique_ptr<CObList> list(toSaved ? document.setsForSaving() : new CObList);
        if (!toSaved)
            list->append(sets);
        CObList* const listForBlock = list.get();
        if (toSaved)
            list.release();
        block.addObject(kSetList, listForBlock, 0, toSaved ? 1 : 0);
        const ProgramInfo& edition = thisEdition();
        block.addString("ProductName", edition.m_name);
        block.addString("ProductVersion", edition.m_version.print(2));
        if (!document.snapshotMode())
            block.addString("SaveTime",
                            CString(QDateTime::currentDateTime().toString("MM/dd/yy hh:mm:ss")));
        block.addInt("StartNum", document.startNumber());
        block.addInt("PageSize", document.pageSize());
        block.addInt("Orientation", document.orientation());
        block.addRect("DesiredMargins", document.margins());
        block.addInt("AnswersRevealed", document.answersRevealed());
        block.addInt("NumColumns", document.numColumns());
        *ok = block.store(ar);
    } catch (const MException& error) {
        documentLog(MLogFile::Error, "Storing EXCEPTION: %s", error.what());
        *ok = false;
    }
    ar.detachDevice();
    if (!*ok)
        bytes.clear();
    return bytes;
}

} // namespace

QByteArray MDocument::storePayload()
{
    bool ok = true;
    return storeInner(*this, m_sets, &ok);
}

QByteArray MDocument::compressedPayload()
{
    const QByteArray inner = storePayload();
    if (inner.isEmpty())
        return QByteArray();
    return qCompress(inner, m_snapshotMode ? 9 : -1);
}

bool MDocument::serialize(CArchive& ar)
{
    if (ar.isLoading())
        return loadFrame(ar);
    if (!ar.isStoring())
        return false;

    // The frame is built whole first, so a fault of the payload writes nothing at all.
    bool ok = true;
    const QByteArray payload = qCompress(storeInner(*this, m_sets, &ok), m_snapshotMode ? 9 : -1);
    QByteArray frame;
    {
        QBuffer buffer(&frame);
        buffer.open(QIODevice::WriteOnly);
        CArchive out(&buffer, CArchive::Store);
        for (qint32 magic : kMagic)
            out << magic;
        out << kFormatVersion << qint32(kHeaderBytes);
        out << quint16(qChecksum(payload.constData(), uint(payload.size())));
        out << qint32(payload.size());
        out.writeRaw(payload.constData(), payload.size());
        out.detachDevice();
    }
    if (!ok)
        return false;
    return ar.writeRaw(frame.constData(), frame.size()) == frame.size();
}

bool MDocument::storeToDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    if (!device->open(QIODevice::ReadWrite))
        return false;
    CArchive ar(device, CArchive::Store);
    const bool ok = serialize(ar);
    ar.detachDevice();
    device->close();
    return ok;
}

bool MDocument::saveToFile(const QString& path)
{
    // The old file stays until the new one is complete: a temporary file replaces it only
    // after every write succeeded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        documentLog(MLogFile::Error, "Saving error - cannot create a file next to %s",
                    qPrintable(path));
        return false;
    }
    bool ok = false;
    {
        CArchive ar(&file, CArchive::Store);
        ok = serialize(ar);
        ar.detachDevice();
    }
    // A file under the write buffer's size reaches the disk only in the flush that commit()
    // makes while closing, and Qt 5.15 commits even when that flush failed: flushed here, a
    // full disk or a file-size limit is seen before the old file is replaced.
    if (ok && (!file.flush() || file.error() != QFileDevice::NoError)) {
        documentLog(MLogFile::Error, "Saving error - writing %s failed: %s", qPrintable(path),
                    qPrintable(file.errorString()));
        ok = false;
    }
    if (!ok) {
        // The temporary file is removed, the old file is not touched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray MDocument::toByteArray()
{
    m_snapshotMode = true;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    storeToDevice(&buffer);
    m_snapshotMode = false;
    return bytes;
}

// ---- Loading ----

bool MDocument::loadFromDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    if (!device->open(QIODevice::ReadWrite))
        return false;
    resetFromPreferences();
    CArchive ar(device, CArchive::Load);
    const bool ok = serialize(ar);
    ar.detachDevice();
    device->close();
    return ok;
}

bool MDocument::loadFrame(CArchive& ar)
{
    try {
        if (loadOlderFormat(ar))
            return true;
    } catch (const MLoadingFutureVersionException& error) {
        documentLog(MLogFile::Error, "Loading EXCEPTION: %s", error.what());
        warn(tr("Unable to Open Assignment"), newerVersionText());
        return false;
    }
    if (m_olderFileDamaged) {
        // A version 2 file cut or damaged inside its block: reading it as a current file would
        // only find a header count of 1 and blame a newer version.
        documentLog(MLogFile::Warning, "Loading error - File is probably corrupted (older file)");
        warnCorrupted();
        return false;
    }

    documentLog(MLogFile::Information, "Loading from file - Using v3 logic");
    QByteArray payload;
    quint16 checksum = 0;
    // Every short read is a file cut short: the corrupted-file box, whatever field it hit.
    try {
        bool magicOk = true;
        for (qint32 magic : kMagic) {
            qint32 read = 0;
            if (ar.bytesLeft() < 4) {
                magicOk = false;
                break;
            }
            ar >> read;
            magicOk = magicOk && read == magic;
        }
        if (!magicOk) {
            documentLog(MLogFile::Warning,
                        "Loading error - File is probably corrupted (bad magic number)");
            warn(tr("Corrupted File"),
                 tr("The assignment you are trying to open does not appear to be a valid "
                    "assignment file.  It may also be from a newer version of the software.  "
                    "Please try updating your software and trying again."));
            return false;
        }
        qint32 version = 0;
        ar >> version;
        if (version > kFormatVersion) {
            documentLog(MLogFile::Warning,
                        "Loading error - Serialize version unknown: %i.  This is %i.", version,
                        kFormatVersion);
            warn(tr("Unable to Open Assignment"),
                 tr("The assignment you are trying to open was saved with a newer version of our "
                    "software.  Please update your software and try again.  (Error D2-%1 <-- %2)")
                     .arg(kFormatVersion)
                     .arg(version));
            return false;
        }
        quint32 headerBytes = 0;
        ar >> headerBytes;
        if (headerBytes < kHeaderBytes) {
            documentLog(MLogFile::Warning, "Loading error - Illegal number of header bytes (%u)",
                        headerBytes);
            warn(tr("Unable to Open Assignment"),
                 tr("The assignment you are trying to open was saved with a newer version of our "
                    "software.  Please update your software and try again.  (Error D3-%1 B)")
                     .arg(headerBytes));
            return false;
        }
        ar >> checksum;
        // Header bytes a later writer may add: skipped, bounded by what the file holds.
        if (quint64(headerBytes - kHeaderBytes) > quint64(ar.bytesLeft()))
            MArchiveEndOfStream().raise();
        char skipped[256];
        for (quint32 left = headerBytes - kHeaderBytes; left > 0;) {
            const int step = int(qMin<quint32>(left, sizeof skipped));
            if (ar.readRaw(skipped, step) != step)
                MArchiveEndOfStream().raise();
            left -= quint32(step);
        }
        qint32 length = 0;
        ar >> length;
        // At most the bytes the file still holds are kept: the checksum judges the rest.
        const qint64 wanted = qMin<qint64>(qMax(length, 0), ar.bytesLeft());
        payload.resize(int(wanted));
        payload.resize(ar.readRaw(payload.data(), int(wanted)));
    } catch (const MArchiveException&) {
        documentLog(MLogFile::Warning, "Loading error - File is probably corrupted (too short)");
        warnCorrupted();
        return false;
    }

    if (qChecksum(payload.constData(), uint(payload.size())) != checksum) {
        documentLog(MLogFile::Warning,
                    "Loading error - File is probably corrupted (wrong checksum)");
        warnCorrupted();
        return false;
    }
    return loadCompressedPayload(payload, true);
}

bool MDocument::loadCompressedPayload(const QByteArray& payload, bool showMessages)
{
    const QByteArray inner = expand(payload);
    if (inner.isEmpty()) {
        // Opened as an empty assignment, a later Save would overwrite the real file.
        documentLog(MLogFile::Warning, "Loading error - File is probably corrupted (no data)");
        if (showMessages)
            warnCorrupted();
        return false;
    }
    return loadPayload(inner, showMessages);
}

bool MDocument::loadPayload(const QByteArray& inner, bool showMessages)
{
    QByteArray bytes(inner);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    try {
        qint32 version = 0;
        ar >> version;
        if (version > kInnerVersion) {
            if (showMessages)
                warn(tr("Unable to Open Assignment"),
                     tr("The assignment you are trying to open was saved with a newer version of "
                        "our software.  Please update your software and try again.  (%1 loading "
                        "%2)")
                         .arg(kInnerVersion)
                         .arg(version));
            ar.detachDevice();
            return false;
        }
        MHeading heading(m_heading);
        heading.serialize(ar);
        // A block of another version reads as empty: taken, it would open as an empty
        // assignment that a later Save writes over the real file.
        MSerializeHelper block;
        if (!block.load(ar))
            MArchiveBadIndex().raise();
        ar.detachDevice();

        // Everything is read: only now does the document take any of it.
        const QList<MGenerator*> loadedSets = takeLoadedSets(block.getObject(kSetList, 1));
        CString ignored;
        block.getString("ProductName", ignored);
        block.getString("ProductVersion", ignored);
        block.getString("SaveTime", ignored);
        // Every number is held to what the program lays out: the start to the dialog's range,
        // the margins to the paper just read, orientation and columns to their two values.
        int value = 0;
        if (block.getInt("StartNum", value))
            m_startNumber = boundedStartNumber(value);
        if (block.getInt("PageSize", value)) {
            m_pageSize = value;
            updatePaperDimensions();
        }
        if (block.getInt("Orientation", value))
            setOrientation(value);
        MRect margins;
        if (block.getRect("DesiredMargins", margins))
            setMargins(margins);
        if (block.getInt("AnswersRevealed", value))
            m_answersRevealed = value;
        if (block.getInt("NumColumns", value) && (value == 1 || value == 2))
            m_numColumns = value;
        m_heading = heading;
        for (MGenerator* set : loadedSets)
            m_sets.append(set);
    } catch (const MArchiveException& error) {
        // Damaged inner data is a damaged file, told apart from data of a newer version.
        documentLog(MLogFile::Error, "Loading EXCEPTION: %s", error.what());
        if (showMessages)
            warnCorrupted();
        return false;
    } catch (const MLoadingFutureVersionException& error) {
        documentLog(MLogFile::Error, "Loading EXCEPTION: %s", error.what());
        if (showMessages)
            warn(tr("Unable to Open Assignment"), newerVersionText());
        return false;
    }

    convertReadOnlySets();
    const SavedSetForms::ShowNotice notice = SavedSetForms::showNotice();
    if (notice && hasReadOnlySets() && MPreferenceValues::current().showReadOnlyNotice)
        notice();
    return true;
}

void MDocument::convertReadOnlySets()
{
    const SavedSetForms::ToOriginal toOriginal = SavedSetForms::toOriginal();
    if (!toOriginal)
        return;
    for (CPtrList::Position position = m_sets.headPosition(); position;) {
        const CPtrList::Position here = position;
        auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(m_sets.next(position)));
        if (!set || !isReadOnlySet(set))
            continue;
        if (MGenerator* original = toOriginal(*set)) {
            m_sets.setAt(here, original);
            delete set;
        }
    }
}
