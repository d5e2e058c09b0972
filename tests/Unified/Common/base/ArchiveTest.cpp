/*
 * Pins down the archive's byte layout, its object and class indexes, and the exception each kind
 * of damage leads to. Storing tests compare real output with bytes put together by hand, and
 * loading tests feed such bytes, whole or damaged, back in. Both sides number alike: from 1
 * upwards, a class takes the next index when first met and so does each new object, and later
 * mentions are tags naming that index. Loaded fixtures stay in the live set until TearDown frees
 * them, while a loaded CObList is not tracked, so the test that loads one deletes it.
 */
#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CObList.h"
#include "MException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Reaches the map limits without building the entries.
class CountedArchive : public CArchive
{
public:
    using CArchive::CArchive;
    using CArchive::setMapCount;
};

// What the archive writes when its maps already count `mapCount` entries.
QByteArray storedFromMapCount(int mapCount, const std::function<void(CArchive&)>& write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CountedArchive ar(&buffer, CArchive::Store);
    ar.addToObjectMap(nullptr, false);
    // Set last, so that the first entry made by write gets index mapCount itself: with 0x7FFE, a
    // new class takes 0x7FFE and its first object 0x7FFF.
    ar.setMapCount(mapCount);
    write(ar);
    return data;
}

// TPoint data: x, then y, four bytes each with the low byte first, so tpoint(1, 2) is 01 00 00 00
// 02 00 00 00. The casts keep the bit pattern of negative values.
QByteArray tpoint(qint32 x, qint32 y)
{
    return le32(quint32(x)) + le32(quint32(y));
}

// TNode data: value, child reference, payload count and bytes.
QByteArray tnode(qint32 value, const QByteArray& childRef, const QByteArray& payload = {})
{
    // The count is written in its two-byte form, which matches the archive for payloads of up to
    // 0xFFFE bytes; longer ones would need the escaped count.
    return le32(quint32(value)) + childRef + le16(quint16(payload.size())) + payload;
}

// Frees the fixtures a test has loaded, so the tests need not delete them even when an ASSERT
// leaves early. The check afterwards shows that each delete also took its entry off the live list.
class ArchiveTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        deleteLiveFixtures();
        EXPECT_TRUE(liveFixtures().isEmpty());
    }
};

TEST_F(ArchiveTest, RepeatedObjectsAreWrittenOnceAndLoadAsOne)
{
    TPoint a1(1, 2), a2(3, 4);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << &a1 << &a2 << &a1; });

    // The class gets index 1, a1 index 2 and a2 index 3. The bytes 01 80 are the tag 0x8001, where
    // bit 15 marks a class and the rest is index 1; 02 00 is a plain reference to object 2, with
    // no data after it.
    const QByteArray expected = newClassTag(1, "TPoint") + tpoint(1, 2) + hexBytes("0180") +
                                tpoint(3, 4) + hexBytes("0200");
    EXPECT_EQ(hexOf(bytes), hexOf(expected));

    LoadingArchive in(bytes);
    CObject *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    in.archive >> r1 >> r2 >> r3;
    ASSERT_NE(r1, nullptr);
    ASSERT_NE(r2, nullptr);
    // Both references must give the same pointer, not two equal points.
    EXPECT_EQ(r3, r1);
    EXPECT_NE(r2, r1);
    EXPECT_EQ(r1->runtimeClass(), &TPoint::classRecord);
    EXPECT_EQ(static_cast<TPoint*>(r2)->x, 3);
    EXPECT_EQ(static_cast<TPoint*>(r2)->y, 4);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

