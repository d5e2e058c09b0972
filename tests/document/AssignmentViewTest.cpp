/*
 * Drives a live assignment view with mouse, key and menu input and checks what happens to the
 * selection, the question numbers, the page widgets and the document's modified mark. A test
 * usually adds its sets first and then calls showView, which lays out the pages; question
 * positions in the view mean nothing before that. Input goes to the view at points worked out from
 * the placed questions, and the results are read back from the view, the sets and the document.
 * Later changes made directly to a set must be announced through notifyChanged before the view is
 * checked. Override cursors and keyboard modifiers belong to the whole application, so a test has
 * to leave them as it found them.
 */
#include "MPlacedBox.h"
#include "MPrompter.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "PageTestFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {
// Sets of fixed questions on Letter paper, shown in a live view driven by mouse events.
class AssignmentViewTest : public PageTestFixture
{
public:
    void SetUp() override
    {
        PageTestFixture::SetUp();
        // Set after the base SetUp, so nothing done there can undo it.
        applicationPreferences().showReadOnlyNotice = 0;
    }
    void TearDown() override
    {
        // The view works on the fixture's document, so it is destroyed before the base class takes
        // its own state down.
        view.reset();
        PageTestFixture::TearDown();
    }

    // The document is announced, so the view lays out the pages and places every question.
    void showView()
    {
        // False also clears the modified mark, which lets a test check afterwards whether a
        // command changed the document.
        document().notifyChanged(false);
        view = std::make_unique<MScreenAssignment>();
        // The view did not exist when the change was announced, so it is told directly.
        view->docChanged();
        view->resize(1000, 3000);
        view->show();
        // Showing and resizing leave events in the queue. They are handled here so that the
        // rectangles read by centreOf are final.
        QApplication::processEvents();
    }

    // The centre of a question in view pixels.
    QPoint centreOf(const MQuestion* question) const
    {
        return view->questionViewRect(question).center();
    }
    void click(const MQuestion* question, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, modifiers, centreOf(question));
    }
    // QTest::mouseMove moves the system cursor, which the offscreen platform does not follow.
    void dragOver(const QPoint& point)
    {
        // A move is not caused by a button, hence NoButton, but the held left button must be in
        // the button state for the view to see a drag. sendEvent delivers at once, so the cursor
        // can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &move);
    }
    static Qt::CursorShape overrideShape()
    {
        const QCursor* cursor = QApplication::overrideCursor();
        // With no override cursor the pointer is null. BlankCursor stands for that case, as no
        // test expects that shape.
        return cursor ? cursor->shape() : Qt::BlankCursor;
    }
    QList<int> selectedNumbers() const
    {
        // The numbers keep the order of the selection and are not sorted; the tests depend on
        // seeing which question was added last.
        QList<int> numbers;
        for (MQuestion* question : view->selectedQuestions())
            numbers << question->number();
        return numbers;
    }
    QStringList enabledTexts() const
    {
        QStringList texts;
        // Reads the menu that buildContextMenu made last, so a test must build it after changing
        // the selection.
        for (QAction* action : view->contextMenu()->actions()) {
            if (!action->isSeparator() && action->isEnabled())
                texts << action->text();
        }
        return texts;
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        // Separators become "-", so a comparison covers the grouping as well as the order of the
        // entries.
        for (QAction* action : view->contextMenu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    // Null until showView is called.
    std::unique_ptr<MScreenAssignment> view;
};
} // namespace

