// The document's page dimensions, its column setting and its reset from the preferences.

#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MLayoutCursor.h"
#include "MPreferences.h"

#include <QPageSize>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A set that only counts its deletions and dropped layouts.
class CountingSet : public MGenerator
{
public:
    // The counter belongs to the test, since the set itself is gone by the time a deletion is
    // checked. It must outlive the set, so each test declares it before the document that will
    // delete the set.
    explicit CountingSet(int* deleted) : m_deleted(deleted) {}
    ~CountingSet() override { ++*m_deleted; }
    MQuestion* makeQuestion() override { return nullptr; }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
    // Counts the call and drops nothing, so a test can tell whether a change of the document
    // reached its sets.
    void invalidateLayout() override { ++invalidated; }
    int invalidated = 0;

private:
    int* m_deleted;
};

class DocumentTest : public ::testing::Test
{
protected:
    // The preferences are shared by the whole process. Each test works on them directly, and the
    // copy taken here is put back even when an assertion ends the test early.
    void SetUp() override { saved = applicationPreferences(); }
    void TearDown() override { applicationPreferences() = saved; }
    MPreferences saved;
};

TEST_F(DocumentTest, PageDimensions)
{
    const struct
    {
        int pageSize;
        // 1 turns the paper on its side: Letter, 12240 by 15840 upright, becomes 15840 by 12240.
        int orientation;
        MRect margins;
        MSize paper;
        // The paper less its margins: for the A4 row 11906 - 972 - 720 = 10214 across and 16838 -
        // 576 - 432 = 15830 down.
        MSize printable;
        // The printable width less 1152: 10214 - 1152 = 9062.
        int textWidth;
        // Half the printable width less the same 1152: 10214 / 2 - 1152 = 3955. With 6000
        // printable this would give 1848, so the floor of 3168 applies.
        int narrowTextWidth;
    } cases[] = {
        {MDocument::kA4, 0, MRect(972, 576, 720, 432), MSize(11906, 16838), MSize(10214, 15830),
         9062, 3955},
        {MDocument::kLetter, 1, MRect(0, 0, 0, 0), MSize(15840, 12240), MSize(15840, 12240), 14688,
         6768},
        {MDocument::kLegal, 0, MRect(720, 720, 720, 720), MSize(12240, 20160), MSize(10800, 18720),
         9648, 4248},
        // The three-inch floor keeps both text widths at 3168 or more.
        {MDocument::kLetter, 0, MRect(3120, 0, 3120, 0), MSize(12240, 15840), MSize(6000, 15840),
         4848, 3168},
        {MDocument::kLetter, 0, MRect(6000, 0, 6000, 0), MSize(12240, 15840), MSize(240, 15840),
         3168, 3168},
    };
    for (const auto& c : cases) {
        // The left margin is part of the trace because the two upright Letter rows differ in
        // nothing else but their margins.
        SCOPED_TRACE(testing::Message()
                     << c.pageSize << " " << c.orientation << " " << c.margins.left);
        MDocument document;
        document.setPageSize(c.pageSize);
        document.setOrientation(c.orientation);
        document.setMargins(c.margins);
        EXPECT_EQ(document.paperSize().width, c.paper.width);
        EXPECT_EQ(document.paperSize().height, c.paper.height);
        EXPECT_EQ(document.printableAreaSize().width, c.printable.width);
        EXPECT_EQ(document.printableAreaSize().height, c.printable.height);
        EXPECT_EQ(document.fullTextWidth(), c.textWidth);
        EXPECT_EQ(document.textWidth(), c.textWidth);
        EXPECT_EQ(document.narrowTextWidth(), c.narrowTextWidth);

        MLayoutCursor cursor;
        cursor.newPage();
        // The page is begun before the cursor gets its dimensions, and doing so must not move it
        // on to a second page.
        document.initLayoutCursor(cursor);
        EXPECT_EQ(cursor.currentPage(), 1);
        EXPECT_EQ(cursor.pageWidth(), c.paper.width);
        EXPECT_EQ(cursor.pageHeight(), c.paper.height);
        EXPECT_EQ(cursor.marginLeft(), c.margins.left);
        EXPECT_EQ(cursor.marginBottom(), c.margins.bottom);
        // Vertical positions count downwards from the paper's top edge as negative numbers, so the
        // first row of the A4 case starts at -576.
        EXPECT_EQ(cursor.rowTop(), -c.margins.top);
    }
}

