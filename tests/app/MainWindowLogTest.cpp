// The log a teacher sends with a support request after an ordinary session: a set made on the
// generation threads from the topic list, saved, opened again and printed, with one version and
// with three. Each of these is a normal path and leaves no warning in the log.
#include "MainWindowShellSupport.h"

#include "MQueryOptions.h"
#include "ShownDialogAnswerer.h"
#include "ui_MainWindow.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Prints the open assignment to a PDF through the window's command, with versions versions.
void printVersions(ShellWindow& shell, const QString& pdf, int versions)
{
    shell.prompter.savePath = pdf;
    shell.prompter.dialogHandler = [versions](QDialog* dialog) {
        auto* options = qobject_cast<MPrintOptionsDlg*>(dialog);
        if (options) {
            options->form().toPrint->setCurrentIndex(0);
            options->form().ansFormat->setCurrentIndex(0);
            options->form().numVersions->setText(QString::number(versions));
            options->form().saveVersions->setChecked(false);
        }
        return options != nullptr;
    };
    shell.window->on_actionPrint_to_PDF_triggered();
}

} // namespace

TEST(MainWindowLogTest, AnOrdinarySessionLeavesNoWarningInTheLog)
{
    ProgramLog log;
    ShellWindow shell;
    ShownDialogAnswerer<MQueryOptions> answerer([](MQueryOptions* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("quantity")), "6");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    shell.activateTopic(QStringLiteral("Using the Distance Formula"), "MDistanceGenerator");
    EXPECT_EQ(answerer.shown, 1);
    ASSERT_EQ(applicationDocument().sets().count(), 1);
    ASSERT_EQ(documentSetAt(applicationDocument(), 0)->questionCount(), 6);

    const QString file = shell.path("Session.wy-vq");
    shell.prompter.savePath = file;
    ASSERT_TRUE(shell.window->on_actionSave_triggered());
    shell.prompter.openPath = file;
    shell.window->form().actionOpen->trigger();
    ASSERT_EQ(shell.window->currentFile(), file);
    ASSERT_EQ(applicationDocument().sets().count(), 1);

    printVersions(shell, shell.path("One.pdf"), 1);
    printVersions(shell, shell.path("Three.pdf"), 3);
    EXPECT_TRUE(QFileInfo::exists(shell.path("One.pdf")));
    EXPECT_TRUE(QFileInfo::exists(shell.path("Three.pdf")));
    EXPECT_TRUE(shell.prompter.texts.isEmpty()) << shell.prompter.texts.join('\n').toStdString();

    const QStringList warnings = log.warnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    // The log is the program's: the session's own lines reached it.
    EXPECT_FALSE(log.lines().isEmpty());
}
