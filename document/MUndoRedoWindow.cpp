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
    if (m_hasCurrent)
        m_undo.append(m_current);
    m_current = document().compressedPayload();
    m_hasCurrent = true;
    m_redo.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undo.isEmpty() || !m_hasCurrent)
        return;
    m_redo.append(m_current);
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
    m_hasCurrent = true;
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
