// A teacher's road through the whole window: a topic from the list with OK, a numbered set,
// save, reopen unchanged, export a PDF with its answer key.
#include "MainWindowShellSupport.h"

#include "MQuestion.h"
#include "TopicCatalogue.h"
#include "ui_MainWindow.h"

#include <QFileInfo>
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

    // Return in the filter box activates the current topic row.
    auto* row = makeIndentedTopicRow(QStringLiteral("Scripted"), CString("ScriptedTopic"));
    ui.listWidget->insertItem(0, row);
    ui.listWidget->setCurrentRow(0);
    QTest::keyClick(ui.searchFilter, Qt::Key_Return);
    delete ui.listWidget->takeItem(ui.listWidget->row(row));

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
