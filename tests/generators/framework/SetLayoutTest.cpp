// Laying question sets out on the pages: directions kept with their first question, runs of sets
// sharing their directions, the compact block of lone questions, drawing one page of a full
// layout, the answer key and the hit tests. Questions here report fixed sizes; directions are
// measured through the layout itself, never by their pixel widths.

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MAnswerKeyRows.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLayoutCursor.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Letter paper with one-inch margins: content 10800 wide, rows from y = -720 down to -15120.
constexpr int kMargin = 720;
constexpr int kContentWidth = 10800;
constexpr int kUsableHeight = 14400;
constexpr int kDirectionsGap = 200;

constexpr int kTopicCode = 4343;

// A set whose questions the tests add by hand.
class LayoutSet : public MGenerator
{
public:
    MQuestion* makeQuestion() override { return nullptr; }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
};

// A question of fixed size that remembers where it was drawn.
class FixedQuestion : public MQuestion
{
public:
    FixedQuestion(int id, MSize size, MSize keySize) : m_size(size), m_keySize(keySize)
    {
        setIdConsts(kTopicCode, id, 0, 0, 0, 0, 0);
    }

    bool hasInvalidPart() const override { return false; }
    void scrambleChoices(int) override {}
    void drawQuestion(MSize& out, QPainter*, const QPoint& pos, int measureOnly, int showNumber,
                      int presentation) override
    {
        EXPECT_EQ(showNumber, 1);
        EXPECT_EQ(presentation, 0);
        if (!measureOnly)
            drawnAt.push_back(pos);
        m_box.width = m_size.width;
        m_box.height = m_size.height;
        m_layoutValid = 1;
        out = m_size;
    }
    void drawAnswerKeyEntry(MSize& out, QPainter*, const QPoint& pos, int measureOnly) override
    {
        if (!measureOnly)
            keyAt.push_back(pos);
        out = m_keySize;
    }
    MPlenartQuestion* makeExportRecord() override { return nullptr; }

    void setKeySize(MSize size) { m_keySize = size; }

    std::vector<QPoint> drawnAt;
    std::vector<QPoint> keyAt;

private:
    MSize m_size;
    MSize m_keySize;
};

// Records what the layout draws, in layout units.
struct Canvas
{
    RecordingPaintDevice device;
    QPainter painter;
    Canvas()
    {
        painter.begin(&device);
        setUpPainter(&painter, 0, 1.0);
    }
    int runs(const QString& text) const
    {
        int n = 0;
        for (const auto& record : device.texts())
            n += record.text == text ? 1 : 0;
        return n;
    }
};

bool sameCursor(const MLayoutCursor& a, const MLayoutCursor& b)
{
    return a.currentPage() == b.currentPage() && a.rowTop() == b.rowTop() &&
           a.rowBottom() == b.rowBottom() && a.nextX() == b.nextX();
}

bool sameBox(const MPlacedBox& a, const MPlacedBox& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.page == b.page;
}

class SetLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedPreferences = applicationPreferences();
        resetDocument();
    }
    void TearDown() override
    {
        document().resetFromPreferences();
        applicationPreferences() = savedPreferences;
    }

    // No sets; Letter paper with the test margins; tight layout off.
    static void resetDocument()
    {
        document().resetFromPreferences();
        document().setPageSize(MDocument::kLetter);
        document().setOrientation(0);
        document().setMargins(MRect(kMargin, kMargin, kMargin, kMargin));
        document().setTightLayout(0);
    }

    static MDocument& document() { return applicationDocument(); }

    MLayoutCursor freshCursor() const
    {
        MLayoutCursor cursor;
        document().initLayoutCursor(cursor);
        return cursor;
    }

    // A set of fixed-size questions appended to the document, which owns it.
    LayoutSet* addSet(const char* directions, const std::vector<MSize>& sizes,
                      MSize keySize = MSize(2000, 300))
    {
        auto* set = new LayoutSet;
        set->setTopicDirections(directions);
        for (const MSize& size : sizes) {
            auto* question = new FixedQuestion(nextId++, size, keySize);
            EXPECT_EQ(set->addQuestion(question), 1);
        }
        document().sets().append(set);
        return set;
    }

    static FixedQuestion* question(const MGenerator* set, int index)
    {
        return static_cast<FixedQuestion*>(set->questionAt(index));
    }

    static std::vector<MGenerator*> sets()
    {
        std::vector<MGenerator*> out;
        CPtrList::Position position = document().sets().headPosition();
        while (position)
            out.push_back(
                static_cast<MGenerator*>(static_cast<CObject*>(document().sets().next(position))));
        return out;
    }

    // The document's page walk: a set omits its directions when the last set with questions
    // before it had the same ones.
    static void layOut(QPainter* painter, MLayoutCursor& cursor, int pageFilter)
    {
        const std::vector<MGenerator*> all = sets();
        CString remembered;
        for (size_t i = 0; i < all.size(); ++i) {
            MGenerator* next = i + 1 < all.size() ? all[i + 1] : nullptr;
            const int same = all[i]->directions() == remembered ? 1 : 0;
            all[i]->drawQuestions(painter, cursor, same, pageFilter, next);
            if (all[i]->questionCount() > 0)
                remembered = all[i]->directions();
        }
    }

    // Height of a set's directions block (text and gap) at full or half width.
    int directionsBlock(MGenerator* set, int columns)
    {
        return set->drawDirections(&canvas.painter, QPoint(0, 0), 1, columns).height() +
               kDirectionsGap;
    }

    Canvas canvas;
    MPreferences savedPreferences;
    int nextId = 1;
};

TEST_F(SetLayoutTest, DirectionsStayWithTheirFirstQuestion)
{
    // Space left on page 1 exactly enough for directions and first question, then one unit less:
    // the directions alone would still fit, but go to the next page with their question.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        resetDocument();
        MGenerator* set = addSet("Simplify.", {MSize(kContentWidth, 2000), MSize(3000, 500)});
        const int block = directionsBlock(set, 1);
        const int spaceLeft = block + 2000 - shortBy;
        ASSERT_GT(spaceLeft, block);

        MLayoutCursor cursor = freshCursor();
        MSize filler(100, kUsableHeight - spaceLeft);
        QPoint pos;
        cursor.place(filler, pos, 1);

        const MSize result = set->drawQuestions(&canvas.painter, cursor, 0, 0, nullptr);
        const int top = shortBy ? -kMargin : -kMargin - (kUsableHeight - spaceLeft);
        const int page = shortBy ? 2 : 1;
        const MPlacedBox& directions = set->directionsBox();
        EXPECT_EQ(directions.page, page);
        EXPECT_EQ(directions.x, kMargin);
        EXPECT_EQ(directions.y, top);
        EXPECT_EQ(directions.height, block);
        EXPECT_GT(directions.width, 0);
        EXPECT_EQ(question(set, 0)->box().page, page);
        EXPECT_EQ(question(set, 0)->box().y, top - block);
        EXPECT_EQ(question(set, 0)->drawnAt, std::vector<QPoint>{QPoint(kMargin, top - block)});
        EXPECT_EQ(result.width, directions.width);
        EXPECT_EQ(result.height, block + 2000 + 500);
        EXPECT_EQ(canvas.runs("Simplify."), 1);
        canvas.device.clear();
    }
}

// Regression: directions at the top of a page that is still empty stayed put only when their
// question fitted; with a question taller than a page they left that page blank.
TEST_F(SetLayoutTest, TallFirstQuestionLeavesNoBlankPage)
{
    MGenerator* set = addSet("Simplify.", {MSize(3000, kUsableHeight + 1000)});
    MLayoutCursor cursor = freshCursor();
    cursor.newPage();
    set->drawQuestions(&canvas.painter, cursor, 0, 0, nullptr);
    EXPECT_EQ(set->directionsBox().page, 2);
    EXPECT_EQ(set->directionsBox().y, -kMargin);
    // The cursor itself puts an item taller than the page on a page of its own.
    EXPECT_EQ(question(set, 0)->box().page, 3);
}