TEST_F(ArchiveTest, NullObjectIsTwoZeroBytes)
{
    const QByteArray bytes =
        storedBytes([](CArchive& ar) { ar << static_cast<CObject*>(nullptr); });
    EXPECT_EQ(bytes, hexBytes("0000"));

    LoadingArchive in(bytes);
    CObject* loaded = &in.archive; // any non-null value
    in.archive >> loaded;
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(ArchiveTest, ObjectGraphKeepsIdentityCyclesAndSelfReferences)
{
    TNode self, first, second;
    TPoint shared(7, 8);
    self.child = &self;
    first.child = &second;
    second.child = &first;
    first.payload = "abc";
    CObList list;
    list.append(&self);
    list.append(&first);
    list.append(&shared);
    list.append(&second);
    list.append(&shared);
    list.append(nullptr);

    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << &list; });
    // The self-referencing node is written once, its reference to itself as a plain index
    // (CObList class 1, list 2, TNode class 3, node 4).
    EXPECT_TRUE(bytes.contains(newClassTag(1, "TNode") + tnode(0, hexBytes("0400"))));

    LoadingArchive in(bytes);
    CObject* loaded = nullptr;
    in.archive >> loaded;
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->runtimeClass(), &CObList::classRecord);
    CObList* items = static_cast<CObList*>(loaded);
    ASSERT_EQ(items->count(), 6);
    std::vector<CObject*> got;
    // next returns the item at p and moves p on; p turns null after the last item, which ends the
    // loop.
    for (CPtrList::Position p = items->headPosition(); p;)
        got.push_back(static_cast<CObject*>(items->next(p)));
    // The list does not own its items, so the pointers in got stay valid below. The list itself is
    // not in the live set and would leak without this delete.
    delete items;

    // Positions follow the append order: 0 is self, 1 first, 2 and 4 shared, 3 second and 5 the
    // null entry.
    auto* l0 = static_cast<TNode*>(got[0]);
    auto* l1 = static_cast<TNode*>(got[1]);
    auto* l3 = static_cast<TNode*>(got[3]);
    EXPECT_EQ(l0->child, l0);
    EXPECT_EQ(l1->child, l3);
    EXPECT_EQ(l3->child, l1);
    EXPECT_EQ(l1->payload, QByteArray("abc"));
    EXPECT_EQ(got[2], got[4]);
    EXPECT_EQ(static_cast<TPoint*>(got[2])->y, 8);
    EXPECT_EQ(got[5], nullptr);
    // These are self, first, second and shared. The point listed twice counts once, and a second
    // copy of any object would raise the number.
    EXPECT_EQ(liveFixtures().size(), 4);
}

