// The window's file commands and the bookkeeping that keeps it in step with the document:
// title, recent files, enabling rules and the refresh after every change.
#include "MainWindow.h"

#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPageSetupCommand.h"
#include "MPreferences.h"
#include "MPreferencesDlg.h"
#include "MPrompter.h"
#include "MScreenAssignment.h"
#include "MSetList.h"
#include "ui_MainWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// Far beyond any real assignment (a few hundred kilobytes), and small enough to read whole.
constexpr qint64 kLargestAssignmentFile = qint64(256) * 1024 * 1024;

const ProgramInfo& edition()
{
    return applicationRecord().m_programInfo;
}

QString displayName()
{
    return edition().m_displayName;
}

} // namespace

// True means the caller may go on and discard the open assignment. Yes passes on the result of the
// save, so a save that fails, or a Save As dialog that is cancelled, stops the caller just as
// Cancel does.
bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = MPrompter::current()->message(
        this, QMessageBox::Warning, displayName(),
        tr("This assignment has been modified.  Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        return on_actionSave_triggered();
    return answer == QMessageBox::No;
}

void MainWindow::on_actionNew_triggered()
{
    // Nothing may be touched before this question is answered, since the steps below throw the
    // open assignment away.
    if (!maybeSave())
        return;
    document().resetFromPreferences();
    setCurrentFile(QString());
    // The change signal can reach onDocumentChanged, which may take an undo snapshot. The history
    // is therefore reset after it, and New cannot be undone into the previous assignment.
    document().notifyChanged(false);
    resetUndoHistory();
    ui->scrollArea->verticalScrollBar()->setValue(0);
    // Needed once more after resetUndoHistory: the Undo and Redo actions are enabled from
    // canUndo() and canRedo(), which the earlier refresh read too soon.
    updateActions();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!maybeSave())
        return;
    const QString path = MPrompter::current()->openFileName(this, tr("Open Assignment"),
                                                            startFolder(), edition().m_openFilters);
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::onRecentFile_triggered()
{
    // sender() is null unless a signal invoked this slot, so a direct call does nothing. The path
    // travels in the action's data, where updateRecentFileActions put it, because the visible text
    // holds the bare file name only.
    auto* action = qobject_cast<QAction*>(sender());
    if (action && maybeSave())
        openFile(action->data().toString());
}

// The file is read into a document of its own first: a damaged or unreadable file leaves the
// open assignment, its file name and its undo history as they were, with one message.
bool MainWindow::openFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MPrompter::current()->message(
            this, QMessageBox::Warning, displayName(),
            tr("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), file.errorString()),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // The size is tested before readAll, so an oversized file is never pulled into memory.
    if (file.size() > kLargestAssignmentFile) {
        MPrompter::current()->message(
            this, QMessageBox::Warning, displayName(),
            tr("Cannot read file %1:\n%2.")
                .arg(QDir::toNativeSeparators(path), tr("It is too large to be an assignment")),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();

    // The document reports its own refusals (one box each).
    MDocument loaded;
    {
        QBuffer buffer(&bytes);
        if (!loaded.loadFromDevice(&buffer))
            return false;
    }
    // Handed over as an undo snapshot is: the sets, the heading and the page settings.
    const QByteArray payload = loaded.compressedPayload();
    if (payload.isEmpty()) {
        // A set that reads but cannot be stored again: taking it over would empty the assignment.
        MPrompter::current()->message(this, QMessageBox::Warning, displayName(),
                                      tr("Cannot read file %1:\n%2.")
                                          .arg(QDir::toNativeSeparators(path),
                                               tr("A question set in it could not be stored")),
                                      QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // From here on the open assignment is gone. All the checks that can refuse a file come
    // earlier, while it is still whole.
    document().resetFromPreferences();
    const bool read = document().loadCompressedPayload(payload, true);
    // A load that stops halfway could leave part of the sets behind. The document goes back to a
    // fresh one, and the window then takes an empty file name, so a later Save cannot write this
    // state over the file.
    if (!read)
        document().resetFromPreferences();
    setCurrentFile(read ? path : QString());
    document().notifyChanged(false);
    resetUndoHistory();
    updateActions();
    return read;
}

// The result tells maybeSave whether the assignment really reached the disk. Without a file name
// the command becomes Save As, and its outcome is passed on.
bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveFile(m_currentFile);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    // The name goes to saveFile as typed, and the extension and the question about replacing are
    // settled there. An empty path means the dialog was cancelled and counts as not saved.
    const QString path = MPrompter::current()->saveFileName(
        this, tr("Save As"), startFolder(), defaultFileName(), edition().m_saveFilter);
    return !path.isEmpty() && saveFile(path);
}

namespace {

// A suffix that names a kind of file, and so gives way to the assignment extension: two to four
// letters, as file types go (an older assignment's "vq", "txt", "docx"). Anything else the
// teacher typed after a dot is part of the name: a version mark ("Unit 3.v2", "Quiz.B"), a
// number ("Unit 2.5"), words ("Ch. 1 Review").
bool namesAKindOfFile(const QString& suffix)
{
    // Both ends are anchored, so the whole suffix has to fit: "docx" does, while "v2" fails on its
    // digit, "B" on its length and " 1 Review" on its spaces.
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{2,4}$"));
    return letters.match(suffix).hasMatch();
}

} // namespace

// Works out the path that is really written. With an edition extension of "abc", "Quiz.txt"
// becomes "Quiz.abc", "Unit 3.v2" becomes "Unit 3.v2.abc" and "Quiz." becomes "Quiz.abc". The
// optional flag is set only where a suffix was dropped, not where the extension was merely added.
QString MainWindow::assignmentPath(const QString& chosen, bool* replaced)
{
    if (replaced)
        *replaced = false;
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    // A suffix that begins with "wy-", in upper or lower case, is kept even when it differs from
    // this edition's own extension.
    if (suffix.left(3).startsWith(QLatin1String("wy-"), Qt::CaseInsensitive))
        return chosen;
    const QString extension = QLatin1Char('.') + edition().m_fileExtension;
    if (!namesAKindOfFile(suffix)) {
        QString name = chosen;
        // Trailing dots go first, otherwise "Quiz." would end up with two dots before the
        // extension.
        while (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        return name + extension;
    }
    if (replaced)
        *replaced = true;
    // completeBaseName cuts at the last dot only, so "Unit 2.5.docx" keeps "Unit 2.5" as its name.
    return info.path() + QLatin1Char('/') + info.completeBaseName() + extension;
}

// True means the path may be written: it is free, it is the open assignment's own file, or the
// teacher agreed. The PDF export asks through here too.
bool MainWindow::confirmReplace(const QString& path)
{
    const QFileInfo target(path);
    if (!target.exists())
        return true;
    // Saving over the open file is the ordinary Save and needs no question. QFileInfo compares the
    // files and not the strings, so another spelling of the same path also matches.
    if (!m_currentFile.isEmpty() && QFileInfo(m_currentFile) == target)
        return true;
    return MPrompter::current()->message(this, QMessageBox::Warning, displayName(),
                                         tr("%1 already exists.\nDo you want to replace it?")
                                             .arg(QDir::toNativeSeparators(target.fileName())),
                                         QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) == QMessageBox::Yes;
}

// Save and Save As both end here. The steps up to saveToFile can still give up without changing
// the document, the file name or the title. True is returned only after the file has been written.
bool MainWindow::saveFile(const QString& chosen)
{
    bool replaced = false;
    const QString path = assignmentPath(chosen, &replaced);
    // This also logs the case where the extension was only added, for which no box is shown.
    if (path != chosen) {
        applicationRecord().m_logFile.add(
            MLogFile::Information,
            CString(QStringLiteral("Changing file name from '%1' to '%2'")
                        .arg(QFileInfo(chosen).fileName(), QFileInfo(path).fileName())
                        .toUtf8()
                        .constData()),
            true);
    }
    // The name in the title bar is no longer the one typed: the box says which it is.
    if (replaced)
        MPrompter::current()->message(
            this, QMessageBox::Information, tr("New File Name"),
            tr("This file is being saved in a new format with the extension '%1'.")
                    .arg(edition().m_fileExtension) +
                QStringLiteral("\n\n") +
                tr("It is saved as \"%1\".").arg(QFileInfo(path).fileName()),
            QMessageBox::Ok, QMessageBox::Ok);
    // The file dialog asked about the name it showed, not about the one written here.
    if (!confirmReplace(path))
        return false;
    if (!document().saveToFile(path)) {
        // The file on disk is as it was and the assignment keeps its modified mark.
        MPrompter::current()->message(
            this, QMessageBox::Warning, displayName(),
            tr("The assignment could not be saved to %1.").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // A save is no change of the assignment: no undo snapshot.
    disconnect(&document(), &MDocument::changed, this, nullptr);
    // The window is disconnected at this point, so onDocumentChanged does not run. The refresh and
    // the page redraw it would lead to are called by hand below.
    document().notifyChanged(false);
    // The connection has to come back before the function ends, or later edits would neither reach
    // the undo history nor mark the window as modified. The disconnect above removed every link
    // from this signal to the window, so exactly one exists again.
    connect(&document(), &MDocument::changed, this, [this] { onDocumentChanged(); });
    refreshFromDocument();
    redrawPageView();
    setCurrentFile(path);
    return true;
}

// Ties the window to a file, or to none when the path is empty. An empty path gives the title
// "Assignment" and leaves the recent files and the last folder alone. Call it once the content is
// loaded or saved, since it clears the modified mark.
void MainWindow::setCurrentFile(const QString& path)
{
    m_currentFile = path;
    setWindowModified(false);
    QString shown = tr("Assignment");
    if (!path.isEmpty()) {
        shown = QFileInfo(path).fileName();
        // Removing before prepending keeps one entry for a path and moves a reopened file to the
        // top.
        m_recentFiles.removeAll(path);
        m_recentFiles.prepend(path);
        updateRecentFileActions();
        const QString folder = QFileInfo(path).absolutePath();
        if (!folder.isEmpty())
            m_lastDir = folder;
    }
    // Qt shows the [*] as an asterisk while the window is modified and hides it otherwise. Both
    // values go into a single arg() call, so a file name that contains "%2" is not filled in by
    // mistake.
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(shown, displayName()));
}

// Files that no longer exist are dropped from the list itself, not just hidden. The first entries
// then fill the prepared actions, and actions left over are hidden.
void MainWindow::updateRecentFileActions()
{
    QStringList kept;
    for (const QString& path : qAsConst(m_recentFiles))
        if (QFileInfo::exists(path))
            kept.append(path);
    m_recentFiles = kept;
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions[i];
        if (i < m_recentFiles.size()) {
            // The ampersand makes the number the menu key: the first entry reads "&1 Quiz.abc" and
            // answers to 1.
            action->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1),
                                                         QFileInfo(m_recentFiles[i]).fileName()));
            action->setData(m_recentFiles[i]);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentFilesSeparator->setVisible(!m_recentFiles.isEmpty());
}

// Falls back step by step: the last folder used, then its parent if that folder was deleted or
// renamed, then the documents folder. Only one level up is tried.
QString MainWindow::startFolder() const
{
    if (!m_lastDir.isEmpty()) {
        const QFileInfo folder(m_lastDir);
        if (folder.exists())
            return m_lastDir;
        const QFileInfo parent(folder.path());
        if (parent.exists())
            return parent.absoluteFilePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Proposes the open file's name without its extension, or the heading's title for an assignment
// not saved yet. The result can be empty when there is no title either.
QString MainWindow::defaultFileName() const
{
    QString name = QFileInfo(m_currentFile).completeBaseName();
    if (name.isEmpty())
        name = document().heading().title.toQString();
    // These characters are not allowed in Windows file names, and a slash would point into another
    // folder. A title "Unit 1/2" is proposed as "Unit 12".
    name.remove(QRegularExpression(QStringLiteral("[<>:\"/\\\\|?*]")));
    return name;
}

void MainWindow::on_actionMerge_triggered()
{
    const QStringList paths = MPrompter::current()->openFileNames(
        this, tr("Merge Assignments"), startFolder(), edition().m_openFilters);
    if (paths.isEmpty())
        return;
    // The function passed in asks the teacher through the prompter and translates the answer: 1
    // puts the sets end to end, 0 groups them by directions. A setting other than 2 marks the
    // choice as a standing one.
    const qint32 method = applicationPreferences().chooseMergeMethod([this] {
        MPreferences::MergeAnswer answer;
        bool endToEnd = true;
        int setting = 2;
        answer.accepted = MPrompter::current()->queryMergeMethod(this, &endToEnd, &setting);
        answer.method = endToEnd ? 1 : 0;
        answer.always = setting != 2;
        return answer;
    });
    // The function above never answers 3. It is chooseMergeMethod's result for ending the command,
    // and nothing has been read or changed by then.
    if (method == 3)
        return;
    const bool revealed = document().answersRevealed() != 0;
    for (const QString& path : paths) {
        QFile file(path);
        MDocument merged;
        // A file that cannot be opened or loaded is passed over and the remaining ones are still
        // merged.
        if (!file.open(QIODevice::ReadOnly) || !merged.loadFromDevice(&file))
            continue;
        // The sets are moved, not copied: each is taken out of the temporary document before that
        // document is destroyed at the end of the round.
        while (!merged.sets().isEmpty())
            document().sets().append(static_cast<CObject*>(merged.sets().takeFirst()));
    }
    document().setAnswersRevealed(revealed);
    if (method == 0)
        document().groupSetsByOwnDirections();
    // Numbering comes after the grouping, because grouping can change the order of the questions.
    document().renumberQuestions();
    document().notifyChanged(true);
}

// The restore runs with the document's signals blocked, so the pages are brought up to date
// here: without it they kept showing the state before the undo until something repainted them.
void MainWindow::on_actionUndo_triggered()
{
    onUndo();
    refreshFromDocument();
    if (m_assignmentView) {
        m_assignmentView->clearSelectedQuestions();
        m_assignmentView->docChanged();
    }
}

// Redo needs the same refresh by hand as undo, and likewise drops the selection before the pages
// are redrawn.
void MainWindow::on_actionRedo_triggered()
{
    onRedo();
    refreshFromDocument();
    if (m_assignmentView) {
        m_assignmentView->clearSelectedQuestions();
        m_assignmentView->docChanged();
    }
}

void MainWindow::on_actionPageSetup_triggered()
{
    // The dialog is passed in as a function so that it runs through the prompter, like the other
    // dialogs here.
    MPageSetupCommand::run(this, document(), [](QPrinter& printer, QWidget* parent) {
        QPageSetupDialog dialog(&printer, parent);
        return MPrompter::current()->runDialog(&dialog);
    });
}

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (MPrompter::current()->runDialog(&dialog)) {
        refreshFromDocument();
        redrawPageView();
    }
}

void MainWindow::onDocumentChanged(bool doSaveUndoState)
{
    // The snapshot comes first, so the refresh already sees the new undo state when it enables
    // Undo and Redo.
    if (doSaveUndoState)
        saveUndoState();
    refreshFromDocument();
}

// Brings the title mark, the actions, the set list and the columns box in line with the document.
// It takes no undo snapshot, so undo, redo and saving can call it freely.
void MainWindow::refreshFromDocument()
{
    setWindowModified(document().isModified());
    updateActions();
    m_setList->updateStatusLabels();
    m_setList->updateSetList();
    // Setting the index from code would otherwise send the box's signals as if the teacher had
    // picked a column count. The blocker lasts to the end of the function.
    const QSignalBlocker blocker(m_columnsCombo);
    // The box has two entries: one column gives index 0, two give 1, and a count outside that
    // range is held at the nearer end.
    m_columnsCombo->setCurrentIndex(qBound(0, document().numColumns() - 1, 1));
}

// Sets the enabling rules afresh from the document and the undo history. It has to run after
// either changes, since nothing is remembered between calls.
void MainWindow::updateActions()
{
    MDocument& doc = document();
    const int questions = doc.questionCount();
    const int sets = doc.nonEmptySetCount();
    const bool any = questions > 0;
    for (QAction* action : {ui->actionToggleAnswers, ui->actionScrambleChoices, ui->actionRespace,
                            ui->actionPresentation_View, ui->actionPlenartPostAssignment})
        action->setEnabled(any);
    m_desiredLengthButton->setEnabled(any);
    ui->onePageLonger->setEnabled(any);
    ui->respaceWithinEachPage->setEnabled(any);
    // A conversion is offered only while at least one question is not yet in the target format.
    ui->actionAllFreeResponse->setEnabled(any && !doc.allQuestionsInFormat(9));
    ui->actionAllMultipleChoice->setEnabled(any && !doc.allQuestionsInFormat(8));
    // Scrambling needs at least two questions to have an effect; regrouping below likewise needs
    // two sets that are not empty.
    for (QAction* action :
         {ui->actionScrambleQuestions, ui->actionScrambleQuestionsBySet,
          ui->actionScrambleQuestionsAll, ui->actionScrambleQuestionsByDirections})
        action->setEnabled(questions > 1);
    m_scrambleButton->setEnabled(questions > 1);
    ui->actionConsolidateQuestionSets->setEnabled(sets > 1);
    ui->actionRegroupByDirections->setEnabled(sets > 1);
    // One set that can be regenerated is enough; the actions go off only when every set is custom
    // or read-only.
    const bool regenerable = any && !doc.allSetsCustomOrReadOnly();
    ui->actionRegenerateAll->setEnabled(regenerable);
    ui->actionScale->setEnabled(regenerable);
    ui->onePageShorter->setEnabled(any && doc.commonSpaceTrailing() != 0);
    ui->actionUndo->setEnabled(canUndo());
    ui->actionRedo->setEnabled(canRedo());
    const int paper = doc.pageSize();
    ui->actionPunchHoles->setEnabled(paper == 0 || paper == 2 || paper == 8 || paper == 9);
}
