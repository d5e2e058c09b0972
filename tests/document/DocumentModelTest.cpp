// The document's numbering, queries, change announcements, shared directions and set editing.

#include "ApplicationDocument.h"
#include "DocumentTestSupport.h"
#include "MExpQuestion.h"
#include "MPlacedBox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Each test gets its own prompter, which records the titles of the message boxes asked for and
// replies with a preset answer, so code that asks the user runs unattended.
class DocumentModelTest : public ::testing::Test
{
protected:
    PreferencesScope preferences;
    RecordingPrompter prompter;
    // Holds the prompter's address, so it has to stay declared after it: members are destroyed in
    // reverse order, which ends the scope while the prompter still exists.
    MPrompterScope prompterScope{&prompter};
};

TEST_F(DocumentModelTest, ResetGivesTheDocumentItsStartingState)
{
    // Both preferences must be set before resetFromPreferences runs, because that call carries
    // them into the heading: the title as text, and nameLine 1 as includeName.
    applicationPreferences().title = "Quiz";
    applicationPreferences().nameLine = 1;
    MDocument document;
    // Construction alone leaves these at zero. Only the reset gives the document a page, a start
    // number of 1 and revealed answers, so tests that rely on those call it first.
    EXPECT_EQ(document.answersRevealed(), 0);
    EXPECT_EQ(document.startNumber(), 0);
    EXPECT_EQ(document.pageCount(), 0);
    document.resetFromPreferences();
    EXPECT_EQ(document.answersRevealed(), 1);
    EXPECT_EQ(document.startNumber(), 1);
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.snapshotMode());
    EXPECT_EQ(document.heading().title, CString("Quiz"));
    EXPECT_TRUE(document.heading().includeName);
}

TEST_F(DocumentModelTest, RenumberingCountsOnlyNumberedQuestions)
{
    MDocument document;
    document.resetFromPreferences();
    document.sets().append(makeTestSet(3, 1));
    document.sets().append(makeTestSet(0));
    document.sets().append(makeTestSet(2, 2));
    setAt(document, 2)->questionAt(0)->setNumbered(0);
    document.setStartNumber(5);
    // From 5, the first set takes 5, 6 and 7. The empty set records the running number 8 and
    // passes it on unused. The third set also starts at 8, and since its first question is
    // unnumbered, its second one gets 8.
    document.renumberQuestions();
    // start, then each question's number in document order (0: unnumbered).
    EXPECT_EQ(setAt(document, 0)->questionAt(0)->number(), 5);
    EXPECT_EQ(setAt(document, 0)->questionAt(2)->number(), 7);
    EXPECT_EQ(setAt(document, 1)->startNumber(), 8);
    EXPECT_EQ(setAt(document, 2)->startNumber(), 8);
    EXPECT_EQ(setAt(document, 2)->questionAt(1)->number(), 8);
    EXPECT_EQ(document.questionByNumber(8), setAt(document, 2)->questionAt(1));
    // A number that no question carries gives null, so callers have to check the result.
    EXPECT_EQ(document.questionByNumber(99), nullptr);

    // A start of 0 or less leaves every number as it was.
    for (int start : {0, -3}) {
        document.setStartNumber(start);
        document.renumberQuestions();
        EXPECT_EQ(setAt(document, 0)->questionAt(0)->number(), 5);
        EXPECT_EQ(setAt(document, 2)->questionAt(1)->number(), 8);
    }
}

