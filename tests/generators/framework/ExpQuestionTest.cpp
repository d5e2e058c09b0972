// The math-list question's content: choices, shuffling, page fitting, content tests, saved forms
// and the online export record.

#include "ApplicationPreferences.h"
#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionPart.h"
#include "MPointElement.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "PageSettingsScope.h"
#include "RandomNumbers.h"
#include "TestSigningKey.h"

#include <QDateTime>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// The values built by this helper and the next serve both as input and as expected result, so the
// tests rely on the list's == comparing content.
MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// Reaches the protected helpers and fields a test must set up directly.
class TExpQuestion : public MExpQuestion
{
public:
    using MExpQuestion::shownContent;
    // The lists as held, not copies of them.
    const MMathList& heldStatement() const { return m_statement; }
    // The index goes straight into m_choices, without the range check that makes getChoice return
    // 0 for -1 or 5, so a caller must stay within 0 to kChoiceCount - 1.
    const MMathList& heldChoice(int index) const { return m_choices[index]; }
    // Skips the rules of setChoice and setNumChoices, so the answer can be put beyond the shown
    // positions, a state that setNumChoices would otherwise correct.
    void setAnswerIndexDirectly(int index) { m_answerIndex = index; }
    // Lets the round-trip test store a 1, which it can tell from the 0 a question has when the
    // flag was not in the file.
    void setStillShowAnswerDirectly(int on) { m_stillShowAnswer = on; }
    // Stands in for a graph of a class that writes nothing of its own.
    void setQuestionGraphDirectly(CObject* graph) { m_questionGraph = graph; }
};

// A figure class of its own, as a coordinate plane is: saving keeps only its MShape part.
class TDerivedShape : public MShape
{
public:
    // The name is held by the MShape part, so it outlives a save even though the class does not;
    // the round-trip test checks the two separately.
    TDerivedShape() : MShape("Derived") {}
};

// Four choices A..D holding 10, 20, 30, 40 (or the given texts); the answer first.
void fillChoices(MExpQuestion& question, int count = 4)
{
    // The values differ because setChoice refuses a repeat of a lower position: i = 0 gives 10 and
    // i = 4 gives 50. A failed ASSERT here leaves only this helper, and the calling test goes on
    // with the choices set so far.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(1, question.setChoice(i, number(10 * (i + 1)), i == 0));
}

// Identifies a choice by its content, so a test can follow it through a shuffle. Only 10, 20, 30,
// 40 and 50 are recognised; other content, such as the initial 0, gives -1.
int choiceValue(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    for (int value = 10; value <= 50; value += 10) {
        if (choice == number(value))
            return value;
    }
    return -1;
}

// The preference "Scramble" for one test.
class ScrambleScope
{
public:
    // The old value is saved in the initializer, before the body overwrites it; reading it later
    // would save the test's own value.
    explicit ScrambleScope(int value) : m_saved(applicationPreferences().scramble)
    {
        applicationPreferences().scramble = value;
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // the setting does not leak into the tests that follow.
    ~ScrambleScope() { applicationPreferences().scramble = m_saved; }

private:
    int m_saved;
};

// The parameter is not const because the same serialize method both writes and reads, the
// archive's direction deciding which.
QByteArray saved(MExpQuestion& question)
{
    return storedBytes([&](CArchive& ar) { question.serialize(ar); });
}

// An exception from serialize passes on to the caller, which is what the damaged-stream tests
// expect; the unique_ptr then frees the half-read question.
std::unique_ptr<MExpQuestion> loaded(const QByteArray& bytes)
{
    auto question = std::make_unique<MExpQuestion>();
    LoadingArchive in(bytes);
    question->serialize(in.archive);
    return question;
}

// A line of the page-fitting count: "A)" beside a two-digit number.
int choiceRowHeight()
{
    // The height is measured, not written as a constant, so the expected page totals follow
    // whatever font the tests run with. Label and number are joined first because the row must
    // hold both.
    QPoint pen;
    const MExtent label = drawTextRun(nullptr, *baseFont(), QStringLiteral("A)"), pen, true);
    return label.joinedHorizontally(number(10).measure()).height();
}

// The tests pass the returned figure straight to one of the question's take methods and never
// delete it themselves; the shape in turn receives the element it is given.
MShape* shapeWith(MGeometryElement* element)
{
    return new MShape(element, "Figure");
}

} // namespace

TEST(ExpQuestionChoicesTest, NewQuestionHoldsZerosAndNoFigures)
{
    TExpQuestion question;
    EXPECT_EQ(number(0), question.statement());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
        EXPECT_EQ(number(0), question.shownContent(i)) << i;
    EXPECT_EQ(0, question.answerIndex());
    EXPECT_EQ(nullptr, question.workShape());
    EXPECT_EQ(nullptr, question.questionGraph());
    // An empty list means that there is no special answer, unlike the statement and choices, which
    // start as a list holding the number 0.
    EXPECT_EQ(0, question.specialAnswer().count());
    EXPECT_EQ(CString("MExpQuestion"), question.runtimeClass()->className());
    // The C++ class also has an MQuestion part, but the runtime class names CObject as its base.
    // The literal names here hold that fixed.
    EXPECT_EQ(CString("CObject"), question.runtimeClass()->baseClassName());
}

