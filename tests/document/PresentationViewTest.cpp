/*
 * Drives the presentation window through its actions, slider and keys, and checks the result in
 * its panels, the open assignment, the undo history and the stored settings. A test adds its sets
 * first and then calls open(), which marks the assignment unmodified, starts an empty history that
 * listens to it and builds the window. Regenerating creates pending questions that the window
 * holds beside the originals. Replace and Add move them into the sets as one undo state, while
 * Discard and closing drop them. The assignment and the settings are shared by all cases, so the
 * fixture clears them around each one.
 */
#include "MPresentationView.h"
#include "MPresentationViewWidget.h"
#include "MPrompter.h"
#include "MUndoRedoWindow.h"
#include "PageTestFixture.h"

#include <QAction>
#include <QFrame>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
// Fixed-size sets in the open assignment, an undo history following it and a presentation
// window over them; the window's stored settings are cleared before each case.
class PresentationViewTest : public PageTestFixture
{
public:
    // The base fills in a fresh document first. Removing the group takes all keys below it along,
    // so each window starts from its default zoom, lines and layout.
    void SetUp() override
    {
        PageTestFixture::SetUp();
        QSettings().remove(QStringLiteral("Isolate"));
    }
    void TearDown() override
    {
        // The window goes first, then the history that follows the document. The settings are
        // cleared only after that, because closing a window writes them, and the base resets the
        // document last, when neither is left to react.
        view.reset();
        history.reset();
        QSettings().remove(QStringLiteral("Isolate"));
        PageTestFixture::TearDown();
    }

    void open(int firstNumber, int layout)
    {
        // Sent before the history is connected, so this notice records no state. It leaves the
        // document unmodified, which later checks rely on.
        document().notifyChanged(false);
        history = std::make_unique<MUndoRedoWindow>();
        QObject::connect(&document(), &MDocument::changed, history.get(),
                         &MUndoRedoWindow::saveUndoState);
        // Makes the assignment as it stands the base of the history, so undoCount() starts at 0
        // and counts only what the window does.
        history->resetUndoHistory();
        view = std::make_unique<MPresentationView>(nullptr, firstNumber);
        // Overrides whatever layout the window took from the settings.
        view->setProblemSetup(layout);
    }

    // The numbers the panels in use show; 0 for an empty panel.
    QList<int> shownNumbers() const
    {
        QList<int> numbers;
        for (MPresentationViewWidget* panel : view->panelsInUse())
            numbers << (panel->question() ? panel->question()->number() : 0);
        return numbers;
    }

    std::unique_ptr<MUndoRedoWindow> history;
    std::unique_ptr<MPresentationView> view;
};
} // namespace

// Next moves by one question, not by a page of four, and goes on until the last question stands in
// the first panel. With 10 questions the start at 8 allows two steps, to 9 and 10, and the panels
// behind the end stay empty.
TEST_F(PresentationViewTest, FourUpNavigationStopsAtTheLastQuestion)
{
    addSet(10, 4000, 1440);
    open(8, 4);
    EXPECT_EQ(shownNumbers(), QList<int>({8, 9, 10, 0}));
    EXPECT_TRUE(view->actionNext->isEnabled());
    EXPECT_TRUE(view->actionPrevious->isEnabled());
    view->actionNext->trigger();
    EXPECT_EQ(shownNumbers(), QList<int>({9, 10, 0, 0}));
    view->actionNext->trigger();
    EXPECT_EQ(view->firstNumber(), 10);
    EXPECT_FALSE(view->actionNext->isEnabled());
    // One more trigger at the end must leave the first number at 10.
    view->actionNext->trigger();
    EXPECT_EQ(view->firstNumber(), 10);
    view->actionPrevious->trigger();
    EXPECT_EQ(shownNumbers(), QList<int>({9, 10, 0, 0}));
    EXPECT_TRUE(view->actionJump->isEnabled());
}

TEST_F(PresentationViewTest, OpeningAtZeroStartsAtOne)
{
    addSet(3, 4000, 1440);
    // There is no question 0, so the start is raised to 1.
    open(0, 0);
    EXPECT_EQ(shownNumbers(), QList<int>({1}));
    EXPECT_FALSE(view->actionPrevious->isEnabled());
    // The window carries the program's name, as its message boxes do.
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Ondrel Geometry"));
}

