// Operations on many questions at once: fitting to a length, scaling the number of questions,
// scrambling, consolidating, regrouping, regenerating and preparing the next version. Results
// are checked from what the document holds afterwards: placements, counts, identities and the
// origin of every question.

#include "MQuestion.h"
#include "PageTestFixture.h"
#include "RandomNumbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

using DocumentFittingTest = PageTestFixture;
using DocumentScalingTest = PageTestFixture;
using DocumentArrangementTest = PageTestFixture;

// The lowest edge of the questions laid out on the page; 0 when none is there.
int lowestOnPage(int page)
{
    int lowest = 0;
    for (MGenerator* set : PageTestFixture::documentSets())
        for (const FixedQuestion* q : PageTestFixture::questionsOf(set))
            if (q->box().page == page)
                lowest = std::min(lowest, q->box().y - q->box().height);
    return lowest;
}

std::vector<int> idsOf(const MGenerator* set)
{
    std::vector<int> ids;
    for (const FixedQuestion* q : PageTestFixture::questionsOf(set))
        ids.push_back(q->id());
    return ids;
}

std::vector<int> allNumbers()
{
    std::vector<int> numbers;
    for (MGenerator* set : PageTestFixture::documentSets())
        for (const FixedQuestion* q : PageTestFixture::questionsOf(set))
            numbers.push_back(q->number());
    return numbers;
}

std::vector<int> oneToN(int n)
{
    std::vector<int> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = i + 1;
    return out;
}

// ---- Fitting ----

