// A teacher's roads through the whole window built from its form: a topic to a saved file and a
// PDF; exit with unsaved changes; a restart with a stored zoom; undo and redo on the pages;
// save as under a dotted title; damaged files; page setup.
#include "MainWindowShellSupport.h"

#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "TopicCatalogue.h"
#include "ui_MainWindow.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindowEndToEndTest, TopicToSavedFileToPdf)
{
    ShellWindow shell;
    ScriptedTopic::script = {1};
    ScriptedTopic::buttons.clear();
    ScriptedTopic::quantities.clear();
    applicationDocument().heading().title = CString("Road Test");
    Ui::MainWindow& ui = shell.window->form();

    shell.activateTopic(QStringLiteral("Scripted"), "ScriptedTopic");

    ASSERT_EQ(applicationDocument().sets().count(), 1);
    MGenerator* set = documentSetAt(applicationDocument(), 0);
    ASSERT_EQ(set->questionCount(), 2);
    EXPECT_EQ(set->questionAt(0)->number(), 1);
    EXPECT_EQ(set->questionAt(1)->number(), 2);
    EXPECT_TRUE(shell.window->isWindowModified());
    EXPECT_TRUE(ui.actionUndo->isEnabled());
    EXPECT_EQ(ui.currentGenerators->count(), 1);

    const QString file = shell.path("Road.wy-vq");
    shell.prompter.savePath = file;
    ASSERT_TRUE(shell.window->on_actionSave_triggered());
    const QByteArray saved = applicationDocument().toByteArray();
    shell.window->on_actionNew_triggered();
    ASSERT_EQ(applicationDocument().sets().count(), 0);
    ASSERT_TRUE(shell.window->openFile(file));
    EXPECT_EQ(applicationDocument().toByteArray(), saved);
    EXPECT_EQ(shell.window->windowTitle(),
              QStringLiteral("Road.wy-vq[*] - ") + applicationRecord().m_programInfo.m_displayName);

    const QString pdf = shell.path("Road.pdf");
    shell.prompter.savePath = pdf;
    shell.prompter.dialogHandler = [](QDialog* dialog) {
        auto* options = qobject_cast<MPrintOptionsDlg*>(dialog);
        if (options) {
            options->form().toPrint->setCurrentIndex(0);
            options->form().ansFormat->setCurrentIndex(0);
            options->form().numVersions->setText("1");
        }
        return options != nullptr;
    };
    shell.window->on_actionPrint_to_PDF_triggered();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ASSERT_TRUE(pdfToolsInstalled()) << "pdftotext and pdfinfo come with scripts/install-deps.sh";
    EXPECT_EQ(pdfPages(pdf), applicationDocument().pagesToPrint(0, true));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Road Test"));
    EXPECT_TRUE(text.contains("Question "));
    EXPECT_TRUE(text.contains("Answers to Road Test"));
}

// ---- The window as a teacher drives it: menus, restarts, damaged files ----

namespace {

const QString kSaveQuestion =
    QStringLiteral("This assignment has been modified.  Do you want to save your changes?");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The assignment a file holds, in the document's own byte form (without the save time).
QByteArray assignmentIn(const QString& path)
{
    MDocument document;
    QFile file(path);
    return document.loadFromDevice(&file) ? document.toByteArray() : QByteArray();
}

// Pixels clearly darker than the page area's greys: text and lines drawn on a page.
int inkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
    return dark;
}

// What the window shows of page n, painted as on the screen.
QImage paintedPage(MainWindow& window, int n)
{
    MScreenPage* page = window.assignmentView()->pageWidget(n);
    return page ? page->grab().toImage() : QImage();
}

