/*
 * Moves length-prefixed byte blocks between archives, arrays and devices, and copies objects and
 * buffers in memory. Stored counts pass through checkedCount before they size an allocation or
 * drive a loop. Large blocks travel through a fixed stack chunk, and a copy that stops early
 * raises an exception instead of ending quietly. Cloning an object runs its own serialize twice,
 * once storing and once loading, so only what serialize handles reaches the copy.
 */
#include "ArchiveBuffers.h"

#include "CArchive.h"
#include "MException.h"

#include <QBuffer>

#include <climits>
#include <memory>

namespace {

constexpr int kChunk = 2048;

// A stored byte count, refused when negative, beyond the bytes left or beyond what one array
// can hold: damaged data must not make us allocate or loop.
qint64 checkedCount(CArchive& ar, qint64 count)
{
    // With 10 bytes left, counts 0 to 10 pass and 11 is refused. The INT_MAX limit lets callers
    // narrow the result to int without loss.
    if (count < 0 || count > ar.bytesLeft() || count > qint64(INT_MAX))
        MArchiveEndOfStream().raise();
    return count;
}

// Restores a device's position however the copy ends.
class PositionKeeper
{
public:
    explicit PositionKeeper(QIODevice* device) : m_device(device), m_position(device->pos()) {}
    ~PositionKeeper() { m_device->seek(m_position); }
    PositionKeeper(const PositionKeeper&) = delete;
    PositionKeeper& operator=(const PositionKeeper&) = delete;

private:
    // Borrowed, so the device must outlive the keeper.
    QIODevice* m_device;
    qint64 m_position;
};

} // namespace

void writeByteArray(CArchive& ar, const QByteArray& bytes)
{
    ar << qint32(bytes.size());
    ar.writeRaw(bytes.constData(), bytes.size());
}

void readByteArray(CArchive& ar, QByteArray& bytes)
{
    qint32 stored = 0;
    ar >> stored;
    const int count = int(checkedCount(ar, stored));
    QByteArray read(count, '\0');
    // A short raw read is not an error here; the array shrinks to the bytes that arrived.
    read.resize(ar.readRaw(read.data(), count));
    // Assigned last, so an exception while reading the count leaves the caller's array as it was.
    bytes = read;
}

void writeDeviceContents(CArchive& ar, QIODevice* device)
{
    if (!device) {
        ar << qint64(0);
        return;
    }
    PositionKeeper keeper(device);
    const qint64 size = device->size();
    ar << size;
    device->seek(0);
    char chunk[kChunk];
    // A size of 5000 goes out as 2048, 2048 and 904 bytes.
    for (qint64 left = size; left > 0;) {
        const qint64 got = device->read(chunk, qMin<qint64>(left, kChunk));
        // Each pass either moves on by at least one byte or ends the copy.
        if (got <= 0)
            MArchiveEndOfStream().raise();
        ar.writeRaw(chunk, int(got));
        left -= got;
    }
}

CObject* cloneObject(const CObject* object)
{
    if (!object)
        return nullptr;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive out(&buffer, CArchive::Store);
        out.writeObject(object);
        out.detachDevice();
    }
    // Writing left the position at the end; loading has to start at the first byte.
    buffer.seek(0);
    CArchive in(&buffer, CArchive::Load);
    CObject* copy = in.readObject(nullptr);
    in.detachDevice();
    return copy;
}

QBuffer* cloneBuffer(const QBuffer* source)
{
    auto* copy = new QBuffer;
    if (source)
        copy->setData(source->data());
    // Opened only after setData, because QBuffer ignores setData while it is open.
    copy->open(QIODevice::ReadWrite);
    return copy;
}

void readBufferBlock(CArchive& ar, QBuffer*& buffer)
{
    qint64 stored = 0;
    ar >> stored;
    const qint64 count = checkedCount(ar, stored);
    // Frees a newly made buffer if a read throws; the caller's pointer is set only once the whole
    // block has arrived.
    std::unique_ptr<QBuffer> created;
    QBuffer* target = buffer;
    if (!target) {
        created.reset(new QBuffer);
        created->open(QIODevice::ReadWrite);
        created->buffer().reserve(int(count));
        target = created.get();
    }
    if (!target->isOpen())
        target->open(QIODevice::ReadWrite);
    char chunk[kChunk];
    for (qint64 left = count; left > 0;) {
        const int want = int(qMin<qint64>(left, kChunk));
        const int got = ar.readRaw(chunk, want);
        if (got <= 0)
            MArchiveEndOfStream().raise();
        target->write(chunk, got);
        left -= got;
    }
    if (created)
        buffer = created.release();
}

void readIntoBuffer(CArchive& ar, QBuffer* buffer)
{
    if (buffer) {
        readBufferBlock(ar, buffer);
        return;
    }
    // Read into a scratch buffer so the stream stays in step.
    QBuffer* scratch = nullptr;
    // If this throws, scratch is still null and there is nothing to delete.
    readBufferBlock(ar, scratch);
    delete scratch;
}
