// The window's assembly around its form, its own settings and its event filter.
#include "MainWindow.h"

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MPlenartInterface.h"
#include "MPreferences.h"
#include "MScreenAssignment.h"
#include "MSetList.h"
#include "MTopicList.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

namespace {

// The text is converted to UTF-8 before it becomes a CString, so file names with letters outside
// ASCII reach the log as UTF-8 bytes.
void logInfo(const QString& text)
{
    applicationRecord().m_logFile.add(MLogFile::Information, CString(text.toUtf8().constData()),
                                      true);
}

} // namespace

// The order of the steps matters: setupUi creates the widgets used by everything below, the set
// list must exist before setUpAssignmentView connects to it, and the topic list before the event
// filters that call it go in.
MainWindow::MainWindow(QWidget* parent) : MUndoRedoWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    ui->splitter->setChildrenCollapsible(false);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    ui->menuUtilities->addAction(ui->actionNetsOfSolids);
    // Connected by hand because the slot's name lacks the on_<object>_<signal> form that Qt's
    // connection by name looks for.
    connect(ui->actionNetsOfSolids, &QAction::triggered, this, &MainWindow::onActionNetsOfSolids);

    m_setList = new MSetList(ui->currentGenerators, ui->statusNumPagesLabel,
                             ui->statusNumQuestionsLabel, ui->statusNumSetsLabel, document(), this);

    ui->mainToolBar->addSeparator();
    m_zoomCombo = new QComboBox(this);
    // Each entry carries its percentage as item data (text "80%", data 80), and the handler and
    // the settings work with that number, never with the translated text.
    for (int percent : {25, 50, 80, 100, 120, 150, 200})
        m_zoomCombo->addItem(tr("%1%").arg(percent), percent);
    // Connected only after the box is filled, because adding the first item to an empty box makes
    // it current and emits currentIndexChanged.
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onZoomComboChanged);
    ui->mainToolBar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), this));
    ui->mainToolBar->addWidget(m_zoomCombo);
    ui->mainToolBar->addSeparator();

    m_desiredLengthButton = new QPushButton(tr("Desired Length"), this);
    auto* lengthMenu = new QMenu(m_desiredLengthButton);
    // The page count travels as the action's data, which onDesiredLengthChanged reads back, so the
    // wording of the entries is free to change.
    for (int pages = 1; pages <= 10; ++pages)
        lengthMenu->addAction(tr("%n page(s)", nullptr, pages))->setData(pages);
    m_desiredLengthButton->setMenu(lengthMenu);
    connect(lengthMenu, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    ui->mainToolBar->addWidget(m_desiredLengthButton);
    ui->mainToolBar->addSeparator();

    m_columnsCombo = new QComboBox(this);
    m_columnsCombo->addItem(QStringLiteral("1"), 1);
    m_columnsCombo->addItem(QStringLiteral("2"), 2);
    ui->mainToolBar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), this));
    ui->mainToolBar->addWidget(m_columnsCombo);
    // The index is the column count less one, held to the two entries: 1 gives 0, 2 gives 1, and a
    // count of 3 would also give 1. It is set before the connection, so showing the document's
    // value cannot edit the document.
    m_columnsCombo->setCurrentIndex(qBound(0, document().numColumns() - 1, 1));
    connect(m_columnsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onNumColumnsComboChanged);

    auto* scrambleMenu = new QMenu(tr("Scramble Menu"), this);
    scrambleMenu->addAction(ui->actionScrambleQuestionsByDirections);
    scrambleMenu->addAction(ui->actionScrambleQuestionsBySet);
    scrambleMenu->addAction(ui->actionScrambleQuestionsAll);
    scrambleMenu->addAction(ui->actionConsolidateQuestionSets);
    scrambleMenu->addAction(ui->actionRegroupByDirections);
    // The default action only marks the entry in the menu. What a click on the button's main part
    // does is decided by the connection to clicked below, so the two must name the same action.
    scrambleMenu->setDefaultAction(ui->actionScrambleQuestionsBySet);
    ui->actionScrambleQuestions->setMenu(scrambleMenu);
    m_scrambleButton = new QToolButton(this);
    m_scrambleButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/office-scramble-questions.ico")));
    m_scrambleButton->setMenu(scrambleMenu);
    m_scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_scrambleButton, &QToolButton::clicked, ui->actionScrambleQuestionsBySet,
            &QAction::trigger);
    ui->mainToolBar->insertWidget(ui->actionScrambleChoices, m_scrambleButton);

    // Four hidden entries are made once and reused for the recent files. Each goes in just before
    // Exit, which keeps them in the order 0, 1, 2, 3, followed by the separator and Exit.
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(QStringLiteral("Sample %1").arg(i), this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        ui->menu_File->insertAction(ui->actionExit, action);
        m_recentFileActions.append(action);
    }
    m_recentFilesSeparator = ui->menu_File->insertSeparator(ui->actionExit);
    m_recentFilesSeparator->setVisible(false);

    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    ui->actionPrint->setShortcut(QKeySequence::Print);
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);

    const MPreferences& preferences = applicationPreferences();
    ui->actionLargeToolbarIcons->setChecked(preferences.largeToolbarIcons != 0);
    const QSize iconSize = preferences.toolbarIconSize(devicePixelRatioF());
    ui->mainToolBar->setIconSize(iconSize);
    m_scrambleButton->setIconSize(iconSize);
    // Only a ratio of exactly 2 changes these three buttons; at 1.5 or 3, for example, they keep
    // the size the form gave them.
    if (devicePixelRatioF() == 2.0)
        for (QToolButton* button :
             {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
            button->setIconSize(QSize(15, 15));

    const QString displayName = applicationRecord().m_programInfo.m_displayName;
    ui->actionAbout->setText(tr("About %1...").arg(displayName));
    ui->actionAbout->setToolTip(tr("About %1").arg(displayName));

    resetUndoHistory();
    m_topicList = new MTopicList(ui->searchFilter, ui->listOrder, ui->listWidget, document(), this);

    // The lambda passes no argument, so a change announced by the document runs onDocumentChanged
    // with its default, doSaveUndoState true.
    connect(&document(), &MDocument::changed, this, [this] { onDocumentChanged(); });
    MPlenartInterface& plenart = applicationRecord().plenartInterface();
    connect(&plenart, &MPlenartInterface::signedIn, this, &MainWindow::updatePlenartSignedInStatus);
    connect(&plenart, &MPlenartInterface::signedOut, this,
            &MainWindow::updatePlenartSignedInStatus);
    // Queued: the client tells from inside a reply's slot, where no box may run its own loop.
    connect(&plenart, &MPlenartInterface::signInRejected, this, &MainWindow::plenartSignInRejected,
            Qt::QueuedConnection);
    // The signals above tell only of later changes, so the menu needs this one call to match the
    // present state.
    updatePlenartSignedInStatus();
    // The form connects Exit to close() and every on_<action>_triggered slot by name; a second,
    // hand-made connection would run a command twice per trigger.

    ui->searchFilter->installEventFilter(this);
    ui->scrollArea->installEventFilter(this);
    // FileOpen events go to the application object, so only a filter there sees them. It also sees
    // the events of every other object, which is why eventFilter compares watched before acting on
    // a key or a close.
    qApp->installEventFilter(this);
    ui->dockWidget->installEventFilter(this);

    // From here on ui->scrollAreaWidgetContents is the assignment view, which loadSettings needs
    // in place to apply the stored zoom.
    setUpAssignmentView();
    setCurrentFile(QString());
    // The zero timer runs loadSettings once the event loop turns, after the constructor has
    // returned. Until then the recent files are empty and the zoom box stands at its first entry,
    // 25.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActions();
}

// The application filter goes first, so that no event reaches eventFilter while the form is being
// taken apart. The topic list was given the form's widgets and is deleted before ui. Deleting ui
// frees only the structure of pointers; the widgets go later, as children of the window.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    delete m_topicList;
    m_topicList = nullptr;
    delete ui;
}