TEST_F(ArchiveTest, PrimitivesAreLittleEndian)
{
    struct Case
    {
        std::function<void(CArchive&)> write;
        const char* hex;
    };
    // The values have different bytes where it matters, so a swapped order shows. As a double, 1.0
    // is 0x3FF0000000000000, hence the f0 3f at the end.
    const std::vector<Case> cases = {
        {[](CArchive& ar) { ar << quint8(0xAB); }, "ab"},
        {[](CArchive& ar) { ar << qint8(-2); }, "fe"},
        {[](CArchive& ar) { ar << quint16(0x1234); }, "34 12"},
        {[](CArchive& ar) { ar << qint16(-2); }, "fe ff"},
        {[](CArchive& ar) { ar << qint32(0x01020304); }, "04 03 02 01"},
        {[](CArchive& ar) { ar << quint32(0xFFFFFFFEu); }, "fe ff ff ff"},
        {[](CArchive& ar) { ar << qint64(0x0102030405060708LL); }, "08 07 06 05 04 03 02 01"},
        {[](CArchive& ar) { ar << 1.0; }, "00 00 00 00 00 00 f0 3f"},
        {[](CArchive& ar) { ar << true << false; }, "01 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexOf(storedBytes(c.write)), c.hex);
}

TEST_F(ArchiveTest, PrimitivesReadBackAndAnyNonZeroByteIsTrue)
{
    // 200, 65000 and 4000000000 do not fit the signed type of their width, and the signed values
    // are negative, so a mix-up of signed and unsigned reads would change the numbers.
    const QByteArray bytes = storedBytes([](CArchive& ar) {
        ar << quint8(200) << qint8(-100) << quint16(65000) << qint16(-30000) << qint32(-5)
           << quint32(4000000000u) << qint64(-1234567890123LL) << 0.1 << quint8(7);
    });
    LoadingArchive in(bytes);
    quint8 u8 = 0;
    qint8 s8 = 0;
    quint16 u16 = 0;
    qint16 s16 = 0;
    qint32 s32 = 0;
    quint32 u32 = 0;
    qint64 s64 = 0;
    double d = 0;
    bool b = false;
    // The reads must follow the order of the writes, as the stream holds no type marks. The last
    // byte, stored as the number 7, is read as a bool.
    in.archive >> u8 >> s8 >> u16 >> s16 >> s32 >> u32 >> s64 >> d >> b;
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(s8, -100);
    EXPECT_EQ(u16, 65000);
    EXPECT_EQ(s16, -30000);
    EXPECT_EQ(s32, -5);
    EXPECT_EQ(u32, 4000000000u);
    EXPECT_EQ(s64, -1234567890123LL);
    // Exact comparison is right here although 0.1 has no exact binary form, because the same eight
    // bytes must come back.
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(b);
}

// A read past the end must fail loudly instead of handing back zeros.
TEST_F(ArchiveTest, EveryPrimitiveReadPastTheEndThrows)
{
    // size is the number of bytes the read consumes, from which the loop below builds both of its
    // streams.
    struct Case
    {
        int size;
        std::function<void(CArchive&)> read;
    };
    const std::vector<Case> cases = {
        {1,
         [](CArchive& ar) {
             quint8 v;
             ar >> v;
         }},
        {1,
         [](CArchive& ar) {
             qint8 v;
             ar >> v;
         }},
        {1,
         [](CArchive& ar) {
             bool v;
             ar >> v;
         }},
        {2,
         [](CArchive& ar) {
             quint16 v;
             ar >> v;
         }},
        {2,
         [](CArchive& ar) {
             qint16 v;
             ar >> v;
         }},
        {4,
         [](CArchive& ar) {
             qint32 v;
             ar >> v;
         }},
        {4,
         [](CArchive& ar) {
             quint32 v;
             ar >> v;
         }},
        {8,
         [](CArchive& ar) {
             qint64 v;
             ar >> v;
         }},
        {8,
         [](CArchive& ar) {
             double v;
             ar >> v;
         }},
    };
    // Each read first gets exactly its size in bytes and must succeed, then one byte less and must
    // throw. For the one-byte types the short stream is empty.
    for (const Case& c : cases) {
        LoadingArchive whole(QByteArray(c.size, '\x01'));
        EXPECT_NO_THROW(c.read(whole.archive)) << "size " << c.size;
        LoadingArchive shortOne(QByteArray(c.size - 1, '\x01'));
        EXPECT_THROW(c.read(shortOne.archive), MArchiveEndOfStream) << "size " << c.size;
    }
}

TEST_F(ArchiveTest, ShortRawReadReportsItsCountOnly)
{
    LoadingArchive in(hexBytes("01 02 03"));
    char buffer[8] = {};
    EXPECT_EQ(in.archive.readRaw(buffer, 8), 3);
    // A negative length counts as nothing to read and must leave the position alone.
    EXPECT_EQ(in.archive.readRaw(buffer, -1), 0);
    quint8 v = 0;
    EXPECT_THROW(in.archive >> v, MArchiveEndOfStream);

    // A short raw read must not make a following read that finds its bytes fail.
    QBuffer device;
    device.setData(hexBytes("0a 0b"));
    device.open(QIODevice::ReadOnly);
    CArchive ar(&device, CArchive::Load);
    EXPECT_EQ(ar.readRaw(buffer, 8), 2);
    // Moves the device back behind the archive's back, to the byte 0b. If the archive remembered
    // the earlier short read as a lasting error, the next read would throw although its byte is
    // there.
    device.seek(1);
    EXPECT_NO_THROW(ar >> v);
    EXPECT_EQ(v, 0x0b);
}

TEST_F(ArchiveTest, ItemCountsUseTheEscapeAboveFFFE)
{
    struct Case
    {
        quint32 count;
        const char* hex;
    };
    // 0xFFFE is the largest count that fits two bytes, since ff ff is the escape itself; from
    // 0xFFFF on, the escape is followed by 32 bits. 70000 is 0x00011170 and so ends in 70 11 01
    // 00.
    const std::vector<Case> cases = {
        {0, "00 00"},
        {5, "05 00"},
        {0xFFFE, "fe ff"},
        {0xFFFF, "ff ff ff ff 00 00"},
        {70000, "ff ff 70 11 01 00"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeItemCount(c.count); });
        EXPECT_EQ(hexOf(bytes), c.hex);
        // The reader insists on at least one byte per item.
        LoadingArchive in(bytes + QByteArray(int(c.count), '\0'));
        EXPECT_EQ(in.archive.readItemCount(), c.count);
        // A count of zero needs no bytes after it, so there is no shorter stream to refuse.
        if (c.count > 0) {
            LoadingArchive tooShort(bytes + QByteArray(int(c.count) - 1, '\0'));
            EXPECT_THROW(tooShort.archive.readItemCount(), MArchiveEndOfStream);
        }
    }
    // The escape followed by 0xFFFFFFFF with nothing behind it: the count must be refused before a
    // caller sizes a buffer by it.
    LoadingArchive huge(hexBytes("ff ff ff ff ff ff"));
    EXPECT_THROW(huge.archive.readItemCount(), MArchiveEndOfStream);
}

// Index 0x7FFE still fits the short tag (0x7FFE for an object, 0xFFFE for a class); from 0x7FFF
// on, tags are escaped: 0x7FFF then 32 bits, with bit 31 marking a class.
TEST_F(ArchiveTest, TagsEscapeFromIndex7FFF)
{
    TPoint a1(1, 1), a2(2, 2);
    TNode n1, n2;
    // The tag before a2 is 0x7FFE with the class bit, 0xFFFE, and still short. The repeated a1 has
    // index 0x7FFF, which is the escape value, so it becomes ff 7f followed by 0x00007FFF.
    const QByteArray classAt7FFE = storedFromMapCount(0x7FFE, [&](CArchive& ar) {
        ar << &a1 << &a2 << &a1; // TPoint class 0x7FFE, a1 0x7FFF, a2 0x8000
    });
    EXPECT_EQ(hexOf(classAt7FFE),
              hexOf(newClassTag(1, "TPoint") + tpoint(1, 1) + hexBytes("fe ff") + tpoint(2, 2) +
                    hexBytes("ff 7f ff 7f 00 00")));

    // One index lower, TPoint takes 0x7FFD and a1 0x7FFE, so the repeated a1 is the short tag fe
    // 7f. The class of n2 has index 0x7FFF and is written as the escape and 0x80007FFF. New
    // classes are spelled out by name, whatever their index.
    const QByteArray objectAt7FFE = storedFromMapCount(0x7FFD, [&](CArchive& ar) {
        ar << &a1 << &a1 << &n1 << &n2; // a1 0x7FFE, TNode class 0x7FFF
    });
    EXPECT_EQ(hexOf(objectAt7FFE),
              hexOf(newClassTag(1, "TPoint") + tpoint(1, 1) + hexBytes("fe 7f") +
                    newClassTag(1, "TNode") + tnode(0, hexBytes("0000")) +
                    hexBytes("ff 7f ff 7f 00 80") + tnode(0, hexBytes("0000"))));
}

// The reader side of the escapes needs a real array of that many entries.
TEST_F(ArchiveTest, ObjectsBeyondIndex7FFFRoundTrip)
{
    // Indexes: CObList class 1, list 2, TPoint class 3, points from 4.
    const int pointCount = 0x7FFC;
    // The points fill indexes 4 to 4 + 0x7FFC - 1 = 0x7FFF, so the next new entry, the TNode
    // class, lands on 0x8000. The vector must keep its size from here on, because the list holds
    // pointers into it.
    std::vector<TPoint> points(pointCount);
    TNode n1, n2;
    CObList list;
    for (TPoint& p : points)
        list.append(&p);
    list.append(&n1);             // TNode class 0x8000, n1 0x8001
    list.append(&n2);             // class tag 0x7FFF 0x80008000
    list.append(&points[0x7FFA]); // index 0x7FFE
    list.append(&points[0x7FFB]); // index 0x7FFF
    list.append(&n1);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << &list; });
    EXPECT_TRUE(bytes.contains(hexBytes("ff 7f 00 80 00 80")));
    // The last three references in order: index 0x7FFE in the short form, 0x7FFF as the first
    // escaped one, and n1 at 0x8001.
    EXPECT_TRUE(bytes.endsWith(hexBytes("fe 7f  ff 7f ff 7f 00 00  ff 7f 01 80 00 00")));

    LoadingArchive in(bytes);
    CObject* loaded = nullptr;
    in.archive >> loaded;
    ASSERT_NE(loaded, nullptr);
    auto* items = static_cast<CObList*>(loaded);
    ASSERT_EQ(items->count(), pointCount + 5);
    // Starts at the first entry after the points; each next below returns one of the five extra
    // entries and moves on.
    CPtrList::Position p = items->positionAt(pointCount);
    void* l1 = items->next(p);
    void* l2 = items->next(p);
    EXPECT_EQ(static_cast<CObject*>(l2)->runtimeClass(), &TNode::classRecord);
    EXPECT_NE(l1, l2);
    // Compares with the item found by its place in the list, so the tags on both sides of the
    // escape limit must lead back to the very same objects.
    EXPECT_EQ(items->next(p), items->at(items->positionAt(0x7FFA)));
    EXPECT_EQ(items->next(p), items->at(items->positionAt(0x7FFB)));
    EXPECT_EQ(items->next(p), l1);
    delete items;
}

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing. An exception
// derived from Expected would pass as well.
template <class Expected> bool isA(const MArchiveException& e)
{
    return dynamic_cast<const Expected*>(&e) != nullptr;
}

