// The program's one top-level window: the form, the topic and set lists, the page area, the
// file and print commands, and the start-up and close of the program.
#pragma once

#include "MUndoRedoWindow.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class MDocument;
class MPlenartAssignment;
class MUpdateEnvironment;
class MWinUpdateCheckTask;
class MNotificationsTask;
class MPrintOptionsDlg;
class MScreenAssignment;
class QUrl;
class MSetList;
class MTopicList;
class QAction;
class QComboBox;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QToolButton;
namespace Ui {
class MainWindow;
}

// Works on the program's one document. Every prompt goes through MPrompter::current(), and the
// window's keys live at the root of the default settings store. GUI thread only.
class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow& form() { return *ui; }
    MDocument& document() const;

    // ---- Assembly and the window's settings (MainWindowAssembly.cpp) ----
public slots:
    void loadSettings();

public:
    void saveSettings();
    bool eventFilter(QObject* watched, QEvent* event) override;
    MSetList* setList() const { return m_setList; }
    MTopicList* topicList() const { return m_topicList; }
    QComboBox* zoomCombo() const { return m_zoomCombo; }
    QComboBox* columnsCombo() const { return m_columnsCombo; }
    bool maximiseOnShow() const { return m_maximiseOnShow; }
private slots:
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDesiredLengthChanged(QAction* action);

private:
    // The page area repaints (the assignment view draws itself; until then its placeholder).
    void redrawPageView();
    Ui::MainWindow* ui;
    MTopicList* m_topicList = nullptr;
    MSetList* m_setList = nullptr;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_columnsCombo = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
    QToolButton* m_scrambleButton = nullptr;
    bool m_maximiseOnShow = false;
    bool m_askOnClose = true;
    // Set once a close was accepted: the document is emptied then, so a close that arrives
    // again (a second trigger, a close of the hidden window) must neither ask nor save.
    bool m_closeAccepted = false;
    // ---- end of assembly ----

    // ---- File commands (MainWindowFile.cpp) ----
public slots:
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void onRecentFile_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionMerge_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionPreferences_triggered();
    void on_actionPageSetup_triggered();
    void onDocumentChanged(bool doSaveUndoState = true);

public:
    bool maybeSave();
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    // The path an assignment chosen as chosen is written to: an extension that names another
    // kind of file (an older assignment's "vq", "txt") is replaced by the edition's, any "wy-"
    // extension stays, and every other name gets the edition's extension appended, a dot and
    // what follows it ("Unit 3.v2") kept as part of the name. *replaced tells whether an
    // extension was dropped.
    static QString assignmentPath(const QString& chosen, bool* replaced = nullptr);
    // True when nothing is in the way at path, or the teacher agrees to replace the file there.
    bool confirmReplace(const QString& path);
    void setCurrentFile(const QString& path);
    void updateRecentFileActions();
    QString startFolder() const;
    QString defaultFileName() const;
    void updateActions();
    void refreshFromDocument();
    const QString& currentFile() const { return m_currentFile; }
    const QStringList& recentFiles() const { return m_recentFiles; }
    const QList<QAction*>& recentFileActions() const { return m_recentFileActions; }

private:
    QStringList m_recentFiles;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentFilesSeparator = nullptr;
    QString m_currentFile;
    QString m_lastDir;
    // ---- end of file commands ----

    // ---- Start-up and close (MainWindowStartup.cpp) ----
public slots:
    void applicationStartup();