// The connections of one signal of an object, as Qt lists them: one line per receiver.
QStringList receiversOf(QObject* sender, const char* signature)
{
    static QStringList* lines = nullptr;
    QStringList captured;
    lines = &captured;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            lines->append(text.trimmed());
        });
    sender->dumpObjectInfo();
    qInstallMessageHandler(previous);
    lines = nullptr;
    QStringList receivers;
    bool inSignal = false;
    for (const QString& line : qAsConst(captured)) {
        if (line.startsWith(QLatin1String("signal:")))
            inSignal = line == QLatin1String("signal: ") + QLatin1String(signature);
        else if (line.startsWith(QLatin1String("SIGNALS IN")))
            inSignal = false;
        else if (inSignal)
            receivers.append(line);
    }
    return receivers;
}

// Receivers that run a command: the window's own slots and hand-made function connections.
// Menus and tool buttons that show the action only pass the trigger on.
int commandConnections(QAction* action)
{
    int commands = 0;
    for (const QString& receiver : receiversOf(action, "triggered(bool)"))
        if (receiver.startsWith(QLatin1String("--> MainWindow::")) ||
            receiver.contains(QLatin1String("functor")))
            ++commands;
    return commands;
}

} // namespace

// Exit with unsaved changes: one question, and the file holds what the answer says. A second
// close (the form and a hand-made connection both closing) used to ask again and save the
// emptied assignment over the file.
TEST(MainWindowEndToEndTest, ExitWithChangesAsksOnceAndTheFileFollowsTheAnswer)
{
    const struct
    {
        QMessageBox::StandardButton answer;
        bool closes;
        bool saves;
    } cases[] = {
        {QMessageBox::No, true, false},
        {QMessageBox::Yes, true, true},
        {QMessageBox::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        ShellWindow shell;
        MainWindow& window = *shell.window;
        window.show();
        shell.addSets(2);
        const QString file = shell.path("Quiz.wy-vq");
        ASSERT_TRUE(window.saveFile(file));
        const QByteArray onDisk = fileBytes(file);
        const QByteArray saved = applicationDocument().toByteArray();
        shell.addSets(1);
        const QByteArray changed = applicationDocument().toByteArray();
        ASSERT_TRUE(window.isWindowModified());

        shell.prompter.texts.clear();
        shell.prompter.answers = {c.answer, QMessageBox::Yes};
        window.form().actionExit->trigger();
        EXPECT_EQ(shell.prompter.texts, QStringList{kSaveQuestion});
        EXPECT_EQ(window.isVisible(), !c.closes);
        if (c.saves) {
            EXPECT_NE(fileBytes(file), onDisk);
            EXPECT_EQ(assignmentIn(file), changed);
        } else {
            EXPECT_EQ(fileBytes(file), onDisk);
            EXPECT_EQ(assignmentIn(file), saved);
        }
        if (!c.closes) {
            EXPECT_EQ(applicationDocument().toByteArray(), changed);
            continue;
        }
        // Closed once, a close that comes again asks nothing and writes nothing.
        const QByteArray afterExit = fileBytes(file);
        window.close();
        window.form().actionExit->trigger();
        EXPECT_EQ(shell.prompter.texts.size(), 1);
        EXPECT_EQ(fileBytes(file), afterExit);
    }
}

// Every command of the menus runs once per trigger: exactly one connection to a command, never
// two (the question asked twice) and never none (a menu entry that does nothing).
TEST(MainWindowEndToEndTest, EveryShownMenuCommandHasExactlyOneConnection)
{
    ShellWindow shell;
    QList<QAction*> pending = shell.window->form().menuBar->actions();
    int checked = 0;
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        // A menu's own action only opens it; its entries are checked in turn.
        if (QMenu* menu = action->menu()) {
            pending += menu->actions();
            continue;
        }
        if (action->isSeparator() || !action->isVisible())
            continue;
        SCOPED_TRACE(action->objectName().toStdString() + " " + action->text().toStdString());
        EXPECT_EQ(commandConnections(action), 1);
        ++checked;
    }
    EXPECT_GE(checked, 30);
    EXPECT_TRUE(shell.window->form().actionCheckForUpdates->isVisible());
    EXPECT_TRUE(shell.window->form().actionFeedback->isVisible());
}

