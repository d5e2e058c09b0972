// The window's file commands: title and modified mark, the save question, save and open with
// the recent files, a refused save, merging, and the enabling of undo.
#include "MainWindowShellSupport.h"

#include "ui_MainWindow.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Runs the window's file commands against a ShellWindow whose prompter plays the dialogs. A test
// queues answers and paths in it, calls a command, then reads back the recorded texts, titles and
// proposed names. The outcome is checked twice, on the window (title, modified mark, current file)
// and on the document behind applicationDocument(). addSets() makes the unsaved change that sets
// off the save question, so its place before or after a save matters.
QString displayName()
{
    return applicationRecord().m_programInfo.m_displayName;
}

} // namespace

TEST(MainWindowFileTest, TitleShowsTheFileAndTheModifiedMark)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    // Qt keeps the [*] placeholder in windowTitle() whether or not the mark is shown, so the
    // modified state has to be read from isWindowModified().
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Assignment[*] - ") + displayName());
    EXPECT_FALSE(window.isWindowModified());
    shell.addSets(1);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(window.form().actionUndo->isEnabled());

    ASSERT_TRUE(window.saveFile(shell.path("Quiz.wy-vq")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quiz.wy-vq[*] - ") + displayName());
    EXPECT_FALSE(window.isWindowModified());
    // The document keeps its own flag beside the window's mark, and a save has to clear both.
    EXPECT_FALSE(applicationDocument().isModified());
}

TEST(MainWindowFileTest, SaveQuestionDecidesWhetherNewGoesOn)
{
    ShellWindow shell;
    shell.addSets(2);
    // Cancel: nothing happens.
    shell.prompter.answers = {QMessageBox::Cancel};
    shell.window->on_actionNew_triggered();
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_EQ(shell.prompter.texts[0],
              "This assignment has been modified.  Do you want to save your changes?");
    EXPECT_EQ(shell.prompter.titles[0], displayName());
    EXPECT_EQ(applicationDocument().sets().count(), 2);
    EXPECT_TRUE(shell.window->isWindowModified());
    // Yes with a Save As that is cancelled: the save fails, so New stops too.
    shell.prompter.answers = {QMessageBox::Yes};
    // This assignment has never been saved, so Yes leads on to Save As, where the empty path plays
    // the cancelled dialog.
    shell.prompter.savePath.clear();
    shell.window->on_actionNew_triggered();
    EXPECT_EQ(applicationDocument().sets().count(), 2);
    // No: the assignment is dropped without saving.
    shell.prompter.answers = {QMessageBox::No};
    shell.window->on_actionNew_triggered();
    EXPECT_EQ(applicationDocument().sets().count(), 0);
    EXPECT_FALSE(shell.window->isWindowModified());
    EXPECT_FALSE(shell.window->form().actionUndo->isEnabled());
    // Not modified: nothing is asked.
    const int asked = shell.prompter.texts.size();
    // The prompter's texts pile up through the test, so the count is compared with the one taken
    // just before.
    shell.window->on_actionNew_triggered();
    EXPECT_EQ(shell.prompter.texts.size(), asked);
}

// The menu's actions reach each command once: the form connects slots by name, so a second,
// hand-made connection would ask every question twice.
TEST(MainWindowFileTest, EachFileActionRunsItsCommandOnce)
{
    ShellWindow shell;
    shell.addSets(2);
    for (QAction* action : {shell.window->form().actionNew, shell.window->form().actionOpen}) {
        SCOPED_TRACE(action->objectName().toStdString());
        shell.prompter.texts.clear();
        // The second Cancel is for a question that must not come: a doubled connection would use
        // it and show up as a count of 2.
        shell.prompter.answers = {QMessageBox::Cancel, QMessageBox::Cancel};
        action->trigger();
        EXPECT_EQ(shell.prompter.texts.size(), 1);
        EXPECT_EQ(applicationDocument().sets().count(), 2);
    }
}

TEST(MainWindowFileTest, SavedFileReopensByteIdenticalAndRecentFilesStayDistinct)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    shell.addSets(2);
    const QString a = shell.path("A.wy-vq");
    const QString b = shell.path("B.wy-vq");
    ASSERT_TRUE(window.saveFile(a));
    const QByteArray saved = applicationDocument().toByteArray();
    ASSERT_TRUE(window.saveFile(b));
    shell.prompter.openPath = a;
    window.on_actionOpen_triggered();
    EXPECT_EQ(window.currentFile(), a);
    EXPECT_EQ(applicationDocument().toByteArray(), saved);
    EXPECT_FALSE(window.form().actionUndo->isEnabled());
    EXPECT_FALSE(window.isWindowModified());
    // Opening the file that is already open must not list it twice. The saves gave {b, a}, the
    // first open moved a to the top, and this one leaves {a, b}.
    window.openFile(a);
    EXPECT_EQ(window.recentFiles(), QStringList({a, b}));
    EXPECT_EQ(window.recentFileActions()[0]->text(), QStringLiteral("&1 A.wy-vq"));
    EXPECT_TRUE(window.recentFileActions()[1]->isVisible());
    EXPECT_FALSE(window.recentFileActions()[2]->isVisible());
    // An entry opens its file, which moves to the top.
    window.recentFileActions()[1]->trigger();
    EXPECT_EQ(window.currentFile(), b);
    EXPECT_EQ(window.recentFiles(), QStringList({b, a}));
    // A file that disappeared leaves the list at the next refresh of the entries.
    QFile::remove(b);
    // The missing file is dropped by this refresh, not by the removal itself, so the call has to
    // come before the list is read.
    window.updateRecentFileActions();
    EXPECT_EQ(window.recentFiles(), QStringList({a}));
    EXPECT_FALSE(window.recentFileActions()[1]->isVisible());
    // A fifth file leaves the menu but stays in the list.
    for (const char* name : {"C.wy-vq", "D.wy-vq", "E.wy-vq", "F.wy-vq"})
        ASSERT_TRUE(window.saveFile(shell.path(name)));
    EXPECT_EQ(window.recentFiles().size(), 5);
    // The list is now F, E, D, C, A, newest first. Index 3, the last entry of the menu, is
    // therefore C, and its data holds the full path while its text shows a numbered file name.
    EXPECT_EQ(window.recentFileActions()[3]->data().toString(), shell.path("C.wy-vq"));
}