TEST_F(PresentationViewTest, LayoutsShowOneToFourPanels)
{
    addSet(6, 4000, 1440);
    open(2, 0);
    struct Case
    {
        int layout;
        int shown;
        bool tr, bl, br;
        QAction* checked;
    };
    // Built after open() because the rows hold pointers to this window's actions. Layout 7 is
    // outside the known 0 to 4: it shows all four panels but checks none of the layout actions.
    const std::vector<Case> cases = {
        {0, 1, false, false, false, view->actionShowOneQuestion},
        {1, 2, true, false, false, view->actionShowTwoQuestionsLeftRight},
        {2, 2, false, true, false, view->actionShowTwoQuestionsTopBottom},
        {3, 3, true, true, false, view->actionShowThreeQuestions},
        {4, 4, true, true, true, view->actionShowFourQuestions},
        {7, 4, true, true, true, nullptr},
    };
    const QList<QAction*> layoutActions = {
        view->actionShowOneQuestion, view->actionShowTwoQuestionsLeftRight,
        view->actionShowTwoQuestionsTopBottom, view->actionShowThreeQuestions,
        view->actionShowFourQuestions};
    for (const Case& c : cases) {
        view->setProblemSetup(c.layout);
        EXPECT_EQ(view->questionsShown(), c.shown) << c.layout;
        // The window is never shown here, so isVisible() would be false for each frame.
        // isVisibleTo() tells whether the frame would appear once the window does.
        EXPECT_TRUE(view->frameTL->isVisibleTo(view.get()));
        EXPECT_EQ(view->frameTR->isVisibleTo(view.get()), c.tr) << c.layout;
        EXPECT_EQ(view->frameBL->isVisibleTo(view.get()), c.bl) << c.layout;
        EXPECT_EQ(view->frameBR->isVisibleTo(view.get()), c.br) << c.layout;
        for (QAction* action : layoutActions)
            EXPECT_EQ(action->isChecked(), action == c.checked) << c.layout;
        // The first number stays whatever the layout.
        EXPECT_EQ(view->panelsInUse().first()->question()->number(), 2);
    }
    view->setProblemSetup(2);
    EXPECT_EQ(shownNumbers(), QList<int>({2, 3}));
    // In layout 2 the second question goes to the bottom left panel, so the panels in use are not
    // simply the first ones in a fixed order.
    EXPECT_EQ(view->panelsInUse().at(1), view->panel(MPresentationView::BL));
}

TEST_F(PresentationViewTest, NextHidesAnswersOnlyWithAutoHide)
{
    addSet(4, 4000, 1440);
    open(1, 0);
    EXPECT_TRUE(view->actionAutoHide->isChecked());
    EXPECT_FALSE(view->actionShowAnswers->isChecked());
    // Auto-hide is on by default, so the next step unchecks this action and clears the panel as
    // well.
    view->actionShowAnswers->setChecked(true);
    EXPECT_TRUE(view->panel(MPresentationView::TL)->answersShown());
    view->actionNext->trigger();
    EXPECT_FALSE(view->actionShowAnswers->isChecked());
    EXPECT_FALSE(view->panel(MPresentationView::TL)->answersShown());

    // Without auto-hide the answers stay on while moving.
    view->actionAutoHide->setChecked(false);
    view->actionShowAnswers->setChecked(true);
    view->actionNext->trigger();
    EXPECT_TRUE(view->actionShowAnswers->isChecked());
}

TEST_F(PresentationViewTest, RegenerateThenDiscardLeavesTheDocumentUnmodified)
{
    MGenerator* set = addSet(4, 4000, 1440);
    open(1, 1);
    // Kept to prove by address that discarding brings back the very same question, not an equal
    // copy.
    MQuestion* first = set->questionAt(0);
    view->actionRegenerate->trigger();
    // While questions are pending, the window offers Discard in place of Next. An action's
    // visibility is its own property, so this works without showing the window.
    EXPECT_TRUE(view->actionDiscard->isVisible());
    EXPECT_FALSE(view->actionNext->isVisible());
    ASSERT_NE(view->pendingQuestion(0), nullptr);
    // The new question takes over the number of the one it stands in for, though its content
    // differs.
    EXPECT_EQ(view->pendingQuestion(0)->number(), 1);
    EXPECT_FALSE(view->pendingQuestion(0)->isSameQuestion(*first));
    EXPECT_EQ(view->panel(MPresentationView::TL)->question(), view->pendingQuestion(0));

    view->actionDiscard->trigger();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_EQ(view->panel(MPresentationView::TL)->question(), first);
    EXPECT_FALSE(document().isModified());
    // Neither regenerating nor discarding may notify the document of a change, or the history
    // would hold a state to undo.
    EXPECT_EQ(history->undoCount(), 0);
    EXPECT_TRUE(view->actionNext->isVisible());
    EXPECT_FALSE(view->actionDiscard->isVisible());
}

