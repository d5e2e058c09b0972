#include "ArchiveBuffers.h"

#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"
#include "MException.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QByteArray le64(quint64 v)
{
    return le32(quint32(v & 0xFFFFFFFFu)) + le32(quint32(v >> 32));
}

QByteArray pattern(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(i * 7 + 3));
    return bytes;
}

// Records the size of every write, so the reader's chunks show.
class ChunkRecordingBuffer : public QBuffer
{
public:
    std::vector<qint64> writes;

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        writes.push_back(length);
        return QBuffer::writeData(data, length);
    }
};

// Claims more bytes than it holds, as a device cut short while being read.
class ShortDevice : public QBuffer
{
public:
    qint64 size() const override { return QBuffer::size() + 10; }
};

TEST(ArchiveBuffersTest, ByteArrays)
{
    EXPECT_EQ(hexOf(storedBytes([](CArchive& ar) { writeByteArray(ar, "abc"); })),
              "03 00 00 00 61 62 63");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("abc"), pattern(3000)}) {
        LoadingArchive in(storedBytes([&](CArchive& ar) { writeByteArray(ar, bytes); }));
        QByteArray read("stale");
        readByteArray(in.archive, read);
        EXPECT_EQ(read, bytes);
        EXPECT_EQ(in.archive.bytesLeft(), 0);
    }
    // Counts beyond the bytes left, or negative, are refused before anything is allocated.
    for (const QByteArray& damaged : {le32(4) + "abc", le32(0x7FFFFFFF), le32(0xFFFFFFFF)}) {
        LoadingArchive in(damaged);
        QByteArray read("kept");
        EXPECT_THROW(readByteArray(in.archive, read), MArchiveEndOfStream) << hexOf(damaged);
        EXPECT_EQ(read, QByteArray("kept"));
    }
}

TEST(ArchiveBuffersTest, DeviceContents)
{
    QBuffer device;
    device.setData(pattern(5000));
    device.open(QIODevice::ReadOnly);
    device.seek(123);
    const QByteArray stored = storedBytes([&](CArchive& ar) { writeDeviceContents(ar, &device); });
    EXPECT_EQ(stored, le64(5000) + pattern(5000));
    EXPECT_EQ(device.pos(), 123);

    EXPECT_EQ(storedBytes([](CArchive& ar) { writeDeviceContents(ar, nullptr); }), le64(0));

    ShortDevice cut;
    cut.setData("abc");
    cut.open(QIODevice::ReadOnly);
    cut.seek(1);
    QByteArray data;
    QBuffer target(&data);
    target.open(QIODevice::WriteOnly);
    CArchive ar(&target, CArchive::Store);
    EXPECT_THROW(writeDeviceContents(ar, &cut), MArchiveEndOfStream);
    EXPECT_EQ(cut.pos(), 1);
}

TEST(ArchiveBuffersTest, BufferBlocks)
{
    // 5000 bytes arrive in chunks of 2048, 2048 and 904.
    {
        LoadingArchive in(le64(5000) + pattern(5000));
        ChunkRecordingBuffer buffer;
        QBuffer* target = &buffer;
        readBufferBlock(in.archive, target);
        EXPECT_EQ(target, &buffer);
        EXPECT_TRUE(buffer.isOpen());
        EXPECT_EQ(buffer.data(), pattern(5000));
        EXPECT_EQ(buffer.writes, (std::vector<qint64>{2048, 2048, 904}));
    }
    // A null pointer becomes a new open buffer, also for an empty block.
    {
        LoadingArchive in(le64(0) + le64(3) + "xyz");
        QBuffer* created = nullptr;
        readBufferBlock(in.archive, created);
        std::unique_ptr<QBuffer> owned(created);
        ASSERT_NE(created, nullptr);
        EXPECT_TRUE(created->isOpen());
        EXPECT_EQ(created->parent(), nullptr);
        EXPECT_TRUE(created->data().isEmpty());
        // The next block appends at the buffer's position.
        readIntoBuffer(in.archive, created);
        EXPECT_EQ(created->data(), QByteArray("xyz"));
    }
    // Into an existing buffer at its position; a closed one is opened.
    {
        LoadingArchive in(le64(2) + "XY" + le64(0));
        QBuffer buffer;
        buffer.setData("abcd");
        buffer.open(QIODevice::ReadWrite);
        buffer.seek(1);
        readIntoBuffer(in.archive, &buffer);
        EXPECT_EQ(buffer.data(), QByteArray("aXYd"));
        QBuffer closed;
        readIntoBuffer(in.archive, &closed);
        EXPECT_TRUE(closed.isOpen());
        EXPECT_TRUE(closed.data().isEmpty());
    }
    // A count beyond the bytes left or negative throws and creates nothing.
    for (const QByteArray& damaged : {le64(10) + "abc", le64(quint64(-1)), le64(1)}) {
        LoadingArchive in(damaged);
        QBuffer* created = nullptr;
        EXPECT_THROW(readBufferBlock(in.archive, created), MArchiveEndOfStream) << hexOf(damaged);
        EXPECT_EQ(created, nullptr);
    }
}

TEST(ArchiveBuffersTest, CloneBuffer)
{
    QBuffer source;
    source.setData("payload");
    source.open(QIODevice::ReadOnly);
    source.seek(source.size());
    std::unique_ptr<QBuffer> copy(cloneBuffer(&source));
    EXPECT_EQ(copy->data(), QByteArray("payload"));
    EXPECT_EQ(copy->pos(), 0);
    EXPECT_EQ(copy->openMode() & QIODevice::ReadWrite, QIODevice::ReadWrite);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(source.pos(), source.size());

    std::unique_ptr<QBuffer> empty(cloneBuffer(nullptr));
    EXPECT_TRUE(empty->isOpen());
    EXPECT_TRUE(empty->data().isEmpty());
}

TEST(ArchiveBuffersTest, CloneObjectGraph)
{
    EXPECT_EQ(cloneObject(nullptr), nullptr);

    // A node pointing at itself and carrying a payload: the copy points at itself, not at the
    // source, and saves to the same bytes.
    TNode source;
    source.value = 42;
    source.child = &source;
    source.payload = "bytes";
    std::unique_ptr<CObject> copy(cloneObject(&source));
    auto* node = dynamic_cast<TNode*>(copy.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->child, node);
    EXPECT_EQ(node->value, 42);
    EXPECT_EQ(node->payload, QByteArray("bytes"));
    auto save = [](const CObject* o) {
        return storedBytes([&](CArchive& ar) { ar.writeObject(o); });
    };
    EXPECT_EQ(hexOf(save(node)), hexOf(save(&source)));
    node->child = nullptr;

    TSealed sealed;
    EXPECT_THROW(cloneObject(&sealed), MArchiveInvalidSchema);
}

} // namespace
