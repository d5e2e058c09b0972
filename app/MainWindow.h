// The program's one top-level window: the form, the topic and set lists, the page area, the
// file and print commands, and the start-up and close of the program.
#pragma once

#include "MUndoRedoWindow.h"

#include <QStringList>

class MDocument;
class MPrintOptionsDlg;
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
    void onDocumentChanged(bool doSaveUndoState = true);

public:
    bool maybeSave();
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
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
    // The names of the version files several versions would write (2..count).
    QStringList versionFileNames(int count) const;
    // ---- end of printing ----
};

// The pages of one version that fall in first..last on an open painter.
void printVersionPages(MDocument& document, QPainter* painter, int first, int last,
                       int answerMode, bool printsQuestions, bool firstVersion);