TEST_F(DocumentModelTest, QueriesOverSetsAndQuestions)
{
    MDocument document;
    // -1 means there is no common value. It covers a document without questions as well as one
    // whose questions differ, as checked further down.
    EXPECT_EQ(document.commonSpaceTrailing(), -1);
    // With no sets there is none to break the condition, so an empty document answers true.
    EXPECT_TRUE(document.allSetsCustomOrReadOnly());
    document.sets().append(makeTestSet(2, 3));
    document.sets().append(makeTestSet(0));
    document.sets().append(makeTestSet(3, 4));
    EXPECT_EQ(document.questionCount(), 5);
    EXPECT_EQ(document.nonEmptySetCount(), 2);
    EXPECT_FALSE(document.hasReadOnlySets());
    EXPECT_FALSE(document.allSetsCustomOrReadOnly());

    MQuestion* last = setAt(document, 2)->questionAt(2);
    EXPECT_EQ(document.setOfQuestion(last), setAt(document, 2));
    EXPECT_EQ(document.setOfQuestion(nullptr), nullptr);

    document.setSpaceTrailingForAll(700);
    EXPECT_EQ(document.commonSpaceTrailing(), 700);
    last->setSpaceTrailing(100);
    EXPECT_EQ(document.commonSpaceTrailing(), -1);
    // The list has one entry per question in document order, and the empty set adds none: two from
    // the first set, then three from the last, ending in the 100 just set. It holds bare numbers,
    // so restoring needs the same questions in the same order.
    const QList<int> spaces = document.spaceTrailingList();
    EXPECT_EQ(spaces, (QList<int>{700, 700, 700, 700, 100}));
    // Overwriting every value first makes sure that the comparison below can only succeed through
    // the restore.
    document.setSpaceTrailingForAll(0);
    document.restoreSpaceTrailing(spaces);
    EXPECT_EQ(document.spaceTrailingList(), spaces);

    document.setAllAnswerFormats(MQuestion::FreeResponse);
    EXPECT_TRUE(document.allQuestionsInFormat(MQuestion::FreeResponse));
    // 7 is not accepted as a format, and the call leaves the questions as they were instead of
    // storing it.
    document.setAllAnswerFormats(7);
    EXPECT_TRUE(document.allQuestionsInFormat(MQuestion::FreeResponse));
    document.setAllAnswerFormats(MQuestion::MultipleChoice);
    EXPECT_TRUE(document.allQuestionsInFormat(MQuestion::MultipleChoice));
    EXPECT_FALSE(document.allQuestionsInFormat(MQuestion::FreeResponse));
}

TEST_F(DocumentModelTest, PlacementsFindQuestionsAndPrintedDirections)
{
    MDocument document;
    document.sets().append(makeTestSet(2, 5));
    document.sets().append(makeTestSet(1, 6));
    MGenerator* first = setAt(document, 0);
    MGenerator* second = setAt(document, 1);
    // Same directions as the first set: not printed, so never found.
    second->setCustomDirections(first->directions());
    // The y axis points up and y is the top edge of the box. A box at y 0 with height 500
    // therefore covers 0 down to -500 and contains -100, while one at y 1000 covers 1000 down to
    // 500 and contains 900.
    auto place = [](MPlacedBox& box, int page, int x, int y) {
        box.page = page;
        box.x = x;
        box.y = y;
        box.width = 1000;
        box.height = 500;
    };
    place(first->questionAt(0)->box(), 1, 0, 0);
    place(first->questionAt(1)->box(), 2, 0, 0);
    place(second->questionAt(0)->box(), 2, 2000, 0);
    place(first->directionsBox(), 1, 0, 1000);
    place(second->directionsBox(), 2, 5000, 1000);

    CPtrList onPage;
    // Only question boxes count here. The second set's directions box is also on page 2 but is not
    // in the list, which follows document order.
    document.questionsOnPage(2, onPage);
    ASSERT_EQ(onPage.count(), 2);
    EXPECT_EQ(onPage.first(), static_cast<CObject*>(first->questionAt(1)));

    MRect rect;
    MQuestion* question = nullptr;
    EXPECT_TRUE(document.questionAtPosition(MPlacedBox(2, QPoint(2500, -100)), rect, &question));
    EXPECT_EQ(question, second->questionAt(0));
    // The same point as before, but on page 1, where no question box reaches x 2500. A hit needs
    // the page to match as well as the position.
    EXPECT_FALSE(document.questionAt(1, QPoint(2500, -100), rect, &question));

    MGenerator* set = nullptr;
    EXPECT_TRUE(document.directionsAt(1, QPoint(10, 900), rect, &set));
    EXPECT_EQ(set, first);
    // The point lies inside the second set's box, which spans x 5000 to 6000 and y 1000 to 500, so
    // it is the unprinted directions that prevent a hit.
    EXPECT_FALSE(document.directionsAt(2, QPoint(5010, 900), rect, &set));
    second->setCustomDirections("Simplify.");
    // The box is placed again so that the next lookup does not depend on the old placement
    // surviving the change of text.
    place(second->directionsBox(), 2, 5000, 1000);
    EXPECT_TRUE(document.directionsAtPosition(MPlacedBox(2, QPoint(5010, 900)), rect, &set));
    EXPECT_EQ(set, second);
}

