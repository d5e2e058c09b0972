/*
 * Edits pointer lists, object lists and string arrays and compares the outcome with short
 * literals. For CPtrList, fill turns text into items and contents turns the list back into text
 * while checking links and count, so a broken link shows at the next comparison. The CObList tests
 * store a list as archive bytes and load it again, or load from handwritten bytes. A list does not
 * own its items, so tests that load real objects free them themselves. For CStringArray, arrayOf
 * and joined play the part of fill and contents.
 */
#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"

#include "CObList.h"
#include "CPtrList.h"
#include "CStringArray.h"
#include "MException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Items are single letters; a list reads as the string of its letters, head to tail, and the
// walk backwards from the tail must give the same sequence.
char letters[] = "abcdefghijklmnopqrstuvwxyz";

// A given letter yields the same address on every call, so items can be compared as plain
// pointers: item('c') is &letters[2]. The argument must lie in 'a' to 'z', or the index leaves the
// alphabet.
void* item(char c)
{
    return &letters[c - 'a'];
}

std::string contents(const CPtrList& list)
{
    std::string forward;
    // next returns the item at p and moves p on, to null after the tail, which is why the loop has
    // no step of its own; previous does the same towards the head.
    for (CPtrList::Position p = list.headPosition(); p;)
        forward += *static_cast<char*>(list.next(p));
    std::string backward;
    auto& mutableList = const_cast<CPtrList&>(list);
    for (CPtrList::Position p = list.tailPosition(); p;)
        backward.insert(backward.begin(), *static_cast<char*>(mutableList.previous(p)));
    EXPECT_EQ(forward, backward) << "links disagree";
    EXPECT_EQ(int(forward.size()), list.count());
    return forward;
}

void fill(CPtrList& list, const char* text)
{
    for (const char* c = text; *c; ++c)
        list.append(item(*c));
}

