// A list whose load is cut short frees the objects it created, and only those.
#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"

#include "CObList.h"
#include "MException.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bag of three points and a shared node, cut at every length: whatever fails leaves no
// fixture alive once the objects the caller received are freed.
TEST(ListCutShortTest, CutListLeavesNoItemBehind)
{
    TPoint a(1, 2), b(3, 4), c(5, 6);
    TNode node;
    node.child = &a;
    TBag bag;
    bag.append(&a);
    bag.append(&node);
    bag.append(&b);
    bag.append(&a);
    bag.append(&c);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&bag); });
    ASSERT_TRUE(liveFixtures().isEmpty());

    for (int length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        LoadingArchive in(bytes.left(length));
        EXPECT_THROW(in.archive.readObject(nullptr), MArchiveException);
        EXPECT_TRUE(liveFixtures().isEmpty()) << liveFixtures().size() << " left alive";
        deleteLiveFixtures();
    }
}

// Objects the list names but did not read itself (read before it by the same archive) stay.
TEST(ListCutShortTest, ReferencesReadEarlierStay)
{
    TPoint shared(7, 8), other(9, 9);
    CObList list;
    list.append(&shared);
    list.append(&other);
    const QByteArray bytes = storedBytes([&](CArchive& ar) {
        ar.writeObject(&shared);
        list.serialize(ar);
    });
    LoadingArchive in(bytes.left(bytes.size() - 1));
    std::unique_ptr<CObject> first(in.archive.readObject(nullptr));
    ASSERT_NE(first, nullptr);
    CObList loaded;
    EXPECT_THROW(loaded.serialize(in.archive), MArchiveEndOfStream);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.first(), first.get());
    EXPECT_EQ(liveFixtures().size(), 1);
    first.reset();
    EXPECT_TRUE(liveFixtures().isEmpty());
}

} // namespace