// setChoice compares only with the positions below the index: choices 0, 1, 3, 4 hold 10, 20,
// 40, 50 before each case.
TEST(ExpQuestionChoicesTest, SetChoiceRefusesEarlierDuplicatesAndBadIndexes)
{
    // The same value can pass or fail by position: 40 is accepted at 2 because its twin sits
    // higher, at 3, and refused at 4 because that twin is now below. The last two rows use indexes
    // just outside 0 to 4.
    const struct
    {
        int index;
        int value;
        int expected;
    } cases[] = {
        {2, 10, 0}, {2, 20, 0}, {2, 40, 1}, {2, 50, 1},
        {2, 30, 1}, {4, 40, 0}, {5, 99, 0}, {-1, 99, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new question, since an accepted choice would otherwise change what the
        // next case is compared with.
        TExpQuestion question;
        question.setChoice(0, number(10), 1);
        question.setChoice(1, number(20), 0);
        question.setChoice(3, number(40), 0);
        question.setChoice(4, number(50), 0);
        EXPECT_EQ(c.expected, question.setChoice(c.index, number(c.value), 0))
            << c.index << " " << c.value;
        // Position 2 was never filled, so after a refusal it must still hold its initial 0. The
        // other refused rows aim at a filled position or at none at all.
        if (c.expected == 0 && c.index == 2) {
            EXPECT_EQ(number(0), question.shownContent(2)) << "unchanged";
        }
    }
}

// Handing a list over must leave the question holding what a copy of it would: the same saved
// form and, for a figure of a class that copies as its base class, the copied class. A refused
// list stays with the caller.
TEST(ExpQuestionChoicesTest, HandedOverListsAreHeldAsCopiesWouldBe)
{
    // The makers build a new list on each call because a list that has been handed over can no
    // longer be used as a reference for comparison.
    const auto lines = [] {
        MMathList list;
        list.appendLine(text("first"));
        list.appendLine(number(2));
        return list;
    };
    // The figure is appended as a TDerivedShape, the case in which a plain move would keep a class
    // that a copy turns into MShape.
    const auto figure = [] {
        auto* derived = new TDerivedShape;
        derived->addElement(new MSimpleLineSegment(0, 0, 500, 0, "s"));
        MMathList list = text("See: ");
        list.appendShape(derived);
        return list;
    };
    const std::function<MMathList()> makers[] = {[] { return number(7); },
                                                 [] { return text("seven"); }, lines, figure};
    for (size_t c = 0; c < std::size(makers); ++c) {
        TExpQuestion copied;
        TExpQuestion taken;
        const MMathList source = makers[c]();
        copied.setStatement(source);
        copied.setChoice(0, source, 1);
        MMathList statement = makers[c]();
        MMathList choice = makers[c]();
        taken.setStatement(std::move(statement));
        ASSERT_EQ(1, taken.setChoice(0, std::move(choice), 1)) << c;
        // Comparing the saved bytes covers statement, choices and answer index in one step,
        // including details that == on the lists might pass over.
        EXPECT_EQ(saved(copied), saved(taken)) << c;
        for (const MMathList* held : {&taken.heldStatement(), &taken.heldChoice(0)}) {
            // Only the last item is looked at. It has a shape just for the figure maker; for the
            // number, the words and the two lines the pointer is null and the class check is
            // skipped.
            const MShape* shape = held->itemAt(held->count() - 1)->shape();
            if (shape) {
                EXPECT_EQ(typeid(MShape), typeid(*shape)) << c;
            }
        }

        // Position 0 already holds this content, so the list is refused as a duplicate. setChoice
        // must therefore compare before it takes anything, since std::move alone changes nothing
        // and the caller's list has to remain equal to the source.
        MMathList refused = makers[c]();
        EXPECT_EQ(0, taken.setChoice(1, std::move(refused), 0)) << c;
        EXPECT_EQ(source, refused) << c;
    }
}

// A decimal's last-place noise (0.1 x 0.7 is 0.06999999999999999) is typed into the text a
// teacher edits as the page prints it; a value twelve digits do not hold keeps its sixteen.
TEST(ExpQuestionChoicesTest, EditTextsTypeDecimalsAsThePagePrintsThem)
{
    MExpQuestion question;
    question.setStatement(MMathList(MMathObject(MExpression(0.1 * 0.7))));
    // The noise can lie on either side of the short decimal: here the sum is slightly off -2.9,
    // and the text must still be the short form with its sign.
    question.setChoice(0, MMathList(MMathObject(MExpression(-2.9 + 1e-15))), 1);
    question.setChoice(1, MMathList(MMathObject(MExpression(2.0 / 3))), 0);
    // Position 1 has to lie below this limit, because the edit text of a position at or beyond it
    // is empty.
    question.setMaxChoices(2);
    EXPECT_EQ(CString("[ 0.07 ]"), question.statementEditText());
    EXPECT_EQ(CString("[ -2.9 ]"), question.choiceEditText(0));
    EXPECT_EQ(CString("[ 0.6666666666666666 ]"), question.choiceEditText(1));
}

TEST(ExpQuestionChoicesTest, AnswerFlagAndEditTexts)
{
    MExpQuestion question;
    fillChoices(question);
    // Setting the flag on another choice moves the answer: fillChoices marked position 0, and this
    // call makes it 3 without a separate step to clear the first.
    question.setChoice(3, number(7), 1);
    EXPECT_EQ(3, question.answerIndex());
    // With a limit of 3, positions 0 to 2 give their text and position 3 gives an empty one.
    // Indexes 5 and -1 are outside the array altogether and give the error text instead.
    question.setMaxChoices(3);
    EXPECT_EQ(CString("Internal error 75"), question.choiceEditText(5));
    EXPECT_EQ(CString("Internal error 75"), question.choiceEditText(-1));
    EXPECT_TRUE(question.choiceEditText(3).isEmpty()) << "beyond maxChoices";
    EXPECT_FALSE(question.choiceEditText(1).isEmpty());
    EXPECT_TRUE(question.isManuallyEditable());

    // The same question was editable a line earlier, so the work figure alone is what rules out
    // editing by hand.
    question.setWorkShape(MShape("Work"));
    EXPECT_FALSE(question.isManuallyEditable());
    MMathList out;
    EXPECT_EQ(0, question.getChoice(5, out));
    EXPECT_EQ(0, question.getChoice(-1, out));
}

TEST(ExpQuestionChoicesTest, SetNumChoicesMovesTheAnswerIntoTheShownPositions)
{
    // Many seeds are tried because the answer's new place may depend on the random numbers, and it
    // has to be a shown one each time.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        MExpQuestion question;
        fillChoices(question, 5);
        // 99 occurs nowhere else, so the answer can be recognised after it moves. It starts at
        // position 4, which a cut to three choices would hide.
        question.setChoice(4, number(99), 1);
        ASSERT_EQ(4, question.answerIndex());
        EXPECT_EQ(1, question.setNumChoices(3)) << "seed " << seed;
        EXPECT_EQ(3, question.numChoices());
        ASSERT_GE(question.answerIndex(), 0);
        ASSERT_LE(question.answerIndex(), 2) << "seed " << seed;
        MMathList answer;
        question.getChoice(question.answerIndex(), answer);
        // The index alone could be pulled into range while pointing at a wrong choice, so the
        // content at that index is checked too.
        EXPECT_EQ(number(99), answer) << "seed " << seed;
    }
    // Counts of 6 and 1 are refused and leave the new question's count of 4 as it was.
    MExpQuestion question;
    EXPECT_EQ(0, question.setNumChoices(6));
    EXPECT_EQ(0, question.setNumChoices(1));
    EXPECT_EQ(4, question.numChoices());
}

