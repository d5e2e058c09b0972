// The question base: setters and their invariants, numbering, letters, sameness, "None of these",
// the saved forms of every version, copies, type-checked reading and the picture bounds.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MQuestion.h"
#include "MSerializeHelper.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// A question whose content is one black rectangle of inkWidth x inkHeight below its top-left
// corner; its laid-out height adds the trailing space. Caches its size as the base requires.
class TQuestion : public MQuestion
{
    M_DECLARE_SERIAL(TQuestion)

public:
    // Each constructor, the copying one included, counts up and the destructor counts down, so
    // live is the number of TQuestion objects in existence. An uncounted copy would push the
    // number too low when it is destroyed, and ReadingWhereAQuestionMustStand relies on it to find
    // lost or doubly deleted objects.
    TQuestion() { ++live; }
    TQuestion(const TQuestion& other) : MQuestion(other) { ++live; }
    ~TQuestion() override { --live; }

    bool hasInvalidPart() const override { return false; }
    void scrambleChoices(int) override {}
    MPlenartQuestion* makeExportRecord() override { return nullptr; }
    void drawQuestion(MSize& out, QPainter* painter, const QPoint& pos, int measureOnly,
                      int showNumber, int presentation) override
    {
        ++layouts;
        lastShowNumber = showNumber;
        // A pure measuring pass with a valid cache is answered from the box. Presentation passes
        // skip the cache here and return before it is written below, so a presentation size never
        // becomes the stored one.
        if (m_layoutValid && measureOnly && !presentation) {
            out = MSize(m_box.width, m_box.height);
            return;
        }
        // The rectangle runs from pos.y() - inkHeight up to pos.y(). Page coordinates grow upward,
        // so with pos at (0, 0) the ink fills y from -720 to 0, which is below the corner.
        if (!measureOnly && painter)
            painter->fillRect(QRect(pos.x(), pos.y() - inkHeight, inkWidth, inkHeight), Qt::black);
        out = MSize(inkWidth, inkHeight + m_spaceTrailing);
        if (presentation)
            return;
        // A drawing pass over a valid cache has painted its ink by now and reports the stored
        // size. Only a pass that finds the cache invalid goes on to fill it.
        if (m_layoutValid) {
            out = MSize(m_box.width, m_box.height);
            return;
        }
        m_box.width = out.width;
        m_box.height = out.height;
        // The flag is raised once both sizes are stored. A setter that changes the look clears it,
        // and the next pass that is not a presentation computes the size afresh.
        m_layoutValid = 1;
    }
    void drawAnswerKeyEntry(MSize& out, QPainter*, const QPoint&, int) override
    {
        out = MSize(0, 0);
    }

    // Sizes are in units of 1440 to the inch, so the ink is one inch wide and half an inch high.
    // ImageBoundsCoverTheLaidOutHeight depends on these two values.
    qint32 inkWidth = 1440;
    qint32 inkHeight = 720;
    int layouts = 0;
    // Starts at a value that is neither 0 nor 1, so a check of it also fails when drawQuestion was
    // never called.
    int lastShowNumber = -1;
    static int live;
};
int TQuestion::live = 0;
M_IMPLEMENT_SERIAL(TQuestion, "CObject", 1)

// Anything that is not a question.
class TNotAQuestion : public CObject
{
    // It needs a run-time class of its own so that the archive can write it and build it again.
    // That way the type check in readQuestion meets a well-formed object of the wrong class, not
    // damaged bytes.
    M_DECLARE_SERIAL(TNotAQuestion)

public:
    TNotAQuestion() { ++live; }
    ~TNotAQuestion() override { --live; }
    static int live;
};
int TNotAQuestion::live = 0;
M_IMPLEMENT_SERIAL(TNotAQuestion, "CObject", 1)

// Lays the question out once so that a setter's effect on the cache shows.
void measure(TQuestion& q)
{
    MSize size;
    // Measuring only, number shown, no presentation: this is the combination that fills the cache,
    // and it needs no painter.
    q.drawQuestion(size, nullptr, QPoint(0, 0), 1, 1, 0);
    // A fatal assertion in a helper leaves the helper only, so the calling test carries on after a
    // failure here.
    ASSERT_EQ(q.layoutValid(), 1);
}

