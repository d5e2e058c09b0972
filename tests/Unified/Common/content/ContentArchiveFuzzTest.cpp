// Damaged saved math lists holding number lines, compound inequalities and approximations: every
// truncation and seeded random damage either loads or throws one of the program's own faults.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MException.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

namespace {

// Writes the list with writeObject, so the class information is part of the bytes and gets
// truncated and damaged too. The three items have different kinds, which brings several loaders
// into play.
QByteArray savedList()
{
    MLineGraph line(-4, 6, 1.5);
    line.addInterval(MInterval(1, -2, 3, 0));
    line.addInterval(MInterval(0, 5, 9, 1));
    MMathList list;
    list.append(MMathObject(line));
    list.append(MMathObject(MCompoundInequality(CString("-3 < x <= 4"))));
    list.append(MMathObject(MApproximation("x ~= 3.14")));
    return storedBytes([&](CArchive& ar) { ar.writeObject(&list); });
}

// Only the program's own faults may escape a load.
void load(const QByteArray& data, const char* what, quint32 seed)
{
    // Constructed outside the try block, so just the reading itself is covered by the handlers.
    LoadingArchive in(data);
    try {
        // The unique_ptr frees the list when damaged bytes happen to load.
        std::unique_ptr<CObject> loaded(in.archive.readObject(&MMathList::classRecord));
    } catch (const MException&) {
        // expected for damaged data
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << " seed " << seed << ": foreign exception " << e.what();
    } catch (...) {
        // Catches thrown values that are not derived from std::exception.
        ADD_FAILURE() << what << " seed " << seed << ": foreign exception";
    }
}

} // namespace

TEST(ContentArchiveFuzzTest, SavedListLoadsBackWhole)
{
    const QByteArray bytes = savedList();
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> loaded(in.archive.readObject(&MMathList::classRecord));
    auto* list = dynamic_cast<MMathList*>(loaded.get());
    // Stops here on null, because the checks below go through the pointer.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemAt(0)->kind(), MMathObject::KindLineGraph);
    EXPECT_EQ(list->itemAt(0)->lineGraph()->intervalCount(), 2);
    EXPECT_EQ(list->itemAt(1)->kind(), MMathObject::KindCompoundInequality);
    EXPECT_EQ(list->itemAt(2)->kind(), MMathObject::KindApproximation);
    // A number line has no typed form.
    EXPECT_FALSE(list->hasInputText(false));
    EXPECT_EQ(list->itemAt(1)->inputText() + list->itemAt(2)->inputText(),
              CString("[-3 < x <= 4][x ~= 3.14]"));
    // Nothing may be left over: remaining bytes would mean that the reader and the writer disagree
    // about the layout.
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

TEST(ContentArchiveFuzzTest, EveryTruncationThrows)
{
    const QByteArray bytes = savedList();
    for (int cut = 0; cut < bytes.size(); ++cut) {
        LoadingArchive in(bytes.left(cut));
        // Wrapping the result frees the object if a shortened list loads after all, so that a
        // failing check does not leak as well.
        EXPECT_THROW(std::unique_ptr<CObject>(in.archive.readObject(&MMathList::classRecord)),
                     MArchiveException)
            << "cut " << cut;
    }
}

TEST(ContentArchiveFuzzTest, DamagedBytesOnlyLoadOrThrow)
{
    const QByteArray bytes = savedList();
    for (quint32 seed : {808u, 1408u, 708u}) {
        // Seeds once for each block of 300 rounds. The failure message names the seed but not the
        // round, so replaying a failure means running the block from its start.
        threadSrand(seed);
        for (int i = 0; i < 300; ++i) {
            // Each round starts from the intact bytes, so damage does not pile up.
            QByteArray data = bytes;
            // Makes one to four hits, half of them 0xFF on average. A hit may land on the same
            // place twice or write the value already there, so some rounds load normally.
            for (int n = randomInt(1, 4); n > 0; --n)
                data[randomInt(0, data.size() - 1)] =
                    percentChance(50) ? char(randomInt(0, 255)) : '\xFF';
            load(data, "damaged", seed);
        }
    }
}