public:
    // The first argument after the program's name, when there is one.
    void openCommandLineFile(const QStringList& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;
    // ---- end of start-up and close ----

    // ---- Update checks (MainWindowUpdates.cpp) ----
public slots:
    void startUpdateCheck();
    void updateAvailable();
    void on_actionCheckForUpdates_triggered();
    void closeAndRunInstaller(const QString& installerPath);

public:
    // Where the update check, the wizard and the installer hand-off take their hosts, clock,
    // verifier and launcher from; the running program's unless replaced.
    using UpdateEnvironmentSource = std::function<MUpdateEnvironment()>;
    void setUpdateEnvironmentSource(UpdateEnvironmentSource source);
    MWinUpdateCheckTask* updateCheckTask() const { return m_updateCheckTask; }
    bool updateCheckStarted() const { return m_updateCheckStarted; }

private:
    MUpdateEnvironment updateEnvironment() const;
    UpdateEnvironmentSource m_updateEnvironmentSource;
    bool m_updateCheckStarted = false;
    MWinUpdateCheckTask* m_updateCheckTask = nullptr;
    // ---- end of update checks ----

    // ---- Printing and PDF (MainWindowPrint.cpp) ----
public slots:
    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();

public:
    // Prints every version the options ask for; false when nothing was printed. Version files
    // that could not be written are reported after printing.
    bool printVersions(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int first,
                       int last);
    // Writes a PDF of the assignment at path with the options' choices (no dialogs).
    bool printToPdf(const QString& path, const MPrintOptionsDlg& options);
    // chosen with ".pdf" appended unless it already ends so (in any letter case).
    static QString pdfPath(const QString& chosen);
    // The names of the version files several versions would write (2..count).
    QStringList versionFileNames(int count) const;
    // ---- end of printing ----

    // ---- Assignment commands and the page view (MainWindowAssignment*.cpp) ----
public:
    MScreenAssignment* assignmentView() const { return m_assignmentView; }
    // Where web addresses go; the default browser (QDesktopServices::openUrl) unless replaced.
    using UrlOpener = std::function<void(const QUrl&)>;
    static UrlOpener setUrlOpener(UrlOpener opener);
    static void openUrl(const QUrl& url);
    // One page shorter: the target page count for a length of pages, or 0 when the assignment
    // is at most a page and only its trailing space can go.
    static int shorterTarget(double pages);
    static int longerTarget(double pages);
public slots:
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionScale_triggered();
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void on_actionResetLayout_triggered();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionHelp_triggered();
    void on_actionAbout_triggered();
    void on_actionPresentation_View_triggered();
    // "Nets of solids...": the nets tool, modal over the window; it prints on its own and leaves
    // the assignment alone.
    void onActionNetsOfSolids();
    // "Graph and graph paper...": a new graph window over the main window each time, left open
    // beside it and deleted when closed.
    void on_actionGraphAndGraphPaper_triggered();

private:
    // Puts the assignment view into the page area and links it to the set list.
    void setUpAssignmentView();
    // Repaints the pages without changing the document.
    void redrawAssignment();
    MScreenAssignment* m_assignmentView = nullptr;
    // ---- end of assignment commands ----

    // ---- Notifications and the feedback form (MainWindowNotifications.cpp) ----
public:
    // At most one of the start-up checks runs: none when the update check started, none when
    // the teacher turned notifications off, and otherwise only once the stored day has come.
    void startNotificationCheck();
    MNotificationsTask* notificationsTask() const { return m_notificationsTask; }
public slots:
    void on_actionFeedback_triggered();

private:
    MNotificationsTask* m_notificationsTask = nullptr;
    // ---- end of notifications ----

    // ---- The online class service's menu (MainWindowPlenart.cpp) ----
public slots:
    void on_actionPlenartSignIn_triggered();
    // Posts the open assignment to the service (MPlenartAssignment).
    void on_actionPlenartPostAssignment_triggered();
    void on_actionPlenartSignOut_triggered();
    void on_actionAboutTarvelle_triggered();
    // "Sign in..." enabled exactly while signed out, "Sign out" exactly while signed in.
    void updatePlenartSignedInStatus();
    // The service refused the sign-in the program held: the teacher is told to sign in again.
    void plenartSignInRejected();

private:
    // The post under way, if any: one runs at a time.
    QPointer<MPlenartAssignment> m_plenartPosting;
    // ---- end of the online class service ----
};

// The pages of one version that fall in first..last on an open painter.
void printVersionPages(MDocument& document, QPainter* painter, int first, int last, int answerMode,
                       bool printsQuestions, bool firstVersion);
