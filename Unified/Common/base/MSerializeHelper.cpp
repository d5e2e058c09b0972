/*
 * Turns named, typed values into a versioned keyed block and back. Storing writes a version, a
 * count and then the datums in list order; loading rebuilds the list in stream order, and the
 * getters search it by type and name. An object value passes through a nested archive in memory
 * and goes out as a counted run of bytes, in the same form as a buffer value. The fields carry no
 * separators, so the order and width written must match what the loading side reads. Buffers and
 * objects sit on the heap, and a datum frees those it owns when it is cleared.
 */
#include "MSerializeHelper.h"

#include "ArchiveBuffers.h"
#include "CArchive.h"
#include "DocumentLog.h"
#include "MException.h"
#include "MLogFile.h"

#include <QBuffer>
#include <QLocale>
#include <QSet>

#include <memory>

namespace {

constexpr qint32 kBlockVersion = 1;
constexpr qint32 kDatumVersion = 1;
// Size of the stack buffer that skipBytes reads into, so skipping a large value allocates nothing.
constexpr int kChunk = 2048;
// The smallest datum in the stream is its version field: a count above bytesLeft / 4 is damage.
constexpr qint64 kSmallestDatum = 4;
// The same text is added to and removed from the log prefix, so both ends of LogIndent must use
// this constant.
const char kIndent[] = "   ";
constexpr quint32 kInvalidTime = 0xFFFFFFFFu;
// Each OBJECT value is read through an archive of its own, whose nesting count starts afresh;
// this bounds how deep objects inside keyed blocks inside objects may go before the stack would.
constexpr int kMaxNestedObjects = 64;
// Counted per thread, because the depth being limited is that of one thread's stack; loads on
// other threads do not use up this one's allowance.
thread_local int nestedObjects = 0;

// Holds one level of nesting for the length of a scope and gives it back on return or exception
// alike.
class NestedObjectGuard
{
public:
    NestedObjectGuard()
    {
        // Tested before counting: with 64 guards alive the next one raises. A constructor that
        // throws gets no destructor call, so the count must still be unchanged here.
        if (nestedObjects >= kMaxNestedObjects)
            MArchiveEndOfStream().raise();
        ++nestedObjects;
    }
    ~NestedObjectGuard() { --nestedObjects; }
    // A copy would lower the count twice for one increment.
    NestedObjectGuard(const NestedObjectGuard&) = delete;
    NestedObjectGuard& operator=(const NestedObjectGuard&) = delete;
};

// Widens the log's prefix for the lines of one block or nested object, and narrows it again
// however the block ends (an exception from a nested object included).
class LogIndent
{
public:
    LogIndent()
    {
        // Without an application log there is no prefix to widen, and the guard does nothing.
        if (MLogFile* log = MLogFile::applicationLog())
            log->prefix += kIndent;
    }
    ~LogIndent()
    {
        if (MLogFile* log = MLogFile::applicationLog())
            log->removeFromPrefix(kIndent);
    }
    // A copied guard would strip the indent twice from the prefix.
    LogIndent(const LogIndent&) = delete;
    LogIndent& operator=(const LogIndent&) = delete;
};

// Makes a heap buffer the caller must own or hand on, open for reading and writing and positioned
// at 0.
QBuffer* newOpenBuffer(const QByteArray& bytes = QByteArray())
{
    auto* buffer = new QBuffer;
    // The content goes in before opening, since QBuffer ignores setData while it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

// int64 n, then n bytes in pieces of at most 2048: the device form, over a private buffer so
// the caller's bytes and position stay as they are.
void writeBytes(CArchive& ar, const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    writeDeviceContents(ar, &device);
}

// A stored byte count, refused when negative, beyond the bytes left or beyond what one buffer
// can hold: damaged data must not make us allocate or loop.
qint64 readByteCount(CArchive& ar)
{
    qint64 count = 0;
    ar >> count;
    // The three tests cover a negative count, one past the data (11 with 10 bytes left) and one
    // that an int size cannot express.
    if (count < 0 || count > ar.bytesLeft() || count > qint64(INT_MAX))
        MArchiveEndOfStream().raise();
    return count;
}

// The n bytes of a BUFFER value, into a new open buffer left after its last byte.
QBuffer* readBufferValue(CArchive& ar)
{
    QBuffer* buffer = nullptr;
    readBufferBlock(ar, buffer);
    return buffer;
}

// Steps over a counted value without keeping it, leaving the archive at the first byte after it.
void skipBytes(CArchive& ar)
{
    const qint64 count = readByteCount(ar);
    char chunk[kChunk];
    for (qint64 left = count; left > 0;) {
        // A count of 5000 is read as 2048, 2048 and 904 bytes.
        const int want = int(qMin<qint64>(left, kChunk));
        // A short read ends the loop by raising; carrying on would leave the archive at an unknown
        // place within the value.
        if (ar.readRaw(chunk, want) != want)
            MArchiveEndOfStream().raise();
        left -= want;
    }
}

// The time as toTime_t gives it: seconds since 1970 UTC as an unsigned 32-bit value, all bits
// set for an invalid time or one outside what 32 bits can count.
quint32 timeToStream(const QDateTime& time)
{
    if (!time.isValid())
        return kInvalidTime;
    const qint64 seconds = time.toSecsSinceEpoch();
    // The upper test uses >= because 4294967295 itself is the invalid mark and would read back as
    // no time. Times before 1970 and from early 2106 on are thus stored as invalid.
    if (seconds < 0 || seconds >= qint64(kInvalidTime))
        return kInvalidTime;
    return quint32(seconds);
}

} // namespace

// ---- MSerializableData ----

MSerializableData::MSerializableData(int type, const CString& name) : m_type(type), m_name(name) {}

// longType changes only the type code, not the value's width. Lookups compare that code, so getInt
// does not find a value added as LONG.
MSerializableData::MSerializableData(const CString& name, qint32 value, bool longType)
    : MSerializableData(longType ? Long : Int, name)
{
    m_integer = value;
}

MSerializableData::MSerializableData(const CString& name, const CString& value)
    : MSerializableData(String, name)
{
    m_string = value;
}

// Goes through the CString constructor, so a literal ends up as the same STRING datum as any other
// text.
MSerializableData::MSerializableData(const CString& name, const char* value)
    : MSerializableData(name, CString(value))
{
}

MSerializableData::MSerializableData(const CString& name, double value)
    : MSerializableData(Double, name)
{
    m_double = value;
}

MSerializableData::MSerializableData(const CString& name, const MRect& value)
    : MSerializableData(Rect, name)
{
    m_rect = value;
}

MSerializableData::MSerializableData(const CString& name, const MSize& value)
    : MSerializableData(Size, name)
{
    // Width and height borrow the rectangle's left and top: 30 x 20 is held as left 30, top 20,
    // which is where sizeValue and store look.
    m_rect = MRect(value.width, value.height, 0, 0);
}

MSerializableData::MSerializableData(const CString& name, const QDateTime& value)
    : MSerializableData(DateTime, name)
{
    m_dateTime = value;
}

MSerializableData::MSerializableData(const CString& name, qint64 value)
    : MSerializableData(LongLong, name)
{
    // All 64 bits are kept; intValue on this datum would return only the low 32.
    m_integer = value;
}

MSerializableData::MSerializableData(const CString& name, const QPoint& value)
    : MSerializableData(Point, name)
{
    // x is held as left and y as top, the same borrowing as for SIZE; the type code alone tells
    // the two apart.
    m_rect = MRect(value.x(), value.y(), 0, 0);
}

MSerializableData::MSerializableData(const CString& name, bool value)
    : MSerializableData(Bool, name)
{
    // Held as an integer of 0 or 1, so intValue and boolValue agree.
    m_integer = value ? 1 : 0;
}

MSerializableData::MSerializableData(const CString& name, QBuffer* buffer, int copy)
    : MSerializableData(Buffer, name)
{
    // A null buffer takes the cloning path even without copy, because store reads m_buffer without
    // a null test and needs a real, empty buffer there.
    m_buffer = (copy || !buffer) ? cloneBuffer(buffer) : buffer;
}

MSerializableData::MSerializableData(const CString& name, CObject* object, int copy, int owns)
    : MSerializableData(Object, name)
{
    m_object = copy ? cloneObject(object) : object;
    m_ownsValue = owns ? 1 : 0;
}

MSerializableData::~MSerializableData()
{
    clearValue();
}

// Forgets the pointers without deleting anything. Callers must first have freed the buffer and
// object or passed them on, as clearValue and the take methods do.
void MSerializableData::reset()
{
    m_type = Empty;
    m_ownsValue = 1;
    m_name = CString();
    m_integer = 0;
    m_double = 0;
    m_string = CString();
    m_rect = MRect();
    m_dateTime = QDateTime();
    m_buffer = nullptr;
    m_object = nullptr;
}

void MSerializableData::clearValue()
{
    // No switch on the type is needed: a datum's unused pointers are null, and both the cast and
    // the deletes accept null.
    if (m_ownsValue) {
        delete m_buffer;
        if (auto* list = dynamic_cast<CObList*>(m_object)) {
            // An owned list owns its objects too; CObList itself never deletes them.
            while (!list->isEmpty())
                delete static_cast<CObject*>(list->takeFirst());
        }
        delete m_object;
    }
    // Runs for unowned values too, so the pointer to an object that belongs to someone else is
    // dropped and not deleted.
    reset();
}

QBuffer* MSerializableData::takeBuffer()
{
    // Kept in a local because reset clears the member. The emptied datum stays in its list, where
    // find passes over it and the block's store leaves it out of the count.
    QBuffer* buffer = m_buffer;
    m_buffer = nullptr;
    reset();
    return buffer;
}

CObject* MSerializableData::takeObject()
{
    CObject* object = m_object;
    m_object = nullptr;
    reset();
    return object;
}

// Names a type for the log. The result also decides whether store accepts a datum, so a new type
// needs its case here as well as in the two value switches.
CString MSerializableData::typeName(int type)
{
    switch (type) {
    case Int:
        return "INT";
    case String:
        return "STRING";
    case Double:
        return "DOUBLE";
    case Rect:
        return "RECT";
    case Size:
        return "SIZE";
    case Buffer:
        return "BUFFER";
    case Object:
        return "OBJECT";
    case DateTime:
        return "DATETIME";
    case LongLong:
        return "LONG LONG";
    case Long:
        return "LONG";
    case Point:
        return "POINT";
    case Bool:
        return "BOOL";
    default:
        break;
    }
    CString unknown;
    // Code 12099 gives "Unknown (12099)", and Empty lands here as well. store tests for the word
    // at the start, so the two must change together.
    unknown.format("Unknown (%i)", type);
    return unknown;
}

bool MSerializableData::store(CArchive& ar) const
{
    if (!ar.isStoring() || m_type == Empty)
        return false;
    // Every datum in memory was made with a known type, so this only guards against a future
    // constructor: nothing is written, as a half-written datum would break the block.
    if (typeName(m_type).startsWith("Unknown")) {
        documentLog(MLogFile::Warning,
                    "Helper - Storing datum - ERROR unknown type (%i), name = %s", m_type,
                    m_name.text());
        return false;
    }

    // The loader reads these three in the same order and needs the type before it can tell how
    // long the value is.
    ar << kDatumVersion << m_type << m_name;
    const char* name = m_name.text();
    switch (m_type) {
    case Int:
        documentLog(MLogFile::Debug, "Helper - Storing datum {INT %s = %i}", name, intValue());
        ar << intValue();
        break;
    case String:
        documentLog(MLogFile::Debug, "Helper - Storing datum {STRING %s = '%s'}", name,
                    m_string.text());
        ar << m_string;
        break;
    case Double:
        documentLog(MLogFile::Debug, "Helper - Storing datum {DOUBLE %s = %g}", name, m_double);
        ar << m_double;
        break;
    case Rect:
        documentLog(MLogFile::Debug, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}",
                    name, m_rect.top, m_rect.bottom, m_rect.left, m_rect.right);
        // Files keep this order, unlike the order held in memory.
        ar << m_rect.top << m_rect.bottom << m_rect.left << m_rect.right;
        break;
    case Size:
        documentLog(MLogFile::Debug, "Helper - Storing datum {SIZE %s = {%i x %i}}", name,
                    m_rect.left, m_rect.top);
        ar << m_rect.left << m_rect.top;
        break;
    case Buffer: {
        // The whole content from its start, whatever the buffer's position; data() leaves the
        // position alone.
        const QByteArray bytes = m_buffer->data();
        // The cast makes the argument match %lli whatever integer type size() returns.
        documentLog(MLogFile::Debug, "Helper - Storing datum {BUFFER %s of %lli bytes}", name,
                    static_cast<long long>(bytes.size()));
        writeBytes(ar, bytes);
        break;
    }
    // The object is first written in full to memory, because its byte count has to go out ahead of
    // its bytes. With that count a reader can treat the value as a plain block.
    case Object: {
        documentLog(MLogFile::Debug, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        LogIndent indent;
        QBuffer nested;
        nested.open(QIODevice::ReadWrite);
        CArchive inner(&nested, CArchive::Store);
        // The loader reads this leading number and steps past it before it asks for the object.
        inner << qint32(1);
        inner.writeObject(m_object);
        inner.detachDevice();
        writeBytes(ar, nested.data());
        break;
    }
    case DateTime: {
        documentLog(MLogFile::Debug, "Helper - Storing datum {DATETIME %s = %s}", name,
                    CString(QLocale::system().toString(m_dateTime, QLocale::ShortFormat)).text());
        // Zero-extended: an invalid time is 2^32 - 1, not -1.
        ar << qint64(timeToStream(m_dateTime));
        break;
    }
    case LongLong:
        documentLog(MLogFile::Debug, "Helper - Storing datum {LONG LONG %s = %lli}", name,
                    static_cast<long long>(m_integer));
        ar << m_integer;
        break;
    case Long:
        documentLog(MLogFile::Debug, "Helper - Storing datum {LONG %s = %i}", name, intValue());
        // The same four bytes as INT; only the type code written above keeps the two apart on
        // loading.
        ar << intValue();
        break;
    case Point:
        documentLog(MLogFile::Debug, "Helper - Storing datum {POINT %s = (%i, %i)}", name,
                    m_rect.left, m_rect.top);
        ar << m_rect.left << m_rect.top;
        break;
    case Bool:
        documentLog(MLogFile::Debug, "Helper - Storing datum {bool %s = %i}", name, intValue());
        // Written as a single byte, so the loader must read a quint8 and not a wider integer.
        ar << quint8(m_integer ? 1 : 0);
        break;
    default:
        break;
    }
    return true;
}

namespace {

// An owned list deletes its entries, so a loaded list that names one object twice (the writer's
// back-reference), names itself, or names an object read inside an earlier entry (which that
// entry owns) would free memory twice. Such a list is damage: each entry read for the list
// itself is freed once, the list emptied, and the archive fault raised.
void refuseSharedListEntries(std::unique_ptr<CObject>& object, const CArchive& inner)
{
    auto* list = dynamic_cast<CObList*>(object.get());
    // Other objects, and a null one, have no entries that the datum would delete one by one, so
    // there is nothing to check.
    if (!list)
        return;
    // The list is the nested archive's top object (depth 0); its own entries are one deeper.
    const int entryDepth = inner.loadDepth(list) + 1;
    // Collects each entry that may be deleted, once, in case the list has to be refused.
    QSet<CObject*> seen;
    bool shared = false;
    for (CPtrList::Position position = list->headPosition(); position;) {
        auto* entry = static_cast<CObject*>(list->next(position));
        // The tests cover, in order, the list inside itself, a repeated entry and an entry read at
        // another level. With the list at depth 0 its entries are at 1; an object first read
        // inside one of them is deeper and belongs to that entry.
        if (entry == object.get() || seen.contains(entry) || inner.loadDepth(entry) != entryDepth)
            shared = true;
        else
            seen.insert(entry);
    }
    // The normal way out: each entry belongs to this list alone, and the object stays with the
    // caller.
    if (!shared)
        return;
    // Emptied before the deletes, so the list never holds pointers to freed entries while it is
    // still alive.
    list->clear();
    qDeleteAll(seen);
    object.reset();
    MArchiveBadIndex().raise();
}

} // namespace

MSerializableData* loadSerializableDatum(CArchive& ar)
{
    if (!ar.isLoading())
        return nullptr;
    documentLog(MLogFile::Debug, "Loading datum");

    qint32 version = 0;
    ar >> version;
    if (version != kDatumVersion) {
        documentLog(MLogFile::Warning, "%s: Can't load datum because version (%i) is not 1",
                    "loadSerializableDatum", version);
        return nullptr;
    }

    qint32 type = 0;
    CString name;
    ar >> type >> name;
    documentLog(MLogFile::Debug, "Loading {%s, %s}", MSerializableData::typeName(type).text(),
                name.text());

    using D = MSerializableData;
    switch (type) {
    case D::Int:
    case D::Long: {
        qint32 value = 0;
        ar >> value;
        // One case serves both codes; the flag restores the one that was read, so saving again
        // writes the same type.
        return new D(name, value, type == D::Long);
    }
    case D::String: {
        CString value;
        ar >> value;
        return new D(name, value);
    }
    case D::Double: {
        double value = 0;
        ar >> value;
        return new D(name, value);
    }
    case D::Rect: {
        MRect value;
        // Top, bottom, left, right as store writes them. The MRect stream operators use another
        // order and cannot replace this line.
        ar >> value.top >> value.bottom >> value.left >> value.right;
        return new D(name, value);
    }
    case D::Size: {
        MSize value;
        ar >> value.width >> value.height;
        return new D(name, value);
    }
    case D::Point: {
        qint32 x = 0;
        qint32 y = 0;
        ar >> x >> y;
        return new D(name, QPoint(x, y));
    }
    case D::DateTime: {
        qint64 stored = 0;
        ar >> stored;
        if (stored == qint64(kInvalidTime))
            return new D(name, QDateTime());
        // The low 32 bits are taken as unsigned, so 2147483648 is a moment in 2038 and not one
        // before 1970. The seconds count from UTC; only the resulting QDateTime is expressed in
        // local time.
        return new D(name, QDateTime::fromSecsSinceEpoch(qint64(quint32(stored)), Qt::LocalTime));
    }
    case D::LongLong: {
        qint64 value = 0;
        ar >> value;
        return new D(name, value);
    }
    case D::Bool: {
        quint8 value = 0;
        ar >> value;
        return new D(name, value != 0);
    }
    case D::Buffer:
        // The final 0 makes the datum adopt the new buffer, which saves a second copy of the
        // bytes.
        return new D(name, readBufferValue(ar), 0);
    case D::Object: {
        // Lives until the case returns, so it covers objects read from keyed blocks inside this
        // object.
        NestedObjectGuard guard;
        // Held by a smart pointer because reading the nested object may throw.
        std::unique_ptr<QBuffer> nested(readBufferValue(ar));
        // The buffer comes back positioned after its last byte, so without this the nested archive
        // would find nothing to read.
        nested->seek(0);
        CArchive inner(nested.get(), CArchive::Load);
        qint32 ignored = 0;
        inner >> ignored;
        std::unique_ptr<CObject> object(inner.readObject(nullptr));
        // Must come while inner is still there to report depths, and before a datum owns the
        // object: clearing a list with shared entries would free them twice.
        refuseSharedListEntries(object, inner);
        inner.detachDevice();
        // The datum takes the object itself, without a copy, and becomes its owner.
        return new D(name, object.release(), 0, 1);
    }
    default:
        // Written by a newer release: every later type carries its byte count.
        skipBytes(ar);
        // load passes this null to addDatum, which drops it, and the next datum is read from the
        // right place.
        return nullptr;
    }
}

// ---- MSerializeHelper ----

MSerializeHelper::MSerializeHelper() = default;

// The base list does not delete its entries, so the datums have to be freed here.
MSerializeHelper::~MSerializeHelper()
{
    clear();
}

void MSerializeHelper::clear()
{
    // Each datum leaves the list before it is deleted, and its destructor then frees the value it
    // owns.
    while (!isEmpty())
        delete static_cast<MSerializableData*>(static_cast<CObject*>(takeFirst()));
}

void MSerializeHelper::addDatum(MSerializableData* datum)
{
    // Null is accepted so that load can pass on the result for a datum it could not use.
    if (datum)
        append(datum);
}

void MSerializeHelper::addInt(const CString& key, int value)
{
    // Adding a key again does not replace the earlier value: both datums are stored, and lookups
    // return the first.
    addDatum(new MSerializableData(key, qint32(value)));
}

void MSerializeHelper::addString(const CString& key, const CString& value)
{
    addDatum(new MSerializableData(key, value));
}

void MSerializeHelper::addRect(const CString& key, const MRect& value)
{
    addDatum(new MSerializableData(key, value));
}

void MSerializeHelper::addSize(const CString& key, const MSize& value)
{
    addDatum(new MSerializableData(key, value));
}

void MSerializeHelper::addDateTime(const CString& key, const QDateTime& value)
{
    addDatum(new MSerializableData(key, value));
}

void MSerializeHelper::addBool(const CString& key, bool value)
{
    addDatum(new MSerializableData(key, value));
}

void MSerializeHelper::addBuffer(const CString& key, QBuffer* buffer, int copy)
{
    addDatum(new MSerializableData(key, buffer, copy));
}

void MSerializeHelper::addByteArray(const CString& key, const QByteArray& bytes)
{
    // The fresh buffer is handed over without copying, so the datum is its only owner.
    addDatum(new MSerializableData(key, newOpenBuffer(bytes), 0));
}

void MSerializeHelper::addObject(const CString& key, CObject* object, int copy, int owns)
{
    addDatum(new MSerializableData(key, object, copy, owns));
}

void MSerializeHelper::addObjectList(const CString& key, CObList* list)
{
    // Neither copied nor owned: the datum keeps just the pointer, and the list's content is read
    // when the block is stored.
    addObject(key, list, 0, 0);
}

// A linear search in insertion order. With an INT and a STRING both named "a", asking for the
// STRING passes over the INT.
MSerializableData* MSerializeHelper::find(const CString& key, int type) const
{
    for (Position position = headPosition(); position;) {
        auto* datum = static_cast<MSerializableData*>(static_cast<CObject*>(next(position)));
        // An emptied datum has type 0, which no getter asks for.
        if (datum->type() == type && datum->type() != MSerializableData::Empty &&
            datum->name() == key)
            return datum;
    }
    return nullptr;
}

// An absent key leaves out as it was, so the caller sets its default before the call. The other
// typed getters work the same way.
bool MSerializeHelper::getInt(const CString& key, int& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::Int);
    if (!datum)
        return false;
    out = datum->intValue();
    return true;
}