// The window does not own the document: this is the same object that applicationDocument() gives
// every other caller.
MDocument& MainWindow::document() const
{
    return applicationDocument();
}

// The keys and value types must match those in saveSettings. On a first run the missing keys give
// empty byte arrays, which the restore calls refuse, leaving the form's own layout.
void MainWindow::loadSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("mwGeometry")).toByteArray());
    // The 1 is the layout's version and must equal the one passed to saveState; restoreState
    // refuses a state stored under another number.
    restoreState(settings.value(QStringLiteral("mwState")).toByteArray(), 1);
    ui->splitter->restoreGeometry(
        settings.value(QStringLiteral("dwSplitterGeometry")).toByteArray());
    ui->splitter->restoreState(settings.value(QStringLiteral("dwSplitterState")).toByteArray());
    const int order = settings.value(QStringLiteral("topicOrder"), 0).toInt();
    // A stored index outside the list is ignored and the form's choice stays: with three entries,
    // 0 to 2 are taken and 3 is not.
    if (order >= 0 && order < ui->listOrder->count())
        ui->listOrder->setCurrentIndex(order);
    m_lastDir = settings.value(QStringLiteral("lastDir")).toString();
    // No stored geometry means the settings were never saved, so the window asks to be shown
    // maximised through maximiseOnShow().
    if (!settings.allKeys().contains(QStringLiteral("mwGeometry")))
        m_maximiseOnShow = true;
    // The restored state may have the dock hidden; this comes after restoreState so that the dock
    // is shown regardless.
    ui->dockWidget->setVisible(true);
    m_recentFiles = settings.value(QStringLiteral("recentFiles")).toStringList();
    updateRecentFileActions();
    bool isNumber = false;
    int zoom = settings.value(QStringLiteral("zoom")).toInt(&isNumber);
    if (!isNumber)
        zoom = 100;
    // A missing or unreadable zoom has become 100 by now. A number that is not in the box, such as
    // 90, gives -1 here and also falls back to 100.
    int index = m_zoomCombo->findData(zoom);
    if (index < 0)
        index = m_zoomCombo->findData(100);
    m_zoomCombo->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the index is already current, so the handler is called
    // directly to make sure the view gets the zoom.
    onZoomComboChanged(index);
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("mwGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mwState"), saveState(1));
    settings.setValue(QStringLiteral("dwSplitterGeometry"), ui->splitter->saveGeometry());
    settings.setValue(QStringLiteral("dwSplitterState"), ui->splitter->saveState());
    settings.setValue(QStringLiteral("recentFiles"), m_recentFiles);
    // Zoom is stored as a percentage, so it survives a change to the list of entries. The topic
    // order below is stored as a position and would mean something else if its entries were
    // reordered.
    settings.setValue(QStringLiteral("zoom"), m_zoomCombo->currentData().toInt());
    settings.setValue(QStringLiteral("topicOrder"), ui->listOrder->currentIndex());
    settings.setValue(QStringLiteral("lastDir"), m_lastDir);
}

