// Keyed blocks: round trips of every datum type, the stream form files depend on, lookups, taking
// values out, and damaged or newer blocks.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MSerializeHelper.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A saved object that counts its live instances, so ownership of OBJECT values can be checked.
class TKeyedItem : public CObject
{
    M_DECLARE_SERIAL(TKeyedItem)

public:
    // Both constructors add to live because the destructor takes one off for each object. This one
    // serves objects made while loading; without its increment the counts in the ownership tests
    // would drift downwards.
    TKeyedItem() { ++live; }
    explicit TKeyedItem(qint32 v) : value(v) { ++live; }
    ~TKeyedItem() override { --live; }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar << value;
        else
            ar >> value;
    }
    qint32 value = 0;
    // Shared by all tests of the program run, so a test notes the value at its start and compares
    // with that rather than with zero.
    static int live;
};
int TKeyedItem::live = 0;
M_IMPLEMENT_SERIAL(TKeyedItem, "CObject", 1)

// An object that keeps its child in a keyed block of its own, as the document's sets do: chains
// of these nest OBJECT values inside OBJECT values.
class TKeyedHolder : public CObject
{
    M_DECLARE_SERIAL(TKeyedHolder)

public:
    // A holder owns its child, so deleting the top of a chain frees the whole chain, one nested
    // destructor call per link.
    ~TKeyedHolder() override { delete child; }
    void serialize(CArchive& ar) override
    {
        MSerializeHelper block;
        if (ar.isStoring()) {
            // Without a child the block is stored empty, and getObject() then returns null on
            // reading, which ends the chain. The final 0 leaves the child with the holder; a block
            // that owned it would delete it when serialize() returns.
            if (child)
                block.addObject("child", child, 0, 0);
            block.store(ar);
            return;
        }
        block.load(ar);
        // The 1 takes the object out of the block, so it outlives the local block and the holder
        // becomes its owner. The old pointer is overwritten, so child has to be null beforehand,
        // as it is in a newly made holder.
        child = block.getObject("child", 1);
    }
    CObject* child = nullptr;
};
M_IMPLEMENT_SERIAL(TKeyedHolder, "CObject", 1)

QByteArray storeBlock(const MSerializeHelper& block)
{
    // The result of store() is checked here for all callers. A failed check doesn't stop the test,
    // so the bytes written so far are still returned and compared.
    return storedBytes([&](CArchive& ar) { EXPECT_TRUE(block.store(ar)); });
}

QByteArray cstring(const char* text)
{
    // Lets the archive write the text in its own string form, so the expected bytes don't repeat
    // the rule for the length prefix.
    return storedBytes([&](CArchive& ar) { ar << CString(text); });
}

QByteArray le64(quint64 v)
{
    // Low half first: 3 becomes the byte 03 and seven zero bytes, and 2^40 becomes le32(0)
    // followed by le32(256).
    return le32(quint32(v & 0xFFFFFFFFu)) + le32(quint32(v >> 32));
}

// int32 1, int32 type, the name: the head of every datum.
QByteArray datumHead(int type, const char* name)
{
    // The leading 1 is the version of the datum, separate from the version of the block that
    // blockOf() writes.
    return le32(1) + le32(quint32(type)) + cstring(name);
}

QByteArray blockOf(int count, const QByteArray& datums)
{
    // The count is taken as given and not checked against the datums, which lets the damage tests
    // claim more entries than follow. blockOf(0, {}) is eight bytes.
    return le32(1) + le32(quint32(count)) + datums;
}

// Keeps the loading archive and the block it fills together. Members are destroyed in reverse
// order, so the block and the values it owns go before the archive. load() can return false or
// throw, and callers test for both.
struct Loaded
{
    explicit Loaded(const QByteArray& bytes) : archive(bytes) {}
    bool load() { return block.load(archive.archive); }
    LoadingArchive archive;
    MSerializeHelper block;
};

} // namespace

