#include "FontFamilyRename.h"

#include <QVector>

namespace {

constexpr int kFaceHeaderSize = 12;
constexpr int kTableRecordSize = 16;
constexpr int kNameHeaderSize = 6;
constexpr int kNameRecordSize = 12;

// Naming-table records that carry the family: family, full name, typographic family, Mac
// compatible full name, WWS family.
bool namesFamily(quint16 nameId)
{
    return nameId == 1 || nameId == 4 || nameId == 16 || nameId == 18 || nameId == 21;
}

// Reads and writes checked against the data's size; a read past the end fails the whole rename.
class Reader
{
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}
    bool has(qint64 at, qint64 count) const
    {
        return at >= 0 && count >= 0 && at + count <= m_data.size();
    }
    quint16 u16(qint64 at, bool& ok) const
    {
        if (!has(at, 2)) {
            ok = false;
            return 0;
        }
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + at);
        return quint16((p[0] << 8) | p[1]);
    }
    quint32 u32(qint64 at, bool& ok) const
    {
        return (quint32(u16(at, ok)) << 16) | u16(at + 2, ok);
    }

private:
    const QByteArray& m_data;
};

void putU16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

void setU32(QByteArray& data, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

void padToFour(QByteArray& data)
{
    while (data.size() % 4 != 0)
        data.append('\0');
}

// The table checksum: the sum of its big-endian 32-bit words, the last one padded with zeros.
quint32 tableChecksum(const QByteArray& table)
{
    QByteArray padded(table);
    padToFour(padded);
    bool ok = true;
    const Reader reader(padded);
    quint32 sum = 0;
    for (int at = 0; at < padded.size(); at += 4)
        sum += reader.u32(at, ok);
    return sum;
}

// The prefix in the record's encoding: UTF-16BE for Unicode and Windows records, Latin-1 bytes
// for Macintosh Roman (which agrees with ASCII, all a prefix holds); nothing for other encodings,
// which are left unrenamed.
QByteArray encodedPrefix(quint16 platform, const QString& prefix)
{
    QByteArray out;
    if (platform == 0 || platform == 3) {
        for (const QChar c : prefix)
            putU16(out, c.unicode());
    } else if (platform == 1) {
        out = prefix.toLatin1();
    }
    return out;
}

} // namespace

QByteArray withFontFamilyPrefix(const QByteArray& face, const QString& prefix)
{
    const Reader in(face);
    bool ok = true;
    const quint32 version = in.u32(0, ok);
    // TrueType outlines (0x00010000, "true") or CFF outlines ("OTTO"); a collection is refused.
    if (!ok || (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F))
        return QByteArray();
    const quint16 tableCount = in.u16(4, ok);
    if (!ok || !in.has(kFaceHeaderSize, qint64(tableCount) * kTableRecordSize))
        return QByteArray();

    int nameRecordAt = -1;
    for (int i = 0; i < tableCount; ++i) {
        const int at = kFaceHeaderSize + i * kTableRecordSize;
        if (face.mid(at, 4) == "name") {
            nameRecordAt = at;
            break;
        }
    }
    if (nameRecordAt < 0)
        return QByteArray();
    const quint32 nameAt = in.u32(nameRecordAt + 8, ok);
    const quint32 nameLength = in.u32(nameRecordAt + 12, ok);
    if (!ok || !in.has(nameAt, nameLength))
        return QByteArray();

    const quint16 format = in.u16(nameAt, ok);
    const quint16 count = in.u16(nameAt + 2, ok);
    const quint16 storageOffset = in.u16(nameAt + 4, ok);
    if (!ok || format != 0 || kNameHeaderSize + qint64(count) * kNameRecordSize > nameLength)
        return QByteArray();
    const qint64 storageAt = qint64(nameAt) + storageOffset;

    struct Record
    {
        quint16 platform, encoding, language, nameId;
        QByteArray text;
    };
    QVector<Record> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const qint64 at = qint64(nameAt) + kNameHeaderSize + qint64(i) * kNameRecordSize;
        Record record;
        record.platform = in.u16(at, ok);
        record.encoding = in.u16(at + 2, ok);
        record.language = in.u16(at + 4, ok);
        record.nameId = in.u16(at + 6, ok);
        const quint16 length = in.u16(at + 8, ok);
        const quint16 offset = in.u16(at + 10, ok);
        // A string must lie inside the naming table as well as inside the file.
        if (!ok || storageAt + offset + length > qint64(nameAt) + nameLength ||
            !in.has(storageAt + offset, length))
            return QByteArray();
        record.text = face.mid(int(storageAt + offset), length);
        if (namesFamily(record.nameId))
            record.text.prepend(encodedPrefix(record.platform, prefix));
        records.append(record);
    }

    QByteArray table;
    const int newStorageOffset = kNameHeaderSize + count * kNameRecordSize;
    putU16(table, 0);
    putU16(table, count);
    putU16(table, quint16(newStorageOffset));
    QByteArray storage;
    for (const Record& record : qAsConst(records)) {
        if (record.text.size() > 0xFFFF || storage.size() > 0xFFFF)
            return QByteArray();
        putU16(table, record.platform);
        putU16(table, record.encoding);
        putU16(table, record.language);
        putU16(table, record.nameId);
        putU16(table, quint16(record.text.size()));
        putU16(table, quint16(storage.size()));
        storage.append(record.text);
    }
    table.append(storage);

    QByteArray out(face);
    padToFour(out);
    const int newAt = out.size();
    out.append(table);
    padToFour(out);
    setU32(out, nameRecordAt + 4, tableChecksum(table));
    setU32(out, nameRecordAt + 8, quint32(newAt));
    setU32(out, nameRecordAt + 12, quint32(table.size()));
    return out;
}