// Every seed must end with the answer elsewhere, the choices a permutation of the old ones and
// "None of these" on the position its content went to.
TEST(ExpQuestionScrambleTest, AnswerAlwaysMovesWithScrambleOn)
{
    ScrambleScope scramble(1);
    for (int shown = 2; shown <= 5; ++shown) {
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            TExpQuestion question;
            fillChoices(question, 5);
            question.setNumChoices(shown);
            // Value and index are read after setNumChoices, which may itself move the answer, so
            // that the comparison below sees the effect of the shuffle alone.
            const int answerValue = choiceValue(question, question.answerIndex());
            const int before = question.answerIndex();
            // The last shown position is used, for instance 1 when two choices are shown; there
            // the only permitted result is that the two change places.
            const int noneIndex = shown - 1;
            ASSERT_EQ(1, question.setNoneOfTheseIndex(noneIndex));
            const int noneValue = choiceValue(question, noneIndex);

            // The 0 means that the answer may not stay where it is, a rule that applies only while
            // the preference is on.
            question.scrambleChoices(0);
            EXPECT_NE(before, question.answerIndex()) << "shown " << shown << " seed " << seed;
            EXPECT_EQ(answerValue, choiceValue(question, question.answerIndex()));
            // The none-of-these index must follow its content: if 30 stood at position 2 and goes
            // to 0, the index has to become 0 as well.
            EXPECT_EQ(noneValue, choiceValue(question, question.noneOfTheseIndex()));
            int sum = 0;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
                sum += choiceValue(question, i);
            // All five positions are added, shown or not: 10 + 20 + 30 + 40 + 50 = 150. A lost
            // choice would count as -1 and spoil the sum.
            EXPECT_EQ(150, sum) << "the five choices are still a permutation";
            // The rows have changed places, so a layout computed before the shuffle must not count
            // as valid any more.
            EXPECT_EQ(0, question.layoutValid());
        }
    }
}

