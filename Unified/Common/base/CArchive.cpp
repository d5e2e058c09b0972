#include "CArchive.h"

#include "MException.h"

#include <QIODevice>

#include <climits>
#include <memory>

// Tags on the wire (uint16 w, little-endian):
//   0x0000                      null object
//   w < 0x7FFF                  object index w
//   0x7FFF, uint32 v            class index v & 0x7FFFFFFF if bit 31 of v is set, else object index
//   v 0xFFFF, class record        a class not seen before w & 0x8000                  class index w
//   & 0x7FFF
// Objects and class records share one index sequence, numbered as they first appear; 0 is null.

namespace {

constexpr quint16 kNewClassTag = 0xFFFF;
constexpr quint16 kEscapeTag = 0x7FFF;
constexpr quint16 kClassTagBit = 0x8000;
constexpr quint32 kBigClassTagBit = 0x80000000u;
constexpr quint16 kBigCountTag = 0xFFFF;
constexpr int kMapLimit = 0x3FFFFFFE;
constexpr qint32 kNotSerializable = 0xFFFF;
constexpr qint32 kVersionableBit = qint32(0x80000000u);

// Each nested object costs a few stack frames; a damaged stream of containers inside
// containers must not be able to exhaust the stack. Real assignments nest a few dozen deep.
constexpr int kMaxObjectNesting = 500;

} // namespace