// A zoom other than 100 % kept from the last run: the pages are painted once the window shows.
TEST(MainWindowEndToEndTest, RestartWithAStoredZoomPaintsThePages)
{
    QSettings().setValue(QStringLiteral("zoom"), 50);
    {
        ShellWindow shell;
        MainWindow& window = *shell.window;
        // The queued start-up steps: the window's settings, then showing it.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.zoomCombo()->currentData().toInt(), 50);
        window.resize(1000, 700);
        window.show();
        shell.addSets(2);
        QCoreApplication::processEvents();

        MScreenPage* page = window.assignmentView()->pageWidget(1);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        const QImage shot = window.grab().toImage();
        const QRect area(page->mapTo(&window, QPoint(0, 0)), page->size());
        EXPECT_GT(inkPixels(shot, area), 50);
    }
    QSettings().remove(QStringLiteral("zoom"));
}

// Undo and redo bring the painted pages back with the set list, not only after a scroll.
TEST(MainWindowEndToEndTest, UndoAndRedoRepaintThePages)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    window.resize(1000, 700);
    window.show();
    shell.addSets(1);
    const QImage one = paintedPage(window, 1);
    shell.addSets(1);
    const QImage two = paintedPage(window, 1);
    ASSERT_FALSE(one.isNull());
    ASSERT_NE(one, two);

    window.form().actionUndo->trigger();
    EXPECT_EQ(window.form().currentGenerators->count(), 1);
    EXPECT_EQ(paintedPage(window, 1), one);
    window.form().actionRedo->trigger();
    EXPECT_EQ(window.form().currentGenerators->count(), 2);
    EXPECT_EQ(paintedPage(window, 1), two);
}

// A title with a dot keeps its whole text as the file name, and saving over another assignment
// asks first.
TEST(MainWindowEndToEndTest, SaveAsWithADottedTitleKeepsTheTitleAndAsksBeforeReplacing)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    shell.addSets(1);
    applicationDocument().heading().title = CString("Ch. 1 Review");
    // The teacher accepts the proposed name as it stands.
    shell.prompter.savePath = shell.path("Ch. 1 Review");
    ASSERT_TRUE(window.form().actionSaveAs->isEnabled());
    window.form().actionSaveAs->trigger();
    EXPECT_EQ(shell.prompter.proposedNames, QStringList{"Ch. 1 Review"});
    const QString first = shell.path("Ch. 1 Review.wy-vq");
    EXPECT_EQ(window.currentFile(), first);
    const QByteArray firstBytes = fileBytes(first);
    ASSERT_FALSE(firstBytes.isEmpty());
    EXPECT_TRUE(shell.prompter.titles.isEmpty());

    window.form().actionNew->trigger();
    shell.addSets(2);
    applicationDocument().heading().title = CString("Ch. 2 Review");
    shell.prompter.savePath = shell.path("Ch. 2 Review");
    window.form().actionSaveAs->trigger();
    EXPECT_EQ(window.currentFile(), shell.path("Ch. 2 Review.wy-vq"));
    EXPECT_EQ(fileBytes(first), firstBytes);
    EXPECT_TRUE(shell.prompter.texts.isEmpty());

    // The name of the first file again, from another assignment: No keeps it, Yes replaces it.
    shell.prompter.savePath = shell.path("Ch. 1 Review");
    shell.prompter.answers = {QMessageBox::No};
    EXPECT_FALSE(window.on_actionSaveAs_triggered());
    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_EQ(shell.prompter.texts[0],
              "Ch. 1 Review.wy-vq already exists.\nDo you want to replace it?");
    EXPECT_EQ(fileBytes(first), firstBytes);
    EXPECT_EQ(window.currentFile(), shell.path("Ch. 2 Review.wy-vq"));
    shell.prompter.answers = {QMessageBox::Yes};
    EXPECT_TRUE(window.on_actionSaveAs_triggered());
    EXPECT_EQ(shell.prompter.texts.size(), 2);
    EXPECT_EQ(window.currentFile(), first);
    EXPECT_EQ(assignmentIn(first), applicationDocument().toByteArray());
    // Saving the open file again asks nothing.
    window.form().actionSave->trigger();
    EXPECT_EQ(shell.prompter.texts.size(), 2);
}