TEST_F(SetLayoutTest, EmptySetPlacesNothing)
{
    MGenerator* set = addSet("Simplify.", {});
    set->directionsBox().page = 1;
    set->directionsBox().width = 500;
    set->directionsBox().height = 500;
    MLayoutCursor cursor = freshCursor();
    const MLayoutCursor before = cursor;
    const MSize result = set->drawQuestions(&canvas.painter, cursor, 0, 0, nullptr);
    EXPECT_EQ(result.width, 0);
    EXPECT_EQ(result.height, 0);
    EXPECT_TRUE(sameCursor(cursor, before));
    MRect out;
    EXPECT_FALSE(set->hitTestDirections(1, QPoint(100, -100), out));
    EXPECT_EQ(canvas.device.texts().size(), 0);
}

TEST_F(SetLayoutTest, RunOfSetsWithSameDirectionsShowsThemOnce)
{
    const MSize row(kContentWidth, 1000);
    MGenerator* a = addSet("Simplify.", {row, row});
    MGenerator* b = addSet("Simplify.", {row});
    MGenerator* c = addSet("Factor.", {row});
    // A box from an earlier pass, when b still printed its directions.
    b->directionsBox() = MPlacedBox(1, QPoint(kMargin, -5000));
    b->directionsBox().width = 3000;
    b->directionsBox().height = 400;

    MLayoutCursor cursor = freshCursor();
    layOut(&canvas.painter, cursor, 0);

    const int blockA = directionsBlock(a, 1);
    EXPECT_EQ(a->directionsBox().y, -kMargin);
    EXPECT_EQ(question(a, 0)->box().y, -kMargin - blockA);
    EXPECT_EQ(question(a, 1)->box().y, -kMargin - blockA - 1000);
    // b's question continues the flow directly under a's.
    EXPECT_EQ(question(b, 0)->box().y, -kMargin - blockA - 2000);
    EXPECT_EQ(b->directionsBox().page, 0);
    MRect out;
    EXPECT_FALSE(b->hitTestDirections(1, QPoint(kMargin + 10, -5010), out));
    EXPECT_EQ(c->directionsBox().y, -kMargin - blockA - 3000);
    EXPECT_EQ(canvas.runs("Simplify."), 1);
    EXPECT_EQ(canvas.runs("Factor."), 1);
}