TEST_F(PresentationViewTest, ReplaceRecordsOneUndoStateAndKeepsNumbers)
{
    MGenerator* set = addSet(4, 4000, 1440);
    MGenerator* later = addSet(2, 4000, 1440);
    open(2, 1);
    view->actionRegenerate->trigger();
    // Fetched before the replacement, since the window gives up its pending questions then. The
    // sets take these same objects, so the pointers stay valid for the checks.
    MQuestion* fresh2 = view->pendingQuestion(0);
    MQuestion* fresh3 = view->pendingQuestion(1);
    view->actionReplace->trigger();

    EXPECT_EQ(set->questionAt(1), fresh2);
    EXPECT_EQ(set->questionAt(2), fresh3);
    EXPECT_EQ(set->questionCount(), 4);
    EXPECT_EQ(fresh2->number(), 2);
    EXPECT_EQ(fresh3->number(), 3);
    EXPECT_EQ(later->questionAt(0)->number(), 5);
    EXPECT_TRUE(document().isModified());
    // Two questions were replaced, yet one undo must take both back.
    EXPECT_EQ(history->undoCount(), 1);
    EXPECT_EQ(shownNumbers(), QList<int>({2, 3}));
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
}

TEST_F(PresentationViewTest, AddAppendsToTheSetAndRenumbersLaterSets)
{
    MGenerator* set = addSet(3, 4000, 1440);
    MGenerator* later = addSet(2, 4000, 1440);
    open(1, 1);
    view->actionRegenerate->trigger();
    MQuestion* fresh1 = view->pendingQuestion(0);
    MQuestion* fresh2 = view->pendingQuestion(1);
    view->actionAdd->trigger();

    EXPECT_EQ(set->questionCount(), 5);
    // The first set grows from 3 to 5 questions, so the new ones become 4 and 5 and the next set
    // starts at 6 instead of 4. The window itself stays on 1 and 2.
    EXPECT_EQ(set->questionAt(3), fresh1);
    EXPECT_EQ(set->questionAt(4), fresh2);
    EXPECT_EQ(fresh1->number(), 4);
    EXPECT_EQ(fresh2->number(), 5);
    EXPECT_EQ(later->questionAt(0)->number(), 6);
    EXPECT_EQ(history->undoCount(), 1);
    EXPECT_EQ(shownNumbers(), QList<int>({1, 2}));
}

TEST_F(PresentationViewTest, CustomAndReadOnlySetsAreNotRegenerated)
{
    MGenerator* first = addSet(1, 4000, 1440);
    auto* custom = addSet(1, 4000, 1440);
    // Has to be set before regenerating: under this name the window leaves the set's question
    // alone.
    custom->posingAs = "MCustomQuestionGenerator";
    MGenerator* third = addSet(1, 4000, 1440);
    open(1, 3);
    view->actionRegenerate->trigger();
    EXPECT_NE(view->pendingQuestion(0), nullptr);
    // Pending questions are indexed by panel, so a skipped set leaves a null gap between its
    // neighbours and its panel goes on showing the original.
    EXPECT_EQ(view->pendingQuestion(1), nullptr);
    EXPECT_NE(view->pendingQuestion(2), nullptr);
    EXPECT_EQ(view->panel(MPresentationView::TR)->question(), custom->questionAt(0));
    // Returns to normal browsing, because Next is hidden while questions are pending.
    view->actionDiscard->trigger();
    (void)first;
    (void)third;

    // Only custom and read-only questions on show: nothing to regenerate.
    auto* readOnly = addSet(1, 4000, 1440);
    readOnly->posingAs = "MReadOnlyGenerator";
    // From question 1, Next shows 2 and 3, and the ordinary 3 is enough to keep Regenerate
    // enabled. The next step starts at 3, layout 0 narrows the view to it, and one more step
    // leaves only the read-only 4.
    view->setProblemSetup(2);
    view->actionNext->trigger();
    EXPECT_EQ(shownNumbers(), QList<int>({2, 3}));
    EXPECT_TRUE(view->actionRegenerate->isEnabled());
    view->actionNext->trigger();
    view->setProblemSetup(0);
    view->actionNext->trigger();
    EXPECT_EQ(shownNumbers(), QList<int>({4}));
    EXPECT_FALSE(view->actionRegenerate->isEnabled());
}

TEST_F(PresentationViewTest, ClosingDeletesPendingQuestionsAndRestoresAnswers)
{
    addSet(2, 4000, 1440);
    document().setAnswersRevealed(false);
    open(1, 0);
    view->actionShowAnswers->setChecked(true);
    view->actionRegenerate->trigger();
    ASSERT_NE(view->pendingQuestion(0), nullptr);
    // Closing ends the window's work but does not delete the object, so it can still be asked for
    // its pending questions.
    view->close();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_FALSE(document().isModified());
    // Showing answers in the window was only for the presentation: both the document's switch and
    // the question's own state go back to hidden.
    EXPECT_EQ(document().answersRevealed(), 0);
    EXPECT_EQ(document().questionByNumber(1)->answersRevealed(), 0);
}