TEST(ListTest, InsertAndRemoveKeepBothLinkDirections)
{
    CPtrList list;
    fill(list, "bd");
    list.insertBefore(list.headPosition(), item('a'));
    list.insertAfter(list.positionAt(1), item('c'));
    list.insertAfter(list.tailPosition(), item('e'));
    EXPECT_EQ(contents(list), "abcde");
    EXPECT_EQ(list.first(), item('a'));
    EXPECT_EQ(list.last(), item('e'));

    // A null position stands for the whole list: inserting before it adds at the head, inserting
    // after it adds at the tail.
    list.insertBefore(nullptr, item('z'));
    list.insertAfter(nullptr, item('y'));
    EXPECT_EQ(contents(list), "zabcdey");

    list.removeAt(list.headPosition());
    list.removeAt(list.tailPosition());
    // With z and y gone the list is "abcde", so this unlinks a middle node; the null position
    // after it must change nothing.
    list.removeAt(list.positionOf(item('c')));
    list.removeAt(nullptr);
    EXPECT_EQ(contents(list), "abde");

    list.setAt(list.positionAt(2), item('x'));
    EXPECT_EQ(contents(list), "abxe");
    EXPECT_EQ(list.takeFirst(), item('a'));
    EXPECT_EQ(list.takeLast(), item('e'));
    EXPECT_EQ(contents(list), "bx");

    list.clear();
    EXPECT_EQ(list.headPosition(), nullptr);
    EXPECT_EQ(list.tailPosition(), nullptr);
    // Taking from an empty list gives null and must leave the count at 0 rather than lower it.
    EXPECT_EQ(list.takeFirst(), nullptr);
    EXPECT_EQ(list.takeLast(), nullptr);
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST(ListTest, PositionsByIndexAndByItem)
{
    CPtrList list;
    // The letter b stands at index 1 and again at 5, so a search has a second match to find.
    fill(list, "abcdeb");
    const int n = list.count();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(list.at(list.positionAt(i)), item("abcdeb"[i])) << i;
    EXPECT_EQ(list.positionAt(n - 1), list.tailPosition());
    EXPECT_EQ(list.positionAt(0), list.headPosition());
    EXPECT_EQ(list.positionAt(-1), nullptr);
    EXPECT_EQ(list.positionAt(n), nullptr);

    const CPtrList::Position firstB = list.positionOf(item('b'));
    EXPECT_EQ(firstB, list.positionAt(1));
    // A search with a start position begins after it, not at it: from index 1 it finds the b at 5,
    // and from the tail it finds nothing.
    EXPECT_EQ(list.positionOf(item('b'), firstB), list.positionAt(5));
    EXPECT_EQ(list.positionOf(item('a'), list.positionAt(0)), nullptr);
    EXPECT_EQ(list.positionOf(item('b'), list.tailPosition()), nullptr);
    EXPECT_EQ(list.positionOf(item('z')), nullptr);
}

TEST(ListTest, AppendAndPrependOtherLists)
{
    struct Case
    {
        const char* target;
        const char* other;
        const char* appended;
        const char* prepended;
    };
    const Case cases[] = {
        {"ab", "xy", "abxy", "xyab"},
        {"", "xy", "xy", "xy"},
        {"ab", "", "ab", "ab"},
    };
    for (const Case& c : cases) {
        CPtrList other;
        fill(other, c.other);
        CPtrList appended, prepended;
        fill(appended, c.target);
        fill(prepended, c.target);
        appended.append(other);
        prepended.prepend(other);
        EXPECT_EQ(contents(appended), c.appended);
        EXPECT_EQ(contents(prepended), c.prepended);
        // Joining copies the items into new nodes, so the source list keeps its own contents.
        EXPECT_EQ(contents(other), c.other);
    }

    // A list joined to itself doubles once instead of chasing its own new tail.
    CPtrList self;
    fill(self, "abc");
    self.append(self);
    EXPECT_EQ(contents(self), "abcabc");
    self.prepend(self);
    EXPECT_EQ(contents(self), "abcabcabcabc");
}

TEST(ListTest, SwapExchangesTheNodesThemselves)
{
    CPtrList left;
    CPtrList right;
    fill(left, "abc");
    fill(right, "xy");
    // Held across the swap, this position stays usable only if the nodes move between the lists
    // instead of being rebuilt.
    const CPtrList::Position b = left.positionAt(1);
    left.swap(right);
    EXPECT_EQ(contents(left), "xy");
    EXPECT_EQ(contents(right), "abc");
    // The position still names b, now in the other list.
    EXPECT_EQ(right.positionOf(item('b')), b);
    right.insertAfter(b, item('z'));
    EXPECT_EQ(contents(right), "abzc");

    CPtrList empty;
    empty.swap(right);
    EXPECT_EQ(contents(empty), "abzc");
    EXPECT_EQ(contents(right), "");
    // After trading with an empty list, right must have no old tail left; otherwise q would be
    // linked to a node that now belongs to the other list.
    right.append(item('q'));
    EXPECT_EQ(contents(right), "q");
}

TEST(ListTest, ObjectListStoresRepeatedObjectOnce)
{
    TPoint point(5, 6);
    CObList list;
    list.append(&point);
    list.append(&point);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar << &list; });
    // The count 2 comes first as 0200, then the point in full. Its second entry is only the
    // reference 0400, since classes and objects share one numbering: CObList 1, the list 2, TPoint
    // 3, the point 4.
    const QByteArray expected = newClassTag(0, "CObList") + hexBytes("0200") +
                                newClassTag(1, "TPoint") + le32(5) + le32(6) + hexBytes("0400");
    EXPECT_EQ(hexOf(bytes), hexOf(expected));

    LoadingArchive in(bytes);
    CObject* loaded = nullptr;
    in.archive >> loaded;
    ASSERT_NE(loaded, nullptr);
    auto* items = static_cast<CObList*>(loaded);
    ASSERT_EQ(items->count(), 2);
    EXPECT_EQ(items->first(), items->last());
    EXPECT_EQ(static_cast<TPoint*>(items->first())->y, 6);
    // Both entries are the same object, so it is deleted once, and before the list through which
    // it is reached.
    delete static_cast<TPoint*>(items->first());
    delete items;
}

TEST(ListTest, LoadingAppendsAfterExistingItems)
{
    TPoint stored(1, 1), kept(2, 2);
    CObList source;
    source.append(&stored);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { source.serialize(ar); });

    CObList target;
    target.append(&kept);
    LoadingArchive in(bytes);
    target.serialize(in.archive);
    ASSERT_EQ(target.count(), 2);
    EXPECT_EQ(target.first(), &kept);
    EXPECT_EQ(static_cast<TPoint*>(target.last())->x, 1);
    deleteLiveFixtures();
}

