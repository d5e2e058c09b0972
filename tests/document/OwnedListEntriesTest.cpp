// Owned lists read from a file never free an object twice: a list entry that names an object
// read inside an earlier entry (and owned by it) is damage, refused with the archive fault.

#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "CObList.h"
#include "DocumentTestSupport.h"
#include "LoadedSetList.h"
#include "MException.h"
#include "MSerializeHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int leavesDeleted = 0;

class TLeaf : public CObject
{
    M_DECLARE_SERIAL(TLeaf)

public:
    ~TLeaf() override { ++leavesDeleted; }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar << value;
        else
            ar >> value;
    }
    qint32 value = 0;
};

// Owns the one object it saves through the same archive.
class TOwner : public CObject
{
    M_DECLARE_SERIAL(TOwner)

public:
    ~TOwner() override { delete child; }
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar.writeObject(child);
        else
            child = ar.readObject(nullptr);
    }
    CObject* child = nullptr;
};

M_IMPLEMENT_SERIAL(TLeaf, "CObject", 1)
M_IMPLEMENT_SERIAL(TOwner, "CObject", 1)

QByteArray blockWithList(CObList& list)
{
    return storedBytes([&](CArchive& ar) {
        MSerializeHelper block;
        block.addObject("List", &list, 0, 0);
        block.store(ar);
    });
}

TEST(OwnedListEntriesTest, EntryOwnedByAnEarlierEntryIsRefused)
{
    auto* leaf = new TLeaf;
    TOwner owner;
    owner.child = leaf;
    CObList list;
    list.append(&owner);
    list.append(leaf);
    const QByteArray bytes = blockWithList(list);

    leavesDeleted = 0;
    {
        LoadingArchive in(bytes);
        MSerializeHelper block;
        EXPECT_THROW(block.load(in.archive), MArchiveException);
    }
    EXPECT_EQ(leavesDeleted, 1);
}

TEST(OwnedListEntriesTest, ListsOfIndependentEntriesLoad)
{
    TLeaf first;
    TLeaf second;
    TOwner owner;
    owner.child = new TLeaf;
    CObList list;
    list.append(&first);
    list.append(&owner);
    list.append(&second);
    const QByteArray bytes = blockWithList(list);

    leavesDeleted = 0;
    {
        LoadingArchive in(bytes);
        MSerializeHelper block;
        ASSERT_TRUE(block.load(in.archive));
        const auto* loaded = dynamic_cast<const CObList*>(block.find("List", 12007)->objectValue());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->count(), 3);
    }
    EXPECT_EQ(leavesDeleted, 3);
}

// The document's own taking of a loaded set list: repeats and the list itself are dropped, a
// non-set refuses the list and every item is freed once.
TEST(OwnedListEntriesTest, TakingLoadedSetsDropsRepeatsAndRefusesOthers)
{
    auto* list = new CObList;
    MGenerator* set = makeTestSet(1);
    list->append(set);
    list->append(set);
    list->append(list);
    const QList<MGenerator*> sets = takeLoadedSets(list);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.first(), set);
    delete set;

    leavesDeleted = 0;
    auto* mixed = new CObList;
    auto* leaf = new TLeaf;
    mixed->append(makeTestSet(1));
    mixed->append(leaf);
    mixed->append(leaf);
    EXPECT_THROW(takeLoadedSets(mixed), MArchiveException);
    EXPECT_EQ(leavesDeleted, 1);
    EXPECT_THROW(takeLoadedSets(new TLeaf), MArchiveException);
    EXPECT_TRUE(takeLoadedSets(nullptr).isEmpty());
}

} // namespace
