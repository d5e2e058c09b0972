// The main window's assignment commands: which change marks the assignment modified and records
// an undo state, the page-length targets, the starting number, the page view in the page area
// and the help page's address.
#include "MPresentationView.h"
#include "MScreenAssignment.h"
#include "MainWindowShellSupport.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Answers the starting-number prompt with a fixed number, or cancels.
struct NumberPrompter : ShellPrompter
{
    // Records the title, label, proposed value and range before it decides, so a cancelled prompt
    // can be examined too. The answer is passed on without being held to the range.
    bool queryInt(QWidget*, const QString& title, const QString& label, int value, int minimum,
                  int maximum, int* chosen) override
    {
        asked << title << label;
        shownValue = value;
        range = {minimum, maximum};
        // A negative answer stands for Cancel, and *chosen is then left untouched.
        if (answer < 0)
            return false;
        *chosen = answer;
        return true;
    }
    int answer = -1;
    int shownValue = 0;
    QPair<int, int> range;
    QStringList asked;
};

// A window with two sets whose undo history starts now.
struct CommandWindow : ShellWindow
{
    // The order matters: adding the sets changes the document, so the modified flag and the undo
    // history are cleared afterwards. Tests can then put any mark or undo state down to the
    // command they run.
    CommandWindow()
    {
        MPrompter::install(&numbers);
        addSets(2);
        applicationDocument().notifyChanged(false);
        window->resetUndoHistory();
    }
    // Runs while numbers still exists and puts back the prompter inherited from ShellWindow, so
    // the installed prompter is not left pointing at a destroyed member.
    ~CommandWindow() { MPrompter::install(&prompter); }
    bool modified() const { return applicationDocument().isModified(); }
    NumberPrompter numbers;
};
} // namespace

TEST(AssignmentCommandsTest, PageTargetsFromTheLength)
{
    // Length in pages -> one page shorter (0: only trailing space goes), one page longer.
    struct Case
    {
        double pages;
        int shorter;
        int longer;
    };
    // The shorter target drops the part page, 2.30 to 2, but a length of one page or less gives 0.
    // The longer target rounds up, 2.30 to 3, and goes one further when the last page is nearly
    // full: 2.96 gives 3, 2.97 gives 4. A length of exactly 2.00 gives 2 both ways.
    const Case cases[] = {
        {1.98, 1, 3}, {2.30, 2, 3}, {2.00, 2, 2}, {0.5, 0, 1}, {0.98, 0, 2},
        {2.97, 2, 4}, {2.96, 2, 3}, {1.0, 0, 1},  {3.5, 3, 4}, {0.0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainWindow::shorterTarget(c.pages), c.shorter) << c.pages;
        EXPECT_EQ(MainWindow::longerTarget(c.pages), c.longer) << c.pages;
    }
}

TEST(AssignmentCommandsTest, WhichCommandsMarkTheAssignmentModified)
{
    // Command, whether it marks the assignment modified and records one undo state.
    struct Case
    {
        const char* name;
        std::function<void(MainWindow&)> run;
        bool marks;
    };
    const std::vector<Case> cases = {
        {"show/hide answers", [](MainWindow& w) { w.form().actionToggleAnswers->trigger(); },
         false},
        {"punch holes", [](MainWindow& w) { w.form().actionPunchHoles->trigger(); }, false},
        {"all free response", [](MainWindow& w) { w.form().actionAllFreeResponse->trigger(); },
         true},
        {"all multiple choice", [](MainWindow& w) { w.form().actionAllMultipleChoice->trigger(); },
         true},
        {"scramble choices", [](MainWindow& w) { w.form().actionScrambleChoices->trigger(); },
         true},
        {"respace", [](MainWindow& w) { w.form().actionRespace->trigger(); }, true},
        {"one page longer", [](MainWindow& w) { w.form().onePageLonger->click(); }, true},
        {"one page shorter", [](MainWindow& w) { w.form().onePageShorter->click(); }, true},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, since a mark or undo state left by one command would hide
        // what the next one does.
        CommandWindow shell;
        const int undoBefore = shell.window->undoCount();
        c.run(*shell.window);
        EXPECT_EQ(shell.modified(), c.marks) << c.name;
        // The window's own flag has to agree with the document's, so a change that reaches only
        // one of them fails here.
        EXPECT_EQ(shell.window->isWindowModified(), c.marks) << c.name;
        EXPECT_EQ(shell.window->undoCount(), undoBefore + (c.marks ? 1 : 0)) << c.name;
    }
}