TEST(SerializeHelperTest, EveryDatumTypeRoundTrips)
{
    // A whole number of seconds, since times are stored as a count of seconds: a moment with
    // milliseconds would not compare equal after loading.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
    // The length is given because the text has a zero byte in the middle; without it the array
    // would end after "a".
    QByteArray bytes("a\0b", 3);
    MSerializeHelper block;
    block.addInt("int", -7);
    block.addString("string", "caf\xc3\xa9");
    block.addDatum(new MSerializableData("double", 2.5));
    block.addRect("rect", MRect(10, 20, 30, 40));
    block.addSize("size", MSize(640, 480));
    block.addByteArray("buffer", bytes);
    block.addObject("object", new TKeyedItem(42), 0, 1);
    block.addDateTime("time", when);
    // 2^40 doesn't fit in 32 bits, so a value cut to its low half on the way would come back as 0.
    block.addDatum(new MSerializableData("longlong", qint64(1) << 40));
    // The extra true makes this datum a Long instead of an Int. Its value is still read with
    // intValue().
    block.addDatum(new MSerializableData("long", qint32(-9), true));
    block.addDatum(new MSerializableData("point", QPoint(-3, 4)));
    block.addBool("bool", true);

    Loaded in(storeBlock(block));
    ASSERT_TRUE(in.load());
    ASSERT_EQ(in.block.count(), 12);

    using D = MSerializableData;
    const struct
    {
        const char* name;
        int type;
        std::function<bool(const D&)> same;
    } cases[] = {
        {"int", D::Int, [](const D& d) { return d.intValue() == -7; }},
        {"string", D::String, [](const D& d) { return d.stringValue() == "caf\xc3\xa9"; }},
        {"double", D::Double, [](const D& d) { return d.doubleValue() == 2.5; }},
        {"rect", D::Rect,
         [](const D& d) {
             const MRect& r = d.rectValue();
             return r.left == 10 && r.top == 20 && r.right == 30 && r.bottom == 40;
         }},
        {"size", D::Size,
         [](const D& d) { return d.sizeValue().width == 640 && d.sizeValue().height == 480; }},
        {"buffer", D::Buffer, [&](const D& d) { return d.bufferValue()->data() == bytes; }},
        {"object", D::Object,
         [](const D& d) {
             auto* item = dynamic_cast<const TKeyedItem*>(d.objectValue());
             // Loading created this object, so the datum has to own it or nobody would free it.
             return item && item->value == 42 && d.ownsValue() == 1;
         }},
        {"time", D::DateTime, [&](const D& d) { return d.dateTimeValue() == when; }},
        {"longlong", D::LongLong, [](const D& d) { return d.longLongValue() == qint64(1) << 40; }},
        {"long", D::Long, [](const D& d) { return d.intValue() == -9; }},
        {"point", D::Point, [](const D& d) { return d.pointValue() == QPoint(-3, 4); }},
        {"bool", D::Bool, [](const D& d) { return d.boolValue(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Name and type must both match. The null check has to be an ASSERT, because the
        // comparison below dereferences the pointer.
        const MSerializableData* datum = in.block.find(c.name, c.type);
        ASSERT_NE(datum, nullptr);
        EXPECT_TRUE(c.same(*datum));
    }
}

// Compares exact bytes, which a round trip can't replace: a change made alike in writer and reader
// would still round trip but break files already saved.
TEST(SerializeHelperTest, StreamFormOfValues)
{
    struct Case
    {
        const char* what;
        std::function<void(MSerializeHelper&)> add;
        QByteArray expected;
    };
    // A null time is 0xFFFFFFFF in the low four bytes with the high four zero, so read as 64 bits
    // it is 4294967295 and not -1. Buffer lengths take eight bytes too: "xyz" is stored as le64(3)
    // and then the three characters.
    const Case cases[] = {
        {"empty block", [](MSerializeHelper&) {}, blockOf(0, {})},
        // Files keep the rectangle as top, bottom, left, right.
        {"rect", [](MSerializeHelper& b) { b.addRect("r", MRect(10, 20, 30, 40)); },
         blockOf(1, datumHead(12004, "r") + le32(20) + le32(40) + le32(10) + le32(30))},
        {"null time", [](MSerializeHelper& b) { b.addDateTime("t", QDateTime()); },
         blockOf(1, datumHead(12008, "t") + le64(0xFFFFFFFFu))},
        {"time", [](MSerializeHelper& b) { b.addDateTime("t", QDateTime::fromSecsSinceEpoch(3)); },
         blockOf(1, datumHead(12008, "t") + le64(3))},
        {"bool", [](MSerializeHelper& b) { b.addBool("b", true); },
         blockOf(1, datumHead(12012, "b") + QByteArray(1, '\x01'))},
        {"buffer", [](MSerializeHelper& b) { b.addByteArray("k", "xyz"); },
         blockOf(1, datumHead(12006, "k") + le64(3) + "xyz")},
        {"size", [](MSerializeHelper& b) { b.addSize("s", MSize(5, 6)); },
         blockOf(1, datumHead(12005, "s") + le32(5) + le32(6))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MSerializeHelper block;
        c.add(block);
        EXPECT_EQ(hexOf(storeBlock(block)), hexOf(c.expected));
    }
}

TEST(SerializeHelperTest, ObjectValueIsANestedArchive)
{
    TKeyedItem item(5);
    MSerializeHelper block;
    // The item lives on the stack, so the last argument must be 0; with 1 the block would delete
    // it.
    block.addObject("o", &item, 0, 0);
    // Builds the expected value by hand: a complete archive of its own, opening with a version
    // number. The byte length stored in front of it covers that number as well as the object.
    const QByteArray nested = storedBytes([&](CArchive& ar) {
        ar << qint32(1);
        ar.writeObject(&item);
    });
    EXPECT_EQ(hexOf(storeBlock(block)),
              hexOf(blockOf(1, datumHead(12007, "o") + le64(quint64(nested.size())) + nested)));
}

TEST(SerializeHelperTest, BufferIsWrittenWholeWhateverItsPosition)
{
    QBuffer source;
    source.setData(QByteArray(5000, 'q'));
    source.open(QIODevice::ReadWrite);
    // With the position at 4000 of 5000, a writer that began at the current position would store
    // just 1000 bytes.
    source.seek(4000);
    MSerializeHelper block;
    block.addBuffer("big", &source, 1);
    // The 0 puts source itself in the datum instead of a copy; getBuffer() below returns this very
    // address.
    block.addBuffer("same", &source, 0);
    // Storing has to come before the buffer is taken back, because an emptied datum is no longer
    // written.
    const QByteArray stored = storeBlock(block);
    // The stack buffer is taken back so the block does not delete it.
    EXPECT_EQ(block.getBuffer("same", 1), &source);
    // Writing has to leave the caller's read position as it found it.
    EXPECT_EQ(source.pos(), 4000);

    Loaded in(stored);
    ASSERT_TRUE(in.load());
    QByteArray out;
    ASSERT_TRUE(in.block.getByteArray("big", out, 0));
    EXPECT_EQ(out, QByteArray(5000, 'q'));
}

TEST(SerializeHelperTest, GettersMatchTypeAndExactName)
{
    MSerializeHelper block;
    block.addString("Version", "text");
    block.addInt("version", 2);
    block.addInt("Version", 3);
    block.addInt("Version", 4);

    int value = -1;
    // The search passes the first entry because it is a string and the second because its name
    // differs in case, then stops at 3 without reaching 4.
    EXPECT_TRUE(block.getInt("Version", value));
    EXPECT_EQ(value, 3) << "the first INT named exactly Version wins";

    struct Miss
    {
        const char* what;
        std::function<bool()> get;
    };
    // The variables start with recognisable values, so a getter that fails and still writes to its
    // output is caught by the checks after the loop.
    int i = 11;
    CString s("keep");
    MRect r(1, 2, 3, 4);
    MSize z(5, 6);
    QDateTime t = QDateTime::fromSecsSinceEpoch(9);
    bool b = true;
    // Some of these miss by name and the rest by type: "Version" exists as a string and as an int,
    // so asking for it as a rectangle must fail rather than reinterpret the value.
    const Miss misses[] = {
        {"int other case", [&] { return block.getInt("VERSION", i); }},
        {"int absent", [&] { return block.getInt("nothing", i); }},
        {"string of an int key", [&] { return block.getString("version", s); }},
        {"rect", [&] { return block.getRect("Version", r); }},
        {"size", [&] { return block.getSize("Version", z); }},
        {"time", [&] { return block.getDateTime("Version", t); }},
        {"bool", [&] { return block.getBool("Version", b); }},
        {"buffer", [&] { return block.getBuffer("Version", 0) != nullptr; }},
        {"object", [&] { return block.getObject("Version", 1) != nullptr; }},
        {"object list", [&] { return block.getObjectList("Version") != nullptr; }},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.what);
        EXPECT_FALSE(m.get());
    }
    EXPECT_EQ(i, 11);
    EXPECT_EQ(s, "keep");
    // 1 + 2 + 3 + 4 = 10 for the untouched rectangle, and 5 * 10 + 6 = 56 for the size below.
    EXPECT_EQ(r.left + r.top + r.right + r.bottom, 10);
    EXPECT_EQ(z.width * 10 + z.height, 56);
    EXPECT_EQ(t, QDateTime::fromSecsSinceEpoch(9));
    EXPECT_TRUE(b);
}

TEST(SerializeHelperTest, TakingEmptiesTheDatumCopyingDoesNot)
{
    const int before = TKeyedItem::live;
    {
        // The inner scope destroys the block and the pointers taken from it before the live count
        // is compared at the end.
        MSerializeHelper block;
        block.addObject("o", new TKeyedItem(8), 0, 1);
        block.addByteArray("b", "bytes");

        // With 0 the getter makes a new object that the caller must free; with 1 it hands over the
        // stored one. The copy has to be asked for first, since after the taking both forms return
        // null.
        std::unique_ptr<CObject> copy(block.getObject("o", 0));
        ASSERT_NE(dynamic_cast<TKeyedItem*>(copy.get()), nullptr);
        EXPECT_EQ(static_cast<TKeyedItem*>(copy.get())->value, 8);
        std::unique_ptr<CObject> taken(block.getObject("o", 1));
        ASSERT_NE(taken, nullptr);
        EXPECT_NE(taken.get(), copy.get());
        EXPECT_EQ(block.getObject("o", 1), nullptr);
        EXPECT_EQ(block.getObject("o", 0), nullptr);

        std::unique_ptr<QBuffer> bufferCopy(block.getBuffer("b", 0));
        ASSERT_NE(bufferCopy, nullptr);
        // A copied buffer starts at its beginning, so the caller can read it without seeking.
        EXPECT_EQ(bufferCopy->pos(), 0);
        QByteArray out;
        EXPECT_TRUE(block.getByteArray("b", out, 1));
        EXPECT_EQ(out, QByteArray("bytes"));
        EXPECT_FALSE(block.getByteArray("b", out, 1));

        // Emptied datums stay in the list but are not written: the count matches what follows.
        EXPECT_EQ(block.count(), 2);
        EXPECT_EQ(hexOf(storeBlock(block)), hexOf(blockOf(0, {})));
    }
    EXPECT_EQ(TKeyedItem::live, before);
}

TEST(SerializeHelperTest, OwnedObjectListDeletesItsItems)
{
    const int before = TKeyedItem::live;
    {
        // The list and its items are on the heap because the block, given 1 as the last argument,
        // is to delete them.
        auto* list = new CObList;
        list->append(new TKeyedItem(1));
        list->append(new TKeyedItem(2));
        MSerializeHelper block;
        block.addObject("owned", list, 0, 1);

        // A list added by addObjectList stays the caller's; what comes back is a deep copy.
        CObList kept;
        // On the stack, so neither the list nor the block may delete it.
        TKeyedItem a(3);
        kept.append(&a);
        block.addObjectList("kept", &kept);

        Loaded in(storeBlock(block));
        ASSERT_TRUE(in.load());
        std::unique_ptr<CObList> copy(in.block.getObjectList("kept"));
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->count(), 1);
        auto* item = static_cast<TKeyedItem*>(static_cast<CObject*>(copy->first()));
        EXPECT_EQ(item->value, 3);
        EXPECT_NE(item, &a);
        // Destroying the returned list doesn't free its items, so the caller has to delete them as
        // well.
        delete item;
        // The copied item is already gone here. Left are the two in the owned list, the one on the
        // stack, and the three that loading made: two for "owned" and one for "kept".
        EXPECT_EQ(TKeyedItem::live, before + 6) << "two owned, one kept, three loaded";
    }
    EXPECT_EQ(TKeyedItem::live, before);
}

// The writer stores a repeated entry as a back-reference, so a file can name one object twice in
// a list, or the list itself. An owned list would free those twice: it is refused as damage and
// every object read is freed exactly once.
TEST(SerializeHelperTest, OwnedListNamingAnObjectTwiceIsRefused)
{
    const int before = TKeyedItem::live;
    {
        TKeyedItem a(1);
        TKeyedItem b(2);
        CObList twice;
        twice.append(&a);
        twice.append(&b);
        twice.append(&a);
        CObList self;
        self.append(&b);
        self.append(&self);
        struct Case
        {
            const char* what;
            CObList* list;
        };
        const Case cases[] = {{"one item twice", &twice}, {"the list itself", &self}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            MSerializeHelper block;
            // With 0 the block owns nothing, so the lists and items on the stack survive the loop
            // and serve as the baseline of two live objects.
            block.addObject("list", c.list, 0, 0);
            block.addInt("after", 5);
            Loaded in(storeBlock(block));
            EXPECT_THROW(in.load(), MArchiveBadIndex);
            // Checked while the loaded block still exists, so the objects read before the fault
            // must have been freed by the failing load itself and not later by a destructor.
            EXPECT_EQ(TKeyedItem::live, before + 2) << "only the two originals remain";
        }
    }
    EXPECT_EQ(TKeyedItem::live, before);
}

TEST(SerializeHelperTest, WrongArchiveModeTouchesNothing)
{
    MSerializeHelper block;
    block.addInt("k", 1);
    // The bytes are a valid empty block, so store() is refused for the direction of the archive
    // and not for its content.
    LoadingArchive loading(blockOf(0, {}));
    EXPECT_FALSE(block.store(loading.archive));
    const QByteArray written = storedBytes([&](CArchive& ar) { EXPECT_FALSE(block.load(ar)); });
    EXPECT_TRUE(written.isEmpty());
    // load() has to check the direction before it clears the block; otherwise this entry would be
    // lost.
    EXPECT_EQ(block.count(), 1);
}

TEST(SerializeHelperTest, OddButReadableBlocks)
{
    const QByteArray intDatum = datumHead(12001, "n") + le32(77);
    // result is what load() returns and count the number of datums kept afterwards, which can be
    // lower than the count in the bytes when some are skipped.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool result;
        int count;
    };
    const Case cases[] = {
        {"negative count", le32(1) + le32(0xFFFFFFFFu), true, 0},
        {"block version 2", le32(2) + le32(1) + intDatum, false, 0},
        // A datum of version 2 is dropped after its version field; the rest is read from there.
        {"datum version 2", blockOf(2, le32(2) + intDatum), true, 1},
        // A type from a newer writer is skipped by its byte count.
        {"unknown type", blockOf(2, datumHead(12099, "new") + le64(3) + "abc" + intDatum), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded in(c.bytes);
        // A load replaces what the block held. The entry must be gone even in the version 2 case,
        // where load() returns false.
        in.block.addInt("stale", 1);
        EXPECT_EQ(in.load(), c.result);
        EXPECT_EQ(in.block.count(), c.count);
        int value = 0;
        EXPECT_EQ(in.block.getInt("n", value), c.count == 1);
        EXPECT_FALSE(in.block.getInt("stale", value));
    }
}

// Damaged lengths and counts must fail at once, before allocating or looping over them.
TEST(SerializeHelperTest, DamagedBlocksThrowTheArchiveFault)
{
    // The length stored with this object is correct, so the fault lies in the class name, which no
    // registered class answers to, and not in missing bytes.
    const QByteArray garbageObject = le32(1) + hexBytes("FFFF 0100 0300") + "Zzz";
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The first case claims 2147483647 datums with four bytes left. Others fall short by a little:
    // a length of 10 before five characters, or two of the four bytes of an int.
    const Case cases[] = {
        {"count beyond the bytes left", le32(1) + le32(0x7FFFFFFF) + le32(1)},
        {"buffer of 2^40 bytes", blockOf(1, datumHead(12006, "b") + le64(quint64(1) << 40))},
        {"negative buffer length", blockOf(1, datumHead(12006, "b") + le64(~quint64(0)))},
        {"buffer cut short", blockOf(1, datumHead(12006, "b") + le64(10) + "12345")},
        {"unknown type longer than the rest",
         blockOf(1, datumHead(12099, "u") + le64(quint64(1) << 33) + "abc")},
        {"int cut short", blockOf(1, datumHead(12001, "n") + QByteArray(2, '\0'))},
        {"name cut short", blockOf(1, le32(1) + le32(12001) + QByteArray(1, '\x40') + "ab")},
        {"nested object of an unknown class",
         blockOf(1, datumHead(12007, "o") + le64(quint64(garbageObject.size())) + garbageObject)},
        {"no block at all", QByteArray(2, '\x01')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded in(c.bytes);
        EXPECT_THROW(in.load(), MArchiveException);
    }
}

// Objects nested through keyed blocks each read through a fresh archive; the depth is bounded
// all the same, so a crafted file cannot exhaust the stack.
TEST(SerializeHelperTest, KeyedBlockDeepNestingTest)
{
    // The depth counts the top holder: for 10 the loop runs nine times. The links are joined in a
    // loop, and the returned pointer frees them all through the top.
    auto chain = [](int depth) {
        auto* top = new TKeyedHolder;
        TKeyedHolder* link = top;
        for (int i = 1; i < depth; ++i) {
            auto* next = new TKeyedHolder;
            link->child = next;
            link = next;
        }
        return std::unique_ptr<TKeyedHolder>(top);
    };
    for (int depth : {10, 200}) {
        SCOPED_TRACE(depth);
        std::unique_ptr<TKeyedHolder> top = chain(depth);
        MSerializeHelper block;
        block.addObject("top", top.get(), 0, 0);
        // Storing must succeed at both depths, as storeBlock() checks; the bound applies to
        // reading.
        Loaded in(storeBlock(block));
        // Tells the two tested depths apart: 10 must load and 200 must be refused. Depths near 64
        // aren't tried, so the test doesn't pin down the exact limit.
        if (depth < 64) {
            ASSERT_TRUE(in.load());
            EXPECT_NE(dynamic_cast<const TKeyedHolder*>(in.block.find("top", 12007)->objectValue()),
                      nullptr);
        } else {
            EXPECT_THROW(in.load(), MArchiveEndOfStream);
        }
    }
}

// A number without a name, whether 0 or beyond the known types, gives a text with the number in
// decimal instead of failing.
TEST(SerializeHelperTest, TypeNames)
{
    EXPECT_EQ(MSerializableData::typeName(12009), "LONG LONG");
    EXPECT_EQ(MSerializableData::typeName(12012), "BOOL");
    EXPECT_EQ(MSerializableData::typeName(0), "Unknown (0)");
    EXPECT_EQ(MSerializableData::typeName(12099), "Unknown (12099)");
}