// A dot the teacher typed into a name is part of the name: "Unit 3.v2" is saved as
// "Unit 3.v2.wy-vq" beside "Unit 3.wy-vq", which stays as it was. Where an extension that names
// another kind of file is replaced, the box says the name the file now has, and a file of that
// name is asked about before it is replaced.
TEST(MainWindowEndToEndTest, SaveAsKeepsAVersionedNameAndSaysWhenANameIsChanged)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    shell.addSets(1);
    const QString first = shell.path("Unit 3.wy-vq");
    shell.prompter.savePath = first;
    window.form().actionSaveAs->trigger();
    const QByteArray firstBytes = fileBytes(first);
    ASSERT_FALSE(firstBytes.isEmpty());

    shell.addSets(1);
    shell.prompter.savePath = shell.path("Unit 3.v2");
    window.form().actionSaveAs->trigger();
    const QString second = shell.path("Unit 3.v2.wy-vq");
    EXPECT_EQ(window.currentFile(), second);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Unit 3.v2.wy-vq[*] - ") +
                                        applicationRecord().m_programInfo.m_displayName);
    EXPECT_TRUE(shell.prompter.texts.isEmpty()) << shell.prompter.texts.join('\n').toStdString();
    EXPECT_EQ(assignmentIn(second), applicationDocument().toByteArray());
    EXPECT_EQ(fileBytes(first), firstBytes);
    EXPECT_FALSE(QFileInfo::exists(shell.path("Unit 3.v2")));

    // "Unit 3.txt" becomes "Unit 3.wy-vq": the box names it, and No to replacing the file of
    // that name writes nothing.
    shell.prompter.savePath = shell.path("Unit 3.txt");
    shell.prompter.answers = {QMessageBox::Ok, QMessageBox::No};
    EXPECT_FALSE(window.on_actionSaveAs_triggered());
    ASSERT_EQ(shell.prompter.texts.size(), 2);
    EXPECT_EQ(shell.prompter.titles[0], "New File Name");
    EXPECT_EQ(shell.prompter.texts[0],
              "This file is being saved in a new format with the extension 'wy-vq'.\n\n"
              "It is saved as \"Unit 3.wy-vq\".");
    EXPECT_EQ(shell.prompter.texts[1], "Unit 3.wy-vq already exists.\nDo you want to replace it?");
    EXPECT_EQ(fileBytes(first), firstBytes);
    EXPECT_EQ(window.currentFile(), second);
    EXPECT_FALSE(QFileInfo::exists(shell.path("Unit 3.txt")));
}