TEST(AssignmentCommandsTest, ShowHideAnswersFlipsTheFlagOnly)
{
    CommandWindow shell;
    const int before = applicationDocument().answersRevealed();
    shell.window->form().actionToggleAnswers->trigger();
    // The first trigger has to change the flag and the second has to restore it, whatever value
    // the document started with.
    EXPECT_NE(applicationDocument().answersRevealed(), before);
    shell.window->form().actionToggleAnswers->trigger();
    EXPECT_EQ(applicationDocument().answersRevealed(), before);
    EXPECT_FALSE(shell.modified());
}

TEST(AssignmentCommandsTest, StartingNumberAlwaysRenumbersAndMarks)
{
    CommandWindow shell;
    // Cancel: nothing.
    shell.window->form().actionStartingNumber->trigger();
    // One title and one label in the list also show that the prompt came up just once.
    EXPECT_EQ(shell.numbers.asked,
              QStringList({"Starting Number", "Enter number for first question"}));
    EXPECT_EQ(shell.numbers.shownValue, 1);
    EXPECT_EQ(shell.numbers.range, qMakePair(1, 999));
    EXPECT_FALSE(shell.modified());

    // The same number still marks the assignment.
    shell.numbers.answer = 1;
    shell.window->form().actionStartingNumber->trigger();
    EXPECT_TRUE(shell.modified());
    // A count of 1 shows that accepting the same number recorded a state and that the cancelled
    // prompt before it did not.
    EXPECT_EQ(shell.window->undoCount(), 1);

    shell.numbers.answer = 20;
    shell.window->form().actionStartingNumber->trigger();
    EXPECT_EQ(applicationDocument().startNumber(), 20);
    // Numbering now runs from 20, so 25 is the sixth question and number 1 no longer finds one.
    EXPECT_NE(applicationDocument().questionByNumber(25), nullptr);
    EXPECT_EQ(applicationDocument().questionByNumber(1), nullptr);
}

TEST(AssignmentCommandsTest, ModifyHeadingMarksOnlyWhenAccepted)
{
    CommandWindow shell;
    shell.window->form().actionModifyHeading->trigger();
    EXPECT_FALSE(shell.modified());
    // The handler's true stands for an accepted dialog; the run above, without a handler, leaves
    // the assignment unmarked.
    shell.numbers.dialogHandler = [](QDialog*) { return true; };
    shell.window->form().actionModifyHeading->trigger();
    EXPECT_TRUE(shell.modified());
}

TEST(AssignmentCommandsTest, OnePageShorterAtMostAPageDropsTrailingSpace)
{
    CommandWindow shell;
    // The click drops trailing space only when the shorter target is 0, which needs a length of at
    // most one page. A longer assignment would make the check below meaningless.
    ASSERT_LE(applicationDocument().measurePages(false, false), 1.0);
    shell.window->form().onePageShorter->click();
    EXPECT_EQ(applicationDocument().commonSpaceTrailing(), 0);
}

TEST(AssignmentCommandsTest, PageAreaHoldsTheAssignmentViewFollowingTheZoomBox)
{
    CommandWindow shell;
    MScreenAssignment* view = shell.window->assignmentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(shell.window->form().scrollArea->widget(), view);
    EXPECT_EQ(view->objectName(), QStringLiteral("scrollAreaWidgetContents"));
    EXPECT_GE(view->pageWidgetCount(), 1);

    QComboBox* zoom = shell.window->zoomCombo();
    // Looked up by its data, not its position, so the test does not depend on the order of the
    // zoom entries.
    zoom->setCurrentIndex(zoom->findData(50));
    EXPECT_EQ(view->zoom(), 50);
    shell.window->form().actionResetLayout->trigger();
    // Resetting the layout has to bring the view and the box back to 100 together, or the box
    // would show a zoom the view does not have.
    EXPECT_EQ(view->zoom(), 100);
    EXPECT_EQ(zoom->currentData().toInt(), 100);
}