TEST_F(PresentationViewTest, SettingsRoundTripThroughClosing)
{
    addSet(4, 4000, 1440);
    open(1, 3);
    // Beyond the slider's top of 24, so it is held there, and the zoom becomes 100 + 17 * 24 =
    // 508.
    view->zoomSlider()->setValue(30);
    EXPECT_EQ(view->zoomSlider()->value(), MPresentationView::kZoomSliderMax);
    EXPECT_EQ(view->panel(MPresentationView::TL)->zoom(), 100 + 17 * 24);
    view->actionShowLines->setChecked(false);
    view->close();
    view.reset();

    QSettings settings;
    EXPECT_EQ(settings.value("Isolate/N-up").toInt(), 3);
    EXPECT_EQ(settings.value("Isolate/Size").toInt(), 24);
    EXPECT_EQ(settings.value("Isolate/DrawLines").toInt(), 0);

    // The stored layout 3 opens with the three-question action checked.
    view = std::make_unique<MPresentationView>(nullptr, 1);
    // The window is built without open(), which would set a layout itself, so the 3 can only come
    // from the settings.
    EXPECT_EQ(view->layoutSetup(), 3);
    EXPECT_TRUE(view->actionShowThreeQuestions->isChecked());
    EXPECT_FALSE(view->actionShowLines->isChecked());
    EXPECT_EQ(view->panel(MPresentationView::TL)->linesShown(), 0);
    EXPECT_TRUE(view->frameTR->isVisibleTo(view.get()));
    EXPECT_FALSE(view->frameBR->isVisibleTo(view.get()));
}

TEST_F(PresentationViewTest, KeysZoomAndClose)
{
    addSet(2, 4000, 1440);
    open(1, 0);
    // The window is shown so that it can take key events and so that Escape has something to hide.
    view->show();
    const int before = view->zoomSlider()->value();
    QTest::keyClick(view.get(), Qt::Key_Plus);
    EXPECT_EQ(view->zoomSlider()->value(), before + 1);
    // Alt with the left arrow undoes the one step that the plus key made.
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(view->zoomSlider()->value(), before);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
}

namespace {
// Answers the jump prompt with a fixed number, or cancels, and keeps what it was asked.
struct JumpPrompter : MPrompter
{
    bool queryInt(QWidget*, const QString&, const QString& text, int value, int minimum,
                  int maximum, int* chosen) override
    {
        // What was asked is kept before the answer is decided, so a cancelled prompt can be
        // checked too.
        label = text;
        shown = value;
        range = {minimum, maximum};
        // A negative answer, the default, stands for Cancel and leaves the caller's value
        // untouched.
        if (answer < 0)
            return false;
        *chosen = answer;
        return true;
    }
    QString label;
    int shown = 0;
    QPair<int, int> range;
    int answer = -1;
};
} // namespace

TEST_F(PresentationViewTest, JumpAsksWithinTheNumbersAndCancelChangesNothing)
{
    // Two sets of 12 and 8 make the upper limit 20, so the range has to cover the whole assignment
    // and not just the set on show.
    addSet(12, 4000, 1440);
    addSet(8, 4000, 1440);
    open(3, 0);
    JumpPrompter prompter;
    MPrompterScope scope(&prompter);
    view->actionShowAnswers->setChecked(true);
    view->actionJump->trigger();
    EXPECT_EQ(prompter.label, QStringLiteral("Jump to problem # (1-20):"));
    EXPECT_EQ(prompter.shown, 3);
    EXPECT_EQ(prompter.range, qMakePair(1, 20));
    EXPECT_EQ(view->firstNumber(), 3);
    // Cancel must not run the auto-hide that a real move triggers; the jump to 17 below does hide
    // the answers.
    EXPECT_TRUE(view->actionShowAnswers->isChecked());

    prompter.answer = 17;
    view->actionJump->trigger();
    EXPECT_EQ(shownNumbers(), QList<int>({17}));
    EXPECT_FALSE(view->actionShowAnswers->isChecked());
}

// Every command of the presentation's tool bar shows its picture.
TEST_F(PresentationViewTest, EveryActionHasItsToolbarPicture)
{
    addSet(2, 4000, 1440);
    open(1, 0);
    int actions = 0;
    for (QAction* action : view->findChildren<QAction*>()) {
        // A tool bar's own show/hide action has no picture.
        if (action->text().isEmpty() || action->isSeparator() || action->menu() ||
            qobject_cast<QToolBar*>(action->parent()))
            continue;
        ++actions;
        // Checks for sizes because an icon named after a missing picture file need not be null,
        // yet has none to offer.
        EXPECT_FALSE(action->icon().availableSizes().isEmpty()) << action->text().toStdString();
    }
    // Keeps the test from passing on an empty search or one where the filter dropped nearly
    // everything.
    EXPECT_GE(actions, 15);
}