TEST_F(AssignmentViewTest, ClickShiftAndControlSelection)
{
    // Two sets of four: numbers 1-4 and 5-8.
    MGenerator* first = addSet(4, 4000, 1440);
    MGenerator* second = addSet(4, 4000, 1440);
    showView();
    // Numbering runs on across sets: the fourth question of the second set is number 8.
    ASSERT_EQ(document().questionByNumber(8), second->questionAt(3));

    click(first->questionAt(1));
    EXPECT_EQ(selectedNumbers(), QList<int>({2}));
    // Shift: every number between the anchor and the clicked question, clicked last.
    click(second->questionAt(1), Qt::ShiftModifier);
    EXPECT_EQ(selectedNumbers(), QList<int>({2, 3, 4, 5, 6}));
    // A second Shift-click extends from the last clicked question.
    click(first->questionAt(3), Qt::ShiftModifier);
    // The anchor is 6, the question clicked last, and the new range 4 to 6 replaces the old
    // selection. The clicked 4 is moved to the end, giving 5, 6, 4.
    EXPECT_EQ(selectedNumbers(), QList<int>({5, 6, 4}));
    // Control toggles without dragging.
    click(document().questionByNumber(5), Qt::ControlModifier);
    EXPECT_EQ(selectedNumbers(), QList<int>({6, 4}));
    click(document().questionByNumber(8), Qt::ControlModifier);
    EXPECT_EQ(selectedNumbers(), QList<int>({6, 4, 8}));
    // Shift and Control add the range to the selection.
    click(document().questionByNumber(1), Qt::ShiftModifier | Qt::ControlModifier);
    // The anchor is 8, so the range is 1 to 8. The selected 6, 4 and 8 keep their places, the
    // missing 2, 3, 5 and 7 follow in order, and the clicked 1 comes last.
    EXPECT_EQ(selectedNumbers(), QList<int>({6, 4, 8, 2, 3, 5, 7, 1}));
    // A plain click selects only that question.
    click(document().questionByNumber(3));
    EXPECT_EQ(selectedNumbers(), QList<int>({3}));
    // Empty paper between pages hits nothing and clears the selection.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

TEST_F(AssignmentViewTest, SelectionHighlightsReachThePages)
{
    MGenerator* set = addSet(3, 4000, 1440);
    showView();
    click(set->questionAt(0));
    // The answer key follows on page 2.
    ASSERT_EQ(view->pageWidgetCount(), 2);
    // Page widgets are counted from 1. Each selected question on the page has a rectangle, so
    // extending from question 1 to 3 raises the number from one to three.
    EXPECT_EQ(view->pageWidget(1)->selectionRects().size(), 1);
    click(set->questionAt(2), Qt::ShiftModifier);
    EXPECT_EQ(view->pageWidget(1)->selectionRects().size(), 3);
}

TEST_F(AssignmentViewTest, DraggingFiveOntoThreeWithinItsSet)
{
    MGenerator* set = addSet(6, 4000, 1440);
    MGenerator* other = addSet(2, 4000, 1440);
    showView();
    // The pointers are taken before the drag, because questionAt gives other questions once the
    // order has changed.
    MQuestion* five = set->questionAt(4);
    MQuestion* three = set->questionAt(2);
    MQuestion* four = set->questionAt(3);

    // Press, move and release are sent one by one so that the cursor and the drop mark can be
    // checked while the drag is still going on.
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(five));
    dragOver(centreOf(three));
    EXPECT_EQ(overrideShape(), Qt::DragMoveCursor);
    EXPECT_FALSE(view->pageWidget(1)->dropRect().isNull());
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(three));
    // The override cursor has to be gone after the release, or it would stay on for the whole
    // application and spoil later checks.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(view->pageWidget(1)->dropRect().isNull());

    // The old 5 is the new 3; the old 3 and 4 are the new 4 and 5.
    EXPECT_EQ(five->number(), 3);
    EXPECT_EQ(three->number(), 4);
    EXPECT_EQ(four->number(), 5);
    EXPECT_EQ(set->questionAt(2), five);
    EXPECT_TRUE(document().isModified());

    // Onto another set: the forbidden cursor, and nothing moves.
    document().notifyChanged(false);
    // The first drag left the document modified. The mark was cleared just above, so the last
    // check of this test speaks for the refused drop alone.
    MQuestion* last = other->questionAt(0);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(three));
    dragOver(centreOf(last));
    EXPECT_EQ(overrideShape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(last));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(three->number(), 4);
    EXPECT_EQ(other->questionAt(0)->number(), 7);
    EXPECT_FALSE(document().isModified());
}