QByteArray cstring(const char* text)
{
    // The expected string bytes come from the archive's own operator, so these tests do not fix
    // the string format a second time.
    return storedBytes([&](CArchive& ar) { ar << CString(text); });
}

// The fixed fields every version writes, version first: trailing space 300, number 7, format 8,
// 3 choices, letters "FGHIJ", prompt "Solve: ", answers revealed, prompt shown, identity 1..7.
QByteArray commonFields(qint32 version)
{
    // Every le32 takes four bytes and the letters are five raw bytes with no length or terminator.
    // The offsets are therefore version 0, space 4, number 8, format 12, number of choices 16,
    // letters 20 and prompt 25. FutureAndDamagedSavedForms overwrites the bytes at 16, so a field
    // moved or added before that point must be matched there.
    QByteArray b = le32(quint32(version)) + le32(300) + le32(7) + le32(8) + le32(3) + "FGHIJ" +
                   cstring("Solve: ") + le32(1) + le32(1);
    // The value stored for index i is i + 1, so idConst(6) reads back as 7.
    for (quint32 i = 1; i <= 7; ++i)
        b += le32(i);
    return b;
}

// Builds the block of named values that version 4 appends after its fixed fields. The filler
// chooses which keys are present, so a test can leave one out and see what loading does without
// it.
QByteArray keyedBlock(const std::function<void(MSerializeHelper&)>& fill)
{
    return storedBytes([&](CArchive& ar) {
        MSerializeHelper block;
        fill(block);
        block.store(ar);
    });
}

void loadInto(MQuestion& q, const QByteArray& bytes)
{
    // The question is loaded over whatever it already holds. Tests use this by setting unusual
    // values first and checking which of them loading resets.
    LoadingArchive in(bytes);
    q.serialize(in.archive);
}

QByteArray saved(MQuestion& q)
{
    // The question is taken by non-const reference because the same serialize call both stores and
    // loads, the archive deciding the direction.
    return storedBytes([&](CArchive& ar) { q.serialize(ar); });
}

} // namespace