TEST(ExpQuestionScrambleTest, AnswerMayStayWhenAllowedOrScrambleOff)
{
    // The first case allows staying through the argument. The second forbids it there but has the
    // preference off, which must outweigh the argument.
    const struct
    {
        int preference;
        int answerMayStay;
    } cases[] = {{1, 1}, {0, 0}};
    for (const auto& c : cases) {
        ScrambleScope scramble(c.preference);
        // Staying is a matter of chance, so no single seed can be expected to show it; one stay
        // among the 200 seeds is enough to prove it possible.
        int stayed = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            MExpQuestion question;
            fillChoices(question);
            question.scrambleChoices(c.answerMayStay);
            stayed += question.answerIndex() == 0;
        }
        EXPECT_GT(stayed, 0) << "preference " << c.preference;
    }
}

// A file may put the answer on a position that is not shown; no shuffle can move it there, and
// the shuffle must still end.
TEST(ExpQuestionScrambleTest, AnswerOutsideTheShownPositionsEnds)
{
    ScrambleScope scramble(1);
    threadSrand(3);
    TExpQuestion question;
    fillChoices(question, 5);
    question.setNumChoices(2);
    // This has to follow setNumChoices, which would otherwise bring the answer back among the two
    // shown positions.
    question.setAnswerIndexDirectly(4);
    question.scrambleChoices(0);
    EXPECT_EQ(4, question.answerIndex());
}

TEST(ExpQuestionScrambleTest, SeededShuffleIsReproducible)
{
    auto order = [](quint32 seed) {
        // The seed is set before the question is built, so every random draw, including one made
        // while choices are set, belongs to the repeated sequence.
        threadSrand(seed);
        MExpQuestion question;
        fillChoices(question, 5);
        question.setNumChoices(5);
        question.scrambleChoices(1);
        QVector<int> values;
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
            values << choiceValue(question, i);
        return values;
    };
    EXPECT_EQ(order(77), order(77));
}

// Rows of the test font are one line height; the cut comes when the running total reaches the
// printable height exactly.
TEST(ExpQuestionFitTest, ChoicesAreCutToThePageAboveTheAnswer)
{
    const int statement = MExpQuestion().statement().measure().height();
    const int row = choiceRowHeight();
    // statement + 85 + rows 0..2 + two gaps of 20: the total at position 2.
    const int atTwo = statement + 85 + 3 * row + 40;
    // At a height of atTwo position 2 no longer fits, leaving two choices; one unit more admits
    // it, leaving three. The answer overrides the cut: with it at position 2, 3 or 4 the limit
    // becomes 3, 4 or 5. The tall page cuts nothing.
    const struct
    {
        int pageHeight;
        int answerIndex;
        int expectedMax;
    } cases[] = {
        {atTwo, 0, 2}, {atTwo + 1, 0, 3}, {atTwo, 2, 3},
        {atTwo, 3, 4}, {atTwo, 4, 5},     {100000, 0, 5},
    };
    for (const auto& c : cases) {
        PageScope page(c.pageHeight, 2);
        threadSrand(5);
        TExpQuestion question;
        question.setNumChoices(5);
        for (int i = 0; i < 4; ++i)
            question.setChoice(i, number(10 * (i + 1)), i == c.answerIndex);
        question.setChoice(4, number(50), c.answerIndex == 4);
        EXPECT_EQ(c.expectedMax, question.maxChoices())
            << "page " << c.pageHeight << " answer " << c.answerIndex;
        // The number of choices must come down together with the limit, otherwise the question
        // would claim choices that the page does not show.
        EXPECT_EQ(c.expectedMax, question.numChoices());
        EXPECT_LT(question.answerIndex(), question.numChoices());
    }
}

TEST(ExpQuestionFitTest, MultipleChoiceTrailingSpaceShrinksToThePage)
{
    const int statement = MExpQuestion().statement().measure().height();
    // The full height has five rows but only four gaps of 20, as gaps lie between rows. The page
    // is made 100 higher, so exactly 100 remains for trailing space.
    const int total = statement + 85 + 5 * choiceRowHeight() + 4 * 20;
    PageScope page(total + 100, 2);
    MExpQuestion question;
    question.setAnswerFormat(MExpQuestion::MultipleChoice);
    fillChoices(question, 5);
    EXPECT_EQ(100, question.spaceTrailing());

    MExpQuestion freeResponse;
    freeResponse.setAnswerFormat(MExpQuestion::FreeResponse);
    fillChoices(freeResponse, 5);
    // On the same page the free-response question keeps its 480, so the shrinking depends on the
    // answer format and not on the page alone.
    EXPECT_EQ(480, freeResponse.spaceTrailing());
}

