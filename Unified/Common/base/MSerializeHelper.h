// The keyed block: a saved class's later fields, as named, typed values that readers look up.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CString.h"
#include "MRect.h"
#include "MSize.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>

class CArchive;
class QBuffer;

// One named, typed value of a keyed block. Never written as an object of its own: only the
// block operations write and read it, and it keeps CObject's record. The value lives in the
// member of its kind; a buffer or object is a heap value deleted by clearValue while ownsValue
// is set (always, except for an object added without ownership).
//
// Stream form: int32 1, int32 type, CString name, the value as the type table of type() says.
class MSerializableData : public CObject
{
public:
    enum Type
    {
        Empty = 0,
        Int = 12001,      // int32
        String = 12002,   // CString
        Double = 12003,   // 8-byte double
        Rect = 12004,     // int32 top, bottom, left, right (not the order held in memory)
        Size = 12005,     // int32 width, height
        Buffer = 12006,   // int64 n, n bytes
        Object = 12007,   // a Buffer value holding a nested archive: int32 1, the tagged object
        DateTime = 12008, // int64: seconds since 1970 UTC as uint32, 2^32 - 1 for invalid
        LongLong = 12009, // int64
        Long = 12010,     // int32
        Point = 12011,    // int32 x, y
        Bool = 12012      // one byte, 0 or 1
    };

    // INT, or LONG when longType is set: both are 32-bit.
    MSerializableData(const CString& name, qint32 value, bool longType = false);
    MSerializableData(const CString& name, const CString& value);
    // A text literal is a STRING, not the bool its pointer would otherwise become.
    MSerializableData(const CString& name, const char* value);
    MSerializableData(const CString& name, double value);
    MSerializableData(const CString& name, const MRect& value);
    MSerializableData(const CString& name, const MSize& value);
    MSerializableData(const CString& name, const QDateTime& value);
    MSerializableData(const CString& name, qint64 value);
    MSerializableData(const CString& name, const QPoint& value);
    MSerializableData(const CString& name, bool value);
    // With copy, a copy of the buffer's bytes; otherwise the buffer itself, which the datum then
    // owns. A null buffer counts as an empty one.
    MSerializableData(const CString& name, QBuffer* buffer, int copy);
    // With copy, a deep copy (through an archive); otherwise the object itself. owns decides
    // whether the datum deletes it.
    MSerializableData(const CString& name, CObject* object, int copy, int owns);
    ~MSerializableData() override;

    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    // Deletes an owned value (an owned object list loses its objects first) and leaves the datum
    // empty: type 0, no name, ownsValue 1.
    void clearValue();

    // One datum in stream form. False, nothing written, when the archive is not storing or the
    // datum is empty.
    bool store(CArchive& ar) const;

    // "INT", "STRING", ..., "Unknown (%i)" for any other code.
    static CString typeName(int type);

    int type() const { return m_type; }
    const CString& name() const { return m_name; }
    int ownsValue() const { return m_ownsValue; }
    bool isEmpty() const { return m_type == Empty; }

    // The value of the matching kind (INT and LONG share intValue, BOOL reads 0 or 1).
    qint32 intValue() const { return qint32(m_integer); }
    qint64 longLongValue() const { return m_integer; }
    bool boolValue() const { return m_integer != 0; }
    double doubleValue() const { return m_double; }
    const CString& stringValue() const { return m_string; }
    const MRect& rectValue() const { return m_rect; }
    MSize sizeValue() const { return MSize(m_rect.left, m_rect.top); }
    QPoint pointValue() const { return QPoint(m_rect.left, m_rect.top); }
    const QDateTime& dateTimeValue() const { return m_dateTime; }
    const QBuffer* bufferValue() const { return m_buffer; }
    const CObject* objectValue() const { return m_object; }

    // Hands the buffer or object to the caller and leaves the datum empty.
    QBuffer* takeBuffer();
    CObject* takeObject();

private:
    explicit MSerializableData(int type, const CString& name);
    void reset();