TEST_F(DocumentTest, PaperCodesOutsideTheKnownSizes)
{
    MDocument document;
    // Other sizes come from QPageSize in millimetres, as for portrait.
    document.setPageSize(int(QPageSize::A5));
    EXPECT_NEAR(document.paperWidth(), 148.0, 0.5);
    EXPECT_NEAR(document.paperHeight(), 210.0, 0.5);

    for (int code : {-1, 9999, MDocument::kCustomPaper}) {
        SCOPED_TRACE(code);
        document.setPageSize(code);
        // A code without a known size gives negative dimensions, not zero and not those of some
        // default paper.
        EXPECT_LT(document.paperWidth(), 0.0);
        EXPECT_LT(document.paperHeight(), 0.0);
        // A cursor for paper of no size still starts on page 1.
        MLayoutCursor cursor;
        cursor.newPage();
        document.initLayoutCursor(cursor);
        EXPECT_EQ(cursor.currentPage(), 1);
    }
}

TEST_F(DocumentTest, HugeMarginsDoNotOverflow)
{
    MDocument document;
    document.setPageSize(MDocument::kLetter);
    // Two such margins add up to 4000000000, more than a 32-bit int holds, so plain subtraction
    // from the paper width would overflow.
    document.setMargins(MRect(2000000000, 2000000000, 2000000000, 2000000000));
    // Held to the paper: the left and top margins take it all, the others nothing.
    EXPECT_EQ(document.margins().left, 12240);
    EXPECT_EQ(document.margins().right, 0);
    EXPECT_EQ(document.printableAreaSize().width, 0);
    EXPECT_EQ(document.printableAreaSize().height, 0);
    EXPECT_EQ(document.narrowTextWidth(), 3168);
}

TEST_F(DocumentTest, NumColumnsAcceptsOnlyAChange)
{
    int deleted = 0;
    MDocument document;
    auto* set = new CountingSet(&deleted);
    document.sets().append(set);
    document.resetFromPreferences();
    EXPECT_EQ(deleted, 1);
    // The reset deleted the first set, so its pointer is dead and the column checks need a new
    // one.
    set = new CountingSet(&deleted);
    document.sets().append(set);
    ASSERT_EQ(document.numColumns(), 2);

    // 3 and 0 are refused as values and 2 because it is already set. None of them may make a set
    // drop its layout.
    EXPECT_FALSE(document.setNumColumns(3));
    EXPECT_FALSE(document.setNumColumns(2));
    EXPECT_FALSE(document.setNumColumns(0));
    EXPECT_EQ(document.numColumns(), 2);
    EXPECT_EQ(set->invalidated, 0);
    EXPECT_TRUE(document.setNumColumns(1));
    EXPECT_EQ(document.numColumns(), 1);
    EXPECT_EQ(set->invalidated, 1);
}

TEST_F(DocumentTest, ResetTakesThePreferences)
{
    int deleted = 0;
    {
        // A reference, not a copy: the assignments below change what the reset reads.
        MPreferences& preferences = applicationPreferences();
        preferences.defaultPageSize = MDocument::kA4;
        preferences.defaultPageOrientation = 1;
        preferences.margins = MRect(100, 200, 300, 400);
        preferences.tightLayout = 1;

        MDocument document;
        // A new document has not read the preferences yet, although tight layout is already on
        // there.
        EXPECT_EQ(document.tightLayout(), 0);
        EXPECT_EQ(document.numColumns(), 0);
        document.sets().append(new CountingSet(&deleted));
        document.sets().append(new CountingSet(&deleted));
        document.resetFromPreferences();
        EXPECT_EQ(deleted, 2);
        EXPECT_TRUE(document.sets().isEmpty());
        EXPECT_EQ(document.pageSize(), MDocument::kA4);
        // The long side of A4, because the orientation was taken over along with the page size.
        EXPECT_EQ(document.paperSize().width, 16838);
        EXPECT_EQ(document.margins().right, 300);
        EXPECT_EQ(document.tightLayout(), 1);
        EXPECT_EQ(document.numColumns(), 2);

        // This set is left in the document on purpose: the end of the block destroys the document,
        // which must raise the count from 2 to 3.
        document.sets().append(new CountingSet(&deleted));
    }
    // The document owns its sets.
    EXPECT_EQ(deleted, 3);
}

} // namespace