TEST_F(AssignmentViewTest, ContextMenuEnablingMatrix)
{
    MGenerator* set = addSet(2, 4000, 1440);
    MGenerator* other = addSet(2, 4000, 1440);
    auto* readOnly = addSet(1, 4000, 1440);
    // Under this class name the set is treated as read-only: selected alone, it offers neither
    // options nor regeneration.
    readOnly->posingAs = "MReadOnlyGenerator";
    showView();
    set->questionAt(0)->setAnswerFormat(MQuestion::MultipleChoice);
    set->questionAt(1)->setAnswerFormat(MQuestion::FreeResponse);
    other->questionAt(0)->setAnswerFormat(MQuestion::FreeResponse);
    set->questionAt(0)->setSpaceTrailing(0);
    set->questionAt(1)->setSpaceTrailing(0);
    other->questionAt(0)->setSpaceTrailing(100);
    readOnly->questionAt(0)->setAnswerFormat(MQuestion::FreeResponse);
    readOnly->questionAt(0)->setSpaceTrailing(0);

    const QString options = "Change options for set", regen = "Regenerate", del = "Delete",
                  toFree = "Change to free response", toMc = "Change to multiple-choice",
                  scramble = "Scramble choices", more = "Increase space", less = "Decrease space",
                  present = "Show in presentation mode",
                  exportText = "Export to clipboard as bitmap";
    struct Case
    {
        QList<MQuestion*> selection;
        QStringList enabled;
        // True when one question is selected. The presentation entry is then in the menu;
        // otherwise it is left out, not merely disabled.
        bool single;
    };
    // Most commands are on as soon as one selected question can use them. A multiple-choice and a
    // free-response question together enable both conversions, and Decrease space needs at least
    // one question with space left, here the one with 100. Changing options needs a selection
    // within one set, and regeneration needs a set that is not read-only.
    const std::vector<Case> cases = {
        {{set->questionAt(0)},
         {options, regen, del, toFree, scramble, more, present, exportText},
         true},
        {{set->questionAt(1)}, {options, regen, del, toMc, more, present, exportText}, true},
        {{set->questionAt(1), other->questionAt(0)}, {regen, del, toMc, more, less}, false},
        {{set->questionAt(0), set->questionAt(1)},
         {options, regen, del, toFree, toMc, scramble, more},
         false},
        {{readOnly->questionAt(0)}, {del, toMc, more, present, exportText}, true},
        {{readOnly->questionAt(0), other->questionAt(0)}, {regen, del, toMc, more, less}, false},
    };
    for (const Case& c : cases) {
        // The selection comes first, since enabling is worked out when the menu is built.
        view->selectQuestionsExclusive(c.selection);
        view->buildContextMenu();
        EXPECT_EQ(enabledTexts(), c.enabled) << c.selection.size();
        EXPECT_EQ(menuTexts().contains(present), c.single);
    }
    // This is the menu of the last case, with two questions selected. "Edit" is listed here but is
    // in none of the enabled lists, so it is expected to be disabled.
    EXPECT_EQ(menuTexts(), QStringList({options, "Edit", regen, del, "-", toFree, toMc, scramble,
                                        "-", more, less}));
}

TEST_F(AssignmentViewTest, DisabledShortcutStaysOffUntilTheNextMenu)
{
    auto* readOnly = addSet(2, 4000, 1440);
    readOnly->posingAs = "MReadOnlyGenerator";
    MGenerator* set = addSet(2, 4000, 1440);
    showView();
    view->selectQuestionExclusive(readOnly->questionAt(0));
    view->buildContextMenu();
    // The actions stand in menu order, so index 2 is Regenerate; the shortcut check below confirms
    // the right one was taken.
    QAction* regen = view->commandActions().at(2);
    EXPECT_FALSE(regen->isEnabled());
    EXPECT_EQ(regen->shortcut(), QKeySequence(Qt::Key_Space));

    // Space on a question of a set that makes questions: still off until a menu is built.
    MQuestion* old = set->questionAt(1);
    // Changing the selection by a click does not work out the enabling again, so the action turned
    // off for the read-only set also ignores Space here.
    click(old);
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(set->questionAt(1), old);
    EXPECT_FALSE(document().isModified());

    view->buildContextMenu();
    QTest::keyClick(view.get(), Qt::Key_Space);
    // Regenerating puts a new question object in the same place, so it is fetched from the set
    // again, and the old pointer serves for comparison only.
    MQuestion* fresh = set->questionAt(1);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({fresh}));
    // The read-only set holds numbers 1 and 2, so the second question of this set is 4 and keeps
    // that number.
    EXPECT_EQ(fresh->number(), 4);
    EXPECT_TRUE(document().isModified());
}

TEST_F(AssignmentViewTest, SpaceCommandsKeepSpaceAtOrAboveZero)
{
    MGenerator* set = addSet(2, 4000, 1440);
    showView();
    set->questionAt(0)->setSpaceTrailing(100);
    view->selectQuestionExclusive(set->questionAt(0));
    view->onActionQuestionDecreaseSpace();
    EXPECT_EQ(set->questionAt(0)->spaceTrailing(), 0);
    view->onActionQuestionIncreaseSpace();
    view->onActionQuestionIncreaseSpace();
    // Two increases from 0 give 288, so one step is 144. The decrease before them started at 100
    // and ended at exactly 0, not below.
    EXPECT_EQ(set->questionAt(0)->spaceTrailing(), 288);
    EXPECT_TRUE(document().isModified());
}