    qint32 m_type = Empty;
    qint32 m_ownsValue = 1;
    CString m_name;
    // INT, LONG, LONG LONG and BOOL.
    qint64 m_integer = 0;
    double m_double = 0;
    CString m_string;
    // RECT; SIZE and POINT use left and top.
    MRect m_rect;
    QDateTime m_dateTime;
    QBuffer* m_buffer = nullptr;
    CObject* m_object = nullptr;

    friend MSerializableData* loadSerializableDatum(CArchive& ar);
};

// One datum read from its stream form; null when the archive is not loading, the datum's version
// is not 1 (nothing further of it is read) or its type is unknown (its int64 byte count and
// bytes are skipped). A length beyond the bytes left throws MArchiveEndOfStream; errors of a
// nested object pass through.
MSerializableData* loadSerializableDatum(CArchive& ar);

// The keyed list: owns its datums in insertion order; several may share a name, and lookups
// take the first datum whose type and name (byte for byte) match. A class with later fields
// builds one on the stack in its serialize: storing adds the keyed fields in a fixed order and
// calls store; loading calls load and then one getter per key, each into the member that keeps
// its value when the key is absent.
//
// Block form: int32 1, int32 count, count datums. Every getter leaves its output untouched when
// it returns false; buffers and objects handed out belong to the caller.
class MSerializeHelper : public CObList
{
public:
    MSerializeHelper();
    ~MSerializeHelper() override;

    MSerializeHelper(const MSerializeHelper&) = delete;
    MSerializeHelper& operator=(const MSerializeHelper&) = delete;

    // Deletes every datum.
    void clear();
    // Takes ownership of a datum made directly (DOUBLE, LONG, LONG LONG and POINT have no adder).
    void addDatum(MSerializableData* datum);

    void addInt(const CString& key, int value);
    void addString(const CString& key, const CString& value);
    void addRect(const CString& key, const MRect& value);
    void addSize(const CString& key, const MSize& value);
    void addDateTime(const CString& key, const QDateTime& value);
    void addBool(const CString& key, bool value);
    // With copy a copy of the buffer; otherwise the block takes the buffer.
    void addBuffer(const CString& key, QBuffer* buffer, int copy);
    void addByteArray(const CString& key, const QByteArray& bytes);
    void addObject(const CString& key, CObject* object, int copy, int owns);
    // The list as a counted list of objects. The block neither copies nor owns it: the list and
    // its objects must outlive the block's store.
    void addObjectList(const CString& key, CObList* list);

    bool getInt(const CString& key, int& out) const;
    bool getString(const CString& key, CString& out) const;
    bool getRect(const CString& key, MRect& out) const;
    bool getSize(const CString& key, MSize& out) const;
    bool getDateTime(const CString& key, QDateTime& out) const;
    bool getBool(const CString& key, bool& out) const;
    // With take the datum's own buffer (the datum is emptied); otherwise a copy positioned at 0.
    // Null when there is none.
    QBuffer* getBuffer(const CString& key, int take);
    bool getByteArray(const CString& key, QByteArray& out, int take);
    // With take the datum's own object (the datum is emptied); otherwise a deep copy. Null when
    // there is none.
    CObject* getObject(const CString& key, int take);
    // A deep copy of the first stored object list of that key; null when there is none.
    CObList* getObjectList(const CString& key);

    // Writes the block; false, nothing written, when the archive is not storing. Emptied datums
    // write nothing and are left out of the count, so the count always matches.
    bool store(CArchive& ar) const;
    // Replaces the content with the block read. False, untouched, when the archive is not
    // loading; false, left empty, when the block version is not 1. A count promising more datums
    // than the bytes left could hold throws MArchiveEndOfStream.
    bool load(CArchive& ar);

    // The first datum of that type and name, or null.
    MSerializableData* find(const CString& key, int type) const;
};