// Every archive fault, each from the smallest stream or call that provokes it.
TEST_F(ArchiveTest, EachFaultIsThrownAsItsOwnException)
{
    using Check = bool (*)(const MArchiveException&);
    // One fault: the mode sets both the archive and how its device is opened, data is the stream
    // to load, and expected tests the type of what action throws.
    struct Case
    {
        const char* what;
        int mode;
        QByteArray data;
        std::function<void(CountedArchive&)> action;
        Check expected;
    };
    TPoint point;
    TSealed sealed;
    // Once loaded, this leaves the TPoint class at index 1 and the point at index 2, which the
    // cases below rely on when they append further tags.
    const QByteArray pointRecord = newClassTag(1, "TPoint") + tpoint(1, 2);
    // Reads n objects in a row. Earlier reads only build up the indexes that the last one needs; a
    // throw from any of them ends the action.
    auto readObjects = [](int n) {
        return [n](CountedArchive& ar) {
            for (int i = 0; i < n; ++i)
                ar.readObject(nullptr);
        };
    };
    // Tags are spelled low byte first. After pointRecord, 02 80 is a class tag with index 2, where
    // the point stands, and 01 00 is object index 1, where the class stands. In the escaped forms
    // ffffffff has bit 31 set and names a class, while ffffff7f is 0x7FFFFFFF and names an object.
    const std::vector<Case> cases = {
        {"read in store mode", CArchive::Store, {}, readObjects(1), isA<MArchiveWrongMode>},
        {"class read in store mode",
         CArchive::Store,
         {},
         [](CountedArchive& ar) { ar.readClass(nullptr, nullptr, nullptr); },
         isA<MArchiveWrongMode>},
        {"write in load mode",
         CArchive::Load,
         {},
         [&](CountedArchive& ar) { ar.writeObject(&point); },
         isA<MArchiveWrongMode>},
        {"class write in load mode",
         CArchive::Load,
         {},
         [&](CountedArchive& ar) { ar.WriteClass(&TPoint::classRecord); },
         isA<MArchiveWrongMode>},
        {"store map full",
         CArchive::Store,
         {},
         [&](CountedArchive& ar) {
             // Storing one new point needs an entry for its class and one for itself, which a
             // count of 0x3FFFFFFE no longer allows.
             ar.addToObjectMap(nullptr, false);
             ar.setMapCount(0x3FFFFFFE);
             ar.writeObject(&point);
         },
         isA<MArchiveMapFull>},
        {"load map full", CArchive::Load, pointRecord,
         [&](CountedArchive& ar) {
             // The stream is intact, so the forced count is what makes this load fail.
             ar.addToObjectMap(nullptr, false);
             ar.setMapCount(0x3FFFFFFE);
             ar.readObject(nullptr);
         },
         isA<MArchiveMapFull>},
        {"null class",
         CArchive::Store,
         {},
         [](CountedArchive& ar) { ar.WriteClass(nullptr); },
         isA<MArchiveNullClass>},
        {"writing a sealed class",
         CArchive::Store,
         {},
         [&](CountedArchive& ar) { ar.writeObject(&sealed); },
         isA<MArchiveInvalidSchema>},
        {"expecting a sealed class", CArchive::Load, pointRecord,
         [](CountedArchive& ar) { ar.readObject(&TSealed::classRecord); },
         isA<MArchiveInvalidSchema>},
        {"stored schema 2 of a schema-1 class", CArchive::Load,
         newClassTag(2, "TPoint") + tpoint(1, 2), readObjects(1), isA<MArchiveUnknownSchema>},
        {"stored schema 1 of the schema-0 list", CArchive::Load,
         newClassTag(1, "CObList") + hexBytes("0000"), readObjects(1), isA<MArchiveUnknownSchema>},
        {"object index where a class must stand", CArchive::Load, hexBytes("0100"),
         [](CountedArchive& ar) { ar.readClass(nullptr, nullptr, nullptr); },
         isA<MArchiveUnexpectedTagType>},
        {"escaped object index where a class must stand", CArchive::Load, hexBytes("ff7f 05000000"),
         [](CountedArchive& ar) { ar.readClass(nullptr, nullptr, nullptr); },
         isA<MArchiveUnexpectedTagType>},
        {"unregistered name", CArchive::Load, newClassTag(1, "TPoinT") + tpoint(1, 2),
         readObjects(1), isA<MArchiveUnknownClass>},
        {"name of 64 bytes", CArchive::Load, newClassTag(1, QByteArray(64, 'T')), readObjects(1),
         isA<MArchiveUnknownClass>},
        {"name with a NUL after a registered prefix", CArchive::Load,
         newClassTag(1, QByteArray("TPoint\0x", 8)) + tpoint(1, 2), readObjects(1),
         isA<MArchiveUnknownClass>},
        {"object index 5 of 4 entries", CArchive::Load,
         pointRecord + hexBytes("0180") + tpoint(3, 4) + hexBytes("0500"), readObjects(3),
         isA<MArchiveInvalidIndex>},
        {"class index 0", CArchive::Load, hexBytes("0080"), readObjects(1),
         isA<MArchiveInvalidIndex>},
        {"escaped class index far out", CArchive::Load, hexBytes("ff7f ffffffff"), readObjects(1),
         isA<MArchiveInvalidIndex>},
        {"escaped object index far out", CArchive::Load, hexBytes("ff7f ffffff7f"), readObjects(1),
         isA<MArchiveInvalidIndex>},
        {"class tag naming an object", CArchive::Load, pointRecord + hexBytes("0280"),
         readObjects(2), isA<MArchiveBadIndex>},
        {"object index naming a class", CArchive::Load, pointRecord + hexBytes("0100"),
         readObjects(2), isA<MArchiveBadIndex>},
        {"class without factory", CArchive::Load, newClassTag(0xFFFF, "CObject"), readObjects(1),
         isA<MArchiveCreateObjectFailed>},
        {"empty stream", CArchive::Load, {}, readObjects(1), isA<MArchiveEndOfStream>},
        {"object data cut short", CArchive::Load, pointRecord.left(pointRecord.size() - 1),
         readObjects(1), isA<MArchiveEndOfStream>},
        {"class name cut short", CArchive::Load, newClassTag(1, "TPoint").left(9), readObjects(1),
         isA<MArchiveEndOfStream>},
    };
    for (const Case& c : cases) {
        // The table is const, while QBuffer needs a byte array it may change, so each case works
        // on its own copy.
        QByteArray data = c.data;
        QBuffer buffer(&data);
        buffer.open(c.mode == CArchive::Store ? QIODevice::WriteOnly : QIODevice::ReadOnly);
        CountedArchive ar(&buffer, c.mode);
        try {
            c.action(ar);
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const MArchiveException& e) {
            // Caught by reference, the exception keeps its real type for the check. One that is no
            // MArchiveException is not caught here and ends the test.
            EXPECT_TRUE(c.expected(e)) << c.what << ": threw " << e.what();
        }
        // The actions drop the objects they read, so those from cases with several reads are freed
        // before the next case.
        deleteLiveFixtures();
    }
}