TEST(ExpQuestionContentTest, InvalidPartsKindsAndSimpleFigures)
{
    // A NaN stands for a value that could not be computed; hasInvalidPart has to find it wherever
    // the question can hold content.
    const MMathList invalid{MMathObject(MExpression(qQNaN()))};
    const MMathList absolute(
        MMathObject(MExpression(MExpression::AbsoluteValue, new MExpression(3), nullptr)));
    {
        MExpQuestion question;
        EXPECT_FALSE(question.hasInvalidPart());
        // A new question shows four choices, positions 0 to 3, so position 4 is filled but not
        // shown.
        question.setChoice(4, invalid, 0);
        EXPECT_TRUE(question.hasInvalidPart()) << "an unshown choice counts too";
    }
    {
        MExpQuestion question;
        question.setSpecialAnswer(invalid);
        EXPECT_TRUE(question.hasInvalidPart());
    }
    {
        MExpQuestion question;
        // The bad label sits in a shape inside another shape, so a search that looked only at the
        // outer figure's own elements would miss it.
        auto* inner = new MShape(new MLabel(invalid, MPoint(0, 0), 0x44), "Inner");
        question.takeAnswerShape(shapeWith(inner));
        EXPECT_TRUE(question.hasInvalidPart()) << "label two levels down";
    }
    {
        MExpQuestion question;
        EXPECT_FALSE(question.containsKind(MExpression::AbsoluteValue));
        question.takeMultipleChoiceShape(shapeWith(new MLabel(absolute, MPoint(0, 0), 0x44)));
        EXPECT_TRUE(question.containsKind(MExpression::AbsoluteValue));
        // The question does contain an expression of another kind, so this shows that the search
        // tells kinds apart and does not merely find some expression.
        EXPECT_FALSE(question.containsKind(MExpression::GreatestInteger));
    }
    {
        MExpQuestion question;
        question.setChoice(3, absolute, 0);
        EXPECT_TRUE(question.containsKind(MExpression::AbsoluteValue));
    }
    {
        MExpQuestion question;
        // A figure with only a point does not count as simple, so the later true result must come
        // from the circle, which also lies one shape deeper.
        question.takeWorkShape(shapeWith(new MPointElement(MPoint(0, 0), "P")));
        EXPECT_FALSE(question.containsSimpleFigure());
        question.takeAnswerShape(
            shapeWith(new MShape(new MSimpleCircle(MPoint(0, 0), 100, "c"), "Nested")));
        EXPECT_TRUE(question.containsSimpleFigure());
    }
}

TEST(ExpQuestionContentTest, CopiesAreDeepAndFiguresBecomePlainShapes)
{
    TExpQuestion original;
    original.setStatement(text("Find x."));
    fillChoices(original);
    original.setChoice(2, number(77), 1);
    original.setIdConsts(1, 2, 3, 4, 5, 6, 7);
    auto* derived = new TDerivedShape;
    derived->addElement(new MSimpleLineSegment(0, 0, 500, 0, "s"));
    original.takeAnswerShape(derived);
    original.setAlwaysShowWorkShape(1); // dropped: no work shape to go with it
    original.setSpecialAnswer(text("special"));

    const MExpQuestion copy(original);
    EXPECT_TRUE(copy.isSameQuestion(original));
    EXPECT_EQ(text("Find x."), copy.statement());
    EXPECT_EQ(2, copy.answerIndex());
    EXPECT_EQ(text("special"), copy.specialAnswer());
    EXPECT_EQ(0, copy.alwaysShowWorkShape());
    ASSERT_NE(nullptr, copy.answerShape());
    // The copy needs a figure of its own; with a shared pointer, changing or destroying one
    // question would reach into the other.
    EXPECT_NE(original.answerShape(), copy.answerShape());
    EXPECT_EQ(typeid(MShape), typeid(*copy.answerShape()));
    // Becoming a plain MShape must not cost the figure its content: the one segment is still
    // there.
    EXPECT_EQ(1, copy.answerShape()->count());
}

// ---- Saved forms ----

TEST(ExpQuestionStorageTest, CurrentVersionRoundTripsEveryField)
{
    // Fields are given values that differ from a new question's where possible, so that one missed
    // by either writing or reading shows up as a default.
    TExpQuestion original;
    original.setStatement(text("Statement"));
    fillChoices(original, 5);
    original.setChoice(3, number(44), 1);
    auto* work = new TDerivedShape;
    work->addElement(new MSimpleLineSegment(0, 0, 300, 200, "w"));
    original.takeWorkShape(work);
    // The flag can only be set once the work figure is in place; without a figure it is dropped.
    original.setAlwaysShowWorkShape(1);
    original.setAnswerShape(MShape(new MSimpleCircle(MPoint(0, 0), 50, "a"), "Answer"));
    original.takeMultipleChoiceShape(shapeWith(new MPointElement(MPoint(1, 1), "m")));
    original.setSpecialAnswer(text("special"));
    original.setStillShowAnswerDirectly(1);

    const std::unique_ptr<MExpQuestion> back = loaded(saved(original));
    EXPECT_EQ(text("Statement"), back->statement());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        back->getChoice(i, choice);
        EXPECT_EQ(original.shownContent(i), choice) << i;
    }
    EXPECT_EQ(3, back->answerIndex());
    ASSERT_NE(nullptr, back->workShape());
    EXPECT_EQ(typeid(MShape), typeid(*back->workShape())) << "derived figures load as MShape";
    EXPECT_EQ(CString("Derived"), back->workShape()->name());
    EXPECT_EQ(1, back->alwaysShowWorkShape());
    ASSERT_NE(nullptr, back->answerShape());
    EXPECT_EQ(CString("Answer"), back->answerShape()->name());
    ASSERT_NE(nullptr, back->multipleChoiceShape());
    EXPECT_EQ(text("special"), back->specialAnswer());
    EXPECT_EQ(1, back->stillShowAnswer());
    // The layout is not taken from the file: a loaded question has to be laid out anew before its
    // positions are used.
    EXPECT_EQ(0, back->layoutValid());
    EXPECT_EQ(nullptr, back->questionGraph());
}