// 21 questions of 1000: fourteen on page 1 under the heading, seven on page 2 (1.486 pages).
TEST_F(DocumentFittingTest, GrowsToTheLengthAndSpreadsEveryPage)
{
    const struct
    {
        double pages;
        // Where the lowest question of each page should end: 74 above the bottom margin line
        // for a full page, half the printable height for the half page.
        std::vector<int> targets;
    } cases[] = {
        {3.0, {kBottomLine + 74, kBottomLine + 74, kBottomLine + 74}},
        {2.5, {kBottomLine + 74, kBottomLine + 74, kBottomLine + 7200}},
        {2.0, {kBottomLine + 74, kBottomLine + 74}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        resetDocument();
        addSet(21, 10800, 1000);
        ASSERT_NEAR(document().measurePages(false, false), 1.0 + 7000.0 / kUsable, 1e-9);

        ScriptedPrompter prompter;
        MPrompterScope scope(&prompter);
        EXPECT_TRUE(document().fitToLength(c.pages, true));
        EXPECT_TRUE(prompter.lengthAsked.empty());

        const double measured = document().measurePages(false, false);
        EXPECT_LE(measured, c.pages + 1e-9);
        EXPECT_GT(measured, c.pages - 0.05);
        EXPECT_EQ(lowestOnPage(int(c.targets.size()) + 1), 0);
        for (size_t page = 1; page <= c.targets.size(); ++page) {
            const int lowest = lowestOnPage(int(page));
            // Integer shares of the free space (truncated, either way) miss the target by less
            // than a unit per question on the page.
            EXPECT_LT(std::abs(lowest - c.targets[page - 1]), 21) << page;
            EXPECT_GT(lowest, kBottomLine) << page;
        }
        // The spacing is uniform growth plus the spreading: every question keeps some.
        for (MGenerator* set : documentSets())
            for (const FixedQuestion* q : questionsOf(set))
                EXPECT_GE(q->spaceTrailing(), 0);
    }
}

TEST_F(DocumentFittingTest, ShorterThanPossibleAsksForTheLength)
{
    const struct
    {
        int questions;
        bool ask;
        int answer;
        double shortest;
        int offered;
        // -1: spacing restored; 0: every question at no trailing space; else the pages fitted.
        int outcome;
    } cases[] = {
        {21, true, 0, 1.0 + 7000.0 / kUsable, 2, -1},
        {21, true, 910, 1.0 + 7000.0 / kUsable, 2, 0},
        {21, true, 911, 1.0 + 7000.0 / kUsable, 2, 2},
        // Less than a tenth of a page short of 2: the longer length is 3.
        {27, true, 911, 1.0 + 13000.0 / kUsable, 3, 3},
        {21, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions << " " << c.ask << " " << c.answer);
        resetDocument();
        FixedSizeTopic* set = addSet(c.questions, 10800, 1000);
        document().setSpaceTrailingForAll(30);
        const QList<int> before = document().spaceTrailingList();

        ScriptedPrompter prompter;
        prompter.lengthAnswer = c.answer;
        MPrompterScope scope(&prompter);
        EXPECT_TRUE(document().fitToLength(1.0, c.ask));

        if (c.ask) {
            ASSERT_EQ(prompter.lengthAsked.size(), 1u);
            EXPECT_NEAR(prompter.lengthAsked[0].first, c.shortest, 1e-9);
            EXPECT_EQ(prompter.lengthAsked[0].second, c.offered);
        } else {
            EXPECT_TRUE(prompter.lengthAsked.empty());
        }
        if (c.outcome == -1) {
            EXPECT_EQ(document().spaceTrailingList(), before);
        } else if (c.outcome == 0) {
            for (const FixedQuestion* q : questionsOf(set))
                EXPECT_EQ(q->spaceTrailing(), 0);
        } else {
            const double measured = document().measurePages(false, false);
            EXPECT_LE(measured, c.outcome + 1e-9);
            EXPECT_GT(measured, c.outcome - 0.05);
        }
    }
}

TEST_F(DocumentFittingTest, GrowthStopsAtTheBoundForAnImpossibleLength)
{
    addSet(3, 10800, 1000);
    ScriptedPrompter prompter;
    MPrompterScope scope(&prompter);
    // Three questions can never fill a thousand pages: growth ends at the page height.
    EXPECT_TRUE(document().fitToLength(1000.0, true));
    EXPECT_TRUE(document().fitToLength(1e300, true));
    EXPECT_TRUE(document().fitToLength(std::numeric_limits<double>::infinity(), true));
    EXPECT_TRUE(document().fitToLength(std::nan(""), true));
    for (const FixedQuestion* q : questionsOf(documentSets()[0]))
        EXPECT_LE(q->spaceTrailing(), kUsable);
    // Under one page: nothing to spread fully, the one page to a fraction.
    resetDocument();
    addSet(3, 10800, 1000);
    EXPECT_TRUE(document().fitToLength(0.5, false));
    EXPECT_TRUE(document().fitToLength(0.75, true));
    EXPECT_LE(lowestOnPage(1), kBottomLine + 3600);
    EXPECT_TRUE(prompter.lengthAsked.empty());
}

// ---- Scaling ----

std::vector<int> counts()
{
    std::vector<int> out;
    for (MGenerator* set : PageTestFixture::documentSets())
        out.push_back(set->questionCount());
    return out;
}

TEST_F(DocumentScalingTest, CountsFollowTheRatioAndTheCorrectionSteps)
{
    const struct
    {
        std::vector<int> sets;
        const char* posingAs;
        int total;
        std::vector<int> expected;
    } cases[] = {
        {{10, 5}, "", 30, {20, 10}},
        // Ideal counts of 4/3 round to 1; the extra question goes to the first set.
        {{1, 1, 1}, "", 4, {2, 1, 1}},
        {{6, 3}, "", 3, {2, 1}},
        // No numbered question at all: every set starts at its minimum.
        {{0, 0}, "", 3, {2, 1}},
        // The last set holds custom questions: it keeps its one question.
        {{4, 1}, "MCustomQuestionGenerator", 9, {8, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        resetDocument();
        FixedSizeTopic* last = nullptr;
        for (int count : c.sets)
            last = addSet(count, 10800, 1000);
        last->posingAs = CString(c.posingAs);
        ScriptedPrompter prompter;
        MPrompterScope scope(&prompter);
        EXPECT_TRUE(document().scaleQuestionCount(c.total));
        EXPECT_EQ(counts(), c.expected);
        EXPECT_TRUE(prompter.titles.isEmpty());
    }
}

TEST_F(DocumentScalingTest, LimitsAndRefusals)
{
    addSet(2, 10800, 1000);
    FixedSizeTopic* readOnly = addSet(3, 10800, 1000);
    readOnly->posingAs = CString("MReadOnlyGenerator");
    FixedSizeTopic* custom = addSet(1, 10800, 1000);
    custom->posingAs = CString("MCustomQuestionGenerator");

    QList<int> setCounts;
    QList<int> minimums;
    QList<int> maximums;
    QList<double> weights;
    int total = 0;
    int minimum = 0;
    int maximum = 0;
    document().scaleLimits(setCounts, minimums, maximums, weights, total, minimum, maximum);
    EXPECT_EQ(setCounts, QList<int>({2, 3, 1}));
    EXPECT_EQ(minimums, QList<int>({1, 1, 1}));
    EXPECT_EQ(maximums, QList<int>({100, 3, 1}));
    EXPECT_EQ(weights, QList<double>({0.0, 0.0, 1.0}));
    EXPECT_EQ(total, 6);
    EXPECT_EQ(minimum, 3);
    EXPECT_EQ(maximum, 104);

    const struct
    {
        int total;
        const char* title;
        const char* text;
    } refusals[] = {
        {2, "Quantity Too Low",
         "The minimum number of questions that you can scale to is 3.\n"
         "Shorten the assignment by deleting some question sets and then try again."},
        {105, "Quantity Too High",
         "You can only scale the number of questions into the range 3 to 104.\n"
         "Custom questions cannot be duplicated.\n"
         "Question sets from other programs can only be shortened."},
        {6, nullptr, nullptr},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.total);
        ScriptedPrompter prompter;
        MPrompterScope scope(&prompter);
        const std::vector<int> before = idsOf(readOnly);
        EXPECT_FALSE(document().scaleQuestionCount(r.total));
        EXPECT_EQ(counts(), std::vector<int>({2, 3, 1}));
        EXPECT_EQ(idsOf(readOnly), before);
        if (r.title) {
            ASSERT_EQ(prompter.titles.size(), 1);
            EXPECT_EQ(prompter.titles[0], r.title);
            EXPECT_EQ(prompter.texts[0], r.text);
        } else {
            EXPECT_TRUE(prompter.titles.isEmpty());
        }
    }

    // Shrinking: the read-only set loses questions from its end and keeps the rest.
    ScriptedPrompter prompter;
    MPrompterScope scope(&prompter);
    const std::vector<int> kept = idsOf(readOnly);
    EXPECT_TRUE(document().scaleQuestionCount(4));
    EXPECT_EQ(counts(), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(idsOf(readOnly), std::vector<int>(kept.begin(), kept.begin() + 2));

    resetDocument();
    EXPECT_FALSE(document().scaleQuestionCount(5));
}

// ---- Scrambling ----

// Every question of the document with the height option of the set it came from.
std::multiset<std::pair<int, int>> questionOrigins()
{
    std::multiset<std::pair<int, int>> out;
    for (MGenerator* set : PageTestFixture::documentSets()) {
        const auto* topic = static_cast<FixedSizeTopic*>(set);
        for (const FixedQuestion* q : PageTestFixture::questionsOf(set))
            out.insert({q->id(), topic->height});
    }
    return out;
}

TEST_F(DocumentArrangementTest, ScramblingAcrossSetsKeepsEveryQuestionInRunsOfItsOrigin)
{
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        resetDocument();
        threadSrand(seed);
        // Heights tell the origins apart; the two 1000 sets have equal options and merge.
        FixedSizeTopic* a = addSet(3, 10800, 1000);
        FixedSizeTopic* b = addSet(2, 10800, 1100);
        addSet(2, 10800, 1000);
        FixedSizeTopic* empty = addSet(0, 10800, 1200);
        (void)empty;
        const auto before = questionOrigins();

        EXPECT_TRUE(document().scrambleAllQuestions());
        EXPECT_EQ(questionOrigins(), before);
        EXPECT_EQ(allNumbers(), oneToN(7));

        // Runs alternate between origins; the first run of an origin is the set itself, later
        // runs are other sets with the same options.
        const std::vector<MGenerator*> sets = documentSets();
        std::set<int> seenHeights;
        for (size_t i = 0; i < sets.size(); ++i) {
            const auto* topic = static_cast<FixedSizeTopic*>(sets[i]);
            EXPECT_GT(topic->questionCount(), 0);
            EXPECT_NE(topic->height, 1200);
            if (i > 0) {
                EXPECT_NE(topic->height, static_cast<FixedSizeTopic*>(sets[i - 1])->height);
            }
            const bool first = seenHeights.insert(topic->height).second;
            EXPECT_EQ(sets[i] == a || sets[i] == b, first);
        }
    }
}

TEST_F(DocumentArrangementTest, ScramblingNothingToScramble)
{
    EXPECT_FALSE(document().scrambleAllQuestions());
    EXPECT_FALSE(document().scrambleQuestionsByDirections());
    FixedSizeTopic* only = addSet(1, 10800, 1000);
    EXPECT_FALSE(document().scrambleAllQuestions());
    EXPECT_FALSE(document().scrambleQuestionsByDirections());
    EXPECT_EQ(documentSets(), std::vector<MGenerator*>({only}));
    EXPECT_FALSE(document().scrambleQuestionsBySet());
}

TEST_F(DocumentArrangementTest, ScramblingBySetAndByDirections)
{
    threadSrand(11);
    FixedSizeTopic* a = addSet(4, 10800, 1000, "d1");
    FixedSizeTopic* b = addSet(3, 10800, 1100, "d1");
    FixedSizeTopic* c = addSet(3, 10800, 1200, "d2");
    const std::vector<int> cIds = idsOf(c);
    std::vector<int> aIds = idsOf(a);

    bool changed = false;
    for (int i = 0; i < 5 && !changed; ++i)
        changed = document().scrambleQuestionsBySet();
    EXPECT_TRUE(changed);
    std::vector<int> after = idsOf(a);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, aIds);
    EXPECT_EQ(allNumbers(), oneToN(10));

    const auto before = questionOrigins();
    EXPECT_TRUE(document().scrambleQuestionsByDirections());
    EXPECT_EQ(questionOrigins(), before);
    EXPECT_EQ(allNumbers(), oneToN(10));
    // The d1 runs come first, the d2 set's questions after them, in some order.
    const std::vector<MGenerator*> sets = documentSets();
    std::vector<int> tail;
    bool inD2 = false;
    for (MGenerator* set : sets) {
        if (set->directions() == "d2") {
            inD2 = true;
        } else {
            EXPECT_FALSE(inD2);
        }
        if (inD2) {
            for (int id : idsOf(set))
                tail.push_back(id);
        }
    }
    std::sort(tail.begin(), tail.end());
    std::vector<int> expectedTail = cIds;
    std::sort(expectedTail.begin(), expectedTail.end());
    EXPECT_EQ(tail, expectedTail);
    (void)b;
}

TEST_F(DocumentArrangementTest, ConsolidatingMergesEqualOptionsOnly)
{
    FixedSizeTopic* a1 = addSet(2, 10800, 1000);
    FixedSizeTopic* b = addSet(1, 10800, 1100);
    FixedSizeTopic* a2 = addSet(3, 10800, 1000);
    FixedSizeTopic* custom1 = addSet(1, 10800, 1300);
    custom1->posingAs = CString("MCustomQuestionGenerator");
    FixedSizeTopic* custom2 = addSet(1, 10800, 1300);
    custom2->posingAs = CString("MCustomQuestionGenerator");
    // Directions count: a set with other custom directions stays apart.
    FixedSizeTopic* a3 = addSet(1, 10800, 1000);
    a3->setCustomDirections("Other directions.");

    std::vector<int> expectedIds = idsOf(a1);
    for (int id : idsOf(a2))
        expectedIds.push_back(id);

    EXPECT_TRUE(document().consolidateQuestionSets());
    EXPECT_EQ(documentSets(), std::vector<MGenerator*>({a1, b, custom1, custom2, a3}));
    EXPECT_EQ(idsOf(a1), expectedIds);
    EXPECT_EQ(allNumbers(), oneToN(9));
    EXPECT_FALSE(document().consolidateQuestionSets());
}

TEST_F(DocumentArrangementTest, RegroupingByDirections)
{
    const struct
    {
        std::vector<const char*> directions;
        std::vector<int> order;
        bool changed;
    } cases[] = {
        {{"d1", "d2", "d1"}, {0, 2, 1}, true},
        {{"d1", "d1", "d2"}, {0, 1, 2}, false},
        {{"d1", "d2", "d3", "d2", "d1"}, {0, 4, 1, 3, 2}, true},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        resetDocument();
        std::vector<MGenerator*> made;
        for (const char* directions : c.directions)
            made.push_back(addSet(1, 10800, 1000, directions));
        EXPECT_EQ(document().regroupByDirections(), c.changed);
        std::vector<MGenerator*> expected;
        for (int index : c.order)
            expected.push_back(made[index]);
        EXPECT_EQ(documentSets(), expected);
        EXPECT_EQ(allNumbers(), oneToN(int(made.size())));
    }

    // After a merge, sets group by their own directions, whatever they show instead.
    resetDocument();
    FixedSizeTopic* a = addSet(1, 10800, 1000, "d1");
    FixedSizeTopic* b = addSet(1, 10800, 1000, "d2");
    FixedSizeTopic* c = addSet(1, 10800, 1000, "d1");
    a->setCustomDirections("shown instead");
    document().groupSetsByOwnDirections();
    EXPECT_EQ(documentSets(), std::vector<MGenerator*>({a, c, b}));
}

// ---- Regenerating ----

TEST_F(DocumentArrangementTest, RegeneratingMakesNewQuestionsExceptReadOnly)
{
    EXPECT_FALSE(document().regenerateAll(false));

    FixedSizeTopic* normal = addSet(3, 10800, 1000);
    FixedSizeTopic* readOnly = addSet(2, 10800, 1000);
    readOnly->posingAs = CString("MReadOnlyGenerator");
    addSet(0, 10800, 1000);
    const std::vector<int> oldIds = idsOf(normal);
    const std::vector<int> readOnlyIds = idsOf(readOnly);

    EXPECT_TRUE(document().regenerateAll(false));
    const std::vector<int> newIds = idsOf(normal);
    ASSERT_EQ(newIds.size(), 3u);
    for (int id : newIds)
        EXPECT_EQ(std::count(oldIds.begin(), oldIds.end(), id), 0);
    EXPECT_EQ(idsOf(readOnly), readOnlyIds);
    EXPECT_EQ(counts(), std::vector<int>({3, 2, 0}));
}

// A topic that only makes refused questions: the run stalls and ends, the set keeps its old
// questions and nothing hangs.
TEST_F(DocumentArrangementTest, RegeneratingThatFindsNothingKeepsTheOldQuestions)
{
    FixedSizeTopic* set = addSet(2, 10800, 1000);
    set->invalidOnly = 1;
    const std::vector<int> before = idsOf(set);
    EXPECT_TRUE(document().regenerateAll(false));
    EXPECT_EQ(idsOf(set), before);
}

TEST_F(DocumentArrangementTest, PreparingTheNextVersion)
{
    threadSrand(5);
    FixedSizeTopic* a = addSet(3, 10800, 1000);
    addSet(3, 10800, 1100);
    document().setStartNumber(4);

    document().prepareNextVersion(2);
    for (const FixedQuestion* q : questionsOf(a))
        EXPECT_EQ(q->choiceScrambles, 1);
    EXPECT_EQ(allNumbers(), std::vector<int>({4, 5, 6, 7, 8, 9}));

    const auto before = questionOrigins();
    document().prepareNextVersion(4 | 8 | 16);
    EXPECT_EQ(questionOrigins(), before);
    EXPECT_EQ(allNumbers(), std::vector<int>({4, 5, 6, 7, 8, 9}));

    const std::vector<int> oldIds = idsOf(documentSets()[0]);
    document().prepareNextVersion(1);
    for (int id : idsOf(documentSets()[0]))
        EXPECT_EQ(std::count(oldIds.begin(), oldIds.end(), id), 0);
    EXPECT_EQ(allNumbers(), std::vector<int>({4, 5, 6, 7, 8, 9}));
}

// A second version is fitted to the first one's length, which can leave its questions no
// trailing space at all: what they print must still stay clear of the footer's lines (the
// notice, and the credit line one and a half of its 120-unit lines above it), whatever the
// regenerated questions' heights. The first version and a fresh document keep their layout.
TEST_F(DocumentArrangementTest, RegeneratedVersionFooterOverprint)
{
    // Above the bottom margin line the footer takes at least its notice line and the credit.
    constexpr int kFooterAtLeast = 300;
    const struct
    {
        int firstHeight;
        int regeneratedHeight;
    } cases[] = {
        {900, 1000}, // taller: the length cannot be reached, every question loses its space
        {1000, 950}, // a little shorter: grown and spread into the last few units of page 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstHeight << " -> " << c.regeneratedHeight);
        resetDocument();
        FixedSizeTopic* set = addSet(21, 10800, c.firstHeight);
        // The first version as it always lay: rows of the full height down to the bottom line.
        const int firstOnPage1 = (kUsable - kEmptyHeading) / c.firstHeight;
        const double length = document().measurePages(false, false);
        EXPECT_NEAR(length, 1.0 + (21 - firstOnPage1) * c.firstHeight / double(kUsable), 1e-9);

        set->height = c.regeneratedHeight;
        document().prepareNextVersion(1);
        document().fitToLength(length, false);
        document().measurePages(false, false);

        int page = 1;
        for (const FixedQuestion* q : questionsOf(set)) {
            SCOPED_TRACE(q->number());
            const MPlacedBox& box = q->box();
            ASSERT_GE(box.page, page); // in order, page after page
            page = box.page;
            EXPECT_GE(box.y - box.height, kBottomLine);
            EXPECT_GE(box.y - box.height + q->spaceTrailing(), kBottomLine + kFooterAtLeast);
        }
    }
    // A document made afresh lays its questions out down to the bottom line again.
    resetDocument();
    addSet(21, 10800, 1000);
    document().measurePages(false, false);
    EXPECT_EQ(lowestOnPage(1), kBottomLine + kUsable - kEmptyHeading - 14 * 1000);
}

} // namespace