TEST_F(ArchiveTest, VersionableClassHandsTheStoredSchemaToSerialize)
{
    // The class is registered with schema 3 and the versionable bit, so a stored 1 is accepted.
    // The second object is just the tag 0x8001 and carries no schema of its own.
    LoadingArchive in(newClassTag(1, "TVersioned") + hexBytes("0180"));
    CObject *first = nullptr, *second = nullptr;
    in.archive >> first >> second;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<TVersioned*>(first)->loadedSchema, 1);
    // The schema from the first class record must be kept with the class for later objects.
    // loadedSchema starts at -2, so the 1 also shows that serialize ran.
    EXPECT_EQ(static_cast<TVersioned*>(second)->loadedSchema, 1);
    // Outside of an object's serialize there is no current schema, which reads as -1.
    EXPECT_EQ(in.archive.currentLoadSchema(), -1);

    TVersioned current;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << &current; });
    // The versionable bit is not stored, only the 3. The object writes no data, so the class tag
    // is the whole record.
    EXPECT_EQ(bytes, newClassTag(3, "TVersioned"));
    LoadingArchive again(bytes);
    CObject* loaded = nullptr;
    again.archive >> loaded;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<TVersioned*>(loaded)->loadedSchema, 3);

    int schema = 0;
    quint32 tag = 0;
    // Two class tags without an object between them: the first spells out the name, the second
    // refers to class index 1.
    LoadingArchive classOnly(newClassTag(3, "TVersioned") + hexBytes("0180"));
    EXPECT_EQ(classOnly.archive.readClass(nullptr, &schema, &tag), &TVersioned::classRecord);
    // The tag comes back in its 32-bit form even though the stream uses a short one: index 1 with
    // bit 31 as the class mark.
    EXPECT_EQ(tag, 0x80000001u);
    EXPECT_EQ(classOnly.archive.readClass(nullptr, &schema, &tag), &TVersioned::classRecord);
    EXPECT_EQ(schema, 3);
}