TEST_F(DocumentModelTest, HeadingIsFoundOnPageOneOnly)
{
    MDocument document;
    document.resetFromPreferences();
    MHeading heading = document.heading();
    heading.title = "Worksheet";
    heading.includeName = true;
    document.setHeading(heading);
    const int left = document.margins().left;
    // Margins are positive distances, but y falls from 0 down the page, hence the sign change.
    // With margins of 100 on paper 1100 high, the area would run from -100 to -1000.
    const int top = -document.margins().top;
    // The heading lays itself out in the printable area the page layout installs.
    const MRect area(left, top, document.paperSize().width - document.margins().right,
                     document.margins().bottom - document.paperSize().height);
    // The source is shared by all headings and outlives this function, so the lambda keeps its own
    // copy of the area.
    MHeading::setPrintableRectSource([area] { return area; });

    MRect rect;
    EXPECT_TRUE(document.headingAt(MPlacedBox(1, QPoint(left + 10, top - 10)), &rect));
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_GT(rect.right, rect.left);
    EXPECT_LT(rect.bottom, rect.top);
    // The top left corner itself counts as inside, and a caller that only wants a yes or no may
    // pass null for the rectangle.
    EXPECT_TRUE(document.headingAtPosition(MPlacedBox(1, QPoint(left, top)), nullptr));
    EXPECT_FALSE(document.headingAt(MPlacedBox(2, QPoint(left + 10, top - 10)), &rect));
    EXPECT_FALSE(document.headingAt(MPlacedBox(1, QPoint(left + 10, rect.bottom - 1)), nullptr));
    EXPECT_FALSE(document.headingAt(MPlacedBox(1, QPoint(left - 1, top - 10)), nullptr));

    // Back to the open assignment's area, as the page layout keeps it.
    MHeading::setPrintableRectSource([] {
        // The document is looked up on each call, so nothing here refers to this test's local one.
        // The checks above use EXPECT, which lets the function continue after a failure; an ASSERT
        // could return early and leave the local area installed for later tests.
        const MDocument& open = applicationDocument();
        return MRect(open.margins().left, -open.margins().top,
                     open.paperSize().width - open.margins().right,
                     open.margins().bottom - open.paperSize().height);
    });
}

TEST_F(DocumentModelTest, NotifyChangedAnnouncesPaperChangesFirst)
{
    MDocument document;
    document.resetFromPreferences();
    // Called before the recorders are connected, so that a paper announcement still due from the
    // reset cannot end up in the first recorded order.
    document.notifyChanged(false);
    QStringList order;
    QObject::connect(&document, &MDocument::paperChanged, [&] { order << "paper"; });
    QObject::connect(&document, &MDocument::changed, [&] { order << "changed"; });

    document.setMargins(MRect(1, 2, 3, 4));
    document.notifyChanged(true);
    // New margins are not a change of paper, so only the general signal is recorded.
    EXPECT_EQ(order, QStringList{"changed"});
    EXPECT_TRUE(document.isModified());

    order.clear();
    // Orientation is 0 or 1, so this always switches to the other one. The page size below is
    // likewise picked to differ from the current one.
    document.setOrientation(1 - document.orientation());
    document.notifyChanged(false);
    EXPECT_EQ(order, (QStringList{"paper", "changed"}));
    // The argument becomes the modified flag, so passing false clears the true left by the
    // previous call.
    EXPECT_FALSE(document.isModified());

    order.clear();
    document.setPageSize(document.pageSize() == MDocument::kA4 ? MDocument::kLegal
                                                               : MDocument::kA4);
    document.notifyChanged(true);
    EXPECT_EQ(order, (QStringList{"paper", "changed"}));
}

