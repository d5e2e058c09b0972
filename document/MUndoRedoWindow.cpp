#include "MUndoRedoWindow.h"

#include "ApplicationDocument.h"
#include "MDocument.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document)
{
}

MUndoRedoWindow::~MUndoRedoWindow() = default;

MDocument& MUndoRedoWindow::document() const
{
    return m_document ? *m_document : applicationDocument();
}

void MUndoRedoWindow::saveUndoState()
{
    const QByteArray state = document().compressedPayload();
    m_redo.clear();
    if (state.isEmpty()) {
        // The assignment could not be stored (the document logged why). The last state that
        // was goes on the undo list once, so Undo still takes back the change not recorded.
        if (m_hasCurrent && !m_currentIsStale)
            m_undo.append(m_current);
        m_currentIsStale = true;
        return;
    }
    if (m_hasCurrent && !m_currentIsStale)
        m_undo.append(m_current);
    m_current = state;
    m_hasCurrent = true;
    m_currentIsStale = false;
}

void MUndoRedoWindow::onUndo()
{
    if (m_undo.isEmpty() || !m_hasCurrent)
        return;
    if (!m_currentIsStale)
        m_redo.append(m_current);
    m_currentIsStale = false;
    m_current = m_undo.takeLast();
    restore(m_current);
}

void MUndoRedoWindow::onRedo()
{
    if (m_redo.isEmpty() || !m_hasCurrent)
        return;
    m_undo.append(m_current);
    m_current = m_redo.takeLast();
    restore(m_current);
}

void MUndoRedoWindow::resetUndoHistory()
{
    m_undo.clear();
    m_redo.clear();
    m_current = document().compressedPayload();
    m_hasCurrent = !m_current.isEmpty();
    m_currentIsStale = false;
}

void MUndoRedoWindow::restore(const QByteArray& state)
{
    MDocument& doc = document();
    // Blocked, the document's change announcement records no new state.
    const bool wasBlocked = doc.blockSignals(true);
    const bool answers = doc.answersRevealed() != 0;
    doc.deleteAllSets();
    doc.loadCompressedPayload(state, false);
    doc.notifyChanged(true);
    doc.setAnswersRevealed(answers);
    doc.blockSignals(wasBlocked);
}
