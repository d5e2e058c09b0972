// The window's assembly: tool-bar boxes, recent-file entries, the filter box's keys, the dock
// that stays open, files opened from the desktop and the stored zoom.
#include "MainWindowShellSupport.h"

#include "ui_MainWindow.h"

#include <QFileOpenEvent>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(MainWindowAssemblyTest, ToolBarBoxesAndRecentEntries)
{
    ShellWindow shell;
    QComboBox* zoom = shell.window->zoomCombo();
    QStringList texts;
    for (int i = 0; i < zoom->count(); ++i)
        texts << QStringLiteral("%1=%2").arg(zoom->itemText(i)).arg(zoom->itemData(i).toInt());
    EXPECT_EQ(texts, QStringList({"25%=25", "50%=50", "80%=80", "100%=100", "120%=120", "150%=150",
                                  "200%=200"}));
    EXPECT_EQ(shell.window->columnsCombo()->count(), 2);
    Ui::MainWindow& ui = shell.window->form();
    ASSERT_NE(ui.actionScrambleQuestions->menu(), nullptr);
    EXPECT_EQ(ui.actionScrambleQuestions->menu()->defaultAction(), ui.actionScrambleQuestionsBySet);
    EXPECT_EQ(ui.actionScrambleQuestions->menu()->actions().size(), 5);
    // Four hidden entries and a hidden rule just before Exit.
    const QList<QAction*> file = ui.menu_File->actions();
    const int exit = file.indexOf(ui.actionExit);
    ASSERT_GE(exit, 5);
    for (int i = exit - 5; i < exit - 1; ++i)
        EXPECT_FALSE(file[i]->isVisible());
    EXPECT_TRUE(file[exit - 1]->isSeparator());
    EXPECT_FALSE(file[exit - 1]->isVisible());
    EXPECT_EQ(ui.actionPrint->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST(MainWindowAssemblyTest, FilterBoxKeysMoveInsideTheTopicList)
{
    ShellWindow shell;
    Ui::MainWindow& ui = shell.window->form();
    const int rows = ui.listWidget->count();
    ASSERT_GT(rows, 2);
    ui.listWidget->setCurrentRow(rows - 1);
    QTest::keyClick(ui.searchFilter, Qt::Key_Down);
    EXPECT_EQ(ui.listWidget->currentRow(), rows - 1);
    ui.listWidget->setCurrentRow(0);
    QTest::keyClick(ui.searchFilter, Qt::Key_Up);
    EXPECT_EQ(ui.listWidget->currentRow(), 0);
    QTest::keyClick(ui.searchFilter, Qt::Key_Down);
    EXPECT_EQ(ui.listWidget->currentRow(), 1);
    // Return with no current row passes the key on and adds nothing.
    ui.listWidget->setCurrentRow(-1);
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    EXPECT_EQ(applicationDocument().sets().count(), 0);
}

TEST(MainWindowAssemblyTest, DockStaysOpenAndDesktopFilesOpen)
{
    ShellWindow shell;
    Ui::MainWindow& ui = shell.window->form();
    QCloseEvent close;
    QCoreApplication::sendEvent(ui.dockWidget, &close);
    EXPECT_FALSE(close.isAccepted());

    shell.addSets(1);
    const QString file = shell.path("Desk.wy-vq");
    ASSERT_TRUE(shell.window->saveFile(file));
    shell.prompter.answers = {QMessageBox::No};
    shell.window->on_actionNew_triggered();
    QFileOpenEvent open(file);
    QCoreApplication::sendEvent(qApp, &open);
    EXPECT_EQ(shell.window->currentFile(), file);
    EXPECT_EQ(applicationDocument().sets().count(), 1);
    // An empty name opens nothing.
    QFileOpenEvent empty{QString()};
    QCoreApplication::sendEvent(qApp, &empty);
    EXPECT_EQ(shell.window->currentFile(), file);
}

TEST(MainWindowAssemblyTest, StoredZoomFallsBackToOneHundred)
{
    const struct
    {
        QVariant stored;
        const char* shown;
    } cases[] = {{90, "100%"}, {150, "150%"}, {"many", "100%"}, {25, "25%"}};
    for (const auto& c : cases) {
        QSettings().setValue("zoom", c.stored);
        ShellWindow shell;
        shell.window->loadSettings();
        EXPECT_EQ(shell.window->zoomCombo()->currentText(), c.shown) << c.shown;
    }
    QSettings().clear();
}