TEST_F(DocumentModelTest, AnswersAndHeadingReachTheirHolders)
{
    MDocument document;
    document.resetFromPreferences();
    document.sets().append(makeTestSet(2, 8));
    QSignalSpy changed(&document, &MDocument::changed);
    // Returns the new state. The reset left answers revealed, so the first toggle hides them, and
    // the state is passed down to the sets and their questions.
    EXPECT_FALSE(document.toggleAnswers());
    EXPECT_EQ(setAt(document, 0)->answersRevealed(), 0);
    EXPECT_EQ(setAt(document, 0)->questionAt(1)->answersRevealed(), 0);
    EXPECT_TRUE(document.toggleAnswers());
    EXPECT_EQ(setAt(document, 0)->questionAt(1)->answersRevealed(), 1);
    // Showing or hiding answers does not count as an edit: no change is announced and the document
    // stays unmodified.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(document.isModified());

    MHeading heading = document.heading();
    heading.subtitle = "Unit 3";
    heading.includeVersion = true;
    document.setHeading(heading);
    EXPECT_TRUE(document.heading().isEqual(heading));
    document.setVersionNumber(4);
    // The version is kept in the heading, and setVersionNumber writes it there without another
    // setHeading.
    EXPECT_EQ(document.heading().version, 4);
}