CArchive::CArchive(QIODevice* device, int mode)
    : m_mode(mode), m_mapCount(0), m_currentLoadSchema(-1), m_nestingDepth(0), m_storeMap(nullptr),
      m_loadArray(nullptr), m_entryKinds(nullptr), m_loadedSchemas(nullptr), m_loadDepths(nullptr),
      m_device(device), m_stream(device)
{
    m_stream.setVersion(QDataStream::Qt_5_0);
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

CArchive::~CArchive()
{
    delete m_storeMap;
    delete m_loadArray;
    delete m_entryKinds;
    delete m_loadedSchemas;
    delete m_loadDepths;
}

void CArchive::detachDevice()
{
    m_stream.setDevice(nullptr);
    m_device = nullptr;
    m_mode = Detached;
}

// ---- primitive writes ----

CArchive& CArchive::operator<<(quint8 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(qint8 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(quint16 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(qint16 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(qint32 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(quint32 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(qint64 value)
{
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(double value)
{
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    m_stream << value;
    return *this;
}

CArchive& CArchive::operator<<(bool value)
{
    m_stream << static_cast<quint8>(value ? 1 : 0);
    return *this;
}

int CArchive::writeRaw(const void* data, int count)
{
    if (count <= 0 || !m_device)
        return 0;
    return qMax(0, m_stream.writeRawData(static_cast<const char*>(data), count));
}

// ---- primitive reads ----

void CArchive::requireDevice() const
{
    if (!m_device)
        MArchiveEndOfStream().raise();
}

// QDataStream yields zeros past the end and only records it in its status.
void CArchive::throwIfReadFailed()
{
    if (m_stream.status() != QDataStream::Ok)
        MArchiveEndOfStream().raise();
}

CArchive& CArchive::operator>>(quint8& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(qint8& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(quint16& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(qint16& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(qint32& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(quint32& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(qint64& value)
{
    value = 0;
    requireDevice();
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    value = 0.0;
    requireDevice();
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    m_stream >> value;
    throwIfReadFailed();
    return *this;
}

CArchive& CArchive::operator>>(bool& value)
{
    quint8 byte = 0;
    *this >> byte;
    value = byte != 0;
    return *this;
}

int CArchive::readRaw(void* buffer, int count)
{
    if (count <= 0 || !m_device)
        return 0;
    const int got = m_stream.readRawData(static_cast<char*>(buffer), count);
    // A short raw read is reported by its count alone; it must not make the next primitive
    // read throw when that one finds its bytes.
    if (m_stream.status() == QDataStream::ReadPastEnd)
        m_stream.resetStatus();
    return qMax(0, got);
}

qint64 CArchive::bytesLeft() const
{
    if (!m_device)
        return 0;
    if (m_device->isSequential())
        return m_device->bytesAvailable();
    return qMax<qint64>(0, m_device->size() - m_device->pos());
}

// ---- element counts ----

void CArchive::writeItemCount(quint32 count)
{
    if (count < kBigCountTag) {
        *this << static_cast<quint16>(count);
    } else {
        *this << kBigCountTag;
        *this << count;
    }
}

quint32 CArchive::readItemCount()
{
    quint16 shortCount = 0;
    *this >> shortCount;
    quint32 count = shortCount;
    if (shortCount == kBigCountTag)
        *this >> count;
    // Every element takes at least one byte, so a larger count can only come from damage; it
    // must not drive an allocation or a loop of billions of steps.
    if (count > quint32(INT_MAX) || qint64(count) > bytesLeft())
        MArchiveEndOfStream().raise();
    return count;
}

// ---- reference maps ----

void CArchive::ensureMaps()
{
    if (m_mode == Store && !m_storeMap) {
        m_storeMap = new QHash<const void*, int>;
        m_storeMap->insert(nullptr, 0);
        m_mapCount = 1;
    } else if (m_mode == Load && !m_loadArray) {
        m_loadArray = new QVector<void*>{nullptr};
        m_entryKinds = new QVector<quint8>{NullEntry};
        m_loadedSchemas = new QHash<const CRuntimeClass*, int>;
        m_loadDepths = new QHash<const void*, QPair<int, int>>;
        m_mapCount = 1;
    }
}

void CArchive::checkObjectMapFull() const
{
    if (m_mapCount >= kMapLimit)
        MArchiveMapFull().raise();
}

void CArchive::addToObjectMap(const void* entry, bool isClassRecord)
{
    ensureMaps();
    if (!entry)
        return;
    checkObjectMapFull();
    if (m_mode == Store && m_storeMap) {
        m_storeMap->insert(entry, m_mapCount);
    } else if (m_mode == Load && m_loadArray) {
        // Writer and reader add entries in the same order, so the array position is the map
        // count of the writer as well.
        m_loadArray->append(const_cast<void*>(entry));
        m_entryKinds->append(isClassRecord ? ClassEntry : ObjectEntry);
        if (!isClassRecord)
            m_loadDepths->insert(entry, qMakePair(m_nestingDepth, m_loadArray->size() - 1));
    }
    ++m_mapCount;
}

void CArchive::writeTag(quint32 index, bool isClass)
{
    if (index < kEscapeTag) {
        *this << static_cast<quint16>(isClass ? (index | kClassTagBit) : index);
    } else {
        *this << kEscapeTag;
        *this << (isClass ? (index | kBigClassTagBit) : index);
    }
}

// ---- classes and objects ----

void CArchive::WriteClass(const CRuntimeClass* record)
{
    if (m_mode == Load)
        MArchiveWrongMode().raise();
    if (!record)
        MArchiveNullClass().raise();
    if (record->schema() == kNotSerializable)
        MArchiveInvalidSchema().raise();
    // Detached: nothing reaches a device, and without maps a self-reference would never end.
    if (m_mode == Detached)
        return;
    ensureMaps();

    const auto known = m_storeMap->constFind(record);
    if (known == m_storeMap->constEnd()) {
        *this << kNewClassTag;
        record->store(*this);
        addToObjectMap(record, true);
    } else {
        writeTag(quint32(known.value()), true);
    }
}

void CArchive::writeObject(const CObject* object)
{
    if (m_mode == Load)
        MArchiveWrongMode().raise();
    if (m_mode == Detached)
        return;
    ensureMaps();

    const auto known = m_storeMap->constFind(object);
    if (known != m_storeMap->constEnd()) {
        writeTag(quint32(known.value()), false);
        return;
    }
    WriteClass(object->runtimeClass());
    addToObjectMap(object, false);
    // Saving does not change the object; serialize serves both directions.
    const_cast<CObject*>(object)->serialize(*this);
}

CRuntimeClass* CArchive::readClass(const CRuntimeClass* expected, int* schema, quint32* objectTag)
{
    if (m_mode == Store)
        MArchiveWrongMode().raise();
    if (expected && expected->schema() == kNotSerializable)
        MArchiveInvalidSchema().raise();
    ensureMaps();

    quint16 shortTag = 0;
    *this >> shortTag;

    quint32 classIndex = 0;
    bool isNewClass = false;
    if (shortTag == kEscapeTag) {
        quint32 bigTag = 0;
        *this >> bigTag;
        if (!(bigTag & kBigClassTagBit)) {
            if (!objectTag)
                MArchiveUnexpectedTagType().raise();
            *objectTag = bigTag;
            return nullptr;
        }
        classIndex = bigTag & ~kBigClassTagBit;
    } else if (shortTag == kNewClassTag) {
        isNewClass = true;
    } else if (shortTag & kClassTagBit) {
        classIndex = shortTag & ~kClassTagBit;
    } else {
        if (!objectTag)
            MArchiveUnexpectedTagType().raise();
        *objectTag = shortTag;
        return nullptr;
    }

    CRuntimeClass* record = nullptr;
    int schemaResult = 0;
    if (isNewClass) {
        int storedSchema = 0;
        record = CRuntimeClass::load(*this, storedSchema);
        if (!record)
            MArchiveUnknownClass().raise();
        if ((record->schema() & ~kVersionableBit) != storedSchema) {
            if (!(record->schema() & kVersionableBit))
                MArchiveUnknownSchema().raise();
            m_loadedSchemas->insert(record, storedSchema);
        }
        classIndex = quint32(m_mapCount);
        addToObjectMap(record, true);
        schemaResult = storedSchema;
    } else {
        if (classIndex == 0 || classIndex >= quint32(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        const quint8 kind = m_entryKinds->at(int(classIndex));
        if (kind == ObjectEntry)
            MArchiveBadIndex().raise();
        if (kind != ClassEntry) // the slot of an object whose loading failed
            MArchiveInvalidIndex().raise();
        record = static_cast<CRuntimeClass*>(m_loadArray->at(int(classIndex)));
        schemaResult = m_loadedSchemas->value(record, record->schema() & ~kVersionableBit);
    }

    if (schema)
        *schema = schemaResult;
    if (objectTag)
        *objectTag = classIndex | kBigClassTagBit;
    return record;
}

CObject* CArchive::readObject(const CRuntimeClass* expected)
{
    if (m_mode == Store)
        MArchiveWrongMode().raise();

    int schema = 0;
    quint32 tag = 0;
    CRuntimeClass* record = readClass(expected, &schema, &tag);

    if (!record) {
        if (tag >= quint32(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        if (m_entryKinds->at(int(tag)) == ClassEntry)
            MArchiveBadIndex().raise();
        return static_cast<CObject*>(m_loadArray->at(int(tag)));
    }

    if (m_nestingDepth >= kMaxObjectNesting)
        MArchiveEndOfStream().raise();

    // Owned here until its data is complete: an exception from serialize must not leak it.
    std::unique_ptr<CObject> object(record->createObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    // Entered before its data is read, so references to it from inside resolve.
    addToObjectMap(object.get(), false);
    const int slot = m_loadArray->size() - 1;

    const int savedSchema = m_currentLoadSchema;
    m_currentLoadSchema = schema;
    ++m_nestingDepth;
    try {
        object->serialize(*this);
    } catch (...) {
        --m_nestingDepth;
        m_currentLoadSchema = savedSchema;
        // Later references to the deleted object must not hand out a dangling pointer.
        (*m_loadArray)[slot] = nullptr;
        (*m_entryKinds)[slot] = NullEntry;
        m_loadDepths->remove(object.get());
        throw;
    }
    --m_nestingDepth;
    m_currentLoadSchema = savedSchema;
    return object.release();
}

int CArchive::loadDepth(const CObject* object) const
{
    if (!object || !m_loadDepths)
        return -1;
    return m_loadDepths->value(object, qMakePair(-1, -1)).first;
}

int CArchive::loadSlot(const CObject* object) const
{
    if (!object || !m_loadDepths)
        return -1;
    return m_loadDepths->value(object, qMakePair(-1, -1)).second;
}

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.writeObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    object = ar.readObject(nullptr);
    return ar;
}