// Older files: version 1 had no figures, 2 added the work and answer figures, 3 the multiple-choice
// figure and special answer, 4 the still-show flag.
TEST(ExpQuestionStorageTest, OlderVersionsLoadWhatTheyHold)
{
    MExpQuestion base;
    const QByteArray basePart = storedBytes([&](CArchive& ar) { base.MQuestion::serialize(ar); });
    MMathList statement = text("Old");
    MMathList choices[5] = {number(1), number(2), number(3), number(4), number(5)};
    MMathList special = text("special");
    // One object per place: an archive writes a repeated object as a reference, which owned
    // content refuses.
    MShape work(new MPointElement(MPoint(0, 0), "p"), "Fig");
    // The copies have the same content at different addresses, which is what makes the archive
    // write each figure in full.
    MShape answer(work);
    MShape choiceFigure(work);

    for (int version = 1; version <= 5; ++version) {
        // The stream is written by hand, field by field, because the current serialize writes only
        // the newest form. Later versions add fields at the end and leave the earlier ones in
        // place.
        const QByteArray bytes = storedBytes([&](CArchive& ar) {
            base.MQuestion::serialize(ar);
            ar << qint32(version);
            statement.serialize(ar);
            for (MMathList& choice : choices)
                choice.serialize(ar);
            // The 2 is the answer index, and the 0 after it says that no question graph follows.
            ar << qint32(2) << qint32(0) << qint32(0) << qint32(0);
            if (version >= 2) {
                // Each optional figure is preceded by a presence flag. The two ones written
                // between the work and answer figures are the always-show flag and the answer
                // figure's own presence flag.
                ar << qint32(1);
                work.serialize(ar);
                ar << qint32(1) << qint32(1);
                answer.serialize(ar);
            }
            if (version >= 3) {
                ar << qint32(1);
                choiceFigure.serialize(ar);
                // The special answer has no presence flag; a question without one stores an empty
                // list here.
                special.serialize(ar);
            }
            if (version >= 4)
                ar << qint32(1);
        });
        // Version 5 carries the same fields as version 4, so only the version number can cause the
        // refusal.
        if (version == 5) {
            EXPECT_THROW(loaded(bytes), MLoadingFutureVersionException);
            continue;
        }
        const std::unique_ptr<MExpQuestion> q = loaded(bytes);
        EXPECT_EQ(text("Old"), q->statement()) << version;
        EXPECT_EQ(2, q->answerIndex()) << version;
        EXPECT_EQ(version >= 2, q->workShape() != nullptr) << version;
        // A field that the version lacks must read as its default, 0 or null, and not as whatever
        // comes next in the stream.
        EXPECT_EQ(version >= 2 ? 1 : 0, q->alwaysShowWorkShape()) << version;
        EXPECT_EQ(version >= 2, q->answerShape() != nullptr) << version;
        EXPECT_EQ(version >= 3, q->multipleChoiceShape() != nullptr) << version;
        EXPECT_EQ(version >= 3 ? 1 : 0, q->specialAnswer().count()) << version;
        EXPECT_EQ(version >= 4 ? 1 : 0, q->stillShowAnswer()) << version;
    }
}

TEST(ExpQuestionStorageTest, DamagedStreamsThrowTheArchiveFault)
{
    MExpQuestion question;
    fillChoices(question);
    const QByteArray good = saved(question);
    // The cuts take off part of the last value, a little more than one value, and half of the
    // whole, so the data runs out at different stages of reading.
    for (int cut : {good.size() - 1, good.size() - 5, good.size() / 2})
        EXPECT_THROW(loaded(good.left(cut)), MArchiveException) << cut;

    // A graph flag set before a graph the program cannot read: a newer graph is refused, a cut
    // one is an archive fault. The lists live side by side so that each is written whole (a
    // temporary at a reused address would be written as a reference to the one before).
    MExpQuestion base;
    // Six lists are the statement and the five choices, in the order in which serialize reads
    // them.
    std::vector<MMathList> lists(6, number(0));
    const auto withGraph = [&](const QByteArray& graph) {
        return storedBytes([&](CArchive& ar) {
            base.MQuestion::serialize(ar);
            ar << qint32(1);
            for (MMathList& list : lists)
                list.serialize(ar);
            // The answer index 0 is followed by a graph flag of 1, so the reader takes the raw
            // bytes that come next as a graph.
            ar << qint32(0) << qint32(1);
            ar.writeRaw(graph.constData(), graph.size());
        });
    };
    // The single number is read as the graph's version and is too high. In the next case the
    // version 2 passes that check, and the failure comes from what follows it.
    EXPECT_THROW(loaded(withGraph(le32(123456))), MLoadingFutureVersionException);
    EXPECT_THROW(loaded(withGraph(le32(2) + le32(-5))), MArchiveException);
}