TEST_F(DocumentModelTest, SharedDirectionsAskOnceAndStopAtOtherDirections)
{
    // The sets hold Old, Old, Old, Other, Old, and the first one is edited. Yes carries the new
    // text to the next two sets and stops at Other, so the last set keeps Old although it matches.
    // No changes the first set alone.
    const struct
    {
        // The row with dontAsk also says No, yet its sets change, which shows that the reply plays
        // no part there.
        QMessageBox::StandardButton answer;
        bool dontAsk;
        // At most one box, even though two following sets share the old text: one reply covers the
        // whole run.
        int boxes;
        const char* expected[5];
    } cases[] = {
        {QMessageBox::No, false, 1, {"New.", "Old.", "Old.", "Other.", "Old."}},
        {QMessageBox::Yes, false, 1, {"New.", "New.", "New.", "Other.", "Old."}},
        {QMessageBox::No, true, 0, {"New.", "New.", "New.", "Other.", "Old."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        prompter.titles.clear();
        prompter.answer = c.answer;
        MDocument document;
        for (const char* text : {"Old.", "Old.", "Old.", "Other.", "Old."}) {
            MGenerator* set = makeTestSet(1);
            set->setCustomDirections(text);
            document.sets().append(set);
        }
        // True even when the reply is No, because the edited set itself has still changed.
        EXPECT_TRUE(document.changeSharedDirections(setAt(document, 0), "Old.", "New.", c.dontAsk));
        EXPECT_EQ(prompter.titles.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(prompter.titles.first(), QString("Shared Directions"));
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(setAt(document, i)->directions(), CString(c.expected[i])) << i;
    }
    MDocument document;
    document.sets().append(makeTestSet(1));
    // Equal old and new texts leave nothing to change, which is reported as false.
    EXPECT_FALSE(document.changeSharedDirections(setAt(document, 0), "Same.", "Same.", false));
}

// A set whose options dialog is a script of results; each accepted run makes two questions.
class ScriptedSet : public TestTopicGenerator
{
    M_DECLARE_SERIAL(ScriptedSet)

public:
    int runOptionsDialog(int, int, int quantity, CString buttonText) override
    {
        buttons.append(buttonText.toQString());
        quantities.append(quantity);
        // An exhausted script returns 0, the same as cancelling, so an unexpected extra run ends
        // the editing loop.
        const int result = script.isEmpty() ? 0 : script.takeFirst();
        if (result == 1 || result == kAddAndContinue) {
            // Clearing first makes each accepted run end with exactly two questions, whatever the
            // set held before.
            deleteAllQuestions();
            for (int i = 0; i < 2; ++i)
                addQuestion(generateQuestion());
        }
        return result;
    }
    // Static because the copies are created inside editQuestionSet, out of the test's reach, and
    // must continue the same script and logs. The values last from test to test, so each test sets
    // what it uses.
    static QList<int> script;
    static QStringList buttons;
    static QList<int> quantities;
};
M_IMPLEMENT_SERIAL(ScriptedSet, "CObject", 1)
QList<int> ScriptedSet::script;
QStringList ScriptedSet::buttons;
QList<int> ScriptedSet::quantities;

TEST_F(DocumentModelTest, EditingWithContinueInsertsCopiesInOrder)
{
    MDocument document;
    document.resetFromPreferences();
    auto* edited = new ScriptedSet;
    edited->distinctQuestions = 99;
    edited->addQuestion(edited->generateQuestion());
    document.sets().append(edited);
    document.sets().append(makeTestSet(1));
    // Three runs: the edited set, then a first and a second copy, where the final 1 accepts and
    // stops. The two copies go between the edited set and the old second set, giving four.
    ScriptedSet::script = {MGenerator::kAddAndContinue, MGenerator::kAddAndContinue, 1};
    ScriptedSet::buttons.clear();
    ScriptedSet::quantities.clear();

    EXPECT_TRUE(document.editQuestionSet(edited));
    ASSERT_EQ(document.sets().count(), 4);
    EXPECT_EQ(setAt(document, 0), edited);
    // The copy must be of the same class, since its own dialog run has to come from the script.
    EXPECT_EQ(setAt(document, 1)->className(), CString("ScriptedSet"));
    EXPECT_EQ(setAt(document, 3)->questionCount(), 1);
    EXPECT_EQ(setAt(document, 1)->questionCount(), 2);
    EXPECT_EQ(setAt(document, 2)->questionCount(), 2);
    // Qt shows a doubled ampersand in button text as a single one. Only the first run edits an
    // existing set; later ones add, hence the different label.
    EXPECT_EQ(ScriptedSet::buttons,
              (QStringList{"Edit && Continue", "Add && Continue", "Add && Continue"}));
    // The first run is passed -1, while the later ones get 2, the number of questions each
    // accepted run makes.
    EXPECT_EQ(ScriptedSet::quantities, (QList<int>{-1, 2, 2}));
    EXPECT_TRUE(prompter.titles.isEmpty());
}

TEST_F(DocumentModelTest, EditingRefusesNullAndCancelDropsTheCopy)
{
    MDocument document;
    EXPECT_FALSE(document.editQuestionSet(nullptr));
    auto* edited = new ScriptedSet;
    document.sets().append(edited);
    ScriptedSet::script = {MGenerator::kAddAndContinue, 0};
    // The first run was accepted, so the edit counts as done although the copy was then cancelled.
    // That copy is not kept, and the count stays at 1.
    EXPECT_TRUE(document.editQuestionSet(edited));
    EXPECT_EQ(document.sets().count(), 1);
    ScriptedSet::script = {0};
    // Cancelling the very first run means that nothing was edited.
    EXPECT_FALSE(document.editQuestionSet(edited));
}

TEST_F(DocumentModelTest, TheColumnSettingReachesTheQuestions)
{
    // This is the application's shared document, not a local one, so the column count is saved
    // here and put back at the end for the tests that follow.
    MDocument& document = applicationDocument();
    const int columns = document.numColumns();
    document.setNumColumns(1);
    EXPECT_EQ(MExpQuestion::pageSettings().columns, 1);
    EXPECT_EQ(MExpQuestion::pageSettings().printableHeight, document.printableAreaSize().height);
    document.setNumColumns(2);
    EXPECT_EQ(MExpQuestion::pageSettings().columns, 2);
    document.setNumColumns(columns);
}

} // namespace
