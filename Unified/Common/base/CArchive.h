// The binary stream through which every saved class writes and reads itself.
#pragma once

#include "CObject.h"

#include <QDataStream>
#include <QHash>
#include <QVector>

#include <type_traits>

class QIODevice;

// Wraps a little-endian QDataStream (Qt 5.0 format) on a device it does not own, and adds
// element counts with an escape for large values and references to objects and classes, so an
// object graph with shared and repeated objects is written once and rebuilt with the right
// classes on load. Made for one pass over one device; after any exception it is only destroyed.
//
// Loading never trusts the data: a read past the end, or a count or length promising more bytes
// than are left, throws MArchiveEndOfStream instead of yielding zeros.
class CArchive : public CObject
{
public:
    enum Mode
    {
        Store = 0,
        Load = 1,
        Detached = 2
    };

    CArchive(QIODevice* device, int mode);
    ~CArchive() override;

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    int mode() const { return m_mode; }
    bool isStoring() const { return m_mode == Store; }
    bool isLoading() const { return m_mode == Load; }
    QIODevice* device() const { return m_device; }
    // Stored schema of the class whose object is being read; -1 before the first one.
    int currentLoadSchema() const { return m_currentLoadSchema; }

    // Callers detach before they close or read back the device; afterwards nothing is written.
    void detachDevice();

    CArchive& operator<<(quint8 value);
    CArchive& operator<<(qint8 value);
    CArchive& operator<<(quint16 value);
    CArchive& operator<<(qint16 value);
    CArchive& operator<<(qint32 value);
    CArchive& operator<<(quint32 value);
    CArchive& operator<<(qint64 value);
    CArchive& operator<<(double value);
    CArchive& operator<<(bool value);
    // Any other pointer would silently become the bool above: a text literal must be written as
    // a CString, an object through the CObject* operator.
    template <class T, std::enable_if_t<!std::is_convertible<T*, const CObject*>::value, int> = 0>
    CArchive& operator<<(T* pointer) = delete;

    CArchive& operator>>(quint8& value);
    CArchive& operator>>(qint8& value);
    CArchive& operator>>(quint16& value);
    CArchive& operator>>(qint16& value);
    CArchive& operator>>(qint32& value);
    CArchive& operator>>(quint32& value);
    CArchive& operator>>(qint64& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(bool& value);

    // Returns the number of bytes written or read (never negative); a short read is not an
    // error here, callers compare the count.
    int writeRaw(const void* data, int count);
    int readRaw(void* buffer, int count);
    // Bytes still to be read from the device; what bounds every count taken from the stream.
    qint64 bytesLeft() const;

    // uint16 count, or uint16 0xFFFF then uint32 count for counts above 0xFFFE.
    void writeItemCount(quint32 count);
    // The stored count; throws MArchiveEndOfStream when it exceeds the bytes left.
    quint32 readItemCount();

    void WriteClass(const CRuntimeClass* record);
    // Reads a class tag. An object index is accepted only when objectTag is given: it is stored
    // there and null is returned. For a class, schema receives the stored schema and objectTag
    // the tag with bit 31 set. The expected class is only checked for being serialisable.
    CRuntimeClass* readClass(const CRuntimeClass* expected, int* schema, quint32* objectTag);
    void writeObject(const CObject* object);
    // A newly created object belongs to the caller; a repeated reference returns the object
    // created earlier in this archive.
    CObject* readObject(const CRuntimeClass* expected);

    // Enters an object or class record into the reference maps (a null entry only makes sure
    // the maps exist). A loaded object is entered with the current nesting depth.
    void addToObjectMap(const void* entry, bool isClassRecord);
    // The nesting depth at which this archive created a loaded object: 0 for one read at the
    // top, 1 for one read while a top-level object read itself, and so on; -1 for an object it
    // did not create. An owner of a loaded list takes only the entries read for the list itself
    // (one deeper than the list): a deeper entry belongs to an earlier entry.
    int loadDepth(const CObject* object) const;
    // The reference slot of a loaded object this archive created, -1 for any other; slots
    // count up in reading order, so an object with a slot at or above an earlier
    // loadedEntryCount was created after that point.
    int loadSlot(const CObject* object) const;
    int loadedEntryCount() const { return m_loadArray ? m_loadArray->size() : 0; }
    // The depth an object read now would get.
    int nestingDepth() const { return m_nestingDepth; }
    void checkObjectMapFull() const;

protected:
    // Lets a test reach the map limit without building a billion entries.
    void setMapCount(int count) { m_mapCount = count; }

private:
    enum EntryKind : quint8
    {
        NullEntry = 0,
        ClassEntry = 1,
        ObjectEntry = 2
    };

    void ensureMaps();
    void writeTag(quint32 index, bool isClass);
    void throwIfReadFailed();
    void requireDevice() const;

    int m_mode;
    int m_mapCount;
    int m_currentLoadSchema;
    int m_nestingDepth;
    QHash<const void*, int>* m_storeMap;
    QVector<void*>* m_loadArray;
    QVector<quint8>* m_entryKinds;
    QHash<const CRuntimeClass*, int>* m_loadedSchemas;
    // Loaded object -> (nesting depth, slot).
    QHash<const void*, QPair<int, int>>* m_loadDepths;
    QIODevice* m_device;
    QDataStream m_stream;
};

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