bool MSerializeHelper::getString(const CString& key, CString& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::String);
    if (!datum)
        return false;
    out = datum->stringValue();
    return true;
}

bool MSerializeHelper::getRect(const CString& key, MRect& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::Rect);
    if (!datum)
        return false;
    out = datum->rectValue();
    return true;
}

bool MSerializeHelper::getSize(const CString& key, MSize& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::Size);
    if (!datum)
        return false;
    out = datum->sizeValue();
    return true;
}

bool MSerializeHelper::getDateTime(const CString& key, QDateTime& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::DateTime);
    if (!datum)
        return false;
    out = datum->dateTimeValue();
    return true;
}

bool MSerializeHelper::getBool(const CString& key, bool& out) const
{
    const MSerializableData* datum = find(key, MSerializableData::Bool);
    if (!datum)
        return false;
    out = datum->boolValue();
    return true;
}

// Not const, since taking empties the datum. A second take with the same key therefore reaches the
// next buffer of that name, if there is one.
QBuffer* MSerializeHelper::getBuffer(const CString& key, int take)
{
    MSerializableData* datum = find(key, MSerializableData::Buffer);
    if (!datum)
        return nullptr;
    if (take)
        return datum->takeBuffer();
    return cloneBuffer(datum->bufferValue());
}

