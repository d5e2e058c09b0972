// The whole main window on the program's document with a scripted prompter, shared by the tests
// of its file, print and start-up commands.
#pragma once

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "LogMessageHandler.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MHeading.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrintOptionsDlg.h"
#include "MPrompter.h"
#include "MainWindow.h"
#include "MainWindowTestSupport.h"
#include "TopicCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

// Answers message boxes from a queue (Yes when empty) and file dialogs with fixed paths; runs
// dialogs through a callback that may fill them in before "accepting".
struct ShellPrompter : MPrompter
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        titles.append(title);
        texts.append(text);
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return openPath;
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override
    {
        return openPaths;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString& proposed,
                         const QString&) override
    {
        proposedNames.append(proposed);
        return savePath;
    }
    bool runDialog(QDialog* dialog) override
    {
        return dialogHandler ? dialogHandler(dialog) : false;
    }
    bool queryMergeMethod(QWidget*, bool* endToEnd, int* setting) override
    {
        *endToEnd = true;
        *setting = 2;
        return true;
    }
    QList<QMessageBox::StandardButton> answers;
    QStringList titles;
    QStringList texts;
    QString openPath;
    QStringList openPaths;
    QString savePath;
    QStringList proposedNames;
    std::function<bool(QDialog*)> dialogHandler;
};

// A fresh window over an empty assignment, the prompter installed for its life.
struct ShellWindow
{
    ShellWindow() : scope(&prompter)
    {
        applicationRecord().m_programInfo.setEditionIdentity();
        applicationRecord().m_programInfo.setEdition(applicationRecord().m_programInfo.m_edition);
        applicationDocument().resetFromPreferences();
        applicationDocument().notifyChanged(false);
        window = std::make_unique<MainWindow>();
    }
    ~ShellWindow()
    {
        window.reset();
        applicationDocument().resetFromPreferences();
        applicationDocument().notifyChanged(false);
    }
    // Appends sets of counting questions and announces the change.
    void addSets(int sets, int questionsEach = 3)
    {
        for (int i = 0; i < sets; ++i)
            applicationDocument().sets().append(makeCountingSet(questionsEach, 11 + i));
        applicationDocument().renumberQuestions();
        applicationDocument().notifyChanged(true);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Activates a topic row of the given class as the teacher does: Return in the filter box
    // activates the current row. The row is gone again afterwards.
    void activateTopic(const QString& title, const char* className)
    {
        Ui::MainWindow& ui = window->form();
        QListWidgetItem* row = makeIndentedTopicRow(title, CString(className));
        ui.listWidget->insertItem(0, row);
        ui.listWidget->setCurrentRow(0);
        QTest::keyClick(ui.searchFilter, Qt::Key_Return);
        delete ui.listWidget->takeItem(ui.listWidget->row(row));
    }

    PreferencesScope preferences;
    ShellPrompter prompter;
    MPrompterScope scope;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

// The log a teacher would send with a support request, kept while it lives: the program's
// threshold, and Qt's own messages routed into it by the program's handler.
struct ProgramLog
{
    ProgramLog()
        : log(CString(dir.filePath("debug.log").toUtf8().constData()), MLogFile::Information, 0)
    {
        MLogFile::setApplicationLog(&log);
        previousHandler = qInstallMessageHandler(logMessageHandler);
    }
    ~ProgramLog()
    {
        qInstallMessageHandler(previousHandler);
        MLogFile::setApplicationLog(nullptr);
    }
    QStringList lines() const
    {
        QFile file(dir.filePath("debug.log"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The warning and error lines. The headless platform that tests run on says of every
    // fixed-size dialog that it cannot pass size hints on; no teacher's screen does.
    QStringList warnings() const
    {
        QStringList found;
        for (const QString& line : lines()) {
            const bool warning =
                line.startsWith(QLatin1String(MLogFile::levelTag(MLogFile::Warning))) ||
                line.startsWith(QLatin1String(MLogFile::levelTag(MLogFile::Error)));
            if (warning && !line.contains(QLatin1String("does not support propagateSizeHints()")))
                found.append(line);
        }
        return found;
    }
    QTemporaryDir dir;
    MLogFile log;
    QtMessageHandler previousHandler = nullptr;
};

// The install script brings poppler's tools: callers assert them, so a missing one fails the
// test rather than letting it pass without reading the file.
inline bool pdfToolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The text of a PDF through pdftotext; empty (and the test failed) when the tool is missing.
inline QString pdfText(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ADD_FAILURE() << "pdftotext must be installed (scripts/install-deps.sh)";
        return QString();
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count pdfinfo reports; -1 (and the test failed) when the tool is missing.
inline int pdfPages(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        ADD_FAILURE() << "pdfinfo must be installed (scripts/install-deps.sh)";
        return -1;
    }
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}