TEST_F(SetLayoutTest, QuestionsUnderDirectionsCountsTheRun)
{
    MGenerator* a = addSet("Simplify.", {MSize(), MSize()});
    MGenerator* b = addSet("Simplify.", {MSize(), MSize(), MSize()});
    MGenerator* c = addSet("Factor.", {MSize()});
    MGenerator* empty = addSet("Factor.", {});
    MGenerator* d = addSet("Simplify.", {MSize()});
    LayoutSet outside;
    outside.addQuestion(new FixedQuestion(nextId++, MSize(), MSize()));

    const struct
    {
        const MGenerator* set;
        int expected;
    } cases[] = {{a, 5}, {b, 3}, {c, 1}, {empty, 0}, {d, 1}, {&outside, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.set->questionsUnderDirections(), c.expected);
}

TEST_F(SetLayoutTest, CompactLayoutConditions)
{
    struct Case
    {
        const char* name;
        std::function<void(LayoutSet& own, LayoutSet& next, int& same, bool& withNext)> change;
        bool expected;
    };
    const Case cases[] = {
        {"all hold", [](auto&, auto&, int&, bool&) {}, true},
        {"last set", [](auto&, auto&, int&, bool& withNext) { withNext = false; }, true},
        {"tight layout off", [](auto&, auto&, int&, bool&) { document().setTightLayout(0); },
         false},
        {"same as previous", [](auto&, auto&, int& same, bool&) { same = 1; }, false},
        {"no own directions", [](auto& own, auto&, int&, bool&) { own.setTopicDirections(""); },
         false},
        {"next without directions",
         [](auto&, auto& next, int&, bool&) { next.setTopicDirections(""); }, false},
        {"next shares directions",
         [](auto&, auto& next, int&, bool&) { next.setTopicDirections("Simplify."); }, false},
        {"two questions",
         [this](auto& own, auto&, int&, bool&) {
             own.addQuestion(new FixedQuestion(nextId++, MSize(3000, 1000), MSize()));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetDocument();
        document().setTightLayout(1);
        auto* own = addSet("Simplify.", {MSize(3000, 1000)});
        auto* next = addSet("Factor.", {MSize(3000, 1000)});
        int same = 0;
        bool withNext = true;
        c.change(*own, *next, same, withNext);
        const MLayoutCursor cursor = freshCursor();
        EXPECT_EQ(own->usesCompactLayout(&canvas.painter, cursor, same, withNext ? next : nullptr),
                  c.expected);
    }
}

TEST_F(SetLayoutTest, CompactLayoutPacksLoneQuestionsIntoOneRow)
{
    document().setTightLayout(1);
    MGenerator* a = addSet("Simplify.", {MSize(3000, 1000)});
    MGenerator* b = addSet("Factor.", {MSize(3000, 1200)});
    MGenerator* c = addSet("Solve.", {MSize(3000, 1000), MSize(3000, 1000)});
    MLayoutCursor cursor = freshCursor();
    layOut(&canvas.painter, cursor, 0);

    // Cells of 10800 / 3 for blocks 3000 wide: half-width directions over each question.
    const int cell = kContentWidth / 3;
    const int blockA = directionsBlock(a, 2);
    const int blockB = directionsBlock(b, 2);
    EXPECT_EQ(a->directionsBox().x, kMargin);
    EXPECT_EQ(a->directionsBox().y, -kMargin);
    EXPECT_EQ(a->directionsBox().height, blockA);
    EXPECT_EQ(question(a, 0)->drawnAt, std::vector<QPoint>{QPoint(kMargin, -kMargin - blockA)});
    EXPECT_EQ(b->directionsBox().x, kMargin + cell);
    EXPECT_EQ(b->directionsBox().y, -kMargin);
    EXPECT_EQ(question(b, 0)->box().x, kMargin + cell);
    EXPECT_EQ(question(b, 0)->box().y, -kMargin - blockB);
    // Two questions under one set of directions take the normal layout, below the row.
    const int rowBottom = -kMargin - std::max(blockA + 1000, blockB + 1200);
    EXPECT_EQ(c->directionsBox().x, kMargin);
    EXPECT_EQ(c->directionsBox().y, rowBottom);
    EXPECT_EQ(c->directionsBox().height, directionsBlock(c, 1));
    EXPECT_EQ(canvas.runs("Simplify."), 1);
    EXPECT_EQ(canvas.runs("Factor."), 1);
}

TEST_F(SetLayoutTest, TwoLoneQuestionsOpenARowTogether)
{
    document().setTightLayout(1);
    MGenerator* a = addSet("Simplify.", {MSize(3000, 1000)});
    MGenerator* b = addSet("Factor.", {MSize(3000, 1000)});
    MGenerator* wide = addSet("Solve.", {MSize(6000, 1000)});

    // A full-width item fills the current row, so a's block has to open the next one.
    MLayoutCursor cursor = freshCursor();
    MSize filler(100, 1000);
    QPoint pos;
    cursor.place(filler, pos, 1);
    ASSERT_TRUE(cursor.rowIsFull());

    EXPECT_TRUE(a->usesCompactLayout(&canvas.painter, cursor, 0, b));
    // Alone, or beside a block that needs the whole row, a's block would sit by itself.
    EXPECT_FALSE(a->usesCompactLayout(&canvas.painter, cursor, 0, nullptr));
    EXPECT_FALSE(a->usesCompactLayout(&canvas.painter, cursor, 0, wide));

    const MSize result = a->drawQuestions(&canvas.painter, cursor, 0, 0, b);
    EXPECT_EQ(result.width, 3000);
    EXPECT_EQ(result.height, directionsBlock(a, 2) + 1000);
    b->drawQuestions(&canvas.painter, cursor, 0, 0, wide);
    EXPECT_EQ(a->directionsBox().x, kMargin);
    EXPECT_EQ(a->directionsBox().y, -kMargin - 1000);
    EXPECT_EQ(b->directionsBox().x, kMargin + kContentWidth / 3);
    EXPECT_EQ(b->directionsBox().y, -kMargin - 1000);
}

TEST_F(SetLayoutTest, PageFilterDrawsOnlyThatPageButPlacesEverything)
{
    const char* const directions[] = {"Simplify.", "Factor."};
    for (int i = 0; i < 8; ++i) {
        std::vector<MSize> sizes(5, MSize(i % 3 == 0 ? 3000 : kContentWidth, 1500));
        addSet(directions[i % 2], sizes);
    }
    const std::vector<MGenerator*> all = sets();

    MLayoutCursor full = freshCursor();
    layOut(&canvas.painter, full, 0);
    std::vector<MPlacedBox> questionBoxes;
    std::vector<MPlacedBox> directionBoxes;
    int directionsOnPage3 = 0;
    for (MGenerator* set : all) {
        directionBoxes.push_back(set->directionsBox());
        directionsOnPage3 += set->directionsBox().page == 3 ? 1 : 0;
        for (int i = 0; i < set->questionCount(); ++i) {
            questionBoxes.push_back(question(set, i)->box());
            question(set, i)->drawnAt.clear();
            question(set, i)->box().page = 0;
            question(set, i)->box().x = question(set, i)->box().y = 0;
        }
        set->directionsBox().reset();
    }
    ASSERT_GE(full.currentPage(), 4);
    ASSERT_GT(directionsOnPage3, 0);
    canvas.device.clear();

    MLayoutCursor filtered = freshCursor();
    layOut(&canvas.painter, filtered, 3);
    EXPECT_TRUE(sameCursor(filtered, full));
    size_t k = 0;
    int questionsOnPage3 = 0;
    for (size_t s = 0; s < all.size(); ++s) {
        const MPlacedBox& expected = directionBoxes[s];
        if (expected.page == 3)
            EXPECT_TRUE(sameBox(all[s]->directionsBox(), expected)) << "set " << s;
        else
            EXPECT_EQ(all[s]->directionsBox().page, 0) << "set " << s;
        for (int i = 0; i < all[s]->questionCount(); ++i, ++k) {
            FixedQuestion* q = question(all[s], i);
            EXPECT_TRUE(sameBox(q->box(), questionBoxes[k])) << "question " << k;
            if (questionBoxes[k].page == 3) {
                ++questionsOnPage3;
                EXPECT_EQ(q->drawnAt,
                          std::vector<QPoint>{QPoint(questionBoxes[k].x, questionBoxes[k].y)});
            } else {
                EXPECT_TRUE(q->drawnAt.empty()) << "question " << k;
            }
        }
    }
    EXPECT_GT(questionsOnPage3, 0);
    EXPECT_EQ(canvas.runs("Simplify.") + canvas.runs("Factor."), directionsOnPage3);
}

// The key is one grid of equal cells, those of the narrowest entry a question draws (2592 wide:
// four cells of 10800 / 4 to a row); entries narrower than that still take one whole cell.
const int kKeyCell = kContentWidth / 4;

TEST_F(SetLayoutTest, AnswerKeyPlacesEntriesInEqualCells)
{
    for (int oddOnly : {0, 1}) {
        SCOPED_TRACE(oddOnly);
        resetDocument();
        MGenerator* set = addSet("Simplify.", std::vector<MSize>(5, MSize(3000, 1000)));
        ASSERT_EQ(set->setStartNumber(1), 1);
        for (int i = 0; i < 5; ++i)
            question(set, i)->box() = MPlacedBox(1, QPoint(111, -222));

        MLayoutCursor cursor = freshCursor();
        set->drawAnswers(&canvas.painter, cursor, 0, oddOnly);
        int placed = 0;
        for (int i = 0; i < 5; ++i) {
            FixedQuestion* q = question(set, i);
            if (oddOnly && q->number() % 2 == 0) {
                EXPECT_TRUE(q->keyAt.empty());
            } else {
                // The even entries leave no gap; the fifth starts the next row.
                const QPoint at(kMargin + placed % 4 * kKeyCell, -kMargin - placed / 4 * 300);
                EXPECT_EQ(q->keyAt, std::vector<QPoint>{at}) << q->number();
                ++placed;
            }
            EXPECT_EQ(q->box().x, 111);
            EXPECT_EQ(q->box().y, -222);
        }
        EXPECT_EQ(cursor.nextX(), kMargin + ((placed - 1) % 4 + 1) * kKeyCell);
    }
}

// A wide entry spans as many of the key's cells as it needs, and the entries after it stay in
// the same columns: a key never mixes a grid of four cells with one of three (AnswerKeyMixedGrid).
TEST_F(SetLayoutTest, AnswerKeyEntriesKeepTheirColumnsAfterAWideOne)
{
    MGenerator* set = addSet("Simplify.", std::vector<MSize>(9, MSize(3000, 1000)));
    // 3000 wide needs two cells, 6000 three, 9000 the whole row.
    const int widths[] = {2000, 2000, 3000, 2000, 6000, 2000, 9000, 2000, 2000};
    for (int i = 0; i < 9; ++i)
        question(set, i)->setKeySize(MSize(widths[i], 300));
    ASSERT_EQ(set->setStartNumber(1), 1);
    MLayoutCursor cursor = freshCursor();
    set->drawAnswers(&canvas.painter, cursor, 0, 0);

    const struct
    {
        int index;
        int column;
        int row;
    } expected[] = {
        {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, // the wide one fills the row's last two cells
        {3, 0, 1}, {4, 1, 1},            // three cells after the first
        {5, 0, 2}, {6, 0, 3},            // the whole row
        {7, 0, 4}, {8, 1, 4},
    };
    for (const auto& e : expected)
        EXPECT_EQ(question(set, e.index)->keyAt,
                  std::vector<QPoint>{QPoint(kMargin + e.column * kKeyCell, -kMargin - e.row * 300)})
            << e.index;
}

// The page routine's two passes over the key: measured first, then drawn with every entry of a
// row lowered onto the row's baseline (a fixed entry's baseline is its foot) and given the row's
// depth, so the next row starts below the deepest entry.
TEST_F(SetLayoutTest, AnswerKeyRowsShareOneBaseline)
{
    MGenerator* set = addSet("Simplify.", std::vector<MSize>(6, MSize(3000, 1000)));
    const int heights[] = {300, 700, 300, 300, 300, 300};
    for (int i = 0; i < 6; ++i)
        question(set, i)->setKeySize(MSize(2000, heights[i]));
    ASSERT_EQ(set->setStartNumber(1), 1);

    MAnswerKeyRows rows;
    MLayoutCursor measuring = freshCursor();
    measuring.setAnswerKeyRows(&rows);
    set->drawAnswers(&canvas.painter, measuring, 99, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(question(set, i)->keyAt.empty()) << "the measuring pass draws nothing";
    rows.startDrawing();
    MLayoutCursor cursor = freshCursor();
    cursor.setAnswerKeyRows(&rows);
    set->drawAnswers(&canvas.painter, cursor, 0, 0);

    for (int i = 0; i < 4; ++i) {
        // Foot of every entry of the first row at -720 - 700.
        const int y = -kMargin - (700 - heights[i]);
        EXPECT_EQ(question(set, i)->keyAt, std::vector<QPoint>{QPoint(kMargin + i * kKeyCell, y)})
            << i;
    }
    EXPECT_EQ(question(set, 4)->keyAt, std::vector<QPoint>{QPoint(kMargin, -kMargin - 700)});
    EXPECT_EQ(question(set, 5)->keyAt,
              std::vector<QPoint>{QPoint(kMargin + kKeyCell, -kMargin - 700)});
}

TEST_F(SetLayoutTest, AnswerKeyEntriesOfQuestions)
{
    auto* set = new LayoutSet;
    document().sets().append(set);
    for (int id = 1; id <= 3; ++id) {
        auto* q = new MExpQuestion;
        q->setIdConsts(kTopicCode, id, 0, 0, 0, 0, 0);
        q->setStatement(MMathList(MMathObject("statement")));
        q->setChoice(0, MMathList(MMathObject("answer")), 1);
        q->setAnswerFormat(MQuestion::MultipleChoice);
        q->setNumbered(id != 2);
        ASSERT_EQ(set->addQuestion(q), 1);
    }
    ASSERT_EQ(set->setStartNumber(1), 1);

    MLayoutCursor cursor = freshCursor();
    set->drawAnswers(&canvas.painter, cursor, 0, 0);
    EXPECT_EQ(canvas.runs("1)  A"), 1);
    EXPECT_EQ(canvas.runs("***"), 1);
    EXPECT_EQ(canvas.runs("2)  A"), 1);

    canvas.device.clear();
    MLayoutCursor odd = freshCursor();
    set->drawAnswers(&canvas.painter, odd, 0, 1);
    EXPECT_EQ(canvas.runs("1)  A"), 1);
    EXPECT_EQ(canvas.runs("2)  A"), 0);

    // Entries on another page are placed but not drawn.
    canvas.device.clear();
    MLayoutCursor elsewhere = freshCursor();
    set->drawAnswers(&canvas.painter, elsewhere, 2, 0);
    EXPECT_EQ(canvas.device.texts().size(), 0);
    EXPECT_TRUE(sameCursor(elsewhere, cursor));
}

// A figure in the key hangs from its entry's baseline, and the next row starts under the entry's
// extent: an axis's arrowhead at the figure's lower edge prints its mitred tip past the points the
// figure's bounds are measured by, and that tip touched the text of the row below. Laid out with
// the page routine's two passes and painted: the figure's lowest ink stands above the next row.
TEST_F(SetLayoutTest, AnswerKeyRowUnderAFigureStartsBelowItsInk)
{
    auto* set = new LayoutSet;
    document().sets().append(set);
    auto* pictured = new MExpQuestion;
    pictured->setIdConsts(kTopicCode, 1, 0, 0, 0, 0, 0);
    pictured->setStatement(MMathList(MMathObject("statement")));
    auto* figure = new MShape;
    auto* axis = new MLineSegment(MPoint(0, 1000), MPoint(0, 0), CString("Axis"));
    axis->addEndArrow(1.0, false);
    axis->setStyle(MElementStyle(0, 14, 0));
    axis->propagateStyle();
    figure->addElement(axis);
    MMathList answer;
    answer.appendShape(figure);
    pictured->setChoice(0, answer, 1);
    pictured->setAnswerFormat(MQuestion::FreeResponse);
    ASSERT_EQ(set->addQuestion(pictured), 1);
    for (int id = 2; id <= 5; ++id)
        ASSERT_EQ(set->addQuestion(new FixedQuestion(id, MSize(3000, 1000), MSize(2000, 300))), 1);
    ASSERT_EQ(set->setStartNumber(1), 1);

    // Column one of the page's top, a unit a pixel, y up; only the figure's entry paints.
    constexpr int kSide = 3000;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    MAnswerKeyRows rows;
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        painter.setViewport(0, 0, kSide, kSide);
        painter.setWindow(0, 0, kSide, -kSide);
        MLayoutCursor measuring = freshCursor();
        measuring.setAnswerKeyRows(&rows);
        set->drawAnswers(&painter, measuring, 99, 0);
        rows.startDrawing();
        MLayoutCursor cursor = freshCursor();
        cursor.setAnswerKeyRows(&rows);
        set->drawAnswers(&painter, cursor, 0, 0);
    }
    int lowestInk = -1;
    for (int row = 0; row < kSide; ++row)
        for (int x = 0; x < kSide && lowestInk < row; ++x)
            if (qGray(image.pixel(x, row)) < 250)
                lowestInk = row;
    ASSERT_GT(lowestInk, kMargin + 1000) << "the figure hangs below the first row's baseline";
    ASSERT_LT(lowestInk, kSide - 1);
    const std::vector<QPoint>& under = question(set, 4)->keyAt;
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].x(), kMargin);
    // Pixel row r holds y = -r .. -(r + 1).
    EXPECT_LT(lowestInk + 1, -under[0].y()) << "the next row starts at y " << under[0].y();
}

TEST_F(SetLayoutTest, HitTestsFindTheLastPlacedBoxes)
{
    MGenerator* set = addSet("Simplify.", {MSize(3000, 1000), MSize(3000, 1000)});
    MLayoutCursor cursor = freshCursor();
    layOut(&canvas.painter, cursor, 0);

    const MPlacedBox second = question(set, 1)->box();
    const QPoint inSecond(second.x + 10, second.y - 10);
    MRect out;
    MQuestion* hit = nullptr;
    ASSERT_TRUE(set->hitTestQuestions(1, inSecond, out, &hit));
    EXPECT_EQ(hit, question(set, 1));
    EXPECT_EQ(out.left, second.x);
    EXPECT_EQ(out.top, second.y);
    EXPECT_EQ(out.right, second.x + 3000);
    EXPECT_EQ(out.bottom, second.y - 1000);
    EXPECT_TRUE(set->hitTestQuestions(1, inSecond, out, nullptr));

    hit = nullptr;
    EXPECT_FALSE(set->hitTestQuestions(2, inSecond, out, &hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(set->hitTestQuestions(1, QPoint(second.x + 10, second.y - 1010), out, &hit));

    const MPlacedBox directions = set->directionsBox();
    MRect directionsRect;
    EXPECT_TRUE(set->hitTestDirections(1, QPoint(kMargin + 1, -kMargin - 1), directionsRect));
    EXPECT_EQ(directionsRect.left, directions.x);
    EXPECT_EQ(directionsRect.bottom, directions.y - directions.height);
    EXPECT_FALSE(set->hitTestDirections(2, QPoint(kMargin + 1, -kMargin - 1), directionsRect));
    EXPECT_FALSE(set->hitTestDirections(1, inSecond, directionsRect));
}

} // namespace

TEST_F(SetLayoutTest, DirectionsAreBoldMarkupWrappedInsideTheirWidth)
{
    LayoutSet* set = addSet("Solve [x >= 2] and graph [y = x + 1].", {MSize(1000, 1000)});
    const MMathList list = set->directionsList(&canvas.painter, 1);
    const std::vector<int> expected = {MMathObject::KindPlainText, MMathObject::KindInequality,
                                       MMathObject::KindPlainText, MMathObject::KindEquation,
                                       MMathObject::KindPlainText};
    ASSERT_EQ(list.count(), int(expected.size()));
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.itemAt(i)->kind(), expected[size_t(i)]) << i;
        EXPECT_EQ(list.itemAt(i)->fontWeight(), 700) << i;
    }

    // Every wrapped line, measured whole and bold, stays inside the wrap width.
    LayoutSet* wordy = addSet("Simplify each expression completely, writing [x^2 + 2x + 1] in "
                              "factored form where possible and showing [(x + 1)(x - 1)] as a "
                              "difference of squares; then check every answer by substituting "
                              "[x = 3] into both forms of the expression before you go on.",
                              {MSize(1000, 1000)});
    for (int columns = 1; columns <= 3; ++columns) {
        int width = kContentWidth;
        if (columns > 1)
            width = width / columns - 200;
        const int wrapWidth = width * 35 / 40;
        const MMathList wrapped = wordy->directionsList(&canvas.painter, columns);
        ASSERT_EQ(wrapped.count(), 1) << columns;
        const MVerticalList* lines = wrapped.itemAt(0)->verticalList();
        ASSERT_NE(lines, nullptr) << columns;
        EXPECT_GT(lines->count(), 1) << columns;
        for (int i = 0; i < lines->count(); ++i)
            EXPECT_LE(lines->lineAt(i)->measure(&canvas.painter).width(), wrapWidth)
                << "columns " << columns << " line " << i;
    }
}