TEST_F(ArchiveTest, DetachedArchiveWritesNothingAndReadsNothing)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    // Written before the detach, so these four bytes are all that data may hold at the end.
    ar << qint32(1);
    ar.detachDevice();
    EXPECT_EQ(ar.mode(), int(CArchive::Detached));
    EXPECT_EQ(ar.device(), nullptr);

    // Pointing at itself, the node also shows that a detached write of a cycle comes to an end.
    TNode loop;
    loop.child = &loop;
    ar << qint32(2) << 3.0 << &loop;
    EXPECT_EQ(ar.writeRaw("xyz", 3), 0);
    ar.writeItemCount(70000);
    EXPECT_EQ(data, hexBytes("01000000"));

    // A detached archive passes both mode checks but has no data to give.
    EXPECT_EQ(ar.bytesLeft(), 0);
    qint32 v = 0;
    EXPECT_THROW(ar >> v, MArchiveEndOfStream);
    EXPECT_THROW(ar.readObject(nullptr), MArchiveEndOfStream);
}

// An object whose own data fails to load is deleted by the archive, not handed out or leaked.
TEST_F(ArchiveTest, FailedLoadDeletesTheHalfBuiltObject)
{
    // The node has its value 5 and a complete child, but its payload count of 4 is followed by two
    // bytes, so the failure comes after the child is built.
    const QByteArray data = newClassTag(1, "TNode") + le32(5) + newClassTag(1, "TPoint") +
                            tpoint(1, 2) + le16(4) + "ab";
    LoadingArchive in(data);
    EXPECT_THROW(in.archive.readObject(nullptr), MArchiveEndOfStream);
    // Only the complete child is left; nobody owned it yet.
    ASSERT_EQ(liveFixtures().size(), 1);
    // The live set holds plain addresses; the cast is valid because a fixture's address is that of
    // its CObject part.
    EXPECT_EQ(static_cast<CObject*>(*liveFixtures().begin())->runtimeClass(), &TPoint::classRecord);
}

