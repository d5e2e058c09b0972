// Damaged keyed blocks: every truncation and seeded random damage of a real saved block, one that
// holds every value type and a heading, either loads or throws one of the
// program's own faults. Run under the sanitizers this also catches double frees and leaks.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CObList.h"
#include "MException.h"
#include "MHeading.h"
#include "MSerializeHelper.h"
#include "RandomNumbers.h"

#include <QBuffer>
#include <QDateTime>
#include <gtest/gtest.h>

#include <exception>
#include <memory>

namespace {

QByteArray savedBlock()
{
    MHeading first;
    first.title = "First";
    first.includeVersion = true;

    MSerializeHelper block;
    block.addInt("Int", -7);
    block.addString("String", "text");
    block.addDatum(new MSerializableData("Double", 2.5));
    block.addRect("Rect", MRect(10, 20, 30, 40));
    block.addSize("Size", MSize(3, 4));
    block.addByteArray("Buffer", QByteArray("abcdef"));
    // A single object: a plain list read only in part would lose the items read so far.
    block.addObject("Heading", &first, 0, 0);
    block.addDateTime("DateTime", QDateTime::fromSecsSinceEpoch(1000000000));
    block.addDatum(new MSerializableData("LongLong", qint64(1) << 40));
    block.addDatum(new MSerializableData("Long", qint32(5), true));
    block.addDatum(new MSerializableData("Point", QPoint(-1, 2)));
    block.addBool("Bool", true);
    return storedBytes([&](CArchive& ar) { EXPECT_TRUE(block.store(ar)); });
}

// Only the program's own faults may escape a load; whatever loads is looked up and freed.
void load(const QByteArray& data, quint32 seed)
{
    LoadingArchive in(data);
    try {
        MSerializeHelper block;
        block.load(in.archive);
        std::unique_ptr<CObject> copy(block.getObject("Heading", 0));
        std::unique_ptr<CObject> taken(block.getObject("Heading", 1));
    } catch (const MException&) {
        // expected for damaged data
    } catch (const std::exception& e) {
        ADD_FAILURE() << "seed " << seed << ": foreign exception " << e.what();
    } catch (...) {
        ADD_FAILURE() << "seed " << seed << ": foreign exception";
    }
}

} // namespace

TEST(KeyedBlockFuzzTest, SavedBlockLoadsBackWhole)
{
    const QByteArray bytes = savedBlock();
    LoadingArchive in(bytes);
    MSerializeHelper block;
    ASSERT_TRUE(block.load(in.archive));
    EXPECT_EQ(block.count(), 12);
    std::unique_ptr<CObject> taken(block.getObject("Heading", 1));
    auto* heading = dynamic_cast<MHeading*>(taken.get());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->title, CString("First"));
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

TEST(KeyedBlockFuzzTest, EveryTruncationThrows)
{
    const QByteArray bytes = savedBlock();
    for (int cut = 0; cut < bytes.size(); ++cut) {
        LoadingArchive in(bytes.left(cut));
        MSerializeHelper block;
        EXPECT_THROW(block.load(in.archive), MArchiveException) << "cut " << cut;
    }
}

TEST(KeyedBlockFuzzTest, DamagedAndRandomBytesOnlyLoadOrThrow)
{
    const QByteArray bytes = savedBlock();
    for (quint32 seed : {1812u, 2026u, 77u}) {
        threadSrand(seed);
        for (int i = 0; i < 300; ++i) {
            QByteArray data = bytes;
            for (int n = randomInt(1, 4); n > 0; --n)
                data[randomInt(0, data.size() - 1)] =
                    percentChance(50) ? char(randomInt(0, 255)) : '\xFF';
            load(data, seed);
        }
        for (int i = 0; i < 100; ++i) {
            QByteArray data = le32(1) + le32(quint32(randomInt(0, 6)));
            for (int n = randomInt(0, 80); n > 0; --n)
                data += char(randomInt(0, 255));
            load(data, seed);
        }
    }
}
