/*
 * Turns mouse input on the assignment view into selection, dragging, the context menu, hover
 * outlines and dialogs. Each handler first converts the pointer to a page position with
 * positionAt() and asks the document what lies there. A plain left press on a question selects it
 * and starts a drag, moves update the cursor and the markers on the page, and the release performs
 * the move and resets the drag state. m_dragging, m_draggedQuestion and m_overrideSet carry that
 * state between events, and endDrag() clears all three together. A question can be dropped only on
 * another question of the same set.
 */
#include "MChangeDirectionsDlg.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MHeadingOptions.h"
#include "MPlacedBox.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "QuestionTextEditing.h"
#include "SetKinds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace {
QRect toQRect(const MRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
}
} // namespace

MPlacedBox MScreenAssignment::positionAt(const QPoint& viewPoint) const
{
    // The page expects a point relative to itself, so its own position is subtracted first. Off
    // the pages the result has page -1 and keeps the raw view point.
    if (auto* page = qobject_cast<MScreenPage*>(childAt(viewPoint)))
        return MPlacedBox(page->pageNumber(), page->widgetToPagePoint(viewPoint - page->pos()));
    return MPlacedBox(-1, viewPoint);
}

bool MScreenAssignment::hitQuestion(const MPlacedBox& at, MRect& rect, MQuestion** question) const
{
    *question = nullptr;
    // The output was set to null above, so callers can read it even when there is no document. A
    // hit counts only if the document also supplied a question.
    return m_document && m_document->questionAtPosition(at, rect, question) && *question;
}

void MScreenAssignment::pickSetOf(MQuestion* question)
{
    if (!m_mainWindow || !m_document)
        return;
    if (MGenerator* set = owningSet(question))
        emit setPicked(set);
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPress(event);
    else if (event->button() == Qt::RightButton)
        rightPress(event);
}

void MScreenAssignment::leftPress(QMouseEvent* event)
{
    const MPlacedBox at = positionAt(event->pos());
    MRect rect;
    MQuestion* question = nullptr;
    if (hitQuestion(at, rect, &question)) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool control = modifiers & Qt::ControlModifier;
        // Both keys together must be tested first, or the shift branch below would catch that
        // case.
        if (shift && control) {
            selectFromLastToGivenAdditional(question);
        } else if (shift) {
            selectFromLastToGivenExclusive(question);
        } else if (control) {
            toggleSelection(question);
        } else {
            selectQuestionExclusive(question);
            // Only a click without shift or control starts a drag, so extending or toggling a
            // selection can't turn into a move.
            m_dragging = true;
            m_draggedQuestion = question;
        }
        pickSetOf(question);
        return;
    }
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    MRect other;
    // Heading and directions count as text here, and the rectangles found are not used. The null
    // argument is for the owning set, which only the double-click needs.
    const bool onText = m_document && (m_document->headingAtPosition(at, &other) ||
                                       m_document->directionsAtPosition(at, other, nullptr));
    // Away from questions, only a shift-click on a spot without heading or directions selects a
    // page; control then adds to the selection instead of replacing it. A click with control alone
    // clears the selection, like a plain one.
    if (!shift || onText)
        clearSelectedQuestions();
    else if (control)
        selectPageAdditional(at.page);
    else
        selectPageExclusive(at.page);
}

void MScreenAssignment::rightPress(QMouseEvent* event)
{
    // A popup menu grabs the mouse, so opening one in mid-drag could keep the left release from
    // reaching this view and leave the drag unfinished.
    if (m_dragging)
        return;
    const MPlacedBox at = positionAt(event->pos());
    MRect rect;
    MQuestion* question = nullptr;
    if (!hitQuestion(at, rect, &question)) {
        clearSelectedQuestions();
        return;
    }
    // A question inside a multiple selection keeps that selection.
    if (!m_selection.contains(question))
        selectQuestionExclusive(question);
    pickSetOf(question);
    buildContextMenu();
    m_contextMenu->exec(event->globalPos());
}