bool MSerializeHelper::getByteArray(const CString& key, QByteArray& out, int take)
{
    // Taken or cloned, the buffer belongs to this call and is freed once its bytes are in out.
    std::unique_ptr<QBuffer> buffer(getBuffer(key, take));
    if (!buffer)
        return false;
    // data() gives the whole content whatever the position; an empty buffer still counts as found
    // and yields no bytes.
    out = buffer->data();
    return true;
}

CObject* MSerializeHelper::getObject(const CString& key, int take)
{
    for (Position position = headPosition(); position;) {
        auto* datum = static_cast<MSerializableData*>(static_cast<CObject*>(next(position)));
        if (datum->type() != MSerializableData::Object || datum->name() != key)
            continue;
        // Taking stops at the first datum of that key, even if it holds no object and the result
        // is null; only the copying path goes on to later ones.
        if (take)
            return datum->takeObject();
        // A datum holding no object gives no copy: the next one of that key may.
        if (CObject* copy = cloneObject(datum->objectValue()))
            return copy;
    }
    return nullptr;
}

CObList* MSerializeHelper::getObjectList(const CString& key)
{
    for (Position position = headPosition(); position;) {
        auto* datum = static_cast<MSerializableData*>(static_cast<CObject*>(next(position)));
        // Datums of this key that hold something other than a list are passed over before the cost
        // of a deep copy.
        if (datum->type() != MSerializableData::Object || datum->name() != key ||
            !dynamic_cast<const CObList*>(datum->objectValue()))
            continue;
        // Owned here until the copy has proved to be a list, so a copy of another kind is freed
        // and not leaked.
        std::unique_ptr<CObject> copy(cloneObject(datum->objectValue()));
        if (auto* list = dynamic_cast<CObList*>(copy.get())) {
            copy.release();
            return list;
        }
    }
    return nullptr;
}