TEST_F(AssignmentViewTest, DeletingTheLastQuestionRemovesItsSet)
{
    MGenerator* first = addSet(2, 4000, 1440);
    MGenerator* lone = addSet(1, 4000, 1440);
    MGenerator* last = addSet(1, 4000, 1440);
    showView();
    view->selectQuestionExclusive(lone->questionAt(0));
    view->onActionQuestionDelete();
    // The set that lost its only question is gone from the document, so its pointer must not be
    // used from here on. The question after it moves up from 4 to 3.
    EXPECT_EQ(documentSets(), (std::vector<MGenerator*>{first, last}));
    EXPECT_EQ(last->questionAt(0)->number(), 3);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    EXPECT_TRUE(document().isModified());

    // Through the Delete key, with a question of a kept set.
    click(first->questionAt(0));
    // No menu has been built in this test, and the shortcut works all the same: it is off only
    // after a menu has turned it off.
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(first->questionCount(), 1);
    EXPECT_EQ(last->questionAt(0)->number(), 2);
}

TEST_F(AssignmentViewTest, FormatChangeRecordsTheSetOnlyWhenAllItsQuestionsChange)
{
    MGenerator* set = addSet(2, 4000, 1440);
    showView();
    set->setAnswerFormat(MQuestion::FreeResponse);
    view->selectQuestionExclusive(set->questionAt(0));
    view->onActionQuestionToMultipleChoice();
    // One of two questions has changed, so the set has no single format to record. Once the whole
    // set is selected and converted, the common format is stored again.
    EXPECT_EQ(set->answerFormat(), MGenerator::kMixedFormat);
    view->selectSetExclusive(set);
    view->onActionQuestionToMultipleChoice();
    EXPECT_EQ(set->answerFormat(), int(MQuestion::MultipleChoice));
}

TEST_F(AssignmentViewTest, PageWidgetsFollowThePageCount)
{
    // Five tall questions a page: 12 questions make 3 pages, then fewer make fewer.
    MGenerator* set = addSet(12, 10800, 2400);
    showView();
    // measurePages gives a fraction of pages, 12 questions at five a page being more than 2. The
    // small amount taken off keeps a rounding error just above a whole number from adding a page.
    const int pages = int(std::ceil(document().measurePages(true, false) - 1e-9));
    ASSERT_GE(pages, 3);
    EXPECT_EQ(view->pageWidgetCount(), pages);
    for (int n = 1; n <= pages; ++n)
        EXPECT_EQ(view->pageWidget(n)->pageNumber(), n);

    while (set->questionCount() > 2)
        set->deleteLastQuestion();
    // The questions were removed behind the view's back; this announcement is what makes it drop
    // page widgets.
    document().notifyChanged(true);
    EXPECT_EQ(view->pageWidgetCount(), int(std::ceil(document().measurePages(true, false) - 1e-9)));
    EXPECT_LT(view->pageWidgetCount(), pages);
    // The cast is needed because adding fixed questions belongs to the test's own set class. Two
    // kept plus ten new make 12 again, hence the same page count as at the start.
    static_cast<FixedSizeTopic*>(set)->addFixedQuestions(10);
    document().renumberQuestions();
    document().notifyChanged(true);
    EXPECT_EQ(view->pageWidgetCount(), pages);
}

TEST_F(AssignmentViewTest, SelectionDropsQuestionsThatLeftTheDocument)
{
    MGenerator* set = addSet(3, 4000, 1440);
    showView();
    view->selectSetExclusive(set);
    // The selection still dates from before this deletion, so the change is announced before the
    // selection is read. Index 1 then means the former third question.
    set->deleteQuestion(set->questionAt(1));
    document().notifyChanged(true);
    EXPECT_EQ(view->selectedQuestions(),
              QList<MQuestion*>({set->questionAt(0), set->questionAt(1)}));
}