// A damaged file leaves the open assignment as it was, with one message.
TEST(MainWindowEndToEndTest, OpeningADamagedFileKeepsTheOpenAssignment)
{
    ShellWindow shell;
    MainWindow& window = *shell.window;
    shell.addSets(2);
    const QString good = shell.path("Good.wy-vq");
    ASSERT_TRUE(window.saveFile(good));
    const QByteArray bytes = fileBytes(good);
    ASSERT_GT(bytes.size(), 200);
    shell.addSets(1); // an unsaved change that must survive too
    const QByteArray open = applicationDocument().toByteArray();
    const QString title = window.windowTitle();

    QByteArray garbage = bytes.left(100);
    for (int i = 100; i < bytes.size(); ++i)
        garbage.append(char((i * 37 + 11) & 0xff));
    const struct
    {
        const char* name;
        QByteArray content;
    } damaged[] = {
        {"truncated.wy-vq", bytes.left(bytes.size() / 2)},
        {"cut-in-header.wy-vq", bytes.left(10)},
        {"empty.wy-vq", QByteArray()},
        {"garbage.wy-vq", garbage},
    };
    QStringList paths;
    for (const auto& d : damaged) {
        paths.append(shell.path(d.name));
        writeBytes(paths.last(), d.content);
    }
    paths.append(shell.path("missing.wy-vq"));
    for (const QString& path : qAsConst(paths)) {
        SCOPED_TRACE(path.toStdString());
        shell.prompter.texts.clear();
        shell.prompter.openPath = path;
        shell.prompter.answers = {QMessageBox::No};
        window.form().actionOpen->trigger();
        // The save question, then one message about the file.
        ASSERT_EQ(shell.prompter.texts.size(), 2);
        EXPECT_EQ(shell.prompter.texts[0], kSaveQuestion);
        EXPECT_EQ(applicationDocument().toByteArray(), open);
        EXPECT_EQ(window.currentFile(), good);
        EXPECT_EQ(window.windowTitle(), title);
        EXPECT_TRUE(window.isWindowModified());
        EXPECT_TRUE(window.form().actionUndo->isEnabled());
        EXPECT_EQ(window.form().currentGenerators->count(), 3);
    }
    // The good file still opens, read-only too.
    QFile::setPermissions(good, QFile::ReadOwner);
    shell.prompter.answers = {QMessageBox::No};
    EXPECT_TRUE(window.openFile(good));
    EXPECT_EQ(applicationDocument().sets().count(), 2);
    QFile::setPermissions(good, QFile::ReadOwner | QFile::WriteOwner);
}

// Print to PDF under the proposed name writes a .pdf file.
TEST(MainWindowEndToEndTest, PdfUnderTheProposedNameGetsItsExtension)
{
    ShellWindow shell;
    shell.addSets(1);
    applicationDocument().heading().title = CString("Ch. 3 Quiz");
    shell.prompter.dialogHandler = [](QDialog* dialog) {
        return qobject_cast<MPrintOptionsDlg*>(dialog) != nullptr;
    };
    shell.prompter.savePath = shell.path("Ch. 3 Quiz");
    shell.window->form().actionPrint_to_PDF->trigger();
    EXPECT_EQ(shell.prompter.proposedNames, QStringList{"Ch. 3 Quiz.pdf"});
    EXPECT_TRUE(QFileInfo::exists(shell.path("Ch. 3 Quiz.pdf")));
    EXPECT_FALSE(QFileInfo::exists(shell.path("Ch. 3 Quiz")));
    EXPECT_TRUE(fileBytes(shell.path("Ch. 3 Quiz.pdf")).startsWith("%PDF"));
    EXPECT_EQ(MainWindow::pdfPath("a.PDF"), "a.PDF");
}

// Page setup from the menu opens on the document's paper and brings the choice back.
TEST(MainWindowEndToEndTest, PageSetupOpensOnTheDocumentsPaper)
{
    ShellWindow shell;
    shell.addSets(1);
    applicationDocument().setPageSize(QPageSize::A4);
    applicationDocument().setOrientation(1);
    applicationDocument().setMargins(MRect(1440, 720, 1440, 720));
    applicationDocument().notifyChanged(false);
    EXPECT_EQ(shell.window->form().actionPageSetup->shortcut(), QKeySequence("Ctrl+Shift+P"));

    QPageLayout shown;
    shell.prompter.dialogHandler = [&shown](QDialog* dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(dialog);
        if (!setup)
            return false;
        shown = setup->printer()->pageLayout();
        setup->printer()->setPageOrientation(QPageLayout::Portrait);
        setup->printer()->setPageSize(QPageSize(QPageSize::Letter));
        return true;
    };
    shell.window->form().actionPageSetup->trigger();
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(shown.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(shown.margins(QPageLayout::Inch).left(), 1.0, 1e-6);
    EXPECT_NEAR(shown.margins(QPageLayout::Inch).top(), 0.5, 1e-6);
    EXPECT_EQ(applicationDocument().pageSize(), int(QPageSize::Letter));
    EXPECT_EQ(applicationDocument().orientation(), 0);
    EXPECT_TRUE(shell.window->isWindowModified());
}