bool MSerializeHelper::store(CArchive& ar) const
{
    if (!ar.isStoring())
        return false;
    // The count precedes the datums in the stream, so a first pass counts those that will be
    // written: three datums with one taken give 2.
    qint32 stored = 0;
    for (Position position = headPosition(); position;) {
        if (!static_cast<MSerializableData*>(static_cast<CObject*>(next(position)))->isEmpty())
            ++stored;
    }
    documentLog(MLogFile::Debug, "Helper - Storing %i elements", stored);
    {
        // The scope ends before the closing log line, which so returns to the outer indent.
        LogIndent indent;
        ar << kBlockVersion << stored;
        // Emptied datums need no test here, as their own store writes nothing, in step with the
        // count above.
        for (Position position = headPosition(); position;)
            static_cast<MSerializableData*>(static_cast<CObject*>(next(position)))->store(ar);
    }
    documentLog(MLogFile::Debug, "Helper - Finished storing");
    return true;
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (!ar.isLoading())
        return false;
    documentLog(MLogFile::Debug, "Helper - Loading - Begin");
    {
        LogIndent indent;
        // Cleared before the version is read, so values from an earlier load cannot be mistaken
        // for this block's when the version is refused.
        clear();

        qint32 version = 0;
        ar >> version;
        if (version != kBlockVersion) {
            documentLog(MLogFile::Warning, "%s: Can't load data because version is %i",
                        "MSerializeHelper::load", version);
            return false;
        }

        qint32 count = 0;
        ar >> count;
        // With 40 bytes left, a count of 10 passes and 11 raises, before any datum is read. The
        // test skips zero and negative counts, for which the loop below does not run.
        if (count > 0 && qint64(count) > ar.bytesLeft() / kSmallestDatum)
            MArchiveEndOfStream().raise();
        // Datums that come back null are dropped, so the list may end up shorter than the count.
        // If one throws, those already read stay in the list and are freed with it.
        for (; count > 0; --count)
            addDatum(loadSerializableDatum(ar));
    }
    documentLog(MLogFile::Debug, "Helper - Loading - Finished");
    return true;
}