TEST_F(AssignmentViewTest, ZoomOnlyWithinRange)
{
    addSet(1, 4000, 1440);
    showView();
    const QSize at100 = view->pageWidget(1)->sizeHint();
    for (int zoom : {0, 1001, 100})
        view->setZoom(zoom);
    EXPECT_EQ(view->zoom(), 100);
    view->setZoom(1);
    EXPECT_EQ(view->zoom(), 1);
    view->setZoom(1000);
    // Both ends of the range, 1 and 1000, are accepted values.
    EXPECT_EQ(view->zoom(), 1000);
    view->setZoom(50);
    EXPECT_LT(view->pageWidget(1)->sizeHint().width(), at100.width());
    EXPECT_TRUE(view->isVisible());
}

TEST_F(AssignmentViewTest, PagePointsAndPositionsRoundTrip)
{
    MGenerator* set = addSet(2, 4000, 1440);
    showView();
    const MPlacedBox& box = set->questionAt(1)->box();
    // Page coordinates grow upwards and a box's y is its top edge, so a point inside lies at a
    // smaller y.
    const QPoint inside(box.x + 100, box.y - 100);
    const MPlacedBox at = view->positionAt(view->pagePointToView(1, inside));
    EXPECT_EQ(at.page, 1);
    // The way through the view rounds to whole pixels, so the point comes back only to within 20
    // page units.
    EXPECT_NEAR(at.x, inside.x(), 20);
    EXPECT_NEAR(at.y, inside.y(), 20);
    // A point off the paper gives page -1, which callers can tell from real pages because those
    // start at 1.
    EXPECT_EQ(view->positionAt(QPoint(1, 1)).page, -1);
}

namespace {
// Runs dialogs through a handler instead of a nested event loop.
struct DialogPrompter : MPrompter
{
    bool runDialog(QDialog* dialog) override
    {
        dialogs << dialog->metaObject()->className();
        // With no handler set the dialog counts as cancelled. Its class name is recorded either
        // way.
        return handler ? handler(dialog) : false;
    }
    std::function<bool(QDialog*)> handler;
    QStringList dialogs;
};
} // namespace

TEST_F(AssignmentViewTest, DoubleClicksOpenTheHeadingAndDirectionsDialogs)
{
    MHeading heading;
    heading.title = "Quiz";
    document().setHeading(heading);
    MGenerator* set = addSet(2, 4000, 1440, "Solve.");
    showView();
    DialogPrompter prompter;
    // Declared after the prompter, so it is destroyed first and does not outlast the object it
    // points to.
    MPrompterScope scope(&prompter);

    // The heading; Cancel changes nothing.
    const QPoint onHeading = view->pagePointToView(1, QPoint(kMargin + 200, -kMargin - 60));
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, onHeading);
    EXPECT_EQ(prompter.dialogs, QStringList({"MHeadingOptions"}));
    EXPECT_FALSE(document().isModified());
    // Accepting the heading dialog marks the document modified even though the handler edits
    // nothing.
    prompter.handler = [](QDialog*) { return true; };
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, onHeading);
    EXPECT_TRUE(document().isModified());

    // The set's directions, changed in the dialog.
    document().notifyChanged(false);
    const MPlacedBox& box = set->directionsBox();
    ASSERT_EQ(box.page, 1);
    // The centre of the box: half the width to the right and half the height down, which means
    // subtracting from y.
    const QPoint onDirections =
        view->pagePointToView(1, QPoint(box.x + box.width / 2, box.y - box.height / 2));
    // The handler does what a user would: it types the new text and accepts. Returning true
    // reports OK to the view.
    prompter.handler = [](QDialog* dialog) {
        dialog->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Simplify."));
        dialog->accept();
        return true;
    };
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, onDirections);
    EXPECT_EQ(prompter.dialogs.last(), QStringLiteral("MChangeDirectionsDlg"));
    EXPECT_EQ(set->directions(), CString("Simplify."));
    EXPECT_TRUE(document().isModified());
}