void MScreenAssignment::buildContextMenu()
{
    // The one menu is created on first use and refilled each time. Without clear() the separators
    // would pile up, and the entries meant for a single question would stay for a multiple
    // selection.
    if (!m_contextMenu)
        m_contextMenu = new QMenu(this);
    else
        m_contextMenu->clear();

    const bool single = m_selection.size() == 1;
    bool anyFreeResponse = false;
    bool anyMultipleChoice = false;
    bool anySpace = false;
    QList<MGenerator*> sets;
    for (MQuestion* question : m_selection) {
        // The flags gather over the whole selection, so a mix of both formats enables conversion
        // in either direction.
        anyFreeResponse |= question->answerFormat() == MQuestion::FreeResponse;
        anyMultipleChoice |= question->answerFormat() == MQuestion::MultipleChoice;
        anySpace |= question->spaceTrailing() > 0;
        MGenerator* set = m_document ? owningSet(question) : nullptr;
        if (set && !sets.contains(set))
            sets.append(set);
    }
    bool anyReadOnly = false;
    bool anyWritable = false;
    // Both flags can be true at once. With one read-only and one writable set selected,
    // regeneration stays enabled because its handler skips read-only sets, but changing options is
    // disabled because that needs exactly one set.
    for (MGenerator* set : sets) {
        anyReadOnly |= isReadOnlySet(set);
        anyWritable |= !isReadOnlySet(set);
    }
    // Questions of custom sets are edited through their set's dialog, others as text.
    const bool editable =
        single && sets.size() == 1 &&
        (isCustomQuestionSet(sets.first()) || isQuestionEditableAsText(m_selection.first()));

    m_actionChangeOptions->setEnabled(sets.size() == 1 && !anyReadOnly);
    // The size test on sets comes before sets.first() in the condition above, since the list is
    // empty when the question has no owning set.
    m_actionEdit->setEnabled(editable);
    m_actionRegen->setEnabled(anyWritable);
    m_actionDelete->setEnabled(true);
    m_actionToFreeResponse->setEnabled(anyMultipleChoice);
    m_actionToMultipleChoice->setEnabled(anyFreeResponse);
    m_actionScrambleChoices->setEnabled(anyMultipleChoice);
    m_actionIncreaseSpace->setEnabled(true);
    m_actionDecreaseSpace->setEnabled(anySpace);
    m_actionPresentationMode->setEnabled(true);
    m_actionExport->setEnabled(true);

    m_contextMenu->addAction(m_actionChangeOptions);
    m_contextMenu->addAction(m_actionEdit);
    m_contextMenu->addAction(m_actionRegen);
    m_contextMenu->addAction(m_actionDelete);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionToFreeResponse);
    m_contextMenu->addAction(m_actionToMultipleChoice);
    m_contextMenu->addAction(m_actionScrambleChoices);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_actionIncreaseSpace);
    m_contextMenu->addAction(m_actionDecreaseSpace);
    if (single) {
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_actionPresentationMode);
        m_contextMenu->addAction(m_actionExport);
    }
}

void MScreenAssignment::setOverrideShape(Qt::CursorShape shape)
{
    // Qt keeps override cursors on a stack. The previous one is popped before a new one is pushed,
    // so a drag holds at most one entry and the single restore in endDrag() is enough. An
    // unchanged shape returns early, as this runs on every move.
    if (m_overrideSet) {
        const QCursor* current = QApplication::overrideCursor();
        if (current && current->shape() == shape)
            return;
        QApplication::restoreOverrideCursor();
    }
    QApplication::setOverrideCursor(QCursor(shape));
    m_overrideSet = true;
}

