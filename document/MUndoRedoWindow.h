// The undo and redo history of the open assignment: whole-document states, compressed, taken
// after every announced change.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>

class MDocument;

// The main window's base. The main window connects the document's changed() to saveUndoState
// and calls onUndo and onRedo from its commands; Undo is enabled exactly when canUndo, Redo
// when canRedo. States are the document's compressed payloads; the history keeps every one
// until resetUndoHistory. GUI thread only.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The history of the given document; the program's one document when none is given.
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    int undoCount() const { return m_undo.size(); }
    int redoCount() const { return m_redo.size(); }
    bool hasCurrentState() const { return m_hasCurrent; }

public slots:
    // The current state goes on the undo list, a new snapshot becomes current, redo is cleared.
    // A snapshot that cannot be taken records nothing new; Undo then returns to the last state.
    void saveUndoState();
    void onUndo();
    void onRedo();
    // Forgets every state and takes the current one afresh (after New and Open).
    void resetUndoHistory();

private:
    MDocument& document() const;
    // Puts the document back into a state without recording one; answers stay as they are.
    void restore(const QByteArray& state);

    MDocument* m_document;
    QList<QByteArray> m_undo;
    QList<QByteArray> m_redo;
    QByteArray m_current;
    bool m_hasCurrent = false;
    // The document changed after m_current but could not be stored; m_current is already on
    // the undo list.
    bool m_currentIsStale = false;
};