TEST_F(AssignmentViewTest, ShiftOnEmptyPaperSelectsThePageButNotOnTheHeading)
{
    // Page 1 holds the first questions; a Shift-press on its empty paper selects them all.
    MHeading heading;
    heading.title = "Quiz";
    document().setHeading(heading);
    MGenerator* set = addSet(3, 4000, 1440);
    showView();
    // Just above the bottom line, further down than the three questions reach, so the press hits
    // paper and no question.
    const QPoint emptyPaper = view->pagePointToView(1, QPoint(kMargin + 200, kBottomLine + 200));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(set->questionAt(0)));
    // The press reads the application's modifiers: the key goes through the window system.
    QTest::keyPress(view->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    // If the key did not reach the application's modifier state, the click below would count as a
    // plain one and the test would fail for the wrong reason.
    ASSERT_TRUE(QApplication::keyboardModifiers() & Qt::ShiftModifier);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, emptyPaper);
    EXPECT_EQ(selectedNumbers(), QList<int>({1, 2, 3}));
    // On the heading the same press clears the selection.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier,
                      view->pagePointToView(1, QPoint(kMargin + 200, -kMargin - 60)));
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    // The modifier state is shared by the whole application, so a Shift left down would change the
    // clicks of later tests.
    QTest::keyRelease(view->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    // Without Shift a press on empty paper empties the selection.
    view->selectSetExclusive(set);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, emptyPaper);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

TEST_F(AssignmentViewTest, RightPressKeepsAMultipleSelectionAndRunsTheMenu)
{
    MGenerator* set = addSet(3, 4000, 1440);
    showView();
    view->selectQuestionsExclusive({set->questionAt(0), set->questionAt(1)});
    // The menu runs its own event loop; close it as soon as it shows.
    QStringList shown;
    // The entries are read before the menu closes. If no popup is active, nothing happens. The
    // list is not emptied between the two menus, so the check that an entry is absent has to come
    // before the second one.
    auto closeMenu = [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                shown << action->text();
            menu->close();
        }
    };
    // Queued before the press, because the press does not return until the menu closes; the timer
    // fires inside the menu's own event loop.
    QTimer::singleShot(0, closeMenu);
    QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, centreOf(set->questionAt(1)));
    EXPECT_EQ(view->selectedQuestions().size(), 2);
    EXPECT_TRUE(shown.contains(QStringLiteral("Delete")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Show in presentation mode")));

    // On an unselected question only that question is selected.
    QTimer::singleShot(0, closeMenu);
    QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, centreOf(set->questionAt(2)));
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>({set->questionAt(2)}));
    EXPECT_TRUE(shown.contains(QStringLiteral("Show in presentation mode")));

    // Off the questions: no menu, and the selection goes.
    QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
}

TEST_F(AssignmentViewTest, EnsureVisibleScrollsTheQuestionIntoTheViewport)
{
    MGenerator* set = addSet(12, 10800, 2400);
    document().notifyChanged(false);
    QScrollArea area;
    area.resize(600, 400);
    auto* inArea = new MScreenAssignment;
    // The scroll area takes ownership of the view, so the test does not delete it.
    area.setWidget(inArea);
    inArea->docChanged();
    area.show();
    QApplication::processEvents();
    MQuestion* last = set->questionAt(11);
    ASSERT_GE(last->box().page, 2);
    inArea->ensureVisible(last);
    // The view's position inside the viewport is zero or negative once scrolled, so its negation
    // is the visible top left corner in view coordinates.
    const QRect shown(-inArea->pos(), area.viewport()->size());
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(shown.contains(inArea->questionViewRect(last).center()));
    // Without a scroll area around it nothing happens and nothing breaks.
    showView();
    view->ensureVisible(set->questionAt(0));
    // The cast picks the overload for a whole set, so both forms are tried without a scroll area.
    view->ensureVisible(static_cast<MGenerator*>(set));
}

TEST_F(AssignmentViewTest, EqualQuestionsInTwoSetsAreToldApartByAddress)
{
    MGenerator* first = addSet(2, 4000, 1440);
    MGenerator* second = addSet(1, 4000, 1440);
    MQuestion* original = first->questionAt(0);
    MQuestion* twin = second->questionAt(0);
    // All the constants are copied from the first question so that the two compare equal; the
    // assertion below makes sure of it before the test relies on it.
    twin->setIdConsts(original->idConst(0), original->idConst(1), original->idConst(2),
                      original->idConst(3), original->idConst(4), original->idConst(5),
                      original->idConst(6));
    ASSERT_TRUE(twin->isSameQuestion(*original));
    showView();
    view->selectQuestionExclusive(twin);
    view->onActionQuestionDelete();
    // The twin was the only question of its set, so that set must go. A search by equality would
    // have met the original first and left the second set standing.
    EXPECT_EQ(documentSets(), std::vector<MGenerator*>{first});
    EXPECT_EQ(first->questionAt(0), original);
    EXPECT_EQ(first->questionCount(), 2);
}