TEST(QuestionTest, Defaults)
{
    TQuestion q;
    char letters[5];
    q.choiceLetters(letters);
    // The array has exactly five characters and no terminator, so the length is passed along with
    // it.
    EXPECT_EQ(QByteArray(letters, 5), QByteArray("ABCDE"));
    const struct
    {
        const char* what;
        int value;
        int expected;
    } cases[] = {
        {"spaceTrailing", q.spaceTrailing(), 480},
        {"number", q.number(), 0},
        {"numbered", q.numbered(), 1},
        {"answerFormat", q.answerFormat(), 10},
        {"numChoices", q.numChoices(), 4},
        {"maxChoices", q.maxChoices(), 5},
        {"noneOfThese", q.noneOfTheseIndex(), -1},
        {"allow", q.allowNoneOfThese(), 1},
        {"revealed", q.answersRevealed(), 0},
        {"showPrompt", q.showPrompt(), 0},
        {"layoutValid", q.layoutValid(), 0},
        {"status", q.modificationStatus(), 1},
        {"box page", q.box().page, 0},
        {"id 6", q.idConst(6), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
    EXPECT_TRUE(q.prompt().isEmpty());
    EXPECT_TRUE(q.lastModified().isNull());
}

// Each setter: its result, the field afterwards, and whether it dropped the cached layout.
TEST(QuestionTest, SettersKeepTheirInvariants)
{
    struct Case
    {
        const char* what;
        // Runs before the layout is measured, so a cache dropped by the preparation is not blamed
        // on the setter under test.
        std::function<void(TQuestion&)> prepare;
        std::function<int(TQuestion&)> set;
        // For most setters 1 means accepted and 0 refused. setNumChoices returns the count it
        // stored instead, so asking for 5 under a maximum of 3 gives 3.
        int result;
        std::function<int(const TQuestion&)> field;
        int value;
        // True when the change alters what is drawn. Refused values and values equal to the
        // current one must leave the cache valid, otherwise questions would be laid out again for
        // nothing.
        bool invalidates;
    };
    auto numChoices = [](const TQuestion& q) { return q.numChoices(); };
    auto maxChoices = [](const TQuestion& q) { return q.maxChoices(); };
    auto none = [](TQuestion&) {};
    const Case cases[] = {
        {"5 choices capped by max 3", [](TQuestion& q) { q.setMaxChoices(3); },
         [](TQuestion& q) { return q.setNumChoices(5); }, 3, numChoices, 3, true},
        {"6 choices refused", none, [](TQuestion& q) { return q.setNumChoices(6); }, 0, numChoices,
         4, false},
        {"1 choice refused", none, [](TQuestion& q) { return q.setNumChoices(1); }, 0, numChoices,
         4, false},
        {"2 choices", none, [](TQuestion& q) { return q.setNumChoices(2); }, 2, numChoices, 2,
         true},
        {"max 2", none, [](TQuestion& q) { return q.setMaxChoices(2); }, 1, maxChoices, 2, false},
        {"max 6 refused", none, [](TQuestion& q) { return q.setMaxChoices(6); }, 0, maxChoices, 5,
         false},
        {"max 1 refused", none, [](TQuestion& q) { return q.setMaxChoices(1); }, 0, maxChoices, 5,
         false},
        {"number 3", none, [](TQuestion& q) { return q.setNumber(3); }, 1,
         [](const TQuestion& q) { return q.number(); }, 3, true},
        {"same number", [](TQuestion& q) { q.setNumber(3); },
         [](TQuestion& q) { return q.setNumber(3); }, 1,
         [](const TQuestion& q) { return q.number(); }, 3, false},
        {"number 0 refused", none, [](TQuestion& q) { return q.setNumber(0); }, 0,
         [](const TQuestion& q) { return q.number(); }, 0, false},
        {"number -4 refused", none, [](TQuestion& q) { return q.setNumber(-4); }, 0,
         [](const TQuestion& q) { return q.number(); }, 0, false},
        {"format 8", none, [](TQuestion& q) { return q.setAnswerFormat(8); }, 1,
         [](const TQuestion& q) { return q.answerFormat(); }, 8, true},
        {"format 10 unchanged", none, [](TQuestion& q) { return q.setAnswerFormat(10); }, 1,
         [](const TQuestion& q) { return q.answerFormat(); }, 10, false},
        {"format 7 refused", none, [](TQuestion& q) { return q.setAnswerFormat(7); }, 0,
         [](const TQuestion& q) { return q.answerFormat(); }, 10, false},
        {"format 11 refused", none, [](TQuestion& q) { return q.setAnswerFormat(11); }, 0,
         [](const TQuestion& q) { return q.answerFormat(); }, 10, false},
        {"space -5 held at 0", none, [](TQuestion& q) { return q.setSpaceTrailing(-5); }, 1,
         [](const TQuestion& q) { return q.spaceTrailing(); }, 0, true},
        {"space past the tallest paper held", none,
         [](TQuestion& q) { return q.setSpaceTrailing(0x7FFFFFFF); }, 1,
         [](const TQuestion& q) { return q.spaceTrailing(); }, MQuestion::kMaxSpaceTrailing, true},
        {"space plus the int range held", none,
         [](TQuestion& q) {
             // The start value is 480, so the plain 32-bit sum would overflow. The result must be
             // held at the maximum and not wrap round to a negative space. The 1 returned here
             // only fills the result column; what the adjuster itself returns is not checked.
             q.adjustSpaceTrailing(0x7FFFFFFF);
             return 1;
         },
         1, [](const TQuestion& q) { return q.spaceTrailing(); }, MQuestion::kMaxSpaceTrailing,
         true},
        {"space less 1000", none,
         [](TQuestion& q) {
             // 480 - 1000 is -520, which is held at 0.
             q.adjustSpaceTrailing(-1000);
             return 1;
         },
         1, [](const TQuestion& q) { return q.spaceTrailing(); }, 0, true},
        {"space plus 240", none,
         [](TQuestion& q) {
             q.adjustSpaceTrailing(240);
             return 1;
         },
         1, [](const TQuestion& q) { return q.spaceTrailing(); }, 720, true},
        {"unnumbered", none,
         [](TQuestion& q) {
             q.setNumbered(0);
             return 1;
         },
         1, [](const TQuestion& q) { return q.numbered(); }, 0, true},
        {"answers revealed", none,
         [](TQuestion& q) {
             q.setAnswersRevealed(1);
             return 1;
         },
         1, [](const TQuestion& q) { return q.answersRevealed(); }, 1, true},
        {"letters changed", none,
         [](TQuestion& q) {
             q.setChoiceLetters("FGHIJ");
             return 1;
         },
         1, [](const TQuestion& q) { return int(q.choiceLetter(4)); }, 'J', true},
        {"letters unchanged", none,
         [](TQuestion& q) {
             // These are the default letters, so nothing visible changes and the cached layout
             // stays.
             q.setChoiceLetters("ABCDE");
             return 1;
         },
         1, [](const TQuestion& q) { return int(q.choiceLetter(0)); }, 'A', false},
        {"edit time", none,
         [](TQuestion& q) {
             // Recording an edit time moves the status from 1 to 0. The time is not drawn, so the
             // layout is kept.
             q.setLastModified(QDateTime::fromSecsSinceEpoch(100));
             return 1;
         },
         1, [](const TQuestion& q) { return q.modificationStatus(); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh question for each case means that a refused setter is compared with the
        // defaults, such as 4 choices or format 10.
        TQuestion q;
        c.prepare(q);
        // The cache must be valid just before the setter runs. Without this step layoutValid would
        // be 0 in any case and the last check would prove nothing about invalidation.
        measure(q);
        EXPECT_EQ(c.set(q), c.result);
        EXPECT_EQ(c.field(q), c.value);
        EXPECT_EQ(q.layoutValid(), c.invalidates ? 0 : 1);
    }
}

TEST(QuestionTest, SamenessIsTheSevenIdentityValues)
{
    TQuestion a;
    TQuestion b;
    a.setIdConsts(11, 2, 3, 4, 5, 6, 7);
    b.setIdConsts(11, 2, 3, 4, 5, 6, 7);
    // Number, prompt and format differ from those of the other question, yet the two must still
    // count as the same one.
    b.setNumber(9);
    b.setPrompt("different");
    b.setAnswerFormat(9);
    EXPECT_TRUE(a.isSameQuestion(b));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        int v[7] = {11, 2, 3, 4, 5, 6, 7};
        // Changes one identity value per round, for example 11 to 12 in the first, and starts
        // again from the matching seven each time. A value left out of the comparison would show
        // up as its own index in the trace.
        v[i] += 1;
        b.setIdConsts(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        EXPECT_FALSE(a.isSameQuestion(b));
        EXPECT_FALSE(b.isSameQuestion(a));
        EXPECT_EQ(b.idConst(i), v[i]);
    }
    // An index outside 0 to 6 gives 0. All seven stored values are non-zero here, so a 0 cannot
    // have come from a neighbouring slot.
    EXPECT_EQ(a.idConst(7), 0);
    EXPECT_EQ(a.idConst(-1), 0);
}

TEST(QuestionTest, NoneOfThesePlacement)
{
    // A fixed seed makes the 200 draws below the same on every run, so the check that each
    // position turns up cannot fail by chance.
    threadSrand(4242);
    {
        TQuestion q;
        q.setAllowNoneOfThese(0);
        q.placeNoneOfThese();
        EXPECT_EQ(q.noneOfTheseIndex(), -1);
    }
    {
        TQuestion q;
        // With just two choices no position is given to "None of these", even though it is allowed
        // by default.
        q.setMaxChoices(2);
        q.setNumChoices(2);
        q.placeNoneOfThese();
        EXPECT_EQ(q.noneOfTheseIndex(), -1);
    }
    TQuestion q;
    // Three of at most five choices are shown. A draw over the maximum instead of the shown count
    // would sooner or later give 3 or 4 and break the comparison with {0, 1, 2}.
    q.setNumChoices(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        q.placeNoneOfThese();
        seen.insert(q.noneOfTheseIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "seed 4242: only shown positions, each of them";

    // The limit is the shown count: 3 is refused although the maximum is still 5. Below that range
    // only -1, meaning no position, is accepted.
    EXPECT_EQ(q.setNoneOfTheseIndex(3), 0);
    EXPECT_EQ(q.setNoneOfTheseIndex(-2), 0);
    EXPECT_EQ(q.setNoneOfTheseIndex(-1), 1);
    // The last draw left a position from 0 to 2, so reading -1 shows that the call cleared it.
    EXPECT_EQ(q.noneOfTheseIndex(), -1);
}

TEST(QuestionTest, CopiesKeepEverythingButThePage)
{
    TQuestion source;
    source.setNumber(4);
    source.setChoiceLetters("VWXYZ");
    source.setPrompt("Find: ");
    source.setIdConsts(1, 2, 3, 4, 5, 6, 7);
    source.setLastModified(QDateTime::fromSecsSinceEpoch(5000));
    source.box().x = 30;
    source.box().y = -40;
    source.box().page = 3;

    // The layout is not valid yet: the size is not copied.
    source.box().width = 999;
    // A box size means something only while the layout is valid, so the copy starts at 0 instead
    // of inheriting the stray 999.
    TQuestion early(source);
    EXPECT_EQ(early.box().width, 0);

    // Measuring replaces 999 with the real width of 1440 and marks the layout valid, after which a
    // copy takes the size along and need not be laid out again.
    measure(source);
    TQuestion copy(source);
    EXPECT_EQ(copy.number(), 4);
    EXPECT_EQ(copy.choiceLetter(0), 'V');
    EXPECT_EQ(copy.prompt(), "Find: ");
    EXPECT_TRUE(copy.isSameQuestion(source));
    EXPECT_EQ(copy.modificationStatus(), 0);
    EXPECT_EQ(copy.lastModified(), source.lastModified());
    EXPECT_EQ(copy.box().x, 30);
    EXPECT_EQ(copy.box().y, -40);
    // The position travels with the copy but the page does not: a new object starts on page 0, and
    // copyFields further down leaves the target on its own page 8.
    EXPECT_EQ(copy.box().page, 0);
    EXPECT_EQ(copy.box().width, 1440);
    // Ink height plus the default trailing space, 1200 in all.
    EXPECT_EQ(copy.box().height, 720 + 480);
    EXPECT_EQ(copy.layoutValid(), 1);

    TQuestion target;
    target.box().page = 8;
    target.copyFields(source);
    EXPECT_EQ(target.box().page, 8);
    EXPECT_EQ(target.number(), 4);
}

TEST(QuestionTest, CurrentSavedFormRoundTrips)
{
    TQuestion q;
    q.setSpaceTrailing(300);
    q.setNumber(7);
    q.setAnswerFormat(8);
    q.setMaxChoices(4);
    q.setNumChoices(3);
    q.setChoiceLetters("FGHIJ");
    q.setPrompt("Solve: ");
    q.setAnswersRevealed(1);
    q.setShowPrompt(1);
    q.setIdConsts(1, 2, 3, 4, 5, 6, 7);
    q.setNumbered(0);
    q.setNoneOfTheseIndex(2);
    q.setAllowNoneOfThese(0);
    // Gives the question a page, and the next line a cached size. Neither may appear in the saved
    // bytes, which are compared in full below.
    q.box().page = 2;
    measure(q);

    const QByteArray bytes = saved(q);
    // The comparison is byte for byte, so the keys must be added in the order in which the
    // question writes them. The time is null and the status 1 because this question was never
    // edited.
    const QByteArray block = keyedBlock([](MSerializeHelper& b) {
        b.addInt("choiceIsNoneOfThese", 2);
        b.addDateTime("lastModifiedDateTime", QDateTime());
        b.addInt("allowChoiceIsNoneOfThese", 0);
        b.addInt("modificationStatus", 1);
    });
    // After the common fields come the maximum of 4 and the numbered flag of 0, then the keyed
    // block.
    EXPECT_EQ(hexOf(bytes), hexOf(commonFields(4) + le32(4) + le32(0) + block));

    TQuestion back;
    back.box().page = 5;
    back.box().width = 77;
    // Replaces the 77 with 1440 and sets the height to 1200, so the question goes into loading
    // with page 5 and a valid cached size, all of which must be gone afterwards.
    measure(back);
    loadInto(back, bytes);
    // Saving the loaded question again must give the same bytes, which covers every stored field,
    // including those not checked one by one below.
    EXPECT_EQ(hexOf(saved(back)), hexOf(bytes));
    EXPECT_EQ(back.numChoices(), 3);
    EXPECT_EQ(back.maxChoices(), 4);
    EXPECT_EQ(back.noneOfTheseIndex(), 2);
    EXPECT_EQ(back.modificationStatus(), 1);
    // No placement and no cached size after loading, whatever either held.
    EXPECT_EQ(back.layoutValid(), 0);
    EXPECT_EQ(back.box().page + back.box().width + back.box().height, 0);
}

TEST(QuestionTest, OlderSavedForms)
{
    const struct
    {
        const char* what;
        // Each version adds to the end of the one before: version 2 the maximum number of choices,
        // version 3 the numbered flag. A field that is absent takes its default, so version 1 ends
        // up with a maximum of 5 and is numbered.
        QByteArray bytes;
        int maxChoices;
        int numbered;
    } cases[] = {
        {"version 1", commonFields(1), 5, 1},
        {"version 2", commonFields(2) + le32(3), 3, 1},
        {"version 3", commonFields(3) + le32(4) + le32(0), 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TQuestion q;
        // These three values differ from the defaults and are not part of the older forms. Loading
        // has to reset them, or a reused question would keep values of its earlier content.
        q.setNoneOfTheseIndex(1);
        q.setAllowNoneOfThese(0);
        q.setLastModified(QDateTime::fromSecsSinceEpoch(77));
        loadInto(q, c.bytes);
        EXPECT_EQ(q.spaceTrailing(), 300);
        EXPECT_EQ(q.number(), 7);
        EXPECT_EQ(q.answerFormat(), 8);
        EXPECT_EQ(q.numChoices(), 3);
        EXPECT_EQ(q.choiceLetter(0), 'F');
        EXPECT_EQ(q.prompt(), "Solve: ");
        EXPECT_EQ(q.answersRevealed(), 1);
        EXPECT_EQ(q.showPrompt(), 1);
        EXPECT_EQ(q.idConst(6), 7);
        EXPECT_EQ(q.maxChoices(), c.maxChoices);
        EXPECT_EQ(q.numbered(), c.numbered);
        EXPECT_EQ(q.noneOfTheseIndex(), -1);
        EXPECT_EQ(q.allowNoneOfThese(), 1);
        EXPECT_TRUE(q.lastModified().isNull());
        // Status 2 is the result when the saved form does not record one, as in the version 4 case
        // without the key.
        EXPECT_EQ(q.modificationStatus(), 2);
    }
}

TEST(QuestionTest, ModificationStatusOfVersion4)
{
    const QDateTime edited = QDateTime::fromSecsSinceEpoch(1600000000);
    const struct
    {
        const char* what;
        bool hasStatus;
        int status;
        QDateTime time;
        // A time that is not null wins and gives 0, whatever status was stored. Without a time a
        // stored 0 or 1 is kept, while an unknown value such as 5, or no value, becomes 2.
        int expected;
    } cases[] = {
        {"edited, status 1", true, 1, edited, 0}, {"status 1, no time", true, 1, {}, 1},
        {"status 5, no time", true, 5, {}, 2},    {"status 0, no time", true, 0, {}, 0},
        {"no status, no time", false, 0, {}, 2},  {"no status, edited", false, 0, edited, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray block = keyedBlock([&](MSerializeHelper& b) {
            // The status key is left out and not written as 0 when a case has none, because the
            // two load differently: a missing key gives 2, a stored 0 gives 0.
            b.addDateTime("lastModifiedDateTime", c.time);
            if (c.hasStatus)
                b.addInt("modificationStatus", c.status);
        });
        TQuestion q;
        loadInto(q, commonFields(4) + le32(5) + le32(1) + block);
        EXPECT_EQ(q.modificationStatus(), c.expected);
        EXPECT_EQ(q.lastModified(), c.time);
        EXPECT_EQ(q.noneOfTheseIndex(), -1) << "absent key keeps the default";
        EXPECT_EQ(q.allowNoneOfThese(), 1);
    }
}

TEST(QuestionTest, FutureAndDamagedSavedForms)
{
    {
        TQuestion q;
        // The rest of the bytes have the shape of a complete older form, so the version number is
        // the reason for the refusal.
        EXPECT_THROW(loadInto(q, commonFields(5) + le32(5) + le32(1)),
                     MLoadingFutureVersionException);
    }
    {
        TQuestion q;
        const QByteArray whole = commonFields(3) + le32(4) + le32(1);
        // Dropping two bytes cuts the last integer in half, so the end of the data is met inside a
        // field and not between two fields.
        EXPECT_THROW(loadInto(q, whole.left(whole.size() - 2)), MArchiveEndOfStream);
    }

    // Counts that index the choices are brought back into range; a stray position is dropped.
    const struct
    {
        const char* what;
        qint32 numChoices;
        qint32 maxChoices;
        // A position survives loading if it is one of the five possible ones, 0 to 4, even when
        // fewer are shown: 4 is kept with 3 choices. setNoneOfTheseIndex is stricter and goes by
        // the shown count. Values such as 5 and -7 become -1.
        qint32 noneIndex;
        int expectedNum;
        int expectedMax;
        int expectedNone;
    } cases[] = {
        {"too many", 9, 70, 5, 5, 5, -1},
        {"too few", -3, 1, -7, 2, 2, -1},
        {"shown above max", 5, 3, 4, 3, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = commonFields(4);
        // Offset 16 is the number of choices, after version, space, number and format at four
        // bytes each. Four bytes replace four, so the fields behind it stay in place.
        bytes.replace(16, 4, le32(quint32(c.numChoices)));
        const QByteArray block =
            keyedBlock([&](MSerializeHelper& b) { b.addInt("choiceIsNoneOfThese", c.noneIndex); });
        TQuestion q;
        loadInto(q, bytes + le32(quint32(c.maxChoices)) + le32(1) + block);
        EXPECT_EQ(q.numChoices(), c.expectedNum);
        // The maximum is brought into 2 to 5 and the shown count may not exceed it. Stored 9 of 70
        // becomes 5 of 5, -3 of 1 becomes 2 of 2, and 5 of 3 becomes 3 of 3.
        EXPECT_EQ(q.maxChoices(), c.expectedMax);
        EXPECT_EQ(q.noneOfTheseIndex(), c.expectedNone);
    }
}

TEST(QuestionTest, ReadingWhereAQuestionMustStand)
{
    TQuestion question;
    question.setNumber(12);
    TNotAQuestion other;

    // writeObject records the class in front of the fields, unlike the plain serialize call used
    // by the tests above. readQuestion needs it to create the right object.
    const QByteArray good = storedBytes([&](CArchive& ar) { ar.writeObject(&question); });
    {
        LoadingArchive in(good);
        // The caller owns the question returned, so it goes straight into a smart pointer.
        std::unique_ptr<MQuestion> read(MQuestion::readQuestion(in.archive));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->number(), 12);
    }

    // Taken after the question read above has been destroyed, so it counts just the local one.
    const int questionsBefore = TQuestion::live;
    const int othersBefore = TNotAQuestion::live;
    const QByteArray wrong = storedBytes([&](CArchive& ar) { ar.writeObject(&other); });
    {
        LoadingArchive in(wrong);
        // The object has been built by the time its type is found to be wrong, so the reader must
        // delete it before it throws; the count below checks this.
        EXPECT_THROW(MQuestion::readQuestion(in.archive), MArchiveUnexpectedTagType);
    }
    EXPECT_EQ(TNotAQuestion::live, othersBefore) << "the object read is deleted";

    // The same question written twice comes back as a reference, which must not be owned twice.
    const QByteArray twice = storedBytes([&](CArchive& ar) {
        ar.writeObject(&question);
        ar.writeObject(&question);
    });
    {
        LoadingArchive in(twice);
        // This pointer owns the object while the second read runs. Had that read returned the same
        // object, two owners would delete it.
        std::unique_ptr<MQuestion> first(MQuestion::readQuestion(in.archive));
        EXPECT_THROW(MQuestion::readQuestion(in.archive), MArchiveException);
    }
    EXPECT_EQ(TQuestion::live, questionsBefore);
}

TEST(QuestionTest, HitTestAndPrintableSide)
{
    TQuestion q;
    // The box spans x from 100 to 150 and y from -100 down to -160, so the point (120, -120) lies
    // inside it and only the page decides the result.
    q.box().x = 100;
    q.box().y = -100;
    q.box().page = 2;
    q.box().width = 50;
    q.box().height = 60;
    // Filled with ones so that a miss can be seen to leave the caller's rectangle untouched.
    MRect out(1, 1, 1, 1);
    EXPECT_FALSE(q.hitTest(1, QPoint(120, -120), out));
    EXPECT_EQ(out.left, 1);
    EXPECT_TRUE(q.hitTest(2, QPoint(120, -120), out));
    EXPECT_EQ(out.left, 100);
    // The bottom is y less the height: -100 - 60.
    EXPECT_EQ(out.bottom, -160);

    // As printed content: no number, baseline at the top.
    TQuestion p;
    MExtent extent;
    QPoint pen(10, 0);
    p.draw(extent, nullptr, pen, true);
    EXPECT_EQ(p.lastShowNumber, 0);
    EXPECT_EQ(extent.width(), 1440);
    // 720 of ink and 480 of trailing space. With the baseline at the top all of it counts as
    // descent.
    EXPECT_EQ(extent.height(), 1200);
    EXPECT_EQ(extent.descent(), 1200);
    EXPECT_EQ(pen.x(), 10);
}

TEST(QuestionTest, ImageBoundsCoverTheLaidOutHeight)
{
    // Picture sizes depend on the logical resolution of images on the platform, so the expected
    // values are worked out from a small image and not written as fixed pixels.
    QImage probe(5, 5, QImage::Format_ARGB32);
    const int dpiX = probe.logicalDpiX();
    const int dpiY = probe.logicalDpiY();
    const struct
    {
        const char* what;
        int spaceTrailing;
        // At 96 dots per inch, half an inch of ink gives 48 pixels. With a further inch of space
        // the laid-out height decides, giving 48 + 96 + 1 = 145.
        int expectedHeight;
    } cases[] = {
        {"ink only", 0, dpiY / 2},
        // 720 of ink and 1440 of space: the laid-out height plus 1.
        {"large trailing space", 1440, dpiY / 2 + dpiY + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TQuestion q;
        q.setSpaceTrailing(c.spaceTrailing);
        const QRect bounds = q.imageBounds(100, false);
        EXPECT_EQ(bounds.left(), 0);
        EXPECT_EQ(bounds.top(), 0);
        EXPECT_EQ(bounds.width(), dpiX);
        EXPECT_EQ(bounds.height(), c.expectedHeight);
        // The picture is laid out with its number, unlike the printed content drawn in
        // HitTestAndPrintableSide.
        EXPECT_EQ(q.lastShowNumber, 1);
    }
    TQuestion q;
    // A scale of 0 gives a null rectangle.
    EXPECT_TRUE(q.imageBounds(0, false).isNull());
}

TEST(QuestionTest, FormsPreviewShowsFourForms)
{
    TQuestion q;
    std::unique_ptr<QDialog> dialog(q.makeFormsPreviewDialog());
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    auto labelAt = [&](int row, int column) {
        // An empty cell has no item and would crash on widget(). The helper returns null both for
        // that and for a widget that is not a label, so callers must test the result.
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    };
    ASSERT_NE(labelAt(0, 2), nullptr);
    EXPECT_EQ(labelAt(0, 2)->text(), "Ans Hidden");
    EXPECT_EQ(labelAt(0, 4)->text(), "Ans Revealed");
    EXPECT_EQ(labelAt(2, 0)->text(), "Free Response");
    EXPECT_EQ(labelAt(4, 0)->text(), "Multiple Choice");
    // The points are used as row and column, x being the row. Pictures sit in rows and columns 2
    // and 4, headings in row and column 0, and position 1 holds a dividing line.
    for (QPoint cell : {QPoint(2, 2), QPoint(2, 4), QPoint(4, 2), QPoint(4, 4)}) {
        SCOPED_TRACE(testing::Message() << cell.x() << "," << cell.y());
        QLabel* picture = labelAt(cell.x(), cell.y());
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->pixmap(Qt::ReturnByValue).isNull(), true);
    }
    auto* line = qobject_cast<QFrame*>(grid->itemAtPosition(4, 1)->widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine);
    EXPECT_EQ(q.answerFormat(), 10) << "the forms are drawn from copies";
}