void MScreenAssignment::endDrag()
{
    // This also runs after releases that ended no drag; the flag keeps it from popping an override
    // cursor set elsewhere.
    if (m_overrideSet) {
        QApplication::restoreOverrideCursor();
        m_overrideSet = false;
    }
    m_dragging = false;
    m_draggedQuestion = nullptr;
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    const MPlacedBox at = positionAt(event->pos());
    auto* page = qobject_cast<MScreenPage*>(childAt(event->pos()));
    MRect rect;
    MQuestion* question = nullptr;
    const bool onQuestion = hitQuestion(at, rect, &question);

    if (m_dragging) {
        MGenerator* targetSet = onQuestion ? owningSet(question) : nullptr;
        // The null test on targetSet matters: without it, two questions that both lack a set would
        // compare as belonging together.
        if (onQuestion && question != m_draggedQuestion && targetSet &&
            targetSet == owningSet(m_draggedQuestion)) {
            setOverrideShape(Qt::DragMoveCursor);
            if (page)
                page->setDragDropIndicator(toQRect(rect), question->number(),
                                           m_draggedQuestion->number());
        } else {
            // Over the dragged question itself, another set or blank space a drop would do
            // nothing, so the cursor says so and any marker left from an earlier target is
            // removed.
            setOverrideShape(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }

    MRect outline;
    const bool hit =
        m_document && (m_document->headingAtPosition(at, &outline) ||
                       m_document->directionsAtPosition(at, outline, nullptr) || onQuestion);
    // Heading and directions take precedence and have already filled outline. Only when neither is
    // under the pointer does the question's own rectangle get used.
    if (onQuestion && !(m_document->headingAtPosition(at, &outline) ||
                        m_document->directionsAtPosition(at, outline, nullptr)))
        outline = rect;
    if (hit && page)
        page->setOutlineRect(toQRect(outline));
    else if (!hit)
        clearAllOutlineRects();
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    // The target is looked up again at the release point instead of being remembered from the last
    // move. Releasing another button skips the move but still ends the drag below.
    if (m_dragging && event->button() == Qt::LeftButton && m_draggedQuestion && m_document) {
        const MPlacedBox at = positionAt(event->pos());
        MRect rect;
        MQuestion* target = nullptr;
        if (hitQuestion(at, rect, &target) && target != m_draggedQuestion) {
            MGenerator* set = owningSet(m_draggedQuestion);
            if (set && set == owningSet(target)) {
                // The order of the set's questions changes here, so numbers are reassigned before
                // the change is reported.
                set->moveQuestion(m_draggedQuestion, target);
                m_document->renumberQuestions();
                m_document->notifyChanged(true);
            }
        }
    }
    // Comes after the move, because it clears m_draggedQuestion, which the move still needs.
    endDrag();
    clearAllDragDropIndicatorRects();
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const MPlacedBox at = positionAt(event->pos());
    MRect rect;
    MGenerator* set = nullptr;
    // The heading is tried first, then the directions, then the selection. The document changes
    // only if the dialog is accepted.
    if (m_document->headingAtPosition(at, &rect)) {
        MHeadingOptions dialog(m_document, dialogParent());
        if (MPrompter::current()->runDialog(&dialog)) {
            m_document->setHeading(dialog.heading());
            m_document->notifyChanged(true);
        }
    } else if (m_document->directionsAtPosition(at, rect, &set) && set) {
        MChangeDirectionsDlg dialog(dialogParent());
        // The old text is taken before the dialog runs and handed over together with the new one.
        // The change is reported only when changeSharedDirections() returns true.
        const CString old = set->directions();
        dialog.setDirections(old);
        if (MPrompter::current()->runDialog(&dialog) &&
            m_document->changeSharedDirections(set, old, dialog.directions(), true))
            m_document->notifyChanged(true);
    } else if (m_selection.size() == 1) {
        // Qt delivers an ordinary press before the double-click, so leftPress() has already
        // selected the question under the pointer, or cleared the selection on blank paper.
        onActionQuestionEdit();
    }
}