TEST(MainWindowFileTest, ForeignExtensionIsReplacedAndOtherEditionsKept)
{
    ShellWindow shell;
    shell.addSets(1);
    ASSERT_TRUE(shell.window->saveFile(shell.path("notes.txt")));
    EXPECT_EQ(shell.window->currentFile(), shell.path("notes.wy-vq"));
    EXPECT_TRUE(QFileInfo::exists(shell.path("notes.wy-vq")));
    EXPECT_FALSE(QFileInfo::exists(shell.path("notes.txt")));
    ASSERT_EQ(shell.prompter.titles.size(), 1);
    EXPECT_EQ(shell.prompter.titles[0], "New File Name");
    EXPECT_EQ(shell.prompter.texts[0],
              "This file is being saved in a new format with the extension 'wy-vq'.\n\n"
              "It is saved as \"notes.wy-vq\".");
    // An extension of the same pattern is kept as typed, capitals included, and the title count
    // stays at 1 because no message is due.
    ASSERT_TRUE(shell.window->saveFile(shell.path("other.WY-AB")));
    EXPECT_EQ(shell.window->currentFile(), shell.path("other.WY-AB"));
    EXPECT_EQ(shell.prompter.titles.size(), 1);
}

TEST(MainWindowFileTest, FailedSaveIsReportedAndTheAssignmentStaysModified)
{
    ShellWindow shell;
    shell.addSets(1);
    ASSERT_TRUE(shell.window->saveFile(shell.path("Kept.wy-vq")));
    shell.addSets(1);
    ASSERT_TRUE(shell.window->isWindowModified());
    // The folder is never created, so the file cannot be opened for writing.
    const QString unwritable = shell.path("missing-folder/Lost.wy-vq");
    EXPECT_FALSE(shell.window->saveFile(unwritable));
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_TRUE(shell.prompter.texts[0].contains("could not be saved"));
    EXPECT_TRUE(shell.window->isWindowModified());
    EXPECT_TRUE(applicationDocument().isModified());
    // A refused save must not take over the new name, or the next plain Save would go to the path
    // that failed.
    EXPECT_EQ(shell.window->currentFile(), shell.path("Kept.wy-vq"));
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

TEST(MainWindowFileTest, ProposedNameDropsCharactersFilesCannotHold)
{
    ShellWindow shell;
    applicationDocument().heading().title = CString("Unit 3: Angles/Lines?");
    // The colon, slash and question mark go without a substitute, while the space after the colon
    // stays.
    EXPECT_EQ(shell.window->defaultFileName(), "Unit 3 AnglesLines");
    // The empty path cancels the dialog, hence false, but the name was proposed before that and is
    // on record.
    shell.prompter.savePath.clear();
    EXPECT_FALSE(shell.window->on_actionSaveAs_triggered());
    EXPECT_EQ(shell.prompter.proposedNames, QStringList({"Unit 3 AnglesLines"}));
}

TEST(MainWindowFileTest, MergeAppendsTheSetsOfEachFileInOrder)
{
    ShellWindow shell;
    applicationPreferences().mergeMethod = 1;
    shell.addSets(3);
    ASSERT_TRUE(shell.window->saveFile(shell.path("One.wy-vq")));
    ASSERT_TRUE(shell.window->saveFile(shell.path("Two.wy-vq")));
    shell.prompter.answers = {QMessageBox::No};
    shell.window->on_actionNew_triggered();
    shell.addSets(1);
    // Only the open assignment is revealed here. The loop below expects the merged sets to follow
    // it, whatever state their files were saved in.
    applicationDocument().setAnswersRevealed(true);
    shell.prompter.openPaths =
        QStringList{shell.path("One.wy-vq"), shell.path("Two.wy-vq"), shell.path("absent.wy-vq")};
    shell.window->on_actionMerge_triggered();
    // One open set plus three from each of the two saved files makes 7; absent.wy-vq was never
    // written and adds nothing.
    ASSERT_EQ(applicationDocument().sets().count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(documentSetAt(applicationDocument(), i)->answersRevealed(), 0) << i;
    EXPECT_TRUE(shell.window->isWindowModified());
    // The merged result belongs to none of its sources, so the current file stays empty and a
    // later Save cannot overwrite One or Two.
    EXPECT_EQ(shell.window->currentFile(), QString());
}

// The name written for the name chosen: only an extension that names a kind of file is replaced;
// a dot inside a title or before a version mark is part of the name.
TEST(MainWindowFileTest, AssignmentPathKeepsTitlesWithDots)
{
    ShellWindow shell;
    // The flag is true only where typed text is lost. "Review." becomes "Review.wy-vq" with its
    // dot put to use, so it counts as not replaced.
    const struct
    {
        const char* chosen;
        const char* written;
        bool replaced;
    } cases[] = {
        {"/d/notes.txt", "/d/notes.wy-vq", true},
        {"/d/Old.DOCX", "/d/Old.wy-vq", true},
        {"/d/Ch. 1 Review", "/d/Ch. 1 Review.wy-vq", false},
        {"/d/Unit 2.5", "/d/Unit 2.5.wy-vq", false},
        {"/d/Unit 3.v2", "/d/Unit 3.v2.wy-vq", false},
        {"/d/Quiz 4.B", "/d/Quiz 4.B.wy-vq", false},
        {"/d/Unit 3.draft", "/d/Unit 3.draft.wy-vq", false},
        {"/d/Old.vq", "/d/Old.wy-vq", true},
        {"/d/Old.VQ", "/d/Old.wy-vq", true},
        {"/d/Quiz", "/d/Quiz.wy-vq", false},
        {"/d/Review.", "/d/Review.wy-vq", false},
        {"/d/Quiz.wy-vq", "/d/Quiz.wy-vq", false},
        {"/d/other.WY-AB", "/d/other.WY-AB", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails the row.
        bool replaced = !c.replaced;
        EXPECT_EQ(MainWindow::assignmentPath(c.chosen, &replaced), QString(c.written)) << c.chosen;
        EXPECT_EQ(replaced, c.replaced) << c.chosen;
    }
}
