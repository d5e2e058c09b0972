// Figures as items of math lists: appending, the single-figure query, copies, the text forms and
// the archive form of a list that holds a figure.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MException.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A figure whose child is of a derived class, so the copy rules are exercised.
MShape* makeFigure()
{
    auto* shape = new MShape("Fig");
    shape->addElement(new MLineSegment(0, 0, 100, 50, CString("Fig Side")));
    return shape;
}

QByteArray storedList(MMathList& list)
{
    return storedBytes([&](CArchive& ar) { list.serialize(ar); });
}

} // namespace

TEST(MathListFigures, AppendShapeOwnsTheFigureAndSingleShapeFindsIt)
{
    MMathList list;
    MShape* figure = makeFigure();
    list.appendShape(figure);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemAt(0)->kind(), MMathObject::KindShape);
    // The list holds the very figure it was given, not a copy.
    EXPECT_EQ(list.singleShape(), figure);
    EXPECT_TRUE(list.containsFigure());
    EXPECT_FALSE(list.containsMath());
    EXPECT_STREQ(list.plainText().text(), "(Shape)");
    EXPECT_EQ(list.hashValue(), 1208);

    list.appendShape(nullptr);
    EXPECT_EQ(list.count(), 1);

    // Only a list whose one item is a figure answers.
    list.append(MMathObject("text"));
    EXPECT_EQ(list.singleShape(), nullptr);
    EXPECT_EQ(MMathList().singleShape(), nullptr);
    EXPECT_EQ(MMathList(MMathObject("text")).singleShape(), nullptr);
}

TEST(MathListFigures, CopiesAreDeepAndCompareEqual)
{
    MMathList list;
    list.append(MMathObject("See "));
    list.appendShape(makeFigure());
    const MMathList copy(list);
    ASSERT_EQ(copy.count(), 2);
    const MShape* original = list.itemAt(1)->shape();
    const MShape* copied = copy.itemAt(1)->shape();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, original);
    EXPECT_TRUE(copy == list);
    ASSERT_EQ(copied->count(), 1);
    EXPECT_NE(copied->elementAt(0), original->elementAt(0));

    // Moving the copy's figure leaves the original where it was.
    copy.itemAt(1)->shape()->translateBy(10, 0);
    auto* side = dynamic_cast<MLineSegment*>(original->elementAt(0));
    ASSERT_NE(side, nullptr);
    EXPECT_DOUBLE_EQ(side->startPoint().x, 0);
    EXPECT_FALSE(copy == list);
}

TEST(MathListFigures, SavedFigureItemsLoadBack)
{
    MMathList list;
    list.append(MMathObject("Figure: "));
    list.appendShape(makeFigure());
    const QByteArray bytes = storedList(list);

    MMathList loaded;
    LoadingArchive in(bytes);
    loaded.serialize(in.archive);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
    ASSERT_EQ(loaded.count(), 2);
    ASSERT_EQ(loaded.itemAt(1)->kind(), MMathObject::KindShape);
    const MShape* figure = loaded.itemAt(1)->shape();
    ASSERT_EQ(figure->count(), 1);
    // The child keeps its own class; the holder's figure is a plain MShape.
    auto* side = dynamic_cast<MLineSegment*>(figure->elementAt(0));
    ASSERT_NE(side, nullptr);
    EXPECT_DOUBLE_EQ(side->endPoint().x, 100);
    EXPECT_DOUBLE_EQ(side->endPoint().y, 50);
    EXPECT_TRUE(loaded == list);
    EXPECT_EQ(storedList(loaded), bytes);

    // Every truncation throws the archive fault and leaks nothing.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMathList damaged;
        LoadingArchive part(bytes.left(cut));
        EXPECT_THROW(damaged.serialize(part.archive), MArchiveException) << cut;
    }
}