// Each nesting level of a damaged stream costs four bytes and a few stack frames.
TEST_F(ArchiveTest, DeeplyNestedObjectsAreRefusedWithoutExhaustingTheStack)
{
    // The outer bag spells out the class and holds one item. Each middle level is the class tag
    // 0x8001 and a count of 1, and the innermost has a count of 0, so depth gives depth + 1 bags.
    auto nestedBags = [](int depth) {
        QByteArray data = newClassTag(1, "TBag") + le16(1);
        for (int level = 1; level < depth; ++level)
            data += hexBytes("0180 0100");
        data += hexBytes("0180 0000");
        return data;
    };
    LoadingArchive shallow(nestedBags(100));
    CObject* loaded = nullptr;
    EXPECT_NO_THROW(shallow.archive >> loaded);
    // 100 levels of nesting make 101 bags, all loaded, so the limit must lie above ordinary
    // depths.
    EXPECT_EQ(liveFixtures().size(), 101);
    deleteLiveFixtures();

    // Any archive fault will do here; what matters is that the recursion stops with an exception
    // before the stack runs out.
    LoadingArchive deep(nestedBags(100000));
    EXPECT_THROW(deep.archive >> loaded, MArchiveException);
    // Checked before TearDown cleans up: each half-built bag must have been deleted while the
    // exception passed through its level.
    EXPECT_TRUE(liveFixtures().isEmpty());
}

} // namespace