// Returning true consumes the event, so the watched widget never sees it; everything not handled
// here goes on to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->searchFilter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int rows = ui->listWidget->count();
        const int row = ui->listWidget->currentRow();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Keeps the row inside the list while the typing focus stays in the search box. With 5
            // rows, Down from 4 stays at 4, Up from 0 gives -1 and so 0, and Down with no current
            // row (-1) selects 0.
            const int next = qMin(rows - 1, key == Qt::Key_Down ? row + 1 : row - 1);
            ui->listWidget->setCurrentRow(next < 1 ? 0 : next);
            return true;
        }
        // With no current row the key is not consumed and the search box handles Enter itself.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row >= 0 && row < rows) {
            m_topicList->on_listWidget_itemActivated(ui->listWidget->currentItem());
            return true;
        }
    }
    if (watched == ui->scrollArea && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QScrollBar* bar = ui->scrollArea->verticalScrollBar();
        if (key == Qt::Key_Home) {
            bar->setValue(bar->minimum());
            return true;
        }
        if (key == Qt::Key_End) {
            bar->setValue(bar->maximum());
            return true;
        }
    }
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        if (!open->file().isEmpty()) {
            // When maybeSave() returns false the file is not opened, but the event still counts as
            // handled. An event that carries only a URL is logged and opens nothing.
            if (maybeSave()) {
                logInfo(QStringLiteral("File open event, file name = ") + open->file());
                openFile(open->file());
            }
        } else {
            logInfo(QStringLiteral("File open event, file name is empty"));
            logInfo(QStringLiteral("File open event, url = ") + open->url().toString());
        }
        return true;
    }
    if (watched == ui->dockWidget && event->type() == QEvent::Close) {
        // Ignoring the event refuses the close, and returning true keeps it from the dock's own
        // handler, so the dock stays open.
        event->ignore();
        return true;
    }
    return MUndoRedoWindow::eventFilter(watched, event);
}

void MainWindow::redrawPageView()
{
    ui->scrollAreaWidgetContents->update();
}

// The page area follows the zoom once the assignment view is in place; the box keeps the
// choice that the settings store.
void MainWindow::onZoomComboChanged(int index)
{
    bool isNumber = false;
    const int zoom = m_zoomCombo->itemData(index).toInt(&isNumber);
    // An index of -1 yields no number and leaves the zoom alone.
    if (isNumber && m_assignmentView)
        m_assignmentView->setZoom(zoom);
    redrawPageView();
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    const int columns = m_columnsCombo->itemData(index).toInt();
    // Choosing the count the document already has is no change, so nothing is announced; an index
    // of -1 reads as 0 and stops here too.
    if (columns < 1 || columns == document().numColumns())
        return;
    document().setNumColumns(columns);
    document().notifyChanged(true);
}

void MainWindow::onDesiredLengthChanged(QAction* action)
{
    const int pages = action->data().toInt();
    // An assignment without questions has nothing to fit, so it returns before any change is
    // announced.
    if (pages < 1 || document().questionCount() == 0)
        return;
    document().fitToLength(pages, true);
    document().notifyChanged(true);
}
