// The list of the assignment's question sets in the main window's dock, its three status labels
// and the commands that edit one set from the list's context menu or by shortcut.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class MDocument;
class MGenerator;
class MPrompter;
class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QPoint;
class QWidget;

// A view of the document: every command changes the document and announces it with
// notifyChanged(true), and the document's changed() rebuilds the rows. A row carries its set's
// id (an integer this list hands out), never the set's address, so what the list's internal
// drag carries names a set without exposing memory. The actions and the context menu are
// children of the window and act on the current row. GUI thread only.
class MSetList : public QObject
{
    Q_OBJECT

public:
    // The row's user data: the set's id.
    static constexpr int kSetIdRole = 256;
    // Each space command adds or takes this much trailing space (twips, a tenth of an inch).
    static constexpr int kSpaceStep = 144;

    // Makes the set actions, connects the list and the document, and shows the document's sets.
    // A null prompter asks MPrompter::current() at each prompt.
    MSetList(QListWidget* currentGenerators, QLabel* pagesLabel, QLabel* questionsLabel,
             QLabel* setsLabel, MDocument& document, QWidget* window,
             MPrompter* prompter = nullptr);

    // The thirteen set actions in menu order, and the context menu holding them.
    const QList<QAction*>& setActions() const { return m_actions; }
    QMenu* contextMenu() const { return m_menu; }
    // The set a row stands for; null when the row's set has left the document.
    MGenerator* setOfRow(const QListWidgetItem* row) const;
    // The id a set's row carries (handed out on first request).
    qint32 setId(MGenerator* set);

public slots:
    void updateSetList();
    void updateStatusLabels();
    // Point in list coordinates.
    void questionSetContextMenu(const QPoint& pt);
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    // The list model has already moved the row from srcStart to before destStart.
    void onSetDragAndDrop(const QModelIndex& srcParent, int srcStart, int srcEnd,
                          const QModelIndex& destParent, int destStart);
    // Shift-click highlights the row's questions; with Ctrl they join the selection.
    void on_currentGenerators_clicked(const QModelIndex& index);
    // Makes current the first row of the set; nothing when no row has it.
    void selectGenerator(MGenerator* pGenerator);

signals:
    // The page view selects the set's questions (adding them to its selection when additional)
    // and scrolls them into view.
    void highlightRequested(MGenerator* set, bool additional);

private:
    void createSetActions();
    MPrompter& prompter() const;
    // The current row's set and index; false without a current row or set.
    bool currentSet(MGenerator** set, int* row) const;
    void notify();
    void renumberAndNotify();
    void makeRowCurrent(int row);
    // The current row's set changed, announced and its row made current again; nothing without
    // a current set.
    void changeCurrentSet(const std::function<void(MGenerator&)>& change);
    QAction* addSetAction(const QString& text, void (MSetList::*slot)());

    QListWidget* m_list;
    QLabel* m_pagesLabel;
    QLabel* m_questionsLabel;
    QLabel* m_setsLabel;
    MDocument& m_document;
    QWidget* m_window;
    MPrompter* m_prompter;
    QList<QAction*> m_actions;
    QMenu* m_menu = nullptr;
    QHash<MGenerator*, qint32> m_ids;
    QHash<qint32, MGenerator*> m_setsById;
    qint32 m_nextId = 1;
};