TEST(ListTest, LargeObjectListUsesTheCountEscape)
{
    std::vector<TPoint> points(70000);
    CObList list;
    for (TPoint& p : points)
        list.append(&p);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { list.serialize(ar); });
    // 70000 exceeds the 16-bit maximum of 65535, so ff ff is written as an escape, followed by the
    // count in 32 bits, low byte first: 0x00011170 becomes 70 11 01 00.
    EXPECT_TRUE(bytes.startsWith(hexBytes("ff ff 70 11 01 00")));

    CObList loaded;
    LoadingArchive in(bytes);
    loaded.serialize(in.archive);
    EXPECT_EQ(loaded.count(), 70000);
    deleteLiveFixtures();
}

// A damaged count must neither allocate for nor loop over items the stream cannot hold.
TEST(ListTest, ObjectListCountBeyondTheDataIsRefused)
{
    CObList list;
    LoadingArchive in(hexBytes("ff ff ff ff ff ff 00 00"));
    EXPECT_THROW(list.serialize(in.archive), MArchiveEndOfStream);
    EXPECT_EQ(list.count(), 0);

    // Items read before the failure stay in the list.
    LoadingArchive partial(hexBytes("0300 0000 0000"));
    // The count says 3, but the data holds two null references of two bytes each. Nulls count as
    // items, so two are in the list when the third read fails.
    EXPECT_THROW(list.serialize(partial.archive), MArchiveEndOfStream);
    EXPECT_EQ(list.count(), 2);
}

TEST(ListTest, ObjectListConvertsBeforeDroppingTheType)
{
    // CObject is not the first base here, so its address differs from the object's.
    struct Padding
    {
        virtual ~Padding() = default;
        int filler = 0;
    };
    struct Both : Padding, CObject
    {
    };
    Both both;
    CObList list;
    list.append(&both);
    EXPECT_EQ(static_cast<CObject*>(list.first()), static_cast<CObject*>(&both));
    // The lookup has to convert to CObject* just as append did; comparing the unconverted address
    // of both would find nothing.
    EXPECT_EQ(list.positionOf(&both), list.headPosition());
}

std::string joined(const CStringArray& array)
{
    std::string text;
    for (int i = 0; i < array.size(); ++i)
        text += std::string(i ? "," : "") + array.at(i).text();
    return text;
}

CStringArray arrayOf(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* t : texts)
        array.add(t);
    return array;
}

TEST(ListTest, StringArrayEditing)
{
    CStringArray array;
    EXPECT_EQ(array.add("one"), 0);
    EXPECT_EQ(array.add("two"), 1);
    // append returns the index of the first string it added, here 2 because two were present.
    EXPECT_EQ(array.append(arrayOf({"three", "four"})), 2);
    EXPECT_EQ(joined(array), "one,two,three,four");
    // Valid indexes are 0 to 3 here, so -1 and 4 are ignored and only "two" is removed.
    array.removeAt(-1);
    array.removeAt(4);
    array.removeAt(1);
    EXPECT_EQ(joined(array), "one,three,four");
    EXPECT_EQ(array.append(array), 3);
    EXPECT_EQ(joined(array), "one,three,four,one,three,four");
}

TEST(ListTest, StringArrayRemovesDuplicates)
{
    struct Case
    {
        std::initializer_list<const char*> input;
        bool caseSensitive;
        const char* kept;
    };
    const Case cases[] = {
        {{"a", "A", "b", "a"}, false, "a,b"},
        {{"a", "A", "b", "a"}, true, "a,A,b"},
        {{"x", "x", "x", "y", "x"}, true, "x,y"},
        {{"Ab", "aB", "AB", "c", "C"}, false, "Ab,c"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        CStringArray array = arrayOf(c.input);
        // The first spelling of a string survives in its place and later matches go, adjacent or
        // not: ignoring case, Ab, aB, AB, c, C leaves Ab, c.
        array.removeDuplicates(c.caseSensitive);
        EXPECT_EQ(joined(array), c.kept);
    }
}

TEST(ListTest, StringArrayToQStringList)
{
    const CStringArray array = arrayOf({"caf\xc3\xa9", "plain"});
    // The bytes c3 a9 are one character in UTF-8, the default decoding, but two in ISO-8859-1, so
    // the same entry has four characters here and five below.
    EXPECT_EQ(array.toQStringList(), QStringList({QString::fromUtf8("caf\xc3\xa9"), "plain"}));
    EXPECT_EQ(array.toQStringList("ISO-8859-1").first(), QString::fromLatin1("caf\xc3\xa9"));
}

} // namespace
