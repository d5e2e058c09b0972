/*
 * Checks that MPoint and MVector convert, calculate, save and load exactly, and that their class
 * names lead to working objects. The store helper turns a value into bytes through an archive in
 * memory, and the load helper feeds bytes into an existing value. The fault tests change or cut
 * the bytes between the two and expect the load to throw.
 */
#include "CArchive.h"
#include "MException.h"
#include "MPoint.h"
#include "MVector.h"

#include <QBuffer>
#include <QByteArray>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

template <typename Value> QByteArray store(Value& value)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    value.serialize(ar);
    ar.detachDevice();
    return data;
}

template <typename Value> void load(const QByteArray& data, Value& value)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    value.serialize(ar);
}

bool sameBits(double a, double b)
{
    // Comparing bytes tells 0.0 from -0.0, which == would take as equal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(PlaneValuesTest, ConversionsAndArithmetic)
{
    // Conversion cuts towards zero: 2.9 gives 2 and -2.9 gives -2, where rounding would give 3 and
    // -3.
    const QPoint truncated = MPoint(2.9, -2.9).toQPoint();
    EXPECT_EQ(truncated, QPoint(2, -2));
    const MPoint fromQt(QPointF(1.5, -7.25));
    EXPECT_EQ(fromQt.toQPointF(), QPointF(1.5, -7.25));

    // The vector runs from the first point to the second: 4 - 1 = 3 and -2 - 2 = -4.
    const MVector v(MPoint(1, 2), MPoint(4, -2));
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.y, -4);
    const MPoint moved = MPoint(10, 10) + v;
    EXPECT_EQ(moved.x, 13);
    EXPECT_EQ(moved.y, 6);
    const MPoint back = moved - v;
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 10);
}

TEST(PlaneValuesTest, SavedFormReadsBackBitIdentical)
{
    MPoint point(0.1 + 0.2, -1.0 / 3.0);
    const QByteArray data = store(point);
    ASSERT_EQ(data.size(), 4 + 8 + 8); // schema, x, y
    EXPECT_EQ(data.left(4), QByteArray("\x01\x00\x00\x00", 4));
    MPoint loaded;
    load(data, loaded);
    EXPECT_TRUE(sameBits(loaded.x, point.x));
    EXPECT_TRUE(sameBits(loaded.y, point.y));

    // A vector has the same form, so either reads the other's bytes.
    MVector vector;
    load(data, vector);
    EXPECT_TRUE(sameBits(vector.x, point.x));
    EXPECT_EQ(store(vector), data);
}

TEST(PlaneValuesTest, NewerSchemaIsRefused)
{
    MPoint point(1, 2);
    QByteArray data = store(point);
    // The schema is stored low byte first, so this turns 1 into 2 and leaves the coordinates as
    // they were.
    data[0] = 2;
    MPoint loaded;
    EXPECT_THROW(load(data, loaded), MLoadingFutureVersionException);
    MVector vector;
    EXPECT_THROW(load(data, vector), MLoadingFutureVersionException);
}

TEST(PlaneValuesTest, TruncatedDataThrowsArchiveFault)
{
    MPoint point(1, 2);
    // Twelve of the 20 bytes hold the schema and x, so the data ends where y should begin.
    const QByteArray data = store(point).left(12);
    MPoint loaded;
    EXPECT_THROW(load(data, loaded), MArchiveException);
}

// Point lists hold points as objects tagged by class name, so both need a working record.
TEST(PlaneValuesTest, ClassRecordsCreateDefaultValues)
{
    for (const char* name : {"MPoint", "MVector"}) {
        CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<CObject> object(record->createObject());
        ASSERT_NE(object, nullptr) << name;
        // Pointers are compared, so the object must report the very record that created it.
        EXPECT_EQ(object->runtimeClass(), record);
    }
    std::unique_ptr<CObject> object(findRuntimeClass("MPoint")->createObject());
    const MPoint* point = dynamic_cast<const MPoint*>(object.get());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 0);
    EXPECT_EQ(point->y, 0);
}