TEST(ExpQuestionStorageTest, ReadByClassNameAsAQuestion)
{
    MExpQuestion question;
    question.setStatement(text("tagged"));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&question); });
    LoadingArchive in(bytes);
    // The object is created from the class name in the stream and comes back as a base pointer
    // that the caller owns; the cast below proves which class was made.
    std::unique_ptr<MQuestion> back(MQuestion::readQuestion(in.archive));
    auto* exp = dynamic_cast<MExpQuestion*>(back.get());
    ASSERT_NE(nullptr, exp);
    EXPECT_EQ(text("tagged"), exp->statement());
}

// ---- Export record ----

// Pictures are named with the labelled test key.
class ExpQuestionExportTest : public ::testing::Test
{
    // The test framework builds a new fixture for each test, so the key is in place before the
    // body runs and is released after it.
    TestSigningKeyScope m_signingKey;
};

TEST_F(ExpQuestionExportTest, StatementOnlyQuestionHasOneBodyAndItsChoices)
{
    TExpQuestion question;
    question.setStatement(text("Pick one."));
    fillChoices(question);
    // These words are the same as those exported for the none-of-these position, which makes
    // choices 1 and 3 equal in the record while they differ in the question.
    question.setChoice(1, text("None of these"), 0);
    question.setIdConsts(9, 1, 2, 3, 4, 5, 6);
    ASSERT_EQ(1, question.setNoneOfTheseIndex(3));

    std::unique_ptr<MPlenartQuestion> record(question.makeExportRecord());
    ASSERT_NE(nullptr, record->body());
    EXPECT_TRUE(record->body()->isText());
    // A record has either one body or separate forms; when the body is set, asking for a form
    // gives null.
    EXPECT_EQ(nullptr, record->bodyForm(true, false));
    EXPECT_EQ(0, record->answerIndex());
    EXPECT_FALSE(record->modifiedByUser());
    // Only the last six numbers are exported, as four bytes each in a row; the first one, 9, is
    // left out.
    EXPECT_EQ(le32(1) + le32(2) + le32(3) + le32(4) + le32(5) + le32(6), record->idConsts());
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(nullptr, record->choice(i)) << i;
    EXPECT_EQ(nullptr, record->choice(4));
    EXPECT_EQ(record->choice(1)->key(), record->choice(3)->key())
        << "position 3 exports as the words";
    EXPECT_FALSE(record->choicesDistinct);

    // Without a none-of-these position choice 3 is exported as its own content, 40, so no two
    // choices are equal any more.
    question.setNoneOfTheseIndex(-1);
    question.setLastModified(QDateTime::currentDateTime());
    record.reset(question.makeExportRecord());
    EXPECT_TRUE(record->choicesDistinct);
    EXPECT_TRUE(record->modifiedByUser());
}

TEST_F(ExpQuestionExportTest, FiguresGiveFourFormsOrOneAndRestoreTheQuestion)
{
    const auto figure = [] { return shapeWith(new MSimpleLineSegment(0, 0, 400, 300, "s")); };
    // The columns show what each addition changes. The multiple-choice figure affects only c and
    // d, the work figure only a and b, and a special answer turns b into a picture as well. When
    // all four would be pictures of the always-shown work figure, a single body replaces them.
    const struct
    {
        const char* name;
        bool multipleChoiceShape;
        bool workShape;
        bool alwaysShow;
        bool special;
        // a, b, c, d: true for a picture of the question, false for the statement.
        bool pictures[4];
        bool singleBody;
    } cases[] = {
        {"multiple-choice figure", true, false, false, false, {false, false, true, true}, false},
        {"work figure", false, true, false, false, {true, true, false, false}, false},
        {"work figure always shown", false, true, true, false, {true, true, true, true}, true},
        {"special answer", true, false, false, true, {false, true, true, true}, false},
    };
    for (const auto& c : cases) {
        MExpQuestion question;
        question.setStatement(text("Look."));
        fillChoices(question);
        question.setAnswerFormat(MExpQuestion::MultipleChoice);
        if (c.multipleChoiceShape)
            question.takeMultipleChoiceShape(figure());
        if (c.workShape)
            question.takeWorkShape(figure());
        question.setAlwaysShowWorkShape(c.alwaysShow);
        if (c.special)
            question.setSpecialAnswer(text("special"));
        // Drawing the pictures may need another position and page, so values are set here that
        // would reveal a box left changed by the export.
        question.box().x = 11;
        question.box().page = 3;

        std::unique_ptr<MPlenartQuestion> record(question.makeExportRecord());
        if (c.singleBody) {
            ASSERT_NE(nullptr, record->body()) << c.name;
            EXPECT_FALSE(record->body()->isText()) << c.name;
            EXPECT_EQ(nullptr, record->bodyForm(false, true)) << c.name;
        } else {
            EXPECT_EQ(nullptr, record->body()) << c.name;
            // The order must match the columns a to d of the table. The first argument is false
            // for the multiple-choice forms.
            const MPlenartQuestionPart* forms[4] = {
                record->bodyForm(true, false), record->bodyForm(true, true),
                record->bodyForm(false, false), record->bodyForm(false, true)};
            for (int f = 0; f < 4; ++f) {
                ASSERT_NE(nullptr, forms[f]) << c.name << " form " << f;
                EXPECT_EQ(!c.pictures[f], forms[f]->isText()) << c.name << " form " << f;
            }
        }
        // The export draws the question in several formats and states, and must leave it as it was
        // found, with the answers hidden.
        EXPECT_EQ(MExpQuestion::MultipleChoice, question.answerFormat()) << c.name;
        EXPECT_EQ(0, question.answersRevealed()) << c.name;
        EXPECT_EQ(11, question.box().x) << c.name;
        EXPECT_EQ(3, question.box().page) << c.name;
    }
}