TEST(AssignmentCommandsTest, HelpOpensTheHomePageThroughTheOpener)
{
    CommandWindow shell;
    QList<QUrl> opened;
    // The opener holds a reference to the local list, so the previous one is kept and put back
    // before the test ends.
    const MainWindow::UrlOpener previous =
        MainWindow::setUrlOpener([&opened](const QUrl& url) { opened << url; });
    QSettings().setValue(QStringLiteral("HelpHost"), QStringLiteral("help.example.org"));
    shell.window->form().actionHelp->trigger();
    QSettings().remove(QStringLiteral("HelpHost"));
    // Without a help host nothing opens.
    shell.window->form().actionHelp->trigger();
    // Restored ahead of the ASSERT, which would leave the function early on failure.
    MainWindow::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(),
              QStringLiteral("https://help.example.org/help/v1/index.html#/home"));
}

// F1 as the teacher presses it: with a help site set up the home page opens, without one the
// window says so instead of doing nothing, and the log tells the two apart.
TEST(AssignmentCommandsTest, F1OpensTheHelpPageOrSaysThatNoneIsSetUp)
{
    ProgramLog log;
    CommandWindow shell;
    QList<QUrl> opened;
    const MainWindow::UrlOpener previous =
        MainWindow::setUrlOpener([&opened](const QUrl& url) { opened << url; });
    MainWindow* window = shell.window.get();
    window->show();
    QApplication::setActiveWindow(window);
    // The key press needs an active window for F1 to act as a shortcut, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Cleared first so that a host already in the settings cannot turn this into the other case.
    QSettings().remove(QStringLiteral("HelpHost"));
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(shell.numbers.texts.size(), 1);
    EXPECT_EQ(shell.numbers.titles[0], applicationRecord().m_programInfo.m_displayName);
    EXPECT_EQ(shell.numbers.texts[0],
              "The help pages cannot be opened: no help site is set up for this copy of the "
              "program.  Ask whoever installed it to set one up.");

    QSettings().setValue(QStringLiteral("HelpHost"), QStringLiteral("help.example.org"));
    QTest::keyClick(window, Qt::Key_F1);
    QSettings().remove(QStringLiteral("HelpHost"));
    MainWindow::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(),
              QStringLiteral("https://help.example.org/help/v1/index.html#/home"));
    // Still the one message from the first key press: opening the page shows none.
    EXPECT_EQ(shell.numbers.texts.size(), 1);

    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains("(I) Help - no help page: no help site is set up"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("(I) Help - opening "
                               "https://help.example.org/help/v1/index.html#/home"))
        << lines.join('\n').toStdString();
}

TEST(AssignmentCommandsTest, PresentationOpensAtTheFirstSelectedQuestion)
{
    CommandWindow shell;
    // Searches afresh on each call, because views are created and deleted between the checks.
    auto openViews = [&shell] { return shell.window->findChildren<MPresentationView*>(); };
    MScreenAssignment* view = shell.window->assignmentView();
    // Question 5 is given before 2, so the expected 5 shows that the order of selection counts,
    // not the lowest number.
    view->selectQuestionsExclusive(
        {applicationDocument().questionByNumber(5), applicationDocument().questionByNumber(2)});
    shell.window->form().actionPresentation_View->trigger();
    ASSERT_EQ(openViews().size(), 1);
    EXPECT_EQ(openViews().first()->firstNumber(), 5);
    openViews().first()->close();
    // A deferred delete normally waits for the event loop. Delivering it here removes the closed
    // view at once; otherwise findChildren could still return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openViews().isEmpty());

    // Without a selection: the starting number's question.
    view->clearSelectedQuestions();
    shell.window->form().actionPresentation_View->trigger();
    ASSERT_EQ(openViews().size(), 1);
    EXPECT_EQ(openViews().first()->firstNumber(), 1);
    openViews().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An empty assignment opens nothing.
    applicationDocument().deleteAllSets();
    applicationDocument().notifyChanged(true);
    shell.window->form().actionPresentation_View->trigger();
    EXPECT_TRUE(openViews().isEmpty());
}