TEST_F(ExpQuestionExportTest, PicturesLeaveTheChoicesOutOfTheMultipleChoiceForms)
{
    // The same picture with choices that differ only in their content: identical images show
    // that the choices were not drawn.
    const auto record = [](int firstChoice) {
        MExpQuestion question;
        question.setStatement(text("Look."));
        question.setChoice(0, number(firstChoice), 1);
        question.setChoice(1, number(2), 0);
        question.setAnswerFormat(MExpQuestion::MultipleChoice);
        // The figure makes the multiple-choice form a picture; with a text statement alone the
        // keys would agree whether or not choices were drawn.
        question.takeMultipleChoiceShape(shapeWith(new MSimpleLineSegment(0, 0, 400, 0, "s")));
        return std::unique_ptr<MPlenartQuestion>(question.makeExportRecord());
    };
    const auto one = record(1);
    const auto other = record(7);
    EXPECT_EQ(one->bodyForm(false, false)->key(), other->bodyForm(false, false)->key());
    // The keys of the choices themselves do differ, which shows that a key reacts to content and
    // that the equal pictures above mean something.
    EXPECT_NE(one->choice(0)->key(), other->choice(0)->key());
}

// A plotted dot over a tick number takes the number out of the figure that shows both, and the
// revealed answer drawn over a blank work plane leaves out the work plane's number under it while
// the blank plane keeps every number, so the question gives nothing away.
TEST(ExpQuestionFiguresTest, TickNumbersUnderPlottedInkAreLeftOutWhereBothAreShown)
{
    const MGeometryGraph plane(-5, 5, -5, 5, 1800, 1800, true, true, true, true, "", 1, 1, false);
    // The label is looked up by name, and its measured bounds place the dot, so the test does not
    // depend on where the plane puts its numbers.
    const MGeometryElement* two = plane.findElement("x = 2 Label", false);
    ASSERT_NE(two, nullptr);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(two->bounds(0, 0, left, right, bottom, top, true));
    // Dividing by 2.0 keeps the half: bounds of 10 and 13 give 11.5. The centre is used so that
    // the dot surely covers the number.
    const MPoint onTwo((left + right) / 2.0, (bottom + top) / 2.0);
    const auto hasTwo = [](const MShape& figure) {
        return figure.findElement("x = 2 Label", false) != nullptr;
    };

    MExpQuestion question;
    // The dot goes into a copy, so that plane itself stays blank and can serve as the work figure
    // below.
    MGeometryGraph shown(plane);
    shown.addElement(new MPointElement(onTwo.x, onTwo.y));
    question.setStatement(MMathList(MMathObject(shown)));
    question.setWorkShape(plane);
    MShape answer("Answer");
    answer.addElement(new MPointElement(onTwo.x, onTwo.y));
    question.setAnswerShape(answer);

    // This must come after the statement, work figure and answer are set, since it compares what
    // lies on top of what in the finished question.
    question.leaveOutCoveredTickNumbers();
    ASSERT_NE(question.statement().singleShape(), nullptr);
    EXPECT_FALSE(hasTwo(*question.statement().singleShape()));
    ASSERT_NE(question.workShape(), nullptr);
    // The number missing from an otherwise complete blank plane would point to the place of the
    // answer.
    EXPECT_TRUE(hasTwo(*question.workShape()));
    // The revealed figure is returned as a shape of its own, so the number can be missing from it
    // while the stored work figure keeps it.
    const MShape revealed = question.revealedWorkFigure();
    EXPECT_FALSE(hasTwo(revealed));
    // The number 4 has no dot over it and must remain, so only covered numbers are removed and not
    // the whole axis labelling.
    EXPECT_NE(revealed.findElement("x = 4 Label", false), nullptr);
}
